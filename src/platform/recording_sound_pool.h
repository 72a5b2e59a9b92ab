#pragma once
// The sound pool with no device: the same bookkeeping as the real one, for headless runs and tests.
// Loading reads each WAV's header once; a stream then lasts the sample's length times its plays in game
// time (Time::time), or until stopped when it repeats forever.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound_pool.h"

namespace zed {

class RecordingSoundPool : public SoundPool {
 public:
  RecordingSoundPool() = default;
  ~RecordingSoundPool() override { Release(); }

 protected:
  bool OpenChannels(int count) override;
  void CloseChannels() override { endTimes_.clear(); }
  bool LoadSample(int sampleId, const std::string& file, std::string& error) override;
  void FreeSample(int sampleId) override { seconds_.erase(sampleId); }
  bool StartChannel(int channel, int sampleId, int loop) override;
  void SetChannelVolume(int /*channel*/, float /*left*/, float /*right*/) override {}
  void HaltChannel(int channel) override;
  bool ChannelSounding(int channel) const override;

 private:
  static constexpr double kForever = -1;
  std::unordered_map<int, double> seconds_;  // sample id -> length
  std::vector<double> endTimes_;             // per channel: game time the sound ends, or kForever
};

}  // namespace zed
