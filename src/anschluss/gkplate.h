#pragma once
// What the column flange (component 4) and the end plate (component 5) in
// bending share: the choice of the governing group of bolt rows and the
// lines that give the groups' and the rows' resistances. The two name their
// plate and symbols differently and print the governing group with their own
// decimals; the names say which.

#include "platform/olidocfwd.h"

struct TstubRecord;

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

// ---- The input checks both plates make, each writing its line (and box
// text when message_flag). They give 1 when the input is refused.

// More rows than the record has slots ("Anzahl der Schraubenreihen n = 21 > 20").
int Gk_Plate_Check_Row_Count(int rows, int group_rows, int max, OliDoc* report, int message_flag);
// w_2 between the outer and inner bolt of a four-bolt row below d_p.
int Gk_Plate_Check_Inner_Bolt_Distance(double w_2, double d_p, OliDoc* report, int message_flag);
// Every pitch of the n rows below d_p; the pitches from n-1 to max are cleared.
int Gk_Plate_Check_Row_Pitches(double* pitches, int n, int max, double d_p, OliDoc* report, int message_flag);
// The distance between elements j and j+1 at most the thickness t of element j.
int Gk_Plate_Check_Element_Distance(int j, double distance, double t, OliDoc* report, int message_flag);
// The closing step of the input: a four-bolt row marks its inner pair
// (inner_mark), any other keeps two bolts at the outer place (outer_mark);
// the slots from rows to max take the row's bolt count.
void Gk_Plate_Settle_Row_Bolts(int rows, int max, int bolts_per_row, int* row_bolts, int* place, int inner_mark,
                               int outer_mark);
// The note that four-bolt rows form no automatic groups.
void Gk_Plate_Print_No_Four_Bolt_Groups(OliDoc* report);

// ---- One row of the plate as its own T-stub or in a group.

// The bolts of a row in the T-stub (row_bolts of a four-bolt connection,
// else other_bolts), its edge distance e and w2; the inner pair of a
// four-bolt connection's two-bolt row lies w_2 further in. False for a
// count other than 2 or 4.
bool Gk_Plate_Row_Bolts(int bolts_per_row, int other_bolts, int row_bolts, bool inner_pair, double e_2, double w_2,
                        double* e, double* w2, int* bolts);
// "Reihe i" (bold when asked), with the row's bolt count when shown.
void Gk_Plate_Row_Heading(OliDoc* report, bool bold, int i, int bolts_shown);
// The heading of the single-row block.
void Gk_Plate_Single_Rows_Heading(OliDoc* report, int detail);
// The row "Reihe i wird ignoriert" of a row with a bolt count other than 2 or 4.
void Gk_Plate_Print_Row_Ignored(OliDoc* report, int detail, int bolts, int i);
// The stiffener side: T-stub kind, plate width, web thickness and weld leg
// at the web, with the elements (stiffeners, flanges) that cross the plate.
struct GkPlateSide {
  int kind;
  double b, t_w, w_s;
  int n;                 // rows
  const double* rows_at;
  int n_el;              // elements
  const double* el_c;    // half thickness plus weld leg
  const double* el_at;   // positions
};
// m_2 of row i from the nearest element; 0 (with its line) when it exceeds
// twice m of the bolt at edge. Prints the distance lines at detail 2.
double Gk_Plate_Adjacent_M2(const GkPlateSide& side, int i, double edge, OliDoc* report, int detail);
// A four-bolt row beside no element keeps only its inner or outer pair.
void Gk_Plate_Keep_Two_Bolts(TstubRecord* t, bool inner_bolts, double e_2, double w_2, OliDoc* report, int detail,
                             int* row_bolts, double* e, double* w2, int* bolts);
// m of the row from its edge distance (its lines at detail 2); false, with
// the length error written, when there is none.
bool Gk_Plate_Row_M(const GkPlateSide& side, double e, double w2, OliDoc* report, int detail, double* m);
// The row's place in the T-stub.
void Gk_Plate_Place_Row(TstubRecord* t, double b_p, double e, double m, double e_1, bool inner, bool beside, double m2,
                        int distance_check);
// "Tragfähigkeiten ... (je Schraubenreihe)" with rows [from, n): F and l_eff.
// more: "weitere " before the rows; colon: the heading ends in ':'.
void Gk_Plate_Print_Row_List(OliDoc* report, int detail, const GkPlateNames& names, const char* more, bool colon,
                             int from, int n, const double* F, const double* l_eff);
