/*
 * Breaks text into lines of byte ranges with measured widths, then draws those ranges into one
 * ARGB surface. LayoutTextLines hands each newline-free piece to WrapLine, which appends to the
 * caller's vector; RenderTextBlock later reads that vector together with the text. Lines hold
 * offsets and not copies, so the text passed to both steps must be the same. The returned surface
 * belongs to the caller.
 */
#include "platform/render_text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace zed {
namespace {

// SDL_ttf wants a null-terminated string, hence the copy. A failed measurement counts as 0 pixels,
// so such text is treated as fitting.
int TextWidth(TTF_Font* font, std::string_view text) {
  if (text.empty()) return 0;
  const std::string s(text);
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

// Greedy word wrap of one newline-free line.
void WrapLine(TTF_Font* font, std::string_view text, std::size_t begin, std::size_t end, int wrapWidth,
              std::vector<TextLine>& lines) {
  const int full = TextWidth(font, text.substr(begin, end - begin));
  if (wrapWidth <= 0 || full <= wrapWidth) {
    lines.push_back({begin, end, full});
    return;
  }
  std::size_t lineBegin = begin;
  while (lineBegin < end) {
    // Take words while they fit; the first word always goes in.
    std::size_t lineEnd = lineBegin;
    int lineWidth = 0;
    std::size_t cursor = lineBegin;
    while (cursor < end) {
      std::size_t space = text.find(' ', cursor);
      // The search runs over the whole text, so a space beyond `end` belongs to a later line and
      // is ignored.
      std::size_t wordEnd = (space == std::string_view::npos || space > end) ? end : space;
      // Measures from the line's start, so spaces and kerning between words count. With wrapWidth
      // 100 and "aaa bbb ccc" measuring 40, 85 and 130 as words are added, the first line is bytes
      // 0 to 7, 85 wide, and the next starts at 8.
      int w = TextWidth(font, text.substr(lineBegin, wordEnd - lineBegin));
      if (lineEnd != lineBegin && w > wrapWidth) break;
      lineEnd = wordEnd;
      lineWidth = w;
      cursor = wordEnd + 1;
    }
    lines.push_back({lineBegin, lineEnd, lineWidth});
    // Spaces at the break belong to neither line, and skipping them also moves past a line that
    // took no characters.
    lineBegin = lineEnd;
    while (lineBegin < end && text[lineBegin] == ' ') ++lineBegin;
  }
}

int AlignedX(TextAlign align, int blockWidth, int lineWidth) {
  switch (align) {
    case TextAlign::Left:
      return 0;
    case TextAlign::Right:
      return blockWidth - lineWidth;
    case TextAlign::Center:
      break;
  }
  return (blockWidth - lineWidth) / 2;
}

}  // namespace

void LayoutTextLines(TTF_Font* font, std::string_view text, int wrapWidth, std::vector<TextLine>& lines) {
  lines.clear();
  std::size_t begin = 0;
  while (true) {
    std::size_t nl = text.find('\n', begin);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    // An empty piece still adds a line, so "a\n" gives two lines and empty text gives one.
    WrapLine(font, text, begin, end, wrapWidth, lines);
    if (nl == std::string_view::npos) break;
    begin = nl + 1;
  }
}

SDL_Surface* RenderTextBlock(TTF_Font* font, std::string_view text, const std::vector<TextLine>& lines,
                             TextAlign align, int blockWidth, int lineSkip, int lineHeight, int outline) {
  if (lines.empty() || blockWidth <= 0) return nullptr;
  const int width = blockWidth + 2 * outline;
  // The last line needs its full height, the others only the skip: 3 lines with skip 20, height 24
  // and outline 2 give 40 + 24 + 4 = 68.
  const int height = static_cast<int>(lines.size() - 1) * lineSkip + lineHeight + 2 * outline;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  // Transparent pixels of the text's own colour, so blending a line's soft edges in keeps that colour.
  const Uint8 shade = outline > 0 ? 0 : 255;
  const SDL_Color ink{shade, shade, shade, 255};
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, shade, shade, shade, 0));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    // A blank line draws nothing but keeps its slot, because the y position comes from the index.
    if (line.end <= line.begin) continue;
    const std::string s(text.substr(line.begin, line.end - line.begin));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), ink);
    if (!rendered) continue;
    SDL_Rect at{AlignedX(align, blockWidth, line.width), static_cast<int>(i) * lineSkip, rendered->w, rendered->h};
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(rendered, nullptr, block, &at);
    SDL_FreeSurface(rendered);
  }
  return block;
}

}  // namespace zed
