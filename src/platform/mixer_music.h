#pragma once
// The music track on the sound device. The mixer has a single music stream, so playing one MixerMusic
// stops any other; the game has one track.
#include <string>

#include "platform/music_source.h"

struct _Mix_Music;

namespace zed {

class MixerMusic : public MusicSource {
 public:
  MixerMusic();
  ~MixerMusic() override;

  void Play() override;
  void Stop() override;
  bool IsPlaying() const override;

  // Frees the clips of every MixerMusic before the device closes; they play nothing afterwards.
  static void FreeAll();

 protected:
  bool LoadClip(const std::string& file, std::string& error) override;
  void FreeClip() override;
  void OnVolumeChanged() override;
  void OnLoopChanged(bool wasLooping) override;

 private:
  bool OwnsStream() const;

  _Mix_Music* music_ = nullptr;
  bool deviceClosed_ = false;
};

}  // namespace zed
