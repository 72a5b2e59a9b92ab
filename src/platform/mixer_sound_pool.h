#pragma once
// The sound pool on the sound device: one mixer channel per stream, one chunk per sample.
// Needs an open device (AudioSystem::CreateDevice); the pool owns all of the mixer's channels. Whether a
// stream still sounds is asked of the mixer (Mix_Playing) on the game thread, so no channel-finished
// callback (which would run on the audio thread) is needed.
#include <string>
#include <unordered_map>

#include "platform/sound_pool.h"

struct Mix_Chunk;

namespace zed {

class MixerSoundPool : public SoundPool {
 public:
  MixerSoundPool() = default;
  ~MixerSoundPool() override { Release(); }

  // The device's volume of the stream's channel (0..128), or -1 for a stale or unknown id.
  int DeviceVolume(int streamId) const;

 protected:
  bool OpenChannels(int count) override;
  void CloseChannels() override;
  bool LoadSample(int sampleId, const std::string& file, std::string& error) override;
  void FreeSample(int sampleId) override;
  bool StartChannel(int channel, int sampleId, int loop) override;
  void SetChannelVolume(int channel, float left, float right) override;
  void HaltChannel(int channel) override;
  bool ChannelSounding(int channel) const override;

 private:
  std::unordered_map<int, Mix_Chunk*> chunks_;  // sample id -> chunk
};

}  // namespace zed
