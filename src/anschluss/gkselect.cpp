// The component selection of a side and its list.

#include "anschluss/gkselect.h"

#include <cstddef>

#include "anschluss/gktable.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

bool Selected(int mask, int n) { return (mask >> (n - 1)) & 1; }

// The components that apply to the side's beam.
struct Applicable {
  bool c7, c20, c19;
};

Applicable Applies(const JointData* joint, const SideResults* s) {
  Applicable a{};
  const SideMemberBlock& m = s->member;
  if (!m.haunch) {
    a.c7 = true;
  } else if (m.haunch_both_sides) {
    a.c20 = true;
  } else {
    a.c20 = !s->turned;
    a.c7 = s->turned;
  }
  a.c19 = (m.haunch || m.beam_inclined) && joint->weld_method == 1 && !joint->check_welds;
  return a;
}

// The numbers of the components listed in mode 1.
void Write_Number(OliDoc* report, int n, bool* first) {
  Oli_Write_Text(report, "%s %d", *first ? "" : ",", n);
  *first = false;
}

// What the joint itself allows of a component the table puts on the side:
// the column flange of a welded side only without column stiffeners, the
// beam's compression, haunch and weld components by the beam.
bool Allowed(int n, int kind, const Applicable& a, bool column_stiffeners) {
  switch (n) {
    case 4: return kind != SIDE_WELDED || !column_stiffeners;
    case 7: return a.c7;
    case 19: return a.c19;
    case 20: return a.c20;
    default: return true;
  }
}

}  // namespace

int Joint_Check_Component_Selection(const JointData* joint, int side, const CombinationResults* results,
                                    OliDoc* report, int detail) {
  if (!joint || !results || side < 0 || side > 1) return SELECTION_USABLE;
  const ConnectionModel& model = joint->model;
  const ConnectionSide& cs = model.side[side];
  const SideResults* s = &results->side[side];
  const Applicable a = Applies(joint, s);
  const int mask = joint->component_mask;
  const bool splice = model.connection_type == JOINT_BEAM_SPLICE;
  const bool column_stiffeners = model.column.stiffener_count >= 1;
  const int kind = cs.side_kind;

  size_t rows = 0;
  const GkComponent* table = Gk_Components(&rows);
  if (joint->calc_scope == CALC_SCOPE_SELECTED) {
    // A welded splice has nothing to choose; another kind of side is not checked.
    if (kind == SIDE_WELDED && splice) return SELECTION_USABLE;
    const unsigned side_bit = Gk_Side_Bit(kind, splice);
    bool usable = side_bit == 0u;
    for (size_t i = 0; i < rows && !usable; ++i) {
      const GkComponent& row = table[i];
      usable = (row.selectable & side_bit) && Selected(mask, row.n) && Allowed(row.n, kind, a, column_stiffeners);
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
    const bool layer = cs.separation_layer_mode >= 1;
    auto end_plate_tail = [&] {
      Oli_Write_Text(report, " 5");
      if (a.c7) Oli_Write_Text(report, ", 7");
      Oli_Write_Text(report, ", 8");
      Oli_Write_Text(report, ", 10");
      if (joint->include_shear) Oli_Write_Text(report, ", 11, 12");
      if (layer) Oli_Write_Text(report, ", 15");
      if (a.c19) Oli_Write_Text(report, ", 19");
      if (a.c20) Oli_Write_Text(report, ", 20");
    };
    switch (kind) {
      case SIDE_WELDED:
        if (splice) {
          Oli_Write_Text(report, a.c19 ? "╬tGrundkomponenten: 19" : "╬t-");
        } else {
          Oli_Write_Text(report, "╬tGrundkomponenten:");
          if (joint->check_column_web_panel) Oli_Write_Text(report, " 1,");
          Oli_Write_Text(report, " 2, 3,");
          if (!column_stiffeners) Oli_Write_Text(report, " 4,");
          if (a.c7) Oli_Write_Text(report, " 7");
          if (a.c20) Oli_Write_Text(report, " 20");
          if (a.c19) Oli_Write_Text(report, ", 19");
        }
        break;
      case SIDE_FLANGE_ANGLE:
        Oli_Write_Text(report, "╬tGrundkomponenten:");
        if (joint->check_column_web_panel) Oli_Write_Text(report, " 1,");
        Oli_Write_Text(report, " 2, 3, 4, 6, 10");
        if (joint->include_shear) Oli_Write_Text(report, ", 11, 12");
        break;
      case SIDE_END_PLATE:
        Oli_Write_Text(report, "╬tGrundkomponenten:");
        if (!splice) {
          if (joint->check_column_web_panel) Oli_Write_Text(report, " 1,");
          Oli_Write_Text(report, " 2,");
          Oli_Write_Text(report, " 3,");
          Oli_Write_Text(report, " 4,");
        }
        end_plate_tail();
        break;
      default:
        break;
    }
    Oli_Write_Text(report, "\n");
  } else if (joint->calc_scope == CALC_SCOPE_SELECTED) {
    Oli_Write_Text(report, "╬tgewählte Grundkomponente(n): ");
    bool first = true;
    const unsigned side_bit = Gk_Side_Bit(kind, splice);
    for (size_t i = 0; i < rows; ++i) {
      const GkComponent& row = table[i];
      if ((row.listed & side_bit) && Selected(mask, row.n) && Allowed(row.n, kind, a, column_stiffeners))
        Write_Number(report, row.n, &first);
    }
    Oli_Write_Text(report, "\n");
  }
  Oli_Para_Add_Space_Before(0.3);
  return SELECTION_USABLE;
}
