#include "anschluss/checkutil.h"

#include <cmath>

// Stands in until the calculation run defines the level; its definition
// takes precedence at link time.
__attribute__((weak)) int g_check_heading_number = 2;

namespace {
constexpr double kMarkLimit = -0.001;
}  // namespace

int Check_Is_Error_Mark(double u) { return std::isnan(u) || u < kMarkLimit ? 1 : 0; }

void Check_Raise_Utilisation(double* slot, double u) {
  if (!slot || Check_Is_Error_Mark(*slot)) return;
  if (Check_Is_Error_Mark(u)) {
    *slot = std::isnan(u) ? CHECK_ERROR_MARK : u;
    return;
  }
  if (u > *slot) *slot = u;
}

int Check_Enter_Utilisation(double check_u, SideResults* side, CombinationResults* combination) {
  if (!side) return Check_Is_Error_Mark(check_u);
  if (Check_Is_Error_Mark(check_u)) {
    side->U = std::isnan(check_u) ? CHECK_ERROR_MARK : check_u;
    if (combination) combination->U = side->U;
    return 1;
  }
  if (!Check_Is_Error_Mark(side->U) && check_u > side->U) side->U = check_u;
  if (combination) {
    if (Check_Is_Error_Mark(side->U))
      combination->U = side->U;
    else if (!Check_Is_Error_Mark(combination->U) && side->U > combination->U)
      combination->U = side->U;
  }
  return 0;
}
