#include "anschluss/nchw_anschluss.h"

#include <cstdio>

#include "anschluss/nchw_frame.h"
#include "core/codepage.h"
#include "nad/nad.h"
#include "oli/verdict.h"

namespace {

int s_note_told = 0;

}  // namespace

void Nchw_Run_Calculation(JointData* joint, OliDoc* doc) {
  if (!joint) return;
  // The standard's name follows the position's edition.
  Set_Ec3_Edition(joint->ec3_edition);
  Nchw_Print_Head(joint, doc);
  Verdict_Write_Note_Line(doc, NCHW_DESIGN_NOT_BUILT);
  if (!s_note_told) {
    std::fprintf(stderr, "jointcalc: %s\n", Cp850_To_Utf8(NCHW_DESIGN_NOT_BUILT).c_str());
    s_note_told = 1;
  }
}
