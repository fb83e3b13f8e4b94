// The bracket's load combinations: allocation and copy, the text form written
// and read back, refused texts, the loaded test, and the conversion between
// bracket loads and joint forces against hand calculations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>
#include <string>

#include "core/memory.h"
#include "konsole_fixture.h"

namespace {

using KonsoleLoadsTest = KonsoleTest;

// The largest block asked of the allocation layer while the hook is set.
size_t g_largest_request = 0;
int Note_Request(const char*, size_t size) {
  g_largest_request = std::max(g_largest_request, size);
  return 0;
}
int Refuse_Request(const char*, size_t) { return 1; }

// Distinct values in every field: entry i, field k.
void Fill(KonsoleLoadCase* e, int i, bool fatigue, const char* name) {
  std::snprintf(e->name, sizeof e->name, "%s", name);
  double* v[] = {&e->side[0].F, &e->side[0].H, &e->side[0].N, &e->side[0].M, &e->side[0].V,
                 &e->side[1].F, &e->side[1].H, &e->side[1].N, &e->side[1].M, &e->side[1].V};
  for (int k = 0; k < 10; ++k) *v[k] = 1000.0 * (i + 1) + 12.5 * k - 300.25;
  for (int c = 0; c < 2 && !fatigue; ++c)
    for (int k = 0; k < 3; ++k) e->column[c][k] = -4.0e6 * (i + 1) + 1.5e3 * (c * 3 + k);
}

void Fill_Lists(KonsoleData* k) {
  Konsole_Alloc_Load_Cases(k, 3, 0);
  Konsole_Alloc_Load_Cases(k, 2, 1);
  const char* names[] = {"LK 1 Eigengewicht", "ab cd", "Wind+Schnee"};
  for (int i = 0; i < 3; ++i) Fill(&k->loads.ultimate[i], i, false, names[i]);
  for (int i = 0; i < 2; ++i) Fill(&k->loads.fatigue[i], i + 10, true, names[i]);
  k->loads.representation = KONSOLE_LOADS_JOINT;
  k->loads.unhaunched_axis = 1;
}

void Expect_Same_Loads(const KonsoleData& a, const KonsoleData& b) {
  ASSERT_EQ(a.loads.ultimate_count, b.loads.ultimate_count);
  ASSERT_EQ(a.loads.fatigue_count, b.loads.fatigue_count);
  EXPECT_EQ(a.loads.representation, b.loads.representation);
  EXPECT_EQ(a.loads.unhaunched_axis, b.loads.unhaunched_axis);
  for (int i = 0; i < a.loads.ultimate_count; ++i)
    EXPECT_EQ(std::memcmp(&a.loads.ultimate[i], &b.loads.ultimate[i], sizeof(KonsoleLoadCase)), 0) << "GZT " << i;
  for (int i = 0; i < a.loads.fatigue_count; ++i)
    EXPECT_EQ(std::memcmp(&a.loads.fatigue[i], &b.loads.fatigue[i], sizeof(KonsoleLoadCase)), 0) << "GZE " << i;
}

TEST_F(KonsoleLoadsTest, AllocationKeepsItsMinimaAndResetsTheSwitches) {
  struct Case {
    int n, which, count;
  } cases[] = {{0, 0, 1}, {-5, 0, 1}, {4, 0, 4}, {0, 1, 2}, {1, 1, 2}, {3, 1, 3}};
  for (const Case& c : cases) {
    d.loads.representation = 1;
    d.loads.unhaunched_axis = 1;
    Konsole_Alloc_Load_Cases(&d, c.n, c.which);
    const KonsoleLoadCase* list = c.which ? d.loads.fatigue : d.loads.ultimate;
    EXPECT_EQ(c.which ? d.loads.fatigue_count : d.loads.ultimate_count, c.count) << c.n << " " << c.which;
    for (int i = 0; i < c.count; ++i) EXPECT_STREQ(list[i].name, " ");
    EXPECT_EQ(list[c.count - 1].side[1].V, 0.0);
    EXPECT_EQ(d.loads.representation, 0);
    EXPECT_EQ(d.loads.unhaunched_axis, 0);
  }
  Konsole_Alloc_Load_Cases(nullptr, 3, 0);
}

TEST_F(KonsoleLoadsTest, WrittenAndReadBackKeepsEveryField) {
  Fill_Lists(&d);
  const std::string text = Written(d);
  KonsoleData back{};
  Konsole_Init(&back);
  ASSERT_EQ(Read(text, &back), 0) << text;
  Expect_Same_Loads(d, back);
  Konsole_Free(&back);
}

TEST_F(KonsoleLoadsTest, NameIsWrittenAsFortyCharactersWithTildes) {
  Fill_Lists(&d);
  const std::string text = Written(d);
  const std::string expected = " ab~cd" + std::string(35, '~') + "\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  EXPECT_STREQ(d.loads.ultimate[1].name, "ab cd");  // the record's own name is left
  ASSERT_EQ(Read(text, &d), 0);
  EXPECT_STREQ(d.loads.ultimate[1].name, "ab cd");
}

TEST_F(KonsoleLoadsTest, TextFormHasTheLayoutOfTheBracketFile) {
  d.loads.ultimate[0].side[0].F = 100000.0;
  Konsole_Alloc_Load_Cases(&d, 2, 1);
  const std::string blank = " " + std::string(40, '~') + "\n";
  const std::string six = " 0.000000 0.000000 0.000000";
  const std::string side_f = " 100000.000000 0.000000" + six;
  const std::string side0 = " 0.000000 0.000000" + six;
  const std::string expected = " 0\n 0 0 1 2\n" + blank + side_f + side0 + "\n" + six + six + "\n" +  // GZT 1
                               blank + side0 + "\n" + side0 + "\n\n" + blank + side0 + "\n" + side0 + "\n\n";
  EXPECT_EQ(Written(d), expected);
}

// A record without fatigue list (Konsole_Init alone) and a fatigue list of
// one entry are written with two fatigue entries, so that they read back.
TEST_F(KonsoleLoadsTest, ShortFatigueListsAreWrittenSoThatTheyReadBack) {
  ASSERT_EQ(d.loads.fatigue, nullptr);
  KonsoleData back{};
  ASSERT_EQ(Read(Written(d), &back), 0);
  EXPECT_EQ(back.loads.fatigue_count, 2);
  EXPECT_STREQ(back.loads.fatigue[1].name, "");

  d.loads.fatigue = static_cast<KonsoleLoadCase*>(Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(KonsoleLoadCase)));
  d.loads.fatigue_count = 1;
  Fill(&d.loads.fatigue[0], 0, true, "einzeln");
  ASSERT_EQ(Read(Written(d), &back), 0);
  ASSERT_EQ(back.loads.fatigue_count, 2);
  EXPECT_STREQ(back.loads.fatigue[0].name, "einzeln");
  EXPECT_EQ(back.loads.fatigue[0].side[1].V, d.loads.fatigue[0].side[1].V);
  EXPECT_EQ(back.loads.fatigue[1].side[0].F, 0.0);
  Konsole_Free(&back);
}

TEST_F(KonsoleLoadsTest, CopyKeepsEveryFieldAndBothSwitches) {
  Fill_Lists(&d);
  d.loads.representation = KONSOLE_LOADS_BRACKET;  // F and H are the input
  KonsoleData copy{};
  Konsole_Init(&copy);
  Konsole_Copy_Load_Cases(&d, &copy);
  Expect_Same_Loads(d, copy);
  EXPECT_EQ(copy.loads.ultimate[2].side[1].F, d.loads.ultimate[2].side[1].F);
  Konsole_Copy_Load_Cases(nullptr, &copy);
  Konsole_Copy_Load_Cases(&d, nullptr);
  Konsole_Free(&copy);
}

// Texts the reader refuses, each with the field it stops at; the record keeps
// the loads it had.
TEST_F(KonsoleLoadsTest, DamagedTextIsRefusedAndTheOldLoadsAreKept) {
  const std::string blank = " " + std::string(40, '~') + "\n";
  const std::string gzt = blank + " 1 2 3 4 5 6 7 8 9 10\n 1 2 3 4 5 6\n";
  const std::string gze = blank + " 1 2 3 4 5\n 6 7 8 9 10\n\n";
  struct Case {
    const char* what;
    std::string text;
    const char* field;
    int reason;
  } cases[] = {
      {"newer version", " 1\n 0 0 1 2\n" + gzt + gze + gze, "konsole.loads.version", READ_STOP_NEWER_VERSION},
      {"one fatigue entry declared and held", " 0\n 0 0 1 1\n" + gzt + gze, "konsole.gze[2].name", READ_STOP_SHORT},
      {"name of 48 characters", " 0\n 0 0 1 2\n " + std::string(48, 'x') + "\n 1 2 3 4 5 6 7 8 9 10\n",
       "konsole.gzt[1].name", READ_STOP_TOO_LONG},
      {"name of 60 characters", " 0\n 0 0 1 2\n " + std::string(60, 'x') + "\n", "konsole.gzt[1].name",
       READ_STOP_TOO_LONG},
      {"count -1", " 0\n 0 0 -1 2\n" + gzt, "konsole.loads.ultimate_count", READ_STOP_OUT_OF_RANGE},
      {"count 10001", " 0\n 0 0 10001 2\n" + gzt, "konsole.loads.ultimate_count", READ_STOP_OUT_OF_RANGE},
      {"fatigue count 2147483647", " 0\n 0 0 1 2147483647\n", "konsole.loads.fatigue_count", READ_STOP_OUT_OF_RANGE},
      {"representation 2", " 0\n 0 2 1 2\n", "konsole.loads.representation", READ_STOP_OUT_OF_RANGE},
      {"nan", " 0\n 0 0 1 2\n" + blank + " 1 nan 3", "konsole.gzt[1].H1", READ_STOP_NOT_A_NUMBER},
      {"inf", " 0\n 0 0 1 2\n" + blank + " 1 2 3 4 5 6 7 8 9 10\n 1 2 3 inf", "konsole.gzt[1].c2.N",
       READ_STOP_OUT_OF_RANGE},
      {"word", " 0\n 0 0 1 2\n" + gzt + gze + blank + " 1 2 drei", "konsole.gze[2].N1", READ_STOP_NOT_A_NUMBER},
  };
  Fill_Lists(&d);
  KonsoleData before{};
  Konsole_Copy_Load_Cases(&d, &before);
  g_batch_mode = 1;  // the version notice goes to the log
  for (const Case& c : cases) {
    g_largest_request = 0;
    Mem_Set_Fail_Hook(&Note_Request);
    EXPECT_EQ(Read(c.text, &d), 1) << c.what;
    Mem_Set_Fail_Hook(nullptr);
    // Nothing beyond the two entries a block of one entry is read into.
    EXPECT_LE(g_largest_request, 2 * sizeof(KonsoleLoadCase)) << c.what;
    EXPECT_STREQ(Joint_Read_Last_Stop()->field, c.field) << c.what;
    EXPECT_EQ(Joint_Read_Last_Stop()->reason, c.reason) << c.what;
    Expect_Same_Loads(before, d);
  }
  Konsole_Free(&before);
}

TEST_F(KonsoleLoadsTest, NoMemoryForTheListsEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        g_batch_mode = 1;
        Mem_Set_Fail_Hook(&Refuse_Request);
        Konsole_Alloc_Load_Cases(&d, 5, 1);
      },
      ::testing::ExitedWithCode(MEM_EXIT_OUT_OF_MEMORY), "");
}

// Every cut of a good block is refused, at whatever field it ends.
TEST_F(KonsoleLoadsTest, BlockCutAfterAnyFieldIsRefused) {
  Fill_Lists(&d);
  const std::string text = Written(d);
  std::vector<size_t> ends;  // where each field ends
  for (size_t i = 1; i < text.size(); ++i)
    if ((text[i] == ' ' || text[i] == '\n') && text[i - 1] != ' ' && text[i - 1] != '\n') ends.push_back(i);
  ASSERT_EQ(ends.size(), 5u + 3 * 17 + 2 * 11);
  ends.back() = 0;  // the whole block reads; the empty text does not
  KonsoleData k{};
  for (size_t end : ends) EXPECT_EQ(Read(text.substr(0, end), &k), 1) << text.substr(0, end);
  EXPECT_EQ(k.loads.ultimate, nullptr);  // nothing was taken into the record
  EXPECT_EQ(Read(text, &k), 0);
  Konsole_Free(&k);
}

// A version above 9998 passes the version check as in every file of the
// program; what follows is read as usual.
TEST_F(KonsoleLoadsTest, VersionSentinelPassesItsCheck) {
  std::string text = Written(d);
  text.replace(0, 2, " 9999");
  EXPECT_EQ(Read(text, &d), 0);
  EXPECT_EQ(Read(" 9999\n", &d), 1);
  EXPECT_EQ(Konsole_Write_Load_Cases(nullptr, &d), 1);
  EXPECT_EQ(Konsole_Read_Load_Cases(nullptr, &d), 1);
}

TEST_F(KonsoleLoadsTest, LoadedTestFollowsTheChecksThatAreOn) {
  Konsole_Alloc_Load_Cases(&d, 2, 1);
  KonsoleLoadCase& u = d.loads.ultimate[0];
  KonsoleLoadCase& f = d.loads.fatigue[0];
  struct Case {
    const char* what;
    int representation, connection, introduction, fatigue_on;
    double F, N, column;
    int right_uls, left_uls, right_fat;
  } cases[] = {
      {"F on the right", 0, 1, 1, 1, 5000, 0, 0, 1, 0, 1},
      {"F 0.001 N is nothing", 0, 1, 1, 1, 0.001, 0, 0, 0, 0, 0},
      {"N given but F is the input", 0, 1, 1, 1, 0, 5000, 0, 0, 0, 0},
      {"N as the input", 1, 1, 1, 1, 0, 5000, 0, 1, 0, 1},
      {"no ultimate check", 0, 0, 0, 1, 5000, 0, 0, 0, 0, 1},
      {"fatigue check off", 0, 1, 1, 0, 5000, 0, 0, 1, 0, 0},
      {"column forces with the connection check", 0, 1, 0, 0, 0, 0, 2e6, 1, 1, 0},
      {"column forces without it", 0, 0, 1, 0, 0, 0, 2e6, 0, 0, 0},
  };
  for (const Case& c : cases) {
    d.loads.representation = c.representation;
    d.connection_check = c.connection;
    d.load_introduction_check = c.introduction;
    d.fatigue_check = c.fatigue_on;
    u.side[0].F = f.side[0].F = c.F;
    u.side[0].N = f.side[0].N = c.N;
    u.column[1][1] = c.column;
    EXPECT_EQ(Konsole_Load_Case_Is_Loaded(&d, 0, 0, 0), c.right_uls) << c.what;
    EXPECT_EQ(Konsole_Load_Case_Is_Loaded(&d, 1, 0, 0), c.left_uls) << c.what;
    EXPECT_EQ(Konsole_Load_Case_Is_Loaded(&d, 0, 0, 1), c.right_fat) << c.what;
  }
  EXPECT_EQ(Konsole_Load_Case_Is_Loaded(&d, 0, 1, 0), 0);  // no such entry
  EXPECT_EQ(Konsole_Load_Case_Is_Loaded(&d, 2, 0, 0), 0);
}

// --- Conversion -------------------------------------------------------------

constexpr double kN = 1000.0;
constexpr double kNm = 1e6;

// Worked examples with a horizontal bracket (φ = 0): ax = x0 + a, z = h.
// Right: x0 = h_c - z_s,c = 270 - 135 = 135 mm, a = 165 mm, so ax = 300 mm.
// N = -H, V = σ·F, M = H·z - F·ax = -100 kN · 0.300 m = -30 kNm.
TEST_F(KonsoleLoadsTest, HorizontalBracketLoadsGiveTheJointForcesOfTheHandCalculation) {
  Hand_Bracket(KONSOLE_BOTH);
  for (KonsoleSide& s : d.part.side) s.load_distance_a = 165.0;
  d.loads.ultimate[0].side[0].F = 100 * kN;
  d.loads.ultimate[0].side[1].F = 100 * kN;
  Konsole_Convert_Loads(&d, 1, 0, nullptr);
  const KonsoleSideLoads& r = d.loads.ultimate[0].side[0];
  const KonsoleSideLoads& l = d.loads.ultimate[0].side[1];
  EXPECT_NEAR(r.N, 0.0, 1e-9);
  EXPECT_NEAR(r.V, 100 * kN, 1e-6);
  EXPECT_NEAR(r.M, -30 * kNm, 1e-3);
  EXPECT_NEAR(l.V, -100 * kN, 1e-6);
  EXPECT_NEAR(l.M, -30 * kNm, 1e-3);

  // Back from the joint forces: F = σ·V = 100 kN, H = -N = 0, and
  // ΔM = M + F·ax - H·z = -30 + 100 · 0.3 = 0.
  d.loads.representation = KONSOLE_LOADS_JOINT;
  for (KonsoleSideLoads& s : d.loads.ultimate[0].side) s.F = s.H = 0.0;
  Konsole_Convert_Loads(&d, 1, 0, nullptr);
  EXPECT_NEAR(r.F, 100 * kN, 1e-6);
  EXPECT_NEAR(r.H, 0.0, 1e-9);
  EXPECT_NEAR(l.F, 100 * kN, 1e-6);
  EXPECT_NEAR(l.H, 0.0, 1e-9);
}

// The inclined bracket of the hand check: φ = 10°, F = 100 kN, H = 20 kN,
// a = 245 mm, h = 100 mm, welded, HE 280 A column: x0 = 135 mm each side.
//   ax = 135 + 245 = 380 mm; z = 135 · tan 10° + 0 + 100 = 123.80 mm
//   N = -sin φ · F - cos φ · H = -0.17365 · 100 - 0.98481 · 20 = -37.06 kN
//   V = σ · (cos φ · F - sin φ · H) = σ · (98.48 - 3.47) = σ · 95.01 kN
//   M = H · z - F · ax = 20 · 0.12380 - 100 · 0.380 = -35.52 kNm
TEST_F(KonsoleLoadsTest, InclinedBracketMatchesTheHandCheckAndConvertsBack) {
  Hand_Bracket(KONSOLE_BOTH);
  for (KonsoleSide& s : d.part.side) s.system_angle = 10.0;
  const KonsoleLevers L = Konsole_Side_Levers(&d, 1);
  EXPECT_NEAR(L.ax, 380.0, 1e-9);
  EXPECT_NEAR(L.z, 123.80, 0.005);
  for (KonsoleSideLoads& s : d.loads.ultimate[0].side) s.F = 100 * kN, s.H = 20 * kN;
  Konsole_Convert_Loads(&d, 1, 0, nullptr);
  const KonsoleSideLoads& r = d.loads.ultimate[0].side[0];
  const KonsoleSideLoads& l = d.loads.ultimate[0].side[1];
  EXPECT_NEAR(r.N / kN, -37.06, 0.005);
  EXPECT_NEAR(r.V / kN, 95.01, 0.005);
  EXPECT_NEAR(r.M / kNm, -35.52, 0.005);
  EXPECT_NEAR(l.N / kN, -37.06, 0.005);
  EXPECT_NEAR(l.V / kN, -95.01, 0.005);
  EXPECT_NEAR(l.M / kNm, -35.52, 0.005);

  d.loads.representation = KONSOLE_LOADS_JOINT;
  for (KonsoleSideLoads& s : d.loads.ultimate[0].side) s.F = s.H = 0.0;
  Konsole_Convert_Loads(&d, 1, 0, nullptr);
  for (const KonsoleSideLoads& s : d.loads.ultimate[0].side) {
    EXPECT_NEAR(s.F, 100 * kN, 1e-9);
    EXPECT_NEAR(s.H, 20 * kN, 1e-9);
  }
}

// The levers of each case: bolted adds t_p to ax; the unhaunched axis of a
// haunched bracket takes z = z_s,b + h with no rotation.
TEST_F(KonsoleLoadsTest, LeversFollowTheSideAndTheAxisTheForcesReferTo) {
  Hand_Bracket(KONSOLE_BOTH);
  d.part.column.z_s = 120.0;  // an unsymmetric column: x0 150 right, 120 left
  KonsoleSide& r = d.part.side[0];
  KonsoleSide& l = d.part.side[1];
  Bolted(&r);  // t_p 20
  l.haunch = 1;
  l.system_angle = 8.0;
  struct Case {
    const char* what;
    int side, unhaunched;
    double ax, z, c, s;
  } cases[] = {
      {"right, bolted: 150 + 245 + 20", 0, 0, 415.0, 100.0, 1.0, 0.0},
      {"left, haunch, system axis", 1, 0, 365.0, 120.0 * std::tan(8.0 * std::numbers::pi / 180) + 100.0, std::cos(8.0 * std::numbers::pi / 180),
       std::sin(8.0 * std::numbers::pi / 180)},
      {"left, haunch, unhaunched axis: z_s,b 135 + 100", 1, 1, 365.0, 235.0, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    d.loads.unhaunched_axis = c.unhaunched;
    const KonsoleLevers L = Konsole_Side_Levers(&d, c.side);
    EXPECT_NEAR(L.ax, c.ax, 1e-9) << c.what;
    EXPECT_NEAR(L.z, c.z, 1e-9) << c.what;
    EXPECT_NEAR(L.c, c.c, 1e-12) << c.what;
    EXPECT_NEAR(L.s, c.s, 1e-12) << c.what;
  }
}

// Fatigue: N = -H, V = σ·F and back, without the rotation; only with the
// fatigue check on.
TEST_F(KonsoleLoadsTest, FatigueEntriesConvertWithoutTheInclination) {
  Hand_Bracket(KONSOLE_LEFT);
  d.part.side[1].system_angle = 10.0;
  Konsole_Alloc_Load_Cases(&d, 2, 1);
  d.loads.fatigue[1].side[1].F = 50 * kN;
  d.loads.fatigue[1].side[1].H = 10 * kN;
  Konsole_Convert_Loads(&d, 0, 1, nullptr);
  EXPECT_EQ(d.loads.fatigue[1].side[1].V, 0.0);  // the check is off
  d.fatigue_check = 1;
  Konsole_Convert_Loads(&d, 0, 1, nullptr);
  const KonsoleSideLoads& f = d.loads.fatigue[1].side[1];
  const KonsoleLevers L = Konsole_Side_Levers(&d, 1);
  EXPECT_DOUBLE_EQ(f.N, -10 * kN);
  EXPECT_DOUBLE_EQ(f.V, -50 * kN);
  EXPECT_NEAR(f.M, 10 * kN * L.z - 50 * kN * L.ax, 1e-6);
  EXPECT_EQ(d.loads.fatigue[1].side[0].V, 0.0);  // the right side is not there
  d.loads.representation = KONSOLE_LOADS_JOINT;
  d.loads.fatigue[1].side[1].F = d.loads.fatigue[1].side[1].H = 0.0;
  Konsole_Convert_Loads(&d, 0, 1, nullptr);
  EXPECT_DOUBLE_EQ(f.F, 50 * kN);
  EXPECT_DOUBLE_EQ(f.H, 10 * kN);
}

}  // namespace
