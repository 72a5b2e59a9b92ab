#include "platform/mixer_sound_pool.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace zed {

int MixerSoundPool::DeviceVolume(int streamId) const {
  const int channel = LiveChannelOf(streamId);
  return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

bool MixerSoundPool::OpenChannels(int count) {
  if (Mix_AllocateChannels(count) != count) {
    Log::Error("sound pool: cannot open " + std::to_string(count) + " channels: " + Mix_GetError());
    return false;
  }
  // The pool picks its channels itself; reserving them all keeps any "first free channel" play off them.
  Mix_ReserveChannels(count);
  return true;
}

void MixerSoundPool::CloseChannels() {
  Mix_ReserveChannels(0);
  Mix_AllocateChannels(0);
}

bool MixerSoundPool::LoadSample(int sampleId, const std::string& file, std::string& error) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return false;
  }
  chunks_[sampleId] = chunk;
  return true;
}

void MixerSoundPool::FreeSample(int sampleId) {
  auto it = chunks_.find(sampleId);
  if (it == chunks_.end()) return;
  Mix_FreeChunk(it->second);  // also halts any channel still playing it
  chunks_.erase(it);
}

bool MixerSoundPool::StartChannel(int channel, int sampleId, int loop) {
  if (Mix_PlayChannel(channel, chunks_.at(sampleId), loop) != channel) {
    Log::Error("sound pool: cannot play on channel " + std::to_string(channel) + ": " + Mix_GetError());
    return false;
  }
  return true;
}

// The louder side sets the channel volume; panning scales the other side down. A channel keeps both
// settings only until its sound ends, so the pool sets them again before every play.
void MixerSoundPool::SetChannelVolume(int channel, float left, float right) {
  const float loudest = std::max(left, right);
  Mix_Volume(channel, static_cast<int>(std::lround(loudest * MIX_MAX_VOLUME)));
  const auto side = [loudest](float v) {
    return static_cast<Uint8>(loudest > 0 ? std::lround(v / loudest * 255) : 255);
  };
  Mix_SetPanning(channel, side(left), side(right));
}

void MixerSoundPool::HaltChannel(int channel) { Mix_HaltChannel(channel); }

bool MixerSoundPool::ChannelSounding(int channel) const { return Mix_Playing(channel) != 0; }

}  // namespace zed
