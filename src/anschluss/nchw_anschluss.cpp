#include "anschluss/nchw_anschluss.h"

#include <cstdio>

#include "anschluss/nchw_frame.h"
#include "anschluss/nchw_results.h"
#include "core/codepage.h"
#include "core/runmode.h"
#include "joint/jointcheck.h"
#include "joint/jointforces.h"
#include "joint/jointparams.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"

JointData g_joint_work;

namespace {

constexpr double kSpace = 0.3;  // cm between the blocks of the run

int s_note_told = 0;

// The working copy's results mode: the tabular and governing-combination
// modes compute as "standard", the extended mode as "detailed".
int Working_Results_Mode(int mode) {
  if (mode == 3 || mode == 4) return 1;
  if (mode == 5) return 2;
  return mode;
}

}  // namespace

void Nchw_Run_Calculation(JointData* joint, OliDoc* doc) {
  if (!joint) return;
  // The standard's name follows the position's edition.
  Set_Ec3_Edition(joint->ec3_edition);
  g_ec3_condition_note_pending = 0;
  g_method_validity_note_pending = 0;
  const int corner_geometry = Joint_Frame_Corner_Geometry(&joint->model);
  Check_Connection_Data(&joint->model, corner_geometry, nullptr, 0, 0);

  // The caller's result blocks, then the working copy with blocks of its own.
  Nchw_Alloc_Combination_Results(joint);
  JointData& work = g_joint_work;
  Copy_Joint_Data(joint, &work);
  const int mode = Working_Results_Mode(joint->print_control.detail_mode);

  int parameters_failed = 0;
  if (doc) {
    Nchw_Print_Head(joint, doc);
    Nchw_Print_Input_Record(joint, &work, doc, mode, &parameters_failed);
  }
  const int data_failed = Check_Connection_Data(&work.model, corner_geometry, doc, mode, !g_batch_mode);
  if (data_failed || parameters_failed) {
    OLI_setYPositionCM(doc, OLI_YPOS_MOVE, kSpace);
    Oli_Write_Text(doc, "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n",
                   g_oli_line_prefix, Verdict_Color_Red(), Verdict_Color_Reset());
    OLI_setYPositionCM(doc, OLI_YPOS_MOVE, kSpace);
    Nchw_Print_Closing_Sections(&work, doc);
    return;
  }
  Verdict_Write_Note_Line(doc, NCHW_DESIGN_NOT_BUILT);
  if (!s_note_told) {
    std::fprintf(stderr, "jointcalc: %s\n", Cp850_To_Utf8(NCHW_DESIGN_NOT_BUILT).c_str());
    s_note_told = 1;
  }
  Nchw_Print_Closing_Sections(&work, doc);
}
