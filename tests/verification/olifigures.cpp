// Figures of a printout found by their label.

#include "olifigures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/codepage.h"
#include "render/olimarkup.h"

namespace {

constexpr unsigned char kTabCode = 't';  // the escape byte with 't' is a tab stop

// Lines and searched labels both pass through here, so the plain find calls below match whatever
// the original spacing was. Blanks at either end vanish too: "  a \t b " becomes "a b".
std::string One_Blank(const std::string& s) {
  std::string out;
  for (char ch : s) {
    bool blank = ch == ' ' || ch == '\t';
    // The empty check drops leading blanks. A tab is stored as a space, so comparing with ' '
    // catches mixed runs as well.
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string Plain_Line(const std::string& raw) {
  std::string utf8;
  const char* p = raw.c_str();
  while (*p) {
    size_t markup = Oli_Markup_Length(p);
    if (markup > 0) {
      // The tab mark must leave a blank behind, or the words on either side of it would run
      // together.
      if (markup == 2 && static_cast<unsigned char>(p[1]) == kTabCode) utf8 += ' ';
      p += markup;
      continue;
    }
    Append_Utf8(utf8, Cp850_Code_Point(static_cast<unsigned char>(*p)));
    ++p;
  }
  return One_Blank(utf8);
}

// The number right after the first "=" (past blanks) from pos on that starts
// with a digit or a sign; npos-safe.
bool Number_After_Equals(const std::string& line, size_t pos, PrintedFigure* fig) {
  // An "=" without a number after it is passed over and the next one tried: "a = b = 3.50" gives
  // 3.5 with 2 decimals.
  while ((pos = line.find('=', pos)) != std::string::npos) {
    ++pos;
    size_t q = pos;
    while (q < line.size() && line[q] == ' ') ++q;
    if (q < line.size() && (std::isdigit(static_cast<unsigned char>(line[q])) || line[q] == '-' || line[q] == '+')) {
      const char* start = line.c_str() + q;
      char* end = nullptr;
      double v = std::strtod(start, &end);
      // A lone sign passes the test above but converts to nothing; the search then goes on.
      if (end != start) {
        fig->value = v;
        const char* dot = start;
        while (dot < end && *dot != '.') ++dot;
        fig->decimals = dot < end ? int(end - dot - 1) : 0;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> Oli_Text_Lines(const std::string& cp850) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= cp850.size()) {
    size_t end = cp850.find('\n', start);
    if (end == std::string::npos) end = cp850.size();
    std::string raw = cp850.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // Tested on the raw line, before any markup is removed.
    if (!(raw.size() > 0 && raw[0] == '#')) {
      std::string plain = Plain_Line(raw);
      // Blank lines are dropped, so an index into the result is not a line number of the document.
      if (!plain.empty()) lines.push_back(plain);
    }
    if (end == cp850.size()) break;
    start = end + 1;
  }
  return lines;
}

PrintedFigure Find_Printed_Figure(const std::vector<std::string>& lines, const std::string& label, int occurrence) {
  std::string want = One_Blank(label);
  std::vector<std::pair<size_t, size_t>> hits;  // line, where the label starts
  for (size_t i = 0; i < lines.size(); ++i) {
    size_t at = lines[i].find(want);
    // A label starts a word: "2/3 Mj,Rd" is not "Mj,Rd" unless asked so.
    while (at != std::string::npos && at > 0 && lines[i][at - 1] != ' ' && lines[i][at - 1] != '(' &&
           lines[i][at - 1] != ':')
      at = lines[i].find(want, at + 1);
    // A line counts once, however often it holds the label.
    if (at != std::string::npos) hits.push_back({i, at});
  }
  PrintedFigure fig;
  if (hits.empty() || occurrence == 0) return fig;
  size_t index;
  if (occurrence < 0) {
    if (size_t(-occurrence) > hits.size()) return fig;
    // Counts from the end: with 3 hits, -1 gives index 2 and -3 gives index 0.
    index = hits.size() - size_t(-occurrence);
  } else {
    if (size_t(occurrence) > hits.size()) return fig;
    index = size_t(occurrence) - 1;
  }
  const std::string& line = lines[hits[index].first];
  fig.line = line;
  // The search starts where the label starts, so an "=" inside the label counts too. Without a
  // number, found stays false though line is filled.
  fig.found = Number_After_Equals(line, hits[index].second, &fig);
  return fig;
}

bool Printed_Text(const std::vector<std::string>& lines, const std::string& text) {
  std::string want = One_Blank(text);
  // An empty text would be found in every line.
  if (want.empty()) return false;
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(want) != std::string::npos; });
}

// For 200 printed with 1 decimal the bound is 1.0 (0.5 %); for 2 it is 0.05, the half digit. An
// expected 0 still keeps the rounding part.
double Allowed_Deviation(double expected, int decimals) {
  double rounding = 0.5 * std::pow(10.0, -decimals);
  return std::max(0.005 * std::fabs(expected), rounding);
}
