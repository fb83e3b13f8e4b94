#pragma once
// The stress-analysis section of a member: its profile, the openings (bolt
// holes of a net section) and stiffeners or dividers per plate part, and up
// to 49 stress points; the net section values with their printout, and the
// stresses at the points under any number of force sets after one
// preparation. Only one section can be prepared at a time.

#include "platform/olidocfwd.h"
#include "sections/csvalues.h"
#include "sections/dwqbpstress.h"
#include "sections/profile.h"

inline constexpr int CSCLASS_POINT_SLOTS = 50;
inline constexpr int CSCLASS_MAX_POINTS = CSCLASS_POINT_SLOTS - 1;

struct StressSectionRecord {
  ProfileRecord profile;
  StiffenerBlock stiffener_blocks[3];  // web (or the plate), top flange, bottom flange
  OpeningBlock opening_blocks[3];
  int mirror_angle;  // an angle's vertical leg on the −y side
  int point_count;
  StressPoint points[CSCLASS_POINT_SLOTS];
};

// N, V_z, V_y in N; M_y, M_z in Nmm; the sixth only counts for the test of
// an empty force set.
struct SectionForces {
  double N, M_y, V_z, M_z, V_y, sixth_component;
};

// The point records of the prepared section, one per stress point.
extern DwqbPointStress g_csclass_point_stress[CSCLASS_POINT_SLOTS];

void Csclass_Init_Stress_Section(StressSectionRecord* section);
SectionForces* Csclass_Clear_Section_Forces(SectionForces* forces);
// Computes the net section values of profile (validated first) under the
// section's blocks into profile and prints them: level 1 on one line, higher
// levels under a sub-title; with_plastic adds the plastic moduli. 0 on
// success, the validation's code, or 1 when the net values cannot be had.
int Csclass_Section_Values_Report(const StressSectionRecord* section, ProfileRecord* profile, OliDoc* doc,
                                  int level, int with_plastic);
// Without forces: computes the section's values into its profile, places
// and prepares the stress points. With forces: the stresses at the prepared
// points. 0 on success, 1 on failure.
int Csclass_Section_Stresses(StressSectionRecord* section, const SectionForces* forces, OliDoc* doc);
