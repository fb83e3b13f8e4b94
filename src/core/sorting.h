#pragma once
// Sorting helpers over plain arrays. Sorts order by the exact values, so the
// order handed to the sort is always consistent; keys closer than the tolerance
// (1e-5, or the decimals given) are treated as equal only where equal keys are
// grouped or made unique. Sorts need not be stable. A count of 0 or less does
// nothing (and returns 0 where a count is returned).

// index = 0 .. n-1 sorted ascending by values[index[k]] (note: count last).
void Sort_Index_Ascending(const double* values, int* index, int n);
void Sort_Index_By_Value(int n, const double* values, int* index, int ascending);
void Sort_Index_By_Int(int n, const int* values, int* index, int ascending);
void Sort_Doubles(int n, double* values, int ascending);
// Sorts, then drops every value whose difference to its sorted predecessor
// rounds to 0 at the decimals; returns the count kept (at the front).
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);
// Reorders keys and partners together by the keys; with order_ties, entries
// whose keys agree at the decimals are ordered by their partners, ascending.
void Sort_Pairs_By_Key(int n, double* keys, int ascending, double* partners, int order_ties, int decimals);

void Swap_Doubles(double* a, double* b);
void Swap_Floats(float* a, float* b);
// Position of the largest (want_max) or smallest value, the first of equal
// extremes; 0 for n < 2.
int Index_Of_Extreme(int n, const double* values, int want_max);
