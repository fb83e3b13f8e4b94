// The front view's parts behind the beam: the column face, the head and
// tension plates on a carrying column head, the column head of a welded
// horizontal corner, the intermediate plate, and the column under the beam
// of the horizontal variants.

#include <cmath>
#include <initializer_list>

#include "detail/pixkit.h"
#include "detail/sketch_front_internal.h"
#include "joint/jointgeo.h"

namespace {

// Draws the column and the plates at its head in front view, in pixels measured from the centre
// v.x_m and the height v.y_r, with y growing downwards. Passes scale millimetres by f.SC and round
// half widths, so a part stays symmetrical about the centre. For an upright column Face_Top finds
// the upper edge, corrected through Subtraction and Tension_Offset for what overhangs the beam;
// horizontal variants start the face below the beam. Later fills cover earlier ones, so the order
// of the passes decides what stays visible.
bool Bolted(const FrontView& v) { return v.kind == SIDE_END_PLATE || v.kind == SIDE_FLANGE_ANGLE; }

// The tension plate's offset of a welded side of a variant-1 corner.
double Tension_Offset(const SketchFrame& f, const FrontView& v) {
  // The result is negative, so subtracting it in Face_Top moves the face down: t_z = 10 with a
  // cosine of 1 gives -10 and a face 10 mm lower.
  if (v.kind != SIDE_WELDED || v.t_z <= 0.1) return 0;
  return -v.t_z / (f.tj == 1 ? std::cos(f.beta) : v.cos_b);
}

// What lies above the beam's top edge at the joint face: the plate's
// overhang or the cleat's leg, with the tension plate's offset.
int Subtraction(const SketchFrame& f, const FrontView& v) {
  const double dt = Tension_Offset(f, v);
  if (v.kind == SIDE_FLANGE_ANGLE) return Sk_R(f.SC * (dt + v.l_1));
  if (v.kind == SIDE_END_PLATE || v.kind == SIDE_WELDED) return Sk_R(f.SC * (dt + (v.h_po > 0.1 ? v.h_po : 0)));
  return Sk_R(f.SC * dt);
}

int Face_Top(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const bool strap = v.strap;
  if (f.m->connection_type == JOINT_BEAM_COLUMN) {
    if (v.e1 <= 0.001) return v.y_r - Sk_R(SC * f.top[v.k]);
    // Bolted sides measure e1 from the first bolt row. For h_po = 30, e_o = 40 and e1 = 50 that
    // row lies 10 mm below y_r and the column ends 40 mm above y_r.
    int y = v.y_r - Sk_R(SC * v.e1);
    if (Bolted(v)) y += Sk_R(SC * v.e_o);
    if (v.kind == SIDE_END_PLATE && v.h_po > 0.1) y -= Sk_R(SC * v.h_po);
    if (v.kind == SIDE_FLANGE_ANGLE) y -= Sk_R(SC * v.l_1);
    return y;
  }
  const bool inclined_plate = v.kind == SIDE_END_PLATE && v.s->member.beam_inclined;
  if (f.fc == 1 && !strap) {
    int y = v.y_r - Sk_R(SC * (inclined_plate ? v.tan_b * v.t_p : 0));
    // With a head plate the face starts lower by the plate's upright thickness and by the slope's
    // drop over t_cu.
    if (Bolted(v) && v.t_k > 0.1) y += Sk_R(SC * v.t_cu * v.tan_b) + Sk_R(SC * v.t_k / v.cos_b);
    return y - Subtraction(f, v);
  }
  int y = v.y_r + (strap ? Sk_R(SC * v.t_k / v.cos_b) : 0);
  if (f.fc == 1) return y - Subtraction(f, v);
  if (Bolted(v) && v.e1 > 0.001) y -= Subtraction(f, v);
  return y;
}

}  // namespace

void Front_Column_Face(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const int xl = v.x_m - Sk_R(v.b_cu * SC / 2), xr = v.x_m + Sk_R(v.b_cu * SC / 2);
  const bool horizontal = Sketch_Front_Horizontal(f);
  int yt, yb;
  if (horizontal) {
    // The column starts under the beam's depth h and, with an end plate, under that plate too; its
    // thickness measured upright is t_p / cos_b.
    yt = v.y_r + Sk_R(SC * v.h) + (v.kind == SIDE_END_PLATE ? Sk_R(SC * v.t_p / v.cos_b) : 0);
    yb = yt + Sk_R(SC * v.c_v);
  } else {
    yt = Face_Top(f, v);
    yb = f.y2 - 10;
  }
  int xs[4] = {xl, xl, xr, xr}, ys[4] = {yt, yb, yb, yt};
  Sk_Fill(f, 4, xs, ys, f.body);
  Sk_Line(f, xl, yt, xl, yb);
  Sk_Line(f, xr, yt, xr, yb);
  const bool top = horizontal || (v.kind == SIDE_WELDED && (f.fc == 1 || f.tj == 1)) || v.e1 > 0.1;
  if (top) Sk_Line(f, xl, yt, xr, yt);
}

void Front_Head_Plates(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  if (v.t_k > 0.1 && (f.tj == 1 || v.strap)) {
    const int hw = Sk_R(v.b_k * SC / 2);
    int yk = v.y_r;
    if (f.tj == 1 && v.h_po > 0) yk -= Sk_R(SC * v.h_po);
    if (f.tj == 1 && !v.strap) yk += Sk_R(SC / 2 * v.t_cu * v.tan_b);
    // yk is the lower edge and the thickness goes up from it, whereas the tension plate further
    // down grows downwards from y_r.
    const int yu = yk - Sk_R(SC * v.t_k / v.cos_b);
    Sk_Rect(f, v.x_m - hw, yu, v.x_m + hw, yk, f.flange);
    int xs[4] = {v.x_m - hw, v.x_m - hw, v.x_m + hw, v.x_m + hw}, ys[4] = {yu, yk, yk, yu};
    for (int i = 0; i < 4; ++i) Sk_Line(f, xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4]);
  }
  if (v.t_z > 0.1 && (f.tj == 1 || v.kind == SIDE_WELDED)) {
    const int hw = Sk_R(v.b_z * SC / 2), yl = v.y_r + Sk_R(SC * v.t_z / v.cos_b);
    Sk_Rect(f, v.x_m - hw, v.y_r, v.x_m + hw, yl, f.flange);
    int xs[4] = {v.x_m - hw, v.x_m - hw, v.x_m + hw, v.x_m + hw}, ys[4] = {v.y_r, yl, yl, v.y_r};
    for (int i = 0; i < 4; ++i) Sk_Line(f, xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4]);
  }
}

void Front_Column_Head(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const int hw = Sk_R(v.b_z * SC / 2);
  // The slope over h_c, less the tension plate's share, plus the top flange: h_c = 200, tan_b =
  // 0.1, t_z = 10 and t_o = 12 give 20 - 1 + 12 = 31 mm below y_r.
  const int y0 = v.y_r + Sk_R(SC * v.h_c * v.tan_b) - Sk_R(SC * v.t_z * v.tan_b) + Sk_R(SC * v.t_o);
  Sk_Plate_Rect(f, v.x_m - hw, y0, v.x_m + hw, v.y_r + Sk_R(SC * v.h), f.body);
}

void Front_Intermediate_Plate(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const int hw = Sk_R(v.b_zw * SC / 2), y0 = v.y_r - Sk_R(SC * v.h_po), y1 = y0 + Sk_R(SC * v.l_zw);
  int xs[4] = {v.x_m - hw, v.x_m - hw, v.x_m + hw, v.x_m + hw}, ys[4] = {y0, y1, y1, y0};
  Sk_Fill_Outlined(f, 4, xs, ys, f.lilac);
}

void Front_Column_Under_Beam(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const int hw = Sk_R(SC / 2 * v.b_o), y0 = v.y_r + Sk_R(SC * v.t_o);
  int y1;
  if (f.tj == 2) {
    y1 = v.y_r + Sk_R(SC * v.h) - Sk_R(SC * v.t_u);
  } else {
    y1 = y0 + Sk_R(SC * v.h_c * v.tan_b);
    // h - h * cos_b * cos_b is h times the squared sine: h = 300 with cos_b = 0.8 adds 108 mm, and
    // h_po = 50 adds another 30.
    if (v.kind == SIDE_END_PLATE)
      y1 += Sk_R(SC * v.h) - Sk_R(SC * v.h * v.cos_b * v.cos_b) + Sk_R(v.sin_b * SC * v.h_po);
    if (v.kind == SIDE_WELDED) y1 -= Sk_R(SC * v.t_z * v.tan_b);
    // This stands before the angle test, so it is drawn for a level beam as well.
    if (Bolted(v) && v.t_k > 0.1)
      Pix_Draw_Rect(v.x_m - hw, y1, v.x_m + hw, v.y_r + Sk_R(SC * v.h) - Sk_R(SC / 2 * v.t_u), f.grey224, 1, f.black);
  }
  // A level or falling beam shows no web zone. The angle counts only where
  // the beam is marked inclined: a stale stored angle draws nothing.
  if (!(v.alpha_b / SK_DEGREE > 0.1)) return;
  Pix_Draw_Rect(v.x_m - hw, y0, v.x_m + hw, y1, f.body, 1, f.grey130);
  if (!(v.b_cu + 0.1 < v.b_u)) return;
  const int top = v.y_r + Sk_R(SC * v.h);
  // The same sum as the lower end in Front_Column_Face, so the strips beside a narrower column end
  // level with it.
  int low = top + Sk_R(SC * v.c_v) + (v.kind == SIDE_END_PLATE ? Sk_R(SC * v.t_p / v.cos_b) : 0);
  if (f.fc == 2 && v.kind == SIDE_WELDED) low = top + Sk_R(SC * v.h_c * v.tan_b) - Sk_R(SC * v.t_z * v.tan_b);
  for (int side : {-1, 1}) {
    const int outer = v.x_m + side * Sk_R(v.b_u * SC / 2), inner = v.x_m + side * Sk_R(v.b_cu * SC / 2);
    Pix_Draw_Rect(outer, top, inner, low, f.body, 0, f.grey130);
    Pix_Draw_Line(outer, top, outer, low, f.grey130, 1);
    Pix_Draw_Line(inner, top, inner, low, f.black, 1);
  }
}
