#include "joint/jointgeo.h"

#include <algorithm>

namespace {

// A plate dimension below this is not given.
constexpr double kGiven = 0.1;
// A bolt row lies below the top projection of the end plate beyond this.
constexpr double kRowTolerance = 0.001;

struct Out {
  int* present;
  double* v1;
  double* v2;
  double* v3;
  PlateRecord* plate;
};

void Reset(const Out& o) {
  *o.present = 0;
  if (o.v1) *o.v1 = 0.0;
  if (o.v2) *o.v2 = 0.0;
  if (o.v3) *o.v3 = 0.0;
  Plate_Init(o.plate);
}

void Set_Values(const Out& o, double v1, double v2, double v3) {
  if (o.v1) *o.v1 = v1;
  if (o.v2) *o.v2 = v2;
  if (o.v3) *o.v3 = v3;
}

void Default_If_Missing(double* dimension, double value) {
  if (*dimension < kGiven) *dimension = value;
}

// The outstand of the narrower flange beside the web, not below 0.
double Flange_Outstand(const ProfileRecord& p) {
  return std::max(0.0, 0.5 * (std::min(p.b_fo, p.b_fu) - p.t_w));
}

bool Without_Plates(const ConnectionModel* m) {
  return m->connection_type == JOINT_BEAM_SPLICE || (m->connection_type == JOINT_FRAME_CORNER && m->corner_variant == 3);
}

bool Bolted(int side_kind) { return side_kind == SIDE_END_PLATE || side_kind == SIDE_FLANGE_ANGLE; }

// The joint's own tension plate (or head plate of thickness t_k).
void Joint_Plate(const ConnectionModel* m, const Out& o) {
  Plate_Copy(&m->tension_plate, o.plate);
  *o.present = 1;
  Set_Values(o, 0.0, m->tension_plate_weld_flange, m->tension_plate_weld_web);
}

}  // namespace

void Joint_Get_Tension_Plate(const ConnectionModel* m, int side, int flag, int* present, double* value_1,
                             double* value_2, double* value_3, PlateRecord* plate) {
  if (!present || !plate) return;
  Out o{present, value_1, value_2, value_3, plate};
  Reset(o);
  if (!m || side < 0 || side > 1 || Without_Plates(m)) return;
  const ConnectionSide& s = m->side[side];
  const ProfileRecord& beam = s.member.beam_profile;
  const ProfileRecord& model_beam = s.member.connection_section;
  const ProfileRecord& col = m->column.profile;
  int type = m->connection_type;
  int variant = m->corner_variant;
  bool strap_or_head = m->tension_strap_on || m->head_plate_effective;

  if (type == JOINT_FRAME_CORNER && s.side_kind == SIDE_WELDED && !(flag && variant == 1)) {
    Joint_Plate(m, o);
    if (variant == 2) {
      Default_If_Missing(&plate->thickness, col.t_fo);
      Default_If_Missing(&plate->width, col.b_fo);
      Default_If_Missing(&plate->length, model_beam.h - model_beam.t_fo);
    } else {
      Default_If_Missing(&plate->thickness, beam.t_fo);
      Default_If_Missing(&plate->width, beam.b_fo);
      Default_If_Missing(&plate->length, col.h - col.t_fo);
    }
    return;
  }
  if (type == JOINT_FRAME_CORNER && variant == 2 && Bolted(s.side_kind)) {
    if (strap_or_head) {
      Joint_Plate(m, o);
      plate->thickness = m->tension_strap_t;
      Default_If_Missing(&plate->width, beam.b_fo);
      Default_If_Missing(&plate->length, beam.h - beam.t_fo - beam.t_fu);
    } else {
      Joint_Get_Tension_Plate_For_Side(m, side, 0, present, value_1, value_2, value_3, plate);
    }
    return;
  }
  if (type == JOINT_T_JOINT && variant == 2) return;
  if (strap_or_head && !flag) {
    Joint_Plate(m, o);
    plate->thickness = m->tension_strap_t;
    Default_If_Missing(&plate->width, col.b_fu);
    Default_If_Missing(&plate->length, col.h - col.t_fo - col.t_fu);
    return;
  }
  Joint_Get_Tension_Plate_For_Side(m, side, 0, present, value_1, value_2, value_3, plate);
  if ((type == JOINT_FRAME_CORNER || type == JOINT_T_JOINT) && variant == 1) {
    bool row_below_projection =
        s.side_kind == SIDE_END_PLATE && s.bolt_e_top > s.end_plate_overhang_top - kRowTolerance;
    bool welded_t_joint = type == JOINT_T_JOINT && s.side_kind == SIDE_WELDED;
    if (row_below_projection || welded_t_joint) {
      if (value_2) *value_2 = plate->thickness;
      if (value_3) *value_3 = plate->thickness;
    }
  }
}

void Joint_Get_Tension_Plate_For_Side(const ConnectionModel* m, int side, int flag, int* present,
                                      double* value_1, double* value_2, double* value_3, PlateRecord* plate) {
  if (!present || !plate) return;
  Out o{present, value_1, value_2, value_3, plate};
  Reset(o);
  if (!m || side < 0 || side > 1 || Without_Plates(m)) return;
  const ConnectionSide& s = m->side[side];
  const ColumnBlock& c = m->column;
  const ProfileRecord& col = c.profile;
  int type = m->connection_type;
  int variant = m->corner_variant;

  if (type == JOINT_FRAME_CORNER && s.side_kind == SIDE_WELDED && variant == 1 && flag) {
    Joint_Get_Tension_Plate(m, side, 0, present, value_1, value_2, value_3, plate);
    plate->width = 0.5 * (plate->width - col.t_w);
    return;
  }
  if ((type == JOINT_FRAME_CORNER || type == JOINT_T_JOINT) && variant == 2) {
    const SideMemberBlock& b = s.member;
    const ProfileRecord& model_beam = b.connection_section;
    Plate_Copy(&b.stiffener, plate);
    *present = b.stiffener_count > 0;
    Default_If_Missing(&plate->width, Flange_Outstand(b.beam_profile));
    Default_If_Missing(&plate->length, model_beam.h - model_beam.t_fo - model_beam.t_fu);
    Set_Values(o, b.stiffener_cutout, b.stiffener_weld_flange, b.stiffener_weld_web);
    return;
  }
  if (flag && m->head_plate_effective) {
    Joint_Get_Tension_Plate(m, side, 0, present, value_1, value_2, value_3, plate);
    return;
  }
  Plate_Copy(&c.stiffener, plate);
  *present = c.stiffener_count > 0;
  Default_If_Missing(&plate->width, Flange_Outstand(col));
  Default_If_Missing(&plate->length, col.h - col.t_fo - col.t_fu);
  Set_Values(o, c.stiffener_cutout, c.stiffener_weld_flange, c.stiffener_weld_web);
}
