/*
 * Replaces playback with arithmetic on game time: starting a channel stores when its sound would
 * end, and ChannelSounding compares that with the clock. OpenChannels must run first, as it sizes
 * the array the channel methods index.
 */
#include "platform/recording_sound_pool.h"

#include "platform/audio_system.h"
#include "platform/frame_clock.h"

namespace zed {

bool RecordingSoundPool::OpenChannels(int count) {
  endTimes_.assign(static_cast<std::size_t>(count), 0.0);
  return true;
}

bool RecordingSoundPool::LoadSample(int sampleId, const std::string& file, std::string& error) {
  const double seconds = AudioSystem::WavSeconds(file, error);
  if (seconds < 0) return false;
  seconds_[sampleId] = seconds;
  return true;
}

bool RecordingSoundPool::StartChannel(int channel, int sampleId, int loop) {
  // `loop` counts the repeats after the first play: 0.5 s with loop 2 ends 1.5 s from now.
  endTimes_[static_cast<std::size_t>(channel)] =
      loop < 0 ? kForever : Time::time() + seconds_.at(sampleId) * (loop + 1);
  return true;
}

void RecordingSoundPool::HaltChannel(int channel) { endTimes_[static_cast<std::size_t>(channel)] = 0; }

bool RecordingSoundPool::ChannelSounding(int channel) const {
  const double end = endTimes_[static_cast<std::size_t>(channel)];
  return end == kForever || Time::time() < end;
}

}  // namespace zed
