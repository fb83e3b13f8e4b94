// The design values of a side: the partial internal forces of the flanges
// (N_b = M/z_b ± N·z/z_b), the moment at the end-plate face, the loading
// class, the 5 % rule of EN 1993-1-8 6.2.7.1(2) and the rows in the elastic
// tension zone. Beam IPE 300 in S355 (A 53.81 cm², I_y 8356 cm⁴, h 300,
// t_f 10.7; z_b = 289.3 mm, the flange centres 144.65 mm from the centroid):
// N_pl,Rd = 5381·355/1.0 = 1910.26 kN, 5 % of it 95.51 kN.

#include "anschluss/nchw_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "anschluss/nchw_combmodel.h"
#include "anschluss/nchw_cutforces.h"
#include "fptraps.h"
#include "stiffness_fixture.h"

namespace {

constexpr double kNpl = 5381.0 * 355.0;

class DesignValues : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    m->side[0].side_kind = SIDE_WELDED;
    Ipe300(&m->side[0].member.connection_section);
    joint->partial_factors.gamma_M0 = 1.0;
    joint->check_component_method = 1;
    joint->print_control.design_values = 1;
  }
  // End plate 20 thick, 400 long (80 above, 20 below), rows e_o 40 with
  // pitches 100 and 90: lever arms 334.65, 234.65 and 144.65 mm.
  void End_Plate() {
    ConnectionSide& s = m->side[0];
    s.side_kind = SIDE_END_PLATE;
    s.end_plate.thickness = 20.0;
    s.end_plate.length = 400.0;
    s.end_plate_overhang_top = 80.0;
    s.end_plate_overhang_bottom = 20.0;
    s.bolts_per_row = 2;
    s.bolt_rows = 3;
    s.bolt_e_top = 40.0;
    s.bolt_e_bottom = 170.0;
    s.row_pitch[0] = 100.0;
    s.row_pitch[1] = 90.0;
    s.tension_rows_top = 3;
    s.tension_rows_bottom = 1;
  }
  // One combination at the cuts (N, kN; M, kNm; V, kN), its model, then its
  // design values.
  int Design(double N, double M, double V, OliDoc* out = nullptr, int detail = 2) {
    Load_Set_Free(&joint->loads);
    Load_Set_Alloc(&joint->loads, 1, LOADS_AT_CUT_SYSTEM_AXES);
    double* v = joint->loads.at_cut_system_axes[0].values;
    v[0] = N * 1e3;
    v[1] = M * 1e6;
    v[2] = V * 1e3;
    block = CombinationResults{};
    for (int side = 0; side < 2; ++side)
      if (Joint_Side_Takes_Part(&joint->model, side)) Nchw_Side_Model(joint, 0, side, &block);
    return Nchw_Design_Values(joint, &block, 0, 0, out, detail, 0, 0, 0);
  }
  SideResults& R() { return block.side[0]; }
  CombinationResults block{};
};

TEST_F(DesignValues, WeldedSideUnderPureMoment) {
  // N_b,t = N_b,c = M/z_b = 150e6/289.3 = 518.49 kN; the web takes V_d.
  EXPECT_EQ(Design(0, 150, 60, doc.f), DESIGN_VALUES_DONE);
  EXPECT_NEAR(R().N_bt, 150e6 / 289.3, 1e-6);
  EXPECT_NEAR(R().N_bc, 150e6 / 289.3, 1e-6);
  EXPECT_NEAR(R().V_bw, 60e3, 1e-9);
  EXPECT_EQ(R().V_bt, 0.0);
  EXPECT_EQ(R().flange_force_case, 0);
  // A welded side has no plate face: M'_d = M_d.
  EXPECT_DOUBLE_EQ(R().M_d_cut, 150e6);
  std::string text = Text();
  EXPECT_NE(text.find("Bemessungsgrößen"), std::string::npos) << text;
  EXPECT_NE(text.find("N╬\\b,t╬r ╬t= -N╬\\d╬r╬/.╬rz╬\\bu╬r/z╬\\b╬r + M╬\\d╬r/z╬\\b╬r = 518.49 kN,  z╬\\b╬r = 289.3 mm"),
            std::string::npos)
      << text;
}

TEST_F(DesignValues, LoadingClass) {
  struct Case {
    double N, M;
    int loading;
  };
  // N 500 kN of compression with 10 kNm: N_b,t = (10 − 72.33)/0.2893 < 0,
  // N_b,c > 0: compression with bending. 500 kN of tension: the reverse.
  const Case cases[] = {{0, 150, 0}, {500, 10, 1}, {-500, 10, 2}, {50, 150, 0}};
  for (const Case& c : cases) {
    joint->check_component_method = 1;
    joint->partial_forces_method = 0;
    Design(c.N, c.M, 0);
    EXPECT_EQ(R().flange_force_case, c.loading) << "N " << c.N << " kN, M " << c.M << " kNm";
  }
}

// Each flange's partial force names its own lever arm and, when its sign
// turns, what that means: 500 kN of compression with 10 kNm gives
// N_b,t = (10 − 500·0.14465)/0.2893 = −215.43 kN at the tension flange (a
// compression joint), 500 kN of tension N_b,c = −215.43 kN at the
// compression flange (a tension joint).
TEST_F(DesignValues, AFlangeForceOfTheOtherSignIsNamed) {
  struct Case {
    double N;
    const char* line;
    const char* note;
  };
  const Case cases[] = {
      {500, "N╬\\b,t╬r ╬t= -N╬\\d╬r╬/.╬rz╬\\bu╬r/z╬\\b╬r + M╬\\d╬r/z╬\\b╬r = -215.43 kN,  z╬\\b╬r = 289.3 mm,  z╬\\bu╬r = ",
       " ╬t< 0 (Druckanschluss)\n"},
      {-500, "N╬\\b,c╬r ╬t= N╬\\d╬r╬/.╬rz╬\\bo╬r/z╬\\b╬r + M╬\\d╬r/z╬\\b╬r = -215.43 kN,  z╬\\b╬r = 289.3 mm,  z╬\\bo╬r = ",
       " ╬t< 0 (Zugverbindung)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    joint->check_component_method = 1;
    joint->partial_forces_method = 0;
    DocCapture out;
    Design(c.N, 10, 0, out.f);
    Oli_End_Text_Block(out.f);
    const std::string text = out.Bytes();
    const size_t at = text.find(c.line);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string line = text.substr(at, text.find('\n', at) + 1 - at);
    EXPECT_EQ(line.substr(line.size() - std::string(c.note).size()), c.note) << line;
    EXPECT_EQ(text.find("(Druckanschluss)") != std::string::npos, c.N > 0) << text;
  }
}

TEST_F(DesignValues, EndPlateFaceMoment) {
  // M'_d = M_d − V_d·t_p = 150 − 100·0.020 = 148.0 kNm.
  End_Plate();
  Design(0, 150, 100, doc.f);
  EXPECT_NEAR(R().M_d_cut, 148.0e6, 1e-3);
  EXPECT_NEAR(g_cut_forces.M_d, 148.0e6, 1e-3);
  EXPECT_NE(Text().find("M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r╬/.╬rt╬\\p╬r = 148.00 kNm\n"), std::string::npos);
}

TEST_F(DesignValues, FivePerCentRule) {
  const double boundary = 0.05 * kNpl + 0.001;  // N
  // At the boundary the component method stays.
  Design(boundary * 1e-3, 100, 0);
  EXPECT_EQ(joint->check_component_method, 1);
  EXPECT_EQ(joint->partial_forces_method, 0);
  // 0.01 N more: a welded side goes over to the partial internal forces.
  Design((boundary + 0.01) * 1e-3, 100, 0, doc.f);
  EXPECT_EQ(joint->check_component_method, 0);
  EXPECT_EQ(joint->partial_forces_method, 1);
  std::string text = Text();
  EXPECT_NE(text.find("Kontrolle des Bemessungsverfahrens"), std::string::npos) << text;
  EXPECT_NE(text.find("Nachweis mit Teilschnittgrößen"), std::string::npos) << text;
  // An end plate switches to the M-N-V interaction instead.
  joint->check_component_method = 1;
  joint->partial_forces_method = 0;
  End_Plate();
  Design(boundary * 1e-3, 100, 0);
  EXPECT_EQ(m->mnv_interaction, 0);
  Design((boundary + 0.01) * 1e-3, 100, 0);
  EXPECT_EQ(m->mnv_interaction, 1);
  EXPECT_EQ(joint->check_component_method, 1);
}

TEST_F(DesignValues, TurnedModel) {
  // −150 kNm: the model is turned, its top flange (the beam's bottom
  // flange) in tension.
  Design(0, -150, 40, doc.f);
  ASSERT_EQ(R().turned, 1);
  EXPECT_NEAR(R().M_d, 150e6, 1e-6);
  EXPECT_NEAR(R().V_d, -40e3, 1e-9);
  EXPECT_NEAR(R().N_bt, 150e6 / 289.3, 1e-6);
  std::string text = Text();
  EXPECT_NE(text.find("negatives Biegemoment M╬\\d╬r  ê  "), std::string::npos) << text;
  EXPECT_NE(text.find("Modell wird gespiegelt"), std::string::npos) << text;
  EXPECT_NE(text.find("bezogen auf das gespiegelte Modell"), std::string::npos) << text;
}

TEST_F(DesignValues, ElasticTensionZone) {
  // N_d 200 kN compression, M'_d 40 kNm: σ_o = −200e3/5381 + 40e6·144.65/83.56e6
  // = −37.17 + 69.24 = 32.08 N/mm², σ_u = −106.41 N/mm²; the neutral axis
  // z_na = 289.3·106.41/138.49 = 222.3 mm above the bottom flange centre:
  // rows at 334.65 and 234.65 count, the third at 144.65 does not.
  End_Plate();
  m->rows_individually = 1;
  m->elastic_bolt_distribution = 1;
  EXPECT_EQ(Design(200, 40, 0, doc.f), DESIGN_VALUES_DONE);
  EXPECT_EQ(R().individual_rows, 2);
  EXPECT_EQ(R().combined_rows, 2);
  EXPECT_TRUE(R().flags & SIDE_FLAG_ELASTIC_ZONE);
  std::string text = Text();
  EXPECT_NE(text.find("2 Reihen maßgebend (╠╬\\o╬r = 32.1 N/mm², ╠╬\\u╬r = -106.4 N/mm²)"), std::string::npos) << text;
  // Compression alone puts no row in tension: an error and result 1.
  EXPECT_EQ(Design(1000, 0.001, 0, doc.f), DESIGN_VALUES_NO_TENSION_ROW);
  EXPECT_EQ(R().individual_rows, 0);
  EXPECT_NE(Text().find("keine Schraubenreihe in der elastischen Zugzone vorhanden"), std::string::npos);
}

TEST_F(DesignValues, RowsBelowTheCompressionPointAreDropped) {
  // A turned model of a plate with rows far down: the last row lies below
  // the compression point (−45.35 mm) and is dropped.
  End_Plate();
  m->side[0].tension_rows_bottom = 3;
  Design(0, -100, 0, doc.f);
  ASSERT_EQ(R().turned, 1);
  EXPECT_EQ(R().h_r[2], 0.0);
  EXPECT_EQ(R().row_pitch[1], 0.0);
  EXPECT_EQ(R().individual_rows, 2);
  EXPECT_EQ(R().combined_rows, 2);
  // e_u = 400 − 170 − 90 = 140 mm to the last remaining row.
  EXPECT_NEAR(R().e_u, 140.0, 1e-9);
  EXPECT_NE(Text().find("Biegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert"), std::string::npos);
}

TEST_F(DesignValues, BadInput) {
  FloatingPointTraps traps;
  // A beam without depth: no lever arm, the partial forces stay 0.
  for (ProfileRecord* p : {&m->side[0].member.connection_section, &m->side[0].member.beam_profile}) {
    p->h = 0.0;
    p->t_fo = p->t_fu = 0.0;
  }
  EXPECT_EQ(Design(0, 150, 0), DESIGN_VALUES_DONE);
  EXPECT_EQ(R().N_bt, 0.0);
  EXPECT_EQ(R().N_bc, 0.0);
  // Forces of 10¹⁵ N stay finite.
  Ipe300(&m->side[0].member.connection_section);
  Ipe300(&m->side[0].member.beam_profile);
  Design(1e12, 1e9, 1e12, doc.f);
  EXPECT_TRUE(std::isfinite(R().N_bt));
  EXPECT_TRUE(std::isfinite(R().N_bc));
  EXPECT_TRUE(std::isfinite(R().V_bw));
  EXPECT_EQ(Text().find("nan"), std::string::npos);
  EXPECT_EQ(Nchw_Design_Values(nullptr, nullptr, 0, 0, nullptr, 0, 0, 0, 0), DESIGN_VALUES_DONE);
}

TEST_F(DesignValues, MissingColumnCutsStopTheCombination) {
  // Node forces need the column-cut distances, which nobody gave.
  Nchw_Register_Column_Cut_Geometry(nullptr);
  Load_Set_Free(&joint->loads);
  Load_Set_Alloc(&joint->loads, 1, LOADS_AT_AXES_INTERSECTION);
  joint->loads.at_axes_intersection[0].values[7] = 10e6;
  joint->loads.at_axes_intersection[0].values[8] = 10e3;
  EXPECT_EQ(Nchw_Design_Values(joint, &block, 0, 0, doc.f, 1, 0, 0, 0), DESIGN_VALUES_NOT_CALCULATED);
}

}  // namespace
