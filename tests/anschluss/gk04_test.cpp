// Basic component 4, the column flange in bending (EN 1993-1-8 6.2.6.4):
// bolt rows and groups as T-stubs, the welded flange (4.10, 6.2.6.4.3),
// the stand-alone operations and the text form.

#include <cmath>
#include <string>
#include <utility>

#include "anschluss/gk04.h"
#include "anschluss/tstub.h"
#include "component_fixture.h"
#include "sections/proflib.h"

namespace {

// The printout without its control bytes, for failure messages.
std::string Printable(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c == '\n' || (c >= ' ' && c < 127)) out += c;
  return out;
}

class Gk04Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Install_Profil();
  }
  // HE 280 A S235 (t_w 8, r 24, t_f 13, b 280) with an end plate 280 × 20
  // and one row of M20 10.9 without preload at e_2s = 75.
  Gk04Record Bolted(int rows) {
    Gk04Record r;
    Gk04_Init_Record(&r);
    r.factors_from_annex = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.connection_kind = GK04_END_PLATE;
    r.profile_given = 1;
    Profile_Default_HE280A(&r.column_profile);
    r.rows = r.group_rows = rows;
    r.bolts_per_row = 2;
    for (int& b : r.row_bolts) b = 2;
    Fastener_Defaults(&r.bolts);
    r.bolts.hv_set = 0;
    r.e_2s = 75.0;
    r.b_ep = 280.0;
    r.t_ep = 20.0;
    r.alternative_method = 0;
    return r;
  }
  // A beam flange welded to a column flange given by its values.
  static Gk04Record Welded(int column_grade, double t_wc, double s_c, double t_fc, double b_fc, int flange_grade,
                           double t_fb, double b_fb, double a_b) {
    Gk04Record r;
    Gk04_Init_Record(&r);
    r.factors_from_annex = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.connection_kind = GK04_WELDED;
    r.column_flange = Plate(column_grade, t_fc, b_fc, 0.0);
    r.t_wc = t_wc;
    r.s_c = s_c;
    r.d_c = 164.0;
    r.beam_flange = Plate(flange_grade, t_fb, b_fb, 0.0);
    r.a_b = a_b;
    return r;
  }
};

// HE 280 A S235 with a beam flange 150 × 10.7 S235 (f_u 360), a_b 5: k' =
// (13/10.7)·1 > 1 → k = 1, b_eff = 8 + 2·24 + 7·13 = 147.0 mm ≥ (235/360)·150
// = 97.9 mm ((4.6a), (4.7)); F_t,fc,Rd = 147·10.7·235 = 369.63 kN
// (6.2.6.4.3). Directional welds √2·360/(0.8·1.25)·5·147 = 374.2 kN carry
// the flange's 369.63 kN (4.5.3.2).
TEST_F(Gk04Test, WeldedHe280a) {
  Gk04Record r = Welded(kGradeS235, 8.0, 24.0, 13.0, 280.0, kGradeS235, 10.7, 150.0, 5.0);
  r.weld_method = 0;
  ASSERT_EQ(Gk04_Prepare_Input(&r, doc.f, 0, 0), 0) << Printed();
  ASSERT_EQ(Gk04_Calc_Resistance(&r, doc.f, 2), 0) << Printed();
  EXPECT_NEAR(r.b_eff_b_fc_welded, 147.0, 1e-9);
  EXPECT_NEAR(r.F_t_fc_Rd_welded, 369631.5, 0.5);
  EXPECT_TRUE(Printed_Has(" = 1.22 ¾ 1.0") || Printed_Has("k = 1.00")) << Printed();
  EXPECT_TRUE(Printed_Has("= 147.00 mm  ‗  (f╬\\yp╬r/f╬\\up╬r)")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 97.9 mm")) << Printed();
  // Partial-depth stiffeners 30 mm long with s_c 27 and no cope: L_min =
  // 2·27 = 54 mm, not effective; the unstiffened flange decides (8 + 54 +
  // 91 = 153 capped at b_fb = 150).
  Gk04Record s = Welded(kGradeS235, 8.0, 27.0, 13.0, 280.0, kGradeS235, 10.7, 150.0, 5.0);
  s.weld_method = 0;
  s.stiffeners = 1;
  s.stiffener = Plate(kGradeS235, 10.0, 100.0, 30.0);
  ASSERT_EQ(Gk04_Prepare_Input(&s, nullptr, 0, 0), 0);
  DocCapture d;
  ASSERT_EQ(Gk04_Calc_Resistance(&s, d.f, 1), 0);
  EXPECT_NE(d.Bytes().find("Länge der Stegsteifen l╬\\st╬r < 54.0 mm: Stegsteifen nicht wirksam !"), std::string::npos)
      << d.Bytes();
  EXPECT_NEAR(s.b_eff_b_fc_welded, 150.0, 1e-9);
}

// IPE 300 flange (150 × 10.7) on HEB 240 (t_w 10, r 21, t_f 17), S355 with
// f_u 490, a_b 7: k = min((17/10.7)·1, 1) = 1, b_eff = 10 + 42 + 119 = 171 >
// b_fb → 150 mm ≥ (355/490)·150 = 108.67 ((4.6a), (4.7)); F_t,fc,Rd =
// 150·10.7·355 = 569.78 kN (6.2.6.4.3).
TEST_F(Gk04Test, WeldedHeb240WeldMethods) {
  // Directional welds: √2·490/(0.9·1.25)·7·150 = 646.77 kN, U = 0.881 (4.5.3.2).
  Gk04Record r = Welded(kGradeS355, 10.0, 21.0, 17.0, 240.0, kGradeS355, 10.7, 150.0, 7.0);
  r.weld_method = 0;
  ASSERT_EQ(Gk04_Prepare_Input(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk04_Calc_Resistance(&r, doc.f, 2), 0) << Printed();
  EXPECT_NEAR(r.b_eff_b_fc_welded, 150.0, 1e-9);
  EXPECT_NEAR(r.F_t_fc_Rd_welded, 569775.0, 0.5);
  EXPECT_TRUE(Printed_Has("b╬\\eff╬r > b╬\\p╬r  ê  b╬\\eff╬r = b╬\\p╬r = 150.0 mm")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 108.7 mm")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 646.77 kN")) << Printed();
  EXPECT_TRUE(Printed_Has(" = 0.881 ")) << Printed();
  // Simplified welds: 2·490/(√3·0.9·1.25)·7·150 = 528.09 kN, U = 1.079 > 1
  // (4.5.3.3; 528.08 with f_vw,d unrounded): the method does not apply, the
  // joint needs stiffeners.
  Gk04Record s = Welded(kGradeS355, 10.0, 21.0, 17.0, 240.0, kGradeS355, 10.7, 150.0, 7.0);
  s.weld_method = 1;
  ASSERT_EQ(Gk04_Prepare_Input(&s, nullptr, 0, 0), 0);
  DocCapture d;
  EXPECT_EQ(Gk04_Calc_Resistance(&s, d.f, 2), 1);
  const std::string text = d.Bytes();
  SCOPED_TRACE(Printable(text));
  EXPECT_NE(text.find(" = 528.08 kN"), std::string::npos) << text;
  EXPECT_NE(text.find(" = 1.079 "), std::string::npos) << text;
  EXPECT_NE(text.find("Verfahren nicht anwendbar"), std::string::npos) << text;
  EXPECT_NE(text.find("Der Anschluss ist auszusteifen (Stegsteifen)"), std::string::npos) << text;
  EXPECT_EQ(s.b_eff_b_fc_welded, 0.0);
}

TEST_F(Gk04Test, WeldedEffectiveBreadthEdges) {
  const PlateRecord flange = Plate(kGradeS355, 10.7, 150.0, 0.0);
  // A weld without resistance (gamma_M2 above 0.1 but no strength) never
  // passes under the flange's force; and a weld of 0 throat is not checked.
  PlateRecord no_strength = flange;
  no_strength.material.tensile_strength = 0.0;
  DocCapture d;
  EXPECT_EQ(Gk04_Welded_Effective_Breadth(&no_strength, 0, d.f, 240.0, 17.0, 10.0, 21.0, 355.0, 7.0, 0.0, 1.0, 1.25, 1),
            0.0);
  EXPECT_NE(d.Bytes().find("Verfahren nicht anwendbar"), std::string::npos) << d.Bytes();
  EXPECT_NEAR(Gk04_Welded_Effective_Breadth(&flange, 0, nullptr, 240.0, 17.0, 10.0, 21.0, 355.0, 0.0, 0.0, 1.0, 1.25, 0),
              150.0, 1e-9);
  // b_eff below (f_yp/f_up)·b_p: a thin column flange.
  EXPECT_EQ(Gk04_Welded_Effective_Breadth(&flange, 0, nullptr, 240.0, 5.0, 5.0, 5.0, 355.0, 7.0, 0.0, 1.0, 1.25, 0), 0.0);
}

// One bolt row of HE 280 A with e_2s = 75: m = 0.5·(280 - 8) - 0.8·24 - 75 =
// 41.8 mm (Figure 6.8); continuous column: l_eff,cp = 2πm = 262.64,
// l_eff,nc = 4m + 1.25e = 260.95 mm (Table 6.4); M_pl,1 = 0.25·260.95·13²·
// 235 = 2.59 kNm; L_b = 33 + 3 + 15.75 = 51.75 mm ≤ L_b*: F_T,1 = 4M/m =
// 247.93 kN, F_T,2 = (2M + 52.25·352.51e3)/94.05 = 250.94 kN, F_T,3 = 352.51
// kN (Table 6.2).
TEST_F(Gk04Test, BoltedSingleRow) {
  Gk04Record r = Bolted(1);
  ASSERT_EQ(Gk04_Prepare_Input(&r, doc.f, 0, 0), 0) << Printable(Printed());
  ASSERT_EQ(Gk04_Calc_Resistance(&r, doc.f, 2), 0) << Printable(Printed());
  EXPECT_NEAR(r.m[0], 41.8, 1e-4);
  EXPECT_NEAR(r.l_eff_min[0], 260.95, 1e-4);
  EXPECT_NEAR(r.F_t_fc_Rd[0], 247933.7, 0.5);
  EXPECT_NEAR(r.l_eff[0], 260.95, 1e-4);
  EXPECT_FALSE(Printed_Has("Reihe 1\n")) << Printed();
  EXPECT_TRUE(Printed_Has("F╬\\t,fc,Rd,1╬r = 247.93 kN,  l╬\\eff,1╬r = 260.9 mm")) << Printable(Printed());
  // A null report gives the same.
  Gk04Record silent = Bolted(1);
  ASSERT_EQ(Gk04_Prepare_Input(&silent, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk04_Calc_Resistance(&silent, nullptr, 2), 0);
  EXPECT_DOUBLE_EQ(silent.F_t_fc_Rd[0], r.F_t_fc_Rd[0]);
}

// A row whose bolt axis lies beyond the root radius (e_2s = 120: m =
// 116.8 - 120 = -3.2 mm < 0, Figure 6.8) cannot be computed; the printout's
// indent must come back as it was, whether the row's heading indented it.
TEST_F(Gk04Test, RowWithoutTstubKeepsTheIndent) {
  for (int detail : {0, 1, 2}) {
    Gk04Record r = Bolted(2);
    r.pitches[0] = 90.0;
    DocCapture input;
    ASSERT_EQ(Gk04_Prepare_Input(&r, input.f, 0, 0), 0) << Printable(input.Bytes());
    r.e_2s = 120.0;
    const double before = Oli_Para_Get_Left_Indent();
    DocCapture d;
    EXPECT_EQ(Gk04_Calc_Resistance(&r, d.f, detail), 1) << detail;
    EXPECT_NEAR(Oli_Para_Get_Left_Indent(), before, 1e-12) << "detail " << detail << Printable(d.Bytes());
  }
}

// The HEB 240 S355 column flange row (t_w 10, r 21, t_f 17, b 240) at e_2s
// = 70: m = 0.5·(240 - 10) - 0.8·21 - 70 = 28.2 mm (Figure 6.8), l_eff,1 =
// 2πm = 177.19, l_eff,2 = 4m + 1.25e = 200.30 mm (Table 6.4), L_b* = 55.50 mm.
// An end plate of 15 mm: L_b = 32 + 18.75 = 50.75 mm, prying, mode 3 352.51
// kN; of 20 mm: L_b = 55.75 mm > L_b*, no prying, 2·M_pl,1/m = 322.31 kN
// (6.2.4.1, Table 6.2).
TEST_F(Gk04Test, BoltedHeb240Row) {
  for (auto [t_ep, F] : {std::pair{15.0, 352512.0}, std::pair{20.0, 322311.0}}) {
    Gk04Record r = Bolted(1);
    r.profile_given = 0;
    r.column_flange = Plate(kGradeS355, 17.0, 240.0, 0.0);
    r.t_wc = 10.0;
    r.s_c = 21.0;
    r.e_2s = 70.0;
    r.b_ep = 240.0;
    r.t_ep = t_ep;
    ASSERT_EQ(Gk04_Prepare_Input(&r, nullptr, 0, 0), 0) << t_ep;
    ASSERT_EQ(Gk04_Calc_Resistance(&r, nullptr, 0), 0) << t_ep;
    EXPECT_NEAR(r.m[0], 28.2, 1e-9);
    EXPECT_NEAR(r.l_eff_min[0], 2.0 * 3.14159265358979323846 * 28.2, 1e-9);
    EXPECT_NEAR(r.F_t_fc_Rd[0], F, 2.0) << t_ep;
  }
}

TEST_F(Gk04Test, PrepareRefusals) {
  // The first row 15 mm from the column end with M20 (d = 20) is not at the column.
  Gk04Record r = Bolted(1);
  r.e_1s = 15.0;
  EXPECT_EQ(Gk04_Prepare_Input(&r, doc.f, 0, 0), 1);
  EXPECT_TRUE(Printed_Has("Die erste Schraubenreihe befindet sich nicht an der Stütze (e╬\\1╬r' = 15.0 mm < d = 20.0 mm)"))
      << Printed();
  Gk04Record continuous = Bolted(1);
  continuous.e_1s = 0.0;
  EXPECT_EQ(Gk04_Prepare_Input(&continuous, nullptr, 0, 0), 0);
  // No rows; an end plate without thickness.
  Gk04Record none = Bolted(0);
  EXPECT_EQ(Gk04_Prepare_Input(&none, nullptr, 0, 0), 1);
  Gk04Record plate = Bolted(1);
  plate.t_ep = 0.0;
  DocCapture d;
  EXPECT_EQ(Gk04_Prepare_Input(&plate, d.f, 0, 0), 1);
  EXPECT_NE(d.Bytes().find("Abmessungen des Stirnblechs überprüfen"), std::string::npos) << d.Bytes();
  // More than 20 rows or stiffeners: an input error before any slot beyond 20.
  for (int rows : {21, 25}) {
    Gk04Record many = Bolted(1);
    many.rows = many.group_rows = rows;
    DocCapture m;
    EXPECT_EQ(Gk04_Prepare_Input(&many, m.f, 0, 0), 1) << rows;
    EXPECT_NE(m.Bytes().find("Anzahl der Schraubenreihen n = " + std::to_string(rows) + " > 20"), std::string::npos)
        << m.Bytes();
  }
  Gk04Record stiff = Bolted(2);
  stiff.stiffeners = 1;
  stiff.stiffener_count = 21;
  DocCapture s;
  EXPECT_EQ(Gk04_Prepare_Input(&stiff, s.f, 0, 0), 1);
  EXPECT_NE(s.Bytes().find("Anzahl der Steifen n╬\\st╬r = 21 > 20"), std::string::npos) << s.Bytes();
  // Four bolts per row under methods 0 and 1: no automatic groups.
  for (int method : {TSTUB_FOUR_BOLTS_REPORT, TSTUB_FOUR_BOLTS_THESIS}) {
    Gk04Record four = Bolted(2);
    four.bolts_per_row = 4;
    four.w_2 = 60.0;
    four.pitches[0] = 90.0;
    four.four_bolt_method = method;
    four.automatic_groups = 1;
    for (int& b : four.row_bolts) b = 4;
    DocCapture f;
    Gk04_Prepare_Input(&four, f.f, 0, 0);
    EXPECT_EQ(four.automatic_groups, 0) << method;
    EXPECT_NE(f.Bytes().find("Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht."),
              std::string::npos)
        << f.Bytes();
    EXPECT_EQ(four.row_bolt_position[0], GK04_BOLTS_INNER);
  }
}

// A flange cleat on its own: one row, no groups, the row must lie at the cleat.
TEST_F(Gk04Test, FlangeCleatRules) {
  Gk04Record r = Bolted(3);
  r.connection_kind = GK04_FLANGE_CLEAT;
  r.pitches[0] = r.pitches[1] = 90.0;
  r.e_fb = 45.0;
  ASSERT_EQ(Gk04_Prepare_Input(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(r.rows, 1);
  EXPECT_EQ(r.group_rows, 1);
  EXPECT_EQ(r.stiffener_count, 2);
  Gk04Record off = Bolted(1);
  off.connection_kind = GK04_FLANGE_CLEAT;
  off.e_fb = 0.0;
  EXPECT_EQ(Gk04_Prepare_Input(&off, doc.f, 0, 0), 1);
  EXPECT_TRUE(Printed_Has("Die erste Schraubenreihe befindet sich nicht am Flanschwinkel (e╬\\fb╬r ¾ 0)")) << Printed();
  // The cleat's welds are not checked in its T-stub.
  ASSERT_EQ(Gk04_Calc_Resistance(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_t_fc_Rd[0], 247933.7, 0.5);
}

// Every group of two or more adjacent rows is formed (EN 1993-1-8 6.2.7.2(4),
// (8)), also where the pitches differ much (80 and 130 mm, or 130 and 80
// mm): rows 1-2, 2-3 and 1-3, each with its resistance and listed.
TEST_F(Gk04Test, EveryGroupOfAdjacentRowsAndDeficits) {
  const double pitches[2][2] = {{80.0, 130.0}, {130.0, 80.0}};
  for (const double* p : pitches) {
    Gk04Record r = Bolted(3);
    r.pitches[0] = p[0];
    r.pitches[1] = p[1];
    r.automatic_groups = 1;
    r.group_mode = GK04_GROUP_LIST;
    ASSERT_EQ(Gk04_Prepare_Input(&r, nullptr, 0, 0), 0);
    DocCapture d;
    ASSERT_EQ(Gk04_Calc_Resistance(&r, d.f, 1), 0) << d.Bytes();
    EXPECT_EQ(d.Bytes().find("Gruppe geschlossen"), std::string::npos) << d.Bytes();
    const int spans[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int g = 0; g < 3; ++g) {
      const int a = spans[g][0], b = spans[g][1];
      EXPECT_GT(r.F_span[a][b], 0.0) << p[0] << " rows " << a + 1 << "-" << b + 1;
      EXPECT_EQ(r.group_first[g], a) << p[0];
      EXPECT_EQ(r.group_last[g], b) << p[0];
      EXPECT_DOUBLE_EQ(r.F_g[g], r.F_span[a][b]) << p[0];
      char line[64];
      std::snprintf(line, sizeof line, "F╬\\t,fc,Rd,%d-%d╬r = ", a + 1, b + 1);
      EXPECT_NE(d.Bytes().find(line), std::string::npos) << line << d.Bytes();
    }
  }
  // Group mode 1: rows 100/80/60 kN in a group of 150 kN: the deficit 90 kN
  // sets row 3 to 0 and row 2 to 50 kN; row 1 keeps 100 kN.
  double F[GK04_MAX] = {100.0, 80.0, 60.0};
  Gk04_Take_Group_Deficit(F, 0, 2, 150.0);
  EXPECT_DOUBLE_EQ(F[0], 100.0);
  EXPECT_DOUBLE_EQ(F[1], 50.0);
  EXPECT_DOUBLE_EQ(F[2], 0.0);
  double G[GK04_MAX] = {100.0, 80.0, 60.0};
  Gk04_Take_Group_Deficit(G, 0, 2, 300.0);
  EXPECT_DOUBLE_EQ(G[2], 60.0);
}

// A group of two rows at p = 90 of the same column: Table 6.4 group
// lengths, end rows min(πm + p, ...) and 2m + 0.625e + 0.5p each.
TEST_F(Gk04Test, BoltedGroupOfTwoRows) {
  Gk04Record r = Bolted(2);
  r.pitches[0] = 90.0;
  r.automatic_groups = 1;
  r.group_mode = GK04_GROUP_GOVERNING;
  ASSERT_EQ(Gk04_Prepare_Input(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk04_Calc_Resistance(&r, doc.f, 1), 0) << Printed();
  ASSERT_EQ(r.group_rows_result, 2);
  const double m = 41.8, e = 75.0, p = 90.0, kPi = 3.14159265358979323846;
  const double nc = 2.0 * (2.0 * m + 0.625 * e + 0.5 * p), cp = 2.0 * (kPi * m + p);
  EXPECT_NEAR(r.l_eff_g[0], std::min(nc, cp), 1e-4);
  EXPECT_GT(r.F_group, 0.0);
  EXPECT_EQ(r.group_first[0], 0);
  EXPECT_EQ(r.group_last[0], 1);
}

// The row lengths the stiffness takes (EN 1993-1-8 Table 6.11, k3 and k4:
// the smallest l_eff of Table 6.4 individually or as part of a group). HE 280
// A, m = 41.8, e = 75, column continuing: alone both rows are end rows,
// min(2πm, 4m + 1.25e) = min(262.64, 260.95) = 260.95. In the group of two
// rows each row is an end row with p: min(πm + p, 2m + 0.625e + 0.5p);
// p = 90: min(221.32, 83.6 + 46.875 + 45) = 175.475 < 260.95, the group
// governs; p = 300: min(431.32, 280.475) = 280.475 > 260.95, the row alone
// governs. The resistances are those without the group lengths.
TEST_F(Gk04Test, RowLengthsAloneOrInAGroup) {
  struct Case {
    double p, l_eff_min;
  };
  for (const Case& c : {Case{90.0, 175.475}, Case{300.0, 260.95}}) {
    Gk04Record r = Bolted(2);
    r.pitches[0] = c.p;
    r.automatic_groups = 1;
    r.group_mode = GK04_GROUP_GOVERNING;
    ASSERT_EQ(Gk04_Prepare_Input(&r, nullptr, 0, 0), 0) << c.p;
    ASSERT_EQ(Gk04_Calc_Resistance(&r, nullptr, 0), 0) << c.p;
    ASSERT_EQ(r.group_rows_result, 2) << c.p;
    Gk04Record alone = Bolted(2);
    alone.pitches[0] = c.p;
    alone.group_rows = 1;
    ASSERT_EQ(Gk04_Prepare_Input(&alone, nullptr, 0, 0), 0) << c.p;
    ASSERT_EQ(Gk04_Calc_Resistance(&alone, nullptr, 0), 0) << c.p;
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(r.l_eff_min[i], c.l_eff_min, 1e-4) << c.p << " row " << i + 1;
      EXPECT_NEAR(r.l_eff_min_single[i], 260.95, 1e-4) << c.p << " row " << i + 1;
      EXPECT_NEAR(alone.l_eff_min[i], 260.95, 1e-4) << c.p << " row " << i + 1;
      EXPECT_DOUBLE_EQ(r.F_t_fc_Rd[i], alone.F_t_fc_Rd[i]) << c.p << " row " << i + 1;
      EXPECT_DOUBLE_EQ(r.l_eff[i], alone.l_eff[i]) << c.p << " row " << i + 1;
    }
  }
}

// Every group of adjacent rows counts, whatever the group mode and however
// the pitches differ (EN 1993-1-8 6.2.7.2(4); Table 6.11 takes the smallest
// length alone or in a group). Rows 1-3 at 80 and 130 mm, m = 41.8, e = 75
// (Table 6.4, column continuing): row 1 is the end row of rows 1-2 and 1-3
// with p = 80, min(πm + 80, 83.6 + 46.875 + 40) = 170.475; row 2 the inner
// row of rows 1-3 with p = (80 + 130)/2 = 105, min(2p, p) = 105; row 3 the
// end row of rows 2-3 and 1-3 with p = 130, min(πm + 130, 83.6 + 46.875 +
// 65) = 195.475 (alone all three 260.95). The same without automatic
// groups. A row without bolts stays 0 inside its groups.
TEST_F(Gk04Test, RowLengthsFromEveryGroup) {
  struct Case {
    int automatic;
    int bolts_row_2;
    double l[3];
  };
  const Case cases[] = {
      {1, 2, {170.475, 105.0, 195.475}},
      {0, 2, {170.475, 105.0, 195.475}},
      {1, 0, {170.475, 0.0, 195.475}},
  };
  for (const Case& c : cases) {
    Gk04Record r = Bolted(3);
    r.pitches[0] = 80.0;
    r.pitches[1] = 130.0;
    r.automatic_groups = c.automatic;
    r.group_mode = GK04_GROUP_LIST;
    r.row_bolts[1] = c.bolts_row_2;
    ASSERT_EQ(Gk04_Prepare_Input(&r, nullptr, 0, 0), 0);
    Gk04_Calc_Resistance(&r, nullptr, 0);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(r.l_eff_min[i], c.l[i], 1e-4) << c.automatic << c.bolts_row_2 << " row " << i + 1;
    // Σl_eff,1 of rows 2-3: 2·195.475 = 390.95; of rows 1-3: 170.475 + 105
    // + 195.475 = 470.95.
    EXPECT_NEAR(r.l_eff_span[1][2], 390.95, 1e-3) << c.automatic << c.bolts_row_2;
    EXPECT_NEAR(r.l_eff_span[0][2], 470.95, 1e-3) << c.automatic << c.bolts_row_2;
  }
}

// Stiffeners 10 mm thick with 5 mm welds 50 mm above the first row and 300
// mm below it: row 1 lies 50 - (5 + 0.8·√2·5) = 39.34 mm < 2m = 83.6 mm from
// the upper one and counts as beside it (Table 6.4, α·m); the row at 330
// lies beyond the lower stiffener's zone (300 - 5 - 5 - 18.5 = 271.5) and is
// dropped.
TEST_F(Gk04Test, BoltedWithStiffeners) {
  Gk04Record r = Bolted(4);
  r.pitches[0] = 100.0;
  r.pitches[1] = 90.0;
  r.pitches[2] = 140.0;
  r.stiffeners = 1;
  r.stiffener_count = 2;
  r.stiffener = Plate(kGradeS235, 10.0, 130.0, 0.0);
  r.a_st = r.a_st_1 = 5.0;
  r.e_st = -50.0;
  r.stiffener_pitches[0] = 350.0;
  ASSERT_EQ(Gk04_Prepare_Input(&r, doc.f, 0, 0), 0) << Printable(Printed());
  ASSERT_EQ(Gk04_Calc_Resistance(&r, doc.f, 1), 0) << Printable(Printed());
  EXPECT_TRUE(Printed_Has("wirksame Anzahl Schraubenreihen n = 3")) << Printable(Printed());
  EXPECT_NEAR(r.m_2[0], 50.0 - 5.0 - 0.8 * std::sqrt(2.0) * 5.0, 1e-9);
  EXPECT_EQ(r.F_t_fc_Rd[3], 0.0);
  EXPECT_EQ(r.l_eff_min[3], 0.0);
  // Beside the stiffener the row carries more than the same row without it.
  Gk04Record plain = Bolted(1);
  ASSERT_EQ(Gk04_Prepare_Input(&plain, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk04_Calc_Resistance(&plain, nullptr, 0), 0);
  EXPECT_GT(r.F_t_fc_Rd[0], plain.F_t_fc_Rd[0]);
}

TEST_F(Gk04Test, StiffenerDistanceM2) {
  // Rows at 0, 80 and 160; stiffeners at 120 and 300 with offsets 7.5: row 2
  // lies 120 - 80 - 7.5 = 32.5 above the first one.
  const double rows[3] = {0.0, 80.0, 160.0};
  const double s[2] = {120.0, 300.0};
  const double c[2] = {7.5, 7.5};
  EXPECT_NEAR(Gk04_Stiffener_Distance_M2(1, 3, rows, c, 2, s), 32.5, 1e-12);
  // Row 3: above 160 - 127.5 = 32.5, below 300 - 160 - 7.5 beyond the end.
  EXPECT_NEAR(Gk04_Stiffener_Distance_M2(2, 3, rows, c, 2, s), 32.5, 1e-12);
  // Row 1 lies farther from the stiffener than row 2: none.
  EXPECT_EQ(Gk04_Stiffener_Distance_M2(0, 3, rows, c, 2, s), 0.0);
  EXPECT_EQ(Gk04_Stiffener_Distance_M2(0, 1, rows, c, 0, s), 0.0);
}

TEST_F(Gk04Test, TextFormRoundTrip) {
  Gk04Record r;
  Gk04_Set_Demo_Values(&r);
  r.group_mode = GK04_GROUP_REDUCE;
  r.stiffeners = 1;
  r.stiffener_count = 3;
  r.stiffener_pitches[0] = 150.0;
  r.stiffener_pitches[1] = 170.0;
  r.t_st_1 = 12.0;
  r.a_st_1 = 4.0;
  r.a_st = 5.0;
  r.t_st_z = 8.0;
  r.c_st = 15.0;
  r.filler_flag = 1;
  r.filler_class = 2;
  r.f_u_fm = 770.0;
  r.rows = 4;
  r.row_bolt_position[2] = 1;
  const std::string text = Text_Of(r, Gk04_Save_Record);
  Gk04Record back;
  Gk04_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk04_Load_Record), 0) << text;
  EXPECT_EQ(Text_Of(back, Gk04_Save_Record), text);
  EXPECT_EQ(back.group_mode, GK04_GROUP_REDUCE);
  EXPECT_DOUBLE_EQ(back.t_st_1, 12.0);
  EXPECT_DOUBLE_EQ(back.a_st_1, 4.0);
  EXPECT_DOUBLE_EQ(back.pitches[2], 80.0);
  // Version 20 is refused.
  std::string newer = text;
  newer.replace(0, 4, " 20\n");
  EXPECT_EQ(Read_Text(newer, &back, Gk04_Load_Record), 1);
  // Copy keeps every input.
  Gk04Record copy;
  Gk04_Copy_Record(&r, &copy);
  EXPECT_EQ(Text_Of(copy, Gk04_Save_Record), text);
}

TEST_F(Gk04Test, TextFormVersion1AndBadCounts) {
  Gk04Record r = Bolted(3);
  r.pitches[0] = 85.0;
  r.pitches[1] = 95.0;
  r.stiffener.thickness = 14.0;
  r.a_st = 6.0;
  r.t_st_1 = 3.0;
  std::string text = Text_Of(r, Gk04_Save_Record);
  // Version 1: the groups up to the five sub-records.
  Gk04Record v1_source = r;
  const std::string full = text;
  std::string v1 = full;
  v1.replace(0, 4, " 1\n");
  Gk04Record back;
  Gk04_Init_Record(&back);
  back.t_ep = 33.0;
  back.rows = 7;
  back.reserved = 1;
  back.a_st_1 = 2.0;
  ASSERT_EQ(Read_Text(v1, &back, Gk04_Load_Record), 0);
  EXPECT_DOUBLE_EQ(back.t_ep, 33.0);
  EXPECT_EQ(back.rows, 7);
  EXPECT_EQ(back.group_rows, 3);
  EXPECT_DOUBLE_EQ(back.pitches[1], 95.0);
  EXPECT_EQ(back.reserved, 0);
  EXPECT_DOUBLE_EQ(back.a_st_1, 6.0);
  EXPECT_DOUBLE_EQ(back.t_st_1, 14.0);
  (void)v1_source;
  // Group rows (the third number of the second line) of 25 or -1.
  for (const char* count : {" 25", " -1"}) {
    std::string t = full;
    size_t at = t.find('\n') + 1;
    size_t pos = at;
    for (int k = 0; k < 2; ++k) pos = t.find(' ', pos + 1);
    const size_t end = t.find(' ', pos + 1);
    t.replace(pos, end - pos, count);
    Gk04Record target;
    Gk04_Init_Record(&target);
    EXPECT_EQ(Read_Text(t, &target, Gk04_Load_Record), 1) << count;
    for (double p : target.pitches) EXPECT_EQ(p, 0.0);
  }
}

TEST_F(Gk04Test, DemoValuesComputeAndPrint) {
  Gk04Record r;
  Gk04_Set_Demo_Values(&r);
  ASSERT_EQ(Gk04_Prepare_Input(&r, doc.f, 0, 0), 0) << Printed();
  EXPECT_EQ(Gk04_Calc_Resistance(&r, doc.f, 1), 0) << Printed();
  EXPECT_GT(r.F_t_fc_Rd[0], 0.0);
  EXPECT_GT(r.F_t_fc_Rd[1], 0.0);
  Gk04_Print_Input(&r, doc.f, 0);
  EXPECT_TRUE(Printed_Has("Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen für die Gruppenbildung")) << Printed();
  EXPECT_TRUE(Printed_Has("Materialsicherheitsbeiwerte:")) << Printed();
}

}  // namespace
