// Bad input to every drawing: numbers that are not finite, negative and
// huge dimensions, no scale, a size or orientation outside its table, null
// records. Each draws nothing or its stated partial drawing, closes what it
// opens, and writes no number that is not finite.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "drawings/elemdraw.h"
#include "drawings/fastdraw.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "drawings/welddraw.h"
#include "drawings_fixture.h"

namespace {

// A NaN compares false with everything, itself included, so a range check such as x <= 0 lets it
// through, while infinity passes any check for a positive size. Both are needed to show that a
// drawing tests for finite numbers.
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Fastener_Init comes first, because the lines after it set only some of the fields and the rest,
// kind included, keep its values. The record is returned by value, so a case can spoil one field
// without touching the other cases.
FastenerRecord Bolt() {
  FastenerRecord f;
  Fastener_Init(&f);
  f.size_index = FASTENER_SIZE_M20;
  f.diameter = 20, f.across_corners = 33, f.washer_thickness = 3, f.washer_diameter = 37;
  f.head_height = 12.5, f.nut_height = 16, f.washers = 2;
  return f;
}

// Only the height varies. With 300 the record is plausible, and the case then tests a bad angle or
// scale alone.
ProfileRecord Ipe(double h) {
  ProfileRecord p;
  Profile_Init(&p);
  p.type = PROFILE_I;
  p.h = h, p.t_w = 7.1, p.b_fo = p.b_fu = 150, p.t_fo = p.t_fu = 10.7, p.rolled = 1, p.r_o = p.r_u = 15;
  return p;
}

WeldGeometry Weld(int kind, double throat, double angle) {
  WeldGeometry g;
  Weld_Init_Geometry(&g);
  g.kind = kind, g.throat = throat, g.angle = angle;
  return g;
}

// Returns what the section drawing returns, so that cases can check it besides the records. A null
// p is only stored in the options here and reaches the drawing as it is. Scale 0 lies below 1e-8
// and asks for a block of its own; the cases with scale 10 pass no document.
double Section(const ProfileRecord* p, double scale, OliDoc* doc, double angle = 0) {
  SectionDrawOptions o = drawtest::Section_Options(p, scale);
  o.angle = angle;
  return Partdraw_Profile_Section(&o, doc, 0, 1, 1);
}

class BadInput : public DrawingTest {};

// Runs each row of the table in turn, takes the records it wrote and judges them before the next
// row draws. The checks are EXPECT, not ASSERT, so one failing row does not hide the rows after
// it.
TEST_F(BadInput, NothingOrThePartialDrawingAndOnlyFiniteNumbers) {
  OliDoc* d = doc.file;
  struct Case {
    const char* what;
    // Building the table draws nothing; the call is made in the loop. Lambdas that capture by
    // reference use d, xs and ys, which live until the test ends.
    std::function<void()> draw;
    // False is a demand too: the case must then leave at least one record.
    bool nothing;  // no record at all
  };
  // The corners are (0, 0), (NaN, 5) and (10, 10). The bad one is in the middle, so checking just
  // the first or last corner would miss it.
  const double xs[3] = {0, kNan, 10}, ys[3] = {0, 5, 10};
  const Case cases[] = {
      {"circle of NaN radius", [] { Partdraw_Circle(3, 34, 1, 0, 0, kNan, 0); }, true},
      {"hexagon at infinity", [] { Partdraw_Hexagon(3, 34, 1, kInf, 0, 10, 0); }, true},
      {"circle of negative radius", [] { Partdraw_Circle(3, 34, 1, 0, 0, -5, 0); }, true},
      {"circle of 1e12 mm", [] { Partdraw_Circle(3, 34, 1, 0, 0, 1e12, 0); }, false},
      {"polygon with a NaN corner", [&] { Partdraw_Polygon(3, xs, ys, 3, 34, 1, 0); }, true},
      {"polygon of no corners", [&] { Partdraw_Polygon(0, xs, ys, 3, 34, 1, 0); }, true},
      {"null polygon", [] { Partdraw_Polygon(3, nullptr, nullptr, 3, 34, 1, 0); }, true},
      {"rectangle to infinity", [] { Partdraw_Rectangle(0, 0, kInf, 10, 3, 34, 1, 0); }, true},
      {"band of NaN width", [] { Partdraw_Band(0, 0, 10, 0, kNan, 1, 3, 34, 1, 0); }, true},
      {"turned rectangle at a NaN angle", [] { Partdraw_Rotated_Rectangle(0, 0, 10, 5, kNan, 3, 34, 1, 0); }, true},
      {"fillet triangle at a NaN angle", [] { Partdraw_Fillet_Triangle(0, 0, 5, kNan, 1, 3, 1, 0); }, true},
      {"weld section orientation 7", [] { Partdraw_Fillet_Weld_Section(0, 0, 5, 7, 3, 1, 0); }, true},
      {"weld triangle of infinite leg", [] { Partdraw_Weld_Triangle(0, 3, 0, 0, 0, kInf, 5, 0); }, true},
      {"weld symbol of NaN size", [] { Partdraw_Fillet_Weld_Symbol(0, 0, kNan, 0, 10, 3, 1, 0); }, true},
      {"weld symbol direction 7", [] { Partdraw_Double_Fillet_Weld_Symbol(0, 0, 5, 7, 10, 3, 1, 0); }, true},
      {"weld symbol at a scale of NaN", [] { Partdraw_Fillet_Weld_Symbol(0, 0, 5, 0, kNan, 3, 1, 0); }, true},
      {"radius label of infinite radius", [] { Partdraw_Radius_Label(0, 0, kInf, 0, 10, 3, 1, 0); }, true},
      {"bolt of NaN shank", [] { Partdraw_Bolt_Side_View(40, 0, 0, 0, kNan, 15, 10, 12, 3, 3, 15, 0, 10, 34, 0); },
       true},
      {"bolt direction 7", [] { Partdraw_Bolt_Side_View(40, 0, 0, 0, 6, 15, 10, 12, 3, 3, 15, 7, 10, 34, 0); },
       false},
      {"turned bolt at an infinite angle",
       [] { Partdraw_Bolt_Side_View_Rotated(0, 0, 40, 6, 15, 10, 12, 3, 3, 15, kInf, 10, 34, 0); }, true},
      {"plan view of NaN washer", [] { Partdraw_Bolt_Plan_View(0, 0, 4, 15, kNan, 10, 34, 0, 1); }, true},
      {"slotted hole of NaN length", [] { Partdraw_Slotted_Hole(0, 0, 5, kNan, 0, 3, 34, 1, 0); }, true},
      {"regular polygon of 1e9 corners", [] { Partdraw_Regular_Polygon(0, 0, 10, 1000000000, 3, 34, 1, 0); }, true},
      {"fastener of NaN diameter",
       [] {
         FastenerRecord f = Bolt();
         f.diameter = kNan;
         Elemdraw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
       },
       true},
      {"fastener of size 99: no label",
       [] {
         FastenerRecord f = Bolt();
         // The dimensions stay those of the M20, so the shape can still be drawn; only the label
         // has to go.
         f.size_index = 99;
         Elemdraw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
       },
       false},
      {"fastener of kind 7",
       [] {
         FastenerRecord f = Bolt();
         // Unlike an unknown size, an unknown kind must draw nothing.
         f.kind = 7;
         Elemdraw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
       },
       true},
      {"fastener at a NaN scale",
       [] {
         const FastenerRecord f = Bolt();
         Elemdraw_Fastener_Plan_View(nullptr, kNan, 0, 0, &f, 1);
       },
       true},
      {"null fastener", [] { Elemdraw_Fastener_Side_View(nullptr, 10, 0, 0, nullptr, 10, 10, 0, 0, 0); }, true},
      {"weld of NaN throat",
       [] {
         const WeldGeometry g = Weld(WELD_FILLET, kNan, 90);
         Elemdraw_Weld_Section(nullptr, 10, 0, 0, &g, 0, 0, 10, 0);
       },
       true},
      {"weld between plates at 180 degrees",
       [] {
         // Both drawings write into one result: the case needs a record from either of them, and
         // the soundness check covers the two together.
         const WeldGeometry g = Weld(WELD_FILLET, 5, 180);
         Elemdraw_Weld_Section(nullptr, 10, 0, 0, &g, 0, 0, 10, 0);
         Elemdraw_Welded_Plates(nullptr, 10, 0, 0, &g, 0, 0, 10, 10, 1, 2, -50, 50, 50, 0);
       },
       false},
      {"weld side 7",
       [] {
         const WeldGeometry g = Weld(WELD_FILLET, 5, 90);
         Elemdraw_Weld_Section(nullptr, 10, 0, 0, &g, 7, 0, 10, 0);
       },
       false},
      {"null weld", [] { Elemdraw_Weld_Section(nullptr, 10, 0, 0, nullptr, 0, 0, 10, 0); }, true},
      {"profile of NaN height",
       [] {
         const ProfileRecord p = Ipe(kNan);
         Section(&p, 10, nullptr);
       },
       true},
      {"profile at an infinite angle",
       [] {
         const ProfileRecord p = Ipe(300);
         Section(&p, 10, nullptr, kInf);
       },
       true},
      {"profile at a NaN scale",
       [&] {
         const ProfileRecord p = Ipe(300);
         EXPECT_EQ(Section(&p, kNan, d), 0.0);
       },
       true},
      {"profile of negative height in its own block",
       [&] {
         // Nothing means not even the start of the block, so the height has to be refused before
         // the block is opened.
         const ProfileRecord p = Ipe(-300);
         EXPECT_EQ(Section(&p, 0, d), 0.0);
       },
       true},
      {"profile of 1e12 mm in its own block",
       [&] {
         // Huge but finite, so it must be drawn, with a large result instead of the 0.0 of a
         // refused profile.
         const ProfileRecord p = Ipe(1e12);
         EXPECT_GT(Section(&p, 0, d), 1e9);
       },
       false},
      {"null profile", [&] { EXPECT_EQ(Section(nullptr, 0, d), 0.0); }, true},
      {"null options", [&] { EXPECT_EQ(Partdraw_Profile_Section(nullptr, d, 0, 1, 1), 0.0); }, true},
      {"element drawings of null records",
       [&] {
         Elemdraw_Bolted_Connection(nullptr, d, 20);
         Elemdraw_Welded_Connection(nullptr, d, kNan);
       },
       true},
  };
  for (const Case& c : cases) {
    c.draw();
    // Taking the records empties the stream. Otherwise the output of a partial drawing would count
    // against the next case that must draw nothing.
    const std::string r = Take();
    // Holds for empty output as well, with zero groups opened and closed. It searches the whole
    // text for "nan" and "inf" in either case, so a label containing those letters would fail too.
    drawtest::Expect_Sound(r, c.what);
    if (c.nothing) {
      EXPECT_EQ(r, "") << c.what;
    }
    // Without this, a drawing that gave up entirely would pass as a partial one.
    if (!c.nothing) {
      EXPECT_NE(r, "") << c.what;
    }
    // The std::string makes this a comparison of text, not of pointers. The name must match its
    // row in the table exactly, or the label check is skipped without a failure.
    if (c.what == std::string("fastener of size 99: no label")) {
      EXPECT_TRUE(drawtest::Texts(r).empty());
    }
  }
}

}  // namespace
