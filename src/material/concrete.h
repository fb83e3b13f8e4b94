#pragma once
// Concrete classes under base plates and around anchors: class names, f_ck,
// mean modulus E_cm and mean tensile strength f_ctm. N/mm², kg/m³.

// Classes 0..29 and 30 ("frei", user-given values); 7 (" C20/25") is the default.
inline constexpr int CONCRETE_CLASS_COUNT = 31;
inline constexpr int CONCRETE_CLASS_FREE = 30;
inline constexpr int CONCRETE_CLASS_DEFAULT = 7;

// flag non-zero: f_ck of the classes 0..29 (0 above); flag 0: the nominal
// strengths of the older classes 0..4 (0 above).
double Stbmat_Concrete_Fck(int flag, int index);

// E_cm for f_ck and density; out, when not null, receives 1.05 E_cm (the
// tangent modulus). Type 4 and negative types: EN 1992-1-1 Table 3.1,
// 22000 (f_cm/10)^0.3 (density/2200)²; the index is read only by the
// tabulated older types.
double Stbmat_Concrete_Ecm(int type, int index, double f_ck, double density, double* out);

// f_ctm for f_ck: 0.30 f_ck^(2/3) below f_ck 54.9, else 2.12 ln(1 + f_cm/10);
// times 0.4 + 0.6 density/2200 below a density of 2001. fallback is returned
// for an index a tabulated type cannot use.
double Stbmat_Concrete_Fctm(int type, int index, double f_ck, double density, double fallback);

// The class name (leading blank), "frei" for 30, "" otherwise. One static
// buffer, overwritten by the next call.
const char* Stbmat_Concrete_Class_Name(int index);
