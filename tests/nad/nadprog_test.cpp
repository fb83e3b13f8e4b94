#include "nad/nadprog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "nad_fixture.h"

namespace {

using nadtest::Write_File;

class ProgramVersion : public nadtest::Folders {};

TEST_F(ProgramVersion, FirstLineWithTheLastPatchOfTheLaterLines) {
  struct Case {
    const char* file;
    const char* expected;
  } cases[] = {
      {"7V-OR3 Version V5.20\n", "7V-OR3 Version V5.20"},
      {"7V-OR3 Version V5.20\n<31\n", "7V-OR3 Version V5.31"},
      // Every '<' patches; the last one wins.
      {"7V-OR3 Version V5.20\nBuild <12 then <34\n<56\n", "7V-OR3 Version V5.56"},
      {"7V-OR3 Version V5.20\r\n<31\r\n", "7V-OR3 Version V5.31"},
      // No line end on the only line: nothing of the text is lost.
      {"7V-OR3 Version V5.20", "7V-OR3 Version V5.20"},
      // A '<' without two characters after it patches nothing.
      {"7V-OR3 Version V5.20\n<3\n", "7V-OR3 Version V5.20"},
      {"X\n<31\n", "X"},
  };
  for (const Case& c : cases) {
    Write_File(exec_ + "/7V-OR301/VERSION", c.file);
    const char* text = Read_Program_Version("7V-OR301");
    ASSERT_NE(text, nullptr) << c.file;
    EXPECT_STREQ(text, c.expected) << c.file;
  }
}

TEST_F(ProgramVersion, LongFirstLineIsCutAndItsRestIsNoPatchLine) {
  std::string first(300, 'A');
  first += "<99";
  Write_File(exec_ + "/P/VERSION", first + "\n");
  const char* text = Read_Program_Version("P");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text), std::string(255, 'A'));
}

TEST_F(ProgramVersion, NullWithoutExecFileOrText) {
  EXPECT_EQ(Read_Program_Version("missing"), nullptr);
  Write_File(exec_ + "/Empty/VERSION", "");
  EXPECT_EQ(Read_Program_Version("Empty"), nullptr);
  Write_File(exec_ + "/P/VERSION", "V1.00\n");
  unsetenv("EXEC");
  EXPECT_EQ(Read_Program_Version("P"), nullptr);
}

}  // namespace
