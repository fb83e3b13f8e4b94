// Table blocks of the printout: title lines, the column line, and rows cut
// into cells at the column positions.

#include "render/viewtable.h"

#include <algorithm>
#include <cmath>

#include "render/olirecords.h"
#include "render/viewmarkup.h"
#include "render/viewtext.h"

namespace oliview {

namespace {

// Room a table block takes below its content and per title line; the writers
// move up by about this much after each block.
constexpr double kTableSlack = 0.6;
constexpr double kTableTitleLine = 0.6;

struct TableCell {
  std::string html;
  std::vector<const Art*> arts;
  bool has_text = false;
};

// Cuts one row (p[n] its terminator) into cells at the column positions
// (printed characters, markup not counted) and writes it; returns the
// printed characters of the row without its trailing blanks.
int Put_Table_Row(std::string& out, Doc& d, const std::vector<int>& bounds, Style& st, const char* p, size_t n,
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
  int pos = 0, printed = 0;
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
      if (Trim(piece).size()) printed = pos - int(piece.size() - piece.find_last_not_of(' ') - 1);
    }
  }
  bool any_art = false;
  for (const TableCell& c : cells) any_art = any_art || !c.arts.empty();
  if (only_art && any_art) {
    // A row of nothing but lines: a thin rule across the table.
    std::vector<const Art*> all;
    for (const TableCell& c : cells) all.insert(all.end(), c.arts.begin(), c.arts.end());
    out += "<tr class=\"rule\"><td class=\"ar\" colspan=\"" + std::to_string(cells.size()) + "\">";
    Put_Art_Svg(out, all);
    out += "</td></tr>";
    return printed;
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
    if (!cells[i].arts.empty()) out += " class=\"ar\"";
    out += '>';
    out += html;
    Put_Art_Svg(out, cells[i].arts);
    out += "</";
    out += tag;
    out += '>';
  }
  out += "</tr>";
  return printed;
}

// The type size of a table whose widest row would not fit between the
// margins in the tables' own size: set smaller, never cut at the edge.
std::string Fitting_Size(const Doc& d, int widest) {
  constexpr double kTablePt = 7.5;
  constexpr double kAdvanceEm = 0.602;  // advance of a fixed-pitch character
  constexpr double kCmPerPt = 2.54 / 72.0;
  if (widest <= 0) return std::string();
  double fit = Free_Width(d) / (widest * kAdvanceEm * kCmPerPt);
  if (fit >= kTablePt) return std::string();
  return " style=\"font-size:" + Num(std::floor(std::max(fit, 3.0) * 100.0) / 100.0) + "pt\"";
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

}  // namespace

void Read_Table(Doc& d, Reader& r) {
  std::string line;
  std::vector<double>& v = d.numbers;
  size_t start = r.lines_read;
  std::string style = Block_Style(d, 0);
  bool keep_whole = !(d.flags_set && !(d.flags & OLI_FLAGS_WHOLE_TABLES));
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
  int widest = 0;  // printed characters of the widest row
  // Places the table read so far; a long table is shown in consecutive
  // pieces, only the last with the room below it.
  auto place = [&](bool last) {
    std::string html = "<div class=\"blk tbl";
    if (keep_whole) html += " whole";
    html += "\"";
    if (!style.empty()) html += " style=\"" + style + "\"";
    html += " data-line=\"" + std::to_string(start) + "\">" + titles;
    if (row_count) html += "<table class=\"ot\"" + Fitting_Size(d, widest) + "><tbody>" + body + "</tbody></table>";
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
      widest = std::max(widest, Put_Table_Row(body, d, bounds, st, text.data(), text.size(), plain, head, cells));
      if (head && row_count >= head_rows && body.compare(row_at, 4, "<tr>") == 0)
        body.insert(row_at + 3, " class=\"u\"");
      ++row_count;
      height += kLine;
      if (body.size() > kBlockBytes) {
        place(false);
        body.clear();
        titles.clear();
        row_count = 0;
        widest = 0;
        height = 0;
        style = Block_Style(d, 0);
      }
    }
  }
  place(true);
}

}  // namespace oliview
