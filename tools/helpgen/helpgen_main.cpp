// helpgen: a help file of the programs from its UTF-8 sources. The sources
// are joined in the order given, converted to code page 850 (a character the
// code page lacks is refused) and read back as the programs read them, so
// that a fault in a text stops the build, named by file and line.
//
//   helpgen OUTPUT SOURCE...

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/codepage.h"
#include "platform/platform_help.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "helpgen: %s\n", why.c_str());
  return 1;
}

// The code page 850 byte of a code point, or -1.
int Cp850_Byte(char32_t cp) {
  if (cp < 0x80) return int(cp);
  for (int b = 0x80; b < 0x100; ++b)
    if (Cp850_Code_Point(static_cast<unsigned char>(b)) == cp) return b;
  return -1;
}

// The UTF-8 text in code page 850; false with the line of the first
// character that is not valid UTF-8 or not in the code page.
bool To_Cp850(const std::string& in, std::string* out, int* bad_line) {
  int line = 1;
  for (size_t i = 0; i < in.size();) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + size_t(n) > in.size()) break;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < n; ++k) cp = cp << 6 | (static_cast<unsigned char>(in[i + size_t(k)]) & 0x3F);
    const int b = Cp850_Byte(cp);
    if (b < 0) break;
    out->push_back(static_cast<char>(b));
    if (c == '\n') ++line;
    i += size_t(n);
    if (i == in.size()) return true;
  }
  if (in.empty()) return true;
  *bad_line = line;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: helpgen OUTPUT SOURCE...");
  std::string all;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) return Fail(std::string(argv[i]) + ": not readable");
    std::ostringstream text;
    text << in.rdbuf();
    std::string cp850;
    int bad = 0;
    if (!To_Cp850(text.str(), &cp850, &bad))
      return Fail(std::string(argv[i]) + ":" + std::to_string(bad) + ": a character outside code page 850");
    HelpBook one;
    std::string why;
    if (!Help_Parse(cp850, &one, &why)) return Fail(std::string(argv[i]) + ": " + Cp850_To_Utf8(why));
    all += cp850;
    if (!all.empty() && all.back() != '\n') all += '\n';
  }
  HelpBook book;
  std::string why;
  if (!Help_Parse(all, &book, &why)) return Fail(std::string(argv[1]) + ": " + Cp850_To_Utf8(why));
  const std::string out = argv[1], tmp = out + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f << all;
    if (!f.flush()) return Fail(tmp + ": not written");
  }
  std::error_code ec;
  std::filesystem::rename(tmp, out, ec);
  if (ec) return Fail(out + ": " + ec.message());
  return 0;
}
