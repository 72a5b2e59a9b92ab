#include "platform/texture_cache.h"

#include <SDL.h>

#include <utility>

#include "platform/log.h"

namespace zed {
namespace {

// A left-right mirror image of the picture, in 32-bit ARGB.
SDL_Surface* MirroredCopy(SDL_Surface* source) {
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return nullptr;
  if (SDL_MUSTLOCK(copy)) SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
    for (int l = 0, r = copy->w - 1; l < r; ++l, --r) std::swap(row[l], row[r]);
  }
  if (SDL_MUSTLOCK(copy)) SDL_UnlockSurface(copy);
  return copy;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), seenGeneration_(generation_) {
  entries_.reserve(256);
}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [sprite, e] : entries_) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.mirrored) SDL_DestroyTexture(e.mirrored);
  }
  entries_.clear();
}

SDL_Texture* TextureCache::Get(const Sprite* sprite, bool mirrored) {
  if (seenGeneration_ != generation_) {
    Clear();
    seenGeneration_ = generation_;
  }
  if (!sprite || !sprite->surface) return nullptr;
  Entry& e = entries_[sprite];
  if (e.failed) return nullptr;
  SDL_Texture*& slot = mirrored ? e.mirrored : e.normal;
  if (!slot) {
    slot = Make(sprite, mirrored);
    if (!slot) {
      e.failed = true;
      Log::Error("cannot make a texture for " + sprite->path + ": " + SDL_GetError());
    }
  }
  return slot;
}

SDL_Texture* TextureCache::Make(const Sprite* sprite, bool mirrored) {
  auto* surface = static_cast<SDL_Surface*>(sprite->surface);
  SDL_Surface* flipped = mirrored ? MirroredCopy(surface) : nullptr;
  if (mirrored && !flipped) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, flipped ? flipped : surface);
  if (flipped) SDL_FreeSurface(flipped);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace zed
