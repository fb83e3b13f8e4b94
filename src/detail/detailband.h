#pragma once
// The band of detail views below the detail drawing of a side: the member
// section at the connection, the end plate with its numbered rows and the
// member and column sections, the end-plate splice in a frame corner's
// beam, and the splice plates of a cover-plate splice. Each stand-alone
// view writes its own graphic block and returns the page width it used
// (cm), 0 when it drew nothing.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Parts of the member details.
inline constexpr int MEMBER_DETAIL_PLATE = 2;    // the end plate from the front
inline constexpr int MEMBER_DETAIL_BEAM = 4;     // the beam's section
inline constexpr int MEMBER_DETAIL_HAUNCH = 8;   // the haunched beam's section
inline constexpr int MEMBER_DETAIL_COLUMN = 16;  // the column's section

// The section through the side's member in front of the connection face
// with the part behind it and the welds; document required.
double Draw_Section_Detail(int fill_colour, int fill_pattern, const ConnectionModel* model, double u, int side,
                           const CombinationResults* other, OliDoc* doc);

// The end plate with its rows and the member sections, on one band. Without
// a document (and u >= 0.001) only the plate with its stiffeners, bolts and
// (horizontal variants) the beam is drawn into the open block, its middle
// at x0 and the beam's upper edge at y0; exporting switches the plot
// file's layers.
double Draw_Member_Details(int fill_colour, int fill_pattern, const ConnectionModel* model, double x0, double y0,
                           double u, int side, const CombinationResults* other, OliDoc* doc, int parts,
                           int exporting);

// The bolted end-plate splice in the beam of a variant-1 frame corner's
// welded side, left_cm to the right of the views before it.
void Draw_End_Plate_Splice_Detail(int fill_colour, int fill_pattern, const ConnectionModel* model, double left_cm,
                                  double u, int side, const CombinationResults* other, OliDoc* doc);

// One splice plate in plan with the bolts of both beams. W, H: the largest
// plate length and drawing height of the band; gap: between the beam ends;
// kind: SPLICE_TOP_FLANGE, SPLICE_WEB or SPLICE_BOTTOM_FLANGE; flags bit 4
// asks for the inner plates.
inline constexpr int SPLICE_DETAIL_INNER = 4;
void Draw_Splice_Plate_Detail(int fill_colour, int fill_pattern, const SplicePlateRecord* plate, double u, double W,
                              double H, double gap, int kind, OliDoc* doc, int flags);

// The views of a side after its flange-angle details: angle_width is the
// width those used; u the detail drawing's own when its scale is fixed,
// else 0.
void Detail_Side_Band(const ConnectionModel* model, int side, double u, OliDoc* doc, int print_mode,
                      double angle_width);

// Which member-detail parts the band asks for.
int Detail_Member_Parts(const ConnectionModel* model, int print_mode);
