#pragma once
// The program's constants in one place, each named for its use: π and the
// degree, and the limits below which an input counts as not given. A file
// takes what it uses by name (`using jc::kPi;`), so that one still keeping
// a copy of its own meets no second definition.

#include "core/numeric.h"

namespace jc {

inline constexpr double kPi = NUM_PI;
// One degree in radians.
inline constexpr double kDegree = NUM_DEG_TO_RAD;
static_assert(kDegree == 0.017453292519943295, "the degree the copies held");

// Comparisons of lengths (mm), forces and ratios: differences up to this
// count as none.
inline constexpr double kTol = 0.001;

// "Given": a value counts as given above this. A figure of any unit (a
// force in N, an edge distance or a pitch in mm)...
inline constexpr double kGivenValue = 0.001;
// ... and a length, a plate, a radius or a throat (mm) counts as there.
inline constexpr double kGivenLength = 0.1;

}  // namespace jc
