/*
 * Keeps the clip name, volume and loop flag, and leaves the sound itself to the subclass's hooks.
 */
#include "platform/music_source.h"

#include "platform/audio_system.h"
#include "platform/log.h"

namespace zed {

bool MusicSource::SetClip(const std::string& assetPath) {
  // Stopping and freeing come before the empty-path return, so an empty path unloads the track and
  // succeeds.
  Stop();
  FreeClip();
  clip_.clear();
  if (assetPath.empty()) return true;
  const std::string file = AudioSystem::AssetFile(assetPath);
  std::string error;
  if (!LoadClip(file, error)) {
    Log::Error("cannot load music " + file + ": " + error);
    return false;
  }
  clip_ = assetPath;
  return true;
}

void MusicSource::SetVolume(float volume) {
  volume_ = AudioSystem::ClampVolume(volume);
  OnVolumeChanged();
}

void MusicSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  OnLoopChanged(!loop);
}

}  // namespace zed
