// Text and token helpers: version check, conversions, copies, delimited
// strings and the line readers.

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/textutil.h"
#include "textfile_fixture.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "core/runmode.h"
#include "../quiet_log.h"

namespace {

// Every test starts from a reset platform and with g_batch_mode at 0, so lines recorded or
// switches set by an earlier test can't change its result. The aliases further down only give the
// suites names of their own.
struct LogFixture : ::testing::Test {
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    g_batch_mode = 0;
  }
  // g_batch_mode is global to the process and one test below sets it to 1; without this, tests
  // outside the fixture would inherit it.
  void TearDown() override { g_batch_mode = 0; }
  // Joins the recorded lines with a newline after each, so one literal checks wording, order and
  // number of messages together.
  std::string Log_Text() {
    std::string all;
    for (const std::string& l : Platform_Log_Lines()) all += l + "\n";
    return all;
  }
};

using CheckDataVersion = LogFixture;

// 9999 and 12000 are far above the program's 5 and still pass, while 9998 is refused in the next
// test: the comparison is skipped from 9999 upwards.
TEST_F(CheckDataVersion, AcceptsOlderEqualAndUncheckedVersionsSilently) {
  EXPECT_EQ(Check_Data_Version(5, 5, 0), 1);
  EXPECT_EQ(Check_Data_Version(4, 5, 1), 1);
  EXPECT_EQ(Check_Data_Version(9999, 5, 0), 1);
  EXPECT_EQ(Check_Data_Version(12000, 5, 1), 1);
  EXPECT_TRUE(Platform_Log_Lines().empty());
}

// The third argument doesn't affect the decision, only the wording: 1 speaks of the import file, 0
// of the input file.
TEST_F(CheckDataVersion, RefusesANewerFileWithTheTextOfItsKind) {
  EXPECT_EQ(Check_Data_Version(6, 5, 1), 0);
  EXPECT_EQ(Log_Text(),
            "MSG !! ACHTUNG !!\n"
            "MSG Die Importdatei ist aktueller als die Programmversion\n"
            "MSG Bitte fordern Sie eine neue Programmversion an.\n");
  // The log accumulates; uncleared, the second comparison would still see the first three lines.
  Platform_Log_Clear();
  EXPECT_EQ(Check_Data_Version(9998, 5, 0), 0);
  EXPECT_EQ(Log_Text(),
            "MSG !! ACHTUNG !!\n"
            "MSG Die Eingabedatei ist aktueller als die Programmversion\n"
            "MSG Bitte aktualisieren Sie das Programm.\n");
}

TEST_F(CheckDataVersion, ShowsNoBoxInBatchModeAndLogsTheText) {
  g_batch_mode = 1;
  ProgramStreams streams;
  // In batch mode the refusal goes to stdout instead of the platform log, so the two places are
  // checked separately.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Check_Data_Version(6, 5, 0), 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(Platform_Log_Lines().empty());
  EXPECT_NE(out.find("Die Eingabedatei ist aktueller als die Programmversion"), std::string::npos);
}


// The sign ╬ starts a mark made of the one character after it, or of a whole brace group: ╬H and
// ╬{C 1 230 0 0} vanish, while a, b and c stay.
TEST(ParaHelpers, StripMarkup) {
  char a[] = "a╬Hb╬{C 1 230 0 0}c";
  Oli_Strip_Markup(a, 1, 0);
  EXPECT_STREQ(a, "abc");
  // A group that is never closed swallows the text up to its end.
  char open[] = "x╬{C 1 2";
  Oli_Strip_Markup(open, 1, 0);
  EXPECT_STREQ(open, "x");
  // A line end stops an unclosed group, so the newline and the y after it survive; a lone ╬ at the
  // very end is dropped as well.
  char line[] = "x╬{C 1\ny╬";
  Oli_Strip_Markup(line, 1, 0);
  EXPECT_STREQ(line, "x\ny");
  Oli_Strip_Markup(nullptr, 1, 1);
}

TEST(ParaHelpers, ToAnsi) {
  // ä ö ü ß é keep their letters; box, block and control bytes get near signs.
  char t[] = "äöüßé─│┼▓\x0F\x14\x15ı";
  // With the two flags swapped, only the conversion runs. Each character is one byte before and
  // after, thirteen in and thirteen out, which is why it can work in place.
  Oli_Strip_Markup(t, 0, 1);
  EXPECT_STREQ(t, "\xE4\xF6\xFC\xDF\xE9-\xA6+_\xA4\xB6\xA7i");
}

// The result of Tilde_To_Blank doesn't say whether something was replaced: "~~~" changes three
// characters and gives 0, "a~b" changes one and gives 1.
TEST(InPlaceConversions, TildesBlanksAndQuestionMarks) {
  char t1[] = "~~~";
  EXPECT_EQ(Tilde_To_Blank(t1), 0);
  EXPECT_STREQ(t1, "   ");
  char t2[] = "a~b";
  EXPECT_EQ(Tilde_To_Blank(t2), 1);
  EXPECT_STREQ(t2, "a b");
  char t3[] = "";
  EXPECT_EQ(Tilde_To_Blank(t3), 0);
  char t4[] = "a b c";
  EXPECT_EQ(Blank_To_Tilde(t4), 1);
  EXPECT_STREQ(t4, "a~b~c");
  char t5[] = "x y ";
  // Here the result is the text length: "x y " holds two blanks but gives 4. The way back gives
  // the same 4 and restores the text.
  EXPECT_EQ(Blank_To_Question(t5), 4);
  EXPECT_STREQ(t5, "x?y?");
  EXPECT_EQ(Question_To_Blank(t5), 4);
  EXPECT_STREQ(t5, "x y ");
}

TEST(InPlaceConversions, TrimmingAndRemovingBlanks) {
  // Each row feeds the same input to both functions. Their results part only for the row of
  // nothing but blanks, where trimming gives 1 and removing gives 0.
  struct Case {
    const char* in;
    int trim_result;
    const char* trimmed;
    int remove_result;
    const char* removed;
  };
  const Case cases[] = {
      {"  ab c  ", 1, "ab c", 1, "abc"},
      {"   ", 1, "", 0, ""},  // empty after trimming, but not on entry
      {"", 0, "", 0, ""},
      {"\tx ", 1, "\tx", 1, "\tx"},  // only the blank counts
  };
  for (const Case& c : cases) {
    char a[32], b[32];
    // Both functions change their argument, so each gets a writable copy of its own.
    std::strcpy(a, c.in);
    std::strcpy(b, c.in);
    EXPECT_EQ(Trim_Blanks(a), c.trim_result) << c.in;
    EXPECT_STREQ(a, c.trimmed) << c.in;
    EXPECT_EQ(Remove_Blanks(b), c.remove_result) << c.in;
    EXPECT_STREQ(b, c.removed) << c.in;
  }
}

// The size given to Pad_With_Blanks includes the terminator: 5 makes four visible characters, and
// 4 cuts "abcdefg" to three.
TEST(InPlaceConversions, PaddingUpperCaseOverwriteAndTrimString) {
  char p[8] = "ab";
  Pad_With_Blanks(p, 5);
  EXPECT_STREQ(p, "ab  ");
  char q[8] = "abcdefg";
  Pad_With_Blanks(q, 4);
  EXPECT_STREQ(q, "abc");
  Pad_With_Blanks(nullptr, 4);

  // ß stays as it is while the letters around it become capitals.
  char u[] = "Stoß ab1";
  To_Upper_Case(u);
  EXPECT_STREQ(u, "STOß AB1");

  // Overwriting needs text on both sides: an empty source leaves "old", and an empty destination
  // stays empty. Otherwise the new text is cut to size - 1, here five characters.
  char d[6] = "old";
  Overwrite_Text(d, "", 6);
  EXPECT_STREQ(d, "old");
  Overwrite_Text(d, "longer text", 6);
  EXPECT_STREQ(d, "longe");
  char e[6] = "";
  Overwrite_Text(e, "new", 6);
  EXPECT_STREQ(e, "");

  // Mode 2 trims the end, mode 1 the front, and the new length comes back. Tabs and newlines count
  // as white space here, unlike in Trim_Blanks.
  char s[] = " \t ab \n";
  EXPECT_EQ(Trim_String(s, 2), 5);
  EXPECT_STREQ(s, " \t ab");
  EXPECT_EQ(Trim_String(s, 1), 2);
  EXPECT_STREQ(s, "ab");
  EXPECT_EQ(Trim_String(nullptr, 3), 0);
}

// The flags add up: 1 trims the front, 2 trims the end, 4 pads with blanks to size - 1. So 7 turns
// " ab " in 6 bytes into "ab" and three blanks. A null source counts as empty text.
TEST(Copies, CopyStringFittedTable) {
  struct Case {
    const char* source;
    int size, flags;
    const char* result;
    int length;
  };
  const Case cases[] = {
      {" ab ", 6, 7, "ab   ", 5},  // trimmed both sides, padded to size - 1
      {" ab ", 6, 0, " ab ", 4},
      {" ab ", 6, 2, " ab", 3},
      {" ab ", 6, 1, "ab ", 3},
      {"abcdefgh", 4, 0, "abc", 3},  // cut to size - 1
      {"abcdefgh", 4, 4, "abc", 3},
      {nullptr, 4, 4, "   ", 3},
      {"x", 1, 4, "", 0},
  };
  for (const Case& c : cases) {
    char dest[16];
    // The filler makes a missing terminator visible, since the comparison would then run on into
    // the Z bytes.
    std::memset(dest, 'Z', sizeof dest);
    EXPECT_EQ(Copy_String_Fitted(c.source, dest, c.size, c.flags), c.length) << c.source;
    EXPECT_STREQ(dest, c.result) << c.source;
  }
  EXPECT_EQ(Copy_String_Fitted("ab", nullptr, 5, 0), 0);
  char dest[4] = "old";
  // A size of 0 leaves no room even for a terminator, so the destination must stay as it was.
  EXPECT_EQ(Copy_String_Fitted("ab", dest, 0, 0), 0);
  EXPECT_STREQ(dest, "old");
}

TEST(Copies, BoundedCopyFillsWithZeroBytes) {
  char d[6];
  std::memset(d, 'Z', sizeof d);
  EXPECT_EQ(Copy_String_Bounded(d, "ab", 6), d);
  // A string comparison would stop at the first zero byte; only comparing memory shows that the
  // whole rest of the buffer was cleared.
  EXPECT_EQ(std::memcmp(d, "ab\0\0\0\0", 6), 0);
  Copy_String_Bounded(d, "abcdefgh", 6);
  EXPECT_STREQ(d, "abcde");
  // One byte holds just the terminator, so the text becomes empty. Size 0 or a null source, below,
  // leave the old text in place.
  Copy_String_Bounded(d, "xyz", 1);
  EXPECT_STREQ(d, "");
  std::strcpy(d, "keep");
  Copy_String_Bounded(d, nullptr, 6);
  Copy_String_Bounded(d, "new", 0);
  EXPECT_STREQ(d, "keep");
}

// The copies stop at 511 characters, whether the length comes from padding or from the source.
// Pad_Copy counts characters without the terminator, so 4 gives four of them, where
// Pad_With_Blanks would give three.
TEST(Copies, StaticBufferCopies) {
  EXPECT_STREQ(Trim_Copy("  ab c   "), "ab c");
  EXPECT_STREQ(Trim_Copy("    "), "");
  EXPECT_STREQ(Pad_Copy("ab", 4), "ab  ");
  EXPECT_STREQ(Pad_Copy("abcdef", 3), "abc");
  EXPECT_EQ(std::strlen(Pad_Copy("x", 900)), 511u);
  EXPECT_STREQ(Quote_To_Acute("it's"), "it\xB4s");
  EXPECT_EQ(Trimmed_Length("ab  "), 2);
  EXPECT_EQ(Trimmed_Length("   "), 0);
  std::string long_text(700, 'x');
  EXPECT_EQ(std::strlen(Trim_Copy(long_text.c_str())), 511u);
}

using FileNameCheck = LogFixture;

// The second argument decides whether a refusal shows a message; the result is 0 either way.
// Letters such as ß and blanks inside a name are accepted.
TEST_F(FileNameCheck, RefusesDotNamesAndForbiddenCharacters) {
  EXPECT_EQ(Check_File_Name("Stoß 1.txt", 1), 1);
  EXPECT_EQ(Check_File_Name("a:b", 0), 0);
  EXPECT_TRUE(Platform_Log_Lines().empty());
  // Together with the colon above, these are the nine characters listed in the message.
  for (const char* bad : {"a\"b", "a*b", "a/b", "a<b", "a>b", "a?b", "a\\b", "a|b"})
    EXPECT_EQ(Check_File_Name(bad, 0), 0) << bad;
  EXPECT_EQ(Check_File_Name("..", 1), 0);
  EXPECT_EQ(Log_Text(), "MSG Eine Datei darf weder '.' noch '..' heißen!\n");
  Platform_Log_Clear();
  EXPECT_EQ(Check_File_Name("a|b", 1), 0);
  EXPECT_EQ(Log_Text(), "MSG Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!\n");
}

// Leading white space is skipped. Read_Quoted_Text tells an empty text, 0, from a missing opening
// sign, -1, whereas Read_Quoted_String gives 0 for both and for the end of the file.
TEST(QuotedStrings, ReadsTextsBetweenGuillemets) {
  FILE* f = Stream_With(" \n\t«Träger HEA 200» «» x«y»");
  char buf[256];
  EXPECT_EQ(Read_Quoted_Text(f, buf), 14);
  EXPECT_STREQ(buf, "Träger HEA 200");
  EXPECT_EQ(Read_Quoted_Text(f, buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Read_Quoted_Text(f, buf), -1);  // the x is consumed
  EXPECT_EQ(Read_Quoted_String(f, buf), 1);
  EXPECT_STREQ(buf, "y");
  EXPECT_EQ(Read_Quoted_String(f, buf), 0);  // end of file
  std::fclose(f);

  // The wrong first character is used up, but nothing after it: the next read would find «y»
  // intact.
  f = Stream_With("x«y»");
  EXPECT_EQ(Read_Quoted_String(f, buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Rest_Of(f), "«y»");
  std::fclose(f);

  // The end of the file closes an open string, and what was read so far counts.
  f = Stream_With("«open to the end");
  EXPECT_EQ(Read_Quoted_String(f, buf), 15);
  EXPECT_STREQ(buf, "open to the end");
  std::fclose(f);
}

TEST(QuotedStrings, ALongStringIsCutAndTheNextReadStartsAfterIt) {
  // 150 characters into the 100-byte field of the readers of the national
  // annex, profile and cross-section files: 99 kept, the rest skipped.
  std::string text(150, 'a');
  // Running letters show where the cut falls; a text of equal ones would hide a shifted or
  // repeated part.
  for (int i = 0; i < 150; ++i) text[size_t(i)] = char('a' + i % 26);
  FILE* f = Stream_With("«" + text + "» «next» 42");
  char buf[100];
  std::memset(buf, 'Z', sizeof buf);
  EXPECT_EQ(Read_Quoted_String(f, buf), 99);
  EXPECT_EQ(std::string(buf), text.substr(0, 99));
  EXPECT_EQ(Read_Quoted_String(f, buf), 4);
  EXPECT_STREQ(buf, "next");
  int v = 0;
  // Reading the number proves that the stream stands right behind the closing sign of the second
  // string.
  EXPECT_EQ(std::fscanf(f, "%d", &v), 1);
  EXPECT_EQ(v, 42);
  std::fclose(f);

  std::string long_text(300, 'b');
  f = Stream_With("«" + long_text + "»7");
  char big[256];
  // The 45 characters beyond the buffer and the closing sign are read and thrown away, so only the
  // 7 is left.
  EXPECT_EQ(Read_Quoted_Text(f, big), 255);
  EXPECT_EQ(Rest_Of(f), "7");
  std::fclose(f);
}

// Writers give 0 for success and 1 for refusal. A refused text leaves nothing in the file, not
// even its opening sign, as the contents checked below show; a null text is written as an empty
// pair.
TEST(QuotedStrings, WritingRoundTripsAndRefusesTheClosingByte) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Quoted_String(f, "Stütze"), 0);
  EXPECT_EQ(Write_Quoted_String(f, nullptr), 0);
  EXPECT_EQ(Write_Quoted_String(f, "a»b"), 1);  // would read back as "a"
  EXPECT_EQ(Write_Delimited_String(f, "x y", '(', ')'), 0);
  EXPECT_EQ(Write_Delimited_String(f, "x)y", '(', ')'), 1);
  std::rewind(f);
  EXPECT_EQ(Rest_Of(f), "«Stütze»«»(x y)");
  // Rest_Of has read to the end, so the stream must go back before the texts are read again.
  std::rewind(f);
  char buf[256];
  EXPECT_EQ(Read_Quoted_Text(f, buf), 6);
  EXPECT_STREQ(buf, "Stütze");
  EXPECT_EQ(Read_Quoted_Text(f, buf), 0);
  EXPECT_EQ(Read_Delimited_String(f, buf, 10, '(', ')'), 3);
  EXPECT_STREQ(buf, "x y");
  std::fclose(f);
  EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
  EXPECT_EQ(Write_Delimited_String(nullptr, "x", '(', ')'), 1);
}

// Of "abcdefgh" three characters fit; "defgh" and the bracket are skipped, or the next call would
// meet the d instead of [xy].
TEST(DelimitedStrings, CutsAtTheBufferAndSkipsToTheClose) {
  FILE* f = Stream_With("  [abcdefgh] [xy] z");
  char buf[4];
  EXPECT_EQ(Read_Delimited_String(f, buf, 4, '[', ']'), 3);
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(Read_Delimited_String(f, buf, 4, '[', ']'), 2);
  EXPECT_STREQ(buf, "xy");
  EXPECT_EQ(Read_Delimited_String(f, buf, 4, '[', ']'), 0);  // z is no opening
  EXPECT_STREQ(buf, "");
  // A missing stream or a buffer without room gives -1, apart from the 0 for a wrong opening sign.
  EXPECT_EQ(Read_Delimited_String(f, buf, 0, '[', ']'), -1);
  EXPECT_EQ(Read_Delimited_String(nullptr, buf, 4, '[', ']'), -1);
  std::fclose(f);
}

// VERSION stands in the first line and is still found after a search for FEHLT has gone through
// the whole file, so every call must start from the top.
TEST(KeyLines, FindKeyIntRewindsAndReadsTheNumberAfterTheKey) {
  FILE* f = Stream_With("VERSION 3\nANZAHL=17\nLEER=\n");
  std::fgetc(f);
  int v = -1;
  EXPECT_EQ(Find_Key_Int("ANZAHL=", f, &v), 1);
  EXPECT_EQ(v, 17);
  // Resetting v keeps the 17 of the previous call from passing as a result.
  v = -1;
  EXPECT_EQ(Find_Key_Int("LEER=", f, &v), 1);
  EXPECT_EQ(v, -1);  // found, nothing converted
  EXPECT_EQ(Find_Key_Int("FEHLT", f, &v), 0);
  // Without a place for the number, the call only tells whether the key exists.
  EXPECT_EQ(Find_Key_Int("VERSION", f, nullptr), 1);
  std::fclose(f);
}

// The last argument chooses the start: 0 goes on from the current position, 1 rewinds first. After
// a match the stream stands at the start of the following line.
TEST(KeyLines, SeekLineWithPrefix) {
  // The line before the match is one character shorter than the prefix.
  FILE* f = Stream_With("#SECTIO\n#SECTION B\nnext line\n#SECTION C\n");
  EXPECT_EQ(Seek_Line_With_Prefix(f, "#SECTION", 0), 1);
  char buf[64];
  EXPECT_STREQ(Read_Line_Chomped(buf, sizeof buf, f), "next line");
  EXPECT_EQ(Seek_Line_With_Prefix(f, "#SECTION", 0), 1);
  // The second match was the last line, so nothing follows; the search after it, without a rewind,
  // fails too.
  EXPECT_EQ(Read_Line_Chomped(buf, sizeof buf, f), nullptr);
  EXPECT_EQ(Seek_Line_With_Prefix(f, "#SECTION", 0), 0);
  EXPECT_EQ(Seek_Line_With_Prefix(f, "#SECTION B", 1), 1);
  EXPECT_STREQ(Read_Line_Chomped(buf, sizeof buf, f), "next line");
  // An empty prefix would fit any line and is refused instead.
  EXPECT_EQ(Seek_Line_With_Prefix(f, "", 1), 0);
  EXPECT_EQ(Seek_Line_With_Prefix(nullptr, "#", 1), 0);
  std::fclose(f);
}

TEST(LineReaders, SkipChompAndBoundedReads) {
  FILE* f = Stream_With(" \t\n x rest of line\r\nab\r\nabcdefgh\nlast");
  EXPECT_EQ(Skip_White_Space(f), 'x');
  EXPECT_EQ(Skip_Rest_Of_Line(f), '\n');
  char buf[64];
  EXPECT_STREQ(Read_Line_Chomped(buf, sizeof buf, f), "ab");  // a Windows line end too
  char small[4];
  // Both cut lines give 4. The second call delivers "las" and not "def", so the unread rest of a
  // line is skipped.
  EXPECT_EQ(Read_Line_Bounded(f, small, 4), 4);
  EXPECT_STREQ(small, "abc");
  EXPECT_EQ(Read_Line_Bounded(f, small, 4), 4);
  EXPECT_STREQ(small, "las");
  EXPECT_EQ(Read_Line_Bounded(f, small, 4), 1);
  EXPECT_EQ(Read_Line_Chomped(buf, sizeof buf, f), nullptr);
  EXPECT_EQ(Skip_White_Space(f), EOF);
  // A null stream acts like the end of the file, giving 1 and an emptied buffer; a null buffer
  // gives -1.
  EXPECT_EQ(Read_Line_Bounded(nullptr, small, 4), 1);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(Read_Line_Bounded(f, nullptr, 4), -1);
  std::fclose(f);
}

// Width of a text as the platform measures it in the current raster font.
int Width(const char* t) {
  int x0, y0, x1, y1;
  pxQTxX(t, -1, &x0, &y0, &x1, &y1);
  return x1 - x0;
}

TEST(RasterFonts, TextWidthMeasuresInTheAskedFontAndRestores) {
  Platform_Reset();
  EXPECT_EQ(Text_Width(nullptr), 0);
  EXPECT_EQ(Text_Width_In_Font("abcd", RFONT_FIXED), 32);
  // The font must be switched back after measuring, or later texts would be measured in the fixed
  // one.
  EXPECT_EQ(Platform_Current_RFont(), RFONT_NORMAL);
  EXPECT_EQ(Text_Width("abcd"), Width("abcd"));
  EXPECT_LT(Text_Width_In_Font("Stirnplatte", RFONT_SMALL), Text_Width("Stirnplatte"));
}

// A formatter over a va_list, as the printout writers call it.
void Format_Into(char* dest, size_t capacity, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A va_list can only be made inside a variadic function, so this wrapper stands between the tests
// and Format_Va_Into. After that call ap may only be passed to va_end.
void Format_Into(char* dest, size_t capacity, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  Format_Va_Into(dest, capacity, format, ap);
  va_end(ap);
}

// "12-ab" fills the six bytes exactly, with its terminator; "abcdefgh" loses three characters. A
// null format empties the buffer rather than leaving the previous text.
TEST(Formatting, VaListTextIsCutToTheBufferAndEmptyWithoutFormat) {
  char b[6] = "xxxxx";
  Format_Into(b, sizeof b, "%d-%s", 12, "ab");
  EXPECT_STREQ(b, "12-ab");
  Format_Into(b, sizeof b, "%s", "abcdefgh");
  EXPECT_STREQ(b, "abcde");
  Format_Into(b, sizeof b, nullptr);
  EXPECT_STREQ(b, "");
  EXPECT_STREQ(Text_Or_Empty(nullptr), "");
  EXPECT_STREQ(Text_Or_Empty("a"), "a");
}

}  // namespace
