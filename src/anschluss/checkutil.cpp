#include "anschluss/checkutil.h"

#include <cmath>

#include "anschluss/nchw_checks.h"

namespace {
constexpr double kMarkLimit = -0.001;
double Number_Or_Mark(double u) { return std::isnan(u) ? CHECK_ERROR_MARK : u; }
}  // namespace

int Check_Is_Error_Mark(double u) { return std::isnan(u) || u < kMarkLimit ? 1 : 0; }

void Check_Raise_Utilisation(double* slot, double u) { Nchw_Enter_Utilisation(slot, Number_Or_Mark(u)); }

int Check_Enter_Utilisation(double check_u, SideResults* side, CombinationResults* combination) {
  const double u = Number_Or_Mark(check_u);
  if (side) {
    Nchw_Enter_Utilisation(&side->U, u);
    if (combination) Nchw_Enter_Utilisation(&combination->U, side->U);
  }
  return Check_Is_Error_Mark(u);
}
