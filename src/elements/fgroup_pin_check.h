#pragma once
// The check of a pin connection with eye bars (EN 1993-1-8 3.13): the
// geometric requirements of Table 3.9 (option A or B) and, per load
// situation of the edition in force, shear, bearing and bending of the pin
// with their serviceability checks, tension and the two interactions.
// Results, U_max and the result flags go into the group record, whose
// results the caller cleared.

#include "elements/fgroup.h"
#include "platform/kvrogrft.h"

// Result bits it sets.
inline constexpr int FGROUP_FAILED = 0x1;
inline constexpr int FGROUP_FAILED_SHEAR = 0x2;
inline constexpr int FGROUP_FAILED_TENSION = 0x4;
inline constexpr int FGROUP_FAILED_PIN = 0x80;     // bending or tension of a pin
inline constexpr int FGROUP_FAILED_BEARING = 0x100;
inline constexpr int FGROUP_FAILED_GEOMETRY = 0x200;
inline constexpr int FGROUP_FAILED_PUNCHING = 0x400;
inline constexpr int FGROUP_FAILED_ENGAGEMENT = 0x20000;

// M_Rd of the pin in N·m (EN 1993-1-8 Table 3.10; 0.9 f_yp W of a bolt
// through a separating layer); serviceability 1: M_Rd,ser.
double Fgroup_Pin_Bending_Resistance(const FastenerGroupRecord* group, int serviceability, OliDoc* report,
                                     int detail);

// situation: -1 on entry; afterwards the load situation (0 to 3) in which
// U_max was last raised, or -1. A group whose fastener is not a pin returns
// at once.
void Fgroup_Pin_Check(FastenerGroupRecord* group, int* situation, OliDoc* report, int detail);
