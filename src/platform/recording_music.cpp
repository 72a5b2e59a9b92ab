#include "platform/recording_music.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_system.h"
#include "platform/frame_clock.h"

namespace zed {

void RecordingMusic::Play() {
  if (seconds_ < 0) return;
  playing_ = true;
  startTime_ = Time::time();
  endTime_ = startTime_ + seconds_;
}

bool RecordingMusic::IsPlaying() const { return playing_ && (loop() || Time::time() < endTime_); }

bool RecordingMusic::LoadClip(const std::string& file, std::string& error) {
  seconds_ = AudioSystem::WavSeconds(file, error);
  return seconds_ >= 0;
}

void RecordingMusic::OnLoopChanged(bool wasLooping) {
  if (!playing_) return;
  const double now = Time::time();
  if (!wasLooping && now >= endTime_) {
    playing_ = false;  // it had ended before looping was turned on
    return;
  }
  if (loop()) return;
  // Looping turned off: the pass in progress is the last.
  const double passes = seconds_ > 0 ? std::max(1.0, std::ceil((now - startTime_) / seconds_)) : 0;
  endTime_ = startTime_ + passes * seconds_;
}

}  // namespace zed
