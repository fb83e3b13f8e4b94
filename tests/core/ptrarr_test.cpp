// Pointer array: growth, gaps, removal, sorting with nulls and the searches.

#include <gtest/gtest.h>

#include "core/ptrarr.h"

namespace {

int g_values[8] = {10, 20, 30, 40, 50, 60, 70, 80};

int Compare_Ints(const void* a, const void* b) {
  return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

// The searches pass pointers to the item slot and to the key.
int Compare_Slot_To_Key(const void* item_slot, const void* key_slot) {
  const int* item = *static_cast<const int* const*>(item_slot);
  const int* key = *static_cast<const int* const*>(key_slot);
  return *item - *key;
}

int Equals_Key(const void* item, const void* key) {
  return item && *static_cast<const int*>(item) == *static_cast<const int*>(key);
}

struct ArrayFixture : ::testing::Test {
  PtrArray* a = nullptr;
  void TearDown() override { Ptrarr_Delete(a); }
  void Fill_Sorted(int n) {
    for (int i = 0; i < n; ++i) Ptrarr_Set(a, i, &g_values[i]);
  }
  void Expect_Free_Slots_Null() {
    for (int i = a->count; i < a->capacity; ++i) EXPECT_EQ(a->items[i], nullptr) << i;
  }
};

TEST_F(ArrayFixture, SetBeyondTheEndGrowsCountAndCapacityAndLeavesGaps) {
  a = Ptrarr_New(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Ptrarr_Capacity(a), 0);
  EXPECT_EQ(Ptrarr_Set(a, 15, &g_values[0]), nullptr);
  EXPECT_EQ(Ptrarr_Capacity(a), 16);  // max(15 + 1, 0 + 10)
  EXPECT_EQ(Ptrarr_Count(a), 16);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Ptrarr_Get(a, i), nullptr);
  EXPECT_EQ(Ptrarr_Get(a, 15), &g_values[0]);
  // A small step beyond the capacity grows by ten.
  Ptrarr_Set(a, 16, &g_values[1]);
  EXPECT_EQ(Ptrarr_Capacity(a), 26);
  EXPECT_EQ(Ptrarr_Count(a), 17);
  Expect_Free_Slots_Null();
  // Replacing returns the previous item; a negative index stores nothing.
  EXPECT_EQ(Ptrarr_Set(a, 15, &g_values[2]), &g_values[0]);
  EXPECT_EQ(Ptrarr_Set(a, -1, &g_values[3]), nullptr);
  EXPECT_EQ(Ptrarr_Count(a), 17);
}

TEST_F(ArrayFixture, InsertIntoAFullArrayGrowsByTenAndShifts) {
  a = Ptrarr_New(4);
  Fill_Sorted(4);
  ASSERT_EQ(Ptrarr_Capacity(a), 4);
  EXPECT_EQ(Ptrarr_Insert(a, 0, &g_values[7]), &g_values[7]);
  EXPECT_EQ(Ptrarr_Capacity(a), 14);
  EXPECT_EQ(Ptrarr_Count(a), 5);
  EXPECT_EQ(Ptrarr_Get(a, 0), &g_values[7]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Ptrarr_Get(a, i + 1), &g_values[i]);
  Expect_Free_Slots_Null();
  // Beyond the end it leaves a gap, like Set.
  EXPECT_EQ(Ptrarr_Insert(a, 8, &g_values[6]), &g_values[6]);
  EXPECT_EQ(Ptrarr_Count(a), 9);
  EXPECT_EQ(Ptrarr_Get(a, 6), nullptr);
  EXPECT_EQ(Ptrarr_Insert(a, -1, &g_values[6]), nullptr);
}

TEST_F(ArrayFixture, RemoveShiftsDownAndClearsTheFreedSlot) {
  a = Ptrarr_New(0);
  Fill_Sorted(3);
  EXPECT_EQ(Ptrarr_Remove(a, 2), &g_values[2]);
  EXPECT_EQ(Ptrarr_Count(a), 2);
  EXPECT_EQ(a->items[2], nullptr);
  EXPECT_EQ(Ptrarr_Remove(a, 0), &g_values[0]);
  EXPECT_EQ(Ptrarr_Get(a, 0), &g_values[1]);
  EXPECT_EQ(a->items[1], nullptr);
  EXPECT_EQ(Ptrarr_Remove(a, 1), nullptr);
  EXPECT_EQ(Ptrarr_Remove(a, -1), nullptr);
  EXPECT_EQ(Ptrarr_Get(a, 1), nullptr);
}

TEST_F(ArrayFixture, ResizeCutsCountAndZeroCapacityFreesEverything) {
  a = Ptrarr_New(2);
  Fill_Sorted(5);
  ASSERT_EQ(Ptrarr_Resize(a, 3), 1);
  EXPECT_EQ(Ptrarr_Capacity(a), 3);
  EXPECT_EQ(Ptrarr_Count(a), 3);
  ASSERT_EQ(Ptrarr_Resize(a, 8), 1);
  EXPECT_EQ(Ptrarr_Count(a), 3);
  Expect_Free_Slots_Null();
  ASSERT_EQ(Ptrarr_Resize(a, 0), 1);
  EXPECT_EQ(a->items, nullptr);
  EXPECT_EQ(Ptrarr_Count(a), 0);
  EXPECT_EQ(Ptrarr_Capacity(a), 0);
}

TEST(PtrArrayEmbedded, InitAndClearAnEmbeddedHeader) {
  PtrArray a;
  ASSERT_EQ(Ptrarr_Init(&a, 3), 1);
  EXPECT_EQ(a.capacity, 3);
  EXPECT_EQ(a.count, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a.items[i], nullptr);
  Ptrarr_Set(&a, 1, &g_values[0]);
  Ptrarr_Clear(&a);
  EXPECT_EQ(a.items, nullptr);
  EXPECT_EQ(a.count, 0);
  EXPECT_EQ(a.capacity, 0);
}

TEST_F(ArrayFixture, SortPutsNullsLastAndNeverPassesThemToTheComparator) {
  a = Ptrarr_New(0);
  Ptrarr_Set(a, 0, &g_values[4]);
  Ptrarr_Set(a, 2, &g_values[1]);  // slot 1 stays null
  Ptrarr_Set(a, 4, &g_values[2]);  // slot 3 stays null
  Ptrarr_Sort(a, [](const void* x, const void* y) {
    EXPECT_NE(x, nullptr);
    EXPECT_NE(y, nullptr);
    return Compare_Ints(x, y);
  });
  EXPECT_EQ(Ptrarr_Get(a, 0), &g_values[1]);
  EXPECT_EQ(Ptrarr_Get(a, 1), &g_values[2]);
  EXPECT_EQ(Ptrarr_Get(a, 2), &g_values[4]);
  EXPECT_EQ(Ptrarr_Get(a, 3), nullptr);
  EXPECT_EQ(Ptrarr_Get(a, 4), nullptr);
}

TEST_F(ArrayFixture, BinarySearchFindsItemsAndGivesTheInsertionIndexOfMissingKeys) {
  a = Ptrarr_New(0);
  Fill_Sorted(5);  // 10 20 30 40 50
  struct Case {
    int key;
    int found;  // index of the item, -1 for missing
    int index;
  };
  const Case cases[] = {
      {10, 0, 0}, {30, 2, 2}, {50, 4, 4}, {40, 3, 3}, {20, 1, 1},
      {25, -1, 2},  // between the second and the third
      {5, -1, 0},   // before the first
      {55, -1, 5},  // after the last
      {45, -1, 4},
  };
  for (const Case& c : cases) {
    const int* key = &c.key;
    int index = -99;
    void* item = Ptrarr_Bsearch(a, key, Compare_Slot_To_Key, &index);
    EXPECT_EQ(index, c.index) << c.key;
    if (c.found < 0)
      EXPECT_EQ(item, nullptr) << c.key;
    else
      EXPECT_EQ(item, &g_values[c.found]) << c.key;
  }
  PtrArray* empty = Ptrarr_New(0);
  int index = -99, key = 10;
  EXPECT_EQ(Ptrarr_Bsearch(empty, &key, Compare_Slot_To_Key, &index), nullptr);
  EXPECT_EQ(index, 0);
  Ptrarr_Delete(empty);
}

TEST_F(ArrayFixture, LinearSearchesReturnTheFirstMatchOrCount) {
  a = Ptrarr_New(0);
  int index = -99, key = 30;
  EXPECT_EQ(Ptrarr_Find(a, &key, Equals_Key, &index), nullptr);
  EXPECT_EQ(index, 0);
  Fill_Sorted(4);
  Ptrarr_Set(a, 5, &g_values[2]);  // a second 30 after a gap
  EXPECT_EQ(Ptrarr_Find(a, &key, Equals_Key, &index), &g_values[2]);
  EXPECT_EQ(index, 2);
  const int* kp = &key;
  EXPECT_EQ(Ptrarr_Lsearch(a, kp, [](const void* slot, const void* k) {
              const int* item = *static_cast<const int* const*>(slot);
              return item ? Compare_Slot_To_Key(slot, k) : 1;
            }, &index),
            &g_values[2]);
  EXPECT_EQ(index, 2);
  key = 99;
  EXPECT_EQ(Ptrarr_Find(a, &key, Equals_Key, &index), nullptr);
  EXPECT_EQ(index, 6);
}

}  // namespace
