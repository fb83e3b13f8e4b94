#include "nad/nadfile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "core/codepage.h"
#include "nad/nad.h"
#include "nad_fixture.h"
#include "../quiet_log.h"

namespace {

using nadtest::Read_File;
using nadtest::Write_File;

// A set file text with the EN 1993 section of the given gamma_M1.
std::string Set_Text(int id, const std::string& name, int group, double gamma_M1) {
  char part1[200];
  std::snprintf(part1, sizeof part1, " 5 1.0 %.2f 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n 1 2 3 4 5 6 7 8 9 10\n",
                gamma_M1);
  return "NAD/Version 1\n\n " + std::to_string(id) + " «" + name + "» " + std::to_string(group) +
         "\n\n\n#EC3\n EC3-1 Parameter\n" + part1 +
         " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n";
}

class SetFiles : public nadtest::Folders {
 protected:
  void User_Set(int n, const std::string& text) { Write_File(dram_ + "/NADS/" + std::to_string(n) + ".NAD", text); }
};

TEST_F(SetFiles, GermanySetFromItsShippedFile) {
  Install_Shipped_Sets();
  const NadEc3Block* ec3 = Nad_Ec3_Parameters();
  ASSERT_NE(ec3, nullptr);
  // DIN EN 1993-1-1/NA, NDP 6.1(1): gamma_M1 = 1.10.
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M1, 1.10);
  EXPECT_NE(Nad_Active_Group(), 0);
  EXPECT_NE(ec3->group, 0);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  EXPECT_STREQ(Nad_Active_Display_Name(), "Deutschland");
  EXPECT_EQ(Nad_Active_Flag_Index(), 18);
  EXPECT_EQ(Log_Lines_With("Lesefehler"), 0);
}

TEST_F(SetFiles, WithoutTheGermanFileTheStandardSetIsInForceUnderItsOwnName) {
  Install_Shipped_Sets();
  std::filesystem::remove(data_ + "/NAD/Deutschland.NAD");
  const NadEc3Block* ec3 = Nad_Ec3_Parameters();
  // Recommended values, EN 1993-1-1 6.1(1) Note 2B.
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M1, 1.0);
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M2, 1.25);
  EXPECT_EQ(Nad_Active_Group(), 0);
  EXPECT_STREQ(Nad_Active_Name(), "EC-Standardparameter");
  // The printout's annex line names the set that failed and its file.
  EXPECT_EQ(std::string(Nad_Active_Display_Name()),
            "EC-Standardparameter (NAD «Deutschland» nicht geladen: " + data_ +
                "/NAD/Deutschland.NAD: Datei nicht vorhanden)");
  EXPECT_EQ(Nad_Active_Flag_Index(), 19);
  // The person is told which set failed, and where it was looked for.
  EXPECT_EQ(Log_Lines_With(data_ + "/NAD/Deutschland.NAD: Datei nicht vorhanden."), 1);
  EXPECT_EQ(Log_Lines_With("MSG Lesefehler"), 1);
  EXPECT_EQ(Log_Lines_With("«Deutschland» kann nicht geladen werden"), 1);
}

TEST_F(SetFiles, InBatchModeTheFailureGoesToTheLogNotToABox) {
  ProgramStreams streams;
  g_batch_mode = 1;
  testing::internal::CaptureStderr();
  Nad_Activate_Set("Deutschland");
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_STREQ(Nad_Active_Name(), "EC-Standardparameter");
  EXPECT_NE(log.find(reinterpret_cast<const char*>(u8"NAD: Das NAD «Deutschland» kann nicht geladen werden.")), std::string::npos) << log;
  EXPECT_EQ(Log_Lines_With("MSG"), 0);

  // So does the warning about a linked set that is not installed.
  Install_Shipped_Sets();
  testing::internal::CaptureStderr();
  Nad_Activate_Set("Atlantis");
  log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(reinterpret_cast<const char*>(u8"NAD: «Atlantis»")), std::string::npos) << log;
  EXPECT_NE(log.find(reinterpret_cast<const char*>(u8"NAD: «Deutschland»")), std::string::npos) << log;
  EXPECT_EQ(Log_Lines_With("MSG"), 0);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
}

TEST_F(SetFiles, TheListStopsAtItsTableSize) {
  for (int n = 1; n <= 305; ++n) User_Set(n, " \n " + std::to_string(n) + " «Satz " + std::to_string(n) + "»\n");
  Nad_Load_Set_List();
  ASSERT_EQ(Nad_Set_List_Count(), NAD_SET_LIST_SIZE);
  int file = 0;
  EXPECT_STREQ(Nad_Set_List_Entry(NAD_SET_LIST_SIZE - 1, nullptr, &file), "Satz 298");
  EXPECT_EQ(file, 298);
}

TEST_F(SetFiles, ListHoldsTheShippedSetsAndUserSetsUpToTheFirstGap) {
  User_Set(1, Set_Text(3, "Österreich", 1, 1.0));
  User_Set(2, Set_Text(7, "Büro", 0, 1.05));
  User_Set(4, Set_Text(9, "Verloren", 0, 1.0));
  EXPECT_STREQ(Nad_Load_Set_List(), "Deutschland");
  ASSERT_EQ(Nad_Set_List_Count(), 4);
  struct Entry {
    const char* name;
    int id, file;
  } expected[] = {{"EC-Standardparameter", 19, 0}, {"Deutschland", 18, 0}, {"Österreich", 3, 1}, {"Büro", 7, 2}};
  for (int i = 0; i < 4; ++i) {
    int id = -1, file = -1;
    EXPECT_STREQ(Nad_Set_List_Entry(i, &id, &file), expected[i].name);
    EXPECT_EQ(id, expected[i].id);
    EXPECT_EQ(file, expected[i].file);
  }
  EXPECT_EQ(Nad_Set_List_Entry(4, nullptr, nullptr), nullptr);

  // A user set is loaded from its own file and shown as user defined.
  Nad_Activate_Set("Büro");
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.05);
  EXPECT_EQ(Nad_Active_Set()->user_defined, 1);
  EXPECT_STREQ(Nad_Active_Display_Name(), "Büro (benutzerdefiniert)");
  EXPECT_EQ(Nad_Active_Flag_Index(), 7);
}

TEST_F(SetFiles, AnUnknownNameActivatesGermanyWithAWarning) {
  Install_Shipped_Sets();
  EXPECT_EQ(Nad_Activate_Set("Atlantis"), 0);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.10);
  EXPECT_EQ(Log_Lines_With("MSG Warnung"), 1);
  EXPECT_EQ(Log_Lines_With("MSG «Atlantis»"), 1);
  EXPECT_EQ(Log_Lines_With("MSG «Deutschland»"), 1);
}

TEST_F(SetFiles, NullAndLocalNamesActivateGermanyQuietly) {
  Install_Shipped_Sets();
  for (const char* name : {(const char*)nullptr, "lokale Definitionen"}) {
    Nad_Activate_Set("EC-Standardparameter");
    Platform_Log_Clear();
    Nad_Activate_Set(name);
    EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
    EXPECT_EQ(Nad_Active_Group(), 1);
    EXPECT_TRUE(Platform_Log_Lines().empty());
  }
}

TEST_F(SetFiles, TheStandardEntryReadsTheFileNamedStandard) {
  Write_File(data_ + "/NAD/Standard.NAD", Set_Text(19, "EC-Standardparameter", 0, 1.07));
  Write_File(data_ + "/NAD/EC-Standardparameter.NAD", Set_Text(19, "Falsch", 0, 1.5));
  Nad_Activate_Set("EC-Standardparameter");
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.07);
  EXPECT_STREQ(Nad_Active_Name(), "EC-Standardparameter");
}

TEST_F(SetFiles, EachActivationStartsFromTheDefaults) {
  User_Set(1, Set_Text(3, "Eins", 2, 1.2));
  // Set two has no EN 1993 section: every value must be the default again.
  User_Set(2, "NAD/Version 1\n\n 4 «Zwei» 0\n");
  Nad_Activate_Set("Eins");
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.2);
  EXPECT_EQ(Nad_Ec3_Parameters()->group, 2);
  Nad_Activate_Set("Zwei");
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.0);
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.e0_elastic[0], 350);
  EXPECT_EQ(Nad_Ec3_Parameters()->group, 0);
  EXPECT_STREQ(Nad_Active_Name(), "Zwei");
}

TEST_F(SetFiles, SectionsInAnyOrderAndOtherPartsNeverFailASet) {
  std::string text = Set_Text(5, "Quer", 3, 1.15);
  size_t ec3 = text.find("#EC3");
  // EN 1999 first, EN 1993 in the middle, EN 1990 last, with data of their own.
  text = text.substr(0, ec3) + "#EC9\n 5\n 3\n 1.1 1.2 1.3\n\n\n" + text.substr(ec3) +
         "\n\n#EC0\n 7\n 1.35 1.5 0.7 0.5 0.3\n";
  User_Set(1, text);
  Nad_Activate_Set("Quer");
  EXPECT_STREQ(Nad_Active_Name(), "Quer");
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part8.gamma_Mu, 1.1);
  EXPECT_EQ(Nad_Ec3_Parameters()->group, 3);
  EXPECT_EQ(Nad_Ec9_Parameters()->group, 3);
  EXPECT_EQ(Nad_Active_Set()->damaged, 0);
  EXPECT_EQ(Log_Lines_With("MSG"), 0);
}

TEST_F(SetFiles, AShortSectionIsReportedAndMarkedDamaged) {
  std::string text = Set_Text(5, "Kurz", 1, 1.15);
  text = text.substr(0, text.find(" 1 2 3 4 5"));  // the file ends inside EN 1993-1-1
  User_Set(1, text);
  Nad_Activate_Set("Kurz");
  EXPECT_STREQ(Nad_Active_Name(), "Kurz");
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.15);
  EXPECT_STREQ(Nad_Active_Display_Name(), "Kurz (benutzerdefiniert) (beschädigt)");
  EXPECT_EQ(Log_Lines_With("«Kurz» ist beschädigt"), 1);
  EXPECT_EQ(Log_Lines_With("#EC3"), 1);

  // The same when the EN 1993-1-8 sub-block is missing before the next section.
  Platform_Log_Clear();
  text = Set_Text(5, "Kurz", 1, 1.15);
  text = text.substr(0, text.find(" EC3-8")) + "\n\n#EC5\n 1\n";
  User_Set(1, text);
  Nad_Activate_Set("Kurz");
  EXPECT_NE(Nad_Active_Set()->damaged, 0);
  EXPECT_EQ(Log_Lines_With("«Kurz» ist beschädigt"), 1);
}

TEST_F(SetFiles, AFileWithoutItsHeaderIsNotLoaded) {
  for (const char* text : {"Version 1\n\n 5 «Ohne» 1\n", "NAD/Version 1\n\n 5 Ohne 1\n", "NAD/Version 1\n\n 5 «Ohne»\n"}) {
    NadSet set;
    Nad_Set_Defaults(&set);
    FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    EXPECT_EQ(Nad_Read_Set(f, &set), 0) << text;
    std::fclose(f);
  }
  // Another version number in the first line reads like version 1.
  User_Set(1, "NAD/Version 7\n\n 6 «Sieben» 1\n");
  Nad_Activate_Set("Sieben");
  EXPECT_STREQ(Nad_Active_Name(), "Sieben");
  EXPECT_EQ(Nad_Active_Group(), 1);
}

TEST_F(SetFiles, LongNamesAreBoundedByTheirFields) {
  std::string long_name(150, 'N');
  User_Set(1, Set_Text(5, long_name, 1, 1.15));
  Nad_Load_Set_List();
  ASSERT_EQ(Nad_Set_List_Count(), 3);
  std::string listed = Nad_Set_List_Entry(2, nullptr, nullptr);
  EXPECT_EQ(listed, std::string(99, 'N'));
  // The header's name is cut to the record, and the values after it still read.
  NadSet set;
  Nad_Set_Defaults(&set);
  ASSERT_EQ(Nad_Load_Set(1, nullptr, &set), 1);
  EXPECT_EQ(std::string(set.name), std::string(27, 'N'));
  EXPECT_EQ(set.group, 1);
  EXPECT_DOUBLE_EQ(set.ec3.part1.gamma_M1, 1.15);
}

TEST_F(SetFiles, WriteAndReadBackGiveTheSameSet) {
  NadSet written;
  Nad_Set_Defaults(&written);
  written.id = 12;
  written.group = 2;
  std::snprintf(written.name, sizeof written.name, "%s", "Prüfset");
  written.ec3.part1.gamma_M1 = 1.1;
  written.ec3.part8.gamma_M7 = 1.2;
  ASSERT_EQ(Nad_Store_User_Set(1, &written), 1);
  NadSet read;
  Nad_Set_Defaults(&read);
  ASSERT_EQ(Nad_Load_Set(1, nullptr, &read), 1);
  EXPECT_EQ(read.id, 12);
  EXPECT_EQ(read.group, 2);
  EXPECT_STREQ(read.name, "Prüfset");
  EXPECT_EQ(read.user_defined, 1);
  written.ec3.group = 2;
  EXPECT_EQ(Nad_Ec3_Compare(&written.ec3, &read.ec3), 0);
  EXPECT_EQ(read.damaged, 0);
  // Nothing but the set file is left in the folder.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dram_ + "/NADS"))
    files += e.path().filename() != "NADs-EC2.state";
  EXPECT_EQ(files, 1);
  ASSERT_EQ(Nad_Store_User_Set(1, nullptr), 1);
  EXPECT_FALSE(std::filesystem::exists(dram_ + "/NADS/1.NAD"));
}

TEST_F(SetFiles, ShippedSetsCarryTheirAnnexValues) {
  Install_Shipped_Sets();
  NadSet standard, germany;
  Nad_Set_Defaults(&standard);
  Nad_Set_Defaults(&germany);
  ASSERT_EQ(Nad_Load_Set(0, "Standard", &standard), 1);
  ASSERT_EQ(Nad_Load_Set(0, "Deutschland", &germany), 1);
  EXPECT_EQ(standard.id, 19);
  EXPECT_EQ(standard.group, 0);
  EXPECT_STREQ(standard.name, "EC-Standardparameter");
  NadEc3Block defaults;
  Nad_Ec3_Defaults(&defaults);
  EXPECT_EQ(Nad_Ec3_Compare(&standard.ec3, &defaults), 0);

  EXPECT_EQ(germany.id, 18);
  EXPECT_NE(germany.group, 0);
  const NadEc3Part1Block& p = germany.ec3.part1;
  const NadEc3Part8Block& j = germany.ec3.part8;
  // DIN EN 1993-1-1/NA, NDP 6.1(1).
  EXPECT_DOUBLE_EQ(p.gamma_M0, 1.00);
  EXPECT_DOUBLE_EQ(p.gamma_M1, 1.10);
  EXPECT_DOUBLE_EQ(p.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(p.gamma_M2_acc, 1.15);
  // DIN EN 1993-1-8/NA, NDP 2.2(2).
  EXPECT_DOUBLE_EQ(j.gamma_M3, 1.25);
  EXPECT_DOUBLE_EQ(j.gamma_M3_ser, 1.10);
  EXPECT_DOUBLE_EQ(j.gamma_M4, 1.00);
  EXPECT_DOUBLE_EQ(j.gamma_M5, 1.00);
  EXPECT_DOUBLE_EQ(j.gamma_M6_ser, 1.00);
  EXPECT_DOUBLE_EQ(j.gamma_M7, 1.10);
  // Recommended elsewhere: EN 1993-1-5 5.1(2) eta 1.2, EN 1993-1-9 Table 3.1.
  EXPECT_DOUBLE_EQ(j.eta, 1.2);
  EXPECT_DOUBLE_EQ(j.gamma_Mf[3], 1.35);
}

TEST_F(SetFiles, WithoutDramOnlyTheShippedSetsAreListed) {
  Install_Shipped_Sets();
  unsetenv("DRAM");
  ProgramStreams streams;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Nad_Load_Set_List(), nullptr);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(err, Cp850_To_Utf8("NAD: Umgebungsvariable DRAM nicht gesetzt: keine eigenen Sätze der nationalen Anhänge\n"));
  EXPECT_EQ(Nad_Set_List_Count(), 2);
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.10);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
}

TEST_F(SetFiles, FindSectionStopsAtTheStopKeyWithoutMoving) {
  FILE* f = std::tmpfile();
  std::fputs("eins\n#NAD 2\n EC3 Parameter 7\n", f);
  std::rewind(f);
  char line[32];
  std::fgets(line, sizeof line, f);
  long at = std::ftell(f);
  int value = -1;
  EXPECT_EQ(Nad_Find_Section(f, " EC3 Parameter", "#NAD", &value), 2);
  EXPECT_EQ(std::ftell(f), at);
  EXPECT_EQ(Nad_Find_Section(f, " EC5", nullptr, &value), 0);
  EXPECT_EQ(std::ftell(f), at);
  EXPECT_EQ(Nad_Find_Section(f, " EC3 Parameter", nullptr, &value), 1);
  EXPECT_EQ(value, 7);
  std::fclose(f);
}

// Lines that begin otherwise are passed over; a line that only begins like
// the key, one cut by a zero byte, an overlong one and a line end of CR LF
// are told apart as whole lines.
TEST_F(SetFiles, FindSectionAmongLinesThatAlmostMatch) {
  FILE* f = std::tmpfile();
  const std::string text = std::string("eins\n EC3 Param\n EC3 Paramexer 3\n") + std::string(600, 'a') + "\n" +
                           std::string("\0 EC3 Parameter 4\n", 19) + "#NA\n EC3 Parameter 9\r\n#NAD 2\n" +
                           " EC5 Parameter 8" + std::string(600, 'x') + "\n";
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  int value = -1;
  EXPECT_EQ(Nad_Find_Section(f, " EC3 Parameter", "#NAD", &value), 1);
  EXPECT_EQ(value, 9);
  value = -1;
  EXPECT_EQ(Nad_Find_Section(f, " EC5 Parameter", nullptr, &value), 1);
  EXPECT_EQ(value, 8);
  std::rewind(f);
  const long at = std::ftell(f);
  EXPECT_EQ(Nad_Find_Section(f, " EC5 Parameter", "#NAD", &value), 2);
  EXPECT_EQ(std::ftell(f), at);
  EXPECT_EQ(Nad_Find_Section(f, " EC3 Parameter 4", nullptr, &value), 0);
  EXPECT_EQ(std::ftell(f), at);
  // A key with a carriage return is compared on the whole line.
  EXPECT_EQ(Nad_Find_Section(f, " EC3 Parameter 9\r", nullptr, &value), 0);
  std::fclose(f);
}

// One pass finds each key where a search from the start for it alone
// stops: the first line that begins with it, also behind a CR, a zero byte
// or an overlong line; -1 and the stream at its start for a missing one.
TEST_F(SetFiles, FindKeysInOnePassStopWhereEachSearchStops) {
  FILE* f = std::tmpfile();
  const std::string text = std::string("#EC9 zuerst\n 1 2\n#EC2\r\n") + std::string(700, 'b') + "#EC0\n" +
                           std::string("\0#EC3\n", 6) + "#EC3 spaet\n#EC2 zweimal\n#EC0\n 9\n";
  std::fwrite(text.data(), 1, text.size(), f);
  const char* const keys[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC9", "#EC3 sp"};
  long after[6];
  Nad_Find_Keys(f, keys, 6, after);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(keys[i]);
    if (Nad_Find_Key(f, keys[i], nullptr)) {
      EXPECT_EQ(after[i], std::ftell(f));
    } else {
      EXPECT_EQ(after[i], -1);
    }
  }
  EXPECT_EQ(after[3], -1);
  EXPECT_GT(after[0], after[2]);
  std::fclose(f);
}

// A pipe holding the bytes: a stream without a position, searched line by line.
FILE* Pipe_With(const std::string& bytes) {
  int fds[2];
  if (pipe(fds) != 0) return nullptr;
  const bool written = write(fds[1], bytes.data(), bytes.size()) == ssize_t(bytes.size());
  close(fds[1]);
  FILE* f = written ? fdopen(fds[0], "r") : nullptr;
  if (f == nullptr) close(fds[0]);
  return f;
}

std::string Rest_Of(FILE* f) {
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
  return s;
}

// A file is searched in one read of its rest: the key's line, the rest after
// the key, what is left to read and the end seen are those of a search line
// by line (a pipe's), and a key not found leaves the position as it was.
TEST_F(SetFiles, FindKeyLineInOneReadAsLineByLine) {
  const std::string pieces[] = {"#EC3",   "#EC3 7",     " EC3 Parameter 5", "#NAD 2", "",   "\r", "#EC",
                                "abc",    "#NAD",       std::string(600, 'a') + "#EC3", std::string("\0#EC3", 5),
                                "#EC3\r", " EC3 Param", std::string(520, ' ') + "x"};
  struct Keys {
    const char* key;
    const char* stop;
  } keys[] = {{"#EC3", "#NAD"}, {" EC3 Parameter", nullptr}, {"#EC3 7", "#EC3"}, {"", nullptr},
              {"#EC3", ""},     {"#NAD", "#EC"},            {"#EC3\r", nullptr}};
  std::mt19937 random(1218);
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> lines(0, 7);
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    for (int k = lines(random); k > 0; --k) text += pieces[pick(random)] + "\n";
    if (random() % 2 && !text.empty()) text.pop_back();
    const int skipped = int(random() % 3);
    for (const Keys& k : keys) {
      SCOPED_TRACE("key \"" + std::string(k.key) + "\", text \"" + text + "\"");
      FILE* f = nadtest::Stream_With(text);
      FILE* p = Pipe_With(text);
      ASSERT_NE(f, nullptr);
      ASSERT_NE(p, nullptr);
      char line[600];
      for (int i = 0; i < skipped; ++i) {
        (void)std::fgets(line, sizeof line, f);
        (void)std::fgets(line, sizeof line, p);
      }
      const long start = std::ftell(f);
      char got[64] = "?", want[64] = "?";
      const int found = Nad_Find_Key_Line(f, k.key, k.stop, got, sizeof got);
      EXPECT_EQ(found, Nad_Find_Key_Line(p, k.key, k.stop, want, sizeof want));
      EXPECT_STREQ(got, want);
      if (found == 1) {
        EXPECT_EQ(std::feof(f) != 0, std::feof(p) != 0);
        EXPECT_EQ(Rest_Of(f), Rest_Of(p));
      } else {
        EXPECT_EQ(std::ftell(f), start);
      }
      std::fclose(f);
      std::fclose(p);
    }
    if (HasFailure()) return;
  }
}

// The old combined file of earlier versions: one "#NAD" entry per set.
const char* kOldCombinedFile =
    "#NAD 3 «Alt-Eins»\n EC2 Parameter\n 1 1.5 1.15\n EC3 Parameter\n 1\n EC3-1 Parameter\n 0 1.0 1.1 1.25\n"
    " EC3-8 Parameter\n 1 1.3 1 1 1 1.1 1.1\n EC5 Parameter\n 1\n"
    "#NAD 4 «Alt-Zwei»\n EC3-8 Parameter\n 0\n 0 1.0 1.05 1.25\n 1.25 1 1 1 1.1 1.1\n"
    "#NAD\n 6 «Alt-Drei»\n EC3 Parameter\n 2\n EC3-1 Parameter\n 0 1.1 1.2 1.3\n";

class Split : public SetFiles {
 protected:
  std::string State() { return Read_File(dram_ + "/NADS/NADs-EC2.state"); }
};

TEST_F(Split, OldCombinedFileBecomesNumberedUserSetsOnce) {
  Write_File(dram_ + "/NADs-EC2.DEF", kOldCombinedFile);
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_EQ(State(), "complete\n");
  struct Expect {
    const char* name;
    int id;
    double gamma_M1;
  } sets[] = {{"Alt-Eins", 3, 1.1}, {"Alt-Zwei", 4, 1.05}, {"Alt-Drei", 6, 1.2}};
  for (int n = 1; n <= 3; ++n) {
    NadSet set;
    Nad_Set_Defaults(&set);
    ASSERT_EQ(Nad_Load_Set(n, nullptr, &set), 1) << n;
    EXPECT_STREQ(set.name, sets[n - 1].name);
    EXPECT_EQ(set.id, sets[n - 1].id);
    EXPECT_EQ(set.group, 0);
    EXPECT_DOUBLE_EQ(set.ec3.part1.gamma_M1, sets[n - 1].gamma_M1);
  }
  EXPECT_FALSE(std::filesystem::exists(dram_ + "/NADS/4.NAD"));

  // A second run leaves everything as it is.
  Write_File(dram_ + "/NADs-EC2.DEF", "#NAD 9 «Neu»\n");
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  Nad_Load_Set_List();
  EXPECT_EQ(Nad_Set_List_Count(), 5);
  EXPECT_STREQ(Nad_Set_List_Entry(2, nullptr, nullptr), "Alt-Eins");
}

TEST_F(Split, AnInterruptedSplitIsRepeated) {
  Write_File(dram_ + "/NADs-EC2.DEF", kOldCombinedFile);
  Write_File(dram_ + "/NADS/NADs-EC2.state", "running\n");
  Write_File(dram_ + "/NADS/1.NAD", "NAD/Ver");  // half written when it stopped
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_EQ(State(), "complete\n");
  Nad_Load_Set_List();
  EXPECT_EQ(Nad_Set_List_Count(), 5);
}

TEST_F(Split, AFolderOfAnEarlierVersionIsLeftAlone) {
  Write_File(dram_ + "/NADs-EC2.DEF", kOldCombinedFile);
  User_Set(1, Set_Text(8, "Eigenes", 0, 1.0));
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  Nad_Load_Set_List();
  ASSERT_EQ(Nad_Set_List_Count(), 3);
  EXPECT_STREQ(Nad_Set_List_Entry(2, nullptr, nullptr), "Eigenes");
}

// A user-data folder that does not exist yet is made with its set folder; one
// that cannot be made is named with the system's reason on standard error,
// nothing on standard output.
TEST_F(Split, TheUserDataFolderIsMadeOrWhyNotIsSaid) {
  Write_File(dram_ + "/plain-file", "x");
  struct Case {
    std::string dram;
    int error;
    std::string err;  // standard error
  } cases[] = {
      {dram_ + "/new/user", 0, ""},
      {dram_ + "/plain-file/user", 2,
       "NAD: Der Ordner der eigenen Sätze " + dram_ + "/plain-file/user/NADS kann nicht angelegt werden: Not a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dram);
    setenv("DRAM", c.dram.c_str(), 1);
    ProgramStreams streams;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Safeguard_Proper_Version(), c.error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Cp850_To_Utf8(c.err.c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(std::filesystem::is_directory(c.dram + "/NADS"), c.error == 0);
  }
}

TEST_F(Split, WithoutAnOldFileTheFolderIsMadeAndMarkedDone) {
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dram_ + "/NADS"));
  EXPECT_EQ(State(), "complete\n");
}

}  // namespace

namespace {

class PositionLink : public nadtest::Folders {};

TEST_F(PositionLink, NamesTheSetInForce) {
  nadtest::Write_File(dram_ + "/NADS/1.NAD", "NAD/Version 1\n\n 4 «Büro» 0\n");
  Nad_Activate_Set("Büro");
  FILE* f = std::tmpfile();
  Nad_Write_Position_Link(f, 0);
  std::rewind(f);
  char text[64] = {};
  std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  EXPECT_STREQ(text, "\n\nACTIV_NADNAME\n«Büro»\n");
}

}  // namespace

// One position's read prepares the set for the record's defaults and again
// for the position's link. The second takes the first set only while the
// read lasts and only when the same file under the same settings loaded
// cleanly: the next read sees the file as a fresh process would.
TEST_F(SetFiles, APositionReadPreparesItsSetOnceAndTheNextReadsItAfresh) {
  User_Set(2, Set_Text(4, "Zwei", 0, 1.05));
  struct Case {
    const char* why;
    void (*between)();
    const char* name;
    double gamma_M1;
  };
  const Case cases[] = {
      {"the same read", [] {}, "Eins", 1.2},
      {"another set", [] {}, "Zwei", 1.05},
      {"a new read", [] { Nad_End_Position_Read(); Nad_Begin_Position_Read(); }, "Eins", 1.3},
      {"after the read", [] { Nad_End_Position_Read(); }, "Eins", 1.3},
      {"another context", [] { Nad_Set_Standard_Context(0); }, "Eins", 1.3},
  };
  for (const Case& c : cases) {
    // "Eins" prepared within a read, then its file changed.
    Nad_End_Position_Read();
    Nad_Set_Standard_Context(1);
    User_Set(1, Set_Text(3, "Eins", 2, 1.2));
    Nad_Begin_Position_Read();
    Nad_Activate_Set("Eins");
    User_Set(1, Set_Text(3, "Eins", 2, 1.3));
    c.between();
    Nad_Activate_Set(c.name);
    EXPECT_STREQ(Nad_Active_Name(), c.name) << c.why;
    EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, c.gamma_M1) << c.why;
  }
  Nad_End_Position_Read();
  Nad_Set_Standard_Context(1);
}

// A damaged set tells so each time it is prepared, within a read as well.
TEST_F(SetFiles, ADamagedSetIsPreparedAndToldAgainWithinARead) {
  std::string text = Set_Text(5, "Kurz", 1, 1.15);
  User_Set(1, text.substr(0, text.find(" 1 2 3 4 5")));
  Nad_Begin_Position_Read();
  Nad_Activate_Set("Kurz");
  Nad_Activate_Set("Kurz");
  Nad_End_Position_Read();
  EXPECT_NE(Nad_Active_Set()->damaged, 0);
  EXPECT_EQ(Log_Lines_With("«Kurz» ist beschädigt"), 2);
}
