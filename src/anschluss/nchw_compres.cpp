#include "anschluss/nchw_compres.h"

#include <algorithm>
#include <cmath>

#include "anschluss/gktable.h"
#include "anschluss/jointgroups.h"
#include "anschluss/jointstiff.h"
#include "core/constants.h"
#include "core/textutil.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

using jc::kTol;
constexpr double kN = 0.001;
constexpr double kTwoBoltFactor = 0.95;
constexpr double kLimitUsable = 1e10;
constexpr double kSharedShear = 1.0 - 1.0 / 1.4;  // EN 1993-1-8 Table 3.4: bolts also in tension
constexpr double kReduced = 0.9;

const char* P() { return g_oli_line_prefix; }
const char* Dot() { return g_oli_mult_dot; }

// How a tension component's rows are summed and printed.
struct RowSumKind {
  const char* sum;
  const char* group;
  bool beam_web;     // a row the end plate carries takes the bolts' limit
  bool group_table;  // the group table with the intermediate results
};

struct Side {
  const ConnectionModel* m;
  int side;
  const ConnectionSide& s;
  const SideResults& r;
  const ComponentResults& c;
  int rows;        // bolt rows in tension
  double z;        // inner lever arm
  double f;        // 0.95 with two bolts per row
  double limit;    // f·F_t,Rd of a row, COMPONENT_NO_LIMIT for none
};

// The tension rows' resistances R turned into one force about the
// compression centre: each row at most the bolts' limit, and the rows of
// every group of the side's table at most its resistance (EN 1993-1-8
// 6.2.7.2(8), from the top down); without a table the active rows together
// at most the group's resistance G.
double Row_Sum(const Side& x, int n, const RowSumKind& t, const double* R, double G, const int* active_bolts,
               OliDoc* doc, int detail) {
  const int m = std::clamp(x.rows, 0, RESULT_ROWS);
  int k = 0;
  for (int i = 0; i < m; ++i)
    if (active_bolts[i] > 0) ++k;
  const RowGroupTable* T = Row_Groups_Of(x.side, &x.c);
  const int layer = Row_Group_Layer(n);
  bool spans = false;
  if (T && layer >= 0)
    for (int a = 0; a < m && !spans; ++a)
      for (int b = a + 1; b < m && !spans; ++b) spans = T->F[layer][a][b] > kTol;
  const bool group = spans || (!T && k >= 2 && G > kTol);
  double r_i[RESULT_ROWS] = {};
  double capped[RESULT_ROWS] = {};
  double sum = 0.0;
  double S = 0.0;
  for (int i = 0; i < m; ++i) {
    double v = std::min(R[i], x.limit);
    // The beam web of a row that the end plate carries takes the bolts'
    // limit.
    if (t.beam_web && v < kTol && x.c.F_t_ep_Rd_row[i] > kTol && x.limit <= kLimitUsable) v = x.limit;
    r_i[i] = v;
    capped[i] = v;
    if (spans) {
      // Every group ending at row i: the row first, then, where the group
      // resists less than the rows above already carry, those rows from
      // the lowest upward.
      for (int a = i - 1; a >= 0; --a) {
        const double F_g = T->F[layer][a][i];
        if (F_g > kTol) Row_Groups_Fit(capped, a, i, F_g);
      }
    } else if (group && active_bolts[i] > 0) {
      S += v;
      if (S > G) {
        capped[i] = std::max(v + G - S, 0.0);
        S = G;
      }
    }
  }
  for (int i = 0; i < m; ++i) sum += capped[i] * x.r.h_r[i];
  const double F = x.z > kTol ? sum / x.z : 0.0;
  if (!doc || !(F > kTol)) return F;
  if (t.group_table && group && detail) {
    Oli_Write_Text(doc, "%sGruppentragfähigkeit nach EC 3-1-8, %s:\n", P(),
                   g_ec3_edition == 0 ? "6.2.7.2(8)" : "B.3.2.2(8)");
    for (int i = 0; i < m; ++i) {
      Oli_Write_Text(doc, "%s╬tF╬\\Rd,%d╬r = min(%.2lf,%.2lf) = %.2lf kN", P(), i + 1, R[i] * kN,
                     std::min(x.limit, COMPONENT_NO_LIMIT) * kN, r_i[i] * kN);
      if (active_bolts[i] > 0) {
        Oli_Write_Text(doc, "  ê  Gruppe");
        if (capped[i] < r_i[i] && !spans)
          Oli_Write_Text(doc, "  (▓F╬\\Rd,i╬r = %.1lf kN): F╬\\Rd,%d╬r = %.2lf kN", G * kN, i + 1, capped[i] * kN);
        else if (capped[i] < r_i[i])
          Oli_Write_Text(doc, ": F╬\\Rd,%d╬r = %.2lf kN", i + 1, capped[i] * kN);
      }
      Oli_Write_Text(doc, ", h╬\\i╬r = %.1lf mm\n", x.r.h_r[i]);
    }
    Oli_Write_Text(doc, "%s╬tGesamt: ▓(F╬\\Rd,i╬r%sh╬\\i╬r)/z = %.2lf/%.1lf = %.2lf kN\n", P(), Dot(), sum * kN, x.z,
                   F * kN);
    Oli_Write_Text(doc, "%s╬t", P());
  }
  Oli_Write_Text(doc, "%sF╬\\Rd╬r = ", P());
  if (group)
    Oli_Write_Text(doc, "min(%s%s = %.1lf kN", t.sum, t.group, F * kN);
  else
    Oli_Write_Text(doc, "%s = %.1lf kN", t.sum, F * kN);
  return F;
}

void Line(OliDoc* doc, double F, const char* symbol) {
  if (doc && F > kTol) Oli_Write_Text(doc, "%sF╬\\Rd╬r = %s = %.1lf kN", P(), symbol, F * kN);
}

// The last n_v rows of the end plate carry the shear.
int First_Shear_Row(const Side& x, int n_v) { return std::max(std::clamp(x.s.bolt_rows, 0, RESULT_ROWS) - n_v, 0); }

double Bolts_In_Shear(const Side& x, OliDoc* doc) {
  const int n_v = std::min(x.r.n_b, RESULT_ROWS);
  if (n_v < 1) return 0.0;
  const int w = x.s.bolts_per_row > 0 ? x.s.bolts_per_row : 2;
  const double F_v = x.c.F_v_bolts_Rd;
  double rho = 1.0, sum = 0.0;
  if (x.m->simplified_shear_resistance) {
    sum = n_v * F_v;  // each shear row with its w bolts
    if (x.s.side_kind == SIDE_END_PLATE) rho = kSharedShear;
  } else {
    const int first = First_Shear_Row(x, n_v);
    for (int i = first; i < first + n_v && i < RESULT_ROWS; ++i) sum += x.r.shear_bolts_row[i] * F_v / w;
  }
  const double F = rho * sum / n_v;
  if (doc && F > kTol) {
    Oli_Write_Text(doc, "%sF╬\\Rd╬r = ", P());
    if (rho < kReduced) Oli_Write_Text(doc, "(1-1/1.4)%s", Dot());
    if (n_v < 2)
      Oli_Write_Text(doc, "F╬\\v,Rd╬r");
    else
      Oli_Write_Text(doc, "▓F╬\\v,Rd╬r/%d", n_v);
    Oli_Write_Text(doc, " = %.1lf kN", F * kN);
    if (rho > kReduced && x.r.flange_force_case != 1) Oli_Write_Text(doc, " (ohne Abscheren mit Zug)");
  }
  return F;
}

double Bearing(const Side& x, int p, OliDoc* doc) {
  const int kind = x.s.side_kind;
  const bool angles_or_plates = kind == SIDE_FLANGE_ANGLE || kind == SIDE_SPLICE_PLATES;
  if (p == 0) {
    if (kind == SIDE_END_PLATE) {
      const int n_v = std::min(x.r.n_b, RESULT_ROWS);
      if (n_v < 1) return 0.0;
      const int first = First_Shear_Row(x, n_v);
      double sum = 0.0;
      for (int i = first; i < first + n_v && i < RESULT_ROWS; ++i) sum += x.c.F_b_Rd_row[i];
      const double F = sum / n_v;
      if (doc && F > kTol) {
        Oli_Write_Text(doc, "%sF╬\\Rd╬r = ", P());
        if (n_v < 2)
          Oli_Write_Text(doc, "F╬\\b,Rd╬r");
        else
          Oli_Write_Text(doc, "▓F╬\\b,Rd╬r/%d", n_v);
        Oli_Write_Text(doc, " = %.1lf kN", F * kN);
      }
      return F;
    }
    if (kind == SIDE_FLANGE_ANGLE) {
      Line(doc, x.c.F_b_cleat_column_Rd, "▓F╬\\b,Rd╬r");
      return x.c.F_b_cleat_column_Rd;
    }
    return 0.0;
  }
  if (p == 1 && kind == SIDE_END_PLATE) {
    Line(doc, x.r.V_ep_Rd, "V╬\\ep,Rd╬r");
    return x.r.V_ep_Rd;
  }
  if (p == 1 && kind == SIDE_WELDED) {
    Line(doc, x.r.V_cf_Rd, "V╬\\cf,Rd╬r");
    return x.r.V_cf_Rd;
  }
  if (p == 2 && (kind == SIDE_WELDED || kind == SIDE_END_PLATE)) {
    Line(doc, x.r.V_bw_Rd, "V╬\\bw,Rd╬r");
    return x.r.V_bw_Rd;
  }
  if ((p == 1 || p == 2) && angles_or_plates) {
    Line(doc, x.c.F_b_cleat_beam_Rd, "▓F╬\\b,Rd╬r");
    return x.c.F_b_cleat_beam_Rd;
  }
  return 0.0;
}

double By_Position(double v0, double v1, double v2, int p) { return p == 0 ? v0 : p == 1 ? v1 : p == 2 ? v2 : 0.0; }

// The side of a component the driver computed; 0 without one.
template <class Body>
double With_Side(int n, int p, const ConnectionModel* m, int side, const SideResults* r, Body body) {
  if (!m || !r || side < 0 || side > 1 || n < 1 || p < 0 || p > 2) return 0.0;
  if (!(r->components_mask & Gk_Bit(n))) return 0.0;
  const ConnectionSide& s = m->side[side];
  const ComponentResults& c = r->components;
  const double f = s.bolts_per_row == 2 ? kTwoBoltFactor : 1.0;
  double limit = f * c.F_t_bolts_Rd;
  if (limit < kTol) limit = COMPONENT_NO_LIMIT;
  const Side x{
      m, side, s, *r, c, Joint_Lever_Arm_Rows(m, r), Joint_Inner_Lever_Arm(m, side, r, nullptr, nullptr, nullptr, 0),
      f, limit};
  return body(x);
}

constexpr RowSumKind kColumnWebRows = {"▓F╬\\t,wc,Rd,i╬r", ", F╬\\t,wc,Rd╬r)", false, false};
constexpr RowSumKind kColumnFlangeRows = {"▓F╬\\t,fc,Rd,i╬r", ", F╬\\t,fc,Rd╬r)", false, false};
constexpr RowSumKind kEndPlateRows = {"▓F╬\\t,ep,Rd,i╬r", ", F╬\\t,ep,Rd╬r)", false, true};
constexpr RowSumKind kBeamWebRows = {"▓F╬\\t,wb,Rd,i╬r", ", F╬\\t,wb,Rd╬r)", true, false};

// The column's tension components: the rows of an end plate, the one value
// of a welded side, the cleat's row.
double Column_Tension(const Side& x, int n, int p, const RowSumKind& t, double single, const double* rows,
                      const char* symbol, OliDoc* doc, int detail) {
  if (p != 0) return 0.0;
  const int kind = x.s.side_kind;
  if (kind == SIDE_END_PLATE) return Row_Sum(x, n, t, rows, single, x.c.fc_bolts_row, doc, detail);
  double F = 0.0;
  if (kind == SIDE_WELDED) F = single;
  if (kind == SIDE_FLANGE_ANGLE) F = rows[0];
  Line(doc, F, symbol);
  return F;
}

}  // namespace

double Nchw_Resistance_Web_Panel(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc,
                                 int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    if (p != 0) return 0.0;
    const double F = x.c.V_wp_Rd;
    if (doc && F > kTol) Oli_Write_Text(doc, "%sF╬\\Rd╬r = V╬\\wp,Rd╬r%s = %.1lf kN", P(), "", F * kN);
    return F;
  });
}

double Nchw_Resistance_Column_Web_Compression(int n, int p, const ConnectionModel* m, int side, const SideResults* r,
                                              OliDoc* doc, int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    const double F = By_Position(x.c.F_c_wc_Rd_lower, x.c.F_c_wc_Rd_upper, 0.0, p);
    Line(doc, F, "F╬\\c,w,Rd╬r");
    return F;
  });
}

double Nchw_Resistance_Column_Web_Tension(int n, int p, const ConnectionModel* m, int side, const SideResults* r,
                                          OliDoc* doc, int detail) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    return Column_Tension(x, n, p, kColumnWebRows, x.c.F_t_wc_Rd, x.c.F_t_wc_Rd_row, "F╬\\t,wc,Rd╬r", doc, detail);
  });
}

double Nchw_Resistance_Column_Flange(int n, int p, const ConnectionModel* m, int side, const SideResults* r,
                                     OliDoc* doc, int detail) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    return Column_Tension(x, n, p, kColumnFlangeRows, x.c.F_t_fc_Rd, x.c.F_t_fc_Rd_row, "F╬\\fc,Rd╬r", doc, detail);
  });
}

double Nchw_Resistance_End_Plate(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc,
                                 int detail) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    return p == 0 ? Row_Sum(x, n, kEndPlateRows, x.c.F_t_ep_Rd_row, x.c.F_t_ep_Rd, x.c.ep_bolts_row, doc, detail) : 0.0;
  });
}

double Nchw_Resistance_Flange_Cleat(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc,
                                    int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    if (p != 0) return 0.0;
    const double F = std::min(x.c.F_t_cleat_Rd, x.limit);
    if (doc && F > kTol) {
      Oli_Write_Text(doc, "%sF╬\\Rd╬r = F╬\\t,fa,Rd╬r = %.1lf kN", P(), F * kN);
      if (x.limit < x.c.F_t_cleat_Rd) {
        if (x.f < 1.0)
          Oli_Write_Text(doc, " (¾ 0.95%sF╬\\t,Rd╬r)", Dot());
        else
          Oli_Write_Text(doc, " (¾ F╬\\t,Rd╬r)");
      }
    }
    return F;
  });
}

double Nchw_Resistance_Beam_Compression(int n, int p, const ConnectionModel* m, int side, const SideResults* r,
                                        OliDoc* doc, int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    double F = 0.0;
    if (p == 1) {
      F = x.c.V_pl_Rd;
      Line(doc, F, "V╬\\pl,Rd╬r/2");
    } else {
      F = By_Position(x.c.F_c_fb_Rd_lower, 0.0, x.c.F_c_fb_Rd_upper, p);
      Line(doc, F, "F╬\\c,f,Rd╬r");
    }
    return F;
  });
}

double Nchw_Resistance_Beam_Web_Tension(int n, int p, const ConnectionModel* m, int side, const SideResults* r,
                                        OliDoc* doc, int detail) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    return p == 0 ? Row_Sum(x, n, kBeamWebRows, x.c.F_t_wb_Rd_row, x.c.F_t_wb_Rd, x.c.ep_bolts_row, doc, detail) : 0.0;
  });
}

double Nchw_Resistance_Plate(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc, int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    double F = 0.0;
    if (p == 0) {
      F = x.c.F_t_plate_Rd;
      Line(doc, F, "F╬\\t,b,Rd╬r");
    } else if (p == 1) {
      F = x.c.F_c_b_plate_Rd;
      Line(doc, F, "F╬\\c,b,Rd╬r");
    }
    return F;
  });
}

double Nchw_Resistance_Bolts_Tension(int n, int p, const ConnectionModel* m, int side, const SideResults* r,
                                     OliDoc* doc, int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    if (p != 0) return 0.0;
    const int w = x.s.bolts_per_row > 0 ? x.s.bolts_per_row : 2;
    const int rows = std::clamp(x.rows, 0, RESULT_ROWS);
    double bolts = 0.0;
    for (int i = 0; i < rows; ++i) bolts += x.r.tension_bolts_row[i];
    const double F = bolts * x.f * x.c.F_t_bolts_Rd / w;
    if (doc && F > kTol) {
      // The factor as it was applied: 0.95 only with two bolts per row.
      if (x.f < 1.0)
        Oli_Write_Text(doc, "%sF╬\\Rd╬r = ▓0.95%sF╬\\t,Rd,i╬r = %.1lf kN", P(), Dot(), F * kN);
      else
        Oli_Write_Text(doc, "%sF╬\\Rd╬r = ▓F╬\\t,Rd,i╬r = %.1lf kN", P(), F * kN);
    }
    return F;
  });
}

double Nchw_Resistance_Bolts_Shear(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc,
                                   int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) { return p == 0 ? Bolts_In_Shear(x, doc) : 0.0; });
}

double Nchw_Resistance_Bearing(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc,
                               int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) { return Bearing(x, p, doc); });
}

double Nchw_Resistance_Layer(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc, int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    if (p != 0) return 0.0;
    Line(doc, x.c.F_c_e_Rd, "F╬\\c,e,Rd╬r");
    return x.c.F_c_e_Rd;
  });
}

double Nchw_Resistance_Welds(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc, int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    const double F = By_Position(x.c.F_w_b_w_Rd, x.c.F_w_Rd_upper, x.c.F_w_Rd_lower, p);
    Line(doc, F, "F╬\\w,Rd╬r");
    return F;
  });
}

double Nchw_Resistance_Haunch(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc,
                              int) {
  return With_Side(n, p, m, side, r, [&](const Side& x) {
    if (p != 0) return 0.0;
    Line(doc, x.c.F_c_v_Rd_lower, "F╬\\c,v,Rd╬r");
    return x.c.F_c_v_Rd_lower;
  });
}

double Nchw_Component_Resistance(int n, int p, const ConnectionModel* m, int side, const SideResults* r, OliDoc* doc,
                                 int detail) {
  const GkComponent* row = Gk_Component(n);
  return row && row->resistance ? row->resistance(n, p, m, side, r, doc, detail) : 0.0;
}
