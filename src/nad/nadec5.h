#pragma once
// The EN 1995 parameters of a national-annex set (timber structures, EN 1995-1-1
// and EN 1995-1-2): partial factors, modification and deformation factors,
// deflection limits, the crack factor and the switches of the German annex's
// tables and rules, with their section "#EC5" of the set file.

#include <cstdio>

#include "nad/nadgroup.h"

struct NadEc5Block {
  int group;    // group of the set (stored by the loader)
  int version;  // layout of the section last read
  int use_na1;   // 2.3.1.2(2)P: table NA.1
  int use_na11;  // 8.3.1.2: NA.11
  double gamma_m_lvl;  // "LVL, Sperrholz, OSB"
  double gamma_m_particle;
  double gamma_m_hard_fibre;
  double gamma_m_medium_fibre;
  double gamma_m_mdf;
  double gamma_m_soft_fibre;
  double gamma_m_connections;
  double gamma_m_nail_plates;
  double gamma_m_steel;   // steel in connections (national annex)
  double gamma_m_gypsum;  // gypsum boards (national annex)
  int use_na4;   // 3.1.3: table NA.4
  int use_na15;  // 8.3.2: table NA.15
  int threaded_rods;         // 8.5.3(2)
  int ltb_by_na;             // 6.3.3(7)
  int simplified_fasteners;  // 8.2.4(1)
  int use_na1_index_b;
  int fire_flag;  // travels with gamma_m_fire
  double gamma_m_solid;
  double gamma_m_glulam;
  double gamma_m_accidental;
  double gamma_m_fire;
  double k_mod[5][3];  // load-duration class (permanent ... very short) x service class 1..3
  double k_def[3];
  double w_limits[3][2];  // l/n for w_inst, w_fin, w_net,fin: normal span, cantilever
  int crack_rule;           // 1 two values k_cr, 2 the national annex's rule
  int net_deflection_rule;  // 1 characteristic combination (EN 1995 7.2), 2 quasi-permanent (NA.A1)
  double k_cr_timber;
  double k_cr_other;
  int na20_reduce;    // 9.2.4.2, NA.20
  int na21_increase;  // 9.2.4.2, NA.21
  int na816_tension;  // 6.1, NA.8.1.6
  int na7_bore_hole;  // 8.6, NA.7
  double k_shape_slope;  // torsion: k_shape = min(1 + slope h/b, max)
  double k_shape_max;
  double ltb_glulam_factor;  // NCI to 6.3.3(2)
  double gamma_m_clt;        // cross-laminated timber
};

// Layout version the writer produces.
inline constexpr int NAD_EC5_VERSION = 17;

NadEc5Block* Nad_Ec5_Defaults(NadEc5Block* block);
inline constexpr void (&Nad_Ec5_Set_Group)(int* group_field, int group) = Nad_Set_Block_Group;
// Stops at the first write that fails and returns its result; 0 for a null
// stream or block, else the result of the last write.
int Nad_Ec5_Write(FILE* file, const NadEc5Block* block);
// in_set_file 1: the stream stands behind the "#EC5" marker; 0: inside an
// entry of the old combined file or an old position, from the key line
// " EC5 Parameter" up to the next "#NAD". Returns 1 when the body was read as
// far as its layout goes, 0 otherwise.
int Nad_Ec5_Read(FILE* file, NadEc5Block* block, int in_set_file);
// 1 when the blocks differ (blocks of layout 9 or older never differ).
int Nad_Ec5_Compare(const NadEc5Block* a, const NadEc5Block* b);
// Copies every field but the version; 0 when either block is missing.
int Nad_Ec5_Copy(NadEc5Block* dst, const NadEc5Block* src);
