// Spacing check of one fastener against EN 1993-1-8 Table 3.3: e1, e2 ≥ 1.2 d0
// (slotted holes 1.5 d0), p1 ≥ 2.2 d0, p2 ≥ 2.4 d0; e ≤ 4t + 40 mm, weathering
// steel max(8t, 125 mm); p ≤ min(14t, 200 mm), weathering steel min(14t, 175 mm).

#include <gtest/gtest.h>

#include <string>

#include "elements/fastener.h"
#include "fastener_fixture.h"

namespace {

class Spacing : public FastenerTest {
 protected:
  void SetUp() override {
    FastenerTest::SetUp();
    m20 = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);  // d0 = 20 + 2 = 22 mm
  }
  // The printed lines with '@' for the multiplication dot, '#' and '~' for
  // the marks, '!' for the red "<" of a violated minimum, '$' for ≤.
  static std::string Expected(const char* text) {
    std::string out;
    for (const char* s = text; *s; ++s) {
      if (*s == '!')
        out += Verdict_Sign_Ge(0, 1);
      else
        out += Marked(std::string(1, *s).c_str());
    }
    return out;
  }
  FastenerRecord m20;
};

TEST_F(Spacing, LimitsOfTable33) {
  // M20 (d0 22) in a 10 mm plate: e_max = 4·10 + 40 = 80, p_max = min(140, 200) = 140.
  FastenerSpacingLimits l = Fastener_Spacing_Limits(22, HOLE_NORMAL, 10, 1, 0);
  EXPECT_NEAR(l.e_min, 26.4, 1e-9);
  EXPECT_NEAR(l.p_min, 48.4, 1e-9);
  EXPECT_DOUBLE_EQ(l.e_max, 80.0);
  EXPECT_DOUBLE_EQ(l.p_max, 140.0);
  EXPECT_EQ(l.e_max_applies, 1);
  // Weathering steel: e_max = max(80, 125) = 125, p_max = min(140, 175) = 140.
  l = Fastener_Spacing_Limits(22, HOLE_NORMAL, 10, 0, 1);
  EXPECT_DOUBLE_EQ(l.e_max, 125.0);
  EXPECT_DOUBLE_EQ(l.p_max, 140.0);
  EXPECT_NEAR(l.p_min, 52.8, 1e-9);  // across: 2.4 d0
  // t = 20: 160 and 175; without weathering 120 and 200.
  l = Fastener_Spacing_Limits(22, HOLE_NORMAL, 20, 1, 1);
  EXPECT_DOUBLE_EQ(l.e_max, 160.0);
  EXPECT_DOUBLE_EQ(l.p_max, 175.0);
  l = Fastener_Spacing_Limits(22, HOLE_OVERSIZED, 20, 1, 0);
  EXPECT_DOUBLE_EQ(l.e_max, 120.0);
  EXPECT_DOUBLE_EQ(l.p_max, 200.0);
  EXPECT_EQ(l.e_max_applies, 1);
  // Slotted: 1.5 d0 and no maximum for e.
  l = Fastener_Spacing_Limits(22, HOLE_SHORT_SLOT_ALONG, 10, 1, 0);
  EXPECT_NEAR(l.e_min, 33.0, 1e-9);
  EXPECT_EQ(l.e_max_applies, 0);
  EXPECT_NEAR(l.p_min, 48.4, 1e-9);
}

TEST_F(Spacing, Lines) {
  struct Case {
    const char* name;
    int hole_kind;
    double t, e, p;
    int along, weathering;
    const char* label;
    int print_all, maxima;
    int result;
    const char* lines;
    int boxes;
  };
  const Case cases[] = {
      {"e at its minimum", HOLE_NORMAL, 10, 26.4, 0, 1, 0, nullptr, 1, 0, 0,
       "Randabstand: ╬te╬\\1╬r = 26.4 mm = 1.2@d╬\\0╬r = 26.4 mm\n", 0},
      {"e below its minimum", HOLE_NORMAL, 10, 26.0, 0, 1, 0, nullptr, 0, 0, 1,
       "Randabstand: ╬te╬\\1╬r = 26.0 mm ! 1.2@d╬\\0╬r = 26.4 mm  #\n", 1},
      {"e beyond its maximum, not printed", HOLE_NORMAL, 10, 90, 0, 1, 0, nullptr, 0, 1, 2, "", 0},
      // Table 3.3: 4t + 40 mm holds for steel exposed to the weather or other
      // corrosive influences; the line says so.
      {"e beyond its maximum, printed", HOLE_NORMAL, 10, 90, 0, 1, 0, nullptr, 1, 1, 2,
       "Randabstand: ╬te╬\\1╬r = 90.0 mm > 1.2@d╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 90.0 mm > 4@t + 40 mm = 80.0 mm  ~  "
       "(Grenzwert für Stahl, der der Witterung oder korrosiven Einflüssen ausgesetzt ist)\n",
       0},
      {"weathering steel, t 20", HOLE_NORMAL, 20, 150, 170, 0, 1, "horizontal:", 1, 1, 0,
       "horizontal: ╬te╬\\2╬r = 150.0 mm > 1.2@d╬\\0╬r = 26.4 mm,  ╬te╬\\2╬r = 150.0 mm < max(8@t, 125 mm) = 160.0 mm\n"
       "horizontal: ╬tp╬\\2╬r = 170.0 mm > 2.4@d╬\\0╬r = 52.8 mm,  ╬tp╬\\2╬r = 170.0 mm < min(14@t, 175 mm) = 175.0 mm\n",
       0},
      {"weathering steel, both beyond", HOLE_NORMAL, 20, 170, 180, 0, 1, nullptr, 0, 1, 2, "", 0},
      {"slotted hole: 1.5 d0, no maximum for e", HOLE_SHORT_SLOT_ALONG, 10, 30, 0, 1, 0, nullptr, 1, 1, 1,
       "Randabstand: ╬te╬\\1╬r = 30.0 mm ! 1.5@d╬\\0╬r = 33.0 mm  #\n", 1},
      {"slotted hole far from the edge", HOLE_SHORT_SLOT_ALONG, 10, 300, 0, 1, 0, nullptr, 0, 1, 0, "", 0},
      {"pitch at its minimum, maximum printed", HOLE_NORMAL, 10, 0, 48.4, 1, 0, nullptr, 1, 1, 0,
       "Lochabstand: ╬tp╬\\1╬r = 48.4 mm = 2.2@d╬\\0╬r = 48.4 mm,  ╬tp╬\\1╬r = 48.4 mm < min(14@t, 200 mm) = 140.0 mm\n",
       0},
      {"pitch of a slotted hole beyond its maximum", HOLE_LONG_SLOT_ALONG, 10, 0, 150, 1, 0, nullptr, 0, 1, 2, "", 0},
      {"both minima violated", HOLE_NORMAL, 10, 20, 40, 0, 0, "", 0, 0, 1,
       "e╬\\╬r = 20.0 mm ! 1.2@d╬\\0╬r = 26.4 mm  #\np╬\\╬r = 40.0 mm ! 2.4@d╬\\0╬r = 52.8 mm  #\n", 2},
      {"pitch too small, edge too far", HOLE_NORMAL, 10, 90, 40, 1, 0, nullptr, 0, 1, 3,
       "Lochabstand: ╬tp╬\\1╬r = 40.0 mm ! 2.2@d╬\\0╬r = 48.4 mm  #\n", 1},
      {"nothing given", HOLE_NORMAL, 10, 0, 0.005, 1, 0, nullptr, 1, 1, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FastenerRecord f = m20;
    f.hole_kind = c.hole_kind;
    DocCapture doc;
    Platform_Log_Clear();
    EXPECT_EQ(Fastener_Check_Spacing(&f, c.t, c.e, c.p, c.along, c.weathering, c.label, doc.f, 1, c.print_all,
                                     c.maxima),
              c.result);
    EXPECT_EQ(Lines_Of(doc), Expected(c.lines));
    EXPECT_EQ(static_cast<int>(Boxes().size()), c.boxes);
  }
}

TEST_F(Spacing, MessageBoxes) {
  Platform_Log_Clear();
  EXPECT_EQ(Fastener_Check_Spacing(&m20, 10, 26.0, 50, 1, 0, nullptr, nullptr, 1, 0, 0), SPACING_MIN_VIOLATED);
  std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Schraubenabstand e1 < 1.2*d0 = 26.4 mm");
  Platform_Log_Clear();
  EXPECT_EQ(Fastener_Check_Spacing(&m20, 10, 0, 50, 0, 0, nullptr, nullptr, 1, 0, 0), SPACING_MIN_VIOLATED);
  boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Schraubenabstand p2 < 2.4*d0 = 52.8 mm");
  // Without the box flag nothing is shown.
  Platform_Log_Clear();
  EXPECT_EQ(Fastener_Check_Spacing(&m20, 10, 26.0, 0, 1, 0, nullptr, nullptr, 0, 0, 0), SPACING_MIN_VIOLATED);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Fastener_Check_Spacing(nullptr, 10, 26.0, 0, 1, 0, nullptr, nullptr, 1, 1, 1), 0);
}

TEST_F(Spacing, RivetsUseTheirHole) {
  FastenerRecord r;
  Fastener_Defaults(&r);
  r.kind = FASTENER_RIVET;
  r.material_choice = 0;
  r.plate.thickness = 17.0;  // d0
  Fastener_Validate(&r, nullptr, 0);
  // 1.2·17 = 20.4: 20.5 passes, 20.3 does not.
  EXPECT_EQ(Fastener_Check_Spacing(&r, 10, 20.5, 0, 1, 0, nullptr, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(Fastener_Check_Spacing(&r, 10, 20.3, 0, 1, 0, nullptr, nullptr, 0, 0, 0), SPACING_MIN_VIOLATED);
}

}  // namespace
