#pragma once
// Cross-section resistance check of a member section for one set of internal
// forces: stresses at the section's stress points, at most one plastic method
// (DIN 18800-1 interaction formulae, the partial-internal-forces method, the
// strain iteration or the extended method per line) with the elastic checks
// of the rule set as the fallback, the elastic checks (with DIN 18800-1
// elements 747, 749 and 750), the width-to-thickness check of the class the
// utilisation needs, and flexural buckling (EN 1993-1-1 6.3.1).
//
// Forces in kN, moments in kNm, bimoment in kNm²; stresses returned in N/mm².

#include <cstdio>

#include "sections/xscheck.h"

// XscheckOptions: the option word of one check.
inline constexpr int XSCHECK_OPT_INTERACTION = 0x1;
inline constexpr int XSCHECK_OPT_SIGMA = 0x4;
inline constexpr int XSCHECK_OPT_TAU = 0x8;
inline constexpr int XSCHECK_OPT_SIGMA_V = 0x10;
inline constexpr int XSCHECK_OPT_EL747 = 0x20;
inline constexpr int XSCHECK_OPT_EL749 = 0x40;
inline constexpr int XSCHECK_OPT_EL750 = 0x80;
inline constexpr int XSCHECK_OPT_GROUP_A = 0x100;
inline constexpr int XSCHECK_OPT_GROUP_B = 0x200;
inline constexpr int XSCHECK_OPT_FIRE = 0x400;
inline constexpr int XSCHECK_OPT_CLASS = 0x1000;
inline constexpr int XSCHECK_OPT_BUCKLING_IN = 0x10000;
inline constexpr int XSCHECK_OPT_BUCKLING_OUT = 0x20000;
inline constexpr int XSCHECK_OPT_BUCKLING_3 = 0x40000;
inline constexpr int XSCHECK_OPT_BUCKLING = 0x70000;
inline constexpr int XSCHECK_OPT_TSV = 0x100000;
inline constexpr int XSCHECK_OPT_NO_EL755 = 0x200000;
inline constexpr int XSCHECK_OPT_STRAIN_ITERATION = 0x400000;
inline constexpr int XSCHECK_OPT_EXTENDED_TSV = 0x1000000;
inline constexpr int XSCHECK_OPT_ELASTIC_ANY = 0x3FC;
inline constexpr int XSCHECK_OPT_PLASTIC = 0x1 | 0x100000 | 0x400000 | 0x1000000;
// Elastic group of the rule sets.
inline constexpr int XSCHECK_GROUP_EN1993 = 0x10;
inline constexpr int XSCHECK_GROUP_OTHER = 0x3FC;

// XscheckStatus: the status word of one check.
inline constexpr int XSCHECK_ST_STRESSES = 0x100;
inline constexpr int XSCHECK_ST_MODEL = 0x600;
inline constexpr int XSCHECK_ST_UTILISATION = 0x800;
inline constexpr int XSCHECK_ST_CLASS = 0x1000;
inline constexpr int XSCHECK_ST_NO_PLASTIC = 0x2000;
inline constexpr int XSCHECK_ST_PLASTIC = 0x4000;
inline constexpr int XSCHECK_ST_FAILED = 0x8000;
inline constexpr int XSCHECK_ST_MODEL_FAILED = 0x1F008000;
inline constexpr int XSCHECK_ST_METHOD_FAILED = 0x11008000;
inline constexpr int XSCHECK_ST_METHOD_DONE = 0x4800;
inline constexpr int XSCHECK_ST_INTERACTION_PASSED = 0x4F00;
inline constexpr int XSCHECK_ST_INTERACTION_FAILED = 0x11008700;

// Plastic options of the entry: the plastic-plastic level when fully used.
inline constexpr int XSCHECK_PLASTIC_CLASS_1 = 0x4;

int Xscheck_Check_Section(const XscheckRequest* request, double N, double V_y, double V_z, double T_t, double M_y,
                          double M_z, double T_w, double B, const XsmodelInput* input, const char* name,
                          XsmodelValues* values, double gamma_M, double* sigma_1, double* sigma_2, double* tau,
                          double* sigma_v, double* sigma_eff, double* M_gr, double* U_ct_oo, double* U_ct_o,
                          double* U, int plastic_options, int spatial, FILE* document, int document_option,
                          XsCheckResult* result);
int Xscheck_Check_Core(const XscheckRequest* request, double N, double V_y, double V_z, double T_t, double M_y,
                       double M_z, double T_w, double B, const XsmodelInput* input, const char* name,
                       XsmodelValues* values, double gamma_M, double* sigma_1, double* sigma_2, double* tau,
                       double* sigma_v, double* sigma_eff, double* M_gr, double* U_ct_oo, double* U_ct_o, double* U,
                       double gamma_M1, double* U_b, int plastic_options, int spatial, FILE* document,
                       int document_option, XsCheckResult* result);
// Without the result record.
int Xscheck_Check_Section_Plain(const XscheckRequest* request, double N, double V_y, double V_z, double T_t,
                                double M_y, double M_z, double T_w, double B, const XsmodelInput* input,
                                const char* name, XsmodelValues* values, double gamma_M, double* sigma_1,
                                double* sigma_2, double* tau, double* sigma_v, double* sigma_eff, double* M_gr,
                                double* U_ct_oo, double* U_ct_o, double* U, int plastic_options, int spatial,
                                FILE* document, int document_option);
// Seven forces (T_w = 0).
int Xscheck_Check_Section_7(const XscheckRequest* request, double N, double V_y, double V_z, double T_t, double M_y,
                            double M_z, double B, const XsmodelInput* input, const char* name,
                            XsmodelValues* values, double gamma_M, double* sigma_1, double* sigma_2, double* tau,
                            double* sigma_v, double* sigma_eff, double* M_gr, double* U_ct_oo, double* U_ct_o,
                            double* U, int plastic_options, int spatial, FILE* document, int document_option,
                            XsCheckResult* result);

// The buckling factor gamma_M1 the entry passes on: of the active annex set
// (EN 1999 for aluminium), gamma_M itself under DIN 18800.
double Xscheck_Buckling_Factor(const XscheckRequest* request, double gamma_M);

int Xscheck_Derive_Options(const XscheckRequest* request, const XsmodelInput* input, const char* name,
                           const XsmodelValues* values, int spatial);

// Curves of EN 1993-1-1 Table 6.2.
inline constexpr int XSCHECK_CURVE_UNKNOWN = -1;
inline constexpr int XSCHECK_CURVE_A0 = 0;
inline constexpr int XSCHECK_CURVE_A = 1;
inline constexpr int XSCHECK_CURVE_B = 2;
inline constexpr int XSCHECK_CURVE_C = 3;
inline constexpr int XSCHECK_CURVE_D = 4;
int Xscheck_Buckling_Curve(int turned, int grade, int section_class, double h_b, double t, int catalogue);
// Imperfection factor and name of a curve ("?" and 0.76 for -1).
double Xscheck_Curve_Alpha(int curve);
const char* Xscheck_Curve_Name(int curve);
// Reduction factor of EN 1993-1-1 (6.49).
double Xscheck_Chi(double lambda_bar, double alpha);

void Xscheck_Trace(void);
