#pragma once
// In-text markup of the printout: a text line split into styled runs, tab
// jumps and cell drawings, and those written into the page.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oliview {

// The look of a run of text.
struct Style {
  unsigned char bold = 0, emph = 0, under = 0, subtitle = 0, small = 0, verdict = 0;
  unsigned char script = 0;  // 1 subscript, 2 superscript
  int color = -1;            // 0xRRGGBB, -1 the default colour
  bool operator==(const Style& o) const {
    return bold == o.bold && emph == o.emph && under == o.under && subtitle == o.subtitle && small == o.small &&
           verdict == o.verdict && script == o.script && color == o.color;
  }
};

// A line or filled rectangle drawn inside a table cell or text line.
struct Art {
  char kind = 'L';  // 'L' line, 'R' rectangle
  double v[5] = {0, 0, 0, 0, 0};
  int n = 0;
  int color = -1;
};

enum TokenKind { TOK_TEXT, TOK_TAB, TOK_ART };

struct Token {
  TokenKind kind = TOK_TEXT;
  Style st;
  size_t at = 0, length = 0;  // the text in the markup's characters (code page 850)
  Art art;
};

// The tokens of one line; kept from line to line so that its room is reused.
struct Line_Markup {
  std::vector<Token> tokens;
  std::string chars;
  std::vector<double> numbers;
  bool heading = false;  // the line carries the numbered-heading marker
  std::string_view Text(const Token& t) const { return std::string_view(chars).substr(t.at, t.length); }
};

// Splits one text line (p[n] must be its terminator) into styled text, tab
// jumps and cell drawings. The style carries over from line to line; emphasis
// and the underlined sub-title end with the line. plain: no markup at all.
void Scan_Line(const char* p, size_t n, Style& st, bool plain, Line_Markup& out);
// The same for a piece of a line that does not end with the line.
void Scan_Text(std::string_view text, Style& st, bool plain, Line_Markup& out, std::string& scratch);
// A run of document text in its style.
void Put_Run(std::string& out, const Style& st, std::string_view text);
// Every text token of the line in its style.
void Put_Text_Tokens(std::string& out, const Line_Markup& m);
// The cell drawings of a line or cell, over the whole of its box.
void Put_Art_Svg(std::string& s, const std::vector<const Art*>& arts);

}  // namespace oliview
