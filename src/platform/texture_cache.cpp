/*
 * Turns decoded sprite pictures into textures on demand. Get first drops everything if the shared
 * generation has moved, then finds the sprite's entry and fills the wanted variant through Make.
 * The cache owns the textures, so a returned pointer is good only until the next clearing, and the
 * cache must go before its SDL renderer.
 */
#include "platform/texture_cache.h"

#include <SDL.h>

#include <utility>

#include "platform/log.h"

namespace zed {
namespace {

// A left-right mirror image of the picture, in 32-bit ARGB.
SDL_Surface* MirroredCopy(SDL_Surface* source) {
  // Conversion makes each pixel one Uint32, which the swap below relies on, and leaves the source
  // untouched.
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return nullptr;
  if (SDL_MUSTLOCK(copy)) SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
    // A row of 5 swaps 0 with 4 and 1 with 3; the middle pixel stays.
    for (int l = 0, r = copy->w - 1; l < r; ++l, --r) std::swap(row[l], row[r]);
  }
  if (SDL_MUSTLOCK(copy)) SDL_UnlockSurface(copy);
  return copy;
}

// Whether every pixel is fully opaque: such a picture drawn untinted needs no blending, which is much cheaper.
bool IsOpaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  // Other alpha formats are not scanned; answering false only costs the blending.
  if (surface->format->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & surface->format->Amask) != surface->format->Amask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), seenGeneration_(generation_) {
  entries_.reserve(256);
  // The software renderer scales smoothly only through a temporary picture per copy; it scales nearest.
  SDL_RendererInfo info;
  smooth_ = SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [sprite, e] : entries_)
    for (auto& pair : e.textures)
      for (SDL_Texture* t : pair)
        if (t) SDL_DestroyTexture(t);
  entries_.clear();
}

SDL_Texture* TextureCache::Get(const Sprite* sprite, bool mirrored, bool tinted) {
  // This must precede the lookup, because entries are keyed by sprite address and an address may
  // be reused.
  if (seenGeneration_ != generation_) {
    Clear();
    seenGeneration_ = generation_;
  }
  if (!sprite || !sprite->surface) return nullptr;
  Entry& e = entries_[sprite];
  if (e.failed) return nullptr;
  SDL_Texture*& slot = e.textures[mirrored][tinted];
  if (!slot) {
    slot = Make(sprite, mirrored, tinted);
    if (!slot) {
      // The mark covers the whole sprite: every variant then returns nullptr until the entries are
      // cleared, which also keeps the log to one line.
      e.failed = true;
      Log::Error("cannot make a texture for " + sprite->path + ": " + SDL_GetError());
    }
  }
  return slot;
}

SDL_Texture* TextureCache::Make(const Sprite* sprite, bool mirrored, bool tinted) {
  auto* surface = static_cast<SDL_Surface*>(sprite->surface);
  SDL_Surface* flipped = mirrored ? MirroredCopy(surface) : nullptr;
  if (mirrored && !flipped) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, flipped ? flipped : surface);
  if (flipped) SDL_FreeSurface(flipped);
  if (!texture) return nullptr;
  // The unmirrored surface is tested, as mirroring moves pixels without changing their alpha.
  SDL_SetTextureBlendMode(texture, tinted || !IsOpaque(surface) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

}  // namespace zed
