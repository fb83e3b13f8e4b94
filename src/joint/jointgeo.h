#pragma once
// Geometric look-ups on the connection model that every part of the program
// measures the joint by. They read the model and write only their out values.

#include "joint/jointdata.h"
#include "material/stbplate.h"

// The plate that takes the beam flange's tension at the column: the joint's
// tension plate or head plate where one is present, else the stiffener plate
// of the side. flag: the calling check's model flag (a turned model).
// Nothing for a null present or plate; otherwise *present, the three values
// (any may be null: cut-out, flange weld, web weld) and the plate are set,
// dimensions below 0.1 mm taken from the members. Beam splices and frame
// corners of variant 3 have none.
void Joint_Get_Tension_Plate(const ConnectionModel* model, int side, int flag, int* present, double* value_1,
                             double* value_2, double* value_3, PlateRecord* plate);
// The stiffener plate that carries the flange force on the side, with the
// same arguments.
void Joint_Get_Tension_Plate_For_Side(const ConnectionModel* model, int side, int flag, int* present,
                                      double* value_1, double* value_2, double* value_3, PlateRecord* plate);
