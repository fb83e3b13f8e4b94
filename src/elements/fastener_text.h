#pragma once
// The text form of a fastener inside the data files of its owners (position
// input file, component records, splice plates): a version line, one line of
// 37 values, the embedded material and the anchorage line.

#include <cstdio>

#include "elements/fastener.h"

// Version of the text form written by Fastener_Save.
inline constexpr int FASTENER_TEXT_VERSION = 9;

// 0 on success, 1 on a null argument or a failed write.
int Fastener_Save(FILE* file, const FastenerRecord* f);
// Reads every version up to FASTENER_TEXT_VERSION; values an older version
// lacks keep what the record held. 1 on a null argument, a newer version (the
// end sentinel of the position file too), a value that is missing or not a
// finite number, or a failed material; the record is not validated.
int Fastener_Load(FILE* file, FastenerRecord* f);
