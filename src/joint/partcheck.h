#pragma once
// The part checks of the data check of the joint that report findings:
// profile kinds and cover plates of the splice-plate joint, the column
// stiffener options of each side, the tension plate of welded sides, the
// flange angles, the haunch width, the bolt rows of end plates and angles,
// the triangular ribs, the thermal separation layer, the validation of the
// parts, fitted bolts, rows in the end-plate overhang, the tension-strap
// bolts, intermediate stiffeners lying on each other, and the length of the
// column web plate. Each corrects what goes with it and reports through run.

#include "joint/checkout.h"
#include "joint/jointdata.h"

// The splice-plate joint: angles, axis and web-plate offsets, profile kinds,
// cover plates and the compression by contact.
void Part_Check_Splice_Plates(CheckRun* run, ConnectionModel* model);
// After the column check, per side taking part.
void Part_Check_Column_Stiffener_Options(ConnectionModel* model);
// Tension plates of welded sides and the web plates of the beams of frame
// corners and T-joints.
void Part_Check_Tension_Plates(CheckRun* run, ConnectionModel* model);

// Per side, in the order of the data check.
void Part_Check_Angle(CheckRun* run, ConnectionModel* model, int side);
void Part_Check_Haunch_Width(CheckRun* run, ConnectionModel* model, int side);
void Part_Check_Rows_In_Plate(CheckRun* run, ConnectionModel* model, int side);
void Part_Check_Ribs(CheckRun* run, ConnectionModel* model, int side);
void Part_Check_Separation_Layer(CheckRun* run, ConnectionModel* model, int side);
void Part_Check_Parts(CheckRun* run, ConnectionModel* model, int side);
void Part_Check_Overhang_Rows(CheckRun* run, ConnectionModel* model, int side);

// After the sides.
void Part_Check_Strap_Bolts(CheckRun* run, ConnectionModel* model);
void Part_Check_Intermediate_Stiffeners(CheckRun* run, ConnectionModel* model);
void Part_Check_Web_Plate_Length(CheckRun* run, ConnectionModel* model);
