#pragma once
// What the column flange (component 4) and the end plate (component 5) in
// bending share: the choice of the governing group of bolt rows and the
// lines that give the groups' and the rows' resistances. The two name their
// plate and symbols differently and print the governing group with their own
// decimals; the names say which.

#include "platform/olidocfwd.h"

struct GkPlateNames {
  const char* plate;           // genitive in the headings: "Stützenflanschs", "Stirnblechs"
  const char* governing;       // symbol of the governing group: "t,fc,Rd"
  const char* group;           // symbol of a listed group, before ",first-last": "t,fc,Rd"
  const char* row;             // symbol of a row after the reductions, before ",i": "fc,Rd"
  int governing_decimals;      // of the governing group's F in kN
};

// The group with the smallest mean resistance per row (the first of equal
// ones, a mean below 0.001 N never replaces one); -1 without groups.
int Gk_Plate_Governing_Group(const double* F_g, const int* first, const int* last, int groups);

// "Tragfähigkeit ... (maßgebende Schraubengruppe)" with F, Σl_eff and the
// rows; kept below 0 for no group (rows only).
void Gk_Plate_Print_Governing_Group(OliDoc* report, int detail, const GkPlateNames& names, double F, double l_eff,
                                    int rows, int kept_first, int kept_last, int kept);

// "Tragfähigkeiten ... (je Schraubengruppe):" with every group of at least
// 0.001 N.
void Gk_Plate_Print_Group_List(OliDoc* report, int detail, const GkPlateNames& names, int groups, const double* F_g,
                               const double* l_eff_g, const int* first, const int* last);

// "Tragfähigkeiten ... (einschl. Schraubengruppen, je Schraubenreihe):" with
// the n rows' resistances, four to a line.
void Gk_Plate_Print_Reduced_Rows(OliDoc* report, int detail, const GkPlateNames& names, int n, const double* F_rows);
