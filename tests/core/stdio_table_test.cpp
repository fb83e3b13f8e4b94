#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/stdio_table.h"
#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"
#include "../test_folder.h"

namespace {

TEST(StdioTable, EighteenSlotsInTheFixedOrder) {
  const StdioFunctionTable& t = g_stdio_table;
  EXPECT_EQ(t.count, 18);
  // The plain slots hold the runtime's own functions.
  EXPECT_EQ(t.fopen_fn, &std::fopen);
  EXPECT_EQ(t.fclose_fn, &std::fclose);
  EXPECT_EQ(t.fread_fn, &std::fread);
  EXPECT_EQ(t.fwrite_fn, &std::fwrite);
  EXPECT_EQ(t.ferror_fn, &std::ferror);
  EXPECT_EQ(t.fseek_fn, &std::fseek);
  EXPECT_EQ(t.ftell_fn, &std::ftell);
  EXPECT_EQ(t.fsetpos_fn, &std::fsetpos);
  EXPECT_EQ(t.fgetpos_fn, &std::fgetpos);
  EXPECT_EQ(t.fgets_fn, &std::fgets);
  EXPECT_EQ(t.fgetc_fn, &std::fgetc);
  EXPECT_EQ(t.fputs_fn, &std::fputs);
  EXPECT_EQ(t.fputc_fn, &std::fputc);
  EXPECT_EQ(t.ungetc_fn, &std::ungetc);
  EXPECT_NE(t.fscanf_fn, nullptr);
  EXPECT_NE(t.fprintf_fn, nullptr);
  EXPECT_NE(t.sscanf_fn, nullptr);
  EXPECT_NE(t.sprintf_fn, nullptr);
}

// The platform reads the table by position: the count, then the 18 pointers
// in the order fopen, fclose, fread, fwrite, ferror, fscanf, fprintf, fseek,
// ftell, fsetpos, fgetpos, fgets, fgetc, fputs, fputc, ungetc, sscanf,
// sprintf, one pointer apart.
TEST(StdioTable, SlotsStandAtTheirOffsets) {
  using T = StdioFunctionTable;
  struct Slot {
    const char* name;
    size_t offset;
  };
  const Slot slots[] = {
      {"fopen", offsetof(T, fopen_fn)},     {"fclose", offsetof(T, fclose_fn)},
      {"fread", offsetof(T, fread_fn)},     {"fwrite", offsetof(T, fwrite_fn)},
      {"ferror", offsetof(T, ferror_fn)},   {"fscanf", offsetof(T, fscanf_fn)},
      {"fprintf", offsetof(T, fprintf_fn)}, {"fseek", offsetof(T, fseek_fn)},
      {"ftell", offsetof(T, ftell_fn)},     {"fsetpos", offsetof(T, fsetpos_fn)},
      {"fgetpos", offsetof(T, fgetpos_fn)}, {"fgets", offsetof(T, fgets_fn)},
      {"fgetc", offsetof(T, fgetc_fn)},     {"fputs", offsetof(T, fputs_fn)},
      {"fputc", offsetof(T, fputc_fn)},     {"ungetc", offsetof(T, ungetc_fn)},
      {"sscanf", offsetof(T, sscanf_fn)},   {"sprintf", offsetof(T, sprintf_fn)},
  };
  ASSERT_EQ(std::size(slots), 18u);
  EXPECT_EQ(offsetof(T, count), 0u);
  const size_t first = offsetof(T, fopen_fn);
  EXPECT_GE(first, sizeof(int));
  EXPECT_LE(first, sizeof(void*));  // right after the count, at the pointer alignment
  for (size_t i = 0; i < std::size(slots); ++i)
    EXPECT_EQ(slots[i].offset, first + i * sizeof(void*)) << "slot " << i + 1 << " " << slots[i].name;
  EXPECT_EQ(sizeof(T), first + 18 * sizeof(void*));
}

TEST(StdioTable, RegisteredWithThePlatform) {
  Register_Stdio_Table();
  EXPECT_EQ(QVX_STDIO_FCT, &g_stdio_table);
}

// Once registered, the layout records are formatted by the program's own
// formatter: the library's bytes, a record cut at 1199 bytes as before.
TEST(StdioTable, LayoutRecordsAsTheLibraryFormatsThem) {
  Register_Stdio_Table();
  TestFolder folder("records");
  const std::string path = folder.path + "/P0001_01.OLI";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  const double values[] = {2.5, -0.00005, 0.00005, 1234.56785, 1e10, -0.0};
  std::string expected;
  char line[200];
  for (double v : values) {
    OLI_setMarginsCM(f, 1, v, -v);
    std::snprintf(line, sizeof line, "#OLI_MARGINS 1 %.4f %.4f\n", v, -v);
    expected += line;
  }
  const std::string longer(1500, 'x');
  OLI_setBookmark(f, 16, longer.c_str());
  std::fclose(f);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), expected.size());
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  const std::string record = bytes.substr(expected.size());
  EXPECT_EQ(record.size(), 1200u);
  EXPECT_EQ(record.substr(0, 17), "#OLI_BOOKMARK 16 ");
  EXPECT_EQ(record.substr(record.size() - 3), "xx\n");
  QVXSetStdioFctPtr(nullptr);
}

TEST(StdioTable, VariadicForwarders) {
  char buf[64];
  EXPECT_EQ(g_stdio_table.sprintf_fn(buf, "%s %d", "M", 12), 4);
  EXPECT_STREQ(buf, "M 12");
  int a = 0;
  double b = 0;
  EXPECT_EQ(g_stdio_table.sscanf_fn("7 2.5", "%d %lf", &a, &b), 2);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 2.5);

  TestFolder folder("stdio");
  std::string path = folder / "table.txt";
  FILE* f = g_stdio_table.fopen_fn(path.c_str(), "w+");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(g_stdio_table.fprintf_fn(f, "Zeile %d", 1), 7);
  OLI_setFlags(f, 896);  // the platform's record starts on a fresh line
  g_stdio_table.fseek_fn(f, 0, SEEK_SET);
  EXPECT_EQ(g_stdio_table.fscanf_fn(f, "Zeile %d", &a), 1);
  EXPECT_EQ(a, 1);
  g_stdio_table.fseek_fn(f, 0, SEEK_SET);
  char line[64];
  g_stdio_table.fgets_fn(line, sizeof line, f);
  g_stdio_table.fgets_fn(line, sizeof line, f);
  EXPECT_STREQ(line, "#OLI_FLAGS 896\n");
  g_stdio_table.fclose_fn(f);
}

TEST(Umlauts, HtmlEntities) {
  EXPECT_STREQ(Umlauts_To_Html("Größe"), "Gr&ouml;&szlig;e");
  EXPECT_STREQ(Umlauts_To_Html("ÄÖÜäöüß"), "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;");
  EXPECT_STREQ(Umlauts_To_Html(nullptr), "");
}

TEST(Umlauts, HtmlOutputIsCutOnceItExceeds503Characters) {
  std::string plain(600, 'a');
  EXPECT_EQ(std::strlen(Umlauts_To_Html(plain.c_str())), 504u);
  // An entity that crosses the limit is written whole: 503 + 7 = 510.
  std::string with_entity = std::string(503, 'a') + "ß" + "bbb";
  std::string out = Umlauts_To_Html(with_entity.c_str());
  EXPECT_EQ(out.size(), 510u);
  EXPECT_EQ(out.substr(503), "&szlig;");
}

TEST(Umlauts, AnsiAndOemBothWays) {
  EXPECT_STREQ(Ansi_To_Oem_Umlauts("Gr\xF6\xDF" "e \xC4\xD6\xDC\xE4\xFC"), "Größe ÄÖÜäü");
  EXPECT_STREQ(Oem_To_Ansi_Umlauts("Größe ÄÖÜäü"), "Gr\xF6\xDF" "e \xC4\xD6\xDC\xE4\xFC");
  // Any text without the code page 850 umlaut bytes survives the round trip.
  std::string all;
  for (int c = 1; c < 256; ++c) {
    if (c == 0x84 || c == 0x94 || c == 0x81 || c == 0x8E || c == 0x99 || c == 0x9A || c == 0xE1) continue;
    all += char(c);
  }
  EXPECT_EQ(std::string(Oem_To_Ansi_Umlauts(Ansi_To_Oem_Umlauts(all.c_str()))), all);
  std::string long_text(700, 'x');
  EXPECT_EQ(std::strlen(Ansi_To_Oem_Umlauts(long_text.c_str())), 511u);
  EXPECT_STREQ(Oem_To_Ansi_Umlauts(nullptr), "");
}

}  // namespace
