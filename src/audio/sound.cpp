/*
 * Forwards the music controls of one sound entry to its audio source; settings held in the entry
 * reach the source when it is attached, and without a source the controls do nothing.
 */
#include "audio/sound.h"

#include "platform/audio_source.h"

namespace zed {

void Sound::SetAudioSource(AudioSource* source) {
  audioSource = source;
  if (!audioSource) return;
  audioSource->SetClip(clip);
  audioSource->SetVolume(volume);
  audioSource->SetLoop(loop);
}

void Sound::SetVolume() {
  if (audioSource) audioSource->SetVolume(volume);
}

void Sound::Play() {
  if (audioSource) audioSource->Play();
}

void Sound::Stop() {
  if (audioSource) audioSource->Stop();
}

void Sound::SetLoop() {
  if (audioSource) audioSource->SetLoop(true);
}

void Sound::SetLoopCancel() {
  if (audioSource) audioSource->SetLoop(false);
}

}  // namespace zed
