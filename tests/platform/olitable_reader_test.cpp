// The OLI table reader on title counts from a damaged file: counts that would
// overflow when added skip no title line (the next line is taken as the
// column line), sound ones skip their title lines.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/kvrogrft.h"
#include "platform/platform_test.h"

namespace {

// The rows the reader found, as the table sheet logs them.
std::vector<std::string> Rows_Of(const std::string& text) {
  Platform_Reset();
  Platform_Log_Mute(1);
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  OLITable* table = readOLITableFromFILE(f);
  std::fclose(f);
  std::vector<std::string> rows;
  if (!table) return rows;
  OLITablePropSheet("T", 0, table, nullptr);
  deleteOLITable(table);
  for (const std::string& line : Platform_Log_Lines())
    if (line.rfind("TABLE |", 0) == 0) rows.push_back(line);
  return rows;
}

struct CountCase {
  const char* counts;
  std::vector<std::string> rows;
};

TEST(OliTableReader, TitleCountsAreBoundedBeforeTheyAreAdded) {
  const CountCase cases[] = {
      {"2147483647 2147483647 1", {"TABLE | 0 0 -1 -1 |", "TABLE | a |"}},
      {"9223372036854775807 9223372036854775807 9223372036854775807",
       {"TABLE | 0 0 -1 -1 |", "TABLE | a |"}},
      {"-2147483648 -2147483648 0", {"TABLE | 0 0 -1 -1 |", "TABLE | a |"}},
      {"0 0 1", {"TABLE | a |"}},  // one title line, then the column line
  };
  for (const CountCase& c : cases) {
    std::string text = std::string("#SHOWTABLE\n") + c.counts + "\n Titel\n 0 0 -1 -1\n a\n#END_OF_TEXT\n";
    EXPECT_EQ(Rows_Of(text), c.rows) << c.counts;
  }
}

}  // namespace
