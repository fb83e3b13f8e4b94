#pragma once
// Reinforced-concrete material values of the concrete and reinforcement
// dialogs: concrete classes (normal and lightweight) and reinforcing steels.
// Units kN/m² (12000 is 12 N/mm²), density kg/m³.

#include <cstdint>

inline constexpr int RC_CONCRETE_CLASS_COUNT = 15;  // 0 "C12/15" .. 14 "C100/115"
inline constexpr int RC_REBAR_GRADE_COUNT = 2;      // 0 "BSt 500 (A)", 1 "BSt 500 (B)"

struct RcConcreteGrade {
  char name[56];  // "C12/15" … or "LC12/13" …
  double f_ck;
  double alpha_cc;  // 0.85 normal, 0.80 lightweight
  double eps_c1;    // strain at peak stress of the non-linear law
  double eps_c1u;   // its ultimate strain
  double eps_c2;    // strain limits of the parabola-rectangle law (negative)
  double eps_c2u;
  double n;  // exponent of the parabola
  int32_t lightweight;
  double density;        // 2200 for normal concrete
  int32_t ecm_from_fck;  // 1: E_cm follows f_ck; 0: E_cm is a user value
  double E_cm;
};

struct RcRebarGrade {
  char name[56];
  double f_yk;
  double f_tk;
  double eps_uk;
  double E_s;
};

// Fills the record from class index 0..14; any other index (or a null record)
// leaves it unchanged. The density counts for lightweight concrete only.
void Rc_Concrete_Set_Class(RcConcreteGrade* rec, int index, int lightweight, double density);
// E_cm of normal concrete for f_ck in kN/m².
double Rc_Concrete_Ecm(double f_ck);
// Fills the record from grade index 0 or 1; any other index leaves it unchanged.
void Rc_Rebar_Set_Grade(RcRebarGrade* rec, int index);
