#pragma once
// A printout beside the page the viewer makes of it: the printout's graphic
// blocks (box, records, whether a block is a component sketch and of which
// component), the page's drawings (one SVG per block, in the same order),
// the dimension texts of a drawing and what a drawing puts outside its box.

#include <cstdlib>
#include <string>
#include <vector>

#include "../oli/drawing_capture.h"

namespace pagetest {

// One graphic block of a printout: its box (cm), records, whether it is a
// sketch frame, the component of the heading above it, the level-0
// bookmark (section) and the load combination it stands in (0: before the
// first, in the input record).
struct Block {
  std::vector<double> box;
  std::vector<std::string> records;
  bool closed = false;
  bool sketch = false;
  int component = 0;
  int section = 0;
  int combination = 0;
};

// The sketch frame's own start: group, colours, dimension and text styles.
inline bool Frame_Start(const std::vector<std::string>& r) {
  return r.size() > 6 && r[0] == " 30" && r[1] == " 52" && r[2] == " 8 6" && r[3] == " 7 9";
}

inline int Component_Of(const std::string& bookmark) {
  const size_t at = bookmark.find(" Gk ");
  return at == std::string::npos ? 0 : std::atoi(bookmark.c_str() + at + 4);
}

inline std::vector<Block> Blocks_Of(const std::string& printout) {
  std::vector<Block> out;
  const std::vector<std::string> lines = Split_Lines(printout);
  int component = 0, section = 0, combination = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("#OLI_BOOKMARK 19 =", 0) == 0) combination = std::atoi(l.c_str() + 18);
    if (l.rfind("#OLI_BOOKMARK", 0) == 0) {
      component = Component_Of(l);
      if (l.rfind("#OLI_BOOKMARK 0 ", 0) == 0 && component == 0) ++section;
    }
    if (l != "#SHOWGRAFIC" || i + 4 >= lines.size()) continue;
    Block b;
    b.box = Record_Numbers("0 " + lines[i + 4]);
    b.component = component, b.section = section, b.combination = combination;
    size_t j = i + 5;
    for (; j < lines.size(); ++j) {
      if (lines[j] == "-1" || lines[j] == " -1") {
        b.closed = true;
        break;
      }
      if (!lines[j].empty() && lines[j][0] == '#') break;
      b.records.push_back(lines[j]);
    }
    b.sketch = Frame_Start(b.records);
    out.push_back(b);
    i = j;
  }
  return out;
}

// The drawings of a page in order, each from its "<svg" to its end; the
// viewer writes one per graphic block (pictures and markup have no xmlns).
inline std::vector<std::string> Svgs(const std::string& page) {
  std::vector<std::string> out;
  const std::string open = "<svg xmlns=";
  for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    const size_t end = page.find("</svg>", at);
    out.push_back(page.substr(at, end == std::string::npos ? end : end - at));
  }
  return out;
}

// The value of an attribute of the element that starts at `at`; "" when
// the element has none.
inline std::string Attribute(const std::string& svg, size_t at, const std::string& name) {
  const size_t close = svg.find('>', at);
  const size_t a = svg.find(" " + name + "=\"", at);
  if (a == std::string::npos || a > close) return "";
  const size_t from = a + name.size() + 3;
  return svg.substr(from, svg.find('"', from) - from);
}

struct SvgText {
  double x, y, size;
  std::string text;  // the spans' text, tags taken out
};

inline std::vector<SvgText> Texts_Of(const std::string& svg) {
  std::vector<SvgText> out;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const size_t body = svg.find('>', at) + 1, end = svg.find("</text>", body);
    std::string text;
    bool tag = false;
    for (size_t k = body; k < end && k < svg.size(); ++k) {
      if (svg[k] == '<') tag = true;
      else if (svg[k] == '>') tag = false;
      else if (!tag) text += svg[k];
    }
    out.push_back({std::atof(Attribute(svg, at, "x").c_str()), std::atof(Attribute(svg, at, "y").c_str()),
                   std::atof(Attribute(svg, at, "font-size").c_str()), text});
  }
  return out;
}

inline bool All_Digits(const std::string& s, bool blank_too) {
  if (s == " ") return blank_too;
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The dimension texts of a drawing as they read: a dimension writes its
// whole millimetres and then, three quarters as large, its raised decimal
// (a blank when there is none), so "13" with a raised "5" reads "13.5".
inline std::vector<std::string> Dimension_Texts(const std::string& svg) {
  const std::vector<SvgText> t = Texts_Of(svg);
  std::vector<std::string> out;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    const bool raised = std::abs(t[i + 1].size - 0.75 * t[i].size) < 1e-3 * t[i].size;
    if (!All_Digits(t[i].text, false) || !raised || !All_Digits(t[i + 1].text, true)) continue;
    out.push_back(t[i].text + (t[i + 1].text == " " ? "" : "." + t[i + 1].text));
    ++i;
  }
  return out;
}

// The first texts and line ends of a drawing that lie outside its view box
// by more than tolerance (cm), each as "text (x, y)".
inline std::vector<std::string> Outside_Box(const std::string& svg, double tolerance, size_t most = 12) {
  const std::vector<double> box = Record_Numbers("0 " + Attribute(svg, 0, "viewBox"));
  std::vector<std::string> out;
  if (box.size() != 4) return {"no view box"};
  const auto outside = [&](double x, double y) {
    return x < box[0] - tolerance || x > box[0] + box[2] + tolerance || y < box[1] - tolerance ||
           y > box[1] + box[3] + tolerance;
  };
  for (const SvgText& t : Texts_Of(svg))
    if (outside(t.x, t.y) && out.size() < most)
      out.push_back("text " + t.text + " (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")");
  for (size_t at = svg.find("<line "); at != std::string::npos && out.size() < most; at = svg.find("<line ", at + 1))
    for (const char* end : {"1", "2"}) {
      const double x = std::atof(Attribute(svg, at, std::string("x") + end).c_str());
      const double y = std::atof(Attribute(svg, at, std::string("y") + end).c_str());
      if (outside(x, y)) out.push_back("line (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
  return out;
}

}  // namespace pagetest
