#pragma once
// The game's two typefaces (regular and bold), read from the assets once and opened at each pixel size and
// outline width asked for.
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

  // The face at `pixelSize`, drawing glyph outlines `outline` pixels wide when that is not 0; nullptr (logged)
  // if it cannot be opened.
  _TTF_Font* Get(int pixelSize, bool bold, int outline = 0);

 private:
  _TTF_Font* Open(int pixelSize, bool bold);

  std::vector<unsigned char> regular_, bold_;
  std::unordered_map<uint32_t, _TTF_Font*> fonts_;
};

}  // namespace zed
