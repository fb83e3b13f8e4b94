// Cross-section resistance check: elastic checks against hand calculations,
// the option word, the plastic methods and their fallback, the class the
// utilisation needs, and flexural buckling (EN 1993-1-1 6.3.1).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sections/plo.h"
#include "sections/tsvex.h"
#include "sections/xsresist.h"
#include "xscheck_fixture.h"

namespace {

using xschecktest::CheckTest;
using xschecktest::Contents;

const XscheckRequest kEn = {XSCHECK_CODE_EN1993, 0};
const XscheckRequest kDin = {0, 0};

class Resist : public CheckTest {
 protected:
  // Flat bar 10 x 1 cm (h along z), S235, elastic checks only.
  void Flat_Bar(int select = 4, int further = 0) {
    Parametric(&in_, &v_, XSMODEL_FLAT, {10, 1});
    Options(&v_, 2, 0, select, further);
  }
  // The plate I of IPE 300 dimensions, prepared for the partial-internal-forces method.
  void Prepared_I(int class_check = 0, int further = XSVALUES_FURTHER_NO_EL755) {
    I300(&in_, &v_);
    ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_DONE);
    Options(&v_, 3, class_check, 4, further);
  }
  XsmodelInput in_{};
  XsmodelValues v_{};
};

TEST_F(Resist, ElasticOnlyWithZeroForces) {
  Flat_Bar();
  EXPECT_EQ(Check(&kEn, {}, &in_, &v_), 0x2F00);
  for (double x : {s1_, s2_, tau_, sv_, seff_, mgr_, ctoo_, cto_, U_}) EXPECT_EQ(x, 0.0);
  EXPECT_EQ(result_.status, 0x2F00);
  EXPECT_EQ(result_.class_code, -1);
}

TEST_F(Resist, FlatBarInBending) {
  // EN 1993-1-1 6.2.1(5): sigma = M/W with W = 1·10²/6 = 16.67 cm³; M_y = 1 kNm: 60 N/mm², U = 60/235.
  Flat_Bar(1 | 4);
  EXPECT_EQ(Check(&kEn, {0, 0, 0, 0, 1}, &in_, &v_, "", 1.0, 0, 0), 0x2F00);
  EXPECT_NEAR(s1_, -60.0, 1e-3);  // the upper fibre, compressed under a positive M_y
  EXPECT_NEAR(s2_, 60.0, 1e-3);
  EXPECT_NEAR(sv_, 60.0, 1e-3);
  EXPECT_NEAR(U_, 0.2553, 5e-5);
  EXPECT_NEAR(seff_, 60.0, 1e-3);
  EXPECT_NEAR(result_.sigma_Rd, 23.5, 1e-9);
  EXPECT_NEAR(result_.U_sigma_v, 60.0 / 235.0, 1e-5);
  // gamma_M = 1.1 divides the resistance.
  Check(&kEn, {0, 0, 0, 0, 1}, &in_, &v_, "", 1.1, 0, 0);
  EXPECT_NEAR(U_, 60.0 * 1.1 / 235.0, 1e-5);
}

TEST_F(Resist, ANullRequestIsDin18800) {
  Flat_Bar();
  EXPECT_EQ(Check(nullptr, {0, 0, 0, 0, 1}, &in_, &v_, "", 1.0, 0, 0), 0x2F00);
  // The older table's S235 (St37): beta_S 240 N/mm².
  EXPECT_NEAR(U_, 60.0 / 240.0, 1e-5);
  EXPECT_EQ(Xscheck_Symbols(), &g_xscheck_symbols_din);
  EXPECT_EQ(result_.request_code, 0);
  Check(&kEn, {0, 0, 0, 0, 1}, &in_, &v_, "", 1.0, 0, 0);
  EXPECT_EQ(Xscheck_Symbols(), &g_xscheck_symbols_en);
}

TEST_F(Resist, OptionWordTable) {
  struct Row {
    int code, situation;
    int model_type;
    int prepared_kind;  // kind word of the section, 0 unprepared
    int method, class_check, select, further;
    int spatial, interaction_type;
    int expected;
  };
  const int P3 = TSV_KIND_TWO_FLANGES | TSV_KIND_PREPARED;
  const Row rows[] = {
      {1, 0, XSMODEL_I, 0, 2, 1, 7, 0, 1, 0, 0x101C},
      {1, 0, XSMODEL_I, 0, 3, 0, 4, 0, 1, 0, 0x10},  // not prepared: the elastic group
      {1, 0, XSMODEL_I, P3, 3, 1, 7, 0x1000, 1, 0, 0x30100C},
      {1, 0, XSMODEL_I, P3, 3, 1, 7, 0, 1, 0, 0x10100C},
      {0, 0, XSMODEL_I, P3, 3, 1, 7, 0, 1, 0, 0x101000},
      {0, 0, XSMODEL_I, 0, 1, 1, 7, 0, 0, 1, 0x1001},  // interaction, plane forces
      {0, 0, XSMODEL_I, 0, 1, 1, 7, 0, 1, 1, 0x137C},  // not for spatial forces (0x80 needs a rolled I)
      {0, 0, XSMODEL_I, 0, 1, 0, 4, 0, 0, 0, 0x37C},   // nor without an interaction type
      {0, 0, XSMODEL_I, 0, 2, 0, 4, 0x1, 1, 0, 0x33C},  // element 747
      {0, 0, XSMODEL_I, 0, 2, 0, 4, 0x4, 1, 0, 0x31C},  // element 750 only for a rolled I
      {1, 0, XSMODEL_FLAT, 0, 2, 1, 4, 0, 1, 0, 0x10},  // bars have no class check
      {1, 0, XSMODEL_ROUND, 0, 2, 1, 4, 0, 1, 0, 0x10},
      {1, 0, XSMODEL_I, 0, 2, 0, 4, 0x300, 0, 0, 0x30010},
      {0x10001, 0, XSMODEL_I, 0, 2, 0, 4, 0x700, 1, 0, 0x40010},
      {0x10001, 0, XSMODEL_I, 0, 2, 0, 4, 0x700, 0, 0, 0x60010},
      {0, 0, XSMODEL_I, 0, 2, 0, 4, 0x100, 1, 0, 0x10},  // buckling under EN 1993 only
      {0x40001, 0, XSMODEL_I, 0, 2, 0, 4, 0x100, 1, 0, 0x10},
      {0x20001, 0, XSMODEL_I, 0, 2, 1, 4, 0x100, 1, 0, 0x10000},  // buckling only
      {1, 0, XSMODEL_BY_VALUES, 0, 2, 1, 1, 0x100, 1, 0, 0x10004},
      {1, 0, XSMODEL_BY_VALUES, 0, 2, 1, 1, 0x100, 0, 0, 0x4},
      {1, 0x10000, XSMODEL_I, 0, 2, 0, 4, 0x2000, 1, 0, 0x410},  // fire
      {1, 0, XSMODEL_I, 0, 2, 0, 4, 0x2000, 1, 0, 0x10},
      {1, 0, XSMODEL_I, P3, 4, 0, 4, 0, 1, 0, 0x400000},
      {1, 0, XSMODEL_I, 0, 4, 0, 4, 0, 1, 0, 0x10},
      {1, 0, XSMODEL_I, P3, 5, 0, 4, 0x1000, 1, 0, 0x1200000},
  };
  for (const Row& r : rows) {
    XsmodelInput in{xschecktest::kS235, 0, r.model_type, r.interaction_type};
    XsmodelValues v{};
    v.kind_word = r.prepared_kind;
    Options(&v, r.method, r.class_check, r.select, r.further);
    const XscheckRequest req = {r.code, r.situation};
    EXPECT_EQ(Xscheck_Derive_Options(&req, &in, "", &v, r.spatial), r.expected)
        << std::hex << "code " << r.code << " method " << r.method << " further " << r.further;
  }
}

TEST_F(Resist, PartialInternalForcesMethodAsThePlasticCheck) {
  Prepared_I();
  const int status = Check(&kEn, {0, 0, 0, 0, 100}, &in_, &v_);
  EXPECT_EQ(status & XSCHECK_ST_METHOD_DONE, XSCHECK_ST_METHOD_DONE);
  EXPECT_EQ(status & XSCHECK_ST_FAILED, 0);
  EXPECT_EQ(status & XSCHECK_ST_NO_PLASTIC, 0);
  EXPECT_EQ(result_.options_used, XSCHECK_OPT_TSV | XSCHECK_OPT_NO_EL755);
  EXPECT_DOUBLE_EQ(U_, result_.tsv.U);
  // M_pl = 602.1 cm³·23.5 = 141.49 kNm; U between M/M_pl and M/(0.995 M_pl).
  EXPECT_NEAR(mgr_, 141.49, 0.01);
  EXPECT_DOUBLE_EQ(mgr_, result_.tsv.M_max_s / 100.0);
  EXPECT_GE(U_, 100.0 / 141.493 - 1e-6);
  EXPECT_LE(U_, 100.0 / 141.493 / 0.995 + 1e-6);
  // A negative moment takes the lower limit.
  Check(&kEn, {0, 0, 0, 0, -100}, &in_, &v_);
  EXPECT_DOUBLE_EQ(mgr_, std::fabs(result_.tsv.M_min_s) / 100.0);
}

TEST_F(Resist, AnUnpreparedSectionIsCheckedElastically) {
  I300(&in_, &v_);
  Options(&v_, 3, 0, 4, 0);
  const int status = Check(&kEn, {0, 0, 0, 0, 100}, &in_, &v_);
  EXPECT_EQ(status & XSCHECK_ST_PLASTIC, 0);
  EXPECT_NE(status & XSCHECK_ST_NO_PLASTIC, 0);
  EXPECT_EQ(result_.options_used, XSCHECK_GROUP_EN1993);
}

TEST_F(Resist, TheClassTheUtilisationNeeds) {
  Prepared_I(1);
  // Fully used (M_y just above M_pl = 141.49 kNm): class 1 with plastic options 4, class 2 without.
  Check(&kEn, {0, 0, 0, 0, 142}, &in_, &v_, "", 1.0, XSCHECK_PLASTIC_CLASS_1);
  EXPECT_GT(U_, 0.999);
  EXPECT_NE(result_.status & XSCHECK_ST_CLASS, 0);
  EXPECT_EQ(result_.class_code, 0);
  Check(&kEn, {0, 0, 0, 0, 142}, &in_, &v_, "", 1.0, 0);
  EXPECT_EQ(result_.class_code, 1);
  // Below the elastic limit (sigma_v <= 1.001 sigma_R,d) class 3 does.
  Check(&kEn, {0, 0, 0, 0, 50}, &in_, &v_, "", 1.0, XSCHECK_PLASTIC_CLASS_1);
  EXPECT_EQ(result_.class_code, 2);
  EXPECT_GT(ctoo_, 0.0);
  EXPECT_GT(cto_, 0.0);
  EXPECT_EQ(result_.U_ct_max, std::max(ctoo_, cto_));
}

TEST_F(Resist, MethodsThatDoNotRunFallBackToTheElasticGroup) {
  Prepared_I();
  // The strain iteration: no section here is prepared for it.
  Options(&v_, 4, 0, 4, 0);
  FILE* doc = std::tmpfile();
  ASSERT_NE(doc, nullptr);
  Xscheck_Set_Report_Stream(doc);
  int status = Check(&kEn, {0, 0, 0, 0, 100}, &in_, &v_);
  EXPECT_EQ(status & XSCHECK_ST_METHOD_FAILED, XSCHECK_ST_METHOD_FAILED);
  EXPECT_EQ(result_.options_used & XSCHECK_OPT_STRAIN_ITERATION, 0);
  EXPECT_NE(result_.options_used & XSCHECK_GROUP_EN1993, 0);
  EXPECT_NE(status & XSCHECK_ST_UTILISATION, 0);
  EXPECT_NEAR(U_, sv_ / 235.0, 1e-9);
  // The extended method without a registered extension.
  Options(&v_, 5, 0, 4, 0);
  status = Check(&kEn, {0, 0, 0, 0, 100}, &in_, &v_);
  EXPECT_EQ(status & XSCHECK_ST_METHOD_FAILED, XSCHECK_ST_METHOD_FAILED);
  EXPECT_EQ(result_.options_used & XSCHECK_OPT_EXTENDED_TSV, 0);
  Xscheck_Set_Report_Stream(nullptr);
  const std::string text = Contents(doc);
  std::fclose(doc);
  EXPECT_NE(text.find("Unbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!"), std::string::npos);
  EXPECT_NE(text.find("Unbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!"), std::string::npos);
}

TEST_F(Resist, StrainIterationOnThePlateOutline) {
  // A section prepared for the strain iteration: tolerance, limit strain, hardening, level.
  I300(&in_, &v_);
  Options(&v_, 4, 0, 4, 0);
  v_.kind_word = TSV_KIND_PREPARED;
  v_.plate[2] = 0.001f;
  v_.plate[3] = 150.0f;
  v_.plate[4] = 0.001f;
  v_.plate[5] = 1.0f;
  g_dwqb_plastic_enabled = 1;
  const int status = Check(&kEn, {0, 0, 0, 0, 100}, &in_, &v_);
  ASSERT_EQ(status & XSCHECK_ST_METHOD_DONE, XSCHECK_ST_METHOD_DONE) << std::hex << status;
  EXPECT_EQ(status & XSCHECK_ST_FAILED, 0);
  // The outline without fillets: W_pl = 602.1 cm³, M_pl = 141.49 kNm (solver tolerance 0.1 %).
  EXPECT_NEAR(U_, 100.0 / 141.49, 0.002);
  EXPECT_DOUBLE_EQ(U_, result_.plo[3]);
  EXPECT_NE(result_.plo_flags & PLO_SOLVED_BIT, 0);
}

// An extension that evaluates but leaves its result incomplete, or completes with U 0.8.
int g_complete = 0;
void* Ext_Evaluate(const double*, void*) { return &g_complete; }
int Ext_Call(void*, void*, void*, void*, void* result, void*, void*) {
  TsvexResult* r = static_cast<TsvexResult*>(result);
  if (g_complete) {
    r->flags |= TSVEX_COMPLETE;
    r->U = 0.8;
    r->lambda = 1.25;
    r->M_y = 9000;
  }
  return 1;
}
void Ext_Free(void*, void*) {}
const DwqbHookOps kExtension = {Ext_Evaluate, Ext_Call, Ext_Free, nullptr};

TEST_F(Resist, AnIncompleteExtendedMethodNeverPasses) {
  Prepared_I();
  Options(&v_, 5, 0, 4, 0);
  Dwqb_Set_Hook_Ops(&kExtension);
  g_dwqb_plastic_enabled = 1;
  FILE* doc = std::tmpfile();
  ASSERT_NE(doc, nullptr);
  Xscheck_Set_Report_Stream(doc);
  g_complete = 0;
  int status = Check(&kEn, {0, 0, 0, 0, 10}, &in_, &v_);
  EXPECT_EQ(status & XSCHECK_ST_METHOD_FAILED, XSCHECK_ST_METHOD_FAILED);
  EXPECT_EQ(result_.options_used & XSCHECK_OPT_EXTENDED_TSV, 0);
  EXPECT_NE(result_.options_used & XSCHECK_GROUP_EN1993, 0);
  EXPECT_GT(U_, 0.0);  // the elastic checks ran
  Xscheck_Set_Report_Stream(nullptr);
  const std::string text = Contents(doc);
  std::fclose(doc);
  EXPECT_NE(text.find("Der Nachweis wird elastisch geführt !!!"), std::string::npos);
  // Complete: its U and limit moment.
  g_complete = 1;
  status = Check(&kEn, {0, 0, 0, 0, 10}, &in_, &v_);
  EXPECT_EQ(status & XSCHECK_ST_METHOD_DONE, XSCHECK_ST_METHOD_DONE);
  EXPECT_EQ(status & XSCHECK_ST_FAILED, 0);
  EXPECT_DOUBLE_EQ(U_, 0.8);
  EXPECT_DOUBLE_EQ(mgr_, 90.0);
  EXPECT_EQ(result_.ext_flags & TSVEX_COMPLETE, TSVEX_COMPLETE);
  EXPECT_DOUBLE_EQ(result_.ext[0], 1.25);
}

TEST(Extension, WithoutARegisteredExtension) {
  Dwqb_Set_Hook_Ops(nullptr);
  Dwqb_Drop_Hook_Handle();
  const XsForces F{};
  const TsvMaterial m = {23.5, 23.5};
  TsvexResult r;
  r.flags = 0x55;
  EXPECT_EQ(Tsvex_Check_Default(&F, &m, nullptr, &r, nullptr), 0);
  EXPECT_EQ(r.flags, 0);
  EXPECT_EQ(r.U, -1.0);
  FILE* doc = std::tmpfile();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(Tsvex_Print_Lines(doc, nullptr, "  "), 0);
  EXPECT_EQ(Tsvex_Print_Result(doc, nullptr, "  ", &F, &r, nullptr), 1);
  EXPECT_EQ(Contents(doc), "");
  std::fclose(doc);
}

TEST(Buckling, CurvesOfTable62) {
  struct Row {
    int turned, grade, cls;
    double h_b, t;
    int catalogue, curve;
  };
  const int S235 = 0x10005, S460 = 0x1000C;
  const Row rows[] = {
      // Rolled I, h/b > 1.2.
      {0, S235, 1, 2.0, 10, 1, XSCHECK_CURVE_A},   {1, S235, 1, 2.0, 10, 1, XSCHECK_CURVE_B},
      {0, S460, 1, 2.0, 10, 1, XSCHECK_CURVE_A0},  {1, S460, 1, 2.0, 10, 1, XSCHECK_CURVE_A0},
      {0, S235, 1, 2.0, 50, 1, XSCHECK_CURVE_B},   {1, S235, 1, 2.0, 50, 1, XSCHECK_CURVE_C},
      {0, S460, 1, 2.0, 50, 1, XSCHECK_CURVE_A},   {1, S460, 1, 2.0, 50, 1, XSCHECK_CURVE_A},
      {0, S235, 1, 2.0, 120, 1, XSCHECK_CURVE_UNKNOWN},
      // Rolled I, h/b <= 1.2.
      {0, S235, 1, 1.0, 50, 1, XSCHECK_CURVE_B},   {1, S235, 1, 1.0, 50, 1, XSCHECK_CURVE_C},
      {0, S235, 1, 1.0, 120, 1, XSCHECK_CURVE_D},  {1, S235, 1, 1.0, 120, 1, XSCHECK_CURVE_D},
      {0, S460, 1, 1.0, 120, 1, XSCHECK_CURVE_C},
      // Welded I.
      {0, S235, 1, 2.0, 30, 0, XSCHECK_CURVE_B},   {0, S235, 1, 2.0, 50, 0, XSCHECK_CURVE_C},
      {1, S235, 1, 2.0, 30, 0, XSCHECK_CURVE_C},   {1, S235, 1, 2.0, 50, 0, XSCHECK_CURVE_D},
      // Angles, hollow sections (curve c as the rule set has it), imported sections.
      {0, S235, 5, 1.0, 10, 1, XSCHECK_CURVE_B},   {0, S235, 5, 1.0, 10, 0, XSCHECK_CURVE_B},
      {0, S235, 7, 1.0, 10, 1, XSCHECK_CURVE_C},   {0, S235, 11, 1.0, 10, 0, XSCHECK_CURVE_C},
      {0, S235, 99, 1.0, 10, 0, XSCHECK_CURVE_UNKNOWN}, {0, S235, 0, 1.0, 10, 1, XSCHECK_CURVE_UNKNOWN},
      {0, S235, 13, 1.0, 10, 1, XSCHECK_CURVE_UNKNOWN},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Xscheck_Buckling_Curve(r.turned, r.grade, r.cls, r.h_b, r.t, r.catalogue), r.curve)
        << r.turned << " " << std::hex << r.grade << std::dec << " " << r.cls << " " << r.h_b << " " << r.t;
  EXPECT_STREQ(Xscheck_Curve_Name(XSCHECK_CURVE_UNKNOWN), "?");
  EXPECT_EQ(Xscheck_Curve_Alpha(XSCHECK_CURVE_UNKNOWN), 0.76);
  EXPECT_EQ(Xscheck_Curve_Alpha(XSCHECK_CURVE_B), 0.34);
  // EN 1993-1-1 6.3.1.2, Table 6.1 / Figure 6.4: chi(1.0, curve b) = 0.5970.
  EXPECT_NEAR(Xscheck_Chi(1.0, 0.34), 0.5970, 5e-5);
  EXPECT_EQ(Xscheck_Chi(0.2, 0.34), 1.0);
}

TEST_F(Resist, FlexuralBucklingOfAFlatBar) {
  // 10 x 1 cm, S235, buckling in the plane (about y): A 10 cm², I 83.33 cm⁴, L 3 m, curve c.
  // Hand: lambda_1 = pi·sqrt(210000/235) = 93.91, i = 2.887 cm, lambda = 300/(93.91·2.887) = 1.1066,
  // phi = 0.5·(1 + 0.49·0.9066 + 1.2245) = 1.3344, chi = 1/(1.3344 + sqrt(1.3344² - 1.2245)) = 0.4808,
  // N_b,Rd = chi·A·f_y/gamma_M1 = 0.4808·235/1.0 = 112.98 kN (EN 1993-1-1 6.3.1.1(3)).
  Flat_Bar(4, XSVALUES_FURTHER_BUCKLING_IN);
  v_.beta_y = 1.0f;
  v_.L_y = 3.0f;
  int status = Check(&kEn, {-50}, &in_, &v_, "", 1.0, 0, 0);
  EXPECT_NE(status & XSCHECK_OPT_BUCKLING_IN, 0);
  EXPECT_NEAR(result_.U_b, 50.0 / 112.98, 2e-4);
  EXPECT_NEAR(result_.U_max, result_.U_b, 1e-12);
  // Tension needs no check: U_b 0 with the requested bit.
  status = Check(&kEn, {50}, &in_, &v_, "", 1.0, 0, 0);
  EXPECT_NE(status & XSCHECK_OPT_BUCKLING_IN, 0);
  EXPECT_EQ(result_.U_b, 0.0);
  // With the set "Deutschland" gamma_M1 = 1.10 divides the buckling resistance, not gamma_M.
  Install_Shipped_Sets();
  Nad_Activate_Set("Deutschland");
  ASSERT_NEAR(Nad_Ec3_Parameters()->part1.gamma_M1, 1.10, 1e-12);
  Check(&kEn, {-50}, &in_, &v_, "", 1.0, 0, 0);
  EXPECT_NEAR(result_.U_b, 50.0 / (112.98 / 1.10), 2e-4);
  EXPECT_NEAR(U_, sv_ / 235.0, 1e-9);  // the resistance check keeps gamma_M = 1.0
}

TEST_F(Resist, AProfileMissingFromTheFileIsNeverPassed) {
  Install_Profil({{"IPE200", {20, 10, 0.56f, 0.85f}}});
  in_ = XsmodelInput{xschecktest::kS235, 0, XSMODEL_BY_NAME, 0};
  EXPECT_EQ(Tsv_Check_Section(1, &in_, &v_, "    NOSUCH", 0), TSV_SECTION_NOT_HANDLED);
  EXPECT_EQ(v_.kind_word, 0);
  Options(&v_, 3, 1, 4, 0);
  FILE* doc = std::tmpfile();
  ASSERT_NE(doc, nullptr);
  const int status = Check(&kEn, {0, 0, 0, 0, 100}, &in_, &v_, "    NOSUCH", 1.0, 0, 1, doc);
  EXPECT_EQ(status, XSCHECK_ST_MODEL_FAILED);
  EXPECT_EQ(status & XSCHECK_ST_UTILISATION, 0);
  EXPECT_EQ(U_, 0.0);
  EXPECT_EQ(result_.class_code, -1);
  EXPECT_NE(Contents(doc).find("Profil nicht bekannt."), std::string::npos);
  std::fclose(doc);
}

}  // namespace
