// A stream given its own buffer holds that much before the first write to
// the file, and closing it writes the rest and frees the buffer.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "core/streambuf.h"
#include "../test_folder.h"

namespace {

long On_Disk(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

TEST(StreamBuffer, HoldsItsWholeSizeBeforeTheFileIsWritten) {
  TestFolder folder{"streambuf"};
  const std::string path = folder.path + "/out.txt";
  const std::string line(100, 'x');
  struct Case {
    size_t size;
    long least, most;  // on disk after 25 000 bytes
  };
  // They stay in a 256 kB buffer; a 4 kB one has written all but the last
  // block.
  const Case cases[] = {{size_t(1) << 18, 0, 0}, {size_t(1) << 12, 25000 - 4096, 25000}};
  for (const Case& c : cases) {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Stream_Give_Buffer(f, c.size));
    for (int i = 0; i < 250; ++i) std::fwrite(line.data(), 1, line.size(), f);
    EXPECT_GE(On_Disk(path), c.least) << c.size;
    EXPECT_LE(On_Disk(path), c.most) << c.size;
    EXPECT_EQ(Stream_Close(f), 0);
    EXPECT_EQ(On_Disk(path), 25000) << c.size;
  }
}

TEST(StreamBuffer, RefusesWhatItCannotGive) {
  EXPECT_FALSE(Stream_Give_Buffer(nullptr, 4096));
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(Stream_Give_Buffer(f, 0));
  EXPECT_EQ(Stream_Close(f), 0);
  EXPECT_EQ(Stream_Close(nullptr), EOF);
}

}  // namespace
