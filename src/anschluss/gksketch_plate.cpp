// Sketch of the end plate in bending (component 5): the side view of column
// flange, end plate and beam end with the bolt rows and the chain of the
// row distances; layout 2 the front view of the plate.

#include "anschluss/gksketch.h"
#include "anschluss/gksketch_draw.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "sections/profcheck.h"

using namespace gksketch;

namespace {

// Draws the end plate in bending from one record, as a side view or as a front view. Positions
// turns the record into this set of coordinates once per view, and the drawing helpers read it
// without changing it, which keeps beam, plate, bolts, welds and dimensions aligned. Horizontal
// values run from the column web at x_L to the beam's cut end at x_e; vertical ones grow downwards
// from the plate's top edge y_p. The front view uses only the vertical values with B and H, and
// sets its own centre line. The helpers run in painting order, so larger areas have to come before
// the details lying on them.
struct Plate5 {
  double t_c, B, H, W;
  double x_L, x_ci, x_co, x_b, x_e;
  double y_p, y_1, y_f, y_t, y_e, y_s;
  int n;
};

// Everything hangs on y_p, which lies one bolt width e below y0. The total height adds e at both
// ends: h_b = 300, h_pu = 80, a plate length of 400 and e = 30 give max(380, 400) + 60 = 460.
Plate5 Positions(const Gk05Record& r, double x0, double y0) {
  Plate5 p{};
  const double b_fc = V(r.b_fc), t_fc = V(r.t_fc), e = V(r.bolts.across_corners);
  p.t_c = t_fc > 0.1 ? t_fc : 0.05 * b_fc;
  p.B = std::max({V(r.b_b), b_fc, V(r.end_plate.width)});
  p.H = std::max(V(r.h_b) + V(r.h_pu), V(r.end_plate.length)) + 2 * e;
  p.W = (t_fc > 0.1 ? t_fc : 0.05 * p.B) + 1.7 * p.B + V(r.end_plate.thickness);
  p.x_L = x0 - p.W / 2;
  p.x_ci = p.x_L + 0.9 * b_fc;
  p.x_co = p.x_ci + p.t_c;
  p.x_b = p.x_co + V(r.end_plate.thickness);
  p.x_e = p.x_b + 0.8 * b_fc;
  p.y_p = y0 + e;
  p.y_1 = p.y_p + V(r.e_1);
  // A negative h_pu puts the beam flange above the plate's top edge; Welds5 has a branch for that.
  p.y_f = p.y_p + V(r.h_pu);
  p.y_t = p.y_f + V(r.h_b);
  p.y_e = p.y_p + V(r.end_plate.length);
  // The stiffener position is measured from mid-thickness of the flange: y_f = 80, t_fb = 12 and
  // p_st = 100 give 186. Chain5 starts its dimension at the same level.
  p.y_s = p.y_f + V(r.t_fb) / 2 + V(r.p_st);
  // The loops over rows index the record's arrays with this count, so the clamp is what keeps a
  // wrong row number within their bounds.
  p.n = std::clamp(r.rows, 0, GK05_MAX);
  return p;
}

// Adds up the pitches before row i, so row 0 lies at y_1 and pitches[i] is the distance from row i
// to the next. With y_1 = 50 and pitches of 70 and 100, row 2 lies at 220.
double Row_Y(const Gk05Record& r, const Plate5& p, int i) {
  double y = p.y_1;
  for (int j = 0; j < i; ++j) y += V(r.pitches[j]);
  return y;
}

void Beam5(const Gk05Record& r, const Plate5& p) {
  const double t_fb = V(r.t_fb), t_fb2 = V(r.t_fb2);
  const bool free = r.free_edge != 0;
  Style_Rect(p.x_b, p.y_f, p.x_e, p.y_f + t_fb, 7);
  Line(p.x_b, p.y_f, p.x_e, p.y_f);
  // With a free edge there is no second flange, so the web runs right down to y_t.
  Fill_Rect(p.x_b, p.y_f + t_fb, p.x_e, free ? p.y_t : p.y_t - t_fb2, kLightBlue, kWebPattern);
  Line(p.x_b, p.y_f + t_fb, p.x_e, p.y_f + t_fb);
  if (!free) {
    Style_Rect(p.x_b, p.y_t - t_fb2, p.x_e, p.y_t, 7);
    Line(p.x_b, p.y_t - t_fb2, p.x_e, p.y_t - t_fb2);
  }
  Line(p.x_b, p.y_t, p.x_e, p.y_t);
  Line(p.x_b, p.y_f, p.x_b, p.y_t);
  if (r.intermediate_stiffener) {
    const double t = V(r.t_st);
    Style_Rect(p.x_b, p.y_s - t / 2, p.x_e, p.y_s + t / 2, 6);
    Line(p.x_b, p.y_s - t / 2, p.x_e, p.y_s - t / 2);
    Line(p.x_b, p.y_s + t / 2, p.x_e, p.y_s + t / 2);
  }
}

// Draws the rib only where the plate projects above the beam, since it stands on the outside of
// the flange in that overhang.
void Rib5(const Gk05Record& r, const Plate5& p, double s, double m1, double m2) {
  if (!(r.h_pu > 0.1 && r.rib)) return;
  // Without a given cut-out the corner is clipped by 1.5 times the leg of the flange weld, to
  // clear it: a_f = 6 gives about 12.7. A missing rib width becomes the rib length, which makes a
  // 45 degree slope.
  const double l_R = V(r.rib_plate.length), c = r.c_R < 0.1 ? 1.5 * kSqrt2 * V(r.a_f) : V(r.c_R);
  const double b = r.rib_plate.width < 0.1 ? l_R : V(r.rib_plate.width);
  // The four points form a triangle whose right-angled corner at plate and flange is cut off by c.
  const double xs[4] = {p.x_b, p.x_b, p.x_b + b, p.x_b + c}, ys[4] = {p.y_f - c, p.y_f - l_R, p.y_f, p.y_f};
  Dr_Filled_Shape(g_sketch_styles[6].pen, g_sketch_styles[6].pattern, kBlack, 4, xs, ys);
  Black();
  Dim(p.x_b + b, p.y_f - l_R - m2 * s, p.x_b, p.y_f - l_R - m2 * s, -2);
  Dim(p.x_b + b + m1 * s, p.y_f - l_R, p.x_b + b + m1 * s, p.y_f, -2);
  if (r.a_R > 0.1 && r.a_R < r.rib_plate.thickness - 0.001) Double_Weld_Symbol(p.x_b, p.y_f - l_R + r.a_R, r.a_R, 0, s);
}

void Bolts5(const Gk05Record& r, const Plate5& p) {
  const FastenerRecord& f = r.bolts;
  for (int i = 0; i < p.n; ++i) {
    // An empty row draws nothing, but its pitch still counts in Row_Y, so the rows after it stay
    // in place.
    if (r.row_bolts[i] < 1) continue;
    const double y = Row_Y(r, p, i);
    Bolt_Side(f, p.x_b, p.x_ci, y);
    Size_Label(f, p.x_ci - (2 * V(f.nut_height) + V(f.washer_thickness)), y, 4, 1);
  }
}

// Builds the chain from the plate's top edge down through the rows to the beam's lower edge, and a
// second one, m1s further out, for the stiffener.
void Chain5(const Gk05Record& r, const Plate5& p, double x_d, double m1s) {
  Black();
  const double h_pu = V(r.h_pu);
  // The flange edge becomes a point of the chain only if it lies between the plate's edge and the
  // first row. With h_pu = 80 and e_1 = 50 the first row comes earlier, and a single dimension
  // leads to it.
  if (h_pu > 0.1 && h_pu < V(r.e_1)) {
    Dim(x_d, p.y_p, x_d, p.y_f, -2);
    Dim(x_d, p.y_f, x_d, p.y_1, 0);
  } else {
    Dim(x_d, p.y_p, x_d, p.y_1, -2);
  }
  // With fewer than two rows this loop draws nothing; the next line needs its own check, because n
  // - 1 would be -1 for no rows.
  for (int i = 0; i + 1 < p.n; ++i) Dim(x_d, Row_Y(r, p, i), x_d, Row_Y(r, p, i + 1), 0);
  if (!r.free_edge && p.n > 0) Dim(x_d, Row_Y(r, p, p.n - 1), x_d, p.y_t, 2);
  if (r.intermediate_stiffener) {
    Dim(x_d + m1s, p.y_f + V(r.t_fb) / 2, x_d + m1s, p.y_s, 0);
    if (!r.free_edge) Dim(x_d + m1s, p.y_s, x_d + m1s, p.y_t - V(r.t_fb2) / 2, -2);
  }
}

// Chooses the weld form at each flange by where the plate ends relative to the beam. A throat that
// reaches the part's thickness sets the leg to zero, and most symbols then receive zero as well.
void Welds5(const Gk05Record& r, const Plate5& p, double s) {
  const double a_f = V(r.a_f), h_pu = V(r.h_pu);
  if (a_f > 0.1) {
    const double g = a_f < r.t_fb - 0.001 ? kSqrt2 * a_f : 0.0, h = g > 0 ? a_f / 2 : 0.0;
    // The overhang must hold a fillet, so the limit is twice the throat: with a_f = 5, an h_pu of
    // 12 gets the outer fillet, while 8 is treated like a flush plate.
    if (h_pu > (g > 0 ? 2 * a_f : 0.0)) {
      Weld_Section(p.x_b, p.y_f, g, 0);
      Double_Weld_Symbol(p.x_b + h, p.y_f - h, g > 0 ? a_f : 0.0, 0, s);
    } else if (h_pu > -0.1) {
      Weld_Section(p.x_b, p.y_f, g, 3);
      Weld_Symbol(p.x_b + h, p.y_f, g > 0 ? a_f : 0.0, 0, s);
    } else {
      // Here the plate stops below the flange's outer edge. Since y_f - h_pu is y_p, the weld sits
      // on the plate's top edge, to the left of the beam's end face.
      Weld_Section(p.x_b, p.y_f - h_pu, g, 1);
      Double_Weld_Symbol(p.x_b - h, p.y_f - h_pu - h, g > 0 ? a_f : 0.0, 0, s);
    }
    Weld_Section(p.x_b, p.y_f + V(r.t_fb), g, 3);
  }
  const double a2 = V(r.a_f2);
  if (a2 > 0.1 && !r.free_edge) {
    const double g2 = a2 < r.t_fb2 - 0.001 ? kSqrt2 * a2 : 0.0, a = g2 > 0 ? a2 : 0.0;
    Weld_Section(p.x_b, p.y_t - V(r.t_fb2), g2, 0);
    // The lower flange repeats the three cases with y_e against y_t: the plate projects by more
    // than 2 a, is about flush, or ends short of the beam.
    if (p.y_e - 2 * a > p.y_t) {
      Weld_Section(p.x_b, p.y_t, g2, 3);
      Double_Weld_Symbol(p.x_b + a / 2, p.y_t + a / 2, a, 3, s);
    } else if (p.y_t - p.y_e < 0.1) {
      Weld_Section(p.x_b, p.y_t, g2, 0);
      Weld_Symbol(p.x_b + a / 2, p.y_t, a, 3, s);
    } else {
      Weld_Section(p.x_b, p.y_e, g2, 2);
      Double_Weld_Symbol(p.x_b + a / 2, p.y_e + a / 2, a, 3, s);
    }
  }
  if (r.intermediate_stiffener && r.a_st > 0.1) {
    const double t = V(r.t_st), g = r.a_st < t - 0.001 ? kSqrt2 * V(r.a_st) : 0.0;
    Weld_Section(p.x_b, p.y_s - t / 2, g, 0);
    Weld_Section(p.x_b, p.y_s + t / 2, g, 3);
    Double_Weld_Symbol(p.x_b + r.a_st / 2, p.y_s - t / 2 - r.a_st / 2, r.a_st, 0, s);
  }
  Double_Weld_Symbol(p.x_b, p.y_1 + V(r.h_b) / 2, V(r.a_w), 0, s);
}

// Draws column and beam before the plate, and the bolts after it, so that the bolts lie on top of
// the parts they pass through.
void Side5(const Gk05Record& r, double s, double x0, double y0, double m1, double m2) {
  const Plate5 p = Positions(r, x0, y0);
  const double b_fc = V(r.b_fc);
  Fill_Rect(p.x_ci, y0, p.x_co, y0 + p.H, kBlue, kFlangePattern);
  Line(p.x_co, y0, p.x_co, y0 + p.H);
  Fill_Rect(p.x_L, y0, p.x_ci, y0 + p.H, kLightBlue, kWebPattern);
  Line(p.x_ci, y0, p.x_ci, y0 + p.H);
  Beam5(r, p);
  Style_Rect(p.x_co, p.y_p, p.x_b, p.y_e, 5, kBlack);
  Black();
  const double y_d = y0 + p.H + m2 * s;
  Dim(p.x_b, y_d, p.x_co, y_d, -2);
  if (r.t_fc > 0.1) Dim(p.x_co, y_d, p.x_ci, y_d, 2);
  Rib5(r, p, s, m1, m2);
  Bolts5(r, p);
  Chain5(r, p, x0 + p.W / 2 + m1 * s, m1 * s);
  Welds5(r, p, s);
  Force_Pen();
  const double l = std::max(0.6 * s, V(r.bolts.across_corners));
  // The force acts midway between the first two rows, or at the first row's level if there are
  // fewer than two.
  const double y_F = p.n > 1 ? p.y_1 + V(r.pitches[0]) / 2 : p.y_1;
  Arrow_H(p.x_ci - l - 0.1 * b_fc, y_F, -l, "");
  Arrow_H(p.x_b + l, y_F, l, "");
  Arrow_H(p.x_b + l + 0.2 * s, y_F, 0.0, "Fep");
}

// The rib seen edge-on, t_R wide on the centre line, welded to the flange.
void Front_Rib5(const Gk05Record& r, const Plate5& p, double x_m, double s, double m2) {
  if (!(r.h_pu > 0.1 && r.rib)) return;
  const double t = V(r.rib_plate.thickness), l_R = V(r.rib_plate.length), a = V(r.a_R);
  Style_Rect(x_m - t / 2, p.y_f - l_R, x_m + t / 2, p.y_f, 6, kBlack);
  if (a > 0.1) {
    const double g = Leg(a, t);
    Weld_Section(x_m - t / 2, p.y_f, g, 1);
    Weld_Section(x_m + t / 2, p.y_f, g, 0);
    Double_Weld_Symbol(x_m + t / 2 + g / 2, p.y_f - g / 2, g > 0 ? a : 0.0, 0, s);
  }
  Black();
  Dim(x_m - t / 2, p.y_f - l_R - m2 * s, x_m + t / 2, p.y_f - l_R - m2 * s, -2);
}

// The intermediate stiffener: a band on each side of the web out to the
// plate's edges, welded to the web.
void Front_Stiffener5(const Gk05Record& r, const Plate5& p, double x_m, double b_p, double s) {
  if (!r.intermediate_stiffener) return;
  const double t = V(r.t_st), w = V(r.t_wb) / 2, a = V(r.a_st), y1 = p.y_s - t / 2, y2 = p.y_s + t / 2;
  Style_Rect(x_m - b_p / 2, y1, x_m - w, y2, 6, kBlack);
  Style_Rect(x_m + w, y1, x_m + b_p / 2, y2, 6, kBlack);
  if (a > 0.1) {
    const double g = Leg(a, t), shown = g > 0 ? a : 0.0;
    // The last argument names the quadrant around the corner that the weld fills: 0 upper right, 1
    // upper left, 2 lower left, 3 lower right.
    Weld_Section(x_m - w, y1, g, 1);
    Weld_Section(x_m - w, y2, g, 2);
    Weld_Section(x_m + w, y1, g, 0);
    Weld_Section(x_m + w, y2, g, 3);
    Double_Weld_Symbol(x_m - w - g / 2, y1 - g / 2, shown, 1, s);
    Double_Weld_Symbol(x_m + w + g / 2, y1 - g / 2, shown, 0, s);
  }
  Black();
  Dim(x_m - b_p / 4, y1, x_m - b_p / 4, y2, -2);
}

// Mirrors each bolt about x_m; g is the distance of the outer bolts from that line. For b_p = 300,
// e_2 = 40 and w_2 = 60 the outer pair lies at 110 and the inner pair at 50 either side.
void Front_Bolts5(const Gk05Record& r, const Plate5& p, double x_m, double g) {
  const FastenerRecord& f = r.bolts;
  const bool four = r.bolts_per_row == 4;
  for (int i = 0; i < p.n; ++i) {
    if (r.row_bolts[i] < 1) continue;
    // In a four-bolt layout a full row shows both pairs, and a row with fewer bolts shows just
    // one, chosen by inner_pair. In other layouts that flag has no effect and the outer pair is
    // drawn.
    const bool outer = !four || r.row_bolts[i] == 4 || !r.inner_pair[i];
    const bool inner = four && (r.row_bolts[i] == 4 || r.inner_pair[i]);
    for (int side : {-1, 1}) {
      // The value -1.0 marks a pair that is not wanted. The test below also drops a real distance
      // that comes out negative, as when e_2 exceeds half the plate width.
      for (double x : {outer ? g : -1.0, inner ? g - V(r.w_2) : -1.0}) {
        if (x < 0) continue;
        Partdraw_Bolt_Plan_View(x_m + side * x, Row_Y(r, p, i), V(f.diameter) / 2, V(f.across_corners) / 2,
                                V(f.washer_diameter) / 2, kGreen, kBoltPattern, kViolet, 1);
      }
    }
  }
}

// The beam's section (a T-section when the plate ends at a free edge) with
// its depth, the plate's overhang, flange and web thickness.
void Front_Beam5(const Gk05Record& r, const Plate5& p, double x_m, double x_d, double s) {
  // If the beam width is missing, the section takes the plate's width; Front5 tests b_b itself and
  // gives no width dimension then.
  const double b = r.b_b > 0.1 ? V(r.b_b) : V(r.end_plate.width), t_fb = V(r.t_fb), t_w = V(r.t_wb);
  ProfileRecord beam;
  Profile_Init(&beam);
  beam.status = PROFILE_PARAMETRISED;
  beam.type = r.free_edge ? PROFILE_T : PROFILE_I;
  beam.h = V(r.h_b), beam.t_w = t_w, beam.b_fo = beam.b_fu = b, beam.t_fo = t_fb, beam.t_fu = V(r.t_fb2);
  // The radii are a tenth of the width for appearance, not a value from the record.
  beam.rolled = 1, beam.r_o = beam.r_u = 0.1 * b;
  Section(beam, SectionPlace{x_m, p.y_f, g_sketch_styles[7].pen}, s);
  Black();
  if (r.h_pu > 0.1) Dim(x_d, p.y_p, x_d, p.y_f, -2);
  Dim(x_d, p.y_f, x_d, p.y_t, r.h_pu > 0.1 ? 0 : -2);
  Dim(x_m + b / 2 - 0.15 * b, p.y_f, x_m + b / 2 - 0.15 * b, p.y_f + t_fb, 2);
  // Puts the web dimension a quarter of the clear web depth above the lower flange. For h_b = 300
  // and flanges of 10 the clear depth is 280, so it lies 70 above.
  const double y_w = p.y_t - V(r.t_fb2) - 0.25 * (V(r.h_b) - t_fb - V(r.t_fb2));
  Dim(x_m - t_w / 2, y_w, x_m + t_w / 2, y_w, 2);
}

// The front view: column flange, plate, rib and stiffener, the bolts in
// plan view and the beam's section; the plate's widths above, the beam's
// below, the depths on the right.
void Front5(const Gk05Record& r, double s, double x0, double y0, double m1, double m2) {
  const Plate5 p = Positions(r, x0, y0);
  // Subtracting half of B, the widest of beam, column flange and plate, keeps all three left of
  // x0, where the depth dimensions begin.
  const double x_m = x0 - p.B / 2, b_fc = V(r.b_fc), b_p = V(r.end_plate.width), e_2 = V(r.e_2);
  const double u = m2 * s, g = b_p / 2 - e_2, w2 = V(r.w_2);
  Fill_Rect(x_m - b_fc / 2, y0, x_m + b_fc / 2, y0 + p.H, kLightBlue, kWebPattern);
  Line(x_m - b_fc / 2, y0, x_m - b_fc / 2, y0 + p.H);
  Line(x_m + b_fc / 2, y0, x_m + b_fc / 2, y0 + p.H);
  Style_Rect(x_m - b_p / 2, p.y_p, x_m + b_p / 2, p.y_e, 5, kBlack);
  Front_Beam5(r, p, x_m, x0 + m1 * s, s);
  Front_Rib5(r, p, x_m, s, m2);
  Front_Stiffener5(r, p, x_m, b_p, s);
  Front_Bolts5(r, p, x_m, g);
  Black();
  Dim(x0 + 2 * m1 * s, p.y_p, x0 + 2 * m1 * s, p.y_e, -2);
  Dim(x_m - b_p / 2, y0 - u, x_m + b_p / 2, y0 - u, -2);
  // The second line above shows the edge distance e_2 on both sides, since b_p / 2 - g gives e_2
  // back; w_2 is added only for four bolts per row.
  Dim(x_m - b_p / 2, y0 - 2 * u, x_m - g, y0 - 2 * u, 0);
  if (r.bolts_per_row == 4) Dim(x_m + g - w2, y0 - 2 * u, x_m + g, y0 - 2 * u, 0);
  Dim(x_m + g, y0 - 2 * u, x_m + b_p / 2, y0 - 2 * u, 0);
  // The column flange gets its own line only if its width differs from the plate's; otherwise the
  // figure would appear twice.
  if (std::fabs(b_fc - b_p) > 0.1) Dim(x_m - b_fc / 2, y0 - 3 * u, x_m + b_fc / 2, y0 - 3 * u, 0);
  const double b_b = V(r.b_b);
  // Right to left, as the side view's t_p: its text and strokes stand towards the drawing.
  if (b_b > 0.1 && std::fabs(b_b - b_p) > 0.1) Dim(x_m + b_b / 2, y0 + p.H + u, x_m - b_b / 2, y0 + p.H + u, 0);
}

}  // namespace

void Gksketch_Draw_Gk05(const Gk05Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout) {
  (void)doc;
  double e1 = 0, e2 = 0;
  if (r) Gksketch_Extent_Gk05(r, &e1, &e2, nullptr, nullptr);
  if (!Start(layout, e1, e2) || !r) return;
  // Any layout other than 1 gives the front view.
  if (layout == 1) Side5(*r, s, x0, y0, m1, m2);
  else Front5(*r, s, x0, y0, m1, m2);
  Black();
}
