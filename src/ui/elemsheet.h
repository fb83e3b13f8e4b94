#pragma once
// Values of the connection-element sheets: the change callbacks that keep
// three fields within their limits, and the compression T-stub in the
// sheet's units (forces in kN there, N in the record).

#include "anschluss/tstub.h"
#include "anschluss/tstubc.h"
#include "elements/fgroup.h"

// The joint coefficient beta_j: below 0.01 it becomes 2/3; any other value stays.
double Elemdoc_Clamp_Beta_J(double* value);
// The number of bolt rows n_b: 1 ... 20 (the record holds the forces of 20 rows).
double Elemdoc_Clamp_Bolt_Rows(double* value);
// The restraint factor alpha_M of an anchor bolt: 1 ... 2.
double Elemdoc_Clamp_Alpha_M(double* value);

// The tension T-stub's sheet switches while its sheet is shown.
struct TstubSheetState {
  int four_bolts;  // 1: four bolts per row, 0: two
  double rows;     // n_b as the sheet edits it
};
extern TstubSheetState& g_tstub_sheet;

// The row forces per bolt in kN on the sheet (N in the record), the fastener
// in its sheet units and the two switches. To returns the 4-bolts switch.
// Back, the rows the record counted before the edit return to N and the row
// count becomes n_b + 0.1 truncated, within 1 ... 20; rows beyond the count
// keep their force in N.
int Tstub_To_Sheet_Units(TstubRecord* tstub);
void Tstub_From_Sheet_Units(TstubRecord* tstub);

void Tstub_Comp_To_Sheet_Units(TstubCompressionRecord* tstub);
void Tstub_Comp_From_Sheet_Units(TstubCompressionRecord* tstub);

// Values of the bolted sheet kept beside its record while the sheet is shown.
struct BoltedSheetState {
  int thread_in_shear_plane;  // option bit 0x08
  int single_lap_one_row;     // 0x10
  int concentric_loading;     // 0x40
  int plate2_unchecked;       // 0x800
  int plate1_unchecked;       // 0x10000, pins only
  int eye_bar_option;         // 1 A, 2 B
  int eye_bar_requirements;
  double bolts_per_row;
  double slip_coefficient;  // mu of the group's slip class, for information
  int long_joint;           // a joint length is given; -1 until taken from a record
};
extern BoltedSheetState& g_bolted_sheet;

// The group in the sheet's units (forces kN, A_net cm²) and its sheet
// switches, and back. Only the five sheet bits of the option word are
// rebuilt; every other bit stays as the group held it. The long-joint switch
// is taken from the record again for another group than the last one.
// The same happens after a document was initialised, defaulted or loaded.
// The fastener's own fields are not converted here.
void Fgroup_To_Sheet_Units(FastenerGroupRecord* group);
void Fgroup_From_Sheet_Units(FastenerGroupRecord* group);
// Makes the next conversion take the long-joint switch from its record.
void Elemdoc_Reset_Sheet_State(void);
// Back to the start: every element sheet's switches as at the program's
// start and no group converted.
void Elemsheet_Reset(void);
