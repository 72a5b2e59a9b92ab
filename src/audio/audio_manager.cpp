/*
 * Plays a table of named sounds over two routes chosen by name: the entry called "background" owns
 * an audio source, and the other entries are samples in the shared pool. Start must run first, as
 * it creates the source and loads the samples whose ids Play, Stop and OnApplicationQuit use
 * later. The pool is looked up on each use, and without an audio system the effects are skipped.
 * Calls act on all entries that bear the given name.
 */
#include "audio/audio_manager.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/audio_source.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/singleton.h"

namespace zed {
namespace {

constexpr int kMaxStreams = 16;
constexpr float kMusicVolume = 0.2f;
const std::string kMusicName = "background";

// The variants a random pick chooses among, made once so a play allocates nothing.
const std::array<std::string, 3> kAttackSounds{"slash1", "slash2", "slash3"};
const std::array<std::string, 3> kDamageSounds{"damaged1", "damaged2", "damaged3"};
const std::array<std::string, 2> kArmorAttackSounds{"metalHit1", "metalHit2"};

SoundPool* Pool() {
  AudioSystem* audio = AudioSystem::Get();
  return audio ? &audio->soundPool() : nullptr;
}

template <std::size_t N>
const std::string& PickOne(const std::array<std::string, N>& names) {
  // The upper bound has to be exclusive: with three names the valid indices are 0, 1 and 2.
  return names[static_cast<std::size_t>(Random::Range(0, static_cast<int>(N)))];
}

// Every entry of that name, in table order; a name no entry has visits nothing.
template <class Visit>
void ForEachNamed(std::vector<Sound>& sounds, const std::string& name, Visit visit) {
  for (Sound& s : sounds)
    if (s.name == name) visit(s);
}

}  // namespace

AudioManager::~AudioManager() {
  // Only the registered manager clears the pointer; a duplicate being destroyed must leave the
  // live one reachable.
  if (instance == this) instance = nullptr;
}

void AudioManager::Awake() { KeepSingleInstance(instance, this); }

void AudioManager::Start() {
  SoundPool* pool = Pool();
  // The pool has to exist before the loop below loads samples into it.
  if (pool) pool->MakePool(kMaxStreams);
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    Sound& s = sounds[i];
    if (s.name == kMusicName) {
      // Set before SetAudioSource, because that call copies the entry's clip, volume and loop flag
      // to the new source.
      s.volume = kMusicVolume;
      GameObject* player = Engine::Get().CreateObject("사운드 파일 이름 : " + std::to_string(i) + " = " + s.name);
      s.SetAudioSource(player->AddComponent<AudioSource>());
      player->SetParent(gameObject(), true);
    } else if (pool) {
      s.SetFileID(pool->Load(Resources::AssetPath("GameSounds/" + s.name + ".wav")));
    }
  }
}

void AudioManager::OnApplicationQuit() {
  SoundPool* pool = Pool();
  if (!pool) return;
  // The music entry has no sample in the pool, so it is left out here. Samples go first, then the
  // pool itself.
  for (const Sound& s : sounds)
    if (s.name != kMusicName) pool->Unload(s.GetFileID());
  pool->Release();
}

void AudioManager::Play(const std::string& name) {
  SoundPool* pool = Pool();
  ForEachNamed(sounds, name, [&](Sound& s) {
    if (name == kMusicName) {
      s.Play();
    } else if (pool) {
      // The id returned for this play is kept so that the volume call below addresses it. Effects
      // start at full volume whatever the entry's own volume says.
      s.SetSoundID(pool->Play(s.GetFileID(), 1.0f, 1.0f, 1, 0, 1.0f));
      pool->SetVolume(s.GetSoundID(), 1.0f, 1.0f);
    }
  });
}

void AudioManager::Stop(const std::string& name) {
  SoundPool* pool = Pool();
  ForEachNamed(sounds, name, [&](Sound& s) {
    if (name == kMusicName) {
      s.Stop();
    } else if (pool) {
      // An effect cannot be stopped mid-play; stopping it unloads its sample for good.
      pool->Unload(s.GetFileID());
    }
  });
}

bool AudioManager::IsPlaying(const std::string& name) const {
  // Only the music can be asked about; for an effect the answer is false even while its sample
  // sounds.
  if (name != kMusicName) return false;
  for (const Sound& s : sounds)
    if (s.name == name && s.GetAudioSource() && s.GetAudioSource()->isPlaying()) return true;
  return false;
}

void AudioManager::SetLoop(const std::string& name) {
  ForEachNamed(sounds, name, [](Sound& s) { s.SetLoop(); });
}

void AudioManager::SetLoopCancel(const std::string& name) {
  ForEachNamed(sounds, name, [](Sound& s) { s.SetLoopCancel(); });
}

void AudioManager::SetVolume(const std::string& name, float volume) {
  ForEachNamed(sounds, name, [volume](Sound& s) {
    // The field keeps the value for an entry without a source; SetVolume then passes it on if
    // there is one.
    s.volume = volume;
    s.SetVolume();
  });
}

void AudioManager::PlayRandomAttackSound() { Play(PickOne(kAttackSounds)); }
void AudioManager::PlayRandomDamageSound() { Play(PickOne(kDamageSounds)); }
void AudioManager::PlayRandomArmorAttackSound() { Play(PickOne(kArmorAttackSounds)); }

void AudioManager::Describe(nlohmann::json& dump) const {
  for (const Sound& s : sounds) {
    if (s.name != kMusicName) continue;
    const AudioSource* source = s.GetAudioSource();
    // The live source is preferred over the entry's fields, which stand in until Start has
    // attached one. Reporting ends at the first music entry, and without such an entry the dump
    // has no "music" key.
    dump["music"] = {{"playing", source && source->isPlaying()},
                     {"volume", source ? source->volume() : s.volume},
                     {"loop", source ? source->loop() : s.loop}};
    return;
  }
}

}  // namespace zed
