// Printout renderer: reads an OLI document block by block and writes one HTML
// page. The page is built as a tree of lanes (flows of blocks), bands (lanes
// laid over each other, for content side by side after a stored position) and
// keep groups (reserved space that must not be split by a page break), so that
// the browser works out every height itself.

#include "render/olirender.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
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

void Put_Code_Point(std::string& out, char32_t cp) {
  switch (cp) {
    case U'&': out += "&amp;"; return;
    case U'<': out += "&lt;"; return;
    case U'>': out += "&gt;"; return;
    case U'"': out += "&quot;"; return;
    default: break;
  }
  // Control bytes have no place in a page; they only come from broken files.
  if ((cp < 0x20 && cp != U'\t') || cp == 0x7F) cp = U'\uFFFD';
  Append_Utf8(out, cp);
}

// Document text (code page 850, document font) as escaped UTF-8.
void Put_Doc_Text(std::string& out, std::string_view text) {
  for (unsigned char c : text) Put_Code_Point(out, Doc_Code_Point(c));
}

// Plain code page 850 (our own texts and raw bytes) as escaped UTF-8.
std::string Html_Cp850(std::string_view text) {
  std::string out;
  for (unsigned char c : text) Put_Code_Point(out, Cp850_Code_Point(c));
  return out;
}

std::string Num(double v) {
  if (!std::isfinite(v)) v = 0;
  if (std::fabs(v) < 5e-5) v = 0;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s(buf);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string Hex_Color(int rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xFFFFFF);
  return buf;
}

int Clamp_Byte(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5); }

// ---------------------------------------------------------------------------
// Numbers and words of record lines (C locale, independent of setlocale).

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) w.push_back(s.substr(i, j - i));
    i = j;
  }
  return w;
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
  for (std::string_view w : Words(line)) {
    double d = 0;
    if (!To_Double(w, &d)) return false;
    out->push_back(d);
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
  std::string text;  // code page 850
  Art art;
};

struct Line_Markup {
  std::vector<Token> tokens;
  bool heading = false;  // the line carries the numbered-heading marker
};

void Parse_Group(std::string_view body, Style& st, Line_Markup& out) {
  if (!body.empty() && body[0] == 'C') {
    std::vector<double> v;
    if (!Numbers(body.substr(1), &v) || v.empty()) return;
    if (v[0] == 768) {
      st.color = -1;
    } else if (v.size() >= 4 && v[0] == 1) {
      st.color = Clamp_Byte(v[1]) << 16 | Clamp_Byte(v[2]) << 8 | Clamp_Byte(v[3]);
    }
    return;
  }
  if (body.size() >= 2 && static_cast<unsigned char>(body[0]) == CP_OLI_ESCAPE && (body[1] == 'L' || body[1] == 'R')) {
    std::vector<double> v;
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

// Splits one text line into styled text, tab jumps and cell drawings. The
// style carries over from line to line; emphasis and the underlined sub-title
// end with the line.
Line_Markup Scan_Line(const std::string& line, Style& st, bool plain) {
  Line_Markup out;
  auto add_text = [&](char c) {
    if (out.tokens.empty() || out.tokens.back().kind != TOK_TEXT || !(out.tokens.back().st == st)) {
      Token t;
      t.st = st;
      out.tokens.push_back(t);
    }
    out.tokens.back().text += c;
  };
  const char* p = line.c_str();
  size_t n = line.size();
  for (size_t i = 0; i < n;) {
    size_t m = plain ? 0 : Oli_Markup_Length(p + i);
    if (m == 0) {
      add_text(p[i]);
      ++i;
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
  return out;
}

void Open_Wrappers(std::string& out, const Style& st) {
  if (st.color >= 0) out += "<span style=\"color:" + Hex_Color(st.color) + "\">";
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
std::string Fill_Value(Fill_Defs& d, int pattern, int rgb) {
  if (pattern > 64) pattern &= 0xFF;
  if (pattern == 0) return "#ffffff";
  if (pattern >= 1 && pattern <= 9) return Hex_Color(Mix_White(rgb, pattern / 10.0));
  if (pattern < 0) return "#ffffff";
  if (pattern == 10 || pattern == 55 || pattern >= 64) return Hex_Color(rgb);
  long long key = (long long)pattern << 24 | rgb;
  auto it = d.ids.find(key);
  if (it != d.ids.end()) return "url(#" + it->second + ")";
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
  return "url(#" + id + ")";
}

// ---------------------------------------------------------------------------
// The page tree.

enum NodeKind { NODE_LANE, NODE_BAND, NODE_KEEP, NODE_LEAF };

struct Node {
  NodeKind kind = NODE_LEAF;
  std::string html;  // a leaf's element, or the style of a band
  std::vector<Node*> kids;
};

struct Frame {
  Node* lane = nullptr;
  Node* owner = nullptr;  // the band or keep group this lane belongs to; null for the page
  double need = 0, have = 0;  // keep groups: reserved and placed height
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

struct Reader {
  std::vector<std::string> lines;
  size_t pos = 0;
  bool last_unterminated = false;
  bool At_End() const { return pos >= lines.size(); }
  size_t Line_No() const { return pos; }  // 1-based number of the line read last
};

struct Doc {
  std::vector<std::unique_ptr<Node>> arena;
  Node* root = nullptr;
  std::vector<Frame> frames;
  double pending = 0;  // vertical move waiting for the next block, cm
  double left = 0, right = 0;
  double before_left = 0, before_right = 0;  // margins before the last non-negative set
  std::vector<std::pair<double, double>> margin_stack;
  Node* slot[10] = {};
  Node* last_store = nullptr;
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
};

Node* New_Node(Doc& d, NodeKind kind) {
  d.arena.push_back(std::make_unique<Node>());
  d.arena.back()->kind = kind;
  return d.arena.back().get();
}

Frame& Top(Doc& d) { return d.frames.back(); }

void Append(Doc& d, Node* n) { Top(d).lane->kids.push_back(n); }

void Flush_Pending_Spacer(Doc& d, Node* lane) {
  if (d.pending > 0.0005) {
    Node* s = New_Node(d, NODE_LEAF);
    s->html = "<div class=\"mv\" style=\"height:" + Num(d.pending) + "cm\"></div>";
    lane->kids.push_back(s);
  }
  d.pending = 0;
}

// Ends the innermost frame. A band's lane keeps its trailing space, so that the
// band reaches down to the lowest content written in it; a keep group hands its
// pending move on to the flow around it.
void Pop_Frame(Doc& d) {
  if (d.frames.size() <= 1) return;
  Frame f = d.frames.back();
  if (f.owner && f.owner->kind == NODE_BAND) Flush_Pending_Spacer(d, f.lane);
  d.frames.pop_back();
}

void Close_Satisfied_Keeps(Doc& d) {
  while (d.frames.size() > 1 && Top(d).owner && Top(d).owner->kind == NODE_KEEP && Top(d).have >= Top(d).need - 1e-9)
    Pop_Frame(d);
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
void Place(Doc& d, std::string html, double height, double slack) {
  Node* n = New_Node(d, NODE_LEAF);
  n->html = std::move(html);
  Append(d, n);
  d.pending = slack;
  d.content = true;
  for (Frame& f : d.frames)
    if (f.owner && f.owner->kind == NODE_KEEP) f.have += height + slack;
  Close_Satisfied_Keeps(d);
}

void Place_Marker(Doc& d, std::string html) {
  Node* n = New_Node(d, NODE_LEAF);
  n->html = std::move(html);
  Append(d, n);
}

// A band or keep group with its first lane at the current place; what follows
// goes into that lane.
Node* Open_Frame(Doc& d, NodeKind kind, double need) {
  Node* owner = New_Node(d, kind);
  Node* lane = New_Node(d, NODE_LANE);
  owner->kids.push_back(lane);
  Append(d, owner);
  Frame f;
  f.lane = lane;
  f.owner = owner;
  f.need = need;
  d.frames.push_back(f);
  return owner;
}

void Open_Keep(Doc& d, double need) {
  if (need <= 0.0005) return;
  if (d.frames.size() > 1 && Top(d).owner && Top(d).owner->kind == NODE_KEEP && Top(d).lane->kids.empty()) {
    Top(d).need = std::max(Top(d).need, need);
    return;
  }
  if (d.frames.size() >= size_t(kMaxNesting)) return;
  Open_Frame(d, NODE_KEEP, need);
}

void Store_Position(Doc& d, long slot) {
  if (slot < 0 || slot > 9) return;
  if (d.frames.size() >= size_t(kMaxNesting)) {
    d.slot[slot] = nullptr;
    return;
  }
  Node* band = Open_Frame(d, NODE_BAND, 0);
  if (std::fabs(d.pending) > 0.0005) band->html = "margin-top:" + Num(d.pending) + "cm";
  d.pending = 0;
  d.slot[slot] = band;
  d.last_store = band;
}

int Frame_Of(const Doc& d, const Node* owner) {
  for (size_t i = d.frames.size(); i-- > 1;)
    if (d.frames[i].owner == owner) return int(i);
  return -1;
}

// Back to a stored position: what follows is laid over what came after the
// store, in a new lane of the same band.
void Restore_Position(Doc& d, long slot) {
  if (slot < 0 || slot > 9 || !d.slot[slot]) return;
  Node* band = d.slot[slot];
  int j = Frame_Of(d, band);
  if (j < 0) {
    // A band already ended may take another lane while nothing follows it.
    Node* lane_of_band = Top(d).lane;
    if (lane_of_band->kids.empty() || lane_of_band->kids.back() != band) return;
    if (d.frames.size() >= size_t(kMaxNesting)) return;
    Node* lane = New_Node(d, NODE_LANE);
    band->kids.push_back(lane);
    Frame f;
    f.lane = lane;
    f.owner = band;
    d.frames.push_back(f);
    d.pending = 0;
    return;
  }
  while (int(d.frames.size()) - 1 > j) Pop_Frame(d);
  Flush_Pending_Spacer(d, Top(d).lane);
  Node* lane = New_Node(d, NODE_LANE);
  band->kids.push_back(lane);
  Top(d).lane = lane;
  d.pending = 0;
}

// Mode 4: below the lowest content since the last store (the end of a band).
void Move_Below_Band(Doc& d, double cm) {
  int j = d.last_store ? Frame_Of(d, d.last_store) : -1;
  d.last_store = nullptr;
  if (j < 0) {
    d.pending = std::max(d.pending, 0.0) + cm;
    return;
  }
  while (int(d.frames.size()) > j) Pop_Frame(d);
  d.pending = cm;
}

void Page_Break(Doc& d) {
  while (d.frames.size() > 1 && Top(d).owner && Top(d).owner->kind == NODE_KEEP) Pop_Frame(d);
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
  *line = r.lines[r.pos++];
  return true;
}

void Unread(Reader& r) {
  if (r.pos > 0) --r.pos;
}

void Mark_Truncated(Doc& d, const Reader& r) {
  if (!d.truncated) d.truncated_line = r.lines.size();
  d.truncated = 1;
}

// ---------------------------------------------------------------------------
// Layout records.

bool Is_Record_Line(std::string_view line) {
  return Starts_With(line, "#OLI_") || Starts_With(line, "#SETFLAGS") || Starts_With(line, "#SETYPOS") ||
         Starts_With(line, "#SETMARGINS");
}

std::string Bookmark_Html(std::string_view text) {
  Style st;
  Line_Markup m = Scan_Line(std::string(text), st, false);
  std::string out;
  for (const Token& t : m.tokens)
    if (t.kind == TOK_TEXT) Put_Run(out, t.st, t.text);
  return out;
}

void Bookmark(Doc& d, long kind, bool has_text, std::string_view text) {
  if (kind == OLI_BOOKMARK_OPEN_LEVEL || (kind == OLI_BOOKMARK_HEADING && has_text && !Trim(text).empty())) {
    TocEntry e;
    e.depth = d.toc_depth;
    e.html = Bookmark_Html(text);
    e.id = "bm" + std::to_string(++d.anchors);
    e.combination = d.next_combination && kind == OLI_BOOKMARK_OPEN_LEVEL;
    if (kind == OLI_BOOKMARK_OPEN_LEVEL) d.next_combination = false;
    Place_Marker(d, "<div class=\"anchor\" id=\"" + e.id + "\"></div>");
    d.toc.push_back(e);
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
  std::vector<std::string_view> w = Words(line);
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
    std::string_view s = Trim(t.text);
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

std::string Art_Svg(const std::vector<const Art*>& arts) {
  if (arts.empty()) return std::string();
  std::string s = "<svg class=\"art\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"none\">";
  for (const Art* a : arts) {
    std::string color = a->color >= 0 ? Hex_Color(a->color) : "#000000";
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
      s += "<line x1=\"" + Num(ax) + "\" y1=\"" + Num(ay) + "\" x2=\"" + Num(bx) + "\" y2=\"" + Num(by) +
           "\" stroke=\"" + color + "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>";
    } else {
      int pattern = a->n > 0 ? int(a->v[0]) & 0xFF : 0;
      double xa = 0, xb = 100, ya = 15, yb = 85;
      if (p >= 0 && q >= 0) xa = f(std::min(p, q)), xb = f(std::max(p, q));
      if (x1 >= 0 && y1 >= 0 && x1 <= 1 && y1 <= 1 && std::fabs(x1 - y1) > 1e-6)
        ya = f(std::min(x1, y1)), yb = f(std::max(x1, y1));
      if (p < 0 && q < 0) ya = 0, yb = 100;
      int rgb = a->color >= 0 ? a->color : 0x808080;
      std::string fill = pattern == 0 ? "#ffffff" : Hex_Color(pattern < 10 ? Mix_White(rgb, pattern / 10.0) : rgb);
      s += "<rect x=\"" + Num(xa) + "\" y=\"" + Num(ya) + "\" width=\"" + Num(xb - xa) + "\" height=\"" +
           Num(yb - ya) + "\" fill=\"" + fill + "\"/>";
    }
  }
  s += "</svg>";
  return s;
}

// One text line of a paragraph block.
std::string Para_Line(const ParaFormat& f, Style& st, const std::string& text, bool plain) {
  Line_Markup m = Scan_Line(text, st, plain);
  std::vector<const Art*> arts;
  bool tabs = false;
  for (const Token& t : m.tokens) {
    if (t.kind == TOK_ART) arts.push_back(&t.art);
    if (t.kind == TOK_TAB) tabs = true;
  }
  std::string tag = "div";
  if (m.heading) tag = "h" + std::to_string(Heading_Level(m, f.mode));
  std::string out = "<" + tag + " class=\"l";
  if (tabs) out += " tl";
  out += "\"";
  if (tabs && std::fabs(f.second) > 0.0005) out += " style=\"margin-left:" + Num(-f.second) + "cm;text-indent:0\"";
  out += ">";
  if (!tabs) {
    for (const Token& t : m.tokens)
      if (t.kind == TOK_TEXT) Put_Run(out, t.st, t.text);
  } else {
    // Each piece after a tab jump starts at the next stop; a longer piece
    // pushes the rest to the right instead of overwriting it.
    std::vector<std::string> pieces(1);
    for (const Token& t : m.tokens) {
      if (t.kind == TOK_TAB) pieces.emplace_back();
      if (t.kind == TOK_TEXT) Put_Run(pieces.back(), t.st, t.text);
    }
    double pos = f.left;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i + 1 < pieces.size()) {
        double next = Next_Stop(f, pos);
        out += "<span class=\"tc\" style=\"min-width:" + Num(next - pos) + "cm\">" + pieces[i] + "</span>";
        pos = next;
      } else {
        out += "<span class=\"tc\">" + pieces[i] + "</span>";
      }
    }
  }
  out += Art_Svg(arts);
  out += "</" + tag + ">";
  return out;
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
  std::string html = "<div class=\"" + cls + "\"";
  if (!style.empty()) html += " style=\"" + style + "\"";
  html += ">" + b.lines + "</div>";
  Place(d, html, b.count * line_cm, 0);
  b.lines.clear();
  b.count = 0;
}

// Reads a paragraph header up to its end line "-1". False only at the end of
// the file; a header it cannot read is noted and skipped.
bool Para_Header(Doc& d, Reader& r, ParaFormat* f) {
  *f = ParaFormat();
  std::string line;
  std::vector<double> v;
  size_t start = r.pos + 1;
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
    std::vector<std::string_view> w = Words(line);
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
        std::vector<double> v;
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
    b.lines += Para_Line(b.f, b.st, std::string(text), false);
    ++b.count;
  }
}

// ---------------------------------------------------------------------------
// Table blocks.

struct TableCell {
  std::string html;
  std::vector<const Art*> arts;
  bool has_text = false;
};

// Cuts one row into cells at the column positions (printed characters, markup
// not counted) and writes it.
std::string Table_Row(const std::vector<int>& bounds, Style& st, const std::string& text, bool plain, bool head) {
  Line_Markup m = Scan_Line(text, st, plain);
  std::vector<TableCell> cells(bounds.size() + 1);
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
    size_t from = 0;
    while (from < t.text.size()) {
      while (cell < bounds.size() && pos >= bounds[cell]) ++cell;
      size_t take = t.text.size() - from;
      if (cell < bounds.size()) take = std::min(take, size_t(bounds[cell] - pos));
      std::string_view piece(t.text.data() + from, take);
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
    return "<tr class=\"rule\"><td colspan=\"" + std::to_string(cells.size()) + "\">" + Art_Svg(all) + "</td></tr>";
  }
  std::string out = "<tr>";
  const char* tag = head ? "th" : "td";
  for (size_t i = 0; i < cells.size(); ++i) {
    std::string html = cells[i].html;
    if (i + 1 == cells.size()) {
      // Trailing blanks of the last cell are padding only.
      while (html.size() && html.back() == ' ') html.pop_back();
    }
    out += std::string("<") + tag + ">" + html + Art_Svg(cells[i].arts) + "</" + tag + ">";
  }
  out += "</tr>";
  return out;
}

// Whether rows and an end line follow a table whose column line announces none.
bool Rows_Follow(const Reader& r) {
  size_t i = r.pos;
  if (i >= r.lines.size() || r.lines[i].empty() || r.lines[i][0] == '#') return false;
  for (; i < r.lines.size(); ++i) {
    const std::string& l = r.lines[i];
    if (l.empty()) return false;
    if (l[0] == '#') return l == "#END_OF_TEXT";
  }
  return false;
}

void Read_Table(Doc& d, Reader& r) {
  std::string line;
  std::vector<double> v;
  size_t start = r.pos;
  std::string style = Block_Style(d, 0);
  bool keep_whole = !(d.flags_set && !(d.flags & 0x100));
  bool plain = d.conversion != 0;
  std::string titles;
  double height = 0;
  auto truncated = [&]() {
    Mark_Truncated(d, r);
  };
  // Title lines of the three kinds: main title, heading, title.
  long groups[3] = {0, 0, 0};
  if (!Next_Line(r, &line)) return truncated();
  {
    std::vector<std::string_view> w = Words(line);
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
      Line_Markup m = Scan_Line(std::string(Strip_Record_Blank(line)), title_style, plain);
      std::string html;
      for (const Token& t : m.tokens)
        if (t.kind == TOK_TEXT) Put_Run(html, t.st, t.text);
      titles += "<div class=\"tt" + std::to_string(g + 1) + "\">" + html + "</div>";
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
    head_rows = std::clamp(long(v[0]), 0L, 100L);
    unit_rows = std::clamp(long(v[1]), 0L, 100L);
    long k = v.size() >= 5 ? std::clamp(long(v[4]), 0L, 200L) : 0;
    rows = !(v[2] == 0 && v[3] == 0) || Rows_Follow(r);
    if (k > 0) {
      if (r.At_End()) return truncated();
      std::vector<double> pos;
      if (Numbers(r.lines[r.pos], &pos) && !pos.empty()) {
        ++r.pos;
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
  if (rows) {
    Style st;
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
      std::string row = Table_Row(bounds, st, std::string(Strip_Record_Blank(line)), plain, head);
      if (head && row_count >= head_rows && Starts_With(row, "<tr>")) row.insert(3, " class=\"u\"");
      body += row;
      ++row_count;
      height += kLine;
    }
  }
  std::string html = "<div class=\"blk tbl";
  if (keep_whole) html += " whole";
  html += "\"";
  if (!style.empty()) html += " style=\"" + style + "\"";
  html += " data-line=\"" + std::to_string(start) + "\">" + titles;
  if (row_count) html += "<table class=\"ot\"><tbody>" + body + "</tbody></table>";
  html += "</div>";
  Place(d, html, height, kTableSlack);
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
  double PX(double X) const { return sx * (X - x1); }
  double PY(double Y) const { return sy * (y2 - Y); }
  void Extent(double x, double y) {
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
};

std::string Stroke_Attrs(const Gfx& g) {
  std::string s = " stroke=\"" + Hex_Color(g.st.line_rgb) + "\" stroke-width=\"" + Num(g.st.width) + "\"";
  if (!g.st.dash.empty()) {
    s += " stroke-dasharray=\"";
    for (size_t i = 0; i < g.st.dash.size(); ++i) s += (i ? " " : "") + Num(std::max(g.st.dash[i], 0.001));
    s += "\"";
  }
  return s;
}

void Gfx_Line(Gfx& g, double X1, double Y1, double X2, double Y2) {
  double a = g.PX(X1), b = g.PY(Y1), c = g.PX(X2), e = g.PY(Y2);
  g.Extent(a, b), g.Extent(c, e);
  g.body += "<line x1=\"" + Num(a) + "\" y1=\"" + Num(b) + "\" x2=\"" + Num(c) + "\" y2=\"" + Num(e) + "\"" +
            Stroke_Attrs(g) + "/>";
}

void Gfx_Polygon(Gfx& g, const std::vector<double>& xy) {
  std::string pts;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    double a = g.PX(xy[i]), b = g.PY(xy[i + 1]);
    g.Extent(a, b);
    if (!pts.empty()) pts += ' ';
    pts += Num(a) + "," + Num(b);
  }
  g.body += "<polygon points=\"" + pts + "\" fill=\"" + Fill_Value(g.defs, g.st.pattern, g.st.fill_rgb) + "\"/>";
}

void Gfx_Rect(Gfx& g, double X1, double Y1, double X2, double Y2) {
  double a = g.PX(X1), b = g.PY(Y1), c = g.PX(X2), e = g.PY(Y2);
  double x = std::min(a, c), y = std::min(b, e), w = std::fabs(c - a), h = std::fabs(e - b);
  g.Extent(x, y), g.Extent(x + w, y + h);
  g.body += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
            "\" fill=\"" + Fill_Value(g.defs, g.st.pattern, g.st.fill_rgb) + "\"/>";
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
  std::string s = "<text x=\"" + Num(x) + "\" y=\"" + Num(y + dy) + "\" font-size=\"" + Num(size) + "\"";
  if (h == 2 || h == 4) s += std::string(" text-anchor=\"") + anchor + "\"";
  if (std::fabs(angle) > 0.01) s += " transform=\"rotate(" + Num(-angle) + " " + Num(x) + " " + Num(y) + ")\"";
  s += " fill=\"" + Hex_Color(g.st.line_rgb) + "\">";
  Style st;
  Line_Markup m = Scan_Line(std::string(text), st, false);
  for (const Token& t : m.tokens) {
    if (t.kind == TOK_TAB) {
      s += "<tspan> </tspan>";
      continue;
    }
    if (t.kind != TOK_TEXT || t.text.empty()) continue;
    s += "<tspan";
    if (t.st.bold || t.st.emph || t.st.verdict) s += " font-weight=\"bold\"";
    if (t.st.under || t.st.subtitle) s += " text-decoration=\"underline\"";
    if (t.st.color >= 0) s += " fill=\"" + Hex_Color(t.st.color) + "\"";
    if (t.st.script) s += std::string(" font-size=\"70%\" baseline-shift=\"") + (t.st.script == 1 ? "sub" : "super") + "\"";
    else if (t.st.small) s += " font-size=\"80%\"";
    s += ">";
    Put_Doc_Text(s, t.text);
    s += "</tspan>";
  }
  s += "</text>";
  g.body += s;
}

std::string Base64(const std::string& bytes) {
  static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = unsigned((unsigned char)bytes[i]) << 16 | unsigned((unsigned char)bytes[i + 1]) << 8 |
                 unsigned((unsigned char)bytes[i + 2]);
    out += k[v >> 18], out += k[v >> 12 & 63], out += k[v >> 6 & 63], out += k[v & 63];
  }
  if (i + 1 == bytes.size()) {
    unsigned v = unsigned((unsigned char)bytes[i]) << 16;
    out += k[v >> 18], out += k[v >> 12 & 63], out += "==";
  } else if (i + 2 == bytes.size()) {
    unsigned v = unsigned((unsigned char)bytes[i]) << 16 | unsigned((unsigned char)bytes[i + 1]) << 8;
    out += k[v >> 18], out += k[v >> 12 & 63], out += k[v >> 6 & 63], out += '=';
  }
  return out;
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

bool Read_Small_File(const std::string& path, std::string* bytes) {
  char mapped[4096];
  if (!Map_Path(path.c_str(), mapped, sizeof mapped)) return false;
  FILE* f = std::fopen(mapped, "rb");
  if (!f) return false;
  bytes->clear();
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    bytes->append(buf, n);
    if (bytes->size() > (size_t(32) << 20)) break;
  }
  std::fclose(f);
  return true;
}

// A picture of the installation: "%FONT%" names the program's font folder,
// which holds pictures of the maker's own format; a picture a page can show
// is embedded, any other gets a framed place with its name.
void Gfx_Picture(Gfx& g, double X, double Y, double w, double h, std::string name, const std::string* data) {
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
  if (data) {
    have = !type.empty();
    bytes = *data;
  } else if (!type.empty()) {
    std::string path = name;
    const std::string marker = "%FONT%";
    size_t at = path.find(marker);
    if (at != std::string::npos) {
      const char* folder = std::getenv("DATA");
      path.replace(at, marker.size(), folder ? folder : ".");
    }
    for (char& c : path) c = c == '\\' ? '/' : c;
    if (!path.empty() && path[0] != '/') path = g.base_folder + path;
    have = Read_Small_File(path, &bytes);
  }
  if (w <= 0.01 || h <= 0.01) {
    // Without a stated size the picture fills the block from its corner.
    w = std::max(0.5, std::fabs(g.x2 - g.x1) - x);
    h = std::max(0.5, std::fabs(g.y2 - g.y1) - y);
  }
  g.Extent(x, y), g.Extent(x + w, y + h);
  if (have) {
    g.body += "<image x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
              "\" href=\"data:" + type + ";base64," + Base64(bytes) + "\"/>";
    return;
  }
  g.body += "<g class=\"pic\"><rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
            Num(h) + "\" fill=\"none\" stroke=\"#999999\" stroke-width=\"0.01\" stroke-dasharray=\"0.1 0.05\"/>";
  g.body += "<text x=\"" + Num(x + w / 2) + "\" y=\"" + Num(y + h / 2) +
            "\" font-size=\"0.2\" text-anchor=\"middle\" fill=\"#999999\">";
  Put_Doc_Text(g.body, base);
  g.body += "</text></g>";
}

void Gfx_Note(Gfx& g, size_t line_no, const char* what, std::string_view raw) {
  std::string n = "Zeile " + std::to_string(line_no) + ": " + what;
  if (!raw.empty()) n += std::string(": ") + CP_STRING_OPEN_STR + std::string(raw.substr(0, 160)) + CP_STRING_CLOSE_STR;
  g.notes.push_back(n);
}

// Reads "{hex...}" picture bytes that follow a picture record.
bool Read_Embedded_Bytes(Reader& r, std::string* bytes, bool* truncated) {
  std::string hex;
  std::string line;
  bool open = false;
  while (Next_Line(r, &line)) {
    for (char c : line) {
      if (!open) {
        if (c == '{') open = true;
        continue;
      }
      if (c == '}') {
        bytes->clear();
        for (size_t i = 0; i + 1 < hex.size(); i += 2) {
          auto nib = [](char h) { return h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; };
          bytes->push_back(char(nib(hex[i]) << 4 | nib(hex[i + 1])));
        }
        return true;
      }
      if (std::isxdigit((unsigned char)c)) hex += c;
    }
    if (!open) return false;
  }
  *truncated = true;
  return false;
}

void Gfx_Record(Reader& r, Gfx& g, const std::string& line, bool* truncated) {
  std::vector<std::string_view> w = Words(line);
  long rec = 0;
  if (w.empty() || !To_Int(w[0], &rec)) {
    Gfx_Note(g, r.Line_No(), "Zeichnungssatz nicht lesbar", line);
    return;
  }
  std::vector<double> v;  // the numbers after the record number, up to a text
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
      if (need(5) && Delimited_Text(line, &text)) Gfx_Text(g, v[0], v[1], int(v[4]), rec == 10 ? g.st.angle : 0, text);
      else if (v.size() >= 5) Gfx_Note(g, r.Line_No(), "Text ohne Begrenzer", line);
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
        long n = long(v[0]);
        if (n < 0 || v[0] != double(n) || size_t(2 * n + 1) > v.size()) {
          Gfx_Note(g, r.Line_No(), "Fläche unvollständig", line);
        } else if (n >= 2) {
          Gfx_Polygon(g, std::vector<double>(v.begin() + 1, v.begin() + 1 + 2 * n));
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
      std::string path = at == std::string::npos ? std::string() : std::string(Trim(line.substr(at)));
      Gfx_Picture(g, v[0], v[1], 0, 0, path, nullptr);
      break;
    }
    case 75: {
      // "75 flags x y [resolution] [scale pair] [size pair] «name»", the bytes
      // in braces on the following lines when the flags hold 0x1000.
      if (!need(3) || !Delimited_Text(line, &text)) {
        if (v.size() >= 3) Gfx_Note(g, r.Line_No(), "Bildsatz nicht lesbar", line);
        break;
      }
      long flags = long(v[0]);
      size_t i = 3;
      if (flags & 0x30) ++i;
      if (flags & 0x1) i += 2;
      double pw = 0, ph = 0;
      if ((flags & 0xE) && i + 1 < v.size()) pw = v[i], ph = v[i + 1];
      std::string name(text);
      if (flags & 0x1000) {
        std::string bytes;
        bool cut = false;
        if (Read_Embedded_Bytes(r, &bytes, &cut)) {
          Gfx_Picture(g, v[1], v[2], pw, ph, name, &bytes);
        } else if (cut) {
          *truncated = true;
        } else {
          Gfx_Note(g, r.Line_No(), "Bilddaten nicht lesbar", std::string_view());
        }
      } else {
        Gfx_Picture(g, v[1], v[2], pw, ph, name, nullptr);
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
        long n = long(v[0]);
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
bool Read_Captions(Reader& r, std::string* captions, bool* bad) {
  std::string line;
  if (!Next_Line(r, &line)) return false;
  std::vector<std::string_view> w = Words(line);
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
    std::string h;
    Put_Doc_Text(h, rest);
    *captions += "<div class=\"cap\">" + h + "</div>";
    return true;
  }
  long total = n[0] + n[1] + n[2];
  for (long i = 0; i < total; ++i) {
    if (!Next_Line(r, &line)) return false;
    Style st;
    Line_Markup m = Scan_Line(std::string(Strip_Record_Blank(line)), st, false);
    std::string h;
    for (const Token& t : m.tokens)
      if (t.kind == TOK_TEXT) Put_Run(h, t.st, t.text);
    *captions += "<div class=\"cap\">" + h + "</div>";
  }
  return true;
}

void Read_Graphic(Doc& d, Reader& r, const std::string& base_folder) {
  Gfx g;
  g.defs.prefix = "g" + std::to_string(++d.graphics);
  g.base_folder = base_folder;
  std::string style = Block_Style(d, 0);
  std::string line;
  std::vector<double> v;
  std::string cap_above, cap_below;
  bool bad = false;
  size_t start = r.pos;
  if (!Read_Captions(r, &cap_above, &bad) || !Read_Captions(r, &cap_below, &bad)) return Mark_Truncated(d, r);
  // The kind, with "-999 flags kind" when the header carries flags.
  long flags = 0, kind = 1;
  if (!Next_Line(r, &line)) return Mark_Truncated(d, r);
  {
    std::vector<std::string_view> w = Words(line);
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
    Gfx_Record(r, g, line, &truncated);
    if (truncated) break;
  }
  double w = std::fabs(g.x2 - g.x1), h = std::fabs(g.y2 - g.y1);
  double vx = 0, vy = 0;
  if ((w < 1e-6 || h < 1e-6) && g.max_x >= g.min_x) {
    // A block without a box takes the room of what it draws.
    vx = std::min(0.0, g.min_x), vy = std::min(0.0, g.min_y);
    w = std::max(w, g.max_x - vx), h = std::max(h, g.max_y - vy);
  }
  w = std::min(w, 1000.0), h = std::min(h, 1000.0);
  std::string html = "<div class=\"blk gfx\"";
  if (!style.empty()) html += " style=\"" + style + "\"";
  html += " data-line=\"" + std::to_string(start) + "\">" + cap_above;
  html += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(w) + "cm\" height=\"" + Num(h) +
          "cm\" viewBox=\"" + Num(vx) + " " + Num(vy) + " " + Num(w) + " " + Num(h) + "\">";
  if (!g.defs.defs.empty()) html += "<defs>" + g.defs.defs + "</defs>";
  html += g.body + "</svg>" + cap_below + "</div>";
  Place(d, html, h, kGraphicSlack);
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

void Serialize(const Node* n, std::string& out) {
  switch (n->kind) {
    case NODE_LEAF: out += n->html; return;
    case NODE_LANE: out += "<div class=\"lane\">"; break;
    case NODE_BAND:
      out += "<div class=\"band\"";
      if (!n->html.empty()) out += " style=\"" + n->html + "\"";
      out += ">";
      break;
    case NODE_KEEP: out += "<div class=\"keep\">"; break;
  }
  for (const Node* k : n->kids) Serialize(k, out);
  out += "</div>";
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

int Render(const std::string& bytes, const char* name, const std::string& base_folder, std::string* html,
           OliViewReport* report) {
  Doc d;
  d.root = New_Node(d, NODE_LANE);
  Frame page;
  page.lane = d.root;
  d.frames.push_back(page);

  Reader r;
  size_t i = 0;
  while (i < bytes.size()) {
    size_t j = bytes.find('\n', i);
    if (j == std::string::npos) {
      r.last_unterminated = true;
      j = bytes.size();
    }
    std::string l = bytes.substr(i, j - i);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.lines.push_back(std::move(l));
    i = j + 1;
  }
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
  if (any_text && !d.recognised) {
    Note(d, 0, "Die Datei ist kein lesbares Druckdokument", std::string_view());
    d.first_message = "Die Datei ist kein lesbares Druckdokument";
  }
  if (d.notes > d.notes_shown) {
    Place_Marker(d, "<div class=\"blk oli-note\">" +
                        Html_Cp850("weitere " + std::to_string(d.notes - d.notes_shown) + " Hinweise") + "</div>");
  }
  while (d.frames.size() > 1) Pop_Frame(d);
  Flush_Pending_Spacer(d, d.root);

  std::string title = d.title;
  if (title.empty()) title = Html_Cp850(name ? name : "");
  std::string out;
  out.reserve(bytes.size() * 2 + 8192);
  out += "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"/>"
         "<meta name=\"generator\" content=\"jointcalc oliview\"/><title>" +
         title + "</title><style>" + kStyleSheet + "</style></head><body>";
  out += Toc_Html(d);
  out += "<main class=\"page\">";
  Serialize(d.root, out);
  out += "</main></body></html>\n";
  *html = std::move(out);

  OliViewReport rep;
  rep.truncated = d.truncated;
  rep.notes = d.notes;
  rep.message = d.first_message;
  rep.title = d.title_text;
  if (any_text && !d.recognised) rep.status = OLIVIEW_DAMAGED;
  else if (d.truncated) rep.status = OLIVIEW_TRUNCATED;
  else if (d.notes) rep.status = OLIVIEW_DAMAGED;
  if (report) *report = rep;
  return rep.status;
}

}  // namespace

void OliView_Set_Path_Map(OliViewPathMap map) { s_path_map = map ? map : &Same_Path; }

int OliView_Render(const std::string& bytes, const char* name, std::string* html, OliViewReport* report) {
  std::string dummy;
  return Render(bytes, name, std::string(), html ? html : &dummy, report);
}

int OliView_Render_File(const char* oli_path, const char* html_path, OliViewReport* report) {
  OliViewReport fail;
  fail.status = OLIVIEW_UNREADABLE;
  char mapped[4096];
  if (!oli_path || !html_path || !Map_Path(oli_path, mapped, sizeof mapped)) {
    fail.message = "Kein Dokument angegeben";
    if (report) *report = fail;
    return fail.status;
  }
  std::string bytes;
  FILE* f = std::fopen(mapped, "rb");
  struct stat sb;
  if (!f || fstat(fileno(f), &sb) != 0 || !S_ISREG(sb.st_mode)) {
    if (f) std::fclose(f);
    fail.message = "Das Dokument kann nicht gelesen werden";
    if (report) *report = fail;
    return fail.status;
  }
  char buf[65536];
  size_t n;
  bool too_big = false;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    bytes.append(buf, n);
    if (bytes.size() > kMaxFileBytes) {
      too_big = true;
      break;
    }
  }
  bool read_error = std::ferror(f) != 0;
  std::fclose(f);
  if (read_error || too_big) {
    fail.message = too_big ? "Das Dokument ist zu groß" : "Lesefehler im Dokument";
    if (report) *report = fail;
    return fail.status;
  }
  const char* slash = std::strrchr(mapped, '/');
  std::string html;
  OliViewReport rep;
  Render(bytes, slash ? slash + 1 : mapped, Folder_Of(mapped), &html, &rep);

  // The page replaces an older one only once it is written completely.
  std::string target = html_path;
  std::string temp = target + ".XXXXXX";
  int fd = mkstemp(temp.data());
  bool ok = fd >= 0;
  if (ok) {
    fchmod(fd, 0644);
    size_t off = 0;
    while (ok && off < html.size()) {
      ssize_t w = write(fd, html.data() + off, html.size() - off);
      if (w <= 0) ok = false;
      else off += size_t(w);
    }
    if (close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) unlink(temp.c_str());
  }
  if (!ok) {
    fail.message = "Die Seite kann nicht geschrieben werden";
    if (report) *report = fail;
    return fail.status;
  }
  if (report) *report = rep;
  return rep.status;
}

const char* OliView_Status_Text(int status) {
  switch (status) {
    case OLIVIEW_OK: return "vollständig";
    case OLIVIEW_UNREADABLE: return "nicht lesbar";
    case OLIVIEW_TRUNCATED: return "abgeschnitten";
    default: return "beschädigt";
  }
}
