#pragma once
// Draws UI labels. Each distinct (text, pixel size, face, outline, wrap width, alignment) is rendered once, in
// white, into a texture that each draw tints with the label's colour; labels not drawn for a while are freed.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render_text_layout.h"
#include "platform/ui.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace zed {

class FontCache;

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontCache& fonts);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Draws the label inside `rect` (screen pixels): aligned horizontally, centred vertically. `scale` is screen
  // pixels per canvas pixel, so the font is rendered at the size it is shown.
  void Draw(const Text& label, const SDL_FRect& rect, float scale);
  // Ends one drawn picture; labels unused for many pictures are freed.
  void EndPicture();
  std::size_t cachedLabels() const { return entries_.size(); }

 private:
  struct KeyView {
    std::string_view text;
    uint64_t params;
  };
  struct Key {
    std::string text;
    uint64_t params;
    operator KeyView() const { return {text, params}; }  // NOLINT: lets the map compare keys with views
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView(k)); }
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const { return a.params == b.params && a.text == b.text; }
  };
  struct Entry {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // dark rim, drawn `outlineWidth` pixels up and left of the fill
    int width = 0, height = 0;
    int outlineWidth = 0;
    uint64_t lastUsed = 0;
  };

  Entry Make(const Text& label, int pixelSize, int outline, int wrapWidth);
  static void Free(Entry& e);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
  std::vector<TextLine> lines_;
  uint64_t picture_ = 0;
};

}  // namespace zed
