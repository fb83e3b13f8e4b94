// The thin-walled model with openings, stiffeners and stress points, the
// refusal of openings and stiffeners that do not fit their plate, and the
// section values of the model against the published tables.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "material/profil.h"
#include "../sanitizer_cases.h"
#include "profile_fixture.h"
#include "sections/csvalues.h"
#include "sections/dwqbplast.h"
#include "sections/dwqbxsec.h"
#include "sections/profcheck.h"

namespace {

class SectionModel : public ProfileTest {
 protected:
  // The model as the calculator received it, in mm.
  struct Node {
    int id;
    double y, z;
  };
  struct Line {
    int id, start, end;
    double t, r1, r2, r3, r4;
  };
  static std::vector<Node> Nodes() {
    std::vector<Node> out;
    for (DwqbNode* n = Dwqb_First_Node(); n; n = n->next) out.push_back({n->id, n->y * 10.0, n->z * 10.0});
    return out;
  }
  static std::vector<Line> Lines() {
    std::vector<Line> out;
    for (DwqbLine* l = Dwqb_First_Line(); l; l = l->next)
      out.push_back({l->id, l->start ? l->start->id : -1, l->end ? l->end->id : -1, l->t_start * 10.0,
                     l->corner_1 * 10.0, l->corner_2 * 10.0, l->corner_3 * 10.0, l->corner_4 * 10.0});
    return out;
  }
  static Node Node_Of(int id) {
    for (const Node& n : Nodes())
      if (n.id == id) return n;
    return {0, std::nan(""), std::nan("")};
  }
  // The extent of a line along z (or y), mm, from its start to its end.
  static std::pair<double, double> Extent(const Line& l, bool by_y = false) {
    Node a = Node_Of(l.start), b = Node_Of(l.end);
    return by_y ? std::make_pair(a.y, b.y) : std::make_pair(a.z, b.z);
  }
  // Blocks live on the heap: three of each kind are large.
  struct Blocks {
    std::unique_ptr<StiffenerBlock[]> stiffeners{new StiffenerBlock[3]()};
    std::unique_ptr<OpeningBlock[]> openings{new OpeningBlock[3]()};
    Blocks() {
      for (int i = 0; i < 3; ++i) Profile_Init(&stiffeners[i].profile);
    }
  };
  static StressPoint Point(int id, int part, double y, double z) { return {id, part, 0, y, z, 0.0, 0.0, 0.0}; }
  static int Compute(ProfileRecord& p, const Blocks& b, int count = 0, StressPoint* points = nullptr) {
    return Csclass_Compute_Section_Values(&p, b.stiffeners.get(), b.openings.get(), 0, count, points);
  }
};

// A flat bar 400 × 10 with two dividers at spacings 120 and 150 (at 120 and
// 270) and openings of width 22 centred at 60, 200 and 330: the plate lines
// run 0–49, 71–120, 120–189, 211–270, 270–319 and 341–400; a point at 119.5
// lies on the second, one at 120 (a divider) on the third, one at 60 (in an
// opening) on none.
TEST_F(SectionModel, FlatBarWithDividersAndOpenings) {
  ProfileRecord p = Parametrised(PROFILE_FLAT, 400, 10, 0, 0, 0, 0, 1, 0);
  Blocks b;
  b.stiffeners[0].count = 2;
  b.stiffeners[0].spacing[0] = 120;
  b.stiffeners[0].spacing[1] = 150;
  const double centres[3] = {60, 200, 330};
  for (int k = 0; k < 3; ++k) {
    b.openings[0].width[k] = 22;
    b.openings[0].position[k] = centres[k];
  }
  StressPoint pts[4] = {Point(1, PART_WEB, 0, 119.5), Point(2, PART_WEB, 0, 120), Point(3, PART_WEB, 0, 300),
                        Point(-1, PART_WEB, 0, 60)};
  // The openings cut the bar into pieces, which the centre-line model of the
  // calculator cannot take as one section (its plate outlines can).
  const int r = Compute(p, b, 4, pts);
  EXPECT_TRUE(r == 0 || Dwqb_Calculate() == DWQB_ERR_NOT_CONNECTED) << r;
  EXPECT_EQ(Csclass_Model_Refused(), 0);
  std::vector<Line> l = Lines();
  ASSERT_EQ(l.size(), 6u);
  const double expected[6][2] = {{0, 49}, {71, 120}, {120, 189}, {211, 270}, {270, 319}, {341, 400}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    auto e = Extent(l[static_cast<size_t>(i)]);
    EXPECT_NEAR(e.first, expected[i][0], 1e-9);
    EXPECT_NEAR(e.second, expected[i][1], 1e-9);
    EXPECT_NEAR(l[static_cast<size_t>(i)].t, 10.0, 1e-12);
  }
  EXPECT_EQ(pts[0].line, 2);
  EXPECT_EQ(pts[1].line, 3);
  EXPECT_EQ(pts[2].line, 5);
  EXPECT_EQ(pts[3].line, 0);  // an unused slot is left as it is
  // The dividers alone keep the bar in one piece; with blocks given the
  // values come from the model, not the closed form.
  Blocks d;
  d.stiffeners[0] = b.stiffeners[0];
  EXPECT_EQ(Compute(p, d, 4, pts), 0);
  EXPECT_NEAR(p.A, 4000.0, 1e-6);
  EXPECT_NEAR(p.I_y, 10.0 * std::pow(400.0, 3) / 12.0, 1e-3);
  EXPECT_EQ(pts[1].line, 2);  // at the divider: the segment after it
  // A point inside an opening is not placed, and that fails the values.
  StressPoint hole = Point(7, PART_WEB, 0, 60);
  EXPECT_EQ(Compute(p, b, 1, &hole), 1);
  EXPECT_EQ(hole.line, 0);
}

// An opening that leaves its segment would make a line run backwards: an
// opening 22 wide centred 5 mm before the divider at 120 (its far edge at
// 126), or spacings that run past the plate's end, refuse the section.
TEST_F(SectionModel, OpeningsAndStiffenersThatDoNotFitAreRefused) {
  ProfileRecord p = Parametrised(PROFILE_FLAT, 400, 10, 0, 0, 0, 0, 1, 0);
  Blocks b;
  b.stiffeners[0].count = 1;
  b.stiffeners[0].spacing[0] = 120;
  b.openings[0].width[0] = 22;
  b.openings[0].position[0] = 115;
  p.I_y = 5.0;
  EXPECT_EQ(Compute(p, b), 1);
  EXPECT_EQ(Csclass_Model_Refused(), 1);
  EXPECT_EQ(p.I_y, 0.0);
  EXPECT_EQ(p.A, 0.0);
  for (const Line& l : Lines()) {
    auto e = Extent(l);
    EXPECT_LE(e.first, e.second) << "line " << l.id << " runs backwards";
  }
  // 11 mm before the divider it fits.
  b.openings[0].position[0] = 109;
  Compute(p, b);
  EXPECT_EQ(Csclass_Model_Refused(), 0);
  // The last segment ends at the plate's end.
  b.openings[0].width[0] = 0;
  b.openings[0].width[1] = 22;
  b.openings[0].position[1] = 395;
  EXPECT_EQ(Compute(p, b), 1);
  b.openings[0].width[1] = 0;
  // Spacings past the end, a negative spacing, and one that is no number.
  b.stiffeners[0].count = 2;
  b.stiffeners[0].spacing[1] = 281;
  EXPECT_EQ(Compute(p, b), 1);
  b.stiffeners[0].spacing[1] = -20;
  EXPECT_EQ(Compute(p, b), 1);
  b.stiffeners[0].spacing[1] = std::nan("");
  EXPECT_EQ(Compute(p, b), 1);
  b.stiffeners[0].spacing[1] = 100;
  EXPECT_EQ(Compute(p, b), 0);
  // An opening that starts before the plate does.
  b.openings[0].width[0] = 22;
  b.openings[0].position[0] = 5;
  EXPECT_EQ(Compute(p, b), 1);
}

// An I section (IPE 200) with an opening of width 18 at 20 mm from each tip
// of the top flange: each half splits into a tip segment and a segment to
// the web; a top-flange point at y = 30 (= 50 − 20, in the opening) is not
// placed, one at y = 5 lies on the right half's web-side segment.
TEST_F(SectionModel, FlangeOpeningsOfAnISection) {
  ProfileRecord p = Ipe200();
  Blocks b;
  b.openings[1].width[0] = 18;
  b.openings[1].position[0] = 20;
  StressPoint pts[3] = {Point(1, PART_TOP_FLANGE, 30, 4.25), Point(2, PART_TOP_FLANGE, 5, 4.25),
                        Point(3, PART_TOP_FLANGE, -45, 4.25)};
  EXPECT_EQ(Compute(p, b, 3, pts), 1);  // the point in the opening (and the tips hang free)
  EXPECT_EQ(pts[0].line, 0);
  std::vector<Line> l = Lines();
  ASSERT_EQ(l.size(), 7u);
  // Right half: tip 50 → 39, then 21 → 0 at the web; the tip radius on the
  // first, the root radius on the last.
  auto e = Extent(l[0], true);
  EXPECT_NEAR(e.first, 50.0, 1e-9);
  EXPECT_NEAR(e.second, 39.0, 1e-9);
  e = Extent(l[1], true);
  EXPECT_NEAR(e.first, 29.0 - 8.0, 1e-9);
  EXPECT_NEAR(e.second, 0.0, 1e-9);
  EXPECT_EQ(l[0].r4, 0.0);
  EXPECT_NEAR(l[1].r4, 12.0, 1e-12);
  EXPECT_EQ(pts[1].line, 2);
  EXPECT_EQ(pts[2].line, 3);  // the left half's tip segment
  // The web is the last line, from the web top to the web bottom.
  EXPECT_NEAR(l[6].t, 5.6, 1e-12);
}

// Two flat stiffeners 80 × 8 on the top flange of an I section, at 20 and 25
// from each tip: every flange segment, also between and after the
// stiffeners, has the flange thickness, and the left half's last segment
// starts at its last attachment node (y = −50 + 45 = −5). Each stiffener
// hangs 80 mm below the flange's face, its end at z = 4.25 + 4.25 + 80.
TEST_F(SectionModel, StiffenersOnAFlange) {
  ProfileRecord p = Parametrised(PROFILE_I, 300, 10, 100, 8.5, 100, 8.5, 0, 0);
  Blocks b;
  b.stiffeners[1].count = 2;
  b.stiffeners[1].spacing[0] = 20;
  b.stiffeners[1].spacing[1] = 25;
  ProfileRecord& s = b.stiffeners[1].profile;
  s.type = PROFILE_FLAT;
  s.h = 80;
  s.t_w = 8;
  EXPECT_EQ(Compute(p, b), 0);
  std::vector<Line> l = Lines();
  std::vector<Node> n = Nodes();
  int flange_lines = 0, stiffener_lines = 0;
  for (const Line& x : l) {
    if (std::fabs(x.t - 8.5) < 1e-9)
      ++flange_lines;
    else if (std::fabs(x.t - 8.0) < 1e-9) {
      ++stiffener_lines;
      EXPECT_NEAR(Node_Of(x.end).z, 4.25 + 4.25 + 80.0, 1e-9);
    }
  }
  EXPECT_EQ(flange_lines, 6 + 2);  // 3 per top half, 1 per bottom half
  EXPECT_EQ(stiffener_lines, 4);
  // The left half: tip → 20 → 45 → web; its last segment from y = −5.
  bool found = false;
  for (const Line& x : l)
    if (std::fabs(x.t - 8.5) < 1e-9 && std::fabs(Node_Of(x.start).y + 5.0) < 1e-9 &&
        std::fabs(Node_Of(x.end).y) < 1e-9 && std::fabs(Node_Of(x.end).z - 4.25) < 1e-9) {
      found = true;
      EXPECT_NEAR(x.r3 + x.r4, 0.0, 1e-12);  // welded: no radius at the web
    }
  EXPECT_TRUE(found);
  EXPECT_GT(p.I_y, 0.0);
}

// A T stiffener (h 80, b 60, t_f 9) on a 10 mm flat bar puts its flange at
// 5 + 80 − 4.5 = 80.5 mm from the plate's mid-line; an angle's leg runs on
// along the plate; a channel stands on two feet (h − t_f)/2 either side.
TEST_F(SectionModel, StiffenerShapes) {
  ProfileRecord p = Parametrised(PROFILE_FLAT, 400, 10, 0, 0, 0, 0, 1, 0);
  Blocks b;
  b.stiffeners[0].count = 1;
  b.stiffeners[0].spacing[0] = 200;
  ProfileRecord& s = b.stiffeners[0].profile;
  s = Parametrised(PROFILE_T, 80, 8, 60, 9, 0, 0, 1, 6);
  s.r_2o = 3;
  EXPECT_EQ(Compute(p, b), 0);
  std::vector<Node> n = Nodes();
  ASSERT_EQ(n.size(), 6u);  // plate ends, attachment, flange centre and two tips
  EXPECT_NEAR(n[3].y, 80.5, 1e-9);
  EXPECT_NEAR(n[3].z, 200.0, 1e-9);
  EXPECT_NEAR(n[4].y, 80.5, 1e-9);
  EXPECT_NEAR(std::fabs(n[4].z - 200.0), 30.0, 1e-9);
  std::vector<Line> l = Lines();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_NEAR(l[1].t, 8.0, 1e-12);  // the stem, rounded at the flange
  EXPECT_NEAR(l[1].r3, 6.0, 1e-12);
  EXPECT_NEAR(l[1].r4, 6.0, 1e-12);
  EXPECT_NEAR(l[2].t, 9.0, 1e-12);
  EXPECT_NEAR(l[2].r1 + l[2].r2, 3.0, 1e-12);  // toe at the tip
  EXPECT_NEAR(l[2].r3 + l[2].r4, 6.0, 1e-12);  // root at the stem
  // Angle 80 × 60 × 8: the leg to Q = 5 + 80 − 4 = 81, then 60 − 4 = 56 along z.
  s = Parametrised(PROFILE_ANGLE, 80, 8, 60, 8, 0, 0, 1, 0);
  EXPECT_EQ(Compute(p, b), 0);
  n = Nodes();
  ASSERT_EQ(n.size(), 5u);
  EXPECT_NEAR(n[3].y, 81.0, 1e-9);
  EXPECT_NEAR(n[4].y, 81.0, 1e-9);
  EXPECT_NEAR(n[4].z, 256.0, 1e-9);
  // Channel 100 × 50 × 6 × 8.5: feet at 200 ∓ 45.75, raised by 5 + 50 − 4.25.
  s = Parametrised(PROFILE_U, 100, 6, 50, 8.5, 0, 0, 0, 0);
  EXPECT_EQ(Compute(p, b), 0);
  n = Nodes();
  ASSERT_EQ(n.size(), 6u);
  EXPECT_NEAR(n[2].z, 200.0 - 45.75, 1e-9);
  EXPECT_NEAR(n[3].z, 200.0 + 45.75, 1e-9);
  EXPECT_NEAR(n[4].y, 50.75, 1e-9);
  EXPECT_NEAR(n[4].z, 245.75, 1e-9);
  l = Lines();
  ASSERT_EQ(l.size(), 6u);  // 3 plate lines, 3 of the channel
  // A trapezoid stiffener h 60, t_w 5, b_fo 40, t_fo 5, b_fu 100: feet at
  // 200 ∓ (100 + tan α·10 − 5.590)/2 = 200 ∓ 49.70; tops 18.455 from the
  // attachment, raised by 5 + 60 − 2.5.
  s = Parametrised(PROFILE_TRAPEZOID, 60, 5, 40, 5, 100, 0, 0, 0);
  EXPECT_EQ(Compute(p, b), 0);
  n = Nodes();
  ASSERT_EQ(n.size(), 6u);
  const double alpha = std::atan(30.0 / 60.0), T = 5.0 / std::cos(alpha);
  EXPECT_NEAR(n[3].z - 200.0, (100.0 + std::tan(alpha) * 10.0 - T) / 2.0, 1e-9);
  EXPECT_NEAR(std::fabs(n[4].z - 200.0), 50.0 - T / 2.0 - std::tan(alpha) * 57.5, 1e-9);
  EXPECT_NEAR(n[4].y, 62.5, 1e-9);
}

// Where the bare profiles take their stress points: a web point at
// z = t_f − 0.0005 of an I section is not placed, at z = t_f it is; the two
// halves of a flange meet at y = 0, which goes to the later (left) line.
TEST_F(SectionModel, StressPointsOfTheBareProfiles) {
  ProfileRecord p = Ipe200();
  StressPoint pts[6] = {Point(1, PART_WEB, 0, 8.5 - 0.0005), Point(2, PART_WEB, 0, 8.5),
                        Point(3, PART_TOP_FLANGE, 0, 0),      Point(4, PART_BOTTOM_FLANGE, 40, 0),
                        Point(5, PART_WEB, 0, 191.5),         Point(6, PART_BOTTOM_FLANGE, -50, 0)};
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 6, pts), 1);
  EXPECT_EQ(pts[0].line, 0);
  EXPECT_EQ(pts[1].line, 5);
  EXPECT_EQ(pts[2].line, 2);
  EXPECT_EQ(pts[3].line, 3);
  EXPECT_EQ(pts[4].line, 5);
  EXPECT_EQ(pts[5].line, 4);
  pts[0].z = 8.5;
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 6, pts), 0);
  // Channel: flanges by y over [−b/2, (b − t_w)/2], the web by z over
  // [t_f, h − t_f].
  ProfileRecord u = Parametrised(PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5);
  StressPoint q[3] = {Point(1, PART_TOP_FLANGE, -37.5, 0), Point(2, PART_BOTTOM_FLANGE, 33.25, 0),
                      Point(3, PART_WEB, 0, 11.5)};
  EXPECT_EQ(Csclass_Compute_Section_Values(&u, nullptr, nullptr, 0, 3, q), 0);
  EXPECT_EQ(q[0].line, 1);
  EXPECT_EQ(q[1].line, 2);
  EXPECT_EQ(q[2].line, 3);
  // An angle, mirrored or not: the horizontal leg by y, the vertical leg by z.
  ProfileRecord a = Parametrised(PROFILE_ANGLE, 100, 10, 80, 10, 0, 0, 1, 0);
  StressPoint r[2] = {Point(1, PART_BOTTOM_FLANGE, 39.0, 0), Point(2, PART_WEB, 0, 95.0)};
  EXPECT_EQ(Csclass_Compute_Section_Values(&a, nullptr, nullptr, 1, 2, r), 0);
  EXPECT_EQ(r[0].line, 1);
  EXPECT_EQ(r[1].line, 2);
  EXPECT_EQ(Csclass_Compute_Section_Values(&a, nullptr, nullptr, 0, 2, r), 1);  // y = 39 > 35 unmirrored
  // A box never places its points.
  ProfileRecord box = Parametrised(PROFILE_BOX, 300, 10, 200, 15, 200, 15, 0, 0);
  StressPoint w = Point(1, PART_WEB, 0, 150);
  EXPECT_EQ(Csclass_Compute_Section_Values(&box, nullptr, nullptr, 0, 1, &w), 1);
  EXPECT_EQ(w.line, 0);
}

// A tube: web points go to the first of its 32 lines whose coordinate box
// holds them; the closed-form round bar with points takes the model's values.
TEST_F(SectionModel, StressPointsOfARing) {
  ProfileRecord p = Parametrised(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0);
  const double R = 47.5;
  StressPoint pts[3] = {Point(1, PART_WEB, R * std::sin(M_PI / 32.0) * 0 + 0.0, R),  // node 1
                        Point(2, PART_WEB, R, 0.0),                                  // node 9
                        Point(3, PART_WEB, -R * std::sin(M_PI / 16.0) / 2.0,
                              R * (1.0 + std::cos(M_PI / 16.0)) / 2.0)};            // on line 32
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 3, pts), 0);
  EXPECT_EQ(pts[0].line, 1);
  EXPECT_EQ(pts[1].line, 8);
  EXPECT_EQ(pts[2].line, 32);
  EXPECT_NEAR(p.y_s, -50.0, 1e-12);
  EXPECT_NEAR(p.z_s, 50.0, 1e-12);
  // Round bar d 20 with a point: the ring's values (r_m 5, t 10: A = 2π·5·10
  // = 314.16 mm², the disc's area).
  ProfileRecord round = Parametrised(PROFILE_ROUND, 20, 0, 0, 0, 0, 0, 0, 0);
  StressPoint c = Point(1, PART_WEB, 0, 5);
  EXPECT_EQ(Csclass_Compute_Section_Values(&round, nullptr, nullptr, 0, 1, &c), 0);
  EXPECT_EQ(c.line, 1);
  EXPECT_NEAR(round.A / (M_PI * 100.0), 1.0, 0.01);
  EXPECT_NEAR(round.z_s, 10.0, 1e-12);
}

// A rectangular hollow section takes one opening per wall and no stiffeners.
TEST_F(SectionModel, OpeningsOfARectangle) {
  ProfileRecord p = Parametrised(PROFILE_RHS, 200, 10, 100, 10, 100, 10, 0, 0);
  Blocks b;
  b.openings[1].width[0] = 20;
  b.openings[1].position[0] = 50;
  b.openings[1].width[1] = 20;  // not read
  b.openings[1].position[1] = 80;
  b.stiffeners[0].count = 3;  // not read
  EXPECT_EQ(Compute(p, b), 0);
  EXPECT_EQ(Lines().size(), 5u);
  // Net area: perimeter 2·(190 + 90) = 560 less 20: 5400 mm².
  EXPECT_NEAR(p.A, 5400.0, 1e-6);
}

// A box with stiffeners on its webs: each web is walked from top to bottom
// and the stiffeners stand on its inner face.
TEST_F(SectionModel, StiffenersOnTheWebsOfABox) {
  ProfileRecord p = Parametrised(PROFILE_BOX, 400, 10, 200, 15, 200, 15, 0, 0);
  Blocks b;
  b.stiffeners[0].count = 1;
  b.stiffeners[0].spacing[0] = 185;  // z = 15 + 185 = 200
  b.stiffeners[0].profile = Parametrised(PROFILE_FLAT, 50, 10, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Compute(p, b), 0);
  int inward = 0;
  for (const Node& n : Nodes())
    if (std::fabs(n.z - 200.0) < 1e-9 && std::fabs(std::fabs(n.y) - (95.0 - 55.0)) < 1e-9) ++inward;
  EXPECT_EQ(inward, 2);
}

// The section values of the centre-line model against EN 10365 (the tables of
// data/profiles). The centre lines leave out the four fillets, 4·(1 − π/4)·r²,
// and count the web's ends inside the flanges twice, t_f·t_w; with those the area is the
// table's within 0.5 %. I_y by hand on the centre lines (flanges b·t_f at
// ±(h − t_f)/2 with their own b·t_f³/12, web t_w·(h − t_f)³/12); I_z within 2 %
// and I_T within 10 % of the table after the factor 1.3 for a root radius
// above every plate thickness.
// IPE 300: 53.8 cm², I_z 604 cm⁴, I_T 19.9 cm⁴; HE 280 A: 97.3 cm², 4760 cm⁴,
// 63.5 cm⁴.
TEST_F(SectionModel, ValuesOfRolledSectionsAgainstTheTables) {
  Install_Profil();
  struct {
    const char* name;
    double h, b, t_w, t_f, r, A, I_z, I_T;
  } rows[] = {{"IPE300", 300, 150, 7.1, 10.7, 15, 53.8, 604, 19.9}, {"HE280A", 270, 280, 8, 13, 24, 97.3, 4760, 63.5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ProfileRecord p;
    Profile_Init(&p);
    Material_Set_Defaults(&p.material);
    ASSERT_EQ(Profile_Set_Library_Name(&p, row.name), 0);
    ASSERT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    const double fillets = 4.0 * (1.0 - M_PI / 4.0) * row.r * row.r, crossings = row.t_f * row.t_w;
    EXPECT_NEAR((p.A + fillets - crossings) / 100.0 / row.A, 1.0, 0.005);
    const double hm = row.h - row.t_f;
    const double I_y = 2.0 * row.b * row.t_f * (hm / 2.0) * (hm / 2.0) + 2.0 * row.b * std::pow(row.t_f, 3) / 12.0 +
                       row.t_w * std::pow(hm, 3) / 12.0;
    EXPECT_NEAR(p.I_y / I_y, 1.0, 1e-6);
    EXPECT_NEAR(p.I_z / 1e4 / row.I_z, 1.0, 0.02);
    EXPECT_NEAR(p.I_T / 1e4 / row.I_T, 1.0, 0.10);
    EXPECT_NEAR(p.z_s, row.h / 2.0, 1e-9);
    EXPECT_NEAR(p.y_s, -row.b / 2.0, 1e-9);
  }
}

// On the plate outlines (as a run has them once the profile catalogue is
// up) the fillets are in: IPE 300 A 53.8 cm², I_y 8360 cm⁴, I_z 604 cm⁴ and
// HE 280 A 97.3 cm², 13700 cm⁴, 4760 cm⁴ of EN 10365 within 2 %; I_T 19.9 and
// 63.5 cm⁴ within 10 % after the factor 1.3. Asked for, the plastic moduli
// come from the plate outlines: W_pl,y 628 and 1110 cm³, W_pl,z 125 and 518
// cm³ (the same tables), within 0.5 %, and the elastic values stand.
TEST_F(SectionModel, ValuesOfRolledSectionsOnThePlateOutlines) {
  Install_Profil();
  g_dwqb_plastic_enabled = 1;
  struct {
    const char* name;
    double A, I_y, I_z, I_T, W_pl_y, W_pl_z;
  } rows[] = {{"IPE300", 53.8, 8360, 604, 19.9, 628, 125}, {"HE280A", 97.3, 13700, 4760, 63.5, 1110, 518}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ProfileRecord p;
    Profile_Init(&p);
    Material_Set_Defaults(&p.material);
    ASSERT_EQ(Profile_Set_Library_Name(&p, row.name), 0);
    ASSERT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(p.A / 100.0 / row.A, 1.0, 0.02);
    EXPECT_NEAR(p.I_y / 1e4 / row.I_y, 1.0, 0.02);
    EXPECT_NEAR(p.I_z / 1e4 / row.I_z, 1.0, 0.02);
    EXPECT_NEAR(p.I_T / 1e4 / row.I_T, 1.0, 0.10);
    Csclass_Set_Plastic_Moduli_Flag(1);
    EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(p.W_pl_y / 1e3 / row.W_pl_y, 1.0, 0.005);
    EXPECT_NEAR(p.W_pl_z / 1e3 / row.W_pl_z, 1.0, 0.005);
    EXPECT_NEAR(p.I_y / 1e4 / row.I_y, 1.0, 0.02);
    Csclass_Set_Plastic_Moduli_Flag(0);
  }
  // The flat bar cut into pieces by its openings is one section here:
  // 400 − 3·22 = 334 mm of plate, 3340 mm².
  ProfileRecord f = Parametrised(PROFILE_FLAT, 400, 10, 0, 0, 0, 0, 1, 0);
  Blocks b;
  for (int k = 0; k < 3; ++k) {
    b.openings[0].width[k] = 22;
    b.openings[0].position[k] = 60.0 + 135.0 * k;
  }
  b.stiffeners[0].count = 2;
  b.stiffeners[0].spacing[0] = 120;
  b.stiffeners[0].spacing[1] = 150;
  ASSERT_EQ(Compute(f, b), 0);
  EXPECT_NEAR(f.A, 3340.0, 1e-6);
}

// The plastic moduli of a rolled I section with parallel flanges from its
// plates and fillets: flanges b·t_f·(h − t_f), web t_w·(h − 2t_f)²/4 about
// y, four spandrels (1 − π/4)·r² at their centroid (10 − 3π)/(12 − 3π)·r
// from the corner; in mm³.
struct ClosedForm {
  double W_y, W_z;
};
ClosedForm Rolled_I_Plastic_Moduli(double h, double b, double t_w, double t_f, double r) {
  const double spandrel = (1.0 - M_PI / 4.0) * r * r, c = r * (10.0 - 3.0 * M_PI) / (12.0 - 3.0 * M_PI);
  const double d = h - 2.0 * t_f;
  return {b * t_f * (h - t_f) + t_w * d * d / 4.0 + 4.0 * spandrel * (h / 2.0 - t_f - c),
          t_f * b * b / 2.0 + d * t_w * t_w / 4.0 + 4.0 * spandrel * (t_w / 2.0 + c)};
}

// The closed form against the published tables (data/profiles/ipe.csv and
// he.csv: dimensions of EN 10365:2017, W_pl of the SCI-style tables of the
// steelsnakes EU data, three significant figures), in cm³.
TEST(PlasticModuli, ClosedFormOfRolledISectionsAsPublished) {
  struct Case {
    const char* name;
    double h, b, t_w, t_f, r, W_pl_y, W_pl_z;
  } cases[] = {
      {"IPE 300", 300, 150, 7.1, 10.7, 15, 628, 125},  {"IPE 400", 400, 180, 8.6, 13.5, 21, 1310, 229},
      {"HE 240 B", 240, 240, 10, 17, 21, 1050, 498},   {"HE 300 B", 300, 300, 11, 19, 27, 1870, 870},
      {"HE 1000 A", 990, 300, 16.5, 31, 30, 12800, 1470},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ClosedForm w = Rolled_I_Plastic_Moduli(c.h, c.b, c.t_w, c.t_f, c.r);
    // Half a unit of the third significant figure.
    auto rounding = [](double v) { return 0.5 * std::pow(10.0, std::floor(std::log10(v)) - 2.0); };
    EXPECT_NEAR(w.W_y / 1000.0, c.W_pl_y, rounding(c.W_pl_y));
    EXPECT_NEAR(w.W_z / 1000.0, c.W_pl_z, rounding(c.W_pl_z));
  }
  // IPE 300 to one decimal: 628.4 and 125.2 cm³ (628.36, 125.22).
  const ClosedForm ipe300 = Rolled_I_Plastic_Moduli(300, 150, 7.1, 10.7, 15);
  EXPECT_NEAR(ipe300.W_y / 1000.0, 628.36, 0.01);
  EXPECT_NEAR(ipe300.W_z / 1000.0, 125.22, 0.01);
}

// The profile reads only the moduli about y and z of the plastic block and
// computes just those two solves: for every rolled I and H section of the
// profile file they are the block's bit for bit. For the sections with
// parallel flanges (no toe radii) the solver's moduli (at the limit strain,
// on the chords of the fillets) lie at most 0.1 % below the closed form and
// never above it, where a resistance would be more than the section has.
TEST_F(SectionModel, PlasticModuliOfEveryRolledISectionAreTheBlocks) {
  Install_Profil();
  g_dwqb_plastic_enabled = 1;
  Csclass_Set_Plastic_Moduli_Flag(1);
  const std::vector<std::string> names = Sanitizer_Sample(Profil_Record_Names(data_.c_str()));
  ASSERT_FALSE(names.empty());
  int checked = 0, closed_form = 0;
  for (const std::string& name : names) {
    ProfileRecord p;
    Profile_Init(&p);
    Material_Set_Defaults(&p.material);
    if (Profile_Set_Library_Name(&p, name.c_str()) != 0 || !Profile_Is_I_Type(p.type) || !p.rolled) continue;
    SCOPED_TRACE(name);
    Csclass_Forget_Section_Values();
    ASSERT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    Dwqb_Drop_Outline_Sections();
    DwqbPlasticBlock block;
    ASSERT_EQ(Dwqb_Get_Plastic_Values(&block), 1);
    EXPECT_EQ(p.W_pl_y, block.v[0].modulus * 1000.0);
    EXPECT_EQ(p.W_pl_z, block.v[1].modulus * 1000.0);
    ++checked;
    if (p.r_2o > 0.0) continue;
    const ClosedForm w = Rolled_I_Plastic_Moduli(p.h, p.b_fo, p.t_w, p.t_fo, p.r_o);
    EXPECT_LE(p.W_pl_y, w.W_y);
    EXPECT_LE(p.W_pl_z, w.W_z);
    EXPECT_NEAR(p.W_pl_y / w.W_y, 1.0, 0.001);
    EXPECT_NEAR(p.W_pl_z / w.W_z, 1.0, 0.001);
    ++closed_form;
  }
  EXPECT_GT(checked, static_cast<int>(100 / kSanitizerStride));
  EXPECT_GT(closed_form, static_cast<int>(50 / kSanitizerStride));
  Csclass_Set_Plastic_Moduli_Flag(0);
}

// Bad input: a profile of type 0 (no model), a zero thickness (a line of mean
// thickness 0) and a dimension that is no number each fail with all
// thirteen values 0.
TEST_F(SectionModel, BadInput) {
  ProfileRecord p = Ipe200();
  p.type = PROFILE_DEFAULT;
  p.A = p.I_y = p.W_pl_y = 7.0;
  EXPECT_NE(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  for (double v : {p.A, p.y_s, p.z_s, p.y_M, p.z_M, p.I_y, p.I_z, p.I_yz, p.I_T, p.I_w, p.alpha, p.W_pl_y, p.W_pl_z})
    EXPECT_EQ(v, 0.0);
  ProfileRecord z = Ipe200();
  z.t_w = 0.0;
  z.I_y = 7.0;
  EXPECT_NE(Csclass_Compute_Section_Values(&z, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(z.I_y, 0.0);
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    ProfileRecord n = Ipe200();
    n.b_fo = bad;
    n.I_y = 7.0;
    EXPECT_EQ(Csclass_Compute_Section_Values(&n, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(n.I_y, 0.0);
    // And a stiffener that is no number.
    ProfileRecord f = Parametrised(PROFILE_FLAT, 400, 10, 0, 0, 0, 0, 1, 0);
    Blocks b;
    b.stiffeners[0].count = 1;
    b.stiffeners[0].spacing[0] = 100;
    b.stiffeners[0].profile = Parametrised(PROFILE_FLAT, 50, 10, 0, 0, 0, 0, 0, 0);
    b.stiffeners[0].profile.h = bad;
    EXPECT_EQ(Compute(f, b), 1);
  }
  // A count beyond the blocks' room is refused, a negative one is none.
  ProfileRecord f = Parametrised(PROFILE_FLAT, 400, 10, 0, 0, 0, 0, 1, 0);
  Blocks b;
  b.stiffeners[0].count = CSCLASS_SEGMENTS;
  EXPECT_EQ(Compute(f, b), 1);
  b.stiffeners[0].count = -3;
  EXPECT_EQ(Compute(f, b), 0);
}

// The helpers of the stiffener layout.
TEST_F(SectionModel, StiffenerFeet) {
  ProfileRecord u = Parametrised(PROFILE_U, 100, 6, 50, 8.5, 0, 0, 1, 0);
  ProfileRecord t = Parametrised(PROFILE_TRAPEZOID, 60, 5, 40, 5, 100, 0, 0, 0);
  ProfileRecord f = Parametrised(PROFILE_FLAT, 60, 8, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Csclass_Stiffener_Has_Two_Feet(&u), 1);
  EXPECT_EQ(Csclass_Stiffener_Has_Two_Feet(&t), 1);
  EXPECT_EQ(Csclass_Stiffener_Has_Two_Feet(&f), 0);
  EXPECT_EQ(Csclass_Stiffener_Has_Two_Feet(nullptr), 0);
  double a = 9, T = 9, s = 9, v = 9;
  Csclass_Stiffener_Foot_Geometry(&u, 10.0, &a, &T, &s, &v);
  EXPECT_EQ(a + T + s, 0.0);
  EXPECT_NEAR(v, 45.75, 1e-12);
  // Trapezoid on a 10 mm plate: α = atan(0.5), T = 5.590, u = tan α·(60 + 5 −
  // 2.5) = 31.25, v = (100 + 5 − 5.590)/2 = 49.70.
  Csclass_Sloped_Web_Geometry(&t, 10.0, &a, &T, &s, &v);
  EXPECT_NEAR(a, std::atan(0.5), 1e-12);
  EXPECT_NEAR(T, 5.0 / std::cos(std::atan(0.5)), 1e-12);
  EXPECT_NEAR(s, 31.25, 1e-12);
  EXPECT_NEAR(v, (105.0 - T) / 2.0, 1e-12);
  Csclass_Sloped_Web_Geometry(nullptr, 10.0, &a, &T, &s, &v);
  EXPECT_EQ(a + T + s + v, 0.0);
  EXPECT_NEAR(Csclass_Stiffener_Foot_Thickness(&u), 8.5, 1e-12);
  EXPECT_NEAR(Csclass_Stiffener_Foot_Thickness(&t), 5.0 / std::cos(std::atan(0.5)), 1e-12);
  EXPECT_NEAR(Csclass_Stiffener_Foot_Thickness(&f), 8.0, 1e-12);
  EXPECT_EQ(Csclass_Stiffener_Foot_Thickness(nullptr), 0.0);
  EXPECT_EQ(Csclass_Get_Footprint_Mode(), 1);
  EXPECT_NEAR(Csclass_Stiffener_Footprint_Width(&u, 10.0), 100.0, 1e-12);
  EXPECT_NEAR(Csclass_Stiffener_Footprint_Width(&f, 10.0), 8.0, 1e-12);
  EXPECT_EQ(Csclass_Set_Footprint_Mode(0), 0);
  EXPECT_NEAR(Csclass_Stiffener_Footprint_Width(&u, 10.0), 91.5, 1e-12);
  EXPECT_EQ(Csclass_Stiffener_Footprint_Width(&f, 10.0), 0.0);
  Csclass_Set_Footprint_Mode(1);
  EXPECT_NEAR(Csclass_Stiffener_Footprint_Width(&t, 10.0), 100.0 + 5.0 - 5.0 / std::cos(std::atan(0.5)), 1e-12);
  EXPECT_EQ(Csclass_Stiffener_Footprint_Width(nullptr, 10.0), 0.0);
}

}  // namespace
