// Entries planted in the position folder and in TEMP under the names the
// interactive program reads and writes: a link under the internal-force log,
// a FIFO there, and the force-selection answer as a FIFO, the endless device
// or a file beyond any force file's size. Each is refused at once, nothing is
// written through a link, and the file a link leads to keeps every byte.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "../test_folder.h"
#include "../tool_standin.h"
#include "core/fileguard.h"
#include "core/prefix.h"
#include "platform/platform_test.h"
#include "ui/desktop_tools.h"
#include "ui/force_import.h"
#include "ui/loads_table.h"

namespace {

class HostileUiFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    BeamCut_Reset();
    Set_File_Prefix((dir_ / "B001").c_str());
    g_file_id = 1;
    Write_Whole_File(victim_, "fremde Datei\n");
  }
  void TearDown() override { BeamCut_Reset(); }
  bool Is_Link(const std::string& path) const {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }
  TestFolder dir_{"hostile_ui"};
  std::string exp_ = dir_ / "B001_01.EXP", victim_ = dir_ / "victim.txt";
};

// "Import aus Bauteil" appends its log to KEY_NN.EXP.
TEST_F(HostileUiFiles, TheForceLogIsNeverWrittenThroughALink) {
  ASSERT_EQ(symlink(victim_.c_str(), exp_.c_str()), 0);
  EXPECT_EQ(Exp_Append_Log("Import 1\n"), exp_ + ": symbolischer Verweis");
  EXPECT_EQ(Read_Whole_File(victim_), "fremde Datei\n");
  EXPECT_TRUE(Is_Link(exp_));
  EXPECT_EQ(Exp_Count_Lines(), 0);
  // A log of the program's own is added to by a new file renamed over it.
  ASSERT_EQ(unlink(exp_.c_str()), 0);
  EXPECT_EQ(Exp_Append_Log("Import 1\n"), "");
  EXPECT_EQ(Exp_Append_Log("Import 2\n"), "");
  EXPECT_EQ(Read_Whole_File(exp_), "Import 1\nImport 2\n");
}

// The question before clearing the table asks whether the log exists; a
// FIFO there blocked the open for good.
TEST_F(HostileUiFiles, AFifoAsTheForceLogNeitherBlocksNorCounts) {
  ASSERT_EQ(mkfifo(exp_.c_str(), 0600), 0);
  Loads_Register_Exp_File(&Exp_Open_File, &Exp_Import_Info_Text);
  EXPECT_EQ(Loads_Exp_Log_Exists(), 0);
  EXPECT_EQ(Exp_Count_Lines(), 0);
  EXPECT_EQ(Exp_Append_Log("Import 1\n"), exp_ + ": keine gewöhnliche Datei (FIFO)");
  struct stat st;
  ASSERT_EQ(lstat(exp_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// TEMP/Kfwahl.res of the force-selection tool: read only as a regular file
// within the size of a force file.
TEST_F(HostileUiFiles, TheForceSelectionAnswerIsARegularFileOfBoundedSize) {
  const std::string answer = dir_ / "Kfwahl.res";
  const std::string large = dir_ / "large.res";
  ASSERT_EQ(truncate((Write_Whole_File(large, "V:3\n"), large).c_str(), FILE_LIMIT_FORCES + 1), 0);
  struct Case {
    const char* what;
    int (*plant)(const std::string& at, const std::string& large);
  } const cases[] = {
      {"fifo", [](const std::string& at, const std::string&) { return mkfifo(at.c_str(), 0600); }},
      {"/dev/zero", [](const std::string& at, const std::string&) { return symlink("/dev/zero", at.c_str()); }},
      {"too large", [](const std::string& at, const std::string& l) { return symlink(l.c_str(), at.c_str()); }},
  };
  for (const Case& c : cases) {
    unlink(answer.c_str());
    ASSERT_EQ(c.plant(answer, large), 0) << c.what;
    EXPECT_EQ(BeamCut_Read_Single_File(answer.c_str()), 0) << c.what;
    EXPECT_EQ(BeamCut_Last_Stop()->outcome, BEAMCUT_NO_RESULT) << c.what;
    EXPECT_EQ(BeamCut_Read_Multi_File(answer.c_str(), 2), 0) << c.what;
    EXPECT_EQ(BeamCut_Last_Stop()->outcome, BEAMCUT_NO_RESULT) << c.what;
  }
}

}  // namespace
