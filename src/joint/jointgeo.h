#pragma once
// Geometric look-ups on the connection model that every part of the program
// measures the joint by. They read the model and write only their out values.

#include <cstddef>

#include "joint/jointdata.h"
#include "material/stbplate.h"
#include "sections/profile.h"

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

// 1 under the 2025 rules when f_y > 459.999 N/mm² holds for the side's beam,
// the column (not in a beam splice), or the side's end plate or cleat angle.
int Joint_Side_Has_High_Strength_Steel(const ConnectionModel* model, int side);
// Half a flange thickness, measured from a plate edge that stands back by
// more than 0.1 mm (a negative offset): 0.5·(t − offset); else 0.5·t.
double Half_Thickness_With_Offset(double t, double offset);
// The slope of the column head of a two-sided T-joint of variant 1 (side 0
// only; else 0), radians.
double Joint_Column_Head_Angle(const ConnectionModel* model, int side);
// The depth of the member's profile in the vertical: h (second leg of an
// angle) over cos α_b when the beam is inclined; 0 for other kinds.
double Member_Vertical_Height(const SideMemberBlock* block);
// h_v = L_v·(tan α_v − tan α_b) (degrees), 0 for a difference up to 0.1° or
// L_v up to 0.1 mm. With a buffer the printout's text of h_v is formatted
// into it ("" when h_v is 0), cut to its size.
inline constexpr size_t HAUNCH_HEIGHT_TEXT_SIZE = 128;
double Haunch_Height_At_Connection(double L_v, double alpha_b, double alpha_v, char* text,
                                   size_t text_size = HAUNCH_HEIGHT_TEXT_SIZE);
// The web depth between the flanges less the corner sizes, a fillet weld of
// throat a (against a plate of thickness t, or t_w when t < 0.1) counting
// where it is larger.
double Member_Clear_Web_Depth(const ProfileRecord* profile, double a, double t);
// The length of the column web plate (plate 0) or of the beam web plate of
// the side the model's sides value names (plate 1); never negative, 0 for a
// beam splice and a frame corner of variant 3.
double Joint_Web_Plate_Length(const ConnectionModel* model, int haunch, int flag, int plate);
