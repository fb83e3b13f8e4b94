// The component selection of a side and its list.

#include "anschluss/gkselect.h"

#include <cstddef>

#include "anschluss/gktable.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

bool Selected(int mask, int n) { return (mask & Gk_Bit(n)) != 0; }

// The numbers of the components listed.
void Write_Number(OliDoc* report, int n, bool* first) {
  Oli_Write_Text(report, "%s %d", *first ? "" : ",", n);
  *first = false;
}

// The components a complete run uses on the side, as the rows name them:
// those named last after the others.
void Write_Complete_List(OliDoc* report, const GkSideView& v) {
  size_t rows = 0;
  const GkComponent* table = Gk_Components(&rows);
  const unsigned side_bit = Gk_Side_Bit(v.kind, v.splice);
  if (side_bit == 0u) return;
  bool first = true;
  for (bool last : {false, true})
    for (size_t i = 0; i < rows; ++i) {
      const GkComponent& row = table[i];
      if (!(row.named & side_bit) || ((row.named_last & side_bit) != 0u) != last || !Gk_Applies(row, v)) continue;
      if (first) Oli_Write_Text(report, "╬tGrundkomponenten:");
      Write_Number(report, row.n, &first);
    }
  if (first) Oli_Write_Text(report, "╬t-");
}

}  // namespace

int Joint_Check_Component_Selection(const JointData* joint, int side, const CombinationResults* results,
                                    OliDoc* report, int detail) {
  if (!joint || !results || side < 0 || side > 1) return SELECTION_USABLE;
  const ConnectionModel& model = joint->model;
  const ConnectionSide& cs = model.side[side];
  const SideResults* s = &results->side[side];
  const int mask = joint->component_mask;
  const bool splice = model.connection_type == JOINT_BEAM_SPLICE;
  const int kind = cs.side_kind;
  const GkSideView view{joint, side, s, kind, splice};
  // What the joint's construction does not have is not counted as chosen.
  auto chosen = [&](const GkComponent& row) { return Selected(mask, row.n) && (!row.built || row.built(view)); };

  size_t rows = 0;
  const GkComponent* table = Gk_Components(&rows);
  if (joint->calc_scope == CALC_SCOPE_SELECTED) {
    // A welded splice has nothing to choose; another kind of side is not checked.
    if (kind == SIDE_WELDED && splice) return SELECTION_USABLE;
    const unsigned side_bit = Gk_Side_Bit(kind, splice);
    bool usable = side_bit == 0u;
    for (size_t i = 0; i < rows && !usable; ++i) {
      const GkComponent& row = table[i];
      usable = (row.selectable & side_bit) && chosen(row);
    }
    if (!usable) {
      if (report) {
        Oli_Write_Text(report, "%s╬HZur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n",
                       g_oli_line_prefix);
        Oli_Write_Text(report, "%s╬HDie Berechnung kann nicht durchgeführt werden %s\n", g_oli_line_prefix,
                       Verdict_Note_Mark());
        Oli_Para_Add_Space_Before(0.3);
      }
      return SELECTION_NOT_USABLE;
    }
  }
  if (!report || detail < 2) return SELECTION_USABLE;

  const char* p = g_oli_line_prefix;
  switch (kind) {
    case SIDE_WELDED:
      if (splice)
        Oli_Write_Text(report, "%s%sGeschweißter Trägerstoß:╬r  ", p, "");
      else
        Oli_Write_Text(report, "%s%sGeschweißter Trägeranschluss:╬r  ", p, "");
      break;
    case SIDE_END_PLATE:
      if (splice)
        Oli_Write_Text(report, "%s%sTrägerstoß mit Stirnblech:╬r  ", p, "");
      else
        Oli_Write_Text(report, "%s%sStirnblechanschluss:╬r  ", p, "");
      break;
    case SIDE_FLANGE_ANGLE:
      Oli_Write_Text(report, "%s%sAnschluss mit Flanschwinkeln:╬r  ", p, "");
      break;
    default:
      break;
  }
  if (joint->calc_scope == CALC_SCOPE_COMPLETE) {
    Write_Complete_List(report, view);
    Oli_Write_Text(report, "\n");
  } else if (joint->calc_scope == CALC_SCOPE_SELECTED) {
    Oli_Write_Text(report, "╬tgewählte Grundkomponente(n): ");
    bool first = true;
    const unsigned side_bit = Gk_Side_Bit(kind, splice);
    for (size_t i = 0; i < rows; ++i) {
      const GkComponent& row = table[i];
      if ((row.listed & side_bit) && chosen(row))
        Write_Number(report, row.n, &first);
    }
    Oli_Write_Text(report, "\n");
  }
  Oli_Para_Add_Space_Before(0.3);
  return SELECTION_USABLE;
}
