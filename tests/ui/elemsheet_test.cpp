// The change callbacks of the connection-element sheets and the compression
// T-stub's force in the sheet's units.

#include "ui/elemsheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ElemsheetClamps, FieldsStayWithinTheirLimits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double (*clamp)(double*);
    double typed, kept;
  };
  const Case cases[] = {
      {Elemdoc_Clamp_Beta_J, 0.0, 2.0 / 3.0}, {Elemdoc_Clamp_Beta_J, 0.01, 0.01},
      {Elemdoc_Clamp_Beta_J, 3.0, 3.0},       {Elemdoc_Clamp_Beta_J, nan, 2.0 / 3.0},
      {Elemdoc_Clamp_Bolt_Rows, 0.0, 1.0},    {Elemdoc_Clamp_Bolt_Rows, 25.0, 20.0},
      {Elemdoc_Clamp_Bolt_Rows, 2.6, 2.6},    {Elemdoc_Clamp_Bolt_Rows, nan, 1.0},
      {Elemdoc_Clamp_Alpha_M, 0.5, 1.0},      {Elemdoc_Clamp_Alpha_M, 2.5, 2.0},
      {Elemdoc_Clamp_Alpha_M, 1.5, 1.5},
  };
  for (const Case& k : cases) {
    double v = k.typed;
    EXPECT_EQ(k.clamp(&v), k.kept) << k.typed;
    EXPECT_EQ(v, k.kept);
  }
  EXPECT_EQ(Elemdoc_Clamp_Beta_J(nullptr), 2.0 / 3.0);
}

TEST(ElemsheetUnits, CompressionForceInKilonewtonOnTheSheet) {
  TstubCompressionRecord t;
  Tstub_Comp_Init_Record(&t);
  t.F_c_Ed = 450000.0;
  Tstub_Comp_To_Sheet_Units(&t);
  EXPECT_DOUBLE_EQ(t.F_c_Ed, 450.0);
  Tstub_Comp_From_Sheet_Units(&t);
  EXPECT_DOUBLE_EQ(t.F_c_Ed, 450000.0);
}

}  // namespace
