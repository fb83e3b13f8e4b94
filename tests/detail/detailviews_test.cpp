// Cover-plate splice sections, flange-angle details and the band of detail
// views.

#include <gtest/gtest.h>

#include "detail/detailangle.h"
#include "detail/detailview.h"
#include "detail_fixture.h"
#include "detail_records.h"

namespace {

using drawtest::Count;

// Packing plates are the light-plate fills of the sections (the elevation,
// left of them, has its own); their left edges' x in paper cm.
std::vector<double> Packing_X(const std::string& text, double sections_x) {
  std::vector<double> xs;
  for (const drawtest::Fill& f : drawtest::Fills(text)) {
    const double x = drawtest::Extent(f.points).x0;
    if (f.colour == "224 224 224" && x > sections_x - 1e-6) xs.push_back(x);
  }
  return xs;
}

// The left edge of the sections of a cover-plate splice drawn at 1:10.
double Sections_X(const JointData& joint) {
  DetailLayout L;
  Detail_Compute_Layout(&joint.model, 0, &L);
  return L.side[0].face_left / 100.0;
}

class SpliceTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    detailtest::Cover_Splice(&joint);
  }
  void Unequal() { joint.model.splice_top.bolts_right.e2 += 5.0; }
};

TEST_F(SpliceTest, PackingStandsInTheSectionItsSignNames) {
  struct Case {
    double packing;
    int first, second;  // packing plates expected in each section
  } cases[] = {{-3.0, 1, 0}, {3.0, 0, 1}, {0.05, 0, 1}, {-0.05, 0, 0}, {0.0, 0, 0}};
  // -0.05 is below neither threshold: the first takes below -0.1, the second above 0.001.
  for (const Case& c : cases) {
    detailtest::Cover_Splice(&joint);
    Unequal();
    joint.model.splice_top.filler_outer = c.packing;
    DetailLayout L;
    Detail_Compute_Layout(&joint.model, 0, &L);
    const double u = 100.0;  // 1:10
    const DetailSideGeometry& g = L.side[0];
    const double middle = (g.face_left + 0.5 * g.face_w) / u;
    int first = 0, second = 0;
    for (double x : Packing_X(Draw(0, 10.0), g.face_left / u)) (x < middle ? first : second)++;
    EXPECT_EQ(first, c.first) << c.packing;
    EXPECT_EQ(second, c.second) << c.packing;
  }
}

TEST_F(SpliceTest, EqualGroupsShowOneSectionWithoutCaption) {
  double u_equal = 0, u_unequal = 0;
  const std::string equal = Draw(0, 10.0, 0, &u_equal);
  EXPECT_EQ(equal.find("Träger links"), std::string::npos);
  EXPECT_EQ(equal.find("Träger rechts"), std::string::npos);
  Unequal();
  const std::string unequal = Draw(0, 10.0, 0, &u_unequal);
  EXPECT_EQ(Count(unequal, "«Träger links»"), 1);
  EXPECT_EQ(Count(unequal, "«Träger rechts»"), 1);
  // The wider face view and 0.6 cm more on the right.
  DetailLayout Le, Lu;
  detailtest::Cover_Splice(&joint);
  Detail_Compute_Layout(&joint.model, 0, &Le);
  Unequal();
  Detail_Compute_Layout(&joint.model, 0, &Lu);
  const auto box = [](const std::string& t) {
    std::vector<std::string> lines = Split_Lines(t.substr(t.find("#SHOWGRAFIC")));
    return Record_Numbers(" 0 " + lines[4]);
  };
  const double widen = (Lu.W - Le.W) / 100.0;
  EXPECT_NEAR((box(unequal)[1] - box(equal)[1]) - widen, 0.6, 1e-6);  // x1 x2 y1 y2
}

TEST_F(SpliceTest, InnerPlatesOnlyWhereSwitchedOn) {
  for (int inner : {1, 0}) {
    detailtest::Cover_Splice(&joint);
    joint.model.splice_top.inner_on = inner;
    joint.model.splice_bottom.inner_on = inner;
    const std::string text = Draw(0, 10.0);
    // Outer plates top and bottom and the two web plates, and two inner
    // plates at each flange.
    int plates = 0;
    for (const drawtest::Fill& f : drawtest::Fills(text))
      plates += f.colour == "72 69 126" && drawtest::Extent(f.points).x0 > Sections_X(joint) - 1e-6;
    EXPECT_EQ(plates, inner ? 8 : 4) << inner;
  }
}

class AngleTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    // The palette and slots a printout has when the details are drawn after the drawing.
    Detail_Reset_Style();
    detailtest::Angle_Side(&joint.model.side[0]);
    detailtest::Angle_Side(&joint.model.side[1]);
  }
  std::string Details(int side, double u = 10.0, int flags = ANGLE_DETAIL_SECTION | ANGLE_DETAIL_FRONT,
                      double* width = nullptr) {
    RecordCapture doc;
    const double w = Draw_Flange_Angle_Details(16, 43, &joint.model, 0, 0, u, side, doc.file, flags);
    if (width) *width = w;
    Oli_End_Text_Block(doc.file);
    const std::string t = doc.All();
    drawtest::Expect_Sound(t, "angles");
    return t;
  }
  std::vector<std::string> Dims(const std::string& t) {
    std::vector<std::string> out;
    for (const auto& d : drawtest::Dimension_Texts(t)) out.push_back(d.first);
    return out;
  }
  static bool Has(const std::vector<std::string>& v, const char* s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
};

TEST_F(AngleTest, NotAFlangeAngleSideDrawsNothing) {
  joint.model.side[0].side_kind = SIDE_END_PLATE;
  double w = -1;
  EXPECT_EQ(Details(0, 10.0, 6, &w), "");
  EXPECT_EQ(w, 0.0);
}

TEST_F(AngleTest, ChainsOfTheTwoViews) {
  struct Case {
    int rows;
    double length;
    std::vector<const char*> present, absent;
  } cases[] = {
      // 40 | 60 | 50 along the leg, 140 | 10 to the column, 45 | 45 up it.
      {2, 120.0, {"40", "60", "50", "140", "10", "45", "90", "120", "20"}, {"25"}},
      {0, 200.0, {"140", "10"}, {"40", "60"}},
      // 300 long on a 150 flange: 75 | 150 | 75.
      {2, 300.0, {"75", "150", "200"}, {"300"}},
  };
  for (const Case& c : cases) {
    detailtest::Angle_Side(&joint.model.side[0]);
    joint.model.side[0].angle_rows = c.rows;
    joint.model.side[0].angle_length = c.length;
    double w = 0;
    const std::string t = Details(0, 10.0, 6, &w);
    const std::vector<std::string> d = Dims(t);
    for (const char* v : c.present) EXPECT_TRUE(Has(d, v)) << c.rows << " " << c.length << " " << v;
    for (const char* v : c.absent) EXPECT_FALSE(Has(d, v)) << c.rows << " " << c.length << " " << v;
    // Numbers 2.. only with rows at the beam flange.
    EXPECT_EQ(Count(t, "«2»") > 0, c.rows > 0);
    // Width used: s·Wd + 2 cm; Wd = t_cf + 2 t_m + l1 at 1:1 (u 10).
    const double t_m = joint.model.side[0].bolts.nut_height;
    EXPECT_NEAR(w, 0.1 * std::max(17.0 + 2 * t_m + 150.0, c.length) + 2.0, 1e-9);
    // Two blocks on one band, the heading once.
    EXPECT_EQ(Count(t, "#SHOWGRAFIC"), 2);
    EXPECT_EQ(Count(t, "Details"), 1);
    EXPECT_EQ(Count(t, "(Schnitt A - A)"), 1);
  }
}

// At 1:10 the gap of 10 mm between column and beam is too short for its
// text: it stands beside the column face on its chain's text line, as the
// leg's 140 does, and so inside the view's box (it dropped 0.4 cm lower,
// below the box, as a text set off outside its line).
TEST_F(AngleTest, GapTextStaysOnItsChainInsideTheBox) {
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    const std::string t = Details(side, 100.0, ANGLE_DETAIL_SECTION);
    const std::vector<double> gap = detailrec::Text_Ys(t, "10"), leg = detailrec::Text_Ys(t, "140");
    ASSERT_EQ(gap.size(), 1u);
    ASSERT_EQ(leg.size(), 1u);
    EXPECT_NEAR(gap[0], leg[0], 1e-6);
    // Centred on that line, half the dimension texts' 0.21 cm above and below.
    EXPECT_LT(gap[0] + 0.105, detailrec::Box_Of(t).bottom);
  }
}

TEST_F(AngleTest, LeftSideTakesTheUpperColumnFlange) {
  joint.model.sides = SIDES_BOTH;
  joint.model.column.profile.t_fo = 25.0;  // upper flange, faces the left side
  joint.model.column.profile.t_fu = 17.0;
  for (int side : {0, 1}) {
    const std::string t = Details(side, 10.0, ANGLE_DETAIL_SECTION);
    // The column flange is the fill over the whole height.
    double widest = 0;
    for (const drawtest::Fill& f : drawtest::Fills(t)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      if (f.colour == "125 125 255" && b.Height() > 10.0) widest = b.Width();
    }
    EXPECT_NEAR(widest, (side == 1 ? 25.0 : 17.0) / 10.0, 1e-6) << side;
    EXPECT_EQ(Count(t, side == 1 ? "(Schnitt B - B)" : "(Schnitt A - A)"), 1);
  }
  // One-sided: the left side is labelled A - A.
  joint.model.sides = SIDES_LEFT;
  EXPECT_STREQ(Detail_Section_Label(&joint.model, 1), "A - A");
}

TEST_F(AngleTest, FitsItselfWithADocumentAndNeedsOneWithout) {
  double w = 0;
  const std::string t = Details(0, 0.0, 6, &w);
  EXPECT_GT(w, 2.0);
  EXPECT_EQ(Count(t, "#SHOWGRAFIC"), 2);
  // The section fitted into 6 x 9 cm.
  EXPECT_LE(w - 2.0, 6.0 + 1e-9);
  RecordCapture none;
  Oli_Begin_Graphic(none.file, 0, 100, 100, 0, 1, 1, 0, nullptr);
  none.Take();
  EXPECT_EQ(Draw_Flange_Angle_Details(16, 43, &joint.model, 0, 0, 0.0, 0, nullptr, 2), 0.0);
  EXPECT_EQ(none.Take(), "");
  // With u the parts alone go into the open block.
  Draw_Flange_Angle_Details(16, 43, &joint.model, 0, 0, 10.0, 0, nullptr, 4);
  const std::string parts = none.Take();
  EXPECT_NE(parts, "");
  EXPECT_EQ(parts.find("Details"), std::string::npos);
  EXPECT_EQ(parts.find("#SHOWGRAFIC"), std::string::npos);
}

TEST_F(AngleTest, DetailViewsFollowTheDrawingOfTheSideShown) {
  const std::string one = Draw(0, 20.0, 0, nullptr, true);
  // The drawing, the two angle views, the member section and the beam of
  // the member details (an angle side has no end plate to show).
  EXPECT_EQ(Count(one, "#SHOWGRAFIC"), 5);
  joint.model.sides = SIDES_BOTH;
  EXPECT_EQ(Count(Draw(2, 20.0, 0, nullptr, true), "#SHOWGRAFIC"), 1);  // view 2: none follow
  // The heading of the angle band, of the section and of the member details.
  EXPECT_EQ(Count(Draw(1, 20.0, 0, nullptr, true), "(Schnitt B - B)"), 3);
}

}  // namespace
