#include "anschluss/nchw_welds.h"

#include <algorithm>
#include <cmath>

#include "anschluss/gktable.h"
#include "elements/weld.h"
#include "elements/weldgroup.h"
#include "elements/weldgroup_check.h"
#include "material/stbgamma.h"
#include "material/stbplate.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"
#include "sections/profcheck.h"
#include "sections/profile.h"

namespace {

constexpr double kDeg = 0.017453292519943295;
constexpr double kIndentCm = 0.3;
constexpr double kContactLimit = 0.75;
constexpr int kPlateFlags = PLATE_THICKNESS | PLATE_MATERIAL;

// The weld numbers of the group's eight positions.
constexpr int kWeldAt[8] = {1, 2, 4, 8, 6, 3, 5, 7};

int Position_Of(int weld) {
  for (int p = 0; p < 8; ++p)
    if (kWeldAt[p] == weld) return p;
  return 0;
}

void Set_Weld(WeldGroupRecord* g, int weld, double a, double l) {
  const int p = Position_Of(weld);
  g->a_w[p] = a;
  g->l_w[p] = l;
}

void Set_Throat(WeldGroupRecord* g, int weld, double a) { g->a_w[Position_Of(weld)] = a; }

int Full_Butt(const WeldGeometry& w) { return w.kind == WELD_BUTT && w.full_penetration; }

// The flange widths of the group's profile limited to a plate width.
void Limit_Flanges(ProfileRecord* p, double width) {
  if (p->b_fo > width || p->b_fu > width) {
    p->b_fo = std::min(p->b_fo, width);
    p->b_fu = std::min(p->b_fu, width);
    p->status = 0;
    Profile_Validate(p, nullptr, 0, "");
  }
}

double Flange_Thickness_Upper(const SideResults& sr) { return sr.member.beam_profile.t_fo; }
double Flange_Thickness_Lower(const SideResults& sr) { return sr.member.beam_profile.t_fu; }

// The welds' lengths: the flange welds outside over the flange (no wider
// than the end plate or the column flange), inside from the web to the
// fillet, the web welds over the straight part of the web.
BeamWeldLengths Weld_Lengths(const ConnectionModel& m, const ConnectionSide& cs, const ProfileRecord& beam) {
  const int splice = m.connection_type == JOINT_BEAM_SPLICE;
  const double b_p = cs.side_kind == SIDE_END_PLATE ? cs.end_plate.width : 0.0;
  double r_o = 0.0, r_u = 0.0, r_2o = 0.0, r_2u = 0.0;
  Profile_Fillet_Sizes(&beam, &r_o, &r_u, &r_2o, &r_2u);
  const double b_o = cs.side_kind == SIDE_END_PLATE ? std::min(beam.b_fo, b_p) : beam.b_fo;
  const double b_u = cs.side_kind == SIDE_END_PLATE ? std::min(beam.b_fu, b_p) : beam.b_fu;
  BeamWeldLengths l{};
  if (splice) {
    l.top_outer = b_o;
    l.top_inner = 0.5 * (b_o - beam.t_w - 2.0 * r_2o) - r_o;
    l.bottom_outer = b_u;
    l.bottom_inner = 0.5 * (b_u - beam.t_w - 2.0 * r_2u) - r_u;
  } else {
    const double b_c = m.column.profile.b_fo;
    l.top_outer = std::min(b_o, b_c);
    l.top_inner = 0.5 * (std::min(b_o - 2.0 * r_2o, b_c) - beam.t_w) - r_o;
    l.bottom_outer = std::min(b_u, b_c);
    l.bottom_inner = 0.5 * (std::min(b_u - 2.0 * r_2u, b_c) - beam.t_w) - r_u;
  }
  l.web = beam.d_w;
  return l;
}

}  // namespace

int Nchw_Beam_Weld_Lengths(const ConnectionModel* m, int side, BeamWeldLengths* out) {
  if (!m || !out || side < 0 || side > 1) return 0;
  const ConnectionSide& cs = m->side[side];
  if (cs.side_kind != SIDE_WELDED && cs.side_kind != SIDE_END_PLATE) return 0;
  *out = Weld_Lengths(*m, cs, cs.member.beam_profile);
  return 1;
}

void Nchw_Beam_Weld_Group(const JointData* j, int side, const SideResults* sr, WeldGroupRecord* g) {
  if (!j || !sr || !g || side < 0 || side > 1) return;
  const ConnectionModel& m = j->model;
  const ConnectionSide& cs = m.side[side];
  const ProfileRecord& beam = sr->member.beam_profile;
  const WeldGeometry& wt = sr->welds[WELD_TOP_FLANGE];
  const WeldGeometry& ww = sr->welds[WELD_WEB];
  const WeldGeometry& wc = sr->welds[WELD_BOTTOM_FLANGE];
  const int splice = m.connection_type == JOINT_BEAM_SPLICE;
  const int welded_splice = splice && cs.side_kind == SIDE_WELDED;
  const int packing = welded_splice && m.packing_plate.thickness > 0.1;

  Weldgroup_Clear(g);
  g->gamma_m2 = j->partial_factors.gamma_M2;
  g->theta = 90.0;
  g->kind = WELD_FILLET;
  g->full_penetration = 0;
  g->ends_deducted = 0;
  Profile_Copy(&beam, &g->profile);
  for (int p = 0; p < 8; ++p) g->line_number[p] = kWeldAt[p];

  // The counter plate.
  double b_p = 0.0;
  if (cs.side_kind == SIDE_WELDED) {
    if (splice) {
      g->plate.thickness = std::max({beam.t_fo, beam.t_fu, beam.t_w});
      g->plate.material = beam.material;
    } else {
      g->plate.thickness = m.column.profile.t_fu;
      g->plate.material = m.column.profile.material;
    }
    Plate_Validate(&g->plate, nullptr, 0, kPlateFlags, "");
  } else if (cs.side_kind == SIDE_END_PLATE) {
    Plate_Copy(&cs.end_plate, &g->plate);
    b_p = cs.end_plate.width;
    Limit_Flanges(&g->profile, b_p);
  }

  const BeamWeldLengths l = Weld_Lengths(m, cs, beam);
  const double l_t = l.top_outer, c_t = l.top_inner, l_c = l.bottom_outer, c_c = l.bottom_inner, d = l.web;
  Set_Weld(g, 1, wt.throat, l_t);
  Set_Weld(g, 2, wt.throat, c_t);
  Set_Weld(g, 3, wt.throat, c_t);
  Set_Weld(g, 4, ww.throat, d);
  Set_Weld(g, 5, ww.throat, d);
  Set_Weld(g, 6, wc.throat, c_c);
  Set_Weld(g, 7, wc.throat, c_c);
  Set_Weld(g, 8, wc.throat, l_c);
  // A full-penetration butt weld takes the part's thickness on its outside
  // weld and has no inside welds.
  if (Full_Butt(wt)) {
    Set_Throat(g, 1, Flange_Thickness_Upper(*sr));
    Set_Throat(g, 2, 0.0);
    Set_Throat(g, 3, 0.0);
  }
  if (Full_Butt(ww)) {
    Set_Throat(g, 4, beam.t_w);
    Set_Throat(g, 5, 0.0);
  }
  if (Full_Butt(wc)) {
    Set_Throat(g, 8, Flange_Thickness_Lower(*sr));
    Set_Throat(g, 6, 0.0);
    Set_Throat(g, 7, 0.0);
  }

  if (welded_splice) {
    if (packing) {
      Plate_Copy(&m.packing_plate, &g->plate);
      Limit_Flanges(&g->profile, m.packing_plate.width);
    } else {
      g->kind = WELD_BUTT;
      g->theta = 0.0;
      g->full_penetration = cs.butt_weld_kind == 1;
      for (int w : {1, 2, 3}) Set_Throat(g, w, wt.throat);
      for (int w : {4, 5}) Set_Throat(g, w, ww.throat);
      for (int w : {6, 7, 8}) Set_Throat(g, w, wc.throat);
      if (cs.butt_weld_kind == 1) {
        for (int w : {2, 3, 6, 7}) Set_Throat(g, w, 0.0);
        for (int w : {4, 5}) Set_Throat(g, w, 0.5 * ww.throat);
      } else if (cs.butt_weld_kind == 0) {
        for (int w : {2, 3, 6, 7}) Set_Throat(g, w, 0.0);
      }
    }
  }

  g->no_length_check = welded_splice || !m.local_weld_resistance;
  g->no_throat_check = !m.local_weld_resistance;

  if (m.connection_type == JOINT_FRAME_CORNER && cs.side_kind == SIDE_WELDED && m.corner_variant < 3) {
    const double head = m.tension_strap_t;
    if (!sr->turned) {
      double t = m.corner_variant == 1 ? Flange_Thickness_Upper(*sr) : m.column.profile.t_fo;
      if (head > 0.001) t = std::min(t, head);
      Set_Throat(g, 1, t);
      Set_Throat(g, 2, 0.0);
      Set_Throat(g, 3, 0.0);
    } else {
      double t = m.corner_variant == 1 ? Flange_Thickness_Lower(*sr) : m.column.profile.t_fu;
      if (head > 0.001) t = std::min(t, head);
      Set_Throat(g, 8, t);
      Set_Throat(g, 6, 0.0);
      Set_Throat(g, 7, 0.0);
    }
    g->no_length_check = 1;
    g->no_throat_check = 1;
  }

  g->mode = j->checks_performed;
  g->directional = j->weld_method == 0;
  g->n_ed = -sr->N_d;
  g->m_y_ed = -sr->M_d;
  g->v_z_ed = sr->V_d;
  g->contact_share = std::min(cs.contact_share, kContactLimit);
}

namespace {

// The legend's line of a flange's welds: the outside weld, and the inside
// ones beside it unless a full-penetration butt weld leaves none.
void Print_Flange_Legend(OliDoc* doc, const char* mw, const WeldGeometry& w, const char* outside, const char* inside,
                         const char* force) {
  if (!(w.throat > 0.1 || Full_Butt(w))) return;
  Oli_Write_Text(doc, "%s%s:  ", g_oli_line_prefix, outside);
  Oli_Write_Text(doc, "%sflansch mit %s", mw, force);
  if (!Full_Butt(w)) {
    Oli_Write_Text(doc, " außen");
    Oli_Write_Text(doc, " ╬t");
    Oli_Write_Text(doc, "%s:  ", inside);
    Oli_Write_Text(doc, "%sflansch mit %s", mw, force);
    Oli_Write_Text(doc, " innen");
  }
  Oli_Write_Text(doc, "\n");
}

// The legend of the weld numbers ahead of the weld group's check.
void Print_Weld_Legend(const char* mw, const SideResults& sr, OliDoc* doc) {
  const WeldGeometry& wt = sr.welds[WELD_TOP_FLANGE];
  const WeldGeometry& ww = sr.welds[WELD_WEB];
  const WeldGeometry& wc = sr.welds[WELD_BOTTOM_FLANGE];
  const int kinds[1] = {2};
  const double positions[1] = {35.0};
  Oli_Para_Set_Tabs(2, kinds, positions, 1);
  Oli_Para_Set_Mode(OLI_PARA_MODE_TITLE);
  Print_Flange_Legend(doc, mw, wt, "Naht 1", "Nähte 2,3", "Zug");
  if (ww.throat > 0.1) {
    if (wt.throat > 0.1 || wc.throat > 0.1) Oli_Write_Text(doc, " ╬t");
    else Oli_Write_Text(doc, "%s", g_oli_line_prefix);
    Oli_Write_Text(doc, "Nähte 4,5:  ");
    Oli_Write_Text(doc, "%ssteg beidseitig", mw);
    Oli_Write_Text(doc, "\n");
  }
  Print_Flange_Legend(doc, mw, wc, "Naht 8", "Nähte 6,7", "Druck");
  Oli_Para_Set_Mode(OLI_PARA_MODE_TEXT);
}

// The weld of one inclined flange under its deviation force, set up before
// it prints.
struct DeviationWeldSteps {
  bool tension = false;
  const WeldGeometry* geo = nullptr;
  bool full = false;     // a full-penetration butt weld
  double force = 0.0;    // N_b,t, or the share (1 - contact)·N_b,c that the weld carries
  WeldRecord w{};
};

// The flange meets the plate at θ: its inclination against the plate's
// normal is 90° - θ, and the weld joins the flange's thickness across the
// plate, t_f·cos(90° - θ), over half the flange's width.
void Compute_Deviation_Weld(const JointData& j, int side, const SideResults& sr, PartialFactorRecord* factors,
                            double contact, DeviationWeldSteps* d) {
  const ConnectionModel& m = j.model;
  const ConnectionSide& cs = m.side[side];
  const ProfileRecord& beam = sr.member.beam_profile;
  const bool tension = d->tension;
  const WeldGeometry& geo = tension ? sr.welds[WELD_TOP_FLANGE] : sr.welds[WELD_BOTTOM_FLANGE];
  const double t_f = tension ? beam.t_fo : beam.t_fu;
  const double b_f = tension ? beam.b_fo : beam.b_fu;
  const double c_f = tension ? beam.c_fo : beam.c_fu;
  const double alpha = (90.0 - geo.angle) * kDeg;
  d->geo = &geo;
  WeldRecord& w = d->w;
  Weld_Init(&w);
  w.partial_factors = factors;
  w.options |= WELD_OPT_DIRECTIONAL;
  w.plate2.thickness = t_f * std::cos(alpha);
  w.plate2.material = beam.material;
  if (cs.side_kind == SIDE_WELDED) {
    if (m.connection_type == JOINT_BEAM_SPLICE) {
      w.plate1 = w.plate2;
    } else {
      w.plate1.thickness = m.column.profile.t_fu;
      w.plate1.material = m.column.profile.material;
    }
  } else if (cs.side_kind == SIDE_END_PLATE) {
    Plate_Copy(&cs.end_plate, &w.plate1);
  }
  Weld_Copy_Geometry(&geo, &w.geometry);
  d->full = Full_Butt(geo);
  w.geometry.kind = d->full ? WELD_BUTT : WELD_FILLET;
  w.geometry.full_penetration = d->full;
  w.geometry.length = d->full ? 0.5 * b_f : 0.5 * (b_f + 2.0 * c_f);
  d->force = tension ? sr.N_bt : (1.0 - contact) * sr.N_bc;
  w.n_ed = d->force;
}

// The line of the force the flange's weld carries.
const char* Force_Line(const DeviationWeldSteps& d) {
  return d.tension ? "%sZugkraft N╬\\b,t╬r = %.1lf kN\n" : "%sDruckkraft N╬\\b,c╬r = %.1lf kN\n";
}

void Print_Deviation_Weld_Head(const DeviationWeldSteps& d, OliDoc* doc, int detail) {
  const char* p = g_oli_line_prefix;
  const char* line = Force_Line(d);
  Oli_Write_Text(doc, "%s", p);
  if (detail >= 1) Oli_Write_Text(doc, "╬_");
  Oli_Write_Text(doc, d.tension ? "Schweißnähte Zugflansch" : "Schweißnähte Druckflansch");
  if (detail == 0) {
    Oli_Write_Text(doc, ":  ");
  } else {
    Oli_Write_Text(doc, "\n");
    if (detail == 1) Oli_Write_Text(doc, line, p, d.force * 0.001);
  }
}

// With full detail, indented below the head.
void Print_Deviation_Weld_Geometry(const DeviationWeldSteps& d, OliDoc* doc) {
  const char* p = g_oli_line_prefix;
  const char* line = Force_Line(d);
  Oli_Write_Text(doc, line, p, d.force * 0.001);
  if (d.full) Oli_Write_Text(doc, "%sdurchgeschweißte Stumpfnaht (a = %.1lf mm)\n", p, d.geo->throat);
  else Oli_Write_Text(doc, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", p, d.geo->throat);
  Oli_Write_Text(doc, "%sNahtlänge l╬\\w╬r = ", p);
  Oli_Write_Text(doc, "(");
  Oli_Write_Text(doc, "b╬\\f╬r");
  if (!d.full) Oli_Write_Text(doc, " + 2%sc╬\\f╬r", g_oli_mult_dot);
  Oli_Write_Text(doc, ")/2");
  Oli_Write_Text(doc, " = %.1lf mm", d.w.geometry.length);
  Oli_Write_Text(doc, ",  Flanschwinkel ┌ = %.1lf°", d.geo->angle);
  Oli_Write_Text(doc, "\n");
}

constexpr const char* kSeparately = "%sUmlenkkräfte aus Flanschneigung sind gesondert nachzuweisen %s\n";

// EN 1993-1-8 4.5.3.2, the directional method: the welds of each inclined
// flange under its deviation force, through the single-weld check (its
// lines are its own).
void Check_Deviation_Directional(const JointData& j, int side, const SideResults& sr, double contact, OliDoc* doc,
                                 int detail, double* u_w) {
  const char* p = g_oli_line_prefix;
  const WeldGeometry& wt = sr.welds[WELD_TOP_FLANGE];
  const WeldGeometry& wc = sr.welds[WELD_BOTTOM_FLANGE];
  if (doc && detail >= 1) Oli_Write_Text(doc, "%s╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n", p);
  const int t_checked = wt.throat > 0.1 && std::fabs(wt.angle - 90.0) > 0.1 && std::fabs(sr.V_bt) > 0.001;
  const int c_checked = wc.throat > 0.1 && std::fabs(wc.angle - 90.0) > 0.1 && std::fabs(sr.V_bc) > 0.001;
  if (j.neglect_deviation_forces || (!t_checked && !c_checked)) {
    if (doc) Oli_Write_Text(doc, kSeparately, p, Verdict_Failure_Mark());
    return;
  }
  PartialFactorRecord factors;
  Partial_Factors_Init(&factors);
  factors.gamma_M2 = j.partial_factors.gamma_M2;
  for (int tension = 1; tension >= 0; --tension) {
    if (tension ? !t_checked : !c_checked) continue;
    DeviationWeldSteps d;
    d.tension = tension != 0;
    Compute_Deviation_Weld(j, side, sr, &factors, contact, &d);
    if (doc) Print_Deviation_Weld_Head(d, doc, detail);
    const double indent = Oli_Para_Get_Left_Indent();
    if (doc && detail >= 2) {
      Oli_Para_Set_Left_Indent(indent + kIndentCm);
      Print_Deviation_Weld_Geometry(d, doc);
    }
    Weld_Check(&d.w, doc, std::max(detail - 1, 0), 0, "");
    if (doc && detail >= 2) Oli_Para_Set_Left_Indent(indent);
    Nchw_Enter_Utilisation(u_w, d.w.u_max);
  }
}

// EN 1993-1-8 4.5.3.3, the simplified method through component 19.
void Check_Deviation_Simplified(const SideResults& sr, OliDoc* doc, int detail, double* u_w) {
  const char* p = g_oli_line_prefix;
  if (doc && detail >= 1) Oli_Write_Text(doc, "%s╬HNachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)\n", p);
  const GkComponent* weld_row = Gk_Component_With_Role(GK_ROLE_SIMPLIFIED_WELDS);
  if (!weld_row || !(sr.components_mask & Gk_Bit(weld_row->n))) {
    if (doc) Oli_Write_Text(doc, kSeparately, p, Verdict_Failure_Mark());
    return;
  }
  // The component-19 resistance of a flange belongs to the component
  // resistances of the joint, not yet part of this program: the flange
  // welds stay unverified and the combination cannot be designed.
  Verdict_Write_Not_Calculated(doc, "Umlenkkräfte (Gk 19)");
  *u_w = -1.0;
}

}  // namespace

int Nchw_Check_Deviation_Forces(JointData* j, int side, CombinationResults* cr, const char* member, OliDoc* doc,
                                int detail, int sketch) {
  if (!j || !cr || side < 0 || side > 1) return 1;
  SideResults& sr = cr->side[side];
  if (doc && detail >= 1) Print_Weld_Legend(member ? member : "Träger", sr, doc);

  // The weld group.
  WeldGroupRecord g;
  Nchw_Beam_Weld_Group(j, side, &sr, &g);
  const int r = Weldgroup_Check(&g, doc, detail, j->print_control.additional_info, sketch,
                                j->print_control.intermediate_results);
  double u_w = g.u_w;

  // Deviation forces of inclined flanges.
  if (std::fabs(sr.V_bt) > 0.001 || std::fabs(sr.V_bc) > 0.001) {
    if (j->weld_method == 0)
      Check_Deviation_Directional(*j, side, sr, g.contact_share, doc, detail, &u_w);
    else
      Check_Deviation_Simplified(sr, doc, detail, &u_w);
  }

  // Maxima.
  sr.U_sb = u_w;
  if (u_w < -0.001) {
    sr.U = u_w;
    cr->U = u_w;
    return 1;
  }
  Nchw_Enter_Utilisation(&sr.U, u_w);
  Nchw_Enter_Utilisation(&cr->U, sr.U);
  return r;
}
