#pragma once
// The state of one detail drawing, shared by its frame and its views.

#include "detail/detailgeo.h"
#include "platform/olidocfwd.h"

struct DetailFrame {
  const JointData* joint;
  const ConnectionModel* m;
  DetailLayout L;
  double u;  // model mm of one cm of paper
  double X;  // right edge
  OliDoc* doc;
};

// The face view of a drawn side beside the elevation.
void Detail_Draw_Face_View(const DetailFrame& f, int side);
// The beam sections of a cover-plate splice in the side's face-view place.
void Detail_Draw_Splice_Sections(const DetailFrame& f, int side);
// The beam's section at the connection: depth and flanges of an inclined
// beam over cos alpha_b, at (x, y) its top middle.
void Detail_Draw_Beam_Section(const ProfileRecord* beam, double alpha_b, double x, double y, double u, int fill);
// Export layer and pen of the parts drawn next.
void Detail_Export_Part(int layer, int pen);
