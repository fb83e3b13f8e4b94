// The shipped example position: what it holds (checked against the published
// section and bolt tables), that it reads back to the same bytes, and its
// batch refresh end to end up to the rendered page.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "core/codepage.h"
#include "joint/jointdata.h"
#include "material/dwqbblock.h"
#include "joint/last_anschluss.h"
#include "oli/verdict.h"
#include "platform/kvrowin.h"
#include "shell/jointcalc.h"
#include "shell_fixture.h"

namespace {

using shelltest::Read_File;
using shelltest::RunResult;

class Example : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Install_Example();
    Form_Names();
  }
};

TEST_F(Example, PublishedValuesReachTheRecord) {
  ASSERT_EQ(Load_Position(), 0);
  const ConnectionModel& m = g_joint.model;
  EXPECT_EQ(m.connection_type, JOINT_BEAM_COLUMN);
  EXPECT_EQ(m.sides, SIDES_RIGHT);
  const double tol = 1e-4;  // the profile file keeps its values as floats
  // EN 10365, IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm.
  const ProfileRecord& beam = m.side[0].member.beam_profile;
  EXPECT_EQ(ProfileTest::Name_Of(beam), "IPE300");
  EXPECT_NEAR(beam.h, 300.0, tol);
  EXPECT_NEAR(beam.b_fo, 150.0, tol);
  EXPECT_NEAR(beam.b_fu, 150.0, tol);
  EXPECT_NEAR(beam.t_w, 7.1, tol);
  EXPECT_NEAR(beam.t_fo, 10.7, tol);
  EXPECT_NEAR(beam.t_fu, 10.7, tol);
  EXPECT_NEAR(beam.r_o, 15.0, tol);
  // EN 10365, HE 240 B: h 240, b 240, t_w 10, t_f 17, r 21 mm.
  const ProfileRecord& column = m.column.profile;
  EXPECT_EQ(ProfileTest::Name_Of(column), "HE240B");
  EXPECT_NEAR(column.h, 240.0, tol);
  EXPECT_NEAR(column.b_fo, 240.0, tol);
  EXPECT_NEAR(column.t_w, 10.0, tol);
  EXPECT_NEAR(column.t_fo, 17.0, tol);
  EXPECT_NEAR(column.r_o, 21.0, tol);
  // EN 1993-1-1 Table 3.1, S355 up to 40 mm: f_y 355, f_u 490 N/mm².
  EXPECT_EQ(g_joint.uniform_grade, 1);
  for (const MaterialRecord* mat : {&beam.material, &column.material, &m.side[0].end_plate.material}) {
    EXPECT_EQ(mat->fy_40, 355.0);
    EXPECT_EQ(mat->fu_40, 490.0);
  }
  // M20 10.9: d 20, normal hole d0 = d + 2 = 22 mm (EN 1090-2 Table 11),
  // f_ub 1000 N/mm² (EN 1993-1-8 Table 3.1), on the side and the uniform bolt.
  const FastenerRecord* bolts[] = {&m.side[0].bolts, &g_joint.uniform_fastener};
  for (const FastenerRecord* b : bolts) {
    EXPECT_EQ(b->diameter, 20.0);
    EXPECT_EQ(b->diameter + b->clearance, 22.0);
    EXPECT_EQ(b->tensile_strength, 1000.0);
    EXPECT_EQ(b->hv_set, 1);
  }
  // End plate 20 × 180, overhangs 80 / 20, rows at 40, 40 + 90 and
  // 40 + 90 + 170 mm; gauge 180 - 2 · 40 = 100 mm; welds 6 and 4 mm.
  const ConnectionSide& s = m.side[0];
  EXPECT_EQ(s.side_kind, SIDE_END_PLATE);
  EXPECT_EQ(s.end_plate.thickness, 20.0);
  EXPECT_EQ(s.end_plate.width, 180.0);
  EXPECT_EQ(s.end_plate_overhang_top, 80.0);
  EXPECT_EQ(s.end_plate_overhang_bottom, 20.0);
  EXPECT_EQ(s.bolt_rows, 3);
  EXPECT_EQ(s.bolts_per_row, 2);
  EXPECT_EQ(s.bolt_e_top, 40.0);
  EXPECT_EQ(s.row_pitch[0], 90.0);
  EXPECT_EQ(s.row_pitch[1], 170.0);
  EXPECT_EQ(s.end_plate.width - 2.0 * s.bolt_e2, 100.0);
  EXPECT_EQ(s.welds[WELD_TOP_FLANGE].throat, 6.0);
  EXPECT_EQ(s.welds[WELD_BOTTOM_FLANGE].throat, 6.0);
  EXPECT_EQ(s.welds[WELD_WEB].throat, 4.0);
  // Forces in N and Nmm at the cut, EN 1993-1-8 signs.
  const LoadCaseSet& loads = g_joint.loads;
  EXPECT_EQ(loads.kind, LOADS_AT_CUT_SYSTEM_AXES);
  ASSERT_EQ(loads.count, 3);
  const LoadCaseEntry* e = loads.at_cut_system_axes;
  EXPECT_STREQ(e[0].name, "Grundkombination 1");
  EXPECT_EQ(e[0].values[0], 0.0);
  EXPECT_EQ(e[0].values[1], 120e6);
  EXPECT_EQ(e[0].values[2], 80e3);
  EXPECT_STREQ(e[1].name, "Grundkombination 2");
  EXPECT_EQ(e[1].values[0], 40e3);
  EXPECT_EQ(e[1].values[1], 90e6);
  EXPECT_EQ(e[1].values[2], 60e3);
  // N 150 kN in compression: above 5 % of N_pl,Rd, so the M-N-V interaction.
  EXPECT_STREQ(e[2].name, "Grundkombination 3");
  EXPECT_EQ(e[2].values[0], 150e3);
  EXPECT_EQ(e[2].values[1], 60e6);
  EXPECT_EQ(e[2].values[2], 40e3);
  EXPECT_STREQ(Nad_Active_Name(), NAD_NAME_GERMANY);
  // The printout gives S_j,ini.
  EXPECT_EQ(g_joint.check_rotational_stiffness, 1);
}

// Read and saved again, the example is the same file.
TEST_F(Example, ReadAndSavedGivesTheSameBytes) {
  const std::string example = Read_File(shelltest::Example_File("B001_01.INP"));
  ASSERT_EQ(Load_Position(), 0);
  ASSERT_EQ(Save_Position(0), 0);
  EXPECT_EQ(Read_File(Pos("B001_01.INP")), example);
}

// The figure that follows label in the printout (0 with a failure when the
// label is missing).
double Figure_After(const std::string& doc, const std::string& label) {
  const size_t p = doc.find(label);
  EXPECT_NE(p, std::string::npos) << label;
  if (p == std::string::npos) return 0.0;
  return std::strtod(doc.c_str() + p + label.size(), nullptr);
}

// The columns of one line of the utilisation table ("Ausnutzung"), markup
// removed: Lk, U_m (or U_MNV), U_v, U_wp, U_pl, U_bw, U_ep, U_sb, U, S_j,ini,
// S_j, φ_j; a column printed "---" is NaN. Empty when the table has no line
// for the combination.
std::vector<double> Table_Line(const std::string& doc, int lk) {
  const size_t table = doc.find("#SHOWTABLE");
  EXPECT_NE(table, std::string::npos);
  if (table == std::string::npos) return {};
  const std::string head = "\n " + std::to_string(lk) + " ";
  const size_t p = doc.find(head, table);
  EXPECT_NE(p, std::string::npos) << "Lk " << lk;
  if (p == std::string::npos) return {};
  std::string line = doc.substr(p + 1, doc.find('\n', p + 1) - p - 1);
  // Markup: the box character and the letter after it, or a {...} group.
  const std::string mark = "╬";
  std::string plain;
  for (size_t i = 0; i < line.size();) {
    if (line.compare(i, mark.size(), mark) == 0) {
      i += mark.size();
      if (i < line.size() && line[i] == '{')
        i = line.find('}', i) + 1;
      else
        ++i;
    } else {
      plain += line[i++];
    }
  }
  std::vector<double> columns;
  std::istringstream words(plain);
  std::string word;
  while (words >> word) {
    if (word == "*") continue;  // the mark of the governing combination
    columns.push_back(word == "---" ? std::nan("") : std::strtod(word.c_str(), nullptr));
  }
  return columns;
}
constexpr size_t kColumnU = 8, kColumnSjIni = 9;

// The example by hand, EN 1993-1-8:2024, from the shipped input: IPE 300 (h
// 300, b 150, t_f 10.7, t_w 7.1, r 15) on HE 240 B (h 240, b 240, t_f 17,
// t_w 10, r 21), S355 (f_y 355, EN 1993-1-1 Table 3.1), γM0 1.00, γM1 1.10
// (DIN EN 1993-1-1/NA), γM2 1.25; M20 10.9 (f_ub 1000); plate t_p 20, b_p
// 180, overhangs 80/20, e_o 40, e 40, w 100; welds a_f 6, a_w 4. Nothing here
// comes from the program.
struct ExampleByHand {
  double Ft;                      // F_t,Rd of one bolt
  double row1_ep, row1_cf, row1_cw;  // row 1: end plate, column flange, column web
  double Fc_bottom, Fc_top;       // column web in compression at each beam flange
  double Fc_fb;                   // beam flange and web in compression
  double Vwp_min;                 // lower bound of V_wp,Rd
  double F[3];                    // F_tr,Rd of the rows
  double Mj;                      // (6.25)
  double lambda3;                 // largest load factor of Grundkombination 3
  double k1, k2, z_eq, k_eq, S_ini;  // 6.3
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kFy = 355.0, kGM0 = 1.0, kGM1 = 1.10, kGM2 = 1.25, kE = 210000.0;

// Column web in transverse compression at a beam flange (6.2.6.2): s_p by
// 45° through the plate from the weld toe, t_p + min(t_p, overhang − a_f·√2)
// (Fig. 6.6); b_eff,c,wc = t_fb + 2√2·a_f + 5(t_fc + s) + s_p, s = r_c (6.10);
// d_wc = h_c − 2(t_fc + r_c) = 164; λ_p = 0.932·√(b_eff·d_wc·f_y/(E·t_wc²))
// (6.13), ρ = (λ_p − 0.22)/λ_p² above 0.673 (EN 1993-1-8:2024); β = 1 → ω =
// ω_1 = 1/√(1 + 1.3·(b_eff·t_wc/A_wp)²), A_wp = h_c·t_wc = 2400 mm²
// (EN 1993-1-8:2024); k_wc = 1 (no axial stress in the column); F_c,wc,Rd =
// ω·k_wc·ρ·b_eff·t_wc·f_y/γM1 (6.9), below the ω·b_eff·t_wc·f_y/γM0 bound.
double Column_Web_Compression(double overhang) {
  const double sp = 20.0 + std::min(20.0, overhang - 6.0 * std::sqrt(2.0));
  const double beff = 10.7 + 2.0 * std::sqrt(2.0) * 6.0 + 5.0 * (17.0 + 21.0) + sp;
  const double dwc = 240.0 - 2.0 * (17.0 + 21.0);
  const double lp = 0.932 * std::sqrt(beff * dwc * kFy / (kE * 10.0 * 10.0));
  const double rho = lp <= 0.673 ? 1.0 : (lp - 0.22) / (lp * lp);
  const double om = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(beff * 10.0 / 2400.0, 2.0));
  return std::min(om * beff * 10.0 * kFy / kGM0, om * rho * beff * 10.0 * kFy / kGM1);
}

// As is the tensile stress area of M20: 245 mm² (EN ISO 898-1 Table 4).
ExampleByHand Example_By_Hand(double As) {
  ExampleByHand x{};
  // Table 3.4: F_t,Rd = k2·f_ub·A_s/γM2 = 0.9·1000·245/1.25 = 176.4 kN.
  x.Ft = 0.9 * 1000.0 * As / kGM2;
  const double sumFt = 2.0 * x.Ft;  // 352.8 kN, the two bolts of a row
  // Row 1, end plate in bending, extension (6.2.6.5, Table 6.6, Fig. 6.10):
  // m_x = 40 − 0.8·a_f·√2 = 33.212, e_x = e_o = 40. l_eff,cp = min(2π·m_x,
  // π·m_x + w, π·m_x + 2e) = min(208.68, 204.34, 184.34) = 184.34; l_eff,nc
  // = min(4m_x + 1.25e_x, e + 2m_x + 0.625e_x, 0.5b_p, 0.5w + 2m_x +
  // 0.625e_x) = min(182.85, 131.42, 90, 141.42) = 90; l_eff,1 = l_eff,2 = 90.
  const double mx = 40.0 - 0.8 * 6.0 * std::sqrt(2.0), ex = 40.0, e = 40.0, w = 100.0, bp = 180.0;
  const double lcp = std::min({2.0 * kPi * mx, kPi * mx + w, kPi * mx + 2.0 * e});
  const double lnc = std::min({4.0 * mx + 1.25 * ex, e + 2.0 * mx + 0.625 * ex, 0.5 * bp, 0.5 * w + 2.0 * mx + 0.625 * ex});
  const double l1 = std::min(lcp, lnc), l2 = lnc;
  // Table 6.2: M_pl,1,Rd = M_pl,2,Rd = 0.25·90·20²·355 = 3.195 kNm; n =
  // min(e_x, 1.25·m_x) = 40. Mode 1 4·M_pl,1/m_x = 384.8 kN, mode 2
  // (2·M_pl,2 + n·ΣF_t,Rd)/(m_x + n) = (6.390 + 14.112)/73.212 = 280.04 kN,
  // mode 3 352.8 kN: mode 2 governs.
  const double Mpl1 = 0.25 * l1 * 20.0 * 20.0 * kFy / kGM0, Mpl2 = 0.25 * l2 * 20.0 * 20.0 * kFy / kGM0;
  const double n = std::min(ex, 1.25 * mx);
  x.row1_ep = std::min({4.0 * Mpl1 / mx, (2.0 * Mpl2 + n * sumFt) / (mx + n), sumFt});
  // Row 1, column flange, unstiffened (6.2.6.4.1, Table 6.4, Fig. 6.8): m =
  // (w − t_wc)/2 − 0.8·r_c = 28.2, e = (b_c − w)/2 = 70, e_min = 40 (the
  // plate's), n = min(40, 1.25m) = 35.25; l_eff,cp = 2πm = 177.19, l_eff,nc
  // = 4m + 1.25e = 200.3. Modes 644.6, (10.275 + 12.436)/63.45 = 357.9 and
  // 352.8 kN: the bolts govern.
  const double m = (w - 10.0) / 2.0 - 0.8 * 21.0, ec = (240.0 - w) / 2.0;
  const double nc = std::min(std::min(ec, 40.0), 1.25 * m);
  const double cl1 = std::min(2.0 * kPi * m, 4.0 * m + 1.25 * ec), cl2 = 4.0 * m + 1.25 * ec;
  const double cM1 = 0.25 * cl1 * 17.0 * 17.0 * kFy / kGM0, cM2 = 0.25 * cl2 * 17.0 * 17.0 * kFy / kGM0;
  x.row1_cf = std::min({4.0 * cM1 / m, (2.0 * cM2 + nc * sumFt) / (m + nc), sumFt});
  // Row 1, column web in transverse tension (6.2.6.3, (6.15)): b_eff,t,wc =
  // 177.19; ω = 1/√(1 + 1.3·(1771.9/2400)²) = 0.7650; ω·b·t_wc·f_y = 481.2 kN.
  const double om = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(cl1 * 10.0 / 2400.0, 2.0));
  x.row1_cw = om * cl1 * 10.0 * kFy / kGM0;
  // (The beam web has no share in row 1: the row lies in the extension.)
  x.F[0] = std::min({x.row1_ep, x.row1_cf, x.row1_cw});
  // Compression (6.2.7.2(7)): the column web at the bottom flange, overhang
  // 20: s_p = 31.51, b_eff = 249.18, λ_p = 0.7746, ρ = 0.9243, ω = 0.6453,
  // F_c,wc,Rd = 0.6453·0.9243·249.18·10·355/1.1 = 479.66 kN; at the top
  // flange (overhang 80, s_p = 40): 481.33 kN.
  x.Fc_bottom = Column_Web_Compression(20.0);
  x.Fc_top = Column_Web_Compression(80.0);
  // Beam flange (6.2.6.7): M_c,Rd/(h − t_fb) = 628.4e3·355/289.3 = 771.1 kN
  // (W_pl,y 628.4 cm³, EN 10365).
  x.Fc_fb = 628.4e3 * kFy / kGM0 / (300.0 - 10.7);
  // Shear panel (6.2.6.1, EN 1993-1-8:2024): 0.9·f_y·h_c·t_wc/(√3·γM0) =
  // 442.7 kN plus 4·M_pl,fc,Rd/h, M_pl,fc,Rd = b_c·t_fc²/4·f_y = 6.156 kNm;
  // with h no more than h_1 = 334.65 the panel gives at least 442.7 + 73.6 =
  // 516.3 kN, so it never limits the compression of 479.66 kN (β = 1).
  x.Vwp_min = 0.9 * kFy * 2400.0 / (std::sqrt(3.0) * kGM0) + 4.0 * (240.0 * 17.0 * 17.0 / 4.0 * kFy) / 334.65;
  const double Fc = std::min({x.Fc_bottom, x.Fc_fb, x.Vwp_min});
  // Row 2 (first row below the tension flange) alone: its end plate (α of
  // Fig. 6.11) and the bolts give 352.8, its column flange 352.8, the beam
  // web ω·b_eff·t_wb·f_y/γM0 > 600 kN; with row 1 in the column flange group
  // (p = 90: Σl_eff = 2·(2m + 0.625e + 0.5p) = 290.3, mode 2 (2·7.446 +
  // 35.25·705.6)/63.45 = 626.7 kN) row 2 could take 626.7 − F_1 = 346.7 kN;
  // the compression leaves it F_c − F_1 = 479.66 − 280.04 = 199.62 kN
  // (6.2.7.2(7)), so component 2 governs row 2.
  x.F[1] = Fc - x.F[0];
  // Row 3: the compression is used up, F_3 = F_c − F_1 − F_2 = 0 (component 2).
  x.F[2] = std::max(0.0, Fc - x.F[0] - x.F[1]);
  // (6.25): M_j,Rd = Σ F_tr,Rd·h_r = 280.04·0.33465 + 199.62·0.24465 =
  // 93.715 + 48.837 = 142.55 kNm.
  const double h[3] = {334.65, 244.65, 74.65};
  for (int i = 0; i < 3; ++i) x.Mj += x.F[i] * h[i] * 1e-6;  // kN·mm → kNm with F in N
  // Grundkombination 3 (N 150 kN in compression, M 60 kNm): the largest λ
  // of the plastic distributions with the rows at most their resistances
  // F_i (single and group values above), the beam flanges in compression at
  // most F_c,bottom (at h = 0) and F_c,top (at z_b = 289.3 mm), and
  // equilibrium (N positive in compression, moments about the bottom flange
  // centre, N at the beam axis z_bu = 144.65): C_b + C_t − ΣT_i = λ·N,
  // ΣT_i·h_i − C_t·z_b = λ·(M − N·z_bu). The compression centre at the
  // bottom flange with the rows above it in tension (C_t = 0): C_b full,
  // ΣT = C_b − λ·N in row 1 first, T_1·h_1 = λ·(M − N·z_bu), so λ =
  // h_1·C_b/(M − N·z_bu + N·h_1) = 0.33465·479.66/(38.30 + 50.20) = 1.8138,
  // T_1 = 479.66 − 272.06 = 207.6 kN within [0, 280.04]. At the top flange
  // with the rows below it, or both flanges without rows, or tension alone
  // carry nothing of this M with N. (Pressing the top flange while row 1
  // above it pulls, λ = 1.854, is no distribution a rotation gives.) U_MNV =
  // 1/λ = 0.5513.
  const double N = 150.0e3, M = 60.0e6, zb = 300.0 - 10.7, zbu = zb / 2.0;
  x.lambda3 = (h[0] * x.Fc_bottom) / (M - N * zbu + N * h[0]);
  return x;
}

// S_j,ini of the example by hand (6.3.1, Table 6.11, 6.3.3.1); row3_leff is
// l_eff of row 3 in the end plate. Table 6.11 (notes to k3, k4, k5): l_eff is
// the smallest effective length of the row, individually or as part of a
// group of rows, of Table 6.4 (column flange) and Table 6.6 (end plate); every
// group of adjacent rows counts (6.2.7.2(4)).
// Column flange (Table 6.4, unstiffened, column continuing, m = 28.2, e =
// 70): alone min(2πm, 4m + 1.25e) = min(177.19, 200.3) = 177.19 for every
// row. As end rows of a group with p = 90 (rows 1-2, row 1 of rows 1-3):
// min(πm + p, 2m + 0.625e + 0.5p) = min(178.59, 56.4 + 43.75 + 45) = 145.15;
// with p = 170 (rows 2-3, row 3 of rows 1-3): min(258.59, 185.15) = 185.15;
// row 2 as the inner row of rows 1-3, p = (90 + 170)/2 = 130: min(2p, p) =
// 130. So row 1 takes 145.15, row 2 130, row 3 177.19 (alone).
// k3 = 0.7·l_eff·t_wc/d_c: 6.195, 5.549, 7.563; k4 = 0.9·l_eff·t_fc³/m³:
// 28.62, 25.63, 34.94.
// End plate (Table 6.6, m = 41.925, e = 40): row 1 (extension, alone only)
// l_eff = 90, k5 = 0.9·90·20³/33.212³ = 17.69. Row 2 alone (α·m = 5.888·41.925
// = 246.84, α of EN 1993-1-8:2024 from e/m = 0.954 and m/m2 = 41.925/32.512);
// in group 2-3 (p = 170) as the first row below the tension flange: min(πm +
// p, 0.5p + αm − (2m + 0.625e)) = min(301.71, 85 + 246.84 − 108.85) = 222.99
// < 246.84, k5 = 0.9·222.99·8000/41.925³ = 21.79. Row 3
// 0.9·l_eff·8000/41.925³; k10 = ∞ for preloaded bolts (EN 1993-1-8:2024);
// k_eff,r = 1/(1/k3 + 1/k4 + 1/k5) (6.30). z_eq = Σk_eff·h²/Σk_eff·h (6.31),
// k_eq = Σk_eff·h/z_eq (6.29); k1 = 0.38·A_vc/(β·z), A_vc = 3322.6 mm², β =
// 1, z = z_eq; k2 = 0.7·b_eff,c,wc·t_wc/d_c = 0.7·249.18·10/164 = 10.636;
// S_j,ini = E·z²/(μ·Σ1/k_i) (6.27), μ = 1.
void Stiffness_By_Hand(ExampleByHand& x, double row3_leff) {
  const double mc = 28.2, ec = 70.0;
  const double col_alone = std::min(2.0 * kPi * mc, 4.0 * mc + 1.25 * ec);
  const double col_end_90 = std::min(kPi * mc + 90.0, 2.0 * mc + 0.625 * ec + 0.5 * 90.0);
  const double col_end_170 = std::min(kPi * mc + 170.0, 2.0 * mc + 0.625 * ec + 0.5 * 170.0);
  const double col_inner = std::min(2.0 * 130.0, 130.0);
  const double col_leff[3] = {std::min(col_alone, col_end_90), std::min({col_alone, col_end_90, col_end_170, col_inner}),
                              std::min(col_alone, col_end_170)};
  const double mx = 40.0 - 0.8 * 6.0 * std::sqrt(2.0);
  const double m = (100.0 - 7.1) / 2.0 - 0.8 * 4.0 * std::sqrt(2.0);
  const double m2 = (40.0 + 90.0 - 80.0 - 10.7) - 0.8 * 6.0 * std::sqrt(2.0);
  // EN 1993-1-8:2024: α = max(4 + 1.25·e/m, min(4 + 1.67·(e/m)·(m/m2)^(2/3), 8)).
  const double alpha = std::max(4.0 + 1.25 * 40.0 / m, std::min(4.0 + 1.67 * (40.0 / m) * std::pow(m / m2, 2.0 / 3.0), 8.0));
  const double row2_alone = std::min(2.0 * kPi * m, alpha * m);
  const double row2_group = std::min(kPi * m + 170.0, 0.5 * 170.0 + alpha * m - (2.0 * m + 0.625 * 40.0));
  const double k5[3] = {0.9 * 90.0 * 8000.0 / std::pow(mx, 3.0),
                        0.9 * std::min(row2_alone, row2_group) * 8000.0 / std::pow(m, 3.0),
                        0.9 * row3_leff * 8000.0 / std::pow(m, 3.0)};
  const double h[3] = {334.65, 244.65, 74.65};
  double kh = 0.0, kh2 = 0.0;
  for (int i = 0; i < 3; ++i) {
    const double k3 = 0.7 * col_leff[i] * 10.0 / 164.0;
    const double k4 = 0.9 * col_leff[i] * std::pow(17.0, 3.0) / std::pow(mc, 3.0);
    const double keff = 1.0 / (1.0 / k3 + 1.0 / k4 + 1.0 / k5[i]);
    kh += keff * h[i];
    kh2 += keff * h[i] * h[i];
  }
  x.z_eq = kh2 / kh;
  x.k_eq = kh / x.z_eq;
  // A_vc = A − 2b·t_f + (t_w + 2r)·t_f with A = 2b·t_f + (h − 2t_f)·t_w + (4 − π)·r² = 10598.6 mm².
  const double A = 2.0 * 240.0 * 17.0 + (240.0 - 2.0 * 17.0) * 10.0 + (4.0 - kPi) * 21.0 * 21.0;
  const double Avc = A - 2.0 * 240.0 * 17.0 + (10.0 + 2.0 * 21.0) * 17.0;
  x.k1 = 0.38 * Avc / x.z_eq;
  const double beff = 10.7 + 2.0 * std::sqrt(2.0) * 6.0 + 5.0 * (17.0 + 21.0) + 20.0 + (20.0 - 6.0 * std::sqrt(2.0));
  x.k2 = 0.7 * beff * 10.0 / 164.0;
  x.S_ini = kE * x.z_eq * x.z_eq / (1.0 / x.k1 + 1.0 / x.k2 + 1.0 / x.k_eq) * 1e-6;  // kNm/rad
}

// As scripts/run-example.sh runs it: the batch refresh in a copy of the
// example, then the page of the printout. Every check the example asks for
// is computed (its column has no web stiffeners, so their check has nothing
// to check): the refresh ends with 1 and the printout gives the verdict.
TEST_F(Example, BatchRefreshEndToEnd) {
  RunResult r = Run({"B001", "0", "1", "1", "-refresh"});
  ASSERT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  std::string oli = Pos("B001_01.OLI");
  std::string html = Pos("B001_01.html");
  const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str(), nullptr};
  // The printout's pictures are in the program's data folder; the test's
  // own holds only the sets the run reads.
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  ASSERT_EQ(OliView_Command(4, argv), 0);
  std::string page = Read_File(html);
  EXPECT_NE(page.find("POS. 1: " + Cp850_To_Utf8("Träger-Stützenanschluss IPE 300 an HEB 240")), std::string::npos);
  EXPECT_NE(page.find(Cp850_To_Utf8("Biegesteifer Trägeranschluss")), std::string::npos);
  EXPECT_NE(page.find(Cp850_To_Utf8("Nachweis erbracht")), std::string::npos);
  for (const char* text : {"Berechnung nicht durchgeführt", "Der Nachweis konnte nicht erbracht werden",
                           "Fehler bei der Berechnung"})
    EXPECT_EQ(page.find(Cp850_To_Utf8(text)), std::string::npos) << text;
  const std::string doc = Read_File(oli);
  EXPECT_NE(doc.find(Verdict_Proof_Ok_Text()), std::string::npos);
  // Lever arms from the input (EN 1993-1-8 6.2.7.2(1), Fig. 6.15: the
  // centre of compression in the middle of the bottom flange): IPE 300 with
  // t_f = 10.7, rows 40 mm above the top flange (overhang 80, e_o 40) and
  // pitches 90 and 170: h_1 = 40 + 300 - 10.7/2 = 334.65, h_2 = 244.65,
  // h_3 = 74.65 mm. M_j,Rd = sum F_tr,Rd·h_r (6.25) with the row
  // resistances of the printout, and U = M_Ed/M_j,Rd with M_Ed = 120 kNm of
  // "Grundkombination 1", the combination that governs.
  const double h[3] = {334.65, 244.65, 74.65};
  double M_j = 0.0;
  for (int i = 0; i < 3; ++i)
    M_j += Figure_After(doc, "Reihe " + std::to_string(i + 1) + ": ╬tF╬\\tr,Rd╬r = ") * h[i] * 0.001;
  const double M_j_printed = Figure_After(doc, "M╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r╬/.╬rh╬\\r╬r) = ");
  // Row forces printed to 0.1 kN: 0.05 kN · 0.654 m, plus half a digit.
  EXPECT_NEAR(M_j_printed, M_j, 0.05 * 0.654 + 0.05);
  const double U = Figure_After(doc, "Maximale Ausnutzung [Lk 1]:╬r ╬tmax U = ");
  EXPECT_NEAR(U, 120.0 / M_j_printed, 0.0005 + 120.0 / (M_j_printed * M_j_printed) * 0.05);
  EXPECT_LT(U, 1.0);
  // N_j,t,Rd: every group of adjacent rows counts (6.2.7.2(8)); rows 1-3 of
  // the column web in transverse tension govern. Table 6.4 group lengths,
  // m = 28.2, e = 70: row 1 end row (p = 90) 2m + 0.625e + 0.5p = 145.15,
  // row 2 inner (p = 130) p = 130, row 3 end row (p = 170) 185.15; b_eff,t,wc
  // = 460.3 mm, ω = 1/√(1 + 1.3·(4603/2400)²) = 0.4159 (6.2.6.2 Table 6.3,
  // β = 1), F_t,wc,Rd = ω·b_eff·t_wc·f_y/γM0 = 679.6 kN (6.15): row 3 takes
  // what the rows above leave of it, N_j,t,Rd = ΣF_tr,Rd = 679.6 kN.
  {
    const double b = (2.0 * 28.2 + 0.625 * 70.0 + 45.0) + 130.0 + (2.0 * 28.2 + 0.625 * 70.0 + 85.0);
    const double omega = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b * 10.0 / 2400.0, 2.0));
    EXPECT_NEAR(Figure_After(doc, "N╬\\j,t,Rd╬r = ▓F╬\\tr,Rd╬/*╬r = "), omega * b * 10.0 * kFy / kGM0 / 1e3, 0.06);
  }
  EXPECT_NE(doc.find(std::string("Maximale Ausnutzung: max U = ")), std::string::npos);
  // The rows by hand. The hand figures take A_s = 245 mm² of M20 (EN ISO
  // 898-1 Table 4, F_t,Rd 176.4 kN); the printout takes 176.26 kN, that is
  // A_s = 244.8 mm² (π/4·d_s², d_s = (d_2 + d_3)/2 unrounded). Row 1 then
  // differs by 0.16 kN (hand 280.04, printed 279.9), row 2 by 0.16 kN
  // (hand 199.62, printed 199.8) and M_j,Rd by 0.05 kNm (hand 142.55,
  // printed 142.5), more than the printout's rounding of 0.05 kN. Reported
  // to the lead; these three expectations alone allow 0.2 kN and 0.1 kNm
  // until it is decided which A_s is right. With A_s = 244.8 the same hand
  // calculation meets the printout within its rounding (checked below).
  const ExampleByHand hand = Example_By_Hand(245.0);
  EXPECT_NEAR(hand.Ft / 1e3, 176.4, 0.005);
  EXPECT_NEAR(hand.row1_ep / 1e3, 280.04, 0.005);
  EXPECT_NEAR(hand.row1_cf / 1e3, 352.8, 0.005);
  EXPECT_NEAR(hand.row1_cw / 1e3, 481.2, 0.05);
  EXPECT_NEAR(hand.Fc_bottom / 1e3, 479.66, 0.005);
  EXPECT_NEAR(hand.Fc_top / 1e3, 481.33, 0.01);
  EXPECT_GT(hand.Fc_fb, hand.Fc_bottom);
  EXPECT_GT(hand.Vwp_min, hand.Fc_bottom);
  const char* governs[3] = {"5 (end plate, mode 2)", "2 (column web in compression)", "2 (compression used up)"};
  const double hand_rows[3] = {280.04, 199.62, 0.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(hand.F[i] / 1e3, hand_rows[i], 0.005) << "row " << i + 1;
    const double printed = Figure_After(doc, "Reihe " + std::to_string(i + 1) + ": ╬tF╬\\tr,Rd╬r = ");
    EXPECT_NEAR(printed, hand.F[i] / 1e3, 0.2) << "row " << i + 1 << ", component " << governs[i]
                                                << " (A_s 245 against 244.8, see above)";
  }
  EXPECT_NEAR(hand.Mj, 142.55, 0.005);
  EXPECT_NEAR(M_j_printed, hand.Mj, 0.1) << "A_s 245 against 244.8, see above";
  // The same hand calculation with the printout's A_s = 244.8 mm².
  const ExampleByHand as_printed = Example_By_Hand(244.8);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(Figure_After(doc, "Reihe " + std::to_string(i + 1) + ": ╬tF╬\\tr,Rd╬r = "), as_printed.F[i] / 1e3, 0.05)
        << "row " << i + 1;
  EXPECT_NEAR(M_j_printed, as_printed.Mj, 0.05);
  // Σ F_tr,Rd is the compression resistance: the rows share 479.66 kN.
  EXPECT_NEAR(Figure_After(doc, "╬t▓F╬\\tr,Rd╬r = "), hand.Fc_bottom / 1e3, 0.05);
  // The printout names no component per row, only those that may fail: the
  // end plate (5, row 1) and the column web in compression (2, rows 2 and 3)
  // are among them.
  const size_t failing = doc.find("Mögliches Versagen durch Grundkomponente");
  ASSERT_NE(failing, std::string::npos);
  const std::string components = doc.substr(failing, doc.find('\n', failing) - failing);
  for (const char* component : {" 2,", " 5"}) EXPECT_NE(components.find(component), std::string::npos) << components;
  // Utilisations of the table, U_m = M_Ed/M_j,Rd (6.2.7.1(1), (6.23)) with
  // the hand M_j,Rd:
  // Lk 1, N = 0: M_Ed = 120 kNm, U = 120/142.55 = 0.842.
  // Lk 2, N 40 kN below 5 % of N_pl,Rd = A·f_y/γM0, A = 2b·t_f + (h −
  // 2t_f)·t_w + (4 − π)·r² = 3210 + 1978.1 + 193.1 = 5381.2 mm², N_pl,Rd =
  // 1910.3 kN, 5 % = 95.52 kN: the axial force is neglected (6.2.7.1(2)),
  // the joint's moment as it is: M_Ed = M_d = 90 kNm, U = 90/142.55 = 0.631
  // (the moment about the compression centre, 90 − 40·0.14465 = 84.21 kNm,
  // would let the compression lower it).
  const double A_b = 2.0 * 150.0 * 10.7 + (300.0 - 2.0 * 10.7) * 7.1 + (4.0 - kPi) * 15.0 * 15.0;
  EXPECT_NEAR(Figure_After(doc, "5%╬/.╬rN╬\\pl,Rd╬r = "), 0.05 * A_b * kFy / kGM0 / 1e3, 0.005);
  const std::vector<double> lk1 = Table_Line(doc, 1), lk2 = Table_Line(doc, 2), lk3 = Table_Line(doc, 3);
  for (const std::vector<double>* l : {&lk1, &lk2, &lk3}) ASSERT_GT(l->size(), kColumnSjIni);
  EXPECT_NEAR(lk1[1], 120.0 / hand.Mj, 0.0005);
  EXPECT_NEAR(lk2[1], 90.0 / hand.Mj, 0.0005);
  // The combination's U is the largest of its columns.
  for (const std::vector<double>* l : {&lk1, &lk2, &lk3}) {
    double most = 0.0;
    for (size_t i = 1; i < kColumnU; ++i)
      if (!std::isnan((*l)[i])) most = std::max(most, (*l)[i]);
    EXPECT_NEAR((*l)[kColumnU], most, 0.0005);
  }
  EXPECT_NEAR(U, lk1[kColumnU], 0.0005);
  // Lk 3 (N 150 kN > 95.51 kN) is checked by the M-N-V interaction: the
  // table's first column becomes U_MNV and the combination has a figure.
  EXPECT_NE(doc.find("U╬\\MNV╬r"), std::string::npos);
  // S_j,ini (6.3.1), with each row's smallest l_eff alone or in a group
  // (Table 6.11, see Stiffness_By_Hand). Row 3 is the last row of the plate,
  // 69.3 mm above the compression flange: no α row (Table 6.6 gives α for the
  // row beside the tension flange only), alone min(2πm, 4m + 1.25e) =
  // min(263.42, 217.70) = 217.70 mm, as the end row of group 2-3 (p = 170,
  // EN 1993-1-8:2024) min(2p, p) = 170 mm, so l_eff = 170, k5,3 = 16.61;
  // k_eff = 3.954, 3.772, 4.524 for rows 1 to 3, z_eq = 268.53 mm, k_eq =
  // 9.622 mm, k1 = 0.38·3322.6/268.53 = 4.702, S_j,ini =
  // 210000·268.53²/(1/4.702 + 1/10.636 + 1/9.622) = 36875.8 kNm/rad.
  ExampleByHand table66 = hand;
  const double m_p = 41.9245;
  Stiffness_By_Hand(table66, std::min({2.0 * kPi * m_p, 4.0 * m_p + 1.25 * 40.0, 2.0 * 170.0, 170.0}));
  EXPECT_NEAR(table66.S_ini, 36875.8, 0.1);
  EXPECT_NEAR(Figure_After(doc, "k╬\\1╬r = 0.38╬/.╬rA╬\\vc╬r / (╗╬/.╬rz) = "), table66.k1, 0.005);
  EXPECT_NEAR(Figure_After(doc, "k╬\\2╬r = 0.7╬/.╬rb╬\\eff,c,wc╬r╬/.╬rt╬\\wc╬r / d╬\\c╬r = "), table66.k2, 0.005);
  const double z_eq = Figure_After(doc, "z╬\\eq╬r = ▓(k╬\\eff,r╬r╬/.╬rh╬\\r╬r²) / ▓(k╬\\eff,r╬r╬/.╬rh╬\\r╬r) = ");
  const double k_eq = Figure_After(doc, "k╬\\eq╬r = ▓(k╬\\eff,r╬r╬/.╬rh╬\\r╬r) / z╬\\eq╬r = ");
  const double S_ini = Figure_After(doc, "Anfangsrotationssteifigkeit: S╬\\j,ini╬r = (E╬/.╬rz²) / ▓(1/k╬\\i╬r) = ");
  EXPECT_NEAR(z_eq, table66.z_eq, 0.005);
  EXPECT_NEAR(k_eq, table66.k_eq, 0.0005);
  EXPECT_NEAR(S_ini, table66.S_ini, 0.05);
  // Shear panel (5.3(3), (5.4)): V_wp,Ed = M_b,Ed/z − (V_c1 − V_c2)/2 with no
  // column shear, z = z_eq (Fig. 6.15 allows z_eq of 6.3.3.1): Lk 1
  // 120/0.26853 = 446.9 kN, Lk 2 90/0.26853 = 335.2 kN, Lk 3 60/0.26853 =
  // 223.4 kN. V_wp,Rd is the printed one: its base 0.9·f_y·h_c·t_wc/√3 =
  // 442.7 kN is hand-checked above, the flange share 4·M_pl,fc,Rd/h_r is
  // not (which h_r the 2024 rules mean is left to the lead). Lk 2's U =
  // 0.617 is this U_wp (below U_m = 0.631).
  const double V_wp_Rd = Figure_After(doc, "V╬\\wp,Rd╬r = ");
  const double M_b[3] = {120.0, 90.0, 60.0};
  const std::vector<double>* lines[3] = {&lk1, &lk2, &lk3};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR((*lines[i])[3], M_b[i] / (table66.z_eq * 1e-3) / V_wp_Rd, 0.0006) << "Lk " << i + 1;
  EXPECT_NEAR(lk2[kColumnU], lk2[1], 0.0005);
  // The table gives S_j,ini in MNm/rad.
  EXPECT_NEAR(lk1[kColumnSjIni], table66.S_ini / 1e3, 0.05);
  EXPECT_NEAR(1.0 / hand.lambda3, 0.5513, 0.00005);
  EXPECT_NEAR(lk3[1], 1.0 / hand.lambda3, 0.0005);
  // Every section the printout opens it closes.
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t p = doc.find(what); p != std::string::npos; p = doc.find(what, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("#OLI_BOOKMARK 16 "), count("#OLI_BOOKMARK 17 "));
  EXPECT_EQ(count("#OLI_BOOKMARK 19 "), count("#OLI_BOOKMARK 20 "));
  // The shipped files are what the generator writes; the run used a copy.
  EXPECT_EQ(Read_File(Pos("B001_01.INP")), Read_File(shelltest::Example_File("B001_01.INP")));
}

// Positions made from the example that cannot be designed: no bolt rows, or
// an end plate of thickness 0. The printout says why and shows no result
// figure; the position is marked as not designed (the refresh's 7).
TEST_F(Example, PositionsThatCannotBeDesigned) {
  struct Case {
    const char* what;
    void (*change)(JointData*);
    const char* why;
  };
  const Case cases[] = {
      {"no bolt rows", [](JointData* j) { j->model.side[0].bolt_rows = 0; }, "Keine Schraubenreihe im Stirnblech"},
      {"end plate 0 mm", [](JointData* j) { j->model.side[0].end_plate.thickness = 0.0; }, "Fehler in den Eingabedaten"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Load_Position(), 0);
    c.change(&g_joint);
    // The printout of the batch refresh; its proof-impossible flag is what
    // makes the refresh end with 7.
    g_batch_mode = 1;
    ASSERT_EQ(Write_Printout_File(), 0) << c.what;
    g_batch_mode = 0;
    EXPECT_EQ(g_joint.proof_failed, 1) << c.what;
    const std::string oli = Read_File(Pos("B001_01.OLI"));
    EXPECT_NE(oli.find(c.why), std::string::npos) << c.what << "\n" << oli;
    EXPECT_NE(oli.find("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"), std::string::npos) << c.what;
    for (const char* figure : {"M╬\\j,Rd", "S╬\\j,ini╬r =", "Maximale Ausnutzung", Verdict_Proof_Ok_Text()})
      EXPECT_EQ(oli.find(figure), std::string::npos) << c.what << ": " << figure;
  }
}

// The example with web stiffeners at both beam flanges and the elastic
// shear panel asked for, saved and run through the batch refresh: the
// stiffeners and the panel are checked, their utilisation reaches the table,
// and the position counts as designed (1), none of them as not computed.
TEST_F(Example, StiffenedColumnChecksStiffenersAndShearPanel) {
  ASSERT_EQ(Load_Position(), 0);
  ColumnBlock& c = g_joint.model.column;
  // HE 240 B: (b - t_w)/2 = 115 mm beside the web; 12 mm plates.
  c.stiffener_count = 1;
  c.stiffeners_all_flanges = 1;  // they bound the web panel
  c.stiffener.thickness = 12.0;
  c.stiffener.width = 100.0;
  c.stiffener_weld_web = 5.0;
  c.stiffener_weld_flange = 5.0;
  g_joint.check_web_stiffeners = 1;
  g_joint.check_shear_panel = 1;
  ASSERT_EQ(Save_Position(0), 0);
  RunResult r = Run({"B001", "0", "1", "1", "-refresh"});
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  for (const char* text : {"Nachweis der Stegsteifen", "Drucksteife (unten)", "Zugsteife (oben)",
                           "Elastischer Schubfeldnachweis", "U╬\\ss╬r", "Maximale Ausnutzung"})
    EXPECT_NE(oli.find(text), std::string::npos) << text << "\n" << oli;
  for (const char* text : {"Berechnung nicht durchgeführt", "Fehler bei Berechnung der Stegsteifen",
                           "Fehler bei Berechnung des Schubfelds"})
    EXPECT_EQ(oli.find(text), std::string::npos) << text << "\n" << oli;
}

}  // namespace

namespace {

using shelltest::Blocks;

// Combinations that differ in every force a kept value could depend on:
// the beam's N, M (both signs, so the model turns over) and V, the second
// beam's moment (β of a two-sided joint) and the column's normal force
// (σ_com,Ed of the column web). Some follow each other unchanged.
void Set_Varied_Combinations(JointData* j) {
  constexpr int kCount = 8;
  Load_Set_Alloc(&j->loads, kCount, LOADS_AT_CUT_SYSTEM_AXES);
  const double beam_M[kCount] = {60e6, 60e6, -45e6, 80e6, 20e6, -70e6, 80e6, 5e6};
  for (int i = 0; i < kCount; ++i) {
    double* v = j->loads.at_cut_system_axes[i].values;
    v[0] = (i % 3 - 1) * 40e3;           // N of the beam
    v[1] = beam_M[i];                    // M of the beam
    v[2] = 30e3 + 20e3 * (i % 4);        // V of the beam
    v[4] = i % 2 ? 0.5 * beam_M[i] : 0;  // M of the second beam
    v[6] = -200e3 - 150e3 * (i % 3);     // N of the lower column
    v[9] = -100e3 - 50e3 * (i % 2);      // N of the upper column
  }
}

}  // namespace

// The generator's extended end-plate joint (V001, IPE 400 to HE 300 B, four
// rows) computed without a document, as the results register does, gives
// the blocks of the printout run, combination by combination, when the
// forces change from one combination to the next and when they repeat:
// nothing kept from one combination may stand in for the next. One-sided
// and two-sided, under both editions.
TEST_F(Example, WithoutDocumentEveryCombinationAsPrinted) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--combinations", "2"}, pos_));
  // Started as the batch refresh starts, on the build's data folder, with
  // the plate outlines the started profile library switches on.
  const shelltest::StartedProgramState restore;
  g_dwqb_plastic_enabled = 1;
  g_dwqb_thick_moments = 1;
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  Nad_Reset_Module_State();
  ASSERT_EQ(chdir(pos_.c_str()), 0);
  const char* argv[] = {"jointcalc", "B100", "0", "1", "1", "-refresh", nullptr};
  ASSERT_EQ(Jointcalc_Start(6, const_cast<char**>(argv)), JC_START_GO);
  for (int two_sided : {0, 1}) {
    for (int edition : {0, 1}) {
      ASSERT_EQ(Load_Position(), 0);
      JointData* j = &g_joint;
      j->ec3_edition = edition;
      if (two_sided) {
        j->model.sides = SIDES_BOTH;
        Copy_Connection_Side(&j->model.side[0], &j->model.side[1]);
      }
      Set_Varied_Combinations(j);
      // The printout run writes every component: it computes each one.
      j->print_control.detail_mode = 2;
      j->print_control.intermediate_results = 1;
      const std::string what = std::string(two_sided ? "two-sided" : "one-sided") + " edition " +
                               std::to_string(edition);
      Nchw_Run_Calculation(j, nullptr);
      const std::string cold = Blocks(j), cold_work = Blocks(&g_joint_work);
      FILE* f = std::fopen(Pos("runs.OLI").c_str(), "w");
      ASSERT_NE(f, nullptr);
      Nchw_Run_Calculation(j, f);
      std::fclose(f);
      EXPECT_EQ(j->proof_failed, 0) << what;
      ASSERT_EQ(j->results_count, 8) << what;
      const std::string printed = Blocks(j), printed_work = Blocks(&g_joint_work);
      ASSERT_FALSE(printed.empty());
      // The combinations differ: a kept value standing in would show.
      const size_t block = sizeof(CombinationValues);
      EXPECT_NE(printed.compare(0, block, printed, 2 * block, block), 0) << what;
      EXPECT_TRUE(cold == printed) << what;
      EXPECT_TRUE(cold_work == printed_work) << what;
      Nchw_Run_Calculation(j, nullptr);
      EXPECT_TRUE(Blocks(j) == printed) << what << ", second run";
      EXPECT_TRUE(Blocks(&g_joint_work) == printed_work) << what << ", second run";
      // Each combination alone, where nothing from another one can be
      // kept, gives its block of the whole run.
      LoadCaseSet all{};
      Load_Set_Copy(&j->loads, &all);
      for (int i = 0; i < all.count; ++i) {
        Load_Set_Alloc(&j->loads, 1, LOADS_AT_CUT_SYSTEM_AXES);
        j->loads.at_cut_system_axes[0] = all.at_cut_system_axes[i];
        Nchw_Run_Calculation(j, nullptr);
        ASSERT_EQ(g_joint_work.results_count, 1);
        EXPECT_EQ(std::memcmp(g_joint_work.results, printed_work.data() + i * block, block), 0)
            << what << ", combination " << i + 1 << " alone";
      }
      Load_Set_Free(&all);
    }
  }
}
