#pragma once
// The audio source a music player object carries: a clip, a volume and a loop flag, played from the start.
// It is backed by a music source of the audio system, made the first time it is used while an audio
// system exists, so a scene built before the audio system does not crash; without one it plays nothing and
// reports not playing. It keeps playing while its object is inactive; destroying it stops the music.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/music_source.h"

namespace zed {

class AudioSource : public Component {
 public:
  // Asset path of the clip, relative to the asset root.
  void SetClip(const std::string& assetPath);
  const std::string& clip() const { return clip_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  void SetLoop(bool loop);
  bool loop() const { return loop_; }

  // Plays from the start, even when already playing.
  void Play();
  void Stop();
  bool isPlaying() const { return source_ && source_->IsPlaying(); }

 private:
  // The backing source, made on first use; nullptr while there is no audio system.
  MusicSource* Source();

  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
  std::unique_ptr<MusicSource> source_;
};

}  // namespace zed
