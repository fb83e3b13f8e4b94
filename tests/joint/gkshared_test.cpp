// The helpers the data check and the components share: the thin-plate
// predicate, row positions, bolt rows at stiffeners and the web-plate checks
// (on HE 240 B of EN 10365: h 240, t_w 10, t_f 17, r 21, so h_wc = 240 − 34
// = 206 mm and d_c = 206 − 2·21 = 164 mm; S235, ε = 1).

#include <gtest/gtest.h>

#include <string>

#include "datacheck_fixture.h"
#include "joint/gkshared.h"

namespace {

using Shared = DataCheckTest;

TEST_F(Shared, NegligibleThickness) {
  struct Case {
    double t;
    int negligible;
  };
  for (Case c : {Case{0.0, 0}, Case{0.001, 0}, Case{0.0011, 1}, Case{1.0, 1}, Case{2.4989, 1}, Case{2.499, 0},
                 Case{2.5, 0}, Case{-3.0, 0}, Case{10.0, 0}})
    EXPECT_EQ(Gk_Is_Negligible_Thickness(c.t), c.negligible) << c.t;
}

TEST_F(Shared, RowPositionsFromPitches) {
  double pitches[3] = {90.0, 170.0, 60.0};
  double out[4] = {-1, -1, -1, -1};
  Gk_Row_Positions_From_Pitches(4, out, 40.0, pitches);
  EXPECT_EQ(out[0], 40.0);
  EXPECT_EQ(out[1], 130.0);
  EXPECT_EQ(out[2], 300.0);
  EXPECT_EQ(out[3], 360.0);
  double untouched[2] = {-1, -1};
  Gk_Row_Positions_From_Pitches(0, untouched, 40.0, pitches);
  Gk_Row_Positions_From_Pitches(-2, untouched, 40.0, pitches);
  EXPECT_EQ(untouched[0], -1.0);
  Gk_Row_Positions_From_Pitches(1, untouched, 7.0, nullptr);
  EXPECT_EQ(untouched[0], 7.0);
}

// Rows at 40, 130, 300; a flange of 10 mm and bolts of 20 mm make a zone of
// ±(5 + 10) = ±15 mm around the flange centre.
TEST_F(Shared, RowsAtStiffeners) {
  const double pitches[2] = {90.0, 170.0};
  const double t[2] = {10.0, 10.0};
  int rows = 3;
  struct Case {
    double offset;       // first stiffener below the first row
    double pitch;        // to the second stiffener
    int stiffeners;
    int result;
    const char* message;  // the line expected, "" none
  };
  const Case cases[] = {
      {15.0, 400.0, 1, 1, "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"},  // edge 40
      {15.01, 400.0, 1, 0, ""},      // row 1 just above the zone, row 2 below it
      {200.0, 400.0, 1, 1, "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)"},
      {-100.0, 205.0, 2, 0, ""},     // row 2 exactly on the edge of the second zone: open bounds
      {-100.0, 200.0, 2, 1, "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)"},
      {0.0, 0.0, 0, 0, ""},          // no stiffener
  };
  for (const Case& c : cases) {
    DocCapture out;
    double sp[1] = {c.pitch};
    int r = Gk_Check_Rows_At_Stiffeners(&rows, pitches, 40.0, c.stiffeners, sp, c.offset, t, nullptr, 20.0, out.f, 1);
    EXPECT_EQ(r, c.result) << c.offset;
    std::string text = out.Bytes();
    if (*c.message) {
      EXPECT_NE(text.find(std::string(c.message) + "  " + Verdict_Not_Ok_Mark()), std::string::npos) << text;
      EXPECT_GE(Boxes_With(std::string(c.message) + " !"), 1);
    } else {
      EXPECT_EQ(text, "") << c.offset;
    }
    Platform_Log_Clear();
  }
  int none = 0;
  EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(&none, pitches, 40.0, 1, nullptr, 0.0, t, nullptr, 20.0, nullptr, 0), 0);
  EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(nullptr, pitches, 40.0, 1, nullptr, 0.0, t, nullptr, 20.0, nullptr, 0), 0);
  // A count beyond the arrays reads 20 rows and 20 stiffeners at most.
  double many[GK_MAX_ROWS] = {};
  int lots = 99;
  EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(&lots, many, 40.0, 99, many, 500.0, many, many, 20.0, nullptr, 0), 1);
}

class WebPlate : public DataCheckTest {
 protected:
  void SetUp() override {
    DataCheckTest::SetUp();
    Plate_Init(&plate);
    Material_Set_Defaults(&plate.material);
    Material_Set_Defaults(&column);
  }
  PlateRecord plate;
  MaterialRecord column;
};

TEST_F(WebPlate, RulesOf2010) {
  Set_Ec3_Edition(0);
  plate.thickness = 10.0;
  plate.width = 164.0;
  DocCapture out;
  // 10 ≥ 10; 164 ≤ 40·1·10 = 400; 164 ≤ 206; 164 ≥ 164 − 2·√2·5 = 149.9.
  EXPECT_EQ(Gk_Check_Web_Plates(&plate, 5.0, 10.0, 164.0, 206.0, &column, 1, out.f, 0), 0);
  EXPECT_EQ(out.Bytes(), "");
  EXPECT_EQ(g_ec3_condition_note_pending, 0);
  // Wider than the web height: the error, and without marks the note line.
  plate.width = 210.0;
  DocCapture wide;
  EXPECT_EQ(Gk_Check_Web_Plates(&plate, 5.0, 10.0, 164.0, 206.0, &column, 0, wide.f, 0), 1);
  std::string text = wide.Bytes();
  EXPECT_TRUE(Has(text, "Stegblechbreite b╬\\s╬r = 210.0 mm  >  h╬\\wc╬r = 206.0 mm\n")) << text;
  EXPECT_TRUE(Has(text, "Abmessungen des Stegblechs überprüfen")) << text;
  // Thinner than the web: an EN 1993 condition with its mark.
  plate.width = 164.0;
  plate.thickness = 8.0;
  DocCapture thin;
  EXPECT_EQ(Gk_Check_Web_Plates(&plate, 5.0, 10.0, 164.0, 206.0, &column, 1, thin.f, 0), 0);
  EXPECT_TRUE(Has(thin.Bytes(), std::string("Stegblechdicke t╬\\s╬r = 8.0 mm < Stegdicke t╬\\wc╬r = 10.0 mm  ") +
                                    Verdict_Ec3_Condition_Mark()));
  EXPECT_EQ(g_ec3_condition_note_pending, 1);
}

TEST_F(WebPlate, RulesOf2025) {
  Set_Ec3_Edition(1);
  // t_s ≥ h_wc/(40 ε) = 206/40 = 5.15 mm: 5 mm is too thin.
  plate.thickness = 5.0;
  plate.width = 200.0;  // wider than d_c: no contact, the thickness against the web is not asked
  DocCapture out;
  EXPECT_EQ(Gk_Check_Web_Plates(&plate, 0.0, 10.0, 164.0, 206.0, &column, 1, out.f, 0), 0);
  std::string text = out.Bytes();
  EXPECT_TRUE(Has(text, "Stegblechdicke t╬\\s╬r = 5.0 mm  <  h╬\\wc╬r/(40")) << text;
  EXPECT_TRUE(Has(text, ") = 5.15 mm,  h╬\\wc╬r = 206.0 mm,  ¥ = 1.00")) << text;
  EXPECT_FALSE(Has(text, "Stegdicke t╬\\wc╬r")) << text;
  EXPECT_EQ(g_ec3_condition_note_pending, 1);
  // Every check with print-all, the kept ones with the violet ok.
  plate.thickness = 10.0;
  plate.width = 164.0;
  DocCapture all;
  EXPECT_EQ(Gk_Check_Web_Plates(&plate, 0.0, 10.0, 164.0, 206.0, &column, 1, all.f, 1), 0);
  EXPECT_EQ(Count(all.Bytes(), Verdict_Ok_Violet_Mark()), 5) << all.Bytes();
  // A weaker plate than the column.
  plate.material.grade = 0;
  column.grade = 2;
  Material_Validate(&column, 10.0, nullptr, 0, "");
  DocCapture weak;
  Gk_Check_Web_Plates(&plate, 0.0, 10.0, 164.0, 206.0, &column, 1, weak.f, 0);
  EXPECT_TRUE(Has(weak.Bytes(), "Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil")) << weak.Bytes();
}

}  // namespace
