#pragma once
// The game's only way to make sound: a table of named sounds played by name. Effects go through the pooled
// sample player, the music through an audio source. Callers check the sound switches; this does not.
#include <string>
#include <vector>

#include "audio/sound.h"
#include "platform/component.h"

namespace zed {

class AudioManager : public Component {
 public:
  static inline AudioManager* instance = nullptr;
  std::vector<Sound> sounds;  // scene setting

  ~AudioManager() override;
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  void Describe(nlohmann::json& dump) const override;

  void Play(const std::string& name);
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  void SetLoop(const std::string& name);
  void SetLoopCancel(const std::string& name);
  void SetVolume(const std::string& name, float volume);
  void PlayRandomAttackSound();
  void PlayRandomDamageSound();
  void PlayRandomArmorAttackSound();
};

}  // namespace zed
