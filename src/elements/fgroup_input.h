#pragma once
// The input of a fastener group in the printout before its checks: the
// fastener, the plates (eye bars, or steel plate and concrete of an anchor
// group) and the data the checks use.

#include "elements/fgroup.h"
#include "platform/kvrogrft.h"

// Names of the fastener kinds 0 to 3 in the input printout; anchor bolts
// have none.
inline constexpr int FGROUP_KIND_NAMES = 4;
extern const char g_fgroup_kind_names[FGROUP_KIND_NAMES][21];
// The name of the kind, "" for anchor bolts and any kind outside the table.
const char* Fgroup_Kind_Name(int kind);

// parameters non-zero adds the calculation parameters of the materials.
// Nothing for a null group or report; the indent is left as found.
void Fgroup_Print_Input(const FastenerGroupRecord* group, OliDoc* report, int parameters);
