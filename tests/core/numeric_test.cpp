/*
 * Checks the numeric helpers against values worked out by hand: rounding, guarded division and
 * powers, digit counts, extremes, interpolation in tables and root finding by bisection. Where no
 * ordinary result exists, several of them return plus or minus NUM_HUGE instead of failing, and
 * the tests pin down which sign applies. The extremes also leave their positions behind for
 * Last_Extremes, so that call belongs right after the scan it asks about.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric.h"

namespace {

struct RoundCase {
  double x;
  int decimals;
  double expected;
};

TEST(RoundToDecimals, HalvesRoundTowardsPlusInfinity) {
  const RoundCase cases[] = {
      {2.5, 0, 3.0},         {-2.5, 0, -2.0},      {0.125, 2, 0.13},    {1.23456, 3, 1.235},
      {-0.0004, 3, 0.0},     {-0.0006, 3, -0.001}, {0.6e-5, 5, 1e-5},   {0.4e-5, 5, 0.0},
      {123.456789, 13, 123.456789},
  };
  for (const RoundCase& c : cases) {
    // The comparison allows a few units in the last place and takes -0.0 as equal to 0.0, so the
    // sign of a zero result is not tested.
    EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.decimals), c.expected) << c.x << " at " << c.decimals;
  }
}

TEST(RoundToDecimals, NegativeDecimalsCountAsNone) {
  // Rounding to tens would give 0 here; 3 shows that -1 is treated like 0 decimals.
  EXPECT_DOUBLE_EQ(Round_To_Decimals(2.5, -1), 3.0);
  EXPECT_DOUBLE_EQ(Round_To_Decimals(17.4, -30), 17.0);
}

TEST(RoundToDecimals, FourteenAndMoreDecimalsGoThroughText) {
  // The digits after the 14th decimal are 567, so the last kept digit goes up from 4 to 5.
  EXPECT_DOUBLE_EQ(Round_To_Decimals(0.12345678901234567, 14), 0.12345678901235);
  EXPECT_DOUBLE_EQ(Round_To_Decimals(1.5, 15), 1.5);
}

TEST(SafeDivide, ZeroDivisorAtTheDecimalsGivesHugeWithNumeratorSign) {
  EXPECT_DOUBLE_EQ(Safe_Divide(1, 0.0000004, 6), NUM_HUGE);  // 4e-7 rounds to 0 at 6 decimals
  EXPECT_DOUBLE_EQ(Safe_Divide(-1, 0, 5), -NUM_HUGE);
  // A zero numerator counts as positive.
  EXPECT_DOUBLE_EQ(Safe_Divide(0, 0, 5), NUM_HUGE);
  EXPECT_DOUBLE_EQ(Safe_Divide(-1, -0.0, 5), -NUM_HUGE);  // sign of b plays no part
  EXPECT_DOUBLE_EQ(Safe_Divide(6, -4, 5), -1.5);
  // The divisor is judged at 10 decimals: 1e-11 rounds to 0 there, while 1e-9 survives and divides
  // normally.
  EXPECT_DOUBLE_EQ(Safe_Divide_10(1, 1e-11), NUM_HUGE);
  EXPECT_DOUBLE_EQ(Safe_Divide_10(1, 1e-9), 1e9);
}

TEST(PowerOfPositive, NonPositiveBaseGivesZero) {
  // std::pow would give NaN for a negative base with a fractional exponent, and 1 for 0 to the
  // power 0. Both give 0 here.
  EXPECT_EQ(Power_Of_Positive(-8, 1.0 / 3.0), 0.0);
  EXPECT_EQ(Power_Of_Positive(0, 0), 0.0);
  EXPECT_EQ(Power_Of_Positive(3, 2), 9.0);
  EXPECT_DOUBLE_EQ(Power_Of_Positive(8, 1.0 / 3.0), 2.0);
}

TEST(CountDigits, Table) {
  const int in[] = {0, 9, 10, 99, 100, -5, 999999, 1000000, 2147483647};
  // Paired with the inputs by index. The sign is not counted, so -5 has one digit, and 0 has one
  // as well.
  const int out[] = {1, 1, 2, 2, 3, 1, 6, 7, 10};
  for (size_t i = 0; i < sizeof in / sizeof in[0]; ++i) EXPECT_EQ(Count_Digits(in[i]), out[i]) << in[i];
}

TEST(Extremes, FirstOfEqualExtremesKeepsItsPosition) {
  const double v[] = {2, 9, 9};
  EXPECT_EQ(Max_Of_Values(3, v), 9.0);
  // The scan for the maximum records the position of the minimum too. Of the equal nines at 1 and
  // 2 the first one stays.
  EXPECT_EQ(Last_Extremes().max_index, 1);
  EXPECT_EQ(Last_Extremes().min_index, 0);
  EXPECT_EQ(Min_Of_Values(3, v), 2.0);
  EXPECT_EQ(Index_Of_Max(3, v), 1);
  EXPECT_EQ(Index_Of_Min(3, v), 0);

  // With no values the maximum is -NUM_HUGE and the minimum NUM_HUGE, so any ordinary value would
  // replace them. The positions go to -1 rather than keeping those of the scan before.
  EXPECT_EQ(Max_Of_Values(0, v), -NUM_HUGE);
  EXPECT_EQ(Last_Extremes().max_index, -1);
  EXPECT_EQ(Last_Extremes().min_index, -1);
  EXPECT_EQ(Min_Of_Values(-3, v), NUM_HUGE);
  EXPECT_EQ(Index_Of_Max(0, v), -1);
}

// Keys {0, 10, 20}, values {0, 100, 400}; by hand: 100 + (400 - 100) / 10 * 5 =
// 250 at 15; 400 + 30 * 5 = 550 at 25; 0 + 10 * (-5) = -50 at -5.
TEST(TableInterpolate, InsideAndBeyondTheKeys) {
  // Two numbers to a row. The calls pass the row count 3, the row width 2, x, the key column 0 and
  // the value column 1.
  const double table[] = {0, 0, 10, 100, 20, 400};
  struct {
    double x;
    int extrapolate;
    double expected;
  } cases[] = {{15, 0, 250}, {15, 1, 250}, {25, 0, 400}, {25, 1, 550}, {-5, 0, 0},
               {-5, 1, -50}, {10, 0, 100}, {0, 0, 0},    {20, 0, 400}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Table_Interpolate(table, 3, 2, c.x, 0, 1, c.extrapolate), c.expected)
        << c.x << " extrapolate " << c.extrapolate;
  }
}

TEST(TableInterpolate, DescendingKeysAndWideRows) {
  // Rows of three: key in column 2, value in column 0.
  const double table[] = {400, -1, 20, 100, -1, 10, 0, -1, 0};
  // Keys fall from 20 to 0, yet the results match the ascending table. The -1 column belongs to
  // neither key nor value and would spoil the result if it were read.
  EXPECT_DOUBLE_EQ(Table_Interpolate(table, 3, 3, 15, 2, 0, 0), 250);
  EXPECT_DOUBLE_EQ(Table_Interpolate(table, 3, 3, 25, 2, 0, 0), 400);
  EXPECT_DOUBLE_EQ(Table_Interpolate(table, 3, 3, -5, 2, 0, 0), 0);
  EXPECT_DOUBLE_EQ(Table_Interpolate(table, 3, 3, -5, 2, 0, 1), -50);
}

TEST(TableInterpolate, EqualKeysWithDifferentValuesGiveHugeBySignOfX) {
  const double table[] = {5, 1, 5, 2};
  // Two rows with the same key leave no key difference to divide by. The result takes its sign
  // from x, not from the values, which rise from 1 to 2 in both tables.
  EXPECT_EQ(Table_Interpolate(table, 2, 2, 5, 0, 1, 1), NUM_HUGE);
  const double neg[] = {-5, 1, -5, 2};
  EXPECT_EQ(Table_Interpolate(neg, 2, 2, -5, 0, 1, 1), -NUM_HUGE);
  // Equal values at equal keys are no jump, so the common value is returned.
  const double same[] = {5, 3, 5, 3};
  EXPECT_EQ(Table_Interpolate(same, 2, 2, 5, 0, 1, 1), 3.0);
}

TEST(TableInterpolate, ShortTablesReadNothingOutside) {
  const double one[] = {7, 42};
  // One row gives no slope, so its value holds for any x, even with extrapolation on.
  EXPECT_EQ(Table_Interpolate(one, 1, 2, 100, 0, 1, 1), 42.0);
  EXPECT_EQ(Table_Interpolate(one, 0, 2, 100, 0, 1, 1), 0.0);
  EXPECT_EQ(Table_Interpolate(nullptr, 3, 2, 1, 0, 1, 1), 0.0);
}

// Header: corner, column keys 0 and 10; rows keyed 0 and 20. Values are
// v(x, y) = x + 10 y, so bilinear interpolation reproduces them exactly.
TEST(TableInterpolate2D, BilinearInsideClampedOutside) {
  // x runs down the rows and y along the columns. For x = 5, y = 3 the rows give 30 and 50 at y =
  // 3, and a quarter of the way between them lies 35.
  const double table[] = {-1, 0, 10,  //
                          0,  0, 100, //
                          20, 20, 120};
  EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 2, 5, 3, 0), 35);
  EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 2, 20, 10, 0), 120);
  EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 2, 5, 15, 0), 105);  // y clamped to 10
  EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 2, 5, 15, 1), 155);
  EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 2, 30, -2, 0), 20);  // both clamped
  // Extrapolated both ways the formula still holds: 30 + 10 * (-2) = 10.
  EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 2, 30, -2, 1), 10);
}

TEST(TableInterpolate2D, DescendingColumnKeysAndSingleColumn) {
  const double table[] = {-1, 10, 0,  //
                          0,  100, 0, //
                          20, 120, 20};
  EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 2, 5, 3, 0), 35);
  const double single[] = {-1, 4, 0, 1, 10, 3};
  // With a single column y has no effect; x = 5 lies halfway between the values 1 and 3.
  EXPECT_DOUBLE_EQ(Table_Interpolate_2D(single, 2, 1, 5, 99, 0), 2);
}

double Sqrt2_Residual(double t) { return t * t - 2; }
double Shifted_Line(double t) { return t - 1; }
// Counts at file scope because Bisect_Root takes a plain function pointer. A test has to reset it
// before use.
int g_line_calls = 0;
double Counted_Line(double t) {
  ++g_line_calls;
  return t - 1;
}
// Its other root, -3, lies outside the interval used below. The function is 0 at the lower end and
// positive after it, so there is no change of sign to find.
double Root_At_Zero(double t) { return t * (t + 3); }

// Each case: the function, the interval, the tolerance, the root expected and
// how near it must be (0: exactly).
TEST(BisectRoot, Table) {
  struct Case {
    const char* name;
    double (*f)(double);
    double a, b, tolerance;
    double root, within;
  };
  // Without a change of sign the result is -NUM_HUGE: the residual is 2 at 2 and 7 at 3. In the
  // last case the width 0.4 is already below the tolerance 0.5, so the middle 1.1 comes back
  // although the root is 1.
  const Case cases[] = {
      {"square root of two", Sqrt2_Residual, 0, 2, 1e-6, 1.4142135623730951, 1e-6},
      {"no sign change", Sqrt2_Residual, 2, 3, 1e-6, -NUM_HUGE, 0},
      {"root at the lower end", Root_At_Zero, 0, 5, 1e-6, 0.0, 0},
      {"root at the upper end", Shifted_Line, -4, 1, 1e-6, 1.0, 0},
      {"interval narrower than the tolerance: its middle", Shifted_Line, 0.9, 1.3, 0.5, 1.1, 1e-15},
  };
  for (const Case& c : cases) {
    double r = Bisect_Root(c.f, c.a, c.b, c.tolerance);
    // Roots at an end and the -NUM_HUGE result must match exactly, not just closely.
    if (c.within == 0)
      EXPECT_EQ(r, c.root) << c.name;
    else
      EXPECT_NEAR(r, c.root, c.within) << c.name;
  }
}

TEST(BisectRoot, RootAtTheFirstMidpointTakesOneEvaluation) {
  g_line_calls = 0;
  // The midpoint of 0 and 2 gives exactly 0, so the search stops there instead of halving on down
  // to 1e-9.
  EXPECT_EQ(Bisect_Root(Counted_Line, 0, 2, 1e-9), 1.0);
  EXPECT_EQ(g_line_calls, 3);  // both ends and the midpoint
}

}  // namespace
