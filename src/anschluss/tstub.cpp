/*
 * Works out how much length of a T-stub flange one bolt row or a group of rows may count on, for a
 * column flange, an end plate between the beam flanges or its extended part.
 * Tstub_Effective_Lengths drives the work: it lets Tstub_Check_Distances normalise the record and
 * test the distances, copies the geometry into a TstubRowLengths, runs the yield-line patterns for
 * the row positions present and stores l_eff_1 and l_eff_2 in the record. Rows beside a stiffener
 * also need alpha, taken from a closed form or from the curves of Figure 6.11, depending on
 * g_ec3_edition. The patterns print their own formulas as they compute, so a null report or a
 * detail of 0 makes the same path silent. Lengths are in mm.
 */
#include "anschluss/tstub.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "anschluss/gkcommon.h"
#include "core/constants.h"
#include "core/ctools.h"
#include "core/jc_assert.h"
#include "core/textutil.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "platform/kvrowin.h"

namespace {

using jc::kTol;
// Above this an optional length (e1, w) counts as entered; at or below it the formulas for a
// missing value are used. It also serves as the margin that keeps the printout from announcing a
// cap that changes nothing.
constexpr double kGiven = jc::kGivenLength;
using jc::kPi;
constexpr double kInvSqrt2 = 0.7071067811865475;
// 0.8·sqrt(2) of the weld leg at a stiffener.
constexpr double kWeldLeg = 1.1313708498984762;

// Figure 6.11 as a family of curves of constant alpha (EN 1993-1-8
// 6.2.6.4.3, 6.2.6.5): each runs flat at lambda_1,lim = 1.25/(alpha - 2.75)
// (there alpha·m = 4m + 1.25e, exact) from lambda_2,lim = alpha·lambda_1,lim/2
// on, and rises below it as
//   lambda_1 = lambda_1,lim + (1 - lambda_1,lim)·(1 - lambda_2/lambda_2,lim)^k.
// Zoetemeijer's description takes k = alpha/sqrt(2); it reads the curves near
// alpha = 8 too far left: at lambda_1 = 0.34, lambda_2 = 0.31 it gives 7.79
// where the chart reads 7.5 (SCI P398, worked example C.1: the end-plate row
// below the tension flange). Above alpha = 6.3 the steeper k = 0.115·alpha^1.98 passes that
// reading (7.47); below, alpha/sqrt(2) holds. k is never below alpha/sqrt(2),
// so the chart is never read above Zoetemeijer's curves.
constexpr double kAlphaMin = 4.45;
constexpr double kAlphaMax = 8.0;
// Both exponents are computed and the larger one is used, so the switch between them needs no
// branch. At alpha = 8 the steep one gives 0.115·8^1.98 = 7.06 against 8/sqrt(2) = 5.66 and wins;
// at alpha = 4.45 it gives about 2.21 against 3.15 and loses.
constexpr double kSteepFactor = 0.115;
constexpr double kSteepPower = 1.98;

// Figure 6.11 digitised: lambda_1 on the curves of these alphas for lambda_2
// = 0.0, 0.1, ... 1.4; -1 where a curve has no point.
constexpr double kChartAlpha[9] = {8, 7, 6.2832, 6, 5.5, 5, 4.75, 4.5, 4.45};
// Rows are steps of 0.1 in lambda_2, columns follow kChartAlpha from 8 down to 4.45. Within a row
// the filled values rise from left to right, and the -1 entries stand at the right end; the column
// search in Tstub_Alpha_From_Chart relies on that order, so a new curve has to be inserted at its
// place in both arrays.
constexpr double kChart[15][9] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.50, 0.60, 0.68, 0.73, 0.80, 0.84, 0.90, -1},
    {0.29, 0.40, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.30, 0.40, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.40, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.70, 0.73},
};

// Labels of the three ways to alpha.
constexpr const char* kLabelComputed = " (berechnet)";
constexpr const char* kLabelChart = " (s. Bild 6.11)";
constexpr const char* kLabelScan = " (Kurvengleichung nach Verfahren 2 (Fachbuch))";

// The exponent k of the curve alpha (see above).
double Curve_Exponent(double alpha) {
  return std::max(alpha * kInvSqrt2, kSteepFactor * std::pow(alpha, kSteepPower));
}

// lambda_1 on the curve alpha of Figure 6.11 at lambda_2; the power term
// holds below lambda_2,lim - margin.
double Curve_Lambda_1(double alpha, double lambda_2, double margin) {
  // alpha has to stay above 2.75, where the divisor vanishes; the callers start at 4.45 or at
  // 2.76. For alpha = 8 the flat part lies at lambda_1 = 1.25/5.25 = 0.238 and begins at lambda_2
  // = 8·0.238/2 = 0.952; for alpha = 4.45 the two are 0.735 and 1.636.
  double l1_lim = 1.25 / (alpha - 2.75);
  double l2_lim = alpha * l1_lim / 2.0;
  // The comparison keeps the base of the power positive, since a negative base with a fractional
  // exponent would give NaN. At lambda_2 = 0 the base is 1 and the curve starts at lambda_1 = 1,
  // whatever alpha is.
  if (lambda_2 < l2_lim - margin)
    return l1_lim + (1.0 - l1_lim) * std::pow((l2_lim - lambda_2) / l2_lim, Curve_Exponent(alpha));
  return l1_lim;
}

// lambda_1 of a chart column at lambda_2 between rows row - 1 and row.
double Chart_Value(int column, int row, double lambda_2) {
  // row must be at least 1 because the row before it is read too, and both entries must be filled:
  // a -1 would be interpolated like a real value. The caller skips such columns first. For row 4
  // and column 0 the segment runs from (0.3, 0.29) to (0.4, 0.24).
  double y = 0.0;
  Interpolate_On_Segment(0.1 * (row - 1), kChart[row - 1][column], 0.1 * row, kChart[row][column], lambda_2, &y);
  return y;
}

// A formula line of a pattern, written when the patterns print.
struct Lines {
  // Label indents the paragraph and the destructor takes the indent back, so a pattern that
  // returns early because alpha was not found still leaves the indent as it was. Only one indent
  // is undone, therefore a pattern may call Label once per object.
  OliDoc* report;
  int detail;
  bool indented = false;
  bool On() const { return report && detail >= 1; }
  // The format must hold exactly one %s, which receives the line prefix. This applies to the label
  // strings in PlateLengthTexts as well, since they are passed through here.
  void Label(const char* format) {
    if (!On()) return;
    Oli_Write_Text(report, format, g_oli_line_prefix);
    if (detail >= 2) {
      Gk_Indent(0.3);
      indented = true;
    }
  }
  ~Lines() {
    if (indented) Gk_Indent(-0.3);
  }
};

// Runs before each pattern, so a pattern that gives up early leaves zeros and not the lengths of
// the row computed before it. It also means that results have to be copied out before the same
// structure is used for the next row, as Compute_Group does.
void Clear_Results(TstubRowLengths* L) {
  L->alpha = 0.0;
  L->l_nc_i = L->l_cp_i = 0.0;
  L->l_nc_si = L->l_cp_si = 0.0;
  L->l_nc_a = L->l_cp_a = 0.0;
  L->l_nc_sa = L->l_cp_sa = 0.0;
}

double Min3(double a, double b, double c) { return std::min(a, std::min(b, c)); }

}  // namespace

// Clears by position: whatever is declared before the member flange is zeroed, whatever follows
// survives. Moving a field across that boundary, or placing a new one, decides whether a reset
// wipes it. The defaults are set after the clearing because a plain zero would mean no row at all.
void Tstub_Reset_Geometry(TstubRecord* r) {
  if (JC_NEVER(!r)) return;
  // Only the head: the tension part of the record stays.
  std::memset(static_cast<void*>(r), 0, offsetof(TstubRecord, flange));
  r->rows = 1;
  r->four_bolt_method = TSTUB_FOUR_BOLTS_TEXTBOOK;
  r->distance_check_mode = TSTUB_CHECK_REFUSE;
}

// The extended part simply hands back m1. Otherwise an entered m_user of at least kTol wins over
// the geometry, and only without one is m derived: b_f = 200, t_w = 10, w_s = 15 and e = 40 give
// 95 - 15 - 40 = 40 mm. A result of zero or below is still returned, with a failure mark in the
// printout at detail 2, so the caller has to test it.
double Tstub_Bolt_Distance_M(int kind, double b_f, double t_w, double w_s, double e, double m1, double m_user,
                             OliDoc* report, int detail) {
  const char* p = g_oli_line_prefix;
  if (kind == TSTUB_EXTENDED) {
    if (report && detail >= 2)
      Oli_Write_Text(report, "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n", p, m1);
    return m1;
  }
  if (m_user >= kTol) return m_user;
  double m = 0.5 * (b_f - t_w) - w_s - e;
  // Rounding noise around zero is flattened, otherwise a tiny negative m would be printed as -0.0.
  if (std::fabs(m) < kTol) m = 0.0;
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%sAbstand der Schraubenachse vom Stummelsteg m = ", p);
    if (detail >= 2) Oli_Write_Text(report, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = ", g_oli_mult_dot);
    Oli_Write_Text(report, "%.1lf mm", m);
    if (detail >= 2) Oli_Write_Text(report, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm", e, w_s);
    Oli_Write_Text(report, "\n");
    if (detail >= 2 && m < kTol) Oli_Write_Text(report, "%sAbstand m ¾ 0  ê  Fehler %s\n", p, Verdict_Failure_Mark());
  }
  return m;
}

// Gives the distance that counts when two plates of different width are bolted together on a
// common axis. With e = 50 on a plate 300 wide and a second plate 260 wide, the narrower edge lies
// 20 mm further in and e_min is 30 mm. A b_narrow below kTol stands for no second plate and leaves
// e unchanged. The result may be zero or negative if the bolt lies on or beyond the narrower
// plate's edge.
double Tstub_Edge_Distance_Emin(int kind, double b_wide, double b_narrow, double e, double e1, OliDoc* report,
                                int detail) {
  const char* p = g_oli_line_prefix;
  if (kind == TSTUB_EXTENDED) {
    if (report && detail >= 2) {
      Oli_Write_Text(report, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n", p, e1);
      if (e1 < kTol) Oli_Write_Text(report, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n", p, Verdict_Failure_Mark());
    }
    return e1;
  }
  double e_min = e;
  // The narrower of two connected plates governs.
  if (b_narrow >= kTol && b_narrow < b_wide) e_min = e - 0.5 * (b_wide - b_narrow);
  if (std::fabs(e_min) < kTol) e_min = 0.0;
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = %.1lf mm\n", p, e_min);
    if (detail >= 2 && e_min < kTol)
      Oli_Write_Text(report, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n", p, Verdict_Failure_Mark());
  }
  return e_min;
}

// Reads alpha from the digitised table and returns -1 outside its range, that is for lambda_1
// above 0.9 or lambda_2 outside 0.02 to 1.4. Inside, the answer lies between 4.45 and 8.
double Tstub_Alpha_From_Chart(double lambda_1, double lambda_2) {
  if (lambda_1 > 0.9 || lambda_2 < 0.02 || lambda_2 > 1.4) return -1.0;
  int row = 14;
  // Finds the first table row above lambda_2, so the point lies between row - 1 and row. Values
  // from 1.3 on fall through to the preset 14, the last row.
  for (int r = 1; r <= 13; ++r) {
    if (lambda_2 < 0.1 * r) {
      row = r;
      break;
    }
  }
  // 0.23 is the smallest value in the table, so a point left of the alpha = 8 curve is moved onto
  // its flat end and reads as 8 rather than as no result.
  const double l1 = std::max(lambda_1, 0.23);
  double alpha = -1.0;
  // Columns run from alpha = 8 downwards while lambda_1 rises, so the first column lying right of
  // the point closes the bracket with the one before it. For lambda_2 = 0.45 and lambda_1 = 0.37
  // the row is 5; the curve for 7 lies at 0.30 to 0.34 and the curve for 6.2832 at 0.40 to 0.44,
  // so alpha comes from between these two.
  for (int c = 0; c < 9 && alpha < 0.0; ++c) {
    if (kChart[row][c] < 0.0 || kChart[row - 1][c] < 0.0) continue;
    double value = Chart_Value(c, row, lambda_2);
    // A point within 0.01 of a curve takes that curve's alpha directly, about the width to which
    // the table is rounded. The result therefore has small steps next to the curves and is not
    // smooth in lambda_1.
    if (std::fabs(value - l1) <= 0.01) {
      alpha = kChartAlpha[c];
    } else if (l1 < value) {
      if (c == 0) {
        alpha = kChartAlpha[0];
      } else {
        double previous = Chart_Value(c - 1, row, lambda_2);
        if (previous > 0.01) {
          Interpolate_On_Segment(previous, kChartAlpha[c - 1], value, kChartAlpha[c], l1, &alpha);
        }
      }
    }
  }
  if (alpha < 0.0) alpha = 4.45;
  return std::clamp(alpha, 4.45, 8.0);
}

// Tries alpha from 2.76 to about 12.76 in steps of 0.0001 and stops at the first curve within
// 0.0001 of lambda_1; failing that, the closest curve is accepted if it is within kTol, else -1 is
// returned. The start lies just above 2.75, where the curve equation has its pole. Unlike the
// table, the answer is not limited to 4.45 to 8.
double Tstub_Alpha_Scan(double lambda_1, double lambda_2) {
  double best = 1000.0;
  double best_alpha = -1.0;
  for (int k = 0; k < 100000; ++k) {
    double alpha = 2.76 + 0.0001 * k;
    double d = std::fabs(Curve_Lambda_1(alpha, lambda_2, kTol) - lambda_1);
    if (d < best) {
      best = d;
      best_alpha = alpha;
      if (d < 0.0001) return alpha;
    }
  }
  return best < kTol ? best_alpha : -1.0;
}

namespace {

// alpha of the 2010 chart for lambda_1 and lambda_2, with the label of the
// way it was found; below 0 when none. The search takes up to a hundred
// steps with a power each, and every combination asks it again for the same
// rows: the last answers are kept by their exact arguments.
double Chart_Alpha_Computed(double lambda_1, double lambda_2, const char** label) {
  double alpha = -1.0;
  *label = kLabelComputed;
  // lambda_1 falls as alpha rises on every vertical of the chart: right of
  // the 4.45 curve 4.45, left of the 8 curve 8, else halve between them.
  if (lambda_1 >= Curve_Lambda_1(kAlphaMin, lambda_2, 0.0)) {
    alpha = kAlphaMin;
  } else if (lambda_1 <= Curve_Lambda_1(kAlphaMax, lambda_2, 0.0)) {
    alpha = kAlphaMax;
  } else {
    // The curve of low always lies right of the point and the curve of high left of it. For
    // lambda_1 = 0.34 and lambda_2 = 0.31 the first middle is 6.225, whose curve stays above
    // 0.359; that is more than 0.34, so low moves up to 6.225 and the search closes in on 7.47.
    // The width starts at 3.55 and falls below 1e-10 after 36 halvings, well within the 100 steps.
    double low = kAlphaMin;
    double high = kAlphaMax;
    for (int i = 0; i < 100; ++i) {
      double mid = 0.5 * (low + high);
      double on_curve = Curve_Lambda_1(mid, lambda_2, 0.0);
      // Halved to the end: a stop at a tolerance in lambda_1 could land
      // above the curve's alpha.
      if (on_curve == lambda_1 || high - low < 1e-10) {
        alpha = mid;
        break;
      }
      if (on_curve > lambda_1)
        low = mid;
      else
        high = mid;
    }
  }
  if (alpha < 0.0) {
    alpha = Tstub_Alpha_From_Chart(lambda_1, lambda_2);
    *label = kLabelChart;
  }
  if (alpha < 0.0) {
    alpha = Tstub_Alpha_Scan(lambda_1, lambda_2);
    *label = kLabelScan;
  }
  return alpha;
}

// One remembered answer. A null label marks a slot that was never filled, which is why the lookup
// tests it before comparing the arguments; otherwise the zeros of an empty slot could match a real
// request.
struct Kept_Alpha {
  double lambda_1 = 0.0, lambda_2 = 0.0, alpha = 0.0;
  const char* label = nullptr;
};
// The answer depends on the two arguments and on constants only, not on the rule edition or the
// printing, so an entry never goes stale. If the curves ever come to depend on a setting, that
// setting has to become part of the key.
constexpr int kKeptAlphas = 16;
Kept_Alpha s_kept_alphas[kKeptAlphas];
int s_next_kept_alpha = 0;

double Chart_Alpha(double lambda_1, double lambda_2, const char** label) {
  // The arguments are compared bit by bit, not within a tolerance, so a remembered alpha is
  // exactly the one a fresh search would give and the results do not depend on what was computed
  // earlier.
  for (const Kept_Alpha& k : s_kept_alphas) {
    if (k.label && std::memcmp(&k.lambda_1, &lambda_1, sizeof lambda_1) == 0 &&
        std::memcmp(&k.lambda_2, &lambda_2, sizeof lambda_2) == 0) {
      *label = k.label;
      return k.alpha;
    }
  }
  Kept_Alpha k;
  k.lambda_1 = lambda_1;
  k.lambda_2 = lambda_2;
  k.alpha = Chart_Alpha_Computed(lambda_1, lambda_2, &k.label);
  s_kept_alphas[s_next_kept_alpha] = k;
  // The slots are filled in a circle, so once all 16 are in use the entry stored longest ago is
  // replaced. A hit does not renew an entry.
  s_next_kept_alpha = (s_next_kept_alpha + 1) % kKeptAlphas;
  *label = k.label;
  return k.alpha;
}

}  // namespace

// Returns alpha for a row at distance m2 from a stiffener. There are two failure values: -1 when m
// or e is below kTol, returned without a line in the printout, and 0 in the closed form when m2 is
// not positive. Callers therefore test for alpha below kTol and not for a particular value.
double Tstub_Alpha_Factor(OliDoc* report, int detail, double m, double e, double m2) {
  if (m < kTol || e < kTol) return -1.0;
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const double lambda_1 = m / (m + e);
  const double lambda_2 = m2 / (m + e);

  if (g_ec3_edition) {
    // The closed form of the 2025 rules.
    if (m2 <= kTol) {
      if (report && detail >= 1)
        Oli_Write_Text(report, "%sBeiwert ║ für ausgesteifte Stützenflansche/Stirnbleche nicht ermittelbar !\n", p);
      return 0.0;
    }
    double I = 4.0 + 1.25 * e / m;
    double J = 4.0 + 1.67 * (e / m) * std::pow(m / m2, 2.0 / 3.0);
    // J is capped at 8; alpha is never below I, the value of a row away from
    // any stiffener, so an I above 8 stays.
    double alpha = std::max(I, std::min(J, 8.0));
    if (report && detail >= 1) {
      Oli_Write_Text(report, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche", p);
      if (detail >= 2) {
        Oli_Write_Text(report, ":\n");
        Gk_Indent(0.3);
        Oli_Write_Text(report, "%s║ = 4+1.67%se/m%s(m/m╬\\2╬r)╬/2/3╬r = %.2lf", p, dot, dot, J);
        if (J > 8.0 + kGiven) Oli_Write_Text(report, " > %.0lf  ê  ║ = %.0lf", 8.0, 8.0);
        if (I > std::min(J, 8.0) + kGiven) Oli_Write_Text(report, " < 4+1.25%se/m = %.2lf  ê  ║ = %.2lf", dot, I, I);
        Oli_Write_Text(report, ", e = %.1lf mm, m = %.1lf mm, m╬\\2╬r = %.1lf mm\n", e, m, m2);
        Gk_Indent(-0.3);
      } else {
        Oli_Write_Text(report, " ║ = %.2lf\n", alpha);
      }
    }
    return alpha;
  }

  // The chart of the 2010 rules through its curves.
  const char* label = kLabelComputed;
  // With m = 40, e = 50 and m2 = 30 the chart is entered at lambda_1 = 40/90 = 0.444 and lambda_2
  // = 30/90 = 0.333. The label tells which way led to the value and is used only for the wording
  // below.
  const double alpha = Chart_Alpha(lambda_1, lambda_2, &label);

  if (!report) return alpha;  // null report: the caller computes without printing
  if (alpha < 0.0) {
    if (detail >= 1) {
      Oli_Write_Text(report, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche", p);
      if (detail >= 2) {
        Oli_Write_Text(report, ":\n");
        Gk_Indent(0.3);
        Oli_Write_Text(report, "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf", p,
                       lambda_1, lambda_2);
      }
      Oli_Write_Text(report, "\n%sBeiwert ║ nicht ermittelbar !\n", p);
      if (detail >= 2) Gk_Indent(-0.3);
    } else {
      Oli_Write_Text(report, "%sBeiwert ║ für ausgesteifte Stützenflansche/Stirnbleche nicht ermittelbar !\n", p);
    }
    return alpha;
  }
  if (detail >= 1) {
    Oli_Write_Text(report, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche", p);
    if (detail >= 2) {
      Oli_Write_Text(report, ":\n");
      Gk_Indent(0.3);
      Oli_Write_Text(report, "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf\n", p,
                     lambda_1, lambda_2);
    }
    // The reader sees which chart point was read, whichever way it was found.
    const char* lead = detail >= 2 ? p : " ";
    // Compares the pointers, not the texts. This works because the label handed back is one of the
    // three constants, also when it comes from a kept slot; a copied string would not be
    // recognised here.
    if (label == kLabelComputed)
      Oli_Write_Text(report, "%s║ = %.2lf aus Bild 6.11 mit ┼╬\\1╬r = %.3lf, ┼╬\\2╬r = %.3lf\n", lead, alpha, lambda_1,
                     lambda_2);
    else
      Oli_Write_Text(report, "%s║ = %.2lf%s\n", lead, alpha, label);
    if (detail >= 2) Gk_Indent(-0.3);
  }
  return alpha;
}

namespace {

// What every distance check of a T-stub reads: the record, its kind, the
// washer diameter, where the lines go and their prefixes.
struct DistanceCheck {
  TstubRecord* r;
  int kind;
  // half is d_p/2, the least distance from a bolt axis to an edge or a connection; the full d_p is
  // the least distance between two rows. p goes in front of report lines, bp opens a message box
  // and rp follows p in a report line. bp and rp stay empty when nothing is to be shown.
  double d_p, half;
  OliDoc* report;
  bool boxes, group, four;
  const char *p, *bp, *rp;
};

// A distance exactly at the limit passes, and so does one short of it by no more than kTol, so
// that rounding in a derived distance does not refuse a row.
bool Below(double value, double limit) { return value < limit - kTol; }

// The texts of one pair of distances, the bolt axis to an edge (e) and to a
// connection (m): the message box names both, the report each one too short.
struct EdgePairTexts {
  // The argument order is fixed by Check_Edge_Pair: the box text takes the box prefix and the
  // limit, the two line texts take the line prefix, the report prefix, the distance and the limit.
  // New texts have to keep these placeholders in that order.
  const char* box;
  const char* e_line;
  const char* m_line;
};

// Returns 1 when either distance is too short, so callers can combine results with a bitwise or.
// The user gets one box for the pair, while the report names each distance that fails on its own
// line.
int Check_Edge_Pair(const DistanceCheck& c, double e, double m, const EdgePairTexts& t) {
  const bool e_small = Below(e, c.half), m_small = Below(m, c.half);
  if (!e_small && !m_small) return 0;
  if (c.boxes) PrintMessage(t.box, c.bp, c.half);
  if (c.report && e_small) Oli_Write_Text(c.report, t.e_line, c.p, c.rp, e, c.half);
  if (c.report && m_small) Oli_Write_Text(c.report, t.m_line, c.p, c.rp, m, c.half);
  return 1;
}

const EdgePairTexts kGivenWebPair = {
    "%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e < dp/2  "
    "oder  Abstand m < dp/2,  dp/2 = %.1lf mm",
    "%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
    "%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"};
const EdgePairTexts kGivenFlangePair = {
    "%sAbstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\nAbstand e1 < "
    "dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
    "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
    "%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"};
const EdgePairTexts kEveryWebPair = {
    "%sAbstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\nAbstand e < dp/2  oder  "
    "Abstand m < dp/2,  dp/2 = %.1lf mm",
    "%s%sAbstand der Schraubenachse zum Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
    "%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"};
const EdgePairTexts kEveryFlangePair = {
    "%sAbstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\nAbstand e1 < dp/2  oder  "
    "Abstand m1 < dp/2,  dp/2 = %.1lf mm",
    "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
    "%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"};

// The four-bolt methods other than the textbook's take single rows beside a stiffener only.
int Check_Four_Bolt_Rows(const DistanceCheck& c) {
  TstubRecord* r = c.r;
  const int kind = c.kind;
  OliDoc* report = c.report;
  const bool boxes = c.boxes, group = c.group, four = c.four;
  const char *p = c.p, *bp = c.bp, *rp = c.rp;
  int result = 0;
  // In practice this concerns end plates only: Tstub_Check_Distances sets a column flange back to
  // two bolts, and for the extended part it forces a single row beside a stiffener, which passes
  // every test below. The tests do not stop at the first hit, so a row that breaks several rules
  // is told all of them.
  if (!(four && r->four_bolt_method != TSTUB_FOUR_BOLTS_TEXTBOOK)) return 0;
  if (group) {
    if (boxes) PrintMessage("%s4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!", bp);
    if (report)
      Oli_Write_Text(report, "%s%s4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!\n",
                     p, rp);
    result = 1;
  }
  if (kind == TSTUB_END_PLATE && !group && !r->inner_row) {
    if (boxes) PrintMessage("%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!", bp);
    if (report)
      Oli_Write_Text(report, "%s%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n", p, rp);
    result = 1;
  }
  if (!r->beside_stiffener) {
    if (boxes) PrintMessage("%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!", bp);
    if (report)
      Oli_Write_Text(report,
                     "%s%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!\n", p, rp);
    result = 1;
  }
  return result;
}

// Given lengths: only the distances to the edge and the web.
int Check_Given_Length_Distances(const DistanceCheck& c) {
  const TstubRecord* r = c.r;
  if (c.kind != TSTUB_EXTENDED) return Check_Edge_Pair(c, r->e, r->m, kGivenWebPair);
  return Check_Edge_Pair(c, r->e1, r->m1, kGivenFlangePair);
}

// Every distance.
int Check_Every_Distance(const DistanceCheck& c) {
  TstubRecord* r = c.r;
  const int kind = c.kind;
  OliDoc* report = c.report;
  const bool boxes = c.boxes, group = c.group, four = c.four;
  const char *p = c.p, *bp = c.bp, *rp = c.rp;
  int result = 0;
  const double d_p = c.d_p, half = c.half;
  if (kind != TSTUB_EXTENDED) {
    result |= Check_Edge_Pair(c, r->e, r->m, kEveryWebPair);
    // Decides whether e1 means anything for this row. On a column flange and in a group, an e1 of
    // zero stands for no edge nearby and is not tested. A single end-plate row is tested only if
    // it is an end row with a free end, and then a missing e1 does fail.
    bool check_e1 = kind == TSTUB_COLUMN_FLANGE ? r->e1 > kTol
                                                : (group ? r->e1 > kTol : (!r->inner_row && r->free_end));
    if (check_e1 && Below(r->e1, half)) {
      if (boxes) PrintMessage("%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", bp, half);
      if (report)
        Oli_Write_Text(report, "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                       p, rp, r->e1, half);
      result = 1;
    }
    // m2 is tested for a single row only, since for a group the record's flag says that one of the
    // rows lies beside the stiffener, not that all do. The pitch further down is the opposite
    // case: it exists only in a group and needs the full washer diameter, because two washers
    // share it.
    if (!group && r->beside_stiffener && Below(r->m2, half)) {
      if (boxes) PrintMessage("%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", bp, half);
      if (report)
        Oli_Write_Text(report, "%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", p, rp,
                       r->m2, half);
      result = 1;
    }
    if (group && Below(r->p, d_p)) {
      if (boxes) PrintMessage("%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm", bp, d_p);
      if (report)
        Oli_Write_Text(report, "%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm\n", p, rp,
                       r->p, d_p);
      result = 1;
    }
  } else {
    result |= Check_Edge_Pair(c, r->e1, r->m1, kEveryFlangePair);
  }
  if (four && Below(r->w2, half)) {
    if (boxes) PrintMessage("%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm", bp, r->w2, half);
    if (report)
      Oli_Write_Text(report, "%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", p, rp,
                     r->w2, half);
    result = 1;
  }
  return result;
}

}  // namespace

// Besides testing, this brings the record's bolt count and position flags into a combination that
// the patterns can handle, and it writes them back into r. It must therefore run before the flags
// are read for the lengths. Returns 1 if the row is refused, else 0. Message boxes appear only in
// the mode that refuses; a report gets the lines in the reporting mode too.
int Tstub_Check_Distances(TstubRecord* r, int kind, double d_p, OliDoc* report, int message_boxes) {
  if (JC_NEVER(!r)) return 1;
  // The bolt count and the flags the kind allows.
  if (r->bolts_per_row != 2 && r->bolts_per_row != 4) r->bolts_per_row = 2;
  if (kind == TSTUB_COLUMN_FLANGE) r->bolts_per_row = 2;
  const bool four = r->bolts_per_row == 4;
  if (kind == TSTUB_EXTENDED) {
    // The extended part is always one row on its own, not an inner one, beside a stiffener.
    // Exactly this combination leads Plate_Row_Alone to Extended_Part and the four-bolt dispatch
    // to Extended, so changing a flag here would select the formulas of another row.
    r->rows = 1;
    r->individual_row = 1;
    r->inner_row = 0;
    r->beside_stiffener = 1;
    if (four) r->end_plate_stiffener = 0;
  } else if (kind == TSTUB_END_PLATE && r->rows <= 1) {
    // Only a single row is an end or an inner row; a group keeps its flag.
    if (r->inner_row)
      r->free_end = 0;
    else
      r->beside_stiffener = 0;
  }
  const bool group = r->rows > 1;
  const int mode = r->distance_check_mode;
  const bool boxes = message_boxes && mode == TSTUB_CHECK_REFUSE;

  // Prefixes.
  const char* p = g_oli_line_prefix;
  const char* bp = "";
  const char* rp = "";
  if (boxes || report) {
    bp = kind == TSTUB_COLUMN_FLANGE ? "Äquivalenter T-Stummel - Stützenflansch:\n"
         : kind == TSTUB_END_PLATE   ? "Äquivalenter T-Stummel - Stirnblech (zw. den Flanschen):\n"
                                     : "Äquivalenter T-Stummel - Stirnblech (Überstand):\n";
    rp = "Äquivalenter T-Stummel: ";
  }
  const DistanceCheck c{r, kind, d_p, 0.5 * d_p, report, boxes, group, four, p, bp, rp};

  int result = Check_Four_Bolt_Rows(c);
  // Given lengths.
  if (r->lengths_given && (r->l_eff_1 < kTol || r->l_eff_2 < kTol)) {
    if (boxes) PrintMessage("%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0", bp);
    if (report)
      Oli_Write_Text(report, "%s%swirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n", p, rp);
    result = 1;
  }
  // Four-bolt rows the method does not cover and given lengths that are not positive refuse the
  // record in any mode; the mode only governs the distance tests that follow.
  if (result) return 1;
  if (mode == TSTUB_CHECK_NONE) return 0;

  // With given lengths only the distances to the edge and the web, else
  // every distance.
  result = r->lengths_given ? Check_Given_Length_Distances(c) : Check_Every_Distance(c);
  // In the reporting mode the lines have been written by now, but the caller is told to carry on.
  return mode == TSTUB_CHECK_REPORT ? 0 : result;
}

namespace {

// What the column flange and the end plate name differently, and the end
// row beside a stiffener that only they compute their own way.
struct PlateLengthTexts {
  const char* inner_beside;  // inner row beside a stiffener, alone or in a group
  const char* inner;         // inner row alone
  const char* end_e1;        // end row alone with e1 given
  const char* end;           // end row alone without e1
  const char* group_beside;  // end row beside a stiffener in a group
  const char* group_inner;   // inner row in a group
  const char* group_end_e1;  // end row in a group with e1 given
  const char* group_end;     // end row in a group without e1
  const char* no_e1;         // appended to the end-row lines without e1
  // Set for the end plate under the 2025 rules and never for the column flange. It has no effect
  // on a row that has e1, or on one marked as the top row of its group.
  bool group_end_as_inner;   // without e1 the end row of a group counts as an inner row
  // Called for a lone row that is beside a stiffener but not an inner row. It receives the
  // caller's Lines, so the indent it opens ends with the caller's object.
  void (*end_beside)(TstubRowLengths* L, Lines& out, OliDoc* report, int detail);
};

// An inner row beside a stiffener: alpha·m, alone or with the pitch.
void Inner_Beside_Stiffener(TstubRowLengths* L, Lines& out, OliDoc* report, int detail, const char* label) {
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const double m = L->m, e = L->e, pitch = L->p;
  out.Label(label);
  L->alpha = Tstub_Alpha_Factor(report, detail, m, e, L->m2);
  // Without alpha both lengths stay at the zeros set by Clear_Results, and the effective length of
  // the row becomes 0. The same holds wherever a pattern returns at this test.
  if (L->alpha < kTol) return;
  if (L->individual_row) {
    L->l_cp_si = 2.0 * kPi * m;
    L->l_nc_si = L->alpha * m;
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,si╬r = 2%s╔%sm = %.1lf mm\n", p, dot, dot, L->l_cp_si);
      Oli_Write_Text(report, "%sl╬\\eff,nc,si╬r = ║%sm = %.1lf mm\n", p, dot, L->l_nc_si);
    }
    return;
  }
  // In a group the row keeps half the pitch towards its neighbour and gains what the stiffener
  // adds beyond half of a plain row. With m = 40, e = 50, p = 100 and alpha = 6.53 the circular
  // length is 125.7 + 100 = 225.7 mm and the other one 50 + 261.2 - 111.25 = 200.0 mm. Alone, the
  // same row has 251.3 and 261.2 mm.
  L->l_cp_si = kPi * m + pitch;
  L->l_nc_si = 0.5 * pitch + L->alpha * m - (2.0 * m + 0.625 * e);
  if (out.On()) {
    Oli_Write_Text(report, "%sl╬\\eff,cp,si╬r = ╔%sm+p = %.1lf mm\n", p, dot, L->l_cp_si);
    Oli_Write_Text(report, "%sl╬\\eff,nc,si╬r = 0.5%sp+║%sm-(2%sm+0.625%se) = %.1lf mm\n", p, dot, dot, dot, dot,
                   L->l_nc_si);
  }
}

// The patterns of a row that acts by itself. The flags are tested as a pair first, since an inner
// row beside a stiffener has its own formulas; the results land in the fields of that position
// (si, sa, i or a), and Compute_Single_Row picks the fields by the same order of tests. The two
// chains have to be kept in step.
void Plate_Row_Alone(TstubRowLengths* L, Lines& out, OliDoc* report, int detail, const PlateLengthTexts& t) {
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const double m = L->m, e = L->e, e1 = L->e1;
  if (L->inner_row && L->beside_stiffener) {
    Inner_Beside_Stiffener(L, out, report, detail, t.inner_beside);
  } else if (L->beside_stiffener) {
    t.end_beside(L, out, report, detail);
  } else if (L->inner_row) {
    out.Label(t.inner);
    L->l_cp_i = 2.0 * kPi * m;
    L->l_nc_i = 4.0 * m + 1.25 * e;
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,i╬r = 2%s╔%sm = %.1lf mm\n", p, dot, dot, L->l_cp_i);
      Oli_Write_Text(report, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%se = %.1lf mm\n", p, dot, dot, L->l_nc_i);
    }
  } else if (e1 > kGiven) {
    out.Label(t.end_e1);
    // The edge cuts the yield line short when it is close. With m = 40, e = 50 and e1 = 30 the
    // circular length is min(251.3, 125.7 + 60) = 185.7 mm and the other one min(222.5, 111.25 +
    // 30) = 141.25 mm. For a far edge both fall back to the first term, the length of an inner
    // row.
    L->l_cp_a = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
    L->l_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,a╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", p, dot, dot, dot, dot,
                     L->l_cp_a);
      Oli_Write_Text(report, "%sl╬\\eff,nc,a╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = %.1lf mm\n", p, dot, dot, dot,
                     dot, L->l_nc_a);
    }
  } else {
    out.Label(t.end);
    L->l_cp_a = 2.0 * kPi * m;
    L->l_nc_a = 4.0 * m + 1.25 * e;
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm%s\n", p, dot, dot, L->l_cp_a, t.no_e1);
      Oli_Write_Text(report, "%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm%s\n", p, dot, dot, L->l_nc_a, t.no_e1);
    }
  }
}

// The share of a row that acts together with its neighbours. An end row beside a stiffener has no
// pattern here and keeps zero lengths. A single row reaches this as well when its record has
// individual_row cleared.
void Plate_Row_In_Group(TstubRowLengths* L, Lines& out, OliDoc* report, int detail, const PlateLengthTexts& t) {
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const double m = L->m, e = L->e, e1 = L->e1, pitch = L->p;
  if (L->inner_row && L->beside_stiffener) {
    Inner_Beside_Stiffener(L, out, report, detail, t.inner_beside);
  } else if (L->beside_stiffener) {
    out.Label(t.group_beside);
    if (out.On()) Oli_Write_Text(report, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n", p);
  } else if (L->inner_row || (t.group_end_as_inner && e1 <= kGiven && !L->group_top_row)) {
    out.Label(L->inner_row ? t.group_inner : t.group_end);
    // An end row treated as an inner one gets the inner formulas, but its results still go into
    // the end-row fields, because that is where Compute_Group and Compute_Single_Row look for
    // them.
    double& cp = L->inner_row ? L->l_cp_i : L->l_cp_a;
    double& nc = L->inner_row ? L->l_nc_i : L->l_nc_a;
    cp = 2.0 * pitch;
    nc = pitch;
    if (out.On()) {
      const char* which = L->inner_row ? "i" : "a";
      Oli_Write_Text(report, "%sl╬\\eff,cp,%s╬r = 2%sp = %.1lf mm\n", p, which, dot, cp);
      Oli_Write_Text(report, "%sl╬\\eff,nc,%s╬r = p = %.1lf mm\n", p, which, nc);
    }
  } else if (e1 > kGiven) {
    out.Label(t.group_end_e1);
    // Both terms hold the half pitch on the inner side and differ towards the edge. With m = 40, e
    // = 50, e1 = 30 and p = 100 the circular length is min(225.7, 160) = 160 mm and the other one
    // min(161.25, 80) = 80 mm, so the edge governs twice.
    L->l_cp_a = std::min(kPi * m + pitch, 2.0 * e1 + pitch);
    L->l_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * pitch, e1 + 0.5 * pitch);
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,a╬r = min(╔%sm+p, 2%se╬\\1╬r+p) = %.1lf mm\n", p, dot, dot, L->l_cp_a);
      Oli_Write_Text(report, "%sl╬\\eff,nc,a╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = %.1lf mm\n", p, dot, dot, dot,
                     dot, L->l_nc_a);
    }
  } else {
    // Table 6.6, other end bolt-row: also the top row of a group below the
    // rows beside the tension flange, under both rule sets.
    out.Label(L->group_top_row && t.group_end_as_inner ? "%säußere Schraubenreihe einer Gruppe\n" : t.group_end);
    L->l_cp_a = kPi * m + pitch;
    L->l_nc_a = 2.0 * m + 0.625 * e + 0.5 * pitch;
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm%s\n", p, dot, L->l_cp_a, t.no_e1);
      Oli_Write_Text(report, "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm%s\n", p, dot, dot, dot, L->l_nc_a,
                     t.no_e1);
    }
  }
}

void Plate_Row_Lengths(TstubRowLengths* L, OliDoc* report, int detail, const PlateLengthTexts& t) {
  if (JC_NEVER(!L)) return;
  Clear_Results(L);
  // The object lives until the pattern has returned; its destructor then closes the indent for
  // each of the branches below.
  Lines out{report, detail};
  if (L->individual_row)
    Plate_Row_Alone(L, out, report, detail, t);
  else
    Plate_Row_In_Group(L, out, report, detail, t);
}

// The column flange's end row beside a stiffener (alone).
void Column_End_Beside_Stiffener(TstubRowLengths* L, Lines& out, OliDoc* report, int detail) {
  const bool rules_2025 = g_ec3_edition != 0;
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const double m = L->m, e = L->e, e1 = L->e1;
  if (e1 > kGiven) {
    out.Label(rules_2025 ? "%sSchraubenreihe am Ende der Stütze neben einer Quersteife\n"
                         : "%säußere Schraubenreihe neben einer Steife\n");
    L->alpha = Tstub_Alpha_Factor(report, detail, m, e, L->m2);
    if (L->alpha < kTol) return;
    L->l_cp_sa = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
    double nc = e1 + L->alpha * m - (2.0 * m + 0.625 * e);
    // With m = 40, e = 50, e1 = 30 and alpha = 6.53 the edge term is 30 + 261.2 - 111.25 = 180.0
    // mm. Once e1 exceeds 2m + 0.625e, here 111.25 mm, it would pass alpha·m; the 2025 rules limit
    // it to that value, the 2010 rules take it as it is.
    L->l_nc_sa = rules_2025 ? std::min(L->alpha * m, nc) : nc;
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", p, dot, dot, dot, dot,
                     L->l_cp_sa);
      if (rules_2025)
        Oli_Write_Text(report, "%sl╬\\eff,nc,sa╬r = min(║%sm, e╬\\1╬r+║%sm-(2%sm+0.625%se)) = %.1lf mm\n", p, dot, dot,
                       dot, dot, L->l_nc_sa);
      else
        Oli_Write_Text(report, "%sl╬\\eff,nc,sa╬r = e╬\\1╬r+║%sm - (2%sm+0.625%se) = %.1lf mm\n", p, dot, dot, dot,
                       L->l_nc_sa);
    }
    return;
  }
  out.Label(rules_2025 ? "%säußere Schraubenreihe neben einer Quersteife\n" : "%säußere Schraubenreihe neben einer Steife\n");
  // Without e1 only the 2025 rules use alpha. Under the 2010 rules the non-circular length is set
  // equal to the circular 2·pi·m, so a missing alpha cannot stop the row there.
  if (rules_2025) {
    L->alpha = Tstub_Alpha_Factor(report, detail, m, e, L->m2);
    if (L->alpha < kTol) return;
  }
  L->l_cp_sa = 2.0 * kPi * m;
  L->l_nc_sa = rules_2025 ? L->alpha * m : 2.0 * kPi * m;
  if (out.On()) {
    Oli_Write_Text(report, "%sl╬\\eff,cp,sa╬r = 2%s╔%sm = %.1lf mm\n", p, dot, dot, L->l_cp_sa);
    if (rules_2025)
      Oli_Write_Text(report, "%sl╬\\eff,nc,sa╬r = ║%sm = %.1lf mm\n", p, dot, L->l_nc_sa);
    else
      Oli_Write_Text(report, "%sl╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r\n", p);
  }
}

// The extended part of an end plate: m_x = m1, e_x = e1.
void Extended_Part_Head(const TstubRowLengths* L, Lines& out, OliDoc* report, int detail, double w, bool w_given) {
  const bool rules_2025 = g_ec3_edition != 0;
  const char* p = g_oli_line_prefix;
  const bool stiffened = L->end_plate_stiffener != 0;
  if (out.On() && detail >= 2) {
    Oli_Write_Text(report, "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm", p, L->e1, L->m1);
    if (stiffened) {
      Oli_Write_Text(report, ",  ausgesteift,  e = %.1lf mm,  m = %.1lf mm", L->e, L->m);
    } else {
      if (w_given)
        Oli_Write_Text(report, ",  w = %.1lf mm,  ", w);
      else
        Oli_Write_Text(report, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  ", g_oli_mult_dot, w);
      Oli_Write_Text(report, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm", L->b_p, L->e);
    }
    Oli_Write_Text(report, "\n");
  }
  if (out.On()) {
    Oli_Write_Text(report, "%säußere Schraubenreihe neben dem Trägerzugflansch, %s Stirnblechsteife%s\n", p,
                   stiffened ? "mit" : "ohne", !rules_2025 && stiffened ? " (nicht genormt)" : "");
    // Does by hand what Lines::Label does, because this heading needs more arguments than the
    // prefix. Setting the flag is what makes the destructor take the indent back.
    if (detail >= 2) {
      Gk_Indent(0.3);
      out.indented = true;
    }
  }
}

void Extended_Part(TstubRowLengths* L, Lines& out, OliDoc* report, int detail) {
  const bool rules_2025 = g_ec3_edition != 0;
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const double m = L->m, e = L->e;
  const double m_x = L->m1, e_x = L->e1;
  const bool w_given = L->w > kGiven;
  // Without an entered w the bolts are taken as symmetrical on the plate: b_p = 200 and e = 50
  // give w = 100 mm.
  const double w = w_given ? L->w : L->b_p - 2.0 * e;
  Extended_Part_Head(L, out, report, detail, w, w_given);
  if (!L->end_plate_stiffener) {
    // With m_x = 35, e_x = 40, e = 50, w = 100 and b_p = 200 the circular candidates are 219.9,
    // 210.0 and 210.0 mm, so 210.0 governs. The others are 190, 145, 0.5·200 = 100 and 145 mm, so
    // half the plate width governs with 100 mm.
    L->l_cp_sa = Min3(2.0 * kPi * m_x, kPi * m_x + w, kPi * m_x + 2.0 * e);
    L->l_nc_sa = std::min(std::min(4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x),
                          std::min(0.5 * L->b_p, 0.5 * w + 2.0 * m_x + 0.625 * e_x));
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n", p, dot,
                     dot, dot, dot, dot, L->l_cp_sa);
      Oli_Write_Text(report,
                     "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, 0.5%sb╬\\p╬r, "
                     "0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n",
                     p, dot, dot, dot, dot, dot, dot, dot, dot, L->l_nc_sa);
    }
  } else if (!rules_2025) {
    // With an end-plate stiffener the patterns that contain w or half the plate width drop out. On
    // the numbers of the unstiffened case this raises the non-circular length from 100 to 145 mm.
    L->l_cp_sa = std::min(2.0 * kPi * m_x, kPi * m_x + 2.0 * e);
    L->l_nc_sa = std::min(4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x);
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n", p, dot, dot, dot, dot,
                     L->l_cp_sa);
      Oli_Write_Text(report, "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n",
                     p, dot, dot, dot, dot, L->l_nc_sa);
    }
  } else {
    // The stiffened extension acts as a row beside a stiffener at m_x.
    L->alpha = Tstub_Alpha_Factor(report, detail, m, e, m_x);
    if (L->alpha < kTol) return;
    L->l_cp_sa = std::min(2.0 * kPi * m, kPi * m + 2.0 * e_x);
    L->l_nc_sa = std::min(L->alpha * m, L->alpha * m - (2.0 * m + 0.625 * e) + e_x);
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\x╬r) = %.1lf mm\n", p, dot, dot, dot, dot,
                     L->l_cp_sa);
      Oli_Write_Text(report, "%sl╬\\eff,nc,sa╬r = min(║%sm-(2%sm+0.625%se)+e╬\\x╬r, ║%sm) = %.1lf mm\n", p, dot, dot, dot,
                     dot, L->l_nc_sa);
    }
  }
}

}  // namespace

void Tstub_Lengths_Column_Flange(TstubRowLengths* L, OliDoc* report, int detail) {
  const bool r25 = g_ec3_edition != 0;
  // The values are matched to PlateLengthTexts by position, so their order must be that of its
  // members. Two neighbouring labels swapped by mistake would compile and only show in the
  // printout.
  const PlateLengthTexts t = {
      r25 ? "%säußere Schraubenreihe neben einer Quersteife\n" : "%sinnere Schraubenreihe neben einer Steife\n",
      r25 ? "%s(äußere oder) innere Schraubenreihe\n" : "%s(andere) innere Schraubenreihe\n",
      r25 ? "%sSchraubenreihe am Ende der Stütze\n" : "%s(andere) äußere Schraubenreihe\n",
      r25 ? "%säußere (oder innere) Schraubenreihe\n" : "%s(andere) äußere Schraubenreihe\n",
      "%säußere Schraubenreihe neben einer Steife\n",
      r25 ? "%sinnere Schraubenreihe\n" : "%s(andere) innere Schraubenreihe\n",
      r25 ? "%sSchraubenreihe am Ende der Stütze\n" : "%säußere Schraubenreihe\n",
      r25 ? "%säußere Schraubenreihe\n" : "%s(andere) äußere Schraubenreihe\n",
      "  (e╬\\1╬r = ý)",
      false,
      Column_End_Beside_Stiffener,
  };
  Plate_Row_Lengths(L, report, detail, t);
}

void Tstub_Lengths_End_Plate(TstubRowLengths* L, OliDoc* report, int detail) {
  const bool r25 = g_ec3_edition != 0;
  // Extended_Part stands in the place of the end row beside a stiffener. That fits because
  // Tstub_Check_Distances clears beside_stiffener on a single end-plate row that is not an inner
  // row, so the combination is left to the extended part. The order of the values follows
  // PlateLengthTexts.
  const PlateLengthTexts t = {
      r25 ? "%säußere Schraubenreihe zwischen den Trägerflanschen\n" : "%sinnere Schraubenreihe neben dem Trägerzugflansch\n",
      r25 ? "%sinnere Schraubenreihe zwischen den Trägerflanschen\n" : "%s(andere) innere Schraubenreihe\n",
      "%sSchraubenreihe am freien Rand\n",
      r25 ? "%sinnere Schraubenreihe zwischen den Trägerflanschen\n" : "%s(andere) äußere Schraubenreihe\n",
      "%säußere Schraubenreihe neben dem Trägerzugflansch\n",
      r25 ? "%sinnere Schraubenreihe\n" : "%s(andere) innere Schraubenreihe\n",
      "%sSchraubenreihe am freien Rand\n",
      r25 ? "%sinnere Schraubenreihe\n" : "%s(andere) äußere Schraubenreihe\n",
      "",
      r25,
      Extended_Part,
  };
  Plate_Row_Lengths(L, report, detail, t);
}

namespace {

// The values every pattern of a row with four bolts reads.
struct FourBoltRow {
  // The methods are const but still write the results, since L points to the caller's structure.
  // The members up to textbook are filled by position in Tstub_Lengths_Four_Bolts; p and dot take
  // their defaults and so have to stay behind them.
  TstubRowLengths* L;
  Lines& out;
  OliDoc* report;
  int detail;
  int method;
  double m, w2, w3, e1, pitch, w1;
  double e_inner;  // the inner bolt from the flange edge
  // The three circular patterns of the row, shared by several positions: 4·pi·m, 2·(pi·m + w2) and
  // pi·m + 2·(w2 + w3). With m = 40, w2 = 60 and w3 = 50 they are 502.7, 371.3 and 345.7 mm.
  double cp_a, cp_b, cp_c;
  // full includes the test for a report, so code behind it may print without asking again.
  bool full, textbook;
  // alpha of the inner bolts' edge distance; 0 without m and m2.
  double Alpha() const {
    // alpha is taken with the edge distance of the inner bolt, w2 + w3, in place of e. A failure
    // is turned into 0, so that alpha·m gives a zero length and not a negative one.
    if (full) Oli_Write_Text(report, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n", g_oli_line_prefix,
                             e_inner);
    if (m <= 0.0 || L->m2 <= 0.0) return 0.0;
    double a = Tstub_Alpha_Factor(report, detail, m, e_inner, L->m2);
    return a > 0.0 ? a : 0.0;
  }
  // The patterns of a row: an inner row beside the tension flange or
  // stiffener, the extended part, any other row alone, a row in a group.
  void Inner_Beside() const;
  void Extended() const;
  void Other_Alone() const;
  void In_Group() const;
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
};

// An inner row alone beside the tension flange or stiffener.
void FourBoltRow::Inner_Beside() const {
  out.Label("%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n");
  // The methods differ in the circular patterns they admit. On m = 40, w2 = 60 and w3 = 50 the
  // report method takes 502.7 mm, while the other two both end at 345.7 mm; the third pattern
  // governs there.
  if (method == TSTUB_FOUR_BOLTS_REPORT) {
    L->l_cp_si = cp_a;
    if (out.On()) Oli_Write_Text(report, "%sl╬\\eff,cp,si╬r = 4%s╔%sm = %.1lf mm\n", p, dot, dot, L->l_cp_si);
  } else if (method == TSTUB_FOUR_BOLTS_THESIS) {
    L->l_cp_si = std::min(cp_b, cp_c);
    if (out.On())
      Oli_Write_Text(report, "%sl╬\\eff,cp,si╬r = min(2%s(╔%sm+w╬\\2╬r), ╔%sm+2%s(w╬\\2╬r+w╬\\3╬r)) = %.1lf mm\n", p, dot,
                     dot, dot, dot, L->l_cp_si);
  } else {
    L->l_cp_si = Min3(cp_a, cp_b, cp_c);
    if (out.On())
      Oli_Write_Text(report,
                     "%sl╬\\eff,cp,si╬r = min(4%s╔%sm, 2%s(╔%sm+w╬\\2╬r), ╔%sm+2%s(w╬\\2╬r+w╬\\3╬r)) = %.1lf mm\n", p,
                     dot, dot, dot, dot, dot, dot, L->l_cp_si);
  }
  if (method == TSTUB_FOUR_BOLTS_THESIS) {
    // The closed form of the dissertation's yield line.
    const double m2 = L->m2;
    const double S = 4.0 * (w2 + w3) + 3.0 * m;
    const double T = m + w2 + w3;
    const double U = 2.0 * (w2 + w3) + m;
    double sin_b = 0.0, cos_a = 0.0, sin_g = 0.0;
    // For positive m and widths S/T stays below 4, which keeps sin_b below 1, and cos_a stays
    // below 1 likewise. With m = 40 and w2 + w3 = 110, S is 560 and T is 150, giving sin_b = 0.966
    // and cos_a = 0.499.
    if (S > 0.0 && T > 0.0) {
      sin_b = 0.5 * std::sqrt(S / T);
      cos_a = 0.5 * std::sqrt(S * m) / T;
    }
    if (m2 > kTol) sin_g = std::sin(std::atan(m / m2));
    // Each quantity tested here is a divisor in the formula or in one of its angles. If one is not
    // positive, the length stays at zero. With the numbers above and m2 = 30 the bracket sums to
    // about 17.7 and the length is about 354 mm.
    if (m > kTol && m2 > kTol && S > 0.0 && T > 0.0 && sin_g > 0.0 && sin_b > 0.0 && cos_a > 0.0) {
      L->l_nc_si = 0.5 * m *
                   (U / m2 + m2 / m + U * cos_a / (sin_b * sin_b * m) +
                    std::sqrt(std::max(1.0 - sin_b * sin_b, 0.0)) / sin_b +
                    std::sqrt(m * m + m2 * m2) * cos_a / (m * sin_g) +
                    (1.0 + std::sqrt(std::max(1.0 - cos_a * cos_a, 0.0))) / cos_a);
    }
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,nc,si╬r = %.1lf mm", p, L->l_nc_si);
      if (full) Oli_Write_Text(report, ", sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf", sin_b, cos_a, sin_g);
      Oli_Write_Text(report, "\n");
    }
  } else {
    L->alpha = Alpha();
    L->l_nc_si = L->alpha * m;
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,nc,si╬r", p);
      if (full) Oli_Write_Text(report, " = l╬\\eff,nc╬r = ║%sm", dot);
      Oli_Write_Text(report, " = %.1lf mm\n", L->l_nc_si);
    }
  }
}

// The extended part alone, always without an end-plate stiffener.
void FourBoltRow::Extended() const {
  // The extended part, always without an end-plate stiffener.
  out.Label("%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n");
  const double m_x = L->m1, e_x = L->e1;
  if (full)
    Oli_Write_Text(report,
                   "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  w╬\\2╬r╬S = %.1lf mm,  "
                   "w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  b╬\\p╬r╬S = %.1lf mm,  b╬\\st╬r╬S = "
                   "%.1lf mm\n",
                   p, e_x, m_x, w3, w2, dot, w1, L->b_p, L->b_st);
  // Index 0 is left unused so that the index equals the pattern number in the printout. The arrays
  // are sized for the method with the larger number of patterns, six circular and five others.
  double cp[7] = {};
  bool cp_counts[7] = {};
  // With m_x = 35, w2 = 60, w3 = 50 and w1 = 80 the first three are 339.9, 310.0 and 330.0 mm; the
  // fourth is 439.8 mm outside the thesis method, so 310.0 governs.
  cp[1] = 2.0 * (kPi * m_x + w2);
  cp[2] = kPi * m_x + 2.0 * w2 + w1;
  cp[3] = kPi * m_x + 2.0 * (w2 + w3);
  if (method == TSTUB_FOUR_BOLTS_THESIS) {
    cp[4] = 0.5 * kPi * m_x + w2 + w3 + e_x;
    cp[5] = 0.5 * kPi * m_x + w2 + 0.5 * w1 + e_x;
    cp[6] = kPi * m_x + w2 + 2.0 * e_x;
  } else {
    cp[4] = 4.0 * kPi * m_x;
  }
  const int cp_last = method == TSTUB_FOUR_BOLTS_THESIS ? 6 : 4;
  // A pattern that is not positive is left out, so that a missing or impossible dimension cannot
  // pull the minimum to zero or below.
  for (int k = 1; k <= cp_last; ++k) cp_counts[k] = cp[k] > 0.0;
  // The second pattern beats the first only if w1 is less than pi·m_x. Leaving it out otherwise
  // does not change the minimum; it keeps a pattern that cannot govern out of the printed lines.
  cp_counts[2] = cp[2] > 0.0 && cp[2] < cp[1];
  double nc[6] = {};
  bool nc_counts[6] = {};
  // With m_x = 35, e_x = 40, w2 = 60, w3 = 50 and w1 = 80 the values are 250, 195 and 205 mm;
  // outside the thesis method 380 and 150 mm follow. The last, w2 + w3 + 0.5·w1, is half the plate
  // width because w1 was derived from b_p, and it governs here.
  nc[1] = 4.0 * m_x + 1.25 * e_x + w2;
  nc[2] = 2.0 * m_x + 0.625 * e_x + w2 + 0.5 * w1;
  nc[3] = 2.0 * m_x + 0.625 * e_x + w2 + w3;
  if (method == TSTUB_FOUR_BOLTS_THESIS) {
    // Half the plate width or half the stub width plus the weld leg, whichever is smaller. With
    // b_p = 300, b_st = 150 and a_st = 5 it is min(150, 75 + 5.66) = 80.7 mm.
    nc[4] = std::min(0.5 * L->b_p, 0.5 * L->b_st + kWeldLeg * L->a_st);
  } else {
    nc[4] = 8.0 * m_x + 2.5 * e_x;
    nc[5] = w2 + w3 + 0.5 * w1;
  }
  const int nc_last = method == TSTUB_FOUR_BOLTS_THESIS ? 4 : 5;
  for (int k = 1; k <= nc_last; ++k) nc_counts[k] = nc[k] > 0.0;
  nc_counts[2] = nc[2] > 0.0 && nc[2] < nc[1];
  if (full) {
    Oli_Write_Text(report, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n", p, dot, dot, cp[1]);
    if (cp_counts[2])
      Oli_Write_Text(report, "%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n", p, dot, dot, cp[2]);
    Oli_Write_Text(report, "%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", p, dot, dot, cp[3]);
    if (method == TSTUB_FOUR_BOLTS_THESIS) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf mm\n", p, dot, dot,
                     cp[4]);
      Oli_Write_Text(report, "%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r = %.1lf mm\n", p, dot,
                     dot, dot, cp[5]);
      Oli_Write_Text(report, "%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n", p, dot, dot, cp[6]);
    } else {
      Oli_Write_Text(report, "%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n", p, dot, dot, cp[4]);
    }
    Oli_Write_Text(report, "%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n", p, dot, dot, nc[1]);
    if (nc_counts[2])
      Oli_Write_Text(report, "%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r = %.1lf mm\n", p,
                     dot, dot, dot, nc[2]);
    Oli_Write_Text(report, "%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf mm\n", p, dot, dot,
                   nc[3]);
    if (method == TSTUB_FOUR_BOLTS_THESIS) {
      Oli_Write_Text(report,
                     "%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = %.1lf mm\n", p, dot,
                     dot, dot, dot, nc[4]);
    } else {
      Oli_Write_Text(report, "%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n", p, dot, dot, nc[4]);
      Oli_Write_Text(report, "%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n", p, dot, nc[5]);
    }
  }
  // any tells whether a value has been taken yet, since a start at zero would win each comparison.
  // If no pattern counts, the length stays 0.
  double cp_min = 0.0, nc_min = 0.0;
  bool any = false;
  for (int k = 1; k <= cp_last; ++k) {
    if (!cp_counts[k]) continue;
    cp_min = any ? std::min(cp_min, cp[k]) : cp[k];
    any = true;
  }
  any = false;
  for (int k = 1; k <= nc_last; ++k) {
    if (!nc_counts[k]) continue;
    nc_min = any ? std::min(nc_min, nc[k]) : nc[k];
    any = true;
  }
  L->l_cp_sa = cp_min;
  L->l_nc_sa = nc_min;
  if (out.On()) {
    Oli_Write_Text(report, "%sl╬\\eff,cp,sa╬r = min(l╬\\eff,cp,1╬r", p);
    for (int k = 2; k <= cp_last; ++k)
      if (cp_counts[k]) Oli_Write_Text(report, ", l╬\\eff,cp,%d╬r", k);
    Oli_Write_Text(report, ") = %.1lf mm\n", cp_min);
    Oli_Write_Text(report, "%sl╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r", p);
    for (int k = 2; k <= nc_last; ++k)
      if (nc_counts[k]) Oli_Write_Text(report, ", l╬\\eff,nc,%d╬r", k);
    Oli_Write_Text(report, ") = %.1lf mm\n", nc_min);
  }
}

// The other rows alone (textbook method only).
void FourBoltRow::Other_Alone() const {
  // Under the other two methods the results stay zero. Tstub_Check_Distances refuses such rows
  // beforehand, because those methods require a row beside a stiffener.
  if (!textbook) {
    // The other rows have no pattern under these methods.
  } else if (L->inner_row) {
    out.Label("%sandere innere Schraubenreihe\n");
    L->l_cp_i = Min3(cp_a, cp_b, cp_c);
    L->l_nc_i = 4.0 * m + 1.25 * e_inner;
    if (out.On()) {
      Oli_Write_Text(report,
                     "%sl╬\\eff,cp,i╬r = min(4%s╔%sm, 2%s(╔%sm+w╬\\2╬r), ╔%sm+2%s(w╬\\2╬r+w╬\\3╬r)) = %.1lf mm\n", p, dot,
                     dot, dot, dot, dot, dot, L->l_cp_i);
      Oli_Write_Text(report, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", p, dot, dot, L->l_nc_i);
    }
  } else {
    out.Label("%sandere äußere Schraubenreihe\n");
    L->l_cp_a = std::min(cp_a, 2.0 * kPi * m + 2.0 * w2);
    L->l_nc_a = std::min(4.0 * m + 1.25 * e_inner, 2.0 * m + 0.625 * e_inner + e1);
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,a╬r = min(4%s╔%sm, 2%s╔%sm+2%sw╬\\2╬r) = %.1lf mm\n", p, dot, dot, dot, dot, dot,
                     L->l_cp_a);
      Oli_Write_Text(report,
                     "%sl╬\\eff,nc,a╬r = min(4%sm+1.25%s(w╬\\2╬r+w╬\\3╬r), 2%sm+0.625%s(w╬\\2╬r+w╬\\3╬r)+e╬\\1╬r) = %.1lf "
                     "mm\n",
                     p, dot, dot, dot, dot, L->l_nc_a);
    }
  }
}

// A row of a group (textbook method only).
void FourBoltRow::In_Group() const {
  if (!textbook) return;  // the group lines belong to the textbook method
  // Shared by both kinds of inner row. With m = 40, w2 = 60, w3 = 50 and a pitch of 100 the terms
  // are 571.3 and 445.7 mm, so the pattern around all four bolts governs.
  const double cp_group = std::min(2.0 * kPi * m + 2.0 * w2 + 2.0 * pitch, kPi * m + 2.0 * (w2 + w3) + pitch);
  if (L->inner_row && L->beside_stiffener) {
    out.Label("%sandere innere Schraubenreihe neben einer Steife\n");
    L->l_cp_si = cp_group;
    L->alpha = Alpha();
    L->l_nc_si = L->alpha * m + pitch;
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,si╬r = min(2%s╔%sm+2%sw╬\\2╬r+2%sp, ╔%sm+2%s(w╬\\2╬r+w╬\\3╬r)+p) = %.1lf mm\n", p,
                     dot, dot, dot, dot, dot, dot, L->l_cp_si);
      Oli_Write_Text(report, "%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n", p, dot, L->l_nc_si);
    }
  } else if (L->inner_row) {
    out.Label("%sandere innere Schraubenreihe\n");
    L->l_cp_i = cp_group;
    L->l_nc_i = 4.0 * m + 1.25 * e_inner + pitch;
    if (out.On()) {
      Oli_Write_Text(report, "%sl╬\\eff,cp,i╬r = min(2%s╔%sm+2%sw╬\\2╬r+2%sp, ╔%sm+2%s(w╬\\2╬r+w╬\\3╬r)+p) = %.1lf mm\n", p,
                     dot, dot, dot, dot, dot, dot, L->l_cp_i);
      Oli_Write_Text(report, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n", p, dot, dot, L->l_nc_i);
    }
  } else if (!L->beside_stiffener) {
    out.Label("%sandere äußere Schraubenreihe\n");
    L->l_cp_a = Min3(2.0 * kPi * m + 2.0 * w2 + 2.0 * pitch, 2.0 * kPi * m + 4.0 * e1 + 4.0 * pitch,
                     kPi * m + 2.0 * e1 + 2.0 * pitch + w2);
    L->l_nc_a = 2.0 * m + 0.625 * e_inner + e1;
    if (out.On()) {
      Oli_Write_Text(report,
                     "%sl╬\\eff,cp,a╬r = min(2%s╔%sm+2%sw╬\\2╬r+2%sp, 2%s╔%sm+4%se╬\\1╬r+4%sp, ╔%sm+2%se╬\\1╬r+2%sp+w╬\\2╬r) "
                     "= %.1lf mm\n",
                     p, dot, dot, dot, dot, dot, dot, dot, dot, dot, dot, dot, L->l_cp_a);
      Oli_Write_Text(report, "%sl╬\\eff,nc,a╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n", p, dot, dot,
                     L->l_nc_a);
    }
  }
}

}  // namespace

// Chooses the pattern by the position flags in L. In this layout L->e is the edge distance of the
// outer bolt (w3), and the inner bolt's is w2 + w3. The Lines object is created before the row
// because the row only refers to it.
void Tstub_Lengths_Four_Bolts(TstubRowLengths* L, OliDoc* report, int detail, int method) {
  if (JC_NEVER(!L)) return;
  Clear_Results(L);
  const double m = L->m, w2 = L->w2, w3 = L->e;
  Lines out{report, detail};
  const FourBoltRow f{L,
                      out,
                      report,
                      detail,
                      method,
                      m,
                      w2,
                      w3,
                      L->e1,
                      L->p,
                      L->b_p - 2.0 * (w2 + w3),
                      w2 + w3,
                      4.0 * kPi * m,
                      2.0 * (kPi * m + w2),
                      kPi * m + 2.0 * (w2 + w3),
                      report && detail >= 2,
                      method == TSTUB_FOUR_BOLTS_TEXTBOOK};
  if (!L->individual_row)
    f.In_Group();
  else if (L->inner_row && L->beside_stiffener)
    f.Inner_Beside();
  else if (L->beside_stiffener)
    f.Extended();
  else
    f.Other_Alone();
}

namespace {

// Copies the geometry but not individual_row, inner_row and beside_stiffener: these stay zero and
// are set for each row position by the functions that run the patterns. The copy has to be taken
// after Tstub_Check_Distances, which may still change end_plate_stiffener.
TstubRowLengths Row_Lengths_Input(const TstubRecord* r) {
  TstubRowLengths L;
  std::memset(static_cast<void*>(&L), 0, sizeof L);
  L.m = r->m;
  L.e = r->e;
  L.e1 = r->e1;
  L.m2 = r->m2;
  L.p = r->p;
  L.m1 = r->m1;
  L.b_p = r->b_p;
  L.w = r->w;
  L.w2 = r->w2;
  L.b_st = r->b_st;
  L.a_st = r->a_st;
  L.end_plate_stiffener = r->end_plate_stiffener;
  L.free_end = r->free_end;
  L.group_top_row = r->group_top_row;
  return L;
}

// The patterns of the row position L names, EN 1993-1-8 6.2.6.4, Tables 6.4
// to 6.6; they print themselves.
void Row_Patterns(const TstubRecord* r, int kind, TstubRowLengths* L, OliDoc* report, int pattern_detail) {
  // The bolt count is asked before the kind, so end plate and extended part share one four-bolt
  // routine. A column flange does not get there, its count having been set back to 2.
  if (r->bolts_per_row == 4)
    Tstub_Lengths_Four_Bolts(L, report, pattern_detail, r->four_bolt_method);
  else if (kind == TSTUB_COLUMN_FLANGE)
    Tstub_Lengths_Column_Flange(L, report, pattern_detail);
  else
    Tstub_Lengths_End_Plate(L, report, pattern_detail);
}

// A single row: l_eff,1 = min(l_eff,nc, l_eff,cp) (only l_eff,cp where only
// circular patterns count), l_eff,2 = l_eff,nc, EN 1993-1-8 6.2.6.4, Table 6.2.
struct SingleRowLengths {
  double cp = 0.0, nc = 0.0;
};

// Runs one pattern and stores the lengths in the record. A circular length of 251.3 mm and a
// non-circular one of 261.2 mm give l_eff_1 = 251.3 and l_eff_2 = 261.2. With circular_only the
// first is the circular length even where the other is shorter; l_eff_2 is not affected. The pair
// is also returned, because the record does not keep the circular value for the printout.
SingleRowLengths Compute_Single_Row(TstubRecord* r, int kind, TstubRowLengths* L, OliDoc* report, int pattern_detail,
                                    int circular_only) {
  L->individual_row = r->individual_row;
  L->inner_row = r->inner_row;
  L->beside_stiffener = r->beside_stiffener;
  Row_Patterns(r, kind, L, report, pattern_detail);
  SingleRowLengths one;
  if (r->inner_row && r->beside_stiffener) {
    one.cp = L->l_cp_si;
    one.nc = L->l_nc_si;
  } else if (r->inner_row) {
    one.cp = L->l_cp_i;
    one.nc = L->l_nc_i;
  } else if (r->beside_stiffener) {
    one.cp = L->l_cp_sa;
    one.nc = L->l_nc_sa;
  } else {
    one.cp = L->l_cp_a;
    one.nc = L->l_nc_a;
  }
  r->l_eff_1 = circular_only ? one.cp : std::min(one.nc, one.cp);
  r->l_eff_2 = one.nc;
  return one;
}

void Print_Single_Row(const TstubRecord* r, const SingleRowLengths& one, OliDoc* report, int detail) {
  const char* p = g_oli_line_prefix;
  Oli_Write_Text(report, "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm", p,
                 r->l_eff_1);
  // At the higher detail the circular length has already been printed with its pattern, so it is
  // added only at detail 1.
  if (detail == 1) Oli_Write_Text(report, ",  l╬\\eff,cp╬r = %.1lf mm", one.cp);
  Oli_Write_Text(report, "\n%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n", p, r->l_eff_2);
}

// A group of n rows, each row counted once: the end row, the inner row
// beside the stiffener or the beam flange, and the other inner rows,
// EN 1993-1-8 6.2.6.4, Table 6.2 (rows as part of a group).
struct GroupLengths {
  double cp_a = 0.0, nc_a = 0.0, cp_si = 0.0, nc_si = 0.0, cp_i = 0.0, nc_i = 0.0;
  double sum_cp = 0.0, sum_nc = 0.0;
  int inner = 0;
  bool beside = false;
};

// Runs the patterns once for each kind of row present: the end row, then the inner row (beside the
// stiffener if the group has one), then the other inner rows if any remain. The values are copied
// after each run, since the next one clears them. r->individual_row is passed on, so a group can
// also be summed from the lengths of its single rows.
GroupLengths Compute_Group(TstubRecord* r, int kind, TstubRowLengths* L, OliDoc* report, int pattern_detail) {
  GroupLengths g;
  const int n = r->rows;
  L->individual_row = r->individual_row;
  L->inner_row = 0;
  L->beside_stiffener = 0;
  Row_Patterns(r, kind, L, report, pattern_detail);
  g.cp_a = L->l_cp_a;
  g.nc_a = L->l_nc_a;
  g.beside = r->beside_stiffener != 0;
  L->inner_row = 1;
  L->beside_stiffener = g.beside ? 1 : 0;
  Row_Patterns(r, kind, L, report, pattern_detail);
  if (g.beside) {
    g.cp_si = L->l_cp_si;
    g.nc_si = L->l_nc_si;
    if (n > 2) {
      L->beside_stiffener = 0;
      Row_Patterns(r, kind, L, report, pattern_detail);
      g.cp_i = L->l_cp_i;
      g.nc_i = L->l_nc_i;
    }
  } else {
    g.cp_i = L->l_cp_i;
    g.nc_i = L->l_nc_i;
  }
  // One row is the end row and, if flagged, one lies beside the stiffener; the rest are alike.
  // Four rows with a stiffener leave two. With end lengths 160 and 80, stiffener lengths 225.7 and
  // 200 and inner lengths 200 and 100 mm (circular first), the sums are 785.7 and 480 mm, so both
  // effective lengths are 480 mm.
  g.inner = g.beside ? n - 2 : n - 1;
  g.sum_cp = g.cp_a + g.cp_si + g.inner * g.cp_i;
  g.sum_nc = g.nc_a + g.nc_si + g.inner * g.nc_i;
  r->l_eff_1 = std::min(g.sum_nc, g.sum_cp);
  r->l_eff_2 = g.sum_nc;
  return g;
}

void Print_Group(const TstubRecord* r, int kind, const GroupLengths& g, OliDoc* report, int detail) {
  const char* p = g_oli_line_prefix;
  if (detail >= 2) {
    if (g.beside)
      Oli_Write_Text(report, "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben %s\n", p,
                     kind == TSTUB_COLUMN_FLANGE ? "einer Steife" : "dem Trägerzugflansch");
    const char* kinds[2] = {"cp", "nc"};
    const double sums[2] = {g.sum_cp, g.sum_nc};
    for (int k = 0; k < 2; ++k) {
      Oli_Write_Text(report, "%s ê  ▓l╬\\eff,%s╬r = l╬\\eff,%s,a╬r", p, kinds[k], kinds[k]);
      // The term of the row beside the stiffener stands before the inner rows on a column flange
      // and after them on an end plate. Only the printed order differs; the sum is the same.
      if (g.beside && kind == TSTUB_COLUMN_FLANGE) Oli_Write_Text(report, " + l╬\\eff,%s,si╬r", kinds[k]);
      if (g.inner == 1)
        Oli_Write_Text(report, " + l╬\\eff,%s,i╬r", kinds[k]);
      else if (g.inner > 1)
        Oli_Write_Text(report, " + %d%sl╬\\eff,%s,i╬r", g.inner, g_oli_mult_dot, kinds[k]);
      if (g.beside && kind != TSTUB_COLUMN_FLANGE) Oli_Write_Text(report, " + l╬\\eff,%s,si╬r", kinds[k]);
      Oli_Write_Text(report, " = %.1lf mm\n", sums[k]);
    }
  }
  if (detail >= 1) {
    Oli_Write_Text(report, "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm", p, r->l_eff_1);
    if (detail == 1) Oli_Write_Text(report, ",  ▓l╬\\eff,cp╬r = %.1lf mm", g.sum_cp);
    Oli_Write_Text(report, "\n%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", p, r->l_eff_2);
  }
}

void Print_Lengths_Heading(int kind, OliDoc* report, int detail) {
  const char* p = g_oli_line_prefix;
  // The first letter is missing on purpose: the short form puts a small w in front, the heading a
  // capital one.
  const char* what = kind == TSTUB_COLUMN_FLANGE ? "irksame Länge des T-Stummelflanschs (Stützenflansch)"
                                                 : "irksame Länge des T-Stummelflanschs (Stirnblech)";
  if (detail == 1) {
    Oli_Write_Text(report, "%sw%s:", p, what);
  } else {
    Oli_Write_Text(report, "%s╬HW%s\n", p, what);
    // This indent is not taken back here. Tstub_Effective_Lengths saves the left indent before the
    // heading and restores it before it returns.
    Gk_Indent(0.3);
  }
}

}  // namespace

// Returns 0 when the lengths have been written and 1 when there was nothing to compute: with given
// lengths the record keeps them untouched, after a refusal both lengths are -1. For one row
// l_eff_1 and l_eff_2 belong to that row, for a group they are the sums over its rows.
int Tstub_Effective_Lengths(TstubRecord* r, int kind, double d_p, OliDoc* report, int detail, int circular_only) {
  if (JC_NEVER(!r)) return 1;
  // Given lengths and refused distances leave nothing to compute.
  if (r->lengths_given) return 1;
  r->l_eff_1 = r->l_eff_2 = -1.0;
  // The check runs silently, without report or boxes. A caller that wants the user to learn why a
  // row was refused has to call Tstub_Check_Distances itself.
  int refused = Tstub_Check_Distances(r, kind, d_p, nullptr, 0);
  if (refused) return refused;

  const bool single = r->rows <= 1;
  const double indent = Oli_Para_Get_Left_Indent();
  // A single row with circular_only gets neither heading nor result lines, only its pattern at
  // detail 2, so it can be printed inside another calculation.
  if (report && detail >= 1 && !(single && circular_only)) Print_Lengths_Heading(kind, report, detail);
  // The patterns print at detail 2 or more only.
  const int pattern_detail = detail >= 2 ? detail : 0;
  TstubRowLengths L = Row_Lengths_Input(r);

  if (single) {
    const SingleRowLengths one = Compute_Single_Row(r, kind, &L, report, pattern_detail, circular_only);
    if (report && detail >= 1 && !circular_only) Print_Single_Row(r, one, report, detail);
    Oli_Para_Set_Left_Indent(indent);
    return 0;
  }

  // Groups of four-bolt rows are not covered.
  if (r->bolts_per_row == 4) {
    // Returns success with zero lengths, which tells this case apart from the -1 of a refusal. The
    // indent is restored here too, because the heading may already have shifted it.
    r->l_eff_1 = r->l_eff_2 = 0.0;
    Oli_Para_Set_Left_Indent(indent);
    return 0;
  }

  if (report && detail >= 2) {
    Oli_Write_Text(report, "%sGruppe von %d Schraubenreihen:\n", g_oli_line_prefix, r->rows);
    if (r->individual_row)
      Oli_Write_Text(report,
                     "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die einzelnen "
                     "Schraubenreihen ermittelt.\n",
                     g_oli_line_prefix);
  }
  const GroupLengths g = Compute_Group(r, kind, &L, report, pattern_detail);
  if (report) Print_Group(r, kind, g, report, detail);
  Oli_Para_Set_Left_Indent(indent);
  return 0;
}

// Introduces a connection with four bolts per row and names the source of the method. variant 1
// and 0 open with a connection type, other values print the notes alone; a method that is neither
// the report's nor the thesis's is named as the textbook's.
void Tstub_Print_Four_Bolt_Note(int method, int variant, OliDoc* report, int detail) {
  if (!report) return;  // null report: the caller computes without printing
  const char* p = g_oli_line_prefix;
  const double stop = 12.0;
  Oli_Para_Set_Tabs(2, nullptr, &stop, 1);
  bool ih = false;
  if (variant == 1) {
    Oli_Write_Text(report, "%sIH2-Anschluss: ", p);
    if (detail >= 2)
      Oli_Write_Text(report,
                     "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung\n");
    ih = true;
  } else if (variant == 0) {
    Oli_Write_Text(report, "%sIH4-Anschluss: ", p);
    if (detail >= 2)
      Oli_Write_Text(report,
                     "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen mit Zugbelastung\n");
    ih = true;
  }
  // After a connection type the notes start at the tab stop, in line with the description; without
  // one they start at the margin. At detail 1 the type has no line break after it, so the first
  // note continues on its line.
  const char* tab = ih ? "╬t" : "";
  Oli_Write_Text(report,
                 "%s%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n", p,
                 tab);
  const char* source = method == TSTUB_FOUR_BOLTS_REPORT   ? "dem Schlussbericht des AIF-Projekts 15059"
                       : method == TSTUB_FOUR_BOLTS_THESIS ? "Verfahren 1 (Dissertation)"
                                                           : "Verfahren 2 (Fachbuch)";
  Oli_Write_Text(report, "%s%sDie Bemessung erfolgt nach %s.\n", p, tab, source);
  Oli_Para_Add_Space_Before(0.3);
}
