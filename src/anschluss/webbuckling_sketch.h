#pragma once
// The sketch of the effective cross-section of the web buckling check: the
// profile with its effective flange widths, the ineffective zone of the web,
// the axes at the effective centroid and its distance from the top, drawn
// beside the resistance lines that follow it.

#include "platform/olidocfwd.h"
#include "sections/profile.h"

// The left margin of the lines beside the sketch, cm.
constexpr double kWebBucklingSketchMarginCm = 9.0;

struct WebBucklingSketch {
  int slot = -1;       // the vertical position before the sketch
  bool drawn = false;  // the lines that follow stand beside it
};

// Closes the text block, draws the sketch of eff (the web zone of height g
// at z_g from the top, the centroid at z_s_eff from the top) and sets the
// left margin beside it. Nothing without a document or for a sketch that
// cannot be drawn.
WebBucklingSketch Web_Buckling_Sketch_Open(OliDoc* doc, const ProfileRecord& eff, double g, double z_g,
                                           double z_s_eff);
// After the lines beside it: the margin back to 0 and the position below
// the sketch.
void Web_Buckling_Sketch_Close(OliDoc* doc, WebBucklingSketch* sketch);
