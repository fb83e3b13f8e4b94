#include "anschluss/nchw_frame.h"

#include "joint/jointdefaults.h"
#include "nad/nad.h"
#include "nad/nadnorm.h"
#include "oli/oliprops.h"
#include "oli/olipara.h"
#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"

namespace {

// Index of EN 1993-1-8 among the standards.
constexpr unsigned kStandardEn1993_1_8 = 13;
constexpr double kSpaceCm = 0.3;

}  // namespace

const char* Nchw_Printout_Title(const JointData* joint) {
  if (!joint) return "";
  if (CurOb_Application_Number() == APP_THERMAL) return "Biegestoß mit thermischer Trennschicht";
  const ConnectionModel& m = joint->model;
  switch (m.connection_type) {
    case JOINT_BEAM_SPLICE:
      return m.side[0].side_kind == SIDE_SPLICE_PLATES ? "Biegesteifer Laschenstoß" : "Biegesteifer Trägerstoß";
    case JOINT_FRAME_CORNER: return "Rahmenecke";
    case JOINT_T_JOINT: return "T-Verbindung";
    default: return "Biegesteifer Trägeranschluss";
  }
}

void Nchw_Print_Head(const JointData* joint, OliDoc* doc) {
  if (!joint || !doc) return;
  OLI_setFlags(doc, NCHW_RUN_LAYOUT_FLAGS);
  Oli_Write_Text(doc, "%s", Nchw_Printout_Title(joint));
  Oli_Write_Text(doc, "  ╬S%s, NA: %s", Nad_Standard_Name(kStandardEn1993_1_8, 1, 0), Nad_Active_Display_Name());
  Oli_Write_Text(doc, "\n");
  const char* remarks = joint->print_control.remarks;
  if (remarks && *remarks) {
    Oli_Para_Add_Space_Before(kSpaceCm);
    Oliprops_Print_Remarks(doc, remarks);
  }
}
