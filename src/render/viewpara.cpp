// Paragraph blocks of the printout: their headers (mode, indents, space
// before, tab stops) and their text lines, one output line per text line.

#include "render/viewpara.h"

#include <algorithm>
#include <cmath>

#include "render/oliblocks.h"
#include "render/viewmarkup.h"
#include "render/viewtext.h"

namespace oliview {

namespace {

// Tab stops of a paragraph format: none, explicit stops, one regular distance.
constexpr int kNoTabs = 0;
constexpr int kTabStops = 1;
constexpr int kTabDistance = 2;

// The format of a paragraph block, from its header.
struct ParaFormat {
  long flags = 0;
  long mode = OLI_PARA_MODE_TEXT;
  double space_before = 0;
  double left = 0, second = 0;
  double factor = 1;
  int tab_kind = kNoTabs;
  std::vector<double> stops;
  double distance = 0;
};

// Font size (pt) and line height (cm) of a paragraph mode: the mode fixes how
// many characters fill the 17 cm of a line.
void Mode_Metrics(long mode, double* font_pt, double* line_cm) {
  int c = Oli_Para_Mode_Line_Chars(mode);
  *font_pt = 10.0 * 96.0 / c;
  *line_cm = *font_pt > 10.5 ? *font_pt * 0.03528 * 1.2 : kLine;
}

// Tab stops after a position (cm from the margin), in order; explicit stops
// are taken times scale.
double Next_Stop(const ParaFormat& f, double from, double scale = 1.0) {
  if (f.tab_kind == kTabStops) {
    for (double s : f.stops)
      if (s * scale > from + 0.05) return s * scale;
  } else if (f.tab_kind == kTabDistance && f.distance > 0.01) {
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
  return mode == OLI_PARA_MODE_HEADING ? 1 : 2;
}

// Room a run of text takes on paper, estimated from the characters a line of
// the mode holds.
double Estimated_Width(const Line_Markup& m, const Token& t, long mode) {
  double per_char = 0.95 * kPageWidth / Oli_Para_Mode_Line_Chars(mode);
  double scale = t.st.script ? 0.7 : t.st.small ? 0.8 : 1.0;
  return double(m.Text(t).size()) * per_char * scale;
}

constexpr double kTabGap = 0.3;

// The estimated widths of the pieces of a line between its tab jumps.
void Piece_Widths(const Line_Markup& m, long mode, std::vector<double>* widths) {
  widths->assign(1, 0.0);
  for (const Token& t : m.tokens) {
    if (t.kind == TOK_TAB) widths->push_back(0.0);
    if (t.kind == TOK_TEXT) widths->back() += Estimated_Width(m, t, mode);
  }
}

// Where a piece of a line starts, and whether a gap follows it instead of a
// stop.
struct Piece_Place {
  double start;
  bool gap;
};

// Where each piece of a line starts: at the next stop after the end of the
// piece before it; where no stop lies on the line, after a gap. Returns where
// the line ends.
double Place_Pieces(const ParaFormat& f, const std::vector<double>& widths, double line, double scale,
                    std::vector<Piece_Place>* places) {
  double pos = f.left;
  places->clear();
  for (size_t i = 0; i < widths.size(); ++i) {
    places->push_back({pos, false});
    if (i + 1 == widths.size()) break;
    double end = pos + widths[i];
    double next = Next_Stop(f, pos, scale);
    for (int k = 0; k < 1000 && next < end + 0.05; ++k) next = Next_Stop(f, next, scale);
    places->back().gap = next > line + 0.005;
    pos = places->back().gap ? end + kTabGap : next;
  }
  return pos + widths.back();
}

// The pieces of a line between its tab jumps at their places: a stop is a
// least width, a piece without one is followed by a gap. Nothing reaches past
// the right edge: a piece that does not fit starts the next line.
void Put_Tab_Pieces(std::string& out, const Doc& d, const ParaFormat& f, const Line_Markup& m, double scale) {
  std::vector<std::string> pieces(1);
  for (const Token& t : m.tokens) {
    if (t.kind == TOK_TAB) pieces.emplace_back();
    if (t.kind == TOK_TEXT) Put_Run(pieces.back(), t.st, m.Text(t));
  }
  std::vector<double> widths;
  std::vector<Piece_Place> places;
  Piece_Widths(m, f.mode, &widths);
  Place_Pieces(f, widths, Free_Width(d), scale, &places);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i + 1 == pieces.size()) {
      out += "<span class=\"tc tz\">" + pieces[i] + "</span>";
    } else if (places[i].gap) {
      out += "<span class=\"tc\" style=\"margin-right:" + Num(kTabGap) + "cm\">" + pieces[i] + "</span>";
    } else {
      out += "<span class=\"tc\" style=\"min-width:";
      Put_Num(out, places[i + 1].start - places[i].start);
      out += "cm\">" + pieces[i] + "</span>";
    }
  }
}

// One text line of a paragraph block (p[n] is its terminator).
void Put_Para_Line(std::string& out, Doc& d, const ParaFormat& f, Style& st, const char* p, size_t n, bool plain,
                   double scale) {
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
  if (!arts.empty()) out += " ar";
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
    Put_Tab_Pieces(out, d, f, m, scale);
  }
  Put_Art_Svg(out, arts);
  out += "</";
  out.append(tag, tag_len);
  out += ">";
}

struct ParaBlock {
  ParaFormat f;
  Style st;
  std::vector<std::string> lines;  // the text lines, written when the block ends
  size_t bytes = 0;
  int count = 0;
};

// The factor of a block's explicit stops: 1 when every line fits between the
// margins with each piece on a stop; else the largest that lets the most
// lines fit so, the same for all lines, so that their columns stay in step.
double Block_Tab_Scale(Doc& d, const ParaBlock& b) {
  if (b.f.tab_kind != kTabStops || b.f.stops.empty()) return 1.0;
  const double line = Free_Width(d);
  std::vector<std::vector<double>> tabbed;
  Style st = b.st;
  for (const std::string& l : b.lines) {
    Scan_Line(l.c_str(), l.size(), st, false, d.markup);
    std::vector<double> widths;
    Piece_Widths(d.markup, b.f.mode, &widths);
    if (widths.size() > 1) tabbed.push_back(std::move(widths));
  }
  std::vector<Piece_Place> places;
  auto fitting = [&](double scale) {
    int n = 0;
    for (const std::vector<double>& w : tabbed) {
      bool on_stops = Place_Pieces(b.f, w, line, scale, &places) <= line + 0.005;
      for (const Piece_Place& p : places) on_stops = on_stops && !p.gap;
      n += on_stops;
    }
    return n;
  };
  int all = fitting(1.0);
  if (all == int(tabbed.size())) return 1.0;
  double best = 1.0;
  for (int k = 19; k >= 4; --k) {
    int n = fitting(k * 0.05);
    if (n > all) all = n, best = k * 0.05;
  }
  return best;
}

void Flush_Para(Doc& d, ParaBlock& b) {
  if (b.count == 0) return;
  std::string lines;
  const double scale = Block_Tab_Scale(d, b);
  for (const std::string& l : b.lines) Put_Para_Line(lines, d, b.f, b.st, l.c_str(), l.size(), false, scale);
  double font_pt = 0, line_cm = 0;
  Mode_Metrics(b.f.mode, &font_pt, &line_cm);
  if (b.f.factor > 0.1 && b.f.factor < 10 && std::fabs(b.f.factor - 1) > 1e-6) line_cm *= b.f.factor;
  std::string cls = "blk para m" + std::to_string((b.f.mode >= 0 && b.f.mode <= 10) ? b.f.mode : 4);
  if (Free_Width(d) < 2.0) cls += " nw";
  std::string style = Block_Style(d, 0);
  double indent = b.f.left + b.f.second;
  if (std::fabs(indent) > 0.0005) style += "padding-left:" + Num(indent) + "cm;";
  if (std::fabs(b.f.second) > 0.0005) style += "text-indent:" + Num(-b.f.second) + "cm;";
  if (std::fabs(line_cm - kLine) > 0.0005 && (b.f.mode == OLI_PARA_MODE_HEADING || std::fabs(b.f.factor - 1) > 1e-6))
    style += "line-height:" + Num(line_cm) + "cm;";
  // Written straight into the page: the lines can be many.
  Begin_Append(d);
  std::string& out = d.out.s;
  out += "<div class=\"" + cls + "\"";
  if (!style.empty()) out += " style=\"" + style + "\"";
  out += ">";
  out += lines;
  out += "</div>";
  Place(d, std::string_view(), b.count * line_cm, 0);
  b.lines.clear();
  b.bytes = 0;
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
  if (flags & (OLI_PARA_WRITER_1 | OLI_PARA_WRITER_2)) return fail("Absatzkopf mit unbekannten Zusatzzeilen");
  if (!next()) return false;
  long mode = 0;
  if (!To_Int(Trim(line), &mode)) return fail(unreadable);
  f->mode = mode;
  if (flags & OLI_PARA_SPACE_BEFORE) {
    if (!numbers(2, unreadable)) return result;
    f->space_before = v[1];
  }
  if (flags & OLI_PARA_INDENTS) {
    if (!numbers(4, unreadable)) return result;
    f->left = v[1];
    f->second = v[3];
  }
  if (flags & OLI_PARA_TABS) {
    if (!next()) return false;
    std::vector<std::string_view> w;
    Words(line, &w);
    long word = 0, count = 0;
    if (w.empty() || !To_Hex(w[0], &word)) return fail(bad_tabs);
    if (word == OLI_TABS_DISTANCE && w.size() == 1) {
      if (!numbers(2, bad_tabs)) return result;
      f->tab_kind = kTabDistance;
      f->distance = v[1];
    } else {
      if (w.size() != 2 || !To_Int(w[1], &count) || count < 0 || count > 100) return fail(bad_tabs);
      f->tab_kind = count > 0 ? kTabStops : kNoTabs;
      for (long i = 0; i < count; ++i) {
        if (!numbers(2, bad_tabs)) return result;
        f->stops.push_back(v[1]);
      }
      std::sort(f->stops.begin(), f->stops.end());
    }
  }
  if (flags & OLI_PARA_LINE_FACTOR) {
    if (!numbers(1, unreadable)) return result;
    f->factor = v[0];
  }
  if ((flags & OLI_PARA_EXTRA_DISTANCE) && !numbers(2, unreadable)) return result;
  if ((flags & OLI_PARA_PAIR) && !numbers(2, unreadable)) return result;
  if (!next()) return false;
  if (Trim(line) != "-1") return fail("Absatzkopf ohne Ende");
  d.pending += f->space_before;
  return true;
}

}  // namespace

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
      if (word & OLI_BLOCK_END_DISTANCE) {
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
      if (word & OLI_BLOCK_END_CONTINUES) {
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
    b.lines.emplace_back(text);
    // At least the text and the element of its line go into the page.
    b.bytes += text.size() + sizeof "<div class=\"l\"></div>" - 1;
    ++b.count;
    // A long block is shown as blocks of the same format one below the other.
    if (b.bytes > kBlockBytes) Flush_Para(d, b);
  }
}

}  // namespace oliview
