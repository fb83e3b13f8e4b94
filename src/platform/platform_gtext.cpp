// Graphic text: the raster glyphs of the normal font scaled to a character
// height, widened by the expansion, spaced and turned.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_draw_internal.h"

namespace {

struct GraphicText {
  double expansion = 1.0;
  double spacing = 0.0;  // of the character height
  double height = 13.0;  // the raster height of the normal font: 1:1
  double angle = 0.0;
};

GraphicText g_text;

// Horizontal and vertical scale of the raster glyphs.
void Scales(double* sx, double* sy) {
  FontMetrics fm = Font_Metrics(RFONT_NORMAL);
  *sy = g_text.height / fm.height;
  *sx = *sy * g_text.expansion;
}

double Text_Width(const char* text, int n) {
  double sx, sy;
  Scales(&sx, &sy);
  double w = 0;
  for (int i = 0; i < n; ++i) w += Font_Advance(RFONT_NORMAL, static_cast<unsigned char>(text[i])) * sx;
  if (n > 1) w += (n - 1) * g_text.spacing * g_text.height;
  return w;
}

}  // namespace

void Reset_Graphic_Text() {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  g_text = GraphicText();
}

void pxExpF(double factor) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  if (factor > 0 && std::isfinite(factor)) g_text.expansion = factor;
}

void pxSpac(double spacing) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  if (std::isfinite(spacing)) g_text.spacing = spacing;
}

void pxChH(double height) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  if (height > 0 && std::isfinite(height)) g_text.height = height;
}

void pxOrnt(double angle) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  if (std::isfinite(angle)) g_text.angle = angle;
}

void pxQGTX(const char* text, int length, double* width, double* height) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  int n = Text_Byte_Count(text, length);
  if (width) *width = Text_Width(text, n);
  if (height) *height = g_text.height;
}

void pxGBTt(int x0, int y0, int x1, int y1, const char* text, int length, int flags) {
  std::lock_guard<std::recursive_mutex> lock(Draw_Mutex());
  int n = Text_Byte_Count(text, length);
  if (n == 0 || pxQFgc() < 0) return;
  double sx, sy;
  Scales(&sx, &sy);
  FontMetrics fm = Font_Metrics(RFONT_NORMAL);
  double width = Text_Width(text, n);
  double ascent = fm.ascent * sy, descent = fm.descent * sy;

  // The anchor in the box and the same point in the text's own frame
  // (u along the text from its start, v downwards from the baseline).
  int bx0 = std::min(x0, x1), bx1 = std::max(x0, x1), by0 = std::min(y0, y1), by1 = std::max(y0, y1);
  double ax = bx0, au = 0;
  if (flags & 0x02) {
    ax = (bx0 + bx1) / 2.0;
    au = width / 2;
  } else if (flags & 0x04) {
    ax = bx1;
    au = width;
  }
  double ay = by0, av = -ascent;
  if (flags & 0x10) {
    ay = (by0 + by1) / 2.0;
    av = (descent - ascent) / 2;
  } else if (flags & 0x20) {
    ay = by1;
    av = 0;
  }

  // Direction in screen coordinates; a text running leftwards reads upside
  // down, so it is turned half round.
  double dx = std::cos(g_text.angle), dy = std::sin(g_text.angle);
  if (std::fabs(dx) < 1e-12) dx = 0;  // quarter turns land exactly on the axes
  if (std::fabs(dy) < 1e-12) dy = 0;
  if (dx < 0 || (dx == 0 && dy > 0)) {
    dx = -dx;
    dy = -dy;
  }
  double nx = -dy, ny = dx;  // the text's downwards, perpendicular to it

  // Each character's start along the text.
  std::vector<double> start(size_t(n) + 1, 0.0);
  for (int i = 0; i < n; ++i)
    start[size_t(i) + 1] = start[size_t(i)] + Font_Advance(RFONT_NORMAL, static_cast<unsigned char>(text[i])) * sx +
                           g_text.spacing * g_text.height;

  // Screen bounds of the text's rectangle.
  double xs[4], ys[4];
  const double us[4] = {0, width, width, 0}, vs[4] = {-ascent, -ascent, descent, descent};
  for (int k = 0; k < 4; ++k) {
    double u = us[k] - au, v = vs[k] - av;
    xs[k] = ax + u * dx + v * nx;
    ys[k] = ay + u * dy + v * ny;
  }
  int cx0, cy0, cx1, cy1;
  if (!Draw_Clip(&cx0, &cy0, &cx1, &cy1)) return;
  int px0 = std::max(cx0, int(std::floor(*std::min_element(xs, xs + 4))));
  int px1 = std::min(cx1, int(std::ceil(*std::max_element(xs, xs + 4))));
  int py0 = std::max(cy0, int(std::floor(*std::min_element(ys, ys + 4))));
  int py1 = std::min(cy1, int(std::ceil(*std::max_element(ys, ys + 4))));

  std::vector<GlyphCell> cells(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    Font_Glyph(RFONT_NORMAL, static_cast<unsigned char>(text[i]), 0, &cells[size_t(i)]);
  for (int y = py0; y <= py1; ++y) {
    for (int x = px0; x <= px1; ++x) {
      double rx = x - ax, ry = y - ay;
      double u = rx * dx + ry * dy + au;
      double v = rx * nx + ry * ny + av;
      if (u < 0 || u >= width || v < -ascent || v >= descent) continue;
      int i = int(std::upper_bound(start.begin(), start.end(), u) - start.begin()) - 1;
      if (i < 0 || i >= n) continue;
      const GlyphCell& cell = cells[size_t(i)];
      int col = int(std::floor((u - start[size_t(i)]) / sx));
      int row = int(std::floor(v / sy)) + cell.ascent;
      if (col < 0 || col >= cell.width || row < 0 || row >= cell.height) continue;
      if (cell.ink[row * cell.width + col]) Draw_Pixel(x, y);
    }
  }
}
