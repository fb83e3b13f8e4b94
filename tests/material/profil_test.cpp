// Section values by name from the profile file: the build's generated PROFIL
// and small fixture files.

#include "material/profil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "material/profcat.h"
#include "material/profser.h"
#include "material_fixtures.h"
#include "platform/platform_test.h"

namespace {

// Names are looked up here through the same calls the program uses, and the DATA variable decides
// which PROFIL answers them. The fixture points DATA at the build's generated folder before each
// test and clears what earlier tests left in the profile modules. Tests that need a small, broken
// or absent file redirect or unset DATA themselves. The two helpers after the fixture read the
// generated file directly, so that the numbers and names the look-up returns are checked against
// the file's own order.
const std::string kGenerated = std::string(JC_BINARY_DIR) + "/data";

class ProfilFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Reset_Profile_Modules();
    Platform_Log_Mute(1);
    // The catalogue switch and the test for the tool hold for a run; each
    // test starts as a run does.
    Profile_Catalogue_Reset();
    setenv("DATA", kGenerated.c_str(), 1);
    // EXEC outlives a test, and the catalogue tests set it; without it the tool is not found and
    // PROFIL answers instead of the catalogue.
    unsetenv("EXEC");
  }
  // Gives the record's number, counted from 1, or 0 when the name is not found; values_ and tag_
  // are overwritten either way.
  int Look_Up(const char* name) { return Profil_Values_By_Name(name, values_, tag_); }
  float values_[PROFIL_VALUE_COUNT];
  char tag_[5];
};

long Generated_Record_Count() {
  long n = 0;
  FILE* f = Profil_Open_File(kGenerated.c_str(), &n);
  if (f) std::fclose(f);
  return n;
}

// Record numbers start at 1, so record 3 begins at 2 * PROFIL_RECORD_SIZE. A short read gives an
// empty name.
std::string Generated_Name(long number) {
  FILE* f = std::fopen((kGenerated + "/PROFIL").c_str(), "rb");
  char rec[16] = {};
  if (f) {
    std::fseek(f, (number - 1) * PROFIL_RECORD_SIZE, SEEK_SET);
    if (std::fread(rec, 1, 16, f) != 16) rec[0] = '\0';
    std::fclose(f);
  }
  std::string s(rec, 15);
  // The length 2 keeps the NUL in the search set; a name that fills all 15 characters has neither
  // stop and is kept whole.
  return s.substr(0, s.find_first_of(std::string(" \0", 2)));
}

TEST_F(ProfilFile, FirstAndLastRecordAreFoundAtTheirNumbers) {
  long n = Generated_Record_Count();
  ASSERT_GT(n, 2000);
  EXPECT_EQ(Generated_Name(1), "1/2I300");
  EXPECT_EQ(Generated_Name(n), "½IPE200");
  EXPECT_EQ(Look_Up("1/2I300"), 1);
  EXPECT_STREQ(tag_, "   T");
  EXPECT_EQ(Look_Up("½IPE200"), n);
}

TEST_F(ProfilFile, EveryRecordIsFoundByTheBisection) {
  long n = Generated_Record_Count();
  std::string failed;
  // The number must match too, so two records of the same name would fail: one look-up cannot
  // return both numbers.
  for (long k = 1; k <= n; ++k) {
    std::string name = Generated_Name(k);
    if (Look_Up(name.c_str()) != k) failed += name + " ";
  }
  EXPECT_EQ(failed, "");
}

TEST_F(ProfilFile, SecondIdenticalLookUpReadsTheFileOnce) {
  int k = Look_Up("IPE300");
  ASSERT_GT(k, 0);
  float first[PROFIL_VALUE_COUNT];
  std::memcpy(first, values_, sizeof first);
  // Without the file only the remembered answer can give the values.
  std::string empty = Make_Temp_Folder("profil_none");
  setenv("DATA", empty.c_str(), 1);
  // Cleared so that the comparison below proves the values were written again, not just left over.
  std::memset(values_, 0, sizeof values_);
  EXPECT_EQ(Look_Up("IPE300"), k);
  EXPECT_EQ(std::memcmp(first, values_, sizeof first), 0);
  // An unsuccessful look-up forgets it.
  EXPECT_EQ(Look_Up("IPE330"), 0);
  EXPECT_EQ(Look_Up("IPE300"), 0);
  Remove_Folder(empty);
}

TEST_F(ProfilFile, MissingNameIsReportedNotFound) {
  for (const char* name : {"DIL100", "M100X100X19.3", "T20", "", "   ", "ZZZZ", "0"}) {
    // A leftover value that the failed look-up has to overwrite with 0.
    values_[3] = 1.0f;
    EXPECT_EQ(Look_Up(name), 0) << name;
    EXPECT_STREQ(tag_, "ERR") << name;
    EXPECT_EQ(values_[3], 0.0f) << name;
    EXPECT_EQ(Profile_Catalogue_Values(name), nullptr) << name;
  }
}

TEST_F(ProfilFile, OnlyTheWholeNameMatches) {
  // HE200 begins HE200A, HE200AA, HE200B and HE200M; IPE20 begins IPE200.
  for (const char* name : {"HE200", "IPE20", "IPE2000", "R88.9X5", "HE200A1", "MSH100X100X10.0X"}) {
    EXPECT_EQ(Look_Up(name), 0) << name;
    EXPECT_EQ(Profile_Catalogue_Values(name), nullptr) << name;
  }
}

TEST_F(ProfilFile, BlanksAreRemovedAndLetterCaseIgnored) {
  int k = Look_Up("HE200A");
  ASSERT_GT(k, 0);
  EXPECT_EQ(Look_Up("HE 200 A"), k);
  EXPECT_EQ(Look_Up(" he200a "), k);
  ProfileLookupValues* v = Profile_Catalogue_Values("  He 200 a");
  ASSERT_NE(v, nullptr);
  // The name comes back as stored, not as asked for: 6 letters padded with blanks to 15.
  EXPECT_STREQ(v->name, "HE200A         ");
  EXPECT_EQ(v->tag, 'D');
  // Fills values_ again while v is still held, so v must survive a look-up by the other call.
  Look_Up("HE200A");
  for (int i = 0; i < 27; ++i) EXPECT_EQ(v->values[i], values_[i]) << i;
  EXPECT_FLOAT_EQ(v->values[0], 19.0f);  // h of HE 200 A in cm
}

TEST_F(ProfilFile, RecordCountComesFromTheFileSize) {
  std::string dir = Make_Temp_Folder("profil_small");
  setenv("DATA", dir.c_str(), 1);
  Write_Profil_Fixture(dir + "/PROFIL", {{"A1", {1.0f}, "   D"}, {"B2", {2.0f}, "   U"}, {"C3", {3.0f}, "   L"}});
  EXPECT_EQ(Look_Up("A1"), 1);
  EXPECT_EQ(Look_Up("C3"), 3);
  EXPECT_EQ(values_[0], 3.0f);
  EXPECT_EQ(Look_Up("B2"), 2);
  EXPECT_STREQ(tag_, "   U");
  // B is only the start of B2, and D4 sorts behind the last record.
  EXPECT_EQ(Look_Up("B"), 0);
  EXPECT_EQ(Look_Up("D4"), 0);
  Remove_Folder(dir);
}

TEST_F(ProfilFile, FileOfBrokenLengthIsReportedDamaged) {
  std::string dir = Make_Temp_Folder("profil_broken");
  setenv("DATA", dir.c_str(), 1);
  // The 7 stray bytes leave a size that is no whole number of records, so even the intact A1 is
  // refused.
  Write_Profil_Fixture(dir + "/PROFIL", {{"A1", {1.0f}, "   D"}, {"R88.9X5.0", {8.89f}, "   K"}}, 7);
  EXPECT_EQ(Look_Up("A1"), 0);
  EXPECT_EQ(Profile_Catalogue_Values("A1"), nullptr);
  char name[16];
  Tube_Series_Name(25, 13, name);
  EXPECT_STREQ(name, " ??? ");
  int told = 0;
  for (const std::string& line : Platform_Log_Lines())
    if (line.find("beschädigt") != std::string::npos) ++told;
  EXPECT_EQ(told, 1);  // once, not at every look-up
  Remove_Folder(dir);
}

TEST_F(ProfilFile, WithoutDataFolderNothingIsFound) {
  unsetenv("DATA");
  EXPECT_EQ(Look_Up("IPE300"), 0);
  EXPECT_EQ(Profile_Catalogue_Values("IPE300"), nullptr);
  // A missing folder is no damage: unlike a broken file it leaves no line in the log.
  EXPECT_TRUE(Platform_Log_Lines().empty());
}

// The class comes from the letters alone: DIL100 and T20 have one although the generated file
// lacks them. One letter may not settle it: QR100 is 4 but QX100 is 0, and RR100X50 is 4 but
// R88.9X5.0 is 7.
TEST(ProfilSectionClass, ByTheFirstLetters) {
  Reset_Profile_Modules();
  unsetenv("EXEC");
  struct Case {
    const char* name;
    int cls;
  } cases[] = {{"IPE300", 1}, {"HE200A", 1}, {"DIL100", 1}, {"S75X60X8.5", 1}, {"W130X130X23.8", 1},
               {"T20", 2},    {"1/2I300", 2}, {"½IPE200", 2}, {"U100", 3},      {"C150X51X12.2", 3},
               {"MSH40X40X2.6", 4}, {"QR100", 4}, {"qr100", 4}, {"QX100", 0},   {"RR100X50", 4},
               {"RO88.9", 7},  {"R88.9X5.0", 7}, {"L100X10", 5}, {"Z100", 6},    {"FL100X10", 11},
               {"ipe300", 1},  {"X1", 0},       {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Profil_Section_Class_Of_Name(c.name), c.cls) << c.name;
  EXPECT_EQ(Profil_Section_Class_Of_Name(nullptr), 0);
}

TEST_F(ProfilFile, RegistryKeepsEachNameOnce) {
  int key = Profil_Register("IPE300");
  EXPECT_EQ(key, 0x20001);
  EXPECT_EQ(Profil_Register(" IPE300 "), key);
  // A name without data gets no key and uses up no number, so the next one is 0x20002.
  EXPECT_EQ(Profil_Register("DIL100"), 0);
  int second = Profil_Register("L100X10");
  EXPECT_EQ(second, 0x20002);
  float v[40];
  int cls = 0;
  char name[10];
  ASSERT_EQ(Profil_Registry_By_Key(second, v, 40, &cls, name, sizeof name), 1);
  EXPECT_EQ(cls, PROFIL_CLASS_ANGLE);
  EXPECT_STREQ(name, "L100X10");
  EXPECT_FLOAT_EQ(v[0], 10.0f);
  // The caller's 40 places exceed the 35 values of a record; the rest is filled with 0.
  EXPECT_EQ(v[39], 0.0f);
  EXPECT_EQ(Profil_Registry_By_Name("IPE300", v, 5, &cls), key);
  EXPECT_EQ(cls, PROFIL_CLASS_I);
  EXPECT_FLOAT_EQ(v[0], 30.0f);
  EXPECT_EQ(Profil_Registry_By_Key(0x20003, v, 5, &cls, name, sizeof name), 0);
  // HE200A is in the file but was not registered, and the registry does not fall back on the file.
  EXPECT_EQ(Profil_Registry_By_Name("HE200A", v, 5, &cls), 0);
}

}  // namespace
