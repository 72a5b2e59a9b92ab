#pragma once
// One music track: a clip with a volume and a loop flag, played from its start.
//
// SetClip loads the clip (relative to the asset root) and stops what was playing; a clip that cannot be
// loaded is logged naming the file and leaves no clip, and Play then does nothing. Changing the loop flag
// while playing takes effect on the pass in progress: turning it off lets that pass finish and stop.
#include <string>

namespace zed {

class MusicSource {
 public:
  virtual ~MusicSource() = default;
  MusicSource(const MusicSource&) = delete;
  MusicSource& operator=(const MusicSource&) = delete;

  bool SetClip(const std::string& assetPath);
  const std::string& clip() const { return clip_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  void SetLoop(bool loop);
  bool loop() const { return loop_; }

  // Plays from the start, even when already playing.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

 protected:
  MusicSource() = default;
  // Loads `file` (a full path) in place of the current clip, or says why not in `error`.
  virtual bool LoadClip(const std::string& file, std::string& error) = 0;
  virtual void FreeClip() = 0;
  virtual void OnVolumeChanged() {}
  // `wasLooping` is the flag before the change.
  virtual void OnLoopChanged(bool wasLooping) = 0;

 private:
  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
};

}  // namespace zed
