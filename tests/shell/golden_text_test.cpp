// The golden text a reviewer reads: every text line as printed in UTF-8,
// the geometry of a drawing folded into counted and hashed runs, and the
// golden's own lines never confused with the printout's.

#include <gtest/gtest.h>

#include <string>

#include "golden_text.h"

namespace {

// The sources are compiled to code page 850: the UTF-8 a golden holds is
// written as u8 literals.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct Case {
  const char* what;
  std::string printout;  // code page 850
  std::string golden;    // UTF-8
};

const Case kCases[] = {
    {"a text line in code page 850", " Tr\x84ger \xCE\\b\xCEr = 1.0 mm\xFD\n",
     Utf8(u8"~ exit status 1\n Träger ╬\\b╬r = 1.0 mm²\n")},
    {"a refused position: no printout", "", "~ exit status 1\n"},
    {"no newline at the end", "#END_OF_TEXT", "~ exit status 1\n#END_OF_TEXT\n~ no newline at the end\n"},
    {"a line of the printout that starts as ours", "~ exit status 0\n", "~ exit status 1\n~~ exit status 0\n"},
    // Three records of numbers are shorter as they stand; the label stays.
    {"a short run of numbers in a drawing", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 3 1.2 4.5 \xAEM20\xAF\n",
     Utf8(u8"~ exit status 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 3 1.2 4.5 «M20»\n")},
    // Numbers of a table row outside a drawing are figures: never folded.
    {"figures outside a drawing", "#SHOWPARA\n 1 2\n 3 4\n 5 6\n 7 8\n#END_OF_TEXT\n",
     "~ exit status 1\n#SHOWPARA\n 1 2\n 3 4\n 5 6\n 7 8\n#END_OF_TEXT\n"},
};

TEST(GoldenText, TextLinesStayAsPrintedInUtf8) {
  for (const Case& c : kCases) EXPECT_EQ(golden_text::From_Printout(c.printout, 1), c.golden) << c.what;
}

// Four records of numbers in a drawing fold into one line with their count
// and the hash of their bytes: a changed coordinate changes that line, and
// the label after the run stays readable.
TEST(GoldenText, TheGeometryOfADrawingFoldsIntoAHashedRun) {
  const std::string head = "#SHOWGRAFIC\n 1  1.0 2.0 3.0 4.0\n 1  3.0 4.0 5.0 6.0\n 20  0\n 13 0.21\n";
  const std::string label = " 10 1.0 4.4 1.0 4.4 210 \xAE" "27\xAF\n";
  const std::string golden = golden_text::From_Printout(head + label, 0);
  const std::string run = " 1  1.0 2.0 3.0 4.0\n 1  3.0 4.0 5.0 6.0\n 20  0\n 13 0.21";
  char folded[80];
  std::snprintf(folded, sizeof folded, "~ 4 graphic records %016llx\n",
                static_cast<unsigned long long>(golden_text::Fnv1a(run)));
  EXPECT_EQ(golden, std::string("~ exit status 0\n#SHOWGRAFIC\n") + folded + Utf8(u8" 10 1.0 4.4 1.0 4.4 210 «27»\n"));
  std::string moved = head + label;
  moved[moved.find("5.0")] = '7';
  EXPECT_NE(golden_text::From_Printout(moved, 0), golden);
  // The exit status is part of the golden.
  EXPECT_NE(golden_text::From_Printout(head + label, 1), golden);
}

TEST(GoldenText, TheFirstDifferingLinesAreNamedByNumber) {
  EXPECT_EQ(golden_text::First_Differences("a\nb\nc\n", "a\nB\nc\n"), "  line 2\n    golden: b\n    now:    B\n");
  EXPECT_EQ(golden_text::First_Differences("a\n", "a\nb\n"), "  line 2\n    golden: (ends before)\n    now:    b\n");
}

}  // namespace
