// Text blocks: the chunked file form, reading it back, damaged blocks and the
// bytes a chunk cannot hold.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/textblock.h"
#include "textfile_fixture.h"

namespace {

// Goes through a temporary stream, since the writer takes only a FILE*; the rewind lets the same
// stream be read back from its first byte.
std::string Written(const char* text) {
  FILE* f = std::tmpfile();
  Text_Block_Write(f, text);
  std::rewind(f);
  std::string bytes = Rest_Of(f);
  std::fclose(f);
  return bytes;
}

// The chunk lengths of a written block, after checking each chunk's frame.
std::vector<int> Chunk_Lengths(const std::string& bytes) {
  std::vector<int> lengths;
  // Starts behind the header line; a block of length 0 ends there, so the loop is skipped and the
  // list stays empty.
  size_t at = bytes.find('\n') + 1;
  while (at < bytes.size()) {
    // A newline can only end a chunk here, because newlines of the text itself are stored as 0x01.
    size_t end = bytes.find('\n', at);
    EXPECT_EQ((unsigned char)bytes[at], 0xAE);
    EXPECT_EQ((unsigned char)bytes[end - 1], 0xAF);
    // The two frame bytes don't count: a full chunk has 102 bytes before its newline and gives
    // 100.
    lengths.push_back(int(end - at) - 2);
    at = end + 1;
  }
  return lengths;
}

std::string Letters(int n) {
  std::string s;
  // Every tenth character is a newline, so the texts of 100 and 250 end in one and the round trip
  // covers its 0x01 form too.
  for (int i = 0; i < n; ++i) s += char(i % 10 == 9 ? '\n' : 'a' + i % 26);
  return s;
}

TEST(TextBlock, WritesAHeaderAndChunksOfAtMostHundredCharacters) {
  struct Case {
    int length;
    std::vector<int> chunks;
  };
  const Case cases[] = {{0, {}}, {1, {1}}, {100, {100}}, {101, {100, 1}}, {250, {100, 100, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text = Letters(c.length);
    std::string bytes = Written(text.c_str());
    EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1), "TXB" + std::to_string(c.length) + "\n");
    EXPECT_EQ(Chunk_Lengths(bytes), c.chunks);
    FILE* f = Stream_With(bytes);
    char* back = Text_Block_Read(f);
    // An empty text does not survive the round trip as "": its header alone reads back as a null
    // pointer.
    if (c.length == 0) {
      EXPECT_EQ(back, nullptr);
    } else {
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(std::string(back), text);
    }
    Text_Block_Free(back);
    std::fclose(f);
  }
  // The letters are given as hex because a plain b after \x01 would be taken as another digit of
  // that escape.
  EXPECT_EQ(Written("a\nb"), "TXB3\n\xAE\x61\x01\x62\xAF\x0A");
  EXPECT_EQ(Written(nullptr), "TXB0\n");
  EXPECT_EQ(Written(""), "TXB0\n");
  Text_Block_Write(nullptr, "a");  // no file: nothing, no crash
}

TEST(TextBlock, AGuillemetOrAnOneByteInTheTextNoLongerCutsTheRestOff) {
  // 0xAF would close the chunk early and 0x01 would come back as a newline, so they are written as
  // a quote and a blank. Each replacement is one byte for one, which keeps the announced length at
  // 7.
  std::string bytes = Written("x\xAFy\x01z\nw");
  EXPECT_EQ(bytes, "TXB7\n\xAEx\"y z\x01w\xAF\n");
  FILE* f = Stream_With(bytes + "#EOC\n");
  char* back = Text_Block_Read(f);
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back, "x\"y z\nw");
  EXPECT_EQ(Rest_Of(f), "\n#EOC\n");  // the next line of the file is untouched
  Text_Block_Free(back);
  std::fclose(f);
}

TEST(TextBlock, ReadsWhatADamagedOrForeignBlockHoldsAndNeverMore) {
  struct Case {
    const char* what;
    std::string bytes;
    // No text differs from an empty one: a header announcing 5 with nothing behind it gives "", a
    // refused header gives a null pointer.
    std::optional<std::string> text;  // none: no text
    std::string rest;
  };
  const std::string x300(300, 'x');
  // The announced length caps the text, not the reading: of 20 letters under TXB10 ten are kept,
  // yet the stream stands behind the closing 0xAF. Short chunks are joined until the length is
  // reached, 1 + 2 = 3. Literals are split where a letter would extend the hex escape.
  const Case cases[] = {
      {"chunk longer than announced", "TXB10\n\xAE" "abcdefghijklmnopqrst\xAF\nnext", "abcdefghij", "\nnext"},
      {"file ends inside the chunk", "TXB5\n\xAE" "ab", "ab", ""},
      {"file ends after the header", "TXB5\n", "", ""},
      {"short chunks add up", "TXB3\n\xAE" "a\xAF\n\xAE" "bc\xAF\n", "abc", "\n"},
      {"a 0x01 of the file is a newline", "TXB3\n\xAE" "a\x01" "b\xAF\n", "a\nb", "\n"},
      {"blank lines and blanks first", "\n\n  \n TXB2\n\xAE" "ok\xAF\n", "ok", "\n"},
      // The reader's chunk buffer keeps what fits; nothing is written past it.
      {"a chunk too long for the reader", "TXB300\n\xAE" + x300 + "\xAF", std::string(255, 'x'), ""},
      {"another leading byte", "XTXB3\n", std::nullopt, "TXB3\n"},
      {"not the header's letters", "TXC3\n", std::nullopt, "C3\n"},
      {"length 0", "TXB0\n\xAE" "a\xAF\n", std::nullopt, "\n\xAE" "a\xAF\n"},
      {"negative length", "TXB-4\n", std::nullopt, "\n"},
      {"no number", "TXBx\n", std::nullopt, "x\n"},
      {"empty file", "", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FILE* f = Stream_With(c.bytes);
    char* back = Text_Block_Read(f);
    if (!c.text) {
      EXPECT_EQ(back, nullptr);
    } else {
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(std::string(back), *c.text);
    }
    // The position counts for refused blocks as well: a wrong first byte is consumed, while a
    // wrong third letter is left in the stream.
    EXPECT_EQ(Rest_Of(f), c.rest);
    Text_Block_Free(back);
    std::fclose(f);
  }
  EXPECT_EQ(Text_Block_Read(nullptr), nullptr);
}

TEST(TextBlock, CreateCopiesAtMostLenCharactersIntoAZeroFilledBuffer) {
  struct Case {
    const char* source;
    int len;
    std::string bytes;  // the whole buffer, len + 1 bytes
  };
  // A null source stands for a single newline, even with len 0, where the buffer then has two
  // bytes; a negative len acts as 0. The explicit counts keep the NULs that a plain literal would
  // lose.
  const Case cases[] = {
      {"abcdef", 3, std::string("abc\0", 4)},
      {"ab", 5, std::string("ab\0\0\0\0", 6)},
      {"", 0, std::string("\0", 1)},
      {nullptr, 0, std::string("\n\0", 2)},
      {nullptr, 3, std::string("\n\0\0\0", 4)},
      {"abc", -2, std::string("\0", 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.source ? c.source : "(null)") << " " << c.len);
    char* text = Text_Block_Create(c.source, c.len);
    ASSERT_NE(text, nullptr);
    // Compares by the expected size instead of up to the first NUL, so the zero fill behind the
    // text is checked too.
    EXPECT_EQ(std::string(text, c.bytes.size()), c.bytes);
    // The size follows the text, not the allocation: "ab" with len 5 gives 3.
    EXPECT_EQ(Text_Block_Size(text), int(std::strlen(text)) + 1);
    EXPECT_EQ(Text_Block_Free(text), nullptr);
  }
  EXPECT_EQ(Text_Block_Size(nullptr), 0);
  EXPECT_EQ(Text_Block_Free(nullptr), nullptr);
}

TEST(TextBlock, RunningOutOfMemoryGivesNoText) {
  // The hook stays in force until it is put back, so the checks below are EXPECTs: an ASSERT would
  // return early and leave it set for later tests.
  MemFailHook old = Mem_Set_Fail_Hook([](const char*, size_t) { return 1; });
  EXPECT_EQ(Text_Block_Create("abc", 3), nullptr);
  FILE* f = Stream_With("TXB3\n\xAE" "abc\xAF\n");
  EXPECT_EQ(Text_Block_Read(f), nullptr);
  std::fclose(f);
  Mem_Set_Fail_Hook(old);
}

}  // namespace
