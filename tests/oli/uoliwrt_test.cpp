// Headings, positions, formula, check and tab lines; result tables, text
// lists, the symbol and literature lists, pictures, cell drawings and the
// factor table. Compared byte for byte with the layout records of the document
// library in the stream.

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "core/ulmo.h"
#include "oli/olicollect.h"
#include "oli/uoliplot.h"
#include "oli/uoliwrt.h"
#include "olitext_fixture.h"

namespace {

// The lines of the stream that start with the record keyword.
std::vector<std::string> Records(const std::string& bytes, const std::string& keyword) {
  // Only lines that begin with the keyword count, so the same word inside a text is not taken. The
  // order of the stream is kept and the entries have no line end.
  std::vector<std::string> out;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(keyword, 0) == 0) out.push_back(line);
  }
  return out;
}

// The writer keeps its layout version, page width, margins, slots, flags and numbering in globals.
// The expected bytes hold for the values set here, so a setting that a case changes and the writer
// remembers belongs in this list.
class WriterTest : public OliTextTest {
 protected:
  void SetUp() override {
    OliTextTest::SetUp();
    Oli_Set_Layout_Version(338);
    Oli_Set_Page_Width(17.0);
    // A null stream changes the margin without writing a margin record.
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
    // With one bookmark level, level 1 headings open a bookmark (16) that is closed later (17),
    // and deeper headings get a plain entry (0).
    Oli_Set_Bookmark_Levels(1);
  }
};

}  // namespace

// The bookmark comes before the paragraph and repeats its number and text. The format arguments
// are filled in before either is written, so both show "Eingabe 1".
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
  // A heading raises the counter of its own level and restarts the deeper ones: the second level 1
  // heading gives 2., and the next level 2 heading starts again at 2.1.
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
  // The bookmark of "2. T3" is still open after the last heading. Closing it adds one 17 to the
  // six records above, which makes seven.
  Oli_Close_Bookmarks(doc.f);
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_BOOKMARK").back(), "#OLI_BOOKMARK 17 -");
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_BOOKMARK").size(), 7u);
}

// In this numbering mode the title stands on a tab stop at 1.31 cm. The paragraph has ╬t between
// number and title where the bookmark has a blank, and the left margin moves to the same 1.31 cm
// so that following text lines up with the title. The number is 0.1. because no level 1 heading
// came first.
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
  // With three levels, headings 2 and 3 open bookmarks of their own instead of plain entries, so
  // each needs its closing 17.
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

// Counting raises the number and writes the bookmark but no text. The plain heading raises the
// number to 2. and writes no bookmark record, not even the 17 for the one still open.
TEST_F(WriterTest, CountedHeadingWritesOnlyItsBookmark) {
  Oli_Count_Heading(doc.f, 1, "still");
  EXPECT_EQ(doc.Bytes(), "#OLI_BOOKMARK 16 «╬@1. still»\n");
  Oli_Write_Heading_Plain(doc.f, 1, "plain");
  EXPECT_STREQ(Oli_Last_Heading_Number(), "2.");
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_BOOKMARK").size(), 1u);
}

TEST_F(WriterTest, UnnumberedHeading) {
  // The heading is printed in mode 4, and the mode of the running text, set to 7 here, must be
  // back afterwards.
  Oli_Para_Set_Mode(7);
  Oli_Write_Heading(doc.f, 0, "Hinweise");
  EXPECT_EQ(doc.Bytes(), "#OLI_YPOS 1 0.1140\n\n#SHOWPARA\n0x0\n4\n-1\n ╬HHinweise╬r\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Oli_Para_Get_Mode(), 7);
  DocCapture d;
  // Level 0 prints a title without number or bookmark; a negative level prints nothing.
  Oli_Write_Heading(d.f, -1, "nichts");
  EXPECT_EQ(d.Bytes(), "");
}

TEST_F(WriterTest, GraphicFormHeading) {
  // Under this version, with the second argument of the numbering set, the heading becomes a
  // graphic block as wide as the page, 17 cm. Number and title are separate text records at 0 and
  // 0.91 cm, the bookmark follows the drawing, and the left margin moves to 0.91 cm.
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
  // Ten slots, 0 to 9, less the two taken by the bands leave eight, so the ninth call gets -1 and
  // the message.
  for (int i = 0; i < 9; ++i) got.push_back(Oli_Store_Y_Slot(doc.f));
  std::string out = testing::internal::GetCapturedStdout();
  // Slots 1 and 4 belong to the side-by-side bands.
  EXPECT_EQ(got, (std::vector<int>{0, 2, 3, 5, 6, 7, 8, 9, -1}));
  EXPECT_EQ(out, "Fehler in 'uoliwrt': Kein Positionierungsindex mehr frei!\n");
  Oli_Restore_Y_Slot(doc.f, 3);
  // Slot 3 was freed by the restore just before, so it is handed out again although the others are
  // still in use.
  EXPECT_EQ(Oli_Store_Y_Slot(doc.f), 3);
  // The keeping restore writes its record and leaves the slot taken, which is why the next plain
  // restore still writes one. With the restore further up this makes three records.
  Oli_Restore_Y_Slot_Keep(doc.f, 3);
  Oli_Restore_Y_Slot(doc.f, 3);
  Oli_Restore_Y_Slot(doc.f, 3);  // already free: no record
  EXPECT_EQ(Records(doc.Bytes(), "#OLI_RESTORE_Y"),
            (std::vector<std::string>{"#OLI_RESTORE_Y 3", "#OLI_RESTORE_Y 3", "#OLI_RESTORE_Y 3"}));
  EXPECT_EQ(Oli_Store_Y_Slot(nullptr), -1);
}

TEST_F(WriterTest, PositionsAndMargins) {
  // A line is 0.38 cm, so two give 0.76 and three 1.14; a small line is 0.286 cm, so two give
  // 0.572. The margin record carries both margins, so setting the right one repeats the left 1.7.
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
  // Only the left margin is taken off: 17 - 1.7 = 15.3. With the right margin of 0.5 as well the
  // result would be 92.
  EXPECT_EQ(Oli_Chars_Per_Line_Current(), 95);  // 106 x 15.3 / 17 = 95.4
}

TEST_F(WriterTest, FormulaLines) {
  Oli_Write_Formula_Line(doc.f, "W = %d cm²", 12);
  // ╬r ends every open style, so after the raised 2 the subscript has to be opened again with ╬\,
  // even though nothing but its own end follows.
  Oli_Write_Formula_Line(doc.f, "A╬\\s²╬r");
  Oli_Set_Trim_Zeros(1);
  // Trimming works on the finished text, not on the numbers: 12.50 becomes 12.5, 3.00 becomes 3,
  // and the literal "1.x." loses the point after its 1 while the last point stays.
  Oli_Write_Formula_Line(doc.f, "l = %.2f + %.2f - 1.x.", 12.50, 3.00);
  const std::string head = "\n#SHOWPARA\n0x0\n7\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  EXPECT_EQ(doc.Bytes(), head + " W = 12 cm╬/2╬r\n" + end + head + " A╬\\s╬/2╬r╬\\╬r\n" + end + head +
                             " l = 12.5 + 3 - 1x.\n" + end);
}

TEST_F(WriterTest, TabbedText) {
  Oli_Write_Tabbed_Format(doc.f, 4.0, "%s╬t%d\n", "Schrauben", 4);
  EXPECT_EQ(doc.Bytes(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n Schrauben╬t4\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(WriterTest, TitleLines) {
  Oli_Write_Title_Line(doc.f, "Titel");
  Oli_Write_Main_Title_Line(doc.f, "Haupt\n");
  Oli_Set_Title_Write_Flag(0);
  // With titles switched off nothing is written, yet the call returns the length of the formatted
  // text, 10 characters. The forced form below ignores the switch.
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
  // Both values are compared as rounded to the given decimals: 1.00 equals 1.00 with two, while
  // 1.004 is greater than 1.000 with three.
  EXPECT_EQ(Oli_Relation_Char(1.004, 1.0, 2, 0.0), '=');
  EXPECT_EQ(Oli_Relation_Char(1.004, 1.0, 3, 0.0), '>');
  // The value is below the limit but within the tolerance of 0.05, which has a sign of its own;
  // 0.90 falls outside it and gives a plain <.
  EXPECT_EQ(Oli_Relation_Char(0.98, 1.0, 2, 0.05), "¸"[0]);
  EXPECT_EQ(Oli_Relation_Char(0.90, 1.0, 2, 0.05), '<');
  EXPECT_EQ(Oli_Relation_Char_Exact(0.90, 1.0, 2), '<');
  // The fifth number decides when the result is added. With 2 it appears for 12 > 10 and is left
  // out for 8 < 10; with 0 it appears for 8 < 10 as well.
  EXPECT_STREQ(Oli_Format_Comparison(12.0, 10.0, 1, 0.0, 2, "M", "kNm"), "12.0 kNm > 10.0 kNm  ê M = 12.0 kNm");
  EXPECT_STREQ(Oli_Format_Comparison(8.0, 10.0, 1, 0.0, 2, "M", nullptr), "8.0 < 10.0");
  EXPECT_STREQ(Oli_Format_Comparison(8.0, 10.0, 1, 0.0, 0, "M", nullptr), "8.0 < 10.0  ê M = 8.0 ");
  char buffer[256];
  // The wanted relation is >=, so 12 fails and the line goes on with the value to use, s = 15.0.
  // The passing 16 gets no such addition.
  EXPECT_STREQ(Oli_Format_Check("s", 12.0, ">=", 15.0, 1, buffer), "12.0 < 15.0  ê  s = 15.0");
  EXPECT_STREQ(Oli_Format_Check("s", 16.0, ">=", 15.0, 1, buffer), "16.0 > 15.0");
  EXPECT_EQ(Text_Length_Without_Trailing_Blanks("ab  "), 2);
}

TEST_F(WriterTest, CheckLines) {
  EXPECT_EQ(Oli_Write_Check_Line(doc.f, "e1", 40.0, ">=", 36.0, 1, "mm", "ok", "zu klein"), 1);
  // A failed check prints its comparison and remark in bold. It then goes back up one line, 0.38
  // cm, sets the left margin to the page width of 17 cm to put !! beside the line, and returns the
  // margin to 0.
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
  // The first column begins at 0, so it needs no tab stop and its cells no ╬t; only 3 and 6 are
  // written. The third cell fills the row and ends the line, and the row call and the single cells
  // share one paragraph.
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
  // The first column starts at 1 cm here, so even the first cell of a row needs a ╬t.
  Oli_Begin_Tab_Lines_2(1.0, 4.0);
  Oli_Write_Tab_Cell(doc.f, "a");
  Oli_Write_Tab_Cell(doc.f, "b");
  // Beginning a new block while one is open must close the first with its own stops, 1 and 4,
  // before 2 and 5 apply.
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
  // The 0 before the remark marks the row as failed, so its values turn bold. The !! follows
  // through a block change that goes up one line, -0.38, and names the page width 17, so no margin
  // records interrupt the tab lines.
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
  // Positions count single bytes, ╬ being one. Position 4 is the d inside the subscript, 9 lies
  // after its ╬r, and 13 is the c, still raised because the second style is never ended.
  EXPECT_EQ(Oli_In_Subscript(t, 4), 1);
  EXPECT_EQ(Oli_In_Subscript(t, 9), 0);
  EXPECT_EQ(Oli_In_Superscript(t, 13), 1);
  EXPECT_EQ(Oli_In_Bold(t, 13), 0);
  char s[64] = "x╬\\a²b╬r²";
  Oli_Replace_Keep_Markup(s, "²", "╬/2╬r", sizeof s);
  EXPECT_STREQ(s, "x╬\\a╬/2╬r╬\\b╬r╬/2╬r");
  char small[8] = "a²²";
  // Eight bytes hold seven characters and the terminating zero. The first replacement takes the
  // text to six characters, and the second is cut after its ╬.
  Oli_Replace_Keep_Markup(small, "²", "╬/2╬r", sizeof small);
  EXPECT_STREQ(small, "a╬/2╬r╬");
}

// ---------------------------------------------------------------------------
// Tables and lists.

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// Adds the table switch and the program-wide lists of notes, symbols and cited works to the state
// that starts fresh, so that numbers such as the first citation begin at 1 in each case. The
// columns are freed in TearDown, also when an assertion ends the case early.
class TableTest : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    Oli_Set_Table_Switch(1);
    Oli_Notes_Clear();
    Oli_Symbols_Clear();
    Oli_Literature_Clear();
  }
  void TearDown() override { Free_Block(&cols_); }

  // A row-number column and one number column "M" in kNm.
  void Two_Columns(const double* values) {
    OliTableColumn_Alloc(2, &cols_);
    std::strcpy(cols_[1].unit, "M");
    std::strcpy(cols_[1].kind, "kNm");
    cols_[1].width = 6;
    cols_[1].decimals = 1;
    // The column holds just the pointer, so the caller's array has to live until the table is
    // printed.
    cols_[1].values = values;
  }
  OliTableColumn* cols_ = nullptr;
};

}  // namespace

TEST_F(TableTest, RowThinningKeepsEndsExtremesAndSignChanges) {
  const double v[7] = {0, 3, 5, 2, -1, -4, -2};
  Two_Columns(v);
  // 0x10 asks for the thinning, and 0x4 leaves out the distances written before and after a table.
  // The printed numbers are those of the original rows, so the gap between 1 and 3 shows the
  // missing one.
  ASSERT_EQ(OliTabelle(doc.f, 2, 7, cols_, nullptr, nullptr, 0, 0x10 | 0x4, nullptr, nullptr, 0, nullptr), 0);
  // Rows 0 (first), 2 (maximum, local extremum), 3 and 4 (sign change),
  // 5 (minimum) and 6 (last); row 1 is left out.
  EXPECT_EQ(doc.Bytes(),
            "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 12.000000\n"
            "    Nr      M\n          kNm\n"
            "    1    0.0\n    3    5.0\n    4    2.0\n    5   -1.0\n    6   -4.0\n    7   -2.0\n"
            "#END_OF_TEXT\n");
}

TEST_F(TableTest, EveryRowWithoutThinningAndTheGoverningRowUnderlined) {
  const double v[3] = {1.0, 7.25, -3.0};
  Two_Columns(v);
  cols_[1].factor = 2.0;
  // The governing row is counted from 1, with 0 for none, so 2 underlines the second row. The
  // factor applies to what is printed: 7.25 x 2 = 14.5. Flag 0x1 drops the row with the units.
  OliTabelle(doc.f, 2, 3, cols_, nullptr, nullptr, 2, 0x1, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(doc.Bytes(),
            "#OLI_YPOS 1 0.1000\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 5.000000 12.000000\n"
            "    Nr      M\n"
            "    1    2.0\n ╬u   2╬r ╬u  14.5╬r\n    3   -6.0\n#END_OF_TEXT\n#OLI_YPOS 1 -0.4000\n");
}

TEST_F(TableTest, SpecialValuesAndTheTotalsRow) {
  const double v[7] = {1e100, 2e100, -1e100, 3e100, -2e100, -3e100, 12.5};
  Two_Columns(v);
  cols_[1].total = 1;
  OliTabelle(doc.f, 2, 7, cols_, nullptr, nullptr, 0, 0x4, nullptr, nullptr, 0, nullptr);
  const std::vector<std::string> lines = Lines(doc.Bytes());
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[6], "    1     ý ");  // the infinity sign, byte 0xEC
  // Checks the byte itself, at position 10 of the line.
  EXPECT_EQ(std::string(1, lines[6][10]), "\xEC");
  EXPECT_EQ(lines[7], "    2   n.e.");
  EXPECT_EQ(lines[8], "    3    -ý ");
  EXPECT_EQ(lines[9], "    4   auto");
  EXPECT_EQ(lines[10], "    5       ");
  EXPECT_EQ(lines[11], "    6    ---");
  EXPECT_EQ(lines[12], "    7   12.5");
  // A column holding 2e100 has no total.
  EXPECT_EQ(lines[13], "    ▓   n.e. ╬{╬L 0 -1 -1 0.000000 0.000000 }");
  EXPECT_EQ(lines[14], "#END_OF_TEXT");
}

TEST_F(TableTest, TotalOfPlainValues) {
  const double v[3] = {1.5, 2.25, -0.5};
  Two_Columns(v);
  cols_[1].total = 1;
  cols_[1].decimals = 2;
  OliTabelle(doc.f, 2, 3, cols_, nullptr, nullptr, 0, 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(Lines(doc.Bytes())[8], "    ▓   3.25 ╬{╬L 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(TableTest, TooFewAllocatedColumnsIsAnErrorAndWritesNothing) {
  const double v[2] = {1, 2};
  Two_Columns(v);
  // The array really has three elements, but the allocation was for two, and the table must be
  // refused before its first byte is written.
  OliTableColumn more[3] = {cols_[0], cols_[1], cols_[1]};
  EXPECT_EQ(OliTabelle(doc.f, 3, 2, more, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), -1);
  EXPECT_EQ(doc.Bytes(), "");
  // The run goes on: the same table with its allocated columns prints.
  EXPECT_EQ(OliTabelle(doc.f, 2, 2, cols_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 0);
  EXPECT_NE(doc.Bytes(), "");
}

TEST_F(TableTest, NothingForANullStreamOrNoRows) {
  const double v[2] = {1, 2};
  Two_Columns(v);
  EXPECT_EQ(OliTabelle(nullptr, 2, 2, cols_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), -1);
  EXPECT_EQ(OliTabelle(doc.f, 2, 0, cols_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), -1);
  // The switch turns result tables off altogether, with the same -1 as a null stream or a table
  // without rows.
  Oli_Set_Table_Switch(0);
  EXPECT_EQ(OliTabelle(doc.f, 2, 2, cols_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), -1);
  EXPECT_EQ(doc.Bytes(), "");
}

TEST_F(TableTest, RowFilterSeparatorsHeadingsAndNotes) {
  const double v[3] = {1, 2, 3};
  const char* names[3] = {"LK 1", "LK 2", "LK 3"};
  OliTableColumn_Alloc(2, &cols_);
  std::strcpy(cols_[0].name, "Einwirkung");
  std::strcpy(cols_[0].unit, "Name");
  std::strcpy(cols_[0].kind, "TXT");
  cols_[0].width = 4;
  cols_[0].values = names;
  std::strcpy(cols_[1].unit, "N");
  std::strcpy(cols_[1].kind, "kN");
  cols_[1].values = v;
  const int filter[3] = {1, 0, 1};
  const int separators[3] = {1, 0, 1};
  const int counts[3] = {1, 0, 0};
  const char* header[1] = {"Schnittgrößen"};
  const char* extra[1] = {"Hinweis"};
  Oli_Note_Register("k", "1)", "Fußnote");
  // The filter drops LK 2. A separator line follows LK 1, while the one asked for at the last row
  // is not drawn. The column name adds a second heading row, which raises the first number of the
  // layout line from 1 to 2, and the extra text follows the table as a paragraph.
  OliTabelle(doc.f, 2, 3, cols_, filter, separators, 0, 0x4, counts, header, 1, extra);
  EXPECT_EQ(doc.Bytes(),
            "#SHOWTABLE\n 1 0 0\n Schnittgrößen\n 2 1 -1 -1 2\n 6.000000 11.000000\n"
            " ╬rEinwirkung \n   Name    N\n          kN\n"
            "  LK 1    1 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n  LK 3    3\n#END_OF_TEXT\n"
            "#OLI_RESERVE 0.2860\n#OLI_YPOS 1 -0.1140\n#OLI_YPOS 1 0.2280\n#OLI_MARGINS 1 0.0000 0.0000\n"
            "#OLI_RESERVE 0.2860\n#OLI_YPOS 1 -0.1900\n\n#SHOWPARA\n0x0\n3\n-1\n Hinweis\n#END_OF_TEXT\n0x0\n-1\n"
            "#OLI_YPOS 1 0.1900\n");
}

TEST_F(TableTest, CellsWithFootnoteMarks) {
  const double v[2] = {4.0, 5.0};
  Two_Columns(v);
  cols_[1].notes = 1;
  EXPECT_EQ(Oli_Note_Register("a", "1)", "nach EN 1993-1-8"), 1);
  // The mark 1) is already taken, so the note is refused with 0; the same key b is accepted next
  // with another mark and becomes note 2.
  EXPECT_EQ(Oli_Note_Register("b", "1)", "doppelt"), 0);
  EXPECT_EQ(Oli_Note_Register("b", "12)", "länger"), 2);
  char cell[64];
  Oli_Format_Cell(&cols_[1], 0, 6, nullptr, 0, 0, cell, sizeof cell, "a");
  EXPECT_STREQ(cell, "    4.0╬/1)╬r ");
  // A column with notes keeps room for a mark, so a cell without one is filled up with blanks.
  Oli_Format_Cell(&cols_[1], 1, 6, nullptr, 0, 0, cell, sizeof cell, nullptr);
  EXPECT_STREQ(cell, "    5.0   ");
  EXPECT_EQ(Oli_Note_Count(), 2);
}

TEST_F(TableTest, CellKinds) {
  OliTableColumn_Alloc(3, &cols_);
  // The last number selects a diameter and is not the diameter itself: 5 prints as 16 and 7 as 25.
  // A middle 2 adds the bundle remark, and a count of -1 prints as dashes.
  const OliRebarCell bars[3] = {{4, 1, 5}, {2, 2, 7}, {-1, 0, 0}};
  std::strcpy(cols_[0].kind, "GEW");
  cols_[0].values = bars;
  const char letters[2] = {'a', 'B'};
  std::strcpy(cols_[1].kind, "CHAR");
  cols_[1].values = letters;
  const double areas[2] = {0.0, 2.5};
  std::strcpy(cols_[2].kind, "cm╬/2");
  cols_[2].decimals = 2;
  cols_[2].values = areas;
  char cell[128];
  // Bars are bold in any case; the 1 adds the underline. For the area further down, the 1 in the
  // next place gives bold.
  Oli_Format_Cell(&cols_[0], 0, 12, nullptr, 1, 0, cell, sizeof cell, nullptr);
  EXPECT_EQ(std::string(cell), std::string("       ╬b╬u4 ") + CP_DIAMETER_STR + " 16╬r");
  Oli_Format_Cell(&cols_[0], 1, 12, nullptr, 0, 0, cell, sizeof cell, nullptr);
  EXPECT_EQ(std::string(cell), std::string("  ╬b2 ") + CP_DIAMETER_STR + " 25 2er Bnd.╬r");
  Oli_Format_Cell(&cols_[0], 2, 6, nullptr, 0, 0, cell, sizeof cell, nullptr);
  EXPECT_STREQ(cell, "  ---  ");
  Oli_Format_Cell(&cols_[1], 1, 5, nullptr, 0, 0, cell, sizeof cell, nullptr);
  EXPECT_STREQ(cell, "   B  ");
  // An area of zero prints as a dash, not as 0.00.
  Oli_Format_Cell(&cols_[2], 0, 5, nullptr, 0, 0, cell, sizeof cell, nullptr);
  EXPECT_STREQ(cell, "   -  ");
  Oli_Format_Cell(&cols_[2], 1, 5, nullptr, 0, 1, cell, sizeof cell, nullptr);
  EXPECT_STREQ(cell, " ╬b 2.50╬r");
  EXPECT_EQ(OliTableColumn_Is_Numeric(&cols_[2]), 1);
  EXPECT_EQ(OliTableColumn_Is_Numeric(&cols_[0]), 0);
}

TEST(TableHelpers, ExtremesSkipSpecialValues) {
  const double v[5] = {3.0, 1e100, -7.0, 2.0, -2e100};
  const int filter[5] = {1, 1, 0, 1, 1};
  // The first argument selects the extreme: 0 the largest, 1 the smallest, 2 the largest magnitude
  // and 3 the smallest magnitude. The result is an index into the full array, also with a filter:
  // leaving out row 2 with its -7 makes 2.0 at index 3 the smallest.
  EXPECT_EQ(Oli_Extreme_Index(0, 5, v, nullptr), 0);
  EXPECT_EQ(Oli_Extreme_Index(1, 5, v, nullptr), 2);
  EXPECT_EQ(Oli_Extreme_Index(1, 5, v, filter), 3);
  EXPECT_EQ(Oli_Extreme_Index(2, 5, v, nullptr), 2);
  EXPECT_EQ(Oli_Extreme_Index(3, 5, v, nullptr), 3);
  EXPECT_EQ(Oli_Extreme_Index(0, 0, v, nullptr), -1);
  // A subscript character counts 0.8 of a normal one and the sum is cut to a whole number: 2.6
  // gives 2 and 5.8 gives 5.
  EXPECT_EQ(Oli_Printed_Length("M╬\\Ed╬r"), 2);       // 3 - 0.4
  EXPECT_EQ(Oli_Printed_Length("A╬\\ges,Rd╬r"), 5);  // 7 - 1.2
}

TEST_F(TableTest, TransposedTable) {
  OliTableColumn_Alloc(2, &cols_);
  const double a[2] = {1.5, 2.5};
  const double b[2] = {10, 20};
  std::strcpy(cols_[0].name, "Zug");
  std::strcpy(cols_[0].kind, "kN");
  cols_[0].width = 5;
  cols_[0].decimals = 1;
  cols_[0].values = a;
  std::strcpy(cols_[1].name, "Moment");
  std::strcpy(cols_[1].kind, "kNm");
  cols_[1].width = 5;
  cols_[1].values = b;
  // Each column becomes a printed row of name, unit and values, with its own decimals: one for
  // Zug, none for Moment.
  OliTable_Transposed(doc.f, 2, 2, cols_);
  EXPECT_EQ(doc.Bytes(),
            "#OLI_YPOS 1 0.1000\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 7.000000 13.000000 20.000000\n"
            " ╬bZug╬r     kN╬r    1.5   2.5 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
            " ╬bMoment╬r  kNm╬r    10    20\n#END_OF_TEXT\n");
}

TEST_F(TableTest, PicturesAndCellDrawings) {
  Oli_Set_Picture_Folder("Bilder\\");
  Oli_Picture_Block(doc.f, 4.0, 3.0, "Stoss.ocm");
  // The end 1.5 lies outside the cell and is cut to 1, while the -1 passes through unchanged.
  Oli_Cell_Line(doc.f, 0.5, -1, 1.5, 0.25);
  Oli_Cell_Vertical(doc.f, 0.5);
  Oli_Cell_Double_Line(doc.f, 0.05);
  Oli_Cell_Bar(doc.f, 0, 70, 0, 0, 0.8, 0.2);
  // 3845 is 3840 + 5, with 5 from the second argument; the full bar with 70 stays at 3840. Both
  // bars come out as 0.2 by 0.8 although their sizes are given in opposite order.
  Oli_Cell_Bar(doc.f, 1, 5, 0, 0, 0.2, 0.8);
  Oli_Cell_Bar_Full(doc.f, 1, 70);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 3.0\n 27 0 3.0 %FONT%\\Bilder\\Stoss.ocm\n-1\n"
            "#OLI_YPOS 1 -0.3000\n"
            " ╬{╬L 0 0.500000 -1.000000 1.000000 0.250000 } "
            " ╬{╬L 0 -1 -1 0.500000 0.500000 }"
            " ╬{╬L 0 -1 -1 0.000000 0.000000 }  ╬{╬L 0 -1 -1 0.150000 0.150000 } "
            " ╬{╬R 0 0.000000 0.000000 0.200000 0.800000 } "
            " ╬{╬R 3845 0.000000 0.000000 0.200000 0.800000 } "
            " ╬{╬R 3840 -1 -1 -1 -1} ");
  DocCapture framed;
  // The frame is four lines around the 2 x 1 box, up, across, down and back. The folder set for
  // the first picture does not appear in this path.
  Oli_Picture_Block_Framed(framed.f, 2.0, 1.0, "Logo.ocm");
  EXPECT_EQ(framed.Bytes(),
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.0\n 27 0 1.0 %FONT%\\Logo.ocm\n"
            " 1  0.000000 0.000000 0.000000 1.000000\n 1  0.000000 1.000000 2.000000 1.000000\n"
            " 1  2.000000 1.000000 2.000000 0.000000\n 1  2.000000 0.000000 0.000000 0.000000\n-1\n"
            "#OLI_YPOS 1 -0.3000\n");
}

TEST_F(TableTest, TextListIsCappedAtItsSize) {
  Oli_List_Open(3);
  for (int i = 0; i < 101; ++i) Oli_List_Add(3, "Zeile %d", i);
  EXPECT_EQ(Oli_List_Line_Count(3), 100);
  EXPECT_STREQ(Oli_List_Line(3, 99), "Zeile 99");
  EXPECT_STREQ(Oli_List_Line(3, 100), "?????");
  Oli_List_Print(3, 0, doc.f);
  const std::vector<std::string> lines = Lines(doc.Bytes());
  ASSERT_EQ(lines.size(), 104u);
  EXPECT_EQ(lines[103], "#END_OF_TEXT");
  EXPECT_EQ(lines[102], " Zeile 99");
  // Printing closes the list.
  EXPECT_EQ(Oli_List_Is_Open(3), 0);
  EXPECT_STREQ(Oli_List_Line(3, 0), "?????");
  EXPECT_EQ(Oli_List_Add(3, "zu"), 0);
}

TEST_F(TableTest, TextListStyles) {
  struct Case {
    int style;
    const char* printed;
  };
  const Case cases[] = {
      {1, " ╬/o╬r erste\n   weiter\n \n ╬/o╬r zweite\n"},
      {2, "  0 erste\n    weiter\n \n  3 zweite\n"},
      {3, " >>> erste !\n     weiter !\n \n >>> zweite !\n"},
      {0, " erste\n weiter\n \n zweite\n"},
  };
  for (const Case& c : cases) {
    DocCapture d;
    Oli_List_Open(0);
    Oli_List_Add(0, "erste");
    // A leading + continues the entry above: it loses the + and is indented instead of getting a
    // bullet. Style 2 numbers by position among all lines, continuation and blank included, so
    // "zweite" is 3 and not 1.
    Oli_List_Add(0, "+weiter");
    Oli_List_Add(0, "   ");
    Oli_List_Add(0, "zweite");
    EXPECT_EQ(Oli_List_Line_Count(0), 3);  // the blank line counts apart
    Oli_List_Print(0, c.style, d.f);
    EXPECT_EQ(d.Bytes(), std::string("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n") + c.printed + "#END_OF_TEXT\n");
  }
  Oli_List_Open(1);
  Oli_List_Add(1, "a");
  Oli_List_Add(1, "+mehr");
  Oli_List_Add(1, "b");
  Oli_List_Drop_Lines(1, 1);
  EXPECT_EQ(Oli_List_Line_Count(1), 2);
  // Style 4 writes a paragraph in mode 3 instead of a table.
  Oli_List_Print(1, 4, doc.f);
  EXPECT_EQ(doc.Bytes(), "\n#SHOWPARA\n0x0\n3\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TableTest, ListInAFramedBox) {
  Oli_List_Open(2);
  Oli_List_Add(2, "abcdefghij");
  Oli_List_Add(2, "abc");
  // The negative width asks for one that fits the text: 10 characters x 0.18 = 1.8 cm. The
  // position is stored before the box and restored after it, so the text is printed over the
  // drawing, half a line down and 0.3 cm in. The reserved height is the box plus 0.5 cm.
  Oli_List_Print_Box(doc.f, 2, -1.0);
  // Height (2 + 0.8) x 0.38 = 1.064 cm; width 0.18 cm per character of the widest line.
  EXPECT_EQ(doc.Bytes(),
            "#OLI_RESERVE 1.5640\n#OLI_STORE_Y 0\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 1.800000 0.000000 1.064000\n"
            " 1  0.000000 0.000000 0.000000 1.064000\n 1  0.000000 1.064000 1.800000 1.064000\n"
            " 1  1.800000 1.064000 1.800000 0.000000\n 1  1.800000 0.000000 0.000000 0.000000\n -1\n"
            "#OLI_RESTORE_Y 0\n#OLI_YPOS 1 0.1900\n#OLI_MARGINS 1 0.3000 0.0000\n"
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n abcdefghij\n abc\n#END_OF_TEXT\n#OLI_MARGINS 1 0.0000 0.0000\n");
}

TEST_F(TableTest, TwoColumnListOnTabStops) {
  // Entries fill the left and right column in turn, the right one on the stop at 5 cm; an odd last
  // entry stands alone on its line.
  Oli_List_Open_2(4, 5.0, 30);
  Oli_List_Add(4, "links");
  Oli_List_Add(4, "rechts");
  Oli_List_Add(4, "unten");
  Oli_List_Print(4, 0, doc.f);
  EXPECT_EQ(doc.Bytes(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n links╬trechts\n unten\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TableTest, LiteratureCitedTwiceGetsOneNumber) {
  EXPECT_EQ(Oli_Cite("EN 1993-1-8"), 1);
  EXPECT_EQ(Oli_Cite("EN 1993-1-1"), 2);
  // A work keeps the number of its first citation, so three calls give two numbers and two printed
  // entries.
  EXPECT_EQ(Oli_Cite("EN 1993-1-8"), 1);
  Oli_Print_Literature(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "#OLI_RESERVE 1.4300\n#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#OLI_YPOS 1 -0.8000\n#OLI_CONVERSION 1\n#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1993-1-1\n"
            "0 0 -1 -1\n#END_OF_TEXT\n#OLI_CONVERSION 0\n");
  DocCapture off;
  Oli_Set_Literature_Switch(0);
  Oli_Print_Literature(off.f);
  // SetUp does not touch this switch, so it has to be turned on again here for the cases that
  // follow.
  Oli_Set_Literature_Switch(1);
  EXPECT_EQ(off.Bytes(), "");
}

TEST_F(TableTest, SymbolList) {
  Oli_Symbol_Add("M╬\\Ed", "Bemessungsmoment in %s", "kNm");
  Oli_Symbol_Add("M╬\\Ed", "doppelt");
  Oli_Symbol_Add_Number("e╬\\%d", 1, "Randabstand");
  // The cited work gets its number while the symbol is added, and that number fills the %d. Citing
  // the same work afterwards returns the same 1.
  Oli_Symbol_Add_Cited("k╬\\s", "Beiwert nach [%d]", "EN 1993-1-8");
  EXPECT_EQ(Oli_Symbols_Count(), 3);
  EXPECT_EQ(Oli_Cite("EN 1993-1-8"), 1);
  Oli_Symbols_Mark();
  Oli_Symbol_Add("x", "y");
  // Everything added since the mark is dropped, so x is gone. The count of 3 also shows that the
  // second entry for M was not taken.
  Oli_Symbols_Back_To_Mark();
  EXPECT_EQ(Oli_Symbols_Count(), 3);
  Oli_Print_Symbols(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x0\n3\n-1\n M╬\\Ed╬r - Bemessungsmoment in kNm╬r     e╬\\1╬r - Randabstand╬r     "
            "k╬\\s╬r - Beiwert nach [1]╬r     \n#END_OF_TEXT\n0x0\n-1\n#OLI_YPOS 1 0.4000\n");
  Oli_Symbols_Drop(2);
  EXPECT_EQ(Oli_Symbols_Count(), 1);
}

TEST_F(TableTest, FactorTableTexts) {
  OliFactorTable t{};
  Oli_Factors_Init(3, 2, &t);
  t.names = "G         Q1        Q2        ";
  EXPECT_STREQ(Oli_Load_Case_Name(1), "Q1        ");
  EXPECT_STREQ(Oli_Load_Case_Name(3), "???");
  t.factors_a[0][0] = 1.35;
  t.factors_a[0][1] = 1.35;
  t.factors_a[0][2] = 0.0;
  t.factors_a[1][1] = 1.5;
  t.factors_b[1][1] = 0.7;
  t.skip_names = 1;
  t.skip_situations = 1;
  ASSERT_EQ(Oli_Print_Factor_Table(doc.f, &t), 0);
  // Load cases with the same factor share one bracket, and the zero factor drops Lf3.
  EXPECT_STREQ(t.texts[0], "1.35╬/.╬r(Lf1+Lf2)");
  // Lf1 and Lf3 were not set in this row and print without a factor, as 1. Lf2 carries both of its
  // factors, 1.50 and 0.70.
  EXPECT_STREQ(t.texts[1], "Lf1+Lf3+1.50╬/.╬r0.70╬/.╬r(Lf2)");
  const std::string bytes = doc.Bytes();
  EXPECT_TRUE(Contains(bytes, "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n"));
  EXPECT_TRUE(Contains(bytes, "Faktorisierung"));
  EXPECT_TRUE(Contains(bytes, "#END_OF_TEXT\n#OLI_YPOS 1 -0.4000\n#OLI_FLAGS 896\n"));
  // The texts made for the table belong to it, and freeing also clears the pointer.
  Oli_Factors_Free(&t);
  EXPECT_EQ(t.texts, nullptr);
}
