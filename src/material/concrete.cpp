// Concrete classes and concrete values.

#include "material/concrete.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kNames[CONCRETE_CLASS_COUNT - 1] = {
    " B15",      " B25",      " B35",      " B45",      " B55",      " C12/15",   " C16/20",
    " C20/25",   " C25/30",   " C30/37",   " C35/45",   " C40/50",   " C45/55",   " C50/60",
    " C55/67",   " C60/75",   " C70/85",   " C80/95",   " C90/105",  " C100/115", " Ö-B15",
    " Ö-B20",    " Ö-B25",    " Ö-B30",    " Ö-C30/37", " Ö-B40",    " Ö-C35/45", " Ö-B50",
    " Ö-C45/55", " Ö-B60",
};

constexpr double kFck[CONCRETE_CLASS_COUNT - 1] = {
    12, 20, 28, 33, 36,                                                      // B15 .. B55
    12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100,             // C12/15 .. C100/115
    11.3, 15, 18.8, 22.5, 27.8, 30, 33.8, 37.5, 41.3, 45,                    // Austrian classes
};

// The older classes B15 .. B55: nominal strengths and their tabulated moduli.
constexpr int kOlderCount = 5;
constexpr double kFckNominal[kOlderCount] = {15, 25, 35, 45, 55};
constexpr double kEcmOlder[kOlderCount] = {26000, 30000, 34000, 37000, 39000};

char s_name[16];

double Fcm(double f_ck) { return f_ck >= 12.0 ? f_ck + 8.0 : f_ck; }

double Density_Squared(double density) {
  double r = density / 2200.0;
  return r * r;
}

bool Older_Index(int index) { return index >= 0 && index < kOlderCount; }

}  // namespace

double Stbmat_Concrete_Fck(int flag, int index) {
  if (index < 0) return 0.0;
  if (flag != 0) return index < CONCRETE_CLASS_FREE ? kFck[index] : 0.0;
  return index < kOlderCount ? kFckNominal[index] : 0.0;
}

double Stbmat_Concrete_Ecm(int type, int index, double f_ck, double density, double* out) {
  double f_cm = Fcm(f_ck);
  double e_cm;
  if ((type == 1 || type == 2) && f_cm > 0) {
    // DIN 1045-1: E_c0m = 9500 f_cm^(1/3); type 1 is the secant modulus alpha E_c0m.
    e_cm = 9500.0 * std::cbrt(f_cm) * Density_Squared(density);
    if (type == 1) {
      double alpha = 0.8 + f_cm / 440.0;
      if (alpha > 1.0) alpha = 1.0;
      e_cm *= alpha;
    }
  } else if (type == 0 && Older_Index(index)) {
    e_cm = kEcmOlder[index];
  } else {
    e_cm = f_cm > 0 ? 22000.0 * std::pow(f_cm / 10.0, 0.3) * Density_Squared(density) : 0.0;
  }
  if (out != nullptr) *out = 1.05 * e_cm;
  return e_cm;
}

double Stbmat_Concrete_Fctm(int type, int index, double f_ck, double density, double fallback) {
  double f_ctm;
  if (type == 0) {
    if (!Older_Index(index)) return fallback;
    f_ctm = 0.25 * std::pow(kFckNominal[index], 2.0 / 3.0);
  } else if (type == 3 && index < 0) {
    return fallback;
  } else if (f_ck <= 0) {
    f_ctm = 0.0;
  } else if (f_ck < 54.9) {
    f_ctm = 0.30 * std::pow(f_ck, 2.0 / 3.0);
  } else {
    f_ctm = 2.12 * std::log(1.0 + (f_ck + 8.0) / 10.0);
  }
  if (density < 2001.0) f_ctm *= 0.4 + density * 0.00027272727272727274;  // 0.4 + 0.6 density/2200
  return f_ctm;
}

const char* Stbmat_Concrete_Class_Name(int index) {
  const char* name = "";
  if (index >= 0 && index < CONCRETE_CLASS_FREE)
    name = kNames[index];
  else if (index == CONCRETE_CLASS_FREE)
    name = "frei";
  std::snprintf(s_name, sizeof s_name, "%s", name);
  return s_name;
}
