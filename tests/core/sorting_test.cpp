#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/sorting.h"
#include "core/ulmo.h"

namespace {

TEST(IndexOfExtreme, FirstOfEqualExtremes) {
  const double v[] = {3, 7, 7, 1};
  EXPECT_EQ(Index_Of_Extreme(4, v, 1), 1);
  EXPECT_EQ(Index_Of_Extreme(4, v, 0), 3);
  EXPECT_EQ(Index_Of_Extreme(1, v, 1), 0);
  EXPECT_EQ(Index_Of_Extreme(0, nullptr, 0), 0);
}

TEST(SortDoubles, AscendingAndDescending) {
  double v[] = {1.000004, 1.0, 0.5};
  Sort_Doubles(3, v, 1);
  EXPECT_EQ(v[0], 0.5);
  double w[] = {2, 5, -1, 3};
  Sort_Doubles(4, w, 0);
  EXPECT_EQ(std::vector<double>(w, w + 4), (std::vector<double>{5, 3, 2, -1}));
}

TEST(SortIndex, ByDoubleAndIntKeys) {
  const double v[] = {2, 5, 3};
  int idx[3];
  Sort_Index_By_Value(3, v, idx, 0);
  EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{1, 2, 0}));
  Sort_Index_Ascending(v, idx, 3);
  EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{0, 2, 1}));

  const int k[] = {4, -2, 9, 4};
  int ik[4];
  Sort_Index_By_Int(4, k, ik, 1);
  EXPECT_EQ(k[ik[0]], -2);
  EXPECT_EQ(k[ik[3]], 9);
  Sort_Index_By_Int(4, k, ik, 0);
  EXPECT_EQ(ik[0], 2);
  EXPECT_EQ(ik[3], 1);
}

TEST(SortUniqueDoubles, DropsNearDuplicatesAtTheDecimals) {
  double v[] = {3.0, 1.0, 1.0004, 2.0};
  ASSERT_EQ(Sort_Unique_Doubles(4, v, 1, 3), 3);
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[1], 2.0);
  EXPECT_EQ(v[2], 3.0);

  // Each value is compared with its sorted predecessor: the chain collapses.
  double chain[] = {1.008, 1.000, 1.004};
  ASSERT_EQ(Sort_Unique_Doubles(3, chain, 1, 2), 1);
  EXPECT_EQ(chain[0], 1.0);

  double desc[] = {1, 3, 2, 3.00001};
  ASSERT_EQ(Sort_Unique_Doubles(4, desc, 0, 3), 3);
  EXPECT_EQ(desc[1], 2.0);
  EXPECT_EQ(desc[2], 1.0);
}

TEST(SortPairsByKey, PartnersTravelWithTheirKeysAndTiesGoByPartner) {
  double keys[] = {2, 1, 2};
  double partners[] = {9, 5, 4};
  Sort_Pairs_By_Key(3, keys, 1, partners, 1, 3);
  EXPECT_EQ(std::vector<double>(keys, keys + 3), (std::vector<double>{1, 2, 2}));
  EXPECT_EQ(std::vector<double>(partners, partners + 3), (std::vector<double>{5, 4, 9}));

  // Descending keys; the run of equal keys at the very end is ordered too,
  // ascending by partner whatever the key order.
  double k2[] = {1, 7, 1.0000001, 1, 3};
  double p2[] = {30, 70, 10, 20, 33};
  Sort_Pairs_By_Key(5, k2, 0, p2, 1, 3);
  EXPECT_EQ(k2[0], 7.0);
  EXPECT_EQ(k2[1], 3.0);
  EXPECT_EQ(std::vector<double>(p2, p2 + 5), (std::vector<double>{70, 33, 10, 20, 30}));

  // Without tie ordering every partner still stays with its key.
  double k3[] = {4, 2, 4, 1};
  double p3[] = {40, 20, 41, 10};
  Sort_Pairs_By_Key(4, k3, 1, p3, 0, 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::floor(p3[i] / 10), k3[i]);
}

TEST(Sorting, NonPositiveCountTouchesNothing) {
  double v[] = {3, 1};
  int idx[2] = {-7, -7};
  double p[] = {9, 8};
  Sort_Doubles(0, v, 1);
  Sort_Index_By_Value(-1, v, idx, 1);
  Sort_Pairs_By_Key(0, v, 1, p, 1, 3);
  EXPECT_EQ(Sort_Unique_Doubles(-2, v, 1, 3), 0);
  EXPECT_EQ(v[0], 3.0);
  EXPECT_EQ(idx[0], -7);
  EXPECT_EQ(p[0], 9.0);
}

// Many keys within the tolerance of each other: a tolerant order handed to
// the sort is not transitive and lets std::sort run off the array. Run this
// under the sanitizer build too.
TEST(Sorting, TenThousandNearEqualKeys) {
  const int n = 10000;
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> step(0, 3);
  std::vector<double> keys(n);
  for (int i = 0; i < n; ++i) keys[i] = 1.0 + step(rng) * 4e-6 + (i % 7) * 1e-7;
  std::vector<double> partners(n);
  for (int i = 0; i < n; ++i) partners[i] = i;
  std::vector<double> original = keys;

  std::vector<int> idx(n);
  Sort_Index_By_Value(n, keys.data(), idx.data(), 1);
  for (int i = 1; i < n; ++i) ASSERT_LE(keys[idx[i - 1]], keys[idx[i]]);
  std::vector<int> seen(idx);
  std::sort(seen.begin(), seen.end());
  for (int i = 0; i < n; ++i) ASSERT_EQ(seen[i], i);

  std::vector<double> d = keys;
  Sort_Doubles(n, d.data(), 0);
  for (int i = 1; i < n; ++i) ASSERT_GE(d[i - 1], d[i]);

  int before = Block_Count();
  Sort_Pairs_By_Key(n, keys.data(), 1, partners.data(), 1, 5);
  for (int i = 0; i < n; ++i) ASSERT_EQ(keys[i], original[int(partners[i])]);
  EXPECT_EQ(Block_Count(), before);  // work arrays released

  std::vector<double> u = original;
  int kept = Sort_Unique_Doubles(n, u.data(), 1, 5);
  EXPECT_GE(kept, 1);
  EXPECT_LE(kept, n);
}

TEST(Swap, DoublesAndFloats) {
  double a = 1, b = 2;
  Swap_Doubles(&a, &b);
  EXPECT_EQ(a, 2.0);
  EXPECT_EQ(b, 1.0);
  float f = 1, g = 3;
  Swap_Floats(&f, &g);
  EXPECT_EQ(f, 3.0f);
  EXPECT_EQ(g, 1.0f);
}

}  // namespace
