// Every text of a printout reaches its page: the check itself, and the page
// of a document made to push text off the edge (tabs far beyond the line,
// words longer than it, a table wider than the page). The PDF side runs with
// the browser, in the platform's tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "olihtml_check.h"
#include "olistress.h"
#include "olitext_check.h"

namespace {

std::vector<std::string> Words_Of(const std::vector<OliWord>& w) {
  std::vector<std::string> out;
  for (const OliWord& x : w) out.push_back(x.word);
  return out;
}

std::string Doc(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The runs of each kind of block, markup removed; the bookmarks are not text
// of the page.
TEST(OliText, RunsOfEveryBlockWithoutTheirMarkup) {
  const std::string doc = Doc({
      "#CONTENTS", " POS. 3: Stoss",
      "#OLI_BOOKMARK 16 \xAE\xCE@1. Kopf\xAF",  // contents list only
      "#SHOWPARA", "0x50", "4", "2 0.3", "0x0 1", "2 13", "-1",
      " \xCEHM\xCE\\Ed\xCEr =\xCEt120 \xCE{C 1 40 140 255}ok\xCE{C 768}",
      "#OLI_YPOS 1 0.3000",  // a record inside the block
      "#END_OF_TEXT", "0x1004", "2 0.3", "0x0", "4", "-1",  // continued with a header
      " zweiter Block",
      "#END_OF_TEXT", "0x0", "-1",
      "#SHOWTABLE", "0 1 0", " Titel", "1 0 -1 -1 2", "4.4 4.6", " Lk  U", " 1   0.5", "#END_OF_TEXT",
      "#SHOWGRAFIC", "0 0 1", " Bild", "0 0 0", "-999 0 1", "0 2 0 2", " 9 1 1 1 1 210 \xAE" "Mitte\xAF", " -1",
  });
  EXPECT_EQ(Words_Of(Oli_Text_Words(doc)),
            (std::vector<std::string>{"POS.", "3:", "Stoss", "MEd", "=", "120", "ok", "zweiter", "Block", "Titel", "Lk",
                                      "U", "1", "0.5", "Bild", "Mitte"}));
}

// A word that is not on the page, or only before the word found before it,
// is missing; blanks and letters outside ASCII do not count, a PDF's
// ligatures are taken apart.
TEST(OliText, WordsAreFoundOnlyInOrder) {
  const std::vector<OliWord> words = Oli_Text_Words(Doc({"#SHOWPARA", "0x0", "4", "-1", " eins zwei drei",
                                                         " Gr\x94\xE1" "e fi", "#END_OF_TEXT", "0x0", "-1"}));
  struct Case {
    const char* what;
    std::string page;
    std::vector<std::string> missing;
  };
  const std::vector<Case> cases = {
      {"all in order", Oli_U8(u8"eins zwei\n drei Größe ﬁ"), {}},
      {"run together", "einszweidreiGreefi", {}},
      {"one lost", Oli_U8(u8"eins drei Größe fi"), {"zwei"}},
      {"out of order", Oli_U8(u8"zwei eins drei Größe fi"), {"zwei"}},
      {"cut at the edge", Oli_U8(u8"eins zwei dr"), {"drei", "Gre", "fi"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Words_Of(Oli_Words_Missing(words, c.page)), c.missing) << c.what;
}

// The stress document's page holds every word in order, and nothing on it
// is set wider than the line: the tab pieces keep to the line (stops beyond
// it set closer, a distance beyond it a gap), the wide table is set smaller.
TEST(OliText, EveryWordOfTheStressDocumentIsOnThePageInOrder) {
  const std::string doc = Oli_Stress_Document();
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  const std::vector<OliWord> words = Oli_Text_Words(doc);
  ASSERT_GT(words.size(), 100u);
  const std::vector<OliWord> missing = Oli_Words_Missing(words, Oli_Html_Page_Text(page.html));
  EXPECT_TRUE(missing.empty()) << Oli_Describe_Missing(missing);

  for (const HtmlNode* piece : Html_By_Tag(Oli_Page_Main(page), "span", "tc")) {
    const std::string style = Html_Attr(*piece, "style");
    size_t at = style.find("min-width:");
    if (at == std::string::npos) continue;
    EXPECT_LE(std::atof(style.c_str() + at + 10), 17.0) << style;
  }
  // The stops 7 … 64 of the weld lines are set closer in one proportion:
  // the pieces of both lines start at the same places.
  auto lines = Html_By_Tag(Oli_Page_Main(page), "div", "tl");
  std::vector<std::vector<std::string>> widths;
  for (const HtmlNode* l : lines) {
    if (Html_Text(*l).find("Pkt.") == std::string::npos) continue;
    std::vector<std::string> w;
    for (const HtmlNode* piece : Html_By_Tag(*l, "span", "tc")) w.push_back(Html_Attr(*piece, "style"));
    widths.push_back(w);
  }
  ASSERT_EQ(widths.size(), 2u);
  ASSERT_EQ(widths[0].size(), 5u);
  EXPECT_EQ(widths[0][1], widths[1][1]);
  EXPECT_EQ(widths[0][2], widths[1][2]);
  // 160 fixed-pitch characters do not fit 17 cm at 7.5 pt: the table is set
  // smaller, so that its widest row just fits.
  auto tables = Html_By_Tag(Oli_Page_Main(page), "table", "ot");
  ASSERT_EQ(tables.size(), 1u);
  const std::string size = Html_Attr(*tables[0], "style");
  ASSERT_NE(size.find("font-size:"), std::string::npos) << size;
  const double pt = std::atof(size.c_str() + size.find("font-size:") + 10);
  EXPECT_LT(pt, 7.5);
  EXPECT_GT(pt, 5.0);
}

// The printed pages carry the position's contents line at their head and
// their number of all at their foot.
TEST(OliText, PrintedPagesCarryThePositionAndTheirNumber) {
  OliPage page = Oli_Page_From_Bytes(Oli_Stress_Document());
  const size_t at = page.html.find("@page{");
  ASSERT_NE(at, std::string::npos);
  const std::string rule = page.html.substr(at, page.html.find("}}", at) - at);
  EXPECT_NE(rule.find("@top-left{content:\"POS. 9: Probe der Tabulatoren zz00\""), std::string::npos) << rule;
  EXPECT_NE(rule.find("\"Seite \" counter(page) \" von \" counter(pages)"), std::string::npos) << rule;
  // A title that would close the style sheet or its string stays inside it.
  page = Oli_Page_From_Bytes(Doc({"#CONTENTS", " POS. 1: a\"b</style>c\\d", "#SHOWPARA", "0x0", "4", "-1", " x",
                                  "#END_OF_TEXT", "0x0", "-1"}));
  ASSERT_NE(page.root, nullptr);
  EXPECT_NE(page.html.find("content:\"POS. 1: a\\\"b\\3C /style>c\\\\d\""), std::string::npos);
}

}  // namespace
