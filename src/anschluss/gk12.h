#pragma once
// Basic component 12, a plate in bearing (EN 1993-1-8 Table 3.4): the sum
// of the bearing resistances of a rectangular bolt group, each bolt with its
// end and edge distances or pitches, reduced where needed by block tearing
// (3.10.2) or, under the 2025 rules, by an angle connected by one leg
// (3.10.3). The tension-plate checks and the splice plates fill the same
// record. Lengths mm, forces N.

#include <cstdio>

#include "elements/fastener.h"
#include "elements/fgroup.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

inline constexpr int GK12_TEXT_VERSION = 8;

struct Gk12Record {
  int kind_word;  // 1 partial factor of the standard and the annex, 0 the user's
  double gamma_M2;
  // gamma_M0 of the shear term of block tearing, 1.0 after INIT; the driver
  // gives the joint's. Not part of the text form.
  double gamma_M0;
  FastenerRecord fastener;
  double t_p;         // packing plate ("Futterblech"), 0 none
  PlateRecord plate;  // the connected plate ("Anschlussblech")
  int n_s1;           // bolt rows in the direction of the force
  int n_s2;           // bolts per row
  double e1, e2, p1, p2;
  int single_lap_rule;  // a single-lap joint with one bolt row by its own rule
  int shear_planes;     // 1 or 2
  int deformation_limit;
  int block_tearing;
  int angle;               // the plate is an angle connected by one leg (2025 rules)
  ProfileRecord angle_profile;
  int connected_leg;       // 1 or 2
  int long_joint;          // reduce for long joints
  double F_Rd;             // result; -1 after a failed angle or block-tearing check
  int subscript_number;    // behind F_b,Rd in the short result line, 0 none
  double L_j;              // first to last bolt of a long joint
  double spare_result;     // kept zero
};

void Gk12_Init_Record(Gk12Record* record);
// 0 usable, 1 input error; detail is not read.
int Gk12_Prepare_Input(Gk12Record* record, OliDoc* report, int detail, int message_flag);
// 0 for a positive F_Rd, else 1.
int Gk12_Calc_Resistance(Gk12Record* record, OliDoc* report, int detail);

// The routine that gives each bolt its bearing resistance, called with the
// group's distances of that bolt (e1_1, e2_1; 0 for an inner bolt). Tests
// put a recorder in its place; null restores Fgroup_Bearing_Resistance.
using Gk12BearingRoutine = int (*)(FastenerGroupRecord* group, OliDoc* report, int detail, int plate);
void Gk12_Set_Bearing_Routine(Gk12BearingRoutine routine);

// The record operations of the stand-alone element.
Gk12Record* Gk12_Clear_Results(Gk12Record* record);
void Gk12_Refresh_Partial_Factors(Gk12Record* record);
// The default bolt in 2 × 2 in a 20 mm plate of S235 (e1 40, e2 30, p1 120,
// p2 80 mm), the angle L 120 × 10.
void Gk12_Set_Defaults(Gk12Record* record);
void Gk12_Copy_Record(const Gk12Record* source, Gk12Record* target);
// 0 on success, 1 on an error; the reader refuses a version above its own,
// a short read and a value that is not a finite number, keeping what it read.
// A file before version 6 without a row count gets two rows when it has a
// pitch p1, with a note (in the log in batch mode).
int Gk12_Save_Record(FILE* file, const Gk12Record* record);
int Gk12_Load_Record(FILE* file, Gk12Record* record);
void Gk12_Print_Input(const Gk12Record* record, OliDoc* report, int flags);
