// The printout's pictures of graphic records (data/*.ocm, drawn by
// tools/ocmgen): each one the printout names is there at the size it is
// embedded in, and each of its arrows shows what a positive value of that
// quantity does in the calculation. The arrows are read back from the
// records as what a member does to the node and held against the code:
// - the node stays in equilibrium with the column forces the run computes
//   from the beams' (EN 1993-1-8 signs at the cuts);
// - a value in the signs of statics acts as the EC3 values the run turns it
//   into (at the cut, and at the node with the moment moved to the cut);
// - N along an inclined beam's axis is the N_d and V_d the run splits it
//   into at the connection plane (also at the mitre of a diagonal corner);
// - the partial forces of the flanges and the web add up to N_d, V_d and
//   M_d as the design values split them;
// - the turned model of a horizontal joint keeps its node in equilibrium
//   with the model beam's forces the model computes.
// Column HE 240 B (z_c 120), beams IPE 300 (z_s 150), the column cuts 500 mm
// apart and the beam's top 100 mm above the upper cut (e1 = e5 = 120,
// e2 = e3 = 450, e6 = 500 mm).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_checks.h"
#include "anschluss/nchw_combmodel.h"
#include "anschluss/nchw_cutforces.h"
#include "anschluss/nchw_design.h"
#include "anschluss/nchw_pictures.h"
#include "joint/jointcheck.h"
#include "joint/jointforces.h"
#include "joint/jointgeo.h"
#include "ocm_reader.h"
#include "stiffness_fixture.h"

namespace {

using ocmtest::Drawn;
using ocmtest::Ocm;
using ocmtest::P2;

constexpr double kE6 = 500.0;
constexpr double kTop = 100.0;
constexpr double kPi = 3.14159265358979323846;
// The pictures' points are written to 0.0001 cm: directions hold to about
// 1e-4 (a wrong arrow is off by 1 or 2), moments of unit forces on lever arms
// of some 500 mm to 0.05 Nmm.
constexpr double kDirection = 1e-3;
constexpr double kMoment = 0.5;

int Test_Column_Cuts(const ConnectionModel*, double* e6, double* top_offset) {
  *e6 = kE6;
  *top_offset = kTop;
  return 1;
}

// The value triples of the entry and the members of the pictures.
const char* const kGroups[4] = {"b1", "b2", "c1", "c2"};
const char kQuantities[3] = {'N', 'M', 'V'};  // the order of a triple

// What the values do to the node: force and moment about the origin (N, Nmm).
struct Wrench {
  double fx = 0, fy = 0, m = 0;
};

void Add(Wrench& w, const Ocm& p, const std::string& member, const double nmv[3], P2 at) {
  for (int k = 0; k < 3; ++k) {
    if (nmv[k] == 0.0) continue;
    ASSERT_TRUE(p.Has(member, kQuantities[k])) << member << " " << kQuantities[k];
    const Drawn& d = p.Of(member, kQuantities[k]);
    ASSERT_TRUE(d.ok) << member << " " << kQuantities[k];
    if (kQuantities[k] == 'M') {
      w.m += nmv[k] * d.sense;
    } else {
      const P2 f = nmv[k] * d.dir;
      w.fx += f.x, w.fy += f.y;
      w.m += ocmtest::Cross(at, f);
    }
  }
}

void Expect_Zero(const Wrench& w, bool moments, const std::string& what) {
  EXPECT_NEAR(w.fx, 0.0, kDirection) << what;
  EXPECT_NEAR(w.fy, 0.0, kDirection) << what;
  if (moments) {
    EXPECT_NEAR(w.m, 0.0, kMoment) << what;
  }
}

// A unit N (k 0) or V (k 2) of the beam along its axis acts as the N_d and
// V_d of the cut forces square to the plane.
void Expect_Split(const Ocm& axes, const Ocm& plane, int k, const CutForces& f, const std::string& what) {
  const double one[3] = {k == 0 ? 1.0 : 0.0, 0, k == 2 ? 1.0 : 0.0};
  const double t[3] = {f.N_d, 0, f.V_d};
  Wrench a, c;
  Add(a, axes, "b1", one, {});
  Add(c, plane, "b1", t, {});
  EXPECT_NEAR(a.fx, c.fx, kDirection) << what << " " << kQuantities[k];
  EXPECT_NEAR(a.fy, c.fy, kDirection) << what << " " << kQuantities[k];
}

// A picture seen in the mirror (x → −x) with its beams exchanged: the left
// joint the program computes as the mirrored right one.
Ocm Mirrored(const Ocm& p) {
  Ocm m = p;
  m.arrows.clear();
  for (const auto& [key, d] : p.arrows) {
    std::string k = key;
    if (k.rfind("b1", 0) == 0)
      k.replace(0, 2, "b2");
    else if (k.rfind("b2", 0) == 0)
      k.replace(0, 2, "b1");
    Drawn e = d;
    e.dir.x = -e.dir.x;
    e.sense = -e.sense;
    e.at.x = -e.at.x;
    m.arrows[k] = e;
  }
  return m;
}

class PrintoutPictures : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    Nchw_Register_Column_Cut_Geometry(Test_Column_Cuts);
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    m->side[0].side_kind = m->side[1].side_kind = SIDE_WELDED;
    Ipe300(&m->side[1].member.beam_profile);
    joint->equilibrium_column_forces = 1;
  }
  void TearDown() override {
    Nchw_Register_Column_Cut_Geometry(nullptr);
    Free_Joint_Data(&g_joint_work);
    StiffnessTest::TearDown();
  }
  // One combination of the kind with one value 1 (N or Nmm) at index i.
  void Unit(int kind, int i, JointData* j = nullptr) {
    if (!j) j = joint;
    Load_Set_Free(&j->loads);
    Load_Set_Alloc(&j->loads, 1, kind);
    Load_Set_Array(&j->loads, kind)[0].values[i] = 1.0;
  }
  CutForces Cut(int side = 0, int variant = 0, JointData* j = nullptr) {
    Nchw_Cut_Forces(j ? j : joint, 0, side, nullptr, 0, 0, 0, variant);
    return g_cut_forces;
  }
  // The cut forces of a member group: N, M, V.
  static void Triple(const CutForces& f, int group, double out[3]) {
    const double t[4][3] = {{f.N_d, f.M_d, f.V_d}, {f.N_d2, f.M_d2, f.V_d2}, {f.N_c, f.M_c, f.V_c},
                            {f.N_c2, f.M_c2, f.V_c2}};
    for (int k = 0; k < 3; ++k) out[k] = t[group][k];
  }
  // The cuts about the lower column cut on the column axis (mm).
  // The model of the run is a right-hand joint; its left beam, where it has
  // one, at the right beam's level (both beams are alike).
  P2 Cut_Point(int group) {
    ConnectionModel right = *m;
    right.sides = SIDES_RIGHT;
    double e1 = 0, e3 = 0, e5 = 0, e6 = 0;
    Nchw_Model_Distances(&right, &e1, nullptr, nullptr, &e3, &e5, &e6, nullptr);
    const P2 at[4] = {{e1, e3}, {-e5, e3}, {0, 0}, {0, e6}};
    return at[group];
  }
  // The axes' intersection: the right beam's axis at the column axis.
  P2 Node_Point() {
    ConnectionModel right = *m;
    right.sides = SIDES_RIGHT;
    double e2 = 0;
    Nchw_Model_Distances(&right, nullptr, &e2, nullptr, nullptr, nullptr, nullptr, nullptr);
    return {0, e2};
  }
  // The node's wrench of every member of the picture under the cut forces.
  Wrench Node(const Ocm& p, const CutForces& f, const std::vector<int>& groups) {
    Wrench w;
    for (int g : groups) {
      double t[3];
      Triple(f, g, t);
      Add(w, p, kGroups[g], t, Cut_Point(g));
    }
    return w;
  }
};

// ---------------------------------------------------------------------------
// The pictures the printout names.

TEST_F(PrintoutPictures, EveryLoadSketchThePrintoutNamesFillsItsPlace) {
  struct Case {
    int type, sides, variant;
  };
  const Case cases[] = {{JOINT_BEAM_COLUMN, SIDES_RIGHT, 0}, {JOINT_BEAM_COLUMN, SIDES_LEFT, 0},
                        {JOINT_BEAM_COLUMN, SIDES_BOTH, 0},  {JOINT_BEAM_SPLICE, SIDES_RIGHT, 0},
                        {JOINT_FRAME_CORNER, SIDES_RIGHT, 1}, {JOINT_FRAME_CORNER, SIDES_LEFT, 2},
                        {JOINT_FRAME_CORNER, SIDES_RIGHT, 3}, {JOINT_FRAME_CORNER, SIDES_LEFT, 3},
                        {JOINT_T_JOINT, SIDES_BOTH, 1}};
  joint->print_control.sketches = 1;
  int seen = 0;
  for (const Case& c : cases)
    for (int kind : {LOADS_AT_CUT_SYSTEM_AXES, LOADS_AT_AXES_INTERSECTION, LOADS_AT_CUT_NORMAL, LOADS_AT_CUT_STATICS}) {
      m->connection_type = c.type, m->sides = c.sides, m->corner_variant = c.variant;
      Unit(kind, 1);
      Load_Set_Array(&joint->loads, kind)[0].values[1] = 1e6;
      const size_t mark = Printed().size();
      Print_Internal_Forces(joint, doc.f, 2);
      const std::string t = Printed().substr(mark);
      const size_t at = t.find("%FONT%\\");
      ASSERT_NE(at, std::string::npos) << c.type << " " << c.sides << " " << kind;
      const std::string name = t.substr(at + 7, t.find(".ocm", at) - at - 7);
      double w = 0, h = 0;
      const size_t box = t.rfind("\n0 ", at);
      ASSERT_EQ(std::sscanf(t.c_str() + box + 1, "0 %lf 0 %lf", &w, &h), 2) << name;
      const Ocm p = ocmtest::Read_Ocm(name);
      ASSERT_TRUE(p.read) << name;
      // Drawn at the size of its place: nothing squeezed, no margin left.
      EXPECT_NEAR(p.w, w, 1e-6) << name;
      EXPECT_NEAR(p.h, h, 1e-6) << name;
      EXPECT_FALSE(p.arrows.empty()) << name;
      for (const auto& [key, d] : p.arrows) EXPECT_TRUE(d.ok) << name << ": " << key;
      ++seen;
    }
  EXPECT_EQ(seen, 36);
}

TEST_F(PrintoutPictures, EveryDesignPictureIsThereAtItsWidth) {
  for (int type : {JOINT_BEAM_COLUMN, JOINT_BEAM_SPLICE, JOINT_FRAME_CORNER, JOINT_T_JOINT})
    for (int variant = 0; variant <= 3; ++variant)
      for (int step = 1; step <= 5; ++step) {
        const DesignPicture d = Nchw_Design_Picture(type, variant, step);
        const Ocm p = ocmtest::Read_Ocm(d.name);
        ASSERT_TRUE(p.read) << d.name;
        // Drawn at its place's height; a picture that two joints share at
        // different widths (the haunch cut) is drawn for the narrower place.
        EXPECT_NEAR(p.h, 3.5, 1e-6) << d.name;
        EXPECT_LE(p.w, d.width + 1e-6) << d.name << " for type " << type << ", variant " << variant;
        if (type == JOINT_BEAM_COLUMN || type == JOINT_T_JOINT) {
          EXPECT_NEAR(p.w, d.width, 1e-6) << d.name << " for type " << type << ", variant " << variant;
        }
        for (const auto& [key, a] : p.arrows) EXPECT_TRUE(a.ok) << d.name << ": " << key;
      }
  EXPECT_EQ(Nchw_Design_Picture(JOINT_BEAM_COLUMN, 0, 1).name, "schnittgroessen_12");
  EXPECT_EQ(Nchw_Design_Picture(JOINT_BEAM_COLUMN, 0, 4).name, "schnittgroessen_42");
  EXPECT_EQ(Nchw_Design_Picture(JOINT_T_JOINT, 1, 4).name, "schnittgroessen_4a");
  EXPECT_EQ(Nchw_Design_Picture(JOINT_FRAME_CORNER, 2, 4).name, "schnittgroessen_4r");
  EXPECT_EQ(Nchw_Design_Picture(JOINT_BEAM_SPLICE, 3, 5).name, "schnittgroessen_52");
}

// The pictures stand side by side above the design values: the steps of the
// representation and the joint, the titles of beam-to-column joints, each
// picture at the left margin the ones before it leave, the text below.
TEST_F(PrintoutPictures, TheDesignValuesCarryTheirPicturesSideBySide) {
  struct Case {
    int type, kind;
    bool haunch_cut;
    std::vector<std::string> names;
    bool titles;
  };
  const Case cases[] = {
      {JOINT_BEAM_COLUMN, LOADS_AT_CUT_SYSTEM_AXES, false, {"22", "32", "42"}, true},
      {JOINT_BEAM_COLUMN, LOADS_AT_AXES_INTERSECTION, true, {"12", "22", "32", "42", "52"}, true},
      {JOINT_BEAM_COLUMN, LOADS_AT_CUT_NORMAL, false, {"32", "42"}, true},
      {JOINT_BEAM_COLUMN, LOADS_AT_CUT_STATICS, false, {"32", "42"}, true},
      {JOINT_BEAM_SPLICE, LOADS_AT_CUT_SYSTEM_AXES, false, {"2s", "3s", "4s"}, false},
  };
  for (const Case& c : cases) {
    m->connection_type = c.type;
    Unit(c.kind, 1);
    m->side[0].member.haunch = c.haunch_cut ? 1 : 0;
    joint->check_additional = c.haunch_cut ? 1 : 0;
    const size_t mark = Printed().size();
    Nchw_Design_Pictures(joint, doc.f, 0, 0);
    const std::string t = Printed().substr(mark);
    double left = 0.0;
    size_t at = 0;
    for (const std::string& n : c.names) {
      const DesignPicture d = Nchw_Design_Picture(c.type, 0, n[0] - '0');
      EXPECT_EQ(d.name, "schnittgroessen_" + n);
      const size_t pic = t.find("%FONT%\\schnittgroessen_" + n + ".ocm", at);
      ASSERT_NE(pic, std::string::npos) << n << "\n" << t;
      const size_t title = t.rfind("#SHOWTABLE", pic);
      EXPECT_EQ(c.titles, title != std::string::npos && title > at) << n;
      char margins[64];
      std::snprintf(margins, sizeof margins, "#OLI_MARGINS 1 %.4f", left);
      if (left > 0) {
        EXPECT_LT(t.rfind(margins, pic), pic) << n << "\n" << t;
      }
      left += d.width;
      at = t.find(".ocm", pic);
    }
    EXPECT_EQ(t.find("schnittgroessen_", at + 1), std::string::npos) << t;
    EXPECT_NE(t.find("#OLI_YPOS 4 -0.5000", at), std::string::npos) << t;
    EXPECT_NE(t.find("#OLI_MARGINS 1 0.0000 0.0000", at), std::string::npos) << t;
  }
}

// ---------------------------------------------------------------------------
// The signs.

// N > 0 is compression in the signs of EN 1993-1-8 (the printout: "eine
// positive Normalkraft bedeutet Druck"), tension in those of statics: the
// arrow pushes into the node, or pulls out of it.
TEST_F(PrintoutPictures, NormalForcesPushInEc3AndPullInStatics) {
  const char* const ec3[] = {"kos_lasten1_0", "kos_lasten1a_0", "kos_lasten1b_0", "kos_lasten_0",
                             "kos_lasten2_0", "kos_lasten2a_0", "kos_lasten3_0", "kos_lasten3a_0",
                             "schnittgroessen_22", "schnittgroessen_32", "schnittgroessen_2r", "schnittgroessen_3r",
                             "schnittgroessen_2s", "schnittgroessen_3s", "schnittgroessen_2d", "schnittgroessen_3d",
                             "schnittgroessen_2a1", "schnittgroessen_3a1", "schnittgroessen_2k", "schnittgroessen_3k",
                             "schnittgroessen_2a2", "schnittgroessen_3a2"};
  const char* const statics[] = {"kos_lasten1_1", "kos_lasten1a_1", "kos_lasten1b_1", "kos_lasten_1",
                                 "kos_lasten2_1", "kos_lasten2a_1", "kos_lasten3_1", "kos_lasten3a_1",
                                 "schnittgroessen_12", "schnittgroessen_1r", "schnittgroessen_1s", "schnittgroessen_1d",
                                 "schnittgroessen_1a1", "schnittgroessen_1k", "schnittgroessen_1a2"};
  for (bool compression : {true, false})
    for (const char* name : compression ? std::vector<const char*>(std::begin(ec3), std::end(ec3))
                                        : std::vector<const char*>(std::begin(statics), std::end(statics))) {
      const Ocm p = ocmtest::Read_Ocm(name);
      ASSERT_TRUE(p.read) << name;
      int forces = 0;
      for (const auto& [key, d] : p.arrows) {
        if (key.back() != 'N') continue;
        const double towards = ocmtest::Dot(d.dir, p.node - d.at);
        EXPECT_EQ(towards > 0, compression) << name << ": " << key;
        ++forces;
      }
      EXPECT_GT(forces, 0) << name;
    }
}

// The sketch beside the internal forces and the pictures of the design
// values draw a member's arrows alike (those of the design values, drawn at
// an inclined beam, as far as they are square to the connection plane).
TEST_F(PrintoutPictures, TheLoadSketchesAndTheDesignPicturesAgree) {
  const std::pair<const char*, const char*> pairs[] = {
      {"kos_lasten1b_0", "schnittgroessen_32"}, {"kos_lasten2_0", "schnittgroessen_3r"},
      {"kos_lasten2_0", "schnittgroessen_3a1"}, {"kos_lasten_0", "schnittgroessen_3s"},
      {"kos_lasten3_0", "schnittgroessen_2d"},  {"kos_lasten1b_1", "schnittgroessen_12"},
      {"kos_lasten2_1", "schnittgroessen_1r"},  {"kos_lasten_1", "schnittgroessen_1s"},
      {"kos_lasten3_1", "schnittgroessen_1d"}};
  for (const auto& [sketch, design] : pairs) {
    const Ocm a = ocmtest::Read_Ocm(sketch), b = ocmtest::Read_Ocm(design);
    ASSERT_TRUE(a.read && b.read) << sketch;
    int common = 0;
    for (const auto& [key, d] : a.arrows) {
      if (!b.arrows.count(key)) continue;
      const Drawn& e = b.arrows.at(key);
      if (key.back() == 'M')
        EXPECT_EQ(d.sense, e.sense) << sketch << " " << design << ": " << key;
      else
        EXPECT_GT(ocmtest::Dot(d.dir, e.dir), 1 - kDirection) << sketch << " " << design << ": " << key;
      ++common;
    }
    EXPECT_GE(common, 3) << sketch << " " << design;
  }
}

// A one-sided beam-to-column joint whose upper column forces the run takes
// from the equilibrium of the node: under a unit value of each of the right
// beam's and the lower column's forces, the arrows (times the run's values)
// hold the node in equilibrium. The left beam's shear and moment likewise;
// its normal force in the forces only (the run's lever arm of a left beam in
// a one-sided joint is e6 − e7 with e7 = 0).
TEST_F(PrintoutPictures, TheNodeOfABeamToColumnJointStaysInEquilibrium) {
  struct Picture {
    const char* name;
    std::vector<int> groups;
  };
  const Picture pictures[] = {{"kos_lasten1_0", {0, 2, 3}}, {"kos_lasten1b_0", {0, 1, 2, 3}},
                              {"schnittgroessen_32", {0, 1, 2, 3}}};
  for (const Picture& pic : pictures) {
    const Ocm p = ocmtest::Read_Ocm(pic.name);
    ASSERT_TRUE(p.read) << pic.name;
    for (int g : pic.groups) {
      if (g == 3) continue;  // computed
      for (int k = 0; k < 3; ++k) {
        Unit(LOADS_AT_CUT_SYSTEM_AXES, 3 * g + k);
        const CutForces f = Cut();
        const bool moments = !(g == 1 && kQuantities[k] == 'N');
        Expect_Zero(Node(p, f, pic.groups), moments, std::string(pic.name) + " " + kGroups[g] + " " + kQuantities[k]);
      }
    }
  }
}

// A frame corner (variant 1) and a T-joint (variant 1) take the lower column
// from the beams.
TEST_F(PrintoutPictures, TheNodeOfACornerStaysInEquilibrium) {
  struct Picture {
    const char* name;
    int type;
  };
  const Picture pictures[] = {{"kos_lasten2_0", JOINT_FRAME_CORNER}, {"schnittgroessen_3r", JOINT_FRAME_CORNER},
                              {"schnittgroessen_3a1", JOINT_T_JOINT}};
  for (const Picture& pic : pictures) {
    const Ocm p = ocmtest::Read_Ocm(pic.name);
    ASSERT_TRUE(p.read) << pic.name;
    m->connection_type = pic.type;
    m->corner_variant = 1;
    for (int g : {0, 1})
      for (int k = 0; k < 3; ++k) {
        Unit(LOADS_AT_CUT_SYSTEM_AXES, 3 * g + k);
        const CutForces f = Cut(0, 1);
        const bool moments = !(g == 1 && kQuantities[k] == 'N');
        Expect_Zero(Node(p, f, {0, 1, 2}), moments, std::string(pic.name) + " " + kGroups[g] + " " + kQuantities[k]);
      }
  }
}

// The left joints are computed as the mirror image of a right one. What the
// user types acts as the left picture shows it; seen in the mirror, it and
// the forces the run computes in its right-hand model (drawn as the right
// picture shows them) hold the model's node in equilibrium.
TEST_F(PrintoutPictures, LeftJointsAreTheMirrorImageTheRunComputes) {
  struct Case {
    const char* left;
    const char* right;
    int type;
    std::vector<int> typed;  // the groups the user types, the others computed
    int computed;
  };
  const Case cases[] = {{"kos_lasten1a_0", "kos_lasten1_0", JOINT_BEAM_COLUMN, {1, 2}, 3},
                        {"kos_lasten2a_0", "kos_lasten2_0", JOINT_FRAME_CORNER, {0, 1}, 2}};
  for (const Case& c : cases) {
    const Ocm left = ocmtest::Read_Ocm(c.left), right = ocmtest::Read_Ocm(c.right);
    ASSERT_TRUE(left.read && right.read) << c.left;
    const Ocm model = Mirrored(left);
    for (int g : c.typed)
      for (int k = 0; k < 3; ++k) {
        m->connection_type = c.type;
        m->corner_variant = c.type == JOINT_FRAME_CORNER ? 1 : 0;
        m->sides = SIDES_LEFT;
        Unit(LOADS_AT_CUT_SYSTEM_AXES, 3 * g + k);
        CutForces f;
        if (c.type == JOINT_FRAME_CORNER) {
          // The run's model of the left corner, with its data check.
          Free_Joint_Data(&g_joint_work);
          Copy_Joint_Data(joint, &g_joint_work);
          Nchw_Build_Calculation_Model(joint, nullptr, 0);
          ASSERT_EQ(g_joint_work.model.sides, SIDES_RIGHT);
          f = Cut(0, 1, &g_joint_work);
        } else {
          f = Cut(1);
        }
        // In the mirror the left beam is the model's right one (b2 → b1).
        const int model_group = g == 1 ? 0 : g == 0 ? 1 : g;
        double typed[3] = {0, 0, 0}, computed[3];
        typed[k] = 1.0;
        Triple(f, c.computed, computed);
        Wrench w;
        Add(w, model, kGroups[model_group], typed, Cut_Point(model_group));
        Add(w, right, kGroups[c.computed], computed, Cut_Point(c.computed));
        // A cantilever's normal force has the one-sided joint's lever arm.
        const bool moments = !(model_group == 1 && kQuantities[k] == 'N');
        Expect_Zero(w, moments, std::string(c.left) + " " + kGroups[g] + " " + kQuantities[k]);
      }
  }
}

// Statics against EN 1993-1-8: a unit value in the signs of statics at the
// cut (kind 4) acts on the node as the EC3 values the run turns it into; at
// the node (kind 1) likewise, the moment of the node force about the node
// the same as that of the EC3 forces at the cut.
TEST_F(PrintoutPictures, StaticsValuesActAsTheEc3ValuesTheRunMakesOfThem) {
  struct Pair {
    const char* statics;
    const char* ec3;
    bool at_node;  // the statics picture's forces act at the axes' intersection
  };
  const Pair pairs[] = {
      {"kos_lasten1_1", "kos_lasten1_0", true},        {"kos_lasten1a_1", "kos_lasten1a_0", true},
      {"kos_lasten1b_1", "kos_lasten1b_0", true},      {"kos_lasten_1", "kos_lasten_0", false},
      {"kos_lasten2_1", "kos_lasten2_0", true},        {"kos_lasten2a_1", "kos_lasten2a_0", true},
      {"kos_lasten3_1", "kos_lasten3_0", false},       {"kos_lasten3a_1", "kos_lasten3a_0", false},
      {"schnittgroessen_12", "schnittgroessen_32", true}, {"schnittgroessen_1a1", "schnittgroessen_3a1", true},
      {"schnittgroessen_1r", "schnittgroessen_3r", true}, {"schnittgroessen_1s", "schnittgroessen_3s", false},
      {"schnittgroessen_1k", "schnittgroessen_3k", false}, {"schnittgroessen_1a2", "schnittgroessen_3a2", false},
  };
  // All four groups turned directly: a two-sided joint, no equilibrium.
  m->sides = SIDES_BOTH;
  for (const Pair& pr : pairs) {
    const Ocm s = ocmtest::Read_Ocm(pr.statics), e = ocmtest::Read_Ocm(pr.ec3);
    ASSERT_TRUE(s.read && e.read) << pr.statics;
    for (int kind : {LOADS_AT_CUT_STATICS, LOADS_AT_AXES_INTERSECTION}) {
      if (kind == LOADS_AT_AXES_INTERSECTION && !pr.at_node) continue;
      for (int g = 0; g < 4; ++g) {
        if (!s.Has(kGroups[g], 'N')) continue;
        for (int k = 0; k < 3; ++k) {
          Unit(kind, 3 * g + k);
          const CutForces f = Cut();
          double one[3] = {0, 0, 0};
          one[k] = 1.0;
          double t[3];
          Triple(f, g, t);
          // The statics value at the node or cut, against the EC3 values at
          // the cut; moments about the node.
          const P2 cut = Cut_Point(g);
          const P2 node = kind == LOADS_AT_AXES_INTERSECTION ? Node_Point() : cut;
          Wrench a, b;
          Add(a, s, kGroups[g], one, node - node);
          Add(b, e, kGroups[g], t, cut - node);
          const std::string what = std::string(pr.statics) + " " + kGroups[g] + " " + kQuantities[k] + " kind " +
                                   std::to_string(kind);
          EXPECT_NEAR(a.fx, b.fx, kDirection) << what;
          EXPECT_NEAR(a.fy, b.fy, kDirection) << what;
          EXPECT_NEAR(a.m, b.m, kMoment) << what;
        }
      }
    }
  }
}

// The forces at the cut referred to the system axes of an inclined beam
// against those square to the connection plane: at the angle the picture
// draws, the run's N_d and V_d of a unit N (or V) along the axis give the
// same action as the arrow along the axis.
TEST_F(PrintoutPictures, AnInclinedBeamsAxisForcesAreSplitAsTheRunSplitsThem) {
  struct Pair {
    const char* axes;
    const char* plane;
    int type;
  };
  const Pair pairs[] = {{"schnittgroessen_22", "schnittgroessen_32", JOINT_BEAM_COLUMN},
                        {"schnittgroessen_2r", "schnittgroessen_3r", JOINT_FRAME_CORNER},
                        {"schnittgroessen_2a1", "schnittgroessen_3a1", JOINT_T_JOINT},
                        {"schnittgroessen_2s", "schnittgroessen_3s", JOINT_BEAM_SPLICE}};
  for (const Pair& pr : pairs) {
    const Ocm axes = ocmtest::Read_Ocm(pr.axes), plane = ocmtest::Read_Ocm(pr.plane);
    ASSERT_TRUE(axes.read && plane.read) << pr.axes;
    // The drawn inclination, from the compression arrow along the axis.
    const P2 n = axes.Of("b1", 'N').dir;
    const double degrees = std::atan2(-n.y, -n.x) * 180.0 / kPi;
    ASSERT_GT(degrees, 1.0) << pr.axes;
    m->connection_type = pr.type;
    SideMemberBlock& b = m->side[0].member;
    b.beam_inclined = 1;
    b.beam_angle = b.system_angle = degrees;
    for (int k : {0, 2}) {
      Unit(LOADS_AT_CUT_SYSTEM_AXES, k);
      Expect_Split(axes, plane, k, Cut(0, 1), pr.axes);
    }
  }
}

// The diagonal corner is computed as a splice at the mitre's inclination:
// its beam's N along the axis becomes N_d square to the mitre and V_d along
// it, as the run's model of a square corner (mitre at 45°) splits them.
TEST_F(PrintoutPictures, TheDiagonalCornersAxisForcesAreSplitAtTheMitre) {
  const Ocm axes = ocmtest::Read_Ocm("schnittgroessen_2d"), mitre = ocmtest::Read_Ocm("schnittgroessen_3d");
  ASSERT_TRUE(axes.read && mitre.read);
  m->connection_type = JOINT_FRAME_CORNER;
  m->corner_variant = 3;
  Ipe300(&m->column.profile);  // a square corner
  ConnectionSide& s = m->side[0];
  s.side_kind = SIDE_END_PLATE;
  s.end_plate.thickness = 20.0;
  s.end_plate.width = 150.0;
  // The corner's data check gives the end plate its inclination, as the run's does.
  Check_Connection_Data(m, 0, nullptr, 0, 0);
  for (int k : {0, 2}) {
    Unit(LOADS_AT_CUT_SYSTEM_AXES, k);
    Free_Joint_Data(&g_joint_work);
    Copy_Joint_Data(joint, &g_joint_work);
    Nchw_Build_Calculation_Model(joint, nullptr, 0);
    ASSERT_EQ(g_joint_work.model.connection_type, JOINT_BEAM_SPLICE);
    ASSERT_NEAR(g_joint_work.model.side[0].member.system_angle, -45.0, 1e-6);
    Expect_Split(axes, mitre, k, Cut(0, 3, &g_joint_work), "schnittgroessen_2d");
  }
}

// The partial forces as the design values split them: the flange forces
// and the web's share add up to N_d, V_d at the face and their couple about
// the beam's axis is M_d of the plane picture; V_b,t and V_b,c are the
// flange forces' shares along the plane. The beam drawn at its inclination.
TEST_F(PrintoutPictures, ThePartialForcesAddUpToTheCutForces) {
  struct Pair {
    const char* partial;
    const char* plane;
    int type;
  };
  const Pair pairs[] = {{"schnittgroessen_42", "schnittgroessen_32", JOINT_BEAM_COLUMN},
                        {"schnittgroessen_4a", "schnittgroessen_3a1", JOINT_T_JOINT},
                        {"schnittgroessen_4r", "schnittgroessen_3r", JOINT_FRAME_CORNER},
                        {"schnittgroessen_4s", "schnittgroessen_3s", JOINT_BEAM_SPLICE}};
  for (const Pair& pr : pairs) {
    const Ocm part = ocmtest::Read_Ocm(pr.partial), plane = ocmtest::Read_Ocm(pr.plane);
    ASSERT_TRUE(part.read && plane.read) << pr.partial;
    const P2 t = part.Of("bt", 'N').dir;
    const double degrees = std::atan2(t.y, t.x) * 180.0 / kPi;
    m->connection_type = pr.type;
    SideMemberBlock& b = m->side[0].member;
    b.beam_inclined = 1;
    b.beam_angle = b.haunch_angle = degrees;
    Ipe300(&m->side[0].member.connection_section);
    joint->partial_factors.gamma_M0 = 1.0;
    joint->check_component_method = 0;
    double z_bo = 0, z_bu = 0;
    Joint_Lever_Arm_Between_Flanges(&m->side[0].member.connection_section, 0, 0, &z_bo, &z_bu, nullptr, 0);
    for (int k = 0; k < 3; ++k) {
      Load_Set_Free(&joint->loads);
      Load_Set_Alloc(&joint->loads, 1, LOADS_AT_CUT_NORMAL);
      joint->loads.at_cut_normal[0].values[k] = k == 1 ? 1e6 : 1e3;
      CombinationResults block{};
      Nchw_Side_Model(joint, 0, 0, &block);
      Nchw_Design_Values(joint, &block, 0, 0, nullptr, 2, 0, 0, 0);
      const SideResults& sr = block.side[0];
      // The flanges' centres on the face, z_bo above and z_bu below the axis
      // (the section in the connection plane).
      const double top[3] = {sr.N_bt, 0, 0}, bottom[3] = {sr.N_bc, 0, 0}, web[3] = {0, 0, sr.V_bw};
      Wrench a, e;
      Add(a, part, "bt", top, {0, z_bo});
      Add(a, part, "bc", bottom, {0, -z_bu});
      Add(a, part, "bw", web, {});
      const double d[3] = {sr.N_d, sr.M_d_cut, sr.V_d};
      Add(e, plane, "b1", d, {});
      const std::string what = std::string(pr.partial) + " " + kQuantities[k];
      const double unit = std::fabs(d[k]);
      EXPECT_NEAR(a.fx, e.fx, kDirection * unit) << what;
      EXPECT_NEAR(a.fy, e.fy, kDirection * unit) << what;
      EXPECT_NEAR(a.m, e.m, kDirection * unit * 300) << what;
      // V_b,t, V_b,c: the flange forces' shares along the plane.
      const P2 plane_dir = plane.Of("b1", 'V').dir;
      EXPECT_NEAR(sr.V_bt, sr.N_bt * ocmtest::Dot(part.Of("bt", 'N').dir, plane_dir), kDirection * std::fabs(sr.N_bt)) << what;
      EXPECT_NEAR(sr.V_bc, sr.N_bc * ocmtest::Dot(part.Of("bc", 'N').dir, plane_dir), kDirection * std::fabs(sr.N_bc)) << what;
      EXPECT_EQ(ocmtest::Dot(part.Of("bt", 'V').dir, plane_dir) > 0.99, true) << what;
      EXPECT_EQ(ocmtest::Dot(part.Of("bc", 'V').dir, plane_dir) > 0.99, true) << what;
    }
  }
}

// The turned model of a horizontal joint: the model's beam is the column
// below, its columns below and above the beams on the right and the left.
// The model's computed beam forces and the beams' forces hold the drawn node
// in equilibrium (forces; of the moments the unit moments, which carry no
// lever arm).
TEST_F(PrintoutPictures, TheTurnedModelsNodeStaysInEquilibrium) {
  struct Case {
    int type;
    const char* name;
  };
  const Case cases[] = {{JOINT_FRAME_CORNER, "schnittgroessen_3k"}, {JOINT_FRAME_CORNER, "schnittgroessen_2k"},
                        {JOINT_T_JOINT, "schnittgroessen_3a2"},    {JOINT_T_JOINT, "schnittgroessen_2a2"}};
  for (const Case& c : cases) {
    const Ocm p = ocmtest::Read_Ocm(c.name);
    ASSERT_TRUE(p.read) << c.name;
    for (int i : {0, 1, 2, 3, 4, 5}) {
      m->connection_type = c.type;
      m->corner_variant = 2;
      m->sides = SIDES_RIGHT;
      joint->equilibrium_column_forces = 1;
      Unit(LOADS_AT_CUT_SYSTEM_AXES, i);
      Free_Joint_Data(&g_joint_work);
      Copy_Joint_Data(joint, &g_joint_work);
      Nchw_Build_Calculation_Model(joint, nullptr, 0);
      const double* v = Load_Set_Array(&g_joint_work.loads, LOADS_AT_CUT_SYSTEM_AXES)[0].values;
      // Model: T1 the beam (b1), T3 and T4 the columns (c1, c2).
      Wrench w;
      const double beam[3] = {v[0], v[1], v[2]}, below[3] = {v[6], v[7], v[8]}, above[3] = {v[9], v[10], v[11]};
      const bool moment = i % 3 == 1;
      Add(w, p, "b1", beam, {});
      Add(w, p, "c1", below, {});
      Add(w, p, "c2", above, {});
      Expect_Zero(w, moment, std::string(c.name) + " value " + std::to_string(i + 1));
    }
    // The model keeps the typed beam values as its columns' (T3 = T1,
    // T4 = T2): their arrows are those of the typed beams' picture.
    const Ocm typed = ocmtest::Read_Ocm("kos_lasten2_0");
    ASSERT_TRUE(typed.read);
    const std::pair<const char*, const char*> same[] = {{"c1", "b1"}, {"c2", "b2"}};
    for (const auto& [model, beam] : same)
      for (char q : kQuantities) {
        const Drawn& a = p.Of(model, q);
        const Drawn& b = typed.Of(beam, q);
        if (q == 'M') {
          EXPECT_EQ(a.sense, b.sense) << c.name << " " << model << " M";
        } else {
          EXPECT_GT(ocmtest::Dot(a.dir, b.dir), 1 - kDirection) << c.name << " " << model << " " << q;
        }
      }
  }
}

}  // namespace
