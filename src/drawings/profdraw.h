#pragma once
// The cross-section of one steel profile in the printout's drawings: the
// filled outline with rolled root and toe radii or, for welded sections,
// the fillet welds between web and flanges; plates welded to the web and
// web stiffeners in section; dimension lines, the axes "y" and "z", the
// centroid "S" and the shear centre "M". The section goes into the caller's
// graphic block at the caller's scale, or into a block of its own whose
// scale it chooses.
//
// Model millimetres from the reference point; y grows from the first flange
// towards the second (in a block whose box runs y downward, the first flange
// is on top).

#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

struct SectionDrawOptions {
  double x, y;    // reference point in the caller's block
  double x2, y2;  // not read (callers set it to x, y)
  // Model mm per cm of paper of the caller's block; below 1e-8 the drawing
  // opens its own block and chooses the scale.
  double scale;
  int fill_pen;     // < 0 no fill; 0 an empty fill (pattern 0); > 0 pattern 34
  int line_weight;
  int line_pen;
  int mirror_y;     // L, T and ½I about the horizontal through the reference point
  int mirror_x;     // flat bars, L, C, U and Z about the vertical
  const ProfileRecord* profile;
  int web_plates;   // 0, 1 on the left, 2 on both sides (I types, T, ½I)
  const PlateRecord* web_plate;  // thickness t and length b
  int web_plate_weld_kind;       // 2 fully welded, else fillet welds of web_plate_weld_a
  double web_plate_weld_a;
  int stiffeners;   // > 0: a pair of web stiffeners
  const PlateRecord* stiffener_plate;  // thickness, width b, length l
  double stiffener_cutout;  // < 0.1: 1.5 times the root size; < -0.001: none
  int stiffener_side;       // shorter stiffeners: 0 at the second flange, else at the first
  double angle;             // degrees, about the reference point
};

// Flags of Partdraw_Profile_Section.
inline constexpr int SECTION_LEG_NUMBERS = 1;    // "1" and "2" on the legs of an L
inline constexpr int SECTION_NO_INNER = 2;       // no inner contour lines of hollow sections
inline constexpr int SECTION_SOLID_RHS = 8;      // "Rechteck" as a solid rectangle
// Axis modes.
inline constexpr int SECTION_AXES_NONE = 0;
inline constexpr int SECTION_AXES_LABELLED = 1;
inline constexpr int SECTION_AXES_PLAIN = 2;
inline constexpr int SECTION_AXES_DOT = 3;

// Every number 0, every pointer null; returns the record.
SectionDrawOptions* Partdraw_Clear_Section_Options(SectionDrawOptions* options);
// Draws the section; the scale used (the given one, or the one chosen).
// Nothing is drawn for a profile of status 2, type 0 or above 17 (the given
// scale back), nor when the scale is to be chosen without a document or for
// an extent below 1 mm. A scale that is not a number draws nothing and
// gives 0.
double Partdraw_Profile_Section(const SectionDrawOptions* options, OliDoc* document, int flags, int axis_mode,
                                int dimensions);

// The outline of the profile's type from (x0, y0) into the module's point
// arrays, drawing nothing; the number of points (0 for none).
int Partdraw_Profile_Outline(const ProfileRecord* profile, double x0, double y0, int mirror_x, int mirror_y);
// The arrays of the last outline.
const double* Partdraw_Outline_X(void);
const double* Partdraw_Outline_Y(void);

// The weld-group check's drawing of its calculation section: the profile in
// a block of its own, outlined in the slot, with the labelled axes.
double Partdraw_Weldgroup_Section(const ProfileRecord* profile, OliDoc* report, int outline_slot);
