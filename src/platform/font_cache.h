#pragma once
// The game's two typefaces (regular and bold), read from the assets once and opened at each pixel size and
// outline width asked for. Resizing a window asks for many sizes, so only the faces used last are kept open.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace zed {

class FontCache {
 public:
  static constexpr const char* kRegularFont = "Fonts/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "Fonts/DejaVuSans-Bold.ttf";

  // Reads both font files from the asset root; throws AssetError naming a file that is missing or unreadable.
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  static constexpr std::size_t kMaxOpenFaces = 32;

  // The face at `pixelSize`, drawing glyph outlines `outline` pixels wide when that is not 0; nullptr (logged)
  // if it cannot be opened. It stays open until kMaxOpenFaces other faces have been asked for since.
  _TTF_Font* Get(int pixelSize, bool bold, int outline = 0);
  std::size_t openFaces() const { return fonts_.size(); }

 private:
  struct Face {
    _TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };
  _TTF_Font* Open(int pixelSize, bool bold);
  void CloseLeastRecentlyUsed();
  void CloseAll();

  std::vector<unsigned char> regular_, bold_;
  std::unordered_map<uint32_t, Face> fonts_;
  uint64_t uses_ = 0;
};

}  // namespace zed
