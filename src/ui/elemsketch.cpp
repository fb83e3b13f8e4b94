// The frame of the element sketches and the two T-stub sketches.

#include "ui/elemsketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "platform/kvrowin.h"
#include "ui/elemsheet.h"
#include "ui/sheet_fastener.h"
#include "ui/sheet_fastener_internal.h"

namespace {
// The height of the last sketch's frame; Elem_Sketch_Reset puts back 0.
struct ElemSketchState {
  int height = 0;
};
ElemSketchState s_elem_sketch;
}  // namespace

int& g_elem_sketch_height = s_elem_sketch.height;

void Elemdoc_Sketch_Outlined(int x0, int y0, int x1, int y1, int fill) {
  pxFgc(fill);
  pxRect(x0, y0, x1, y1);
  pxFgc(g_screen_style.text_colour);
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

void Elemdoc_Draw_Weld_Triangle(int x, int y, int size, int to_left, int colour) {
  const double v[] = {double(x), double(y), double(size)};
  if (size <= 0 || !Sheet_Sketch_Within(v, 3)) return;
  const int saved = pxQFgc();
  const int x1 = to_left ? x : x + size, y1 = to_left ? y - size : y;
  const int x2 = to_left ? x - size : x, y2 = to_left ? y : y - size;
  const int xs[3] = {x, x1, x2}, ys[3] = {y, y1, y2};
  pxFgc(colour);
  pxFill(3, xs, ys);
  pxTkLn(x, y, x1, y1, 1);
  pxTkLn(x, y, x2, y2, 1);
  pxFgc(g_screen_style.text_colour);
  pxTkLn(x1, y1, x2, y2, 1);
  pxFgc(saved);
}

void Elemdoc_Draw_Holed_Plate(int x, int y_top, int gap, int height, int left, int right, int colour) {
  const double v[] = {double(x), double(y_top), double(gap), double(height), double(left), double(right)};
  if (height <= 0 || gap < 0 || left < 0 || right < 0 || !Sheet_Sketch_Within(v, 6)) return;
  const int saved = pxQFgc();
  const int half = gap / 2;
  Elemdoc_Sketch_Outlined(x + half, y_top, x + right, y_top + height, colour);
  Elemdoc_Sketch_Outlined(x - left, y_top, x - half, y_top + height, colour);
  pxFgc(saved);
}

void Elemdoc_Sketch_Error(int x0, int y0) {
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxSFnt(RFONT_LARGE);
  pxText(x0 + 30, y0 + 30, "Fehler in den Eingabedaten", 26);
  pxText(x0 + 30, y0 + 50, "siehe Druckliste", 16);
  pxFgc(g_screen_style.text_colour);
  g_elem_sketch_height = 60;
}

int Elemdoc_Sketch_Fit(int x0, int y0, int x1, int y1, double W, double H, int mx, int my, ElemSketchFrame* f) {
  if (!(W >= 1) || !(H >= 1) || !std::isfinite(W) || !std::isfinite(H)) return 0;
  const double sx = (x1 - x0 - mx) / W, sy = (y1 - y0 - my) / H;
  const double s = std::min(sx, sy);
  if (!(s > 0)) return 0;
  *f = {x0, y0, x1, y1, 0, 0, s};
  if (sy <= sx)
    f->x1 = int(x0 + mx + W * s);
  else
    f->y1 = int(y0 + my + H * s);
  g_elem_sketch_height = f->y1 - y0;
  pxFgc(GetQVXColor(-21));
  pxRect(x0, y0, f->x1, f->y1);
  return 1;
}

int Elemdoc_Sketch_Px(const ElemSketchFrame& f, double mm) {
  const double v = mm * f.s;
  // The fit keeps every size of a sound record within the frame; anything
  // else is kept within what a screen can hold.
  if (!std::isfinite(v)) return 0;
  return Px_Round(std::clamp(v, -SHEET_SKETCH_LIMIT, SHEET_SKETCH_LIMIT));
}

void Elem_Sketch_Reset(void) { s_elem_sketch = ElemSketchState{}; }
