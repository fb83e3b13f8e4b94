// The start of jointcalc: the command line and the environment, checked
// before any file is touched; the names of the position's files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codepage.h"
#include "shell_fixture.h"

namespace {

using shelltest::Names_In;
using shelltest::Write_File;
using shelltest::RunResult;
using shelltest::Same;
using shelltest::Snapshot;

class Startup : public shelltest::ShellTest {};

constexpr const char* kInteractive =
    "jointcalc: Die interaktive Bearbeitung ist in dieser Fassung noch nicht enthalten.\n";

// Starts that do not reach the batch refresh touch no file of the position:
// the interactive start (not part of this version) and every refused start.
TEST_F(Startup, StartsWithoutRefreshOrRefusedTouchNothing) {
  Install_Example();
  Write_File(Pos("B001_01.EXP"), "Schnittgrößen\n");
  const std::string long_key(300, 'K');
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
      {"EXEC unset", {"B001", "0", "1", "1", "-refresh"}, {{"EXEC", nullptr}},
       "jointcalc: Umgebungsvariable EXEC: nicht gesetzt\n"},
      {"DATA unset", {"B001", "0", "1", "1", "-refresh"}, {{"DATA", nullptr}},
       "jointcalc: Umgebungsvariable DATA: nicht gesetzt\n"},
      {"EXEC empty", {"B001", "0", "1", "1", "-refresh"}, {{"EXEC", ""}},
       "jointcalc: Umgebungsvariable EXEC: nicht gesetzt\n"},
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
    EXPECT_EQ(r.code, JC_EXIT_START_REFUSED) << c.what;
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

// File-Id 7 reads _07.INP and writes _07.OLI.
TEST_F(Startup, FileIdNamesTheFiles) {
  std::filesystem::copy_file(shelltest::Example_File("B001_01.INP"), Pos("B001_07.INP"));
  RunResult r = Run({"B001", "0", "7", "1", "-refresh"});
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  EXPECT_TRUE(Exists("B001_07.OLI"));
  EXPECT_FALSE(Exists("B001_01.OLI"));
  EXPECT_EQ(Names_In(pos_), (std::vector<std::string>{"B001_07.INP", "B001_07.OLI"}));
}

}  // namespace
