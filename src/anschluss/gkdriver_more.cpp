// The component driver: the components that are not computed in this
// version yet.

#include "anschluss/gkdriver_parts.h"
#include "anschluss/gkname.h"
#include "oli/verdict.h"

namespace gkdriver {

namespace {

// A component whose module is not part of this version: the line that says
// so with the component's name, no mask bit.
int Not_Available(const Call& c) {
  Verdict_Write_Not_Calculated(c.report, Gk_Component_Name(c.n, 1));
  return GK_COMPONENT_FAILED;
}

}  // namespace

int Component_6(Call& c) { return Not_Available(c); }

}  // namespace gkdriver
