// The front view's bolted parts: the upright end plate with its rows seen
// end-on and the thermal layer, the horizontal end plate with its two bolts,
// the flange cleats with theirs, and the tension strap's bolts with "ez2".

#include <cmath>
#include <initializer_list>

#include "core/pixel_shapes.h"
#include "detail/pixkit.h"
#include "detail/sketch_front_internal.h"
#include "platform/kvrowin.h"

namespace {

// Draws the bolted parts of the front view: end plates, cleats and the strap's fasteners. Plates
// go through Plate as filled outlines, and bolts are drawn over them, end-on through End_View or
// from the side through Side_View. Positions come from the view's centre and beam top, with bolt
// edge distances taken inwards from the plate's edges. Cleats and their bolts are separate passes,
// so the cleats have to be drawn first or their fill would hide the bolts.
void Plate(const SketchFrame& f, int x0, int y0, int x1, int y1) {
  int xs[4] = {x0, x0, x1, x1}, ys[4] = {y0, y1, y1, y0};
  Sk_Fill_Outlined(f, 4, xs, ys, f.lilac);
}

void End_View(const SketchFrame& f, const SketchBoltPx& b, int x, int y) {
  Pix_Draw_Bolt_End_View(x, y, b.shank, b.head_w, b.washer, f.green, f.black);
}

// Downwards from y0 to y1 with the head above.
void Side_View(const SketchFrame& f, const SketchBoltPx& b, int x, int y0, int y1) {
  Pix_Draw_Bolt_Side(x, y0, x, y1, b.shank, b.head_w, b.head, b.nut, b.head_washer, b.nut_washer, b.washer,
                     PIX_BOLT_HEAD_UP, f.green, 1, f.black);
}

// Row i of an end plate: which of the outer and inner bolts stand in it.
struct RowBolts {
  bool outer, inner;
};
// The empty mark wins over a count of 4. With any other count the choice picks one pair: 0 the
// outer bolts, another value the inner ones.
RowBolts Row(const ConnectionSide& s, int i) {
  const int count = s.row_flag_a[i], choice = s.row_flag_b[i];
  // A row marked empty has no bolts, as the calculation counts it.
  if (choice == 2) return {false, false};
  if (count == 4) return {true, true};
  return {choice == 0, choice != 0};
}

void Layer(const SketchFrame& f, const FrontView& v, int y_o) {
  const ConnectionSide& s = *v.s;
  // Written as a negated test so that a thickness that is not a number also draws nothing.
  if (!(s.separation_layer_mode > 0 && s.separation_layer.thickness > 0.1)) return;
  const double SC = f.SC;
  const int x0 = v.x_m - Sk_R(SC * s.separation_layer.width / 2), x1 = x0 + Sk_R(SC * s.separation_layer.width);
  const int y0 = y_o + Sk_R(SC * s.separation_layer_edge), y1 = y0 + Sk_R(SC * s.separation_layer.length);
  pxSLn(PX_LINE_DASHED);
  Pix_Draw_Line(x0, y0, x1, y0, f.grey130, 1);
  Pix_Draw_Line(x1, y0, x1, y1, f.grey130, 1);
  Pix_Draw_Line(x1, y1, x0, y1, f.grey130, 1);
  Pix_Draw_Line(x0, y1, x0, y0, f.grey130, 1);
  // The line style outlasts the call, so it goes back to solid or the lines drawn next would come
  // out dashed.
  pxSLn(PX_LINE_SOLID);
}

}  // namespace

void Front_End_Plate(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const ConnectionSide& s = *v.s;
  const int x_l = v.x_m - Sk_R(v.b_p * SC / 2), y_o = v.y_r - Sk_R(SC * v.h_po);
  Plate(f, x_l, y_o, x_l + Sk_R(SC * v.b_p), y_o + Sk_R(SC * v.l_p));
  const bool four = s.bolts_per_row == 4;
  // Distance from the centre to the inner bolts, already in pixels. With four bolts, b_p = 300, e2
  // = 40 and w = 60 give 50 mm; the outer bolts then stand at 110, which is 40 from the edge.
  const double g = (v.b_p - 2 * s.bolt_e2 - (four ? 2 * s.bolt_w : 0)) * SC / 2;
  const int w2 = Sk_R(SC * s.bolt_w);
  int y = y_o + Sk_R(SC * v.e_o);
  for (int i = 0; i < v.rows; ++i) {
    // row_pitch[i - 1] leads from row i - 1 to row i. Each pitch is rounded before it is added, as
    // Diagonal_Chain does, so the named ticks meet the bolts.
    if (i > 0) y += Sk_R(SC * s.row_pitch[i - 1]);
    const RowBolts r = Row(s, i);
    for (int side : {-1, 1}) {
      const int x = v.x_m + side * Sk_R(g);
      if (r.inner) End_View(f, v.bolt, x, y);
      if (r.outer) End_View(f, v.bolt, x + side * w2, y);
    }
  }
  Layer(f, v, y_o);
}

void Front_Horizontal_End_Plate(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const ConnectionSide& s = *v.s;
  const int x_l = v.x_m - Sk_R(SC * v.b_p / 2), y_b = v.y_r + Sk_R(SC * v.h), t = Sk_R(SC * v.t_p / v.cos_b);
  Plate(f, x_l, y_b, x_l + Sk_R(SC * v.b_p), y_b + t);
  const int y_u = v.y_r + Sk_R(SC * v.h) - Sk_R(SC * v.t_u);
  const double t_fb = s.flange_reinforcement_on ? s.flange_reinforcement.thickness : 0;
  for (int side : {-1, 1}) {
    const int x = v.x_m + side * Sk_R((v.b_p - 2 * s.bolt_e2) * SC / 2);
    int top = y_u;
    if (t_fb > 0.1) {
      const int hw = Sk_R(s.flange_reinforcement.width * SC / 2);
      // A reinforcement lies on top of the lower flange, so the bolt's head moves up by its
      // thickness and the shank still ends under the end plate.
      top = y_u - Sk_R(SC * t_fb);
      Pix_Draw_Rect(x - hw, y_u, x + hw, top, f.grey224, 1, f.grey130);
    }
    Side_View(f, v.bolt, x, top, y_b + t);
  }
}

void Front_Cleats(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const int hw = Sk_R(v.b_a * SC / 2), l1 = Sk_R(SC * v.l_1), ta = Sk_R(SC * v.t_a);
  const int y_h = v.y_r + Sk_R(SC * v.member->h);
  Plate(f, v.x_m - hw, v.y_r - l1, v.x_m + hw, v.y_r);
  // The strip of thickness t_a goes over the full leg drawn before it and shows the other leg
  // edge-on. In the reverse order the leg's fill would cover it.
  Plate(f, v.x_m - hw, v.y_r - ta, v.x_m + hw, v.y_r);
  Plate(f, v.x_m - hw, y_h, v.x_m + hw, y_h + l1);
  Plate(f, v.x_m - hw, y_h, v.x_m + hw, y_h + ta);
}

void Front_Cleat_Bolts(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const ConnectionSide& s = *v.s;
  const ProfileRecord& m = *v.member;
  const int l1 = Sk_R(SC * v.l_1), eo = Sk_R(SC * v.e_o), ta = Sk_R(SC * v.t_a);
  const int y_h = v.y_r + Sk_R(SC * m.h);
  for (int side : {-1, 1}) {
    const int x = v.x_m + side * Sk_R((v.b_a - 2 * s.bolt_e2) * SC / 2);
    // e_o counts from the free end of each leg, so the upper row is measured down from the top and
    // the lower row up from the bottom.
    End_View(f, v.bolt, x, v.y_r - l1 + eo);
    End_View(f, v.bolt, x, y_h + l1 - eo);
    if (s.angle_rows > 0) {
      // These bolts clamp the level leg to the flange: t_a above y_r and t_fo below it at the top,
      // t_fu and t_a about y_h at the bottom.
      Side_View(f, v.angle_bolt, x, v.y_r - ta, v.y_r + Sk_R(SC * m.t_fo));
      Side_View(f, v.angle_bolt, x, y_h - Sk_R(SC * m.t_fu), y_h + ta);
    }
  }
}

void Front_Strap_Bolts(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  const ConnectionModel& m = *f.m;
  // The strap's own fastener, also where the model asks for one bolt throughout.
  const SketchBoltPx b = Sketch_Bolt_Px(m.tension_strap_bolts, SC);
  const double t_k = m.tension_strap_t, half = m.tension_strap_b * 0.5;
  const int xr = v.x_m + Sk_R(half * SC) - Sk_R(SC * m.tension_strap_e2);
  const int xl = v.x_m - Sk_R(SC * half) + Sk_R(SC * m.tension_strap_e2);
  const int y0 = v.y_r - Sk_R(SC * t_k), y1 = v.y_r + Sk_R(SC * v.t_o);
  Side_View(f, b, xr, y0, y1);
  Side_View(f, b, xl, y0, y1);
  // Top of the bolt heads above the strap; the ticks end here, and the measure runs halfway up
  // their 20 pixels.
  const int yh = v.y_r - Sk_R(SC * t_k / v.cos_b) - b.head_washer - b.head;
  const int er = v.x_m + Sk_R(SC * half), el = v.x_m - Sk_R(SC * half);
  for (int x : {er, xr, el, xl}) Pix_Draw_Line(x, yh - 20, x, yh, f.black, 1);
  Px_Dimension_Line(er, yh - 10, xr, yh - 10, "ez2", 0);
  Px_Dimension_Line(xl, yh - 10, el, yh - 10, "ez2", 0);
}
