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

// Tab stops after a position (cm from the margin), in order.
double Next_Stop(const ParaFormat& f, double from) {
  if (f.tab_kind == kTabStops) {
    for (double s : f.stops)
      if (s > from + 0.05) return s;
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
  if (std::fabs(line_cm - kLine) > 0.0005 && (b.f.mode == OLI_PARA_MODE_HEADING || std::fabs(b.f.factor - 1) > 1e-6))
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
    Put_Para_Line(b.lines, d, b.f, b.st, text.data(), text.size(), false);
    ++b.count;
    // A long block is shown as blocks of the same format one below the other.
    if (b.lines.size() > kBlockBytes) Flush_Para(d, b);
  }
}

}  // namespace oliview
