#include "anschluss/nchw_cutsect.h"

#include <cmath>
#include <initializer_list>

#include "anschluss/gkdriver.h"
#include "anschluss/nchw_frame.h"
#include "core/utilisation.h"
#include "members/csresist.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"

namespace {

constexpr double kSpaceCm = 0.3;
constexpr double kReserveCm = 3.0;
constexpr double kIndentCm = 0.3;
constexpr double kTabCm = 8.0;
constexpr int kTabUnit = 2;

struct Cut {
  const char* label;
  ProfileRecord* profile;
  double N, M, V;  // N, Nmm, as the checks take them
  int group;
};

int Has_Forces(const Cut& c) {
  return std::fabs(c.N) > 0.001 || std::fabs(c.M) > 0.001 || std::fabs(c.V) > 0.001;
}

struct CutRun {
  JointData* joint;
  OliDoc* doc;
  int mode;
  double gamma_M0;
  int checks;
};

// One cut's check; 1 when it could not be verified. Gives U, U_c/t, W and
// the largest utilisation; *has_w says whether W was delivered.
int Check_One(const CutRun& r, const Cut& c, double* u, double* u_ct, double* w, double* largest, int* has_w) {
  *u = *u_ct = *w = *largest = 0.0;
  *has_w = 0;
  int elastic = r.joint->section_check_method == CSRESIST_ELASTIC;
  if (!elastic) {
    const int result = Csresist_Plastic_Check(c.profile, r.gamma_M0, 0, 0, r.checks, c.N, c.M, 0.0, 0.0, c.V, 0.0,
                                              0.0, 0.0, largest, u, u_ct, r.doc, r.mode);
    if (result == CSRESIST_PLASTIC_NOT_POSSIBLE) {
      Oli_Write_Text(r.doc, "%sDer Querschnitt ist plastisch nicht nachweisbar %s\n", g_oli_line_prefix,
                     Verdict_Failure_Mark());
      if (r.mode == 2) OLI_setYPositionCM(r.doc, OLI_YPOS_MOVE, kSpaceCm);
      elastic = 1;
    } else if (result != CSRESIST_PLASTIC_DONE) {
      return 1;
    }
  }
  if (elastic) {
    double s_max = 0.0, s_min = 0.0, tau = 0.0, s_v = 0.0, eighth = 0.0;
    const int flags = Csresist_Elastic_Check(c.profile, r.gamma_M0, 0, 0, r.checks, CSRESIST_ELASTIC, c.N * 0.001,
                                             c.M * 0.000001, 0.0, 0.0, c.V * 0.001, 0.0, 0.0, 0.0, largest, u, u_ct,
                                             &s_max, &s_min, &tau, &s_v, &eighth, r.doc, r.mode);
    if (!(flags & CSRESIST_CHECKED)) {
      if (flags & CSRESIST_GRADE_MISMATCH)
        Oli_Write_Text(r.doc, "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n", g_oli_line_prefix,
                       Verdict_Failure_Mark());
      else
        Oli_Write_Text(r.doc, "%sDer Nachweis kann nicht geführt werden %s\n", g_oli_line_prefix,
                       Verdict_Failure_Mark());
      return 1;
    }
    if (flags & CSRESIST_NOT_CHECKABLE) return 1;
    *w = eighth * 1e6;
    *has_w = 1;
  }
  if (!r.checks) *u = *u_ct = 0.0;
  return 0;
}

// A computed value just above 1 counts as 1 when the check itself passed.
void Round_To_One(double* v, double largest) {
  if (!Utilisation_Over(largest)) *v = Utilisation_Round(*v);
}

}  // namespace

int Nchw_Check_Cut_Sections(JointData* joint, int side, CombinationResults* comb, OliDoc* doc, int mode) {
  if (!joint || !comb || side < 0 || side > 1) return 1;
  SideResults& sr = comb->side[side];
  const ConnectionModel& m = joint->model;
  CutRun run{joint, doc, mode, joint->partial_factors.gamma_M0, joint->checks_performed};

  if (doc) {
    const int unit_kinds[1] = {kTabUnit};
    const double positions[1] = {kTabCm};
    Oli_Para_Set_Tabs(kTabUnit, unit_kinds, positions, 1);
    Oli_End_Text_Block(doc);
    OLI_reserveSpaceCM(doc, kReserveCm);
    Oli_Write_Heading(doc, g_check_heading_number, "Querschnittstragfähigkeit im Anschnitt");
    OLI_setYPositionCM(doc, OLI_YPOS_MOVE, kSpaceCm);
  }

  const int columns = joint->check_members_too && m.connection_type != JOINT_BEAM_SPLICE;
  const ConnectionSide& cs = m.side[side];
  const int haunch_cut = cs.member.haunch && joint->check_additional &&
                         !(m.connection_type == JOINT_FRAME_CORNER && m.corner_variant == 1 &&
                           cs.side_kind == SIDE_WELDED && sr.member.end_plate_splice);
  ProfileRecord* column = &joint->model.column.profile;
  // The beam at its cut: the section in the connection plane where the model
  // has one, else the beam profile; the haunch-beam cut the plain beam.
  ProfileRecord* beam = sr.member.connection_section.h > 0.001 ? &sr.member.connection_section
                                                               : &sr.member.beam_profile;
  const Cut below{"Stütze unten", column, -sr.N_c, -sr.M_c, -sr.V_c, CUT_COLUMN};
  const Cut above{"Stütze oben", column, -sr.N_c2, -sr.M_c2, sr.V_c2, CUT_COLUMN};
  const Cut beam_cut{"Träger", beam, -sr.N_d, -sr.M_d, sr.V_d, CUT_BEAM};
  const Cut haunch{"Träger am Anschnitt Voute-Träger", &sr.member.beam_profile, -sr.N_vd, -sr.M_vd, sr.V_vd,
                   CUT_HAUNCH};

  const Cut* order[4];
  int count = 0;
  int skip_above_index = -1;
  if (columns) {
    if (Has_Forces(below)) order[count++] = &below;
    if (Has_Forces(above)) {
      skip_above_index = count;
      order[count++] = &above;
    }
  }
  const int labelled_before = count > 0;
  if (Has_Forces(beam_cut)) order[count++] = &beam_cut;
  const int haunch_checked = haunch_cut && Has_Forces(haunch);
  if (haunch_checked) order[count++] = &haunch;

  int failed = 0, below_failed = 0, column_stored = 0;
  for (int k = 0; k < count; ++k) {
    const Cut& c = *order[k];
    if (k == skip_above_index && below_failed) continue;
    const int label = c.group != CUT_BEAM || labelled_before || haunch_checked;
    const double indent = Oli_Para_Get_Left_Indent();
    if (doc && label) {
      if (mode == 0) Oli_Write_Text(doc, "%s%s:\n", g_oli_line_prefix, c.label);
      else if (mode == 1) Oli_Write_Text(doc, "%s%s\n", g_oli_line_prefix, c.label);
      else Oli_Write_Text(doc, "%s╬H%s\n", g_oli_line_prefix, c.label);
    }
    if (doc && mode > 0) Oli_Para_Set_Left_Indent(indent + kIndentCm);
    double u = 0.0, u_ct = 0.0, w = 0.0, largest = 0.0;
    int has_w = 0;
    const int cut_failed = Check_One(run, c, &u, &u_ct, &w, &largest, &has_w);
    if (doc && mode > 0) Oli_Para_Set_Left_Indent(indent);
    if (cut_failed) {
      failed = 1;
      if (&c == &below) below_failed = 1;
      continue;
    }
    double* g = sr.cut_checks[c.group];
    if (&c == &above && column_stored) {
      if (u < -0.1 || u > g[CUT_U]) g[CUT_U] = u;
      if (u_ct < -0.1 || u_ct > g[CUT_CT]) g[CUT_CT] = u_ct;
      if (has_w && g[CUT_W] < std::fabs(w)) g[CUT_W] = w;
    } else {
      g[CUT_U] = u;
      g[CUT_CT] = u_ct;
      if (has_w) g[CUT_W] = w;
      if (c.group == CUT_COLUMN) column_stored = 1;
    }
    Round_To_One(&g[CUT_U], largest);
    Round_To_One(&g[CUT_CT], largest);
    if (g[CUT_U] < -0.001 || g[CUT_CT] < -0.001) failed = 1;
  }
  OLI_setYPositionCM(doc, OLI_YPOS_MOVE, kSpaceCm);
  if (failed) {
    comb->U = -1.0;
    sr.U = -1.0;
    return 1;
  }
  for (int group : {CUT_BEAM, CUT_COLUMN, CUT_HAUNCH}) {
    Nchw_Enter_Utilisation(&sr.U, sr.cut_checks[group][CUT_U]);
    Nchw_Enter_Utilisation(&comb->U, sr.cut_checks[group][CUT_U]);
  }
  return 0;
}
