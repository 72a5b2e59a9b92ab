#pragma once
// The pooled short-sample player: a pool of at most N simultaneous streams, samples loaded from asset files,
// and plays that hand back a stream id for later volume changes or stops.
//
// - Sample ids are > 0, never reused, and 0 means "failed to load" (the failure is logged naming the file).
// - Stream ids are > 0 and encode the channel plus a per-channel generation, so an id whose sound ended or was
//   replaced never touches the newer sound on the same channel. 0 means the play did not happen.
// - Priority: a larger number is more important. When every channel is busy, a new play takes the channel of
//   the oldest stream whose priority is lower than or equal to its own; when there is none, it is refused.
// - `loop` is the number of extra repeats: 0 plays once, -1 (any negative) repeats until stopped.
// - `rate` (playback speed) is accepted and ignored: every sample plays at its own speed.
// - Every successful play is recorded as the sample's name (the file stem: "GameSounds/slash1.wav" ->
//   "slash1") for TakePlayed.
//
// This class keeps the bookkeeping; a subclass drives the channels (a sound device, or nothing at all) and
// calls Release() in its destructor.
#include <cstdint>
#include <string>
#include <map>
#include <utility>
#include <vector>

namespace zed {

class SoundPool {
 public:
  static constexpr int kMaxStreams = 256;

  virtual ~SoundPool() = default;
  SoundPool(const SoundPool&) = delete;
  SoundPool& operator=(const SoundPool&) = delete;

  // Makes a pool of `maxStreams` channels (1..kMaxStreams). A live pool is released first.
  bool MakePool(int maxStreams);
  // Loads an asset (relative to the asset root) and returns its sample id, or 0 on failure.
  int Load(const std::string& assetPath);
  int Play(int sampleId, float leftVolume, float rightVolume, int priority, int loop, float rate);
  // Volumes are clamped to 0..1. A stale or unknown stream id does nothing.
  void SetVolume(int streamId, float leftVolume, float rightVolume);
  void Stop(int streamId);
  // Stops the streams playing the sample and frees it; its id plays nothing afterwards.
  void Unload(int sampleId);
  // Stops everything, frees every sample and the pool; plays do nothing until the next MakePool.
  void Release();

  // Names of the samples played since the previous call, in order.
  std::vector<std::string> TakePlayed();

  // Inspection.
  bool hasPool() const { return !channels_.empty(); }
  int maxStreams() const { return static_cast<int>(channels_.size()); }
  bool IsStreamLive(int streamId) const;
  std::vector<int> LiveStreams() const;
  // Last volumes set on a live stream; {-1, -1} for a stale or unknown id.
  std::pair<float, float> StreamVolume(int streamId) const;
  // Names of the loaded samples, by sample id order.
  std::vector<std::string> LoadedSamples() const;
  bool IsLoaded(int sampleId) const { return samples_.contains(sampleId); }

 protected:
  SoundPool() = default;

  // The channel of a live stream, or -1.
  int LiveChannelOf(int streamId) const;

  // What a subclass does to the channels. Channel numbers are 0..maxStreams-1.
  virtual bool OpenChannels(int count) = 0;
  virtual void CloseChannels() = 0;
  // Loads `file` (a full path) as sample `sampleId`; on failure returns false and says why in `error`.
  virtual bool LoadSample(int sampleId, const std::string& file, std::string& error) = 0;
  // Frees the sample; its channels have been stopped already.
  virtual void FreeSample(int sampleId) = 0;
  // Starts the sample on an idle channel whose volumes were just set.
  virtual bool StartChannel(int channel, int sampleId, int loop) = 0;
  virtual void SetChannelVolume(int channel, float left, float right) = 0;
  virtual void HaltChannel(int channel) = 0;
  // Whether the channel's last started sound is still sounding.
  virtual bool ChannelSounding(int channel) const = 0;

 private:
  struct Channel {
    int generation = 0;  // of the last play; stream ids of older plays on this channel are stale
    int sampleId = 0;
    int priority = 0;
    uint64_t startOrder = 0;
    float left = 0, right = 0;
    bool started = false;  // started and not stopped by the pool; it may still have ended by itself
  };
  static constexpr int kChannelBits = 8;  // kMaxStreams channels fit in the low bits of a stream id
  static constexpr uint64_t kGenerations = INT32_MAX >> kChannelBits;
  static constexpr std::size_t kMaxRecorded = 4096;  // the oldest names go when nobody reads the list

  bool IsChannelLive(int channel) const;
  // A free channel, else the oldest stream's channel of priority <= `priority`, else -1.
  int ChooseChannel(int priority) const;
  void StopChannel(int channel);
  void ApplyVolume(int channel, float left, float right);
  void Record(const std::string& name);

  std::vector<Channel> channels_;
  std::map<int, std::string> samples_;  // sample id -> name
  int nextSampleId_ = 1;
  uint64_t playCount_ = 0;  // never reset, so generations stay distinct across pools
  std::vector<std::string> played_;
};

}  // namespace zed
