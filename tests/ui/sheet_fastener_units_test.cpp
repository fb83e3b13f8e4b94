// A fastener record in the sheet's units and back: areas in cm² and the
// preload in kN on the sheet, mm² and N in the record, each record with its
// own slot length, and no conversion run twice.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/textutil.h"
#include "joint/jointfile.h"
#include "ui/sheet_fastener.h"

namespace {

std::string Shown(const char* format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// A bolt with its own dimensions: A and A_s as given, 10.9, preloaded.
FastenerRecord User_Bolt(double area, double preload) {
  FastenerRecord f{};
  Fastener_Defaults(&f);
  f.user_dimensions = 1;
  f.diameter = 20;
  f.shank_area = area;
  f.stress_area = area;
  f.slip_resistant = 1;
  f.preload_force = preload;
  Fastener_Validate(&f, nullptr, 0);
  return f;
}

FastenerRecord Slotted_Bolt(double slot_length) {
  FastenerRecord f{};
  Fastener_Defaults(&f);
  f.hole_kind = HOLE_LONG_SLOT_ACROSS;
  f.large_clearance = slot_length - 20;
  Fastener_Validate(&f, nullptr, 0);
  return f;
}

class FastenerUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { g_ec3_edition = 1; }
  void TearDown() override { g_ec3_edition = 0; }
};

TEST_F(FastenerUnitsTest, AreasAndPreloadShowInSheetUnitsAndComeBackUnchanged) {
  struct Case {
    const char* what;
    double area, preload;
    const char* area_shown;
    const char* preload_shown;
  } cases[] = {
      {"A 245 mm², F_p,C 171.5 kN", 245.0, 171500.0, " 2.450", " 171.5"},
      {"A 0.1 mm², no preload", 0.1, 0.0, " 0.001", "   0.0"},
      {"A 1e6 mm², 2 MN", 1e6, 2e6, "10000.000", "2000.0"},
  };
  for (const Case& c : cases) {
    FastenerRecord f = User_Bolt(c.area, c.preload);
    ASSERT_DOUBLE_EQ(f.shank_area, c.area) << c.what;
    Fastener_To_Sheet_Units(&f);
    EXPECT_TRUE(Fastener_In_Sheet_Units(&f)) << c.what;
    EXPECT_EQ(Shown("%6.3f", f.shank_area), c.area_shown) << c.what;
    EXPECT_EQ(Shown("%6.3f", f.stress_area), c.area_shown) << c.what;
    EXPECT_EQ(Shown("%6.1f", f.preload_force), c.preload_shown) << c.what;
    EXPECT_EQ(Fastener_From_Sheet_Units(&f), 0) << c.what;
    EXPECT_FALSE(Fastener_In_Sheet_Units(&f)) << c.what;
    EXPECT_EQ(f.shank_area, c.area) << c.what << ": exactly, not by way of a rounding";
    EXPECT_EQ(f.stress_area, c.area) << c.what;
    EXPECT_EQ(f.preload_force, c.preload) << c.what;
  }
}

TEST_F(FastenerUnitsTest, AValueEditedOnTheSheetGoesBackScaled) {
  FastenerRecord f = User_Bolt(245, 171500);
  Fastener_To_Sheet_Units(&f);
  f.stress_area = 3.0;
  f.preload_force = 150;
  Fastener_From_Sheet_Units(&f);
  EXPECT_DOUBLE_EQ(f.stress_area, 300.0);
  EXPECT_DOUBLE_EQ(f.shank_area, 245.0);
  EXPECT_DOUBLE_EQ(f.preload_force, 150000.0);
}

TEST_F(FastenerUnitsTest, TwoSlottedRecordsKeepTheirOwnSlotLengths) {
  g_ec3_edition = 0;  // the slot lengths are the user's, not the table's
  FastenerRecord a = Slotted_Bolt(30), b = Slotted_Bolt(45);
  const double a_dim = a.large_clearance, b_dim = b.large_clearance;
  ASSERT_DOUBLE_EQ(a_dim, 10);
  ASSERT_DOUBLE_EQ(b_dim, 25);
  Fastener_To_Sheet_Units(&a);
  Fastener_To_Sheet_Units(&b);
  ASSERT_NE(Fastener_Sheet_Slot_Length(&a), nullptr);
  EXPECT_DOUBLE_EQ(*Fastener_Sheet_Slot_Length(&a), 30);
  EXPECT_DOUBLE_EQ(*Fastener_Sheet_Slot_Length(&b), 45);
  // The sheet edits b's slot length only.
  *Fastener_Sheet_Slot_Length(&b) = 50;
  Fastener_From_Sheet_Units(&a);
  Fastener_From_Sheet_Units(&b);
  EXPECT_DOUBLE_EQ(a.large_clearance, 10);
  EXPECT_DOUBLE_EQ(b.large_clearance, 30);
  EXPECT_EQ(Fastener_Sheet_Slot_Length(&a), nullptr) << "only while in sheet units";
}

TEST_F(FastenerUnitsTest, AHoleNotSlottedKeepsItsDimensionWhateverTheSlotLength) {
  FastenerRecord f{};
  Fastener_Defaults(&f);
  f.hole_kind = HOLE_OVERSIZED;
  f.large_clearance = 4;
  Fastener_Validate(&f, nullptr, 0);
  const double before = f.large_clearance;
  Fastener_To_Sheet_Units(&f);
  EXPECT_DOUBLE_EQ(*Fastener_Sheet_Slot_Length(&f), f.diameter + before);
  *Fastener_Sheet_Slot_Length(&f) = 99;
  Fastener_From_Sheet_Units(&f);
  EXPECT_DOUBLE_EQ(f.large_clearance, before);
}

TEST_F(FastenerUnitsTest, WithUserValuesTheSavedSizeAndGradeComeBack) {
  FastenerRecord f = User_Bolt(245, 0);
  ASSERT_EQ(f.size_used, FASTENER_SIZE_M20);
  f.size_index = 3;  // what a list left behind
  f.user_strengths = 1;
  f.grade_used = FASTENER_GRADE_8_8;
  f.grade_index = 0;
  Fastener_To_Sheet_Units(&f);
  EXPECT_EQ(f.size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(f.grade_index, FASTENER_GRADE_8_8);
  Fastener_From_Sheet_Units(&f);
}

TEST_F(FastenerUnitsTest, ConversionsDoNotRunTwice) {
  FastenerRecord once = User_Bolt(245, 171500), twice = once;
  Fastener_To_Sheet_Units(&once);
  Fastener_To_Sheet_Units(&twice);
  Fastener_To_Sheet_Units(&twice);
  EXPECT_EQ(std::memcmp(&once, &twice, sizeof once), 0) << "To twice is To once";
  Fastener_From_Sheet_Units(&once);
  Fastener_From_Sheet_Units(&twice);

  // From without To: nothing happens, and it says so.
  FastenerRecord f = User_Bolt(245, 171500), copy = f;
  EXPECT_EQ(Fastener_From_Sheet_Units(&f), 1);
  EXPECT_EQ(std::memcmp(&f, &copy, sizeof f), 0);
  EXPECT_EQ(Fastener_From_Sheet_Units(nullptr), 1);
  EXPECT_EQ(Fastener_To_Sheet_Units(nullptr), nullptr);
}

TEST_F(FastenerUnitsTest, SizePositionsRunInTheOrderOfTheDiameters) {
  const char* by_diameter[FASTENER_SIZE_COUNT] = {"M5",  "M6",  "M8",  "M10", "M12", "M14", "M16",
                                                  "M18", "M20", "M22", "M24", "M27", "M30", "M36"};
  for (int p = 0; p < FASTENER_SIZE_COUNT; ++p) {
    const int size = Fastener_Size_From_Position(p);
    EXPECT_STREQ(Fastener_Size_Name(unsigned(size)), by_diameter[p]) << p;
    EXPECT_EQ(Fastener_Size_Position(size), p) << p;
  }
  EXPECT_EQ(Fastener_Size_Position(FASTENER_SIZE_M14), 5) << "M14 is the sixth entry";
  EXPECT_EQ(Fastener_Size_From_Position(6), 5) << "the seventh entry stores index 5";
  EXPECT_EQ(Fastener_Size_Position(14), FASTENER_SIZE_COUNT);
  EXPECT_EQ(Fastener_Size_Position(-1), FASTENER_SIZE_COUNT);
  EXPECT_EQ(Fastener_Size_From_Position(FASTENER_SIZE_COUNT), -1);
}

TEST_F(FastenerUnitsTest, TheExamplesBoltSurvivesAHundredCyclesFieldByField) {
  FILE* file = std::fopen(JC_SOURCE_DIR "/examples/B001_01.INP", "rb");
  ASSERT_NE(file, nullptr);
  JointData joint{};
  ASSERT_EQ(Read_Joint_Data(file, &joint), JOINT_READ_OK);
  std::fclose(file);
  FastenerRecord f = joint.model.side[0].bolts;
  EXPECT_EQ(f.size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(f.grade_index, FASTENER_GRADE_10_9);
  EXPECT_EQ(f.hv_set, 1);
  EXPECT_NEAR(f.stress_area, 244.8, 1e-9);
  Fastener_To_Sheet_Units(&f);
  Fastener_From_Sheet_Units(&f);
  const FastenerRecord first = f;
  for (int i = 0; i < 100; ++i) {
    Fastener_To_Sheet_Units(&f);
    Fastener_From_Sheet_Units(&f);
  }
  EXPECT_EQ(std::memcmp(&f, &first, sizeof f), 0);
  EXPECT_EQ(f.stress_area, first.stress_area);
  EXPECT_EQ(f.shank_area, first.shank_area);
  EXPECT_EQ(f.preload_force, first.preload_force);
  EXPECT_EQ(f.large_clearance, first.large_clearance);
  Free_Joint_Data(&joint);
}

TEST_F(FastenerUnitsTest, M24ShowsTheStressAreaOfTheThreadStandard) {
  // EN ISO 898-1: A_s = pi/4 ((d2 + d3) / 2)^2, d2 = 22.051 mm, d3 = 20.319 mm.
  const double d2 = 22.051, d3 = 20.319, pi = 3.14159265358979323846;
  const double a_s = pi / 4 * std::pow((d2 + d3) / 2, 2);
  ASSERT_NEAR(a_s, 352.5, 0.05);
  FastenerRecord f{};
  Fastener_Defaults(&f);
  Fastener_To_Sheet_Units(&f);
  f.size_index = 8;  // the list's pick of M24
  Fastener_From_Sheet_Units(&f);
  Fastener_To_Sheet_Units(&f);
  EXPECT_EQ(Shown("%6.3f", f.stress_area), " 3.525");
  EXPECT_NEAR(f.stress_area * 100, a_s, 0.05);
  Fastener_From_Sheet_Units(&f);
  EXPECT_DOUBLE_EQ(f.diameter, 24);
}

}  // namespace
