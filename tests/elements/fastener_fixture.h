#pragma once
// Set-up of the fastener tests: the record fixture of the material tests (own
// folders, built-in annex set, 2010 rules, fresh paragraph format), the group
// word of the annex in force, validated sample bolts, and the printed lines of
// a captured printout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../material/record_fixture.h"
#include "core/codepage.h"
#include "elements/fastener.h"
#include "nad/nad.h"
#include "oli/verdict.h"
#include "platform/platform_test.h"

class FastenerTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    Use_Annex_Group(0);
  }
  // 0: the recommended values; non-zero: the rules of the German annex.
  static void Use_Annex_Group(int group) {
    NadEc3Block* ec3 = Nad_Ec3_Parameters();
    ASSERT_NE(ec3, nullptr);
    ec3->group = group;
  }
  // A validated bolt of the size and grade, without the HV set unless asked.
  static FastenerRecord Bolt(int size, int grade, int hv = 0) {
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.size_index = size;
    f.grade_index = grade;
    f.hv_set = hv;
    Fastener_Validate(&f, nullptr, 0);
    return f;
  }
  // The printed text without the paragraph records; the stream's block is
  // closed first.
  static std::string Lines_Of(DocCapture& doc) {
    Oli_End_Text_Block(doc.f);
    std::string bytes = doc.Bytes(), out;
    size_t pos = 0;
    while (pos < bytes.size()) {
      size_t nl = bytes.find('\n', pos);
      bool ended = nl != std::string::npos;
      if (!ended) nl = bytes.size();
      std::string line = bytes.substr(pos, nl - pos);
      if (!line.empty() && line[0] == ' ') out += line.substr(1) + (ended ? "\n" : "");
      pos = nl + 1;
    }
    return out;
  }
  // Message boxes shown since the last clear, one log line each.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    for (const std::string& line : Platform_Log_Lines())
      if (line.rfind("MSG ", 0) == 0) boxes.push_back(line.substr(4));
    return boxes;
  }
  // A text with '#' for the failure mark, '~' for the note mark, '$' for the
  // document font's less-or-equal sign and '@' for the multiplication dot.
  static std::string Marked(const char* text) {
    std::string out;
    for (const char* s = text; *s; ++s) {
      if (*s == '#')
        out += Verdict_Failure_Mark();
      else if (*s == '~')
        out += Verdict_Note_Mark();
      else if (*s == '$')
        out += CP_SIGN_LE_STR;
      else if (*s == '@')
        out += g_oli_mult_dot;
      else
        out += *s;
    }
    return out;
  }
};
