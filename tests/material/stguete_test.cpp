// Steel grade table of the extension library: EN and older tables, default
// rows, user rows and the name list.

#include "material/stguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_test_lists.h"

namespace {

class Stguete : public ::testing::Test {
 protected:
  void SetUp() override {
    Stguete_Clear_User_Rows();
    Platform_Lists_Clear();
  }
  void TearDown() override { Stguete_Clear_User_Rows(); }

  static SteelGradeRow User_Row(int id, const char* name, double fy) {
    SteelGradeRow row = *Stguete_Default_Row(1);
    row.id = id;
    row.name = name;
    row.fy_low = fy;
    row.fy_high = fy - 20;
    return row;
  }
};

constexpr int kEn = STGUETE_EN_TABLE;

TEST_F(Stguete, YieldStrengthByThickness) {
  struct Case {
    int id;
    double t, f_y;
  };
  const Case kCases[] = {
      {kEn | 5, 40.0, 235},   {kEn | 5, 40.0001, 215},  // step strictly above the limit
      {5, 10.0, 240},         {5, 50.0, 215},           // older table
      {kEn | 7, 80.0, 335},   {kEn | 27, 10.0, 640},
      {kEn | 22, 10.0, 180},  {kEn | 22, 60.0, 180},    // bolt grades: limit 80, one value
      {kEn | 22, 100.0, 180}, {kEn | 43, 100.0, 550},
  };
  for (const Case& c : kCases)
    EXPECT_DOUBLE_EQ(Stguete_Fy_For_Thickness(c.id, c.t), c.f_y) << std::hex << c.id << " t " << c.t;
}

// The older table differs from the EN table only in the yield strengths of the
// St37 and St52 rows and in three names.
TEST_F(Stguete, OlderTableIds) {
  struct Case {
    int row;
    const char* name;
    double fy_low;
  };
  const Case kCases[] = {
      {0, "S235JR (St37-2)", 240}, {3, "S235J0 (St37-3)", 240}, {4, "S355J0 (St52-3)", 360},
      {5, "S235 (St37)", 240},     {6, "S275 (St44)", 275},     {7, "S355 (St52)", 360},
      {10, "S355 N/NL", 360},      {11, "S355 M/ML", 360},      {12, "S460 N/NL", 460},
  };
  for (const Case& c : kCases) {
    EXPECT_STREQ(Stguete_Name(c.row), c.name) << c.row;
    EXPECT_DOUBLE_EQ(Stguete_Get_Row(c.row)->fy_low, c.fy_low) << c.row;
  }
  EXPECT_STREQ(Stguete_Name(kEn | 5), "S235");
  EXPECT_DOUBLE_EQ(Stguete_Get_Row(kEn | 10)->fy_low, 355);
  // A high word other than 1 is the older table.
  EXPECT_STREQ(Stguete_Name(0x20005), "S235 (St37)");
}

// EN 1993-1-1:2005 Table 3.1: S460 N/NL f_u 540 (t <= 80 mm), in both tables.
TEST_F(Stguete, S460NTensileStrength) {
  EXPECT_DOUBLE_EQ(Stguete_Get_Row(kEn | 12)->fu, 540.0);
  EXPECT_DOUBLE_EQ(Stguete_Get_Row(12)->fu, 540.0);
}

TEST_F(Stguete, DefaultRowsForIdsThatNameNoRow) {
  EXPECT_EQ(Stguete_Get_Row(44), Stguete_Default_Row(0));
  EXPECT_EQ(Stguete_Get_Row(kEn | 44), Stguete_Default_Row(1));
  EXPECT_EQ(Stguete_Get_Row(0xFFFF), Stguete_Default_Row(0));  // user bit, no user rows
  EXPECT_STREQ(Stguete_Name(44), "?????");
  EXPECT_STREQ(Stguete_Name(0x8007), "?????");
  EXPECT_DOUBLE_EQ(Stguete_Fy_For_Thickness(44, 10.0), 240.0);
  EXPECT_DOUBLE_EQ(Stguete_Fy_For_Thickness(kEn | 44, 10.0), 235.0);
  EXPECT_DOUBLE_EQ(Stguete_Fy_For_Thickness(kEn | 44, 41.0), 215.0);
  double g = 0;
  EXPECT_DOUBLE_EQ(Stguete_Moduli(kEn | 100, &g), 210000.0);
  EXPECT_DOUBLE_EQ(g, 81000.0);
  EXPECT_DOUBLE_EQ(Stguete_Moduli(kEn | 100, nullptr), 210000.0);
  EXPECT_EQ(Stguete_User_Row_At(0), Stguete_Default_Row(1));
}

TEST_F(Stguete, UserRowAddedTwiceIsStoredOnceWithTheSecondName) {
  SteelGradeRow first = User_Row(0x8003, "erste", 300);
  SteelGradeRow second = User_Row(0x8003, "zweite", 310);
  EXPECT_EQ(Stguete_Add_User_Row(&first), 0x8003);
  EXPECT_EQ(Stguete_Add_User_Row(&second), 0x8003);
  ASSERT_EQ(Stguete_User_Row_Count(), 1);
  EXPECT_STREQ(Stguete_Name(0x8003), "zweite");
  EXPECT_DOUBLE_EQ(Stguete_Fy_For_Thickness(0x8003, 10.0), 310.0);
  // The row keeps its own copy of the name, and the high word does not count.
  EXPECT_NE(Stguete_Get_Row(0x8003)->name, second.name);
  EXPECT_EQ(Stguete_Get_Row(0x18003), Stguete_Get_Row(0x8003));
}

TEST_F(Stguete, UserRowIdsAndMissingNames) {
  SteelGradeRow plain = User_Row(0x10065, nullptr, 320);  // number 101, no name
  EXPECT_EQ(Stguete_Add_User_Row(&plain), 0x8065);
  EXPECT_STREQ(Stguete_Name(0x8065), "?????");
  EXPECT_EQ(Stguete_Get_Row(0x8065)->id, 0x8065);
  EXPECT_EQ(Stguete_Add_User_Row(nullptr), 0);
  // A stored row given back to be stored again keeps its values.
  EXPECT_EQ(Stguete_Add_User_Row(Stguete_Get_Row(0x8065)), 0x8065);
  EXPECT_DOUBLE_EQ(Stguete_Fy_For_Thickness(0x8065, 1.0), 320.0);
}

TEST_F(Stguete, ManyUserRowsAndRemoval) {
  std::vector<std::string> names;
  for (int i = 0; i < 25; ++i) names.push_back("U" + std::to_string(i));
  for (int i = 0; i < 25; ++i) {
    SteelGradeRow row = User_Row(i, names[i].c_str(), 200 + i);
    ASSERT_EQ(Stguete_Add_User_Row(&row), 0x8000 | i);
  }
  EXPECT_EQ(Stguete_User_Row_Count(), 25);
  EXPECT_STREQ(Stguete_Name(0x8000 | 24), "U24");  // the last one found is cached
  EXPECT_EQ(Stguete_Remove_User_Row(0x8000 | 3), 1);
  EXPECT_EQ(Stguete_Remove_User_Row(0x8000 | 3), 0);
  EXPECT_EQ(Stguete_Remove_User_Row(3), 0);  // a built-in id is never removed
  EXPECT_EQ(Stguete_User_Row_Count(), 24);
  // Later rows moved up; the cached position must not give a neighbour.
  EXPECT_STREQ(Stguete_Name(0x8000 | 24), "U24");
  EXPECT_STREQ(Stguete_User_Row_At(3)->name, "U4");
  EXPECT_STREQ(Stguete_Name(0x8000 | 3), "?????");
  Stguete_Clear_User_Rows();
  EXPECT_EQ(Stguete_User_Row_Count(), 0);
  EXPECT_STREQ(Stguete_Name(0x8000 | 24), "?????");
}

TEST_F(Stguete, DesignStrengths) {
  double out[4] = {-1, -1, -1, -1};
  EXPECT_EQ(Stguete_Design_Strengths(kEn | 7, 10.0, 0.0, out), 1);
  for (double v : out) EXPECT_DOUBLE_EQ(v, 0.0);

  // S355 up to 40 mm with gamma 1.0: 355 and the shear value 355/sqrt(3) = 204.96.
  EXPECT_EQ(Stguete_Design_Strengths(kEn | 7, 10.0, 1.0, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 355.0);
  EXPECT_DOUBLE_EQ(out[1], 355.0);
  EXPECT_NEAR(out[2], 204.9593, 1e-4);
  EXPECT_DOUBLE_EQ(out[3], 355.0);

  // The default row still gives values, but the id is reported as unknown.
  EXPECT_EQ(Stguete_Design_Strengths(kEn | 44, 10.0, 1.1, out), 0);
  EXPECT_NEAR(out[0], 235.0 / 1.1, 1e-9);
  EXPECT_EQ(Stguete_Design_Strengths(0x8009, 10.0, 1.1, out), 1);
  EXPECT_EQ(Stguete_Design_Strengths(kEn | 7, 10.0, 1.0, nullptr), 0);
}

TEST_F(Stguete, NameListAndPositions) {
  const int kIds[] = {kEn | 5, kEn | 7, 44};
  EXPECT_EQ(Stguete_Fill_Name_List(11, kIds, 3, kEn | 7), 1);
  EXPECT_EQ(Platform_List_Texts(11), (std::vector<std::string>{"S235", "S355", "?????"}));
  EXPECT_EQ(Platform_List_Colours(11), (std::vector<int>{BLACK_CI, BLACK_CI, BLACK_CI}));
  EXPECT_EQ(Stguete_Fill_Name_List(12, kIds, 3, kEn | 12), 0);
  EXPECT_EQ(Stguete_Id_At(2, kIds, 3), 44);
  EXPECT_EQ(Stguete_Id_At(3, kIds, 3), 5);
  EXPECT_EQ(Stguete_Id_At(-1, kIds, 3), 5);
}

}  // namespace
