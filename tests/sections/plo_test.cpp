// Plastic limit state of thin-walled outlines: the cases of the search
// (no forces, normal forces only, shear only, both, check mode), the
// warping test, the faults made sound, the line array, and the printout.
// S235 with f_y 23.5 kN/cm², E 21 000 kN/cm², limit strain 150 ‰.

#include "sections/plo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "../oli/olitext_fixture.h"
#include "core/memory.h"
#include "dwqb_outline_fixture.h"
#include "material/dwqbblock.h"
#include "sections/xscheck.h"
#include "sections/xsinteg.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr PloMaterial kS235 = {23.5, 23.5, 21000.0, 150.0, 0.001, 0.0, 1.0};

XsForces Forces(double N, double V_y, double V_z, double M_xp, double M_y, double M_z, double M_xs = 0.0,
                double M_w = 0.0) {
  return XsForces{N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w};
}

class LimitState : public DwqbOutlineTest {
 protected:
  void SetUp() override {
    DwqbOutlineTest::SetUp();
    g_dwqb_thick_moments = 1;
    flags_ = g_xsinteg_flags;
    scales_ = g_xsinteg_result_scales;
  }
  void TearDown() override {
    Plo_Free_Line_Array(lines_);
    lines_ = nullptr;
    g_xsinteg_flags = flags_;
    g_xsinteg_result_scales = scales_;
    DwqbOutlineTest::TearDown();
  }
  static void Ipe200() {
    BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
    ASSERT_EQ(Dwqb_Calculate(), 0);
  }
  // Plate 10 × 1 cm upright: W_pl,y = 25 cm³, A = 10 cm², no warping.
  static void Plate() {
    Dwqb_Add_Node(1, 0, -5);
    Dwqb_Add_Node(2, 0, 5);
    Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
    ASSERT_EQ(Dwqb_Calculate(), 0);
  }
  PloResult Solve(const XsForces& f, const PloParams* p = nullptr, int expected = 1) {
    PloResult r;
    EXPECT_EQ(Plo_Calc_Limit_State(&f, &kS235, p, &r, &lines_), expected);
    return r;
  }
  // The largest line utilisation of the forces, from the line-force table.
  static double TauMax(const XsForces& f) {
    DwqbLineResultants* res = nullptr;
    EXPECT_EQ(Dwqb_Build_Line_Resultants(&res, 0), 1);
    TsgLineForces* t = nullptr;
    EXPECT_EQ(Tsg_Build_Line_Forces(&f, res, 23.5, &t, 0, 0), 1);
    const double u = t ? t->U_max : 0.0;
    Tsg_Free_Line_Forces(t);
    Dwqb_Free_Line_Resultants(res);
    return u;
  }
  static PloParams NoWarping() {
    PloParams p = {};
    p.flags = PLO_WARPING_NEVER;
    p.tolerance = PLO_DEFAULT_TOLERANCE;
    p.length = PLO_DEFAULT_LENGTH;
    return p;
  }
  PloLineArray* lines_ = nullptr;
  uint32_t flags_;
  XsintegResultScales scales_;
};

// ---- the cases of the search ----

TEST_F(LimitState, NoForcesAtAll) {
  Ipe200();
  const PloResult r = Solve(Forces(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(r.flags & 0x3010, 0x3010);
  EXPECT_EQ(r.lambda, 100000.0);  // 100 / 0.001
  EXPECT_EQ(r.lambda_sigma, 1000000.0);
  EXPECT_DOUBLE_EQ(r.U, 1e-5);
}

// N and moments only: no shear (0x2000) and U = 1/λ_σ, the solver's ratio
// on the same outline section. IPE 200 with M_y = W_pl f_y = 220.6 · 23.5.
TEST_F(LimitState, NormalForcesOnlyIsTheSolversLimitState) {
  Ipe200();
  const XsForces f = Forces(-200, 0, 0, 0, 2500, 300);
  const PloParams p = NoWarping();
  const PloResult r = Solve(f, &p);
  EXPECT_TRUE(r.flags & PLO_NO_SHEAR);
  EXPECT_FALSE(r.flags & PLO_NO_NORMAL);
  EXPECT_TRUE(r.flags & PLO_WARPING_OFF);
  EXPECT_EQ(r.flags & PLO_SOLVED, PLO_SOLVED);
  EXPECT_DOUBLE_EQ(r.U, 1.0 / r.lambda_sigma);
  // The same target straight to the solver on the cached section.
  const DwqbMaterialKey key = {{23.5, 21000.0, 150.0, 0.001, 0.0}};
  XmasqueSection* s = Dwqb_Get_Outline_Section(&key);
  ASSERT_NE(s, nullptr);
  const XsintegVector4 scales = {{1, 1, 1, 0}};
  Xsinteg_Set_Result_Scales(&scales);
  const XsintegVector4 target = {{-200.0, 25.0, 3.0, 0.0}};  // kN, kNm
  XsintegLimitResult lr = {};
  XsintegSolverControl c = {1e-4, 100};
  ASSERT_EQ(Xsinteg_Solve_Limit_State(s, &target, 1.0, &c, &lr, 0), 1);
  Xsinteg_Set_Result_Scales(nullptr);
  EXPECT_NEAR(r.lambda_sigma, lr.ratio, 1e-9 * lr.ratio);
  // The limit state's forces are λ_σ times the given ones, within the
  // solver's tolerance.
  EXPECT_NEAR(r.N, -200 * r.lambda_sigma, 1e-3 * 282.4);
  EXPECT_NEAR(r.M_y, 2500 * r.lambda_sigma, 1e-3 * 3530);
  EXPECT_NEAR(r.M_z, 300 * r.lambda_sigma, 1e-3 * 3530);
  EXPECT_EQ(r.V_z, 0.0);
  // Pure bending about y: the table's W_pl.
  const PloResult m = Solve(Forces(0, 0, 0, 0, 220.6 * 23.5, 0));
  EXPECT_NEAR(m.U, 1.0, 0.005);
}

// Shear and torsion only: the target of the normal stresses is zero, shear
// alone governs, λ = 1/τ_max and U = τ_max.
TEST_F(LimitState, ShearAndTorsionOnly) {
  Ipe200();
  const XsForces f = Forces(0, 20, 100, 10, 0, 0, 5);
  const double tau = TauMax(f);
  ASSERT_GT(tau, 0.1);
  const PloResult r = Solve(f);
  EXPECT_TRUE(r.flags & PLO_NO_NORMAL);
  EXPECT_FALSE(r.flags & PLO_NO_SHEAR);
  EXPECT_EQ(r.flags & PLO_SOLVED_ZERO, PLO_SOLVED_ZERO);
  EXPECT_NEAR(r.lambda, 1.0 / tau, 1e-12);
  EXPECT_NEAR(r.U, tau, 1e-12);
  EXPECT_NEAR(r.V_z, 100 * r.lambda, 1e-9);
  EXPECT_NEAR(r.M_xs, 5 * r.lambda, 1e-9);
  // The governing line is held just below full use: a strength remains.
  const DwqbMaterialKey key = {{23.5, 21000.0, 150.0, 0.001, 0.0}};
  const XmasqueMaterial* web = Xmasque_Find_Material_By_Key(Dwqb_Get_Outline_Section(&key), 5);
  ASSERT_NE(web, nullptr);
  EXPECT_GT(web->params[XMASQUE_P_BETA_Z], 0.0);
  EXPECT_GT(web->params[XMASQUE_P_EPS_Z], 0.0);
}

// Both kinds: λ below 1/τ_max, and λ = λ_σ(λ) within the tolerance
// (relative to the first factor when it is above 1).
TEST_F(LimitState, CombinedForcesSettleOnTheirFactor) {
  Ipe200();
  const XsForces cases[] = {
      Forces(0, 0, 100, 0, 3000, 0),
      Forces(-300, 10, 150, 20, 2000, 200),
      Forces(100, 0, 50, 0, 500, 0),
      Forces(0, 0, 20, 0, 6000, 0),
  };
  for (const XsForces& f : cases) {
    SCOPED_TRACE(f.M_y);
    const double tau = TauMax(f);
    const PloResult r = Solve(f);
    EXPECT_LT(r.lambda, 1.0 / tau);
    EXPECT_EQ(r.flags & (PLO_NO_NORMAL | PLO_NO_SHEAR), 0);
    const double tol = 0.001 * std::fmax(1.0, std::fmin(0.9 / tau, r.lambda_sigma * 1.5));
    EXPECT_LE(std::fabs(r.lambda - r.lambda_sigma), tol);
    EXPECT_NEAR(r.U, 1.0 / std::fmin(r.lambda, r.lambda_sigma), 1e-12);
  }
}

// Plate 10 × 1 cm under V_z = 50 kN and M_y = 400 kNcm: τ = V/A = 5 kN/cm²,
// U_τ = 5·√3/23.5 = 0.3685; λ M = M_pl √(1 − (λ U_τ)²) with M_pl = 25·23.5 =
// 587.5 kNcm gives λ = 587.5 / √(400² + 587.5²·0.3685²) = 1.2917 (hand).
TEST_F(LimitState, PlateInShearAndBendingAgainstTheHandFactor) {
  Plate();
  const PloResult r = Solve(Forces(0, 0, 50, 0, 400, 0));
  const double u = 5.0 * kSqrt3 / 23.5;
  const double lambda = 587.5 / std::sqrt(400.0 * 400.0 + 587.5 * 587.5 * u * u);
  EXPECT_NEAR(lambda, 1.2917, 5e-5);
  EXPECT_NEAR(r.lambda, lambda, 0.002 * lambda);
  EXPECT_NEAR(r.U, 1.0 / lambda, 0.002 / lambda);
  EXPECT_TRUE(r.flags & PLO_WARPING_OFF);  // I_ω = 0 of a single plate
}

// Own checks of an I without fillets (h 20, b 10, t_w 0.6, t_f 1 cm):
// exact plastic interaction with the neutral axis in the web, M_N = M_pl −
// N²/(4 t_w f_y) for N ≤ N_web = t_w (h − 2 t_f) f_y = 253.8 kN, W_pl = 10·19
// + 0.6·18²/4 = 238.6 cm³; EN 1993-1-1 6.2.9.1 (6.36) M_N = M_pl (1 − n)/(1
// − 0.5 a), a = (A − 2 b t_f)/A = 10.8/30.8, lies within 2 % of it here.
TEST_F(LimitState, IWithAxialForceAndBendingAgainstTheInteraction) {
  BuildRolledI(20.0, 10.0, 0.6, 1.0, 0.0);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  const double fy = 23.5, Mpl = 238.6 * fy, A = 30.8, Npl = A * fy, tw = 0.6;
  const double N = -150.0, M = 3000.0;  // kN, kNcm
  // λ M = M_pl − (λ N)² / (4 t_w f_y): N²/(4 t_w f_y) λ² + M λ − M_pl = 0.
  const double a2 = N * N / (4 * tw * fy);
  const double lambda = (-M + std::sqrt(M * M + 4 * a2 * Mpl)) / (2 * a2);
  ASSERT_LT(lambda * std::fabs(N), 0.6 * 18.0 * fy);  // the neutral axis stays in the web
  const PloResult r = Solve(Forces(N, 0, 0, 0, M, 0));
  EXPECT_NEAR(r.lambda_sigma, lambda, 0.002 * lambda);
  const double n = lambda * std::fabs(N) / Npl, a = (A - 20.0) / A;
  const double MN = Mpl * (1 - n) / (1 - 0.5 * a);
  EXPECT_NEAR(lambda * M, MN, 0.02 * MN);
}

// IPE 200 under a bimoment: the flanges bend plastically in their own
// planes, B_pl = f_y t_f b²/4 · h_m = 23.5·0.85·100/4·19.15 = 9 563 kNcm².
TEST_F(LimitState, PlasticBimomentOfAnI) {
  Ipe200();
  const PloResult r = Solve(Forces(0, 0, 0, 0, 0, 0, 0, 100));
  EXPECT_FALSE(r.flags & PLO_WARPING_OFF);
  EXPECT_NEAR(r.lambda_sigma * 100, 9563.0, 0.005 * 9563);
  EXPECT_NEAR(r.M_w, 100 * r.lambda_sigma, 0.001 * 9563);
}

// Warping counts above I_ω = I_T L² / 2 400 000; at the boundary it does not.
TEST_F(LimitState, WarpingBoundary) {
  Ipe200();
  const double Iw = g_dwqb_values[29], IT = g_dwqb_values[8];
  const double L = std::sqrt(Iw / (IT * PLO_WARPING_FACTOR));
  PloParams p = NoWarping();
  p.flags = 0;
  const XsForces f = Forces(0, 0, 0, 0, 1000, 0, 0, 50);
  p.length = L * (1 + 1e-9);
  PloResult r = Solve(f, &p);
  EXPECT_TRUE(r.flags & PLO_WARPING_OFF);
  p.length = L * (1 - 1e-6);
  r = Solve(f, &p);
  EXPECT_FALSE(r.flags & PLO_WARPING_OFF);
  p.flags = PLO_WARPING_ALWAYS;
  p.length = 1e6;
  EXPECT_FALSE(Solve(f, &p).flags & PLO_WARPING_OFF);
  p.flags = PLO_WARPING_NEVER | PLO_WARPING_ALWAYS;
  EXPECT_TRUE(Solve(f, &p).flags & PLO_WARPING_OFF);
}

// Check mode: a section that holds at the first factor is not iterated; U
// combines v = 1/λ and w = 1/λ_σ by √(v² + (1 − v²) w²).
TEST_F(LimitState, CheckModeCombinesBothUtilisations) {
  Ipe200();
  const XsForces f = Forces(0, 0, 50, 0, 2000, 0);
  const double tau = TauMax(f);
  PloParams p = NoWarping();
  p.flags |= PLO_CHECK_MODE;
  const PloResult r = Solve(f, &p);
  ASSERT_TRUE(r.flags & PLO_CHECK_RESULT);
  EXPECT_NEAR(r.lambda, 1.0 + (std::sqrt(1.0 / tau) - 1.0) / 2.0, 1e-12);
  ASSERT_GE(r.lambda_sigma, 1.0);
  const double v = 1.0 / r.lambda, w = 1.0 / r.lambda_sigma;
  EXPECT_NEAR(r.U, std::fmax(v, std::sqrt(v * v + (1 - v * v) * w * w)), 1e-12);
  // It is no lower than the iterated utilisation.
  const PloResult it = Solve(f);
  EXPECT_GE(r.U, it.U);
  // Without shear the unreduced section is accepted at once.
  const PloResult n = Solve(Forces(0, 0, 0, 0, 2000, 0), &p);
  EXPECT_EQ(n.flags & (PLO_CHECK_RESULT | PLO_NO_SHEAR), PLO_CHECK_RESULT | PLO_NO_SHEAR);
  EXPECT_EQ(n.lambda, 100000.0);
  // A section that does not hold at the first factor is iterated.
  const PloResult o = Solve(Forces(0, 0, 50, 0, 6000, 0), &p);
  EXPECT_FALSE(o.flags & PLO_CHECK_RESULT);
  EXPECT_NEAR(o.U, 1.0 / std::fmin(o.lambda, o.lambda_sigma), 1e-12);
}

// ---- faults made sound and failures ----

// A line that cannot be reduced for its shear fails the computation instead
// of counting with its full strength.
TEST_F(LimitState, MissingReducedLineFails) {
  Ipe200();
  const DwqbMaterialKey key = {{23.5, 21000.0, 150.0, 0.001, 0.0}};
  XmasqueSection* s = Dwqb_Get_Outline_Section(&key);
  ASSERT_NE(s, nullptr);
  XmasqueMaterial* web = Xmasque_Find_Material_By_Key(s, 5);
  const int index = Xmasque_Material_Index(s, web);
  ASSERT_GE(index, 0);
  ASSERT_EQ(Xmasque_Remove_Material(s, index), web);
  testing::internal::CaptureStderr();
  PloResult r;
  lines_ = static_cast<PloLineArray*>(nullptr);
  EXPECT_EQ(Plo_Calc_Limit_State(nullptr, &kS235, nullptr, &r, &lines_), 0);
  const XsForces f = Forces(0, 0, 100, 0, 3000, 0);
  EXPECT_EQ(Plo_Calc_Limit_State(&f, &kS235, nullptr, &r, &lines_), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("*** Get_DWQB_PLO_TSG_Querschnitt: Linie 5 nicht gefunden !!!\n"), std::string::npos);
  EXPECT_EQ(r.U, -1.0);
  EXPECT_EQ(lines_, nullptr);
  ASSERT_EQ(Xmasque_Add_Material(s, web), 1);
  EXPECT_EQ(Plo_Calc_Limit_State(&f, &kS235, nullptr, &r, &lines_), 1);
}

TEST_F(LimitState, NullArgumentsAndNoOutlineSection) {
  Ipe200();
  const XsForces f = Forces(0, 0, 100, 0, 3000, 0);
  PloResult r;
  r.U = 5.0;
  EXPECT_EQ(Plo_Calc_Limit_State(nullptr, &kS235, nullptr, &r, nullptr), 0);
  EXPECT_EQ(r.U, -1.0);
  r.U = 5.0;
  EXPECT_EQ(Plo_Calc_Limit_State(&f, nullptr, nullptr, &r, nullptr), 0);
  EXPECT_EQ(r.U, -1.0);
  EXPECT_EQ(Plo_Calc_Limit_State(&f, &kS235, nullptr, nullptr, nullptr), 0);
  // The outline model off: no outline section; a line array handed in is consumed.
  g_dwqb_plastic_enabled = 0;
  lines_ = static_cast<PloLineArray*>(Mem_Calloc(__FILE__, __LINE__, "plo", 1, sizeof(PloLineArray)));
  EXPECT_EQ(Plo_Calc_Limit_State(&f, &kS235, nullptr, &r, &lines_), 0);
  EXPECT_EQ(lines_, nullptr);
  EXPECT_EQ(r.U, -1.0);
  EXPECT_EQ(Plo_Print_Result(nullptr, nullptr, "", &f, &r, nullptr), 0);
}

TEST_F(LimitState, LineArrayIsReusedOrReplacedAndKeptSettings) {
  Ipe200();
  const XsForces f = Forces(0, 0, 100, 0, 3000, 0);
  Xsinteg_Set_Flags(0x3);
  Solve(f);
  EXPECT_EQ(Xsinteg_Get_Flags(), 0x3u);
  EXPECT_EQ(Xsinteg_Get_Result_Scales(nullptr), nullptr);
  ASSERT_NE(lines_, nullptr);
  ASSERT_EQ(lines_->count, 5);
  PloLineArray* first = lines_;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lines_->items[i].line_id, i + 1);
    EXPECT_EQ(lines_->items[i].kind, DWQB_LINE_PLATE);
    EXPECT_GT(lines_->items[i].t_eq, 0.0);
  }
  int index = -1;
  EXPECT_EQ(Plo_Find_Line(lines_, 5, &index), &lines_->items[4]);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(Plo_Find_Line(lines_, 9, &index), nullptr);
  EXPECT_EQ(index, -1);
  Solve(f);
  EXPECT_EQ(lines_, first);
  // Too small an array is freed and replaced.
  lines_->capacity = 2;
  Solve(f);
  EXPECT_EQ(lines_->capacity, 5);
}

// ---- printout ----

class LimitStatePrintout : public LimitState {
 protected:
  void SetUp() override {
    LimitState::SetUp();
    Platform_Reset();
    Platform_Log_Mute(1);
    Oli_End_Text_Block(nullptr);
  }
  // The printed lines without the paragraph records.
  std::string Print(const XsForces& f, const PloResult& r, const PloLineArray* lines) {
    DocCapture doc;
    EXPECT_EQ(Plo_Print_Result(doc.f, nullptr, "", &f, &r, lines), 1);
    Oli_End_Text_Block(doc.f);
    const std::string bytes = doc.Bytes();
    std::string out;
    size_t pos = 0;
    while (pos < bytes.size()) {
      size_t nl = bytes.find('\n', pos);
      if (nl == std::string::npos) nl = bytes.size();
      const std::string line = bytes.substr(pos, nl - pos);
      if (!line.empty() && line[0] == ' ') out += line.substr(1) + "\n";
      pos = nl + 1;
    }
    return out;
  }
};

// IPE 200 under M_y = 4000 kNcm, warping counted: λ_σ = 220.6·23.5/4000 =
// 1.296, U = 0.772; the neutral line through the centroid along y (angle
// 180°), the fibres at ±150 ‰ and ±235 N/mm²; inside the flanges 234.97 at
// 137 ‰ with the hardening of 0.1 % (f_y − 0.0016·(150 − 137) kN/cm²).
TEST_F(LimitStatePrintout, GoldenWithWarping) {
  Ipe200();
  const XsForces f = Forces(0, 0, 0, 0, 4000, 0);
  const PloResult r = Solve(f);
  EXPECT_NEAR(r.U, 4000.0 / (220.6 * 23.5), 0.005);
  EXPECT_EQ(Print(f, r, lines_),
            "Nulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = -0.00 cm, z╬\\0╬r = -0.00 cm, ║ = 180.000 °\n"
            "Verdrillungsableitung des Grenzzustands (plast.):  ╩ = 0.000 ë/cm╬/2╬r\n"
            "Grenzdehnungen des Querschnitts (plast.):  ¥╬\\min╬r = -150.00 ë, ¥╬\\max╬r = 150.00 ë\n"
            "Grenznormalspannungen des Querschnitts (plast.):  ╠╬\\min╬r = -235.00 MN/m╬/2╬r, ╠╬\\max╬r = 235.00 "
            "MN/m╬/2╬r\n"
            "Grenzvergleichsspannungen des Querschnitts (plast.):  ╠╬\\V,min╬r = 0.00 MN/m╬/2╬r, ╠╬\\V,max╬r = "
            "235.00 MN/m╬/2╬r\n"
            "Grenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n"
            "  1:  ╠╬\\min╬r = 234.97,  ╠╬\\max╬r = 235.00,  Í = 0.00,  ╠╬\\V,min╬r = 234.97,  ╠╬\\V,max╬r = 235.00\n"
            "  2:  ╠╬\\min╬r = 234.97,  ╠╬\\max╬r = 235.00,  Í = 0.00,  ╠╬\\V,min╬r = 234.97,  ╠╬\\V,max╬r = 235.00\n"
            "  3:  ╠╬\\min╬r = -235.00,  ╠╬\\max╬r = -234.97,  Í = 0.00,  ╠╬\\V,min╬r = 234.97,  ╠╬\\V,max╬r = "
            "235.00\n"
            "  4:  ╠╬\\min╬r = -235.00,  ╠╬\\max╬r = -234.97,  Í = 0.00,  ╠╬\\V,min╬r = 234.97,  ╠╬\\V,max╬r = "
            "235.00\n"
            "  5:  ╠╬\\min╬r = -234.99,  ╠╬\\max╬r = 234.99,  Í = 0.00,  ╠╬\\V,min╬r = 0.00,  ╠╬\\V,max╬r = 234.99\n"
            "Keine Schubspannungen vorhanden.\n"
            "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 1.296\n"
            "Ausnutzung:  U╬\\╠,pl╬r = 0.772\n");
}

// Plate 10 × 1 cm under V_z = 50 kN and M_y = 400 kNcm (hand: λ = 1.2917):
// the reduced strength 23.5·√(1 − (λ·0.3685)²) = 20.67 kN/cm², τ = 5λ =
// 6.46 kN/cm², σ_V = 235 N/mm² at the faces and √3 τ = 111.8 at the neutral
// axis. A single plate does not warp: the imbalance ΔB = 0 is printed.
TEST_F(LimitStatePrintout, GoldenWithoutWarping) {
  Plate();
  const XsForces f = Forces(0, 0, 50, 0, 400, 0);
  const PloResult r = Solve(f);
  EXPECT_EQ(Print(f, r, lines_),
            "Nulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = -0.00 cm, z╬\\0╬r = -0.00 cm, ║ = 180.000 °\n"
            "Grenzdehnungen des Querschnitts (plast.):  ¥╬\\min╬r = -150.00 ë, ¥╬\\max╬r = 150.00 ë\n"
            "Grenznormalspannungen des Querschnitts (plast.):  ╠╬\\min╬r = -206.71 MN/m╬/2╬r, ╠╬\\max╬r = 206.71 "
            "MN/m╬/2╬r\n"
            "Grenzschubspannungen des Querschnitts (plast.):  Í╬\\min╬r = 64.54 MN/m╬/2╬r, Í╬\\max╬r = 64.54 "
            "MN/m╬/2╬r\n"
            "Grenzvergleichsspannungen des Querschnitts (plast.):  ╠╬\\V,min╬r = 111.78 MN/m╬/2╬r, ╠╬\\V,max╬r = "
            "235.00 MN/m╬/2╬r\n"
            "Grenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n"
            "  1:  ╠╬\\min╬r = -206.71,  ╠╬\\max╬r = 206.71,  Í = 64.54,  ╠╬\\V,min╬r = 111.78,  ╠╬\\V,max╬r = "
            "235.00\n"
            "Lastfaktor der Schubspannungen (plast.): f╬\\Í,pl╬r = 1.291\n"
            "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 1.291\n"
            "Verwölbungsungleichgewicht:  úB = 0.000 kNm╬/2╬r\n"
            "Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\╠,pl╬r = 0.775\n");
}

// A line whose nodes cannot be evaluated (its group is gone from the outline
// section): the error line in place of the section's extremes and of that
// line's, the rest of the printout goes on.
TEST_F(LimitStatePrintout, NodeThatFailsGivesTheErrorLines) {
  Ipe200();
  const XsForces f = Forces(0, 0, 0, 0, 4000, 0);
  const PloResult r = Solve(f);
  XmasqueSection* s = Dwqb_Current_Outline_Section();
  ASSERT_NE(s, nullptr);
  XmasqueGroup* g = Xmasque_Find_Group_By_Key(s, 1);
  ASSERT_EQ(Xmasque_Remove_Group(s, Xmasque_Group_Index(s, g)), g);
  testing::internal::CaptureStdout();
  const std::string text = Print(f, r, lines_);
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(Xmasque_Add_Group(s, g), 1);
  EXPECT_NE(out.find("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n"), std::string::npos);
  EXPECT_EQ(text,
            "Nulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = -0.00 cm, z╬\\0╬r = -0.00 cm, ║ = 180.000 °\n"
            "Verdrillungsableitung des Grenzzustands (plast.):  ╩ = 0.000 ë/cm╬/2╬r\n"
            "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n"
            "Grenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n"
            "  1: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n"
            "  2:  ╠╬\\min╬r = 234.97,  ╠╬\\max╬r = 235.00,  Í = 0.00,  ╠╬\\V,min╬r = 234.97,  ╠╬\\V,max╬r = 235.00\n"
            "  3:  ╠╬\\min╬r = -235.00,  ╠╬\\max╬r = -234.97,  Í = 0.00,  ╠╬\\V,min╬r = 234.97,  ╠╬\\V,max╬r = "
            "235.00\n"
            "  4:  ╠╬\\min╬r = -235.00,  ╠╬\\max╬r = -234.97,  Í = 0.00,  ╠╬\\V,min╬r = 234.97,  ╠╬\\V,max╬r = "
            "235.00\n"
            "  5:  ╠╬\\min╬r = -234.99,  ╠╬\\max╬r = 234.99,  Í = 0.00,  ╠╬\\V,min╬r = 0.00,  ╠╬\\V,max╬r = 234.99\n"
            "Keine Schubspannungen vorhanden.\n"
            "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 1.296\n"
            "Ausnutzung:  U╬\\╠,pl╬r = 0.772\n");
}

// The extreme functions without the printout, and the node evaluation.
TEST_F(LimitState, NodeResultsAndTheirExtremes) {
  Plate();
  const XsForces f = Forces(0, 0, 50, 0, 400, 0);
  const PloResult r = Solve(f);
  DwqbTriangulation* t = Dwqbtri_Triangulate_Outline(nullptr, nullptr);
  ASSERT_NE(t, nullptr);
  double e_lo, e_hi, lo[3], hi[3];
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(t, &r, lines_, &e_lo, &e_hi, lo, hi), 1);
  EXPECT_NEAR(e_lo, -150.0, 0.01);
  EXPECT_NEAR(hi[1], 5.0 * r.lambda, 1e-9);
  EXPECT_NEAR(hi[2], 23.5, 0.01);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(t, 1, &r, lines_, &e_lo, &e_hi, lo, hi), 1);
  EXPECT_NEAR(e_hi, 150.0, 0.01);
  EXPECT_EQ(Plo_Node_Result_MinMax_By_Index(t, 0, &r, lines_, &e_lo, &e_hi, lo, hi), 1);
  double e, s[3];
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(t->nodes[0], nullptr, lines_, &e, s), 0);
  EXPECT_EQ(s[0], 0.0);
  EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(nullptr, &r, lines_, &e, s), 0);
  // Without the line array the node has no shear stress.
  ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(t->nodes[0], &r, nullptr, &e, s), 1);
  EXPECT_EQ(s[1], 0.0);
  Dwqbtri_Free(t);
}

// A weld seam prints its shear stress only.
TEST_F(LimitStatePrintout, WeldSeamLine) {
  Dwqb_Add_Node(1, 0, -5);
  Dwqb_Add_Node(2, 0, 5);
  Dwqb_Add_Node(3, 3, 5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  const DwqbLineParams seam = {0.4, 0.4, 0, 0, 0, 0, 0, 0, 0};
  Dwqb_Add_Line(2, DWQB_LINE_CONNECTING, 2, 3, &seam);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  const XsForces f = Forces(0, 0, 20, 0, 100, 0);
  const PloResult r = Solve(f);
  const std::string text = Print(f, r, lines_);
  const PloLineRecord* l = Plo_Find_Line(lines_, 2, nullptr);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->kind, DWQB_LINE_CONNECTING);
  char expected[80];
  std::snprintf(expected, sizeof expected, "  2:  Schweissnaht:  Í = %.2f\n", r.lambda * l->line.tau * 10.0);
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

}  // namespace

namespace {

// The slot variant: refused while the plastic evaluation is off and for flat
// and round bars; the slot carries 1, 1, the options and the kind word, and
// the check through it is the limit state with those settings.
TEST_F(LimitState, SlotPreparationAndCheck) {
  XsmodelValues values = {};
  const XsmodelInput i_section = {0, 0, XSMODEL_I, 0};
  const XsmodelInput flat = {0, 0, XSMODEL_FLAT, 0};
  const XsmodelInput round = {0, 0, XSMODEL_ROUND, 0};

  g_dwqb_plastic_enabled = 0;
  EXPECT_EQ(Plo_Section_Supported(&i_section, 1, ""), 0);
  EXPECT_EQ(Plo_Prepare_Section(nullptr, &i_section, &values, ""), TSV_SECTION_NOT_HANDLED);
  EXPECT_EQ(Xscheck_Kind_Word(&i_section, &values), 0);
  g_dwqb_plastic_enabled = 1;
  EXPECT_EQ(Plo_Section_Supported(&i_section, 0, ""), 0);
  EXPECT_EQ(Plo_Section_Supported(&flat, 1, ""), 0);
  EXPECT_EQ(Plo_Section_Supported(&round, 1, ""), 0);
  EXPECT_EQ(Plo_Prepare_Section(nullptr, &flat, &values, ""), TSV_SECTION_NOT_HANDLED);

  ASSERT_EQ(Plo_Prepare_Section(nullptr, &i_section, &values, ""), PLO_SLOT_PREPARED);
  const float* slot = Xscheck_Plate_Model(&i_section, &values);
  const float expected[6] = {1.0f, 1.0f, 0.001f, 150.0f, 0.001f, 1.0f};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(slot[k], expected[k]) << k;
  EXPECT_EQ(Xscheck_Kind_Word(&i_section, &values), TSV_KIND_PREPARED);

  // The plate of the hand factor above, warping switched off by the option flags.
  Plate();
  const PloSlotOptions options = {PLO_WARPING_NEVER | 0x7000000, 0.001, 150.0, 0.001, 1.0};
  ASSERT_EQ(Plo_Prepare_Section(&options, &i_section, &values, ""), PLO_SLOT_PREPARED);
  EXPECT_EQ(Xscheck_Kind_Word(&i_section, &values), PLO_WARPING_NEVER | TSV_KIND_PREPARED);
  const XsForces f = Forces(0, 0, 50, 0, 400, 0);
  PloResult r;
  ASSERT_EQ(Plo_Check_With_Slot(&f, &kS235, &i_section, &values, &r, &lines_), 1);
  const double u = 5.0 * kSqrt3 / 23.5;
  const double lambda = 587.5 / std::sqrt(400.0 * 400.0 + 587.5 * 587.5 * u * u);  // 1.2917
  EXPECT_NEAR(r.lambda, lambda, 0.002 * lambda);
  EXPECT_TRUE(r.flags & PLO_WARPING_OFF);

  EXPECT_EQ(Plo_Check_With_Slot(&f, &kS235, &i_section, nullptr, &r, &lines_), 0);
  EXPECT_EQ(r.U, -1.0);
}

}  // namespace
