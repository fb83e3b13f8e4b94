// Group resistance printouts: the sum of the slip resistances, and the shear
// and tension resistance of a bearing-type group by plastic redistribution
// (every fastener fails in bearing before shear) or by elastic distribution
// (n times the weakest fastener).

#include "elements/fgroup_sums.h"

#include <algorithm>

#include "core/textutil.h"
#include "material/steelgrade.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

constexpr double kKiloNewton = 0.001;
constexpr double kIndentCm = 0.3;

// The heading of both printouts; the indent to restore at the end.
double Heading(OliDoc* report, int detail, const char* title) {
  const double saved = Oli_Para_Get_Left_Indent();
  const char* P = g_oli_line_prefix;
  if (detail >= 2) {
    Oli_Para_Set_Left_Indent(saved + kIndentCm);
    Oli_Write_Text(report, "%s╬_%s\n", P, title);
    Oli_Para_Set_Left_Indent(saved + 2.0 * kIndentCm);
  } else if (detail == 1) {
    Oli_Write_Text(report, "%s╬_%s\n", P, title);
  } else {
    Oli_Write_Text(report, "%s%s: ", P, title);
  }
  return saved;
}

}  // namespace

void Fgroup_Print_Slip_Group_Sum(int n, const double* f_s_rd, OliDoc* report, int detail) {
  if (n < 2 || !f_s_rd || !report) return;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += f_s_rd[i];
  char title[120];
  std::snprintf(title, sizeof title, "Verbindungsmittelgruppe mit %d Verbindungsmitteln (gleitfest)", n);
  const double saved = Heading(report, detail, title);
  if (detail >= 1)
    Oli_Write_Text(report, "%sgleitfest:  ▓F╬\\s,Rd╬r = ▓F╬\\s,Rd,i╬r = %.2lf kN\n", g_oli_line_prefix, sum * kKiloNewton);
  else
    Oli_Write_Text(report, "▓F╬\\s,Rd╬r = %.2lf kN\n", sum * kKiloNewton);
  Oli_Para_Set_Left_Indent(saved);
}

void Fgroup_Print_Group_Distribution(int n, double f_y, const double* f_v_rd, const double* f_b_rd,
                                     const double* f_t_rd, int plastic_allowed, OliDoc* report, int detail) {
  if (n < 2 || !f_v_rd || !f_b_rd || !report) return;
  // 3.7: plastic redistribution when no fastener fails in shear first.
  const double k = (g_ec3_edition == 1 && !Is_High_Strength_Steel(f_y)) ? 0.8 : 1.0;
  bool plastic = plastic_allowed != 0;
  for (int i = 0; i < n; ++i)
    if (f_v_rd[i] < k * f_b_rd[i] - 0.001) plastic = false;
  double sum = 0.0, weakest = 0.0;
  for (int i = 0; i < n; ++i) {
    const double single = std::min(f_b_rd[i], f_v_rd[i]);
    sum += single;
    weakest = i == 0 ? single : std::min(weakest, single);
  }
  const double shear = plastic ? sum : n * weakest;

  char title[120];
  std::snprintf(title, sizeof title, "Verbindungsmittelgruppe mit %d Verbindungsmitteln", n);
  const double saved = Heading(report, detail, title);
  const char* P = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  if (detail >= 1) {
    if (plastic)
      Oli_Write_Text(report, "%splastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = %.2lf kN\n", P,
                     shear * kKiloNewton);
    else
      Oli_Write_Text(report, "%selastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n",
                     P, dot, shear * kKiloNewton);
  }
  Oli_Write_Text(report, "%sTragfähigkeit%s ▓F╬\\v,Rd╬r = %.2lf kN\n", P, detail >= 2 ? ": " : "", shear * kKiloNewton);
  if (f_t_rd && detail >= 1) {
    double t_sum = 0.0, t_weakest = 0.0;
    for (int i = 0; i < n; ++i) {
      t_sum += f_t_rd[i];
      t_weakest = i == 0 ? f_t_rd[i] : std::min(t_weakest, f_t_rd[i]);
    }
    const double tension = plastic ? t_sum : n * t_weakest;
    if (tension > 0.001) {
      if (plastic)
        Oli_Write_Text(report, "%splastische Umverteilung:  ▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = %.2lf kN\n", P,
                       tension * kKiloNewton);
      else
        Oli_Write_Text(report, "%selastische Verteilung:  ▓F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n", P, dot,
                       tension * kKiloNewton);
    }
  }
  Oli_Para_Set_Left_Indent(saved);
}
