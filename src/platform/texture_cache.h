#pragma once
// The textures of one renderer, made once from the sprites' decoded pictures and kept until the renderer goes.
// A mirrored copy is made on first use for sprites drawn facing the other way, so a mirrored draw is a plain copy.
// Tinted draws get their own copy too: switching one texture between tinted and plain makes the software
// renderer rebuild its blitter (and allocate) on every switch.
#include <unordered_map>

#include "platform/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zed {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture (its mirror image when asked; the copy for tinted draws when `tinted`), or nullptr
  // when the sprite has no picture or the texture cannot be made (logged once).
  SDL_Texture* Get(const Sprite* sprite, bool mirrored = false, bool tinted = false);
  // Frees every texture.
  void Clear();
  std::size_t size() const { return entries_.size(); }

  // Resources calls this when it frees its pictures: every cache drops its textures at its next use, so a new
  // sprite at a freed one's address never finds a stale texture.
  static void SpritesUnloaded() { ++generation_; }

 private:
  struct Entry {
    SDL_Texture* textures[2][2] = {};  // [mirrored][tinted]
    bool failed = false;
  };
  SDL_Texture* Make(const Sprite* sprite, bool mirrored, bool tinted);

  SDL_Renderer* renderer_;
  std::unordered_map<const Sprite*, Entry> entries_;
  unsigned seenGeneration_;
  bool smooth_ = false;  // linear scaling
  static inline unsigned generation_ = 0;
};

}  // namespace zed
