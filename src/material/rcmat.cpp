// Reinforced-concrete material values.

#include "material/rcmat.h"

#include <cmath>
#include <cstdio>

namespace {

struct ConcreteClass {
  const char* name;
  const char* lightweight_name;  // empty above LC60/66
  double f_ck;
  double eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

constexpr ConcreteClass kClasses[RC_CONCRETE_CLASS_COUNT] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

struct RebarGrade {
  const char* name;
  double f_yk;
  double k;  // f_tk / f_yk
  double eps_uk;
};

// Ductility classes of EN 1992-1-1 Annex C, Table C.1: A k >= 1.05, eps_uk >= 2.5 %;
// B k >= 1.08, eps_uk >= 5.0 %.
constexpr RebarGrade kRebars[RC_REBAR_GRADE_COUNT] = {
    {"BSt 500 (A)", 500000, 1.05, 0.025},
    {"BSt 500 (B)", 500000, 1.08, 0.05},
};
constexpr double kEs = 200000000;

// Mean strength in N/mm² of f_ck in kN/m².
double Fcm(double f_ck) { return f_ck / 1000.0 + 8.0; }

// 9500 f_cm^(1/3) N/mm² (the tangent modulus of DIN 1045-1) in kN/m², without
// the factor alpha.
double E_c0m(double f_cm) { return 9500000.0 * std::cbrt(f_cm); }

}  // namespace

double Rc_Concrete_Ecm(double f_ck) {
  double f_cm = Fcm(f_ck);
  double alpha = f_ck < 79999.99999999997 ? 0.8 + f_cm / 440.0 : 1.0;
  return E_c0m(f_cm) * alpha;
}

void Rc_Concrete_Set_Class(RcConcreteGrade* rec, int index, int lightweight, double density) {
  if (rec == nullptr || index < 0 || index >= RC_CONCRETE_CLASS_COUNT) return;
  const ConcreteClass& c = kClasses[index];
  rec->lightweight = lightweight ? 1 : 0;
  rec->density = lightweight ? density : 2200.0;
  std::snprintf(rec->name, sizeof rec->name, "%s", lightweight ? c.lightweight_name : c.name);
  rec->f_ck = c.f_ck;
  rec->alpha_cc = lightweight ? 0.80 : 0.85;
  rec->ecm_from_fck = 1;
  rec->eps_c2 = c.eps_c2;
  rec->eps_c2u = c.eps_c2u;
  rec->n = c.n;
  rec->E_cm = Rc_Concrete_Ecm(c.f_ck);
  if (!lightweight) {
    rec->eps_c1 = c.eps_c1;
    rec->eps_c1u = c.eps_c1u;
    return;
  }
  // Peak strain 1.2 f_cm / E_c0m, with the mean strength f_ck + 8 N/mm².
  double f_cm = Fcm(c.f_ck);
  rec->eps_c1 = rec->eps_c1u = -1.2 * f_cm * 1000.0 / E_c0m(f_cm);
  double r = rec->density / 2200.0;
  rec->E_cm *= r * r;
}

void Rc_Rebar_Set_Grade(RcRebarGrade* rec, int index) {
  if (rec == nullptr || index < 0 || index >= RC_REBAR_GRADE_COUNT) return;
  const RebarGrade& g = kRebars[index];
  std::snprintf(rec->name, sizeof rec->name, "%s", g.name);
  rec->f_yk = g.f_yk;
  rec->f_tk = g.f_yk * g.k;
  rec->eps_uk = g.eps_uk;
  rec->E_s = kEs;
}
