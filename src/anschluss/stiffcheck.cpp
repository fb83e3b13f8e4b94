#include "anschluss/stiffcheck.h"

#include <algorithm>
#include <cmath>

#include "anschluss/checkutil.h"
#include "anschluss/gkdriver.h"
#include "anschluss/jointstiff.h"
#include "anschluss/nchw_webpanel.h"
#include "anschluss/stiffener.h"
#include "core/constants.h"
#include "core/textutil.h"
#include "joint/gkshared.h"
#include "joint/jointgeo.h"
#include "members/csclass.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "sections/proflib.h"

namespace {

using jc::kTol;
constexpr double kTiny = 1e-9;
using jc::kDegree;
constexpr double kIndent = 0.3;  // cm
constexpr double kSpace = 0.3;   // cm
constexpr double kN = 0.001;
constexpr double kForceChecked = 0.1;  // N
constexpr double kGiven = jc::kGivenLength;         // mm
constexpr double kAngleGiven = 0.1;    // degrees
constexpr double kRibShare = 0.2;      // of N_R,c through the triangular rib
constexpr double kRibCope = 2.121320343559643;  // 1.5·2^½ times the throat

const char* P() { return g_oli_line_prefix; }
const char* Dot() { return g_oli_mult_dot; }
void Indent(double step) { Oli_Para_Set_Left_Indent(Oli_Para_Get_Left_Indent() + step); }
double Zero_Small(double x) { return std::fabs(x) < kTol ? 0.0 : x; }

// The running state of the checks of one side.
struct Run {
  const JointData* joint;
  const ProfileRecord* column;
  int weld_method;  // STIFFENER_WELDS_DIRECTIONAL or simplified
  double contact, filler, gamma_M0, gamma_M2;
  double U_ss = 0.0;
  int result = 0;
  OliDoc* doc;
  int detail;
};

void Enter(Run& run, int status, double u) {
  if (status != STIFFENER_DONE) {
    run.U_ss = CHECK_ERROR_MARK;
    run.result = 1;
    return;
  }
  Check_Raise_Utilisation(&run.U_ss, u);
}

void Error_Line(Run& run, const char* text) {
  if (run.doc) Verdict_Write_Error_Line(run.doc, text);
  run.U_ss = CHECK_ERROR_MARK;
  run.result = 1;
}

// A pair of stiffeners checked as ribs; 1 when the check failed.
int Check_Rib(Run& run, const ProfileRecord* profile, int kind, double F, int count, const StiffenerPlate& p) {
  double u = 0.0;
  const int status =
      Stiffener_Check_Rib(profile, kind, RIB_SECTIONS_BOTH, run.weld_method, std::fabs(F), count, &p.plate, p.cut,
                          p.weld_flange, p.weld_web, run.contact, run.filler, run.gamma_M0, run.gamma_M2, &u, nullptr,
                          run.doc, run.detail);
  Enter(run, status, u);
  return status != STIFFENER_DONE;
}

bool Checkable(const StiffenerPlate& p) { return p.present && !Gk_Is_Negligible_Thickness(p.plate.thickness); }

void Name_Line(Run& run, const char* name) {
  if (run.doc) Oli_Write_Text(run.doc, "%s%s%s", P(), run.detail > 0 ? "╬H" : "", name);
}

void Force_Line(Run& run, const char* symbol, const char* source, double F, const char* remark) {
  if (!run.doc) return;
  Oli_Write_Text(run.doc, "%s%s", P(), symbol);
  if (run.detail >= 2) Oli_Write_Text(run.doc, "%s", source);
  Oli_Write_Text(run.doc, " = %.2lf kN%s\n", F * kN, remark);
}

const char* Sign_Remark(double F, bool tension_kind) {
  if (F >= 0.0) return "";
  return tension_kind ? " < 0 (Druckkraft)" : " < 0 (Zugkraft)";
}

// Which checks apply to the side.
void Compute_Cases(const JointData* joint, int side, const SideResults* r, int corner_variant_2, StiffenerSteps* st) {
  const ConnectionModel* m = &joint->model;
  const ConnectionSide& s = m->side[side];
  const ColumnBlock& c = m->column;
  const SideMemberBlock& b = r->member;
  const int type = m->connection_type;
  st->corner_1 = type == JOINT_FRAME_CORNER && m->corner_variant == 1;
  st->corner_2 = type == JOINT_FRAME_CORNER && (corner_variant_2 || m->corner_variant == 2);
  st->t_joint_1 = type == JOINT_T_JOINT && m->corner_variant == 1;
  st->welded = s.side_kind == SIDE_WELDED;
  st->column_part = type != JOINT_BEAM_SPLICE && (c.stiffener_count > 0 || (st->corner_1 && st->welded));
  st->beam_part = joint->check_additional && b.haunch && b.stiffener_count > 0;
  st->rib_part = r->rib_on != 0;
  st->head_plate = r->turned && m->head_plate_effective;
  st->tension_plate = st->corner_1 && st->welded && !r->turned;
}

// Inclinations of the tension and the compression stiffener.
void Compute_Inclinations(const ConnectionModel* m, int side, const SideResults* r, StiffenerSteps* st) {
  const SideMemberBlock& b = r->member;
  st->alpha_b = b.beam_inclined ? b.beam_angle : 0.0;
  st->alpha_v = b.haunch ? b.haunch_angle : st->alpha_b;
  st->phi = (side == 0 ? 1.0 : -1.0) * Joint_Column_Head_Angle(m, 0) / kDegree;
  st->alpha_t = st->alpha_c = 0.0;
  if (st->corner_1) {
    (r->turned ? st->alpha_c : st->alpha_t) = r->turned ? st->alpha_v : st->alpha_b;
  } else if (st->corner_2) {
    if (!b.haunch) {
      st->alpha_t = st->alpha_c = st->alpha_b;
    } else if (!r->turned) {
      st->alpha_t = st->alpha_b;
    }
  } else if (st->t_joint_1) {
    (r->turned ? st->alpha_c : st->alpha_t) = st->phi;
  }
  st->cos_t = std::cos(st->alpha_t * kDegree);
  st->cos_c = std::cos(st->alpha_c * kDegree);
}

// The inner lever arm to the flange mid-planes, EN 1993-1-8 6.2.7.1(2),
// Figure 6.15, shifted by Delta_s = t_fc/2 where the system line or the
// compression stiffener is inclined; false when there is none.
bool Compute_Lever_Arm(const ConnectionModel* m, int side, const SideResults* r, StiffenerSteps* st) {
  const SideMemberBlock& b = r->member;
  const ColumnBlock& c = m->column;
  if (st->welded) {
    st->z = Joint_Lever_Arm_Between_Flanges(&b.connection_section, 0.0, 0.0, &st->z_o, &st->z_u, nullptr, 0);
  } else {
    g_lever_arm_approximate = 1;
    st->z = Joint_Inner_Lever_Arm(m, side, r, &st->z_o, &st->z_u, nullptr, 0);
    g_lever_arm_approximate = 0;
  }
  st->t_fc = side == 0 ? c.profile.t_fu : c.profile.t_fo;
  st->ds = st->t_fc / 2.0;
  const double alpha = b.system_angle * kDegree;
  if (std::fabs(alpha) > kTol) {
    st->z_o += st->ds * std::tan(alpha);
    st->z_u -= st->ds * std::tan(alpha);
  }
  if (std::fabs(st->alpha_c * kDegree) > kTol) {
    st->z += st->ds * std::tan(st->alpha_c * kDegree);
    st->z_u += st->ds * std::tan(st->alpha_c * kDegree);
  }
  st->lever_arm = std::isfinite(st->z) && st->z > kTol && std::isfinite(r->N_d + r->M_d + r->V_d);
  return st->lever_arm;
}

// The flange forces in equilibrium with N_d, M_d and V_d about the lever arm,
// along the inclined stiffeners.
void Compute_Flange_Forces(const SideResults* r, StiffenerSteps* st) {
  st->N_t = (-r->N_d * st->z_u + r->M_d + r->V_d * st->ds) / st->z;
  st->N_c = (r->N_d * st->z_o + r->M_d + r->V_d * st->ds) / st->z;
  st->N_R_t_0 = Zero_Small(st->N_t / st->cos_t);
  st->N_R_c_0 = Zero_Small(st->N_c / st->cos_c);
  st->N_R_t_z = st->N_R_t = st->N_R_t_0;
  st->N_R_c = st->N_R_c_0;
}

// Intermediate stiffener between the flange levels: its share of N_R,t by
// the lever rule over the stiffener spacing.
void Compute_Intermediate(const ConnectionModel* m, int side, const SideResults* r, StiffenerSteps* st) {
  const ConnectionSide& s = m->side[side];
  const ColumnBlock& c = m->column;
  st->intermediate = (s.intermediate_stiffener_in_use || s.intermediate_stiffeners > 0) && r->flange_force_case == 0;
  if (!st->intermediate) return;
  const double d_st = c.stiffener_spacing;
  const double t_st = c.stiffener.thickness;
  const double l_st = c.stiffener.length > kGiven ? c.stiffener.length : c.profile.h - c.profile.t_fo - c.profile.t_fu;
  const double p = r->turned ? d_st - s.intermediate_stiffener_distance : s.intermediate_stiffener_distance;
  st->d_st_z = p;
  st->N_R_z = 0.0;
  if (std::fabs(st->z - p) < t_st) {
    st->N_R_z = st->N_R_t;
  } else if (st->z > p && p > kTiny) {
    st->N_R_z = st->N_R_t * (d_st - st->z) / p;
    if (s.intermediate_stiffener_length > kGiven && l_st > kGiven) st->N_R_z *= s.intermediate_stiffener_length / l_st;
  }
  st->N_R_t = Zero_Small(st->N_R_t - st->N_R_z);
  st->N_R_t_z = st->N_R_t;
}

// Diagonal stiffener: type 1 in compression relieves the compression
// stiffener, type 2 in tension the tension stiffener; a turned model
// exchanges the two.
void Compute_Diagonal(const ColumnBlock& c, const SideResults* r, StiffenerSteps* st) {
  st->alpha_d = c.diagonal_angle;
  st->diagonal = st->alpha_d > kAngleGiven && (c.diagonal_stiffener_type == 0 || c.diagonal_stiffener_type == 1);
  if (!st->diagonal) return;
  const double cos_d = std::cos(st->alpha_d * kDegree);
  st->diagonal_type_1 = (c.diagonal_stiffener_type == 0) != (r->turned != 0);
  if (st->diagonal_type_1) {
    st->N_R_dg = Zero_Small(st->N_R_t * st->cos_t / cos_d);
    st->F_dg = st->N_R_dg;
    st->N_R_c = Zero_Small(st->N_R_c - st->N_R_dg * cos_d / st->cos_c);
  } else {
    st->N_R_dg = Zero_Small((st->N_R_c * st->cos_c + st->N_t - st->N_c) / cos_d);
    st->F_dg = -st->N_R_dg;
    st->N_R_t = Zero_Small(st->N_R_t - st->N_R_dg * cos_d / st->cos_t);
  }
}

// The deviation force where the haunch flange meets the beam flange.
void Compute_Kink(const ConnectionModel* m, int side, const SideResults* r, StiffenerSteps* st) {
  if (!st->beam_part) return;
  const double N_bc = r->turned ? 0.0 : Nchw_Compression_Flange_Force(m, side, r, nullptr, 0);
  st->N_R_b = N_bc * std::sin((st->alpha_v - st->alpha_b) * kDegree) / std::cos(st->alpha_v * kDegree);
}

StiffenerPlate Plate_With_Welds(const PlateRecord& plate, double cut, double weld_flange, double weld_web) {
  StiffenerPlate p;
  p.present = 1;
  p.plate = plate;
  p.cut = cut;
  p.weld_flange = weld_flange;
  p.weld_web = weld_web;
  return p;
}

// The plates: the tension side and the compression side of the column, the
// intermediate and the diagonal stiffener and the beam's haunch stiffener.
void Compute_Plates(const ConnectionModel* m, int side, const SideResults* r, StiffenerSteps* st) {
  const ConnectionSide& s = m->side[side];
  const ColumnBlock& c = m->column;
  const SideMemberBlock& b = r->member;
  StiffenerPlate& tension = st->tension;
  StiffenerPlate& compression = st->compression;
  Plate_Init(&tension.plate);
  Plate_Init(&compression.plate);
  Joint_Get_Tension_Plate(m, side, r->turned, &tension.present, &tension.cut, &tension.weld_flange,
                          &tension.weld_web, &tension.plate);
  Joint_Get_Tension_Plate_For_Side(m, side, r->turned, &compression.present, &compression.cut,
                                   &compression.weld_flange, &compression.weld_web, &compression.plate);
  // Inclined plates are longer.
  const double beta = st->t_joint_1 ? st->phi : b.beam_angle;
  const bool inclined = (st->corner_1 || st->corner_2 || st->t_joint_1) && std::fabs(b.beam_angle) > kTol;
  if (inclined) {
    const double stretch = 1.0 / std::cos(beta * kDegree);
    const bool both = st->corner_2 && !b.haunch;
    st->stretched_t = !r->turned || both;
    st->stretched_c = r->turned || both;
    if (st->stretched_t) tension.plate.length *= stretch;
    if (st->stretched_c) compression.plate.length *= stretch;
  }
  // The intermediate stiffener sits on the compression stiffener's plate.
  st->intermediate_plate = compression;
  if (s.intermediate_stiffener_length > kGiven) st->intermediate_plate.plate.length = s.intermediate_stiffener_length;
  if (s.intermediate_stiffener_t > kGiven) st->intermediate_plate.plate.thickness = s.intermediate_stiffener_t;
  st->diagonal_plate =
      Plate_With_Welds(c.diagonal_stiffener, c.stiffener_cutout, c.diagonal_weld_flange, c.diagonal_weld_web);
  st->diagonal_checked = c.diagonal_stiffener_on && std::fabs(st->F_dg) > kTol;
  st->haunch_plate = Plate_With_Welds(b.stiffener, b.stiffener_cutout, b.stiffener_weld_flange, b.stiffener_weld_web);
  st->haunch_checked = st->N_R_b > kTol && Checkable(st->haunch_plate);
}

// The triangular rib at the compression flange takes a fifth of N_R,c; it is
// checked as a rib of a notional section whose flanges are the column flange
// and whose web is the beam flange.
void Compute_Triangular_Rib(const ConnectionModel* m, int side, const SideResults* r, StiffenerSteps* st) {
  st->triangular_rib = st->rib_part && r->rib_kind != 1 && m->connection_type != JOINT_BEAM_SPLICE && st->N_R_c > kTol;
  if (!st->triangular_rib) return;
  st->F_rib = kRibShare * st->N_R_c;
  st->rib_skipped = st->F_dg < -kTol;
  if (st->rib_skipped) return;
  const ConnectionSide& s = m->side[side];
  StiffenerPlate& rib = st->rib;
  rib.present = 1;
  rib.plate = s.rib_plate;
  const double b_in = s.rib_plate.width, l_in = s.rib_plate.length;
  rib.plate.length = b_in < kTol ? l_in : b_in;
  rib.plate.width = l_in;
  if (s.side_kind == SIDE_END_PLATE && r->h_pu > kTol) rib.plate.width = std::min(rib.plate.width, r->h_pu);
  rib.cut = s.rib_cutout >= kTol ? s.rib_cutout : kRibCope * r->welds[2].throat;
  if (s.side_kind == SIDE_END_PLATE && r->h_pu < kTol) rib.cut = std::max(rib.cut, s.end_plate.thickness);
  rib.weld_flange = rib.weld_web = s.rib_weld;
  ProfileRecord& notional = st->notional;
  Profile_Init(&notional);
  Profile_Default_HE280A(&notional);
  notional.material = rib.plate.material;
  notional.t_fo = notional.t_fu = st->t_fc;
  notional.t_w = r->member.beam_profile.t_fu;
  notional.h = 1.5 * (rib.plate.length + 2.0 * st->t_fc);
  notional.rolled = 0;
}

void Print_Heading(const StiffenerSteps& st, OliDoc* doc, int detail) {
  Oli_End_Text_Block(doc);
  Oli_Write_Heading(doc, g_check_heading_number, "%s",
                    st.corner_1 && st.welded ? "Nachweis der Stegsteifen / des Zugblechs" : "Nachweis der Stegsteifen");
  if (detail > 0) Oli_Para_Add_Space_Before(kSpace);
}

// "·cos(alpha)" where the stiffener is inclined.
const char* Cos_Term(double alpha, const char* format) { return alpha != 0.0 ? Format_Static_Text(format, Dot()) : ""; }

void Print_Flange_Forces(const StiffenerSteps& st, OliDoc* doc) {
  Oli_Write_Text(doc, "%sN╬\\R,t╬r = N╬\\t╬r%s = %.2lf kN,  N╬\\t╬r = (-N╬\\d╬r%sz╬\\u╬r + M╬\\d╬r", P(),
                 st.alpha_t != 0.0 ? Format_Static_Text(" / (z%scos(║╬\\t╬r))", Dot()) : " / z", st.N_R_t_0 * kN, Dot());
  if (st.t_fc > 0.2) Oli_Write_Text(doc, " + V╬\\d╬r%sús", Dot());
  Oli_Write_Text(doc, ") = %.2lf kN\n", st.N_t * kN);
  Oli_Write_Text(doc, "%sN╬\\R,c╬r = N╬\\c╬r%s = %.2lf kN,  N╬\\c╬r = (N╬\\d╬r%sz╬\\o╬r + M╬\\d╬r", P(),
                 st.alpha_c != 0.0 ? Format_Static_Text(" / (z%scos(║╬\\c╬r))", Dot()) : " / z", st.N_R_c_0 * kN, Dot());
  if (st.t_fc > 0.2) Oli_Write_Text(doc, " + V╬\\d╬r%sús", Dot());
  Oli_Write_Text(doc, ") = %.2lf kN\n", st.N_c * kN);
  Oli_Write_Text(doc, "%sz%s = %.1lf mm,  z╬\\u╬r = %.1lf mm,  z╬\\o╬r = %.1lf mm", P(),
                 st.welded ? " = z╬\\b╬r" : " = z╬\\eq╬r*", st.z, st.z_u, st.z_o);
  if (st.t_fc > 0.2) Oli_Write_Text(doc, ",  ús = t╬\\fc╬r/2 = %.1lf mm", st.ds);
  if (st.alpha_t != 0.0) Oli_Write_Text(doc, ",  ║╬\\t╬r = %.2lf°", st.alpha_t);
  if (st.alpha_c != 0.0) Oli_Write_Text(doc, ",  ║╬\\c╬r = %.2lf°", st.alpha_c);
  Oli_Write_Text(doc, "\n");
}

void Print_Intermediate_Force(const StiffenerSteps& st, const ConnectionSide& s, OliDoc* doc) {
  Oli_Write_Text(doc, "%sN╬\\R,z╬r = N╬\\R,t╬r %s (d╬\\st╬r-z)/d╬\\st,z╬r", P(), Dot());
  if (s.intermediate_stiffener_length > kGiven) Oli_Write_Text(doc, " %s l╬\\st,z╬r/l╬\\st╬r", Dot());
  Oli_Write_Text(doc, " = %.2lf kN%s  ê  N╬\\R,t╬r = %.2lf kN%s,  d╬\\st,z╬r = %.1lf mm\n", st.N_R_z * kN,
                 Sign_Remark(st.N_R_z, true), st.N_R_t_z * kN, Sign_Remark(st.N_R_t_z, true), st.d_st_z);
}

void Print_Diagonal_Force(const StiffenerSteps& st, OliDoc* doc) {
  Oli_Write_Text(doc, "%sDiagonalsteife (Typ %d, ║╬\\d╬r = %.2lf°): ", P(), st.diagonal_type_1 ? 1 : 2, st.alpha_d);
  if (st.diagonal_type_1) {
    Oli_Write_Text(doc, "N╬\\R,dg╬r = N╬\\R,t╬r%s/cos(║╬\\d╬r) = %.2lf kN%s\n", Cos_Term(st.alpha_t, "%scos(║╬\\t╬r)"),
                   st.N_R_dg * kN, st.N_R_dg >= 0.0 ? " > 0 (Druckkraft)" : " < 0 (Zugkraft)");
    if (std::fabs(st.N_R_c) > 0.0)
      Oli_Write_Text(doc, "%sDrucksteife: N╬\\R,c╬r = N╬\\R,c╬r - N╬\\R,dg╬r%scos(║╬\\d╬r)%s) = %.2lf kN%s\n", P(), Dot(),
                     st.alpha_c != 0.0 ? "/cos(║╬\\c╬r)" : "", st.N_R_c * kN, Sign_Remark(st.N_R_c, false));
    else
      Oli_Write_Text(doc, "%sDrucksteife: N╬\\R,c╬r = 0\n", P());
  } else {
    Oli_Write_Text(doc, "N╬\\R,dg╬r = (N╬\\R,c╬r%s+N╬\\t╬r-N╬\\c╬r)/cos(║╬\\d╬r) = %.2lf kN%s\n",
                   Cos_Term(st.alpha_c, "%scos(║╬\\c╬r)"), st.N_R_dg * kN,
                   st.N_R_dg >= 0.0 ? " > 0 (Zugkraft)" : " < 0 (Druckkraft)");
    if (std::fabs(st.N_R_t) > 0.0)
      Oli_Write_Text(doc, "%sZugsteife: N╬\\R,t╬r = N╬\\R,t╬r - N╬\\R,dg╬r%scos(║╬\\d╬r)%s) = %.2lf kN%s\n", P(), Dot(),
                     st.alpha_t != 0.0 ? "/cos(║╬\\t╬r)" : "", st.N_R_t * kN, Sign_Remark(st.N_R_t, true));
    else
      Oli_Write_Text(doc, "%sZugsteife: N╬\\R,t╬r = 0\n", P());
  }
}

// The design values at full detail: flange forces, the shares of the
// intermediate and the diagonal stiffener and the kink force.
void Print_Design_Forces(const StiffenerSteps& st, const ConnectionSide& s, bool turned, OliDoc* doc) {
  Print_Flange_Forces(st, doc);
  if (st.intermediate) Print_Intermediate_Force(st, s, doc);
  if (st.diagonal) Print_Diagonal_Force(st, doc);
  if (st.beam_part && std::fabs(st.N_R_b) > kTol)
    Oli_Write_Text(doc, "%sN╬\\R,b╬r = %s%ssin(ú║╬\\v╬r)/cos(║╬\\v╬r) = %.2lf kN\n", P(),
                   turned ? "N'╬\\b,t╬r" : "N'╬\\b,c╬r", Dot(), st.N_R_b * kN);
}

// ", l_st/cos(alpha) = … mm  (geneigt)" after the force of a lengthened plate.
struct StretchRemark {
  char text[80] = "";
};

StretchRemark Stretch_Remark(bool stretched, const StiffenerPlate& p, const char* format, int detail) {
  StretchRemark remark;
  if (stretched && detail >= 2) std::snprintf(remark.text, sizeof remark.text, format, p.plate.length);
  return remark;
}

int Check_Plate(Run& run, const ProfileRecord* col, int kind, double F, const StiffenerPlate& p) {
  const ConnectionModel* m = &run.joint->model;
  double u = 0.0;
  const int status =
      Stiffener_Check_Tension_Plate(col, kind, run.weld_method, F, &p.plate, 0, m->tension_plate_weld_flange,
                                    m->tension_plate_weld_web, run.filler, run.gamma_M0, run.gamma_M2, &u, run.doc,
                                    run.detail);
  Enter(run, status, u);
  return status != STIFFENER_DONE;
}

// Compression stiffener, or the head plate of a turned model.
void Check_Compression_Stiffener(Run& run, const StiffenerSteps& st) {
  const double N_R_c = st.N_R_c;
  if (std::fabs(N_R_c) <= kForceChecked) return;
  OliDoc* doc = run.doc;
  const ProfileRecord* col = run.column;
  Name_Line(run, st.head_plate ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n");
  Force_Line(run, "F╬\\c,Ed╬r", " = N╬\\R,c╬r", N_R_c,
             Stretch_Remark(st.stretched_c, st.compression, ", l╬\\st╬r/cos(║╬\\c╬r) = %.1lf mm  (geneigt)",
                            run.detail).text);
  if (!st.compression.present) {
    Error_Line(run, N_R_c > 0.0 ? "keine Drucksteifen vorhanden" : "keine Zugsteifen vorhanden");
    return;
  }
  if (!Checkable(st.compression)) return;
  if (N_R_c < 0.0 && doc)
    Oli_Write_Text(doc, "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf kN %s\n", P(), -N_R_c * kN,
                   Verdict_Note_Mark());
  const int failed =
      st.head_plate
          ? Check_Plate(run, col, N_R_c < 0.0 ? TENSION_PLATE_IN_TENSION : TENSION_PLATE_IN_COMPRESSION,
                        std::fabs(N_R_c), st.compression)
          : Check_Rib(run, col, N_R_c < 0.0 ? RIB_TENSION : RIB_COMPRESSION_CONTACT, N_R_c, 2, st.compression);
  if (failed) Error_Line(run, "Fehler beim Nachweis der Drucksteife");
}

// Tension stiffener, or the tension plate of a welded frame corner.
void Check_Tension_Stiffener(Run& run, const StiffenerSteps& st) {
  const double N_R_t = st.N_R_t;
  if (std::fabs(N_R_t) <= kForceChecked) return;
  OliDoc* doc = run.doc;
  const StiffenerPlate& tension = st.tension;
  Name_Line(run, st.tension_plate ? "Zugblech\n" : "Zugsteife (oben)\n");
  Force_Line(run, "F╬\\t,Ed╬r", " = N╬\\R,t╬r", N_R_t,
             Stretch_Remark(st.stretched_t, tension, ", l╬\\st╬r/cos(║╬\\t╬r) = %.1lf mm  (geneigt)", run.detail).text);
  if (!tension.present) {
    Error_Line(run, N_R_t > 0.0 ? "keine Zugsteifen vorhanden" : "keine Drucksteifen vorhanden");
    return;
  }
  if (!Checkable(tension)) return;
  int failed = 0;
  if (st.tension_plate && N_R_t >= 0.0) {
    failed = Check_Plate(run, run.column, TENSION_PLATE_IN_TENSION, N_R_t, tension);
  } else if (st.tension_plate) {
    if (doc) Oli_Write_Text(doc, "%sF╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis %s\n", P(), Verdict_Note_Mark());
    failed = Csclass_Stiffener_Class_Check(tension.plate.width, tension.plate.thickness, &tension.plate.material,
                                           -N_R_t, run.gamma_M0, doc, run.detail);
  } else {
    if (N_R_t < 0.0 && doc)
      Oli_Write_Text(doc, "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n", P(),
                     -N_R_t * kN, Verdict_Note_Mark());
    failed = Check_Rib(run, run.column, N_R_t < 0.0 ? RIB_COMPRESSION_CONTACT : RIB_TENSION, N_R_t, 2, tension);
  }
  if (failed) Error_Line(run, "Fehler beim Nachweis der Zugsteife");
}

// Intermediate stiffener, on the compression stiffener's plate.
void Check_Intermediate_Stiffener(Run& run, const StiffenerSteps& st) {
  if (!st.intermediate || std::fabs(st.N_R_z) <= kForceChecked) return;
  const double N_R_z = st.N_R_z;
  Name_Line(run, "Zwischensteife\n");
  Force_Line(run, "F╬\\z,Ed╬r", " = N╬\\R,z╬r", N_R_z, "");
  if (!st.intermediate_plate.present) {
    Error_Line(run, "keine Zwischensteifen vorhanden");
    return;
  }
  if (!Checkable(st.intermediate_plate)) return;
  if (N_R_z < 0.0 && run.doc)
    Oli_Write_Text(run.doc, "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n", P(),
                   -N_R_z * kN, Verdict_Note_Mark());
  Check_Rib(run, run.column, N_R_z < 0.0 ? RIB_COMPRESSION_CONTACT : RIB_TENSION, N_R_z, 2, st.intermediate_plate);
}

void Check_Diagonal_Stiffener(Run& run, const StiffenerSteps& st) {
  if (!st.diagonal_checked) return;
  const double F_dg = st.F_dg;
  Name_Line(run, "Diagonalsteife\n");
  if (run.doc) {
    Oli_Write_Text(run.doc, "%sF╬\\d,Ed╬r", P());
    if (run.detail >= 2) Oli_Write_Text(run.doc, " = N╬\\R,dg╬r");
    Oli_Write_Text(run.doc, " = %.2lf kN (%s)\n", F_dg * kN, F_dg < -kTol ? "Zugsteife" : "Drucksteife");
  }
  if (Checkable(st.diagonal_plate) && std::fabs(F_dg) > kForceChecked)
    Check_Rib(run, run.column, F_dg < -kTol ? RIB_TENSION : RIB_COMPRESSION, F_dg, 2, st.diagonal_plate);
}

void Check_Column_Stiffeners(Run& run, const StiffenerSteps& st) {
  OliDoc* doc = run.doc;
  const bool beam_too = st.beam_part;
  if (doc && beam_too) {
    Oli_Write_Text(doc, "%s╬HStütze\n", P());
    if (run.detail >= 2) Indent(kIndent);
  }
  Check_Compression_Stiffener(run, st);
  Check_Tension_Stiffener(run, st);
  Check_Intermediate_Stiffener(run, st);
  Check_Diagonal_Stiffener(run, st);
  if (doc && beam_too && run.detail >= 2) Indent(-kIndent);
}

// The beam's stiffener at the kink of the haunch flange.
void Check_Beam_Stiffener(Run& run, const StiffenerSteps& st, const SideResults* r) {
  OliDoc* doc = run.doc;
  if (doc && st.column_part) {
    Oli_Write_Text(doc, "%s╬HTräger\n", P());
    if (run.detail >= 2) Indent(kIndent);
  }
  if (doc && run.detail > 0) {
    Oli_Write_Text(doc, "%sF╬\\c,Ed╬r", P());
    if (run.detail >= 2) Oli_Write_Text(doc, " = N╬\\R,b╬r");
    Oli_Write_Text(doc, " = %.2lf kN\n", st.haunch_checked ? st.N_R_b * kN : 0.0);
  }
  if (st.haunch_checked)
    Check_Rib(run, &r->member.beam_profile, RIB_COMPRESSION_CONTACT, st.N_R_b, 2, st.haunch_plate);
  else if (doc && st.column_part)
    Oli_Write_Text(doc, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P(), Verdict_Note_Mark());
  if (doc && st.column_part && run.detail >= 2) Indent(-kIndent);
}

// Triangular rib at the compression flange.
void Check_Triangular_Rib(Run& run, const StiffenerSteps& st) {
  OliDoc* doc = run.doc;
  Name_Line(run, "Dreieckrippe (Druck)\n");
  if (doc) {
    if (run.detail >= 2)
      Oli_Write_Text(doc, "%sAnnahme: F╬\\c,Ed╬r = 20%%%sN╬\\R,c╬r = %.2lf kN\n", P(), Dot(), st.F_rib * kN);
    else if (run.detail == 1)
      Oli_Write_Text(doc, "%sF╬\\c,Ed╬r = %.2lf kN\n", P(), st.F_rib * kN);
  }
  if (st.rib_skipped) {
    if (doc) Oli_Write_Text(doc, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P(), Verdict_Note_Mark());
    return;
  }
  double u = 0.0;
  const int status = Stiffener_Check_Rib(&st.notional, RIB_COLUMN_BEAM, RIB_SECTIONS_BOTH, 0, st.F_rib, 1,
                                         &st.rib.plate, st.rib.cut, st.rib.weld_flange, st.rib.weld_web, run.contact,
                                         run.filler, run.gamma_M0, run.gamma_M2, &u, nullptr, doc, run.detail);
  Enter(run, status, u);
}

}  // namespace

void Stiffener_Compute_Steps(const JointData* joint, int side, const CombinationResults* results,
                             int corner_variant_2, StiffenerSteps* st) {
  *st = StiffenerSteps{};
  if (!joint || !results || side < 0 || side > 1) return;
  const ConnectionModel* m = &joint->model;
  const SideResults* r = &results->side[side];
  Compute_Cases(joint, side, r, corner_variant_2, st);
  if (!st->column_part && !st->beam_part && !st->rib_part) return;
  Compute_Inclinations(m, side, r, st);
  if (!Compute_Lever_Arm(m, side, r, st)) return;
  Compute_Flange_Forces(r, st);
  Compute_Intermediate(m, side, r, st);
  Compute_Diagonal(m->column, r, st);
  Compute_Kink(m, side, r, st);
  Compute_Plates(m, side, r, st);
  Compute_Triangular_Rib(m, side, r, st);
}

int Nchw_Check_Stiffeners(JointData* joint, int side, CombinationResults* results, int corner_variant_2, OliDoc* doc,
                          int detail) {
  if (!joint || !results || side < 0 || side > 1) return 1;
  const ConnectionModel* m = &joint->model;
  SideResults* r = &results->side[side];
  StiffenerSteps st;
  Stiffener_Compute_Steps(joint, side, results, corner_variant_2, &st);
  if (!st.column_part && !st.beam_part && !st.rib_part) return 0;

  Run run{joint, &m->column.profile, joint->weld_method == 0 ? STIFFENER_WELDS_DIRECTIONAL : STIFFENER_WELDS_SIMPLIFIED,
          std::clamp(m->side[side].contact_share, 0.0, STIFFENER_CONTACT_SHARE_MAX),
          g_ec3_edition == 1 && m->filler_metal_on ? m->filler_metal_fu : 0.0, joint->partial_factors.gamma_M0,
          joint->partial_factors.gamma_M2, 0.0, 0, doc, detail};

  if (doc) Print_Heading(st, doc, detail);
  const bool design_section = doc && detail >= 2 && st.column_part && st.beam_part;
  if (design_section) {
    Oli_Write_Text(doc, "%s╬_Bemessungsgrößen\n", P());
    Indent(kIndent);
  }
  if (!st.lever_arm) {
    Verdict_Write_Calculation_Error(doc, "(Steifen: kein innerer Hebelarm)");
    if (design_section) Indent(-kIndent);
    Check_Raise_Utilisation(&r->U_ss, CHECK_ERROR_MARK);
    Check_Enter_Utilisation(r->U_ss, r, results);
    return 1;
  }
  if (doc && detail >= 2) Print_Design_Forces(st, m->side[side], r->turned != 0, doc);
  if (design_section) Indent(-kIndent);

  if (st.column_part) Check_Column_Stiffeners(run, st);
  if (st.beam_part) Check_Beam_Stiffener(run, st, r);
  if (st.triangular_rib) Check_Triangular_Rib(run, st);

  Check_Raise_Utilisation(&r->U_ss, run.U_ss);
  if (Check_Enter_Utilisation(r->U_ss, r, results)) run.result = 1;
  if (doc) Oli_Para_Add_Space_Before(kSpace);
  return run.result;
}
