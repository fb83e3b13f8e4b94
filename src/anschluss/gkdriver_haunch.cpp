// The component driver: the end plate on a thermal separation layer
// (component 15) and the haunched beam in compression (component 20).

#include <algorithm>
#include <cmath>

#include "anschluss/gk07.h"
#include "anschluss/gk15.h"
#include "anschluss/gk20.h"
#include "anschluss/gkdriver_parts.h"
#include "anschluss/gktable.h"
#include "anschluss/jointstiff.h"
#include "elements/fastener.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "members/csclass.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "sections/profcheck.h"
#include "sections/profile.h"

namespace gkdriver {

namespace {

// Characteristic from design forces: 1/1.4.
constexpr double kCharacteristic = 0.7142857142857143;

void Resistance_Line(const Call& c, const char* angle, double F) {
  if (!c.report) return;
  Oli_Write_Text(c.report, "%s%sTragfähigkeit bezogen auf die Anschlussebene╬r F╬\\c,v,Rd╬r%scos(║╬\\%s╬r) = %.2lf kN\n",
                 g_oli_line_prefix, c.detail == 1 ? "" : "╬H", g_oli_mult_dot, angle, F * 0.001);
}

}  // namespace

// Component 15, the end plate on a thermal separation layer; the joint
// checks call it once more after the joint resistances are assembled.
int Component_15(Call& c) {
  const ConnectionSide& cs = *c.cs;
  const SideResults& s = *c.S;
  ComponentResults& C = *c.C;
  if (cs.side_kind != SIDE_END_PLATE || cs.separation_layer_mode < LAYER_APPROVED_2016) return GK_COMPONENT_DONE;
  if (Bad_Bolts_Per_Row(c)) return GK_COMPONENT_FAILED;
  if (Too_Many_Rows(c, cs.bolt_rows)) return GK_COMPONENT_FAILED;
  const ProfileRecord& b = Beam(c);
  const PartialFactorRecord& g = c.joint->partial_factors;

  Gk15Record r;
  Gk15_Init_Record(&r);
  r.approval = cs.separation_layer_mode - 1;
  r.gamma_Me = cs.separation_layer_gamma;
  Plate_Copy(&cs.separation_layer, &r.layer);
  r.uniform = 1;
  r.n_s = cs.bolt_rows;
  r.n_sr = cs.bolts_per_row;
  double z_c = 0.0;
  Joint_Inner_Lever_Arm(c.model, c.side, c.S, nullptr, &z_c, nullptr, 0);
  const int individual = std::min(s.individual_rows, GK15_MAX_ROWS);
  for (int i = 0; i < individual; ++i) r.F_r[i] = s.U_m * s.F_tr_Rd[i];
  double y = s.turned ? b.h + s.h_pu - (0.5 * b.t_fo + s.e_u) : b.h + s.h_po - (0.5 * b.t_fu + s.e_o);
  for (int i = 0; i < r.n_s; ++i) {
    r.z_r[i] = z_c - y;
    if (i + 1 < r.n_s) y -= s.turned ? s.row_pitch[r.n_s - 2 - i] : s.row_pitch[i];
  }
  Fastener_Copy(&cs.bolts, &r.bolts);
  r.F_p_C = cs.layer_preload;
  const double h_p = cs.end_plate.length, h_e = cs.separation_layer.length, t_e = cs.separation_layer.thickness;
  r.z_se = h_p - s.h_pu - (0.5 * b.t_fu + z_c) + 0.5 * (h_e - h_p);
  if (r.approval == GK15_APPROVAL_2016 || r.approval == GK15_APPROVAL_2029) {
    r.N_k = s.N_d * kCharacteristic;
    double M = s.M_d;
    if (std::fabs(s.V_d) > kTol) M += s.V_d * t_e / (2.0 * std::cos(s.member.beam_angle * kDeg));
    r.M_k = M * kCharacteristic;
  }
  r.standard_factors = 0;
  r.gamma_M0 = g.gamma_M0;
  r.gamma_M2 = g.gamma_M2;
  r.t_p = cs.end_plate.thickness;
  r.a_p = s.welds[WELD_BOTTOM_FLANGE].throat;
  r.h_b = b.h;
  r.t_fb = b.t_fu;
  r.e_s = b.z_s;
  r.V_Ed = s.V_d;
  r.u_e = cs.separation_layer_edge;
  if (c.report) r.layer_only = c.joint->print_control.intermediate_results ? 0 : 1;
  const int prepared = Gk15_Prepare_Input(&r, c.report, c.additional_info, 0);
  Sketch(c, r);
  if (prepared) return Prepare_Failed(c);
  Before_Calc(15, &r);
  const int failed = Gk15_Calc_Resistance(&r, c.report, c.detail);
  After_Calc(15, &r);
  if (!failed && r.F_c_e_Rd > 0.001) {
    C.F_c_e_Rd = r.F_c_e_Rd;
    Mark_Computed(c);
    C.A_eff = r.A_eff;
  }
  C.U_tt = r.U_e;
  C.U_ts = r.U_b;
  return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

namespace {

// The section the upper flange of a one-sided haunch is checked on: an I
// symmetric about the beam's top flange (the lower slot), over the haunch's
// full height where the beam is inclined.
void Upper_Flange_Section(Call& c, bool inclined, double delta, double L_v, double cos_b, ProfileRecord* section) {
  const SideMemberBlock& mb = c.S->member;
  const ProfileRecord& m = Member(c);
  const ProfileRecord& b = Beam(c);
  ProfileRecord& I = *section;
  Profile_Init(&I);
  I.status = PROFILE_PARAMETRISED;
  I.type = PROFILE_I;
  if (inclined) {
    I.h = m.h + std::tan(delta * kDeg) * L_v;
    I.t_w = std::min(mb.haunch_flange_t, m.t_w);
    I.b_fo = mb.haunch_flange_b;
    I.t_fo = mb.haunch_flange_t / cos_b;
    I.b_fu = m.b_fo;
    I.t_fu = m.t_fo;
  } else {
    I.h = b.h;
    I.t_w = b.t_w;
    I.b_fo = b.b_fu;
    I.t_fo = b.t_fu;
    I.b_fu = b.b_fo;
    I.t_fu = b.t_fo;
  }
  I.rolled = b.rolled;
  if (b.rolled) {
    I.r_o = b.r_o * 0.7071067811865475;
    I.r_u = b.r_u * 0.7071067811865475;
  } else {
    I.a_o = b.a_u;
    I.a_u = b.a_o;
  }
  I.b_fo = I.b_fu;
  I.t_fo = I.t_fu;
  I.r_o = I.r_u;
  I.a_o = I.a_u;
}

// Component 7 on that section, its welds those of the top flange.
void Fill_Upper_Flange(Call& c, Gk07Record* q) {
  const ComponentResults& C = *c.C;
  const PartialFactorRecord& g = c.joint->partial_factors;
  Gk07_Init_Record(q);
  q->kind_word = 0;
  q->gamma_M0 = g.gamma_M0;
  q->section_class = C.beam_class;
  q->V_Ed = C.V_Ed_beam;
  q->from_library = 1;
}

void Fill_Upper_Flange_Welds(Call& c, Gk07Record* q) {
  const PartialFactorRecord& g = c.joint->partial_factors;
  q->welds = 1;
  q->simplified_method = c.joint->weld_method;
  q->contact_share = c.cs->contact_share;
  q->gamma_M2 = g.gamma_M2;
  q->a_f = Flange_Throat(c.S->welds[WELD_TOP_FLANGE], q->profile.t_fu);
}

void Print_Upper_Flange_Section(const Gk07Record& q, OliDoc* report) {
  const char* p = g_oli_line_prefix;
  const ProfileRecord& I = q.profile;
  Oli_Write_Text(report, "%sHöhe des Trägers einschl. Voute h = %.1lf mm", p, q.h);
  Oli_Write_Text(report, ",  Stegdicke t╬\\w╬r = %.2lf mm", I.t_w);
  Oli_Write_Text(report, "\n");
  // W below is formed with the reduced web.
  if (Gk07_Reduced_Web(&I)) Gk07_Write_Reduced_Web(report, &I);
  Oli_Write_Text(report, "%sFlanschbreite, -dicke b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p, I.b_fu, q.t_f);
  Oli_Write_Text(report, ",  Widerstandsmoment W╬\\y╬r = %.3lf cm·", q.W * 0.001);
  Oli_Write_Text(report, "\n");
}

// The upper flange of a one-sided haunch as component 7 on a symmetric
// I-section about the beam's top flange.
int Upper_Flange_As_Gk07(Call& c, bool inclined, double delta, double L_v, double cos_b) {
  OliDoc* report = c.report;
  const char* p = g_oli_line_prefix;
  ComponentResults& C = *c.C;
  if (report) {
    Oli_Para_Add_Space_Before(0.3);
    Oli_Write_Text(report, "%s╬HTragfähigkeit des oberen Trägerflanschs (Gk 7):\n", p);
    if (inclined) Oli_Write_Text(report, "%sBerechnung bezogen auf die Ebene senkrecht zum Träger\n", p);
  }
  if (C.beam_class == 0) {
    Verdict_Write_Data_Check_Error(report, "(Querschnittsklasse des Trägers)");
    return GK_COMPONENT_FAILED;
  }
  Gk07Record q;
  Fill_Upper_Flange(c, &q);
  ProfileRecord& I = q.profile;
  Upper_Flange_Section(c, inclined, delta, L_v, cos_b, &I);
  if (report && c.detail >= 2)
    Oli_Write_Text(report, "%sAnnahme symmetrisches I-Profil: t╬\\f╬r = %.1lf mm, b╬\\f╬r = %.1lf mm\n", p, I.t_fu,
                   I.b_fu);
  Material_Copy(&Member(c).material, &I.material);
  Profile_Validate(&I, nullptr, 0, "");
  Gk07_Prepare_Input(&q, nullptr, c.additional_info, 0);
  q.from_library = 0;
  if (c.model->local_weld_resistance != 0) Fill_Upper_Flange_Welds(c, &q);
  if (report && c.detail >= 2) Print_Upper_Flange_Section(q, report);
  if (Gk07_Prepare_Input(&q, report, c.additional_info, 0)) return Prepare_Failed(c);
  Before_Calc(7, &q);
  const int failed_7 = Gk07_Calc_Resistance(&q, report, c.detail);
  After_Calc(7, &q);
  C.F_c_v_Rd_upper = q.F_c_fb_Rd * (inclined ? cos_b : 1.0);
  if (c.detail >= 1) Resistance_Line(c, "b", C.F_c_v_Rd_upper);
  return failed_7 ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

}  // namespace

// Component 20, the haunched beam in compression; the upper flange as
// component 7 unless the haunch is two-sided.
int Component_20(Call& c) {
  OliDoc* report = c.report;
  const char* p = g_oli_line_prefix;
  const SideResults& s = *c.S;
  const SideMemberBlock& mb = s.member;
  ComponentResults& C = *c.C;
  const ProfileRecord& m = Member(c);
  const PartialFactorRecord& g = c.joint->partial_factors;
  if (Nad_Active_Group() == 0 && C.beam_class == 0) {
    Verdict_Write_Data_Check_Error(report, "(Querschnittsklasse des Trägers)");
    return GK_COMPONENT_FAILED;
  }
  const bool inclined = std::fabs(mb.beam_angle) > kTol;
  const double c_v = std::fabs(mb.haunch_angle) > kTol ? std::cos(mb.haunch_angle * kDeg) : 1.0;
  const double delta = inclined ? mb.haunch_angle - mb.beam_angle : mb.haunch_angle;
  const double cos_b = inclined ? std::cos(mb.beam_angle * kDeg) : 1.0;
  const double tan_b = inclined ? std::tan(mb.beam_angle * kDeg) : 0.0;
  const bool welds = c.model->local_weld_resistance != 0;

  Gk20Record r;
  Gk20_Init_Record(&r);
  r.kind_word = 0;
  r.gamma_M0 = g.gamma_M0;
  r.gamma_M1 = g.gamma_M1;
  if (m.rolled && mb.haunch_from_profile == 1) {
    r.haunch_from_profile = 1;
    Profile_Copy(&mb.haunch_profile, &r.haunch_profile);
  } else {
    r.t_wv = mb.haunch_web_t;
    r.b_fv = mb.haunch_flange_b;
    r.t_fv = mb.haunch_flange_t;
    r.s_v = mb.haunch_rolled ? mb.haunch_root_radius : 1.4142135623730951 * mb.haunch_weld;
  }
  // delta is already in degrees, as the record takes it.
  r.alpha_v = delta;
  const double L_v = mb.haunch_length / cos_b - tan_b * m.h;
  r.L_v = L_v;
  Material_Copy(&m.material, &r.material);
  r.beam_from_profile = 1;
  Profile_Copy(&m, &r.beam_profile);
  r.joint_beam = 1;
  r.joint_column = 1;
  r.section_class = C.beam_class;
  r.V_Ed_v = C.V_Ed_beam;
  r.welds = c.model->local_weld_resistance;
  if (welds) {
    r.simplified_method = c.joint->weld_method;
    r.contact_share = c.cs->contact_share;
    r.a_f = s.welds[WELD_BOTTOM_FLANGE].throat;
    r.gamma_M2 = g.gamma_M2;
  }
  r.compare_with_beam = c.corner_side ? 0 : c.joint->check_additional;
  r.sigma_com_Ed = C.sigma_com_Ed_beam;
  if (C.beam_stiffener) {
    r.stiffeners = 1;
    Plate_Copy(&mb.stiffener, &r.stiffener);
    r.c_st = mb.stiffener_cutout;
    if (r.stiffener.width < 0.1) r.stiffener.width = Csclass_Flange_Outstand(&m);
  }
  if (c.filler) {
    r.filler_rule = 1;
    r.filler_given = 1;
    r.f_u_fm = c.model->filler_metal_fu;
  }
  if (report && c.detail >= 1 && inclined) {
    Oli_Write_Text(report, "%sTransformation in die Betrachtungsebene (wg. Trägerneigung):\n", p);
    Oli_Write_Text(report,
                   "%s  L╬\\v,Gk20╬r = L╬\\v╬r/cos(║╬\\b╬r)-h╬\\b╬r%stan(║╬\\b╬r) = %.1lf mm,  ║╬\\v,Gk20╬r = %.2lf°", p,
                   g_oli_mult_dot, L_v, delta);
    Oli_Write_Text(report, "\n");
  }
  const int prepared = Gk20_Prepare_Input(&r, report, c.additional_info, 0);
  Sketch(c, r);
  if (prepared) return Prepare_Failed(c);
  Before_Calc(20, &r);
  const int failed = Gk20_Calc_Resistance(&r, report, c.detail);
  After_Calc(20, &r);
  Mark_Computed(c);
  C.F_c_v_Rd_lower = r.F_c_v_Rd * c_v;
  if (C.F_c_v_Rd_lower > 0.001) Resistance_Line(c, "v", C.F_c_v_Rd_lower);
  if (failed) return GK_COMPONENT_FAILED;

  // A haunch on both flanges sits on a straight beam (an inclined beam has
  // none), so the upper haunch flange mirrors the lower one and carries the
  // same force normal to the joint plane, F_c,v,Rd·cos(alpha_v),
  // EN 1993-1-8 6.2.6.7(1).
  if (mb.haunch_both_sides) {
    C.F_c_v_Rd_upper = C.F_c_v_Rd_lower;
    if (report) {
      Oli_Para_Add_Space_Before(0.3);
      Oli_Write_Text(report, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", p);
      Indent(c, 0.3);
      Oli_Write_Text(report, "%sF╬\\c,v,Rd╬r%scos(║╬\\v╬r) = %.2lf kN\n", p, g_oli_mult_dot, C.F_c_v_Rd_upper * 0.001);
      Indent(c, -0.3);
    }
    return GK_COMPONENT_DONE;
  }

  return Upper_Flange_As_Gk07(c, inclined, delta, L_v, cos_b);
}

}  // namespace gkdriver
