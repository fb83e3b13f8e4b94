#pragma once
// Thin-walled cross-section calculator: one process-wide model of nodes and
// plate lines. Its exchange block, through which callers fill the model
// arrays, set options and read the section values, is material/dwqbblock.h.

#include "material/dwqbblock.h"
