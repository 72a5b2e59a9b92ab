#include "platform/mixer_music.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log.h"

namespace zed {
namespace {

std::vector<MixerMusic*> gLive;  // every MixerMusic, so the device can free their clips before closing
const MixerMusic* gStreamOwner = nullptr;  // the source that last started the mixer's music stream

int MixerLoops(bool loop) { return loop ? -1 : 0; }  // 0: play once
void SetStreamVolume(float volume) { Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))); }

}  // namespace

MixerMusic::MixerMusic() { gLive.push_back(this); }

MixerMusic::~MixerMusic() {
  FreeClip();
  std::erase(gLive, this);
}

void MixerMusic::FreeAll() {
  for (MixerMusic* m : gLive) {
    m->FreeClip();
    m->deviceClosed_ = true;
  }
}

void MixerMusic::Play() {
  if (!music_) return;
  SetStreamVolume(volume());  // the mixer's music volume is shared by every track
  if (Mix_PlayMusic(music_, MixerLoops(loop())) != 0) {
    Log::Error("cannot play music " + clip() + ": " + Mix_GetError());
    return;
  }
  gStreamOwner = this;
}

void MixerMusic::Stop() {
  if (!OwnsStream()) return;
  Mix_HaltMusic();
  gStreamOwner = nullptr;
}

bool MixerMusic::IsPlaying() const { return OwnsStream() && Mix_PlayingMusic(); }

bool MixerMusic::LoadClip(const std::string& file, std::string& error) {
  if (deviceClosed_) {
    error = "the sound device is closed";
    return false;
  }
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) error = Mix_GetError();
  return music_ != nullptr;
}

void MixerMusic::FreeClip() {
  Stop();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
}

void MixerMusic::OnVolumeChanged() {
  if (OwnsStream()) SetStreamVolume(volume());
}

// The mixer fixes the loop count when a play starts, so the pass in progress is restarted at its current
// position with the new count.
void MixerMusic::OnLoopChanged(bool /*wasLooping*/) {
  if (!IsPlaying()) return;
  const double at = std::max(0.0, Mix_GetMusicPosition(music_));
  if (Mix_FadeInMusicPos(music_, MixerLoops(loop()), 0, at) != 0)
    Log::Error("cannot change the looping of music " + clip() + ": " + Mix_GetError());
}

bool MixerMusic::OwnsStream() const { return music_ && gStreamOwner == this; }

}  // namespace zed
