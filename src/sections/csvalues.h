#pragma once
// Section values of a profile through the thin-walled calculator: the model
// of a profile's plate mid-lines in centimetres, its calculation, and the
// values written back into the profile record in mm units. Compact flat bars
// and round bars are computed in closed form. The profile record calls this
// service from its validation.

#include "sections/profile.h"

// The openings, stiffeners and stress points of a stress-analysis section.
struct StiffenerBlock;
struct OpeningBlock;
struct StressPoint;

// Non-zero: also compute the plastic section moduli.
extern int g_csclass_plastic_moduli;
int Csclass_Set_Plastic_Moduli_Flag(int flag);

// Fills A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha and, with the
// plastic switch on, W_pl_y and W_pl_z. The blocks are null or arrays of
// three; mirror_angle puts the vertical leg of an angle on the −y side. 0 on
// success, non-zero when the calculation failed.
int Csclass_Compute_Section_Values(ProfileRecord* profile, const StiffenerBlock* stiffener_blocks,
                                   const OpeningBlock* opening_blocks, int mirror_angle, int point_count,
                                   StressPoint* points);
// Builds the thin-walled model of the profile (after Dwqb_Reset); a profile
// of status 2 builds nothing and leaves the calculator alone.
void Csclass_Build_Section_Model(const ProfileRecord* profile, const StiffenerBlock* stiffener_blocks,
                                 const OpeningBlock* opening_blocks, int mirror_angle, int point_count,
                                 StressPoint* points);
