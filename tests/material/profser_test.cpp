// Profile series lists and the tube series.

#include "material/profser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "material_fixtures.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_lists.h"

namespace {

// Pins the length of each built-in list, so an entry added or lost anywhere shows up under its
// series number. Series 0 is valid but empty.
TEST(ProfileSeries, ListsHoldTheirNamesInOrder) {
  const int counts[PROFILE_SERIES_COUNT] = {0, 43, 22, 19, 194, 114, 109, 3, 390, 6, 19, 24, 175, 9};
  for (int s = 0; s < PROFILE_SERIES_COUNT; ++s) EXPECT_EQ(Profile_Series_Count(s), counts[s]) << s;
  // Valid series run from 0 to 13. The first number past either end counts as empty and is no
  // error.
  EXPECT_EQ(Profile_Series_Count(14), 0);
  EXPECT_EQ(Profile_Series_Count(-1), 0);
  // The descriptor's default (series 5, entry 32) is its default name IPE300.
  EXPECT_STREQ(Profile_Series_Name(5, 32), "IPE300");
  EXPECT_STREQ(Profile_Series_Name(1, 0), "1/2I300");
  EXPECT_STREQ(Profile_Series_Name(13, 8), "Z160");
  // Series 13 has 9 names, so entry 8 is the last and entry 9 must give null, as must any entry of
  // the empty series 0.
  EXPECT_EQ(Profile_Series_Name(13, 9), nullptr);
  EXPECT_EQ(Profile_Series_Name(0, 0), nullptr);
  EXPECT_EQ(Profile_Series_Name(5, -1), nullptr);
}

// Guards against two neighbouring names merging into one entry, as adjacent string literals do
// when the comma between them is missing. Such a merge would also shift the later indices of
// series 4.
TEST(ProfileSeries, RunTogetherEntryIsTwoNames) {
  int at = -1;
  for (int i = 0; i < Profile_Series_Count(4); ++i)
    if (std::string(Profile_Series_Name(4, i)) == "HP360X410X176") at = i;
  ASSERT_GE(at, 0);
  EXPECT_STREQ(Profile_Series_Name(4, at + 1), "HP360X410X194");
  EXPECT_STREQ(Profile_Series_Name(4, at + 2), "HP360X410X213");
  for (int i = 0; i < Profile_Series_Count(4); ++i)
    EXPECT_EQ(std::string(Profile_Series_Name(4, i)).find("HP360X410X176HP"), std::string::npos);
}

// The wall comes back twice: wa indexes the shared wall table, wr counts from the diameter's first
// wall. For 88.9 the first wall is 3, so 5.0 mm gives wa 13 and wr 10. Blanks, a small x, a
// missing ".0" and a suffix in brackets are tolerated, but a small r is not.
TEST(TubeSeries, FindGivesTheIndicesOfAName) {
  struct Case {
    const char* name;
    int result, d, wr, wa;
  } cases[] = {
      {"R88.9X5", 1, 25, 10, 13},       {"R88.9X5.0", 1, 25, 10, 13},  {"R 88.9 x 5.0(w)", 1, 25, 10, 13},
      {"R1016.0X40.0", 1, 54, 20, 32}, {"R10.2X1.0", 1, 0, 0, 0},      {"R88.9X4.2", 0, 25, -1, -1},
      {"R88.9X1.0", 0, 25, -1, -1},    {"R87X5", 0, -1, -1, -1},       {"R88.9", 0, -1, -1, -1},
      {"S88.9X5", 0, -1, -1, -1},      {"r88.9X5", 0, -1, -1, -1},     {"", 0, -1, -1, -1},
  };
  for (const Case& c : cases) {
    // The presets of 7 prove that a failed search still writes its outputs. A known diameter with
    // an unsuitable wall returns 0 yet keeps d, as R88.9X4.2 does with d 25.
    int d = 7, wr = 7, wa = 7;
    EXPECT_EQ(Tube_Series_Find(c.name, &d, &wr, &wa), c.result) << c.name;
    EXPECT_EQ(d, c.d) << c.name;
    EXPECT_EQ(wr, c.wr) << c.name;
    EXPECT_EQ(wa, c.wa) << c.name;
  }
}

// The wall limits depend on the diameter, so the diameter has to be clamped first: 60 becomes 54,
// whose walls start at 12, and wall 0 then becomes 12 with wr 0.
TEST(TubeSeries, ClampBringsIndicesIntoRange) {
  struct Case {
    int d, w, d_out, w_out, wr_out;
  } cases[] = {{60, 0, 54, 12, 0}, {-3, 99, 0, 7, 7}, {25, 13, 25, 13, 10}, {25, 0, 25, 3, 0}, {54, 33, 54, 32, 20}};
  for (const Case& c : cases) {
    int d = c.d, w = c.w, wr = -9;
    Tube_Series_Clamp(&d, &w, &wr);
    EXPECT_EQ(d, c.d_out) << c.d << "," << c.w;
    EXPECT_EQ(w, c.w_out) << c.d << "," << c.w;
    EXPECT_EQ(wr, c.wr_out) << c.d << "," << c.w;
  }
}

TEST(TubeSeries, LargestTubeAdmitsOnlyItsWalls) {
  const TubeDiameter& d = g_tube_diameters[TUBE_DIAMETER_COUNT - 1];
  EXPECT_STREQ(d.text, "1016.0");
  EXPECT_STREQ(g_tube_walls[d.first_wall], " 4.5");
  EXPECT_STREQ(g_tube_walls[d.last_wall], "40.0");
}

class TubeFile : public ::testing::Test {
 protected:
  // DATA is set anew before each test because one test below redirects and then unsets it for the
  // whole process.
  void SetUp() override {
    Platform_Reset();
    Reset_Profile_Modules();
    Platform_Log_Mute(1);
    setenv("DATA", (std::string(JC_BINARY_DIR) + "/data").c_str(), 1);
  }
};

TEST_F(TubeFile, NameIsReadFromTheGeneratedFile) {
  struct Case {
    int d, w;
    const char* name;
  } cases[] = {{25, 13, "R88.9X5.0"}, {0, 0, "R10.2X1.0"}, {54, 32, "R1016.0X40.0"}, {54, 12, "R1016.0X4.5"},
               {26, 5, "R101.6X2.0"}};
  for (const Case& c : cases) {
    char name[16] = "junk";
    Tube_Series_Name(c.d, c.w, name);
    EXPECT_STREQ(name, c.name) << c.d << "," << c.w;
  }
}

TEST_F(TubeFile, EveryTubeOfTheSeriesIsInTheFile) {
  int count = 0;
  for (int d = 0; d < TUBE_DIAMETER_COUNT; ++d) {
    for (int w = g_tube_diameters[d].first_wall; w <= g_tube_diameters[d].last_wall; ++w) {
      char name[16];
      Tube_Series_Name(d, w, name);
      int fd, fr, fa;
      ASSERT_EQ(Tube_Series_Find(name, &fd, &fr, &fa), 1) << name;
      EXPECT_EQ(fd, d);
      EXPECT_EQ(fa, w);
      ++count;
    }
  }
  // Sum of last_wall - first_wall + 1 over the diameters; 88.9 alone contributes 27 - 3 + 1 = 25.
  EXPECT_EQ(count, 1237);
}

TEST_F(TubeFile, WallOutsideTheRangeLeavesTheQuestionMarksUnread) {
  // The fixture holds the tube 88.9 x 1.0, whose wall index 0 lies below the
  // range of that diameter: it must not be looked for.
  std::string dir = Make_Temp_Folder("tubes");
  setenv("DATA", dir.c_str(), 1);
  Write_Profil_Fixture(dir + "/PROFIL", {{"L100X10", {}, "   L"}, {"R88.9X1.0", {}, "   K"}, {"R88.9X5.0", {}, "   K"}});
  char name[16];
  Tube_Series_Name(25, 0, name);
  EXPECT_STREQ(name, " ??? ");
  Tube_Series_Name(55, 13, name);
  EXPECT_STREQ(name, " ??? ");
  Tube_Series_Name(-1, 0, name);
  EXPECT_STREQ(name, " ??? ");
  Tube_Series_Name(25, 13, name);
  EXPECT_STREQ(name, "R88.9X5.0");
  Tube_Series_Name(25, 14, name);  // 5.6 mm: not in this file
  EXPECT_STREQ(name, " ??? ");
  Remove_Folder(dir);
  // The same indices succeeded a moment ago, so this also shows that a name found earlier is not
  // reused once DATA is gone.
  unsetenv("DATA");
  Tube_Series_Name(25, 13, name);
  EXPECT_STREQ(name, " ??? ");
}

TEST(TubeLists, FillTheSelectionListsInOrder) {
  Platform_Lists_Clear();
  Tube_Fill_Diameter_List(7, 3);
  std::vector<std::string> d = Platform_List_Texts(7, 3);
  ASSERT_EQ(d.size(), 55u);
  EXPECT_EQ(d.front(), "  10.2");
  EXPECT_EQ(d[25], "  88.9");
  EXPECT_EQ(d.back(), "1016.0");
  Tube_Fill_Wall_List(25, 7, 4);
  std::vector<std::string> w = Platform_List_Texts(7, 4);
  ASSERT_EQ(w.size(), 25u);  // walls 3 to 27
  EXPECT_EQ(w.front(), " 1.6");
  // A list row equals the relative wall index: row 10 is wall 3 + 10 = 13, the 5.0 mm wall.
  EXPECT_EQ(w[10], " 5.0");
  EXPECT_EQ(w.back(), "25.0");
  Tube_Fill_Wall_List(55, 7, 5);
  EXPECT_TRUE(Platform_List_Texts(7, 5).empty());
  EXPECT_EQ(Platform_List_Texts(7, 3).size(), 55u);  // the lists are kept apart
}

TEST(TubeLists, ListHandleKeepsTextsAndColours) {
  Platform_Lists_Clear();
  Fill_Stringlist_of_PS(12, "S235", 0);
  Fill_Stringlist_of_PS(12, "S355", 5);
  EXPECT_EQ(Platform_List_Texts(12), (std::vector<std::string>{"S235", "S355"}));
  EXPECT_EQ(Platform_List_Colours(12), (std::vector<int>{0, 5}));
  // List 0 named explicitly is a different list from the one reached by the handle alone.
  EXPECT_TRUE(Platform_List_Texts(12, 0).empty());
  Platform_Lists_Clear();
  EXPECT_TRUE(Platform_List_Texts(12).empty());
}

}  // namespace
