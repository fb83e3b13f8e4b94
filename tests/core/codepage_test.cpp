#include <gtest/gtest.h>

#include <string>

#include "core/codepage.h"

namespace {

std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

TEST(CodePage, LiteralsAreCompiledToCodePage850) {
  const std::string s = "Träger ╬r «x»";
  const unsigned char expected[] = {0x54, 0x72, 0x84, 0x67, 0x65, 0x72, 0x20, 0xCE, 0x72, 0x20, 0xAE, 0x78, 0xAF};
  ASSERT_EQ(s.size(), sizeof expected);
  for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(static_cast<unsigned char>(s[i]), expected[i]) << i;
  EXPECT_EQ(static_cast<unsigned char>("ß"[0]), 0xE1);
  EXPECT_EQ(static_cast<unsigned char>("²"[0]), 0xFD);
  EXPECT_EQ(static_cast<unsigned char>(CP_OLI_ESCAPE_STR[0]), CP_OLI_ESCAPE);
  EXPECT_EQ(static_cast<unsigned char>("╬"[0]), CP_OLI_ESCAPE);
  EXPECT_EQ(static_cast<unsigned char>("«"[0]), CP_STRING_OPEN);
  EXPECT_EQ(static_cast<unsigned char>("»"[0]), CP_STRING_CLOSE);
}

TEST(CodePage, ConvertsToUtf8ForPeople) {
  EXPECT_EQ(Cp850_To_Utf8("Trägerstoß"), U8(u8"Trägerstoß"));
  EXPECT_EQ(Cp850_To_Utf8("ÄÖÜäöü cm² ╬ «»"), U8(u8"ÄÖÜäöü cm² ╬ «»"));
  EXPECT_EQ(Cp850_To_Utf8(static_cast<const char*>(nullptr)), "");
  // Every byte above 0x7F has its code page glyph.
  std::string all;
  for (int c = 0x80; c <= 0xFF; ++c) all += char(c);
  std::string utf8 = Cp850_To_Utf8(all);
  EXPECT_EQ(utf8.substr(0, 2), U8(u8"Ç"));
  EXPECT_EQ(utf8.substr(utf8.size() - 2), U8(u8"\u00A0"));
}

}  // namespace
