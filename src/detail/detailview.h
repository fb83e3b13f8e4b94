#pragma once
// What the detail drawing of a joint and the small detail views below it
// share: the colour and pattern slots, the band the views stand on side by
// side, opening and closing a view's graphic block, the section label and
// dimension chains. Model millimetres; u is the model length of one
// centimetre of paper, s = 1/u the block's scale.

#include "drawings/profdraw.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

struct DetailStyle {
  int plate_colour, plate_pattern;
  int member_colour, member_pattern;
  int bolt_colour, bolt_pattern;
  int weld_colour;
  int stiffener_colour, stiffener_pattern;
  int accent_colour;
  int number_colour;
  int accent_pattern;
  int spare_pattern;
  int base_pattern;
};
extern DetailStyle g_detail_style;

// Restores the preset plot palette and sets every slot from it.
void Detail_Reset_Style(void);

// "A - A" for side 0 and for the one side of a one-sided joint, "B - B" for
// side 1 of a two-sided joint.
const char* Detail_Section_Label(const ConnectionModel* model, int side);

// The first view of a band: keeps height_cm + 3 cm together, writes
// "Details" with the section label (null: none) and marks the band's top.
void Detail_Band_Start(OliDoc* doc, double height_cm, const char* label);
// A view to the right of those before it, left_cm from the left margin.
void Detail_Band_Next(OliDoc* doc, double left_cm);
// After the last view: margins back, writing position below the band.
void Detail_Band_End(OliDoc* doc);

// The records that put the open block into the drawing state: text and
// style records (texts kDetailTextHeight cm high), line weight 1, solid
// lines, dimension style 8, black.
inline constexpr double kDetailTextHeight = 0.25;
void Detail_State_Records(void);
// A view's own block over the box at scale s, with the state records.
void Detail_Open_Block(OliDoc* doc, double x1, double y1, double x2, double y2, double s);
void Detail_Close_Block(void);

// A dimension chain from (x, y) along the unit direction (ux, uy): each
// piece from the end of the one before, the first with the placement given,
// inner ones centred, the last with the opposite sign. Pieces of 0.001 mm
// or less are stepped over without a dimension.
void Detail_Chain(double x, double y, double ux, double uy, const double* pieces, int n, int first_placement);
// One dimension, black, text height 0.1.
void Detail_Dimension(double x1, double y1, double x2, double y2, int placement);

// The scale of a view: s = 1/u for a given u, else fitted into the box
// (cm) in exact mode. 0 when nothing can be drawn.
double Detail_View_Scale(double u, double w, double h, double box_w, double box_h);

struct FastenerRecord;
// A bolt in side view from the head-side point to the nut-side point,
// sized by the fastener, in the bolt colours; direction as the part
// drawings' bolt (0/2 along x, 1/3 along y).
void Detail_Bolt_Side(const FastenerRecord* f, double x1, double y1, double x2, double y2, int direction);
// A bolt seen along its axis: washer, head and hole.
void Detail_Bolt_Plan(const FastenerRecord* f, double x, double y);
// Degrees as the angle marks print them: half away from zero, so that
// 10.45 gives 10 and -10.5 gives -11; 0 for a value that is not finite.
int Detail_Round_Degrees(double degrees);
// An angle mark: a stub of 0.5 cm from (x, y) in direction d, black, and
// "%d°" of the angle at the point, on the stub's side.
void Detail_Angle_Mark(double x, double y, double d, double u, double degrees, int vertical);

// How the views draw a profile's section: its reference point at (x, y),
// model mm per cm u (0 with a document: a block of its own at a scale it
// chooses), the fill and a black outline of the weight; nothing else set.
SectionDrawOptions Detail_Section_Options(const ProfileRecord* profile, double x, double y, double u, int fill,
                                          int weight);

// A row number in the number colour, centred on the point as the kinds say.
void Detail_Row_Number(double x, double y, int vertical, int horizontal, int number);
