#pragma once
// One named entry of the sound registry: an effect played through the pooled sample player, or the music
// track ("background") played through an audio source.
#include <string>

namespace zed {

class AudioSource;

class Sound {
 public:
  std::string name;
  std::string clip;  // asset path of the music clip (the "background" entry only)
  int fileID = 0;
  int soundID = 0;
  AudioSource* audioSource = nullptr;
  float volume = 1;
  bool loop = false;

  void SetAudioSource(AudioSource* source);
  void SetVolume();
  void Play();
  void Stop();
  void SetLoop();
  void SetLoopCancel();
  AudioSource* GetAudioSource() const { return audioSource; }
  int GetFileID() const { return fileID; }
  void SetFileID(int id) { fileID = id; }
  int GetSoundID() const { return soundID; }
  void SetSoundID(int id) { soundID = id; }
};

}  // namespace zed
