#pragma once
// The front views' tests: the example with its data-check plate length, a
// cover-plate splice like V007, and readers of the bolts seen end-on, the
// bolts in side view, the plates and the dimension names they drew.

#include <algorithm>
#include <string>
#include <vector>

#include "detail/pixkit.h"
#include "sketch_fixture.h"

namespace fronttest {

// The shipped example as the data check leaves it: l_p = 80 + 300 + 20.
inline JointData Example() {
  JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE);
  for (ConnectionSide& s : j.model.side) s.end_plate.length = 400;
  return j;
}

// V007: flange plates 20 x 180 x 480 on both flanges, three rows of one bolt
// per beam and flange half, e1 50, p1 70, e2 40.
inline JointData V007_Like() {
  JointData j = sketchtest::Base(JOINT_BEAM_SPLICE, 1, SIDE_SPLICE_PLATES);
  ConnectionModel& m = j.model;
  for (SplicePlateRecord* r : {&m.splice_top, &m.splice_bottom}) {
    r->outer_on = 1;
    r->inner_on = 0;
    r->outer_plate.thickness = 20, r->outer_plate.width = 180, r->outer_plate.length = 480;
    for (SpliceBoltGroup* g : {&r->bolts_left, &r->bolts_right}) {
      g->rows = 3, g->bolts_per_row = 1;
      g->e1 = 50, g->p1 = 70, g->e2 = 40, g->p2 = 0;
    }
  }
  return j;
}

struct EndView {
  int x, y, circle, hexagon;
};

}  // namespace fronttest

class SketchFront : public SketchTest {
 protected:
  void SetUp() override {
    SketchTest::SetUp();
    green = g_screen_style.green_light;
    lilac = g_screen_style.lilac_grey;
    grey130 = g_screen_style.grey_130;
  }
  // Bolts seen end-on: the washer circle (16 points) and the hexagon after it.
  std::vector<fronttest::EndView> End_Views(int x_from = -100000, int x_to = 100000) const {
    std::vector<fronttest::EndView> out;
    const auto& calls = Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
      const PlatformDrawCall& c = calls[i];
      if (c.name != "pxFill" || c.args[0] != 16 || c.colour != green) continue;
      Box2 b = Bounds(Points_Of(c));
      fronttest::EndView e{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, (b.y1 - b.y0) / 2, 0};
      for (size_t j = i + 1; j < calls.size() && j < i + 40; ++j)
        if (calls[j].name == "pxFill" && calls[j].args[0] == 6) {
          Box2 h = Bounds(Points_Of(calls[j]));
          e.hexagon = (h.y1 - h.y0) / 2;
          break;
        }
      if (e.x >= x_from && e.x <= x_to) out.push_back(e);
    }
    return out;
  }
  // Heads and nuts of bolts in side view: green octagons, (x0, y0, x1, y1).
  std::vector<Box2> Blocks(int x_from = -100000, int x_to = 100000) const {
    std::vector<Box2> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxFill" && c.args[0] == 8 && c.colour == green) {
        Box2 b = Bounds(Points_Of(c));
        if (b.x0 >= x_from && b.x1 <= x_to) out.push_back(b);
      }
    return out;
  }
  // The filled polygons of a colour within an x range.
  std::vector<Box2> Filled(int colour, int x_from = -100000, int x_to = 100000) const {
    std::vector<Box2> out;
    for (const Pts& p : Fills(colour)) {
      Box2 b = Bounds(p);
      if (b.x0 >= x_from && b.x1 <= x_to) out.push_back(b);
    }
    return out;
  }
  struct Dim {
    int x0, y0, x1, y1;
  };
  // The lines of the dimensions named so, in order.
  static std::vector<Dim> Dims(const std::string& name) {
    std::vector<Dim> out;
    const auto& calls = Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].name != "pxText" || calls[i].text != name) continue;
      for (size_t j = i; j-- > 0;)
        if (calls[j].name == "pxLine") {
          const auto& a = calls[j].args;
          out.push_back({a[0], a[1], a[2], a[3]});
          break;
        }
    }
    return out;
  }
  // Labels written through Px_Label: text and position.
  static std::vector<std::pair<std::string, std::pair<int, int>>> Labels() {
    std::vector<std::pair<std::string, std::pair<int, int>>> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxBTxt") out.push_back({c.text, {c.args[0], c.args[1]}});
    return out;
  }
  // Where the right front view starts and the left one ends, px.
  static int Right_Start() { return Ext().x1 + 10 + Px_Round(Ext().SC * Ext().s0); }
  static int Left_End() { return Ext().x1 + 10 + Px_Round(Ext().SC * Ext().d1); }
  int green = 0, lilac = 0, grey130 = 0;
};
