// The names of the entered dimensions beside the lengths they measure, for
// an end-plate side (the chain of overhangs, edge distance and pitches, the
// plate thickness, haunch length, thermal layer and inclination mark; turned
// along the plate where it lies on the column head), a cleat side and a
// welded side. Names only, never values.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "detail/sketch_marks.h"
#include "joint/jointgeo.h"

namespace {

// The raster font shows 0xA3 as a delta and 0xBA as an alpha.
constexpr char kDeltaV[] = "\xA3" "v";
constexpr char kAlphaV[] = "\xBA" "v";
// The literal is split because b is a hexadecimal digit: written as one string, \xBAb would be
// read as a single escape. Keep the two pieces apart.
constexpr char kAlphaB[] = "\xBA" "b";
constexpr double kTenthDegree = 0.1 * SK_DEGREE;

// The rows a chain names: a count beyond what a side holds is a damaged
// record and counts as the most rows.
int Rows(const SketchSide& sd) { return std::clamp(sd.s->bolt_rows, 0, JOINT_MAX_ROWS); }

// Rows count from 1 but the stored pitches from 0, so label p2-3 belongs to row_pitch[1]. The
// buffer must hold SK_LABEL_SIZE bytes.
void Pitch_Label(char* buffer, int i) { std::snprintf(buffer, SK_LABEL_SIZE, "p%d-%d", i, i + 1); }

// A horizontal dimension below the parts at y with its ticks from y - 10 to
// y + 10 (or as given) and the label on the line.
void Dim_H(const SketchFrame& f, int x0, int x1, int y, int tick0, int tick1, const char* label) {
  Sk_Tick(f, x0, tick0, x0, tick1);
  Sk_Tick(f, x1, tick0, x1, tick1);
  Sk_Dim(f, x0, y, x1, y, label, 0);
}

// A dimension along a turned plate: ticks across it at both ends.
void Dim_Turned(const SketchFrame& f, int x0, int y0, int x1, int y1, int tx, int ty, const char* label, int mode) {
  Sk_Tick(f, x0 - tx, y0 - ty, x0 + tx, y0 + ty);
  Sk_Tick(f, x1 - tx, y1 - ty, x1 + tx, y1 + ty);
  Sk_Dim(f, x0, y0, x1, y1, label, mode);
}

// The haunch-angle mark: 20 px from (x, y) away from the joint, its label beyond.
void Haunch_Mark(const SketchFrame& f, const SketchSide& sd, int x, int y) {
  Sk_Line(f, x, y, x + sd.dir * 20, y);
  Sk_Text(f, x + sd.dir * 22, y - 2, kAlphaV);
}

// A beam rising by more than a tenth of a degree has its mark lowered by t_fob and the label 2 px
// above the line; otherwise the line stays at y_r with the label 2 px below. With left_shift the
// label of a rising left side moves 13 px further out, to x_m - 22 - 13 = x_m - 35.
void Inclination_Mark(const SketchFrame& f, const SketchSide& sd, int x_m, bool left_shift) {
  const bool rising = sd.alpha_b > kTenthDegree;
  const int y_m = sd.y_r + (rising ? Sk_R(f.SC * sd.t_fob) : 0);
  Sk_Line(f, x_m, y_m, x_m + sd.dir * 20, y_m);
  int x = x_m + sd.dir * 22;
  if (rising && left_shift && sd.dir < 0) x -= 13;
  Sk_Text(f, x, rising ? y_m - 2 : y_m + 2, kAlphaB);
}

bool Inclined(const SketchSide& sd) { return sd.s->member.beam_inclined != 0; }

void Free_End(const SketchFrame& f, const SketchSide& sd) {
  if (f.m->connection_type != JOINT_BEAM_COLUMN || !(sd.e1 > 0.1)) return;
  const double SC = f.SC;
  const int m_b = Sk_R(SC * sd.s->bolts.nut_height);
  const int x = sd.dir > 0 ? sd.x_j - Sk_R(SC * f.t_fu) - 2 * m_b - 30 : sd.x_j + Sk_R(SC * f.t_fo) + 30 + 2 * m_b;
  // y_r - u_o is the plate's top edge and e_o leads from there down to the first bolt row; the
  // dimension ends at that row and starts e1 above it.
  const int y = sd.y_r - Sk_R(SC * sd.e1) + Sk_R(SC * sd.e_o) - Sk_R(SC * sd.u_o);
  Sk_Dim_V(f, x, y, y + Sk_R(SC * sd.e1), "e'1");
}

void Level_Offset(const SketchFrame& f, const SketchSide& sd) {
  const double d = f.delta;
  // Drawn in the pass of side 0 alone, or the offset would appear twice. A negative delta passes
  // the fabs test and makes the dimension run upwards.
  if (sd.k != 0 || !f.column || f.fc == 3 || f.m->sides != SIDES_BOTH || f.filter != 2 || !(std::fabs(d) > 0.1))
    return;
  Sk_Dim_V(f, sd.x_j - Sk_R(0.4 * f.h_c * f.SC), sd.y_r, sd.y_r + Sk_R(f.SC * d), kDeltaV);
}

// The layer in the joint line of an end-plate side: the thermal layer.
double Layer(const SketchSide& sd) {
  const ConnectionSide& s = *sd.s;
  return s.separation_layer_mode != LAYER_NONE ? s.separation_layer.thickness : 0;
}

// Two upright lines: x_D carries the overhangs beyond h_j, x_E the chain from the plate's top edge
// through the bolt rows to its bottom edge. Except on a bracket, x_E lies 30 px further out than
// x_D.
void Standard_Chain(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC;
  const ConnectionSide& s = *sd.s;
  const int dir = sd.dir, k_b = Sk_R(SC * s.bolts.head_height), t_p = Sk_R(SC * sd.t_p);
  const SketchExtents& e = *Sketch_Last_Extents();
  int x_D;
  if (f.bracket) x_D = sd.x_j + dir * t_p + dir * k_b + (dir > 0 ? 10 : -30);
  else if (dir > 0) x_D = f.x1 + 10 + Sk_R(SC * (f.mode == 0 && e.s0 > 0 ? e.s0 : e.W)) - 70;
  else x_D = f.x1 + 10 + Sk_R(SC * (f.mode == 0 ? e.d1 : 0)) + 50;
  const int y_top = sd.y_r - Sk_R(SC * sd.u_o), y_low = sd.y_r + Sk_R(SC * sd.h_j);
  if (!f.m->tension_strap_on) Sk_Dim_V(f, x_D, y_top, y_top + Sk_R(SC * sd.u_o), "hpo");
  Sk_Dim_V(f, x_D, y_low, y_low + Sk_R(SC * sd.u_u), "hpu");
  int x_E = x_D + 30 * dir;
  if (f.bracket) x_E = sd.x_j + dir * Sk_R(SC * sd.L_v) + dir * t_p + (dir > 0 ? 10 : -30);
  int y = y_top + Sk_R(SC * sd.e_o);
  Sk_Dim_V(f, x_E, y_top, y, "eo");
  char label[SK_LABEL_SIZE];
  for (int i = 1; i < Rows(sd); ++i) {
    Pitch_Label(label, i);
    // Pitches are rounded one by one and added up in pixels, so neighbouring dimensions meet at
    // the same point.
    const int next = y + Sk_R(SC * s.row_pitch[i - 1]);
    Sk_Dim_V(f, x_E, y, next, label);
    y = next;
  }
  // Runs from the last row to the plate's bottom edge instead of being scaled from a length of its
  // own, so it takes up the rounding left by the pitches. With one row or none it starts at the
  // end of eo.
  Sk_Dim_V(f, x_E, y, y_low + Sk_R(SC * sd.u_u), "eu");
}

void Plate_Names(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC, t_j = Layer(sd);
  const int dir = sd.dir, half = Sk_R(SC * t_j / 2), t_p = Sk_R(SC * sd.t_p);
  const int y_b = sd.y_r + Sk_R(SC * sd.h_j) + Sk_R(SC * sd.u_u);
  const int xc = sd.x_j + dir * half;
  Dim_H(f, xc, xc + dir * t_p, y_b + 20, y_b + 10, y_b + 30, "");
  Sk_Text(f, dir > 0 ? xc - 20 : xc + 10, y_b + 18, "tp");
  const int x_f = sd.x_j + dir * (half + t_p), L = Sk_R(SC * sd.L_v);
  // A haunch is named when its slope differs both from the beam's and from level by more than a
  // tenth of a degree; a bracket gets its length Lk without these tests.
  const bool haunch = sd.haunch_drawn && sd.L_v > 0.1 && std::fabs(sd.alpha_v - sd.alpha_b) > kTenthDegree &&
                      std::fabs(sd.alpha_v) > kTenthDegree;
  if (haunch || f.bracket) Dim_H(f, x_f, x_f + dir * L, y_b + 20, y_b + 10, y_b + 30, f.bracket ? "Lk" : "Lv");
  if (haunch) Haunch_Mark(f, sd, x_f, sd.y_r + Sk_R(SC * sd.h_j));
  if (!(t_j > 0.1)) return;
  const ConnectionSide& s = *sd.s;
  const int x = sd.x_j - dir * t_p + half + 90 * dir;
  const int y = sd.y_r - Sk_R(SC * sd.u_o) + Sk_R(SC * s.separation_layer_edge);
  Sk_Dim_V(f, x, y, y + Sk_R(SC * s.separation_layer.length), "le");
  const int xa = sd.x_j + dir * half, t = Sk_R(SC * t_j);
  // Set 10 px lower than tp, since both dimensions start at the same plate face; this one runs
  // back across the joint line.
  Dim_H(f, xa, xa - dir * t, y_b + 30, y_b + 20, y_b + 40, "");
  Sk_Text(f, xa - dir * t - 15, y_b + 28, "te");
}

// The chain along an end plate lying on the column head.
void Turned_Chain(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  const double SC = f.SC, c = sd.cos_b, s = sd.sin_b, t = sd.tan_b;
  const ConnectionSide& cs = *sd.s;
  // The direction along the plate is (dir·cos, -sin), as screen y grows downwards, and (tx, ty) is
  // half a tick square to it. For a level beam that is (0, 10): the overhang line then lies 5 · 10
  // = 50 px below the plate's underside and the row chain 30 px.
  const int dir = sd.dir, tx = dir * Sk_R(10 * s), ty = Sk_R(10 * c);
  const int mode = Inclined(sd) ? 2 : 0, n_o = Inclined(sd) ? 4 : 5;
  const double h_po = sd.u_o, h_o = f.tj == 2 && sd.haunch ? h_po + sd.L_v : h_po;
  auto step = [&](double len, int* x, int* y) { *x += dir * Sk_R(SC * len * c), *y -= Sk_R(SC * len * s); };
  int x0 = sd.x_j - dir * Sk_R(SC * f.h_c) - dir * Sk_R(SC * h_o * c) + n_o * tx;
  int y0 = sd.y_r + Sk_R(SC * h_o * s) + Sk_R(SC * f.h_c * t) + Sk_R(SC * sd.h_j) + Sk_R(SC * sd.t_p / c) + n_o * ty;
  int x1 = x0, y1 = y0;
  step(h_po, &x1, &y1);
  Dim_Turned(f, x0, y0, x1, y1, tx, ty, "hpo", mode);
  const double h_pu = sd.u_u;
  // Laid back from the plate's other end: l_p along from the start, less the overhang, so that the
  // step that follows finishes at that end.
  int qx = x0 + dir * Sk_R(SC * sd.l_p * c) - dir * Sk_R(SC * h_pu * c);
  int qy = y0 - Sk_R(SC * sd.l_p * s) + Sk_R(SC * h_pu * s);
  int qx1 = qx, qy1 = qy;
  step(h_pu, &qx1, &qy1);
  Dim_Turned(f, qx, qy, qx1, qy1, tx, ty, "hpu", mode);
  int ex = x0 - 2 * tx, ey = y0 - 2 * ty, ex1 = ex, ey1 = ey;
  step(sd.e_o, &ex1, &ey1);
  Dim_Turned(f, ex, ey, ex1, ey1, tx, ty, "eo", mode);
  char label[SK_LABEL_SIZE];
  for (int i = 1; i < Rows(sd); ++i) {
    int nx = ex1, ny = ey1;
    step(cs.row_pitch[i - 1], &nx, &ny);
    Pitch_Label(label, i);
    Dim_Turned(f, ex1, ey1, nx, ny, tx, ty, label, mode);
    ex1 = nx, ey1 = ny;
  }
  if (f.fc != 2 || !sd.haunch_drawn || !(sd.L_v > 0.1)) return;
  const int x_H = sd.x_j + dir * Sk_R(SC * ax.t_j / 2), y_H = sd.y_r + Sk_R(SC * sd.h_j) + Sk_R(SC * sd.h_v);
  const int L = Sk_R(SC * sd.L_v);
  Dim_H(f, x_H, x_H + dir * L, y_H + 20, y_H + 10, y_H + 30, "Lv");
  Haunch_Mark(f, sd, x_H, y_H);
  Sk_Dim_V(f, sd.x_j + dir * L + dir * 20, y_H, y_H - Sk_R(SC * sd.h_v), "hv");
}

void End_Plate_Names(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  Free_End(f, sd);
  Level_Offset(f, sd);
  // The turned and the upright chain exclude each other. With fc 3 and no turned plate neither is
  // drawn, which leaves e'1 and the inclination mark.
  const bool turned = f.fc == 2 || f.tj == 2;
  if (f.fc != 3 && !turned) {
    Standard_Chain(f, sd);
    Plate_Names(f, sd);
  }
  if (turned) Turned_Chain(f, sd, ax);
  if (!Inclined(sd) || !(std::fabs(sd.alpha_b) > kTenthDegree)) return;
  const int x_m = turned ? sd.x_j : sd.x_j + sd.dir * (Sk_R(f.SC * sd.t_p) + Sk_R(f.SC * Layer(sd) / 2));
  Inclination_Mark(f, sd, x_m, true);
}

void Cleat_Names(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC;
  const ConnectionSide& s = *sd.s;
  const ProfileRecord& a = s.angle_profile;
  const int dir = sd.dir, x_j = sd.x_j, l_2 = Sk_R(SC * a.b_fo), t_f = Sk_R(SC * a.t_fo);
  const int l_1 = Sk_R(SC * a.h);
  int x_c = x_j + dir * (t_f + Sk_R(SC * s.bolts.head_height) + 40);
  const int y_leg = sd.y_r - l_2;
  if (sd.e1 > 0.1) {
    const int y = y_leg + Sk_R(SC * sd.e_o) - Sk_R(SC * sd.e1);
    Sk_Dim_V(f, x_c, y, y + Sk_R(SC * sd.e1), "e'1");
    x_c += dir * 30;  // away from the joint line, on either side
  }
  Sk_Dim_V(f, x_c, y_leg, y_leg + Sk_R(SC * sd.e_o), "eo");
  const int y_g = sd.y_r + Sk_R(SC * sd.h_j) + l_2, g = Sk_R(SC * sd.g_a);
  Dim_H(f, x_j, x_j + dir * g, y_g + 20, y_g + 10, y_g + 30, "");
  Sk_Text(f, x_j + dir * (g + 5), y_g + 18, "ga");
  // The rows on the leg along the beam are set out from its outer end. With l_1 = 100, e_t = 30
  // and p = 40 px, et spans 70 to 100 from the joint line and pt 30 to 70. One row gives et alone,
  // none gives neither, and more than two still name one pitch.
  const int n_t = std::clamp(s.angle_rows, 0, JOINT_MAX_ROWS), e_t = Sk_R(SC * s.angle_e);
  if (n_t >= 1) {
    int x_s = x_j + dir * (l_1 - e_t);
    if (n_t >= 2) {
      const int p = Sk_R(SC * s.angle_pitch), x_p = x_s - dir * p;
      Dim_H(f, x_p, x_p + dir * p, y_g, y_g - 10, y_g + 10, "pt");
      x_s = x_p + dir * p;
    }
    Dim_H(f, x_s, x_s + dir * e_t, y_g, y_g - 10, y_g + 10, "et");
  }
  const int px = x_j + dir * t_f, py = y_leg;
  Sk_Line(f, px, py, px + dir * 10, py - 15);
  Sk_Text(f, dir > 0 ? px + 10 : px - 70, py - 17, "Schenkel 2");
  const int qx = x_j + dir * l_1, qy = sd.y_r - Sk_R(SC * a.t_w);
  Sk_Line(f, qx, qy, qx + dir * 10, qy - 15);
  Sk_Text(f, dir > 0 ? qx - 10 : qx - 50, qy - 17, "Schenkel 1");
}

void Welded_Names(const SketchFrame& f, const SketchSide& sd) {
  const double SC = f.SC;
  const int dir = sd.dir, x_j = sd.x_j;
  if (sd.haunch_drawn && sd.L_v > 0.1) {
    // Where the beam lies on the column head the haunch hangs below h_j, hence the h_v added next.
    // y1 later takes the 20 px off again and so is the haunch's lower level, from which hv and the
    // angle mark are measured upwards.
    int y = sd.y_r + Sk_R(SC * sd.h_j) + 20;
    if (f.fc == 2 || f.tj == 2) y += Sk_R(SC * sd.h_v);
    const int L = Sk_R(SC * sd.L_v);
    Dim_H(f, x_j, x_j + dir * L, y, y - 10, y + 10, "Lv");
    const int y1 = y - 20;
    // At 30 % of its length the haunch's sloping edge has risen by 0.3·L_v·tan_v, so the mark sits
    // on that edge.
    Haunch_Mark(f, sd, x_j + dir * Sk_R(0.3 * SC * sd.L_v), y1 - Sk_R(0.3 * SC * sd.L_v * sd.tan_v));
    Sk_Dim_V(f, x_j + dir * L + dir * 20, y1, y1 - Sk_R(SC * sd.h_v), "hv");
  }
  // Unlike on an end-plate side, the inclined flag alone decides here; a slope under a tenth of a
  // degree gets the mark of a beam that does not rise.
  if (Inclined(sd)) Inclination_Mark(f, sd, x_j, false);
  if (f.fc != 2) return;
  const int x_t = x_j - dir * Sk_R(SC * f.h_c);
  const int y = Sk_R(SC * f.h_c * sd.tan_b) + sd.y_r + Sk_R(SC * sd.h_j * 0.5);
  Dim_H(f, x_t, x_t + dir * Sk_R(SC * sd.t_z), y, y - 10, y + 10, "tz");
}

}  // namespace

// A side of any other kind gets no names. The axes matter to the turned end-plate chain alone.
void Sketch_Draw_Dimension_Names(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax) {
  if (sd.kind == SIDE_END_PLATE) End_Plate_Names(f, sd, ax);
  else if (sd.kind == SIDE_FLANGE_ANGLE) Cleat_Names(f, sd);
  else if (sd.kind == SIDE_WELDED) Welded_Names(f, sd);
}
