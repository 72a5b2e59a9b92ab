/*
 * Creates the audio manager's object and fills its sound table with one looping music entry and
 * nine effects that are given a name alone.
 */
#include "scenes/sound_table.h"

#include "audio/audio_manager.h"
#include "platform/engine.h"

namespace zed {

AudioManager* MakeSoundRegistry() {
  auto* audio = Engine::Get().CreateObject("AudioManager")->AddComponent<AudioManager>();
  Sound music;
  music.name = "background";
  music.clip = "Music/background.wav";
  music.loop = true;
  audio->sounds.push_back(music);
  for (const char* effect : {"gameover", "slash1", "slash2", "slash3", "damaged1", "damaged2", "damaged3", "metalHit1",
                             "metalHit2"}) {
    // A new Sound per pass keeps the music's clip and loop setting out of the effects.
    Sound s;
    s.name = effect;
    audio->sounds.push_back(s);
  }
  return audio;
}

}  // namespace zed
