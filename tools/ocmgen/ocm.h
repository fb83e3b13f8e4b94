#pragma once
// ocmgen's picture writer: a picture of graphic records as the printout's
// renderer reads it from the data folder ("%FONT%\name.ocm"): the box
// "x1 x2 y1 y2" in cm (y upwards), the records, "-1".
//
// Every arrow of a force or moment is one record group (30 … 31) preceded by
// the comment line "# q <member> <quantity>", so that a reader of the file
// finds which drawn arrow stands for which value; "# node x y" names the
// point the forces act on.

#include <string>

namespace ocm {

struct Vec {
  double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline Vec operator-(Vec a) { return {-a.x, -a.y}; }
double Dot(Vec a, Vec b);
Vec Unit(Vec a);
// Turned anticlockwise by 90 degrees.
inline Vec Left(Vec a) { return {-a.y, a.x}; }
Vec Turned(Vec a, double degrees);

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The colours of the quantities and of the drawing.
inline constexpr Rgb kForceN{170, 0, 0};
inline constexpr Rgb kForceV{0, 115, 0};
inline constexpr Rgb kMoment{0, 0, 190};
inline constexpr Rgb kMember{0, 0, 0};
inline constexpr Rgb kAxis{110, 110, 110};
inline constexpr Rgb kDimension{60, 60, 60};
inline constexpr Rgb kNodeTint{215, 215, 215};
inline constexpr Rgb kCaption{90, 60, 0};
inline constexpr Rgb kTag{70, 70, 70};

// Text alignment of record 9: 200 + horizontal (1 start, 2 centre, 4 end)
// + vertical (0 hanging below the point, 8 centred, 24 standing on it).
enum Align {
  kLeftTop = 201, kCentreTop = 202, kRightTop = 204,
  kLeftMiddle = 209, kCentreMiddle = 210, kRightMiddle = 212,
  kLeftBottom = 225, kCentreBottom = 226, kRightBottom = 228,
};

class Picture {
 public:
  Picture(double width, double height) : w_(width), h_(height) {}
  double Width() const { return w_; }
  double Height() const { return h_; }

  void Colour(Rgb c);
  void Pen(double width_cm);
  void Dashed(double on, double off);
  void Dash_Dot();
  void Solid();
  void Text_Height(double cm);

  void Line(Vec a, Vec b);
  void Polyline(const Vec* p, int n);
  // A filled area in the current colour.
  void Area(const Vec* p, int n);
  void Rect_Area(Vec a, Vec b);
  void Text(Vec at, Align align, const std::string& text);
  void Comment(const std::string& text);
  void Group_Begin();
  void Group_End();

  // The file's text: box, records, end.
  std::string Text() const;

 private:
  double w_, h_;
  std::string body_;
};

// A straight arrow from tail to tip with a filled head.
void Arrow(Picture& p, Vec tail, Vec tip, double head = 0.11);
// A moment: an arc of radius r round the centre, anticlockwise on the page
// when ccw, with its head at the end of the turn.
void Moment_Arc(Picture& p, Vec centre, double r, bool ccw, double start_degrees, double sweep_degrees = 250);
// A dimension between a and b, drawn offset by `off` (to the left of a→b),
// with extension strokes and its text beside the middle.
void Dimension(Picture& p, Vec a, Vec b, double off, const std::string& text, Align align, Vec text_shift = {});

}  // namespace ocm
