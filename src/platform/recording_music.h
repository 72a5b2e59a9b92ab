#pragma once
// The music track with no device: it plays from Play until Stop, or until the clip's length has passed in
// game time (Time::time) when not looping. The clip's length is read from its WAV header at SetClip.
#include <string>

#include "platform/music_source.h"

namespace zed {

class RecordingMusic : public MusicSource {
 public:
  RecordingMusic() = default;

  void Play() override;
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override;

 protected:
  bool LoadClip(const std::string& file, std::string& error) override;
  void FreeClip() override { seconds_ = -1; }
  void OnLoopChanged(bool wasLooping) override;

 private:
  double seconds_ = -1;  // clip length; -1 without a clip
  bool playing_ = false;
  double startTime_ = 0;
  double endTime_ = 0;  // when not looping
};

}  // namespace zed
