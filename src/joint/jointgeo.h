#pragma once
// Geometric look-ups on the connection model that every part of the program
// measures the joint by. They read the model and write only their out values.

#include <cstddef>

#include "joint/jointdata.h"
#include "material/stbplate.h"
#include "platform/olidocfwd.h"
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
// Along a vertical frame corner's tension strap, from its start at the
// inner face of the column's far flange (side 0 the top flange, side 1 the
// bottom one): where the beam's flange begins, beyond the column, the
// connection face and the end plate, on the slope of the beam. 0 for a null
// model or side outside 0..1.
double Joint_Strap_Flange_Start(const ConnectionModel* model, int side);
// The depth of the member's profile in the vertical: h (second leg of an
// angle) over cos α_b when the beam is inclined; 0 for other kinds.
double Member_Vertical_Height(const SideMemberBlock* block);
// h_v = L_v·(tan α_v − tan α_b) (degrees), 0 for a difference up to 0.1° or
// L_v up to 0.1 mm. With a buffer the printout's text of h_v is formatted
// into it ("" when h_v is 0), cut to its size.
inline constexpr size_t HAUNCH_HEIGHT_TEXT_SIZE = 128;
double Haunch_Height_At_Connection(double L_v, double alpha_b, double alpha_v, char* text,
                                   size_t text_size = HAUNCH_HEIGHT_TEXT_SIZE);
// The haunch angle α_v (degrees) that gives the height h_v over L_v:
// atan(h_v / L_v + tan α_b). For h_v or L_v up to 0.1 mm there is no haunch,
// so α_v = α_b (and the next h_v is 0, never negative).
double Haunch_Angle_From_Height(double L_v, double alpha_b, double h_v);
// The web depth between the flanges less the corner sizes, a fillet weld of
// throat a (against a plate of thickness t, or t_w when t < 0.1) counting
// where it is larger.
double Member_Clear_Web_Depth(const ProfileRecord* profile, double a, double t);
// The length of the column web plate (plate 0) or of the beam web plate of
// the side the model's sides value names (plate 1); never negative, 0 for a
// beam splice and a frame corner of variant 3.
double Joint_Web_Plate_Length(const ConnectionModel* model, int haunch, int flag, int plate);

// The shear-lag factor of EN 1993-1-5 Table 3.1 for kind 0 (end support,
// beta_0), 1 (sagging, beta_1) or 2 (hogging, beta_2), with
// kappa = alpha0·b0/L_e (alpha0 below 0.001 taken as 1). 0 when the check
// value, L_e or b0 is below 0.001, and for another kind; kappa (may be null)
// receives kappa (0 where none is formed).
inline constexpr int SHEAR_LAG_END_SUPPORT = 0;
inline constexpr int SHEAR_LAG_SAGGING = 1;
inline constexpr int SHEAR_LAG_HOGGING = 2;
double Shear_Lag_Factor(int kind, double* kappa, double alpha0, double b0, double check, double L_e);

// z = h - m_o - m_u between the flange centres of the profile, m the half
// flange thicknesses enlarged by a negative offset (Half_Thickness_With_Offset).
// top and bottom (may be null) receive the distances of the top and bottom
// flange centres from the centroid. 0 for a null profile. With a report and
// detail >= 2 the line of z.
double Joint_Lever_Arm_Between_Flanges(const ProfileRecord* profile, double top_offset, double bottom_offset,
                                       double* top, double* bottom, OliDoc* report, int detail);

// The depth of a haunched or inclined member at the connection to the centre
// of its haunch flange, x added to the depth; h otherwise. Angles in degrees.
double Member_Haunch_Flange_Offset(const SideMemberBlock* block, double x);
// The centroid's distance below the member's top edge at the connection:
// over cos alpha_b when inclined, with the shift of a haunch at one flange
// unless flag (a frame corner of variant 2).
double Member_Haunch_Adjusted_Depth(const SideMemberBlock* block, int flag);
// atan(tan alpha + b/a) in degrees for a run a and a rise b above 0.1 mm;
// else 0.
double Inclination_With_Rise(double a, double alpha, double b);
// Of a two-sided joint: the reference level of side 1 less that of side 0
// (haunch-adjusted depths, the beam offset, the inclination across the end
// plate and the column); 0 for one-sided joints.
double Joint_Beam_Level_Difference(const ConnectionModel* model);

// The supplementary web plate of the column (beam 0) or of the side's beam
// (beam 1), as far as the connection has one in its model, with missing
// dimensions filled in: thickness the web's, width the depth between the
// corner sizes and the welds, length Joint_Web_Plate_Length. *present is the
// plate count (0 none); the weld throat argument is not read. Nothing for a
// null present or plate.
void Joint_Get_Web_Plate(const ConnectionModel* model, int side, int turned, int* present, double weld_throat,
                         PlateRecord* plate, int beam);
