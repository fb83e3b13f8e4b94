// The cover-plate splice design: the stiffness split against the line model
// by hand, the flange and web groups against EN 1993-1-1 6.2.3 and EN 1993-1-8
// Table 3.4 by hand, the passes over both beams, the governing values, the
// decisions on the second beam's forces, and the refusals of bad input.

#include "anschluss/splice.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../joint/joint_fixture.h"
#include "../oli/olitext_fixture.h"
#include "anschluss/gkdriver.h"
#include "anschluss/splice_print.h"
#include "core/textutil.h"
#include "material/dwqbblock.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "sections/profcheck.h"

namespace {

// IPE 300 of EN 10365: h 300, b 150, t_w 7.1, t_f 10.7, r 15.
constexpr double kH = 300.0, kB = 150.0, kTw = 7.1, kTf = 10.7, kR = 15.0;
constexpr int kS355 = 2;
// M20 10.9: A = π·20²/4; d0 = 22 in a normal hole.
const double kA = std::numbers::pi * 100.0;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Splice : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    g_dwqb_plastic_enabled = 1;
    Oli_End_Text_Block(nullptr);
    Oli_Writer_Reset_Module_State();
    Verdict_Set_Plain_Mode(0);
    Verdict_Begin_Run();
    g_check_heading_number = 1;
    g_ec3_edition = 0;
    j = New_Joint();
    Init_Connection_Model(&j->model);
    ConnectionModel& m = j->model;
    m.connection_type = 1;
    for (ConnectionSide& s : m.side) s.member.beam_profile = Ipe300();
    j->partial_factors.gamma_M0 = 1.0;
    j->partial_factors.gamma_M2 = 1.25;
    j->partial_factors.gamma_M3 = 1.25;
    j->do_checks = 1;
    j->splice_load_split = 0;
    j->print_control.detail_mode = 2;
    j->print_control.intermediate_results = 1;
    m.splice_gap = 10.0;
    // Flanges: an outer plate 150 × 15, 3 × 1 bolts on each side of the web.
    for (SplicePlateRecord* r : {&m.splice_top, &m.splice_bottom}) {
      Splice_Set_Defaults(r, r == &m.splice_top ? SPLICE_TOP_FLANGE : SPLICE_BOTTOM_FLANGE);
      r->inner_on = 0;
      r->outer_plate = Plate(15.0, 150.0, 450.0);
      r->inner_plate = Plate(15.0, 60.0, 450.0);
      for (SpliceBoltGroup* g : {&r->bolts_left, &r->bolts_right}) Group(g, 3, 1, 40.0, 70.0, 35.0, 0.0, 40.0, 35.0);
      r->row_gap = 90.0;
      r->bolt_line_gap = 80.0;
    }
    // Web: two plates 8 × 190, 2 columns of 3 bolts.
    Splice_Set_Defaults(&m.splice_web, SPLICE_WEB);
    m.splice_web.inner_on = 0;
    m.splice_web.outer_plate = Plate(8.0, 190.0, 310.0);
    for (SpliceBoltGroup* g : {&m.splice_web.bolts_left, &m.splice_web.bolts_right})
      Group(g, 2, 3, 40.0, 70.0, 35.0, 60.0, 40.0, 35.0);
    m.splice_web.row_gap = 90.0;
    results.assign(1, CombinationResults{});
  }
  void TearDown() override {
    g_check_heading_number = 1;
    JointTest::TearDown();
  }
  static MaterialRecord S355(double t) {
    MaterialRecord mat;
    Material_Set_Defaults(&mat);
    mat.grade = kS355;
    Material_Validate(&mat, t, nullptr, 0, "");
    return mat;
  }
  static PlateRecord Plate(double t, double b, double l) {
    PlateRecord p;
    Plate_Init(&p);
    p.material = S355(t);
    p.thickness = t;
    p.width = b;
    p.length = l;
    return p;
  }
  static ProfileRecord Ipe300() {
    ProfileRecord p = Parametrised(PROFILE_I, kH, kTw, kB, kTf, kB, kTf, 1, kR);
    p.material.grade = kS355;
    Profile_Validate(&p, nullptr, 0, "");
    return p;
  }
  static void Group(SpliceBoltGroup* g, int n1, int n2, double e1, double p1, double e2, double p2, double e1_beam,
                    double e2_far) {
    g->rows = n1;
    g->bolts_per_row = n2;
    g->thread_in_shear_plane = 0;
    Fastener_Defaults(&g->fastener);
    g->e1 = e1;
    g->p1 = p1;
    g->e2 = e2;
    g->p2 = p2;
    g->e1_beam = e1_beam;
    g->e2_far = e2_far;
  }
  int Flange(double N_f, int side = 0, int kind = SPLICE_KIND_TOP, OliDoc* doc = nullptr, int detail = 2) {
    const double st[3] = {0.0, N_f / 1605.0, N_f / 1605.0};
    results[0].side[side].splice_groups[kind == SPLICE_KIND_TOP ? SPLICE_GROUP_TOP : SPLICE_GROUP_BOTTOM][SPLICE_N] =
        N_f;
    return Splice_Check_Flange_Group(&j->model, st, results.data(), 1.0, 1.25, 1.25, side, kind, doc, detail, 0, 0, 1);
  }
  double* Groups(int side, int group) { return results[0].side[side].splice_groups[group]; }
  int Web(double N, double M, double V, int side = 0, OliDoc* doc = nullptr, int detail = 2) {
    double* w = Groups(side, SPLICE_GROUP_WEB);
    w[SPLICE_N] = N;
    w[SPLICE_M_WEB] = M;
    w[SPLICE_V_WEB] = V;
    return Splice_Check_Web_Group(j, side, &results[0].side[side], 0.0, doc, detail, 0, 1, 0, 0);
  }
  // Beam forces of side 0 and the design's result with its printout.
  int Design(double N, double M, double V, std::string* text = nullptr, int combination = 0) {
    results[0].side[0].N_d = N;
    results[0].side[0].M_d = M;
    results[0].side[0].V_d = V;
    DocCapture doc;
    const int r = Splice_Design(j, combination, results.data(), text ? doc.f : nullptr, 0);
    if (text) {
      Oli_End_Text_Block(doc.f);
      *text = doc.Bytes();
    }
    return r;
  }
  JointData* j = nullptr;
  std::vector<CombinationResults> results;
};

// The line model of the profile: flange lines at mid-thickness (own inertia
// b·t³/12 each), the web h − 2·t_f. Hand: A_f = 1605 mm², a = 144.65 mm,
// I_w = 7.1·278.6³/12, I_L = 2·A_f·a² + 2·150·10.7³/12 + I_w.
TEST_F(Splice, SplitByProfileFollowsTheLineModel) {
  const double A_f = kB * kTf, a = (kH - kTf) / 2.0, h_w = kH - 2.0 * kTf;
  const double I_w = kTw * h_w * h_w * h_w / 12.0;
  const double I_L = 2.0 * A_f * a * a + 2.0 * kB * kTf * kTf * kTf / 12.0 + I_w;
  ProfileRecord beam = Ipe300();
  for (double M : {100e6, -100e6}) {
    double out[5] = {};
    ASSERT_EQ(Splice_Split_By_Profile(&beam, 1, 1, 1, 0.0, M, 0.0, out, nullptr, 0, 0), 0);
    const double N_f = M * A_f * a / I_L;  // positive M: the top flange in compression
    EXPECT_NEAR(out[SPLIT_N_TOP], -N_f, 0.005 * std::fabs(N_f)) << M;
    EXPECT_NEAR(out[SPLIT_N_BOTTOM], N_f, 0.005 * std::fabs(N_f)) << M;
    EXPECT_NEAR(out[SPLIT_N_WEB], 0.0, 1.0);
    // M_y,w has the sign of M_y in both directions.
    EXPECT_NEAR(out[SPLIT_M_WEB], M * I_w / I_L, 0.005 * std::fabs(M * I_w / I_L)) << M;
  }
  // The shear goes to the web line alone; N is shared by area.
  double out[5] = {};
  ASSERT_EQ(Splice_Split_By_Profile(&beam, 1, 1, 1, 100e3, 0.0, 50e3, out, nullptr, 0, 0), 0);
  const double A_L = 2.0 * A_f + kTw * h_w;
  EXPECT_NEAR(out[SPLIT_N_TOP], 100e3 * A_f / A_L, 1.0);
  EXPECT_NEAR(out[SPLIT_N_WEB], 100e3 * kTw * h_w / A_L, 1.0);
  EXPECT_NEAR(out[SPLIT_V_WEB], 50e3, 1.0);
  EXPECT_NEAR(out[SPLIT_M_WEB], 0.0, 1.0);
}

// Plates as lines on the faces: flange plates t·b at z = 0 and h, two web
// plates 8 × 190 at mid-height. Equal plate areas split like the profile:
// N_f = M·A·(h/2)/I_L, M_y,w = M·2·t_p·b_w³/12/I_L.
TEST_F(Splice, SplitByPlatesEqualAreas) {
  ConnectionModel& m = j->model;
  ProfileRecord beam = Ipe300();
  const double A = 15.0 * 150.0, I_p = 2.0 * 8.0 * 190.0 * 190.0 * 190.0 / 12.0;
  const double I_L = 2.0 * A * (kH / 2) * (kH / 2) + 2.0 * 150.0 * 15.0 * 15.0 * 15.0 / 12.0 + I_p;
  const double M = 80e6;
  double out[5] = {};
  ASSERT_EQ(Splice_Split_By_Plates(&beam, &m.splice_top, &m.splice_web, &m.splice_bottom, 0, 0, 0.0, M, 0.0, out,
                                   nullptr, 0, 0),
            0);
  const double N_f = M * A * (kH / 2) / I_L;
  EXPECT_NEAR(out[SPLIT_N_TOP], -N_f, 0.005 * N_f);
  EXPECT_NEAR(out[SPLIT_N_BOTTOM], N_f, 0.005 * N_f);
  EXPECT_NEAR(out[SPLIT_M_WEB], M * I_p / I_L, 0.005 * M * I_p / I_L);

  // Without bottom plates the beam's own flange (150 × 10.7, outer face)
  // replaces them when contact carries compression.
  m.splice_bottom.outer_on = 0;
  m.splice_web.outer_on = 0;
  ASSERT_EQ(Splice_Split_By_Plates(&beam, &m.splice_top, &m.splice_web, &m.splice_bottom, 0, 1, 0.0, -M, 0.0, out,
                                   nullptr, 0, 0),
            0);
  // Hand: the centroid of the two lines lies z_c = A_b·h/(A + A_b) below the
  // top; I = A·z_c² + A_b·(h − z_c)² + own terms.
  const double A_b = kB * kTf, z_c = A_b * kH / (A + A_b);
  const double I = A * z_c * z_c + A_b * (kH - z_c) * (kH - z_c) + 150.0 * 15.0 * 15.0 * 15.0 / 12.0 +
                   150.0 * kTf * kTf * kTf / 12.0;
  const double N_b = -M * (kH - z_c) / I * A_b;  // −M: the bottom in compression
  EXPECT_NEAR(out[SPLIT_N_BOTTOM], N_b, 0.005 * std::fabs(N_b));
  EXPECT_NEAR(out[SPLIT_N_TOP], -N_b, 0.005 * std::fabs(N_b));
  EXPECT_DOUBLE_EQ(out[SPLIT_N_WEB], 0.0);
}

// The design's split with the contact option: σ_bottom < 0 and no bottom
// plates puts the beam's bottom flange into the line section and designs the
// bottom group (only the flange stresses).
TEST_F(Splice, ContactDesignsThePlatelessBottomFlange) {
  ConnectionModel& m = j->model;
  m.splice_bottom.outer_on = 0;
  m.splice_contact = 1;
  j->splice_load_split = 1;
  std::string text;
  // Hogging for the pass of beam 1 (M = −M_0 < 0 would be the bottom in
  // compression: M_0 = 60 kNm gives M = −60 kNm).
  m.splice_axis_offset = 0.01;  // both passes: no one-side mode
  Design(0.0, 60e6, 0.0, &text);
  const double* b = Groups(1, SPLICE_GROUP_BOTTOM);
  EXPECT_LT(b[SPLICE_N], -1e3) << text;
  EXPECT_GT(b[SPLICE_U_STRESS], 0.0);
  EXPECT_DOUBLE_EQ(b[SPLICE_U_OUTER], 0.0);  // no plate, no bolts
  EXPECT_DOUBLE_EQ(b[SPLICE_U_SHEAR], 0.0);
  EXPECT_TRUE(Has(text, "Druckkraftübertragung über Kontakt")) << text;
}

// Outer plate 150 × 15 S355 in tension with holes, by hand (EN 1993-1-1
// 6.2.3): N_t,Rd = min(150·15·355/1.0, 0.9·(150 − 2·22)·15·f_u/1.25). Its
// bolts: F_v,Rd = 0.6·1000·314.16/1.25 = 150.80 kN (EN 1993-1-8 Table 3.4,
// L_j = 140 mm ≤ 15d), F_Ed = 600/6 = 100 kN.
TEST_F(Splice, FlangePlateAndBoltsByHand) {
  const double f_u = S355(15.0).tensile_strength;
  ASSERT_NEAR(f_u, 490.0, 1e-9);  // the grade table of the program
  const double N_t_Rd = std::min(150.0 * 15.0 * 355.0 / 1.0, 0.9 * (150.0 - 44.0) * 15.0 * f_u / 1.25);
  EXPECT_NEAR(N_t_Rd, 560.95e3, 10.0);
  DocCapture doc;
  EXPECT_EQ(Flange(600e3, 0, SPLICE_KIND_TOP, doc.f), 0);
  const double* g = Groups(0, SPLICE_GROUP_TOP);
  EXPECT_NEAR(g[SPLICE_U_OUTER], 600e3 / N_t_Rd, 0.0005);  // 1.070, not ok
  EXPECT_NEAR(g[SPLICE_U_OUTER], 1.070, 0.0005);
  const double F_v_Rd = 0.6 * 1000.0 * kA / 1.25;
  EXPECT_NEAR(F_v_Rd, 150.80e3, 5.0);
  EXPECT_NEAR(g[SPLICE_U_SHEAR], 100e3 / F_v_Rd, 0.0005);  // 0.663
  EXPECT_DOUBLE_EQ(g[SPLICE_U_INNER], 0.0);
  Oli_End_Text_Block(doc.f);
  const std::string text = doc.Bytes();
  EXPECT_TRUE(Has(text, "F╬\\t,Rd╬r/f╬\\a╬r = 560.95 kN  ê  U = 1.070")) << text;
  EXPECT_TRUE(Has(text, " = 100.00 kN")) << text;
  EXPECT_TRUE(Has(text, "F╬\\v,Rd╬r = 150.80 kN  ê  U = 0.663")) << text;
  // The beam flange's own stresses: the net-section value as handed in.
  EXPECT_NEAR(g[SPLICE_U_STRESS], 600e3 / 1605.0 / 355.0, 1e-6);
}

// Inner plates, double shear and packings: F_v,Rd per bolt 2·150.80 kN; a
// packing of 4 mm ≤ d/3 leaves β_p = 1, 10 mm gives β_p = 9·20/(8·20 + 3·10)
// = 0.947 (EN 1993-1-8 3.6.1(12)); the packing of side 1 is the positive one.
TEST_F(Splice, FlangeInnerPlatesAndPacking) {
  ConnectionModel& m = j->model;
  m.splice_top.inner_on = 1;
  const double F_Ed = 600e3 / 6.0;
  const double F_v_Rd = 2.0 * 0.6 * 1000.0 * kA / 1.25;
  struct Case {
    double filler;
    int side;
    double beta_p;
  } cases[] = {{0.0, 0, 1.0}, {4.0, 1, 1.0}, {10.0, 1, 180.0 / 190.0}, {-10.0, 0, 180.0 / 190.0}, {-10.0, 1, 1.0}};
  for (const Case& c : cases) {
    results.assign(1, CombinationResults{});
    m.splice_top.filler_outer = c.filler;
    EXPECT_EQ(Flange(600e3, c.side), 0) << c.filler;
    EXPECT_NEAR(Groups(c.side, SPLICE_GROUP_TOP)[SPLICE_U_SHEAR], F_Ed / (F_v_Rd * c.beta_p), 0.0005)
        << c.filler << " side " << c.side;
  }
  // Shares by area: outer 150·15, inner 60·15 each: f_a = 2250/4050.
  DocCapture doc;
  m.splice_top.filler_outer = 0.0;
  Flange(600e3, 0, SPLICE_KIND_TOP, doc.f);
  Oli_End_Text_Block(doc.f);
  EXPECT_TRUE(Has(doc.Bytes(), "f╬\\a╬r = 55.6%,  je Innenlasche f╬\\i╬r = 22.2%")) << doc.Bytes();
}

// The joint length handed to the bolts is (l_a − s)/2 − (e1 + e1_beam) =
// (n1 − 1)·p1: under the 2025 rules p1 200 (L_j 400 > 15d = 300) reduces by
// β_Lf = 1 − (400 − 300)/(200·20) = 0.975 (EN 1993-1-8 3.8) against p1 70.
TEST_F(Splice, FlangeLongJointLength) {
  g_ec3_edition = 1;
  Flange(300e3);
  const double short_joint = Groups(0, SPLICE_GROUP_TOP)[SPLICE_U_SHEAR];
  ConnectionModel& m = j->model;
  m.splice_top.outer_plate.length = 2.0 * (40.0 + 400.0 + 40.0) + 10.0;
  m.splice_top.bolts_left.p1 = 200.0;
  results.assign(1, CombinationResults{});
  Flange(300e3);
  g_ec3_edition = 0;
  EXPECT_NEAR(short_joint / Groups(0, SPLICE_GROUP_TOP)[SPLICE_U_SHEAR], 0.975, 1e-4);
}

// Bearing bolt by bolt (EN 1993-1-8 Table 3.4, 2010): distances so large that
// α_b = 1 and k1 = 2.5 everywhere, F_b = 2.5·f_u·d·t/1.25 per part; the bolt
// takes min(flange, outer + inner plates).
TEST_F(Splice, FlangeBearingMinimumOverFlangeAndPlates) {
  ConnectionModel& m = j->model;
  ProfileRecord wide = Parametrised(PROFILE_I, 300, 11, 300, 19, 300, 19, 1, 27);  // HEB 300
  wide.material.grade = kS355;
  Profile_Validate(&wide, nullptr, 0, "");
  m.side[0].member.beam_profile = wide;
  SplicePlateRecord& r = m.splice_top;
  r.inner_on = 1;
  Group(&r.bolts_left, 3, 2, 70.0, 90.0, 40.0, 70.0, 70.0, 40.0);
  r.row_gap = 150.0;
  r.bolt_line_gap = 100.0;
  const double f_u_19 = S355(19.0).tensile_strength, f_u = S355(12.0).tensile_strength;
  struct Case {
    double t_a, t_i, F_b;
  } cases[] = {
      {12.0, 12.0, 2.5 * f_u_19 * 20.0 * 19.0 / 1.25},          // the flange governs
      {8.0, 8.0, 2.0 * 2.5 * f_u * 20.0 * 8.0 / 1.25},          // the plates govern
  };
  for (const Case& c : cases) {
    r.outer_plate = Plate(c.t_a, 300.0, 2.0 * (70.0 + 180.0 + 70.0) + 10.0);
    r.inner_plate = Plate(c.t_i, 110.0, r.outer_plate.length);
    results.assign(1, CombinationResults{});
    EXPECT_EQ(Flange(600e3), 0);
    EXPECT_NEAR(Groups(0, SPLICE_GROUP_TOP)[SPLICE_U_BEARING], 600e3 / 12.0 / c.F_b, 0.0005) << c.t_a;
  }
}

// One bolt per side and row (n1 = n2 = 1): the plate's p1 is the gap between
// the two groups' rows and its p2 the gap between the bolt lines beside the
// web. Outer plate 8 mm, row_gap 50, bolt_line_gap 40 (EN 1993-1-8 Table
// 3.4, 2010): α_b = 50/(3·22) − 1/4, k1 = 1.4·40/22 − 1.7, F_b = k1·α_b·f_u·
// d·t/1.25; the flange (e1 = 40: α_b = 40/66) is stronger.
TEST_F(Splice, FlangeSingleBoltTakesTheGaps) {
  SplicePlateRecord& r = j->model.splice_top;
  Group(&r.bolts_left, 1, 1, 40.0, 0.0, 35.0, 0.0, 40.0, 35.0);
  r.outer_plate = Plate(8.0, 150.0, 2.0 * 80.0 + 10.0);
  r.row_gap = 50.0;
  r.bolt_line_gap = 40.0;
  const double f_u = S355(8.0).tensile_strength;
  const double alpha = 50.0 / 66.0 - 0.25, k1 = 1.4 * 40.0 / 22.0 - 1.7;
  const double F_plate = k1 * alpha * f_u * 20.0 * 8.0 / 1.25;
  const double F_flange = k1 * (40.0 / 66.0) * f_u * 20.0 * kTf / 1.25;
  ASSERT_LT(F_plate, F_flange);
  EXPECT_EQ(Flange(40e3), 0);
  EXPECT_NEAR(Groups(0, SPLICE_GROUP_TOP)[SPLICE_U_BEARING], 20e3 / F_plate, 0.0005);
}

// Inner plates without area share as 0.5 and 0.25 and fail their own input.
TEST_F(Splice, FlangeInnerPlatesWithoutArea) {
  j->model.splice_top.inner_on = 1;
  j->model.splice_top.inner_plate.thickness = 0.0;
  DocCapture doc;
  EXPECT_EQ(Flange(300e3, 0, SPLICE_KIND_TOP, doc.f), 1);
  Oli_End_Text_Block(doc.f);
  EXPECT_TRUE(Has(doc.Bytes(), "f╬\\a╬r = 50.0%,  je Innenlasche f╬\\i╬r = 25.0%")) << doc.Bytes();
  EXPECT_TRUE(Has(doc.Bytes(), "Fehler beim Datencheck")) << doc.Bytes();
}

// The tension flange with a web moment (|M_y,w/N_f| > 0.1·b): holes count
// when 0.9·A_f,net·f_u/γM2 < A_f·f_y/γM0 (EN 1993-1-1 6.2.5(4)), else σ_x =
// N/A_f. HEB 300 (A_f = 5700 mm², A_f,net = 5700 − 2·22·19 = 4864 mm²):
// γM2 1.25 gives 1716.2 < 2023.5 kN, γM2 1.0 gives 2145.0 kN ≥ 2023.5 kN.
TEST_F(Splice, FlangeHoleDeductionWithWebMoment) {
  ProfileRecord wide = Parametrised(PROFILE_I, 300, 11, 300, 19, 300, 19, 1, 27);
  wide.material.grade = kS355;
  Profile_Validate(&wide, nullptr, 0, "");
  j->model.side[0].member.beam_profile = wide;
  j->model.splice_top.outer_plate = Plate(15.0, 300.0, 450.0);
  const double N_f = 1000e3, sigma_net = 210.0;
  struct Case {
    double M_w, gamma_M2;
    const char* line;
    double sigma_x;
  } cases[] = {
      {0.0, 1.25, nullptr, sigma_net},                               // no moment share: the net stress
      {10e6, 1.25, nullptr, sigma_net},                              // 10 mm < 30 mm
      {50e6, 1.25, "  ê  Lochabzug berücksichtigen\n", sigma_net},   // 50 mm > 30 mm, holes count
      {50e6, 1.0, "  ê  kein Lochabzug\n", N_f / 5700.0},
  };
  for (const Case& c : cases) {
    results.assign(1, CombinationResults{});
    Groups(0, SPLICE_GROUP_TOP)[SPLICE_N] = N_f;
    Groups(0, SPLICE_GROUP_WEB)[SPLICE_M_WEB] = c.M_w;
    const double st[3] = {0.0, sigma_net, 0.0};
    DocCapture doc;
    Splice_Check_Flange_Group(&j->model, st, results.data(), 1.0, c.gamma_M2, 1.25, 0, SPLICE_KIND_TOP, doc.f, 2, 0,
                              0, 0);
    Oli_End_Text_Block(doc.f);
    const std::string text = doc.Bytes();
    EXPECT_NEAR(Groups(0, SPLICE_GROUP_TOP)[SPLICE_SIGMA_RATIO], c.sigma_x / 355.0, 1e-9) << c.M_w << " " << c.gamma_M2;
    if (c.line)
      EXPECT_TRUE(Has(text, c.line)) << text;
    else
      EXPECT_FALSE(Has(text, "Lochabzug")) << text;
  }
}

// 25 × 20 = 500 bolts on one side of the web is refused before any table;
// 1 × 499 is checked.
TEST_F(Splice, FlangeBoltCountLimit) {
  SpliceBoltGroup& g = j->model.splice_top.bolts_left;
  Group(&g, 25, 20, 40.0, 70.0, 35.0, 1.0, 40.0, 35.0);
  DocCapture doc;
  EXPECT_EQ(Flange(600e3, 0, SPLICE_KIND_TOP, doc.f), 1);
  Oli_End_Text_Block(doc.f);
  EXPECT_TRUE(Has(doc.Bytes(), "Max. Anzahl Schrauben überschritten")) << doc.Bytes();
  EXPECT_DOUBLE_EQ(Groups(0, SPLICE_GROUP_TOP)[SPLICE_U_SHEAR], 0.0);
  Group(&g, 1, 499, 40.0, 0.0, 0.1, 0.1, 40.0, 0.1);
  results.assign(1, CombinationResults{});
  Flange(600e3);
  EXPECT_GT(Groups(0, SPLICE_GROUP_TOP)[SPLICE_U_SHEAR], 0.0);
}

// Nothing to check: a force of 0.0005 N, a plateless flange without contact.
TEST_F(Splice, FlangeWithoutForceOrPlates) {
  DocCapture doc;
  EXPECT_EQ(Flange(0.0005, 0, SPLICE_KIND_TOP, doc.f), 0);
  j->model.splice_bottom.outer_on = 0;
  EXPECT_EQ(Flange(-600e3, 0, SPLICE_KIND_BOTTOM, doc.f), 0);
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(doc.Bytes().find("Obergurt"), std::string::npos);
  for (int g : {SPLICE_GROUP_TOP, SPLICE_GROUP_BOTTOM})
    for (int v = SPLICE_SIGMA_RATIO; v < SPLICE_VALUES; ++v) EXPECT_DOUBLE_EQ(Groups(0, g)[v], 0.0);
}

// Web: N_w 100 kN, M_y,w 5 kNm, b_w 190 mm: |M/N| = 50 mm > 19 mm is the
// bending case; σ_x = N/A_w + M·d/I_w at the ends of the straight web
// (h_w = 300 − 2·10.7 − 2·15 = 248.6 mm).
TEST_F(Splice, WebBendingCase) {
  DocCapture doc;
  EXPECT_EQ(Web(100e3, 5e6, 0.0, 0, doc.f), 0);
  Oli_End_Text_Block(doc.f);
  const std::string text = doc.Bytes();
  EXPECT_TRUE(Has(text, "╬_Biegung\n")) << text;
  const double h_w = kH - 2 * kTf - 2 * kR, A_w = h_w * kTw, I_w = kTw * h_w * h_w * h_w / 12;
  const double sigma = 100e3 / A_w + 5e6 * (h_w / 2) / I_w;
  EXPECT_NEAR(Groups(0, SPLICE_GROUP_WEB)[SPLICE_SIGMA_RATIO], sigma / 355.0, 1e-6);
  // A compressive N adds to the compressed fibre, whatever the side.
  results.assign(1, CombinationResults{});
  EXPECT_EQ(Web(-100e3, 5e6, 0.0), 0);
  EXPECT_NEAR(Groups(0, SPLICE_GROUP_WEB)[SPLICE_SIGMA_RATIO], sigma / 355.0, 1e-6);
  // b_w 400 mm: 50 mm > 40 mm is still bending.
  j->model.splice_web.outer_plate.width = 400.0;
  DocCapture wide;
  Web(100e3, 5e6, 0.0, 0, wide.f);
  Oli_End_Text_Block(wide.f);
  EXPECT_TRUE(Has(wide.Bytes(), "╬_Biegung\n"));
  // 600 mm: 50 mm < 60 mm is the axial case.
  j->model.splice_web.outer_plate.width = 600.0;
  DocCapture axial;
  Web(100e3, 5e6, 0.0, 0, axial.f);
  Oli_End_Text_Block(axial.f);
  EXPECT_FALSE(Has(axial.Bytes(), "╬_Biegung\n"));
}

// The bolt forces of the 2 × 3 pattern by the polar moment: columns at
// y = 45 and 115 mm from the joint (centre 80 ± 35), rows at ±60 mm about
// mid-plate; with M and V at the joint line: M' = M − 80·V about the
// pattern's centre, I_p = 6·35² + 4·60², the corner bolt
// T = √((V/6 + 35·M'/I_p)² + (60·M'/I_p)²).
TEST_F(Splice, WebBoltForcesByPolarMoment) {
  const double M = 8e6, V = 60e3;
  const double I_p = 6 * 35.0 * 35.0 + 4 * 60.0 * 60.0, M_c = M - 80.0 * V;
  const double T = std::hypot(V / 6 + 35.0 * M_c / I_p, 60.0 * M_c / I_p);
  DocCapture doc;
  EXPECT_EQ(Web(0.0, M, V, 0, doc.f), 0);
  Oli_End_Text_Block(doc.f);
  const std::string text = doc.Bytes();
  char line[64];
  std::snprintf(line, sizeof line, " = %.2lf kN  ", T * 0.001);
  const size_t shear = text.find("╬_Abscheren");
  ASSERT_NE(shear, std::string::npos) << text;
  EXPECT_NE(text.find(line, shear), std::string::npos) << line << "\n" << text;
  const double F_v_Rd = 2.0 * 0.6 * 1000.0 * kA / 1.25;
  EXPECT_GE(Groups(0, SPLICE_GROUP_WEB)[SPLICE_U_SHEAR], T / F_v_Rd - 0.0005);
  // The middle of the pattern: Σ T_i / 2 against min(V_pl,web, 2·V_pl,plate)
  // on h = b_w (EN 1993-1-1 6.2.6).
  EXPECT_TRUE(Has(text, "max. Schubbeanspruchung in Mitte des Schraubenbilds")) << text;
  // One column: no check at the middle.
  for (SpliceBoltGroup* g : {&j->model.splice_web.bolts_left, &j->model.splice_web.bolts_right}) g->rows = 1;
  DocCapture one;
  results.assign(1, CombinationResults{});
  EXPECT_EQ(Web(0.0, M, V, 0, one.f), 0);
  Oli_End_Text_Block(one.f);
  EXPECT_FALSE(Has(one.Bytes(), "max. Schubbeanspruchung")) << one.Bytes();
}

// Checks switched off: resistances printed, no plate or bolt utilisation.
TEST_F(Splice, WebChecksOff) {
  j->do_checks = 0;
  DocCapture doc;
  EXPECT_EQ(Web(0.0, 0.0, 80e3, 0, doc.f), 0);
  Oli_End_Text_Block(doc.f);
  const double* w = Groups(0, SPLICE_GROUP_WEB);
  for (int v : {SPLICE_U_OUTER, SPLICE_U_SHEAR, SPLICE_U_BEARING}) EXPECT_DOUBLE_EQ(w[v], 0.0) << v;
  EXPECT_TRUE(Has(doc.Bytes(), "Abschertragfähigkeit")) << doc.Bytes();
  EXPECT_FALSE(Has(doc.Bytes(), "Nachweis: ")) << doc.Bytes();
}

// V only: plates and web as component 9 in shear, V_Rd = t·b·f_y/(√3·γM0)
// (EN 1993-1-1 6.2.6): the plates 2·8·190·355/√3, the web 7.1·190·355/√3.
TEST_F(Splice, WebShearOnly) {
  EXPECT_EQ(Web(0.0, 0.0, 200e3), 0);
  const double* w = Groups(0, SPLICE_GROUP_WEB);
  EXPECT_DOUBLE_EQ(w[SPLICE_U_STRESS], 0.0);
  EXPECT_NEAR(w[SPLICE_U_OUTER], 200e3 / (7.1 * 190.0 * 355.0 / std::sqrt(3.0)), 0.0005);
}

// A web pattern of 30 × 20 bolts is refused before the point group.
TEST_F(Splice, WebBoltCountLimit) {
  Group(&j->model.splice_web.bolts_left, 30, 20, 40.0, 70.0, 35.0, 5.0, 40.0, 35.0);
  DocCapture doc;
  EXPECT_EQ(Web(100e3, 0.0, 10e3, 0, doc.f), 1);
  Oli_End_Text_Block(doc.f);
  EXPECT_TRUE(Has(doc.Bytes(), "Max. Anzahl Schrauben überschritten")) << doc.Bytes();
}

// Equal beams and groups without offset: one side only, pass A when
// M_0·V_0 ≤ 0, and the summary reads "max U" without a side.
TEST_F(Splice, OneSideRunsPassA) {
  std::string text;
  EXPECT_EQ(Design(0.0, 50e6, -40e3, &text), 0) << text;
  EXPECT_TRUE(Has(text, "Es wird nur eine Trägerseite betrachtet.")) << text;
  EXPECT_TRUE(Has(text, "╬_Träger rechts\n")) << text;
  EXPECT_FALSE(Has(text, "Träger links")) << text;
  EXPECT_TRUE(Has(text, "max U╬\\╬r = ")) << text;
  EXPECT_FALSE(Has(text, "Nachweisergebnis gesamt")) << text;
  EXPECT_GT(results[0].side[1].splice_U, 0.0);
  EXPECT_DOUBLE_EQ(results[0].side[0].splice_U, 0.0);
  EXPECT_NEAR(results[0].U, results[0].side[1].splice_U, 1e-12);
}

// M_0·V_0 > 0: pass B alone, its values in side 1 where the table reads them.
TEST_F(Splice, OneSideRunsPassBIntoSide1) {
  std::string text;
  EXPECT_EQ(Design(0.0, 50e6, 40e3, &text), 0) << text;
  EXPECT_TRUE(Has(text, "╬_Träger links\n")) << text;
  EXPECT_FALSE(Has(text, "Träger rechts")) << text;
  const double U = results[0].side[1].splice_U;
  EXPECT_GT(U, 0.0);
  EXPECT_DOUBLE_EQ(results[0].side[0].splice_U, 0.0);
  EXPECT_GT(results[0].side[1].splice_groups[SPLICE_GROUP_TOP][SPLICE_U_GROUP], 0.0);
  j->loads.count = 1;
  DocCapture doc;
  CombinationValues kept{};
  Nchw_Keep_Combination_Values(results[0], &kept);
  Splice_Print_Utilisation(j, &kept, 0, doc.f);
  Oli_End_Text_Block(doc.f);
  char value[16];
  std::snprintf(value, sizeof value, "%7.3lf", U);
  EXPECT_TRUE(Has(doc.Bytes(), value)) << value << "\n" << doc.Bytes();
}

// Forces below 10 N and 10 kNm are none for the net-section stresses, but
// the split takes them; without web plates there is no web group.
TEST_F(Splice, SmallForcesAndNoWebPlates) {
  j->model.splice_web.outer_on = 0;
  std::string text;
  EXPECT_EQ(Design(5.0, 5000.0, 0.0, &text), 0) << text;
  const double* top = Groups(1, SPLICE_GROUP_TOP);
  EXPECT_NE(top[SPLICE_N], 0.0);
  EXPECT_DOUBLE_EQ(top[SPLICE_U_STRESS], 0.0);  // σ of the net section 0
  EXPECT_FALSE(Has(text, "Steg: ")) << text;
  EXPECT_DOUBLE_EQ(Groups(1, SPLICE_GROUP_WEB)[SPLICE_U_GROUP], 0.0);
}

// A flat-bar beam 20 × 300 with web plates only and e_w = 0: no split, no
// distribution lines, M_y,w = M; the governing check has the short names.
TEST_F(Splice, FlatBarBeam) {
  ConnectionModel& m = j->model;
  for (ConnectionSide& s : m.side) {
    s.member.beam_profile = Parametrised(PROFILE_FLAT, 300, 20, 0, 0, 0, 0, 0, 0);
    s.member.beam_profile.material.grade = kS355;
    Profile_Validate(&s.member.beam_profile, nullptr, 0, "");
  }
  m.splice_top.outer_on = m.splice_bottom.outer_on = 0;
  m.splice_web.outer_plate = Plate(10.0, 260.0, 310.0);
  for (SpliceBoltGroup* g : {&m.splice_web.bolts_left, &m.splice_web.bolts_right})
    Group(g, 2, 3, 40.0, 70.0, 40.0, 90.0, 40.0, 40.0);
  std::string text;
  EXPECT_EQ(Design(0.0, 30e6, -20e3, &text), 0) << text;
  const double* w = Groups(1, SPLICE_GROUP_WEB);
  EXPECT_DOUBLE_EQ(w[SPLICE_M_WEB], -30e6);
  EXPECT_DOUBLE_EQ(w[SPLICE_V_WEB], -20e3);
  EXPECT_FALSE(Has(text, "Schnittgrößenverteilung")) << text;
  EXPECT_FALSE(Has(text, "Lastaufteilung auf die Laschen")) << text;
  EXPECT_GT(w[SPLICE_U_GROUP], 0.0);
  EXPECT_FALSE(Has(text, "Steg - ")) << text;
}

// Offsets: 0.0005 mm is none; 0.002 mm runs both beams with the offset line.
// Δz_s = 20 mm, N_0 = 200 kN, M_0 = 100 kNm: M_1 = 96 kNm, ΔM = 4.00 kNm.
TEST_F(Splice, AxisOffsetRunsBothPasses) {
  std::string text;
  j->model.splice_axis_offset = 0.0005;
  Design(0.0, 50e6, -40e3, &text);
  EXPECT_TRUE(Has(text, "Es wird nur eine Trägerseite betrachtet.")) << text;
  EXPECT_FALSE(Has(text, "Versatzmoment"));

  j->model.splice_axis_offset = 0.002;
  results.assign(1, CombinationResults{});
  Design(0.0, 50e6, -40e3, &text);
  EXPECT_TRUE(Has(text, "Versatzmoment")) << text;
  EXPECT_TRUE(Has(text, "Träger rechts\n")) << text;
  EXPECT_TRUE(Has(text, "Träger links\n")) << text;
  EXPECT_TRUE(Has(text, "max U╬\\rechts╬r = ")) << text;
  EXPECT_TRUE(Has(text, "max U╬\\links╬r = ")) << text;
  EXPECT_TRUE(Has(text, "Nachweisergebnis gesamt")) << text;
  EXPECT_TRUE(Has(text, "max U╬\\Lf1╬r = ")) << text;
  EXPECT_EQ(g_check_heading_number, 1);

  j->model.splice_axis_offset = 20.0;
  results.assign(1, CombinationResults{});
  Design(200e3, 100e6, -40e3, &text);
  EXPECT_DOUBLE_EQ(results[0].side[1].N_d, 200e3);
  EXPECT_DOUBLE_EQ(results[0].side[1].V_d, -40e3);
  EXPECT_DOUBLE_EQ(results[0].side[1].M_d, 96e6);
  EXPECT_TRUE(Has(text, "= 4.00 kNm  (úz╬\\s╬r = 20.0 mm)")) << text;
  EXPECT_GT(results[0].side[0].splice_U, 0.0);
  EXPECT_GT(results[0].side[1].splice_U, 0.0);
}

// Every detail level with and without intermediate results prints the same
// verdict and leaves the heading level where it was; the minimal printout
// writes the group lines as "Gesamt".
TEST_F(Splice, DetailLevels) {
  j->model.splice_axis_offset = 0.01;
  j->model.splice_top.inner_on = 1;
  double first = -2.0;
  for (int detail : {0, 1, 2})
    for (int intermediate : {0, 1}) {
      j->print_control.detail_mode = detail;
      j->print_control.intermediate_results = intermediate;
      results.assign(1, CombinationResults{});
      std::string text;
      EXPECT_EQ(Design(50e3, 120e6, -60e3, &text), 0) << detail << intermediate;
      EXPECT_EQ(g_check_heading_number, 1);
      EXPECT_TRUE(Has(text, "max U╬\\links╬r = ")) << detail << intermediate << text;
      if (detail == 0) {
        EXPECT_TRUE(Has(text, "╬tGesamt: max U = ")) << text;
      }
      if (first < -1.0) first = results[0].U;
      EXPECT_DOUBLE_EQ(results[0].U, first) << detail << intermediate;
    }
}

// The governing value of a side names its check and reaches the block's U.
TEST_F(Splice, GoverningValueAndName) {
  std::string text;
  j->model.splice_axis_offset = 0.01;
  EXPECT_EQ(Design(0.0, 150e6, -40e3, &text), 0);
  for (int s = 0; s < 2; ++s) {
    const SideResults& r = results[0].side[s];
    double most = 0.0;
    for (int g = 0; g < 3; ++g) most = std::max(most, r.splice_groups[g][SPLICE_U_GROUP]);
    EXPECT_DOUBLE_EQ(r.splice_U, most) << s;
  }
  EXPECT_DOUBLE_EQ(results[0].U, std::max(results[0].side[0].splice_U, results[0].side[1].splice_U));
  EXPECT_TRUE(Has(text, "gurt - ")) << text;
}

// The beam's cut section at the beam end, M + V·s/2, on the IPE 300 (elastic,
// EN 1993-1-1 6.2.1(5), the section of three plates without the root radii,
// I = 2·150·10.7·144.65² + 2·150·10.7³/12 + 7.1·278.6³/12 = 80.0e6 mm⁴):
// without shear σ = M·(h/2)/I against f_y/γM0; with
// V = −40 kN the moment is 50 − 40·0.005 = 49.8 kNm (the printed σ_x,max).
// The beam force at the cut stays as it was.
TEST_F(Splice, CutSectionAtTheBeamEnd) {
  j->check_cut_section = 1;
  j->loaded_combinations = 1;
  j->section_check_method = 0;
  j->checks_performed = 1;
  for (SideResults& s : results[0].side) s.member.beam_profile = Ipe300();
  std::string text;
  EXPECT_EQ(Design(0.0, 50e6, -40e3, &text), 0) << text;
  const double a = (kH - kTf) / 2, h_w = kH - 2 * kTf;
  const double I = 2 * kB * kTf * a * a + 2 * kB * kTf * kTf * kTf / 12 + kTw * h_w * h_w * h_w / 12;
  char sigma_line[64];
  std::snprintf(sigma_line, sizeof sigma_line, "max |╠╬\\x╬r| = %.2lf N/mm²", 49.8e6 * (kH / 2) / I);
  EXPECT_TRUE(Has(text, sigma_line)) << sigma_line << "\n" << text;
  results.assign(1, CombinationResults{});
  for (SideResults& s : results[0].side) s.member.beam_profile = Ipe300();
  EXPECT_EQ(Design(0.0, 50e6, 0.0, &text), 0) << text;
  const SideResults& r = results[0].side[1];
  const double sigma = 50e6 * (kH / 2) / I;
  EXPECT_NEAR(r.splice_cut_U_sigma, sigma / 355.0, 0.01 * sigma / 355.0) << text;
  EXPECT_DOUBLE_EQ(r.M_d, 50e6);
  EXPECT_DOUBLE_EQ(r.cut_checks[CUT_BEAM][CUT_U], 0.0);
  EXPECT_TRUE(Has(text, "Querschnittstragfähigkeit im Anschnitt")) << text;
  EXPECT_GE(results[0].U, r.splice_cut_U_sigma);
}

// Bad input: no plates at all; a group the data check refuses (n1 = 0, or
// p1 = 0 with several rows) reaches the design under floating-point traps.
TEST_F(Splice, BadInput) {
  ConnectionModel& m = j->model;
  {
    JointData* k = New_Joint();
    Copy_Joint_Data(j, k);
    for (SplicePlateRecord* r : {&k->model.splice_top, &k->model.splice_web, &k->model.splice_bottom}) r->outer_on = 0;
    DocCapture doc;
    k->model.side[0] = m.side[0];
    EXPECT_EQ(Splice_Design(k, 0, results.data(), doc.f, 0), 1);
    Oli_End_Text_Block(doc.f);
    EXPECT_TRUE(Has(doc.Bytes(), "keine Laschen vorhanden  ê  kein Nachweis")) << doc.Bytes();
  }
  m.splice_axis_offset = 0.01;
  struct Case {
    int rows;
    double p1;
  } cases[] = {{0, 70.0}, {3, 0.0}};
  for (const Case& c : cases) {
    for (SpliceBoltGroup* g : {&m.splice_top.bolts_left, &m.splice_web.bolts_right}) {
      g->rows = c.rows;
      g->p1 = c.p1;
    }
    results.assign(1, CombinationResults{});
    std::string text;
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_DIVBYZERO | FE_INVALID);
    const int r = Design(0.0, 50e6, -40e3, &text);
    fedisableexcept(FE_DIVBYZERO | FE_INVALID);
    EXPECT_EQ(r, 1) << c.rows;
    EXPECT_TRUE(Has(text, "Fehler beim Datencheck")) << text;
    EXPECT_DOUBLE_EQ(results[0].side[0].splice_U, -1.0);
    EXPECT_DOUBLE_EQ(results[0].side[1].splice_U, -1.0);
    EXPECT_DOUBLE_EQ(results[0].U, -1.0);
  }
}

}  // namespace
