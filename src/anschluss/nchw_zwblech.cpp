// The intermediate plate between the members of a welded splice or a
// diagonal frame corner, and the utilisation bookkeeping of the checks.

#include <algorithm>
#include <cmath>

#include "anschluss/gk09.h"
#include "anschluss/gkcommon.h"
#include "anschluss/gkdriver.h"
#include "anschluss/nchw_checks.h"
#include "anschluss/nchw_results.h"
#include "core/constants.h"
#include "core/textutil.h"
#include "core/utilisation.h"
#include "elements/weld.h"
#include "joint/jointdata.h"
#include "material/stbplate.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"

namespace {

using jc::kTol;
constexpr double kErrorMark = -0.001;
using jc::kDegree;
constexpr double kSpace = 0.3;

const char* P() { return g_oli_line_prefix; }

void Enter_All(CombinationResults* first, CombinationResults* second, double u) {
  for (CombinationResults* b : {first, second}) {
    if (!b) continue;
    b->side[0].U_zp = u;
    Nchw_Enter_Utilisation(&b->side[0].U, u);
    Nchw_Enter_Utilisation(&b->U, u);
  }
}

void Check_Line(OliDoc* doc, const char* name, double E, double R, double u) {
  Oli_Write_Text(doc, "%sNachweis:  ", P());
  Oli_Write_Text(doc, "%s╬\\zp,Ed╬r = %.1lf kN  %s  %s╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = %.3lf  %s  1  %s\n", name,
                 E * 1e-3, Oli_Sign_Le(static_cast<float>(E), static_cast<float>(R)), name, R * 1e-3, u,
                 Oli_Sign_Le(static_cast<float>(u), 1.0f), u <= 1.0 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark());
}

void Setup_Plate(Gk09Record* g, const JointData* joint, const PlateRecord& plate, double length) {
  Gk09_Init_Record(g);
  g->kind_word = 0;
  g->gamma_m0 = joint->partial_factors.gamma_M0;
  g->gamma_m2 = joint->partial_factors.gamma_M2;
  g->material = plate.material;
  g->t = plate.thickness;
  g->b = plate.width;
  g->l = length;
}

}  // namespace

int Nchw_Check_Intermediate_Plate(JointData* joint, CombinationResults* first, CombinationResults* second,
                                  OliDoc* doc, int detail) {
  if (!joint || !first) return 0;
  const ConnectionModel& m = joint->model;
  const bool splice = m.connection_type == JOINT_BEAM_SPLICE;
  const bool diagonal = m.connection_type == JOINT_FRAME_CORNER && m.corner_variant == 3;
  const PlateRecord& plate = m.packing_plate;
  if (!(splice || diagonal) || m.side[0].side_kind != SIDE_WELDED || plate.thickness <= 0.1) return 0;
  const bool print = doc && detail > 0;
  const double length = plate.length - m.packing_overhang_top - m.packing_overhang_bottom;
  if (doc) {
    Oli_End_Text_Block(doc);
    Oli_Write_Heading(doc, g_check_heading_number, "%s", "Nachweis des Zwischenblechs");
    Oli_Para_Add_Space_Before(kSpace);
  }
  // Local normal force from the flanges.
  const SideResults& r1 = first->side[0];
  double A = 0.0, B = 0.0;
  if (!second) {
    A = r1.N_bt * (r1.member.beam_inclined ? std::cos(r1.member.beam_angle * kDegree) : 1.0);
    B = r1.N_bc * (r1.member.haunch ? std::cos(r1.member.haunch_angle * kDegree)
                   : r1.member.beam_inclined ? std::cos(r1.member.beam_angle * kDegree)
                                             : 1.0);
  } else {
    const SideMemberBlock& in = m.side[0].member;
    const double c = std::cos((90.0 - (in.diagonal_angle + in.beam_angle)) * kDegree);
    A = std::max(r1.N_bt * c, second->side[0].N_bt * c);
    B = std::max(r1.N_bc * c, second->side[0].N_bc * c);
  }
  const double F = std::fabs(A) >= std::fabs(B) ? A : B;
  const double F_Ed = std::fabs(F);
  int status = 0;
  if (print) {
    Oli_Write_Text(doc, "%s╬_Normalkraft:\n", P());
    Oli_Write_Text(doc, "%slokale Beanspruchung F╬\\zp,Ed╬r", P());
    if (detail >= 2) {
      if (second)
        Oli_Write_Text(doc, " = max(|N╬\\b,t╬r%scos(║╬\\d╬r)|,|N╬\\b,c╬r%scos(║╬\\d╬r)|)", g_oli_mult_dot, g_oli_mult_dot);
      else
        Oli_Write_Text(doc, " = max(|N╬\\b,t╬r%s|,|N╬\\b,c╬r%s|)", r1.member.beam_inclined ? "╬/.╬rcos(║╬\\b╬r)" : "",
                       r1.member.haunch ? "╬/.╬rcos(║╬\\v╬r)" : r1.member.beam_inclined ? "╬/.╬rcos(║╬\\b╬r)" : "");
    }
    Oli_Write_Text(doc, " = %.2lf kN", F_Ed * 1e-3);
    if (F_Ed <= kTol) Oli_Write_Text(doc, "  ê  Nachweis nicht erforderlich %s", Verdict_Note_Mark());
    Oli_Write_Text(doc, "\n");
  }
  OliDoc* component_doc = detail >= 2 ? doc : nullptr;
  if (F_Ed > kTol) {
    // The plate's real thickness and width, so that its material is checked
    // at the thickness it has.
    Gk09Record g{};
    Setup_Plate(&g, joint, plate, length);
    if (F > 0.0)
      g.compression = 1;
    else
      g.tension = 1;
    g.section_class = 3;
    g.b_net = g.b;
    if (Gk09_Prepare_Input(&g, doc, 1, 0) != 0) {
      Verdict_Write_Data_Check_Error(doc, "");
      return 1;
    }
    if (Gk09_Calc_Resistance(&g, component_doc, detail >= 2 ? 1 : 0) != 0) status = 1;
    const double R = g.compression ? g.N_c_Rd : g.N_t_Rd;
    if (print) Oli_Write_Text(doc, "%sTragfähigkeit des Zwischenblechs:  F╬\\zp,Rd╬r = %.2lf kN\n", P(), R * 1e-3);
    if (R > kTol) {
      const double u = Utilisation_Round(F_Ed / R);
      if (print) Check_Line(doc, "F", F_Ed, R, u);
      Enter_All(first, second, u);
    }
  }
  // Local shear from the web.
  double V_Ed = std::fabs(r1.V_bw);
  if (second) V_Ed = std::max(V_Ed, std::fabs(second->side[0].V_bw));
  if (print) {
    Oli_Write_Text(doc, "%s╬_Querkraft:\n", P());
    Oli_Write_Text(doc, "%slokale Beanspruchung V╬\\zp,Ed╬r%s = %.2lf kN", P(), detail >= 2 ? " = |V╬\\b,w╬r|" : "",
                   V_Ed * 1e-3);
    if (V_Ed <= kTol) Oli_Write_Text(doc, "  ê  Nachweis nicht erforderlich %s", Verdict_Note_Mark());
    Oli_Write_Text(doc, "\n");
  }
  if (V_Ed > kTol) {
    Gk09Record g{};
    Setup_Plate(&g, joint, plate, length);
    g.shear = 1;
    if (Gk09_Prepare_Input(&g, doc, 1, 0) != 0) {
      Verdict_Write_Data_Check_Error(doc, "");
      return 1;
    }
    if (Gk09_Calc_Resistance(&g, component_doc, detail >= 2 ? 1 : 0) != 0) status = 1;
    double V_Rd = g.V_Rd;
    const double f_u_fm = (g_ec3_edition == 1 && m.filler_metal_on) ? m.filler_metal_fu : 0.0;
    int block = 0;
    for (CombinationResults* b : {first, second}) {
      if (!b) continue;
      const SideResults& r = b->side[0];
      const double a = r.welds[WELD_WEB].throat;
      const ProfileRecord& beam = r.member.connection_section;
      if (a <= 0.1) {
        ++block;
        continue;
      }
      const double l_eff = length - beam.t_fo - beam.t_fu;
      PlateRecord web{};
      Plate_Init(&web);
      web.material = beam.material;
      web.thickness = beam.t_w;
      double F_w = 0.0;
      const char* formula = nullptr;
      if (a > beam.t_w - kTol) {
        F_w = a * l_eff * Weld_Butt_Strength(&plate, &web, f_u_fm, g.gamma_m2, component_doc, detail);
        formula = " = f╬\\sw,d╬r%sa%sl╬\\eff╬r";
      } else if (joint->weld_method == 1) {
        F_w = 2.0 * a * l_eff * Weld_Shear_Strength(&plate, &web, f_u_fm, g.gamma_m2, component_doc, detail);
        formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r";
      } else {
        F_w = 1.1547005383792517 * a * l_eff *
              Weld_Fillet_Strength(&plate, &web, f_u_fm, g.gamma_m2, component_doc, detail);
        formula = " = 2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r/3╬/1/2╬r";
      }
      const bool governs = F_w < V_Rd - 0.01;
      if (print) {
        Oli_Write_Text(doc, block == 0 ? "%sSchweißnähte am Träger:  F╬\\w,Rd╬r" : "%sSchweißnähte an der Stütze:  F╬\\w,Rd╬r",
                       P());
        if (detail >= 2) Oli_Write_Text(doc, formula, g_oli_mult_dot, g_oli_mult_dot, g_oli_mult_dot);
        Oli_Write_Text(doc, " = %.2lf kN,  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", F_w * 1e-3, a, l_eff);
        if (governs)
          Oli_Write_Text(doc, " %s\n", Verdict_Note_Mark());
        else
          Oli_Write_Text(doc, "  (‗ %.2lf kN, nicht maßgebend)\n", V_Rd * 1e-3);
      }
      if (governs) {
        V_Rd = F_w;
        g_weld_governs = 1;
      }
      ++block;
    }
    if (print) Oli_Write_Text(doc, "%sTragfähigkeit des Zwischenblechs:  V╬\\zp,Rd╬r = %.2lf kN\n", P(), V_Rd * 1e-3);
    if (V_Rd > kTol) {
      const double u = Utilisation_Round(V_Ed / V_Rd);
      if (print) Check_Line(doc, "V", V_Ed, V_Rd, u);
      // The shear utilisation replaces the normal-force one in U_zp.
      for (CombinationResults* b : {first, second})
        if (b) b->side[0].U_zp = 0.0;
      Enter_All(first, second, u);
    } else {
      status = 1;
    }
  }
  if (first->side[0].U_zp < kErrorMark) status = 1;
  return status;
}
