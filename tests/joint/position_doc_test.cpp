// docs/position-file.md against the reader: every field the reader reads
// from the shipped example is documented, in the reader's order and on the
// example's lines; and the fields of a position file as the reader names them.

// gcc 12 sees an uninitialised std::function inside libstdc++'s regex at -O1
// (the sanitizer build): a known false warning of the library.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "joint/jointfields.h"
#include "joint_fixture.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Documented {
  int line;
  std::string field;
};

// The main table's rows, "name[a…b]" spelt out; the annex link has no field.
std::vector<Documented> Documented_Fields(const std::string& doc) {
  std::vector<Documented> fields;
  // The document is UTF-8: "–" between two lines, "…" between two indices.
  static const std::regex row("^\\| ([0-9]+)(\xE2\x80\x93[0-9]+)? \\| (`([^`]*)`|\\(annex link\\)) \\|.*");
  static const std::regex run("^(.*)\\[([0-9]+)\xE2\x80\xA6([0-9]+)\\]$");
  std::istringstream in(doc);
  std::string text;
  while (std::getline(in, text)) {
    if (text.rfind("## ", 0) == 0) break;  // the records' own tables follow
    std::smatch m;
    if (!std::regex_match(text, m, row)) continue;
    const int line = std::stoi(m[1]);
    const std::string field = m[4];
    std::smatch r;
    if (std::regex_match(field, r, run)) {
      for (int i = std::stoi(r[2]); i <= std::stoi(r[3]); ++i) fields.push_back({line, std::string(r[1]) + "[" + std::to_string(i) + "]"});
    } else {
      fields.push_back({line, field});
    }
  }
  return fields;
}

class PositionDocument : public JointTest {};

TEST_F(PositionDocument, EveryFieldTheReaderReadsIsDocumentedInOrder) {
  const std::string example = Slurp(JC_SOURCE_DIR "/examples/B001_01.INP");
  const std::vector<Documented> documented = Documented_Fields(Slurp(JC_SOURCE_DIR "/docs/position-file.md"));
  ASSERT_FALSE(example.empty());
  // The reader's fields, each once where it begins.
  std::vector<Documented> read;
  for (const JointFileToken& t : Joint_File_Fields(example))
    if (read.empty() || read.back().field != t.field) read.push_back({t.line, t.field});
  ASSERT_GT(read.size(), 200u);
  size_t n = std::min(read.size(), documented.size());
  for (size_t i = 0; i < n; ++i) {
    ASSERT_EQ(documented[i].field, read[i].field) << "row " << i;
    // A run of one field written on one line starts on the line of its first value.
    EXPECT_EQ(documented[i].line, read[i].line) << read[i].field;
  }
  EXPECT_EQ(documented.size(), read.size());
  // The last fields the reader reads, and the annex link after them.
  EXPECT_EQ(read[read.size() - 2].field, "retired_last");
  EXPECT_EQ(read.back().field, "");
}

// The reader names each value: a plain value by its field, the values of an
// embedded record by the record's field, a list value with its index.
TEST_F(PositionDocument, FieldsOfTheTokensAsTheReaderNamesThem) {
  const std::string example = Slurp(JC_SOURCE_DIR "/examples/B001_01.INP");
  std::vector<JointFileToken> tokens = Joint_File_Fields(example);
  ASSERT_GT(tokens.size(), 2000u);
  struct Case {
    size_t token;
    const char* field;
    const char* text;
    int line;
  };
  const Case cases[] = {
      {0, "format_version", "20", 1},
      {1, "ec3_edition", "1", 2},
      {5, "partial_factors", "3", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tokens[c.token].field, c.field) << c.token;
    EXPECT_EQ(tokens[c.token].text, c.text) << c.token;
    EXPECT_EQ(tokens[c.token].line, c.line) << c.token;
    EXPECT_EQ(example.substr(tokens[c.token].start, tokens[c.token].end - tokens[c.token].start), c.text);
  }
  // The end plate's thickness 20 mm is the second value of its plate record.
  size_t plate = 0;
  while (plate < tokens.size() && tokens[plate].field != "s0.end_plate") ++plate;
  ASSERT_LT(plate + 1, tokens.size());
  EXPECT_EQ(tokens[plate + 1].text, "20.000000");
  EXPECT_EQ(tokens[plate + 1].line, tokens[plate].line + 1);
  // The moment of the first combination, 120 kNm.
  size_t moment = 0;
  while (moment < tokens.size() && tokens[moment].field != "loads.at_cut_system_axes[0].values[1]") ++moment;
  ASSERT_LT(moment, tokens.size());
  EXPECT_EQ(tokens[moment].text, "120000000.000000");
  // A text that ends early: the fields of what is there.
  std::vector<JointFileToken> cut = Joint_File_Fields(" 20\n 1 790271");
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_EQ(cut[2].field, "component_mask");
}

}  // namespace
