#pragma once
// Basic component 15, an end plate with a thermal separation layer (a
// bearing pad of the kind of the Kerncompactlager of Calenberg Ingenieure
// GmbH) between the two end plates of a splice or between a beam and a
// concrete column: the layer under the characteristic forces (effective
// length, mean pressure against the allowable pressure of the bearing
// approval, shape factor), the bolts through the layer with the thread in
// the shear plane, and the compression resistance F_c,e,Rd = A_eff·f_e/
// gamma_Me. The allowable pressures are the approval's, not EN 1993 rules.
// Positions from the layer axis, positive downwards; a positive normal force
// presses the layer. mm, N, Nmm, N/mm².

#include <cstdio>

#include "elements/fastener.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"

inline constexpr int GK15_TEXT_VERSION = 2;
inline constexpr int GK15_MAX_ROWS = 20;

// Bearing approvals of the layer.
inline constexpr int GK15_APPROVAL_2016 = 0;  // until 2016, withdrawn
inline constexpr int GK15_APPROVAL_2029 = 1;  // until 2029

// The intermediate values of the last layer check: the printout is
// written from these, so a printed figure is the one used.
struct Gk15Steps {
  int stage;  // 0 not checked, 1 only tension, 2 no compression zone, 3 none left, 4 checked
  // The elastic stress state about the layer axis.
  double e;      // system axis below the layer axis
  double M;      // moment about the layer axis without preload
  double N_p;    // normal force with the preload of all bolts
  double M_pre;  // moment of the preload
  double sum_z;  // Σz' of all rows
  double sigma_o;
  double sigma_u;
  double z_0;  // zero line from the axis (positive downwards)
  int edge;    // the edge pressed hardest: 0 top, 1 bottom, 2 both alike
  double h_0;  // length of the compression zone
  int tension_rows;
  double sum_F;   // bolt tensions in the tension zone
  double sum_Fz;  // and their moment
  bool uniform_tension;  // the tensions of the elastic tension zone were spread over the rows
  double N_t;
  double M_t;
  double h_m_free;  // before the limit to h_0
  double h_m;
  double sigma_m;
  int rows_d;  // rows in the effective compression zone
  int n_d;
  double A_h;  // hole area and perimeter
  double U_h;
  double S;    // shape factor
  double uncapped;  // allowable pressure before its cap
  double cap;
  double sigma_md;
};

struct Gk15Record {
  int approval;     // GK15_APPROVAL_*; 2 or more: nothing to compute
  double gamma_Me;  // material factor of the layer
  PlateRecord layer;  // t_e, b_e, h_e (along the beam height), its material
  double h_b;
  double t_fb;
  double e_s;   // system axis (the beam's centroid) below the beam's top edge
  double z_se;  // system axis below the layer's top edge
  int n_s;      // bolt rows, at most GK15_MAX_ROWS
  int n_sr;     // bolts per row, 2 or 4
  int uniform;  // 1 bolt tensions from the elastic tension zone, 0 the rows' F_r
  double F_r[GK15_MAX_ROWS];  // tension of each row
  double z_r[GK15_MAX_ROWS];  // rows from the system axis, positive downwards
  FastenerRecord bolts;
  double F_p_C;  // preload per bolt counted in the layer check
  double N_k;    // characteristic normal force at the system axis
  double M_k;    // characteristic moment at the system axis
  int standard_factors;  // 1 gamma_M0, gamma_M2 of the standard and the annex
  double gamma_M0;
  double gamma_M2;
  double t_p;
  double a_p;   // weld between beam flange and end plate
  double V_Ed;  // design shear force at the end plate
  double u_e;   // edge margin of the layer all round
  double A_eff;         // result
  double sigma_m_zul;   // result: allowable mean pressure
  double F_c_e_Rd;      // result
  double U_e;           // result: utilisation of the layer
  double U_b;           // result: utilisation of the bolts
  int layer_only;       // CALC ends after the layer check
  Gk15Steps steps;      // of the last layer check
};

void Gk15_Init_Record(Gk15Record* record);
// 0 usable, 1 input error; detail is not read.
int Gk15_Prepare_Input(Gk15Record* record, OliDoc* report, int detail, int message_flag);
// 0 (also for a layer without compression or load, and for an approval of 2
// or more) or 1 (layer check failed, resistance not positive).
int Gk15_Calc_Resistance(Gk15Record* record, OliDoc* report, int detail);
// The characteristic check of the layer and of the bolts through it: the
// effective length h_m, 0 when the layer carries no compression or no load,
// -1 after an error.
double Gk15_Check_Layer(Gk15Record* record, OliDoc* report, int detail);
// The printout of the last layer check's steps (the bolts print their own).
void Gk15_Print_Layer_Steps(const Gk15Record* record, OliDoc* report, int detail);

// The record operations of the stand-alone element.
Gk15Record* Gk15_Clear_Results(Gk15Record* record);
void Gk15_Refresh_Partial_Factors(Gk15Record* record);
// A layer 10 × 130 × 320 under an end plate 20 of a beam 300 high, two rows
// of two bolts 105 above and below the system axis, approval until 2029.
void Gk15_Set_Defaults(Gk15Record* record);
void Gk15_Copy_Record(const Gk15Record* source, Gk15Record* target);
// 0 on success, 1 on an error; the reader refuses a version above its own,
// a row count outside 0 to 20, a short read and a value that is not a
// finite number, keeping what it read.
int Gk15_Save_Record(FILE* file, const Gk15Record* record);
int Gk15_Load_Record(FILE* file, Gk15Record* record);
void Gk15_Print_Input(const Gk15Record* record, OliDoc* report, int flags);
