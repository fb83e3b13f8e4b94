#pragma once
// What the sources of the profile sketch share: the frame of one drawing and
// the static point lists it fills.

#include "core/pixel_shapes.h"
#include "detail/pixprofile.h"

inline constexpr int PIX_PROFILE_OUTLINE_POINTS = 50;
inline constexpr int PIX_PROFILE_INNER_POINTS = 20;

// The outline (and the bridged fill of a hollow section) and an inner contour.
struct ProfilePoints {
  int x[PIX_PROFILE_OUTLINE_POINTS], y[PIX_PROFILE_OUTLINE_POINTS];
  int qx[PIX_PROFILE_INNER_POINTS], qy[PIX_PROFILE_INNER_POINTS];
  int n;  // outline points in use
  int m;  // inner points in use
};
extern ProfilePoints g_profile_points;

struct ProfileFrame {
  const PixProfileSketch* k;
  const ProfileRecord* p;
  int flags;
  double s;      // pixels per mm
  int X, Y;      // reference point
  int cx, cy;    // centroid, turned with the outline
  int ox, oy;    // centre of the turn
  double theta;  // radians
  bool turn_about_centroid;
  double r1, r2, r3, r4;  // corner sizes in mm
  int fill, thick, line, hole;
  int black, grey, light;
  bool flipped, mirrored;
};

// Px_Round of s times a length in mm.
inline int Profile_Px(const ProfileFrame& f, double mm) { return Px_Round(f.s * mm); }

// Five points of a corner rounded from A to E about C (radius r pixels) into
// xs/ys from index i; square corners (arc false) keep A and E and put the
// three middle points at the corner A + E - C.
void Profile_Corner(int* xs, int* ys, int i, int ax, int ay, int ex, int ey, int cx, int cy, int r, bool arc);
// Points first..last mirrored about x = X (the order kept).
void Profile_Mirror_X(int* xs, int first, int last, int X);
// Points 0..n-1 turned about the frame's centre.
void Profile_Turn(const ProfileFrame& f, int* xs, int* ys, int n);
// A closed polygon with the fill and outline rules of the section (the thick
// outline offset outwards, the true contour in 1 px black over it).
void Profile_Fill_And_Outline(const ProfileFrame& f, int n, const int* xs, const int* ys);
void Profile_Outline(const ProfileFrame& f, int n, const int* xs, const int* ys);

// Builds the outline of a polygon type into g_profile_points (unturned) and
// places the centroid; false for a type without a polygon.
bool Profile_Build_Outline(ProfileFrame* f);
// Fills, outlines, welds, marks and leg numbers of the turned outline.
void Profile_Draw_Polygon_Section(const ProfileFrame& f);
// Stiffener pair and web plates of an I section, when the options ask.
void Profile_Draw_Stiffeners(const ProfileFrame& f, const PlateRecord* plate);
void Profile_Draw_Web_Plates(const ProfileFrame& f, const PlateRecord* plate, int option);
