#pragma once
// What the component sketches share (their own files only): the common
// start, the drawing calls in the sketches' terms and small geometry helpers.

#include <algorithm>
#include <cmath>

#include "anschluss/gksketch.h"
#include "core/constants.h"
#include "elements/fastener.h"
#include "sections/profile.h"

namespace gksketch {

inline constexpr double kSqrt2 = 1.4142135623730951;
using jc::kPi;

// Palette indices the sketches use directly.
inline constexpr int kBlack = 0;
inline constexpr int kWhite = 1;
inline constexpr int kGrey = 2;
inline constexpr int kRed = 4;
inline constexpr int kLightBlue = 5;
inline constexpr int kBlue = 6;
inline constexpr int kGreen = 10;
inline constexpr int kBrown = 13;
inline constexpr int kLightGrey = 15;
inline constexpr int kViolet = 16;
inline constexpr int kWebPattern = 43;
inline constexpr int kFlangePattern = 34;
inline constexpr int kBoltPattern = 59;

// Palette reset and style table; true when layout and its width let the
// sketch draw (layout 1: e1 > 0.1, layout 2: e2 > 0.1).
bool Start(int layout, double e1, double e2);

// A value the sketch can draw with: finite and at most 1e6 mm, else 0.
inline double V(double v) { return std::isfinite(v) && std::fabs(v) < 1e6 ? v : 0.0; }

// Rectangle in a style or a palette index; outline index < 0: none.
void Style_Rect(double x1, double y1, double x2, double y2, int style, int outline_pen = -1);
void Fill_Rect(double x1, double y1, double x2, double y2, int pen, int pattern, int outline_pen = -1);
// A black (or pen) line as its own group, weight 1.
void Line(double x1, double y1, double x2, double y2, int pen = kBlack);
// A dimension line, none shorter than 0.01 mm.
void Dim(double x1, double y1, double x2, double y2, int placement);
void Dashed();
void Solid();
// Red force arrows of weight 3; Black() ends them.
void Force_Pen(int pen = kRed);
void Black();
void Arrow_H(double x, double y, double length, const char* name);
void Arrow_V(double x, double y, double length, const char* name);
// Fillet weld section in grey with a black outline.
void Weld_Section(double x, double y, double leg, int orientation);
void Weld_Symbol(double x, double y, double a, int direction, double s);
void Double_Weld_Symbol(double x, double y, double a, int direction, double s);
// A bolt in side view from the head at x_head to the nut at x_nut along y,
// green, with the washer under the head only for an HV set; t_extra is a
// backing plate's thickness the nut sits further out.
void Bolt_Side(const FastenerRecord& f, double x_head, double x_nut, double y);
// The bolt's size name unless the size is the user's, at (x, y).
void Size_Label(const FastenerRecord& f, double x, double y, int vertical, int horizontal);
// Text formatted into a bounded buffer and written as "%s".
void Text(double x, double y, int vertical, int horizontal, const char* text);

// A profile's section at (x, y) in the sketch's scale, filled in the pen with
// black outlines; nothing when the profile does not validate.
struct SectionPlace {
  double x, y;
  int fill_pen;
  bool mirror_y = false;
  bool mirror_x = false;
  int line_weight = 1;
  double angle = 0.0;
};
void Section(ProfileRecord p, const SectionPlace& at, double s);
// A rolled equal-leg angle of the user's dimensions.
ProfileRecord Angle_Profile(double leg, double t, double r);

// Leg of a fillet weld: sqrt(2)·a when 0.1 < a < t - 0.001, else 0.
inline double Leg(double a, double t) { return a > 0.1 && a < t - 0.001 ? kSqrt2 * a : 0.0; }

}  // namespace gksketch
