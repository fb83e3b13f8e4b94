// Paragraph blocks: headers, block changes, block ends and the markup helpers,
// compared byte for byte.

#include <cstring>
#include <string>

#include <unistd.h>

#include "core/stdio_table.h"
#include "core/ulmo.h"
#include "oli/olipara.h"
#include "olitext_fixture.h"
#include "platform/kvrogrft.h"
#include "../test_folder.h"

using ParaTest = OliTextTest;

// No call opens the block here: the first text writes the #SHOWPARA header by itself, with flag
// word 0x0, mode 4 and the closing -1, and the second text adds just its own line. The blank in
// front of a line comes from the writer, not from the text.
TEST_F(ParaTest, DefaultBlockWithTwoLines) {
  ASSERT_EQ(Oli_Write_Text(doc.f, "Text\n"), 0);
  ASSERT_EQ(Oli_Write_Text(doc.f, "zweite Zeile\n"), 0);
  ASSERT_EQ(Oli_End_Text_Block(doc.f), 0);
  EXPECT_EQ(doc.Bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n Text\n zweite Zeile\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParaTest, SameThroughTheRegisteredStdioTable) {
  Init_Platform_Stdio();
  // Makes sure the run really goes through the registered table; without this check the test could
  // pass by the route the previous test already covers.
  ASSERT_EQ(QVX_STDIO_FCT, &g_stdio_table);
  Oli_Write_Text(doc.f, "Text\n");
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(doc.Bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
}

// Each case: what is set before the second text of an open block, and the
// block change that it must write.
struct ChangeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table may not capture. That is why the stops
  // they use are a static array. It takes no stream either: the setters work on paragraph state
  // kept outside the document.
  void (*change)();
  const char* expected_change;
};

// The first flag word belongs to the block being closed and carries 0x4 when another block follows
// at once. Further bits add up: close flag and space give 0x2000 + 0x1000 + 0x4 = 0x3004, and the
// 0x1000 bit brings the distance line "2 0.3". The next flag word opens the new block, without a
// second #SHOWPARA.
TEST_F(ParaTest, FormatChangesInAnOpenBlock) {
  static const double stops[3] = {2, 5, 9};
  const ChangeCase cases[] = {
      {"space before", [] { Oli_Para_Add_Space_Before(0.3); }, "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n"},
      {"indent", [] { Oli_Para_Set_Left_Indent(0.3); }, "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"},
      {"three tab stops", [] { Oli_Para_Set_Tabs(2, nullptr, stops, 3); },
       "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 3\n2 2\n2 5\n2 9\n-1\n"},
      {"close flag", [] { Oli_Para_Set_Close_Flag(); }, "#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n"},
      {"close flag and space", [] { Oli_Para_Set_Close_Flag(); Oli_Para_Add_Space_Before(0.3); },
       "#END_OF_TEXT\n0x3004\n2 0.3\n0x0\n4\n-1\n"},
      {"mode", [] { Oli_Para_Set_Mode(7); }, "#END_OF_TEXT\n0x4\n0x0\n7\n-1\n"},
      {"reset of an unchanged format", [] { Oli_Para_Reset(); }, "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"},
      {"regular tab distance", [] { Oli_Para_Set_Tab_Distance(2, 1.5); }, "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 1.5\n-1\n"},
      {"line factor", [] { Oli_Para_Set_Line_Factor(1.5); }, "#END_OF_TEXT\n0x4\n0x400\n4\n1.5\n-1\n"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    DocCapture d;
    // The paragraph state outlives a DocCapture. The header expected below is the default one for
    // all the cases, although the loop never calls Oli_Para_Reset, so neither an open block nor a
    // format from the case before may reach this point.
    Oli_End_Text_Block(nullptr);
    Oli_Write_Text(d.f, "a\n");
    c.change();
    Oli_Write_Text(d.f, "b\n");
    std::string expected = std::string("\n#SHOWPARA\n0x0\n4\n-1\n a\n") + c.expected_change + " b\n";
    EXPECT_EQ(d.Bytes(), expected);
    // An unchanged format writes no further header.
    Oli_Write_Text(d.f, "c\n");
    EXPECT_EQ(d.Bytes(), expected + " c\n");
    Oli_End_Text_Block(nullptr);
  }
}

// Each case: calls on a fresh stream with the default format, and every byte
// they write.
struct SequenceCase {
  const char* name;
  void (*calls)(FILE* f);
  const char* bytes;
};

TEST_F(ParaTest, CallSequences) {
  const SequenceCase cases[] = {
      {"indent back to 0 changes the block again",
       [](FILE* f) {
         // Sets bit 0x20 and the line "2 0.3 2 0" in the first header. Going back to 0.0 differs
         // from the open block's format, so the block is closed with 0x4 and reopened with 0x0.
         Oli_Para_Set_Left_Indent(0.3);
         Oli_Write_Text(f, "a\n");
         Oli_Para_Set_Left_Indent(0.0);
         Oli_Write_Text(f, "b\n");
       },
       "\n#SHOWPARA\n0x20\n4\n2 0.3 2 0\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n"},
      {"space before the first block goes into its header",
       [](FILE* f) {
         // With no block open the distances add up, 0.1 + 0.2 = 0.3, and go into the coming header
         // under bit 0x10.
         Oli_Para_Add_Space_Before(0.1);
         Oli_Para_Add_Space_Before(0.2);
         Oli_Write_Text(f, "a\n");
         // The block is open now and no text follows, so this distance lands in the end record,
         // under bit 0x1000 instead of 0x10.
         Oli_Para_Add_Space_Before(0.114);
         Oli_End_Text_Block(f);
       },
       "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n a\n#END_OF_TEXT\n0x1000\n2 0.114\n-1\n"},
      {"clearing set stops keeps an empty tab block (unit kind 17 written as unit code 1)",
       [](FILE* f) {
         static const double stops[1] = {4};
         Oli_Para_Set_Tabs(17, nullptr, stops, 1);
         Oli_Write_Text(f, "a\n");
         // Bit 0x40 stays set and the stop count becomes 0. Only a format without a tab writer
         // drops the bit, as the repeated headers further down show.
         Oli_Para_Clear_Tabs();
         Oli_Write_Text(f, "b\n");
       },
       "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 4\n-1\n a\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n"},
      {"lines and open lines",
       [](FILE* f) {
         // The "b" stays an open line, so the next text continues it without a new leading blank:
         // " bc".
         Oli_Write_Text(f, "a\nb");
         Oli_Write_Text(f, "c\n");
         Oli_Write_Text(f, "\n");
         EXPECT_EQ(Oli_Write_Text(f, "%s", ""), 0);
         // Left without a line end on purpose: the block end has to finish the line before it
         // writes #END_OF_TEXT.
         Oli_Write_Text(f, "offen");
         Oli_End_Text_Block(f);
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n bc\n \n offen\n#END_OF_TEXT\n0x0\n-1\n"},
      {"a layout record inside a line starts on a fresh line",
       [](FILE* f) {
         Oli_Write_Text(f, "halbe");
         OLI_setYPositionCM(f, 1, 0.5);
         // The blank before "Zeile" is the text's own. After a record has split an open line, the
         // rest counts as its continuation and gets no blank from the writer.
         Oli_Write_Text(f, " Zeile\n");
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n halbe\n#OLI_YPOS 1 0.5000\n Zeile\n"},
      {"the alignment bit seen in both formats marks the end record",
       [](FILE* f) {
         Oli_Para_Set_Alignment(0x80);
         Oli_Write_Text(f, "a\n");
         // Repeats the value already in use and is followed by no text, so no block change is
         // written; the effect shows only in the end record, 0x100 instead of 0x0.
         Oli_Para_Set_Alignment(0x80);
         Oli_End_Text_Block(f);
       },
       "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x100\n-1\n"},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The block is ended before the reset because a reset inside an open block counts as a format
    // change, even when the format stays the same.
    Oli_End_Text_Block(nullptr);
    Oli_Para_Reset();
    DocCapture d;
    c.calls(d.f);
    EXPECT_EQ(d.Bytes(), c.bytes);
  }
  // The last sequence leaves alignment 0x80 set, and the state is shared, so it is put back for
  // whatever runs next.
  Oli_End_Text_Block(nullptr);
  Oli_Para_Reset();
}

TEST_F(ParaTest, EndWithoutOpenBlockAndNullStream) {
  Oli_Write_Text(doc.f, "a\n");
  EXPECT_EQ(Oli_End_Text_Block(doc.f), 0);
  // Snapshot after the one valid end. The second end and the text to a null stream must both
  // return -1 and leave these bytes as they are.
  const std::string once = doc.Bytes();
  EXPECT_EQ(Oli_End_Text_Block(doc.f), -1);
  EXPECT_EQ(doc.Bytes(), once);
  EXPECT_EQ(Oli_Write_Text(nullptr, "x\n"), -1);
  EXPECT_EQ(doc.Bytes(), once);
}

TEST_F(ParaTest, LongTextIsWrittenInFull) {
  std::string longer(2500, 'x');
  // The length comes from the expanded %s, not from the format string, so the writer must size its
  // output by the formatted result.
  ASSERT_EQ(Oli_Write_Text(doc.f, "%s\n", longer.c_str()), 0);
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(doc.Bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n " + longer + "\n#END_OF_TEXT\n0x0\n-1\n");
}

// A header writer function of the caller's writes straight into the stream:
// it must find there everything the header wrote before it.
TEST_F(ParaTest, AHeaderWriterFunctionWritesAfterTheRecordsBeforeIt) {
  // The run without the table has to come first, since nothing in the loop takes the registration
  // back.
  for (bool own_table : {false, true}) {
    SCOPED_TRACE(own_table ? "through the registered stdio table" : "without a stdio table");
    if (own_table) Init_Platform_Stdio();
    DocCapture d;
    OliParaFormat f = Oli_Para_Default_Format();
    f.writer_1 = [](OliDoc* stream, void*) { return std::fputs("W\n", stream) >= 0 ? 1 : 0; };
    // The second writes through the writer's own functions, then past them.
    f.writer_2 = [](OliDoc* stream, void*) {
      return Oli_Stream_Write(stream, "A\n") == 0 && std::fputs("B\n", stream) >= 0 ? 1 : 0;
    };
    f.left_indent = 0.5;
    ASSERT_EQ(Oli_Open_Paragraph(d.f, &f), 0);
    // 0x23 is 0x20 for the indent plus 0x3 for the two writer functions, whose output stands
    // between the flag word and the mode. The closing -1 is absent: Oli_Open_Paragraph stops
    // before it, unlike the header that Oli_Write_Text writes.
    EXPECT_EQ(d.Bytes(), "\n#SHOWPARA\n0x23\nW\nA\nB\n4\n2 0.5 2 0\n");
  }
}

// Headers written again from what an earlier one wrote: each one still
// follows its own tab stops and format.
TEST_F(ParaTest, RepeatedHeadersFollowTheirTabStopsAndFormat) {
  // The two lists differ only in their last stop, 9 against 8, so a header reused after comparing
  // just the count or the first stops would show up.
  static const double a[3] = {2, 5, 9}, b[3] = {2, 5, 8};
  struct Step {
    const char* name;
    void (*set)(OliParaFormat* f);
    const char* header;
  };
  // The order matters. Tab stops are kept outside the format, so the "mode" step, which sets none,
  // still prints the distance 2.5 left by the step before it.
  const Step steps[] = {
      {"stops a", [](OliParaFormat*) { Oli_Para_Set_Tabs(2, nullptr, a, 3); }, "0x40\n4\n0x0 3\n2 2\n2 5\n2 9\n"},
      {"stops b", [](OliParaFormat*) { Oli_Para_Set_Tabs(2, nullptr, b, 3); }, "0x40\n4\n0x0 3\n2 2\n2 5\n2 8\n"},
      {"stops a again", [](OliParaFormat*) { Oli_Para_Set_Tabs(2, nullptr, a, 3); },
       "0x40\n4\n0x0 3\n2 2\n2 5\n2 9\n"},
      {"two of them", [](OliParaFormat*) { Oli_Para_Set_Tabs(2, nullptr, a, 2); }, "0x40\n4\n0x0 2\n2 2\n2 5\n"},
      {"in centimetres", [](OliParaFormat*) { Oli_Para_Set_Tabs(1, nullptr, a, 2); }, "0x40\n4\n0x0 2\n1 2\n1 5\n"},
      {"a distance", [](OliParaFormat*) { Oli_Para_Set_Tab_Distance(2, 1.5); }, "0x40\n4\n0x2\n2 1.5\n"},
      {"another distance", [](OliParaFormat*) { Oli_Para_Set_Tab_Distance(2, 2.5); }, "0x40\n4\n0x2\n2 2.5\n"},
      {"mode", [](OliParaFormat* f) { f->mode = 7; }, "0x40\n7\n0x2\n2 2.5\n"},
      {"no tabs, an indent", [](OliParaFormat* f) { f->tab_writer = nullptr, f->left_indent = 0.3; },
       "0x20\n4\n2 0.3 2 0\n"},
      {"another indent", [](OliParaFormat* f) { f->tab_writer = nullptr, f->left_indent = 0.4; },
       "0x20\n4\n2 0.4 2 0\n"},
  };
  std::string expected;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    OliParaFormat f = Oli_Para_Default_Format();
    f.tab_writer = Oli_Para_Tab_Writer;
    step.set(&f);
    // The second pass asks for the same header again, while the next step asks for a changed one,
    // so both repetition and change are covered.
    for (int twice = 0; twice < 2; ++twice) {
      ASSERT_EQ(Oli_Write_Para_Header(doc.f, &f), 0);
      expected += step.header;
      // Bytes() returns all that was written so far, hence the growing expectation.
      // Oli_Write_Para_Header adds neither #SHOWPARA nor the closing -1.
      ASSERT_EQ(doc.Bytes(), expected);
    }
  }
}

// Block ends written again: each with its own distance and unit.
TEST_F(ParaTest, RepeatedBlockEndsFollowTheirDistance) {
  struct End {
    OliBlockEnd end;
    const char* bytes;
  };
  // The fields are flags, distance and unit. A distance other than 0 sets 0x1000 by itself; with
  // distance 0 the line is left out, unless the caller passes 0x1000, which then prints "1 0".
  const End ends[] = {
      {{0, 0.3, 2}, "0x1000\n2 0.3\n-1\n"}, {{0, 0.3, 2}, "0x1000\n2 0.3\n-1\n"},
      {{0, 0.4, 2}, "0x1000\n2 0.4\n-1\n"}, {{0, 0.4, 1}, "0x1000\n1 0.4\n-1\n"},
      {{0, 0.0, 1}, "0x0\n-1\n"},             {{0x1000, 0.0, 1}, "0x1000\n1 0\n-1\n"},
  };
  std::string expected;
  for (const End& e : ends) {
    ASSERT_EQ(Oli_Write_Block_End(doc.f, &e.end), 0);
    expected += e.bytes;
    EXPECT_EQ(doc.Bytes(), expected);
  }
}

TEST(ParaRecords, GraphicHeaderAndEnd) {
  DocCapture d;
  ASSERT_EQ(Oli_Write_Graphic_Header(d.f, nullptr), 0);
  Oli_Write_Graphic_End(d.f);
  EXPECT_EQ(d.Bytes(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n0\n\n");
  DocCapture e;
  OliGraphicHeader h{0x10000, nullptr, nullptr, 3, 0, 17, 0, 4.5, 25, 1, 2, 3, 4, nullptr};
  Oli_Write_Graphic_Header(e.f, &h);
  // The flag value 0x10000 appears in decimal, as 65536, on the line that starts with -999.
  EXPECT_EQ(e.Bytes(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n1 2 3 4\n0 17 0 4.5\n25\n");
}

TEST(ParaRecords, PictureRecordWithOptionsAndEmbeddedBytes) {
  DocCapture d;
  // The options word is printed in decimal too: 0x31 becomes 49. The name is written as given, and
  // the picture itself need not exist for this kind of record.
  OliPictureOptions o{0x31, 150, 0.5, 0.5, 0, 0};
  Oli_Write_Picture_Record(d.f, 1, 2.5, "C:/bilder/logo.bmp", &o);
  EXPECT_EQ(d.Bytes(), "75 49 1 2.5 150 0.5 0.5 «C:/bilder/logo.bmp»\n");

  TestFolder folder("olipara");
  std::string path = folder / "picture.bin";
  FILE* f = std::fopen(path.c_str(), "wb");
  // A row of the dump holds 64 bytes, so the 65th forces a second row; its value 0xAB shows that
  // the hex digits are lower case.
  for (int i = 0; i < 65; ++i) std::fputc(i == 64 ? 0xAB : 0x01, f);
  // Closing flushes the bytes to disk before the record writer opens the file by its path.
  std::fclose(f);
  DocCapture e;
  // With 0x1000 the record names only the extension, leaves out the resolution and the other
  // options, and appends the file's bytes in braces.
  OliPictureOptions embed{0x1000, 300, 1, 1, 10, 10};
  ASSERT_EQ(Oli_Write_Picture_Record(e.f, 0, 0, path.c_str(), &embed), 0);
  std::string ones;
  for (int i = 0; i < 64; ++i) ones += "01";
  EXPECT_EQ(e.Bytes(), "75 4096 0 0 «.bin»\n{" + ones + "\nab}\n");

  DocCapture g;
  // A file that can't be opened must leave no half record behind, so it has to be opened before
  // the first byte of the record goes out.
  EXPECT_EQ(Oli_Write_Picture_Record(g.f, 0, 0, "/nicht/da.bin", &embed), -1);
  EXPECT_EQ(g.Bytes(), "");
}

TEST(ParaRecords, PictureInfoRoundTrip) {
  FILE* f = std::tmpfile();
  OliPictureInfo in;
  // Also supplies the resolution of 300, which the test never sets itself but expects back after
  // reading.
  Oli_Picture_Info_Defaults(&in);
  std::strcpy(in.name, "Knoten");
  in.width = 640;
  in.height = 480;
  in.value_a = 1.25;
  in.value_b = 2.5;
  ASSERT_EQ(Oli_Write_Picture_Info(f, &in), 1);
  // C requires a repositioning call between writing and reading on the same stream; it also takes
  // the reader back to the start.
  std::rewind(f);
  OliPictureInfo out;
  ASSERT_NE(Oli_Read_Picture_Info(f, &out), 0);
  EXPECT_STREQ(out.name, "Knoten");
  EXPECT_EQ(out.width, 640);
  EXPECT_EQ(out.height, 480);
  EXPECT_EQ(out.resolution, 300);
  EXPECT_DOUBLE_EQ(out.value_b, 2.5);
  std::fclose(f);
  // Without the tool the description keeps its defaults.
  OliPictureInfo none;
  EXPECT_EQ(Oli_Fetch_Picture_Info("bild.bmp", &none), 0);
  EXPECT_STREQ(none.name, "???");
}

TEST(ParaHelpers, StaticTextFitsOrIsEmpty) {
  EXPECT_STREQ(Format_Static_Text("%d-%s", 12, "ab"), "12-ab");
  // 99 characters plus the terminator are the longest result that fits. One more gives an empty
  // string, not a cut one.
  std::string s99(99, 'a');
  EXPECT_EQ(std::string(Format_Static_Text("%s", s99.c_str())), s99);
  std::string s100(100, 'a');
  EXPECT_STREQ(Format_Static_Text("%s", s100.c_str()), "");
}


// Texts into an open block: one line in pieces, several lines in one text,
// empty lines, a NUL that ends its line's text, a line longer than any
// buffer, an empty text. Each after the block's first line.
TEST_F(ParaTest, TextsIntoAnOpenBlockAreCutIntoLines) {
  struct Case {
    const char* name;
    void (*write)(FILE* f);
    std::string lines;
  };
  static const std::string longer(2500, 'x');
  // "%c" with 0 puts a NUL inside the formatted text. In "ab%ccd\nef\n" the "cd" is dropped but
  // "ef" still appears, so the text's length can't be taken from its first NUL.
  const Case cases[] = {
      {"one line in pieces", [](FILE* f) { Oli_Write_Text(f, "eins "), Oli_Write_Text(f, "%s\n", "zwei"); },
       " eins zwei\n"},
      {"two lines in one text", [](FILE* f) { Oli_Write_Text(f, "a\nb %d\n", 2); }, " a\n b 2\n"},
      {"an empty line inside", [](FILE* f) { Oli_Write_Text(f, "a\n\nb\n"); }, " a\n \n b\n"},
      {"a line end in a field", [](FILE* f) { Oli_Write_Text(f, "%s|\n", "x\ny"); }, " x\n y|\n"},
      {"a NUL ends its line's text", [](FILE* f) { Oli_Write_Text(f, "ab%ccd\nef\n", 0); }, " ab\n ef\n"},
      {"a NUL in an open line", [](FILE* f) { Oli_Write_Text(f, "ab%ccd", 0), Oli_Write_Text(f, "\n"); }, " ab\n"},
      {"a long line", [](FILE* f) { Oli_Write_Text(f, "%s\n", longer.c_str()); }, " " + longer + "\n"},
      {"an empty text", [](FILE* f) { Oli_Write_Text(f, "%s", ""), Oli_Write_Text(f, "z\n"); }, " z\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocCapture d;
    // Opens the block first, so that the case's own texts meet an open block and the header bytes
    // are the same for all of them.
    ASSERT_EQ(Oli_Write_Text(d.f, "Anfang\n"), 0);
    c.write(d.f);
    ASSERT_EQ(Oli_End_Text_Block(d.f), 0);
    EXPECT_EQ(d.Bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n Anfang\n" + c.lines + "#END_OF_TEXT\n0x0\n-1\n");
  }
}

// Graphics records and layout records written between texts land where
// they are written, through the registered stdio table into a counted
// document, as the printout writes them.
TEST_F(ParaTest, OtherWritersOfTheDocumentStandInCallOrder) {
  Init_Platform_Stdio();
  Platform_Count_Stream(doc.f);
  Oli_Write_Text(doc.f, "Zeile %d\n", 1);
  Print_To_File(doc.f, " 1  %.6f %.6f\n", 1.0, 2.5);
  Oli_Write_Text(doc.f, "Zeile %d\n", 2);
  // The line before is complete, so the record follows directly; the one after "offen" first needs
  // a line end.
  OLI_storeYPosition(doc.f, 3);
  Oli_Write_Text(doc.f, "offen");
  OLI_setLayout(doc.f, 1);
  // Continues the line "offen" that the layout record has split, so it stands in the output
  // without a leading blank.
  Oli_Write_Text(doc.f, "weiter\n");
  Oli_End_Text_Block(doc.f);
  Platform_Forget_Stream(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x0\n4\n-1\n Zeile 1\n 1  1.000000 2.500000\n Zeile 2\n#OLI_STORE_Y 3\n offen\n"
            "#OLI_LAYOUT 1\nweiter\n#END_OF_TEXT\n0x0\n-1\n");
}
