/*
 * Sets up and closes SDL audio and hands out players that suit it. The device_ flag, fixed at
 * construction, decides whether music sources are mixer or recording ones and whether the
 * destructor has a device to close. The newest instance becomes the one Get returns.
 */
#include "platform/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "platform/log.h"
#include "platform/mixer_music.h"
#include "platform/mixer_sound_pool.h"
#include "platform/recording_music.h"
#include "platform/recording_sound_pool.h"
#include "platform/resources.h"

namespace zed {

std::unique_ptr<AudioSystem> AudioSystem::CreateDevice() {
  std::string error;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
  } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // The subsystem did start, so it is shut down again before falling back to the silent players.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    return std::unique_ptr<AudioSystem>(new AudioSystem(std::make_unique<MixerSoundPool>(), true));
  }
  Log::Debug("no sound device (" + error + "): running silent");
  return CreateRecording();
}

std::unique_ptr<AudioSystem> AudioSystem::CreateRecording() {
  return std::unique_ptr<AudioSystem>(new AudioSystem(std::make_unique<RecordingSoundPool>(), false));
}

AudioSystem::AudioSystem(std::unique_ptr<SoundPool> pool, bool device) : pool_(std::move(pool)), device_(device) {
  current_ = this;
}

AudioSystem::~AudioSystem() {
  // Reset by hand because members are destroyed only after this body, when the mixer would already
  // be closed.
  pool_.reset();  // frees every chunk and the channels
  if (device_) {
    MixerMusic::FreeAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // A newer system may have taken over current_; then it must stay registered.
  if (current_ == this) current_ = nullptr;
}

std::unique_ptr<MusicSource> AudioSystem::NewMusicSource() {
  if (device_) return std::make_unique<MixerMusic>();
  return std::make_unique<RecordingMusic>();
}

std::string AudioSystem::AssetFile(const std::string& assetPath) {
  const std::filesystem::path path(assetPath);
  const std::string& root = Resources::assetRoot();
  if (path.is_absolute() || root.empty()) return assetPath;
  return (std::filesystem::path(root) / path).string();
}

double AudioSystem::WavSeconds(const std::string& file, std::string& error) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
    error = SDL_GetError();
    return -1;
  }
  SDL_FreeWAV(data);
  // Bytes per second is rate times channels times bytes per sample: 44100 * 2 * 2 = 176400 for
  // 16-bit stereo, so 352800 bytes last 2 seconds.
  const double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (bytesPerSecond <= 0) {
    error = "no sample rate";
    return -1;
  }
  return bytes / bytesPerSecond;
}

// NaN fails the first comparison and so ends up as 0.
float AudioSystem::ClampVolume(float volume) { return volume > 0 ? (volume < 1 ? volume : 1) : 0; }

}  // namespace zed
