/*
 * Shares a fixed set of channels among short sounds, leaving the device work to virtual calls.
 * MakePool comes first, then Load, whose sample ids feed Play; Play picks a channel, starts it and
 * returns an id built from channel and generation. SetVolume, Stop and the queries decode that id
 * and treat a stale one as no stream. The sample and play counters outlive Release.
 */
#include "platform/sound_pool.h"

#include <filesystem>

#include "platform/audio_system.h"
#include "platform/log.h"

namespace zed {

bool SoundPool::MakePool(int maxStreams) {
  if (maxStreams < 1 || maxStreams > kMaxStreams) {
    Log::Error("sound pool: " + std::to_string(maxStreams) + " streams asked, 1.." + std::to_string(kMaxStreams) +
               " allowed");
    return false;
  }
  if (hasPool()) Release();
  // On failure channels_ is still empty, so hasPool stays false; samples of a released pool are
  // gone and must be loaded again.
  if (!OpenChannels(maxStreams)) return false;
  channels_.assign(static_cast<std::size_t>(maxStreams), Channel{});
  played_.reserve(64);
  return true;
}

int SoundPool::Load(const std::string& assetPath) {
  const std::string file = AudioSystem::AssetFile(assetPath);
  std::string error;
  if (!hasPool()) {
    error = "no sound pool";
  } else if (assetPath.empty()) {
    error = "empty path";
  } else if (LoadSample(nextSampleId_, file, error)) {
    samples_[nextSampleId_] = std::filesystem::path(assetPath).stem().string();
    // The id advances only on success, and Release does not reset it.
    return nextSampleId_++;
  }
  Log::Error("cannot load sound " + file + ": " + error);
  return 0;
}

int SoundPool::Play(int sampleId, float leftVolume, float rightVolume, int priority, int loop, float /*rate*/) {
  if (!hasPool()) return 0;
  auto sample = samples_.find(sampleId);
  if (sample == samples_.end()) {
    if (sampleId != 0) Log::Error("sound pool: no sample " + std::to_string(sampleId));  // 0: its load failed
    return 0;
  }
  const int channel = ChooseChannel(priority);
  if (channel < 0) return 0;
  // A taken channel is halted before its volumes change, so the old sound never jumps in volume and the
  // device's per-play settings start clean.
  StopChannel(channel);
  ApplyVolume(channel, leftVolume, rightVolume);
  // On failure the channel stays marked as not started, as StopChannel left it, so a stream it
  // replaced counts as ended.
  if (!StartChannel(channel, sampleId, loop < 0 ? -1 : loop)) return 0;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  ++playCount_;
  // Generations run 1..8388607, which keeps the id positive and within an int. The very first play
  // has count 1 and generation 2; on channel 3 its id would be 2 * 256 + 3 = 515.
  c.generation = static_cast<int>(playCount_ % kGenerations) + 1;
  c.sampleId = sampleId;
  c.priority = priority;
  c.startOrder = playCount_;
  c.started = true;
  Record(sample->second);
  return (c.generation << kChannelBits) | channel;
}

void SoundPool::SetVolume(int streamId, float leftVolume, float rightVolume) {
  const int channel = LiveChannelOf(streamId);
  if (channel >= 0) ApplyVolume(channel, leftVolume, rightVolume);
}

void SoundPool::Stop(int streamId) {
  const int channel = LiveChannelOf(streamId);
  if (channel >= 0) StopChannel(channel);
}

void SoundPool::Unload(int sampleId) {
  auto sample = samples_.find(sampleId);
  if (sample == samples_.end()) return;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].sampleId == sampleId) StopChannel(static_cast<int>(i));
  FreeSample(sampleId);
  samples_.erase(sample);
}

void SoundPool::Release() {
  for (std::size_t i = 0; i < channels_.size(); ++i) StopChannel(static_cast<int>(i));
  for (const auto& [id, name] : samples_) FreeSample(id);
  samples_.clear();
  // hasPool reads channels_, so the channels must be closed before the list is cleared. A second
  // Release finds nothing to do.
  if (hasPool()) CloseChannels();
  channels_.clear();
}

std::vector<std::string> SoundPool::TakePlayed() {
  std::vector<std::string> out(played_.begin(), played_.end());
  played_.clear();  // keeps its capacity for the next plays
  return out;
}

bool SoundPool::IsStreamLive(int streamId) const { return LiveChannelOf(streamId) >= 0; }

std::vector<int> SoundPool::LiveStreams() const {
  std::vector<int> streams;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (IsChannelLive(static_cast<int>(i)))
      streams.push_back((channels_[i].generation << kChannelBits) | static_cast<int>(i));
  return streams;
}

std::pair<float, float> SoundPool::StreamVolume(int streamId) const {
  const int channel = LiveChannelOf(streamId);
  if (channel < 0) return {-1.0f, -1.0f};
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  return {c.left, c.right};
}

std::vector<std::string> SoundPool::LoadedSamples() const {
  std::vector<std::string> names;
  for (const auto& [id, name] : samples_) names.push_back(name);
  return names;
}

bool SoundPool::IsChannelLive(int channel) const {
  return channels_[static_cast<std::size_t>(channel)].started && ChannelSounding(channel);
}

int SoundPool::LiveChannelOf(int streamId) const {
  if (streamId <= 0) return -1;
  const int channel = streamId & ((1 << kChannelBits) - 1);
  // The id may come from an earlier, larger pool, so the channel is checked before it is used as
  // an index. Id 515 gives channel 515 & 255 = 3 and generation 515 >> 8 = 2.
  if (channel >= maxStreams()) return -1;
  if (channels_[static_cast<std::size_t>(channel)].generation != streamId >> kChannelBits) return -1;
  return IsChannelLive(channel) ? channel : -1;
}

// The first channel that is not live wins, whatever the priority. If three live channels have
// priorities 5, 1, 1 and started in that order, a play of priority 1 takes channel 1, and one of
// priority 0 gets -1.
int SoundPool::ChooseChannel(int priority) const {
  int oldest = -1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const int channel = static_cast<int>(i);
    if (!IsChannelLive(channel)) return channel;
    const Channel& c = channels_[i];
    if (c.priority <= priority && (oldest < 0 || c.startOrder < channels_[static_cast<std::size_t>(oldest)].startOrder))
      oldest = channel;
  }
  return oldest;
}

void SoundPool::StopChannel(int channel) {
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  if (c.started && ChannelSounding(channel)) HaltChannel(channel);
  c.started = false;
}

void SoundPool::ApplyVolume(int channel, float left, float right) {
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  c.left = AudioSystem::ClampVolume(left);
  c.right = AudioSystem::ClampVolume(right);
  SetChannelVolume(channel, c.left, c.right);
}

void SoundPool::Record(const std::string& name) {
  // Dropping 2048 names at once makes the shift of the remaining names rare instead of a cost of
  // every play at the limit.
  if (played_.size() >= kMaxRecorded) played_.erase(played_.begin(), played_.begin() + kMaxRecorded / 2);
  played_.push_back(name);
}

}  // namespace zed
