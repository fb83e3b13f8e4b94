#pragma once
// Formulas that the basic components share: the section moduli of a
// rectangle, the shear interaction factor omega and the web buckling factor
// rho of EN 1993-1-8 6.2.6.2, the web-panel area and the shear area with
// supplementary web plates, the minimum length of a stiffener or rib, the
// bolt rows above the last stiffener, and the two failure lines of the
// equivalent T-stub. Lengths in mm, areas mm², forces N, strengths N/mm².
// The helpers the data check of the joint uses as well (thin plates, row
// positions, rows at stiffeners, web-plate checks) are in joint/gkshared.h.

#include <cstdio>

#include "material/stbplate.h"
#include "platform/olidocfwd.h"

// Set to 1 by a component or the T-stub when the resistance of its welds
// reduces the resistance it gives; the components never clear it, the joint
// resistance and report read and clear it.
extern int g_weld_governs;

// b·h²/6 and b·t²/4.
double Gk_Rect_Elastic_Modulus(double b, double h);
double Gk_Rect_Plastic_Modulus(double b, double t);

// omega of EN 1993-1-8 Table 6.3 for the transformation parameter beta,
// with x = b_eff·t_w/A; -1 for beta below 0 or above 2 (tolerance 0.001).
double Gk_Shear_Interaction_Omega(double b_eff, double t_w, double A, double beta, OliDoc* report, int detail);

// rho of EN 1993-1-8 (6.13) for the slenderness of a web of clear depth d_w
// and thickness t_w loaded over the width b_eff_c (EN 1993-1-5 4.4 under the
// 2025 rules).
double Gk_Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, OliDoc* report,
                           int detail);

// The shear area A_v under the 2010 rules; under the 2025 rules the area of
// the web panel, h·t_w (whole_depth, rolled sections) or (h-t_fo-t_fu)·t_w.
double Gk_Web_Panel_Area(double A_v, int whole_depth, double h, double t_fo, double t_fu, double t_w,
                         OliDoc* report, int detail);

// The shear area with supplementary web plates: arrangement 0 none, 1 one
// plate, 2 one on each side of the web; t_s of one plate (below 0.1: t_wc).
// A plate narrower than d_c + 0.001 is welded to the web ("Kontakt").
double Gk_Shear_Area_With_Web_Plates(double A_v, int arrangement, double b_s, double t_s, double d_c,
                                     double t_wc, int stiffeners, OliDoc* report, int detail);

// l_min = 0.5·F_Ed/(t·tau_Rd) + r against the plate's length; subscript is
// the index of t (and of r and f_y) in the printout; stiffener 1 prints
// l_st,min, 0 l_R,min. 1 when the plate is too short or an input is missing
// (gamma_M0, f_y or t below 0.001, nothing printed). A length within 0.001
// of l_min passes and l_min becomes the length; l_min may be null.
int Gk_Check_Min_Length(int stiffener, const PlateRecord* plate, double r, double t, double F_Ed, double f_y,
                        double gamma_M0, const char* subscript, double* l_min, OliDoc* report, int detail);

// With more than one row: the rows from the first one past the upper zone
// edge of the last stiffener on are dropped from the count (positions as
// for Gk_Check_Rows_At_Stiffeners, at most 20 rows and 20 stiffeners; at
// least one stiffener). Null arrays count as zeros.
void Gk_Rows_Above_Last_Stiffener(int* row_count, const double* row_pitches, double first_row,
                                  int stiffener_count, const double* stiffener_pitches, double first_offset,
                                  const double* thicknesses, const double* allowances, double d);

// The red lines "... nicht ermittelbar !"; nothing without a report.
void Gk_Print_Tstub_Length_Error(OliDoc* report);
void Gk_Print_Tstub_Resistance_Error(OliDoc* report);

// A group of bolt rows taken as one T-stub (components 4 and 5): the sums of
// the rows' effective lengths and the values of the group's last row.
struct TstubRecord;
inline constexpr int GK_GROUP_ROW_SLOTS = 20;
struct GkTstubGroup {
  double sum_cp, sum_nc;  // Σ l_eff,cp and Σ l_eff,nc of the rows (mm)
  double e, m, e1, w2;    // of the last row taken
  int bolts;              // bolts in the last row
  // Per row index: the smaller of the row's two shares in the group (mm),
  // 0 for a row not taken.
  double share[GK_GROUP_ROW_SLOTS];
};
// The pitch of row i of the group [first, last] into *pitch: the pitch to
// the next row for the first row, to the row before for the last, the mean
// of both for a row between (*middle). Every group of adjacent rows is a
// group of EN 1993-1-8 6.2.7.2(4), whatever its pitches.
void Gk_Tstub_Group_Pitch(const double* pitches, int first, int last, int i, OliDoc* report, int detail,
                          double* pitch, bool* middle);
// Distance check and effective lengths of one row (row_index from 0) of the
// group with the row's T-stub filled in, added to the group; -1 when they
// fail (the line written), else 0.
int Gk_Tstub_Group_Add_Row(TstubRecord* t, int kind, double d_p, OliDoc* report, int detail, int row_index,
                           GkTstubGroup* group);
// After a group was computed: l_eff_min of each of its rows (n slots) becomes
// the smaller of itself and the row's share in the group. The stiffness of a
// row takes its smallest effective length alone or as part of a group
// (EN 1993-1-8 Table 6.11, k3 to k5); a slot above 1e9 (the row was not
// computed alone) is left as it is.
void Gk_Tstub_Group_Lower_Row_Lengths(const GkTstubGroup* group, double* l_eff_min, int n);
// The group as one T-stub: its effective lengths printed under the name of
// the plate ("Stützenflansch", "Stirnblech"), the T-stub of the last row with
// the group's lengths, e_min from the plate widths, and its resistance; -1
// when it cannot be computed (the line written), else 0 with F_T,Rd and
// l_eff.
int Gk_Tstub_Group_Resistance(TstubRecord* t, int kind, const char* plate, const GkTstubGroup* group, int rows,
                              double pitch, int four_bolt_method, int distance_check, double b_wide,
                              double b_narrow, OliDoc* report, int detail, double* F, double* l_eff);

// Every group of two or more adjacent rows of the region [lo, hi] into the
// spans F and l (by first and last row) through group(a, b, report, &F, &l),
// which answers 0 when it computed the group: without a printout, and a
// group that cannot be computed again with report, for its line; -1 then.
template <class Group>
int Gk_Tstub_Every_Group(int lo, int hi, OliDoc* report, double (*F)[GK_GROUP_ROW_SLOTS],
                         double (*l)[GK_GROUP_ROW_SLOTS], Group&& group) {
  for (int a = lo; a < hi; ++a) {
    for (int b = a + 1; b <= hi; ++b) {
      double F_g = 0.0, l_g = 0.0;
      if (group(a, b, nullptr, &F_g, &l_g) != 0) {
        if (report) group(a, b, report, &F_g, &l_g);
        return -1;
      }
      F[a][b] = F_g;
      l[a][b] = l_g;
    }
  }
  return 0;
}

// One bolt row as its own T-stub, its T-stub filled in: distance check,
// effective lengths (the smaller of both kept in *l_eff_min), e_min from the
// plate widths and the resistance; -1 when it cannot be computed (the line
// written), else 0 with the result in the record.
int Gk_Tstub_Single_Row(TstubRecord* t, int kind, double d_p, double b_wide, double b_narrow, OliDoc* report,
                        int detail, double* l_eff_min);

// The text forms and preparations of the component records.
// One number of a text form, stored only when it was read and is finite;
// 1 on success, 0 otherwise.
int Gk_Read_Double(FILE* file, double* value);
int Gk_Read_Int(FILE* file, int* value);
// 1 when a text form of this version is newer than the module's own (the
// position file's 9999 included); the user is told once.
int Gk_Version_Refused(int version, int own);
// One input error: "prefix text !" in the report, "text!" in a box with
// message_flag.
void Gk_Input_Error(OliDoc* report, int message_flag, const char* text);
// Moves the left indent of the printout by step cm (the blocks use 0.3).
void Gk_Indent(double step);
// The end of every component calculation: F below -0.001 N prints
// "Widerstand < 0" with the failure mark, below 0.001 N "Widerstand = 0" with
// the note mark (nothing without a report); 1 then, 0 for a positive F.
int Gk_Resistance_Result(double F, OliDoc* report);
// "  (genormt)" for partial factors of the standard and the annex (kind word
// 1), "  (benutzerdefiniert)" for the user's.
const char* Gk_Factors_Origin(int kind_word);
// A block indented by 0.3 cm while it lives (when on).
struct GkIndentBlock {
  explicit GkIndentBlock(bool on_) : on(on_) {
    if (on) Gk_Indent(0.3);
  }
  ~GkIndentBlock() {
    if (on) Gk_Indent(-0.3);
  }
  GkIndentBlock(const GkIndentBlock&) = delete;
  GkIndentBlock& operator=(const GkIndentBlock&) = delete;
  bool on;
};
// The closing lines of a stand-alone document: the maximum utilisation with
// its mark (detail 1 or more, for a U_max between 0.001 and 999.999) and
// "Nachweis erbracht" or "nicht erbracht", then the note on EN 1993-1-8
// conditions. An error or a U_max below -0.001 never passes; detail 0
// writes the verdict only when it fails. A U_max of exactly 0 without an
// error means no force was checked: "Nachweis nicht geführt: keine
// Belastung" instead of any verdict, at every detail.
void Gk_Final_Verdict(OliDoc* report, int detail, double U_max, int error);
// The T-stub of one bolt row before its position is known.
void Gk_Tstub_Start_Row(TstubRecord* t, int bolts, double w2, int four_bolt_method, int individual_row);
