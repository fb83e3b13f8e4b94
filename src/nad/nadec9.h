#pragma once
// The EN 1999 partial factors (aluminium structures, EN 1999-1-1) of a
// national-annex set and the constant C of 6.2.1(5), their section "#EC9" of
// the set file and their printout. The aluminium materials take gamma_M0 and
// gamma_M1 from the set in force.

#include <cstdio>

#include "nad/nadgroup.h"
#include "platform/olidocfwd.h"

struct NadEc9Block {
  int group;    // group of the set (stored by the loader)
  int version;  // layout of the section last read
  double gamma_m0;      // 6.1.3(1) cross-section failure
  double gamma_m1;      // 6.1.3(1) instability
  double gamma_m2;      // 6.1.3(1) tensile fracture
  double gamma_mp;      // 8.1.1(2) pin joints
  double gamma_mw;      // welded joints
  double gamma_ms_ser;  // slip, serviceability
  double gamma_ms_ult;  // slip, ultimate
  double gamma_ma;      // adhesive joints
  double gamma_mp_ser;  // pins, serviceability
  double c_constant;    // 6.2.1(5), Eq. (6.15)
};

// Layout version the writer produces.
inline constexpr int NAD_EC9_VERSION = 5;

NadEc9Block* Nad_Ec9_Defaults(NadEc9Block* block);
inline constexpr void (&Nad_Ec9_Set_Group)(int* group_field, int group) = Nad_Set_Block_Group;
// 0 for a null stream or block, else the result of the last write (negative
// when one failed; the writer stops there).
int Nad_Ec9_Write(FILE* file, const NadEc9Block* block);
// Reads the body behind the "#EC9" marker over the standard values; 0 for a
// null stream or block, else the result of the last read.
int Nad_Ec9_Read(FILE* file, NadEc9Block* block);
// 1 when both blocks exist and are equal (the reverse sense of the compare
// functions of the other parts).
int Nad_Ec9_Equal(const NadEc9Block* a, const NadEc9Block* b);
void Nad_Ec9_Copy(NadEc9Block* dst, const NadEc9Block* src);

// The factors of the set in force, as far as the running program shows them.
void Nad_Ec9_Print(OliDoc* doc);
