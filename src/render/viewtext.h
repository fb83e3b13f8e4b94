#pragma once
// Text and numbers of the renderer's page: document bytes to escaped UTF-8,
// numbers and colours as the page writes them; the words and numbers of the
// document's record lines (C locale, independent of setlocale).

#include <string>
#include <string_view>
#include <vector>

namespace oliview {

// The sign the document font shows for a byte.
char32_t Doc_Code_Point(unsigned char c);
// Document text (code page 850, document font) as escaped UTF-8.
void Put_Doc_Text(std::string& out, std::string_view text);
// Plain code page 850 (our own texts and raw bytes) as escaped UTF-8.
std::string Html_Cp850(std::string_view text);

// A number with at most four decimals, trailing zeros dropped, never "-0";
// 0 for what is not finite. The same digits as "%.4f" gives.
void Put_Num(std::string& out, double v);
std::string Num(double v);
// "#rrggbb" of 0xRRGGBB.
void Put_Hex_Color(std::string& out, int rgb);
std::string Hex_Color(int rgb);
// A colour mixed with white: share 1 keeps it, 0 gives white.
int Mix_White(int rgb, double share);
int Clamp_Byte(double v);
// A number of the document as a whole number within lo … hi: values outside
// (and NaN) take the nearer end, so that no conversion leaves the range.
long Clamp_Long(double v, long lo, long hi);
// True when v lies within the range of an int.
bool Fits_Int(double v);

// The words of a line, between blanks and tabs.
void Words(std::string_view s, std::vector<std::string_view>* w);
// A whole word as a finite number, as a whole number within the range of an
// int, as "0x…" of at most 32 bits; false (v unchanged) otherwise.
bool To_Double(std::string_view w, double* v);
bool To_Int(std::string_view w, long* v);
bool To_Hex(std::string_view w, long* v);
// All words of the line as numbers; false when one is not a number.
bool Numbers(std::string_view line, std::vector<double>* out);
// The text between the delimiters « and » of a record line (to the line end
// when the closing one is missing); false when there is no opening one.
bool Delimited_Text(std::string_view line, std::string_view* text);

inline bool Starts_With(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The one blank that starts every text line of a block.
inline std::string_view Strip_Record_Blank(std::string_view s) {
  if (!s.empty() && s[0] == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace oliview
