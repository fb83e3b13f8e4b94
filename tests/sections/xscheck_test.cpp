// Helpers of the cross-section check: DIN 18800-1 interaction formulae, shell
// stresses, request words, settings and the design-check data record.

#include <gtest/gtest.h>

#include <cmath>

#include "material/alguete.h"
#include "sections/nchwdata.h"
#include "sections/xscheck.h"
#include "xscheck_fixture.h"

namespace {

using xschecktest::CheckTest;

// An IPE 300 for DIN 18800-1 Table 16 (m, m², m³; f_y,d 235 MN/m² = 235000 kN/m²).
constexpr double kA = 53.8e-4, kHs = 0.2786, kS = 0.0071, kWpl = 628e-6, kFyd = 235000.0;
const double kType1[6] = {kA, kHs, kS, kWpl, kFyd, 0.0};
const double kNpl = kFyd * kA;                          // 1264.3 kN
const double kVpl = kFyd * kHs * kS / std::sqrt(3.0);   // 268.4 kN
const double kMpl = kFyd * kWpl;                        // 147.58 kNm

struct Ia {
  double N, M, V;
  double M_gr;  // DIN 18800-1 Table 16, by hand from n and v
};

TEST(Interaction, TheFourBranchesOfType1) {
  const double n1 = 100 / kNpl, n2 = 400 / kNpl, v1 = 50 / kVpl, v2 = 150 / kVpl;
  ASSERT_LE(n1, 0.1);
  ASSERT_GT(n2, 0.1);
  ASSERT_LE(v1, 0.33);
  ASSERT_GT(v2, 0.33);
  const Ia rows[] = {
      {100, 100, 50, kMpl},                                  // M/M_pl <= 1
      {100, 100, 150, (1 - 0.37 * v2) * kMpl / 0.88},        // 0.88 M/M_pl + 0.37 V/V_pl <= 1
      {400, 80, 50, (1 - n2) * kMpl / 0.9},                  // 0.9 M/M_pl + N/N_pl <= 1
      {400, -80, 150, (1 - 0.89 * n2 - 0.33 * v2) * kMpl / 0.8},  // 0.8 M/M_pl + 0.89 N/N_pl + 0.33 V/V_pl <= 1
  };
  for (const Ia& r : rows) {
    double M_gr = 0, U = 0, d[2] = {};
    int over = -1;
    ASSERT_EQ(Xscheck_Interaction_Check(nullptr, r.N, r.M, r.V, kType1, 1, &M_gr, &over, &U, d), 0);
    EXPECT_NEAR(std::fabs(M_gr), r.M_gr, 1e-9);
    EXPECT_EQ(M_gr < 0, r.M < 0);  // M_gr takes the sign of M
    const double n = r.N / kNpl, v = r.V / kVpl;
    EXPECT_NEAR(U, std::max({std::fabs(r.M) / r.M_gr, n, v}), 1e-12);
    EXPECT_EQ(over, 0);
  }
  EXPECT_NEAR(kMpl, 147.58, 0.01);
}

TEST(Interaction, ErrorsAndTheirRatios) {
  struct Row {
    int type;
    const double* p;
    double N, M, V;
    int error;
    double U, limit;
  };
  const double ring[6] = {0.1, 0.005, 0, 0, kFyd, 0};  // d_M 100 mm, t 5 mm
  const double ring_Npl = M_PI * 0.1 * 0.005 * kFyd, ring_Mpl = ring_Npl * 0.1 / M_PI;
  const double box[6] = {20e-4, 10e-4, 0.2, 0, kFyd, 0};  // A_G, A_S, b
  const double box_Npl = kFyd * (10e-4 + 2 * 20e-4);
  const double mono[6] = {16e-4, 16e-4, 20e-4, 0.28, kFyd, 0};
  const Row rows[] = {
      {1, kType1, 1.2 * kNpl, 10, 0, 1, 1.2, 1.0},
      // DIN 18800-1 Table 16 holds up to V/V_pl = 0.9: v = 0.95 is out of range.
      {1, kType1, 0, 10, 0.95 * kVpl, 2, 0.95 / 0.9, 0.9},
      {2, mono, -1.1 * kFyd * 52e-4, 10, 0, 3, 1.1, 1.0},
      {4, box, 0.9995 * box_Npl, 1, 0, 1, 0.9995, 1.0},  // the z-bending case stops at 0.999
      {5, ring, 0, 1.05 * ring_Mpl, 0, 4, 1.05, 1.0},
  };
  for (const Row& r : rows) {
    double M_gr = 0, U = 0, d[2] = {};
    int over = 0;
    EXPECT_EQ(Xscheck_Interaction_Check(nullptr, r.N, r.M, r.V, r.p, r.type, &M_gr, &over, &U, d), r.error)
        << r.type;
    EXPECT_NEAR(U, r.U, 1e-9) << r.type;
    EXPECT_NEAR(d[0], r.U * r.limit / (r.error == 2 && r.type == 1 ? 0.9 : 1.0), 1e-9) << r.type;
    EXPECT_EQ(d[1], r.limit) << r.type;
    EXPECT_EQ(M_gr, r.M);  // stays M on an error
  }
  // v = 0.9 is still inside the table.
  double M_gr = 0, U = 0, d[2] = {};
  int over = 0;
  EXPECT_EQ(Xscheck_Interaction_Check(nullptr, 0, 10, 0.9 * kVpl, kType1, 1, &M_gr, &over, &U, d), 0);
  // A type outside 1 to 5.
  EXPECT_EQ(Xscheck_Interaction_Check(nullptr, 0, 10, 0, kType1, 6, &M_gr, &over, &U, d), -1);
  EXPECT_EQ(U, 0.0);
}

TEST(Interaction, TypesTwoToFiveAgainstTheirPlasticMoments) {
  double M_gr = 0, U = 0, d[2] = {};
  int over = 0;
  // Type 2 with equal flanges (16.05 cm² at ±h_S/2) and a web 27.86 x 0.71 cm:
  // W_pl = A_f h_S + A_w h_S/4 = 585.0 cm³.
  const double mono[6] = {16.05e-4, 16.05e-4, 19.78e-4, 0.2786, kFyd, 0};
  ASSERT_EQ(Xscheck_Interaction_Check(nullptr, 0, -50, 0, mono, 2, &M_gr, &over, &U, d), 0);
  EXPECT_NEAR(M_gr, -kFyd * (16.05e-4 * 0.2786 + 19.78e-4 * 0.2786 / 4), 1e-6);
  // Type 3, N = 0: M_pl = h_S/4 N_pl (2 - alpha_w) = h_S (2A - A_S) f_y/4.
  const double sym[6] = {kA, 19.78e-4, 0.2786, 0, kFyd, 0};
  ASSERT_EQ(Xscheck_Interaction_Check(nullptr, 0, 50, 0, sym, 3, &M_gr, &over, &U, d), 0);
  EXPECT_NEAR(M_gr, 0.2786 * (2 * kA - 19.78e-4) * kFyd / 4, 1e-9);
  // With N in the web only: the web's moment falls by N²/(4 t_w f_y).
  const double N = 100.0;
  ASSERT_EQ(Xscheck_Interaction_Check(nullptr, N, 50, 0, sym, 3, &M_gr, &over, &U, d), 0);
  EXPECT_NEAR(M_gr, 0.2786 * (2 * kA - 19.78e-4) * kFyd / 4 - N * N / (4 * kFyd * 19.78e-4 / 0.2786), 1e-9);
  // Type 5, a ring: M_pl = N_pl d_M/pi, and the limit 1.25 f_y W_el of element 755 with W_el = 30 cm³.
  const double ring[6] = {0.1, 0.005, 0, 0, kFyd, 30};
  ASSERT_EQ(Xscheck_Interaction_Check(nullptr, 0, 5, 0, ring, 5, &M_gr, &over, &U, d), 0);
  EXPECT_NEAR(M_gr, 1.25e-6 * kFyd * 30, 1e-9);
  // Type 4, z bending of a doubly symmetric I with n <= alpha_w: M_pl = N_pl (1 - alpha_w) b/4.
  const double box[6] = {20e-4, 10e-4, 0.2, 0, kFyd, 0};
  ASSERT_EQ(Xscheck_Interaction_Check(nullptr, 0, 1, 0, box, 4, &M_gr, &over, &U, d), 0);
  EXPECT_NEAR(M_gr, kFyd * 40e-4 * 0.2 / 4, 1e-9);
  // An exceeded moment sets the flag.
  ASSERT_EQ(Xscheck_Interaction_Check(nullptr, 0, 2 * kMpl, 0, kType1, 1, &M_gr, &over, &U, d), 0);
  EXPECT_EQ(over, 1);
  EXPECT_NEAR(U, 2.0, 1e-12);
}

TEST(ShellStresses, FacesAndThickness) {
  double s[XSCHECK_SHELL_VALUES];
  // n_x alone, t = 1 cm: sigma_x = 0.1 n_x on both faces.
  XscheckShellForces F{};
  F.n_x = 200;
  ASSERT_EQ(Xscheck_Shell_Stresses(&F, 1.0, s), 1);
  EXPECT_DOUBLE_EQ(s[0], 20.0);
  EXPECT_DOUBLE_EQ(s[7], 20.0);
  EXPECT_DOUBLE_EQ(s[16], 20.0);  // largest sigma_1
  // m_x alone: -+60 m_x (6 m / t², kNm/m over cm² in N/mm²).
  F = XscheckShellForces{};
  F.m_x = 2;
  ASSERT_EQ(Xscheck_Shell_Stresses(&F, 1.0, s), 1);
  EXPECT_DOUBLE_EQ(s[0], -120.0);
  EXPECT_DOUBLE_EQ(s[7], 120.0);
  EXPECT_DOUBLE_EQ(s[19], 120.0);  // the equivalent stress at a face
  EXPECT_DOUBLE_EQ(std::fabs(s[24]), 1.0);
  // q_x alone: the largest sigma_v at the mid-plane, sqrt(3)·1.5·q/t = sqrt(3)·0.15 q_x.
  F = XscheckShellForces{};
  F.q_x = 100;
  ASSERT_EQ(Xscheck_Shell_Stresses(&F, 1.0, s), 1);
  EXPECT_NEAR(s[14], 15.0, 1e-12);
  EXPECT_NEAR(s[19], std::sqrt(3.0) * 15.0, 1e-9);
  EXPECT_NEAR(s[24], 0.0, 1e-12);
  EXPECT_NEAR(s[18], 15.0, 1e-12);
  EXPECT_EQ(s[23], 0.0);  // the transverse shear governs
  // Principal stresses of a pure shear membrane: ±tau at 45 degrees.
  F = XscheckShellForces{};
  F.n_xy = 100;
  ASSERT_EQ(Xscheck_Shell_Stresses(&F, 2.0, s), 1);
  EXPECT_NEAR(s[3], 5.0, 1e-12);
  EXPECT_NEAR(s[4], -5.0, 1e-12);
  EXPECT_NEAR(s[6], 45.0, 1e-12);
  // Zero thickness: every factor 0.
  F.m_x = 5;
  ASSERT_EQ(Xscheck_Shell_Stresses(&F, 0.0, s), 1);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(s[i], 0.0) << i;
}

TEST(ShellStresses, EquivalentStressInsideTheThickness) {
  // Bending with transverse shear: the maximum of sigma_v² = c0 + c1 z - N z² + 3T z⁴
  // found in closed form agrees with a fine scan through the thickness.
  XscheckShellForces F{};
  F.n_x = 50, F.m_x = 0.2, F.q_x = 300, F.q_y = -100, F.n_xy = 20, F.m_xy = 0.05;
  double s[XSCHECK_SHELL_VALUES];
  ASSERT_EQ(Xscheck_Shell_Stresses(&F, 1.0, s), 1);
  double best = 0.0;
  for (int i = 0; i <= 20000; ++i) {
    const double z = -1.0 + i * 1e-4;
    const double sx = 5.0 + z * 12.0, sy = 0.0, txy = 2.0 + z * 3.0;
    const double w = 1.0 - z * z, txz = 45.0 * w, tyz = -15.0 * w;
    best = std::max(best, std::sqrt(sx * sx + sy * sy - sx * sy + 3 * (txy * txy + txz * txz + tyz * tyz)));
  }
  EXPECT_NEAR(s[19], best, 1e-4);
  EXPECT_GT(std::fabs(s[24]), 0.0);
  EXPECT_LT(std::fabs(s[24]), 1.0);
}

TEST(ShellStresses, Utilisations) {
  XscheckShellForces F{};
  F.n_x = -1000;  // -100 N/mm² over 1 cm
  double s[XSCHECK_SHELL_VALUES], u[7];
  ASSERT_EQ(Xscheck_Shell_Stresses(&F, 1.0, s), 1);
  const double strengths[4] = {200, 200, 115.5, 200};
  ASSERT_EQ(Xscheck_Shell_Utilisation(0x104 | 0x8 | 0x10, strengths, s, u), 1);
  EXPECT_NEAR(u[0], 0.5, 1e-12);
  EXPECT_EQ(u[1], 0.0);
  EXPECT_NEAR(u[3], 0.5, 1e-12);
  EXPECT_NEAR(u[4], 0.5, 1e-12);
  EXPECT_NEAR(u[5], 0.5, 1e-12);
  EXPECT_EQ(Xscheck_Shell_Utilisation(0x104, nullptr, s, u), 0);
  // The element's grade: S235 of the EN table at 10 mm, gamma 1.0.
  XscheckShellElement e{STGUETE_EN_TABLE | xschecktest::kS235, 1.0, 1.0, 0x104};
  ASSERT_EQ(Xscheck_Shell_Check(&e, &F, s, u), 1);
  EXPECT_NEAR(u[0], 100.0 / 235.0, 1e-12);
  EXPECT_EQ(Xscheck_Shell_Stresses_For(nullptr, &F, s), 0);
}

TEST(RequestWords, FromTheDesignCheckRecord) {
  auto def = [](int) -> const NchwDefinition* {
    static const NchwDefinition d = {1, 0, 2};
    return &d;
  };
  NchwData* r = Nchwdata_New(263, 2, 3, def);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Xscheck_Request_Of_Check(r), 0);
  r->type = 211;
  r->ints[0] = 1;
  r->ints[2] = 1;
  EXPECT_EQ(Xscheck_Request_Of_Check(r), 1 | 0x10000 | 0x40000);
  r->type = 262;
  r->ints[0] = 0;
  r->ints[1] = 1;
  r->ints[2] = 0;
  EXPECT_EQ(Xscheck_Request_Of_Check(r), 2 | 0x10000 | 0x20000);
  // Doubles, ints and the definition's extra ints share one cleared buffer.
  EXPECT_EQ(r->doubles[0], 0.0);
  EXPECT_EQ(reinterpret_cast<char*>(r->ints), reinterpret_cast<char*>(r->doubles) + 16);
  EXPECT_EQ(r->extra, r->ints + 3);
  EXPECT_EQ(r->extra[1], 0);
  Nchwdata_Free(r);
  // Without ints: 211 and 261 their code, 212 to 214, 262 and 264 also 0x10000.
  NchwData* bare = Nchwdata_New(214, 0, 0, nullptr);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(Xscheck_Request_Of_Check(bare), 0x10001);
  const XscheckRequest pair = Xscheck_Request_Pair_Of_Check(bare);
  EXPECT_EQ(pair.code, 0x10001);
  EXPECT_EQ(pair.situation, 0x10000);
  const NchwMember member = {bare};
  EXPECT_EQ(Nchwdata_Type_Of(&member), 214);
  EXPECT_EQ(Xscheck_Request_Of_Member(&member), 0x10001);
  bare->type = 261;
  EXPECT_EQ(Xscheck_Request_Of_Check(bare), 2);
  Nchwdata_Free(bare);
  Nchwdata_Free(nullptr);
  EXPECT_EQ(Nchwdata_Type_Of(nullptr), 0);
  EXPECT_EQ(Xscheck_Request_Of_Check(nullptr), 0);
}

TEST_F(CheckTest, SettingsAndMaterialLookups) {
  EXPECT_EQ(Xscheck_Set_Alu_C(1.5), 1.2);
  EXPECT_EQ(Xscheck_Set_Alu_C(0), 1.5);
  EXPECT_EQ(Xscheck_Get_Alu_C(), 1.2);
  EXPECT_EQ(Xscheck_Set_Alu_C(-1), 1.2);
  EXPECT_EQ(Xscheck_Get_Alu_C(), 1.2);
  // Setting the evaluation mode it already has keeps the held model.
  XsmodelInput in;
  XsmodelValues v;
  Parametric(&in, &v, XSMODEL_FLAT, {10, 1});
  ASSERT_LE(Xsmodel_Evaluate(&in, "", &v.dims, 1, nullptr, nullptr), 0);
  const int held = g_xsmodel_current_key.fixed.model_type;
  ASSERT_NE(held, XSMODEL_NO_SECTION);
  EXPECT_EQ(Xscheck_Set_Eval_Mode(XSCHECK_EVAL_AUTOMATIC), XSCHECK_EVAL_AUTOMATIC);
  EXPECT_EQ(g_xsmodel_current_key.fixed.model_type, held);
  EXPECT_EQ(Xscheck_Set_Eval_Mode(1), XSCHECK_EVAL_AUTOMATIC);
  EXPECT_EQ(g_xsmodel_current_key.fixed.model_type, XSMODEL_NO_SECTION);
  EXPECT_EQ(Xscheck_Eval_Mode_For(XSMODEL_ROUND, 1), 1);
  Xscheck_Set_Eval_Mode(XSCHECK_EVAL_AUTOMATIC);
  EXPECT_EQ(Xscheck_Eval_Mode_For(XSMODEL_ROUND, 1), 7);
  EXPECT_EQ(Xscheck_Eval_Mode_For(XSMODEL_I, 1), 1);
  EXPECT_EQ(Xscheck_Eval_Mode_For(XSMODEL_I, 0), 4);
  // Keep-details flag.
  EXPECT_EQ(Xscheck_Kept_Details(), nullptr);
  EXPECT_EQ(Xscheck_Set_Keep_Details(5), 0);
  EXPECT_EQ(Xscheck_Get_Keep_Details(), 1);
  EXPECT_NE(Xscheck_Kept_Details(), nullptr);
  // Rule sets: without a request steel values.
  const XscheckRequest en = {1, 0}, alu = {2, 0}, din = {0, 0};
  EXPECT_EQ(Xscheck_Fy(nullptr, 5, 10), 235.0);
  EXPECT_EQ(Xscheck_Fy(&en, Xscheck_Grade_Id(&en, 5), 50), 215.0);  // S235 above 40 mm, EN 1993-1-1 Table 3.1
  EXPECT_EQ(Xscheck_E(nullptr, 5, nullptr), 210000.0);
  EXPECT_STREQ(Xscheck_Grade_Name(nullptr, 5), "?????");
  EXPECT_STREQ(Xscheck_Grade_Name(&en, Xscheck_Grade_Id(&en, 5)), "S235");
  EXPECT_EQ(Xscheck_Grade_Id(&en, 5), 0x10005);
  EXPECT_EQ(Xscheck_Grade_Id(&alu, 5), 5);
  EXPECT_EQ(Xscheck_Grade_Id(&din, 5), 5);
  EXPECT_EQ(Xscheck_Grade_Id(nullptr, 5), 0x10005);
  EXPECT_EQ(Xscheck_Grade_Id_For_Code(1, 7), 0x10007);
  EXPECT_EQ(Xscheck_Fy(&alu, 3, 5), Alguete_Fo(3));
  double G = 0;
  EXPECT_EQ(Xscheck_E(&alu, 3, &G), Alguete_Moduli(3, nullptr));
  // The member hook answers 0 while none is registered.
  EXPECT_EQ(Xscheck_Call_Member_Hook(nullptr, nullptr, nullptr, nullptr), 0);
  Xscheck_Set_Member_Hook([](const void*, XsmodelInput*, XsmodelValues*, char*) { return 7; });
  EXPECT_EQ(Xscheck_Call_Member_Hook(nullptr, nullptr, nullptr, nullptr), 7);
  Xscheck_Reset_Hooks();
  EXPECT_EQ(Xscheck_Call_Member_Hook(nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Xscheck_Copy_Sign(-3, 0), 3);
  EXPECT_EQ(Xscheck_Copy_Sign(3, -1), -3);
  const XsCheckResult t = Xscheck_Result_Template();
  EXPECT_EQ(t.class_code, -1);
  EXPECT_EQ(t.U_max, 0.0);
}

TEST_F(CheckTest, FibreStressesOfAFlatBar) {
  XsmodelInput in;
  XsmodelValues v;
  Parametric(&in, &v, XSMODEL_FLAT, {10, 1});
  double s[4];
  // M_y = 1 kNm on W = 16.67 cm³: ±60 N/mm²; N = 10 kN on 10 cm²: 10 N/mm².
  ASSERT_EQ(Xscheck_Fibre_Stresses(10, 1, 0, &in, 2, "", &v, s, 1, nullptr, 0), 1);
  EXPECT_NEAR(std::max({s[0], s[1], s[2], s[3]}), 70.0, 1e-3);
  EXPECT_NEAR(std::min({s[0], s[1], s[2], s[3]}), -50.0, 1e-3);
  EXPECT_EQ(Xscheck_Fibre_Stresses(10, 1, 0, &in, 3, "", &v, s, 1, nullptr, 0), 0);
  // Without a model: the values of the record (m², m³).
  in.model_type = XSMODEL_BY_VALUES;
  v.no_model_A = 10e-4f;
  v.no_model_W_upper = 16.6667e-6f;
  v.no_model_W_lower = 16.6667e-6f;
  ASSERT_EQ(Xscheck_Fibre_Stresses(0, 1, 0, &in, 2, "", &v, s, 1, nullptr, 0), 1);
  EXPECT_NEAR(s[0], 60.0, 1e-3);
  EXPECT_NEAR(s[2], -60.0, 1e-3);
}

}  // namespace
