#include "anschluss/gkkeep.h"

#include <algorithm>
#include <cmath>

#include "anschluss/gk02.h"
#include "anschluss/gk07.h"
#include "anschluss/gkcommon.h"
#include "anschluss/gkdriver_parts.h"
#include "anschluss/jointstiff.h"
#include "core/constants.h"
#include "core/runmode.h"
#include "core/textutil.h"
#include "joint/jointcheck.h"
#include "oli/verdict.h"
#include "sections/csvalues.h"
#include "material/dwqbblock.h"

namespace {

unsigned run_number = 1;
int runs_open = 0;
bool keep_on = true;
GkForceLimits limits;

void Next_Run() {
  if (++run_number == 0) run_number = 1;
}

}  // namespace

// Each start and end begins a new number: a run inside a run leaves nothing
// the outer one kept before it, and nothing is kept outside a run, where the
// annex or the edition may change between two calls.
void Gk_Keep_Begin_Run(void) {
  Next_Run();
  ++runs_open;
}

void Gk_Keep_End_Run(void) {
  Next_Run();
  if (runs_open > 0) --runs_open;
}

int Gk_Set_Keep(int on) {
  const int old = keep_on ? 1 : 0;
  keep_on = on != 0;
  return old;
}

unsigned Gk_Keep_Run(void) {
  if (!keep_on || runs_open == 0 || gkdriver::Calc_Hook_Set()) return 0;
  return run_number;
}

GkKeepState Gk_Keep_State(void) {
  GkKeepState s;
  s.edition = g_ec3_edition;
  s.batch_mode = g_batch_mode;
  s.plastic_moduli = g_csclass_plastic_moduli;
  s.footprint_mode = g_csclass_footprint_mode;
  s.plastic_enabled = g_dwqb_plastic_enabled;
  s.thick_moments = g_dwqb_thick_moments;
  s.weld_governs = g_weld_governs;
  s.lever_arm_approximate = g_lever_arm_approximate;
  s.failure_seen = g_oli_failure_seen;
  s.condition_note = g_ec3_condition_note_pending;
  s.validity_note = g_method_validity_note_pending;
  return s;
}

void Gk_Keep_Restore_Flags(const GkKeepState& s) {
  g_weld_governs = s.weld_governs;
  g_lever_arm_approximate = s.lever_arm_approximate;
  g_oli_failure_seen = s.failure_seen;
  g_ec3_condition_note_pending = s.condition_note;
  g_method_validity_note_pending = s.validity_note;
}

void Gk_Keep_Begin_Limits(void) { limits = GkForceLimits{}; }

GkForceLimits Gk_Keep_Limits(void) { return limits; }

// EN 1993-1-1 6.2.8(2): V_Ed enters component 7 only above 0.5 V_pl,Rd.
void Gk_Keep_Observe(const Gk07Record& r) {
  const double V_pl = std::fabs(r.V_Ed) > jc::kTol && r.V_pl_Rd > 0.0 ? r.V_pl_Rd : 0.0;
  limits.V_pl_Rd = limits.shear_seen ? std::min(limits.V_pl_Rd, V_pl) : V_pl;
  limits.shear_seen = true;
}

// EN 1993-1-8 6.2.6.2(2): sigma_com,Ed enters k_wc only above 0.7 f_y,wc.
void Gk_Keep_Observe(const Gk02Record& r) {
  const double limit = 0.7 * r.column_material.yield_strength;
  limits.sigma_limit = limits.web_seen ? std::min(limits.sigma_limit, limit) : limit;
  limits.web_seen = true;
}
