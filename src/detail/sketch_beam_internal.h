#pragma once
// What the sources of a beam end in the joint sketch share. A beam end is
// built in its own x, u, counted from the joint line away from the column,
// and drawn at x_j + dir·u: the left beam end is thus the pixel mirror of
// the right one with the same values, and one routine serves both sides.
// An element one of whose pixel values is no number or lies off any screen
// is left out; the rest of the side is drawn.

#include "detail/sketch_internal.h"
#include "sections/profile.h"

// A point of a beam end: u away from the joint line, y down the screen.
struct BeamPt {
  int u, y;
};

// Px_Round of pixel values that notes any value no screen can hold.
struct BeamRuler {
  double SC;
  bool bad = false;
  int R(double v);
  // The pixel length of mm.
  int L(double mm) { return R(SC * mm); }
};

struct BeamEnd {
  const SketchFrame* f;
  const SketchSide* sd;  // the values of the pass
  int dir;               // +1 drawn right of the joint line, -1 its mirror
  const ConnectionSide* s;
  const ProfileRecord* beam;   // the beam profile
  const ProfileRecord* joint;  // the section at the joint (the beam where there is none)
  double h;                    // the drawn depth square to the axis
  double h_b;                  // the depth measured vertically
  double L_b, L_s, t_j;
  double t_o;  // splice plates: the top outer plate, 0 none
  bool fc2, fc3;
  bool tj2;       // the beam runs over the column: the right side of a T-joint of variant 2
  bool tj2_left;  // the left side of it, drawn as a plain beam
  bool bracket, ep_splice, haunch, haunch2, rolled;
  int code;  // the end-plate arrangement code
  BeamPt P[4];  // start top, start bottom, far bottom, far top
};

bool Beam_Near_Vertical(double radians);
// Thickness of the flange of the column at the joint line and at the far face.
double Beam_Near_Column_Flange(const BeamEnd& b);
double Beam_Far_Column_Flange(const BeamEnd& b);

// Drawing calls in beam coordinates; each leaves out what lies off any screen.
void Beam_Fill(const BeamEnd& b, int n, const BeamPt* p, int colour);
void Beam_Fill_Outlined(const BeamEnd& b, int n, const BeamPt* p, int colour);
void Beam_Line(const BeamEnd& b, BeamPt p, BeamPt q, int colour);
void Beam_Rect(const BeamEnd& b, BeamPt p, BeamPt q, int fill, int line);
// A weld wedge, angles as seen on the right side.
void Beam_Wedge(const BeamEnd& b, BeamPt p, int leg, double start, double sweep);
// A bolt in side view along the angle (as seen on the right side).
void Beam_Bolt(const BeamEnd& b, BeamPt p, int grip, const int sizes[7], double angle);

// The elements of a beam end, in their drawing order.
void Beam_Haunch(const BeamEnd& b);
void Beam_Column_Haunches(const BeamEnd& b);
void Beam_Web_Stiffeners(const BeamEnd& b);
void Beam_Ribs(const BeamEnd& b);
void Beam_End_Plate_Splice(const BeamEnd& b);
