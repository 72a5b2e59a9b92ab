// The sound registry with the game's own sound table, on the recording audio system: what it loads at its
// first frame, how names play and stop, the random picks, and what the quit hook leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "platform/audio_source.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "scenes/sound_table.h"

namespace zed {
namespace {

using ::testing::ElementsAre;

constexpr float kDt = 1.0f / 60.0f;
// The order matters: this list is compared as a whole with the pool's loaded samples.
const std::vector<std::string> kEffects{"gameover", "slash1",   "slash2",   "slash3",    "damaged1",
                                        "damaged2", "damaged3", "metalHit1", "metalHit2"};

// A short 16-bit mono PCM WAV of silence.
void WriteWav(const std::filesystem::path& file, double seconds) {
  constexpr uint32_t kRate = 8000;
  // Half a second at 8000 samples a second gives 4000 samples, or 8000 bytes of data.
  const auto samples = static_cast<uint32_t>(std::lround(seconds * kRate));
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts everything after its own field: 36 bytes of headers plus the data, so
  // 8036 for half a second.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  // The first 1 marks plain PCM, the second is the channel count.
  u16(1);
  u16(1);
  u32(kRate);
  // Bytes per second: two for each sample, so 16000. The next two values, bytes per frame and bits
  // per sample, must agree with it.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) u16(0);
}

// Gives each test its own engine, a recording audio system and a registry that has not loaded
// anything yet. A test calls Frame itself, so it can look at the state before and after loading.
class SoundRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // The test's name is part of the path, so tests running side by side do not overwrite each
    // other's files.
    root_ = std::filesystem::temp_directory_path() /
            ("zed_sound_registry_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root_ / "GameSounds");
    std::filesystem::create_directories(root_ / "Music");
    for (const std::string& name : kEffects) WriteWav(root_ / "GameSounds" / (name + ".wav"), 0.5);
    WriteWav(root_ / "Music/background.wav", 2.0);
    oldRoot_ = Resources::assetRoot();
    // The root is global state, so the old value is saved first and put back in TearDown. It must
    // be set, with the files written, before the first frame loads the sounds.
    Resources::SetAssetRoot(root_.string());
    // A fixed seed makes the random picks repeat from run to run.
    Random::Seed(3);
    engine_ = std::make_unique<Engine>();
    engine_->AddSystem(AudioSystem::CreateRecording());
    audio = MakeSoundRegistry();
  }
  void TearDown() override {
    // The engine goes first, while the sound files and the asset root it was using are still
    // there.
    engine_.reset();
    Resources::SetAssetRoot(oldRoot_);
    std::filesystem::remove_all(root_);
  }

  void Frame() { engine_->RunFrame(kDt); }
  SoundPool& pool() { return AudioSystem::Get()->soundPool(); }
  // Taking the list also empties it, so each call returns just the effects played since the last
  // one.
  std::vector<std::string> Played() { return AudioSystem::Get()->TakePlayedSounds(); }
  Sound& Entry(const std::string& name) {
    for (Sound& s : audio->sounds)
      if (s.name == name) return s;
    // A misspelt name ends the test with a clear message instead of handing back an entry that
    // does not exist.
    throw std::runtime_error("no entry " + name);
  }

  AudioManager* audio = nullptr;

 private:
  std::filesystem::path root_;
  std::string oldRoot_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(SoundRegistryTest, FirstFrameLoadsEveryEffectAndMakesTheMusicPlayer) {
  Entry("background").volume = 0.9f;  // whatever the table says, the music plays at 0.2
  // Creating the registry does not open the pool; the first frame does.
  EXPECT_FALSE(pool().hasPool());
  Frame();
  EXPECT_EQ(pool().maxStreams(), 16);
  EXPECT_EQ(pool().LoadedSamples(), kEffects);
  for (const std::string& name : kEffects) EXPECT_TRUE(pool().IsLoaded(Entry(name).GetFileID())) << name;

  // The child's name contains the entry's index and name, so this lookup also requires the music
  // to be entry 0.
  GameObject* player = audio->gameObject()->FindChild("사운드 파일 이름 : 0 = background");
  ASSERT_NE(player, nullptr);
  AudioSource* source = player->GetComponent<AudioSource>();
  EXPECT_EQ(Entry("background").GetAudioSource(), source);
  EXPECT_EQ(source->clip(), "Music/background.wav");
  EXPECT_FLOAT_EQ(source->volume(), 0.2f);
  EXPECT_FLOAT_EQ(Entry("background").volume, 0.2f);
  EXPECT_TRUE(source->loop());
  EXPECT_FALSE(source->isPlaying());  // nothing starts by itself
  EXPECT_TRUE(Played().empty());
}

// A second play must not cut off the first: both stream numbers are still live after it.
TEST_F(SoundRegistryTest, EachPlayOfAnEffectIsANewStreamAtFullVolume) {
  Frame();
  audio->Play("slash2");
  const int first = Entry("slash2").GetSoundID();
  audio->Play("slash2");
  const int second = Entry("slash2").GetSoundID();
  EXPECT_NE(first, second);
  EXPECT_TRUE(pool().IsStreamLive(first));
  EXPECT_TRUE(pool().IsStreamLive(second));
  EXPECT_EQ(pool().StreamVolume(second), (std::pair<float, float>{1.0f, 1.0f}));
  EXPECT_THAT(Played(), ElementsAre("slash2", "slash2"));
  EXPECT_FALSE(audio->IsPlaying("slash2"));  // effects never report playing
}

TEST_F(SoundRegistryTest, MusicPlaysStopsAndRestarts) {
  Frame();
  EXPECT_FALSE(audio->IsPlaying("background"));
  audio->Play("background");
  EXPECT_TRUE(audio->IsPlaying("background"));
  audio->Stop("background");
  EXPECT_FALSE(audio->IsPlaying("background"));
  audio->Play("background");
  EXPECT_TRUE(audio->IsPlaying("background"));
  EXPECT_TRUE(Played().empty());  // the music is not an effect

  nlohmann::json dump;
  audio->Describe(dump);
  EXPECT_EQ(dump["music"]["playing"], true);
  EXPECT_FLOAT_EQ(dump["music"]["volume"].get<float>(), 0.2f);
  EXPECT_EQ(dump["music"]["loop"], true);

  // The loop and volume setters are checked on the audio source itself, since that is what is
  // heard.
  audio->SetLoopCancel("background");
  EXPECT_FALSE(Entry("background").GetAudioSource()->loop());
  audio->SetLoop("background");
  EXPECT_TRUE(Entry("background").GetAudioSource()->loop());
  audio->SetVolume("background", 0.5f);
  EXPECT_FLOAT_EQ(Entry("background").GetAudioSource()->volume(), 0.5f);
}

TEST_F(SoundRegistryTest, StoppingAnEffectUnloadsItForGood) {
  Frame();
  // The sample number is noted before the stop, so the later check asks about the sample that was
  // really loaded.
  const int sample = Entry("gameover").GetFileID();
  audio->Play("gameover");
  audio->Stop("gameover");
  EXPECT_FALSE(pool().IsLoaded(sample));
  audio->Play("gameover");
  EXPECT_THAT(Played(), ElementsAre("gameover"));  // only the play before the stop
}

TEST_F(SoundRegistryTest, UnknownNamesDoNothing) {
  Frame();
  audio->Play("Slash1");  // names are case-sensitive
  audio->Stop("nothing");
  audio->SetVolume("nothing", 0.3f);
  EXPECT_FALSE(audio->IsPlaying("nothing"));
  EXPECT_TRUE(Played().empty());
  // The full count shows that stopping an unknown name did not unload some other effect.
  EXPECT_EQ(pool().LoadedSamples().size(), kEffects.size());
}

// With 3000 picks the share of one name among three has a standard deviation of about 0.009, and
// among two names much the same, so the margin of 0.04 is more than four deviations wide.
TEST_F(SoundRegistryTest, RandomPicksAreUniform) {
  Frame();
  struct Case {
    void (AudioManager::*pick)();
    std::vector<std::string> names;
  };
  const std::vector<Case> cases{{&AudioManager::PlayRandomAttackSound, {"slash1", "slash2", "slash3"}},
                                {&AudioManager::PlayRandomDamageSound, {"damaged1", "damaged2", "damaged3"}},
                                {&AudioManager::PlayRandomArmorAttackSound, {"metalHit1", "metalHit2"}}};
  constexpr int kPicks = 3000;
  for (const Case& c : cases) {
    std::map<std::string, int> counts;
    for (int i = 0; i < kPicks; ++i) {
      (audio->*c.pick)();
      // Because Played empties the list, every pick is counted once, in the round it was made.
      for (const std::string& name : Played()) ++counts[name];
    }
    // Has to precede the loop below: counts[name] inserts a missing name with zero and would
    // change the size. It also catches a pick from outside the expected group.
    EXPECT_EQ(counts.size(), c.names.size());
    const double share = 1.0 / static_cast<double>(c.names.size());
    for (const std::string& name : c.names)
      EXPECT_NEAR(counts[name] / static_cast<double>(kPicks), share, 0.04) << name;
  }
}

// Quitting touches just the pooled effects. The music was started beforehand to show that its
// separate player carries on.
TEST_F(SoundRegistryTest, QuitUnloadsTheEffectsAndReleasesThePool) {
  Frame();
  audio->Play("background");
  Engine::Get().Quit();
  EXPECT_TRUE(pool().LoadedSamples().empty());
  EXPECT_FALSE(pool().hasPool());
  EXPECT_TRUE(audio->IsPlaying("background"));  // the music player is not the pool's
}

TEST_F(SoundRegistryTest, ASecondRegistryDestroysItself) {
  AudioManager* second = MakeSoundRegistry();
  // The object is fetched and examined before the next frame, while the destroyed object can still
  // be asked about its state.
  GameObject* secondObject = second->gameObject();
  EXPECT_EQ(AudioManager::instance, audio);
  EXPECT_TRUE(secondObject->destroyed());
  Frame();
  EXPECT_EQ(pool().LoadedSamples(), kEffects);  // loaded once, by the first
}

}  // namespace
}  // namespace zed
