// The sound pool, the music sources, the audio system and the audio source: the recording players headless,
// and the mixer players on SDL's dummy audio driver (no sound card involved).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/mixer_sound_pool.h"
#include "platform/recording_music.h"
#include "platform/recording_sound_pool.h"
#include "platform/resources.h"

namespace zed {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr float kDt = 1.0f / 60.0f;
// Loop count passed to SoundPool::Play. Zero plays a sample once and a positive n repeats it n
// more times, so 2 gives three passes.
constexpr int kForever = -1;
constexpr int kRate = 22050;

// A 16-bit mono PCM WAV of a quiet tone, `seconds` long.
void WriteWav(const std::filesystem::path& file, double seconds) {
  // Rounded to whole samples: 0.1 s gives 2205 samples and so 4410 data bytes, at two bytes each.
  const auto samples = static_cast<uint32_t>(std::lround(seconds * kRate));
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // The helpers write numbers in the machine's own byte order. WAV fields are little-endian, so
  // the files come out right on little-endian machines.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 for the format chunk and 8 for the
  // data header make 36, plus the samples. For 0.1 s that is 4446.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  // Block size in bytes, one 16-bit mono sample; the next field is the sample width in bits. They
  // have to agree with the byte rate above, which is two bytes per sample.
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  // The cast goes through int16_t first because converting a negative floating value straight to
  // an unsigned type is undefined. A step of 0.05 radians at 22050 samples a second is a tone of
  // about 175 Hz.
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))));
}

// Asset root in a temp dir with two 0.1 s effects, a 0.5 s music clip and a file that is not a WAV.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests running at the same time in separate processes
    // do not delete each other's files.
    root_ = std::filesystem::temp_directory_path() /
            ("zed_audio_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "GameSounds");
    WriteWav(root_ / "GameSounds/slash1.wav", 0.1);
    WriteWav(root_ / "GameSounds/damaged1.wav", 0.1);
    WriteWav(root_ / "music.wav", 0.5);
    std::ofstream(root_ / "GameSounds/broken.wav") << "not a wave file";
    // The asset root is shared by the whole process. It is saved here and put back in TearDown, so
    // later tests find it unchanged.
    oldRoot_ = Resources::assetRoot();
    Resources::SetAssetRoot(root_.string());
  }
  void TearDown() override {
    Resources::SetAssetRoot(oldRoot_);
    std::filesystem::remove_all(root_);
  }
  // Makes a pool of `size` streams and returns the id of the slash sample loaded into it.
  static int PoolWithSlash(SoundPool& pool, int size) {
    // EXPECT rather than ASSERT, because a fatal assertion can be used only in a function
    // returning void.
    EXPECT_TRUE(pool.MakePool(size));
    return pool.Load("GameSounds/slash1.wav");
  }
  // Plays the sample at full volume, repeating until stopped.
  static int PlayForever(SoundPool& pool, int sample, int priority = 1) {
    // The arguments are the sample, left and right volume, priority, loop count and rate.
    return pool.Play(sample, 1, 1, priority, kForever, 1);
  }
  // Runs frames until `seconds` of game time have passed.
  static void Advance(Engine& engine, double seconds) {
    // Time is rounded to whole frames, so 0.4 s runs 24 frames and 0.08 s runs 5. Durations near
    // the end of a clip should leave at least a frame of margin.
    for (int i = 0; i < std::lround(seconds / kDt); ++i) engine.RunFrame(kDt);
  }

  std::filesystem::path root_;
  std::string oldRoot_;
  std::vector<std::string> errors_;
  // The sink writes into errors_, which is declared before it and so is built earlier and
  // destroyed later.
  ScopedLogSink sink_{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors_.emplace_back(line);
  }};
};

// Sets an environment variable for its lifetime.
class ScopedEnv {
 public:
  // The old value is copied into a string because the pointer from getenv may stop being valid
  // once setenv changes the variable. The name is kept as a pointer, so it has to outlive this
  // object; string literals do.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::string old_;
};

// ---- the recording pool ----

TEST_F(AudioTest, EachPlayGetsItsOwnStreamAndIsRecordedByName) {
  RecordingSoundPool pool;
  ASSERT_TRUE(pool.MakePool(4));
  const int slash = pool.Load("GameSounds/slash1.wav");
  const int damaged = pool.Load("GameSounds/damaged1.wav");
  ASSERT_GT(slash, 0);
  ASSERT_GT(damaged, 0);
  EXPECT_NE(slash, damaged);
  const int a = pool.Play(slash, 1, 1, 1, 0, 1);
  const int b = pool.Play(slash, 0.5f, 0.25f, 1, 0, 1.5f);
  const int c = pool.Play(damaged, 1, 1, 1, 0, 1);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_THAT(pool.LiveStreams(), UnorderedElementsAre(a, b, c));
  // The pair is left and right volume, kept separately for each stream even when two streams play
  // the same sample.
  EXPECT_EQ(pool.StreamVolume(b), std::make_pair(0.5f, 0.25f));
  // A play is recorded under its file name without folder or extension, in playing order. Taking
  // the list empties it, hence the second, empty result.
  EXPECT_THAT(pool.TakePlayed(), ElementsAre("slash1", "slash1", "damaged1"));
  EXPECT_THAT(pool.TakePlayed(), IsEmpty());
  EXPECT_THAT(pool.LoadedSamples(), ElementsAre("slash1", "damaged1"));
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(AudioTest, BadLoadsAreLoggedNamingTheFileAndPlayNothing) {
  RecordingSoundPool pool;
  EXPECT_EQ(pool.Load("GameSounds/slash1.wav"), 0) << "no pool yet";
  ASSERT_TRUE(pool.MakePool(2));
  // The load without a pool may have logged an error, so the list is emptied before errors are
  // counted per file.
  errors_.clear();
  for (const char* path : {"GameSounds/missing.wav", "GameSounds/broken.wav"}) {
    SCOPED_TRACE(path);
    const std::size_t before = errors_.size();
    EXPECT_EQ(pool.Load(path), 0);
    ASSERT_EQ(errors_.size(), before + 1);
    EXPECT_THAT(errors_.back(), HasSubstr(path));
  }
  const int slash = pool.Load("GameSounds/slash1.wav");
  // Zero is what a failed Load returns, so a caller can pass that result straight to Play and
  // simply get no sound.
  for (int unknown : {0, slash + 100, -3}) EXPECT_EQ(pool.Play(unknown, 1, 1, 1, 0, 1), 0) << unknown;
  EXPECT_THAT(pool.TakePlayed(), IsEmpty());
  EXPECT_THAT(pool.LiveStreams(), IsEmpty());
}

TEST_F(AudioTest, PoolSizeIsChecked) {
  RecordingSoundPool pool;
  // The largest accepted size is kMaxStreams itself. A refused size leaves the object without a
  // pool.
  for (int size : {0, -1, SoundPool::kMaxStreams + 1}) EXPECT_FALSE(pool.MakePool(size)) << size;
  EXPECT_FALSE(pool.hasPool());
  EXPECT_TRUE(pool.MakePool(SoundPool::kMaxStreams));
  EXPECT_EQ(pool.maxStreams(), SoundPool::kMaxStreams);
}

TEST_F(AudioTest, FullPoolTakesTheOldestStreamOfLowerOrEqualPriority) {
  RecordingSoundPool pool;
  const int slash = PoolWithSlash(pool, 2);
  const int low = PlayForever(pool, slash, 1);
  const int high = PlayForever(pool, slash, 2);
  // A refused play returns 0 and leaves the running streams alone.
  EXPECT_EQ(PlayForever(pool, slash, 0), 0) << "every stream outranks priority 0";

  const int second = pool.Play(slash, 0.3f, 0.3f, 1, kForever, 1);  // only `low` is <= 1
  ASSERT_GT(second, 0);
  EXPECT_THAT(pool.LiveStreams(), UnorderedElementsAre(high, second));

  // `low` is stale: it must not reach the newer sound on its old channel.
  pool.SetVolume(low, 0, 0);
  pool.Stop(low);
  EXPECT_EQ(pool.StreamVolume(second), std::make_pair(0.3f, 0.3f));
  // A pair of -1 marks a stream that is no longer live, which no real volume can equal since
  // volumes are clamped to 0..1.
  EXPECT_EQ(pool.StreamVolume(low), std::make_pair(-1.0f, -1.0f));

  // The request may take either stream, and age decides: high was started before second. Being of
  // higher priority does not protect high from a request of equal priority.
  const int third = PlayForever(pool, slash, 2);  // both are <= 2; `high` is older
  EXPECT_THAT(pool.LiveStreams(), UnorderedElementsAre(second, third));
  // The four are low, high, second and third.
  EXPECT_EQ(pool.TakePlayed().size(), 4u) << "the refused play is not recorded";
}

TEST_F(AudioTest, SetVolumeAndStopReachOnlyTheirLiveStream) {
  RecordingSoundPool pool;
  const int slash = PoolWithSlash(pool, 3);
  const int a = PlayForever(pool, slash);
  const int b = PlayForever(pool, slash);
  pool.SetVolume(a, 2.0f, -1.0f);
  EXPECT_EQ(pool.StreamVolume(a), std::make_pair(1.0f, 0.0f)) << "clamped to 0..1";
  EXPECT_EQ(pool.StreamVolume(b), std::make_pair(1.0f, 1.0f));
  pool.Stop(a);
  EXPECT_THAT(pool.LiveStreams(), ElementsAre(b));
  // None of these ids names a live stream. They include offsets from real ids, so a pool that
  // matched an id loosely would change b's volume.
  for (int bogus : {0, -1, a + (1 << 20), b + 1}) pool.SetVolume(bogus, 0, 0);
  EXPECT_EQ(pool.StreamVolume(b), std::make_pair(1.0f, 1.0f));
}

TEST_F(AudioTest, UnloadStopsTheSampleAndItsIdPlaysNothing) {
  RecordingSoundPool pool;
  const int slash = PoolWithSlash(pool, 4);
  const int damaged = pool.Load("GameSounds/damaged1.wav");
  PlayForever(pool, slash);
  const int keep = PlayForever(pool, damaged);
  pool.TakePlayed();
  // Unloading ends the streams playing this sample and leaves those of other samples running.
  pool.Unload(slash);
  EXPECT_THAT(pool.LiveStreams(), ElementsAre(keep));
  EXPECT_EQ(pool.Play(slash, 1, 1, 1, 0, 1), 0);
  EXPECT_THAT(pool.TakePlayed(), IsEmpty());
  EXPECT_THAT(pool.LoadedSamples(), ElementsAre("damaged1"));
  EXPECT_NE(pool.Load("GameSounds/slash1.wav"), slash) << "sample ids are never reused";
}

TEST_F(AudioTest, ReleaseFreesEverythingUntilTheNextPool) {
  RecordingSoundPool pool;
  const int slash = PoolWithSlash(pool, 2);
  const int old = PlayForever(pool, slash);
  // Release drops the samples as well as the streams. Loads and plays are refused until MakePool
  // is called again, and samples must then be loaded anew.
  pool.Release();
  EXPECT_FALSE(pool.hasPool());
  EXPECT_THAT(pool.LoadedSamples(), IsEmpty());
  EXPECT_EQ(pool.Play(slash, 1, 1, 1, 0, 1), 0);
  EXPECT_EQ(pool.Load("GameSounds/slash1.wav"), 0);
  pool.SetVolume(old, 0, 0);  // harmless

  ASSERT_TRUE(pool.MakePool(2));
  const int again = pool.Load("GameSounds/slash1.wav");
  EXPECT_NE(again, slash);
  const int fresh = PlayForever(pool, again);
  // Ids keep advancing across pools, so code still holding an id from before the release cannot
  // touch a new sound by accident.
  EXPECT_NE(fresh, old) << "a stream id of the old pool must not name a new stream";
  EXPECT_FALSE(pool.IsStreamLive(old));
}

TEST_F(AudioTest, RecordedStreamsEndAfterTheSampleLengthInGameTime) {
  Engine engine;
  RecordingSoundPool pool;
  // A single channel lets the test use a refused play as proof that the stream still occupies it.
  const int slash = PoolWithSlash(pool, 1);  // 0.1 s
  struct Case {
    int loop;
    double stillLive, ended;
  };
  // In whole frames, the single pass is checked after 5 frames (0.083 s) and 7 frames (0.117 s),
  // on either side of 0.1 s. The three passes last 0.3 s and are checked after 17 frames (0.283 s)
  // and 19 frames (0.317 s).
  for (Case c : {Case{0, 0.08, 0.12}, Case{2, 0.28, 0.32}}) {
    SCOPED_TRACE(c.loop);
    const int stream = pool.Play(slash, 1, 1, 5, c.loop, 1);
    Advance(engine, c.stillLive);
    EXPECT_TRUE(pool.IsStreamLive(stream));
    // The stream was started with priority 5, so a play of priority 1 may not replace it.
    EXPECT_EQ(pool.Play(slash, 1, 1, 1, 0, 1), 0) << "a lower priority cannot take the busy channel";
    Advance(engine, c.ended - c.stillLive);
    EXPECT_FALSE(pool.IsStreamLive(stream));
  }
  EXPECT_GT(pool.Play(slash, 1, 1, 1, 0, 1), 0) << "an ended stream frees its channel";
}

// ---- music ----

TEST_F(AudioTest, RecordingMusicPlaysForItsLengthOrUntilStopped) {
  Engine engine;
  RecordingMusic music;
  EXPECT_FALSE(music.IsPlaying());
  music.Play();
  EXPECT_FALSE(music.IsPlaying()) << "no clip";
  ASSERT_TRUE(music.SetClip("music.wav"));  // 0.5 s
  music.SetVolume(1.7f);
  EXPECT_EQ(music.volume(), 1.0f);

  music.Play();
  Advance(engine, 0.4);
  EXPECT_TRUE(music.IsPlaying());
  // Without a restart the 0.5 s clip would be over at the next check, 0.8 s after the first Play.
  // With it, that check is 0.4 s into the new pass.
  music.Play();  // from the start again
  Advance(engine, 0.4);
  EXPECT_TRUE(music.IsPlaying());
  Advance(engine, 0.2);
  EXPECT_FALSE(music.IsPlaying());

  // The clip has already ended here. Looping takes effect with the next Play, which then runs
  // through several passes in 2.2 s.
  music.SetLoop(true);
  EXPECT_FALSE(music.IsPlaying()) << "turning looping on does not revive an ended clip";
  music.Play();
  Advance(engine, 2.2);
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());

  music.Play();
  // At 1.2 s the third pass covers 1.0 to 1.5 s. Looping is turned off within it, so music still
  // plays at 1.4 s and is over at 1.6 s.
  Advance(engine, 1.2);  // in the third pass
  music.SetLoop(false);
  Advance(engine, 0.2);
  EXPECT_TRUE(music.IsPlaying()) << "the pass in progress finishes";
  Advance(engine, 0.2);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, MusicWithABadClipIsLoggedAndSilent) {
  RecordingMusic music;
  ASSERT_TRUE(music.SetClip("music.wav"));
  // A failed SetClip also drops the clip set before, so the source goes silent instead of playing
  // the old music.
  EXPECT_FALSE(music.SetClip("GameSounds/broken.wav"));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr("GameSounds/broken.wav"));
  EXPECT_EQ(music.clip(), "");
  music.Play();
  EXPECT_FALSE(music.IsPlaying());
}

// ---- the audio system and the audio source ----

TEST_F(AudioTest, AudioSourceWaitsForTheAudioSystem) {
  Engine engine;
  auto* source = engine.CreateObject("BGM")->AddComponent<AudioSource>();
  source->SetClip("music.wav");
  source->SetVolume(0.4f);
  source->SetLoop(true);
  // Without an audio system this starts nothing and does not fail. The component keeps the clip,
  // volume and loop setting for when a system exists.
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "no audio system yet";
  source->Stop();

  AudioSystem* audio = engine.AddSystem(AudioSystem::CreateRecording());
  EXPECT_EQ(AudioSystem::Get(), audio);
  EXPECT_TRUE(audio->recording());
  source->Play();
  // The time is longer than the 0.5 s clip, so still playing proves that the loop setting was
  // applied along with the clip.
  Advance(engine, 0.9);
  EXPECT_TRUE(source->isPlaying()) << "the clip and loop set earlier reach the new source";
  EXPECT_EQ(source->volume(), 0.4f);
  source->SetLoop(false);
  // Looping was turned off 0.9 s in, during the second pass. That pass ends at 1.0 s, well before
  // the check at 1.5 s.
  Advance(engine, 0.6);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(AudioTest, AudioSystemRecordsEffectsForTheDriver) {
  auto audio = AudioSystem::CreateRecording();
  SoundPool& pool = audio->soundPool();
  ASSERT_TRUE(pool.MakePool(8));
  const int slash = pool.Load("GameSounds/slash1.wav");
  const int damaged = pool.Load("GameSounds/damaged1.wav");
  pool.Play(damaged, 1, 1, 1, 0, 1);
  pool.Play(slash, 1, 1, 1, 0, 1);
  EXPECT_THAT(audio->TakePlayedSounds(), ElementsAre("damaged1", "slash1"));
  EXPECT_THAT(audio->TakePlayedSounds(), IsEmpty());
  // Destroying the system also clears the global pointer that Get returns, so callers see null and
  // not a dangling pointer.
  audio.reset();
  EXPECT_EQ(AudioSystem::Get(), nullptr);
}

TEST_F(AudioTest, NoSoundDeviceFallsBackToSilentRecording) {
  // An unknown driver name makes opening the device fail. It must be set before CreateDevice,
  // which is when the driver is chosen.
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_audio_driver");
  std::vector<std::string> debug;
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Debug) debug.emplace_back(line);
  });
  auto audio = AudioSystem::CreateDevice();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->recording());
  // The fallback is noted once at debug level and is not an error, so running on a machine without
  // sound stays quiet in the log.
  EXPECT_EQ(debug.size(), 1u);
  EXPECT_THAT(errors_, IsEmpty());
  SoundPool& pool = audio->soundPool();
  // The pool is made and the sample loaded while the arguments are evaluated, so both are done
  // before Play runs.
  EXPECT_GT(pool.Play(PoolWithSlash(pool, 2), 1, 1, 1, 0, 1), 0);
  EXPECT_THAT(audio->TakePlayedSounds(), ElementsAre("slash1"));
  auto music = audio->NewMusicSource();
  ASSERT_TRUE(music->SetClip("music.wav"));
  music->Play();
  EXPECT_TRUE(music->IsPlaying());
}

// ---- the mixer players on the dummy driver ----

class MixerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    audio_ = AudioSystem::CreateDevice();
    // A skip in SetUp keeps the test body from running, but TearDown still runs and cleans up the
    // system and the files.
    if (audio_->recording()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  }
  void TearDown() override {
    // The system goes first, while the asset folder and the root that its clips came from are
    // still in place.
    audio_.reset();
    AudioTest::TearDown();
  }
  // Being a member, it is set before SetUp opens the device. It is declared before audio_, so the
  // old value returns only after the system is gone.
  ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  std::unique_ptr<AudioSystem> audio_;
};

TEST_F(MixerTest, EveryPlaySetsItsChannelVolumeAndStaleIdsTouchNothing) {
  // The cast gives access to DeviceVolume, which the base interface is not used for here. A
  // different kind of pool would throw std::bad_cast and fail the test.
  auto& pool = dynamic_cast<MixerSoundPool&>(audio_->soundPool());
  const int slash = PoolWithSlash(pool, 1);
  ASSERT_GT(slash, 0);
  const int quiet = pool.Play(slash, 0.25f, 0.1f, 1, kForever, 1);
  // The mixer's scale ends at 128, so the larger of 0.25 and 0.1 gives 0.25 * 128 = 32.
  EXPECT_EQ(pool.DeviceVolume(quiet), 32) << "the louder side sets the channel volume";
  const int loud = PlayForever(pool, slash);  // takes the only channel
  ASSERT_GT(loud, 0);
  EXPECT_EQ(pool.DeviceVolume(loud), 128);
  // A stream that has lost its channel reports -1, even though the channel itself is busy with the
  // newer sound.
  EXPECT_EQ(pool.DeviceVolume(quiet), -1);

  pool.SetVolume(quiet, 0, 0);
  pool.Stop(quiet);
  EXPECT_EQ(pool.DeviceVolume(loud), 128) << "a stale id reached the newer sound";
  EXPECT_TRUE(pool.IsStreamLive(loud));

  pool.SetVolume(loud, 0.5f, 0.5f);
  EXPECT_EQ(pool.DeviceVolume(loud), 64);
  pool.Stop(loud);
  EXPECT_FALSE(pool.IsStreamLive(loud));
  // The channel was last set to 64. A play that did not set its own volume would inherit that
  // instead of reaching 128.
  const int again = pool.Play(slash, 1, 0, 1, kForever, 1);
  EXPECT_EQ(pool.DeviceVolume(again), 128) << "a free channel still gets this play's volume";
  // The device pool records plays too, so TakePlayedSounds works the same with and without a
  // device.
  EXPECT_THAT(audio_->TakePlayedSounds(), ElementsAre("slash1", "slash1", "slash1"));
}

TEST_F(MixerTest, PriorityUnloadAndReleaseOnTheDevice) {
  SoundPool& pool = audio_->soundPool();
  const int slash = PoolWithSlash(pool, 2);
  const int damaged = pool.Load("GameSounds/damaged1.wav");
  EXPECT_EQ(pool.Load("GameSounds/broken.wav"), 0);
  const int a = PlayForever(pool, slash, 3);
  const int b = PlayForever(pool, damaged, 3);
  EXPECT_EQ(PlayForever(pool, slash, 2), 0);
  EXPECT_THAT(pool.LiveStreams(), UnorderedElementsAre(a, b));
  pool.Unload(slash);  // frees the chunk, which halts its channel
  EXPECT_THAT(pool.LiveStreams(), ElementsAre(b));
  // A channel is free now, so the refusal comes from the unloaded sample and not from a full pool.
  EXPECT_EQ(PlayForever(pool, slash, 3), 0);
  pool.Release();
  EXPECT_THAT(pool.LiveStreams(), IsEmpty());
  EXPECT_EQ(PlayForever(pool, damaged, 3), 0);
}

TEST_F(MixerTest, MusicPlaysLoopsAndStops) {
  auto music = audio_->NewMusicSource();
  ASSERT_TRUE(music->SetClip("music.wav"));
  music->SetLoop(true);
  music->SetVolume(0.5f);
  music->Play();
  EXPECT_TRUE(music->IsPlaying());
  // Looping is switched off and on again during playback, and neither change may leave the source
  // silent.
  music->SetLoop(false);  // restarts the pass in progress with the new count
  music->SetLoop(true);
  EXPECT_TRUE(music->IsPlaying());

  auto other = audio_->NewMusicSource();
  ASSERT_TRUE(other->SetClip("music.wav"));
  other->SetLoop(true);
  other->Play();
  // Starting one source takes the stream from the other. Each source must therefore know whether
  // it still owns the stream before it reports or stops anything.
  EXPECT_FALSE(music->IsPlaying()) << "the mixer has one music stream";
  EXPECT_TRUE(other->IsPlaying());
  music->Stop();
  EXPECT_TRUE(other->IsPlaying()) << "stopping a source that lost the stream leaves the new one";
  other->Stop();
  EXPECT_FALSE(other->IsPlaying());
  other->Play();
  // The source outlives its system here. It must notice that the system is gone, after which Play
  // does nothing and IsPlaying is false.
  audio_.reset();  // frees the clips of live sources before the device closes
  EXPECT_FALSE(other->IsPlaying());
  other->Play();
  EXPECT_FALSE(other->IsPlaying());
}

}  // namespace
}  // namespace zed
