// The input pages' copy and paste: the shell's start hands its export and
// import to the register frame, which packs the record around them.

#include <gtest/gtest.h>

#include <string>

#include "shell_fixture.h"
#include "ui/sheet_frame.h"

namespace {

using shelltest::Read_File;
using shelltest::Write_File;

class SheetExchange : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Sheet_Frame_Reset();
    Sheet_Register_Exchange(nullptr, nullptr);
  }
  void TearDown() override {
    Sheet_Pack_Joint(&g_joint);
    Sheet_Frame_Reset();
    ShellTest::TearDown();
  }
  // The program started as the desktop environment starts it, and the
  // shipped example read into g_joint in the sheet state.
  void Start_With_Example() {
    Set_App(153);
    const char* argv[] = {"jointcalc", "B001", "0", "1", "1", nullptr};
    ASSERT_EQ(Jointcalc_Start(5, const_cast<char**>(argv)), JC_START_GO);
    Free_Joint_Data(&g_joint);
    ASSERT_EQ(Read_Text(Read_File(shelltest::Example_File("B001_01.INP")), &g_joint), JOINT_READ_OK);
    Sheet_Unpack_Joint(&g_joint);
  }
  std::string Paste_File() const { return temp_ + "/7V-OR3RQ#export.dat"; }
};

// A damaged copy-and-paste file: the shell's message, and the open record
// stays as it was.
TEST_F(SheetExchange, ADamagedPasteFileLeavesTheRecord) {
  Start_With_Example();
  // The record as an edit without requests leaves it.
  Sheet_After_Edit(&g_joint);
  Sheet_Pack_Joint(&g_joint);
  const std::string before = Written(&g_joint);
  Sheet_Unpack_Joint(&g_joint);
  g_export_request = 1;
  Sheet_After_Edit(&g_joint);
  EXPECT_EQ(g_export_request, 0);
  EXPECT_EQ(Log_With("MSG Die Daten wurden erfolgreich exportiert."), 1);
  // What was exported is the record in model units.
  const std::string copy = Read_File(Paste_File());
  ASSERT_NE(copy.find(before.substr(0, 200)), std::string::npos);
  Write_File(Paste_File(), copy.substr(0, copy.size() / 2));
  Platform_Log_Clear();
  g_import_request = 1;
  Sheet_After_Edit(&g_joint);
  EXPECT_EQ(g_import_request, 0);
  EXPECT_EQ(Log_With("MSG Lesefehler"), 1);
  // Which file, where and why: a half file ends early.
  EXPECT_EQ(Log_With("MSG " + Paste_File() + ", Zeile "), 1);
  EXPECT_EQ(Log_With(": Datei endet vorzeitig"), 1);
  EXPECT_EQ(Read_File(Paste_File()), copy.substr(0, copy.size() / 2)) << "the file is only read";
  EXPECT_TRUE(Sheet_Joint_In_Sheet_State(&g_joint));
  Sheet_Pack_Joint(&g_joint);
  EXPECT_EQ(Written(&g_joint), before);
}

// Pasted data come in through the model units and are in the sheet state
// afterwards: the preload once in kN.
TEST_F(SheetExchange, APastedRecordIsUnpackedOnce) {
  Start_With_Example();
  g_joint.model.side[0].layer_preload = 80.0;  // kN on the sheet
  g_export_request = 1;
  Sheet_After_Edit(&g_joint);
  g_joint.model.side[0].layer_preload = 10.0;
  g_import_request = 1;
  Sheet_After_Edit(&g_joint);
  EXPECT_EQ(Log_With("MSG Die Daten wurden erfolgreich importiert."), 1);
  EXPECT_DOUBLE_EQ(g_joint.model.side[0].layer_preload, 80.0);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_DOUBLE_EQ(g_joint.model.side[0].layer_preload, 80000.0);
}

// Before the shell registers them, a request is cleared and nothing is
// exchanged.
TEST_F(SheetExchange, WithoutTheShellARequestIsOnlyCleared) {
  Set_App(153);
  Free_Joint_Data(&g_joint);
  ASSERT_EQ(Read_Text(Read_File(shelltest::Example_File("B001_01.INP")), &g_joint), JOINT_READ_OK);
  Sheet_Unpack_Joint(&g_joint);
  Platform_Log_Clear();
  g_export_request = g_import_request = 1;
  Sheet_After_Edit(&g_joint);
  EXPECT_EQ(g_export_request, 0);
  EXPECT_EQ(g_import_request, 0);
  EXPECT_FALSE(std::filesystem::exists(Paste_File()));
  EXPECT_EQ(Log_With("MSG"), 0);
}

}  // namespace
