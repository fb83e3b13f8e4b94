// Numbers of a damaged EN 1991 definitions file that would overflow: frames
// and shapes far outside anything a sheet holds end the definition, which
// then has no values, instead of wrapping around.

#include <gtest/gtest.h>

#include <string>

#include "nad/nadec1.h"
#include "nad_fixture.h"

namespace {

class Ec1Bounds : public nadtest::Folders {};

struct BoundsCase {
  const char* what;
  const char* numbers;  // the two frames and the shape
};

TEST_F(Ec1Bounds, OutsideNumbersLeaveTheTableWithoutValues) {
  const BoundsCase cases[] = {
      {"second frame minus the first overflows", "2147483647 0 0 0\n-2147483648 0 0 0\n1 1"},
      {"frame beyond int", "99999999999 0 0 0\n0 0 0 0\n1 1"},
      {"frame beyond long long", "1 2 3 4\n1 2 3 99999999999999999999999\n1 1"},
      {"shape beyond int", "1 2 3 4\n1 2 3 4\n4294967297 4294967297"},
      {"shape of too many cells", "1 2 3 4\n1 2 3 4\n100000 2"},
  };
  for (const BoundsCase& c : cases) {
    std::string text = std::string("#TAB 1\nEins\nA\n") + c.numbers + " eins\n";
    text += "#TAB 2\nZwei\nB\n1 2 3 4\n1 2 3 4\n1 1 z\n";
    nadtest::Write_File(data_ + "/NAD/WUSL-Tabs.def", text);
    NadEc1Tables t = {};
    EXPECT_EQ(Nad_Ec1_Load_Definitions(&t), 0) << c.what;
    ASSERT_NE(t.tables[0], nullptr) << c.what;
    EXPECT_EQ(t.tables[0]->values, nullptr) << c.what;
    EXPECT_EQ(t.tables[1], nullptr) << c.what;  // the damaged definition ends the file
    Nad_Ec1_Release(&t);
  }
  // The largest sound numbers still make a table.
  nadtest::Write_File(data_ + "/NAD/WUSL-Tabs.def", "#TAB 1\nEins\nA\n-1000000 0 0 0\n1000000 0 0 0\n1 100000 eins\n");
  NadEc1Tables t = {};
  EXPECT_EQ(Nad_Ec1_Load_Definitions(&t), 1);
  ASSERT_NE(t.tables[0], nullptr);
  EXPECT_EQ(t.tables[0]->frame_b[0], 2000000);
  EXPECT_EQ(t.tables[0]->rows, 100000);
  Nad_Ec1_Release(&t);
}

}  // namespace
