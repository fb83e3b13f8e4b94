#pragma once
// The drawings of single connection elements, each a dimensioned picture
// in a graphic block of its own: a bolted connection (two fasteners of a
// group in their two plates) and a welded connection (one weld between two
// plates); the frame those and the two T-stub drawings share; and the
// helpers of the T-stub drawings. They read their records and change
// nothing in them.
//
// scale is the document's scale setting n: above 0.001 the drawing is made
// at 1:n with the caption "Maßstab 1:n", otherwise it is fitted. In the
// block y grows downward on the page. A record that fails its input check
// draws no block at all.

#include "elements/fgroup.h"
#include "elements/weld.h"
#include "platform/olidocfwd.h"

void Elemdraw_Bolted_Connection(const FastenerGroupRecord* group, OliDoc* document, double scale);
void Elemdraw_Welded_Connection(const WeldRecord* weld, OliDoc* document, double scale);

// The frame of an element drawing: a block of W by H model mm fitted into
// 14 cm by box_height cm (or at the given scale), with the margins above
// (top, in units of s) and at the bottom (bottom_extra: added to H, in
// units of s). with_caption writes the scale caption when it is given.
struct ElementFrame {
  OliDoc* document;
  double factor;  // cm of paper per model mm
  double s;       // model mm per cm of paper
  bool open;
};
ElementFrame Elemdraw_Open_Frame(OliDoc* document, double scale, double W, double H, double box_height, double top,
                                 double bottom_extra, bool with_caption);
// Restores line weight 1 and ends the block.
void Elemdraw_Close_Frame(ElementFrame* frame);

// Helpers of the T-stub drawings.
// The concave root radius between flange and web at the corner (x, y): the
// corner and a quarter circle about (x -+ r, y - r) (left: -), filled, its
// arc in black.
void Elemdraw_Root_Radius_Fill(int left, int pen, int pattern, double x, double y, double r);
// A stiffener (position 1) or a beam flange (position 2) next to the
// section, standing on the face y from x: thickness t, height h, its
// part behind the section of width w dashed, fillet welds a at its foot as
// 45-degree strokes; position 0 only the dashed part behind.
void Elemdraw_Stiffener_Section(int position, double x, double y, double t, double h, double w, double a,
                                double depth);
// Filled from (x - left, y - below) to (x + right, y + above), weight 2.
void Elemdraw_Backing_Plate(double x, double y, double right, double left, double below, double above);
// Two strips from y to y + h beside the axis x (from x + t/2 to x + right
// and from x - left to x - t/2) and the dimension of h at x_dim.
void Elemdraw_Stiffener_Pair(double x, double y, double t, double h, double left, double right, double x_dim);
