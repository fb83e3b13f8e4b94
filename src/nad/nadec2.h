#pragma once
// The EN 1992 parameters of a national-annex set: EN 1992-1-1 (buildings), a
// few values of EN 1992-1-2 (fire) and EN 1992-2 (concrete bridges), with
// their section "#EC2" of the set file and its older layouts.

#include <cstdio>

struct NadEc2Block {
  int group;    // 0 recommended values, non-zero German annex rules ("s. NA-DE")
  int version;  // layout of the section last read; the writer writes 20
  char exposure_class_names[12][5];
  char interface_names[4][11];
  char situation_names[4][21];

  // EN 1992-1-1 (clause numbers of EN 1992-1-1 unless noted)
  double c_min_dur[12];     // 4.4.1.2(5), cm, per exposure class
  double dc_dur_gamma[12];  // 4.4.1.2(6), cm
  double gamma_c[4];        // 2.4.2.4(1): persistent/transient, fatigue, earthquake, accidental
  double gamma_s[4];
  double gamma_c_sls;  // 2.4.2.4(2)
  double gamma_s_sls;
  double dc_dev;      // 4.4.1.3(1)P, cm
  double dc_dur_st;   // 4.4.1.2(7), cm
  double dc_dur_add;  // 4.4.1.2(8), cm
  double alpha_cc;    // 3.1.6(1)P
  double alpha_ct;    // 3.1.6(2)P
  double alpha_cc_pl;  // 12.3.1(1)
  double alpha_ct_pl;
  double alpha_lcc;  // 11.3.5(1)
  double alpha_lct;  // 11.3.5(2)
  double gamma_ce;   // 5.8.6(3)
  double as_min_beam;    // 9.2.1.1(1), factor or constant (as_min_beam_mode)
  double as_min_column;  // 9.5.2(2)
  double as_vmin_wall;   // 9.6.2(1)
  double as_min_beam_floor;    // A_s,min >= floor * b_t * d
  double as_min_column_floor;  // A_s,min >= floor * A_c; 0 none
  double k1_redistribution;  // 5.5(4)
  double k2_redistribution;
  double k3_redistribution;
  double k4_redistribution;
  double k5_redistribution;
  double k6_redistribution;
  double reserved_factor;  // travels with the block; nothing evaluates it
  double c_rd_c;           // 6.2.2(1): C_Rd,c times gamma_c
  double v_min;            // 6.2.2(1): x in v_min = x / gamma_c k^3/2 f_ck^1/2 (v_min_mode 2)
  double k1_shear;
  double nu_shear;    // 6.2.2(6)
  double nu_torsion;  // 6.3.2(4)
  double c_lrd_c;     // 11.6.1(1): C_lRd,c times gamma_c
  double v_l_min;     // 11.6.1(1): x in v_l,min = x k^3/2 f_lck^1/2 (v_l_min_mode 2)
  double k_l1;
  double nu_l_shear;  // 11.6.1(2)
  double nu_l_torsion;
  double cot_theta_min;  // 6.2.3(2)
  double cot_theta_max;
  double nu_1;   // 6.2.3(3)
  double nu_1l;  // 11.6.2(1)
  double alpha_cw;
  double k_flange;  // 6.2.4(6)
  double interface_c[4];  // 6.2.5(1), per surface category
  double interface_mu[4];
  double interface_nu[4];
  double rho_w_min;  // 9.2.2(5)
  double cot_theta_f_tension;  // 6.2.4(4)
  double cot_theta_f_compression;
  double k_p;       // 12.6.3(2)
  double k3_crack;  // 7.3.4(3)
  double k4_crack;
  double k1_fatigue;   // 6.8.7(1)
  double gamma_f_fat;  // 6.8.4(1)
  double k_span[5];    // 7.4.2(2): single span, end span, interior span, flat slab, cantilever
  double k1_spacing;   // 8.2(2)
  double beta1;        // 9.2.1.2(1)
  double beta2;        // 9.2.1.4(1)
  double theta0_denominator;  // 5.2(5): theta_0 = 1/n
  double gamma_m_fi;      // EN 1992-1-2 2.3(2); 1.0 after every read
  double lambda_c_factor;  // EN 1992-1-2 3.3.3(1)
  double k_hsc_column;     // EN 1992-1-2 6.4.2.1(3)
  double k_m_hsc;          // EN 1992-1-2 6.4.2.2(2)
  double lambda_lim;       // 5.8.3.1(1)

  // EN 1992-2
  double ec2_gamma_c[4];
  double ec2_gamma_s[4];
  double ec2_alpha_cc;  // 3.1.6(101)P
  double ec2_alpha_ct;  // 3.1.6(102)P
  double ec2_c_rd_c;    // 6.2.2(101)
  double ec2_v_min;
  double ec2_k1_shear;
  double ec2_cot_theta_min;  // 6.2.3(2)
  double ec2_cot_theta_max;
  double ec2_alpha_cw;  // 6.2.3(103)
  double ec2_nu_1;
  double ec2_k1_fatigue;  // 6.8.7(101)
  double ec2_k1_stress;   // 7.2(102)
  double ec2_k2_stress;   // 7.2(3)
  double ec2_k3_stress;
  double ec2_k4_stress;
  double ec2_k5_stress;  // 7.2(5)
  double ec2_as_min_column;  // 9.5.2(2)
  double ec2_as_min_column_floor;
  double r_sup[2];  // EN 1992-1-1 5.10.9(1)P: pre-tensioned or unbonded; post-tensioned bonded
  double r_inf[2];

  // Switches: 1 the value is the parameter itself, 2 it is the factor of the
  // standard's function (lambda_c_mode: 1 limit value, 2 function).
  int as_min_beam_mode;
  int as_min_column_mode;
  int as_vmin_wall_mode;
  int k2_mode;
  int k4_mode;
  int v_min_mode;
  int nu_mode;
  int v_l_min_mode;
  int nu_l_mode;
  int nu_1_mode;
  int nu_1l_mode;
  int rho_w_min_mode;
  int lambda_c_mode;
  int steel_class_fire;  // EN 1992-1-2 3.2.3(5): 0 class N, 1 class X
  int hsc_class_fire;    // EN 1992-1-2 6.1(5): 1 to 3
  int lambda_lim_mode;
  int ec2_as_min_column_mode;
  int ec2_v_min_mode;
  int ec2_nu_1_mode;

  double reserved_a;
  double reserved_b;
  int reserved_selector;  // 0 to 2
};

// Layout version the writer produces.
inline constexpr int NAD_EC2_VERSION = 20;
// Standard numbers (of the names of standards) whose values are the
// recommended ones; every other number gives the DIN value set.
inline constexpr int NAD_EC2_STANDARD_EN1992_1_1 = 4;
inline constexpr int NAD_EC2_STANDARD_EN1992_2 = 21;
// Result of Nad_Ec2_Read when the body could not be read to its end.
inline constexpr int NAD_EC2_READ_FAILED = -1;

void Nad_Ec2_Init(NadEc2Block* b);
void Nad_Ec2_Defaults(int standard, NadEc2Block* b);
// The EN 1992 block of the shipped set "Deutschland" (read once per run).
void Nad_Ec2_Germany_Block(NadEc2Block* b);
void Nad_Ec2_Set_Group(NadEc2Block* b, int group);
void Nad_Ec2_Write(FILE* f, const NadEc2Block* b);
// Reads a body of any layout from the current position. The number of
// switches out of their range (0 for a sound block), or NAD_EC2_READ_FAILED.
int Nad_Ec2_Read(FILE* f, NadEc2Block* b);
// 1 when the blocks differ (a block of version 0 equals every block).
int Nad_Ec2_Compare(const NadEc2Block* a, const NadEc2Block* b);
// Copies all but version, reserved_a and reserved_b.
void Nad_Ec2_Copy(NadEc2Block* dst, const NadEc2Block* src);

// Forgets the block read for Nad_Ec2_Germany_Block (as at the start of a run).
void Nad_Ec2_Reset_Germany_Block(void);
