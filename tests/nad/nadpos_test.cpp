// The set a position names in its input file, and the import of the
// parameters that positions of older program versions carried themselves.

#include "nad/nadpos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "nad/nad.h"
#include "nad/nadfile.h"
#include "nad_fixture.h"
#include "../quiet_log.h"

namespace {

using nadtest::Stream_With;
using nadtest::Write_File;
using nadtest::Written;

// What a position file holds before the national-annex part.
const std::string kJointData = "7V-OR3 Eingabe\n 3\n 1 2 3\n 300.0 12.5\n";

std::string Link(const std::string& name) { return kJointData + "\n\nACTIV_NADNAME\n«" + name + "»\n"; }

// The parameters of an entry of the old combined file or of an old position,
// in the older forms: the EN 1992 body, EN 1993 form A with its group, the
// EN 1995 block and the load-factor table after its key word. gamma_M1 and the
// persistent gamma_G,sup tell the sets apart; everything else stays at the
// recommended values (EN 1990 Tables A1.1 and A1.2(B): gamma_G 1.35/1.00,
// gamma_Q 1.50, psi of category A 0.7/0.5/0.3).
struct OldParameters {
  double gamma_M1 = 1.0;
  int ec3_group = 0;
  double gamma_G_sup = 1.35;
  double psi0_A = 0.7;
  std::string load_key = "Lastfaktoren 1";
};

std::string Load_Factor_Table(double gamma_G_sup, double psi0_A, int situations) {
  static const double kGamma[4][7][2] = {
      {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
      {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}}};
  static const double kPsi[12][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6},
                                     {0.7, 0.5, 0.3}, {0, 0, 0},       {0.5, 0.2, 0},   {0.7, 0.5, 0.2},
                                     {0.6, 0.2, 0},   {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};
  std::string text;
  char buf[64];
  for (int s = 0; s < situations; ++s) {
    for (int r = 0; r < 7; ++r) {
      double sup = (s == 0 && r == 0) ? gamma_G_sup : kGamma[s][r][0];
      std::snprintf(buf, sizeof buf, " %.2f %.2f\n", sup, kGamma[s][r][1]);
      text += buf;
    }
  }
  for (const auto& p : kPsi) {
    std::snprintf(buf, sizeof buf, " %.2f %.2f %.2f\n", &p == &kPsi[0] ? psi0_A : p[0], p[1], p[2]);
    text += buf;
  }
  return text;
}

std::string Old_Parameters(const OldParameters& p, int situations = 4) {
  NadEc2Block ec2;
  Nad_Ec2_Init(&ec2);
  NadEc3Block ec3;
  Nad_Ec3_Defaults(&ec3);
  ec3.part1.gamma_M1 = p.gamma_M1;
  NadEc5Block ec5;
  Nad_Ec5_Defaults(&ec5);
  std::string text = Written([&](FILE* f) { Nad_Ec2_Write(f, &ec2); }) + "\n";
  text += " EC3 Parameter\n " + std::to_string(p.ec3_group) + "\n";
  text += Written([&](FILE* f) { Nad_Ec3_Write(f, &ec3); }) + "\n";
  text += " EC5 Parameter\n" + Written([&](FILE* f) { Nad_Ec5_Write(f, &ec5); }) + "\n";
  if (!p.load_key.empty()) text += " " + p.load_key + "\n" + Load_Factor_Table(p.gamma_G_sup, p.psi0_A, situations);
  return text;
}

std::string Old_Entry(int id, const std::string& name, const OldParameters& p, int situations = 4) {
  return "#NAD " + std::to_string(id) + " «" + name + "»\n" + Old_Parameters(p, situations);
}

std::string Old_Position(const OldParameters& p) { return kJointData + "ACTIV_NAD_EC2\n" + Old_Parameters(p); }

class PositionSet : public nadtest::Folders {
 protected:
  void SetUp() override {
    nadtest::Folders::SetUp();
    Nad_Reset_Legacy_Sets();
    Install_Shipped_Sets();
  }
  void TearDown() override {
    Nad_Reset_Legacy_Sets();
    nadtest::Folders::TearDown();
  }
  // Reads a position the way the main program does.
  static int Read_Position(const std::string& text) {
    FILE* f = Stream_With(text);
    int result = Nad_Activate_Position_Set(f);
    std::fclose(f);
    return result;
  }
  void Old_File(const std::string& text) { Write_File(dram_ + "/NADs-EC2.DEF", text); }
  int User_Set_Files() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dram_ + "/NADS"))
      n += e.path().extension() == ".NAD";
    return n;
  }
  // A user set of its own, with the given gamma_M1.
  void User_Set(int n, const char* name, int id, double gamma_M1) {
    auto set = std::make_unique<NadSet>();
    Nad_Set_Defaults(set.get());
    set->id = id;
    std::snprintf(set->name, sizeof set->name, "%s", name);
    set->ec3.part1.gamma_M1 = gamma_M1;
    std::filesystem::create_directories(dram_ + "/NADS");
    ASSERT_EQ(Nad_Write_Set_File((dram_ + "/NADS/" + std::to_string(n) + ".NAD").c_str(), set.get()), 1);
  }
};

// ---------------------------------------------------------------------------
// The link of a position written by this program

TEST_F(PositionSet, TheLinkNamesTheSetToActivate) {
  struct Case {
    const char* what;
    std::string file;
    bool warned;
  } cases[] = {
      {"Deutschland", Link("Deutschland"), false},
      {"empty name", Link(""), false},
      {"no link at all", kJointData, false},
      {"not installed", Link("Atlantis"), true},
  };
  for (const Case& c : cases) {
    Nad_Activate_Set("EC-Standardparameter");
    Platform_Log_Clear();
    Read_Position(c.file);
    EXPECT_STREQ(Nad_Active_Name(), "Deutschland") << c.what;
    // DIN EN 1993-1-1/NA, NDP 6.1(1): gamma_M1 = 1.10, so the German file is in force.
    EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.10) << c.what;
    EXPECT_EQ(Log_Lines_With("MSG Warnung"), c.warned ? 1 : 0) << c.what;
    EXPECT_EQ(Log_Lines_With("MSG «Atlantis»"), c.warned ? 1 : 0) << c.what;
    EXPECT_EQ(Log_Lines_With("MSG «Deutschland»"), c.warned ? 1 : 0) << c.what;
  }
}

TEST_F(PositionSet, InBatchModeTheWarningGoesToTheLog) {
  g_batch_mode = 1;
  ProgramStreams streams;
  testing::internal::CaptureStderr();
  Read_Position(Link("Atlantis"));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  EXPECT_NE(log.find(reinterpret_cast<const char*>(u8"NAD: «Atlantis»")), std::string::npos) << log;
  EXPECT_NE(log.find(reinterpret_cast<const char*>(u8"NAD: «Deutschland»")), std::string::npos) << log;
  EXPECT_EQ(Log_Lines_With("MSG"), 0);
}

TEST_F(PositionSet, ALinkWrittenAndReadBackActivatesTheSameSet) {
  User_Set(1, "Büro", 7, 1.05);
  struct Case {
    const char* name;
    double gamma_M1;
    int user_defined;
  } cases[] = {{"Büro", 1.05, 1}, {"Deutschland", 1.10, 0}, {"EC-Standardparameter", 1.0, 0}};
  for (const Case& c : cases) {
    Nad_Activate_Set(c.name);
    std::string file = kJointData + Written([](FILE* f) { Nad_Write_Position_Link(f); });
    EXPECT_EQ(file, Link(c.name)) << c.name;

    // A new run reads the position.
    Nad_Reset_Module_State();
    Nad_Reset_Legacy_Sets();
    Platform_Log_Clear();
    Read_Position(file);
    EXPECT_STREQ(Nad_Active_Name(), c.name);
    EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, c.gamma_M1) << c.name;
    EXPECT_EQ(Nad_Active_Set()->user_defined, c.user_defined) << c.name;
    EXPECT_EQ(Log_Lines_With("MSG"), 0) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Old positions and the old combined file

TEST_F(PositionSet, OldCombinedFileIsReadOnceIntoTheKnownSets) {
  OldParameters two;
  two.gamma_M1 = 1.1;
  two.gamma_G_sup = 1.4;
  OldParameters three;
  three.gamma_M1 = 1.15;
  three.gamma_G_sup = 1.45;
  three.load_key = "Lastfaktoren 0";  // only the persistent situation
  std::string long_name(30, 'x');
  Old_File(Old_Entry(3, "Eins", {}) + "#NAD\n 18 «Deutschland»\n" + Old_Parameters(two) +
           Old_Entry(5, long_name, three, 1));
  ASSERT_EQ(Nad_Legacy_Set_Count(), 4);
  struct Expect {
    int id, kind;
    std::string name;
    double gamma_M1, gamma_G_sup;
  } expected[] = {{19, NAD_LEGACY_BUILTIN, "EC-Standardparameter", 1.0, 1.35},
                  {3, NAD_LEGACY_OLD_FILE, "Eins", 1.0, 1.35},
                  {18, NAD_LEGACY_OLD_FILE, "Deutschland", 1.1, 1.4},
                  {5, NAD_LEGACY_OLD_FILE, std::string(25, 'x'), 1.15, 1.45}};
  for (int i = 0; i < 4; ++i) {
    const NadLegacySet* e = Nad_Legacy_Set_Entry(i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->id, expected[i].id) << i;
    EXPECT_EQ(e->kind, expected[i].kind) << i;
    EXPECT_EQ(e->name, expected[i].name) << i;
    EXPECT_DOUBLE_EQ(e->ec3.part1.gamma_M1, expected[i].gamma_M1) << i;
    EXPECT_DOUBLE_EQ(e->gamma[0][0][0], expected[i].gamma_G_sup) << i;
  }
  EXPECT_EQ(Nad_Legacy_Set_Entry(4), nullptr);
  // Before any old position, the set of id 18 is the current one.
  EXPECT_STREQ(Nad_Legacy_Set_Name(), "Deutschland");
  // A second look reads nothing again.
  EXPECT_EQ(Nad_Legacy_Set_Count(), 4);
}

TEST_F(PositionSet, LoadFactorTablesOfEveryOldForm) {
  // Fixture values 1.23 (first gamma) and 0.65 (first psi) tell whether the
  // table was read, and whether the psi triples were found after the gammas
  // of the situations the form holds.
  struct Case {
    const char* key;
    int situations;
    double persistent, psi0;
  } cases[] = {
      {"Lastfaktoren 1", 4, 1.23, 0.65},
      {"Lastfaktoren", 4, 1.23, 0.65},  // no count: all four situations
      {"Lastfaktoren 0", 1, 1.23, 0.65},
      {"Lastfaktor 1", 4, 1.35, 0.7},  // not the key word: defaults
  };
  for (const Case& c : cases) {
    Nad_Reset_Legacy_Sets();
    OldParameters p;
    p.gamma_G_sup = 1.23;
    p.psi0_A = 0.65;
    p.load_key = c.key;
    Old_File(Old_Entry(3, "Eins", p, c.situations) + Old_Entry(4, "Zwei", {}));
    ASSERT_EQ(Nad_Legacy_Set_Count(), 3) << c.key;
    const NadLegacySet* e = Nad_Legacy_Set_Entry(1);
    EXPECT_DOUBLE_EQ(e->gamma[0][0][0], c.persistent) << c.key;
    EXPECT_DOUBLE_EQ(e->psi[0][0], c.psi0) << c.key;
    EXPECT_STREQ(Nad_Legacy_Set_Entry(2)->name, "Zwei") << c.key;
  }
}

TEST_F(PositionSet, AnOldPositionEqualToAnEntryActivatesItsConvertedSet) {
  OldParameters p1, p2, p3;
  p1.gamma_M1 = 1.05;
  p2.gamma_M1 = 1.1;
  p2.gamma_G_sup = 1.4;
  p3.gamma_M1 = 1.15;
  Old_File(Old_Entry(3, "Eins", p1) + Old_Entry(5, "Zwei", p2) + Old_Entry(7, "Drei", p3));
  for (int reading = 1; reading <= 2; ++reading) {
    Read_Position(Old_Position(p2));
    EXPECT_STREQ(Nad_Legacy_Set_Name(), "Zwei") << reading;
    EXPECT_STREQ(Nad_Active_Name(), "Zwei") << reading;
    EXPECT_EQ(Nad_Active_Set()->user_defined, 1) << reading;
    EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.1) << reading;
    EXPECT_DOUBLE_EQ(Nad_Ec0_Parameters()->building_gamma[0][0][0], 1.4) << reading;
    // The three entries became user sets 1 to 3, once.
    EXPECT_EQ(User_Set_Files(), 3) << reading;
    EXPECT_EQ(Nad_Set_List_Count(), 5) << reading;
    // Nothing was added to the known sets, and the set in force is the
    // position's own: no warning.
    EXPECT_EQ(Nad_Legacy_Set_Count(), 4) << reading;
    EXPECT_EQ(Log_Lines_With("MSG"), 0) << reading;
  }
  int id = 0, file = 0;
  EXPECT_STREQ(Nad_Set_List_Entry(3, &id, &file), "Zwei");
  EXPECT_EQ(id, 5);
  EXPECT_EQ(file, 2);
}

TEST_F(PositionSet, AnOldPositionWithParametersOfItsOwnIsComputedWithGermanyAndWarned) {
  OldParameters own;
  own.gamma_M1 = 1.2;
  for (int reading = 1; reading <= 2; ++reading) {
    Platform_Log_Clear();
    Read_Position(Old_Position(own));
    EXPECT_STREQ(Nad_Legacy_Set_Name(), "lokale Definitionen") << reading;
    EXPECT_STREQ(Nad_Active_Name(), "Deutschland") << reading;
    // The local set is added by the first reading only.
    EXPECT_EQ(Nad_Legacy_Set_Count(), 2) << reading;
    EXPECT_EQ(Log_Lines_With("MSG Warnung"), 1) << reading;
    EXPECT_EQ(Log_Lines_With("MSG «Deutschland»"), 1) << reading;
  }
  const NadLegacySet* local = Nad_Legacy_Set_Entry(1);
  EXPECT_EQ(local->kind, NAD_LEGACY_LOCAL);
  EXPECT_EQ(local->id, NAD_LEGACY_LOCAL_ID);
  EXPECT_DOUBLE_EQ(local->ec3.part1.gamma_M1, 1.2);

  // In batch mode the same warning goes to the log.
  g_batch_mode = 1;
  Platform_Log_Clear();
  ProgramStreams streams;
  testing::internal::CaptureStderr();
  Read_Position(Old_Position(own));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(reinterpret_cast<const char*>(u8"NAD: «Deutschland»")), std::string::npos) << log;
  EXPECT_EQ(Log_Lines_With("MSG"), 0);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
}

TEST_F(PositionSet, NationalRulesLinkToTheFirstSetWithThemWhenNoSetIsEqual) {
  OldParameters germany, austria, position;
  germany.gamma_M1 = 1.1;
  germany.ec3_group = 1;
  austria.gamma_M1 = 1.0;
  austria.ec3_group = 1;
  position.gamma_M1 = 1.3;
  position.ec3_group = 2;
  Old_File(Old_Entry(3, "Eins", {}) + Old_Entry(18, "Deutschland", germany) + Old_Entry(4, "Österreich", austria));
  Read_Position(Old_Position(position));
  EXPECT_STREQ(Nad_Legacy_Set_Name(), "Deutschland");
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  EXPECT_EQ(Nad_Legacy_Set_Count(), 4);
  // Its own gamma_M1 1.30 is not the 1.10 now in force.
  EXPECT_EQ(Log_Lines_With("MSG Warnung"), 1);
  EXPECT_EQ(Log_Lines_With("MSG «Deutschland»"), 1);

  // A set with equal values wins, wherever it stands in the list.
  Platform_Log_Clear();
  FILE* f = Stream_With(Old_Position(austria));
  EXPECT_EQ(Nad_Read_Legacy_Link(f), 1);
  std::fclose(f);
  EXPECT_STREQ(Nad_Legacy_Set_Name(), "Österreich");
}

TEST_F(PositionSet, AnOldPositionWithRecommendedValuesTakesTheStandardSet) {
  // Without its load-factor table the position keeps the standard load
  // factors, which are those of the built-in set.
  OldParameters recommended;
  recommended.load_key = "";
  Read_Position(Old_Position(recommended));
  EXPECT_STREQ(Nad_Legacy_Set_Name(), "EC-Standardparameter");
  EXPECT_STREQ(Nad_Active_Name(), "EC-Standardparameter");
  EXPECT_EQ(Nad_Legacy_Set_Count(), 1);
  EXPECT_EQ(Log_Lines_With("MSG"), 0);
}

TEST_F(PositionSet, WithoutAnOldFileOnlyTheStandardSetIsKnown) {
  EXPECT_STREQ(Nad_Legacy_Set_Name(), "EC-Standardparameter");
  EXPECT_EQ(Nad_Legacy_Set_Count(), 1);
  // A position of this program has no old block.
  FILE* f = Stream_With(Link("Deutschland"));
  EXPECT_EQ(Nad_Read_Legacy_Link(f), 0);
  std::fclose(f);
  EXPECT_EQ(Nad_Read_Legacy_Link(nullptr), 0);
  EXPECT_EQ(Nad_Legacy_Set_Count(), 1);
}

}  // namespace
