// A frame corner entered on the left is designed as its mirror image on the
// right: the left beam's forces reach the right-hand model in every load-set
// kind, and the design (forces at the cuts, utilisation, verdict) is that of
// the right-hand corner with the same forces in the right beam's triple.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "../joint/joint_fixture.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_checks.h"
#include "anschluss/nchw_results.h"
#include "material/dwqbblock.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "stiffness_fixture.h"

namespace {

// N, M, V of one beam in N and Nmm.
struct Forces {
  double N, M, V;
};

// --- The design run ----------------------------------------------------------

class LeftCorner : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
    g_dwqb_plastic_enabled = 1;
  }
  // The frame-corner program's default corner, one combination of the kind;
  // variant 3 welded (its end plate would need a layout of its own).
  JointData* Corner(int variant, int sides, int kind) {
    Set_App(154);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    j->model.connection_type = JOINT_FRAME_CORNER;
    j->model.corner_variant = variant;
    j->model.sides = sides;
    const int side_kind = variant == 3 ? SIDE_WELDED : SIDE_END_PLATE;
    j->model.side[0].side_kind = j->model.side[1].side_kind = side_kind;
    // The web panel's buckling check fails on this column whichever side
    // is loaded; it is not what these tests look at.
    j->check_buckling = 0;
    j->print_control.detail_mode = 1;
    Load_Set_Alloc(&j->loads, 1, kind);
    return j;
  }
  static void Put(JointData* j, int triple, Forces f) {
    double* v = Load_Set_Array(&j->loads, j->loads.kind)[0].values;
    v[3 * triple] = f.N;
    v[3 * triple + 1] = f.M;
    v[3 * triple + 2] = f.V;
  }
  struct Design {
    double U;
    SideResults side;
    std::string text;
  };
  static Design Run(JointData* j) {
    Design d{};
    d.text = nadtest::Written([&](FILE* f) {
      Nchw_Run_Calculation(j, f);
      Oli_End_Text_Block(f);
    });
    d.U = j->governing_U;
    if (g_joint_work.results && g_joint_work.results_count > 0) d.side = g_joint_work_block.side[0];
    return d;
  }
  static std::string Verdict_Line(const std::string& text) {
    const size_t at = text.find("Maximale Ausnutzung");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
  }
  static void Expect_Same_Design(const Design& a, const Design& b, const std::string& what) {
    EXPECT_NEAR(a.U, b.U, 1e-9) << what;
    const double x[9] = {a.side.N_d, a.side.M_d, a.side.V_d, a.side.N_c, a.side.M_c, a.side.V_c,
                         a.side.N_d2, a.side.M_d2, a.side.V_d2};
    const double y[9] = {b.side.N_d, b.side.M_d, b.side.V_d, b.side.N_c, b.side.M_c, b.side.V_c,
                         b.side.N_d2, b.side.M_d2, b.side.V_d2};
    static const char* const names[9] = {"N_d", "M_d", "V_d", "N_c", "M_c", "V_c", "N_d2", "M_d2", "V_d2"};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(x[k], y[k], 1e-6 * (1.0 + std::fabs(y[k]))) << what << ": " << names[k];
    EXPECT_EQ(Verdict_Line(a.text), Verdict_Line(b.text)) << what;
    EXPECT_EQ(a.text.find("Nachweis erbracht") != std::string::npos,
              b.text.find("Nachweis erbracht") != std::string::npos)
        << what;
  }
};

// The left beam 20 kN, 50 kNm, 30 kN (EN 1993-1-8 signs); for variants 1
// and 2 the cantilever on the other side 10 kNm, 5 kN (its N of 99 kN is not
// part of a frame corner's input and is dropped).
constexpr Forces kBeam{20e3, 50e6, 30e3};
constexpr Forces kCantilever{99e3, 10e6, 5e3};

TEST_F(LeftCorner, DesignedAsTheMirrorImageRightCorner) {
  for (int variant : {1, 2, 3}) {
    for (int kind : {LOADS_AT_CUT_SYSTEM_AXES, LOADS_AT_CUT_NORMAL}) {
      const std::string what = "variant " + std::to_string(variant) + " kind " + std::to_string(kind);
      JointData* right = Corner(variant, SIDES_RIGHT, kind);
      Put(right, 0, kBeam);
      if (variant != 3) Put(right, 1, kCantilever);
      const Design r = Run(right);
      ASSERT_EQ(right->proof_failed, 0) << what;
      ASSERT_GT(r.U, 0.05) << what;

      JointData* left = Corner(variant, SIDES_LEFT, kind);
      Put(left, 1, kBeam);
      if (variant != 3) Put(left, 0, kCantilever);
      const Design l = Run(left);
      ASSERT_EQ(left->proof_failed, 0) << what;
      Expect_Same_Design(l, r, what);
      // Designed once, on the model's right side: nothing on the left.
      EXPECT_EQ(g_joint_work.results[0].side[1].U, 0.0) << what;
      // The caller's record keeps the user's corner.
      EXPECT_EQ(left->model.sides, SIDES_LEFT) << what;
    }
  }
}

// The same corner with its forces in the signs of statics (kind 4): N and M
// change sign in every triple, V in the left beam's triple (T2) and keeps it
// in the right beam's (T1). By hand:
//   left beam  T2: ( 20 kN,  50 kNm,  30 kN) -> (-20 kN, -50 kNm, -30 kN)
//   cantilever T1: ( 99 kN,  10 kNm,   5 kN) -> (-99 kN, -10 kNm,   5 kN)
// The design is that of kind 0.
TEST_F(LeftCorner, StaticsSignsGiveTheSameDesign) {
  for (int variant : {1, 2, 3}) {
    const std::string what = "variant " + std::to_string(variant);
    JointData* ec3 = Corner(variant, SIDES_LEFT, LOADS_AT_CUT_SYSTEM_AXES);
    Put(ec3, 1, kBeam);
    if (variant != 3) Put(ec3, 0, kCantilever);
    const Design e = Run(ec3);
    ASSERT_GT(e.U, 0.05) << what;

    JointData* statics = Corner(variant, SIDES_LEFT, LOADS_AT_CUT_STATICS);
    Put(statics, 1, {-20e3, -50e6, -30e3});
    if (variant != 3) Put(statics, 0, {-99e3, -10e6, 5e3});
    const Design s = Run(statics);
    ASSERT_EQ(statics->proof_failed, 0) << what;
    Expect_Same_Design(s, e, what);

    // And so is the right-hand corner's: T1 (20, 50, 30) -> (-20, -50, 30),
    // the cantilever in T2 (99, 10, 5) -> (-99, -10, -5).
    JointData* right = Corner(variant, SIDES_RIGHT, LOADS_AT_CUT_STATICS);
    Put(right, 0, {-20e3, -50e6, 30e3});
    if (variant != 3) Put(right, 1, {-99e3, -10e6, -5e3});
    Expect_Same_Design(Run(right), e, what + " right");
  }
}

// A T-joint of variant 2 entered on the right: with the equilibrium option
// its stem (the model beam) takes the forces that balance the two halves of
// the through beam, T1 and T2 (by hand, A = 0: N = V1 + V2 = 30 kN,
// V = N1 − N2 = 20 kN); without it the stem's own entered triple T3 (15 kN,
// 40 kNm, 25 kN). A stem entered without forces and the option off carries
// nothing, and that is what is designed.
TEST_F(LeftCorner, TJointStemFromEquilibriumOrAsEntered) {
  struct Case {
    int equilibrium;
    bool stem_given;
    double N_d, V_d;  // kN
  };
  const Case cases[] = {{1, false, 30.0, 20.0}, {1, true, 30.0, 20.0}, {0, true, 15.0, 25.0}, {0, false, 0.0, 0.0}};
  for (const Case& c : cases) {
    const std::string what = "equilibrium " + std::to_string(c.equilibrium) + " stem " + std::to_string(c.stem_given);
    JointData* j = Corner(2, SIDES_RIGHT, LOADS_AT_CUT_SYSTEM_AXES);
    j->model.connection_type = JOINT_T_JOINT;
    j->custom_settings = 1;
    j->equilibrium_column_forces = c.equilibrium;
    Put(j, 0, kBeam);
    if (c.stem_given) Put(j, 2, {15e3, 40e6, 25e3});
    const Design d = Run(j);
    ASSERT_EQ(j->proof_failed, 0) << what;
    EXPECT_NEAR(d.side.N_d, c.N_d * 1e3, 1e-6) << what;
    EXPECT_NEAR(d.side.V_d, c.V_d * 1e3, 1e-6) << what;
    EXPECT_EQ(d.U > 0.05, c.N_d > 0.0) << what;
  }
}

// --- The model alone ---------------------------------------------------------

class LeftCornerModel : public StiffnessTest {
 protected:
  void TearDown() override {
    Free_Joint_Data(&g_joint_work);
    StiffnessTest::TearDown();
  }
  void Corner(int sides, int kind, const double (&v)[12]) {
    m->connection_type = JOINT_FRAME_CORNER;
    m->corner_variant = 1;
    m->sides = sides;
    Load_Set_Free(&joint->loads);
    Load_Set_Alloc(&joint->loads, 1, kind);
    LoadCaseEntry* e = Load_Set_Array(&joint->loads, kind);
    for (int i = 0; i < 12; ++i) e[0].values[i] = v[i];
    Copy_Joint_Data(joint, &g_joint_work);
  }
  const double* Out() { return Load_Set_Array(&g_joint_work.loads, g_joint_work.loads.kind)[0].values; }
};

// Right-only and two-sided corners are not mirrored, in any kind.
TEST_F(LeftCornerModel, RightAndTwoSidedCornersKeepTheirForces) {
  const double v[12] = {1e3, 2e6, 3e3, 4e3, 5e6, 6e3, 7e3, 8e6, 9e3, 10e3, 11e6, 12e3};
  for (int sides : {SIDES_RIGHT, SIDES_BOTH}) {
    for (int kind : {LOADS_AT_CUT_SYSTEM_AXES, LOADS_AT_AXES_INTERSECTION, LOADS_AT_CUT_NORMAL, LOADS_AT_CUT_STATICS}) {
      Corner(sides, kind, v);
      Nchw_Build_Calculation_Model(joint, nullptr, 0);
      for (int i = 0; i < 12; ++i) EXPECT_EQ(Out()[i], v[i]) << "sides " << sides << " kind " << kind << " " << i;
      EXPECT_NE(g_joint_work.model.sides, SIDES_LEFT);
    }
  }
}

// The full printout (results mode 5, combination 1 chosen) shows the left
// beam moved onto the right with the labels of the kind; the tabular mode
// shows no derivation.
TEST_F(LeftCornerModel, PrintoutShowsTheMirror) {
  const double v[12] = {0, 10e6, 5e3, 20e3, 50e6, 30e3};
  struct Case {
    int kind;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {LOADS_AT_CUT_SYSTEM_AXES, "N╬\\b,Ed╬r = 20.00 kN,  M╬\\b,Ed╬r = 50.00 kNm,  V╬\\b,Ed╬r = 30.00 kN\n",
       "M╬\\b2,Ed╬r = 10.00 kNm,  V╬\\b2,Ed╬r = 5.00 kN\n"},
      {LOADS_AT_CUT_NORMAL, "N╬\\d╬r = 20.00 kN,  M╬\\d╬r = 50.00 kNm,  V╬\\d╬r = 30.00 kN\n",
       "M╬\\d2╬r = 10.00 kNm,  V╬\\d2╬r = 5.00 kN\n"},
      // Statics: the shears turn with the mirror.
      {LOADS_AT_CUT_STATICS, "N╬\\b,Ed╬r = 20.00 kN,  M╬\\b,Ed╬r = 50.00 kNm,  V╬\\b,Ed╬r = -30.00 kN\n",
       "M╬\\b2,Ed╬r = 10.00 kNm,  V╬\\b2,Ed╬r = -5.00 kN\n"},
  };
  size_t seen = 0;
  for (const Case& c : cases) {
    for (int mode : {5, 3}) {
      Corner(SIDES_LEFT, c.kind, v);
      joint->print_control.detail_mode = mode;
      joint->print_control.detailed_combination = -1;
      Nchw_Build_Calculation_Model(joint, doc.f, 0);
      const std::string all = Text();
      const std::string t = all.substr(seen);
      seen = all.size();
      const bool shown = mode == 5;
      EXPECT_EQ(t.find("Transformation der Schnittgrößen in das Berechnungsmodell für Lk 1") != std::string::npos,
                shown)
          << c.kind << " " << mode << "\n"
          << t;
      EXPECT_EQ(t.find("Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n") != std::string::npos,
                shown)
          << c.kind << " " << mode;
      EXPECT_EQ(t.find(c.first) != std::string::npos, shown) << c.kind << " " << mode << "\n" << t;
      EXPECT_EQ(t.find(c.second) != std::string::npos, shown) << c.kind << " " << mode << "\n" << t;
      EXPECT_EQ(g_joint_work.model.sides, SIDES_RIGHT);
    }
  }
}

}  // namespace
