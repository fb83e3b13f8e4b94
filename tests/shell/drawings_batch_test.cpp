// The started program draws: the batch run of the example prints the
// calculation section of the welds at the beam with the profile drawn and
// the weld group's lines over it.

#include <gtest/gtest.h>

#include <string>

#include "../drawings/drawings_fixture.h"
#include "shell_fixture.h"

namespace {

class BatchDrawings : public shelltest::ShellTest {};

TEST_F(BatchDrawings, WeldsOfTheBeamPrintTheirCalculationSection) {
  Install_Example();
  const shelltest::RunResult r = Run({"B001", "0", "1", "1", "-refresh"});
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  const std::string oli = shelltest::Read_File(Pos("B001_01.OLI"));
  // The IPE 300's outline (44 corners) in its own block, then the block
  // with the weld group's lines.
  const auto [profile, lines] = drawtest::Two_Blocks_After(oli, "╬HBerechnungsquerschnitt:");
  ASSERT_FALSE(lines.empty()) << oli;
  EXPECT_NE(profile.find("\n 18 44 "), std::string::npos);
  EXPECT_NE(lines.find("\n 18 32 "), std::string::npos);
}

}  // namespace
