#pragma once
// Lays a label's text out in lines (at its newlines, and at spaces where a line is wider than the label) and
// renders the lines into one picture, each line aligned within the widest.
#include <string_view>
#include <vector>

#include "platform/ui.h"

struct SDL_Surface;
struct _TTF_Font;

namespace zed {

struct TextLine {
  std::size_t begin = 0, end = 0;  // byte range in the text
  int width = 0;                   // pixels, in the face that laid it out
};

// Splits `text` into lines; `wrapWidth` <= 0 breaks at newlines only. A single word wider than the label keeps
// its own line rather than being cut.
void LayoutTextLines(_TTF_Font* font, std::string_view text, int wrapWidth, std::vector<TextLine>& lines);

// The lines in white (or black for an outline face) on a transparent picture. `lineSkip` and `blockWidth` come
// from the fill face so that an outline block (`outline` > 0) lines up with the fill drawn `outline` pixels
// inside it. Returns nullptr when nothing renders.
SDL_Surface* RenderTextBlock(_TTF_Font* font, std::string_view text, const std::vector<TextLine>& lines,
                             TextAlign align, int blockWidth, int lineSkip, int lineHeight, int outline);

}  // namespace zed
