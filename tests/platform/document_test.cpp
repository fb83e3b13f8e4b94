#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"
#include "../test_folder.h"

namespace {

// Calls of the forwarder without a stream.
int g_null_stream_calls = 0;

// A stand-in for the program's fprintf forwarder: formats, writes and reports.
int Test_Fprintf(FILE* f, const char* format, ...) {
  if (!f) {
    ++g_null_stream_calls;
    return -1;
  }
  char buf[2000];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  if (n < 0) return n;
  size_t w = std::fwrite(buf, 1, size_t(n), f);
  Platform_Note_Stream_Output(f, buf, w);
  return int(w);
}

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class DocumentCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    table_ = StdioFunctionTable{};
    table_.count = 18;
    table_.fprintf_fn = &Test_Fprintf;
    QVXSetStdioFctPtr(&table_);
    path_ = folder_ / "P0001_01.OLI";
    doc_ = std::fopen(path_.c_str(), "w");
    ASSERT_NE(doc_, nullptr);
  }
  void TearDown() override {
    if (doc_) std::fclose(doc_);
    QVXSetStdioFctPtr(nullptr);
  }
  std::string Close_And_Read() {
    std::fclose(doc_);
    doc_ = nullptr;
    return Read_File(path_);
  }
  StdioFunctionTable table_;
  TestFolder folder_{"document"};
  std::string path_;
  FILE* doc_ = nullptr;
};

TEST_F(DocumentCalls, RecordsStandBetweenProgramLinesInCallOrder) {
  QVX_STDIO_FCT->fprintf_fn(doc_, " erste Zeile\n");
  OLI_setYPositionCM(doc_, 1, -0.5);
  QVX_STDIO_FCT->fprintf_fn(doc_, " zweite Zeile\n");
  EXPECT_EQ(Close_And_Read(), " erste Zeile\n#OLI_YPOS 1 -0.5000\n zweite Zeile\n");
}

TEST_F(DocumentCalls, RecordAfterAnOpenLineStartsOnAFreshLine) {
  QVX_STDIO_FCT->fprintf_fn(doc_, " offen");
  OLI_reserveSpaceCM(doc_, 3.0);
  EXPECT_EQ(Close_And_Read(), " offen\n#OLI_RESERVE 3.0000\n");
}

TEST_F(DocumentCalls, EveryCallWritesItsRecord) {
  OLI_storeYPosition(doc_, 1);
  OLI_restoreYPosition(doc_, 1);
  OLI_setMarginsCM(doc_, 1, 12.0, 0.0);
  OLI_pushMargins(doc_);
  OLI_popMargins(doc_, 0x100000);
  OLI_resetMaxMargin(doc_);
  OLI_setBookmark(doc_, 16, "1. Träger");
  OLI_setBookmark(doc_, 17, nullptr);
  OLI_setBookmark(doc_, 14, 0);
  OLI_setFlags(doc_, 896);
  OLI_setLayout(doc_, 4115);
  OLI_setConvertionFlags(doc_, 1);
  OLI_setYPositionCM(doc_, 4, 0.0);
  EXPECT_EQ(Close_And_Read(),
            "#OLI_STORE_Y 1\n"
            "#OLI_RESTORE_Y 1\n"
            "#OLI_MARGINS 1 12.0000 0.0000\n"
            "#OLI_PUSH_MARGINS 0\n"
            "#OLI_POP_MARGINS 1048576\n"
            "#OLI_RESET_MAX_MARGIN\n"
            "#OLI_BOOKMARK 16 «1. Träger»\n"
            "#OLI_BOOKMARK 17 -\n"
            "#OLI_BOOKMARK 14 =0\n"
            "#OLI_FLAGS 896\n"
            "#OLI_LAYOUT 4115\n"
            "#OLI_CONVERSION 1\n"
            "#OLI_YPOS 4 0.0000\n");
}

TEST_F(DocumentCalls, WithoutARegisteredTableRecordsAreWrittenDirectly) {
  QVXSetStdioFctPtr(nullptr);
  OLI_setFlags(doc_, 640);
  EXPECT_EQ(Close_And_Read(), "#OLI_FLAGS 640\n");
}

TEST_F(DocumentCalls, NullDocumentWritesNothing) {
  g_null_stream_calls = 0;
  testing::internal::CaptureStdout();
  OLI_setYPositionCM(nullptr, 1, 1.0);
  OLI_setBookmark(nullptr, 16, "x");
  OLI_setBookmark(nullptr, 17, 0);
  OLI_setFlags(nullptr, 896);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(g_null_stream_calls, 0);  // nothing went to the forwarder
  // The open printout is untouched: the next record is its first line.
  OLI_setFlags(doc_, 640);
  EXPECT_EQ(Close_And_Read(), "#OLI_FLAGS 640\n");
}

// A printout counts its position from the writers' reports instead of
// asking the stream after each one; its records stand where they stood
// when it was asked, after open and closed lines. Text written past the
// reports leaves the count behind the stream: the next record takes it for
// a line start (the writers end their own lines) and counts on from there.
// The program writes its printout through the reporting writers alone.
TEST_F(DocumentCalls, ACountedDocumentPlacesItsRecordsAsAnAskedOne) {
  auto sequence = [](FILE* doc) {
    QVX_STDIO_FCT->fprintf_fn(doc, " erste Zeile\n offen");
    OLI_setYPositionCM(doc, 1, -0.5);
    QVX_STDIO_FCT->fprintf_fn(doc, " Zeile\n");
    OLI_reserveSpaceCM(doc, 3.0);
    std::fputs(" unberichtet offen", doc);
    OLI_setFlags(doc, 640);
    QVX_STDIO_FCT->fprintf_fn(doc, " Ende");
    OLI_setFlags(doc, 896);
  };
  sequence(doc_);
  const std::string asked = Close_And_Read();
  doc_ = std::fopen(path_.c_str(), "w");
  ASSERT_NE(doc_, nullptr);
  Platform_Count_Stream(doc_);
  sequence(doc_);
  Platform_Forget_Stream(doc_);
  EXPECT_EQ(Close_And_Read(), asked);
  EXPECT_EQ(asked,
            " erste Zeile\n offen\n#OLI_YPOS 1 -0.5000\n Zeile\n#OLI_RESERVE 3.0000\n"
            " unberichtet offen#OLI_FLAGS 640\n Ende\n#OLI_FLAGS 896\n");
}

// A forgotten stream is asked again: what was counted does not stay with
// its address for a stream opened later in its place.
TEST_F(DocumentCalls, AForgottenDocumentIsAskedAgain) {
  Platform_Count_Stream(doc_);
  QVX_STDIO_FCT->fprintf_fn(doc_, " erste Zeile\n");
  Platform_Forget_Stream(doc_);
  QVX_STDIO_FCT->fprintf_fn(doc_, " offen");
  OLI_setFlags(doc_, 640);
  EXPECT_EQ(Close_And_Read(), " erste Zeile\n offen\n#OLI_FLAGS 640\n");
}

// The printout and its plot files are written by turns: each counted
// stream keeps its own line state, however many there are and in whatever
// order they come.
TEST_F(DocumentCalls, CountedStreamsWrittenByTurnsKeepTheirOwnLines) {
  constexpr int kStreams = 6;
  FILE* streams[kStreams];
  std::string paths[kStreams];
  for (int i = 0; i < kStreams; ++i) {
    paths[i] = folder_ / ("P000" + std::to_string(i) + "_02.OLI");
    streams[i] = std::fopen(paths[i].c_str(), "w");
    ASSERT_NE(streams[i], nullptr);
    Platform_Count_Stream(streams[i]);
  }
  // Even streams end their line, odd ones leave it open; then a record on
  // each, first in one order, then in the other.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kStreams; ++i) {
      const int k = round == 0 ? i : kStreams - 1 - i;
      const std::string text = k % 2 ? " offen" : " Zeile\n";
      ASSERT_EQ(Platform_Write_Stream(streams[k], text.data(), text.size()), text.size());
    }
    for (int i = 0; i < kStreams; ++i) OLI_setFlags(streams[round == 0 ? kStreams - 1 - i : i], round);
  }
  for (int i = 0; i < kStreams; ++i) {
    Platform_Forget_Stream(streams[i]);
    std::fclose(streams[i]);
    const std::string line = i % 2 ? " offen\n" : " Zeile\n";
    EXPECT_EQ(Read_File(paths[i]), line + "#OLI_FLAGS 0\n" + line + "#OLI_FLAGS 1\n") << i;
  }
}

// A counted stream with a small buffer: pieces that fit the room left, that
// overrun it and that are longer than the whole buffer, between writes of
// the stream's own functions and records that ask where the stream stands.
TEST_F(DocumentCalls, ACountedStreamsBytesKeepTheirOrderInAnyBuffer) {
  char buffer[64];
  FILE* f = std::fopen(path_.c_str(), "w");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::setvbuf(f, buffer, _IOFBF, sizeof buffer), 0);
  Platform_Count_Stream(f);
  std::string expected;
  auto put = [&](const std::string& text) {
    ASSERT_EQ(Platform_Write_Stream(f, text.data(), text.size()), text.size());
    expected += text;
  };
  put(" kurz");
  put(std::string(40, 'a'));
  put(std::string(30, 'b'));
  put(std::string(150, 'c') + "\n");
  // Unreported: the next record takes the stream for a line start and counts
  // on from there (as for any counted document).
  std::fputs(" direkt", f);
  OLI_setFlags(f, 6);
  expected += " direkt#OLI_FLAGS 6\n";
  put(" offen");
  OLI_setFlags(f, 7);
  expected += "\n#OLI_FLAGS 7\n";
  for (int i = 0; i < 20; ++i) put(" Zeile " + std::to_string(i) + "\n");
  EXPECT_EQ(std::ftell(f), long(expected.size()));
  Platform_Forget_Stream(f);
  std::fclose(f);
  EXPECT_EQ(Read_File(path_), expected);
}

// A counted stream buffered by lines: the library keeps its room marker
// behind its pointer there, and every piece must still land once, in order,
// within the buffer.
TEST_F(DocumentCalls, ALineBufferedCountedStreamTakesEveryPieceOnce) {
  struct Guarded {
    char buffer[64];
    char after[64];
  } g;
  std::memset(g.after, 'X', sizeof g.after);
  FILE* f = std::fopen(path_.c_str(), "w");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::setvbuf(f, g.buffer, _IOLBF, sizeof g.buffer), 0);
  Platform_Count_Stream(f);
  std::string expected;
  for (const std::string& text : {std::string(" erste"), std::string(20, 'a'), std::string("\n"), std::string(30, 'b'),
                                  std::string(50, 'c'), std::string(" Ende\n"), std::string(10, 'd')}) {
    ASSERT_EQ(Platform_Write_Stream(f, text.data(), text.size()), text.size());
    expected += text;
  }
  Platform_Forget_Stream(f);
  std::fclose(f);
  EXPECT_EQ(Read_File(path_), expected);
  EXPECT_EQ(std::string(g.after, sizeof g.after), std::string(sizeof g.after, 'X'));
}

// vsnprintf's work as the program does it (here a stand-in that counts its
// calls); a record is cut at 1199 bytes either way.
int g_formatter_calls = 0;
int Counting_Formatter(char* out, size_t room, const char* format, va_list args) {
  ++g_formatter_calls;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  return std::vsnprintf(out, room, format, args);
#pragma GCC diagnostic pop
}

TEST_F(DocumentCalls, RecordsAreFormattedByTheHandedFormatterAndCut) {
  const std::string longer(1500, 'x');
  for (bool handed : {false, true}) {
    SCOPED_TRACE(handed ? "a handed formatter" : "vsnprintf");
    g_formatter_calls = 0;
    Platform_Set_Formatter(handed ? Counting_Formatter : nullptr);
    FILE* f = std::fopen(path_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    OLI_setMarginsCM(f, 1, 2.5, -0.25);
    OLI_setBookmark(f, 16, longer.c_str());
    std::fclose(f);
    Platform_Set_Formatter(nullptr);
    const std::string bytes = Read_File(path_);
    const std::string first = "#OLI_MARGINS 1 2.5000 -0.2500\n";
    ASSERT_EQ(bytes.substr(0, first.size()), first);
    const std::string record = bytes.substr(first.size());
    EXPECT_EQ(record.size(), 1200u);
    EXPECT_EQ(record.substr(0, 17), "#OLI_BOOKMARK 16 ");
    EXPECT_EQ(record.substr(record.size() - 3), "xx\n");
    EXPECT_EQ(g_formatter_calls, handed ? 2 : 0);
  }
}

TEST(StringLength, MarkupIsNotCounted) {
  struct Case {
    const char* text;
    int length;
  } cases[] = {
      {"", 0},
      {"Text", 4},
      {"F╬\\Ed╬r", 3},                        // F with the index Ed
      {"╬{C 1 230 0 0}nicht ok╬{C 768}", 8},  // colour groups
      {"╬@1. Träger", 9},                     // heading marker
      {"a╬/.╬rb", 3},                         // multiplication dot
      {"offen ╬{C 1 2", 6},                   // group left open ends the text
      {"Ende╬", 4},                           // escape at the very end
  };
  for (const Case& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
  EXPECT_EQ(MT_String_Length(nullptr), 0);
}

}  // namespace
