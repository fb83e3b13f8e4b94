// Partial-internal-forces method: plate models, the check of one force
// vector against hand calculations, and the load-increase search.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sections/tsv.h"
#include "xscheck_fixture.h"

namespace {

using xschecktest::CheckTest;

constexpr double kFy = 23.5;  // S235, kN/cm²
const TsvMaterial kSteel = {kFy, kFy};

class Tsv : public CheckTest {
 protected:
  const TsvPlateModel& Plates() const { return *reinterpret_cast<const TsvPlateModel*>(v_.plate); }
  XsmodelInput in_{};
  XsmodelValues v_{};
};

TEST_F(Tsv, ParametricIBecomesThreePlates) {
  I300(&in_, &v_);
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_DONE);
  EXPECT_EQ(v_.kind_word & TSV_KIND_MASK, TSV_KIND_TWO_FLANGES);
  EXPECT_EQ((v_.kind_word >> TSV_NUMBER_SHIFT) & TSV_NUMBER_MASK, 1);
  EXPECT_NE(v_.kind_word & TSV_KIND_PREPARED, 0);
  const TsvPlateModel& p = Plates();
  // Flanges at -+(d0 - d3)/2 = -+14.465, clear web d0 - 2 d3 = 27.86 by 0.71.
  EXPECT_NEAR(p.z_o, -14.465, 1e-5);
  EXPECT_NEAR(p.z_u, 14.465, 1e-5);
  EXPECT_NEAR(p.h_s, 27.86, 1e-5);
  EXPECT_NEAR(p.t_s, 0.71, 1e-6);
  EXPECT_NEAR(p.b_o, 15.0, 1e-6);
  EXPECT_NEAR(p.t_u, 1.07, 1e-6);
  EXPECT_EQ(p.y0, p.y_s);
  EXPECT_EQ(p.z0, p.z_s);
}

TEST_F(Tsv, PureBendingOfThePlateI) {
  I300(&in_, &v_);
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_DONE);
  const TsvSectionParams p = Params_Of(v_);
  XsForces F{};
  F.M_y = 10000.0;
  TsvResult r;
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &r, nullptr), 1);
  // Hand: W_pl = 2·15·1.07·14.465 + 0.71·27.86²/4 = 602.1 cm³; M_pl = 602.1·23.5 = 14149 kNcm.
  EXPECT_NEAR(r.M_max_s, 14149.3, 0.5);
  EXPECT_NEAR(r.M_min_s, -14149.3, 0.5);
  EXPECT_NEAR(r.U_N, 0.0, 1e-12);  // the N range is symmetric
  const double U_My = 10000.0 / r.M_max_s;
  EXPECT_NEAR(r.U_My, U_My, 1e-12);
  EXPECT_EQ(r.flags, TSV_COMPLETE | TSV_UPPER_FLANGE | TSV_LOWER_FLANGE | TSV_WEB | 0x1F);
  // The search ends with U between U_My and U_My / 0.995.
  ASSERT_NE(Tsv_Load_Factor_Check(&F, &kSteel, &p, &r), 0);
  EXPECT_GE(r.U, U_My - 1e-12);
  EXPECT_LE(r.U, U_My / 0.995 + 1e-12);
  // The shape factor: alpha_pl,y = 1/U for M_y = f_y·W_el, so M_pl/M_el within the band.
  const double W_el = std::min(std::fabs(g_dwqb_values[16]), std::fabs(g_dwqb_values[17]));
  ASSERT_GT(W_el, 0.0);
  const double ratio = 602.1 / W_el;
  EXPECT_LE(Plates().alpha_pl_y, ratio * 1.0001);
  EXPECT_GE(Plates().alpha_pl_y, 0.995 * ratio * 0.9999);
}

TEST_F(Tsv, CatalogueIUsesTheWebUpToTheFlangeCentres) {
  Install_Profil();  // IPE 300: h 30, b 15, s 0.71, t 1.07 cm
  float P[PROFIL_VALUE_COUNT];
  char tag[8];
  const int number = Profil_Values_By_Name("IPE300", P, tag);
  ASSERT_GT(number, 0);
  in_ = XsmodelInput{xschecktest::kS235, number, XSMODEL_BY_NAME, 0};
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "    IPE300", 0), TSV_SECTION_DONE);
  EXPECT_NEAR(Plates().h_s, 28.93, 1e-5);
  XsForces F{};
  F.M_y = 10000.0;
  TsvResult r;
  const TsvSectionParams p = Params_Of(v_);
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &r, nullptr), 1);
  // Hand: 2·16.05·14.465 + 0.71·28.93²/4 = 612.9 cm³ → 14403 kNcm.
  EXPECT_NEAR(r.M_max_s, 14402.8, 0.5);
  // A number that does not match the look-up refuses the section.
  in_.profile_number = number + 1;
  EXPECT_EQ(Tsv_Check_Section(1, &in_, &v_, "    IPE300", 0), TSV_SECTION_NOT_HANDLED);
  EXPECT_EQ(v_.kind_word, 0);
}

TEST_F(Tsv, EquivalentPlatesKeepTheTabulatedAreaAndModulus) {
  // IPE 300 of EN 10365 in the profile file: A 53.8 cm², W_pl,y 628 cm³, W_pl,z 125 cm³, r 1.5 cm.
  Install_Profil();
  float P[PROFIL_VALUE_COUNT];
  char tag[8];
  in_ = XsmodelInput{xschecktest::kS235, Profil_Values_By_Name("IPE300", P, tag), XSMODEL_BY_NAME, 0};
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "    IPE300", TSV_OPT_EQUIVALENT_I), TSV_SECTION_DONE);
  // The file's values agree with the table; the plates keep them exactly.
  const double A = P[4], Wpl = P[16];
  EXPECT_NEAR(A, 53.8, 0.05);
  EXPECT_NEAR(Wpl, 628.0, 1.0);
  const TsvPlateModel& pm = Plates();
  EXPECT_NEAR(pm.b_o * pm.t_o + pm.b_u * pm.t_u + pm.h_s * pm.t_s, A, 1e-3);
  XsForces F{};
  F.M_y = Wpl * kFy;
  TsvResult r;
  const TsvSectionParams p = Params_Of(v_);
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &r, nullptr), 1);
  EXPECT_NEAR(r.U_My, 1.0, 1e-5);
  EXPECT_NEAR(r.N_max, A * kFy, 0.05);
}

TEST_F(Tsv, AllForcesZeroGiveZero) {
  I300(&in_, &v_);
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_DONE);
  const XsForces F{};
  TsvResult r;
  ASSERT_NE(Tsv_Check_Forces(&F, &kSteel, &in_, &v_, "", &r), 0);
  EXPECT_EQ(r.U, 0.0);
  EXPECT_EQ(r.U_N, 0.0);
  EXPECT_EQ(r.U_My, 0.0);
  EXPECT_EQ(r.U_MS, 0.0);
  EXPECT_NE(r.flags & TSV_COMPLETE, 0);
}

TEST_F(Tsv, ShearReducesTheWebByVonMises) {
  I300(&in_, &v_);
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_DONE);
  XsForces F{};
  F.V_z = 100.0;
  TsvResult r;
  const TsvSectionParams p = Params_Of(v_);
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &r, nullptr), 1);
  // Hand: tau = 100/(27.86·0.71) = 5.0555 kN/cm², U = tau·sqrt(3)/23.5 = 0.3726, rho = sqrt(1 - U²).
  const double U = 100.0 / (27.86 * 0.71) * std::sqrt(3.0) / kFy;
  EXPECT_NEAR(r.U_tau_s, U, 1e-6);
  EXPECT_NEAR(r.rho_s, std::sqrt(1.0 - U * U), 1e-6);
  EXPECT_NEAR(r.N_s_max, 27.86 * 0.71 * kFy * r.rho_s, 1e-4);
  // Beyond the web's shear capacity the check stops after that stage.
  F.V_z = 300.0;
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &r, nullptr), 1);
  EXPECT_GT(r.U_tau, 1.0);
  EXPECT_EQ(r.flags & (TSV_SHEAR_OK | TSV_COMPLETE), 0);
  EXPECT_NE(r.flags & TSV_BEGUN, 0);
}

TEST_F(Tsv, ABuildErrorLeavesTheSectionUnprepared) {
  // A web of thickness 0: the calculator refuses the model.
  Parametric(&in_, &v_, XSMODEL_I, {30, 15, 0.0f, 1.07f});
  v_.kind_word = 0x7777;
  EXPECT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_NOT_HANDLED);
  EXPECT_EQ(v_.kind_word, 0);
  for (float x : v_.plate) EXPECT_EQ(x, 0.0f);
}

TEST_F(Tsv, RefusedSectionsAndOrientations) {
  struct Case {
    int model_type;
    int options;
  };
  const Case refused[] = {
      {XSMODEL_IMPORTED, 0}, {XSMODEL_ANGLE, TSV_OPT_TURNED}, {XSMODEL_Z, TSV_OPT_TURNED},
      {XSMODEL_RHS, 0},      {XSMODEL_TWO_WEBS, 0},           {XSMODEL_TURNED_I, 0},
      {15, 0},               {0, 0},
  };
  for (const Case& c : refused) {
    Parametric(&in_, &v_, c.model_type, {30, 15, 0.71f, 1.07f});
    EXPECT_EQ(Tsv_Check_Section(1, &in_, &v_, "    X", c.options), TSV_SECTION_NOT_HANDLED) << c.model_type;
    EXPECT_EQ(v_.kind_word, 0);
  }
  EXPECT_EQ(Tsv_Check_Section(1, &in_, &v_, nullptr, 0), TSV_SECTION_NOT_HANDLED);
  EXPECT_EQ(Tsv_Check_Section(1, nullptr, &v_, "", 0), TSV_SECTION_NOT_HANDLED);
}

TEST_F(Tsv, RoundTubeAgainstItsClosedForms) {
  TsvSectionParams p{};
  p.kind = TSV_KIND_ROUND;
  p.h_s = 10.0;
  p.t_s = 0.5;
  // Hand: N_pl = pi·23.5·(5² - 4.5²) = 350.7 kN; M_pl = 4/3·23.5·(5³ - 4.5³) = 1061.4 kNcm.
  const double N_pl = M_PI * kFy * (25.0 - 20.25);
  const double M_pl = 4.0 / 3.0 * kFy * (125.0 - 91.125);
  EXPECT_NEAR(N_pl, 350.7, 0.05);
  EXPECT_NEAR(M_pl, 1061.4, 0.05);
  XsForces F{};
  F.N = 0.5 * N_pl;
  TsvResult r;
  int search = -1;
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &r, &search), 1);
  EXPECT_EQ(search, 1);
  EXPECT_EQ(r.flags, 0x1C0001F);
  EXPECT_NEAR(r.N_max, 350.7, 0.05);
  EXPECT_NEAR(r.U_N, 0.5, 1e-12);
  // Limit moments ±sin(pi/4)·M_pl = ±750.5 kNcm.
  EXPECT_NEAR(r.M_max, 750.5, 0.05);
  EXPECT_NEAR(r.M_min, -750.5, 0.05);
  EXPECT_NEAR(r.U, 0.5, 1e-12);
}

TEST_F(Tsv, SolidRectangleExchangesItsBendingFields) {
  // 10 x 2 cm: M_pl,strong = 23.5·10²·2/4 = 1175 kNcm, M_pl,weak = 23.5·2²·10/4 = 235 kNcm.
  TsvSectionParams p{};
  p.kind = TSV_KIND_RECTANGLE;
  p.h_s = 10.0;
  p.t_s = 2.0;
  XsForces F{};
  F.M_y = 50.0;
  F.M_z = 20.0;
  TsvResult a, b;
  int search = -1;
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &a, &search), 1);
  EXPECT_EQ(search, 0);
  EXPECT_EQ(a.flags, 0x148001F);
  // Alone, the strong-axis moment is M/M_pl (load-factor form of M/M_pl + n² = 1).
  XsForces G{};
  G.M_y = 50.0;
  TsvResult g;
  ASSERT_EQ(Tsv_Plate_Check(&G, &kSteel, &p, &g, nullptr), 1);
  EXPECT_NEAR(g.U_My, 50.0 / 1175.0, 1e-12);
  // The same bar with its sides given the other way round and the moments exchanged.
  std::swap(p.h_s, p.t_s);
  std::swap(F.M_y, F.M_z);
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &b, nullptr), 1);
  EXPECT_NEAR(b.U_My, a.U_MS, 1e-12);
  EXPECT_NEAR(b.U_MS, a.U_My, 1e-12);
  EXPECT_NEAR(b.U, a.U, 1e-12);
}

TEST_F(Tsv, IUnderHalfTheSquashLoadLiesBetweenEquation636AndTheExactState) {
  // IPE 300 as three plates (b 150, t_f 10.7, t_w 7.1, h 300 mm), S235, N = -0.5·N_pl.
  I300(&in_, &v_);
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_DONE);
  const TsvSectionParams p = Params_Of(v_);
  const double A = 2 * 15 * 1.07 + 27.86 * 0.71;
  XsForces F{};
  F.N = -0.5 * A * kFy;
  TsvResult r;
  ASSERT_EQ(Tsv_Plate_Check(&F, &kSteel, &p, &r, nullptr), 1);
  // EN 1993-1-1 6.2.9.1(5), (6.36): a = (A - 2 b t_f)/A = 0.381, M_N = M_pl (1 - n)/(1 - 0.5 a) = 371.9 cm³·f_y;
  // the exact plastic state (web and top flange in compression with 2.05 mm of the bottom flange): 377.9 cm³·f_y.
  const double a = (A - 2 * 15 * 1.07) / A;
  EXPECT_NEAR(602.1 * 0.5 / (1 - 0.5 * a), 371.9, 0.1);
  EXPECT_GT(r.M_max_s, 371.9 * kFy);
  EXPECT_LT(r.M_max_s, 377.9 * kFy);
  EXPECT_NEAR(r.U_N, 0.5, 1e-6);
}

TEST_F(Tsv, LoadIncreaseSearchAroundTheLimit) {
  I300(&in_, &v_);
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_DONE);
  const TsvSectionParams p = Params_Of(v_);
  // N with M_y: the utilisation grows faster than the loads; the search states
  // the factor at which the section is fully plastic.
  for (const double k : {0.3, 0.8, 1.4, 3.0}) {
    XsForces F{};
    F.N = -400.0 * k;
    F.M_y = 6000.0 * k;
    TsvResult r;
    ASSERT_NE(Tsv_Load_Factor_Check(&F, &kSteel, &p, &r), 0);
    ASSERT_GT(r.U, 0.0);
    // At the stated factor 1/U the check is just full.
    XsForces G = F;
    Xscheck_Scale_Forces(&G, 1.0 / r.U);
    TsvResult at;
    ASSERT_EQ(Tsv_Plate_Check(&G, &kSteel, &p, &at, nullptr), 1);
    // Below the limit U is the inverse factor; above it U may exceed it (the
    // check's own utilisation stays when larger), so 1/U is on the safe side.
    if (r.U <= 1.0) {
      EXPECT_GE(Tsv_Effective_Utilisation(&at), 0.995 - 1e-9) << k;
    }
    EXPECT_LE(Tsv_Effective_Utilisation(&at), 1.0 + 1e-9) << k;
    EXPECT_NE(r.flags & TSV_COMPLETE, 0);
  }
}

TEST_F(Tsv, ShapeTables) {
  XsmodelInput in{xschecktest::kS235, 0, 0, 0};
  struct Row {
    int model_type;
    int supported_plain, supported_turned, checkable;
  };
  const Row rows[] = {{1, 1, 1, 1}, {2, 1, 0, 1}, {4, 0, 1, 0}, {5, 1, 0, 1}, {7, 1, 1, 1},
                      {8, 0, 1, 0}, {12, 1, 1, 1}, {14, 0, 1, 0}, {99, 0, 0, 0}};
  for (const Row& r : rows) {
    in.model_type = r.model_type;
    EXPECT_EQ(Tsv_Section_Supported(&in, 1, "", 0), r.supported_plain) << r.model_type;
    EXPECT_EQ(Tsv_Section_Supported(&in, 1, "", 1), r.supported_turned) << r.model_type;
    EXPECT_EQ(Tsv_Section_Checkable(&in, 1, ""), r.checkable) << r.model_type;
  }
}

}  // namespace
