#pragma once
// The equivalent T-stub of the flange and plate components in bending
// (EN 1993-1-8 6.2.4 to 6.2.6): the distance m of the bolt axis from the
// T-stub web, the edge distance e_min, the factor alpha of Figure 6.11, the
// admissibility of the bolt distances, and the effective lengths of one bolt
// row or a group of rows for modes 1 and 2 by the patterns of Table 6.4
// (column flange), Table 6.6 (end plate) and of rows with four bolts.
// Lengths in mm. The detail of a printout: 0 nothing, 1 results in short
// lines, 2 or more the formulas with their values; a null report computes
// the same silently.

#include <cstdio>

#include "elements/fastener.h"
#include "material/stbgamma.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"

// T-stub kinds.
inline constexpr int TSTUB_COLUMN_FLANGE = 0;
inline constexpr int TSTUB_END_PLATE = 1;  // between the beam flanges
inline constexpr int TSTUB_EXTENDED = 2;   // extended part, or m and e given as m1 and e1

// Methods for four bolts per row.
inline constexpr int TSTUB_FOUR_BOLTS_REPORT = 0;      // final report of research project 15059
inline constexpr int TSTUB_FOUR_BOLTS_THESIS = 1;      // a dissertation
inline constexpr int TSTUB_FOUR_BOLTS_TEXTBOOK = 2;    // a textbook

// Distance check modes.
inline constexpr int TSTUB_CHECK_NONE = 0;
inline constexpr int TSTUB_CHECK_REFUSE = 1;  // a violation refuses the T-stub
inline constexpr int TSTUB_CHECK_REPORT = 2;  // written only, never refusing

// Rows of a T-stub record, and its error bit.
inline constexpr int TSTUB_MAX_ROWS = 20;
inline constexpr int TSTUB_ERROR_BIT = 0x1;

// Versions of the text form: the record and its geometry head.
inline constexpr int TSTUB_TEXT_VERSION = 8;
inline constexpr int TSTUB_HEAD_VERSION = 6;

// The geometry head of the T-stub record; the tension part of the record
// (flange plate, bolts, resistance) follows these fields.
struct TstubRecord {
  int bolts_per_row;     // 2 or 4
  int rows;              // 1 a single row, more a group
  int individual_row;    // each row takes the values of an individual row
  int inner_row;         // single row: 1 inner row, 0 end row
  int beside_stiffener;  // the row (a group: one inner row) beside a stiffener or the beam's tension flange
  int free_end;          // end plate: an end row whose end distance e1 is checked
  int end_plate_stiffener;  // the extended part carries a stiffener
  // End plate, a row of a group: the group's top row below the rows beside
  // the tension flange, an end row of Table 6.6 under both rule sets. Not
  // part of the text form.
  int group_top_row;
  double e;   // bolt axis to the free edge; four bolts: w3 of the outer bolt
  double p;   // pitch of the rows
  double m;   // bolt axis to the T-stub web
  double m2;  // bolt axis to the stiffener or the tension flange
  double e1;  // end distance; extended part e_x
  double m1;  // extended part m_x
  double w;   // extended part: spacing of the bolts; at most 0.1: b_p - 2e
  double b_p;
  double w2;    // four bolts: inner bolt from the outer one
  double b_st;  // four bolts: width of the tension-flange stiffener
  double a_st;  // throat of the welds at the web or stiffener
  int four_bolt_method;
  int lengths_given;  // the caller set both lengths
  int distance_check_mode;
  double l_eff_1;  // mode 1; -1 when not determined
  double l_eff_2;  // mode 2

  // The tension part (Tstub_Calc_Resistance). Lengths mm, N/mm², N.
  PlateRecord flange;  // t_f, material, l_f across the bolt row; width unused
  PlateRecord second;  // four bolts: tension stiffener or beam tension flange (t_st, length b_st)
  int backing_plate;   // two bolts, column flange
  double t_bp;
  FastenerRecord fastener;
  int kind;  // TSTUB_COLUMN_FLANGE, TSTUB_END_PLATE, TSTUB_EXTENDED
  int alternative_method;  // mode 1 with e_w (Table 6.2)
  double t_2;              // counter-plate; at most 0.1: as thick as the flange
  double t_w;              // T-stub web (four bolts)
  int flush_end_plate;     // four bolts: end plate without extension (IH2)
  int no_weld_check;
  int l_stub;  // one-sided stub; applies with given lengths or kind 2
  int one_bolt_in_extension;
  double F_t_Ed[TSTUB_MAX_ROWS];  // per bolt of each row
  int document_option;
  int utilisation_check;
  int final_verdict;
  const PartialFactorRecord* partial_factors;  // gamma_M0, gamma_M2, gamma_M7; not owned
  double e_min;   // Tstub_Edge_Distance_Emin
  double m_calc;  // Tstub_Bolt_Distance_M; the resistance uses this m, not the head's
  int fracture;   // f_u/gamma_M2 for the plastic moments and k2 = 1 for the bolts
  int weld_method;  // 1 simplified (2·f_vw,d·a·l), else directional (sqrt2·f_1w,d·a·l)
  double f_u_fm;
  // Results.
  int error_bits;  // TSTUB_ERROR_BIT
  double F_T_Rd;
  double l_eff;    // of the governing mode
  double delta_F;  // four bolts under method 1
  double U_max;    // -1 when the input is refused
};

// The link of the connection-element document to its T-stubs: its partial
// factors and its two option words (the second switches the utilisation
// check on).
struct TstubCompressionRecord;
struct TstubDocumentLink {
  const PartialFactorRecord* partial_factors;
  int option_word;
  int utilisation_option;
  TstubRecord* tstub;
  TstubCompressionRecord* compression;
};

// The work record of the lengths: flags and distances of the head and the
// lengths of each pattern (0 where a pattern does not apply).
struct TstubRowLengths {
  int individual_row;
  int beside_stiffener;
  int inner_row;
  int end_plate_stiffener;
  int free_end;
  int group_top_row;  // a group's top row between the flanges: an end row
  double m, e, e1, m2, p, m1, b_p, w, w2, b_st, a_st;
  double alpha;
  double l_nc_i, l_cp_i;    // inner row
  double l_nc_si, l_cp_si;  // inner row beside a stiffener
  double l_nc_a, l_cp_a;    // end row
  double l_nc_sa, l_cp_sa;  // end row beside a stiffener; end plates: the extended part
};

// The head to its defaults (two-bolt rows chosen by the check, one row,
// method 2, distance check mode 1).
void Tstub_Reset_Geometry(TstubRecord* record);

// m = 0.5·(b_f - t_w) - w_s - e (Figure 6.8); kind 2: m1; a user value of
// at least 0.001 is returned as it is.
double Tstub_Bolt_Distance_M(int kind, double b_f, double t_w, double w_s, double e, double m1, double m_user,
                             OliDoc* report, int detail);
// e, less half the overhang of the wider plate; kind 2: e1.
double Tstub_Edge_Distance_Emin(int kind, double b_wide, double b_narrow, double e, double e1, OliDoc* report,
                                int detail);
// alpha of Figure 6.11 (2010 rules: curve formula, bisection, chart, scan;
// 2025 rules: closed form). -1 for m or e below 0.001 or when no value is
// found; 2025 rules 0 for m2 at most 0.001.
double Tstub_Alpha_Factor(OliDoc* report, int detail, double m, double e, double m2);
// The fall-backs of the 2010 alpha: the digitised chart (-1 outside it) and
// the scan along the curve formula (-1 when nothing matches).
double Tstub_Alpha_From_Chart(double lambda_1, double lambda_2);
double Tstub_Alpha_Scan(double lambda_1, double lambda_2);

// Normalises the bolt count and flags for the kind and checks the bolt
// distances against d_p (the governing washer or head diameter). 0
// admissible, 1 refused; message_boxes shows each refusal in a box (mode 1).
int Tstub_Check_Distances(TstubRecord* record, int kind, double d_p, OliDoc* report, int message_boxes);
// Writes l_eff_1 and l_eff_2 of the record; non-zero when the record carries
// given lengths or the distance check refused. Callers judge the lengths:
// below 0.001 they are not determined.
int Tstub_Effective_Lengths(TstubRecord* record, int kind, double d_p, OliDoc* report, int detail,
                            int circular_only);

void Tstub_Lengths_Column_Flange(TstubRowLengths* lengths, OliDoc* report, int detail);
void Tstub_Lengths_End_Plate(TstubRowLengths* lengths, OliDoc* report, int detail);
void Tstub_Lengths_Four_Bolts(TstubRowLengths* lengths, OliDoc* report, int detail, int method);

// The note on four bolts per row; variant 1 IH2 (flush end plate), 0 IH4.
void Tstub_Print_Four_Bolt_Note(int method, int variant, OliDoc* report, int detail);

// The whole record to its defaults: the head as Tstub_Reset_Geometry, plates
// and bolts initialised, weld method 1, results 0. Null is ignored.
void Tstub_Init_Record(TstubRecord* record);
void Tstub_Copy_Record(const TstubRecord* source, TstubRecord* target);
// 0 admissible, 1 refused; own_prefix names the T-stub in boxes and lines.
int Tstub_Check_Input(TstubRecord* record, OliDoc* report, int message_boxes, int own_prefix);
// F_T,Rd of EN 1993-1-8 6.2.4 (Table 6.2) from Sum l_eff,1, Sum l_eff,2,
// e_min and m_calc. 0 computed, 1 refused or not computable; as_component
// returns at once on a refused input and writes no condition note.
int Tstub_Calc_Resistance(TstubRecord* record, OliDoc* report, int detail, int as_component);
// The text form (version 8, head 6): 0 or 1 on an error. The reader refuses
// newer versions, a row count outside 0..20 and values that are not finite.
int Tstub_Save_Record(FILE* file, const TstubRecord* record);
int Tstub_Load_Record(FILE* file, TstubRecord* record);
// The stand-alone document's settings on its T-stub.
void Tstub_Attach_Settings(TstubDocumentLink* document);
// 1 when the L-stub rule applies (flag and lengths given or kind 2).
int Tstub_Option_Applies(const TstubRecord* record);
void Tstub_Print_Input(const TstubRecord* record, OliDoc* report, int print_mode);
