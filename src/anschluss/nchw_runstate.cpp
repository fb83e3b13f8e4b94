#include "anschluss/nchw_runstate.h"

#include "anschluss/gkdriver.h"
#include "anschluss/jointstiff.h"
#include "anschluss/jointsum.h"
#include "anschluss/nchw_frame.h"
#include "joint/jointcheck.h"
#include "nad/nad.h"
#include "oli/verdict.h"

NchwRunState g_nchw_run;

// z_eq of a side is asked for by the resistances, the checks and the
// stiffness of each combination, and the components it is formed from are
// often those of the combination before: it is kept for the run, with what
// it was formed from.
NchwRunScope::LeverArms::LeverArms() { Joint_Keep_Lever_Arm_Begin(); }
NchwRunScope::LeverArms::~LeverArms() { Joint_Keep_Lever_Arm_End(); }

NchwRunScope::NchwRunScope(int ec3_edition) {
  NchwRunState& s = g_nchw_run;
  s.checked_nothing = 0;
  s.second_kind = 0;
  s.second_beta = 0.0;
  // A run refused at its input builds no second model: an earlier
  // position's must not stand for this one's.
  Free_Joint_Data(&s.mirror);
  Nchw_Clear_Combination_Block(&s.mirror_block);
  s.models.ready = false;
  s.cut_forces = CutForces{};
  Verdict_Begin_Run();
  Joint_Reset_Run_Flags();
  g_ec3_condition_note_pending = 0;
  g_method_validity_note_pending = 0;
  g_check_heading_number = NCHW_START_LEVEL;
  Set_Ec3_Edition(ec3_edition);
}

// The heading level is the one piece of the run's state the printouts after
// it share: it goes back to the start level however the run ended.
NchwRunScope::~NchwRunScope() { g_check_heading_number = NCHW_START_LEVEL; }
