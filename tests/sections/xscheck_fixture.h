#pragma once
// The set-up of the cross-section check tests: the section-model fixture,
// the check's module settings as a run starts them, and small builders of
// model inputs and value records.

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "sections/dwqbhook.h"
#include "sections/tsv.h"
#include "sections/xscheck.h"
#include "sections/xsresist.h"
#include "sections/xsvalues.h"
#include "xsmodel_fixture.h"

namespace xschecktest {

// S235 of the grade tables (the EN table under EN 1993).
inline constexpr int kS235 = 5;

inline void Reset_Check_Settings() {
  Xscheck_Set_Report_Stream(nullptr);
  Xscheck_Set_Print_Stream(nullptr);
  Xscheck_Set_Keep_Details(0);
  Xscheck_Clear_Kept_Details();
  Xscheck_Set_Symbol_Option(0);
  Xscheck_Set_Alu_C(1.2);
  Xscheck_Set_Eval_Mode(XSCHECK_EVAL_AUTOMATIC);
  Xscheck_Reset_Hooks();
  Dwqb_Set_Hook_Ops(nullptr);
  Dwqb_Drop_Hook_Handle();
}

// Everything written to a temporary stream.
inline std::string Contents(FILE* f) {
  std::string text;
  std::rewind(f);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  return text;
}

class CheckTest : public xstest::SectionModelTest {
 protected:
  void SetUp() override {
    SectionModelTest::SetUp();
    Reset_Check_Settings();
  }
  void TearDown() override {
    Reset_Check_Settings();
    SectionModelTest::TearDown();
  }
  // A parametric shape of S235 with its dimensions d0, d1, ...
  static void Parametric(XsmodelInput* in, XsmodelValues* v, int model_type, std::initializer_list<float> d) {
    *in = XsmodelInput{kS235, 0, model_type, 0};
    *v = XsmodelValues{};
    int i = 0;
    for (const float x : d) v->dims.f[i++] = x;
  }
  // The option words: method, class check, stress checks, further options.
  static void Options(XsmodelValues* v, int method, int class_check, int select, int further) {
    Xsvalues_Set_Option_Word(v, XSVALUES_OPT_METHOD, method);
    Xsvalues_Set_Option_Word(v, XSVALUES_OPT_CLASS_CHECK, class_check);
    Xsvalues_Set_Option_Word(v, XSVALUES_OPT_STRESS_CHECKS, select);
    Xsvalues_Set_Option_Word(v, XSVALUES_OPT_FURTHER, further);
  }
  // The parametric I of IPE 300 dimensions without fillets (cm).
  static void I300(XsmodelInput* in, XsmodelValues* v) { Parametric(in, v, XSMODEL_I, {30, 15, 0.71f, 1.07f}); }
  // Plate-check parameters of a prepared section (angle, centroid and shear centre 0).
  static TsvSectionParams Params_Of(const XsmodelValues& v) {
    TsvPlateModel pm;
    std::memcpy(&pm, v.plate, sizeof pm);
    TsvSectionParams p{};
    p.kind = v.kind_word & TSV_KIND_MASK;
    p.y0 = pm.y0, p.z0 = pm.z0, p.y_o = pm.y_o, p.z_o = pm.z_o, p.b_o = pm.b_o, p.t_o = pm.t_o;
    p.y_u = pm.y_u, p.z_u = pm.z_u, p.b_u = pm.b_u, p.t_u = pm.t_u;
    p.y_s = pm.y_s, p.z_s = pm.z_s, p.h_s = pm.h_s, p.t_s = pm.t_s;
    return p;
  }
  // One check with the outputs kept in the fixture.
  int Check(const XscheckRequest* request, std::initializer_list<double> forces, XsmodelInput* in,
            XsmodelValues* v, const char* name = "", double gamma_M = 1.0, int plastic = 0, int spatial = 1,
            FILE* document = nullptr) {
    double f[8] = {};
    int i = 0;
    for (const double x : forces) f[i++] = x;
    result_ = Xscheck_Result_Template();
    return Xscheck_Check_Section(request, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], in, name, v, gamma_M,
                                 &s1_, &s2_, &tau_, &sv_, &seff_, &mgr_, &ctoo_, &cto_, &U_, plastic, spatial,
                                 document, 0, &result_);
  }
  double s1_ = 0, s2_ = 0, tau_ = 0, sv_ = 0, seff_ = 0, mgr_ = 0, ctoo_ = 0, cto_ = 0, U_ = 0;
  XsCheckResult result_{};
};

}  // namespace xschecktest
