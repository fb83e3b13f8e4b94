// Change callbacks and unit conversions of the connection-element sheets.

#include "ui/elemsheet.h"

#include <cmath>

namespace {

// A value that is no number is taken as the lower limit, so that a field
// never holds one.
double Clamp(double* value, double low, double high, double below) {
  if (!value) return below;
  if (!(*value >= low)) *value = below;
  if (*value > high) *value = high;
  return *value;
}

}  // namespace

double Elemdoc_Clamp_Beta_J(double* value) { return Clamp(value, 0.01, INFINITY, 2.0 / 3.0); }

double Elemdoc_Clamp_Bolt_Rows(double* value) { return Clamp(value, 1.0, 20.0, 1.0); }

double Elemdoc_Clamp_Alpha_M(double* value) { return Clamp(value, 1.0, 2.0, 1.0); }

void Tstub_Comp_To_Sheet_Units(TstubCompressionRecord* tstub) {
  if (tstub) tstub->F_c_Ed *= 0.001;
}

void Tstub_Comp_From_Sheet_Units(TstubCompressionRecord* tstub) {
  if (tstub) tstub->F_c_Ed *= 1000.0;
}
