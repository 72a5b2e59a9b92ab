#pragma once
// The textures of one renderer, made once from the sprites' decoded pictures and kept until the renderer goes.
// A mirrored copy is made on first use for sprites drawn facing the other way, so a mirrored draw is a plain copy.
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

  // The sprite's texture (its mirror image when asked), or nullptr when the sprite has no picture or the
  // texture cannot be made (logged once).
  SDL_Texture* Get(const Sprite* sprite, bool mirrored = false);
  // Frees every texture.
  void Clear();
  std::size_t size() const { return entries_.size(); }

  // Resources calls this when it frees its pictures: every cache drops its textures at its next use, so a new
  // sprite at a freed one's address never finds a stale texture.
  static void SpritesUnloaded() { ++generation_; }

 private:
  struct Entry {
    SDL_Texture* normal = nullptr;
    SDL_Texture* mirrored = nullptr;
    bool failed = false;
  };
  SDL_Texture* Make(const Sprite* sprite, bool mirrored);

  SDL_Renderer* renderer_;
  std::unordered_map<const Sprite*, Entry> entries_;
  unsigned seenGeneration_;
  static inline unsigned generation_ = 0;
};

}  // namespace zed
