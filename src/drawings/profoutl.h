#pragma once
// The outline of a profile section in model millimetres from its reference
// point, shared by the section drawing and the outline builder.

#include "sections/profile.h"

struct SectionOutline {
  static constexpr int kMaxPoints = 64;
  int n = 0;
  double x[kMaxPoints] = {};
  double y[kMaxPoints] = {};
  // The closed contours whose edges are drawn: points first .. first + count - 1.
  int contours = 0;
  int first[2] = {};
  int count[2] = {};
  // Round bar and tube: circles about (cx, cy) instead of a polygon.
  bool round = false;
  double cx = 0, cy = 0, d_outer = 0, d_inner = 0;
  void Add(double px, double py) {
    if (n < kMaxPoints) x[n] = px, y[n] = py, ++n;
  }
};

// Root sizes at the first and second flange, then the toe radii.
struct SectionFillets {
  double r1, r2, r3, r4;
};
SectionFillets Section_Fillets(const ProfileRecord& p);

// False for a type without an outline (0, above 17).
bool Section_Outline_Build(const ProfileRecord& p, double x0, double y0, bool mirror_x, bool mirror_y, int flags,
                           SectionOutline* out);

// The larger overall width of a box section.
double Section_Box_Width(const ProfileRecord& p);
