// Section model build-up: the key of the held section.

#include "sections/xsmodel.h"

namespace {
DwqbModelKey NoSection() {
  DwqbModelKey k = {};
  k.fixed.model_type = XSMODEL_NO_SECTION;
  k.fixed.sign = ' ';
  return k;
}
}  // namespace

DwqbModelKey g_xsmodel_current_key = NoSection();

void Xsmodel_Invalidate(void) { g_xsmodel_current_key.fixed.model_type = XSMODEL_NO_SECTION; }
