// Remarks written into the printout, wrapped to the 600-pixel line width. The
// fixed raster font (8 px per character) makes 75 characters the widest line.

#include "oli/ucomment.h"

#include <string>

#include "olitext_fixture.h"
#include "platform/kvrowin.h"

namespace {

const std::string kHead = "\n#SHOWPARA\n0x0\n4\n-1\n";

class WrappedTextTest : public OliTextTest {
 protected:
  // The width the last comment printout set holds for every later caller:
  // these cases are written for the width at start.
  void SetUp() override {
    OliTextTest::SetUp();
    kept_width_ = Print_Wrapped_Text_Width();
    Print_Wrapped_Text_Set_Width(600);
    Init_RFont();
    Pop_RFont(RFONT_FIXED);
  }
  void TearDown() override {
    Push_RFont();
    Print_Wrapped_Text_Set_Width(kept_width_);
  }
  int kept_width_ = 600;
  std::string Printed(const std::string& text) {
    DocCapture d;
    Oli_End_Text_Block(nullptr);
    Print_Wrapped_Text(d.f, text.c_str());
    std::string out = d.Bytes();
    return out.rfind(kHead, 0) == 0 ? out.substr(kHead.size()) : out;
  }
  // The expected lines as the paragraph writer stores them: each line of the
  // printout starts with a blank.
  static std::string Lines(const std::string& lines) {
    std::string out;
    size_t start = 0;
    while (start < lines.size()) {
      size_t end = lines.find('\n', start);
      out += " " + lines.substr(start, end + 1 - start);
      start = end + 1;
    }
    return out;
  }
};

std::string Rep(char c, size_t n) { return std::string(n, c); }

}  // namespace

TEST_F(WrappedTextTest, LinesAndEmptyLines) {
  struct Case {
    std::string text, printed;
  };
  const Case cases[] = {
      {"a\n\nb", "a\n \nb\n"},  // an empty line becomes a single blank
      {"a\n", "a\n"},           // a final line end adds no empty line
      {"\n", " \n"},
      {"eins zwei\ndrei", "eins zwei\ndrei\n"},
      {Rep('x', 75), Rep('x', 75) + "\n"},  // exactly the width fits
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.text), Lines(c.printed)) << c.text;
}

TEST_F(WrappedTextTest, LongLinesBreakAfterTheirLastFittingBlank) {
  struct Case {
    std::string text, printed;
  };
  const Case cases[] = {
      // 130 characters with a blank at 70: the blank stays at the line's end.
      {Rep('x', 70) + " " + Rep('y', 59), Rep('x', 70) + " \n" + Rep('y', 59) + "\n"},
      // Two blanks in the first 76 characters: the later one breaks.
      {"ab " + Rep('x', 60) + " " + Rep('y', 30), "ab " + Rep('x', 60) + " \n" + Rep('y', 30) + "\n"},
      // The blank that makes the line too wide still closes it.
      {Rep('x', 75) + " " + Rep('y', 10), Rep('x', 75) + " \n" + Rep('y', 10) + "\n"},
      // A word wider than the line is cut after the first character too many.
      {Rep('z', 160), Rep('z', 76) + "\n" + Rep('z', 76) + "\n" + Rep('z', 8) + "\n"},
      // The rest of a broken line is wrapped again.
      {Rep('a', 70) + " " + Rep('b', 70) + " " + Rep('c', 10),
       Rep('a', 70) + " \n" + Rep('b', 70) + " \n" + Rep('c', 10) + "\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.text), Lines(c.printed)) << c.text;
}

TEST_F(WrappedTextTest, NothingForNoText) {
  EXPECT_EQ(Printed(""), "");
  Print_Wrapped_Text(doc.f, nullptr);
  Print_Wrapped_Text(nullptr, "text");
  EXPECT_EQ(doc.Bytes(), "");
}
