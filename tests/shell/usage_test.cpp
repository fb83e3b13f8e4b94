#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/osl.h"

namespace {

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(CommandLine, FewerThanFourArgumentsPrintUsageAndEndWithZero) {
  std::string program = std::string(JC_BINARY_DIR) + "/jointcalc";
  std::string out = ::testing::TempDir() + "jointcalc_usage.txt";
  const char* argv[] = {program.c_str(), "BT01", "1", "1", nullptr};
  EXPECT_EQ(Os_Run_Wait(program.c_str(), argv, out.c_str()), 0);
  EXPECT_EQ(Read_File(out), "usage: " + program + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

}  // namespace
