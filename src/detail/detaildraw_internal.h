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
  int view;       // 0 right, 1 left, 2 both
  int load_kind;  // -1 without loads
  int print_mode;
};

// What a side's elevation pass shares between its parts, marks and chains.
// a is the horizontal run from the beam start outwards.
struct DetailSidePass {
  const DetailFrame* f;
  int side;
  const ConnectionSide* s;
  const DetailSideGeometry* g;
  double d, u;
  double tan_b;   // beam inclination; edges rise away from the connection
  double x0;      // beam start
  double t_p;     // end plate of the side (0 for other kinds)
  double run;     // drawn run of the beam from x0
  int shortened;  // haunch broken off at the run's end
  int splice_in_beam;  // welded side of a frame corner with an end-plate splice in the beam
  int mirror;     // the left beam of a splice drawn from the right side's record
  double from;    // run where the beam's outline starts: below 0 where it passes over the column head
};

// The pass of a drawn side: its geometry read from the frame.
DetailSidePass Detail_Side_Pass(const DetailFrame& f, int side);
inline double Pass_X(const DetailSidePass& p, double a) { return p.x0 + p.d * a; }
inline double Pass_Top(const DetailSidePass& p, double a) { return p.g->y_t - a * p.tan_b; }
inline double Pass_Bottom(const DetailSidePass& p, double a) { return p.g->y_b - a * p.tan_b; }
// The haunch's lower edge at run a (the beam's lower edge beyond L_v).
double Pass_Haunch_Bottom(const DetailSidePass& p, double a);

// The side's elevation: the beam with its parts and plates, then its marks
// and chains.
void Detail_Draw_Side_Elevation(const DetailFrame& f, int side);
void Detail_Draw_Beam_Parts(const DetailSidePass& p);
void Detail_Draw_Side_Marks(const DetailSidePass& p);
void Detail_Draw_Side_Chains(const DetailSidePass& p);

// The face view of a drawn side beside the elevation.
void Detail_Draw_Face_View(const DetailFrame& f, int side);
// The beam sections of a cover-plate splice in the side's face-view place.
void Detail_Draw_Splice_Sections(const DetailFrame& f, int side);
// The beam's section at the connection: depth and flanges of an inclined
// beam over cos alpha_b, at (x, y) its top middle.
void Detail_Draw_Beam_Section(const ProfileRecord* beam, double alpha_b, double x, double y, double u, int fill);
// Export layer and pen of the parts drawn next.
void Detail_Export_Part(int layer, int pen);
