// The calculation run on a cover-plate splice: without loads the checks are
// not made and it says so; a loaded combination is designed from the beam
// forces at the cut.

#include <gtest/gtest.h>

#include <string>

#include "../joint/joint_fixture.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "material/dwqbblock.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

class SpliceRun : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
    // The plate outlines of the calculator, as the program has them once its
    // profile library is up: the net section with its bolt holes falls into
    // parts that only the outline model computes.
    g_dwqb_plastic_enabled = 1;
    Set_App(165);
    j = New_Joint();
    Reset_Joint_Data(j);
    j->model.connection_type = JOINT_BEAM_SPLICE;
    j->model.side[0].side_kind = SIDE_SPLICE_PLATES;
  }
  std::string Printout() {
    return nadtest::Written([&](FILE* f) {
      Nchw_Run_Calculation(j, f);
      Oli_End_Text_Block(f);
    });
  }
  JointData* j = nullptr;
};

TEST_F(SpliceRun, WithoutLoadsNothingIsChecked) {
  const std::string text = Printout();
  EXPECT_NE(text.find("keine Belastung vorhanden  ê  Nachweise werden nicht geführt"), std::string::npos) << text;
  EXPECT_EQ(text.find("Laschenstoß: Berechnung nicht durchgeführt"), std::string::npos) << text;
  EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos) << text;
  ASSERT_NE(j->results, nullptr);
  EXPECT_EQ(j->results[0].U, 0.0);
  // Without a document the design runs on the zero forces and finds nothing.
  Nchw_Run_Calculation(j, nullptr);
  ASSERT_NE(j->results, nullptr);
  EXPECT_EQ(j->results[0].U, 0.0);
  EXPECT_EQ(j->results[0].side[1].splice_U, 0.0);
}

TEST_F(SpliceRun, LoadedCombinationsAreDesigned) {
  Load_Set_Alloc(&j->loads, 1, LOADS_AT_CUT_SYSTEM_AXES);
  j->loads.at_cut_system_axes[0].values[1] = 120e6;
  j->print_control.detail_mode = 1;
  const std::string text = Printout();
  EXPECT_EQ(text.find("Bemessungsgrößen: Berechnung nicht durchgeführt"), std::string::npos) << text;
  EXPECT_EQ(text.find("Laschenstoß: Berechnung nicht durchgeführt"), std::string::npos) << text;
  EXPECT_NE(text.find("Maximale Ausnutzung"), std::string::npos) << text;
  ASSERT_NE(j->results, nullptr);
  // The design's own utilisation reaches the combination and the position.
  EXPECT_GT(j->results[0].U, 0.0);
  EXPECT_EQ(j->results[0].U, j->results[0].side[1].splice_U) << j->results[0].U;
}

}  // namespace
