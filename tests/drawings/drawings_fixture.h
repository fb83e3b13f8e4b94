#pragma once
// Set-up of the drawing tests: a graphic block of scale 1 on a captured
// stream (so that record coordinates are model millimetres), the plot
// palette as a printout starts it, and readers of the records: lines,
// filled polygons, colours and texts, and the checks every drawing must
// pass (groups closed, no number that is not finite).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../oli/drawing_capture.h"
#include "drawings/fastdraw.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "oli/olicolor.h"
#include "oli/olidim.h"

namespace drawtest {

struct Point {
  double x, y;
};
using Polygon = std::vector<Point>;

struct Segment {
  double x1, y1, x2, y2;
  std::string colour;  // the "50 r g b" in effect, "" before any
  int weight;          // the " 4 n" in effect, -1 before any
  std::string type;    // the " 38 ..." in effect
  double Length() const { return std::hypot(x2 - x1, y2 - y1); }
};

inline bool Starts(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// Every line record with the colour, weight and line type it is drawn in.
inline std::vector<Segment> Segments(const std::string& records) {
  std::vector<Segment> out;
  std::string colour, type = " 38 0   0";
  int weight = -1;
  for (const std::string& line : Split_Lines(records)) {
    if (Starts(line, "50 ")) colour = line.substr(3);
    if (Starts(line, " 4 ")) weight = std::atoi(line.c_str() + 3);
    if (Starts(line, " 38 ")) type = line;
    if (Starts(line, " 1  ")) {
      const std::vector<double> v = Record_Numbers(line);
      out.push_back({v[0], v[1], v[2], v[3], colour, weight, type});
    }
  }
  return out;
}

// The filled polygons (record 18) with the colour they are filled in.
struct Fill {
  Polygon points;
  std::string colour;
  int pattern;
};
inline std::vector<Fill> Fills(const std::string& records) {
  std::vector<Fill> out;
  std::string colour;
  int pattern = -1;
  for (const std::string& line : Split_Lines(records)) {
    if (Starts(line, "50 ")) colour = line.substr(3);
    if (Starts(line, " 20 ")) pattern = std::atoi(line.c_str() + 4);
    if (Starts(line, " 18 ")) {
      const std::vector<double> v = Record_Numbers(line);
      Fill f{{}, colour, pattern};
      for (size_t i = 1; i + 1 < v.size(); i += 2) f.points.push_back({v[i], v[i + 1]});
      out.push_back(f);
    }
  }
  return out;
}

// Signed area of a polygon (shoelace).
inline double Area(const Polygon& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Point& u = p[i];
    const Point& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

struct Box {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Add(double x, double y) {
    x0 = std::min(x0, x), x1 = std::max(x1, x);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};
inline Box Extent(const Polygon& p) {
  Box b;
  for (const Point& q : p) b.Add(q.x, q.y);
  return b;
}

inline int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The texts in order.
inline std::vector<std::string> Texts(const std::string& records) {
  std::vector<std::string> out;
  for (const TextRecord& t : Text_Records(records)) out.push_back(t.text);
  return out;
}

// The dimension texts: each main text (record 10) with the raised digit
// that follows it (record 3; "" when blank). Labels are record 10 alone.
inline std::vector<std::pair<std::string, std::string>> Dimension_Texts(const std::string& records) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::vector<TextRecord> texts = Text_Records(records);
  for (size_t i = 0; i + 1 < texts.size(); ++i)
    if (texts[i].record == 10 && texts[i + 1].record == 3) {
      std::string raised = texts[i + 1].text;
      if (raised == " ") raised = "";
      out.push_back({texts[i].text, raised});
    }
  return out;
}

// Groups closed, and no number that is not finite in any record.
inline void Expect_Sound(const std::string& records, const std::string& what) {
  EXPECT_EQ(Count_Lines_Starting(records, " 30"), Count_Lines_Starting(records, " 31")) << what;
  std::string lower = records;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_EQ(lower.find("nan"), std::string::npos) << what;
  EXPECT_EQ(lower.find("inf"), std::string::npos) << what;
}

// The first two graphic blocks after a heading (each to the next block or
// the end); empty when the heading or a block is missing.
inline std::pair<std::string, std::string> Two_Blocks_After(const std::string& text, const std::string& heading) {
  const size_t at = text.find(heading);
  const size_t first = at == std::string::npos ? at : text.find("#SHOWGRAFIC", at);
  const size_t second = first == std::string::npos ? first : text.find("#SHOWGRAFIC", first + 1);
  if (second == std::string::npos) return {};
  const size_t end = text.find("#SHOWGRAFIC", second + 1);
  return {text.substr(first, second - first), text.substr(second, end == std::string::npos ? end : end - second)};
}

// Options for the profile at the scale (below 1e-8: a block of its own),
// filled in the pen and outlined in black in the weight.
inline SectionDrawOptions Section_Options(const ProfileRecord* p, double scale = 0, int fill_pen = 3,
                                          int line_weight = 1) {
  SectionDrawOptions o;
  Partdraw_Clear_Section_Options(&o);
  o.profile = p;
  o.scale = scale;
  o.fill_pen = fill_pen;
  o.line_pen = 0;
  o.line_weight = line_weight;
  return o;
}

}  // namespace drawtest

// Each test draws into a block of scale 1 (x to the right, y upward) on a
// captured stream.
class DrawingTest : public ::testing::Test, protected DrawingStreams {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Plot_Reset_Palette();
    Oli_Set_Dimension_Style(0);
    Block(-1000, -1000, 1000, 1000);
  }
  void TearDown() override {
    g_fastener_detail_mode = 1;
    g_section_box_height = 5;
  }
  std::string Take() { return doc.Take(); }
};
