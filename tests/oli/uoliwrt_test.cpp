// Headings, positions, formula and check lines and tab lines, compared byte
// for byte with the layout records of the document library in the stream.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "oli/uoliplot.h"
#include "oli/uoliwrt.h"
#include "olitext_fixture.h"

namespace {

// The lines of the stream that start with the record keyword.
std::vector<std::string> Records(const std::string& bytes, const std::string& keyword) {
  std::vector<std::string> out;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(keyword, 0) == 0) out.push_back(line);
  }
  return out;
}

class WriterTest : public OliTextTest {
 protected:
  void SetUp() override {
    OliTextTest::SetUp();
    Oli_Set_Layout_Version(338);
    Oli_Set_Page_Width(17.0);
    Oli_Set_Left_Margin(nullptr, 0.0);
    Oli_Set_Right_Margin(nullptr, 0.0);
    Oli_Free_All_Y_Slots();
    Oli_Set_Heading_Write_Flag(1);
    Oli_Set_Title_Write_Flag(1);
    Oli_Set_Formula_Write_Flag(1);
    Oli_Set_Trim_Zeros(0);
    Oli_Set_Formula_Mode(7);
    // As a printout document starts its numbering.
    Oli_Init_Heading_Numbering(0, 0, 1);
    Oli_Set_Numbered_Levels(6);
    Oli_Set_Bookmark_Levels(1);
  }
};

}  // namespace

TEST_F(WriterTest, LevelOneHeadingBytes) {
  Oli_Write_Heading(doc.f, 1, "Eingabe %d", 1);
  EXPECT_EQ(doc.Bytes(),
            "#OLI_YPOS 1 0.2540\n#OLI_RESERVE 3.0000\n#OLI_BOOKMARK 16 «╬@1. Eingabe 1»\n"
            "\n#SHOWPARA\n0x0\n5\n-1\n ╬@1. Eingabe 1\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
            "#OLI_YPOS 1 0.1000\n#OLI_YPOS 1 -0.1900\n");
}

TEST_F(WriterTest, HeadingNumbersAndBookmarks) {
  const int levels[] = {1, 2, 2, 1, 2};
  const char* numbers[] = {"1.", "1.1.", "1.2.", "2.", "2.1."};
  for (int i = 0; i < 5; ++i) {
    Oli_Write_Heading(doc.f, levels[i], "T%d", i);
    EXPECT_STREQ(Oli_Last_Heading_Number(), numbers[i]);
  }
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_BOOKMARK"),
            (std::vector<std::string>{"#OLI_BOOKMARK 16 «╬@1. T0»", "#OLI_BOOKMARK 0 «╬@1.1. T1»",
                                      "#OLI_BOOKMARK 0 «╬@1.2. T2»", "#OLI_BOOKMARK 17 -",
                                      "#OLI_BOOKMARK 16 «╬@2. T3»", "#OLI_BOOKMARK 0 «╬@2.1. T4»"}));
  // Levels below 1 are emphasised in mode 4.
  EXPECT_NE(doc.Bytes().find("\n#SHOWPARA\n0x0\n4\n-1\n ╬H╬@2.1. T4╬r\n#END_OF_TEXT\n0x0\n-1\n"), std::string::npos);
  Oli_Close_Bookmarks(doc.f);
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_BOOKMARK").back(), "#OLI_BOOKMARK 17 -");
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_BOOKMARK").size(), 7u);
}

TEST_F(WriterTest, NumberColumnTabStopAndMargin) {
  Oli_Init_Heading_Numbering(2, 0, 0);
  Oli_Write_Heading(doc.f, 2, "Schrauben");
  EXPECT_EQ(doc.Bytes(),
            "#OLI_MARGINS 1 0.0000 0.0000\n#OLI_YPOS 1 0.2540\n#OLI_RESERVE 3.0000\n"
            "#OLI_BOOKMARK 0 «╬@0.1. Schrauben»\n"
            "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.31\n-1\n ╬H╬@0.1.╬tSchrauben╬r\n#END_OF_TEXT\n0x0\n-1\n"
            "#OLI_MARGINS 1 1.3100 0.0000\n");
  EXPECT_NEAR(Oli_Get_Left_Margin(), 1.31, 1e-6);
}

TEST_F(WriterTest, DeeperOpenBookmarksAreClosed) {
  Oli_Set_Bookmark_Levels(3);
  Oli_Write_Heading(doc.f, 1, "a");
  Oli_Write_Heading(doc.f, 2, "b");
  Oli_Write_Heading(doc.f, 3, "c");
  Oli_Write_Heading(doc.f, 2, "d");  // closes 3 and 2, opens 2
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_BOOKMARK"),
            (std::vector<std::string>{"#OLI_BOOKMARK 16 «╬@1. a»", "#OLI_BOOKMARK 16 «╬@1.1. b»",
                                      "#OLI_BOOKMARK 16 «╬@1.1.1. c»", "#OLI_BOOKMARK 17 -", "#OLI_BOOKMARK 17 -",
                                      "#OLI_BOOKMARK 16 «╬@1.2. d»"}));
}

TEST_F(WriterTest, CountedHeadingWritesOnlyItsBookmark) {
  Oli_Count_Heading(doc.f, 1, "still");
  EXPECT_EQ(doc.Bytes(), "#OLI_BOOKMARK 16 «╬@1. still»\n");
  Oli_Write_Heading_Plain(doc.f, 1, "plain");
  EXPECT_STREQ(Oli_Last_Heading_Number(), "2.");
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_BOOKMARK").size(), 1u);
}

TEST_F(WriterTest, UnnumberedHeading) {
  Oli_Para_Set_Mode(7);
  Oli_Write_Heading(doc.f, 0, "Hinweise");
  EXPECT_EQ(doc.Bytes(), "#OLI_YPOS 1 0.1140\n\n#SHOWPARA\n0x0\n4\n-1\n ╬HHinweise╬r\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Oli_Para_Get_Mode(), 7);
  DocCapture d;
  Oli_Write_Heading(d.f, -1, "nichts");
  EXPECT_EQ(d.Bytes(), "");
}

TEST_F(WriterTest, GraphicFormHeading) {
  Oli_Set_Layout_Version(334);
  Oli_Init_Heading_Numbering(2, 1, 0);
  Oli_Write_Heading(doc.f, 1, "Eingabe");
  EXPECT_EQ(doc.Bytes(),
            "#OLI_MARGINS 1 0.0000 0.0000\n#OLI_RESERVE 3.0000\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
            " 2 0.000000 0.200000 «1.»\n 2 0.910000 0.200000 «Eingabe»\n -1\n"
            "#OLI_BOOKMARK 16 «╬@1. Eingabe»\n#OLI_BOOKMARK 15 «»\n#OLI_YPOS 1 -0.6000\n"
            "#OLI_MARGINS 1 0.9100 0.0000\n");
}

TEST_F(WriterTest, SlotsRunOutWithAMessage) {
  std::vector<int> got;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 9; ++i) got.push_back(Oli_Store_Y_Slot(doc.f));
  std::string out = testing::internal::GetCapturedStdout();
  // Slots 1 and 4 belong to the side-by-side bands.
  EXPECT_EQ(got, (std::vector<int>{0, 2, 3, 5, 6, 7, 8, 9, -1}));
  EXPECT_EQ(out, "Fehler in 'uoliwrt': Kein Positionierungsindex mehr frei!\n");
  Oli_Restore_Y_Slot(doc.f, 3);
  EXPECT_EQ(Oli_Store_Y_Slot(doc.f), 3);
  Oli_Restore_Y_Slot_Keep(doc.f, 3);
  Oli_Restore_Y_Slot(doc.f, 3);
  Oli_Restore_Y_Slot(doc.f, 3);  // already free: no record
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_RESTORE_Y"),
            (std::vector<std::string>{"#OLI_RESTORE_Y 3", "#OLI_RESTORE_Y 3", "#OLI_RESTORE_Y 3"}));
  EXPECT_EQ(Oli_Store_Y_Slot(nullptr), -1);
}

TEST_F(WriterTest, PositionsAndMargins) {
  Oli_Move_Lines(doc.f, 2);
  Oli_Move_Cm(doc.f, -0.5);
  Oli_Set_Y_Position_4(doc.f);
  Oli_Reserve_Lines(doc.f, 3);
  Oli_Reserve_Small_Lines(doc.f, 2);
  Oli_Set_Left_Margin(doc.f, 1.7);
  Oli_Set_Right_Margin(doc.f, 0.5);
  EXPECT_EQ(doc.Bytes(),
            "#OLI_YPOS 1 0.7600\n#OLI_YPOS 1 -0.5000\n#OLI_YPOS 4 0.0000\n#OLI_RESERVE 1.1400\n"
            "#OLI_RESERVE 0.5720\n#OLI_MARGINS 1 1.7000 0.0000\n#OLI_MARGINS 1 1.7000 0.5000\n");
  EXPECT_EQ(Oli_Chars_Per_Line(4), 86);
  EXPECT_EQ(Oli_Chars_Per_Line(99), 86);
  EXPECT_EQ(Oli_Chars_Per_Line_Current(), 95);  // 106 x 15.3 / 17 = 95.4
}

TEST_F(WriterTest, FormulaLines) {
  Oli_Write_Formula_Line(doc.f, "W = %d cm²", 12);
  Oli_Write_Formula_Line(doc.f, "A╬\\s²╬r");
  Oli_Set_Trim_Zeros(1);
  Oli_Write_Formula_Line(doc.f, "l = %.2f + %.2f - 1.x.", 12.50, 3.00);
  const std::string head = "\n#SHOWPARA\n0x0\n7\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  EXPECT_EQ(doc.Bytes(), head + " W = 12 cm╬/2╬r\n" + end + head + " A╬\\s╬/2╬r╬\\╬r\n" + end + head +
                             " l = 12.5 + 3 - 1x.\n" + end);
}

TEST_F(WriterTest, TitleLines) {
  Oli_Write_Title_Line(doc.f, "Titel");
  Oli_Write_Main_Title_Line(doc.f, "Haupt\n");
  Oli_Set_Title_Write_Flag(0);
  EXPECT_EQ(Oli_Write_Title_Line(doc.f, "%s", "zehn Zeich"), 10);
  Oli_Write_Title_Line_Forced(doc.f, "Zwang");
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x0\n3\n-1\n Titel\n#END_OF_TEXT\n0x0\n-1\n"
            "\n#SHOWPARA\n0x0\n5\n-1\n Haupt\n#END_OF_TEXT\n0x0\n-1\n"
            "\n#SHOWPARA\n0x0\n3\n-1\n Zwang\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(WriterTest, VersionLineWithoutVersionFile) {
  unsetenv("EXEC");
  Oli_Write_Version_Line(doc.f, "7v-or353");
  // 21 characters: 0 - 21 x 0.13333 + 17 + 1 = 15.2001 cm.
  EXPECT_EQ(doc.Bytes(),
            "#OLI_MARGINS 1 15.2001 0.0000\n\n#SHOWPARA\n0x0\n3\n-1\n 7V-OR353 Version: ???\n#END_OF_TEXT\n0x0\n-1\n"
            "#OLI_MARGINS 1 0.0000 0.0000\n");
}

TEST(WriterRelations, RelationCharacters) {
  EXPECT_EQ(Oli_Relation_Char(1.004, 1.0, 2, 0.0), '=');
  EXPECT_EQ(Oli_Relation_Char(1.004, 1.0, 3, 0.0), '>');
  EXPECT_EQ(Oli_Relation_Char(0.98, 1.0, 2, 0.05), "¸"[0]);
  EXPECT_EQ(Oli_Relation_Char(0.90, 1.0, 2, 0.05), '<');
  EXPECT_EQ(Oli_Relation_Char_Exact(0.90, 1.0, 2), '<');
  EXPECT_STREQ(Oli_Format_Comparison(12.0, 10.0, 1, 0.0, 2, "M", "kNm"), "12.0 kNm > 10.0 kNm  ê M = 12.0 kNm");
  EXPECT_STREQ(Oli_Format_Comparison(8.0, 10.0, 1, 0.0, 2, "M", nullptr), "8.0 < 10.0");
  EXPECT_STREQ(Oli_Format_Comparison(8.0, 10.0, 1, 0.0, 0, "M", nullptr), "8.0 < 10.0  ê M = 8.0 ");
  char buffer[256];
  EXPECT_STREQ(Oli_Format_Check("s", 12.0, ">=", 15.0, 1, buffer), "12.0 < 15.0  ê  s = 15.0");
  EXPECT_STREQ(Oli_Format_Check("s", 16.0, ">=", 15.0, 1, buffer), "16.0 > 15.0");
  EXPECT_EQ(Text_Length_Without_Trailing_Blanks("ab  "), 2);
}

TEST_F(WriterTest, CheckLines) {
  EXPECT_EQ(Oli_Write_Check_Line(doc.f, "e1", 40.0, ">=", 36.0, 1, "mm", "ok", "zu klein"), 1);
  EXPECT_EQ(Oli_Write_Check_Line(doc.f, "e2", 30.0, ">=", 36.0, 1, "mm", "ok", "zu klein"), 0);
  EXPECT_EQ(Oli_Write_Check_Line(nullptr, "e3", NAN, "<=", 36.0, 1, "mm", nullptr, nullptr), 0);
  EXPECT_EQ(Oli_Write_Check_Line(nullptr, "e3", 1.0, "~", 36.0, 1, "mm", nullptr, nullptr), 0);
  const std::string head = "\n#SHOWPARA\n0x0\n7\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  EXPECT_EQ(doc.Bytes(), "#OLI_RESERVE 0.7600\n" + head + " e1 40.0 > 36.0╬r mm ok\n" + end +
                             "#OLI_RESERVE 0.7600\n" + head + " e2 ╬b30.0 < 36.0╬r mm ╬bzu klein\n" + end +
                             "#OLI_YPOS 1 -0.3800\n#OLI_MARGINS 1 17.0000 0.0000\n" + head + " ╬b!!\n" + end +
                             "#OLI_MARGINS 1 0.0000 0.0000\n");
}

TEST_F(WriterTest, TabLines) {
  Oli_Begin_Tab_Lines_3(0.0, 3.0, 6.0);
  Oli_Write_Tab_Row(doc.f, "Zug", "N", "%.1f kN", 12.5);
  EXPECT_EQ(Oli_Write_Tab_Cell(doc.f, "x"), 1);
  Oli_Write_Tab_Cell(doc.f, "y");
  Oli_Write_Tab_Cell(doc.f, "z");
  Oli_End_Tab_Lines(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 6\n-1\n Zug╬tN╬t12.5 kN\n x╬ty╬tz\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(WriterTest, SecondTabBlockKeepsItsStops) {
  Oli_Begin_Tab_Lines_2(1.0, 4.0);
  Oli_Write_Tab_Cell(doc.f, "a");
  Oli_Write_Tab_Cell(doc.f, "b");
  Oli_Begin_Tab_Lines_2(2.0, 5.0);
  Oli_Write_Tab_Cell(doc.f, "c");
  Oli_Write_Tab_Cell(doc.f, "d");
  Oli_End_Tab_Lines(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 1\n2 4\n-1\n ╬ta╬tb\n#END_OF_TEXT\n0x0\n-1\n"
            "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 2\n2 5\n-1\n ╬tc╬td\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(WriterTest, ComparisonRowWithFailureMark) {
  Oli_Begin_Tab_Lines_3(0.0, 4.0, 6.0);
  Oli_Write_Comparison_Row(doc.f, "Abstand", "e", "%.1f", 40.0, '>', "%.1f", 36.0);
  Oli_Write_Comparison_Row_Marked(doc.f, "Rand", "e1", "%.1f", 20.0, '<', "%.1f", 24.0, 0, "zu klein");
  Oli_End_Tab_Lines(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 6\n-1\n Abstand╬te╬t40.0 > 36.0\n"
            " Rand╬te1╬t╬b20.0╬b < ╬b24.0╬b  zu klein\n"
            "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n2 4\n2 6\n-1\n ╬b!!\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST(WriterMarkup, OpenStylesAndReplacement) {
  const char* t = "a╬\\Ed╬r b╬/2 c";
  EXPECT_EQ(Oli_In_Subscript(t, 4), 1);
  EXPECT_EQ(Oli_In_Subscript(t, 9), 0);
  EXPECT_EQ(Oli_In_Superscript(t, 13), 1);
  EXPECT_EQ(Oli_In_Bold(t, 13), 0);
  char s[64] = "x╬\\a²b╬r²";
  Oli_Replace_Keep_Markup(s, "²", "╬/2╬r", sizeof s);
  EXPECT_STREQ(s, "x╬\\a╬/2╬r╬\\b╬r╬/2╬r");
  char small[8] = "a²²";
  Oli_Replace_Keep_Markup(small, "²", "╬/2╬r", sizeof small);
  EXPECT_STREQ(small, "a╬/2╬r╬");
}
