#pragma once
// Text form of a fastener record inside the data files of its holders, and
// its description in the printout.

#include <cstdio>

#include "elements/fastener.h"
#include "platform/kvrogrft.h"

// Structure version written by Fastener_Save.
inline constexpr int FASTENER_TEXT_VERSION = 9;

// 0 on success, 1 on a null argument or a failed write.
int Fastener_Save(FILE* file, const FastenerRecord* f);
// Reads every version up to 9; values an older file lacks keep what the
// record held. 1 on a null argument, a newer version (the file end sentinel
// included), a value that does not convert, a kind, hole kind or material
// choice outside its table, or a failed material read; the record is then
// left as it was. The record is not validated.
int Fastener_Load(FILE* file, FastenerRecord* f);

// Shear plane of the description.
inline constexpr int FASTENER_PRINT_NO_PLANE = -1;
inline constexpr int FASTENER_PRINT_SHANK = 0;
inline constexpr int FASTENER_PRINT_THREAD = 1;
// Flags of Fastener_Print; 0 writes the kind name first, any non-zero value
// leaves it out.
inline constexpr int FASTENER_PRINT_NO_PRELOAD = 0x08;  // no widths and preload statements
inline constexpr int FASTENER_PRINT_MATERIAL_ONLY = 0x20;
inline constexpr int FASTENER_PRINT_ELONGATION = 0x40;

// The description of the fastener; detail non-zero adds the calculation
// values. Nothing without a report or record, or for an unknown kind.
int Fastener_Print(const FastenerRecord* f, int shear_plane, int flags, OliDoc* report, int detail);
