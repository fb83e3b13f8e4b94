#pragma once
// The EN 1996 partial factors for masonry of a national-annex set, their
// section "#EC6" of the set file and their printout.

#include <cstdio>

#include "nad/nadgroup.h"
#include "platform/olidocfwd.h"

struct NadEc6Block {
  int group;                      // group of the set (stored by the loader)
  double gamma_m_persistent;      // 2.4.3, ultimate limit state
  double gamma_m_accidental;      // 2.4.3
  double gamma_m_earthquake;      // 2.4.3
  double gamma_m_serviceability;  // 2.4.4
};

// Layout version the writer produces.
inline constexpr int NAD_EC6_VERSION = 1;

NadEc6Block* Nad_Ec6_Defaults(NadEc6Block* block);
inline constexpr void (&Nad_Ec6_Set_Group)(int* group_field, int group) = Nad_Set_Block_Group;
// 0 for a null stream or block, else the result of the last write (negative
// when one failed; the writer stops there).
int Nad_Ec6_Write(FILE* file, const NadEc6Block* block);
// Reads the body behind the "#EC6" marker. Returns 1 when it was complete.
int Nad_Ec6_Read(FILE* file, NadEc6Block* block);
// 1 when both blocks exist and are equal (the reverse sense of the compare
// functions of the other parts).
int Nad_Ec6_Equal(const NadEc6Block* a, const NadEc6Block* b);
void Nad_Ec6_Copy(NadEc6Block* dst, const NadEc6Block* src);

// The factors of the set in force, as far as the running program shows them.
void Nad_Ec6_Print(OliDoc* doc);
