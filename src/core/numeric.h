#pragma once
// Numeric helpers the whole program leans on: its one rounding rule (values are
// rounded before they are compared, printed or tested for zero), division that
// never fails on a zero divisor, table interpolation, extremes and bisection.

// Stands for an unbounded or undefined result (quotient by zero, slope of a
// vertical line, missing extreme).
inline constexpr double NUM_HUGE = 1e100;
// Coordinates, slopes and sort keys closer than this count as equal.
inline constexpr double NUM_TOLERANCE = 1e-5;
// The circle: pi, a full turn, and the factors between degrees and radians.
inline constexpr double NUM_PI = 3.14159265358979323846;
inline constexpr double NUM_TWO_PI = 2 * NUM_PI;
inline constexpr double NUM_DEG_TO_RAD = NUM_PI / 180;
inline constexpr double NUM_RAD_TO_DEG = 180 / NUM_PI;

// x rounded to n decimals, halves towards plus infinity (2.5 -> 3, -2.5 -> -2).
// A negative n counts as 0. Up to 13 decimals this is one multiply, floor and
// divide; from 14 on the runtime's formatting decides.
double Round_To_Decimals(double x, int n);
// 0 for x <= 0, x*x for e == 2, else pow(x, e).
double Power_Of_Positive(double x, double e);
// a / b, or +NUM_HUGE (a >= 0) / -NUM_HUGE (a < 0) when |b| rounds to 0 at the
// given decimals.
double Safe_Divide(double a, double b, int decimals);
double Safe_Divide_10(double a, double b);

// Linear interpolation over rows of `stride` doubles with monotone keys in
// key_col (ascending or descending). Without extrapolate, x outside the keys
// (by more than NUM_TOLERANCE) takes the end row's value.
double Table_Interpolate(const double* table, int rows, int stride, double x, int key_col, int value_col,
                         int extrapolate);
// Two-way table: a header row (unused corner, `columns` column keys), then
// `rows` rows of (row key, one value per column).
double Table_Interpolate_2D(const double* table, int rows, int columns, double x, double y, int extrapolate);

// Decimal digits of n; 1 for 0 and every negative n.
int Count_Digits(int n);

// Extremes; each call records maximum, minimum and their positions in the
// module's ExtremeState. n <= 0 gives -NUM_HUGE, NUM_HUGE or -1.
double Max_Of_Values(int n, const double* values);
double Min_Of_Values(int n, const double* values);
int Index_Of_Max(int n, const double* values);
int Index_Of_Min(int n, const double* values);

// The extremes found by the last of the four calls above.
struct ExtremeState {
  double max_value;
  double min_value;
  int max_index;
  int min_index;
};
const ExtremeState& Last_Extremes();

// A root of f in [a, b] by bisection to the tolerance; an end of the interval
// where f is exactly 0 is returned as it is; -NUM_HUGE without a sign change.
double Bisect_Root(double (*f)(double), double a, double b, double tolerance);
