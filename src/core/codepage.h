#pragma once
// Named bytes of the program's code page 850 texts and the one conversion to
// UTF-8 used wherever a text leaves the program for a person (terminal, log,
// HTML printout). Header only: the platform layer uses it too and depends on
// nothing else of the system.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Printout markup escape, shown as "╬" in quoted texts.
inline constexpr unsigned char CP_OLI_ESCAPE = 0xCE;
// Delimiters of strings in text files and records, shown as "«" and "»".
inline constexpr unsigned char CP_STRING_OPEN = 0xAE;
inline constexpr unsigned char CP_STRING_CLOSE = 0xAF;
// Bytes the document font shows as symbols (their code page glyphs differ).
inline constexpr unsigned char CP_SIGN_LE = 0xF3;  // less than or equal
inline constexpr unsigned char CP_SIGN_GE = 0xF2;  // greater than or equal
inline constexpr unsigned char CP_DIAMETER = 0x8C; // diameter sign

// The same bytes as one-character texts, for building formats.
inline constexpr char CP_OLI_ESCAPE_STR[] = "\xCE";
inline constexpr char CP_STRING_OPEN_STR[] = "\xAE";
inline constexpr char CP_STRING_CLOSE_STR[] = "\xAF";
inline constexpr char CP_SIGN_LE_STR[] = "\xF3";
inline constexpr char CP_SIGN_GE_STR[] = "\xF2";
inline constexpr char CP_DIAMETER_STR[] = "\x8C";

// Unicode code points of the bytes 0x80 to 0xFF of code page 850.
inline constexpr char16_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Code point of one code page 850 byte.
inline char32_t Cp850_Code_Point(unsigned char c) {
  return c < 0x80 ? char32_t(c) : char32_t(kCp850High[c - 0x80]);
}

// Appends the UTF-8 form of a code point.
inline void Append_Utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Code page 850 text to UTF-8.
inline std::string Cp850_To_Utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (unsigned char c : text) Append_Utf8(out, Cp850_Code_Point(c));
  return out;
}

inline std::string Cp850_To_Utf8(const char* text) {
  return text ? Cp850_To_Utf8(std::string_view(text)) : std::string();
}

// A UTF-8 text as a message shows it on a terminal: control bytes (0x00 to
// 0x1F, 0x7F), C1 controls (U+0080 to U+009F) and bytes that are no UTF-8
// come out as \xNN, one per byte, so that a value taken from a file can
// neither set the terminal's title or colours nor move its cursor.
inline std::string Terminal_Safe_Text(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  auto escape = [&](size_t from, size_t n) {
    for (size_t k = from; k < from + n; ++k) {
      unsigned char b = static_cast<unsigned char>(text[k]);
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  };
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) escape(i, 1);
      else out += char(c);
      ++i;
      continue;
    }
    size_t n = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    bool valid = n > 0 && i + n <= text.size();
    for (size_t k = 1; valid && k < n; ++k)
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) {
      escape(i, 1);
      ++i;
      continue;
    }
    bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (c1) escape(i, n);
    else out.append(text.substr(i, n));
    i += n;
  }
  return out;
}
