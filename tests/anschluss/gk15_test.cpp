// Basic component 15, the end plate with a thermal separation layer: the
// effective length of the layer under the characteristic forces, the shape
// factor and the allowable pressures of the bearing approvals, the
// compression resistance A_eff·f_e/gamma_Me, the bolts through the layer
// and the text form.

#include <cmath>
#include <string>

#include "anschluss/gk15.h"
#include "component_fixture.h"

namespace {

class Gk15Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Gk15_Set_Defaults(&gk);
  }
  // A square layer b_e = h_e = L, t_e thick, under a centric force N_k and
  // no bolt rows: h_m = h_e, no holes, S = L²/(t_e·4L) = L/(4·t_e).
  void Centric(int approval, double t_e, double L, double N_k) {
    Gk15_Set_Defaults(&gk);
    gk.approval = approval;
    gk.layer.thickness = t_e;
    gk.layer.width = gk.layer.length = L;
    gk.u_e = t_e;
    gk.n_s = 0;
    gk.F_p_C = 0.0;
    gk.N_k = N_k;
    gk.M_k = 0.0;
    gk.h_b = L - 10.0;
    gk.e_s = gk.h_b / 2.0;
    gk.z_se = L / 2.0;
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk15_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk15_Calc_Resistance(&gk, report, detail);
  }
  Gk15Record gk;
};

// The defaults by hand (approval until 2029, layer 10 × 130 × 320, M20 in
// holes of 22 mm):
//   N_p = 20 + 4·80 = 340 kN, M = -30 kNm about the layer axis (e = 0);
//   sigma_o = -340000/41600 - 6·30e6/(130·320²) = -21.69, sigma_u = +5.35 N/mm²;
//   zero line 320·21.69/27.04 = 256.71 mm from the top, z_0 = 96.71 mm;
//   the row at +105 mm pulls: T = 6·M·(z_0² - 160²)/320³ + (z_0 - 160)·N_p/320 = 22.00 kN;
//   N_t = 362.00 kN, M_t = -30 + 22.00·0.105 = -27.69 kNm, h_m = 2·(160 + M_t/N_t) = 167.02 mm;
//   sigma_m = N_t/(b_e·h_m) = 16.67 N/mm²; one row (2 bolts) inside h_m;
//   S = (167.02·130 - 2·380.13)/(10·(2·297.02 + 2·69.12)) = 2.861;
//   sigma_m,zul = 16.2·S^0.75 = 35.64 N/mm² (t_e < 20); U_e = 1.4·16.67/35.64 = 0.655;
//   b_eff = 10.7 + 1.25·20 + 10/2 + min(10, 30) = 50.7 mm, A_eff = 6591 mm²,
//   F_c,e,Rd = 6591·35.64·5/7/1.0 = 167.79 kN.
TEST_F(Gk15Test, DefaultsByHand) {
  struct Row {
    double h_m, S, sigma_zul, U_e, A_eff, F_kN;
  } hand = {167.02, 2.861, 35.64, 0.655, 6591.0, 167.79};
  EXPECT_EQ(Gk15_Prepare_Input(&gk, nullptr, 0, 0), 0);
  Gk15Record copy = gk;
  EXPECT_NEAR(Gk15_Check_Layer(&copy, nullptr, 0), hand.h_m, 0.005);
  EXPECT_EQ(Gk15_Calc_Resistance(&gk, doc.f, 2), 0);
  EXPECT_NEAR(gk.sigma_m_zul, hand.sigma_zul, 0.005);
  EXPECT_NEAR(gk.U_e, hand.U_e, 0.0005);
  EXPECT_NEAR(gk.A_eff, hand.A_eff, 1e-9);
  EXPECT_NEAR(gk.F_c_e_Rd * 0.001, hand.F_kN, 0.005);
  EXPECT_EQ(gk.U_b, 0.0);  // no shear force, no bolt check
  EXPECT_TRUE(Printed_Has(" = 167.0 mm,  z = 160.0 mm\n")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 2.861, A╬\\s╬r")) << Printed();
  EXPECT_TRUE(Printed_Has("Anzahl Schrauben im effektiven Druckbereich (1 Schraubenreihe) n╬\\d╬r = 2\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Annahme: Schraubenzugkräfte gleichmäßig verteilt\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Schraubenkraft im elastischen Zugbereich (1 Schraubenreihe) ▓F╬\\r,i╬r = 22.0 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("Bemessungsspannung ╠╬\\md╬r = 23.34 N/mm²\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Zulassung als Baulager bis 2029")) << Printed();
  EXPECT_TRUE(Printed_Has("F╬\\c,e,Rd╬r = A╬\\eff╬r")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 167.8 kN,  f╬\\e╬r = ╠╬\\m,zul╬r = 25.46 N/mm²,  └╬\\Me╬r = 1.00\n")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  // The layer check alone leaves the resistance open.
  gk.layer_only = 1;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.F_c_e_Rd, 0.0);
  EXPECT_NEAR(gk.U_e, hand.U_e, 0.0005);
}

// The allowable pressures of the approvals for a square layer under centric
// compression (S = L/(4·t_e)):
//   until 2016, L 160, t_e 10: S = 4, (16 + 4 + 1)/0.7 = 30 N/mm², not capped;
//   L 160.2: S slightly above 4, capped at 30;
//   until 2029, t_e 20, L 160: S = 2, 34.2·2^0.7 = 55.56 N/mm²; L 300: 63 (cap);
//   t_e 19.9, L 160: S = 2.010, 16.2·S^0.75 = 27.38 N/mm²; L 300: 42 (cap).
TEST_F(Gk15Test, AllowablePressures) {
  struct Row {
    int approval;
    double t_e, L, zul;
  } rows[] = {{GK15_APPROVAL_2016, 10.0, 160.0, 30.0}, {GK15_APPROVAL_2016, 10.0, 160.2, 30.0},
              {GK15_APPROVAL_2029, 20.0, 160.0, 34.2 * std::pow(2.0, 0.7)}, {GK15_APPROVAL_2029, 20.0, 300.0, 63.0},
              {GK15_APPROVAL_2029, 19.9, 160.0, 16.2 * std::pow(160.0 / (4.0 * 19.9), 0.75)},
              {GK15_APPROVAL_2029, 19.9, 300.0, 42.0}};
  for (const Row& row : rows) {
    Centric(row.approval, row.t_e, row.L, 100000.0);
    EXPECT_EQ(Compute(nullptr, 0), 0) << row.t_e << " " << row.L;
    EXPECT_NEAR(gk.sigma_m_zul, row.zul, 1e-9) << row.t_e << " " << row.L;
  }
  EXPECT_NEAR(34.2 * std::pow(2.0, 0.7), 55.56, 0.005);
  // S = 4 exactly is below the cap (S² + S = 20 is no more than 20).
  Centric(GK15_APPROVAL_2016, 10.0, 160.0, 100000.0);
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_TRUE(Printed_Has(" = (S²+S+1)/0.7 = 30.00 N/mm²")) << Printed();
  EXPECT_FALSE(Printed_Has("  ê  ╠╬\\m,zul╬r = ")) << Printed();
  Centric(GK15_APPROVAL_2029, 19.9, 300.0, 100000.0);
  DocCapture capped;
  EXPECT_EQ(Compute(capped.f, 2), 0);
  EXPECT_NE(capped.Bytes().find("  ê  ╠╬\\m,zul╬r = 42.00 N/mm²\n"), std::string::npos) << capped.Bytes();
}

// Until 2016 the characteristic pressure itself is judged: N_k =
// 1.0005·30·160² gives U_e = 1.0005, which is stored and judged as 1.
TEST_F(Gk15Test, UtilisationJustAboveOne) {
  Centric(GK15_APPROVAL_2016, 10.0, 160.0, 1.0005 * 30.0 * 160.0 * 160.0);
  EXPECT_EQ(Compute(doc.f, 0), 0);
  EXPECT_EQ(gk.U_e, 1.0);
  EXPECT_TRUE(Printed_Has(std::string(" = 1.000  ") + Oli_Sign_Le(1.0f, 1.0f) + "  1  " + Verdict_Ok_Mark())) << Printed();
}

// A layer in pure tension has no compression: h_m = 0, no resistance,
// CALC returns 0.
TEST_F(Gk15Test, PureTension) {
  Centric(GK15_APPROVAL_2029, 10.0, 160.0, -50000.0);
  ASSERT_EQ(Gk15_Prepare_Input(&gk, nullptr, 0, 0), 0);
  Gk15Record layer = gk;
  EXPECT_EQ(Gk15_Check_Layer(&layer, nullptr, 0), 0.0);
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_EQ(gk.F_c_e_Rd, 0.0);
  EXPECT_EQ(gk.A_eff, 0.0);
  EXPECT_TRUE(Printed_Has("Trennschicht überzogen: nur Zugspannungen vorhanden")) << Printed();
  EXPECT_TRUE(Printed_Has("Trennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý\n")) << Printed();
  // An approval of 2 or more: nothing to compute.
  gk.approval = 2;
  EXPECT_EQ(Gk15_Calc_Resistance(&gk, nullptr, 0), 0);
}

// Input errors: three bolts per row, no load, a layer thicker than the end
// plate, a layer short of the beam, a preload above 0.7·f_ub·A_s, more than
// 20 rows; the edge margin is clamped to 0 … t_e.
TEST_F(Gk15Test, InputErrors) {
  gk.n_sr = 3;
  EXPECT_EQ(Gk15_Prepare_Input(&gk, nullptr, 0, 0), 1);
  Gk15_Set_Defaults(&gk);
  gk.N_k = gk.M_k = gk.F_p_C = 0.0;
  EXPECT_EQ(Gk15_Prepare_Input(&gk, doc.f, 0, 0), 1);
  EXPECT_TRUE(Printed_Has("keine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar")) << Printed();
  Gk15_Set_Defaults(&gk);
  gk.layer.thickness = 20.002;
  EXPECT_EQ(Gk15_Prepare_Input(&gk, doc.f, 0, 0), 1);
  EXPECT_TRUE(Printed_Has("Die Trennschichtdicke ist größer als die Stirnblechdicke")) << Printed();
  // The beam reaches 20 mm below the layer: not covered, with an edge
  // margin and also without one.
  for (double margin : {10.0, 0.0}) {
    Gk15_Set_Defaults(&gk);
    gk.layer.length = 290.0;
    gk.u_e = margin;
    DocCapture short_layer;
    EXPECT_EQ(Gk15_Prepare_Input(&gk, short_layer.f, 0, 0), 1) << margin;
    EXPECT_NE(short_layer.Bytes().find("Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab"), std::string::npos);
  }
  // Flush with the beam's edges is covered.
  Gk15_Set_Defaults(&gk);
  gk.layer.length = 300.0;
  gk.z_se = 150.0;
  gk.u_e = 0.0;
  EXPECT_EQ(Gk15_Prepare_Input(&gk, nullptr, 0, 0), 0);
  Gk15_Set_Defaults(&gk);
  gk.F_p_C = 0.7 * 1000.0 * 244.8 + 0.01;  // 171.36 kN for M20 10.9
  EXPECT_EQ(Gk15_Prepare_Input(&gk, doc.f, 0, 0), 1);
  EXPECT_TRUE(Printed_Has("Vorspannkraft überschreitet zul. Vorspannkraft (F╬\\p,C╬r = 171.4 kN > zul F╬\\p,C╬r = 171.4 kN)"))
      << Printed();
  Gk15_Set_Defaults(&gk);
  gk.n_s = 21;
  EXPECT_EQ(Gk15_Prepare_Input(&gk, nullptr, 0, 0), 1);
  Gk15_Set_Defaults(&gk);
  gk.u_e = 15.0;
  EXPECT_EQ(Gk15_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(gk.u_e, 10.0);
  gk.u_e = -3.0;
  Gk15_Prepare_Input(&gk, nullptr, 0, 0);
  EXPECT_EQ(gk.u_e, 0.0);
}

// With a shear force the bolts through the layer are checked as pins of the
// stress-area diameter d = 2·sqrt(244.8/pi) = 17.65 mm: 50 kN over the two
// bolts of the compression zone gives F_Ed = 25 kN, M_Ed = 25·10 = 250 Nm;
// F_v,Rd = 0.5·1000·244.8/1.25 = 97.92 kN (U 0.255), M_Rd = 0.9·900·pi·
// 17.65³/32 = 437.6 Nm (U 0.571, EN 1993-1-8 Table 3.10 with the elastic
// modulus of a 10.9 bolt), so U_b = 0.571.
TEST_F(Gk15Test, BoltsThroughTheLayer) {
  gk.V_Ed = 50000.0;
  EXPECT_EQ(Compute(doc.f, 2), 0);
  const double d = 2.0 * std::sqrt(244.8 / 3.14159265358979323846);
  EXPECT_NEAR(gk.U_b, 250000.0 / (0.9 * 900.0 * 3.14159265358979323846 * d * d * d / 32.0), 1e-3);
  EXPECT_NEAR(gk.U_b, 0.571, 0.0005);
  EXPECT_TRUE(Printed_Has("Abscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 25.0 kN\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Durchmesser des Spannungsquerschnitts d = 2")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 17.65 mm\n")) << Printed();  // 2·sqrt(244.8/pi)
  EXPECT_TRUE(Printed_Has("Die Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht berücksichtigt.")) << Printed();
}

// Text form version 2: every field back, the rows included; a row count
// above 20 is refused before a slot is written.
TEST_F(Gk15Test, TextForm) {
  gk.uniform = 0;
  gk.n_s = 3;
  gk.F_r[2] = 5000.0;
  gk.z_r[2] = 40.0;
  gk.a_p = 5.0;
  gk.V_Ed = 12000.0;
  gk.standard_factors = 0;
  std::string text = Text_Of(gk, Gk15_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 2\n");
  Gk15Record back;
  Gk15_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk15_Load_Record), 0);
  EXPECT_EQ(back.gamma_Me, 1.0);
  EXPECT_EQ(back.standard_factors, 0);
  EXPECT_EQ(back.gamma_M0, 1.0);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.uniform, 0);
  EXPECT_EQ(back.n_sr, 2);
  EXPECT_EQ(back.n_s, 3);
  EXPECT_EQ(back.F_p_C, 80000.0);
  EXPECT_EQ(back.N_k, 20000.0);
  EXPECT_EQ(back.M_k, -30.0e6);
  EXPECT_EQ(back.V_Ed, 12000.0);
  EXPECT_EQ(back.z_se, 160.0);
  EXPECT_EQ(back.t_p, 20.0);
  EXPECT_EQ(back.t_fb, 10.7);
  EXPECT_EQ(back.h_b, 300.0);
  EXPECT_EQ(back.u_e, 10.0);
  EXPECT_EQ(back.e_s, 150.0);
  EXPECT_EQ(back.F_r[0], 22000.0);
  EXPECT_EQ(back.z_r[1], 105.0);
  EXPECT_EQ(back.F_r[2], 5000.0);
  EXPECT_EQ(back.z_r[2], 40.0);
  EXPECT_EQ(back.layer.length, 320.0);
  EXPECT_EQ(back.bolts.size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(back.a_p, 5.0);
  EXPECT_EQ(back.approval, GK15_APPROVAL_2029);

  // Version 1 has no approval: INIT's stays.
  std::string v1 = " 1" + text.substr(2, text.rfind(' ') - 2) + "\n";
  Gk15Record old;
  Gk15_Init_Record(&old);
  ASSERT_EQ(Read_Text(v1, &old, Gk15_Load_Record), 0) << v1;
  EXPECT_EQ(old.a_p, 5.0);
  EXPECT_EQ(old.approval, GK15_APPROVAL_2016);

  Gk15Record r;
  Gk15_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 3" + text.substr(2), &r, Gk15_Load_Record), 1);
  EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &r, Gk15_Load_Record), 1);
  EXPECT_EQ(r.gamma_Me, 0.0);
  EXPECT_EQ(Read_Text(" 2\n 1 1 1 1.25 1 2 25 0 0 0 0 0 0 0 0 0 0 7 7\n", &r, Gk15_Load_Record), 1);
  EXPECT_EQ(r.n_s, 0);
  EXPECT_EQ(r.F_r[0], 0.0);
  EXPECT_EQ(Read_Text(" 2\n 1 1 1 1.25 1 2 2 nan 0 0 0 0 0 0 0 0 0\n", &r, Gk15_Load_Record), 1);
  EXPECT_EQ(r.F_p_C, 0.0);
}

TEST_F(Gk15Test, CopyAndInputPrintout) {
  EXPECT_EQ(Compute(nullptr, 0), 0);
  Gk15Record copy;
  Gk15_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.F_c_e_Rd, 0.0);
  EXPECT_EQ(copy.z_r[1], 105.0);
  EXPECT_EQ(copy.layer.width, 130.0);
  Gk15_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("Calenberg Ingenieure GmbH, Zulassung bis 2029):\n")) << Printed();
  EXPECT_TRUE(Printed_Has("n╬\\s╬r = 2 Schraubenreihen mit je n╬\\sr╬r = 2 Schrauben je Reihe\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Vorspannkraft je Schraube F╬\\p,C╬r = 80.0 kN\n")) << Printed();
  EXPECT_TRUE(Printed_Has("N╬\\k╬r = 20.0 kN,  M╬\\k╬r = -30.0 kNm\n")) << Printed();
}

}  // namespace
