// The component driver: the flange cleat in bending (component 6), the beam flange and web in compression (component
// 7, with triangular ribs), the beam web in tension (8), the tension flange of
// a welded side (9) and the bolts in tension (10).

#include <algorithm>
#include <cmath>

#include "anschluss/gk06.h"
#include "anschluss/gk07.h"
#include "anschluss/gk08.h"
#include "anschluss/gk09.h"
#include "anschluss/gk10.h"
#include "anschluss/gkdriver_parts.h"
#include "anschluss/jointgroups.h"
#include "anschluss/nchw_checks.h"
#include "anschluss/rib.h"
#include "elements/fastener.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "sections/profile.h"

namespace gkdriver {

namespace {

// The triangular rib at a compressed flange: the force it adds (0 none).
double Rib(const Call& c, bool lower, double F_c_fb_Rd, double f_u_fm) {
  const SideResults& s = *c.S;
  const ConnectionSide& cs = *c.cs;
  const WeldGeometry& w = s.welds[lower ? WELD_BOTTOM_FLANGE : WELD_TOP_FLANGE];
  const double a = Flange_Throat(w);
  const double a_R = cs.rib_weld;
  double c_R = cs.rib_cutout < 0.001 ? 2.121320343559643 * a : cs.rib_cutout;
  PlateRecord rib;
  Plate_Init(&rib);
  Material_Copy(&cs.rib_plate.material, &rib.material);
  rib.thickness = cs.rib_plate.thickness;
  rib.width = cs.rib_plate.width;
  rib.length = cs.rib_plate.length;
  if (cs.side_kind == SIDE_END_PLATE) {
    const double h_p = lower ? s.h_pu : s.h_po;
    if (h_p < 0.001) c_R = std::max(c_R, cs.end_plate.thickness);
    if (h_p > 0.001 && h_p < rib.length) rib.length = h_p;
  }
  if (rib.width < 0.001) rib.width = rib.length;
  const PartialFactorRecord& g = c.joint->partial_factors;
  double* out = lower ? &c.C->rib_lower : &c.C->rib_upper;
  const double R = Joint_Triangular_Rib_Resistance(&rib, out, c.report, c_R, a_R, f_u_fm, g.gamma_M0, g.gamma_M2,
                                                   F_c_fb_Rd, c.detail);
  return R;
}

void Total_Line(const Call& c, double F) {
  if (!c.report || c.detail < 1) return;
  Oli_Write_Text(c.report, "%s%sTragfähigkeit gesamt F╬\\c,f,Rd╬r = %.2lf kN\n", g_oli_line_prefix,
                 c.detail == 1 ? "" : "╬H", F * 0.001);
}

// The flange resistance of an inclined beam in the plane of the joint.
double Inclined(const Call& c, double F) {
  if (!c.S->member.beam_inclined) return F;
  const double value = F * std::cos(c.S->member.beam_angle * kDeg);
  if (c.report && c.detail >= 1)
    Oli_Write_Text(c.report, "%sbezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r%scos(║╬\\b╬r) = %.2lf kN\n",
                   g_oli_line_prefix, g_oli_mult_dot, value * 0.001);
  return value;
}

int Calc_7(Gk07Record& r, const Call& c, const char* inclined_line) {
  if (c.S->member.beam_inclined && c.report && c.detail >= 2)
    Oli_Write_Text(c.report, "%s%s\n", g_oli_line_prefix, inclined_line);
  Before_Calc(7, &r);
  const int failed = Gk07_Calc_Resistance(&r, c.report, c.detail);
  After_Calc(7, &r);
  return failed;
}

void Set_Plate(PlateRecord* plate, double t, const MaterialRecord& material) {
  plate->thickness = t;
  Material_Copy(&material, &plate->material);
}

// The plate the bolts punch through: the one of the smallest t·f_u.
void Punching_Plate(const Call& c, PlateRecord* plate) {
  const ConnectionSide& cs = *c.cs;
  if (cs.side_kind == SIDE_END_PLATE) {
    if (Column_Flange_Weaker(c, true))
      Set_Plate(plate, Column(c).t_fu, Column(c).material);
    else
      Set_Plate(plate, cs.end_plate.thickness, cs.end_plate.material);
    return;
  }
  const ProfileRecord& a = cs.angle_profile;
  const double f_u_a = a.material.tensile_strength;
  double tf = a.t_w * f_u_a;
  Set_Plate(plate, a.t_w, a.material);
  if (!c.splice) {
    const ProfileRecord& col = Column(c);
    if (col.t_fu * col.material.tensile_strength < tf) {
      tf = col.t_fu * col.material.tensile_strength;
      Set_Plate(plate, col.t_fu, col.material);
    }
  }
  const ProfileRecord& m = Member(c);
  const double t_b = std::min(m.t_fo, m.t_fu);
  if (t_b * m.material.tensile_strength < tf) {
    tf = t_b * m.material.tensile_strength;
    Set_Plate(plate, t_b, m.material);
  }
  if (a.t_fo * f_u_a < tf) Set_Plate(plate, a.t_fo, a.material);
}

}  // namespace

// Component 6, the flange cleat in bending.
int Component_6(Call& c) {
  const ConnectionSide& cs = *c.cs;
  if (cs.bolts_per_row != 2) {
    Verdict_Write_Data_Check_Error(c.report, "(Anzahl Schrauben je Reihe)");
    return GK_COMPONENT_FAILED;
  }
  const ProfileRecord& a = cs.angle_profile;
  const PartialFactorRecord& g = c.joint->partial_factors;
  Gk06Record r;
  Gk06_Init_Record(&r);
  r.kind_word = 0;
  r.gamma_M0 = g.gamma_M0;
  r.gamma_M2 = g.gamma_M2;
  r.gamma_M7 = g.gamma_M7;
  // Leg 1 of the module is the leg bolted to the column.
  const CleatColumnLeg leg = Cleat_Column_Leg(cs);
  r.t_1a = leg.t;
  r.l_1a = leg.l;
  r.t_2a = a.t_w;
  r.r_a = a.rolled ? a.r_o : 0.0;
  r.b_a = cs.angle_length;
  r.g_a = cs.angle_gap;
  Material_Copy(&a.material, &r.material);
  Fastener_Copy(&cs.bolts, &r.fastener);
  r.t_fc = Column(c).t_fu;
  r.e_1 = leg.e;
  r.leg_bending = c.model->angle_leg_bending;
  r.alternative_method = c.model->tstub_alternative;
  const GkStepResult step = Prepare_And_Calc(
      c, r, true, [&] { return Gk06_Prepare_Input(&r, c.report, c.additional_info, 0); },
      [&] {
        Before_Calc(6, &r);
        const int calculated = Gk06_Calc_Resistance(&r, c.report, c.detail);
        After_Calc(6, &r);
        return calculated;
      });
  if (step.prepared) return Prepare_Failed(c);
  const int failed = step.failed;
  Mark_Computed(c);
  c.C->F_t_cleat_Rd = r.F_a_Rd;
  return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

// Component 7, the beam flange and web in compression: the lower flange,
// then the upper one.
int Component_7(Call& c) {
  const SideResults& s = *c.S;
  ComponentResults& C = *c.C;
  if (C.beam_class == 0) {
    Verdict_Write_Data_Check_Error(c.report, "(Querschnittsklasse des Trägers)");
    return GK_COMPONENT_FAILED;
  }
  const ProfileRecord& m = Member(c);
  const PartialFactorRecord& g = c.joint->partial_factors;
  const bool welds = c.model->local_weld_resistance != 0;
  const double alpha_f = s.member.beam_inclined ? s.member.beam_angle : 0.0;

  Gk07Record r;
  Gk07_Init_Record(&r);
  r.kind_word = 0;
  r.gamma_M0 = g.gamma_M0;
  r.section_class = C.beam_class;
  r.V_Ed = C.V_Ed_beam;
  r.from_library = 1;
  Profile_Copy(&m, &r.profile);
  if (welds) {
    r.welds = 1;
    r.simplified_method = c.joint->weld_method;
    r.contact_share = c.cs->contact_share;
    r.gamma_M2 = g.gamma_M2;
    r.a_f = Flange_Throat(s.welds[WELD_BOTTOM_FLANGE], m.t_fu);
    r.l_w = m.b_fu;
    r.alpha_f = alpha_f;
  }
  if (c.filler) {
    r.filler_rule = 1;
    r.filler_given = 1;
    r.f_u_fm = c.model->filler_metal_fu;
  }
  if (c.report && c.detail == 0) Oli_Write_Text(c.report, "%sunterer Trägerflansch:\n", g_oli_line_prefix);
  const GkStepResult lower = Prepare_And_Calc(
      c, r, true, [&] { return Gk07_Prepare_Input(&r, c.report, c.additional_info, 0); },
      [&] { return Calc_7(r, c, "Berechnung bezogen auf die Ebene senkrecht zum Träger"); });
  if (lower.prepared) return Prepare_Failed(c);
  int failed = lower.failed;
  Mark_Computed(c);
  C.F_c_fb_Rd_lower = Inclined(c, r.F_c_fb_Rd);
  // The member-web shear checks need V_pl,Rd whenever V_Ed is given.
  C.V_pl_Rd = r.V_pl_Rd;
  if (s.rib_on && s.rib_kind != 1) {
    const double R = Rib(c, true, r.F_c_fb_Rd, r.f_u_fm);
    if (R > 0.001) {
      C.F_c_fb_Rd_lower += R;
      Total_Line(c, C.F_c_fb_Rd_lower);
    }
  }

  if (c.report) {
    if (c.detail >= 1) {
      Oli_Para_Add_Space_Before(0.3);
      Oli_Write_Text(c.report, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", g_oli_line_prefix);
    } else {
      Oli_Write_Text(c.report, "%soberer Trägerflansch:\n", g_oli_line_prefix);
    }
  }
  std::swap(r.profile.b_fo, r.profile.b_fu);
  std::swap(r.profile.t_fo, r.profile.t_fu);
  std::swap(r.profile.r_o, r.profile.r_u);
  std::swap(r.profile.a_o, r.profile.a_u);
  if (welds) {
    r.a_f = Flange_Throat(s.welds[WELD_TOP_FLANGE], r.profile.t_fu);
    r.l_w = m.b_fo;
    r.alpha_f = alpha_f;
  }
  const GkStepResult upper = Prepare_And_Calc(
      c, r, false, [&] { return Gk07_Prepare_Input(&r, c.report, c.additional_info, 0); },
      [&] { return Calc_7(r, c, "Berechnung bezogen auf die Ebene senkrecht zum Druckflansch"); });
  if (upper.prepared) return Prepare_Failed(c);
  failed = upper.failed;
  C.F_c_fb_Rd_upper = Inclined(c, r.F_c_fb_Rd);
  if (s.rib_on && s.rib_kind != 2) {
    const double R = Rib(c, false, r.F_c_fb_Rd, 0.0);
    if (R > 0.001) {
      C.F_c_fb_Rd_upper += R;
      Total_Line(c, C.F_c_fb_Rd_upper);
    }
  }
  return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

namespace {

// Component 8's resistances after the groups of component 5.
void Print_Web_Groups_8(const Call& c, int rows, bool changed) {
  const ComponentResults& C = *c.C;
  Print_Web_Groups(c, rows, changed,
                   {"Tragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (einschl. Schraubengruppen, mit Gk 5, "
                    "je Schraubenreihe):\n",
                    "Tragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (je Schraubengruppe):\n", "t,wb",
                    ",  ▓b╬\\eff,t,wb╬r = %.1lf mm  (s. Gk 5)", 0.1, C.F_t_wb_Rd_row, C.F_t_wb_Rd_group,
                    C.ep_group_b_eff, C.ep_group_first, C.ep_group_last});
}

}  // namespace

// Component 8, the beam web in tension, from the effective lengths of
// component 5.
int Component_8(Call& c) {
  OliDoc* report = c.report;
  const char* p = g_oli_line_prefix;
  const int kind = c.cs->side_kind;
  const int rows = Rows(c);
  if (rows < 1) {
    Verdict_Write_Not_Calculated(report, "keine Schrauben zur Zugkraftübertragung vorhanden");
    return GK_COMPONENT_DONE;
  }
  if (Too_Many_Rows(c, rows)) return GK_COMPONENT_FAILED;
  const bool have_5 = End_Plate_Lengths(c);
  if (kind >= SIDE_END_PLATE && !have_5) {
    Nchw_Print_Component_Needed(report, 5);
    return GK_COMPONENT_DONE;
  }
  const SideResults& s = *c.S;
  ComponentResults& C = *c.C;
  const ProfileRecord& b = Beam(c);
  const PartialFactorRecord& g = c.joint->partial_factors;
  const bool end_plate = kind == SIDE_END_PLATE;
  const bool upper = end_plate && Row_In_Upper_Projection(s);
  const bool lower = end_plate && Row_In_Lower_Projection(s);

  Gk08Record r;
  Gk08_Init_Record(&r);
  r.kind_word = 0;
  r.gamma_M0 = g.gamma_M0;
  r.t_wb = b.t_w;
  r.b_eff_t_wb = have_5 ? C.ep_b_eff_row[rows > 1 && upper ? 1 : 0] : 0.0;
  Material_Copy(&b.material, &r.material);
  r.web_welds = c.model->local_weld_resistance;
  if (r.web_welds) {
    r.simplified_method = c.joint->weld_method;
    r.a = Flange_Throat(s.welds[WELD_WEB], b.t_w);
    r.gamma_M2 = g.gamma_M2;
  }
  if (c.filler) {
    r.filler_rule = 1;
    r.filler_given = 1;
    r.f_u_fm = c.model->filler_metal_fu;
  }
  // Each row's calculation costs less than keeping it would.
  const int prepared = Gk08_Prepare_Input(&r, report, c.additional_info, 0);
  Sketch(c, r);
  if (prepared) return Prepare_Failed(c);

  int failed = 0;
  OliDoc* loop_doc = c.detail >= 1 ? report : nullptr;
  auto calc = [&](double b_eff) {
    r.b_eff_t_wb = b_eff;
    Before_Calc(8, &r);
    if (Gk08_Calc_Resistance(&r, loop_doc, c.detail)) failed = 1;
    After_Calc(8, &r);
    return r.F_t_wb_Rd;
  };
  auto between = [&](int i) {
    if (i == 0 && upper) return false;
    if (i == rows - 1 && lower) return false;
    return C.ep_b_eff_row[i] > 0.001;
  };
  bool any = false;
  for (int i = 0; i < rows; ++i) {
    if (!between(i)) continue;
    if (report && c.detail >= 1) {
      if (!any) Oli_Write_Text(report, "%s╬HFür jede einzelne Schraubenreihe:\n", p);
      Indent(c, 0.3);
      Oli_Write_Text(report, "%sReihe %d\n", p, i + 1);
    }
    any = true;
    C.F_t_wb_Rd_row[i] = calc(C.ep_b_eff_row[i]);
    if (report && c.detail >= 1) Indent(c, -0.3);
  }
  if (report) {
    if (!any) {
      Oli_Write_Text(report, "%skeine Schraubenreihe zwischen den Trägerflanschen vorhanden\n", p);
    } else {
      Oli_Write_Text(report, "%sTragfähigkeit eines Trägerstegs mit Zug (je Schraubenreihe)╬r\n", p);
      for (int i = 0; i < rows; ++i) {
        if (!between(i)) continue;
        Oli_Write_Text(report, "%sF╬\\t,wb,Rd,%d╬r = %.2lf kN", p, i + 1, C.F_t_wb_Rd_row[i] * 0.001);
        if (C.ep_b_eff_row[i] > 0.01)
          Oli_Write_Text(report, ",  b╬\\eff,t,wb╬r = %.1lf mm  (s. Gk 5)", C.ep_b_eff_row[i]);
        Oli_Write_Text(report, "\n");
      }
    }
  }

  // Every group of rows of the end plate between the flanges, with its
  // width (6.2.6.8(2)).
  if (RowGroupTable* T = have_5 ? Row_Groups_For(c.side, c.C) : nullptr) {
    Row_Groups_Clear_Layer(T, 3);
    for (int first = 0; first < rows && first < RESULT_ROWS; ++first)
      for (int last = first + 1; last < rows && last < RESULT_ROWS; ++last)
        if (between(first) && between(last) && T->l_eff[2][first][last] > 0.1) {
          OliDoc* const keep = loop_doc;
          loop_doc = nullptr;
          T->F[3][first][last] = calc(T->l_eff[2][first][last]);
          loop_doc = keep;
        }
    Row_Groups_Seal(c.side, c.C);
  }
  const int evaluation = c.model->group_consideration;
  const bool groups = (c.cs->bolts_per_row == 2 || Uniform_Four_Bolt(c, rows)) && c.model->auto_bolt_groups &&
                      evaluation >= 1 && rows > 1 && have_5;
  if (groups) {
    bool changed = false, first_group = true, any_group = false;
    for (int k = 0; k < RESULT_GROUPS; ++k) {
      const double length = C.ep_group_b_eff[k];
      const int first = C.ep_group_first[k], last = C.ep_group_last[k];
      if (length < 0.1 || first < 0 || last < first || last >= rows) continue;
      if (report && c.detail >= 1) {
        if (evaluation != 1 || first_group) Oli_Para_Add_Space_Before(0.3);
        Oli_Write_Text(report, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n", p, k + 1);
        Indent(c, 0.3);
      }
      const double F = calc(length);
      if (report && c.detail >= 1) Indent(c, -0.3);
      C.F_t_wb_Rd = C.F_t_wb_Rd_group[k] = F;
      any_group = true;
      if (evaluation == 1) Take_Deficit(C.F_t_wb_Rd_row, C.F_t_ep_Rd_row, first_group ? 0 : first, last, F, &changed);
      first_group = false;
    }
    if (report && any_group) Print_Web_Groups_8(c, rows, changed);
  } else if (have_5 && C.b_eff_ep > 0.1) {
    if (report && c.detail >= 1) Oli_Write_Text(report, "%s╬HFür eine Gruppe von Schraubenreihen maßgebend:\n", p);
    const double F = calc(C.b_eff_ep);
    C.F_t_wb_Rd = C.F_t_wb_Rd_group[0] = F;
    if (report && c.detail == 0) {
      Oli_Write_Text(report, "%sTragfähigkeit eines Trägerstegs mit Zug (Schraubengruppe)╬r  ", p);
      Oli_Write_Text(report, "F╬\\t,wb,Rd╬r = %.2lf kN", F * 0.001);
      Oli_Write_Text(report, ",  b╬\\eff,t,wb╬r = %.1lf mm  (s. Gk 5)\n", C.b_eff_ep);
    }
  }
  Mark_Computed(c);
  return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

// Component 9, the tension flange of a welded side as a plate in tension.
int Component_9(Call& c) {
  if (c.cs->side_kind >= SIDE_END_PLATE) {
    Verdict_Write_Not_Calculated(c.report, "kein geschweißter Anschluss");
    return GK_COMPONENT_DONE;
  }
  const ProfileRecord& b = Beam(c);
  const PartialFactorRecord& g = c.joint->partial_factors;
  Gk09Record r;
  Gk09_Init_Record(&r);
  r.kind_word = 0;
  r.gamma_m0 = g.gamma_M0;
  r.gamma_m2 = g.gamma_M2;
  r.t = b.t_fo;
  r.b = b.b_fo;
  r.l = 2.0 * b.b_fo;
  Material_Copy(&b.material, &r.material);
  r.tension = 1;
  r.compression = 0;
  r.shear = 0;
  r.b_net = b.b_fo;
  r.net_width_given = 0;
  if (Kept(c, c.report, r, [&] { return Gk09_Prepare_Input(&r, c.report, c.additional_info, 0); }))
    return Prepare_Failed(c);
  Sketch(c, r);
  OliDoc* calc_doc = c.detail >= 1 ? c.report : nullptr;
  const int failed = Kept(c, calc_doc, r, [&] {
    Before_Calc(9, &r);
    const int calculated = Gk09_Calc_Resistance(&r, calc_doc, 0);
    After_Calc(9, &r);
    return calculated;
  });
  c.C->F_t_plate_Rd = r.N_t_Rd;
  Mark_Computed(c);
  if (c.report)
    Oli_Write_Text(c.report, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n", g_oli_line_prefix,
                   r.N_t_Rd * 0.001);
  return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

// Component 10, the bolts in tension, punching through the weakest plate.
int Component_10(Call& c) {
  OliDoc* report = c.report;
  const char* p = g_oli_line_prefix;
  const ConnectionSide& cs = *c.cs;
  const SideResults& s = *c.S;
  const int rows = Rows(c);
  if (cs.side_kind == SIDE_END_PLATE && rows < 1) {
    Verdict_Write_Not_Calculated(report, "keine Schrauben zur Zugkraftübertragung vorhanden");
    return GK_COMPONENT_DONE;
  }
  const int count = std::min(cs.bolt_rows, RESULT_ROWS);
  if (Too_Many_Rows(c, cs.bolt_rows)) return GK_COMPONENT_FAILED;
  const PartialFactorRecord& g = c.joint->partial_factors;
  Gk10Record r;
  Gk10_Init_Record(&r);
  r.kind_word = 0;
  r.gamma_M2 = g.gamma_M2;
  r.gamma_M7 = g.gamma_M7;
  Fastener_Copy(&cs.bolts, &r.fastener);
  r.n = cs.bolts_per_row;
  r.tension_check = 1;
  r.punching_check = 1;
  Plate_Init(&r.plate);
  Punching_Plate(c, &r.plate);
  const int prepared = Kept(c, report, r, [&] { return Gk10_Prepare_Input(&r, report, c.additional_info, 0); });
  Sketch(c, r);
  if (prepared) return Prepare_Failed(c);
  OliDoc* calc_doc = c.detail >= 1 ? report : nullptr;
  const int failed = Kept(c, calc_doc, r, [&] {
    Before_Calc(10, &r);
    const int calculated = Gk10_Calc_Resistance(&r, calc_doc, c.detail);
    After_Calc(10, &r);
    return calculated;
  });
  c.C->F_t_bolts_Rd = r.F_tp_Rd;
  Mark_Computed(c);

  if (report && cs.side_kind == SIDE_END_PLATE && r.n > 0) {
    const double F = r.F_tp_Rd;
    auto list = [&](const char* all_line, const char* head, const char* head_detail, bool detail_head,
                    auto bolts_of, int from, int to) {
      bool all = true;
      for (int i = from; i < to; ++i)
        if (bolts_of(i) != 0 && bolts_of(i) != r.n) all = false;
      if (all) {
        if (c.detail == 0) Oli_Write_Text(report, all_line, p, F * 0.001);
        return;
      }
      Oli_Write_Text(report, detail_head ? head_detail : head, p);
      int written = 0;
      for (int i = from; i < to; ++i) {
        const int n_i = bolts_of(i);
        if (n_i == 0) continue;
        if (written > 0) Oli_Write_Text(report, ",");
        if (written > 0 && written % 4 == 0) Oli_Write_Text(report, "\n%s", p);
        Oli_Write_Text(report, "%s  ▓F╬\\tp,Rd,%d╬r = %.1lf kN", "", i + 1,
                       F * n_i / r.n * 0.001);
        ++written;
      }
      Oli_Write_Text(report, "\n");
    };
    const int n_b = std::clamp(s.n_b, 0, count);
    const bool simplified = c.model->simplified_shear_resistance != 0;
    list("%sZugtragfähigkeit einer Schraubenreihe (Schub):  ▓F╬\\tp,Rd╬r = %.1lf kN\n",
         "%sZugtragfähigkeiten je Reihe (Schub):", "%sje Reihe (Schub):", c.detail >= 1 && cs.bolts_per_row == 4,
         [&](int i) { return simplified ? cs.bolts_per_row : s.shear_bolts_row[i]; }, count - n_b, count);
    list("%sZugtragfähigkeit einer Schraubenreihe (Biegung):  ▓F╬\\tp,Rd╬r = %.1lf kN\n",
         "%sZugtragfähigkeiten je Reihe (Biegung):", "%sje Reihe (Biegung):", c.detail >= 1,
         [&](int i) { return s.tension_bolts_row[i]; }, 0, std::min(s.individual_rows, RESULT_ROWS));
  }
  return failed ? GK_COMPONENT_FAILED : GK_COMPONENT_DONE;
}

}  // namespace gkdriver
