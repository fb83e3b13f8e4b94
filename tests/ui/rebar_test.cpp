// Reinforcing-bar arithmetic against hand calculations (A = n pi d^2 / 4)
// and the bar-area sheet driven through the input queue.

#include "ui/rebar.h"

#include <cmath>
#include <string>

#include "view_fixture.h"

namespace {

using viewtest::Calls;
using viewtest::Picture_Path;
using viewtest::ViewTest;

TEST(Rebar, NextSmallerDiameter) {
  struct Case {
    double d, expect;
  };
  const Case cases[] = {{0.020, 0.016}, {0.0061, 0.006}, {0.006, -1.0}, {0.005, -1.0}, {0.040, 0.032},
                        {0.025, 0.020}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Rebar_Next_Smaller_Diameter(c.d), c.expect) << c.d;
}

TEST(Rebar, AreasCountsAndSpacings) {
  // pi/4 * 0.010^2 = 7.854e-5 m^2 per bar; 5 cm^2/m needs s = 0.15708 m,
  // taken down to half centimetres: 0.155.
  EXPECT_NEAR(Rebar_Spacing_For_Area(0.0005, 0.010), 0.155, 1e-12);
  EXPECT_NEAR(Rebar_Spacing_For_Area(0.000785398, 0.010), 0.10, 1e-12);  // s = 10.0000...
  EXPECT_EQ(Rebar_Spacing_For_Area(0, 0.010), 0);
  // 3 x 12 mm: 3.393e-4 m^2; 2 x 20 mm: 6.283e-4 m^2 (rounded to 6 decimals).
  EXPECT_DOUBLE_EQ(Rebar_Area(3, 0.012), 0.000339);
  EXPECT_DOUBLE_EQ(Rebar_Area(2, 0.020), 0.000628);
  EXPECT_NEAR(Rebar_Bundle_Area(2, 2, 0.016), 2 * 2 * M_PI / 4 * 0.016 * 0.016, 1e-15);
  EXPECT_DOUBLE_EQ(Rebar_Area_Per_Spacing(0.15, 0.010), 0.000524);  // 7.854e-5 / 0.15
  EXPECT_EQ(Rebar_Count_For_Area(0.000339, 0.012), 3);   // 2.9977 bars up to 3
  EXPECT_EQ(Rebar_Count_For_Area(0.000340, 0.012), 4);
  EXPECT_EQ(Rebar_Count_For_Area_Rest(0.000500, 0.010, 2, 0.000186), 2);  // 3.14e-4 / (2 x 7.854e-5)
  EXPECT_EQ(Rebar_Count_For_Length(0.1, 0.2), 2);
  EXPECT_EQ(Rebar_Count_For_Length(1.0, 0.2), 6);
  EXPECT_EQ(Rebar_Count_In_Width(0.30, 0.03, 0.02, 0.016), 6);  // 0.222 / 0.036
  EXPECT_EQ(Rebar_Count_In_Width(0.05, 0.02, 0.02, 0.016), 0);
  EXPECT_DOUBLE_EQ(Rebar_Axis_Distance(0.03, 0.01, 1, 0.02), 0.05);
  EXPECT_DOUBLE_EQ(Rebar_Axis_Distance(0.03, 0.01, 2, 0.02), 0.06);
  EXPECT_NEAR(Rebar_Circle_Spacing(6, 0.1), 0.1, 1e-12);  // a hexagon's side is its radius
  EXPECT_EQ(Rebar_Circle_Spacing(0, 0.1), 1e100);
  EXPECT_EQ(Rebar_Line_Spacing(1, 1.0), 1e100);
  EXPECT_DOUBLE_EQ(Rebar_Line_Spacing(5, 1.0), 0.25);
  EXPECT_EQ(Rebar_Count_On_Circle(0.1, 0.1), 6);
}

TEST(Rebar, DiameterAndCountSearchEnds) {
  // 8 cm^2 with 4 bars: 4 x 16 mm = 8.04 cm^2 is the first that reaches it.
  EXPECT_EQ(Rebar_Diameter_Index_For_Area(0.0008, 4, 1), 5);
  EXPECT_EQ(Rebar_Diameter_Index_For_Area(1.0, 1, 1), -1);
  int n = -7, index = -7;
  ASSERT_EQ(Rebar_Count_And_Diameter(0.0008, 1, 3, 4, 1, &n, &index), 1);
  EXPECT_EQ(n, 6);  // 6 x 14 mm = 9.24 cm^2; 5 x 14 mm = 7.70 cm^2 is short
  EXPECT_EQ(index, 4);
  struct Bad {
    double area;
    int first, last, m;
  };
  const Bad bad[] = {{0.0008, 0, 9, 0}, {NAN, 0, 9, 1}, {INFINITY, 0, 9, 1}, {0.0008, 5, 2, 1},
                     {-1.0, 0, 9, 1}, {1e9, 0, 9, 1}};
  for (const Bad& b : bad) {
    n = index = -7;
    EXPECT_EQ(Rebar_Count_And_Diameter(b.area, 1, b.first, b.last, b.m, &n, &index), 0) << b.area;
    EXPECT_EQ(n, -7);
    EXPECT_EQ(index, -7);
  }
}

class RebarSheetTest : public ViewTest {
 protected:
  // The sheet opens centred on 1024 x 768: (403, 219) - (620, 548).
  static constexpr int kX0 = 512 - 109, kY0 = 384 - 165;
  void SetUp() override {
    ViewTest::SetUp();
    for (int i = 0; i < REBAR_SHEET_ROWS; ++i) Rebar_Sheet_Counts()[i] = 0;
  }
  static void Type_Count(int row, double value) {
    Platform_Queue_Click(kX0 + 13 + 8, kY0 + 42 + 25 * row + 10);
    Platform_Queue_Edit_Value(value, 1);
  }
  static void Ok() { Platform_Queue_Click(kX0 + 179 + 10, kY0 + 302 + 10); }
  static std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const PlatformDrawCall& c : Calls("pxText")) out.push_back(c.text);
    return out;
  }
};

TEST_F(RebarSheetTest, ThreeTwelvesAndTwoTwentiesMakeNinePointSixSeven) {
  Type_Count(3, 3);  // 12 mm
  Type_Count(6, 2);  // 20 mm
  Ok();
  Platform_Draw_Calls_Record(1);
  double total = Rebar_Area_Dialog();
  Platform_Draw_Calls_Record(0);
  EXPECT_NEAR(total, 9.67e-4, 1e-12);
  std::vector<std::string> shown = Shown();
  ASSERT_GE(shown.size(), 10u);
  std::vector<std::string> last(shown.end() - 10, shown.end());
  EXPECT_EQ(last[3], "  3.39 cm²");
  EXPECT_EQ(last[6], "  6.28 cm²");
  EXPECT_EQ(last[0], "  0.00 cm²");
  EXPECT_EQ(last[9], "  9.67 cm²");
  EXPECT_DOUBLE_EQ(Rebar_Sheet_Counts()[3], 3);
}

TEST_F(RebarSheetTest, FractionsStepsCancelAndPicture) {
  Type_Count(3, 2.7);  // two bars
  Platform_Queue_Click(kX0 + 13 + 32 + 5, kY0 + 42 + 3);  // the up step of 6 mm
  Platform_Queue_Click(kX0 + 13 + 32 + 5, kY0 + 42 + 3);
  Type_Count(8, -4);  // a negative count adds nothing
  Ok();
  // 2 x 12 mm = 2.26 cm^2, 2 x 6 mm = 0.57 cm^2.
  EXPECT_NEAR(Rebar_Area_Dialog(), 0.000226 + 0.000057, 1e-12);
  EXPECT_DOUBLE_EQ(Rebar_Sheet_Counts()[0], 2);
  Type_Count(6, 2);
  Platform_Write_Png(Picture_Path("jc-rebar-before.png").c_str());
  Platform_Queue_Key(KEY_ESCAPE);
  EXPECT_EQ(Rebar_Area_Dialog(), -1.0);
  EXPECT_DOUBLE_EQ(Rebar_Sheet_Counts()[6], 2);  // the counts stay for the next time
  Type_Count(4, 1);
  Platform_Queue_Code(77);  // stops the wait to look at the sheet
  Platform_Queue_Key(KEY_ESCAPE);
  std::string shots = Picture_Path("jc-rebar-shots");
  std::filesystem::create_directories(shots);
  setenv("JOINTCALC_SCREENSHOTS", shots.c_str(), 1);
  Rebar_Area_Dialog();
  unsetenv("JOINTCALC_SCREENSHOTS");
}

}  // namespace
