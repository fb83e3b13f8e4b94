// Sorting helpers. Every order handed to std::sort compares exact values, so
// it is a strict weak ordering even for keys that lie within the tolerance of
// each other; the tolerance only decides which neighbours of the sorted
// sequence count as equal.

#include "core/sorting.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/numeric.h"
#include "core/ulmo.h"

namespace {

// The key arrays the comparators of one sort read.
struct SortKeyState {
  const double* double_keys = nullptr;
  const int* int_keys = nullptr;
};

// Exact ascending order; NaN sorts after every number so the order stays
// consistent whatever the data.
bool Less(double a, double b) {
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}

// Orders positions by their double keys; equal keys by position, which makes
// the result independent of the sort routine.
void Sort_Positions(int* index, int count, const SortKeyState& keys, bool ascending) {
  std::sort(index, index + count, [&keys, ascending](int i, int j) {
    double a = keys.double_keys[i];
    double b = keys.double_keys[j];
    if (ascending ? Less(a, b) : Less(b, a)) return true;
    if (ascending ? Less(b, a) : Less(a, b)) return false;
    return i < j;
  });
}

void Fill_Index(int* index, int n) {
  for (int k = 0; k < n; ++k) index[k] = k;
}

}  // namespace

void Sort_Index_Ascending(const double* values, int* index, int n) { Sort_Index_By_Value(n, values, index, 1); }

void Sort_Index_By_Value(int n, const double* values, int* index, int ascending) {
  if (n <= 0 || !values || !index) return;
  SortKeyState keys;
  keys.double_keys = values;
  Fill_Index(index, n);
  Sort_Positions(index, n, keys, ascending != 0);
}

void Sort_Index_By_Int(int n, const int* values, int* index, int ascending) {
  if (n <= 0 || !values || !index) return;
  SortKeyState keys;
  keys.int_keys = values;
  Fill_Index(index, n);
  std::sort(index, index + n, [&keys, ascending](int i, int j) {
    int a = keys.int_keys[i];
    int b = keys.int_keys[j];
    if (a != b) return ascending ? a < b : a > b;
    return i < j;
  });
}

void Sort_Doubles(int n, double* values, int ascending) {
  if (n <= 0 || !values) return;
  if (ascending) {
    std::sort(values, values + n, Less);
  } else {
    std::sort(values, values + n, [](double a, double b) { return Less(b, a); });
  }
}

int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals) {
  if (n <= 0 || !values) return 0;
  Sort_Doubles(n, values, ascending);
  double* kept = static_cast<double*>(Resize_Block(nullptr, size_t(n) * sizeof(double), 0));
  int count = 0;
  kept[count++] = values[0];
  // Each value is compared with its sorted predecessor, not with the last one
  // kept: a chain of close values collapses to its first.
  for (int j = 1; j < n; ++j) {
    if (Round_To_Decimals(std::fabs(values[j] - values[j - 1]), decimals) != 0) kept[count++] = values[j];
  }
  std::memcpy(values, kept, size_t(count) * sizeof(double));
  Free_Block(&kept);
  return count;
}

void Sort_Pairs_By_Key(int n, double* keys, int ascending, double* partners, int order_ties, int decimals) {
  if (n <= 0 || !keys || !partners) return;
  const size_t bytes = size_t(n) * sizeof(double);
  double* key_copy = static_cast<double*>(Resize_Block(nullptr, bytes, 0));
  double* partner_copy = static_cast<double*>(Resize_Block(nullptr, bytes, 0));
  int* index = static_cast<int*>(Resize_Block(nullptr, size_t(n) * sizeof(int), 0));
  std::memcpy(key_copy, keys, bytes);
  std::memcpy(partner_copy, partners, bytes);

  SortKeyState by_key;
  by_key.double_keys = key_copy;
  Fill_Index(index, n);
  Sort_Positions(index, n, by_key, ascending != 0);

  if (order_ties && n > 1) {
    SortKeyState by_partner;
    by_partner.double_keys = partner_copy;
    int c = 0;
    while (c < n - 1) {
      int end = c;
      while (end + 1 < n &&
             Round_To_Decimals(std::fabs(key_copy[index[end]] - key_copy[index[end + 1]]), decimals) == 0) {
        ++end;
      }
      // Ties go by their partners, always ascending whatever the key order.
      if (end > c) Sort_Positions(index + c, end - c + 1, by_partner, true);
      c = end + 1;
    }
  }

  for (int i = 0; i < n; ++i) {
    keys[i] = key_copy[index[i]];
    partners[i] = partner_copy[index[i]];
  }
  Free_Block(&index);
  Free_Block(&partner_copy);
  Free_Block(&key_copy);
}

void Swap_Doubles(double* a, double* b) {
  double t = *a;
  *a = *b;
  *b = t;
}

void Swap_Floats(float* a, float* b) {
  float t = *a;
  *a = *b;
  *b = t;
}

int Index_Of_Extreme(int n, const double* values, int want_max) {
  if (n < 2 || !values) return 0;
  int best = 0;
  for (int i = 1; i < n; ++i) {
    if (want_max ? values[i] > values[best] : values[i] < values[best]) best = i;
  }
  return best;
}
