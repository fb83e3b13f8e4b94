#pragma once
// The check of one side's joint resistance for one load combination
// ("Nachweis der Anschlusstragfähigkeit"): bending, axial force and their
// sum against M_j,Rd, N_j,t,Rd and N_j,c,Rd (EN 1993-1-8 6.2.7.1), or the
// M-N-V utilisation of an end plate, the shear of the bolt rows (with the
// row resistances reduced for the tension they really carry, Table 3.4),
// the web shear checks, and the side's and the combination's utilisation.
// Forces in N, moments in Nmm.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Results of Nchw_Check_Joint_Resistance.
inline constexpr int JOINT_CHECK_DONE = 0;
inline constexpr int JOINT_CHECK_FAILED = 1;  // a resistance is missing or a utilisation marks an error

// joint: the run's working copy; side 0 or 1; results: the combination's
// block (the side's values are read and written, the combination's U is
// raised); member: the word of the "…flansch" texts ("Träger" when null);
// doc null writes nothing; detail 0, 1 or 2.
int Nchw_Check_Joint_Resistance(JointData* joint, int side, CombinationResults* results, const char* member,
                                OliDoc* doc, int detail);
