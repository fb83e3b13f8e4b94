#pragma once
// Readers of a sketch frame's records: the line segments of each dimension
// (a group of lines with a measure text), and the box of the scale caption
// as the viewer sets it (right-aligned at its point, hanging below it on the
// page by the text height of 0.3 cm).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../oli/drawing_capture.h"

namespace dimrec {

struct Line {
  double x1, y1, x2, y2;
};

// A dimension: its measure (the main text) and its lines, the dimension
// line first.
struct Dimension {
  std::string text;
  std::vector<Line> lines;
};

// Every dimension group: " 30 52 4 1 38 ..." followed by line records,
// with a measure (record 10) before the group ends.
inline std::vector<Dimension> Dimensions(const std::vector<std::string>& r) {
  std::vector<Dimension> out;
  for (size_t i = 0; i + 4 < r.size(); ++i) {
    if (!(r[i] == " 30" && r[i + 1] == " 52" && r[i + 2] == " 4 1" && r[i + 3].rfind(" 38 ", 0) == 0)) continue;
    Dimension d;
    bool measure = false;
    for (size_t j = i + 4; j < r.size() && r[j] != " 31"; ++j) {
      if (r[j].rfind(" 10 ", 0) == 0 && !measure) {
        const std::vector<TextRecord> t = Text_Records(r[j] + "\n");
        if (!t.empty()) d.text = t[0].text;
        measure = true;
      }
      if (r[j].rfind(" 1 ", 0) != 0) continue;
      const std::vector<double> v = Record_Numbers(r[j]);
      if (v.size() >= 4) d.lines.push_back({v[0], v[1], v[2], v[3]});
    }
    if (measure && !d.lines.empty()) out.push_back(d);
  }
  return out;
}

inline std::vector<std::vector<Line>> Dimension_Lines(const std::vector<std::string>& r) {
  std::vector<std::vector<Line>> out;
  for (const Dimension& d : Dimensions(r)) out.push_back(d.lines);
  return out;
}

struct Box {
  double x0, y0, x1, y1;
  bool found;
};

// The caption "M 1:..." of the frame: 0.6 text heights a character wide at
// the most, from its point leftwards, and one text height (with room for
// the descenders) from its point along y, which runs down the page.
inline Box Caption_Box(const std::vector<std::string>& r) {
  constexpr double kHeight = 0.3;
  for (const std::string& line : r) {
    if (line.rfind(" 9 ", 0) != 0 || line.find("M 1:") == std::string::npos) continue;
    const std::vector<double> v = Record_Numbers(line);
    const size_t open = line.find("M 1:");
    const size_t close = line.find(static_cast<char>(CP_STRING_CLOSE), open);
    const double chars = double((close == std::string::npos ? line.size() : close) - open);
    return {v[0] - 0.6 * kHeight * chars, v[1], v[0], v[1] + 1.2 * kHeight, true};
  }
  return {0, 0, 0, 0, false};
}

// Whether a line meets the box (sampled finely against it).
inline bool Meets(const Box& b, const Line& l) {
  for (int i = 0; i <= 200; ++i) {
    const double t = i / 200.0, x = l.x1 + t * (l.x2 - l.x1), y = l.y1 + t * (l.y2 - l.y1);
    if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) return true;
  }
  return false;
}

// The number of dimension lines that meet the caption's box.
inline int Lines_Under_Caption(const std::vector<std::string>& records) {
  const Box b = Caption_Box(records);
  if (!b.found) return 0;
  int n = 0;
  for (const std::vector<Line>& d : Dimension_Lines(records))
    for (const Line& l : d) n += Meets(b, l) ? 1 : 0;
  return n;
}

}  // namespace dimrec
