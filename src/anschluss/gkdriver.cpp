// The component driver: its frame, the shared steps, and the column-web
// components 1 (web panel in shear), 2 (transverse compression) and 3
// (transverse tension).

#include "anschluss/gkdriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "anschluss/colstiff.h"
#include "anschluss/gk01.h"
#include "anschluss/gk02.h"
#include "anschluss/gk03.h"
#include "anschluss/gkdriver_parts.h"
#include "anschluss/gktable.h"
#include "anschluss/jointgroups.h"
#include "anschluss/gkname.h"
#include "anschluss/gksketch.h"
#include "anschluss/jointprelim.h"
#include "anschluss/jointstiff.h"
#include "anschluss/nchw_checks.h"
#include "core/codepage.h"
#include "core/textutil.h"
#include "joint/jointgeo.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"

int g_check_heading_number = 1;

namespace {

GkCalcHook calc_hook = nullptr;

constexpr double kSqrt2 = 1.4142135623730951;

}  // namespace

GkCalcHook Gk_Set_Calc_Hook(GkCalcHook hook) {
  GkCalcHook old = calc_hook;
  calc_hook = hook;
  return old;
}

namespace gkdriver {

int Rows(const Call& c, bool tension_rows) {
  switch (c.cs->side_kind) {
    case SIDE_END_PLATE:
      if (tension_rows && c.S->tension_rows >= 1) return c.S->tension_rows;
      return c.model->rows_individually ? c.S->individual_rows : c.S->combined_rows;
    case SIDE_FLANGE_ANGLE:
      return 1;
    default:
      return 0;
  }
}

bool Row_In_Upper_Projection(const SideResults& s) { return s.e_o < s.h_po; }
bool Row_In_Lower_Projection(const SideResults& s) { return s.e_u < s.h_pu; }

bool Too_Many_Rows(const Call& c, int rows) {
  if (rows <= RESULT_ROWS) return false;
  Verdict_Write_Data_Check_Error(c.report, "(Anzahl Schraubenreihen)");
  return true;
}

bool Bad_Bolts_Per_Row(const Call& c) {
  if (c.cs->bolts_per_row == 2 || c.cs->bolts_per_row == 4) return false;
  Verdict_Write_Data_Check_Error(c.report, "(Anzahl Schrauben je Reihe)");
  return true;
}

namespace {

template <class R>
void Sketch_Step(const Call& c, const R& r) {
  if (!c.report || !c.sketches) return;
  Oli_End_Text_Block(c.report);
  Gksketch_Driver_Frame(r, c.report, c.splice);
}

}  // namespace

void Sketch(const Call& c, const Gk01Record& r) { Sketch_Step(c, r); }
// An end plate stiffened by the flange stiffeners disperses over 2·t_p.
void Sketch(const Call& c, const Gk02Record& r) {
  if (!(c.cs->side_kind == SIDE_END_PLATE && c.C->flange_stiffeners_effective)) return Sketch_Step(c, r);
  Gk02Record drawn = r;
  drawn.s_p = 2.0 * c.cs->end_plate.thickness;
  Sketch_Step(c, drawn);
}
void Sketch(const Call& c, const Gk03Record& r) { Sketch_Step(c, r); }
// The sketch tells welded sides, end plates and cleats apart by the side kind.
void Sketch(const Call& c, const Gk04Record& r) {
  Gk04Record drawn = r;
  drawn.connection_kind = c.cs->side_kind;
  Sketch_Step(c, drawn);
}
void Sketch(const Call& c, const Gk05Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk06Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk07Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk08Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk09Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk10Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk11Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk12Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk15Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk19Record& r) { Sketch_Step(c, r); }
void Sketch(const Call& c, const Gk20Record& r) { Sketch_Step(c, r); }

bool Calc_Hook_Set() { return calc_hook != nullptr; }

void Before_Calc(int n, void* record) {
  if (calc_hook) calc_hook(n, GK_HOOK_BEFORE_CALC, record);
}

void After_Calc(int n, void* record) {
  if (calc_hook) calc_hook(n, GK_HOOK_AFTER_CALC, record);
}

int Prepare_Failed(const Call& c) {
  Verdict_Write_Data_Check_Error(c.report, "");
  return GK_COMPONENT_FAILED;
}

bool Full_Penetration(const WeldGeometry& w) { return w.kind == WELD_BUTT && w.full_penetration; }

void Indent(const Call& c, double cm) {
  if (c.report) Oli_Para_Set_Left_Indent(Oli_Para_Get_Left_Indent() + cm);
}

const ProfileRecord& Column(const Call& c) { return c.model->column.profile; }
const ProfileRecord& Beam(const Call& c) { return c.S->member.connection_section; }
const ProfileRecord& Member(const Call& c) { return c.S->member.beam_profile; }

double Flange_Throat(const WeldGeometry& w, double t) { return Full_Penetration(w) ? t : w.throat; }

bool Uniform_Four_Bolt(const Call& c, int rows) {
  if (c.cs->bolts_per_row != 4) return false;
  int layout = -1;
  for (int i = 0; i < rows && i < RESULT_ROWS; ++i) {
    if (c.S->tension_bolts_row[i] == 0) continue;
    if (c.S->tension_bolts_row[i] != 2) return false;
    if (layout < 0) layout = c.S->row_layout[i];
    if (c.S->row_layout[i] != layout) return false;
  }
  return true;
}

bool Column_Flange_Weaker(const Call& c, bool ultimate) {
  if (c.splice) return false;
  const PlateRecord& ep = c.cs->end_plate;
  const ProfileRecord& col = Column(c);
  const double f_p = ultimate ? ep.material.tensile_strength : ep.material.yield_strength;
  const double f_c = ultimate ? col.material.tensile_strength : col.material.yield_strength;
  return ep.thickness * f_p >= col.t_fu * f_c;
}

int Largest_Row_Bolts(const Call& c, int rows) {
  int n = 0;
  for (int i = 0; i < rows && i < RESULT_ROWS; ++i) n = std::max(n, c.S->tension_bolts_row[i]);
  return n;
}

namespace {

// The shear area of components 1 to 3.
double Column_Shear_Area(const Call& c) {
  const ProfileRecord& col = Column(c);
  if (!c.rules_2025) return col.A_vz;
  return col.rolled ? col.t_w * col.h : col.t_w * (col.h - col.t_fo - col.t_fu);
}

// The axis distance of the column stiffeners bounding the panel, over the
// inclination of a frame corner's beam where the stiffeners do not follow it.
double Stiffener_Position(const Call& c) {
  const ColumnBlock& col = c.model->column;
  const double d_st = col.stiffener_spacing;
  if (c.corner_variant && c.S->member.beam_inclined) {
    if (col.stiffener_allowance_on && !c.S->member.haunch && !c.S->turned) {
      const ProfileRecord& m = c.S->member.beam_profile;
      return m.h - 0.5 * (m.t_fo + m.t_fu);
    }
    const double a = c.S->member.beam_angle * kDeg;
    const ProfileRecord& p = col.profile;
    return d_st + 0.5 * (p.t_fo + p.t_fu - p.h) * std::fabs(std::tan(a)) - p.t_fu * std::tan(a);
  }
  return d_st;
}

// The head plate of a frame corner that acts as the stiffener (2025 rules).
bool Head_Plate_Acts(const Call& c) {
  return !c.C->flange_stiffeners_effective && c.model->connection_type == JOINT_FRAME_CORNER &&
         c.cs->side_kind == SIDE_END_PLATE && c.model->head_plate_effective && c.model->tension_strap_t > 0.01 &&
         c.rules_2025;
}

void Column_Web_Plate(const Call& c, int* present, PlateRecord* plate) {
  *present = 0;
  if (c.model->column.web_plate_count > 0)
    Joint_Get_Web_Plate(c.model, c.side, c.S->turned, present, c.model->column.web_plate_weld, plate, 0);
}

// The lever arm h_r of a bolted side for the 2025 rules of component 1.
double Lever_Arm_h_r(const Call& c) {
  const SideResults& s = *c.S;
  if (s.flange_force_case == 1) {
    const double h_r = c.model->column.stiffener_spacing;
    if (c.report && c.detail >= 2 && h_r > kTol)
      Oli_Write_Text(c.report, "%sDruckverbindung: h╬\\r╬r = d╬\\st╬r = %.1lf mm\n", g_oli_line_prefix, h_r);
    return h_r;
  }
  const int rows = Rows(c, true);
  if (rows < 1) return 0.0;
  g_lever_arm_approximate = 1;
  const double z = Joint_Inner_Lever_Arm(c.model, c.side, c.S, nullptr, nullptr, nullptr, 0);
  g_lever_arm_approximate = 0;
  const double p_1 = s.row_pitch[0], p_2 = s.row_pitch[1];
  const bool upper = Row_In_Upper_Projection(s);
  if (rows >= 4) return upper ? z - 0.5 * (p_1 + p_2) : z - 0.5 * p_1;
  if (rows == 3) return z - 0.5 * p_1;
  if (rows == 2) return upper ? z - 0.5 * p_1 : z;
  return z;
}

// s_p of EN 1993-1-8 (6.11): dispersion through the end plate below (above)
// the flange weld a over the projection h; phi the angle of an inclined or
// haunched flange (degrees), negative when straight. a becomes the throat
// the record takes.
double End_Plate_Dispersion(double t_p, double h, double phi_deg, bool sloped, double* a) {
  double b;
  if (!sloped) {
    if (h < *a * kSqrt2) *a = 0.5 * (*a + 0.7071067811865475 * h);
    b = *a * kSqrt2;
  } else {
    const double phi = phi_deg * kDeg;
    const double a_1 = *a / std::cos(0.5 * (phi + 0.5 * kPi));
    const double a_2 = *a / std::cos(0.5 * (0.5 * kPi - phi));
    *a = (a_2 + std::min(a_1, h)) * 0.35355339059327373;
    b = *a * kSqrt2;
  }
  return t_p + std::min(t_p, h - b);
}

// The distance of the flange from the column end in a turned model.
double Turned_Distance(const Call& c, bool lower) {
  const bool applies = lower ? c.S->turned != 0 : c.S->turned == 0;
  if (!applies) return 0.0;
  const ColumnBlock& col = c.model->column;
  const double offset = c.side == 0 ? col.flange_offset_right : col.flange_offset_left;
  switch (c.cs->side_kind) {
    case SIDE_WELDED:
      return offset;
    case SIDE_END_PLATE:
    case SIDE_SPLICE_PLATES:
      return std::max(0.0, offset + c.S->h_po - c.S->e_o);
    default:
      return 0.0;
  }
}

// The stiffener at the flange of a two-sided joint: the first of the
// cumulative lengths to the next stiffeners within 3·t_s of the flange.
void Two_Sided_Stiffener(const Call& c, int* stiffeners, double* position) {
  const ColumnBlock& col = c.model->column;
  double t_s = col.stiffener.thickness;
  double L[4];
  const int k = Joint_Column_Stiffener_Spacing(&col, &Beam(c), c.side, c.S->turned, &t_s, L, nullptr);
  *stiffeners = 0;
  *position = 0.0;
  if (k < 2) return;
  const double target = Beam(c).h + 0.5 * Beam(c).t_fo;
  double sum = 0.0;
  for (int i = 0; i < k - 1 && i < 4; ++i) {
    sum += L[i];
    if (std::fabs(sum - target) <= 3.0 * t_s) {
      *stiffeners = 1;
      *position = sum;
      return;
    }
  }
  *position = sum;
}

}  // namespace

// Component 1, the column web panel in shear.
int Component_1(Call& c) {
  OliDoc* report = c.report;
  const char* p = g_oli_line_prefix;
  const ProfileRecord& col = Column(c);
  auto not_applicable_line = [&] {
    if (c.joint->check_shear_panel)
      Oli_Write_Text(report, "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n", p,
                     Verdict_Note_Mark());
    else
      Verdict_Write_Error_Line(report, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)");
  };
  if (c.model->sides == SIDES_BOTH) {
    const double h_0 = c.results->side[0].member.connection_section.h;
    const double h_1 = c.results->side[1].member.connection_section.h;
    if (std::fabs(h_0 - h_1) > 0.1 * col.h) {
      if (report) {
        Oli_Write_Text(report,
                       "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden (Trägerhöhen "
                       "unterschiedlich).\n",
                       p);
        not_applicable_line();
      }
      return GK_COMPONENT_DONE;
    }
  }
  const ColumnBlock& column = c.model->column;
  if (column.stiffener_count == 2 || column.diagonal_stiffener_on) {
    if (report) {
      Oli_Write_Text(report, "%sKraftübertragung durch Diagonalsteifen  ê  ", p);
      Nchw_Print_Component_Not_Required(report);
      if (c.detail >= 1) {
        Oli_Write_Text(report, "%sAnforderungen an die Steifen: ", p);
        if (c.joint->check_web_stiffeners)
          Oli_Write_Text(report, "s. Nachweis der Stegsteifen\n");
        else
          Oli_Write_Text(report, "Nachweis der Stegsteifen erforderlich %s\n", Verdict_Note_Mark());
      }
    }
    return GK_COMPONENT_DONE;
  }

  Gk01Record r;
  Gk01_Init_Record(&r);
  const PartialFactorRecord& g = c.joint->partial_factors;
  r.factors_from_annex = 0;
  r.gamma_M0 = g.gamma_M0;
  r.gamma_M2 = g.gamma_M2;
  r.d_c = col.d_w;
  r.t_wc = col.t_w;
  r.t_fc = 0.5 * (col.t_fo + col.t_fu);
  r.b_fc = 0.5 * (col.b_fo + col.b_fu);
  r.A_vc = Column_Shear_Area(c);
  Material_Copy(&col.material, &r.column_material);
  if (c.C->flange_stiffeners_effective) {
    int present = 0;
    Joint_Get_Tension_Plate_For_Side(c.model, c.side, c.S->turned, &present, nullptr, nullptr, nullptr, &r.stiffener);
    r.stiffeners = present;
    r.d_st = Stiffener_Position(c);
  } else if (Head_Plate_Acts(c)) {
    r.stiffeners = 1;
    Plate_Init(&r.stiffener);
    Material_Copy(&col.material, &r.stiffener.material);
    r.stiffener.thickness = c.model->tension_strap_t;
    r.stiffener.width = 0.2;
    r.stiffener.length = 0.0;
    r.d_st = Stiffener_Position(c);
    r.stiffener_zone = c.S->turned ? -1 : c.cs->side_kind;
  }
  Column_Web_Plate(c, &r.n_wp, &r.web_plate);
  r.a_s = column.web_plate_weld;
  if (r.a_s > kTol) {
    r.weld_check = c.model->local_weld_resistance;
    r.weld_method = c.joint->weld_method;
  }
  r.profiles_given = 0;
  if (c.rules_2025) {
    r.bolted = c.cs->side_kind >= SIDE_END_PLATE;
    r.two_sided = c.model->sides == SIDES_BOTH;
  }
  const ProfileRecord& b = Beam(c);
  r.f_yb = b.material.yield_strength;
  r.t_fb = 0.5 * (b.t_fo + b.t_fu);
  r.b_fb = 0.5 * (b.b_fo + b.b_fu);
  r.h_b = b.h;
  r.h_c = col.h;
  if (c.rules_2025 && r.bolted) r.h_r = Lever_Arm_h_r(c);
  if (c.filler) {
    r.filler_rule = 1;
    r.filler_given = 1;
    r.f_u_fm = c.model->filler_metal_fu;
  }
  const GkStepResult step = Prepare_And_Calc(
      c, r, true, [&] { return Gk01_Prepare_Input(&r, report, c.additional_info, 0); },
      [&] {
        Before_Calc(1, &r);
        const int calculated = Gk01_Calc_Resistance(&r, report, c.detail);
        After_Calc(1, &r);
        return calculated;
      });
  if (step.prepared) return Prepare_Failed(c);
  const int result = step.failed;
  if (result == GK01_NOT_APPLICABLE) {
    if (report) not_applicable_line();
    return c.joint->check_shear_panel ? GK_COMPONENT_DONE : GK_COMPONENT_FAILED;
  }
  c.S->components_mask |= 0x1;
  c.C->V_wp_Rd = r.V_wp_Rd;
  return result ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

// Component 2, the column web in transverse compression: the lower beam
// flange, then the upper one.
int Component_2(Call& c) {
  OliDoc* report = c.report;
  const char* p = g_oli_line_prefix;
  const ProfileRecord& col = Column(c);
  const ColumnBlock& column = c.model->column;
  const SideResults& s = *c.S;
  const ProfileRecord& b = Beam(c);
  const int kind = c.cs->side_kind;
  const bool cleat = kind == SIDE_FLANGE_ANGLE;
  const PartialFactorRecord& g = c.joint->partial_factors;

  Gk02Record r;
  Gk02_Init_Record(&r);
  r.factors_from_annex = 0;
  r.gamma_M0 = g.gamma_M0;
  r.gamma_M1 = g.gamma_M1;
  r.d_wc = col.d_w;
  r.t_wc = col.t_w;
  r.A_vc = Column_Shear_Area(c);
  r.beta = c.C->beta;
  Material_Copy(&col.material, &r.column_material);
  r.sigma_com_Ed = c.C->sigma_com_Ed_column;
  r.kind = kind;
  if (cleat) {
    r.t_fb = c.cs->angle_profile.t_w;
    r.a_b = c.cs->angle_profile.r_o;
  } else {
    r.t_fb = b.t_fu;
    r.a_b = Flange_Throat(s.welds[WELD_BOTTOM_FLANGE]);
  }
  r.t_fc = col.t_fu;
  Profile_Fillet_Sizes(&col, nullptr, &r.s_c, nullptr, nullptr);
  const double t_p = c.cs->end_plate.thickness;
  if (kind == SIDE_END_PLATE) {
    const bool sloped = s.member.beam_inclined || s.member.haunch;
    const double phi = s.member.haunch ? s.member.haunch_angle : s.member.beam_angle;
    r.s_p = End_Plate_Dispersion(t_p, s.h_pu, phi, sloped, &r.a_b);
  }
  r.e_free = Turned_Distance(c, true);
  if (c.C->flange_stiffeners_effective) {
    int present = 0;
    Joint_Get_Tension_Plate_For_Side(c.model, c.side, s.turned, &present, nullptr, nullptr, nullptr, &r.stiffener);
    r.stiffeners = present;
    if (c.model->sides == SIDES_BOTH)
      Two_Sided_Stiffener(c, &r.stiffeners, &r.d_st);
    else
      r.d_st = Stiffener_Position(c);
    r.c_st = column.stiffener_cutout;
    r.a_st = column.stiffener_weld_flange;
    r.contact_share = c.cs->contact_share;
  } else {
    r.d_st = column.stiffener_spacing;
  }
  Column_Web_Plate(c, &r.n_wp, &r.web_plate);
  r.a_s = column.web_plate_weld;
  r.weld_check = c.model->local_weld_resistance;
  r.weld_method = c.joint->weld_method;
  r.gamma_M2 = g.gamma_M2;
  if (c.filler) {
    r.filler_rule = 1;
    r.filler_given = 1;
    r.f_u_fm = c.model->filler_metal_fu;
  }
  if (report && c.detail == 0) Oli_Write_Text(report, "%sunterer Trägerflansch:\n", p);
  auto calc = [&] {
    Before_Calc(2, &r);
    const int calculated = Gk02_Calc_Resistance(&r, report, c.detail);
    After_Calc(2, &r);
    return calculated;
  };
  const GkStepResult lower = Prepare_And_Calc(
      c, r, true, [&] { return Gk02_Prepare_Input(&r, report, c.additional_info, 0); }, calc);
  if (lower.prepared) return Prepare_Failed(c);
  int failed = lower.failed;
  c.S->components_mask |= 0x2;
  c.C->F_c_wc_Rd_lower = r.F_c_wc_Rd;
  c.C->b_eff_c_wc = r.b_eff_c_wc;
  if (cleat) {
    c.C->F_c_wc_Rd_upper = r.F_c_wc_Rd;
    return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
  }

  if (report) {
    if (c.detail == 0) {
      Oli_Write_Text(report, "%soberer Trägerflansch:\n", p);
    } else {
      Oli_Para_Add_Space_Before(0.3);
      Oli_Write_Text(report, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", p);
    }
  }
  r.t_fb = b.t_fo;
  r.a_b = Flange_Throat(s.welds[WELD_TOP_FLANGE]);
  if (kind == SIDE_END_PLATE)
    r.s_p = End_Plate_Dispersion(t_p, s.h_po, s.member.beam_angle, s.member.beam_inclined != 0, &r.a_b);
  r.e_free = Turned_Distance(c, false);
  const GkStepResult upper = Prepare_And_Calc(
      c, r, false, [&] { return Gk02_Prepare_Input(&r, report, c.additional_info, 0); }, calc);
  if (upper.prepared) return Prepare_Failed(c);
  if (upper.failed) failed = 1;
  c.C->F_c_wc_Rd_upper = r.F_c_wc_Rd;
  return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

namespace {

// Component 3's record from the side and the column.
void Fill_Gk03(const Call& c, int rows, bool bolted, Gk03Record& r) {
  const int kind = c.cs->side_kind;
  const ProfileRecord& col = Column(c);
  const ColumnBlock& column = c.model->column;
  const SideResults& s = *c.S;
  const ComponentResults& C = *c.C;
  const PartialFactorRecord& g = c.joint->partial_factors;
  Gk03_Init_Record(&r);
  r.factors_from_annex = 0;
  r.gamma_M0 = g.gamma_M0;
  r.d_c = col.d_w;
  r.t_wc = col.t_w;
  r.A_vc = Column_Shear_Area(c);
  r.beta = C.beta;
  Material_Copy(&col.material, &r.column_material);
  r.bolted = bolted ? 1 : 0;
  r.t_fb = kind == SIDE_FLANGE_ANGLE ? c.cs->angle_profile.t_w : Beam(c).t_fu;
  r.a_b = Flange_Throat(s.welds[WELD_TOP_FLANGE]);
  r.t_fc = col.t_fu;
  Profile_Fillet_Sizes(&col, nullptr, &r.s_c, nullptr, nullptr);
  if (bolted) {
    for (int i = 0; i < rows && i < RESULT_ROWS; ++i)
      if (C.fc_eff_length_row[i] > kTol) {
        r.b_eff_gk04 = C.fc_eff_length_row[i];
        break;
      }
  }
  r.column_end = s.e1_free;
  Column_Web_Plate(c, &r.web_plates, &r.web_plate);
  r.a_s = column.web_plate_weld;
  if (r.web_plate.thickness > kTol) {
    r.web_plate_weld_check = c.model->local_weld_resistance;
    r.weld_method = c.joint->weld_method;
    r.gamma_M2 = g.gamma_M2;
  }
  if (kind == SIDE_WELDED && C.flange_stiffeners_effective) {
    int present = 0;
    Joint_Get_Tension_Plate_For_Side(c.model, c.side, s.turned, &present, nullptr, nullptr, nullptr, &r.stiffener);
    r.stiffeners = present;
    r.c_st = column.stiffener_cutout;
    r.a_st = column.stiffener_weld_flange;
    r.gamma_M2 = g.gamma_M2;
    if (c.model->sides == SIDES_BOTH) {
      double t_s = column.stiffener.thickness, L[4];
      r.stiffeners = Joint_Column_Stiffener_Spacing(&column, &Beam(c), c.side, s.turned, &t_s, L, nullptr) >= 1;
    }
  }
  Set_Filler(c, r);
}

// Component 3 on an end plate: each row, every group of rows of the column
// flange, the groups of the joint's option; calc(b_eff, doc) computes one.
template <class Calc>
void Web_Tension_Rows(Call& c, int rows, OliDoc* loop_doc, Calc&& calc) {
  OliDoc* report = c.report;
  const char* p = g_oli_line_prefix;
  ComponentResults& C = *c.C;
  // Each row on its own.
  bool any = false;
  for (int i = 0; i < rows; ++i) {
    const double b_eff = C.fc_eff_length_row[i];
    if (b_eff <= kTol) continue;
    if (report && c.detail >= 1) {
      if (!any) Oli_Write_Text(report, "%s╬HFür jede einzelne Schraubenreihe:\n", p);
      Indent(c, 0.3);
      Oli_Write_Text(report, "%sReihe %d\n", p, i + 1);
    }
    any = true;
    C.F_t_wc_Rd_row[i] = calc(b_eff, loop_doc);
    if (report && c.detail >= 1) Indent(c, -0.3);
  }
  if (report && any) {
    Oli_Write_Text(report, "%sTragfähigkeit eines Stützenstegs mit Querzug (je Schraubenreihe)╬r\n", p);
    for (int i = 0; i < rows; ++i) {
      if (C.fc_eff_length_row[i] <= kTol) continue;
      Oli_Write_Text(report, "%sF╬\\t,wc,Rd,%d╬r = %.2lf kN", p, i + 1, C.F_t_wc_Rd_row[i] * 0.001);
      if (C.fc_eff_length_row[i] > 0.01)
        Oli_Write_Text(report, ",  b╬\\eff,t,wc╬r = %.1lf mm  (s. Gk 4)", C.fc_eff_length_row[i]);
      Oli_Write_Text(report, "\n");
    }
  }
  // Every group of rows of the column flange, with its width (6.2.6.3(3)).
  if (RowGroupTable* T = Row_Groups_For(c.side, c.C)) {
    Row_Groups_Clear_Layer(T, 0);
    for (int a = 0; a < rows && a < RESULT_ROWS; ++a)
      for (int b = a + 1; b < rows && b < RESULT_ROWS; ++b)
        if (T->l_eff[1][a][b] > kTol) T->F[0][a][b] = calc(T->l_eff[1][a][b], nullptr);
    Row_Groups_Seal(c.side, c.C);
  }
  // Groups of rows.
  const int evaluation = c.model->group_consideration;
  const bool uniform_four = Uniform_Four_Bolt(c, rows);
  const bool groups = c.model->auto_bolt_groups && evaluation >= 1 && rows >= 2 &&
                      (c.cs->bolts_per_row == 2 || uniform_four);
  if (groups) {
    bool changed = false, first_group = true, any_group = false;
    for (int k = 0; k < RESULT_GROUPS; ++k) {
      const double length = C.fc_group_b_eff[k];
      const int first = C.fc_group_first[k], last = C.fc_group_last[k];
      if (length < kTol || first < 0 || last < first || last >= rows) continue;
      if (report && c.detail >= 1) {
        if (evaluation != 1 || first_group) Oli_Para_Add_Space_Before(0.3);
        Oli_Write_Text(report, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n", p, k + 1);
        Indent(c, 0.3);
      }
      const double F = calc(length, loop_doc);
      if (report && c.detail >= 1) Indent(c, -0.3);
      C.F_t_wc_Rd_group[k] = F;
      C.F_t_wc_Rd = F;
      any_group = true;
      if (evaluation == 1) {
        // The group limits its rows, with component 4's row values.
        const int from = first_group ? 0 : first;
        double sum = 0.0;
        for (int i = from; i <= last; ++i) sum += std::min(C.F_t_wc_Rd_row[i], C.F_t_fc_Rd_row[i]);
        if (sum > F) {
          double excess = sum - F;
          for (int i = last; i >= from && excess > 0.0; --i) {
            const double v = std::min(C.F_t_wc_Rd_row[i], C.F_t_fc_Rd_row[i]);
            const double take = std::min(v, excess);
            C.F_t_wc_Rd_row[i] = v - take;
            excess -= take;
          }
          changed = true;
        }
      }
      first_group = false;
    }
    if (report && any_group) {
      if (changed) {
        Oli_Write_Text(report,
                       "%sTragfähigkeit eines Stützenstegs mit Querzug (einschl. Schraubengruppen, mit Gk 4, je "
                       "Schraubenreihe):\n",
                       p);
        for (int i = 0; i < rows; ++i) {
          Oli_Write_Text(report, "%s%sF╬\\t,wc,Rd,%d╬r = %.2lf kN", i % 4 == 0 ? p : "", i % 4 == 0 ? "" : ",  ",
                         i + 1, C.F_t_wc_Rd_row[i] * 0.001);
          if (i % 4 == 3 || i == rows - 1) Oli_Write_Text(report, "\n");
        }
      } else {
        Oli_Write_Text(report, "%sTragfähigkeiten eines Stützenstegs mit Querzug (je Schraubengruppe):\n", p);
        for (int k = 0; k < RESULT_GROUPS; ++k) {
          const int first = C.fc_group_first[k], last = C.fc_group_last[k];
          if (C.fc_group_b_eff[k] < kTol || first < 0 || last < first || last >= rows) continue;
          Oli_Write_Text(report, "%sF╬\\t,wc,Rd,%d-%d╬r = %.2lf kN", p, first + 1, last + 1,
                         C.F_t_wc_Rd_group[k] * 0.001);
          if (C.fc_group_b_eff[k] > 0.01)
            Oli_Write_Text(report, ",  ▓b╬\\eff,t,wc╬r = %.1lf mm  (s. Gk 4)", C.fc_group_b_eff[k]);
          if (c.detail == 1) Oli_Write_Text(report, ",  %d Reihen", last - first + 1);
          Oli_Write_Text(report, "\n");
        }
      }
    }
  } else if (C.b_eff_fc > kTol) {
    if (report && c.detail >= 1) Oli_Write_Text(report, "%s╬HFür eine Gruppe von Schraubenreihen:\n", p);
    const double F = calc(C.b_eff_fc, loop_doc);
    C.F_t_wc_Rd = C.F_t_wc_Rd_group[0] = F;
    if (report && c.detail == 0) {
      Oli_Write_Text(report, "%sTragfähigkeit eines Stützenstegs mit Querzug (Schraubengruppe)╬r  ", p);
      Oli_Write_Text(report, "F╬\\t,wc,Rd╬r = %.2lf kN", F * 0.001);
      Oli_Write_Text(report, ",  b╬\\eff,t,wc╬r = %.1lf mm  (s. Gk 4)\n", C.b_eff_fc);
    }
  }
}

}  // namespace

// Component 3, the column web in transverse tension.
int Component_3(Call& c) {
  OliDoc* report = c.report;
  const int kind = c.cs->side_kind;
  const int rows = Rows(c);
  if (kind == SIDE_END_PLATE) {
    if (rows < 1) {
      Verdict_Write_Not_Calculated(report, "keine Schrauben zur Zugkraftübertragung vorhanden");
      return GK_COMPONENT_DONE;
    }
    if (Too_Many_Rows(c, rows)) return GK_COMPONENT_FAILED;
  }
  const bool bolted = kind >= SIDE_END_PLATE;
  if (bolted && !(c.S->components_mask & 0x8)) {
    Nchw_Print_Component_Needed(report, 4);
    return GK_COMPONENT_DONE;
  }
  ComponentResults& C = *c.C;

  Gk03Record r;
  Fill_Gk03(c, rows, bolted, r);
  // Each row's calculation costs less than keeping it would.
  const int prepared = Gk03_Prepare_Input(&r, report, c.additional_info, 0);
  Sketch(c, r);
  if (prepared) return Prepare_Failed(c);

  int failed = 0;
  auto calc = [&](double b_eff, OliDoc* doc) {
    r.b_eff_gk04 = b_eff;
    Before_Calc(3, &r);
    if (Gk03_Calc_Resistance(&r, doc, c.detail)) failed = 1;
    After_Calc(3, &r);
    return r.F_t_wc_Rd;
  };
  OliDoc* loop_doc = c.detail >= 1 ? report : nullptr;
  if (kind == SIDE_END_PLATE) {
    Web_Tension_Rows(c, rows, loop_doc, calc);
  } else if (kind == SIDE_WELDED) {
    const double F = calc(0.0, report);
    C.b_eff_t_wc = r.b_eff_t_wc;
    C.F_t_wc_Rd = F;
  } else if (kind == SIDE_FLANGE_ANGLE) {
    const double b_eff = (c.S->components_mask & 0x8) ? C.fc_eff_length_row[0] : 0.0;
    if (b_eff > kTol) C.F_t_wc_Rd = calc(b_eff, report);
  }
  c.S->components_mask |= 0x4;
  return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

}  // namespace gkdriver

int Gk_Calc_Component(int n, JointData* joint, int side, CombinationResults* results, OliDoc* report, int detail,
                      int sketches) {
  using namespace gkdriver;
  if (!joint || !results || side < 0 || side > 1) return GK_COMPONENT_FAILED;
  Call c{};
  c.n = n;
  c.joint = joint;
  c.model = &joint->model;
  c.side = side;
  c.cs = &joint->model.side[side];
  c.results = results;
  c.S = &results->side[side];
  c.C = &results->side[side].components;
  c.report = report;
  c.detail = detail;
  c.sketches = sketches;
  c.rules_2025 = g_ec3_edition == 1;
  c.filler = c.rules_2025 && joint->model.filler_metal_on;
  c.splice = joint->model.connection_type == JOINT_BEAM_SPLICE;
  c.corner_variant = joint->model.connection_type == JOINT_FRAME_CORNER && joint->model.corner_variant == 1;
  c.corner_side = c.corner_variant && c.cs->side_kind == SIDE_WELDED && c.S->member.end_plate_splice;
  const GkComponent* row = Gk_Component(n);
  c.y_s = row ? row->sketch_offset_cm : 0.0;
  c.additional_info = joint->print_control.additional_info;

  if (report) {
    Oli_End_Text_Block(report);
    OLI_reserveSpaceCM(report, sketches ? 8.0 : 3.0);
    char title[GK_COMPONENT_NAME_SIZE + 16];
    std::snprintf(title, sizeof title, "Gk %d: %s", n, Gk_Component_Name(n, detail < 1 ? 1 : 0));
    if (detail < 1) {
      Oli_Write_Text(report, "%s╬_%s\n", g_oli_line_prefix, title);
    } else {
      Oli_Write_Heading(report, g_check_heading_number, "%s", title);
      Oli_Para_Add_Space_Before(0.3);
    }
  }
  Joint_Preliminary_Values(&joint->model, side, n, results, joint->check_additional,
                           joint->partial_factors.gamma_M0, report, detail);

  // A number without a row (13, 14, 16 to 18, outside 1 to 20): the heading only.
  const int status = row ? row->drive(c) : GK_COMPONENT_DONE;
  if (report && detail >= 1) Oli_Para_Add_Space_Before(0.3);
  return status;
}
