// Position folders made to break the batch refresh: a link planted under the
// printout's name or its part file's name, FIFOs and the endless device in
// place of the files it reads, a position it may not read, a name that does
// not exist. Each is refused with a message that names the file and why; the
// refresh never blocks, writes nothing and leaves nothing of its own behind,
// and the file a link leads to keeps every byte.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "shell_fixture.h"

namespace {

using shelltest::Names_In;
using shelltest::Read_File;
using shelltest::RunResult;
using shelltest::Same;
using shelltest::Snapshot;
using shelltest::Write_File;

const std::vector<std::string> kRefresh = {"B001", "0", "1", "1", "-refresh"};

class HostileFolder : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // A refresh that blocks is ended and fails the case instead of the suite.
    guard_.deadline_s = 20;
    victim_ = root_ + "/victim.txt";
    Write_File(victim_, "fremde Datei\n");
  }
  bool Is_Link(const std::string& name) const {
    struct stat st;
    return lstat(Pos(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }
  std::string victim_;
};

// The printout is written under a part name and renamed over its own name:
// a link under either is refused, and the file behind it is untouched.
TEST_F(HostileFolder, PlantedLinksAreNotWrittenThrough) {
  struct Case {
    const char* name;
    const char* planted;
    const char* what;
  };
  const Case cases[] = {
      {"link as the printout's part file", "B001_01_TMP.OLI", "symbolischer Verweis"},
      {"link as the printout", "B001_01.OLI", "symbolischer Verweis"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(pos_);
    std::filesystem::create_directories(pos_);
    Install_Example();
    ASSERT_EQ(symlink(victim_.c_str(), Pos(c.planted).c_str()), 0) << c.name;
    shelltest::FolderState before = Snapshot(pos_);
    RunResult r = Run(kRefresh);
    EXPECT_EQ(r.code, JC_EXIT_PRINTOUT_FAILED) << c.name << r.err;
    EXPECT_NE(r.err.find("jointcalc: " + Pos(c.planted) + ": " + Cp850_To_Utf8(c.what)), std::string::npos)
        << c.name << r.err;
    EXPECT_EQ(Read_File(victim_), "fremde Datei\n") << c.name;
    EXPECT_TRUE(Is_Link(c.planted)) << c.name;
    // No printout of the run, and no link where the printout goes unless it
    // was planted there.
    if (std::strcmp(c.planted, "B001_01.OLI") != 0) {
      EXPECT_FALSE(Exists("B001_01.OLI")) << c.name;
    }
    EXPECT_TRUE(Same(before, Snapshot(pos_))) << c.name;
  }
  EXPECT_TRUE(Names_In(temp_).empty());
}

// Every file the refresh reads from the position folder, replaced by a FIFO
// that nobody writes (an ordinary open would wait for ever) or by the device
// that never ends (a read would fill the memory, a copy the disk).
TEST_F(HostileFolder, SpecialFilesAreRefusedWithoutBlocking) {
  struct Kind {
    const char* what;
    const char* reason;
  };
  const Kind kinds[] = {{"fifo", "keine gewöhnliche Datei (FIFO)"}, {"/dev/zero", "keine gewöhnliche Datei (Gerät)"}};
  struct File {
    const char* name;
    const char* consequence;
  };
  const File files[] = {
      {"B001_01.TXT", "Positionsnummer und Titel können nicht gelesen werden!"},
      {"B001_01.INP", "Die Daten können nicht gelesen werden!"},
      {"B001_01.EXP", "Die Schnittgrößendatei kann nicht gesichert werden!"},
  };
  for (const Kind& k : kinds) {
    for (const File& f : files) {
      const std::string what = std::string(k.what) + " as " + f.name;
      std::filesystem::remove_all(pos_);
      std::filesystem::create_directories(pos_);
      Install_Example();
      std::filesystem::remove(Pos(f.name));
      if (std::strcmp(k.what, "fifo") == 0)
        ASSERT_EQ(mkfifo(Pos(f.name).c_str(), 0600), 0) << what;
      else
        ASSERT_EQ(symlink(k.what, Pos(f.name).c_str()), 0) << what;
      shelltest::FolderState before = Snapshot(pos_);
      RunResult r = Run(kRefresh);
      EXPECT_EQ(r.code, JC_EXIT_INPUT_UNREADABLE) << what << r.err;
      EXPECT_EQ(r.err, "jointcalc: " + Pos(f.name) + ": " + Cp850_To_Utf8(k.reason) + " - " +
                           Cp850_To_Utf8(f.consequence) + "\n")
          << what;
      EXPECT_TRUE(Same(before, Snapshot(pos_))) << what;
      EXPECT_TRUE(Names_In(temp_).empty()) << what;
    }
  }
}

// A position file that exists but cannot be read is no new position: the
// system's reason, 5, and nothing computed or written.
TEST_F(HostileFolder, AnUnreadablePositionIsNotANewOne) {
  Install_Example();
  ASSERT_EQ(chmod(Pos("B001_01.INP").c_str(), 0), 0);
  // The program runs as an ordinary user in a folder it may enter: the
  // superuser would read the file whatever its permissions.
  guard_.ordinary_user = true;
  for (const std::string& folder : {root_, pos_, dram_, temp_})
    std::filesystem::permissions(folder, std::filesystem::perms::all);
  shelltest::FolderState before = Snapshot(pos_);
  RunResult r = Run(kRefresh);
  EXPECT_EQ(r.code, JC_EXIT_INPUT_UNREADABLE) << r.err;
  EXPECT_EQ(r.err, "jointcalc: " + Pos("B001_01.INP") + ": " + std::strerror(EACCES) + " - " +
                       Cp850_To_Utf8("Die Daten können nicht gelesen werden!\n"));
  EXPECT_EQ(r.err.find("Voreinstellungen"), std::string::npos);
  EXPECT_TRUE(Same(before, Snapshot(pos_)));
}

// A mistyped name in the batch refresh is refused as a file that is not
// there: its path, 5, no file written (the interactive start alone makes a
// new position of it).
TEST_F(HostileFolder, AMissingPositionIsRefusedInTheBatchRefresh) {
  Install_Example();
  shelltest::FolderState before = Snapshot(pos_);
  RunResult r = Run({"B01", "0", "1", "1", "-refresh"});
  EXPECT_EQ(r.code, JC_EXIT_INPUT_UNREADABLE);
  EXPECT_EQ(r.err, "jointcalc: " + Pos("B01_01.INP") +
                       Cp850_To_Utf8(": Datei nicht vorhanden - Die Daten können nicht gelesen werden!\n"));
  EXPECT_TRUE(Same(before, Snapshot(pos_)));
  EXPECT_TRUE(Names_In(temp_).empty());
}

// In-process: a name that does not exist is a new position interactively
// (the application's defaults, no message), and refused in the batch refresh.
TEST_F(HostileFolder, AMissingPositionIsNewOnlyInteractively) {
  Form_Names();
  for (int batch : {0, 1}) {
    g_batch_mode = batch;
    Platform_Log_Clear();
    Reset_Joint_Data(&g_joint);
    g_joint.model.side[0].bolt_rows = 7;
    EXPECT_EQ(Load_Position(), batch) << batch;
    EXPECT_EQ(Log_With("MSG"), 0) << batch;
    JointData* reset = New_Joint();
    Reset_Joint_Data(reset);
    if (batch) {
      EXPECT_EQ(g_joint.model.side[0].bolt_rows, 7);
    } else {
      EXPECT_EQ(Written(&g_joint), Written(reset));
    }
    EXPECT_FALSE(Exists("B001_01.INP")) << batch;
  }
  g_batch_mode = 0;
}

// In-process, as the interactive program uses the files: a refused input
// file is told in a box with its path and the defaults are set; a link under
// the internal-force backup's name is neither put back as the internal-force
// file nor removed as a temporary file.
TEST_F(HostileFolder, InteractivelyPlantedNamesAreToldAndLeftAlone) {
  Form_Names();
  ASSERT_EQ(mkfifo(Pos("B001_01.INP").c_str(), 0600), 0);
  g_batch_mode = 0;
  Platform_Log_Clear();
  EXPECT_EQ(Load_Position(), 1);
  EXPECT_EQ(Log_With("Die Daten können nicht gelesen werden!"), 1);
  EXPECT_EQ(Log_With(Pos("B001_01.INP")), 1);
  EXPECT_EQ(Log_With("keine gewöhnliche Datei (FIFO)"), 1);
  JointData* reset = New_Joint();
  Reset_Joint_Data(reset);
  EXPECT_EQ(Written(&g_joint), Written(reset));

  std::filesystem::remove(Pos("B001_01.INP"));
  ASSERT_EQ(symlink(victim_.c_str(), Pos("B001_01_TMP.EXP").c_str()), 0);
  Restore_Exp_Backup();
  Remove_Temporary_Files();
  EXPECT_TRUE(Is_Link("B001_01_TMP.EXP"));
  EXPECT_FALSE(Exists("B001_01.EXP"));
  EXPECT_EQ(Read_File(victim_), "fremde Datei\n");
}

// The batch refresh of a position whose bolt of its own dimensions has a
// hole 3 mm narrower than the bolt (17 mm for an M20): the data check
// refuses the clearance by its field and the run ends with "not designed".
// (A bolt of the table takes the table's clearance as it is read.)
TEST_F(HostileFolder, ANegativeClearanceIsNotDesignedInTheBatchRefresh) {
  Install_Example();
  JointData* j = New_Joint();
  ASSERT_NE(Read_Text(Read_File(Pos("B001_01.INP")), j), JOINT_READ_ERROR);
  j->model.side[0].bolts.clearance = -3.0;
  j->model.side[0].bolts.user_dimensions = 1;
  Write_File(Pos("B001_01.INP"), Written(j));
  RunResult r = Run(kRefresh);
  EXPECT_EQ(r.code, JC_EXIT_NOT_DESIGNED) << r.err;
  const std::string printout = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(printout.find("Unzulässige Eingabe: s0.bolts.clearance = -3"), std::string::npos);
}

}  // namespace
