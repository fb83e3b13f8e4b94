// The short names of the front view's measures: edge distances, bolt gauges
// and widths of end plates and cleats, the tension plate and haunch of a
// welded horizontal corner, and the turned chain of a diagonal corner's plate.

#include <algorithm>
#include <cstdio>

#include "core/pixel_shapes.h"
#include "detail/pixkit.h"
#include "detail/sketch_front_internal.h"
#include "joint/jointgeo.h"

namespace {

void Tick(const SketchFrame& f, int x0, int y0, int x1, int y1) { Pix_Draw_Line(x0, y0, x1, y1, f.black, 1); }

// Two upright ticks from y0 to y1 at xa and xb and the name between them on y.
void Across(const SketchFrame& f, int xa, int xb, int y0, int y1, int y, const char* name) {
  Tick(f, xa, y0, xa, y1);
  Tick(f, xb, y0, xb, y1);
  Px_Dimension_Line(xa, y, xb, y, name, 0);
}

// Two level ticks from x0 to x1 at ya and ya + d and the name beside the line on x.
void Down(const SketchFrame& f, int x0, int x1, int x, int ya, int d, const char* name) {
  Tick(f, x0, ya, x1, ya);
  Tick(f, x0, ya + d, x1, ya + d);
  Px_Dimension_Line(x, ya, x, ya + d, name, 1);
}

void End_Plate(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const ConnectionSide& s = *v.s;
  const int xl = v.x_m - Sk_R(SC * v.b_p / 2), xr = v.x_m + Sk_R(SC * v.b_p / 2);
  const int e2 = Sk_R(SC * s.bolt_e2), w2 = Sk_R(SC * s.bolt_w), y2 = f.y2;
  Across(f, xl, xl + e2, y2 - 45, y2 - 25, y2 - 35, "e2");
  if (s.bolts_per_row == 4) {
    Tick(f, xl + e2 + w2, y2 - 45, xl + e2 + w2, y2 - 25);
    Px_Dimension_Line(xl + e2, y2 - 35, xl + e2 + w2, y2 - 35, "w2", 0);
  }
  Across(f, xr, xr - e2, y2 - 45, y2 - 25, y2 - 35, "e2");
  if (s.bolts_per_row == 4) {
    Tick(f, xr - e2 - w2, y2 - 45, xr - e2 - w2, y2 - 25);
    Px_Dimension_Line(xr - e2, y2 - 35, xr - e2 - w2, y2 - 35, "w2", 0);
  }
  Across(f, xl, xl + Sk_R(SC * v.b_p), y2 - 25, y2 - 5, y2 - 15, "bp");
}

void Diagonal_Chain(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const ConnectionSide& s = *v.s;
  const double widest = std::max({v.b_p, v.b_cu, v.b_o, v.b_u});
  const int xe = v.x_m - Sk_R(widest * SC / 2);
  const int yo = v.y_r - Sk_R(SC * v.h_po);
  Down(f, xe - 40, xe - 20, xe - 30, yo, Sk_R(SC * v.h_po), "hpo");
  Down(f, xe - 40, xe - 20, xe - 30, v.y_r + Sk_R(SC * v.h), Sk_R(SC * v.h_pu), "hpu");
  Down(f, xe - 70, xe - 50, xe - 60, yo, Sk_R(SC * v.e_o), "eo");
  int y = yo + Sk_R(SC * v.e_o);
  char name[24];
  for (int i = 1; i < v.rows; ++i) {
    std::snprintf(name, sizeof name, "p%d-%d", i, i + 1);
    const int p = Sk_R(SC * s.row_pitch[i - 1]);
    Down(f, xe - 70, xe - 50, xe - 60, y, p, name);
    y += p;
  }
}

void Cleats(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const int xl = v.x_m - Sk_R(SC * v.b_a / 2), e2 = Sk_R(SC * v.s->bolt_e2);
  const int yc = v.y_r + Sk_R(SC * v.h) + Sk_R(SC * v.l_1);
  Across(f, xl, xl + e2, yc + 10, yc + 30, yc + 20, "e2");
  const int xp = v.x_m + Sk_R(SC * v.b_a / 2) - e2;
  Across(f, xp, xp + e2, yc + 10, yc + 30, yc + 20, "e2");
  Across(f, xl, xl + Sk_R(SC * v.b_a), yc + 30, yc + 50, yc + 40, "ba");
}

void Welded_Corner(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const int yz = v.y_r + Sk_R(SC * v.h * 0.5), w = Sk_R(v.b_z * SC / 2);
  Across(f, v.x_m - w, v.x_m + w, yz - 10, yz + 10, yz, "bz");
  if (!v.sd->haunch) return;
  const int yw = v.y_r + Sk_R(SC * v.h) + Sk_R(v.h_v * SC * 0.5), tw = Sk_R(SC * v.t_wv / 2);
  Across(f, v.x_m - tw, v.x_m + tw, yw - 10, yw + 10, yw, "tw,v");
  const int yf = v.y_r + Sk_R(SC * v.h) + Sk_R(v.h_v * SC), bf = Sk_R(SC * v.b_fv / 2);
  Across(f, v.x_m - bf, v.x_m + bf, yf + 10, yf + 30, yf + 20, "bf,v");
  const int xv = v.x_m - Sk_R(v.b * SC / 2), tf = Sk_R(SC * v.t_fv);
  Tick(f, xv - 40, yf, xv - 20, yf);
  Tick(f, xv - 40, yf - tf, xv - 20, yf - tf);
  Px_Dimension_Line(xv - 30, yf - tf, xv - 30, yf, "tf,v", 1);
}

}  // namespace

void Front_Names(const SketchFrame& f, const FrontView& v) {
  if (v.kind == SIDE_END_PLATE) {
    End_Plate(f, v);
    if (f.fc == 3) Diagonal_Chain(f, v);
  }
  if (v.kind == SIDE_FLANGE_ANGLE) Cleats(f, v);
  if (v.kind == SIDE_WELDED && f.fc == 2) Welded_Corner(f, v);
}
