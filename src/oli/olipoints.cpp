// Point groups: the elastic distribution of in-plane forces and a torsional
// moment over the points, with its printout; and the epsilon factor of
// EN 1993 (EN 1993-1-1 Table 5.2) with its derivation.

#include "oli/olipoints.h"

#include <cmath>
#include <cstdio>

#include "oli/olipara.h"
#include "oli/olistate.h"
#include "oli/verdict.h"

namespace {

// The document font shows this byte as the epsilon sign.
constexpr char kEpsilonSign[] = "\xBE";

constexpr double kZero = 0.001;

// The group's properties as the last force distribution used them (the
// inertia is the one that carried the moment).
struct GroupState {
  double y_s, z_s, A, I;
};
GroupState s_group;
[[maybe_unused]] const bool kStateRegistered = Oli_Register(s_group);


void Print_Group_Header(OliDoc* doc, const GroupState& g, double V_y, double V_z, double M, int weighted) {
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  Oli_Write_Text(doc, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n", p, g.y_s, g.z_s);
  Oli_Write_Text(doc,
                 "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment "
                 "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
                 p, dot, g.A, g.I * 0.01);
  Oli_Write_Text(doc,
                 "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "
                 "M╬\\x╬r' = %.2lf kNm\n",
                 p, V_y * 0.001, V_z * 0.001, M * 1e-6);
  if (weighted) {
    Oli_Write_Text(doc,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  "
                   "T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  "
                   "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                   p, dot, dot, dot, dot);
  } else {
    Oli_Write_Text(doc,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                   "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "
                   "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                   p, dot, dot);
  }
}

void Print_Point_Force(OliDoc* doc, int i, double dy, double dz, double V_y, double V_z, double M, double T_y,
                       double T_z, double T) {
  const int k = i + 1;
  Oli_Write_Text(doc, "%s%s %d: ╬t", g_oli_line_prefix, "Punkt", k);
  Oli_Write_Text(doc, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", k, dy, k, dz);
  if (std::fabs(V_y) >= kZero && std::fabs(V_z) < kZero && std::fabs(M) < kZero) {
    Oli_Write_Text(doc, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k, k, T * 0.001);
  } else if (std::fabs(V_y) < kZero && std::fabs(M) < kZero) {
    Oli_Write_Text(doc, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k, k, T * 0.001);
  } else {
    Oli_Write_Text(doc, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", k, T_y * 0.001, k,
                   T_z * 0.001, k, T * 0.001);
  }
}

}  // namespace

double Point_Group_Max_Force(int n, const double* y, const double* z, const double* w, double V_y, double V_z,
                             double M_x, double y_F, double z_F, int point, int mode, double* T_y, double* T_z,
                             double* residual, OliDoc* doc, int level) {
  if (!T_y || !T_z) {
    point = -1;
  } else {
    *T_y = 0.0;
    *T_z = 0.0;
  }
  if (point >= n) point = -1;
  if (residual) *residual = 0.0;
  if (n < 1 || !y || !z) return 0.0;
  if (std::fabs(V_y) < kZero && std::fabs(V_z) < kZero && std::fabs(M_x) < kZero) return 0.0;

  GroupState& g = s_group;
  double s_zz = 0.0, s_yy = 0.0, i_p = 0.0;
  Point_Group_Properties(n, y, z, w, &g.y_s, &g.z_s, &g.A, &s_zz, &s_yy, &i_p, 0, 0.0, 0.0);
  g.I = mode == 1 ? s_yy : mode == 2 ? s_zz : i_p;

  const double M = (g.z_s - z_F) * V_y + (y_F - g.y_s) * V_z + M_x;
  const double a = g.A > kZero ? V_y / g.A : 0.0;
  const double b = g.A > kZero ? V_z / g.A : 0.0;

  // Without inertia the group cannot take the moment about its centroid; that
  // whole moment is what is left over.
  int uncarried = 0;
  double left_over = 0.0;
  int best = -1;
  double best_T = 0.0, result = 0.0;
  for (int i = 0; i < n; ++i) {
    double f = Point_Group_Weight(w, i);
    double ty, tz;
    if (g.I > kZero) {
      ty = f * (a - (mode == 1 ? 0.0 : (z[i] - g.z_s) * M / g.I));
      tz = f * (b + (mode == 2 ? 0.0 : (y[i] - g.y_s) * M / g.I));
    } else {
      ty = f * a;
      tz = f * b;
      if (std::fabs(M) > kZero) {
        uncarried = 1;
        if (std::fabs(M) > std::fabs(left_over)) left_over = M;
      }
    }
    double t = std::sqrt(ty * ty + tz * tz);
    if (i == point) {
      *T_y = ty;
      *T_z = tz;
      result = t;
      if (doc) {
        if (level > 0 && mode == 0) Print_Group_Header(doc, g, V_y, V_z, M, w != nullptr);
        Print_Point_Force(doc, i, y[i] - g.y_s, z[i] - g.z_s, V_y, V_z, M, ty, tz, t);
      }
      break;
    }
    if (best < 0 || t > best_T) {
      best = i;
      best_T = t;
    }
  }
  if (point < 0) {
    result = best_T;
    if (doc) {
      if (level > 0 && mode == 0) Print_Group_Header(doc, g, V_y, V_z, M, w != nullptr);
      if (best_T <= kZero) {
        Oli_Write_Text(doc, "%sMaximale Beanspruchung nicht ermittelbar %s\n", g_oli_line_prefix,
                       Verdict_Failure_Mark());
      } else {
        Oli_Write_Text(doc, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n",
                       g_oli_line_prefix, best + 1, best_T * 0.001, n);
      }
    }
  }
  if (uncarried && doc) {
    char note[256];
    std::snprintf(note, sizeof note,
                  "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "
                  "(n╬\\x╬r%sn╬\\z╬r < 2)",
                  left_over * 1e-6, g_oli_mult_dot);
    Verdict_Write_Note_Line(doc, note);
  }
  if (residual) *residual = left_over;
  return result;
}

double Epsilon_Factor(double f_y, double E, OliDoc* doc) {
  if (f_y < kZero) return 0.0;
  if (E < kZero) E = 210000.0;
  const double ratio = 235.0 / f_y;
  const double eps = std::sqrt(ratio * E / 210000.0);
  if (doc) {
    const bool other_modulus = std::fabs(E - 210000.0) > 1.0;
    Oli_Write_Text(doc, "%s", kEpsilonSign);
    if (ratio > 0.1) {
      Oli_Write_Text(doc, " = (");
      Oli_Write_Text(doc, "235/%.0lf", f_y);
      if (other_modulus) {
        Oli_Write_Text(doc, "%s", g_oli_mult_dot);
        Oli_Write_Text(doc, "%.0lf/210000", E);
      }
      Oli_Write_Text(doc, ")╬/0.5╬r");
    } else if (other_modulus) {
      Oli_Write_Text(doc, " = (");
      Oli_Write_Text(doc, "%.0lf/210000", E);
      Oli_Write_Text(doc, ")╬/0.5╬r");
    }
    Oli_Write_Text(doc, " = %.3lf", eps);
  }
  return eps;
}
