#pragma once
// The cross-section of one steel profile in screen pixels: outline with root
// fillets and rounded toes, the welds and joint marks of welded sections,
// stiffeners and web plates of I sections, and the principal axes. Used by
// the profile blocks of the input pages and by the joint sketch.
//
// A profile point (y, z) in mm lies on the screen at x = X - y*s, y = Y + z*s
// about the reference point (X, Y): the profile's y axis points left, z down.
// The point lists are static: the drawing is not re-entrant.

#include "material/stbplate.h"
#include "sections/profile.h"

struct PixProfileSketch {
  int x1;  // box left edge; with a given scale the reference point's x
  int y1;  // box top edge; with a given scale the reference point's y
  int x2;  // box right and bottom edges, used only when fitting
  int y2;
  double scale;           // pixels per mm; below PIX_PROFILE_MIN_SCALE the section is fitted into the box
  int fill_colour;        // < 0: not filled
  int outline_thickness;  // pixels; PIX_PROFILE_THICK_OUTLINE and more: the thick outline
  int outline_colour;     // < 0: no outline
  int hole_colour;        // tubes and boxes; < 0: the sketch-area background
  int flip;               // angles with the second leg down, T and half-I upside down
  int mirror;             // flat bars, angles and Z sections mirrored about the reference point
  int axes;               // principal axes, centroid and shear centre
  ProfileRecord* profile;  // not owned; validated (its section values refreshed) by the drawing
  int web_plate_option;    // <= 0 none, 1 left of the web, >= 2 both sides (I sections only)
  PlateRecord* web_plate;
  double web_plate_weld;  // mm; 0 no welds, above the plate thickness - 0.001 the full weld
  int stiffener_option;   // > 0: a pair of stiffeners (I sections only)
  PlateRecord* stiffener;
  double stiffener_snip;  // mm; below 0.1 derived from the corners, below -0.001 none
  int short_stiffener_top;  // 0: a short stiffener sits on the lower flange, else under the upper one
  double rotation;          // degrees, counter-clockwise on the screen
};

inline constexpr double PIX_PROFILE_MIN_SCALE = 0.001;
inline constexpr int PIX_PROFILE_THICK_OUTLINE = 3;

// The flag bits of Pix_Draw_Profile_Sketch.
inline constexpr int PIX_PROFILE_LEG_NUMBERS = 1;     // "1" and "2" on the legs of a parametrised angle
inline constexpr int PIX_PROFILE_NO_INNER_LINE = 2;   // hollow sections without inner outline, a tube as a disc
inline constexpr int PIX_PROFILE_SOLID_RHS = 8;       // a rectangular hollow section without its hole

// Positions, flags, options and the placement 0; colours -1; pointers null;
// scale, plate sizes and rotation 0. Returns the record (null stays null).
PixProfileSketch* Pix_Clear_Profile_Sketch(PixProfileSketch* sketch);

// Draws the section; the drawing colour is the caller's again afterwards.
// Nothing is drawn (and, when fitting, nothing cleared) for a null record or
// profile, a profile of status "none", of type 0 or above 17 or that fails
// validation, an extent below 1 mm, a box with no room (20 px or less either
// way), or a scale, rotation or dimension that is not a finite number or
// would reach beyond the screen's coordinates. A plate that is null, has no
// thickness or holds no finite numbers drops its option.
void Pix_Draw_Profile_Sketch(const PixProfileSketch* sketch, int flags);
