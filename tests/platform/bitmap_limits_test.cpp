// Pictures the bitmap reader refuses: more than 64 MiB of decoded pixels (a
// one-bit BMP of 32 MiB would otherwise take 1 GiB), and names that are no
// regular file (a pipe would block the reader).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "draw_fixture.h"

namespace {

// A complete one-bit BMP of w x h pixels, all of palette colour 1 (red); the
// pixel rows are left as a hole of the file, so that it costs no disk.
bool Write_One_Bit_Bmp(const std::string& path, int w, int h) {
  const uint32_t stride = ((uint32_t(w) + 31) / 32) * 4;
  const uint32_t offset = 54 + 8;
  const uint64_t size = offset + uint64_t(stride) * uint64_t(h);
  std::vector<unsigned char> head(offset, 0);
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) head[at + size_t(i)] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
  };
  head[0] = 'B';
  head[1] = 'M';
  put(2, uint32_t(size), 4);
  put(10, offset, 4);
  put(14, 40, 4);
  put(18, uint32_t(w), 4);
  put(22, uint32_t(h), 4);
  put(26, 1, 2);
  put(28, 1, 2);
  put(46, 2, 4);
  put(54, 0x000000, 4);  // colour 0 black
  put(58, 0xC80000, 4);  // colour 1 red
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = write(fd, head.data(), head.size()) == ssize_t(head.size()) && ftruncate(fd, off_t(size)) == 0;
  return close(fd) == 0 && ok;
}

class BitmapLimits : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    std::string tmpl = ::testing::TempDir() + "bitmap_limits_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    folder_ = tmpl;
  }
  void TearDown() override {
    for (const char* f : {"/huge.bmp", "/limit.bmp", "/pipe.bmp"}) std::remove((folder_ + f).c_str());
    rmdir(folder_.c_str());
    DrawTest::TearDown();
  }
  bool Logged(const std::string& text) {
    for (const std::string& l : Platform_Log_Lines())
      if (l == text) return true;
    return false;
  }
  std::string folder_;
};

TEST_F(BitmapLimits, APictureOfMoreThan64MiBDecodedIsRefused) {
  // The fuzzing case: 16384 x 16384 at one bit, a 32 MiB file.
  std::string huge = folder_ + "/huge.bmp";
  ASSERT_TRUE(Write_One_Bit_Bmp(huge, 16384, 16384));
  pxDrawDIB(huge.c_str(), 0, 0, 79, 59);
  EXPECT_EQ(Ink().count, 0);
  EXPECT_TRUE(Logged("BITMAP-MISSING " + huge + ": larger than 64 MiB decoded"));

  // 4097 x 4096 pixels pass the limit by one column; 4096 x 4096 is exactly 64 MiB.
  std::string limit = folder_ + "/limit.bmp";
  ASSERT_TRUE(Write_One_Bit_Bmp(limit, 4097, 4096));
  pxDrawDIB(limit.c_str(), 0, 0, 79, 59);
  EXPECT_EQ(Ink().count, 0);
  EXPECT_TRUE(Logged("BITMAP-MISSING " + limit + ": larger than 64 MiB decoded"));
  ASSERT_TRUE(Write_One_Bit_Bmp(limit, 4096, 4096));
  Platform_Log_Clear();
  pxDrawDIB(limit.c_str(), 0, 0, 79, 59);
  EXPECT_GT(Ink(Rgb(0, 0, 0)).count, 0);  // the hole reads as colour 0
  for (const std::string& l : Platform_Log_Lines()) EXPECT_EQ(l.rfind("BITMAP-MISSING", 0), std::string::npos) << l;
}

TEST_F(BitmapLimits, APipeUnderThePictureNameIsNotOpened) {
  std::string pipe = folder_ + "/pipe.bmp";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  pxDrawDIB(pipe.c_str(), 0, 0, 79, 59);  // would block forever if opened
  EXPECT_EQ(Ink().count, 0);
  EXPECT_TRUE(Logged("BITMAP-MISSING " + pipe + ": not an uncompressed BMP"));
}

}  // namespace
