#pragma once
// Profile link to the section model: a profile record becomes the static
// member cross-section descriptor, its material's user values a user row of
// the steel grade tables, and the descriptor is built and evaluated by the
// section model; and the stresses of a profile under internal forces.

#include "sections/profile.h"
#include "sections/secdesc.h"

// Numbers of the user rows of the grade tables that stand for user values.
inline constexpr int PROFLINK_USER_ROW_STEEL = 101;        // the 48-grade list
inline constexpr int PROFLINK_USER_ROW_STEEL_TABLE = 100;  // the older steel table

// The descriptor the profile code fills.
extern SectionDescriptor g_section_descriptor;

// The grade id of a material for the grade tables; -1 for none.
int Profile_Grade_Table_Id(const MaterialRecord* material);
// Fills and evaluates g_section_descriptor (orientation matters for flat bars
// only: 2 and 3 stand the bar on edge as a hollow rectangle); null when the
// profile has no model or the build failed.
SectionDescriptor* Profile_To_Section_Descriptor(const ProfileRecord* profile, int orientation);
// Forces in kN, moments in kNm, bimoment in kNm²; stresses through each
// non-null pointer in N/mm², the principal angle of the held section. 0 on
// success and when every force is below 0.001 (all results 0), 1 when the
// descriptor cannot be built.
int Profile_Section_Stresses(const ProfileRecord* profile, double N, double M_1, double M_2, double V_1,
                             double V_2, double T, double T_2, double B, double* sigma_max, double* sigma_min,
                             double* tau_max, double* angle);
// Forgets the user rows and the descriptor of the run (tests).
void Profile_Link_Reset(void);
