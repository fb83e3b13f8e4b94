#pragma once
// Reads a line of text back from pixels (the program's own framebuffer, a
// picture it wrote, or an X server's screen), with the glyphs of the
// platform's raster fonts: at each place the widest character whose cell
// matches the pixels exactly, ink where a pixel differs from the background.
// The text comes back in code page 850; it ends where no character matches
// or after three blank cells.

#include <cstdint>
#include <string>

#include "platform/platform_draw_internal.h"

namespace screentext {

// Whether character c of the font stands at (x, baseline) of the pixels.
inline bool Matches(const uint32_t* px, int w, int h, int x, int baseline, int font, unsigned char c,
                    uint32_t background, int* width) {
  GlyphCell cell;
  Font_Glyph(font, c, 0, &cell);
  if (cell.width <= 0) return false;
  for (int r = 0; r < cell.height; ++r)
    for (int k = 0; k < cell.width; ++k) {
      const int sx = x + k, sy = baseline - cell.ascent + r;
      if (sx < 0 || sy < 0 || sx >= w || sy >= h) return false;
      const bool ink = px[size_t(sy) * size_t(w) + size_t(sx)] != background;
      if (ink != (cell.ink[r * cell.width + k] != 0)) return false;
    }
  *width = cell.width;
  return true;
}

inline std::string Read_Line(const uint32_t* px, int w, int h, int x, int baseline, int font, uint32_t background,
                             size_t most = 200) {
  std::string text;
  int blanks = 0;
  while (text.size() < most) {
    int best = -1, best_width = 0;
    // The blank first: a cell without ink is a space, not an empty glyph.
    for (int c = 0x20; c < 0x100; ++c) {
      int width = 0;
      if (c == 0x7F || !Matches(px, w, h, x, baseline, font, static_cast<unsigned char>(c), background, &width))
        continue;
      if (width > best_width) best = c, best_width = width;
    }
    if (best < 0) break;
    if (best == ' ' && ++blanks >= 3) break;
    if (best != ' ') blanks = 0;
    text.push_back(static_cast<char>(best));
    x += best_width;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace screentext
