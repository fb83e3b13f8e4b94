#pragma once
// The last phase of the data check of the joint: the edge distances and
// pitches of the bolts of end plates, flange angles and tension straps
// against EN 1993-1-8 Table 3.3, their lateral room beside the beam flanges,
// the column flange and the column web, their distance from the welds, the
// rows beside the flanges, the T-stub condition of rows in the overhang and
// the bolt groups of cover plates. The model's tstub_check sets the
// severity: 1 errors with boxes and the distance tables, 2 findings only.

#include "joint/checkout.h"
#include "joint/jointdata.h"

void Bolt_Check_Distances(CheckRun* run, ConnectionModel* model);
