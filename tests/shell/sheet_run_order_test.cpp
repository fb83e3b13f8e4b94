// The main sheet computes, the user edits, the sheet computes again: the
// second calculation takes nothing of the first. The results register is
// opened on the example (first calculation), the end plate is made 25 mm
// thick on register 3 and the results register opened again (second); the
// session then saves, and its printout equals what a fresh process prints
// of the saved position, byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden_text.h"
#include "mainsheet_fixture.h"

namespace {

using namespace mainsheettest;

class SheetRunOrder : public MainSheet {};

std::vector<CombinationValues> Results_Now() {
  return std::vector<CombinationValues>(g_joint.results, g_joint.results + std::max(g_joint.results_count, 0));
}

TEST_F(SheetRunOrder, ComputeEditComputePrintsAsAFreshProcess) {
  const CountedRecordCalls counted;
  int phase = 0;
  std::vector<CombinationValues> first, second;
  int calculations_first = 0;
  Call_While_Waiting([&] {
    if (phase == 0 && g_current_register == 5) {
      first = Results_Now();
      calculations_first = CountedRecordCalls::calculations;
      Tab(3);
      Platform_Queue_Idle();
      phase = 1;
      return;
    }
    if (phase == 1 && g_current_register == 3) {
      ViewNode* t = Page_Node(VIEW_NUMBER_FIELD, &g_joint.model.side[0].end_plate.thickness);
      if (!t) return;
      Queue_Click_On(Place_Of(t));
      Platform_Queue_Edit_Text("25", 0);
      Platform_Queue_Idle();
      Tab(5);
      Platform_Queue_Idle();
      phase = 2;
      return;
    }
    if (phase == 2 && g_current_register == 5) {
      second = Results_Now();
      End_Choice(1);
      phase = 3;
    }
  });
  Tab(5);
  for (int i = 0; i < 6; ++i) Platform_Queue_Idle();
  EXPECT_EQ(Session(), JC_EXIT_SAVED);
  ASSERT_EQ(phase, 3);
  EXPECT_EQ(calculations_first, 1);
  EXPECT_EQ(CountedRecordCalls::calculations, 2);
  // The edit reached the second calculation: the thicker plate carries
  // Grundkombination 1 with less utilisation.
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_LT(second[0].U, first[0].U - 0.0005);

  const std::string session = golden_text::Without_Printed_Record(Read_File(Pos("B001_01.OLI")));
  std::filesystem::remove(Pos("B001_01.OLI"));
  const shelltest::RunResult fresh_run = Run({"B001", "0", "1", "1", "-refresh"});
  ASSERT_TRUE(Exists("B001_01.OLI")) << "exit " << fresh_run.code;
  const std::string fresh = golden_text::Without_Printed_Record(Read_File(Pos("B001_01.OLI")));
  EXPECT_NE(session.find(" Dicke t\xCE\\p\xCEr = 25.0 mm,"), std::string::npos);
  EXPECT_TRUE(session == fresh) << "the session's printout differs from a fresh process's:\n"
                                << golden_text::First_Differences(golden_text::From_Printout(fresh, 0),
                                                                  golden_text::From_Printout(session, 0));
}

}  // namespace
