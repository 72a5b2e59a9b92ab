/*
 * Keeps clip, volume and loop flag itself and forwards them to a backing source created on demand.
 * Settings made before an audio system exists are therefore kept and applied once Source()
 * succeeds.
 */
#include "platform/audio_source.h"

#include "platform/audio_system.h"

namespace zed {

void AudioSource::SetClip(const std::string& assetPath) {
  clip_ = assetPath;
  if (source_) {
    source_->SetClip(clip_);
  } else {
    Source();  // a new source loads clip_ itself
  }
}

void AudioSource::SetVolume(float volume) {
  volume_ = AudioSystem::ClampVolume(volume);
  if (MusicSource* s = Source()) s->SetVolume(volume_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (MusicSource* s = Source()) s->SetLoop(loop_);
}

void AudioSource::Play() {
  if (MusicSource* s = Source()) s->Play();
}

void AudioSource::Stop() {
  // Uses source_ directly, since stopping is no reason to create a source.
  if (source_) source_->Stop();
}

MusicSource* AudioSource::Source() {
  if (source_) return source_.get();
  AudioSystem* audio = AudioSystem::Get();
  if (!audio) return nullptr;
  source_ = audio->NewMusicSource();
  source_->SetVolume(volume_);
  source_->SetLoop(loop_);
  if (!clip_.empty()) source_->SetClip(clip_);
  return source_.get();
}

}  // namespace zed
