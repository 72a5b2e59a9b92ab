/*
 * Starts SDL_ttf, reads both font files into memory and hands out faces opened from those bytes.
 * Get finds a face by its packed key and stamps it as just used; on a miss it evicts the stalest
 * face if the cache is full, then opens a new one. Faces must be closed before SDL_ttf shuts down.
 */
#include "platform/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iterator>

#include "platform/log.h"
#include "platform/resources.h"

namespace zed {
namespace {

std::vector<unsigned char> ReadFontFile(const char* relative) {
  const std::string path = Resources::AssetPath(relative);
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) throw AssetError("cannot read font " + path);
  if (bytes.empty()) throw AssetError("empty font file " + path);
  return bytes;
}

// Bit 0 is bold, bits 1 to 8 the outline, and the size starts at bit 9: 16 px bold with outline 2
// gives 8192 + 4 + 1 = 8197. An outline above 255 would run into the size bits.
uint32_t FontKey(int pixelSize, bool bold, int outline) {
  return static_cast<uint32_t>(pixelSize) << 9 | static_cast<uint32_t>(outline) << 1 | (bold ? 1u : 0u);
}

}  // namespace

FontCache::FontCache() {
  if (TTF_Init() != 0) throw AssetError(std::string("cannot start the font library: ") + TTF_GetError());
  try {
    regular_ = ReadFontFile(kRegularFont);
    bold_ = ReadFontFile(kBoldFont);
    // Opening each face once here turns a corrupt file into an error at start, not a missing label later.
    for (bool bold : {false, true})
      if (!Get(16, bold)) throw AssetError(std::string("cannot open font ") + (bold ? kBoldFont : kRegularFont));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the cleanup has to happen here.
    CloseAll();
    TTF_Quit();
    throw;
  }
}

FontCache::~FontCache() {
  CloseAll();
  TTF_Quit();
}

void FontCache::CloseAll() {
  for (auto& [key, face] : fonts_)
    if (face.font) TTF_CloseFont(face.font);
  fonts_.clear();
}

void FontCache::CloseLeastRecentlyUsed() {
  auto oldest = fonts_.begin();
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  if (oldest == fonts_.end()) return;
  if (oldest->second.font) TTF_CloseFont(oldest->second.font);
  fonts_.erase(oldest);
}

TTF_Font* FontCache::Get(int pixelSize, bool bold, int outline) {
  const uint32_t key = FontKey(pixelSize, bold, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.font;
  }
  // Evicting closes the face, so a pointer handed out for it earlier is dead from here on.
  if (fonts_.size() >= kMaxOpenFaces) CloseLeastRecentlyUsed();
  TTF_Font* font = Open(pixelSize, bold);
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  fonts_.emplace(key, Face{font, ++uses_});  // a face that failed stays nullptr, so it is not retried at once
  return font;
}

TTF_Font* FontCache::Open(int pixelSize, bool bold) {
  const std::vector<unsigned char>& bytes = bold ? bold_ : regular_;
  // SDL reads these bytes in place, so the vector must stay unchanged while the face is open.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_ttf close rw, even when opening fails.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    Log::Error("cannot open font " + std::string(bold ? kBoldFont : kRegularFont) + " at " +
               std::to_string(pixelSize) + " px: " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

}  // namespace zed
