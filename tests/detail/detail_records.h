#pragma once
// Readers of what the detail drawing wrote: colours, fills, dimensions with
// their ends, texts. Record coordinates are paper centimetres.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../drawings/drawings_fixture.h"
#include "detail/detailview.h"
#include "detail_fixture.h"

namespace detailrec {

inline std::string Colour(int slot) {
  int r = 0, g = 0, b = 0;
  Plot_Get_Palette_Color(slot, &r, &g, &b);
  return std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
}

// The dimension values in order, "17" or "7.1".
inline std::vector<std::string> Values(const std::string& records) {
  std::vector<std::string> out;
  for (const auto& d : drawtest::Dimension_Texts(records))
    out.push_back(d.second.empty() ? d.first : d.first + "." + d.second);
  return out;
}
inline int Value_Count(const std::string& records, const std::string& v) {
  const std::vector<std::string> all = Values(records);
  return static_cast<int>(std::count(all.begin(), all.end(), v));
}
inline std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += x + " ";
  return s;
}

// A dimension with its ends as the dimension line gives them (the line
// reaches 0.1 beyond each end).
struct Dim {
  std::string value;
  double x1, y1, x2, y2;
};
inline std::vector<Dim> Dims(const std::string& records) {
  std::vector<Dim> out;
  std::vector<double> line;
  std::string text, raised;
  int depth = 0;
  for (const std::string& l : Split_Lines(records)) {
    if (l == " 30") {
      ++depth, line.clear(), text.clear(), raised.clear();
      continue;
    }
    if (l == " 31") {
      if (!text.empty() && line.size() == 4) {
        const double dx = line[2] - line[0], dy = line[3] - line[1], n = std::hypot(dx, dy);
        const double ex = n > 0 ? 0.1 * dx / n : 0, ey = n > 0 ? 0.1 * dy / n : 0;
        out.push_back({raised.empty() || raised == " " ? text : text + "." + raised, line[0] + ex, line[1] + ey,
                       line[2] - ex, line[3] - ey});
      }
      text.clear(), line.clear();
      continue;
    }
    const size_t open = l.find('\xAE'), close = l.rfind('\xAF');
    if (drawtest::Starts(l, " 1  ") && line.empty()) line = Record_Numbers(l);
    if (open != std::string::npos && close != std::string::npos && close > open) {
      const std::string t = l.substr(open + 1, close - open - 1);
      if (drawtest::Starts(l, " 10 ")) text = t;
      else if (drawtest::Starts(l, " 3 ")) raised = t;
    }
  }
  return out;
}
// The dimensions of a value.
inline std::vector<Dim> Dims_Of(const std::string& records, const std::string& value) {
  std::vector<Dim> out;
  for (const Dim& d : Dims(records))
    if (d.value == value) out.push_back(d);
  return out;
}
// A length as a dimension prints it: one decimal, none when it is 0.
inline std::string Dim_Value(double l) {
  char text[32];
  const double r = std::round(l * 10.0) / 10.0, w = std::trunc(r + 0.0001);
  if (r - w < 0.05) std::snprintf(text, sizeof text, "%.0f", w);
  else std::snprintf(text, sizeof text, "%.0f.%.0f", w, (r - w) * 10);
  return text;
}
inline bool Near(double a, double b) { return std::fabs(a - b) < 2e-3; }
// A dimension of the value between the two points (paper cm), either way round.
inline bool Has_Dim(const std::string& records, const std::string& value, double x1, double y1, double x2, double y2) {
  for (const Dim& d : Dims_Of(records, value))
    if ((Near(d.x1, x1) && Near(d.y1, y1) && Near(d.x2, x2) && Near(d.y2, y2)) ||
        (Near(d.x1, x2) && Near(d.y1, y2) && Near(d.x2, x1) && Near(d.y2, y1)))
      return true;
  return false;
}

// The fills in a colour slot.
inline std::vector<drawtest::Fill> Fills_In(const std::string& records, int slot) {
  std::vector<drawtest::Fill> out;
  for (const drawtest::Fill& f : drawtest::Fills(records))
    if (f.colour == Colour(slot)) out.push_back(f);
  return out;
}

// The four-cornered fills in a slot: parts, not the cut marks' heads
// (which share the splice plates' colour).
inline std::vector<drawtest::Fill> Quads_In(const std::string& records, int slot) {
  std::vector<drawtest::Fill> out;
  for (const drawtest::Fill& f : Fills_In(records, slot))
    if (f.points.size() == 4) out.push_back(f);
  return out;
}

// The filled rectangles (record 24) in a colour slot.
inline std::vector<drawtest::Box> Rectangles_In(const std::string& records, int slot) {
  std::vector<drawtest::Box> out;
  std::string colour;
  for (const std::string& line : Split_Lines(records)) {
    if (drawtest::Starts(line, "50 ")) colour = line.substr(3);
    if (!drawtest::Starts(line, " 24 ") || colour != Colour(slot)) continue;
    const std::vector<double> v = Record_Numbers(line);
    if (v.size() < 4) continue;
    drawtest::Box b;
    b.Add(v[0], v[1]);
    b.Add(v[2], v[3]);
    out.push_back(b);
  }
  return out;
}

// Shanks of bolts in side view: bolt-coloured bars as thick as the bolt,
// d in record units.
inline std::vector<drawtest::Box> Shanks_Of(const std::string& records, double d, double right_of = -1e9) {
  std::vector<drawtest::Box> out;
  for (const drawtest::Box& b : Rectangles_In(records, g_detail_style.bolt_colour)) {
    const bool across = Near(b.Height(), d) && b.Width() > 0.3;
    const bool down = Near(b.Width(), d) && b.Height() > 0.25;
    if ((across || down) && b.x0 > right_of) out.push_back(b);
  }
  return out;
}

// The record lines of a text.
inline std::vector<std::string> Lines_Of(const std::string& records, const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& line : Split_Lines(records))
    if (line.find(std::string("\xAE") + text + "\xAF") != std::string::npos) out.push_back(line);
  return out;
}

// The box of the first graphic block in the records (paper cm): its top
// and bottom, y downwards; both 0 when there is none.
struct BlockBox {
  double top = 0.0, bottom = 0.0;
};
inline BlockBox Box_Of(const std::string& records) {
  const size_t at = records.find("#SHOWGRAFIC");
  if (at == std::string::npos) return {};
  const std::vector<std::string> head = Split_Lines(records.substr(at, 200));
  if (head.size() < 5) return {};
  const std::vector<double> box = Record_Numbers("0 " + head[4]);
  if (box.size() != 4) return {};
  return {std::min(box[2], box[3]), std::max(box[2], box[3])};
}
// The y (paper cm) of each record that writes the text.
inline std::vector<double> Text_Ys(const std::string& records, const std::string& text) {
  std::vector<double> out;
  for (const std::string& line : Lines_Of(records, text)) {
    const std::vector<double> v = Record_Numbers(line);
    if (v.size() >= 2) out.push_back(v[1]);
  }
  return out;
}

// Where on the page each block of a detail drawing or view (those that open
// with the state records) ends on the right (cm): the left margin set before
// it plus its width; with a label only the blocks that hold that text.
inline std::vector<double> Right_Edges_Of(const std::string& text, const std::string& label = "") {
  std::vector<double> out;
  const std::vector<std::string> lines = Split_Lines(text);
  double margin = 0.0, right = 0.0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (drawtest::Starts(l, "#OLI_MARGINS 1 ")) margin = std::atof(l.c_str() + 15);
    if (drawtest::Starts(l, "#SHOWGRAFIC") && i + 4 < lines.size()) {
      const std::vector<double> box = Record_Numbers(" 0 " + lines[i + 4]);
      right = box.size() >= 2 ? margin + std::fabs(box[1] - box[0]) : 0.0;
      bool drawing = false;
      for (size_t k = i + 1; k < lines.size() && k < i + 12; ++k) drawing |= lines[k] == " 8 6";
      if (label.empty() && drawing) out.push_back(right);
    }
    if (!label.empty() && l.find(std::string("\xAE") + label + "\xAF") != std::string::npos) out.push_back(right);
  }
  return out;
}

// The drawing at 1:10 into a fresh capture, the joint's layout and sides.
class ElevationFixture : public DetailTest {
 protected:
  DetailLayout Layout(int view = 0) {
    DetailLayout L;
    Detail_Compute_Layout(&joint.model, view, &L);
    return L;
  }
  std::string Elevation(int view = 0, int load_kind = -1) {
    RecordCapture doc;
    Draw_Joint_Detail_Drawing(&joint, view, nullptr, 10.0, load_kind, doc.file, 1, 0);
    Oli_End_Text_Block(doc.file);
    std::string text = doc.All();
    drawtest::Expect_Sound(text, "elevation");
    return detailtest::Without_Views(text);
  }
  ConnectionSide& Side(int i = 0) { return joint.model.side[i]; }
};

}  // namespace detailrec
