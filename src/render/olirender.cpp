// Printout renderer: reads an OLI document block by block and writes one HTML
// page. The page is a nesting of lanes (flows of blocks), bands (lanes laid
// over each other, for content side by side after a stored position) and
// keep groups (reserved space that must not be split by a page break), so that
// the browser works out every height itself. It is written out as it is read:
// only the open elements are remembered, and a band's end waits until the next
// thing after it shows that no further lane returns into it.

#include "render/olirender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"
#include "render/olimarkup.h"
#include "render/olirecords.h"

namespace {

// Names as they are, until a caller installs its mapping.
char* Same_Path(const char* path, char* dest, int capacity) {
  if (capacity <= 0 || std::strlen(path) >= static_cast<size_t>(capacity)) return nullptr;
  std::memcpy(dest, path, std::strlen(path) + 1);
  return dest;
}

OliViewPathMap s_path_map = &Same_Path;

char* Map_Path(const char* path, char* dest, int capacity) { return s_path_map(path, dest, capacity); }

// Page metrics of the printout, in cm.
constexpr double kPageWidth = 17.0;
constexpr double kLine = 0.38;
// Room a table or graphic block takes below its content; the writers move up
// by about this much after each block.
constexpr double kTableSlack = 0.6;
constexpr double kGraphicSlack = 0.5;
constexpr double kTableTitleLine = 0.6;
constexpr int kMaxNotesShown = 200;
constexpr int kMaxNesting = 64;
constexpr size_t kMaxFileBytes = size_t(256) << 20;
// Page held before it is handed on, and the most a block of text or a table
// holds before what it has is shown as a block of its own.
constexpr size_t kFlushBytes = size_t(1) << 20;
constexpr size_t kBlockBytes = size_t(4) << 20;
// A drawing stops growing here; a picture may have at most this many bytes.
constexpr size_t kMaxDrawingBytes = size_t(32) << 20;
constexpr size_t kMaxPictureBytes = size_t(16) << 20;

// ---------------------------------------------------------------------------
// Text: code page 850 with the document font's symbols, to escaped UTF-8.

// The document font shows these bytes as signs and Greek letters.
char32_t Doc_Code_Point(unsigned char c) {
  switch (c) {
    case 0x86: return U'\u2225';  // parallel
    case 0x87: return U'\u22A5';  // perpendicular
    case 0x88: return U'\u21D2';  // arrow before a governing value
    case 0x89: return U'\u2030';  // per mille
    case CP_DIAMETER: return U'\u2300';
    case 0xA3: return U'\u0394';  // Delta
    case 0xA5: return U'\u03A6';  // Phi
    case 0xB0: return U'\u03B8';  // theta
    case 0xB2: return U'\u03A3';  // Sigma
    case 0xB8: return U'\u03C8';  // psi
    case 0xBA: return U'\u03B1';  // alpha
    case 0xBB: return U'\u03B2';  // beta
    case 0xBC: return U'\u03C7';  // chi
    case 0xBD: return U'\u03B4';  // delta
    case 0xBE: return U'\u03B5';  // epsilon
    case 0xC0: return U'\u03B3';  // gamma
    case 0xC1: return U'\u03B7';  // eta
    case 0xC5: return U'\u03BB';  // lambda
    case 0xC6: return U'\u03BC';  // mu
    case 0xC7: return U'\u03BD';  // nu
    case 0xC9: return U'\u03C0';  // pi
    case 0xCA: return U'\u03D1';  // theta (twist)
    case 0xCB: return U'\u03C1';  // rho
    case 0xCC: return U'\u03C3';  // sigma
    case 0xD0: return U'\u03C9';  // omega
    case 0xD2: return U'\u03C8';  // psi
    case 0xD3: return U'\u03B6';  // zeta
    case 0xD6: return U'\u03C4';  // tau
    case 0xDA: return U'\u03C6';  // phi
    case 0xE0: return U'\u03B1';  // alpha
    case 0xEC: return U'\u221E';  // infinity
    case CP_SIGN_GE: return U'\u2265';
    case CP_SIGN_LE: return U'\u2264';
    case 0xF7: return U'\u2248';  // approximately equal
    case 0xFA: return U'\u00B3';  // superscript three
    default: return Cp850_Code_Point(c);
  }
}

// Escaped UTF-8 of every byte, worked out once.
struct Byte_Texts {
  char text[256][8];
  unsigned char length[256];
};

void Put_Escaped(char (&text)[8], unsigned char& length, char32_t cp) {
  std::string out;
  switch (cp) {
    case U'&': out = "&amp;"; break;
    case U'<': out = "&lt;"; break;
    case U'>': out = "&gt;"; break;
    case U'"': out = "&quot;"; break;
    default:
      // Control bytes have no place in a page; they only come from broken files.
      if ((cp < 0x20 && cp != U'\t') || cp == 0x7F) cp = U'\uFFFD';
      Append_Utf8(out, cp);
      break;
  }
  std::memcpy(text, out.data(), out.size());
  length = static_cast<unsigned char>(out.size());
}

const Byte_Texts& Doc_Texts() {
  static const Byte_Texts t = [] {
    Byte_Texts b{};
    for (int c = 0; c < 256; ++c) Put_Escaped(b.text[c], b.length[c], Doc_Code_Point(static_cast<unsigned char>(c)));
    return b;
  }();
  return t;
}

const Byte_Texts& Cp850_Texts() {
  static const Byte_Texts t = [] {
    Byte_Texts b{};
    for (int c = 0; c < 256; ++c) Put_Escaped(b.text[c], b.length[c], Cp850_Code_Point(static_cast<unsigned char>(c)));
    return b;
  }();
  return t;
}

void Put_Texts(std::string& out, std::string_view text, const Byte_Texts& t) {
  size_t i = 0;
  while (i < text.size()) {
    // Runs of plain printable ASCII go in one piece.
    size_t j = i;
    while (j < text.size()) {
      unsigned char c = static_cast<unsigned char>(text[j]);
      if (c < 0x20 || c >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"') break;
      ++j;
    }
    if (j > i) out.append(text.data() + i, j - i);
    if (j == text.size()) break;
    unsigned char c = static_cast<unsigned char>(text[j]);
    out.append(t.text[c], t.length[c]);
    i = j + 1;
  }
}

// Document text (code page 850, document font) as escaped UTF-8.
void Put_Doc_Text(std::string& out, std::string_view text) { Put_Texts(out, text, Doc_Texts()); }

// Plain code page 850 (our own texts and raw bytes) as escaped UTF-8.
std::string Html_Cp850(std::string_view text) {
  std::string out;
  Put_Texts(out, text, Cp850_Texts());
  return out;
}

// A number with at most four decimals, trailing zeros dropped, never "-0";
// 0 for what is not finite. The same digits as "%.4f" gives.
void Put_Num(std::string& out, double v) {
  if (!std::isfinite(v) || std::fabs(v) < 5e-5) {
    out += '0';
    return;
  }
  char buf[400];
  char* end = buf;
  double t = v * 10000.0;
  double frac = t - std::floor(t);
  if (std::fabs(t) < 1e12 && std::fabs(frac - 0.5) > 1e-3) {
    // Far from a tie the product rounds as the exact value does.
    long long r = std::llround(t);
    if (r == 0) {
      out += '0';
      return;
    }
    unsigned long long u = r < 0 ? static_cast<unsigned long long>(-r) : static_cast<unsigned long long>(r);
    if (r < 0) *end++ = '-';
    auto whole = std::to_chars(end, buf + sizeof buf, u / 10000);
    end = whole.ptr;
    unsigned f = static_cast<unsigned>(u % 10000);
    if (f) {
      *end++ = '.';
      char d[4] = {char('0' + f / 1000), char('0' + f / 100 % 10), char('0' + f / 10 % 10), char('0' + f % 10)};
      int n = 4;
      while (d[n - 1] == '0') --n;
      std::memcpy(end, d, size_t(n));
      end += n;
    }
    out.append(buf, size_t(end - buf));
    return;
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
  end = r.ptr;
  while (end > buf && end[-1] == '0') --end;
  if (end > buf && end[-1] == '.') --end;
  if (end - buf == 2 && buf[0] == '-' && buf[1] == '0') {
    out += '0';
    return;
  }
  out.append(buf, size_t(end - buf));
}

std::string Num(double v) {
  std::string s;
  Put_Num(s, v);
  return s;
}

void Put_Hex_Color(std::string& out, int rgb) {
  static const char* hex = "0123456789abcdef";
  char buf[7] = {'#'};
  unsigned v = static_cast<unsigned>(rgb) & 0xFFFFFF;
  for (int i = 6; i >= 1; --i, v >>= 4) buf[i] = hex[v & 15];
  out.append(buf, 7);
}

std::string Hex_Color(int rgb) {
  std::string s;
  Put_Hex_Color(s, rgb);
  return s;
}

int Clamp_Byte(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5); }

// A number of the document as a whole number within lo … hi: values outside
// (and NaN) take the nearer end, so that no conversion leaves the range.
long Clamp_Long(double v, long lo, long hi) {
  if (!(v >= double(lo))) return lo;
  if (v >= double(hi)) return hi;
  return long(v);
}

// True when v lies within the range of an int.
bool Fits_Int(double v) { return v >= double(INT_MIN) && v <= double(INT_MAX); }

// ---------------------------------------------------------------------------
// Numbers and words of record lines (C locale, independent of setlocale).

void Words(std::string_view s, std::vector<std::string_view>* w) {
  w->clear();
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) w->push_back(s.substr(i, j - i));
    i = j;
  }
}

bool To_Double(std::string_view w, double* v) {
  if (!w.empty() && w[0] == '+') w.remove_prefix(1);
  double d = 0;
  auto r = std::from_chars(w.data(), w.data() + w.size(), d);
  if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !std::isfinite(d)) return false;
  *v = d;
  return true;
}

bool To_Int(std::string_view w, long* v) {
  double d = 0;
  if (!To_Double(w, &d) || d != std::floor(d) || std::fabs(d) > 2147483647.0) return false;
  *v = long(d);
  return true;
}

bool To_Hex(std::string_view w, long* v) {
  if (w.size() < 3 || w[0] != '0' || (w[1] != 'x' && w[1] != 'X')) return false;
  unsigned long u = 0;
  auto r = std::from_chars(w.data() + 2, w.data() + w.size(), u, 16);
  if (r.ec != std::errc() || r.ptr != w.data() + w.size() || u > 0xFFFFFFFFul) return false;
  *v = long(u);
  return true;
}

// All words of the line as numbers; false when one is not a number.
bool Numbers(std::string_view line, std::vector<double>* out) {
  out->clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) {
      double d = 0;
      if (!To_Double(line.substr(i, j - i), &d)) return false;
      out->push_back(d);
    }
    i = j;
  }
  return true;
}

bool Starts_With(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The one blank that starts every text line of a block.
std::string_view Strip_Record_Blank(std::string_view s) {
  if (!s.empty() && s[0] == ' ') s.remove_prefix(1);
  return s;
}

// The text between the delimiters « and » of a record line (to the line end
// when the closing one is missing); false when there is no opening one.
bool Delimited_Text(std::string_view line, std::string_view* text) {
  size_t a = line.find(char(CP_STRING_OPEN));
  if (a == std::string_view::npos) return false;
  size_t b = line.rfind(char(CP_STRING_CLOSE));
  if (b == std::string_view::npos || b < a) b = line.size();
  *text = line.substr(a + 1, b - a - 1);
  return true;
}

// ---------------------------------------------------------------------------
// In-text markup.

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

void Parse_Group(std::string_view body, Style& st, Line_Markup& out) {
  std::vector<double>& v = out.numbers;
  if (!body.empty() && body[0] == 'C') {
    if (!Numbers(body.substr(1), &v) || v.empty()) return;
    if (v[0] == 768) {
      st.color = -1;
    } else if (v.size() >= 4 && v[0] == 1) {
      st.color = Clamp_Byte(v[1]) << 16 | Clamp_Byte(v[2]) << 8 | Clamp_Byte(v[3]);
    }
    return;
  }
  if (body.size() >= 2 && static_cast<unsigned char>(body[0]) == CP_OLI_ESCAPE && (body[1] == 'L' || body[1] == 'R')) {
    if (!Numbers(body.substr(2), &v)) return;
    Token t;
    t.kind = TOK_ART;
    t.st = st;
    t.art.kind = body[1];
    t.art.n = int(std::min<size_t>(v.size(), 5));
    for (int i = 0; i < t.art.n; ++i) t.art.v[i] = v[size_t(i)];
    t.art.color = st.color;
    out.tokens.push_back(t);
  }
}

// Splits one text line (p[n] must be its terminator) into styled text, tab
// jumps and cell drawings. The style carries over from line to line; emphasis
// and the underlined sub-title end with the line.
void Scan_Line(const char* p, size_t n, Style& st, bool plain, Line_Markup& out) {
  out.tokens.clear();
  out.chars.clear();
  out.heading = false;
  for (size_t i = 0; i < n;) {
    size_t m = plain ? 0 : Oli_Markup_Length(p + i);
    if (m == 0) {
      // A run of text up to the next escape byte, in the current style.
      size_t j = i + 1;
      if (!plain)
        while (j < n && static_cast<unsigned char>(p[j]) != CP_OLI_ESCAPE) ++j;
      else
        j = n;
      if (out.tokens.empty() || out.tokens.back().kind != TOK_TEXT || !(out.tokens.back().st == st)) {
        Token t;
        t.st = st;
        t.at = out.chars.size();
        out.tokens.push_back(t);
      }
      out.chars.append(p + i, j - i);
      out.tokens.back().length += j - i;
      i = j;
      continue;
    }
    char code = m >= 2 ? p[i + 1] : '\0';
    switch (code) {
      case 'r':
        st.bold = st.emph = st.under = st.subtitle = st.small = st.verdict = st.script = 0;
        break;
      case '\\': st.script = 1; break;
      case '/': st.script = 2; break;
      case 'H': st.emph = 1; break;
      case 'b': st.bold = 1; break;
      case 'u': st.under = 1; break;
      case '_': st.subtitle = 1; break;
      case 'S':
      case 's': st.small = 1; break;
      case 'B': st.verdict = 1; break;
      case 't': {
        Token t;
        t.kind = TOK_TAB;
        t.st = st;
        out.tokens.push_back(t);
        break;
      }
      case '@': out.heading = true; break;
      case '{': {
        size_t body_len = m - 2;
        if (body_len > 0 && p[i + m - 1] == '}') --body_len;
        Parse_Group(std::string_view(p + i + 2, body_len), st, out);
        break;
      }
      default: break;  // codes without a look of their own print nothing
    }
    i += m;
  }
  st.emph = st.subtitle = st.verdict = 0;
}

// The same for a piece of a line that does not end with the line.
void Scan_Text(std::string_view text, Style& st, bool plain, Line_Markup& out, std::string& scratch) {
  scratch.assign(text.data(), text.size());
  Scan_Line(scratch.c_str(), scratch.size(), st, plain, out);
}

void Open_Wrappers(std::string& out, const Style& st) {
  if (st.color >= 0) {
    out += "<span style=\"color:";
    Put_Hex_Color(out, st.color);
    out += "\">";
  }
  if (st.bold || st.emph || st.verdict) out += "<b>";
  if (st.under || st.subtitle) out += "<u>";
  if (st.small) out += "<small>";
  if (st.script == 1) out += "<sub>";
  if (st.script == 2) out += "<sup>";
}

void Close_Wrappers(std::string& out, const Style& st) {
  if (st.script == 2) out += "</sup>";
  if (st.script == 1) out += "</sub>";
  if (st.small) out += "</small>";
  if (st.under || st.subtitle) out += "</u>";
  if (st.bold || st.emph || st.verdict) out += "</b>";
  if (st.color >= 0) out += "</span>";
}

void Put_Run(std::string& out, const Style& st, std::string_view text) {
  if (text.empty()) return;
  Open_Wrappers(out, st);
  Put_Doc_Text(out, text);
  Close_Wrappers(out, st);
}

// Every text token of the line in its style.
void Put_Text_Tokens(std::string& out, const Line_Markup& m) {
  for (const Token& t : m.tokens)
    if (t.kind == TOK_TEXT) Put_Run(out, t.st, m.Text(t));
}

// ---------------------------------------------------------------------------
// Fill patterns of filled areas (looks ours): 0 blank (white), 1 to 9 tints,
// 10, 55, 64 and above solid, 11 to 20 and 21 to 30 hatches in the two
// diagonals, 31 to 40 cross hatches, 41 to 50 horizontal lines, the rest dots.

int Mix_White(int rgb, double share) {
  int r = rgb >> 16 & 255, g = rgb >> 8 & 255, b = rgb & 255;
  auto mix = [&](int c) { return Clamp_Byte(255 - (255 - c) * share); };
  return mix(r) << 16 | mix(g) << 8 | mix(b);
}

struct Fill_Defs {
  std::string prefix;
  std::map<long long, std::string> ids;
  std::string defs;
};

// The value of a fill attribute for the pattern in the colour.
void Put_Fill_Value(std::string& out, Fill_Defs& d, int pattern, int rgb) {
  if (pattern > 64) pattern &= 0xFF;
  if (pattern == 0) {
    out += "#ffffff";
    return;
  }
  if (pattern >= 1 && pattern <= 9) return Put_Hex_Color(out, Mix_White(rgb, pattern / 10.0));
  if (pattern < 0) {
    out += "#ffffff";
    return;
  }
  if (pattern == 10 || pattern == 55 || pattern >= 64) return Put_Hex_Color(out, rgb);
  long long key = (long long)pattern << 24 | rgb;
  auto it = d.ids.find(key);
  if (it != d.ids.end()) {
    out += "url(#" + it->second + ")";
    return;
  }
  std::string id = d.prefix + "p" + std::to_string(d.ids.size());
  d.ids[key] = id;
  std::string c = Hex_Color(rgb);
  int step = (pattern - 1) % 10;  // 0 .. 9, denser with the number
  double s = 0.36 - 0.028 * step;
  std::string body;
  std::string rot;
  if (pattern <= 30) {
    rot = pattern <= 20 ? "45" : "-45";
    body = "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"" + Num(s) + "\" stroke=\"" + c + "\" stroke-width=\"0.015\"/>";
  } else if (pattern <= 40) {
    rot = "45";
    body = "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"" + Num(s) + "\" stroke=\"" + c +
           "\" stroke-width=\"0.015\"/><line x1=\"0\" y1=\"0\" x2=\"" + Num(s) + "\" y2=\"0\" stroke=\"" + c +
           "\" stroke-width=\"0.015\"/>";
  } else if (pattern <= 50) {
    rot = "0";
    body = "<line x1=\"0\" y1=\"0\" x2=\"" + Num(s) + "\" y2=\"0\" stroke=\"" + c + "\" stroke-width=\"0.015\"/>";
  } else {
    rot = "0";
    s = 0.26 - 0.02 * (pattern % 10);
    body = "<circle cx=\"" + Num(s / 2) + "\" cy=\"" + Num(s / 2) + "\" r=\"0.018\" fill=\"" + c + "\"/>";
  }
  d.defs += "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"" + Num(s) + "\" height=\"" + Num(s) +
            "\" patternTransform=\"rotate(" + rot + ")\">" + body + "</pattern>";
  out += "url(#" + id + ")";
}

// ---------------------------------------------------------------------------
// The page as it is written: the open lanes and the groups they belong to.

enum OwnerKind { OWNER_PAGE, OWNER_BAND, OWNER_KEEP };

struct Frame {
  OwnerKind kind = OWNER_PAGE;  // what this lane belongs to
  long owner = 0;               // the band or keep group (numbered from 1); 0 for the page
  bool lane_empty = true;       // nothing written into the lane yet
  double need = 0, have = 0;    // keep groups: reserved and placed height
};

struct ParaFormat {
  long flags = 0;
  long mode = 4;
  double space_before = 0;
  double left = 0, second = 0;
  double factor = 1;
  int tab_kind = 0;  // 0 none, 1 explicit stops, 2 one regular distance
  std::vector<double> stops;
  double distance = 0;
};

struct TocEntry {
  int depth = 0;
  std::string html;
  std::string id;
  bool combination = false;
};

// The lines of the document, read in place.
struct Reader {
  const char* data = nullptr;
  size_t size = 0;
  size_t at = 0;          // where the next line starts
  size_t lines_read = 0;  // 1-based number of the line read last
  bool last_unterminated = false;
  size_t Line_No() const { return lines_read; }
  bool At_End() const { return at >= size; }
  // The line that starts at `from` without its line end, and where the next starts.
  std::string_view Line_At(size_t from, size_t* next) const {
    const void* nl = std::memchr(data + from, '\n', size - from);
    size_t end = nl ? size_t(static_cast<const char*>(nl) - data) : size;
    *next = nl ? end + 1 : size;
    std::string_view l(data + from, end - from);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    return l;
  }
  size_t Line_Count() const {
    size_t n = size_t(std::count(data, data + size, '\n'));
    return last_unterminated ? n + 1 : n;
  }
};

// Where the page goes: into a string, handed on in pieces when a sink is set.
struct Page_Out {
  std::string s;
  int fd = -1;       // the sink, or -1: everything stays in s
  bool failed = false;
  int error = 0;
  void Flush() {
    if (fd < 0 || s.empty()) return;
    size_t off = 0;
    while (!failed && off < s.size()) {
      ssize_t w = write(fd, s.data() + off, s.size() - off);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        failed = true;
        error = w < 0 ? errno : ENOSPC;
      } else {
        off += size_t(w);
      }
    }
    s.clear();
  }
  void Maybe_Flush() {
    if (s.size() >= kFlushBytes) Flush();
  }
};

struct Doc {
  Page_Out out;
  std::vector<Frame> frames;
  long owners = 0;            // bands and keep groups opened so far
  long band_to_close = 0;     // a band whose end is not written yet, 0 when none
  double pending = 0;  // vertical move waiting for the next block, cm
  double left = 0, right = 0;
  double before_left = 0, before_right = 0;  // margins before the last non-negative set
  std::vector<std::pair<double, double>> margin_stack;
  long slot[10] = {};
  long last_store = 0;
  long flags = 0;
  bool flags_set = false;
  long conversion = 0;
  bool content = false;
  bool recognised = false;  // at least one block or record was read
  int anchors = 0;
  int graphics = 0;
  std::vector<TocEntry> toc;
  int toc_depth = 0;
  bool next_combination = false;
  int notes = 0;
  int notes_shown = 0;
  std::string first_message;  // code page 850
  int truncated = 0;
  size_t truncated_line = 0;
  std::string title;       // escaped for the page
  std::string title_text;  // UTF-8
  Line_Markup markup;
  std::string scratch;
  std::vector<std::string_view> words;
  std::vector<double> numbers;
};

Frame& Top(Doc& d) { return d.frames.back(); }

// Writes the end of a band that is done: something else follows it.
void Settle(Doc& d) {
  if (!d.band_to_close) return;
  d.out.s += "</div>";
  d.band_to_close = 0;
}

// The start of an element in the innermost lane.
void Begin_Append(Doc& d) {
  Settle(d);
  Top(d).lane_empty = false;
}

void Flush_Pending_Spacer(Doc& d) {
  if (d.pending > 0.0005) {
    Begin_Append(d);
    d.out.s += "<div class=\"mv\" style=\"height:";
    Put_Num(d.out.s, d.pending);
    d.out.s += "cm\"></div>";
  }
  d.pending = 0;
}

// Ends the innermost frame. A band's lane keeps its trailing space, so that the
// band reaches down to the lowest content written in it; a keep group hands its
// pending move on to the flow around it. The band itself stays open until
// something follows it, for a later lane of it.
void Pop_Frame(Doc& d) {
  if (d.frames.size() <= 1) return;
  Frame f = d.frames.back();
  if (f.kind == OWNER_BAND) Flush_Pending_Spacer(d);
  Settle(d);
  d.out.s += "</div>";  // the lane
  d.frames.pop_back();
  if (f.kind == OWNER_BAND) d.band_to_close = f.owner;
  else d.out.s += "</div>";
}

void Close_Satisfied_Keeps(Doc& d) {
  while (d.frames.size() > 1 && Top(d).kind == OWNER_KEEP && Top(d).have >= Top(d).need - 1e-9) Pop_Frame(d);
}

// The style of a block placed now: the waiting vertical move and the margins.
std::string Block_Style(Doc& d, double extra_top) {
  double top = d.pending + extra_top;
  d.pending = 0;
  std::string s;
  if (std::fabs(top) > 0.0005) s += "margin-top:" + Num(top) + "cm;";
  if (std::fabs(d.left) > 0.0005) s += "margin-left:" + Num(d.left) + "cm;";
  if (std::fabs(d.right) > 0.0005) s += "margin-right:" + Num(d.right) + "cm;";
  return s;
}

// Width left between the margins, cm.
double Free_Width(const Doc& d) { return kPageWidth - d.left - d.right; }

// Places a finished block; height is our estimate of what it takes on paper,
// slack the room below it that the next move may take back.
void Place(Doc& d, std::string_view html, double height, double slack) {
  Begin_Append(d);
  d.out.s += html;
  d.pending = slack;
  d.content = true;
  for (Frame& f : d.frames)
    if (f.kind == OWNER_KEEP) f.have += height + slack;
  Close_Satisfied_Keeps(d);
  d.out.Maybe_Flush();
}

void Place_Marker(Doc& d, std::string_view html) {
  Begin_Append(d);
  d.out.s += html;
}

// A band or keep group with its first lane at the current place; what follows
// goes into that lane. style: the band's own style.
long Open_Frame(Doc& d, OwnerKind kind, double need, const std::string& style) {
  Begin_Append(d);
  if (kind == OWNER_BAND) {
    d.out.s += "<div class=\"band\"";
    if (!style.empty()) d.out.s += " style=\"" + style + "\"";
    d.out.s += ">";
  } else {
    d.out.s += "<div class=\"keep\">";
  }
  d.out.s += "<div class=\"lane\">";
  Frame f;
  f.kind = kind;
  f.owner = ++d.owners;
  f.need = need;
  d.frames.push_back(f);
  return f.owner;
}

void Open_Keep(Doc& d, double need) {
  if (need <= 0.0005) return;
  if (d.frames.size() > 1 && Top(d).kind == OWNER_KEEP && Top(d).lane_empty) {
    Top(d).need = std::max(Top(d).need, need);
    return;
  }
  if (d.frames.size() >= size_t(kMaxNesting)) return;
  Open_Frame(d, OWNER_KEEP, need, std::string());
}

void Store_Position(Doc& d, long slot) {
  if (slot < 0 || slot > 9) return;
  if (d.frames.size() >= size_t(kMaxNesting)) {
    d.slot[slot] = 0;
    return;
  }
  std::string style;
  if (std::fabs(d.pending) > 0.0005) style = "margin-top:" + Num(d.pending) + "cm";
  long band = Open_Frame(d, OWNER_BAND, 0, style);
  d.pending = 0;
  d.slot[slot] = band;
  d.last_store = band;
}

int Frame_Of(const Doc& d, long owner) {
  for (size_t i = d.frames.size(); i-- > 1;)
    if (d.frames[i].owner == owner) return int(i);
  return -1;
}

// Back to a stored position: what follows is laid over what came after the
// store, in a new lane of the same band.
void Restore_Position(Doc& d, long slot) {
  if (slot < 0 || slot > 9 || !d.slot[slot]) return;
  long band = d.slot[slot];
  int j = Frame_Of(d, band);
  if (j < 0) {
    // A band already ended may take another lane while nothing follows it.
    if (d.band_to_close != band) return;
    if (d.frames.size() >= size_t(kMaxNesting)) return;
    d.band_to_close = 0;
    d.out.s += "<div class=\"lane\">";
    Frame f;
    f.kind = OWNER_BAND;
    f.owner = band;
    d.frames.push_back(f);
    d.pending = 0;
    return;
  }
  while (int(d.frames.size()) - 1 > j) Pop_Frame(d);
  Flush_Pending_Spacer(d);
  Settle(d);
  d.out.s += "</div><div class=\"lane\">";
  Top(d).lane_empty = true;
  d.pending = 0;
}

// Mode 4: below the lowest content since the last store (the end of a band).
void Move_Below_Band(Doc& d, double cm) {
  int j = d.last_store ? Frame_Of(d, d.last_store) : -1;
  d.last_store = 0;
  if (j < 0) {
    d.pending = std::max(d.pending, 0.0) + cm;
    return;
  }
  while (int(d.frames.size()) > j) Pop_Frame(d);
  d.pending = cm;
}

void Page_Break(Doc& d) {
  while (d.frames.size() > 1 && Top(d).kind == OWNER_KEEP) Pop_Frame(d);
  d.pending = 0;
  if (!d.content) return;  // a break before the first content makes no empty page
  Place_Marker(d, "<div class=\"pb\"></div>");
}

void Note(Doc& d, size_t line_no, const std::string& what_cp850, std::string_view raw) {
  ++d.notes;
  std::string text = what_cp850;
  if (line_no) text = "Zeile " + std::to_string(line_no) + ": " + text;
  if (d.first_message.empty()) d.first_message = text;
  if (d.notes_shown >= kMaxNotesShown) return;
  ++d.notes_shown;
  std::string html = "<div class=\"blk oli-note\">" + Html_Cp850(text);
  if (!raw.empty()) {
    if (raw.size() > 160) raw = raw.substr(0, 160);
    html += ": " + Html_Cp850(CP_STRING_OPEN_STR + std::string(raw) + CP_STRING_CLOSE_STR);
  }
  html += "</div>";
  Place_Marker(d, html);
  d.content = true;
}

// ---------------------------------------------------------------------------
// Reading lines.

bool Next_Line(Reader& r, std::string* line) {
  if (r.At_End()) return false;
  size_t next = 0;
  std::string_view l = r.Line_At(r.at, &next);
  line->assign(l.data(), l.size());
  r.at = next;
  ++r.lines_read;
  return true;
}

// Steps back over the line read last.
void Unread(Reader& r) {
  if (r.lines_read == 0) return;
  size_t end = r.at;
  if (end > 0 && r.data[end - 1] == '\n') --end;
  size_t start = end;
  while (start > 0 && r.data[start - 1] != '\n') --start;
  r.at = start;
  --r.lines_read;
}

void Mark_Truncated(Doc& d, const Reader& r) {
  if (!d.truncated) d.truncated_line = r.Line_Count();
  d.truncated = 1;
}

// ---------------------------------------------------------------------------
// Layout records.

bool Is_Record_Line(std::string_view line) {
  return Starts_With(line, "#OLI_") || Starts_With(line, "#SETFLAGS") || Starts_With(line, "#SETYPOS") ||
         Starts_With(line, "#SETMARGINS");
}

std::string Bookmark_Html(Doc& d, std::string_view text) {
  Style st;
  Scan_Text(text, st, false, d.markup, d.scratch);
  std::string out;
  Put_Text_Tokens(out, d.markup);
  return out;
}

void Bookmark(Doc& d, long kind, bool has_text, std::string_view text) {
  if (kind == OLI_BOOKMARK_OPEN_LEVEL || (kind == OLI_BOOKMARK_HEADING && has_text && !Trim(text).empty())) {
    TocEntry e;
    e.depth = d.toc_depth;
    e.html = Bookmark_Html(d, text);
    e.id = "bm" + std::to_string(++d.anchors);
    e.combination = d.next_combination && kind == OLI_BOOKMARK_OPEN_LEVEL;
    if (kind == OLI_BOOKMARK_OPEN_LEVEL) d.next_combination = false;
    Place_Marker(d, "<div class=\"anchor\" id=\"" + e.id + "\"></div>");
    d.toc.push_back(std::move(e));
    if (kind == OLI_BOOKMARK_OPEN_LEVEL && d.toc_depth < 20) ++d.toc_depth;
  } else if (kind == OLI_BOOKMARK_CLOSE_LEVEL) {
    if (d.toc_depth > 0) --d.toc_depth;
  } else if (kind == OLI_BOOKMARK_BEFORE_COMBINATION) {
    d.next_combination = true;
  }
}

void Set_Margins(Doc& d, long mode, double left, double right) {
  if ((mode & OLI_MARGINS_MODE_MASK) != OLI_MARGINS_CM) return;
  if (left < 0) {
    d.left = d.before_left;
    d.right = d.before_right;
    return;
  }
  d.before_left = d.left;
  d.before_right = d.right;
  d.left = left;
  d.right = right;
}

void Layout_Record(Doc& d, std::string_view line, size_t line_no) {
  std::vector<std::string_view>& w = d.words;
  Words(line, &w);
  std::string_view key = w.empty() ? std::string_view() : w[0];
  auto num = [&](size_t i, double* v) { return i < w.size() && To_Double(w[i], v); };
  auto inum = [&](size_t i, long* v) { return i < w.size() && To_Int(w[i], v); };
  double a = 0, b = 0;
  long m = 0;
  bool ok = true;
  d.recognised = true;
  if (key == "#OLI_YPOS" || key == "#SETYPOS") {
    ok = inum(1, &m) && num(2, &a);
    if (ok && m == OLI_YPOS_MOVE) d.pending += a;
    if (ok && m == OLI_YPOS_BELOW_LOWEST) Move_Below_Band(d, a);
  } else if (key == "#OLI_RESERVE") {
    ok = num(1, &a);
    if (ok) Open_Keep(d, a);
  } else if (key == "#OLI_STORE_Y") {
    ok = inum(1, &m);
    if (ok) Store_Position(d, m);
  } else if (key == "#OLI_RESTORE_Y") {
    ok = inum(1, &m);
    if (ok) Restore_Position(d, m);
  } else if (key == "#OLI_MARGINS" || key == "#SETMARGINS") {
    ok = inum(1, &m) && num(2, &a) && num(3, &b);
    if (ok) Set_Margins(d, m, a, b);
  } else if (key == "#OLI_PUSH_MARGINS") {
    if (d.margin_stack.size() < 1000) d.margin_stack.emplace_back(d.left, d.right);
  } else if (key == "#OLI_POP_MARGINS") {
    if (d.margin_stack.empty()) {
      d.left = d.right = 0;
    } else {
      d.left = d.margin_stack.back().first;
      d.right = d.margin_stack.back().second;
      d.margin_stack.pop_back();
    }
  } else if (key == "#OLI_RESET_MAX_MARGIN") {
    // side-by-side columns are bands already; nothing to track
  } else if (key == "#OLI_BOOKMARK") {
    ok = inum(1, &m) && w.size() >= 3;
    if (ok) {
      std::string_view text;
      if (Delimited_Text(line, &text)) {
        Bookmark(d, m, true, text);
      } else if (w[2] == "-" || w[2][0] == '=') {
        Bookmark(d, m, false, std::string_view());
      } else {
        ok = false;
      }
    }
  } else if (key == "#OLI_FLAGS" || key == "#SETFLAGS") {
    ok = inum(1, &m);
    if (ok) {
      d.flags = m;
      d.flags_set = true;
    }
  } else if (key == "#OLI_LAYOUT") {
    ok = inum(1, &m);
  } else if (key == "#OLI_CONVERSION") {
    ok = inum(1, &m);
    if (ok) d.conversion = m;
  } else {
    Note(d, line_no, "Unbekannter Steuersatz", line);
    return;
  }
  if (!ok) Note(d, line_no, "Steuersatz nicht lesbar", line);
}

// A command line inside a table or graphic block: a layout record is applied
// and the block goes on (true); any other command ends the block and is read
// again after it (false).
bool Record_Or_Unread(Doc& d, Reader& r, const std::string& line) {
  if (Is_Record_Line(line)) {
    Layout_Record(d, line, r.Line_No());
    return true;
  }
  Unread(r);
  return false;
}

// ---------------------------------------------------------------------------
// Paragraph blocks.

// Font size (pt) and line height (cm) of a paragraph mode: the mode fixes how
// many characters fill the 17 cm of a line.
void Mode_Metrics(long mode, double* font_pt, double* line_cm) {
  static const int kChars[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
  int c = (mode >= 0 && mode <= 10) ? kChars[mode] : 96;
  *font_pt = 10.0 * 96.0 / c;
  *line_cm = *font_pt > 10.5 ? *font_pt * 0.03528 * 1.2 : kLine;
}

// Tab stops after a position (cm from the margin), in order.
double Next_Stop(const ParaFormat& f, double from) {
  if (f.tab_kind == 1) {
    for (double s : f.stops)
      if (s > from + 0.05) return s;
  } else if (f.tab_kind == 2 && f.distance > 0.01) {
    double k = std::floor((from + 0.05) / f.distance) + 1;
    return k * f.distance;
  }
  return from + 0.5;
}

int Heading_Level(const Line_Markup& m, long mode) {
  for (const Token& t : m.tokens) {
    if (t.kind != TOK_TEXT) continue;
    std::string_view s = Trim(m.Text(t));
    if (s.empty()) continue;
    int level = 0;
    size_t i = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      size_t j = i;
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      if (j >= s.size() || s[j] != '.') break;
      ++level;
      i = j + 1;
    }
    if (level) return std::min(level, 6);
    break;
  }
  return mode == 5 ? 1 : 2;
}

// Pattern number of a cell bar: the low byte of its first value.
int Art_Pattern(const Art& a) { return a.n > 0 ? int(Clamp_Long(a.v[0], INT_MIN, INT_MAX)) & 0xFF : 0; }

void Put_Art_Svg(std::string& s, const std::vector<const Art*>& arts) {
  if (arts.empty()) return;
  s += "<svg class=\"art\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"none\">";
  for (const Art* a : arts) {
    double x1 = a->n > 1 ? a->v[1] : -1, y1 = a->n > 2 ? a->v[2] : -1;
    double p = a->n > 3 ? a->v[3] : -1, q = a->n > 4 ? a->v[4] : -1;
    auto f = [](double v) { return std::clamp(v, 0.0, 1.0) * 100.0; };
    if (a->kind == 'L') {
      double ax, ay, bx, by;
      if (x1 < 0 || y1 < 0) {  // across the whole cell at the given heights
        ax = 0, ay = f(p), bx = 100, by = f(q < 0 ? p : q);
      } else {
        ax = f(x1), ay = f(y1), bx = f(p), by = f(q);
      }
      s += "<line x1=\"";
      Put_Num(s, ax);
      s += "\" y1=\"";
      Put_Num(s, ay);
      s += "\" x2=\"";
      Put_Num(s, bx);
      s += "\" y2=\"";
      Put_Num(s, by);
      s += "\" stroke=\"";
      Put_Hex_Color(s, a->color >= 0 ? a->color : 0);
      s += "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>";
    } else {
      int pattern = Art_Pattern(*a);
      double xa = 0, xb = 100, ya = 15, yb = 85;
      if (p >= 0 && q >= 0) xa = f(std::min(p, q)), xb = f(std::max(p, q));
      if (x1 >= 0 && y1 >= 0 && x1 <= 1 && y1 <= 1 && std::fabs(x1 - y1) > 1e-6)
        ya = f(std::min(x1, y1)), yb = f(std::max(x1, y1));
      if (p < 0 && q < 0) ya = 0, yb = 100;
      int rgb = a->color >= 0 ? a->color : 0x808080;
      s += "<rect x=\"";
      Put_Num(s, xa);
      s += "\" y=\"";
      Put_Num(s, ya);
      s += "\" width=\"";
      Put_Num(s, xb - xa);
      s += "\" height=\"";
      Put_Num(s, yb - ya);
      s += "\" fill=\"";
      if (pattern == 0) s += "#ffffff";
      else Put_Hex_Color(s, pattern < 10 ? Mix_White(rgb, pattern / 10.0) : rgb);
      s += "\"/>";
    }
  }
  s += "</svg>";
}

// One text line of a paragraph block (p[n] is its terminator).
void Put_Para_Line(std::string& out, Doc& d, const ParaFormat& f, Style& st, const char* p, size_t n, bool plain) {
  Line_Markup& m = d.markup;
  Scan_Line(p, n, st, plain, m);
  std::vector<const Art*> arts;
  bool tabs = false;
  for (const Token& t : m.tokens) {
    if (t.kind == TOK_ART) arts.push_back(&t.art);
    if (t.kind == TOK_TAB) tabs = true;
  }
  char tag[3] = {'d', 'i', 'v'};
  size_t tag_len = 3;
  if (m.heading) {
    tag[0] = 'h';
    tag[1] = char('0' + Heading_Level(m, f.mode));
    tag_len = 2;
  }
  out += '<';
  out.append(tag, tag_len);
  out += " class=\"l";
  if (tabs) out += " tl";
  out += "\"";
  if (tabs && std::fabs(f.second) > 0.0005) {
    out += " style=\"margin-left:";
    Put_Num(out, -f.second);
    out += "cm;text-indent:0\"";
  }
  out += ">";
  if (!tabs) {
    Put_Text_Tokens(out, m);
  } else {
    // Each piece after a tab jump starts at the next stop; a longer piece
    // pushes the rest to the right instead of overwriting it.
    std::vector<std::string> pieces(1);
    for (const Token& t : m.tokens) {
      if (t.kind == TOK_TAB) pieces.emplace_back();
      if (t.kind == TOK_TEXT) Put_Run(pieces.back(), t.st, m.Text(t));
    }
    double pos = f.left;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i + 1 < pieces.size()) {
        double next = Next_Stop(f, pos);
        out += "<span class=\"tc\" style=\"min-width:";
        Put_Num(out, next - pos);
        out += "cm\">" + pieces[i] + "</span>";
        pos = next;
      } else {
        out += "<span class=\"tc\">" + pieces[i] + "</span>";
      }
    }
  }
  Put_Art_Svg(out, arts);
  out += "</";
  out.append(tag, tag_len);
  out += ">";
}

struct ParaBlock {
  ParaFormat f;
  Style st;
  std::string lines;
  int count = 0;
};

void Flush_Para(Doc& d, ParaBlock& b) {
  if (b.count == 0) return;
  double font_pt = 0, line_cm = 0;
  Mode_Metrics(b.f.mode, &font_pt, &line_cm);
  if (b.f.factor > 0.1 && b.f.factor < 10 && std::fabs(b.f.factor - 1) > 1e-6) line_cm *= b.f.factor;
  std::string cls = "blk para m" + std::to_string((b.f.mode >= 0 && b.f.mode <= 10) ? b.f.mode : 4);
  if (Free_Width(d) < 2.0) cls += " nw";
  std::string style = Block_Style(d, 0);
  double indent = b.f.left + b.f.second;
  if (std::fabs(indent) > 0.0005) style += "padding-left:" + Num(indent) + "cm;";
  if (std::fabs(b.f.second) > 0.0005) style += "text-indent:" + Num(-b.f.second) + "cm;";
  if (std::fabs(line_cm - kLine) > 0.0005 && (b.f.mode == 5 || std::fabs(b.f.factor - 1) > 1e-6))
    style += "line-height:" + Num(line_cm) + "cm;";
  // Written straight into the page: the lines can be many.
  Begin_Append(d);
  std::string& out = d.out.s;
  out += "<div class=\"" + cls + "\"";
  if (!style.empty()) out += " style=\"" + style + "\"";
  out += ">";
  out += b.lines;
  out += "</div>";
  Place(d, std::string_view(), b.count * line_cm, 0);
  b.lines.clear();
  b.count = 0;
}

// Reads a paragraph header up to its end line "-1". False only at the end of
// the file; a header it cannot read is noted and skipped.
bool Para_Header(Doc& d, Reader& r, ParaFormat* f) {
  *f = ParaFormat();
  std::string line;
  std::vector<double>& v = d.numbers;
  size_t start = r.lines_read + 1;
  auto fail = [&](const char* what) {
    Note(d, start, what, line);
    // Resynchronise at the header's end line or the next block command.
    if (!line.empty() && line[0] == '#') {
      Unread(r);
      return true;
    }
    while (Trim(line) != "-1") {
      if (!Next_Line(r, &line)) {
        Mark_Truncated(d, r);
        return false;
      }
      if (!line.empty() && line[0] == '#') {
        Unread(r);
        return true;
      }
    }
    return true;
  };
  bool result = true;  // what the header read gives when a step below stops it
  auto next = [&]() {
    if (Next_Line(r, &line)) return true;
    Mark_Truncated(d, r);
    result = false;
    return false;
  };
  // The next header line as n numbers; false (with result set) when it is not.
  auto numbers = [&](size_t n, const char* what) {
    if (!next()) return false;
    if (Numbers(line, &v) && v.size() == n) return true;
    result = fail(what);
    return false;
  };
  const char* unreadable = "Absatzkopf nicht lesbar";
  const char* bad_tabs = "Tabulatoren nicht lesbar";
  if (!next()) return false;
  long flags = 0;
  if (!To_Hex(Trim(line), &flags)) return fail(unreadable);
  f->flags = flags;
  if (flags & 0x3) return fail("Absatzkopf mit unbekannten Zusatzzeilen");
  if (!next()) return false;
  long mode = 0;
  if (!To_Int(Trim(line), &mode)) return fail(unreadable);
  f->mode = mode;
  if (flags & 0x10) {
    if (!numbers(2, unreadable)) return result;
    f->space_before = v[1];
  }
  if (flags & 0x20) {
    if (!numbers(4, unreadable)) return result;
    f->left = v[1];
    f->second = v[3];
  }
  if (flags & 0x40) {
    if (!next()) return false;
    std::vector<std::string_view> w;
    Words(line, &w);
    long word = 0, count = 0;
    if (w.empty() || !To_Hex(w[0], &word)) return fail(bad_tabs);
    if (word == 2 && w.size() == 1) {
      if (!numbers(2, bad_tabs)) return result;
      f->tab_kind = 2;
      f->distance = v[1];
    } else {
      if (w.size() != 2 || !To_Int(w[1], &count) || count < 0 || count > 100) return fail(bad_tabs);
      f->tab_kind = count > 0 ? 1 : 0;
      for (long i = 0; i < count; ++i) {
        if (!numbers(2, bad_tabs)) return result;
        f->stops.push_back(v[1]);
      }
      std::sort(f->stops.begin(), f->stops.end());
    }
  }
  if (flags & 0x400) {
    if (!numbers(1, unreadable)) return result;
    f->factor = v[0];
  }
  if ((flags & 0x800) && !numbers(2, unreadable)) return result;
  if ((flags & 0x200) && !numbers(2, unreadable)) return result;
  if (!next()) return false;
  if (Trim(line) != "-1") return fail("Absatzkopf ohne Ende");
  d.pending += f->space_before;
  return true;
}

void Read_Paragraph(Doc& d, Reader& r) {
  ParaBlock b;
  if (!Para_Header(d, r, &b.f)) return;
  std::string line;
  std::vector<double>& v = d.numbers;
  for (;;) {
    if (!Next_Line(r, &line)) {
      Flush_Para(d, b);
      Mark_Truncated(d, r);
      return;
    }
    if (line == "#END_OF_TEXT") {
      Flush_Para(d, b);
      // The block-end record: a distance for the next block, then either the
      // end line or the header of the block that continues.
      if (!Next_Line(r, &line)) {
        Mark_Truncated(d, r);
        return;
      }
      long word = 0;
      if (!To_Hex(Trim(line), &word)) {
        Note(d, r.Line_No(), "Absatzende nicht lesbar", line);
        Unread(r);
        return;
      }
      if (word & 0x1000) {
        if (!Next_Line(r, &line)) {
          Mark_Truncated(d, r);
          return;
        }
        if (Numbers(line, &v) && v.size() == 2) {
          d.pending += v[1];
        } else {
          Note(d, r.Line_No(), "Absatzende nicht lesbar", line);
          Unread(r);
          return;
        }
      }
      if (word & 0x4) {
        if (!Para_Header(d, r, &b.f)) return;
        b.st = Style();
        continue;
      }
      if (!Next_Line(r, &line)) {
        Mark_Truncated(d, r);
        return;
      }
      if (Trim(line) != "-1") {
        Note(d, r.Line_No(), "Absatzende nicht lesbar", line);
        Unread(r);
      }
      return;
    }
    if (!line.empty() && line[0] == '#') {
      Flush_Para(d, b);
      if (Is_Record_Line(line)) {
        Layout_Record(d, line, r.Line_No());
      } else if (line == "#NEWPAGE") {
        Page_Break(d);
      } else if (line == "#SHOWPARA" || line == "#SHOWTABLE" || line == "#SHOWGRAFIC" || line == "#CONTENTS") {
        Note(d, r.Line_No(), "Absatz ohne Ende", std::string_view());
        Unread(r);
        return;
      } else {
        Note(d, r.Line_No(), "Unbekannter Satz im Absatz", line);
      }
      continue;
    }
    std::string_view text = Strip_Record_Blank(line);
    if (text == "#NEWPAGE") {
      Flush_Para(d, b);
      Page_Break(d);
      continue;
    }
    Put_Para_Line(b.lines, d, b.f, b.st, text.data(), text.size(), false);
    ++b.count;
    // A long block is shown as blocks of the same format one below the other.
    if (b.lines.size() > kBlockBytes) Flush_Para(d, b);
  }
}

// ---------------------------------------------------------------------------
// Table blocks.

struct TableCell {
  std::string html;
  std::vector<const Art*> arts;
  bool has_text = false;
};

// Cuts one row (p[n] its terminator) into cells at the column positions
// (printed characters, markup not counted) and writes it.
void Put_Table_Row(std::string& out, Doc& d, const std::vector<int>& bounds, Style& st, const char* p, size_t n,
                   bool plain, bool head, std::vector<TableCell>& cells) {
  Line_Markup& m = d.markup;
  Scan_Line(p, n, st, plain, m);
  cells.resize(bounds.size() + 1);
  for (TableCell& c : cells) {
    c.html.clear();
    c.arts.clear();
    c.has_text = false;
  }
  size_t cell = 0;
  int pos = 0;
  bool only_art = true;
  for (const Token& t : m.tokens) {
    if (t.kind == TOK_ART) {
      while (cell < bounds.size() && pos >= bounds[cell]) ++cell;
      cells[cell].arts.push_back(&t.art);
      continue;
    }
    if (t.kind == TOK_TAB) continue;
    std::string_view text = m.Text(t);
    size_t from = 0;
    while (from < text.size()) {
      while (cell < bounds.size() && pos >= bounds[cell]) ++cell;
      size_t take = text.size() - from;
      if (cell < bounds.size()) take = std::min(take, size_t(bounds[cell] - pos));
      std::string_view piece = text.substr(from, take);
      Put_Run(cells[cell].html, t.st, piece);
      if (Trim(piece).size()) {
        cells[cell].has_text = true;
        only_art = false;
      }
      pos += int(take);
      from += take;
    }
  }
  bool any_art = false;
  for (const TableCell& c : cells) any_art = any_art || !c.arts.empty();
  if (only_art && any_art) {
    // A row of nothing but lines: a thin rule across the table.
    std::vector<const Art*> all;
    for (const TableCell& c : cells) all.insert(all.end(), c.arts.begin(), c.arts.end());
    out += "<tr class=\"rule\"><td colspan=\"" + std::to_string(cells.size()) + "\">";
    Put_Art_Svg(out, all);
    out += "</td></tr>";
    return;
  }
  const char* tag = head ? "th" : "td";
  out += "<tr>";
  for (size_t i = 0; i < cells.size(); ++i) {
    std::string& html = cells[i].html;
    if (i + 1 == cells.size()) {
      // Trailing blanks of the last cell are padding only.
      while (html.size() && html.back() == ' ') html.pop_back();
    }
    out += '<';
    out += tag;
    out += '>';
    out += html;
    Put_Art_Svg(out, cells[i].arts);
    out += "</";
    out += tag;
    out += '>';
  }
  out += "</tr>";
}

// Whether rows and an end line follow a table whose column line announces none.
bool Rows_Follow(const Reader& r) {
  size_t at = r.at;
  if (at >= r.size) return false;
  size_t next = 0;
  std::string_view l = r.Line_At(at, &next);
  if (l.empty() || l[0] == '#') return false;
  while (at < r.size) {
    l = r.Line_At(at, &next);
    if (l.empty()) return false;
    if (l[0] == '#') return l == "#END_OF_TEXT";
    at = next;
  }
  return false;
}

void Read_Table(Doc& d, Reader& r) {
  std::string line;
  std::vector<double>& v = d.numbers;
  size_t start = r.lines_read;
  std::string style = Block_Style(d, 0);
  bool keep_whole = !(d.flags_set && !(d.flags & 0x100));
  bool plain = d.conversion != 0;
  std::string titles;
  double height = 0;
  auto truncated = [&]() { Mark_Truncated(d, r); };
  // Title lines of the three kinds: main title, heading, title.
  long groups[3] = {0, 0, 0};
  if (!Next_Line(r, &line)) return truncated();
  {
    std::vector<std::string_view> w;
    Words(line, &w);
    bool ok = w.size() == 3;
    for (size_t i = 0; ok && i < 3; ++i) ok = To_Int(w[i], &groups[i]) && groups[i] >= 0 && groups[i] <= 1000;
    if (!ok) {
      Note(d, r.Line_No(), "Tabellenkopf nicht lesbar", line);
      groups[0] = groups[1] = groups[2] = 0;
      Unread(r);
    }
  }
  Style title_style;
  for (int g = 0; g < 3; ++g) {
    for (long i = 0; i < groups[g]; ++i) {
      if (!Next_Line(r, &line)) return truncated();
      if (!line.empty() && line[0] == '#') {
        Unread(r);
        break;
      }
      std::string_view text = Strip_Record_Blank(line);
      Scan_Line(text.data(), text.size(), title_style, plain, d.markup);
      titles += "<div class=\"tt" + std::to_string(g + 1) + "\">";
      Put_Text_Tokens(titles, d.markup);
      titles += "</div>";
      height += kTableTitleLine;
    }
  }
  // The column line: heading rows, unit rows, two values, the column count;
  // the column positions stand on the next line.
  long head_rows = 0, unit_rows = 0;
  std::vector<int> bounds;
  bool rows = true;
  if (!Next_Line(r, &line)) return truncated();
  if (Numbers(line, &v) && v.size() >= 4) {
    head_rows = Clamp_Long(v[0], 0, 100);
    unit_rows = Clamp_Long(v[1], 0, 100);
    long k = v.size() >= 5 ? Clamp_Long(v[4], 0, 200) : 0;
    rows = !(v[2] == 0 && v[3] == 0) || Rows_Follow(r);
    if (k > 0) {
      if (r.At_End()) return truncated();
      size_t next = 0;
      std::vector<double> pos;
      if (Numbers(r.Line_At(r.at, &next), &pos) && !pos.empty()) {
        Next_Line(r, &line);
        for (double p : pos) {
          int b = int(std::lround(std::clamp(p, 0.0, 10000.0)));
          if (b > 0 && (bounds.empty() || b > bounds.back())) bounds.push_back(b);
        }
      }
    }
  } else {
    Note(d, r.Line_No(), "Spaltenzeile der Tabelle nicht lesbar", line);
    Unread(r);
  }
  std::string body;
  int row_count = 0;
  // Places the table read so far; a long table is shown in consecutive
  // pieces, only the last with the room below it.
  auto place = [&](bool last) {
    std::string html = "<div class=\"blk tbl";
    if (keep_whole) html += " whole";
    html += "\"";
    if (!style.empty()) html += " style=\"" + style + "\"";
    html += " data-line=\"" + std::to_string(start) + "\">" + titles;
    if (row_count) html += "<table class=\"ot\"><tbody>" + body + "</tbody></table>";
    html += "</div>";
    Place(d, html, height, last ? kTableSlack : 0);
  };
  if (rows) {
    Style st;
    std::vector<TableCell> cells;
    for (;;) {
      if (!Next_Line(r, &line)) {
        truncated();
        break;
      }
      if (line == "#END_OF_TEXT") break;
      if (!line.empty() && line[0] == '#') {
        size_t no = r.Line_No();
        if (Record_Or_Unread(d, r, line)) continue;
        Note(d, no, "Tabelle ohne Ende", std::string_view());
        break;
      }
      bool head = row_count < head_rows + unit_rows;
      size_t row_at = body.size();
      std::string_view text = Strip_Record_Blank(line);
      Put_Table_Row(body, d, bounds, st, text.data(), text.size(), plain, head, cells);
      if (head && row_count >= head_rows && body.compare(row_at, 4, "<tr>") == 0)
        body.insert(row_at + 3, " class=\"u\"");
      ++row_count;
      height += kLine;
      if (body.size() > kBlockBytes) {
        place(false);
        body.clear();
        titles.clear();
        row_count = 0;
        height = 0;
        style = Block_Style(d, 0);
      }
    }
  }
  place(true);
}

// ---------------------------------------------------------------------------
// Graphic blocks.

struct Gfx_State {
  double width = 0.013;  // stroke width, cm
  std::vector<double> dash;
  int pattern = 0;
  int line_rgb = 0;
  int fill_rgb = 0;
  double text_h = 0.3;
  bool text_h_set = false;
  double text_scale = 1;
  double angle = 0;  // degrees, counter-clockwise on paper
};

struct Gfx {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double sx = 1, sy = 1;
  double min_x = 1e300, min_y = 1e300, max_x = -1e300, max_y = -1e300;
  Gfx_State st;
  std::vector<Gfx_State> groups;
  std::vector<std::pair<int, int>> colors;
  std::string body;
  Fill_Defs defs;
  std::vector<std::string> notes;  // code page 850
  std::string base_folder;
  bool full = false;  // the drawing reached its limit
  Line_Markup markup;
  std::string scratch;
  std::vector<std::string_view> words;
  std::vector<double> v;
  double PX(double X) const { return sx * (X - x1); }
  double PY(double Y) const { return sy * (y2 - Y); }
  void Extent(double x, double y) {
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
};

void Put_Stroke_Attrs(std::string& s, const Gfx& g) {
  s += " stroke=\"";
  Put_Hex_Color(s, g.st.line_rgb);
  s += "\" stroke-width=\"";
  Put_Num(s, g.st.width);
  s += "\"";
  if (!g.st.dash.empty()) {
    s += " stroke-dasharray=\"";
    for (size_t i = 0; i < g.st.dash.size(); ++i) {
      if (i) s += ' ';
      Put_Num(s, std::max(g.st.dash[i], 0.001));
    }
    s += "\"";
  }
}

// x="…" y="…" and the like: the name with its number.
void Put_Attr(std::string& s, const char* name, double v) {
  s += name;
  Put_Num(s, v);
  s += '"';
}

void Gfx_Line(Gfx& g, double X1, double Y1, double X2, double Y2) {
  double a = g.PX(X1), b = g.PY(Y1), c = g.PX(X2), e = g.PY(Y2);
  g.Extent(a, b), g.Extent(c, e);
  std::string& s = g.body;
  Put_Attr(s, "<line x1=\"", a);
  Put_Attr(s, " y1=\"", b);
  Put_Attr(s, " x2=\"", c);
  Put_Attr(s, " y2=\"", e);
  Put_Stroke_Attrs(s, g);
  s += "/>";
}

void Gfx_Polygon(Gfx& g, const double* xy, size_t n) {
  std::string& s = g.body;
  s += "<polygon points=\"";
  for (size_t i = 0; i + 1 < n; i += 2) {
    double a = g.PX(xy[i]), b = g.PY(xy[i + 1]);
    g.Extent(a, b);
    if (i) s += ' ';
    Put_Num(s, a);
    s += ',';
    Put_Num(s, b);
  }
  s += "\" fill=\"";
  Put_Fill_Value(s, g.defs, g.st.pattern, g.st.fill_rgb);
  s += "\"/>";
}

void Gfx_Rect(Gfx& g, double X1, double Y1, double X2, double Y2) {
  double a = g.PX(X1), b = g.PY(Y1), c = g.PX(X2), e = g.PY(Y2);
  double x = std::min(a, c), y = std::min(b, e), w = std::fabs(c - a), h = std::fabs(e - b);
  g.Extent(x, y), g.Extent(x + w, y + h);
  std::string& s = g.body;
  Put_Attr(s, "<rect x=\"", x);
  Put_Attr(s, " y=\"", y);
  Put_Attr(s, " width=\"", w);
  Put_Attr(s, " height=\"", h);
  s += " fill=\"";
  Put_Fill_Value(s, g.defs, g.st.pattern, g.st.fill_rgb);
  s += "\"/>";
}

// A text at (X, Y) with the alignment code 200 + horizontal (1 start, 2 centre,
// 4 end) + vertical (0 hanging below, 8 centred, 24 standing on the point),
// 256 more turned by 90 degrees; angle in degrees on paper.
void Gfx_Text(Gfx& g, double X, double Y, int code, double angle, std::string_view text) {
  int c = code >= 200 ? code - 200 : 1 + 24;
  if (c & 256) angle += 90;
  int h = c & 7;
  int v = c & 0x18;
  angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360;
  if (angle > 90.001 && angle <= 270.001) {
    // Text upside down is turned to read from below or the right.
    angle -= 180;
    h = h == 4 ? 1 : (h == 1 || h == 0) ? 4 : h;
    v = v == 0 ? 24 : v == 24 || v == 16 ? 0 : v;
  }
  double size = g.st.text_h * g.st.text_scale;
  if (size <= 0.001) size = 0.3;
  double x = g.PX(X), y = g.PY(Y);
  double dy = v == 0 ? 0.8 * size : v == 8 ? 0.35 * size : 0;
  const char* anchor = h == 2 ? "middle" : h == 4 ? "end" : "start";
  g.Extent(x, y);
  std::string& s = g.body;
  Put_Attr(s, "<text x=\"", x);
  Put_Attr(s, " y=\"", y + dy);
  Put_Attr(s, " font-size=\"", size);
  if (h == 2 || h == 4) s += std::string(" text-anchor=\"") + anchor + "\"";
  if (std::fabs(angle) > 0.01) s += " transform=\"rotate(" + Num(-angle) + " " + Num(x) + " " + Num(y) + ")\"";
  s += " fill=\"";
  Put_Hex_Color(s, g.st.line_rgb);
  s += "\">";
  Style st;
  Scan_Text(text, st, false, g.markup, g.scratch);
  const Line_Markup& m = g.markup;
  for (const Token& t : m.tokens) {
    if (t.kind == TOK_TAB) {
      s += "<tspan> </tspan>";
      continue;
    }
    if (t.kind != TOK_TEXT || t.length == 0) continue;
    s += "<tspan";
    if (t.st.bold || t.st.emph || t.st.verdict) s += " font-weight=\"bold\"";
    if (t.st.under || t.st.subtitle) s += " text-decoration=\"underline\"";
    if (t.st.color >= 0) {
      s += " fill=\"";
      Put_Hex_Color(s, t.st.color);
      s += "\"";
    }
    if (t.st.script) s += std::string(" font-size=\"70%\" baseline-shift=\"") + (t.st.script == 1 ? "sub" : "super") + "\"";
    else if (t.st.small) s += " font-size=\"80%\"";
    s += ">";
    Put_Doc_Text(s, m.Text(t));
    s += "</tspan>";
  }
  s += "</text>";
}

void Put_Base64(std::string& out, const std::string& bytes) {
  static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = unsigned((unsigned char)bytes[i]) << 16 | unsigned((unsigned char)bytes[i + 1]) << 8 |
                 unsigned((unsigned char)bytes[i + 2]);
    char q[4] = {k[v >> 18], k[v >> 12 & 63], k[v >> 6 & 63], k[v & 63]};
    out.append(q, 4);
  }
  if (i + 1 == bytes.size()) {
    unsigned v = unsigned((unsigned char)bytes[i]) << 16;
    out += k[v >> 18], out += k[v >> 12 & 63], out += "==";
  } else if (i + 2 == bytes.size()) {
    unsigned v = unsigned((unsigned char)bytes[i]) << 16 | unsigned((unsigned char)bytes[i + 1]) << 8;
    out += k[v >> 18], out += k[v >> 12 & 63], out += k[v >> 6 & 63], out += '=';
  }
}

// Media type of a picture from its name; empty for kinds a page cannot show.
std::string Picture_Type(std::string_view name) {
  size_t dot = name.rfind('.');
  std::string ext = dot == std::string_view::npos ? std::string(name) : std::string(name.substr(dot + 1));
  for (char& c : ext) c = char(std::tolower((unsigned char)c));
  if (ext == "png") return "image/png";
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "gif") return "image/gif";
  if (ext == "bmp") return "image/bmp";
  if (ext == "svg") return "image/svg+xml";
  return std::string();
}

void Gfx_Note(Gfx& g, size_t line_no, const char* what, std::string_view raw) {
  std::string n = "Zeile " + std::to_string(line_no) + ": " + what;
  if (!raw.empty()) n += std::string(": ") + CP_STRING_OPEN_STR + std::string(raw.substr(0, 160)) + CP_STRING_CLOSE_STR;
  g.notes.push_back(n);
}

// How reading a picture of a folder ended.
enum PictureRead { PICTURE_READ, PICTURE_MISSING, PICTURE_REFUSED, PICTURE_NO_FILE, PICTURE_TOO_LARGE };

// The real path of an existing folder, with a slash at its end; empty when
// there is none.
std::string Real_Folder(const std::string& folder) {
  if (folder.empty()) return std::string();
  char* real = realpath(folder.c_str(), nullptr);
  if (!real) return std::string();
  std::string s = real;
  std::free(real);
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

// Reads the picture `name` (a relative name, '/' as separator) of the folder:
// it must lie inside the folder after every link is followed, be a regular
// file and not larger than kMaxPictureBytes. A pipe is never waited for.
PictureRead Read_Folder_Picture(const std::string& folder, const std::string& name, std::string* bytes) {
  std::string root = Real_Folder(folder);
  if (root.empty()) return PICTURE_MISSING;
  char mapped[4096];
  if (!Map_Path((root + name).c_str(), mapped, sizeof mapped)) return PICTURE_MISSING;
  char* real = realpath(mapped, nullptr);
  if (!real) return PICTURE_MISSING;
  std::string path = real;
  std::free(real);
  if (path.compare(0, root.size(), root) != 0) return PICTURE_REFUSED;  // a link out of the folder
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? PICTURE_MISSING : PICTURE_NO_FILE;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return PICTURE_NO_FILE;
  }
  if (size_t(st.st_size) > kMaxPictureBytes) {
    close(fd);
    return PICTURE_TOO_LARGE;
  }
  bytes->clear();
  char buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes->append(buf, size_t(n));
    if (bytes->size() > kMaxPictureBytes) {
      close(fd);
      return PICTURE_TOO_LARGE;
    }
  }
  close(fd);
  return PICTURE_READ;
}

// The name as a relative path inside its folder: '\' as '/', no empty
// leading part; false for an absolute name, a drive or a ".." step.
bool Relative_Picture_Name(std::string name, std::string* out) {
  for (char& c : name) c = c == '\\' ? '/' : c;
  if (name.empty() || name[0] == '/') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive of the original platform
  size_t i = 0;
  out->clear();
  while (i <= name.size()) {
    size_t j = name.find('/', i);
    if (j == std::string::npos) j = name.size();
    std::string_view part(name.data() + i, j - i);
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      if (!out->empty()) *out += '/';
      *out += part;
    }
    i = j + 1;
  }
  return !out->empty();
}

// A picture of the installation or of the document: "%FONT%\name" names the
// program's picture folder (the data folder), any other name one of the
// document's folder. A picture a page can show is embedded, any other gets a
// framed place with its name.
void Gfx_Picture(Gfx& g, size_t line_no, double X, double Y, double w, double h, std::string name,
                 const std::string* data, bool refused = false) {
  double x = g.PX(X), y = g.PY(Y);
  std::string base = name;
  size_t slash = base.find_last_of("\\/");
  if (slash != std::string::npos) base = base.substr(slash + 1);
  std::string upper = base;
  for (char& c : upper) c = char(std::toupper((unsigned char)c));
  if (upper == "DURCHM.OCM") {
    // The diameter sign in front of a bar label.
    Gfx_Text(g, X, Y, 200 + 1 + 0, 0, CP_DIAMETER_STR);
    return;
  }
  std::string type = Picture_Type(data ? name : base);
  std::string bytes;
  bool have = false;
  if (refused) {
    have = false;
  } else if (data) {
    have = !type.empty();
    if (have) bytes = *data;
  } else if (!type.empty()) {
    const std::string marker = "%FONT%";
    std::string folder = g.base_folder, rest = name;
    if (name.compare(0, marker.size(), marker) == 0) {
      const char* data_folder = std::getenv("DATA");
      folder = data_folder && *data_folder ? data_folder : "";
      rest = name.substr(marker.size());
      while (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) rest.erase(0, 1);
    }
    std::string relative;
    PictureRead got = PICTURE_REFUSED;
    if (Relative_Picture_Name(rest, &relative)) got = Read_Folder_Picture(folder, relative, &bytes);
    have = got == PICTURE_READ;
    if (got == PICTURE_REFUSED)
      Gfx_Note(g, line_no, "Bild außerhalb des Dokument- und des Bildordners nicht gezeigt", name);
    else if (got == PICTURE_NO_FILE)
      Gfx_Note(g, line_no, "Bild ist keine Datei", name);
    else if (got == PICTURE_TOO_LARGE)
      Gfx_Note(g, line_no, "Bild größer als 16 MiB nicht gezeigt", name);
  }
  if (w <= 0.01 || h <= 0.01) {
    // Without a stated size the picture fills the block from its corner.
    w = std::max(0.5, std::fabs(g.x2 - g.x1) - x);
    h = std::max(0.5, std::fabs(g.y2 - g.y1) - y);
  }
  g.Extent(x, y), g.Extent(x + w, y + h);
  std::string& s = g.body;
  if (have) {
    Put_Attr(s, "<image x=\"", x);
    Put_Attr(s, " y=\"", y);
    Put_Attr(s, " width=\"", w);
    Put_Attr(s, " height=\"", h);
    s += " href=\"data:" + type + ";base64,";
    Put_Base64(s, bytes);
    s += "\"/>";
    return;
  }
  Put_Attr(s, "<g class=\"pic\"><rect x=\"", x);
  Put_Attr(s, " y=\"", y);
  Put_Attr(s, " width=\"", w);
  Put_Attr(s, " height=\"", h);
  s += " fill=\"none\" stroke=\"#999999\" stroke-width=\"0.01\" stroke-dasharray=\"0.1 0.05\"/>";
  Put_Attr(s, "<text x=\"", x + w / 2);
  Put_Attr(s, " y=\"", y + h / 2);
  s += " font-size=\"0.2\" text-anchor=\"middle\" fill=\"#999999\">";
  Put_Doc_Text(s, base);
  s += "</text></g>";
}

// Reads "{hex...}" picture bytes that follow a picture record. too_large:
// the bytes passed kMaxPictureBytes (the rest up to the brace is skipped).
bool Read_Embedded_Bytes(Reader& r, std::string* bytes, bool* truncated, bool* too_large) {
  std::string line;
  bool open = false;
  int high = -1;  // the first digit of a pair
  bytes->clear();
  auto nib = [](char h) { return h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; };
  while (Next_Line(r, &line)) {
    for (char c : line) {
      if (!open) {
        if (c == '{') open = true;
        continue;
      }
      if (c == '}') return true;
      if (!std::isxdigit((unsigned char)c) || *too_large) continue;
      if (high < 0) {
        high = nib(c);
      } else {
        bytes->push_back(char(high << 4 | nib(c)));
        high = -1;
        if (bytes->size() > kMaxPictureBytes) {
          *too_large = true;
          std::string().swap(*bytes);
        }
      }
    }
    if (!open) return false;
  }
  *truncated = true;
  return false;
}

void Gfx_Record(Reader& r, Gfx& g, const std::string& line, bool* truncated) {
  std::vector<std::string_view>& w = g.words;
  Words(line, &w);
  long rec = 0;
  if (w.empty() || !To_Int(w[0], &rec)) {
    Gfx_Note(g, r.Line_No(), "Zeichnungssatz nicht lesbar", line);
    return;
  }
  std::vector<double>& v = g.v;  // the numbers after the record number, up to a text
  v.clear();
  for (size_t i = 1; i < w.size(); ++i) {
    double x = 0;
    if (!To_Double(w[i], &x)) break;
    v.push_back(x);
  }
  auto need = [&](size_t n) {
    if (v.size() >= n) return true;
    Gfx_Note(g, r.Line_No(), "Zeichnungssatz unvollständig", line);
    return false;
  };
  // A count, code or flag word out of all range makes the record unreadable.
  auto whole = [&](double x) {
    if (Fits_Int(x)) return true;
    Gfx_Note(g, r.Line_No(), "Zeichnungssatz nicht lesbar", line);
    return false;
  };
  std::string_view text;
  switch (rec) {
    case 1:
      if (need(4)) Gfx_Line(g, v[0], v[1], v[2], v[3]);
      break;
    case 2:
    case 3:
      if (need(2) && Delimited_Text(line, &text)) Gfx_Text(g, v[0], v[1], 200 + 1 + 24, rec == 3 ? g.st.angle : 0, text);
      else if (v.size() >= 2) Gfx_Note(g, r.Line_No(), "Text ohne Begrenzer", line);
      break;
    case 9:
    case 10:
      if (need(5) && Delimited_Text(line, &text)) {
        if (whole(v[4])) Gfx_Text(g, v[0], v[1], int(v[4]), rec == 10 ? g.st.angle : 0, text);
      } else if (v.size() >= 5) {
        Gfx_Note(g, r.Line_No(), "Text ohne Begrenzer", line);
      }
      break;
    case 4:
      if (need(1)) g.st.width = 0.006 + 0.007 * std::clamp(v[0], 1.0, 20.0);
      break;
    case 6:
      if (need(1)) g.st.width = v[0] > 0.0005 ? std::min(v[0], 1.0) : 0.01;
      break;
    case 7:
      // Text style of sketches and headings: 3 is the small index of a label;
      // 4 and above give the heading sizes while no height was set.
      if (need(1)) {
        g.st.text_scale = v[0] == 3 ? 0.7 : 1;
        if (!g.st.text_h_set && v[0] >= 4 && v[0] <= 9) g.st.text_h = 0.08 * v[0];
      }
      break;
    case 13:
      if (need(1)) {
        g.st.text_h = std::clamp(v[0], 0.01, 20.0);
        g.st.text_h_set = true;
      }
      break;
    case 14:
      if (need(1)) g.st.angle = v[0];
      break;
    case 18:
      if (need(1)) {
        double n = v[0];
        if (!(n >= 0) || n != std::floor(n) || 2 * n + 1 > double(v.size())) {
          Gfx_Note(g, r.Line_No(), "Fläche unvollständig", line);
        } else if (n >= 2) {
          Gfx_Polygon(g, v.data() + 1, 2 * size_t(n));
        }
      }
      break;
    case 20:
      if (need(1)) g.st.pattern = int(std::clamp(v[0], -1.0, 100000.0));
      break;
    case 24:
      if (need(4)) Gfx_Rect(g, v[0], v[1], v[2], v[3]);
      break;
    case 27: {
      // " 27 X Y path": the picture's upper left corner at the point.
      if (!need(2)) break;
      size_t at = line.find_first_not_of(" \t");
      for (int k = 0; k < 3 && at != std::string::npos; ++k) {
        at = line.find_first_of(" \t", at);
        if (at != std::string::npos) at = line.find_first_not_of(" \t", at);
      }
      std::string path = at == std::string::npos ? std::string() : std::string(Trim(std::string_view(line).substr(at)));
      Gfx_Picture(g, r.Line_No(), v[0], v[1], 0, 0, path, nullptr);
      break;
    }
    case 75: {
      // "75 flags x y [resolution] [scale pair] [size pair] «name»", the bytes
      // in braces on the following lines when the flags hold 0x1000.
      if (!need(3) || !Delimited_Text(line, &text)) {
        if (v.size() >= 3) Gfx_Note(g, r.Line_No(), "Bildsatz nicht lesbar", line);
        break;
      }
      if (!whole(v[0])) break;
      long flags = long(v[0]);
      size_t i = 3;
      if (flags & 0x30) ++i;
      if (flags & 0x1) i += 2;
      double pw = 0, ph = 0;
      if ((flags & 0xE) && i + 1 < v.size()) pw = v[i], ph = v[i + 1];
      double px = v[1], py = v[2];
      size_t record_line = r.Line_No();
      std::string name(text);
      if (flags & 0x1000) {
        std::string bytes;
        bool cut = false, too_large = false;
        if (Read_Embedded_Bytes(r, &bytes, &cut, &too_large)) {
          if (too_large) {
            Gfx_Note(g, record_line, "Bild größer als 16 MiB nicht gezeigt", name);
            Gfx_Picture(g, record_line, px, py, pw, ph, name, nullptr, true);
          } else {
            Gfx_Picture(g, record_line, px, py, pw, ph, name, &bytes);
          }
        } else if (cut) {
          *truncated = true;
        } else {
          Gfx_Note(g, r.Line_No(), "Bilddaten nicht lesbar", std::string_view());
        }
      } else {
        Gfx_Picture(g, record_line, px, py, pw, ph, name, nullptr);
      }
      break;
    }
    case 30:
      if (g.groups.size() < 1000) g.groups.push_back(g.st);
      break;
    case 31:
      if (!g.groups.empty()) {
        Gfx_State back = g.groups.back();
        g.groups.pop_back();
        back.line_rgb = g.st.line_rgb;  // colours are kept by 52 and 53
        back.fill_rgb = g.st.fill_rgb;
        g.st = back;
      }
      break;
    case 52:
      if (g.colors.size() < 1000) g.colors.emplace_back(g.st.line_rgb, g.st.fill_rgb);
      break;
    case 53:
      if (!g.colors.empty()) {
        g.st.line_rgb = g.colors.back().first;
        g.st.fill_rgb = g.colors.back().second;
        g.colors.pop_back();
      }
      break;
    case 38:
      if (need(1)) {
        long n = Clamp_Long(v[0], -1, 1L << 30);
        g.st.dash.clear();
        for (long i = 0; n > 0 && i < n && size_t(i + 1) < v.size(); ++i) g.st.dash.push_back(v[size_t(i + 1)]);
        if (g.st.dash.size() % 2) g.st.dash.push_back(g.st.dash.back());
      }
      break;
    case 50:
    case 51:
      if (need(3)) {
        int rgb = Clamp_Byte(v[0]) << 16 | Clamp_Byte(v[1]) << 8 | Clamp_Byte(v[2]);
        // A line colour also fills until a fill colour of its own is given.
        if (rec == 50) g.st.line_rgb = rgb;
        g.st.fill_rgb = rgb;
      }
      break;
    case 8:
    case 16:
    case 23:
    case 59:
    case 60:
    case 61:
    case 62:
      break;  // values for the composite elements without a look of their own
    default:
      Gfx_Note(g, r.Line_No(), "Unbekannter Zeichnungssatz", line);
      break;
  }
}

// Reads a caption group: its presence counts and the captions.
bool Read_Captions(Doc& d, Reader& r, std::string* captions, bool* bad) {
  std::string line;
  if (!Next_Line(r, &line)) return false;
  std::vector<std::string_view> w;
  Words(line, &w);
  long n[3] = {0, 0, 0};
  bool ok = w.size() >= 3;
  for (size_t i = 0; ok && i < 3; ++i) ok = To_Int(w[i], &n[i]) && n[i] >= 0 && n[i] <= 20;
  if (!ok) {
    *bad = true;
    Unread(r);
    return true;
  }
  if (w.size() > 3) {
    // Captions written on the same line as their flags.
    std::string_view rest(line);
    rest = rest.substr(size_t(w[3].data() - line.data()));
    *captions += "<div class=\"cap\">";
    Put_Doc_Text(*captions, rest);
    *captions += "</div>";
    return true;
  }
  long total = n[0] + n[1] + n[2];
  for (long i = 0; i < total; ++i) {
    if (!Next_Line(r, &line)) return false;
    Style st;
    std::string_view text = Strip_Record_Blank(line);
    Scan_Line(text.data(), text.size(), st, false, d.markup);
    *captions += "<div class=\"cap\">";
    Put_Text_Tokens(*captions, d.markup);
    *captions += "</div>";
  }
  return true;
}

void Read_Graphic(Doc& d, Reader& r, const std::string& base_folder) {
  Gfx g;
  g.defs.prefix = "g" + std::to_string(++d.graphics);
  g.base_folder = base_folder;
  std::string style = Block_Style(d, 0);
  std::string line;
  std::vector<double>& v = d.numbers;
  std::string cap_above, cap_below;
  bool bad = false;
  size_t start = r.lines_read;
  if (!Read_Captions(d, r, &cap_above, &bad) || !Read_Captions(d, r, &cap_below, &bad)) return Mark_Truncated(d, r);
  // The kind, with "-999 flags kind" when the header carries flags.
  long flags = 0, kind = 1;
  if (!Next_Line(r, &line)) return Mark_Truncated(d, r);
  {
    std::vector<std::string_view> w;
    Words(line, &w);
    long a = 0;
    if (!w.empty() && To_Int(w[0], &a)) {
      if (a == -999 && w.size() >= 3 && To_Int(w[1], &flags) && To_Int(w[2], &kind)) {
      } else {
        kind = a;
      }
    } else {
      bad = true;
      Unread(r);
    }
  }
  if (flags & 0x10000) {
    if (!Next_Line(r, &line)) return Mark_Truncated(d, r);
  }
  if (!Next_Line(r, &line)) return Mark_Truncated(d, r);
  if (Numbers(line, &v) && v.size() == 4) {
    g.x1 = v[0], g.x2 = v[1], g.y1 = v[2], g.y2 = v[3];
  } else {
    bad = true;
    Unread(r);
  }
  if (kind == 3 && !Next_Line(r, &line)) return Mark_Truncated(d, r);
  if (bad) Gfx_Note(g, start, "Grafikkopf nicht lesbar", std::string_view());
  g.sx = g.x2 >= g.x1 ? 1 : -1;
  g.sy = g.y2 > g.y1 ? 1 : -1;
  bool truncated = false;
  for (;;) {
    if (!Next_Line(r, &line)) {
      truncated = true;
      break;
    }
    std::string_view t = Trim(line);
    if (t == "-1" || t == "0") break;
    if (t.empty()) continue;
    if (line[0] == '#') {
      size_t no = r.Line_No();
      if (Record_Or_Unread(d, r, line)) continue;
      Gfx_Note(g, no, "Grafik ohne Ende", std::string_view());
      break;
    }
    if (g.full) continue;
    Gfx_Record(r, g, line, &truncated);
    if (truncated) break;
    if (g.body.size() > kMaxDrawingBytes) {
      g.full = true;
      Gfx_Note(g, r.Line_No(), "Zeichnung größer als 32 MiB: die weiteren Zeichnungssätze sind nicht gezeigt",
               std::string_view());
    }
  }
  double w = std::fabs(g.x2 - g.x1), h = std::fabs(g.y2 - g.y1);
  double vx = 0, vy = 0;
  if ((w < 1e-6 || h < 1e-6) && g.max_x >= g.min_x) {
    // A block without a box takes the room of what it draws.
    vx = std::min(0.0, g.min_x), vy = std::min(0.0, g.min_y);
    w = std::max(w, g.max_x - vx), h = std::max(h, g.max_y - vy);
  }
  w = std::min(w, 1000.0), h = std::min(h, 1000.0);
  // Written straight into the page: the drawing can be large.
  Begin_Append(d);
  std::string& html = d.out.s;
  html += "<div class=\"blk gfx\"";
  if (!style.empty()) html += " style=\"" + style + "\"";
  html += " data-line=\"" + std::to_string(start) + "\">" + cap_above;
  html += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  Put_Num(html, w);
  html += "cm\" height=\"";
  Put_Num(html, h);
  html += "cm\" viewBox=\"" + Num(vx) + " " + Num(vy) + " " + Num(w) + " " + Num(h) + "\">";
  if (!g.defs.defs.empty()) html += "<defs>" + g.defs.defs + "</defs>";
  html += g.body;
  std::string().swap(g.body);
  html += "</svg>" + cap_below + "</div>";
  Place(d, std::string_view(), h, kGraphicSlack);
  for (const std::string& n : g.notes) Note(d, 0, n, std::string_view());
  if (truncated) Mark_Truncated(d, r);
}

// ---------------------------------------------------------------------------
// The document.

void Read_Contents(Doc& d, Reader& r) {
  std::string line;
  if (!Next_Line(r, &line)) return Mark_Truncated(d, r);
  std::string_view text = Trim(line);
  std::string html;
  Put_Doc_Text(html, text);
  if (d.title.empty() && !html.empty()) {
    d.title = html;
    for (unsigned char c : text) Append_Utf8(d.title_text, Doc_Code_Point(c));
  }
  if (html.empty()) return;
  std::string style = Block_Style(d, 0);
  if (!style.empty()) style = " style=\"" + style + "\"";
  Place(d, "<div class=\"blk cl\"" + style + ">" + html + "</div>", kLine, 0);
}

std::string Toc_Html(const Doc& d) {
  if (d.toc.empty()) return std::string();
  std::string s = "<nav class=\"toc\"><div class=\"toc-title\">Inhalt</div>";
  int depth = -1;
  for (const TocEntry& e : d.toc) {
    int want = std::min(e.depth, depth + 1);
    if (want > depth) {
      while (depth < want) s += "<ul>", ++depth;
    } else {
      s += "</li>";
      while (depth > want) s += "</ul></li>", --depth;
    }
    s += std::string("<li") + (e.combination ? " class=\"lk\"" : "") + "><a href=\"#" + e.id + "\">" + e.html + "</a>";
  }
  while (depth >= 0) s += "</li></ul>", --depth;
  s += "</nav>";
  return s;
}

const char kStyleSheet[] =
    "@page{size:A4;margin:1.5cm 2cm}"
    "*{box-sizing:border-box}"
    "html{background:#d9d9d9}"
    "body{margin:0;color:#000;font-family:\"DejaVu Sans\",\"Liberation Sans\",Arial,sans-serif;font-size:10pt}"
    "main.page,nav.toc{width:21cm;margin:0.5cm auto;padding:1.5cm 2cm;background:#fff;"
    "box-shadow:0 0 0.15cm rgba(0,0,0,.35)}"
    "nav.toc{padding:0.6cm 2cm;font-size:9pt}"
    "nav.toc ul{margin:0;padding-left:0.6cm;list-style:none}"
    "nav.toc a{color:#1a3d8f;text-decoration:none}"
    ".toc-title{font-weight:bold;margin-bottom:0.2cm}"
    ".lane,.blk,.keep{display:flow-root;min-width:0}"
    ".band{display:grid;grid-template-columns:minmax(0,1fr)}"
    ".band>.lane{grid-area:1/1}"
    ".keep,.tbl.whole{break-inside:avoid}"
    ".pb{break-before:page;height:0;border-top:1px dashed #aaa}"
    ".anchor{height:0}"
    ".para .l{display:block;margin:0;font-size:inherit;min-height:0.38cm;line-height:inherit;white-space:pre-wrap;"
    "position:relative}"
    ".para{line-height:0.38cm}"
    ".para h1,.para h2,.para h3,.para h4,.para h5,.para h6{font-weight:bold}"
    ".nw .l,.para .tl{white-space:pre}"
    ".tc{display:inline-block;white-space:pre}"
    ".m0,.m1,.m6,.m7{font-size:9.06pt}.m2,.m10{font-size:5.82pt}.m3{font-size:7.68pt;font-weight:bold}"
    ".m4{font-size:10pt}.m5{font-size:13.15pt;font-weight:bold;line-height:0.56cm}.m8,.m9{font-size:7.27pt}"
    "sub,sup{font-size:70%;line-height:0}small{font-size:80%}"
    "svg.art{position:absolute;left:0;top:0;width:100%;height:100%;overflow:visible}"
    "table.ot{border-collapse:collapse;font-family:\"DejaVu Sans Mono\",\"Liberation Mono\",monospace;"
    "font-size:7.5pt}"
    "table.ot td,table.ot th{padding:0;white-space:pre;line-height:0.38cm;height:0.38cm;vertical-align:top;"
    "text-align:left;font-weight:normal;position:relative}"
    "table.ot th{font-weight:bold}table.ot tr.u th{font-weight:normal}"
    "table.ot tr.rule td{height:0.19cm}"
    ".tt1{font-size:13.15pt;font-weight:bold;line-height:0.6cm}.tt2{font-size:10pt;line-height:0.6cm}"
    ".tt3{font-size:7.68pt;font-weight:bold;line-height:0.6cm}"
    ".cl{font-weight:bold;line-height:0.38cm}"
    ".cap{font-size:8pt}"
    ".gfx svg{display:block;overflow:visible}"
    ".gfx text{font-family:\"DejaVu Sans\",\"Liberation Sans\",Arial,sans-serif;white-space:pre}"
    ".oli-note{color:#a00000;background:#fff0f0;border:1px solid #e0a0a0;font-size:8pt;line-height:1.3;"
    "padding:0.05cm 0.15cm;margin:0.05cm 0;white-space:pre-wrap}"
    "@media print{html{background:none}main.page{width:auto;margin:0;padding:0;box-shadow:none}"
    "nav.toc{display:none}.pb{border:0}}";

std::string Folder_Of(const char* path) {
  std::string p = path ? path : "";
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

// The page before and after the body.
std::string Page_Head(const Doc& d, const char* name) {
  std::string title = d.title;
  if (title.empty()) title = Html_Cp850(name ? name : "");
  std::string out = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"/>"
                    "<meta name=\"generator\" content=\"jointcalc oliview\"/><title>" +
                    title + "</title><style>" + kStyleSheet + "</style></head><body>";
  out += Toc_Html(d);
  out += "<main class=\"page\">";
  return out;
}

const char kPageTail[] = "</main></body></html>\n";

// Renders the document into d.out (the body of the page, from its first lane
// to the last); the head comes from Page_Head afterwards.
OliViewReport Render_Body(Doc& d, const std::string& bytes, const std::string& base_folder) {
  d.frames.push_back(Frame());
  d.out.s += "<div class=\"lane\">";

  Reader r;
  r.data = bytes.data();
  r.size = bytes.size();
  r.last_unterminated = !bytes.empty() && bytes.back() != '\n';
  bool any_text = false;
  std::string line;
  while (Next_Line(r, &line)) {
    if (Trim(line).empty()) continue;
    any_text = true;
    size_t no = r.Line_No();
    if (line == "#SHOWPARA") {
      d.recognised = true;
      Read_Paragraph(d, r);
    } else if (line == "#SHOWTABLE") {
      d.recognised = true;
      Read_Table(d, r);
    } else if (line == "#SHOWGRAFIC") {
      d.recognised = true;
      Read_Graphic(d, r, base_folder);
    } else if (line == "#NEWPAGE") {
      d.recognised = true;
      Page_Break(d);
    } else if (line == "#CONTENTS") {
      d.recognised = true;
      Read_Contents(d, r);
    } else if (Is_Record_Line(line)) {
      Layout_Record(d, line, no);
    } else if (line == "#END_OF_TEXT") {
      Note(d, no, "Blockende ohne Block", std::string_view());
    } else if (line[0] == '#') {
      Note(d, no, "Unbekannter Block", line);
    } else {
      Note(d, no, "Zeile außerhalb eines Blocks", line);
    }
  }
  if (r.last_unterminated) Mark_Truncated(d, r);
  if (d.truncated) {
    std::string text = "Das Dokument endet unvollständig (abgeschnitten nach Zeile " +
                       std::to_string(d.truncated_line) + ")";
    Note(d, 0, text, std::string_view());
    --d.notes;  // counted as the truncation, not as a further note
    d.first_message = text;
  }
  const char* empty = "Das Dokument ist leer";
  if (!any_text) {
    Note(d, 0, empty, std::string_view());
    --d.notes;  // the status says it
    d.first_message = empty;
  }
  if (any_text && !d.recognised) {
    Note(d, 0, "Die Datei ist kein lesbares Druckdokument", std::string_view());
    d.first_message = "Die Datei ist kein lesbares Druckdokument";
  }
  if (d.notes > d.notes_shown) {
    Place_Marker(d, "<div class=\"blk oli-note\">" +
                        Html_Cp850("weitere " + std::to_string(d.notes - d.notes_shown) + " Hinweise") + "</div>");
  }
  while (d.frames.size() > 1) Pop_Frame(d);
  Flush_Pending_Spacer(d);
  Settle(d);
  d.out.s += "</div>";

  OliViewReport rep;
  rep.truncated = d.truncated;
  rep.notes = d.notes;
  rep.message = d.first_message;
  rep.title = d.title_text;
  if (!any_text) rep.status = OLIVIEW_EMPTY;
  else if (!d.recognised) rep.status = OLIVIEW_DAMAGED;
  else if (d.truncated) rep.status = OLIVIEW_TRUNCATED;
  else if (d.notes) rep.status = OLIVIEW_DAMAGED;
  return rep;
}

bool Write_All(int fd, const char* data, size_t n, int* error) {
  while (n > 0) {
    ssize_t w = write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      *error = w < 0 ? errno : ENOSPC;
      return false;
    }
    data += w;
    n -= size_t(w);
  }
  return true;
}

// Copies the whole of `from` (read from its start) to the end of `to`.
bool Copy_Fd(int from, int to, int* error) {
  if (lseek(from, 0, SEEK_SET) != 0) {
    *error = errno;
    return false;
  }
  std::vector<char> buf(size_t(1) << 20);
  for (;;) {
    ssize_t n = read(from, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = errno;
      return false;
    }
    if (n == 0) return true;
    if (!Write_All(to, buf.data(), size_t(n), error)) return false;
  }
}

// The template of a temporary file beside the target.
std::string Temp_Beside(const std::string& target) { return target + ".XXXXXX"; }

OliViewReport Failure(int status, const char* message, const std::string& path, int error) {
  OliViewReport fail;
  fail.status = status;
  fail.message = message;
  fail.path = path;
  fail.error = error;
  return fail;
}

}  // namespace

void OliView_Set_Path_Map(OliViewPathMap map) { s_path_map = map ? map : &Same_Path; }

unsigned OliView_Created_Mode(void) {
  mode_t mask = umask(0);
  umask(mask);
  return unsigned(0666 & ~mask);
}

int OliView_Render(const std::string& bytes, const char* name, std::string* html, OliViewReport* report) {
  Doc d;
  d.out.s.reserve(bytes.size() * 2 + 8192);
  OliViewReport rep = Render_Body(d, bytes, std::string());
  if (html) {
    std::string head = Page_Head(d, name);
    html->clear();
    html->reserve(head.size() + d.out.s.size() + sizeof kPageTail);
    *html += head;
    *html += d.out.s;
    *html += kPageTail;
  }
  if (report) *report = rep;
  return rep.status;
}

int OliView_Render_File(const char* oli_path, const char* html_path, OliViewReport* report) {
  OliViewReport fail;
  char mapped[4096];
  auto give = [&](const OliViewReport& rep) {
    if (report) *report = rep;
    return rep.status;
  };
  if (!oli_path || !html_path || !*html_path || !Map_Path(oli_path, mapped, sizeof mapped))
    return give(Failure(OLIVIEW_UNREADABLE, "Kein Dokument angegeben", oli_path ? oli_path : "", 0));
  // Opened without waiting: a pipe under the name is refused, not read.
  int in = open(mapped, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return give(Failure(OLIVIEW_UNREADABLE, "Das Dokument kann nicht gelesen werden", mapped, errno));
  struct stat sb;
  if (fstat(in, &sb) != 0) {
    int error = errno;
    close(in);
    return give(Failure(OLIVIEW_UNREADABLE, "Das Dokument kann nicht gelesen werden", mapped, error));
  }
  if (!S_ISREG(sb.st_mode)) {
    close(in);
    if (S_ISDIR(sb.st_mode))
      return give(Failure(OLIVIEW_UNREADABLE, "Das Dokument kann nicht gelesen werden", mapped, EISDIR));
    return give(Failure(OLIVIEW_UNREADABLE, "Das Dokument ist keine gewöhnliche Datei", mapped, 0));
  }
  if (size_t(sb.st_size) > kMaxFileBytes) {
    close(in);
    return give(Failure(OLIVIEW_UNREADABLE, "Das Dokument ist zu groß", mapped, EFBIG));
  }
  std::string bytes;
  bytes.resize(size_t(sb.st_size));
  size_t got = 0;
  int read_error = 0;
  while (got < bytes.size()) {
    ssize_t n = read(in, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read_error = errno;
    if (n <= 0) break;
    got += size_t(n);
  }
  // A file that grew while it was read is taken as it was measured.
  bytes.resize(got);
  close(in);
  if (read_error) return give(Failure(OLIVIEW_UNREADABLE, "Lesefehler im Dokument", mapped, read_error));

  // The page replaces an older one only once it is written completely; its
  // body waits in a nameless file of the same folder while the contents are
  // gathered.
  std::string target = html_path;
  std::string body_name = Temp_Beside(target), page_name = Temp_Beside(target);
  int body = mkstemp(body_name.data());
  if (body < 0) return give(Failure(OLIVIEW_UNWRITABLE, "Die Seite kann nicht geschrieben werden", target, errno));
  unlink(body_name.c_str());
  const char* slash = std::strrchr(mapped, '/');
  Doc d;
  d.out.fd = body;
  OliViewReport rep = Render_Body(d, bytes, Folder_Of(mapped));
  std::string().swap(bytes);
  d.out.Flush();
  int error = d.out.error;
  bool ok = !d.out.failed;
  int page = ok ? mkstemp(page_name.data()) : -1;
  if (ok && page < 0) {
    ok = false;
    error = errno;
  }
  if (ok) {
    std::string head = Page_Head(d, slash ? slash + 1 : mapped);
    ok = Write_All(page, head.data(), head.size(), &error) && Copy_Fd(body, page, &error) &&
         Write_All(page, kPageTail, sizeof kPageTail - 1, &error);
    if (ok && fchmod(page, mode_t(OliView_Created_Mode())) != 0) ok = false, error = errno;
  }
  close(body);
  if (page >= 0) {
    if (close(page) != 0 && ok) ok = false, error = errno;
    if (ok && std::rename(page_name.c_str(), target.c_str()) != 0) ok = false, error = errno;
    if (!ok) unlink(page_name.c_str());
  }
  if (!ok) return give(Failure(OLIVIEW_UNWRITABLE, "Die Seite kann nicht geschrieben werden", target, error));
  return give(rep);
}

const char* OliView_Status_Text(int status) {
  switch (status) {
    case OLIVIEW_OK: return "vollständig";
    case OLIVIEW_UNREADABLE: return "nicht lesbar";
    case OLIVIEW_TRUNCATED: return "abgeschnitten";
    case OLIVIEW_EMPTY: return "leer";
    case OLIVIEW_UNWRITABLE: return "nicht geschrieben";
    default: return "beschädigt";
  }
}
