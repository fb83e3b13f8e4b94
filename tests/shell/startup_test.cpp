// The start of jointcalc: the command line and the environment, checked
// before any file is touched; the names of the position's files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../spawned_program.h"
#include "core/codepage.h"
#include "oli/verdict.h"
#include "shell_fixture.h"

namespace {

using shelltest::Names_In;
using shelltest::Read_File;
using shelltest::Write_File;
using shelltest::RunResult;
using shelltest::Same;
using shelltest::Snapshot;

class Startup : public shelltest::ShellTest {};

// Standard error of an interactive start whose queue is empty: nothing (the
// platform log muted).
constexpr const char* kInteractive = "";

// Starts that do not reach the batch refresh leave the files of the position
// as they were: the interactive start, whose empty queue gives the platform's
// way out, the close request answered with its preset (end without saving,
// exit 0), and every refused start.
TEST_F(Startup, StartsWithoutRefreshOrRefusedTouchNothing) {
  Install_Example();
  Write_File(Pos("B001_01.EXP"), "Schnittgrößen\n");
  const std::string long_key(300, 'K');
  const std::string long_exec = "/" + std::string(1100, 'e');
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, const char*>> env;
    const char* line;  // standard error
  };
  const Case cases[] = {
      {"four arguments", {"B001", "0", "1", "1"}, {}, kInteractive},
      {"wrong case", {"B001", "0", "1", "1", "-Refresh"}, {}, kInteractive},
      {"longer word", {"B001", "0", "1", "1", "-refreshed"}, {}, kInteractive},
      {"EXEC too long", {"B001", "0", "1", "1", "-refresh"}, {{"EXEC", long_exec.c_str()}},
       "jointcalc: Umgebungsvariable EXEC: länger als 1023 Zeichen\n"},
      {"key of 300", {long_key, "0", "1", "1", "-refresh"}, {}, nullptr},
      {"File-Id x", {"B001", "0", "x", "1", "-refresh"}, {}, "jointcalc: File-Id x: keine ganze Zahl\n"},
      {"File-Id 100", {"B001", "0", "100", "1", "-refresh"}, {}, "jointcalc: File-Id 100: außerhalb 0 ... 99\n"},
      {"File-Id -1", {"B001", "0", "-1", "1", "-refresh"}, {}, "jointcalc: File-Id -1: außerhalb 0 ... 99\n"},
      {"File-Id 1x", {"B001", "0", "1x", "1", "-refresh"}, {}, "jointcalc: File-Id 1x: keine ganze Zahl\n"},
      {"Icon-Id", {"B001", "", "1", "1", "-refresh"}, {}, "jointcalc: Icon-Id : keine ganze Zahl\n"},
      {"Pos-Id 10000", {"B001", "0", "1", "10000", "-refresh"}, {},
       "jointcalc: Pos-Id 10000: außerhalb 0 ... 9999\n"},
  };
  for (const Case& c : cases) {
    shelltest::FolderState before = Snapshot(pos_);
    RunResult r = Run(c.args, c.env);
    EXPECT_EQ(r.code, c.line == kInteractive ? JC_EXIT_NOT_SAVED : JC_EXIT_START_REFUSED) << c.what;
    if (c.line) {
      EXPECT_EQ(r.err, Cp850_To_Utf8(c.line)) << c.what;
    } else {
      EXPECT_EQ(r.err, "jointcalc: " + long_key + Cp850_To_Utf8(": Pfad länger als 260 Zeichen\n")) << c.what;
    }
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_TRUE(Same(before, Snapshot(pos_))) << c.what;
  }
  EXPECT_EQ(Names_In(pos_), (std::vector<std::string>{"B001_01.EXP", "B001_01.INP", "B001_01.TXT"}));
  EXPECT_TRUE(Names_In(temp_).empty());
}

// The key is kept whole; every path of the position must fit 260
// characters, the longest being the internal-force backup "_NN_TMP.EXP".
TEST_F(Startup, KeyLengthsAtTheLimit) {
  const char* too_long = nullptr;
  std::string fits(249, 'k');
  EXPECT_EQ(Form_Position_Names(fits.c_str(), 7, 12, &too_long), 0);
  EXPECT_STREQ(g_component_key, fits.c_str());
  EXPECT_EQ(std::string(g_spf_path), fits + "0012.SPF");
  std::string one_more(250, 'k');
  EXPECT_EQ(Form_Position_Names(one_more.c_str(), 7, 12, &too_long), 1);
  ASSERT_NE(too_long, nullptr);
  EXPECT_EQ(std::string(too_long), one_more + "_07_TMP.EXP");
  std::string over(261, 'k');
  EXPECT_EQ(Form_Position_Names(over.c_str(), 7, 12, &too_long), 1);
  EXPECT_EQ(std::string(too_long), over);
}

// In-process: the names of the files, the plot file and an absent text file.
TEST_F(Startup, NamesOfThePositionFiles) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(pos_.c_str()), 0);
  const char* argv[] = {"jointcalc", "B001", "0", "7", "12", nullptr};
  int start = Jointcalc_Start(5, const_cast<char**>(argv));
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(start, JC_START_GO);
  EXPECT_EQ(g_batch_mode, 0);
  EXPECT_STREQ(g_component_key, "B001");
  EXPECT_EQ(g_file_id, 7);
  EXPECT_STREQ(Get_File_Id_Suffix(), "_07");
  EXPECT_STREQ(g_input_file_name, "_07.INP");
  EXPECT_STREQ(g_oli_file_path, "_07.OLI");
  EXPECT_STREQ(g_position_text_suffix, "_07.TXT");
  EXPECT_STREQ(g_spf_path, "B0010012.SPF");
  EXPECT_STREQ(g_exec_dir, exec_.c_str());
  EXPECT_STREQ(g_data_dir, data_.c_str());
  // No text file: number and title are empty.
  EXPECT_STREQ(g_position_label.number, "");
  EXPECT_STREQ(g_position_label.title, "");
  EXPECT_EQ(g_current_register, 1);
  EXPECT_EQ(g_ask_before_print_all, 1);
  EXPECT_EQ(g_viewer_process, -1);
}

// The position text file keeps its own rule: the first four characters of
// the key and "_NN.TXT", in the working folder.
TEST_F(Startup, PositionLabelFromTheTextFile) {
  Write_File(Pos("B001_03.TXT"), "12:Rahmenecke links\n");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(pos_.c_str()), 0);
  const char* argv[] = {"jointcalc", "B001XYZ", "0", "3", "1", "-refresh now", nullptr};
  int start = Jointcalc_Start(6, const_cast<char**>(argv));
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(start, JC_START_GO);
  // The fifth argument up to its first blank.
  EXPECT_EQ(g_batch_mode, 1);
  g_batch_mode = 0;
  EXPECT_STREQ(g_position_label.number, "12");
  EXPECT_STREQ(g_position_label.title, "Rahmenecke links");
}

// The batch word up to its first blank; the spellings of other programs'
// habits are taken as it, letter case as written.
TEST_F(Startup, SpellingsOfTheBatchWord) {
  const struct {
    const char* word;
    int batch;
  } cases[] = {{"-refresh", 1}, {"--refresh", 1}, {"-R", 1},         {"-refresh now", 1}, {"--refresh now", 1},
               {"-Refresh", 0}, {"-r", 0},        {"--refresh=1", 0}, {"-RR", 0},          {"refresh", 0}};
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(pos_.c_str()), 0);
  for (const auto& c : cases) {
    const char* argv[] = {"jointcalc", "B001", "0", "1", "1", c.word, nullptr};
    EXPECT_EQ(Jointcalc_Start(6, const_cast<char**>(argv)), JC_START_GO) << c.word;
    EXPECT_EQ(g_batch_mode, c.batch) << c.word;
    g_batch_mode = 0;
  }
  ASSERT_EQ(chdir(cwd), 0);
}

// The environment the program reads, unset or empty, takes the values of
// scripts/env.sh from the program's own folder; a value that is set wins.
TEST_F(Startup, UnsetEnvironmentValuesTakeTheDefaultsOfTheProgramFolder) {
  const std::string writable = root_ + "/tmpdir";
  std::filesystem::create_directories(writable);
  const std::string file = root_ + "/a-file";
  Write_File(file, "x");
  using Env = std::vector<std::pair<const char*, const char*>>;
  struct Case {
    const char* what;
    Env given;     // everything else unset
    Env expected;  // afterwards
  };
  const Case cases[] = {
      {"nothing set",
       {},
       {{"EXEC", "/opt/jc"}, {"DATA", "/opt/jc/data"}, {"DRAM", "/opt/jc/user-data"}, {"TEMP", "/tmp"}}},
      {"empty values",
       {{"EXEC", ""}, {"DATA", ""}, {"DRAM", ""}, {"TEMP", ""}},
       {{"EXEC", "/opt/jc"}, {"DATA", "/opt/jc/data"}, {"DRAM", "/opt/jc/user-data"}, {"TEMP", "/tmp"}}},
      {"HOME and TMPDIR",
       {{"HOME", "/home/u"}, {"TMPDIR", writable.c_str()}},
       {{"DRAM", "/home/u/.local/share/jointcalc"}, {"TEMP", writable.c_str()}}},
      {"XDG_DATA_HOME before HOME", {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/x"}}, {{"DRAM", "/x/jointcalc"}}},
      {"set values win",
       {{"EXEC", "/e"}, {"DATA", "/d"}, {"DRAM", "/u"}, {"TEMP", writable.c_str()}, {"HOME", "/home/u"}},
       {{"EXEC", "/e"}, {"DATA", "/d"}, {"DRAM", "/u"}, {"TEMP", writable.c_str()}}},
      {"DATA beside a set EXEC", {{"EXEC", "/e"}}, {{"DATA", "/e/data"}, {"DRAM", "/e/user-data"}}},
      {"TEMP no folder", {{"TEMP", file.c_str()}}, {{"TEMP", "/tmp"}}},
      {"TEMP missing", {{"TEMP", "/no/such/folder"}, {"TMPDIR", writable.c_str()}}, {{"TEMP", writable.c_str()}}},
  };
  const char* names[] = {"EXEC", "DATA", "DRAM", "TEMP", "HOME", "XDG_DATA_HOME", "TMPDIR"};
  std::vector<std::pair<std::string, std::string>> kept;
  for (const char* n : names)
    if (const char* v = std::getenv(n)) kept.emplace_back(n, v);
  for (const Case& c : cases) {
    for (const char* n : names) unsetenv(n);
    for (const auto& [n, v] : c.given) setenv(n, v, 1);
    testing::internal::CaptureStderr();
    Jointcalc_Default_Environment("/opt/jc");
    std::string err = testing::internal::GetCapturedStderr();
    for (const auto& [n, v] : c.expected) {
      const char* now = std::getenv(n);
      EXPECT_STREQ(now ? now : "(unset)", v) << c.what << ": " << n;
    }
    // Only a TEMP that cannot be used is told.
    const char* temp = nullptr;
    for (const auto& [n, v] : c.given)
      if (std::string(n) == "TEMP" && *v && std::string(v) != writable) temp = v;
    if (temp) {
      EXPECT_EQ(err.rfind(std::string("jointcalc: TEMP=") + temp + " ist kein beschreibbarer Ordner; ", 0), 0u)
          << c.what << ": " << err;
    } else {
      EXPECT_EQ(err, "") << c.what;
    }
  }
  for (const char* n : names) unsetenv(n);
  for (const auto& [n, v] : kept) setenv(n.c_str(), v.c_str(), 1);
}

// Started by hand with nothing set up (only PATH), in a copy of the example:
// the program finds its folders itself and writes the printout.
TEST_F(Startup, RunsInAnEmptyEnvironment) {
  Install_Example();
  const std::string program = std::string(JC_BINARY_DIR) + "/jointcalc";
  std::filesystem::create_directories(root_ + "/out");
  SpawnedRun r = Run_Spawned({program, "B001", "0", "1", "1", "-refresh"}, {"PATH=/usr/bin:/bin"},
                             root_ + "/out/stdout.txt", root_ + "/out/stderr.txt", pos_.c_str());
  const std::string& errors = r.err;
  EXPECT_EQ(r.status, JC_EXIT_SAVED) << errors;
  EXPECT_EQ(errors.find("Umgebungsvariable"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
  // The printout of the designed joint, with its verdict.
  std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find("Profil  HE240B"), std::string::npos);
  EXPECT_NE(oli.find(Verdict_Proof_Ok_Text()), std::string::npos);
  EXPECT_EQ(Names_In(pos_), (std::vector<std::string>{"B0010001.SPF", "B001_01.INP", "B001_01.OLI", "B001_01.TXT"}));
}

// File-Id 7 reads _07.INP and writes _07.OLI.
TEST_F(Startup, FileIdNamesTheFiles) {
  std::filesystem::copy_file(shelltest::Example_File("B001_01.INP"), Pos("B001_07.INP"));
  RunResult r = Run({"B001", "0", "7", "1", "-refresh"});
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  EXPECT_TRUE(Exists("B001_07.OLI"));
  EXPECT_FALSE(Exists("B001_01.OLI"));
  EXPECT_EQ(Names_In(pos_), (std::vector<std::string>{"B0010001.SPF", "B001_07.INP", "B001_07.OLI"}));
}

}  // namespace
