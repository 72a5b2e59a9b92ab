/*
 * Draws labels from cached textures. Draw turns the label and its rectangle into a key, looks it
 * up, calls Make on a miss, and copies the rim and then the fill to the renderer. Position and
 * colour are not in the key, so a moving or fading label keeps its textures. EndPicture advances
 * the picture count that Draw stamps on entries, and sweeps out old ones; call it once per
 * picture.
 */
#include "platform/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/font_cache.h"
#include "platform/render_draw.h"

namespace zed {
namespace {

constexpr int kMaxPixelSize = 1024;
// Labels are swept every this many pictures; one not drawn for kKeepPictures pictures is freed.
constexpr uint64_t kSweepEvery = 64;
constexpr uint64_t kKeepPictures = 180;

// The fields must not overlap, or different labels would share a key: size takes bits 0-15,
// outline 16-23, wrap width 24-47, bold 48, alignment 49 and up. Draw's clamps keep them in range:
// size is at most 1024, so outline is at most 64.
uint64_t PackParams(int pixelSize, int outline, int wrapWidth, bool bold, TextAlign align) {
  return static_cast<uint64_t>(pixelSize) | static_cast<uint64_t>(outline) << 16 |
         static_cast<uint64_t>(wrapWidth) << 24 | static_cast<uint64_t>(bold) << 48 |
         static_cast<uint64_t>(align) << 49;
}

// Takes ownership of the surface and frees it even when no texture can be made.
SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

// A Key is hashed through its view, so both forms hash alike and a lookup needs no string copy.
std::size_t TextRenderer::KeyHash::operator()(const KeyView& k) const {
  return std::hash<std::string_view>{}(k.text) ^ (std::hash<uint64_t>{}(k.params) * 0x9E3779B97F4A7C15ull);
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {
  entries_.reserve(128);
  lines_.reserve(8);
}

// Must run while the SDL renderer still exists, since destroying that renderer destroys its
// textures too.
TextRenderer::~TextRenderer() {
  for (auto& [key, e] : entries_) Free(e);
}

void TextRenderer::Free(Entry& e) {
  if (e.fill) SDL_DestroyTexture(e.fill);
  if (e.outline) SDL_DestroyTexture(e.outline);
  e = Entry{};
}

void TextRenderer::Draw(const Text& label, const SDL_FRect& rect, float scale) {
  if (label.text.empty() || label.color.a <= 0) return;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(label.fontSize * scale)), 1, kMaxPixelSize);
  // Font size 32 at scale 1.5 gives 48 pixels and a rim of 48 / 16 = 3; small text still gets 1.
  const int outline = label.outline ? std::max(1, static_cast<int>(std::lround(pixelSize / 16.0f))) : 0;
  const int wrapWidth = std::clamp(static_cast<int>(std::lround(rect.w)), 0, 0xFFFFFF);
  const uint64_t params = PackParams(pixelSize, outline, wrapWidth, label.bold, label.alignment);

  auto it = entries_.find(KeyView{label.text, params});
  if (it == entries_.end()) it = entries_.emplace(Key{label.text, params}, Make(label, pixelSize, outline, wrapWidth)).first;
  Entry& e = it->second;
  e.lastUsed = picture_;
  // A failed Make is cached as well, so it is not retried on each draw.
  if (!e.fill) return;

  float x = rect.x + (rect.w - e.width) / 2;
  if (label.alignment == TextAlign::Left) x = rect.x;
  if (label.alignment == TextAlign::Right) x = rect.x + rect.w - e.width;
  // Whole pixels keep the glyphs as sharp as they were rendered.
  x = std::round(x);
  const float y = std::round(rect.y + (rect.h - e.height) / 2);
  if (e.outline) {
    const float o = static_cast<float>(e.outlineWidth);
    const SDL_FRect rim{x - o, y - o, e.width + 2 * o, e.height + 2 * o};
    TintTexture(e.outline, Color{1, 1, 1, label.color.a * 0.85f});
    SDL_RenderCopyF(renderer_, e.outline, nullptr, &rim);
  }
  const SDL_FRect at{x, y, static_cast<float>(e.width), static_cast<float>(e.height)};
  TintTexture(e.fill, label.color);
  SDL_RenderCopyF(renderer_, e.fill, nullptr, &at);
}

TextRenderer::Entry TextRenderer::Make(const Text& label, int pixelSize, int outline, int wrapWidth) {
  Entry e;
  TTF_Font* face = fonts_.Get(pixelSize, label.bold);
  if (!face) return e;
  LayoutTextLines(face, label.text, wrapWidth, lines_);
  int blockWidth = 0;
  for (const TextLine& line : lines_) blockWidth = std::max(blockWidth, line.width);
  const int lineSkip = TTF_FontLineSkip(face);
  const int lineHeight = TTF_FontHeight(face);
  e.fill = ToTexture(renderer_, RenderTextBlock(face, label.text, lines_, label.alignment, blockWidth, lineSkip,
                                                lineHeight, 0));
  if (!e.fill) return e;
  SDL_QueryTexture(e.fill, nullptr, nullptr, &e.width, &e.height);
  if (outline > 0) {
    // The rim reuses the lines and metrics of the plain face, so that its rows line up with the
    // fill.
    if (TTF_Font* rimFace = fonts_.Get(pixelSize, label.bold, outline)) {
      e.outline = ToTexture(renderer_, RenderTextBlock(rimFace, label.text, lines_, label.alignment, blockWidth,
                                                       lineSkip, lineHeight, outline));
      e.outlineWidth = outline;
    }
  }
  return e;
}

void TextRenderer::EndPicture() {
  ++picture_;
  if (picture_ % kSweepEvery != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A label last drawn in picture 10 goes at the sweep of picture 192 (190 < 192); one last
    // drawn in picture 12 stays until 256.
    if (it->second.lastUsed + kKeepPictures < picture_) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace zed
