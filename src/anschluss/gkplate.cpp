#include "anschluss/gkplate.h"

#include "anschluss/gkcommon.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

constexpr double kTol = 0.001;

}  // namespace

int Gk_Plate_Governing_Group(const double* F_g, const int* first, const int* last, int groups) {
  int kept = -1;
  double kept_mean = 0.0;
  for (int g = 0; g < groups; ++g) {
    const double mean = F_g[g] / (last[g] - first[g] + 1);
    if (kept < 0 || (mean > kTol && mean < kept_mean)) {
      kept = g;
      kept_mean = mean;
    }
  }
  return kept;
}

void Gk_Plate_Print_Governing_Group(OliDoc* report, int detail, const GkPlateNames& names, double F, double l_eff,
                                    int rows, int kept_first, int kept_last, int kept) {
  if (!report) return;
  const char* p = g_oli_line_prefix;
  if (detail >= 2) Oli_Para_Add_Space_Before(0.3);
  Oli_Write_Text(report, "%s%sTragfähigkeit%s eines %s mit Biegung (maßgebende Schraubengruppe)\n", p,
                 detail >= 1 ? "╬H" : "", l_eff > kTol ? " und effektive Länge" : "", names.plate);
  Gk_Indent(0.3);
  Oli_Write_Text(report, "%sF╬\\%s╬r = %.*lf kN", p, names.governing, names.governing_decimals, F * 0.001);
  if (l_eff > kTol) Oli_Write_Text(report, ",  ▓l╬\\eff╬r = %.1lf mm", l_eff);
  if (kept >= 0)
    Oli_Write_Text(report, ",  %d Reihen (%d bis %d)\n", rows, kept_first + 1, kept_last + 1);
  else
    Oli_Write_Text(report, ",  %d Reihen\n", rows);
  Gk_Indent(-0.3);
}

void Gk_Plate_Print_Group_List(OliDoc* report, int detail, const GkPlateNames& names, int groups, const double* F_g,
                               const double* l_eff_g, const int* first, const int* last) {
  if (!report) return;
  const char* p = g_oli_line_prefix;
  bool lengths = false;
  for (int k = 0; k < groups; ++k) lengths = lengths || l_eff_g[k] > kTol;
  if (detail >= 2) Oli_Para_Add_Space_Before(0.3);
  Oli_Write_Text(report, "%s%sTragfähigkeiten%s eines %s mit Biegung (je Schraubengruppe):\n", p, detail >= 1 ? "╬H" : "",
                 lengths ? " und effektive Längen" : "", names.plate);
  Gk_Indent(0.3);
  for (int k = 0; k < groups; ++k) {
    if (F_g[k] < kTol) continue;
    Oli_Write_Text(report, "%sF╬\\%s,%d-%d╬r = %.2lf kN", p, names.group, first[k] + 1, last[k] + 1, F_g[k] * 0.001);
    if (l_eff_g[k] > kTol) Oli_Write_Text(report, ",  ▓l╬\\eff╬r = %.1lf mm", l_eff_g[k]);
    if (detail >= 1) Oli_Write_Text(report, ",  %d Reihen", last[k] - first[k] + 1);
    Oli_Write_Text(report, "\n");
  }
  Gk_Indent(-0.3);
}

void Gk_Plate_Print_Reduced_Rows(OliDoc* report, int detail, const GkPlateNames& names, int n, const double* F_rows) {
  if (!report) return;
  const char* p = g_oli_line_prefix;
  if (detail >= 1) Oli_Para_Add_Space_Before(0.3);
  Oli_Write_Text(report, "%s%sTragfähigkeiten eines %s mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n", p,
                 detail >= 1 ? "╬H" : "", names.plate);
  Gk_Indent(0.3);
  Oli_Write_Text(report, "%s", p);
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      Oli_Write_Text(report, ",  ");
      if (i >= 4 && i % 4 == 0) Oli_Write_Text(report, "\n%s", p);
    }
    Oli_Write_Text(report, "F╬\\%s,%d╬r = %.2lf kN", names.row, i + 1, F_rows[i] * 0.001);
  }
  Oli_Write_Text(report, "\n");
  Gk_Indent(-0.3);
}
