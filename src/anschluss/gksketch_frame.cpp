// Whether a sketch draws, and one sketch in its frame.

#include <algorithm>
#include <cmath>

#include "anschluss/gksketch.h"
#include "anschluss/gksketch_draw.h"
#include "drawings/sketchframe.h"
#include "oli/olipara.h"

using gksketch::V;

namespace {

template <class R, class Extent>
bool Layout_Width(const R& r, int layout, Extent extent) {
  double e1 = 0, e2 = 0;
  extent(&r, &e1, &e2, nullptr, nullptr);
  if (layout == 1) return V(e1) > 0.1;
  if (layout == 2) return V(e2) > 0.1;
  return false;
}

// Room (cm) below the drawing for the dimensions a sketch puts one unit
// below its origin: without it they would stand outside the frame's block.
constexpr double kRoomBelowCm = 1.0;

template <class R>
double Room_Below(const R&, int) {
  return 0.0;
}
double Room_Below(const Gk01Record& r, int) { return r.n_wp > 0 || r.stiffeners ? kRoomBelowCm : 0.0; }
// The length of a shortened stiffener (components 2 and 3).
bool Short_Stiffener(int stiffeners, double l_st, double d_c, double s_c) {
  return stiffeners && l_st > 0.1 && l_st < V(d_c) + V(s_c) - 0.1;
}
double Room_Below(const Gk02Record& r, int) {
  return Short_Stiffener(r.stiffeners, r.stiffener.length, r.d_wc, r.s_c) ? kRoomBelowCm : 0.0;
}
double Room_Below(const Gk03Record& r, int) {
  return Short_Stiffener(r.stiffeners, r.stiffener.length, r.d_c, r.s_c) ? kRoomBelowCm : 0.0;
}
double Room_Below(const Gk04Record& r, int) { return r.backing_plates && r.connection_kind != 0 ? kRoomBelowCm : 0.0; }
// The cleat's thicknesses stand one unit beyond the origin in both views.
double Room_Below(const Gk06Record&, int) { return kRoomBelowCm; }
// So does the beam flange's width in the front view.
double Room_Below(const Gk07Record& r, int layout) { return layout == 2 && r.welds ? kRoomBelowCm : 0.0; }
// The end plate's front view puts two or three rows of widths below it.
double Room_Below(const Gk05Record& r, int layout) {
  if (layout != 2) return 0.0;
  return std::fabs(V(r.b_fc) - V(r.end_plate.width)) > 0.1 ? 2.2 : 1.6;
}

template <class R, class Extent, class Draw>
double Frame(const R& r, OliDoc* doc, const SketchPlacement& p, double shift_cm, Extent extent, Draw draw) {
  if (!doc || !Gksketch_Draws(r, p.layout)) return 0.0;
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  extent(&r, &e1, &e2, &e3, &e4);
  const double w = p.layout == 2 ? V(e2) : V(e1), h = std::max({V(e3), V(e4), 0.0});
  const double m4 = std::max(p.m4, Room_Below(r, p.layout));
  const double k = Open_Component_Sketch(w, 0.0, h, p.m1, p.m2, p.m3, m4, p.n, doc);
  if (!Component_Sketch_Open()) return 0.0;
  const double x0 = p.layout == 2 ? w + shift_cm * k : w / 2;
  draw(&r, doc, k, x0, 0.0, 0.6, 0.6, p.layout);
  Close_Component_Sketch(doc);
  return k;
}

}  // namespace

bool Gksketch_Draws(const Gk01Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk01); }
bool Gksketch_Draws(const Gk02Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk02); }
bool Gksketch_Draws(const Gk03Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk03); }
bool Gksketch_Draws(const Gk04Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk04); }
bool Gksketch_Draws(const Gk05Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk05); }
bool Gksketch_Draws(const Gk06Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk06); }
bool Gksketch_Draws(const Gk07Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk07); }
bool Gksketch_Draws(const Gk08Record& r, int layout) {
  return Layout_Width(r, layout, Gksketch_Extent_Gk08) && V(r.b_eff_t_wb) > 1.0 / 15;
}
bool Gksketch_Draws(const Gk09Record& r, int layout) {
  const double a = r.l < 0.01 ? 2 * V(r.b) : V(r.l);
  const bool loaded = r.tension || r.shear || (r.compression && r.section_class >= 1 && r.section_class <= 3);
  return (layout == 1 || layout == 2) && a > 0.1 && loaded;
}
bool Gksketch_Draws(const Gk10Record& r, int layout) { return layout == 1 && V(r.fastener.washer_diameter) > 0.025; }
bool Gksketch_Draws(const Gk11Record& r, int layout) { return layout == 1 && V(r.fastener.washer_diameter) > 0.025; }
bool Gksketch_Draws(const Gk12Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk12); }
bool Gksketch_Draws(const Gk15Record& r, int layout) { return layout == 1 && Layout_Width(r, 1, Gksketch_Extent_Gk15); }
bool Gksketch_Draws(const Gk19Record& r, int layout) { return layout == 1 && Layout_Width(r, 1, Gksketch_Extent_Gk19); }
bool Gksketch_Draws(const Gk20Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk20); }

double Gksketch_Frame(const Gk01Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk01, Gksketch_Draw_Gk01);
}
double Gksketch_Frame(const Gk02Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk02, Gksketch_Draw_Gk02);
}
double Gksketch_Frame(const Gk03Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk03, Gksketch_Draw_Gk03);
}
double Gksketch_Frame(const Gk04Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk04, Gksketch_Draw_Gk04);
}
double Gksketch_Frame(const Gk05Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk05, Gksketch_Draw_Gk05);
}
double Gksketch_Frame(const Gk06Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk06, Gksketch_Draw_Gk06);
}
double Gksketch_Frame(const Gk07Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk07, Gksketch_Draw_Gk07);
}
double Gksketch_Frame(const Gk08Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 1.2, Gksketch_Extent_Gk08, Gksketch_Draw_Gk08);
}
double Gksketch_Frame(const Gk09Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk09, Gksketch_Draw_Gk09);
}
double Gksketch_Frame(const Gk10Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk10, Gksketch_Draw_Gk10);
}
double Gksketch_Frame(const Gk11Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk11, Gksketch_Draw_Gk11);
}
double Gksketch_Frame(const Gk12Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.6, Gksketch_Extent_Gk12, Gksketch_Draw_Gk12);
}
double Gksketch_Frame(const Gk15Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk15, Gksketch_Draw_Gk15);
}
double Gksketch_Frame(const Gk19Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk19, Gksketch_Draw_Gk19);
}
double Gksketch_Frame(const Gk20Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk20, Gksketch_Draw_Gk20);
}

SketchPlacement Gksketch_Driver_Placement(int component, bool beam_splice) {
  SketchPlacement p;
  p.layout = component <= 3 || component == 8 || component == 12 ? 2 : 1;
  if (component == 7) p.m2 = 0.0;
  if (component == 8) p.m3 = 1.2;
  if (component >= 9 && component <= 12) p.m4 = 0.6;
  if (component == 19) {
    if (beam_splice) p.m3 = 9.0;
    else p.m4 = 0.6;
  }
  return p;
}
