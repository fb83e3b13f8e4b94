#pragma once
// Validation of a profile record: checks the dimensions for the type, tidies
// the fields the type does not use, limits radii and weld throats, computes
// the section values and checks the material at the governing thickness.

#include "platform/kvrogrft.h"
#include "sections/profile.h"

// 0 when the profile is usable, 1 on an error. Errors go to the report (null:
// none) and, with message_flag, to a message box; prefix stands before each
// text (null counts as ""). Dimensions that were raised or limited stay
// changed also when validation fails.
int Profile_Validate(ProfileRecord* profile, OliDoc* report, int message_flag, const char* prefix);
// The largest second root radius r_2o (lower: r_2u) the validation keeps of
// the profile's type, which caps it at the thickness it rounds; +infinity
// where none holds. rule (may be null) names that thickness.
double Profile_Radius_2_Most(const ProfileRecord* profile, bool lower, const char** rule);
// HEA200 and "hea 200" become HE200A and "HE 200A"; other names stay.
void Profile_Normalise_Library_Name(char* name);
