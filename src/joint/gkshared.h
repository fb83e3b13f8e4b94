#pragma once
// Formulas that the data check of the joint and the basic components share:
// the thin-plate predicate, bolt-row positions from their pitches, the test
// of bolt rows against the stiffeners (or flanges) that cross the plate, and
// the checks of a supplementary web plate. Lengths in mm, strengths in N/mm².

#include "material/stbmat.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"

// The checks handle at most this many bolt rows and stiffeners.
inline constexpr int GK_MAX_ROWS = 20;
inline constexpr int GK_MAX_STIFFENERS = 20;

// 1 when 0.001 < t < 2.499: a plate or stiffener that thin is ignored.
int Gk_Is_Negligible_Thickness(double t);

// out[0] = x, out[i] = out[i-1] + pitches[i-1] for i < n; nothing for n <= 0.
void Gk_Row_Positions_From_Pitches(int n, double* out, double x, const double* pitches);

// The bolt rows (the first at max(first_row, 0), then the row pitches) against
// the stiffeners (the first at max(first_row, 0) + first_offset, then the
// stiffener pitches), each with the zone ± (t/2 + allowance + d/2). Writes a
// failure line per finding to the report and, with message_flag, a box.
// 1 when a row lies at a stiffener or more than one row lies above the first.
// Null arrays count as zeros; at most GK_MAX_ROWS rows and GK_MAX_STIFFENERS
// stiffeners are looked at.
int Gk_Check_Rows_At_Stiffeners(const int* row_count, const double* row_pitches, double first_row,
                                int stiffener_count, const double* stiffener_pitches, double first_offset,
                                const double* thicknesses, const double* allowances, double d, OliDoc* report,
                                int message_flag);

// The supplementary web plate of a column (or beam) web of thickness t_wc,
// clear depth d_c between the root fillets and height h_wc between the
// flanges, under the rules of the edition in force. column null: the plate's
// own strengths stand for the column's. Lines for failed checks (every check
// with print_all); with marks each line ends with its mark. 1 when the plate
// is wider than the web height.
int Gk_Check_Web_Plates(const PlateRecord* plate, double a_s, double t_wc, double d_c, double h_wc,
                        const MaterialRecord* column, int marks, OliDoc* report, int print_all);
