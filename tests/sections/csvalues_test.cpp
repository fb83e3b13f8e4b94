// Section values of a profile through the thin-walled pass: the closed forms
// of compact flat bars and round bars, the refusals, and the switch of the
// plastic moduli.

#include "sections/csvalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "profile_fixture.h"
#include "sections/dwqbplast.h"
#include "sections/profcheck.h"
#include "sections/proflink.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class SectionValues : public ProfileTest {
 protected:
  // The model the build made, in mm.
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
  static void Build(const ProfileRecord& p, int mirror = 0) {
    Csclass_Build_Section_Model(&p, nullptr, nullptr, mirror, 0, nullptr);
  }
};

// Flat bar 50 × 10, side ratio 5 < 5.001: A = h·t = 500 mm², y_s = −t/2,
// z_s = h/2, I_y = t·h³/12 = 104 166.67 mm⁴, I_z = h·t³/12 = 4166.67 mm⁴;
// I_T = α·h·t³ with α = 0.281 + (5 − 4)/2·0.018 = 0.29; with the switch
// W_pl,y = t·h²/4 = 6250 mm³, W_pl,z = h·t²/4 = 1250 mm³.
TEST_F(SectionValues, CompactFlatBarInClosedForm) {
  for (int plastic : {0, 1}) {
    SCOPED_TRACE(plastic);
    Csclass_Set_Plastic_Moduli_Flag(plastic);
    ProfileRecord p = Parametrised(PROFILE_FLAT, 50, 10, 0, 0, 0, 0, 1, 0);
    p.I_yz = 77.0;
    EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(p.A, 500.0, 1e-9);
    EXPECT_NEAR(p.y_s, -5.0, 1e-12);
    EXPECT_NEAR(p.z_s, 25.0, 1e-12);
    EXPECT_NEAR(p.I_y, 104166.67, 0.005);
    EXPECT_NEAR(p.I_z, 4166.67, 0.005);
    EXPECT_NEAR(p.I_T, 0.29 * 50.0 * 1000.0, 1e-9);
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(p.I_w, 0.0);
    EXPECT_NEAR(p.W_pl_y, plastic ? 6250.0 : 0.0, 1e-9);
    EXPECT_NEAR(p.W_pl_z, plastic ? 1250.0 : 0.0, 1e-9);
  }
  // Lying, 10 × 50: the same ratio.
  ProfileRecord q = Parametrised(PROFILE_FLAT, 10, 50, 0, 0, 0, 0, 1, 0);
  Csclass_Compute_Section_Values(&q, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_NEAR(q.I_y, 50.0 * 1000.0 / 12.0, 1e-9);
  EXPECT_NEAR(q.y_s, -25.0, 1e-12);
}

// Round bar d = 20: A = π r² = 314.159 mm², I = π r⁴/4 = 7853.98 mm⁴,
// I_T = π r⁴/2 = 15 707.96 mm⁴, W_pl = 4 r³/3 = 1333.33 mm³.
TEST_F(SectionValues, RoundBarInClosedForm) {
  Csclass_Set_Plastic_Moduli_Flag(1);
  ProfileRecord p = Parametrised(PROFILE_ROUND, 20, 0, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(p.A, 314.159, 0.0005);
  EXPECT_NEAR(p.I_y, 7853.98, 0.005);
  EXPECT_NEAR(p.I_z, 7853.98, 0.005);
  EXPECT_NEAR(p.I_T, 15707.96, 0.005);
  EXPECT_NEAR(p.W_pl_y, 1333.33, 0.005);
  EXPECT_NEAR(p.W_pl_z, 1333.33, 0.005);
  EXPECT_NEAR(p.y_s, -10.0, 1e-12);
  EXPECT_NEAR(p.z_s, 10.0, 1e-12);
  EXPECT_NEAR(p.A, PI * 100.0, 1e-9);
}

// A section without plate dimensions: only its descriptor is asked for, and
// with none to be had the call fails without touching a field; its model
// build leaves the calculator alone. No profile at all fails too.
TEST_F(SectionValues, RefusedCallsTouchNothing) {
  Profile_Link_Reset();
  ProfileRecord p = Ipe200();
  p.A = 1.0;
  p.I_T = 2.0;
  p.status = PROFILE_NONE;
  ProfileRecord before = p;
  EXPECT_NE(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  Dwqb_Reset();
  Dwqb_Add_Node(1, 0.0, 0.0);
  Build(p);
  EXPECT_EQ(Dwqb_Node_Count(), 1);  // the calculator is left alone
  EXPECT_NE(Csclass_Compute_Section_Values(nullptr, nullptr, nullptr, 0, 0, nullptr), 0);
  Profile_Link_Reset();
}

TEST_F(SectionValues, PlasticSwitch) {
  EXPECT_EQ(Csclass_Set_Plastic_Moduli_Flag(1), 1);
  EXPECT_EQ(g_csclass_plastic_moduli, 1);
  EXPECT_EQ(Csclass_Set_Plastic_Moduli_Flag(0), 0);
  EXPECT_EQ(g_csclass_plastic_moduli, 0);
}

// IPE 200 validated, on the centre lines of its plates (EN 10365, tables of
// data/profiles): doubly symmetric, so α = 0 and the shear centre is the
// centroid; I_w = I_z,flanges·h_m²/4 = 141.67·19.15²/4 = 12 988 cm⁶ (table
// 13 000 cm⁶); I_T = 1.3·Σ L·t³/3 = 1.3·(4·50·8.5³ + 191.5·5.6³)/3 = 6.78 cm⁴
// (table 6.92 cm⁴), the factor for a root radius above every plate thickness.
TEST_F(SectionValues, Ipe200ThroughTheModel) {
  ProfileRecord p = Ipe200();
  ASSERT_EQ(Profile_Validate(&p, nullptr, 0, ""), 0);
  EXPECT_EQ(p.alpha, 0.0);
  EXPECT_EQ(p.y_M, 0.0);
  EXPECT_EQ(p.z_M, 0.0);
  EXPECT_EQ(p.I_yz, 0.0);
  double iw = 2.0 * 8.5 * 1e6 / 12.0 * 191.5 * 191.5 / 4.0;
  EXPECT_NEAR(p.I_w / iw, 1.0, 1e-6);
  EXPECT_NEAR(p.I_w / 1e6 / 13000.0, 1.0, 0.01);
  double it = 1.3 * (4.0 * 50.0 * std::pow(8.5, 3) + 191.5 * std::pow(5.6, 3)) / 3.0;
  EXPECT_NEAR(p.I_T / it, 1.0, 1e-9);
  EXPECT_NEAR(p.I_T / 1e4, 6.78, 0.005);
  // The closed forms stand beside them.
  EXPECT_NEAR(p.A, 2848.4, 0.05);
  EXPECT_NEAR(p.z_s, 100.0, 1e-9);
  EXPECT_NEAR(p.y_s, -50.0, 1e-9);

  // Straight from the pass: values below 0.001 in magnitude are exactly 0,
  // the centroid is measured from the right-hand edge.
  ProfileRecord q = Ipe200();
  q.I_yz = 0.0004;
  ASSERT_EQ(Csclass_Compute_Section_Values(&q, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(q.I_yz, 0.0);
  EXPECT_EQ(q.y_M, 0.0);
  EXPECT_NEAR(q.y_s, -50.0, 1e-9);
  EXPECT_NEAR(q.z_s, 100.0, 1e-9);
  EXPECT_EQ(q.W_pl_y, 0.0);
  // Welded, the same plates without the factor.
  ProfileRecord w = Ipe200();
  w.rolled = 0;
  ASSERT_EQ(Csclass_Compute_Section_Values(&w, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(w.I_T, it / 1.3, 1e-6);
}

// The plastic moduli of a model come from its plate outlines through the
// general section (the outline model a run switches on with the first
// profile): IPE 200, tables of EN 10365 W_pl,y 220.6 cm³ and W_pl,z 44.61 cm³.
TEST_F(SectionValues, PlasticModuliOfAModelFromThePlateOutlines) {
  Csclass_Set_Plastic_Moduli_Flag(1);
  g_dwqb_plastic_enabled = 1;
  ProfileRecord p = Ipe200();
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(p.W_pl_y, 220.6e3, 0.005 * 220.6e3);
  EXPECT_NEAR(p.W_pl_z, 44.61e3, 0.005 * 44.61e3);
  EXPECT_GT(p.I_T, 0.0);
  // Without the switch no W_pl.
  Csclass_Set_Plastic_Moduli_Flag(0);
  ProfileRecord q = Ipe200();
  EXPECT_EQ(Csclass_Compute_Section_Values(&q, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(q.W_pl_y, 0.0);
}

// Along the centre lines alone there is no outline to give W_pl: the call
// fails while the elastic values stand.
TEST_F(SectionValues, PlasticModuliNeedTheOutlineModel) {
  Csclass_Set_Plastic_Moduli_Flag(1);
  ProfileRecord p = Ipe200();
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 1);
  EXPECT_EQ(p.W_pl_y, 0.0);
  EXPECT_EQ(p.W_pl_z, 0.0);
  EXPECT_GT(p.I_T, 0.0);
  EXPECT_GT(p.I_w, 0.0);
}

// A failed solve for W_pl,y leaves no −1 cm³ behind: the profile keeps W_pl
// 0 and the pass fails; a failed solve of another entry changes nothing.
int FailBendingAboutY(XmasqueSection* s, const XsintegVector4* t, double f, const XsintegSolverControl* c,
                      XsintegLimitResult* r, int mode) {
  if (mode == XSSOLVE_WARM_START && s->frame[2] == 0.0) return 0;
  return Xsinteg_Solve_Limit_State(s, t, f, c, r, mode);
}
int FailSecondVariant(XmasqueSection* s, const XsintegVector4* t, double f, const XsintegSolverControl* c,
                      XsintegLimitResult* r, int mode) {
  if (mode == 0) return 0;
  return Xsinteg_Solve_Limit_State(s, t, f, c, r, mode);
}

TEST_F(SectionValues, FailedPlasticSolveStoresNoModulus) {
  Csclass_Set_Plastic_Moduli_Flag(1);
  g_dwqb_plastic_enabled = 1;
  Dwqb_Set_Plastic_Solve_Hook(FailBendingAboutY);
  ProfileRecord p = Ipe200();
  EXPECT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 1);
  EXPECT_EQ(p.W_pl_y, 0.0);
  EXPECT_EQ(p.W_pl_z, 0.0);
  Dwqb_Set_Plastic_Solve_Hook(FailSecondVariant);
  ProfileRecord q = Ipe200();
  EXPECT_EQ(Csclass_Compute_Section_Values(&q, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(q.W_pl_y, 220.6e3, 0.005 * 220.6e3);
  Dwqb_Set_Plastic_Solve_Hook(nullptr);
}

// Flat bar 100 × 10 (side ratio 10) through the model: one plate on the
// vertical axis, so y_s = 0 − t/2; with the plates' own thickness terms
// I_z = h·t³/12; I_T = h·t³/3 of the strip.
TEST_F(SectionValues, SlenderFlatBarThroughTheModel) {
  ProfileRecord p = Parametrised(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 1, 0);
  ASSERT_EQ(Csclass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(p.A, 1000.0, 1e-6);
  EXPECT_NEAR(p.y_s, -5.0, 1e-9);
  EXPECT_NEAR(p.z_s, 50.0, 1e-9);
  EXPECT_NEAR(p.I_y, 1e7 / 12.0, 1e-3);
  EXPECT_NEAR(p.I_z, 1e5 / 12.0, 1e-3);
  EXPECT_NEAR(p.I_T, 1e5 / 3.0, 1e-3);
}

// A pass that fails makes the profile unusable; the closed-form values stay.
// Without the plates' own thickness terms a single plate has no second moment
// about its own axis, which the calculator refuses (error 5).
TEST_F(SectionValues, AFailedPassFailsTheValidation) {
  g_dwqb_thick_moments = 0;
  ProfileRecord p = Parametrised(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 1, 0);
  DocCapture doc;
  EXPECT_EQ(Profile_Validate(&p, doc.f, 0, ""), 1);
  Oli_End_Text_Block(doc.f);
  EXPECT_NE(Lines_Of(doc.Bytes()).find("Fehler bei der Querschnittsbeschreibung " + std::string(Verdict_Failure_Mark())),
            std::string::npos);
  EXPECT_NEAR(p.A, 1000.0, 1e-9);
  EXPECT_NEAR(p.I_y, 1e7 / 12.0, 1e-6);
  EXPECT_EQ(p.I_T, 0.0);
}

// The model of each type, in mm (the calculator holds cm).
TEST_F(SectionValues, ModelOfAnISection) {
  Build(Ipe200());
  std::vector<Node> n = Nodes();
  std::vector<Line> l = Lines();
  ASSERT_EQ(n.size(), 6u);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_NEAR(n[1].y, 0.0, 1e-12);
  EXPECT_NEAR(n[1].z, 4.25, 1e-12);
  EXPECT_NEAR(n[4].z, 195.75, 1e-12);
  EXPECT_NEAR(n[0].y, 50.0, 1e-12);
  EXPECT_NEAR(n[2].y, -50.0, 1e-12);
  // The web, line 5 from node 2 to node 5, with R_o at both sides of its top
  // and R_u at both sides of its foot.
  EXPECT_EQ(l[4].start, 2);
  EXPECT_EQ(l[4].end, 5);
  EXPECT_NEAR(l[4].t, 5.6, 1e-12);
  for (double r : {l[4].r1, l[4].r2, l[4].r3, l[4].r4}) EXPECT_NEAR(r, 12.0, 1e-12);
  EXPECT_NEAR(l[0].r4, 12.0, 1e-12);  // the right half of the top flange ends at the web
  EXPECT_NEAR(l[0].t, 8.5, 1e-12);
  // Welded: the same geometry without roundings.
  ProfileRecord w = Ipe200();
  w.rolled = 0;
  w.a_o = w.a_u = 4;
  Build(w);
  for (const Line& x : Lines()) EXPECT_EQ(x.r1 + x.r2 + x.r3 + x.r4, 0.0);
  ASSERT_EQ(Nodes().size(), 6u);
  // A top flange of 0.001 mm is none: one node above the web.
  ProfileRecord narrow = Ipe200();
  narrow.b_fo = 0.001;
  Build(narrow);
  EXPECT_EQ(Nodes().size(), 4u);
  EXPECT_EQ(Lines().size(), 3u);
  narrow.b_fo = 0.0011;
  Build(narrow);
  EXPECT_EQ(Nodes().size(), 6u);
}

TEST_F(SectionValues, ModelsOfChannelRingBoxAndTrapezoid) {
  // U 200 × 8.5 × 75 × 11.5: web at y = (75 − 8.5)/2 = 33.25 from z 5.75 to
  // 194.25, the flange tips at y = −37.5.
  Build(Parametrised(PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5));
  std::vector<Node> n = Nodes();
  ASSERT_EQ(n.size(), 4u);
  EXPECT_NEAR(n[0].y, -37.5, 1e-9);
  EXPECT_NEAR(n[0].z, 5.75, 1e-9);
  EXPECT_NEAR(n[1].y, 33.25, 1e-9);
  EXPECT_NEAR(n[2].z, 194.25, 1e-9);
  EXPECT_NEAR(n[3].y, 33.25, 1e-9);
  // Tube 100 × 5: a ring of radius 47.5 and 32 lines, the last closing to node 1.
  Build(Parametrised(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 1, 0));
  n = Nodes();
  std::vector<Line> l = Lines();
  ASSERT_EQ(n.size(), 32u);
  ASSERT_EQ(l.size(), 32u);
  EXPECT_NEAR(n[0].y, 0.0, 1e-9);
  EXPECT_NEAR(n[0].z, 47.5, 1e-9);
  EXPECT_NEAR(std::hypot(n[8].y, n[8].z), 47.5, 1e-9);
  EXPECT_NEAR(n[8].y, 47.5, 1e-9);  // a quarter round towards +y
  EXPECT_EQ(l[31].start, 32);
  EXPECT_EQ(l[31].end, 1);
  EXPECT_NEAR(l[0].t, 5.0, 1e-12);
  // Round bar d 100: radius 25, thickness 50.
  Build(Parametrised(PROFILE_ROUND, 100, 0, 0, 0, 0, 0, 1, 0));
  EXPECT_NEAR(Nodes()[0].z, 25.0, 1e-9);
  EXPECT_NEAR(Lines()[0].t, 50.0, 1e-9);
  // Box with b_uo 0.001 and b_uu 25: no top overhang, two bottom overhangs;
  // the webs are lines 5 (node 1 → 4) and 6 (node 2 → 5).
  ProfileRecord box = Parametrised(PROFILE_BOX, 300, 10, 200, 15, 200, 15, 0, 0);
  box.b_uo = 0.001;
  box.b_uu = 25;
  Build(box);
  n = Nodes();
  l = Lines();
  ASSERT_EQ(n.size(), 6u);
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[4].start, 1);
  EXPECT_EQ(l[4].end, 4);
  EXPECT_EQ(l[5].start, 2);
  EXPECT_EQ(l[5].end, 5);
  EXPECT_NEAR(n[0].y, 95.0, 1e-9);
  EXPECT_NEAR(n[2].y, 125.0, 1e-9);
  // Trapezoid h 60, t_w 5, b_fo 40, t_fo 5, b_fu 100: α = atan(30/60) =
  // 26.565°, T = 5/cos α = 5.590; feet at (±47.205; 60), top corners at
  // (∓18.455; 2.5).
  Build(Parametrised(PROFILE_TRAPEZOID, 60, 5, 40, 5, 100, 0, 0, 0));
  n = Nodes();
  ASSERT_EQ(n.size(), 4u);
  EXPECT_NEAR(n[0].y, 47.205, 0.0005);
  EXPECT_NEAR(n[0].z, 60.0, 1e-9);
  EXPECT_NEAR(n[1].y, -47.205, 0.0005);
  EXPECT_NEAR(n[2].y, -18.455, 0.0005);
  EXPECT_NEAR(n[2].z, 2.5, 1e-9);
  EXPECT_NEAR(n[3].y, 18.455, 0.0005);
  // Vertical webs for equal widths: at ±(b − t_w)/2.
  Build(Parametrised(PROFILE_TRAPEZOID, 60, 5, 40, 5, 40, 0, 0, 0));
  EXPECT_NEAR(Nodes()[0].y, 17.5, 1e-9);
  EXPECT_NEAR(Nodes()[3].y, 17.5, 1e-9);
}

// An angle: the vertical leg at y = (b − t)/2, mirrored at −(b − t)/2. The toe
// radius r_2o lies at the tip of leg 2 (t_fo) and r_2u at the top of leg 1
// (t_w), as validation limits them.
TEST_F(SectionValues, ModelOfAnAngle) {
  ProfileRecord p = Parametrised(PROFILE_ANGLE, 100, 8, 80, 10, 0, 0, 1, 12);
  p.r_2o = 6;
  p.r_2u = 4;
  for (int mirror : {0, 1}) {
    SCOPED_TRACE(mirror);
    Build(p, mirror);
    std::vector<Node> n = Nodes();
    std::vector<Line> l = Lines();
    ASSERT_EQ(n.size(), 3u);
    ASSERT_EQ(l.size(), 2u);
    double s = mirror ? -1.0 : 1.0;
    EXPECT_NEAR(n[0].y, s * 36.0, 1e-9);
    EXPECT_NEAR(n[1].y, -s * 40.0, 1e-9);
    EXPECT_NEAR(n[1].z, 95.0, 1e-9);
    EXPECT_NEAR(l[0].t, 10.0, 1e-12);
    EXPECT_NEAR(mirror ? l[0].r1 : l[0].r2, 6.0, 1e-12);   // r_2o at the tip of leg 2
    EXPECT_NEAR(mirror ? l[0].r3 : l[0].r4, 12.0, 1e-12);  // the root
    EXPECT_NEAR(l[1].t, 8.0, 1e-12);
    EXPECT_NEAR(mirror ? l[1].r2 : l[1].r1, 4.0, 1e-12);   // r_2u at the top of leg 1
  }
  // An equal-leg angle has its principal axes at 45°.
  ProfileRecord e = Parametrised(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 0);
  ASSERT_EQ(Csclass_Compute_Section_Values(&e, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_NEAR(std::fabs(e.alpha), 45.0, 1e-6);
}

}  // namespace

namespace {

// Every value the pass writes, bit for bit.
std::vector<double> Values_Of(const ProfileRecord& p) {
  return {p.A, p.y_s, p.z_s, p.y_M, p.z_M, p.I_y, p.I_z, p.I_yz, p.I_T, p.I_w, p.alpha, p.W_pl_y, p.W_pl_z};
}

void Expect_Same_Bits(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(double)), 0) << "value " << i;
}

// A load combination after the first gets the values of the same bare
// profile without a new pass, the very bits of a pass of its own; a changed
// dimension, a changed setting of the calculator and a profile with
// stiffeners are computed anew.
TEST_F(SectionValues, KeptValuesAreThoseOfAFreshPass) {
  Csclass_Set_Plastic_Moduli_Flag(1);
  g_dwqb_plastic_enabled = 1;
  Csclass_Forget_Section_Values();
  // The first plastic pass of a run makes the outline steel, which is then
  // part of what every later pass depends on.
  ProfileRecord other = Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
  ASSERT_EQ(Csclass_Compute_Section_Values(&other, nullptr, nullptr, 0, 0, nullptr), 0);
  ProfileRecord first = Ipe200();
  ASSERT_EQ(Csclass_Compute_Section_Values(&first, nullptr, nullptr, 0, 0, nullptr), 0);
  // Another profile in between leaves the calculator with its own model.
  ASSERT_EQ(Csclass_Compute_Section_Values(&other, nullptr, nullptr, 0, 0, nullptr), 0);

  const int hits = Csclass_Kept_Section_Value_Hits();
  ProfileRecord again = Ipe200();
  again.A = again.W_pl_y = 123.0;  // stale values are replaced
  ASSERT_EQ(Csclass_Compute_Section_Values(&again, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Csclass_Kept_Section_Value_Hits(), hits + 1);
  Expect_Same_Bits(Values_Of(again), Values_Of(first));

  // The same after forgetting: a pass of its own gives the same bits.
  Csclass_Forget_Section_Values();
  ProfileRecord fresh = Ipe200();
  ASSERT_EQ(Csclass_Compute_Section_Values(&fresh, nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Csclass_Kept_Section_Value_Hits(), hits + 1);
  Expect_Same_Bits(Values_Of(fresh), Values_Of(first));

  struct Change {
    const char* what;
    void (*apply)(ProfileRecord*);
    bool changes_values;  // with the outline model the thickness terms do not enter
  };
  const Change changes[] = {
      {"web", [](ProfileRecord* p) { p->t_w = 6.0; }, true},
      {"radius", [](ProfileRecord* p) { p->r_o = p->r_u = 10.0; }, true},
      {"welded", [](ProfileRecord* p) { p->rolled = 0, p->a_o = p->a_u = 4.0; }, true},
      {"plastic switch", [](ProfileRecord*) { Csclass_Set_Plastic_Moduli_Flag(0); }, true},
      {"thickness terms", [](ProfileRecord*) { g_dwqb_thick_moments = 0; }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Csclass_Set_Plastic_Moduli_Flag(1);
    g_dwqb_thick_moments = 1;
    ProfileRecord changed = Ipe200();
    c.apply(&changed);
    const int before = Csclass_Kept_Section_Value_Hits();
    Csclass_Compute_Section_Values(&changed, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(Csclass_Kept_Section_Value_Hits(), before);
    if (c.changes_values) {
      EXPECT_NE(Values_Of(changed), Values_Of(first));
    }
    // What was kept for the change is what a pass of its own gives.
    ProfileRecord repeat = Ipe200();
    c.apply(&repeat);
    Csclass_Compute_Section_Values(&repeat, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(Csclass_Kept_Section_Value_Hits(), before + 1);
    Expect_Same_Bits(Values_Of(repeat), Values_Of(changed));
  }
  Csclass_Set_Plastic_Moduli_Flag(1);
  g_dwqb_thick_moments = 1;

  // Stiffeners make the cross-section program's own section: never kept.
  StiffenerBlock blocks[3] = {};
  ProfileRecord stiffened = Ipe200();
  const int before = Csclass_Kept_Section_Value_Hits();
  Csclass_Compute_Section_Values(&stiffened, blocks, nullptr, 0, 0, nullptr);
  Csclass_Compute_Section_Values(&stiffened, blocks, nullptr, 0, 0, nullptr);
  EXPECT_EQ(Csclass_Kept_Section_Value_Hits(), before);
}

}  // namespace

namespace {

// Everything validation derives from the dimensions, bit for bit.
std::vector<double> Derived_Of(const ProfileRecord& p) {
  std::vector<double> v = {p.d_w, p.c_fo, p.c_fu, p.A_vy, p.A_vz, p.U, double(p.symmetric)};
  for (double x : Values_Of(p)) v.push_back(x);
  return v;
}

// A validation repeated in the next load combination gives the record of a
// validation of its own, and does not run the section values again; a welded
// profile of other throats is validated anew.
TEST_F(SectionValues, RepeatedValidationKeepsEveryDerivedValue) {
  Csclass_Set_Plastic_Moduli_Flag(1);
  g_dwqb_plastic_enabled = 1;
  ProfileRecord warm = Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
  ASSERT_EQ(Profile_Validate(&warm, nullptr, 0, ""), 0);
  Csclass_Forget_Section_Values();
  ProfileRecord fresh = Ipe200();
  ASSERT_EQ(Profile_Validate(&fresh, nullptr, 0, ""), 0);
  const int hits = Csclass_Kept_Section_Value_Hits();
  ProfileRecord again = Ipe200();
  ASSERT_EQ(Profile_Validate(&again, nullptr, 0, ""), 0);
  EXPECT_EQ(Csclass_Kept_Section_Value_Hits(), hits + 1);
  Expect_Same_Bits(Derived_Of(again), Derived_Of(fresh));
  // EN 10365 IPE 200: A = 28.48 cm², W_pl,y = 220.6 cm³.
  EXPECT_NEAR(again.A, 2848.0, 0.01 * 2848.0);
  EXPECT_NEAR(again.W_pl_y, 220.6e3, 0.005 * 220.6e3);

  ProfileRecord welded = Parametrised(PROFILE_I, 200, 5.6, 100, 8.5, 100, 8.5, 0, 0);
  welded.a_o = welded.a_u = 4.0;
  ASSERT_EQ(Profile_Validate(&welded, nullptr, 0, ""), 0);
  ProfileRecord thicker = welded;
  thicker.a_o = thicker.a_u = 5.0;
  const int before = Csclass_Kept_Section_Value_Hits();
  ASSERT_EQ(Profile_Validate(&thicker, nullptr, 0, ""), 0);
  EXPECT_EQ(Csclass_Kept_Section_Value_Hits(), before);
  EXPECT_NE(thicker.c_fo, welded.c_fo);
}

}  // namespace
