// The bolt parts of the drawing kit: heads and nuts as chamfered blocks, the
// tip, whole bolts in side view and the bolt seen along its axis.

#include <cmath>

#include "core/screen_style.h"
#include "detail/pixkit.h"
#include "detail/pixkit_internal.h"
#include "platform/kvrowin.h"

namespace {

int Switched(int outline, int fill, int line_colour) { return outline >= 0 ? line_colour : fill; }

// The upright block rising from (x, y): near chamfer c, straight part a, far
// chamfer b, corners cut in by w / 12.
void Upright_Block(int x, int y, int a, int b, int c, int w, int xs[8], int ys[8]) {
  int u = w / 2, k = w / 12;
  const int px[8] = {x - u, x - u, x - u + k, x + u - k, x + u, x + u, x + u - k, x - u + k};
  const int py[8] = {y - c, y - c - a, y - c - a - b, y - c - a - b, y - c - a, y - c, y, y};
  for (int i = 0; i < 8; ++i) xs[i] = px[i], ys[i] = py[i];
}

// The tip running down from (x, y), h long and w wide, with its cap of
// 3w / 20 beyond the far end (above it for a negative h).
void Tip_Points(int x, int y, int w, int h, int xs[6], int ys[6]) {
  int k = 3 * w / 20, cap = h < 0 ? -k : k, left = x - w / 2;
  const int px[6] = {left, left, left + k, left + w - k, left + w, left + w};
  const int py[6] = {y, y + h, y + h + cap, y + h + cap, y + h, y};
  for (int i = 0; i < 6; ++i) xs[i] = px[i], ys[i] = py[i];
}

bool Vertical(int orientation) { return orientation == PIX_BOLT_HEAD_UP || orientation == PIX_BOLT_HEAD_DOWN; }

// The shank between two ends: filled, then its two long edges.
void Shank(const int xs[4], const int ys[4], bool rectangle, int fill, int edge_colour) {
  PixKeepColour keep;
  if (fill >= 0) {
    pxFgc(fill);
    if (rectangle) {
      pxRect(xs[0], ys[0], xs[2], ys[2]);
    } else {
      pxFill(4, xs, ys);
    }
  }
  if (edge_colour < 0) return;
  pxFgc(edge_colour);
  pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
  pxTkLn(xs[3], ys[3], xs[2], ys[2], 1);
}

// The rectangle from (u0, v0) to (u1, v1) along the axis, turned about (x, y).
void Turned_Rect(int x, int y, int u0, int v0, int u1, int v1, double angle, int xs[4], int ys[4]) {
  xs[0] = u0, ys[0] = v0;
  xs[1] = u1, ys[1] = v0;
  xs[2] = u1, ys[2] = v1;
  xs[3] = u0, ys[3] = v1;
  Pix_Rotate_Quad(x, y, xs, ys, angle);
}

// Where the parts of an axis-parallel bolt go, per direction.
struct BoltLayout {
  int shank[4];        // x0, y0, x1, y1; the long edges run from (x0, .) to (x1, .) or (., y0) to (., y1)
  int head_washer[4];  // x0, y0, x1, y1
  int nut_washer[4];
  int head_x, head_y, head_sign;  // the head's base and its direction along the block
  int nut_x, nut_y, nut_sign;
  int tip_x, tip_y, tip_sign;  // the tip's base; positive: down (vertical) or left (horizontal)
};

bool Layout_Bolt(int x1, int y1, int x2, int y2, int f, int m, int o, int t, int nut_length, int direction,
                 BoltLayout* b) {
  switch (direction) {
    case PIX_BOLT_HEAD_RIGHT:
      *b = {{x2 - o, y1 - f, x1 + m, y2 + f}, {x1, y1 - t, x1 + m, y2 + t}, {x2 - o, y2 - t, x2, y2 + t},
            x1 + m, y1, 1, x2 - o, y2, -1, x2 - o - nut_length, y2, 1};
      return true;
    case PIX_BOLT_HEAD_UP:
      *b = {{x1 - f, y1 - m, x2 + f, y2 + o}, {x1 - t, y1 - m, x2 + t, y1}, {x1 - t, y2, x2 + t, y2 + o},
            x1, y1 - m, 1, x1, y2 + o, -1, x1, y2 + o + nut_length, 1};
      return true;
    case PIX_BOLT_HEAD_LEFT:
      *b = {{x2 - m, y1 - f, x1 + o, y2 + f}, {x2 - m, y1 - t, x2, y2 + t}, {x1, y2 - t, x1 + o, y2 + t},
            x2 - m, y1, -1, x1 + o, y2, 1, x1 + o + nut_length, y2, -1};
      return true;
    case PIX_BOLT_HEAD_DOWN:
      *b = {{x1 - f, y1 - o, x2 + f, y2 + m}, {x1 - t, y2, x2 + t, y2 + m}, {x1 - t, y1 - o, x2 + t, y1},
            x1, y2 + m, -1, x1, y1 - o, 1, x1, y1 - o - nut_length, -1};
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Heads, nuts and tips.

void Pix_Draw_Chamfered_Block(int x, int y, int a, int b, int c, int w, int orientation, int fill, int outline,
                              int line_colour) {
  if (!Pix_Sane({x, y, a, b, c, w})) return;
  int xs[8], ys[8];
  if (Vertical(orientation)) {
    Upright_Block(x, y, a, b, c, w, xs, ys);
  } else {
    // The upright block with the axes swapped: rising becomes extending to the right.
    Upright_Block(y, -x, a, b, c, w, ys, xs);
    for (int& v : xs) v = -v;
  }
  Pix_Draw_Octagon_Points(xs, ys, fill, Switched(outline, fill, line_colour));
}

void Pix_Draw_Rotated_Chamfered_Block(int x, int y, int a, int b, int c, int w, double angle, int fill,
                                      int outline, int line_colour) {
  if (!Pix_Sane({x, y, a, b, c, w}) || !Pix_Sane_Angle(angle)) return;
  int xs[8], ys[8];
  Upright_Block(x, y, a, b, c, w, xs, ys);
  Pix_Rotate_Points(x, y, xs, ys, 8, angle + 3 * PIX_PI / 2);
  Pix_Draw_Octagon_Points(xs, ys, fill, Switched(outline, fill, line_colour));
}

void Pix_Draw_Bolt_Tip(int x, int y, int w, int h, int orientation, int fill, int outline, int line_colour) {
  if (!Pix_Sane({x, y, w, h})) return;
  int xs[6], ys[6];
  if (Vertical(orientation)) {
    Tip_Points(x, y, w, h, xs, ys);
  } else {
    // Running down becomes running to the left.
    Tip_Points(y, -x, w, h, ys, xs);
    for (int& v : xs) v = -v;
  }
  Pix_Draw_Hexagon_Points(xs, ys, fill, 1, Switched(outline, fill, line_colour));
}

// ---------------------------------------------------------------------------
// Whole bolts.

void Pix_Draw_Bolt_Side(int x1, int y1, int x2, int y2, int f, int g, int h, int l, int m, int o, int t,
                        int direction, int fill, int outline, int line_colour) {
  if (!Pix_Sane({x1, y1, x2, y2, f, g, h, l, m, o, t})) return;
  const int head_straight = 4 * h / 5, head_chamfer = 2 * h / 5;
  const int nut_straight = 7 * l / 10, nut_chamfer = 3 * l / 20;
  BoltLayout b;
  if (!Layout_Bolt(x1, y1, x2, y2, f, m, o, t, nut_straight + 2 * nut_chamfer, direction, &b)) return;
  const int* s = b.shank;
  bool vertical = Vertical(direction);
  // Corners in the order of the long edges: 0-1 and 3-2.
  const int sx[4] = {s[0], vertical ? s[0] : s[2], s[2], vertical ? s[2] : s[0]};
  const int sy[4] = {s[1], vertical ? s[3] : s[1], s[3], vertical ? s[1] : s[3]};
  Shank(sx, sy, true, fill, Switched(outline, fill, line_colour));
  if (m > 0) Pix_Draw_Rect(b.head_washer[0], b.head_washer[1], b.head_washer[2], b.head_washer[3], fill, 1, line_colour);
  Pix_Draw_Chamfered_Block(b.head_x, b.head_y, b.head_sign * head_straight, b.head_sign * head_chamfer, 0, 2 * g,
                           direction, fill, outline, line_colour);
  if (o > 0) Pix_Draw_Rect(b.nut_washer[0], b.nut_washer[1], b.nut_washer[2], b.nut_washer[3], fill, 1, line_colour);
  Pix_Draw_Chamfered_Block(b.nut_x, b.nut_y, b.nut_sign * nut_straight, b.nut_sign * nut_chamfer,
                           b.nut_sign * nut_chamfer, 2 * g, direction, fill, outline, line_colour);
  Pix_Draw_Bolt_Tip(b.tip_x, b.tip_y, 2 * f, b.tip_sign * (l / 2), direction, fill, outline, line_colour);
}

void Pix_Draw_Rotated_Bolt_Side(int x, int y, int c, int e, int f, int g, int h, int l, int m, int o,
                                double angle, int fill, int outline, int line_colour) {
  if (!Pix_Sane({x, y, c, e, f, g, h, l, m, o}) || !Pix_Sane_Angle(angle)) return;
  int xs[6], ys[6];
  Turned_Rect(x, y, x - c - m, y - e, x + l, y + e, angle, xs, ys);
  Shank(xs, ys, false, fill, Switched(outline, fill, line_colour));
  if (l >= 1) {
    Turned_Rect(x, y, x, y - o, x + l, y + o, angle, xs, ys);
    Pix_Draw_Quad(xs, ys, fill, 1, line_colour);
  }
  int px = x + l, py = y;
  Pix_Rotate_Point(x, y, &px, &py, angle);
  Pix_Draw_Rotated_Chamfered_Block(px, py, 4 * g / 5, 2 * g / 5, 0, 2 * f, angle, fill, outline, line_colour);
  if (m >= 1) {
    Turned_Rect(x, y, x - c - m, y - o, x - c, y + o, angle, xs, ys);
    Pix_Draw_Quad(xs, ys, fill, 1, line_colour);
  }
  px = x - c - m - h, py = y;
  Pix_Rotate_Point(x, y, &px, &py, angle);
  // Built running down from its base, turned to point away from the nut.
  Tip_Points(px, py, 2 * e, h / 2, xs, ys);
  Pix_Rotate_Points(px, py, xs, ys, 6, angle + 3 * PIX_PI / 2);
  Pix_Draw_Hexagon_Points(xs, ys, fill, 1, Switched(outline, fill, line_colour));
  px = x - c - m, py = y;
  Pix_Rotate_Point(x, y, &px, &py, angle);
  Pix_Draw_Rotated_Chamfered_Block(px, py, 7 * h / 10, 3 * h / 20, 3 * h / 20, 2 * f, angle + PIX_PI, fill, outline,
                                   line_colour);
}

void Pix_Draw_Bolt_End_View(int x, int y, int hidden, int hexagon, int circle, int fill, int line_colour) {
  if (!Pix_Sane({x, y, hidden, hexagon, circle})) return;
  const int grey = g_screen_style.grey_130, black = g_screen_style.text_colour;
  // The edge in front is black: the hexagon when the shank is shown hidden
  // behind it, else the washer circle.
  int circle_colour = grey, hexagon_colour = grey;
  if (line_colour >= 0) {
    circle_colour = hidden > 0 ? grey : black;
    hexagon_colour = hidden > 0 ? black : grey;
  }
  if (circle > 0) Pix_Draw_Circle16(x, y, circle, fill, 1, circle_colour);
  if (hexagon > 0) Pix_Draw_Hexagon(x, y, hexagon, fill, 1, hexagon_colour);
  if (hidden > 0 && line_colour >= 0) {
    pxSLn(PX_LINE_DASHED);
    Pix_Draw_Circle16(x, y, hidden, -1, 1, line_colour);
    pxSLn(PX_LINE_SOLID);
  }
}
