/*
 * Checks the display names and bibliography lines of design standards, both looked up by a numeric
 * index. The results depend on module state as well as on the arguments, so the tests set the
 * active set, the EC 3 edition, the context or the prestandard switch before they ask. The
 * bibliography call fills a caller's array of line pointers and returns how many it filled.
 */
#include "nad/nadnorm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "nad/nad.h"
#include "nad_fixture.h"

namespace {

class StandardNames : public nadtest::Folders {};

// An index without a name must give an empty string, not null, since EXPECT_STREQ tells the two
// apart. 4000000000 does not fit a signed 32-bit int, so it also covers an index that would turn
// negative.
TEST_F(StandardNames, NamesFollowEditionAndContext) {
  struct Case {
    unsigned index;
    int with_date, short_form, edition, context;
    const char* expected;
  } cases[] = {
      {13, 1, 1, 0, 1, "EC 3-1-8 (12.10)"},
      {13, 1, 1, 1, 1, "EC 3-1-8 (04.25)"},
      {13, 1, 0, 1, 1, "EN 1993-1-8 (EC 3, Anschlüsse, 04.25)"},
      {13, 0, 0, 1, 1, "EN 1993-1-8 (EC 3, Anschlüsse)"},
      {12, 1, 0, 0, 1, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
      {12, 1, 1, 1, 1, "EC 3-1-1 (04.25)"},
      {1, 1, 0, 0, 1, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
      {1, 1, 0, 0, 0, "DIN 1045-1 (8.08)"},
      {1, 0, 1, 0, 0, "DIN 1045-1"},
      {2, 1, 1, 0, 0, "DIN-Fb 102 (3.09)"},
      {3, 0, 1, 0, 1, "ÖN B 4700"},
      {24, 1, 1, 1, 1, "EC 3-1-5 (10.19)"},
      {14, 1, 0, 0, 1, ""},
      {35, 0, 0, 0, 1, ""},
      {36, 1, 1, 0, 1, ""},
      {4000000000u, 0, 0, 0, 1, ""},
  };
  for (const Case& c : cases) {
    Nad_Set_Ec3_Edition(c.edition);
    Nad_Set_Standard_Context(c.context);
    EXPECT_STREQ(Nad_Standard_Name(c.index, c.with_date, c.short_form), c.expected) << c.index;
  }
}

// The set in force changes the count: index 12 in edition 0 gives 5 lines under Deutschland but 4
// under EC-Standardparameter.
TEST_F(StandardNames, BibliographyLineCounts) {
  Install_Shipped_Sets();
  struct Case {
    const char* set;
    unsigned index;
    int edition;
    int lines;
  } cases[] = {
      {"Deutschland", 12, 0, 5}, {"EC-Standardparameter", 12, 0, 4}, {"Deutschland", 12, 1, 4},
      {"EC-Standardparameter", 12, 1, 3}, {"Deutschland", 13, 0, 4}, {"EC-Standardparameter", 13, 1, 2},
      {"Deutschland", 19, 0, 6}, {"EC-Standardparameter", 19, 0, 3}, {"Deutschland", 6, 0, 0},
      {"Deutschland", 7, 0, 0}, {"Deutschland", 33, 0, 3}, {"Deutschland", 36, 0, 1},
  };
  for (const Case& c : cases) {
    Nad_Activate_Set(c.set);
    Nad_Set_Ec3_Edition(c.edition);
    const char* lines[10] = {};
    EXPECT_EQ(Nad_Print_Bibliography(c.index, lines), c.lines) << c.set << " " << c.index;
  }
  // Index 36 counts one line although its text is empty, unlike 6 and 7, which return 0.
  const char* lines[10] = {};
  ASSERT_EQ(Nad_Print_Bibliography(36, lines), 1);
  EXPECT_STREQ(lines[0], "");
}

TEST_F(StandardNames, BibliographyTextsAndVariants) {
  Install_Shipped_Sets();
  Nad_Activate_Set("Deutschland");
  const char* lines[10] = {};
  ASSERT_EQ(Nad_Print_Bibliography(13, lines), 4);
  EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschlüssen;");
  EXPECT_STREQ(lines[3], "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020");
  Nad_Set_Prestandard_Switch(1);
  ASSERT_EQ(Nad_Print_Bibliography(10, lines), 4);
  EXPECT_STREQ(lines[0], "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -");
  // Switched back so that the prestandard texts do not carry over into the checks below.
  Nad_Set_Prestandard_Switch(0);
  Nad_Set_Standard_Context(0);
  ASSERT_EQ(Nad_Print_Bibliography(1, lines), 3);
  EXPECT_STREQ(lines[1], "  Ausgabe August 2008");
  // No line of any standard is cut by the line buffers.
  for (int edition = 0; edition < 2; ++edition) {
    Nad_Set_Ec3_Edition(edition);
    for (unsigned i = 0; i <= 36; ++i) {
      int n = Nad_Print_Bibliography(i, lines);
      // Only the first n pointers belong to this call; later ones may remain from an earlier
      // index. The longest length accepted is 108 bytes.
      for (int k = 0; k < n; ++k) EXPECT_LT(std::strlen(lines[k]), 109u) << i << " " << k;
    }
  }
}

}  // namespace
