#pragma once
// Basic component 19, the weld: one weld between two plates, or along the
// connected leg of an angle (2025 rules only), with its resistance F_w,Rd
// times l_eff by the simplified method or f_1w,d and f_2w,d by the
// directional method of EN 1993-1-8 4.5.3. Initialise, prepare and calculate
// as every basic component; text form and input printout.

#include <cstdio>

#include "elements/weld.h"
#include "material/stbplate.h"
#include "platform/kvrogrft.h"
#include "sections/profile.h"

struct Gk19Record {
  int gamma_m2_from_annex;  // 1 "genormt", 0 "benutzerdefiniert"
  double gamma_m2;
  WeldGeometry weld;
  PlateRecord plate1;
  PlateRecord plate2;  // not used with the angle option
  int filler_plate;
  double filler_plate_thickness;  // t_p
  int sides;        // set to 0 by the preparation; for the printout only
  int directional;  // 1 directional method, 0 simplified method
  int angle_leg_option;  // plate 2 is an angle connected by one leg
  ProfileRecord angle_profile;
  int angle_leg;  // connected leg, 1 or 2
  double total_resistance;  // F_w,Rd*l_eff in N (simplified method)
  double f_1w_d;  // N/mm² (directional method)
  double f_2w_d;
  int input_only;  // check and print the input; no weld calculation
};

void Gk19_Init_Record(Gk19Record* record);
// S235 plates of 13 and 20 mm with the default weld, the simplified method.
void Gk19_Defaults(Gk19Record* record);
void Gk19_Refresh_Gamma_M2(Gk19Record* record);
void Gk19_Clear_Result(Gk19Record* record);
void Gk19_Copy(const Gk19Record* source, Gk19Record* target);
// Non-zero on an input error.
int Gk19_Prepare_Input(Gk19Record* record, OliDoc* report, int detail, int message_flag);
// 0, or 1 when the resistance is not positive or the weld check failed
// (then also the weld record's result flags).
int Gk19_Calc_Resistance(Gk19Record* record, OliDoc* report, int detail);
// Text form (version 4): 0 on success, 1 on an error.
int Gk19_Save(FILE* file, const Gk19Record* record);
int Gk19_Load(FILE* file, Gk19Record* record);
void Gk19_Print(const Gk19Record* record, OliDoc* report, int detail);
