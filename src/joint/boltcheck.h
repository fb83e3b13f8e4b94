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

// Where the rows of a vertical frame corner's tension strap stand: the strap
// runs l_z from the column's far flange (its inner face) over the column
// head onto the beam's top flange, which starts beyond the end plate; its
// rows count from the free end (e_z1, then the pitches). A row short of the
// flange, a first row at or beyond the free end or a pitch that is not
// positive is an error with its box, whatever tstub_check says: the
// calculation would count bolts that join nothing.
void Bolt_Check_Strap_Rows(CheckRun* run, const ConnectionModel* model);
