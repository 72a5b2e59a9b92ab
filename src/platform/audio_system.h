#pragma once
// The audio subsystem: the game's sound pool and the factory of its music sources.
//
// CreateDevice opens the sound device (44.1 kHz stereo); when there is none, it logs one debug line and
// falls back to the recording players, so the game runs silent and never fails for lack of sound.
// CreateRecording never touches a device (headless runs and tests). Either way every effect played is
// recorded by name for TakePlayedSounds.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine_system.h"
#include "platform/music_source.h"
#include "platform/sound_pool.h"

namespace zed {

class AudioSystem : public EngineSystem {
 public:
  // The live audio system, or nullptr.
  static AudioSystem* Get() { return current_; }
  static std::unique_ptr<AudioSystem> CreateDevice();
  static std::unique_ptr<AudioSystem> CreateRecording();
  // Frees every sample and music clip, then closes the device if one is open.
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  SoundPool& soundPool() { return *pool_; }
  std::unique_ptr<MusicSource> NewMusicSource();
  // True when nothing reaches a sound device.
  bool recording() const { return !device_; }
  // Names of the effects played since the previous call, in order.
  std::vector<std::string> TakePlayedSounds() { return pool_->TakePlayed(); }

  // The file of an audio asset: relative paths are under the asset root.
  static std::string AssetFile(const std::string& assetPath);
  // Length in seconds of a WAV file, read from its header; -1 with the reason in `error` when unreadable.
  static double WavSeconds(const std::string& file, std::string& error);
  // A volume in 0..1 (NaN counts as silent).
  static float ClampVolume(float volume);

 private:
  AudioSystem(std::unique_ptr<SoundPool> pool, bool device);

  static inline AudioSystem* current_ = nullptr;
  std::unique_ptr<SoundPool> pool_;
  bool device_;
};

}  // namespace zed
