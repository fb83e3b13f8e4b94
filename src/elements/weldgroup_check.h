#pragma once
// The check of a weld group by the line cross-section method: the lines from
// the profile, the section values of the line section about its own
// centroid, the forces moved there and shared out to the lines, the stresses
// at every end point and, in weld mode, a weld check of every end point; in
// lines mode the stresses of each strip. The printout is written on the way.

#include "elements/weldgroup.h"
#include "platform/kvrogrft.h"
#include "sections/profile.h"

// Draws the profile's cross-section for the calculation section of the
// printout (outline in the palette slot given, labels on) and returns the
// scale, mm of the section per cm of paper; 0.001 or less: nothing drawn.
using WeldgroupSectionDrawer = double (*)(const ProfileRecord* profile, OliDoc* report, int outline_slot);

// The drawings register their profile drawing at start-up; null takes it
// back. Without one the draw flag counts as 0 and the welds are listed
// without a drawing.
void Weldgroup_Set_Section_Drawer(WeldgroupSectionDrawer drawer);
WeldgroupSectionDrawer Weldgroup_Section_Drawer(void);

// 0 when everything was computed (and in weld mode no weld check reported an
// error); 1 on an input error or when the group cannot carry the forces
// (then U_w = -1), and in weld mode when a weld check reported an error.
// detail: 0 only throat messages and failures, 1 short, 2 and more full.
// Without a report the lines of the group are kept and taken again by the
// next check of a group with the same bytes of input (the forces aside),
// the same settings, edition and annex values: the results are the same to
// the bit as those of a check with a report.
int Weldgroup_Check(WeldGroupRecord* record, OliDoc* report, int detail, int print_limits, int draw,
                    int print_distribution);
