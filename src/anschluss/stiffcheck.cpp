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

// One stiffening plate with its welds as the look-ups give it.
struct StiffenerPlate {
  int present = 0;
  double cut = -1.0, weld_flange = 0.0, weld_web = 0.0;
  PlateRecord plate{};
};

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

}  // namespace

int Nchw_Check_Stiffeners(JointData* joint, int side, CombinationResults* results, int corner_variant_2, OliDoc* doc,
                          int detail) {
  if (!joint || !results || side < 0 || side > 1) return 1;
  ConnectionModel* m = &joint->model;
  SideResults* r = &results->side[side];
  const ConnectionSide& s = m->side[side];
  const ColumnBlock& c = m->column;
  const SideMemberBlock& b = r->member;
  const int type = m->connection_type;
  const bool corner_1 = type == JOINT_FRAME_CORNER && m->corner_variant == 1;
  const bool corner_2 = type == JOINT_FRAME_CORNER && (corner_variant_2 || m->corner_variant == 2);
  const bool t_joint_1 = type == JOINT_T_JOINT && m->corner_variant == 1;
  const bool welded = s.side_kind == SIDE_WELDED;
  const bool column_part = type != JOINT_BEAM_SPLICE && (c.stiffener_count > 0 || (corner_1 && welded));
  const bool beam_part = joint->check_additional && b.haunch && b.stiffener_count > 0;
  const bool rib_part = r->rib_on != 0;
  if (!column_part && !beam_part && !rib_part) return 0;

  Run run{joint, &c.profile, joint->weld_method == 0 ? STIFFENER_WELDS_DIRECTIONAL : STIFFENER_WELDS_SIMPLIFIED,
          std::clamp(s.contact_share, 0.0, STIFFENER_CONTACT_SHARE_MAX),
          g_ec3_edition == 1 && m->filler_metal_on ? m->filler_metal_fu : 0.0, joint->partial_factors.gamma_M0,
          joint->partial_factors.gamma_M2, 0.0, 0, doc, detail};

  if (doc) {
    Oli_End_Text_Block(doc);
    Oli_Write_Heading(doc, g_check_heading_number, "%s",
                      corner_1 && welded ? "Nachweis der Stegsteifen / des Zugblechs" : "Nachweis der Stegsteifen");
    if (detail > 0) Oli_Para_Add_Space_Before(kSpace);
  }
  const bool design_section = doc && detail >= 2 && column_part && beam_part;
  if (design_section) {
    Oli_Write_Text(doc, "%s╬_Bemessungsgrößen\n", P());
    Indent(kIndent);
  }

  // Inclinations of the tension and the compression stiffener.
  const double alpha_b = b.beam_inclined ? b.beam_angle : 0.0;
  const double alpha_v = b.haunch ? b.haunch_angle : alpha_b;
  const double phi = (side == 0 ? 1.0 : -1.0) * Joint_Column_Head_Angle(m, 0) / kDegree;
  double alpha_t = 0.0, alpha_c = 0.0;
  if (corner_1) {
    (r->turned ? alpha_c : alpha_t) = r->turned ? alpha_v : alpha_b;
  } else if (corner_2) {
    if (!b.haunch) {
      alpha_t = alpha_c = alpha_b;
    } else if (!r->turned) {
      alpha_t = alpha_b;
    }
  } else if (t_joint_1) {
    (r->turned ? alpha_c : alpha_t) = phi;
  }
  const double cos_t = std::cos(alpha_t * kDegree), cos_c = std::cos(alpha_c * kDegree);

  // Lever arm and the stiffener forces.
  const ProfileRecord& beam = b.connection_section;
  double z_o = 0.0, z_u = 0.0, z = 0.0;
  if (welded) {
    z = Joint_Lever_Arm_Between_Flanges(&beam, 0.0, 0.0, &z_o, &z_u, nullptr, 0);
  } else {
    g_lever_arm_approximate = 1;
    z = Joint_Inner_Lever_Arm(m, side, r, &z_o, &z_u, nullptr, 0);
    g_lever_arm_approximate = 0;
  }
  const double t_fc = side == 0 ? c.profile.t_fu : c.profile.t_fo;
  const double ds = t_fc / 2.0;
  const double alpha = b.system_angle * kDegree;
  if (std::fabs(alpha) > kTol) {
    z_o += ds * std::tan(alpha);
    z_u -= ds * std::tan(alpha);
  }
  if (std::fabs(alpha_c * kDegree) > kTol) {
    z += ds * std::tan(alpha_c * kDegree);
    z_u += ds * std::tan(alpha_c * kDegree);
  }
  if (!std::isfinite(z) || z <= kTol || !std::isfinite(r->N_d + r->M_d + r->V_d)) {
    Verdict_Write_Calculation_Error(doc, "(Steifen: kein innerer Hebelarm)");
    if (design_section) Indent(-kIndent);
    Check_Raise_Utilisation(&r->U_ss, CHECK_ERROR_MARK);
    Check_Enter_Utilisation(r->U_ss, r, results);
    return 1;
  }
  const double N_t = (-r->N_d * z_u + r->M_d + r->V_d * ds) / z;
  const double N_c = (r->N_d * z_o + r->M_d + r->V_d * ds) / z;
  double N_R_t = Zero_Small(N_t / cos_t);
  double N_R_c = Zero_Small(N_c / cos_c);
  if (doc && detail >= 2) {
    Oli_Write_Text(doc, "%sN╬\\R,t╬r = N╬\\t╬r%s = %.2lf kN,  N╬\\t╬r = (-N╬\\d╬r%sz╬\\u╬r + M╬\\d╬r", P(),
                   alpha_t != 0.0 ? Format_Static_Text(" / (z%scos(║╬\\t╬r))", Dot()) : " / z", N_R_t * kN, Dot());
    if (t_fc > 0.2) Oli_Write_Text(doc, " + V╬\\d╬r%sús", Dot());
    Oli_Write_Text(doc, ") = %.2lf kN\n", N_t * kN);
    Oli_Write_Text(doc, "%sN╬\\R,c╬r = N╬\\c╬r%s = %.2lf kN,  N╬\\c╬r = (N╬\\d╬r%sz╬\\o╬r + M╬\\d╬r", P(),
                   alpha_c != 0.0 ? Format_Static_Text(" / (z%scos(║╬\\c╬r))", Dot()) : " / z", N_R_c * kN, Dot());
    if (t_fc > 0.2) Oli_Write_Text(doc, " + V╬\\d╬r%sús", Dot());
    Oli_Write_Text(doc, ") = %.2lf kN\n", N_c * kN);
    Oli_Write_Text(doc, "%sz%s = %.1lf mm,  z╬\\u╬r = %.1lf mm,  z╬\\o╬r = %.1lf mm", P(),
                   welded ? " = z╬\\b╬r" : " = z╬\\eq╬r*", z, z_u, z_o);
    if (t_fc > 0.2) Oli_Write_Text(doc, ",  ús = t╬\\fc╬r/2 = %.1lf mm", ds);
    if (alpha_t != 0.0) Oli_Write_Text(doc, ",  ║╬\\t╬r = %.2lf°", alpha_t);
    if (alpha_c != 0.0) Oli_Write_Text(doc, ",  ║╬\\c╬r = %.2lf°", alpha_c);
    Oli_Write_Text(doc, "\n");
  }

  // Intermediate stiffener between the flange levels.
  const double d_st = c.stiffener_spacing;
  const double t_st = c.stiffener.thickness;
  const double l_st = c.stiffener.length > kGiven ? c.stiffener.length : c.profile.h - c.profile.t_fo - c.profile.t_fu;
  double N_R_z = 0.0;
  const bool intermediate = (s.intermediate_stiffener_in_use || s.intermediate_stiffeners > 0) &&
                            r->flange_force_case == 0;
  if (intermediate) {
    const double p = r->turned ? d_st - s.intermediate_stiffener_distance : s.intermediate_stiffener_distance;
    if (std::fabs(z - p) < t_st) {
      N_R_z = N_R_t;
    } else if (z > p && p > kTiny) {
      N_R_z = N_R_t * (d_st - z) / p;
      if (s.intermediate_stiffener_length > kGiven && l_st > kGiven) N_R_z *= s.intermediate_stiffener_length / l_st;
    }
    N_R_t = Zero_Small(N_R_t - N_R_z);
    if (doc && detail >= 2) {
      Oli_Write_Text(doc, "%sN╬\\R,z╬r = N╬\\R,t╬r %s (d╬\\st╬r-z)/d╬\\st,z╬r", P(), Dot());
      if (s.intermediate_stiffener_length > kGiven) Oli_Write_Text(doc, " %s l╬\\st,z╬r/l╬\\st╬r", Dot());
      Oli_Write_Text(doc, " = %.2lf kN%s  ê  N╬\\R,t╬r = %.2lf kN%s,  d╬\\st,z╬r = %.1lf mm\n", N_R_z * kN,
                     Sign_Remark(N_R_z, true), N_R_t * kN, Sign_Remark(N_R_t, true), p);
    }
  }

  // Diagonal stiffener: type 1 in compression relieves the compression
  // stiffener, type 2 in tension the tension stiffener; a turned model
  // exchanges the two.
  double F_dg = 0.0, N_R_dg = 0.0;
  const double alpha_d = c.diagonal_angle;
  if (alpha_d > kAngleGiven && (c.diagonal_stiffener_type == 0 || c.diagonal_stiffener_type == 1)) {
    const double cos_d = std::cos(alpha_d * kDegree);
    const bool type_1 = (c.diagonal_stiffener_type == 0) != (r->turned != 0);
    if (type_1) {
      N_R_dg = Zero_Small(N_R_t * cos_t / cos_d);
      F_dg = N_R_dg;
      N_R_c = Zero_Small(N_R_c - N_R_dg * cos_d / cos_c);
    } else {
      N_R_dg = Zero_Small((N_R_c * cos_c + N_t - N_c) / cos_d);
      F_dg = -N_R_dg;
      N_R_t = Zero_Small(N_R_t - N_R_dg * cos_d / cos_t);
    }
    if (doc && detail >= 2) {
      Oli_Write_Text(doc, "%sDiagonalsteife (Typ %d, ║╬\\d╬r = %.2lf°): ", P(), type_1 ? 1 : 2, alpha_d);
      if (type_1) {
        Oli_Write_Text(doc, "N╬\\R,dg╬r = N╬\\R,t╬r%s/cos(║╬\\d╬r) = %.2lf kN%s\n",
                       alpha_t != 0.0 ? Format_Static_Text("%scos(║╬\\t╬r)", Dot()) : "", N_R_dg * kN,
                       N_R_dg >= 0.0 ? " > 0 (Druckkraft)" : " < 0 (Zugkraft)");
        if (std::fabs(N_R_c) > 0.0)
          Oli_Write_Text(doc, "%sDrucksteife: N╬\\R,c╬r = N╬\\R,c╬r - N╬\\R,dg╬r%scos(║╬\\d╬r)%s) = %.2lf kN%s\n", P(), Dot(),
                         alpha_c != 0.0 ? "/cos(║╬\\c╬r)" : "", N_R_c * kN, Sign_Remark(N_R_c, false));
        else
          Oli_Write_Text(doc, "%sDrucksteife: N╬\\R,c╬r = 0\n", P());
      } else {
        Oli_Write_Text(doc, "N╬\\R,dg╬r = (N╬\\R,c╬r%s+N╬\\t╬r-N╬\\c╬r)/cos(║╬\\d╬r) = %.2lf kN%s\n",
                       alpha_c != 0.0 ? Format_Static_Text("%scos(║╬\\c╬r)", Dot()) : "", N_R_dg * kN,
                       N_R_dg >= 0.0 ? " > 0 (Zugkraft)" : " < 0 (Druckkraft)");
        if (std::fabs(N_R_t) > 0.0)
          Oli_Write_Text(doc, "%sZugsteife: N╬\\R,t╬r = N╬\\R,t╬r - N╬\\R,dg╬r%scos(║╬\\d╬r)%s) = %.2lf kN%s\n", P(), Dot(),
                         alpha_t != 0.0 ? "/cos(║╬\\t╬r)" : "", N_R_t * kN, Sign_Remark(N_R_t, true));
        else
          Oli_Write_Text(doc, "%sZugsteife: N╬\\R,t╬r = 0\n", P());
      }
    }
  }

  // The kink force of the haunch flange.
  double N_R_b = 0.0;
  if (beam_part) {
    const double N_bc = r->turned ? 0.0 : Nchw_Compression_Flange_Force(m, side, r, nullptr, 0);
    N_R_b = N_bc * std::sin((alpha_v - alpha_b) * kDegree) / std::cos(alpha_v * kDegree);
    if (doc && detail >= 2 && std::fabs(N_R_b) > kTol)
      Oli_Write_Text(doc, "%sN╬\\R,b╬r = %s%ssin(ú║╬\\v╬r)/cos(║╬\\v╬r) = %.2lf kN\n", P(),
                     r->turned ? "N'╬\\b,t╬r" : "N'╬\\b,c╬r", Dot(), N_R_b * kN);
  }
  if (design_section) Indent(-kIndent);

  // The plates: the tension side and the compression side of the column.
  StiffenerPlate tension, compression;
  Plate_Init(&tension.plate);
  Plate_Init(&compression.plate);
  Joint_Get_Tension_Plate(m, side, r->turned, &tension.present, &tension.cut, &tension.weld_flange,
                          &tension.weld_web, &tension.plate);
  Joint_Get_Tension_Plate_For_Side(m, side, r->turned, &compression.present, &compression.cut,
                                   &compression.weld_flange, &compression.weld_web, &compression.plate);
  // Inclined plates are longer.
  const double beta = t_joint_1 ? phi : b.beam_angle;
  const bool inclined = (corner_1 || corner_2 || t_joint_1) && std::fabs(b.beam_angle) > kTol;
  char remark_t[80] = "", remark_c[80] = "";
  if (inclined) {
    const double stretch = 1.0 / std::cos(beta * kDegree);
    const bool both = corner_2 && !b.haunch;
    if (!r->turned || both) {
      tension.plate.length *= stretch;
      if (detail >= 2)
        std::snprintf(remark_t, sizeof remark_t, ", l╬\\st╬r/cos(║╬\\t╬r) = %.1lf mm  (geneigt)", tension.plate.length);
    }
    if (r->turned || both) {
      compression.plate.length *= stretch;
      if (detail >= 2)
        std::snprintf(remark_c, sizeof remark_c, ", l╬\\st╬r/cos(║╬\\c╬r) = %.1lf mm  (geneigt)",
                      compression.plate.length);
    }
  }

  if (column_part) {
    const bool beam_too = beam_part;
    if (doc && beam_too) {
      Oli_Write_Text(doc, "%s╬HStütze\n", P());
      if (detail >= 2) Indent(kIndent);
    }
    const ProfileRecord* col = &c.profile;
    const bool head_plate = r->turned && m->head_plate_effective;
    // Compression stiffener (or the head plate of a turned model).
    if (std::fabs(N_R_c) > kForceChecked) {
      Name_Line(run, head_plate ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n");
      Force_Line(run, "F╬\\c,Ed╬r", " = N╬\\R,c╬r", N_R_c, remark_c);
      if (!compression.present) {
        Error_Line(run, N_R_c > 0.0 ? "keine Drucksteifen vorhanden" : "keine Zugsteifen vorhanden");
      } else if (Checkable(compression)) {
        int failed = 0;
        if (N_R_c < 0.0 && doc)
          Oli_Write_Text(doc, "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf kN %s\n", P(),
                         -N_R_c * kN, Verdict_Note_Mark());
        if (head_plate) {
          double u = 0.0;
          const int status = Stiffener_Check_Tension_Plate(
              col, N_R_c < 0.0 ? TENSION_PLATE_IN_TENSION : TENSION_PLATE_IN_COMPRESSION, run.weld_method,
              std::fabs(N_R_c), &compression.plate, 0, m->tension_plate_weld_flange, m->tension_plate_weld_web,
              run.filler, run.gamma_M0, run.gamma_M2, &u, doc, detail);
          Enter(run, status, u);
          failed = status != STIFFENER_DONE;
        } else {
          failed = Check_Rib(run, col, N_R_c < 0.0 ? RIB_TENSION : RIB_COMPRESSION_CONTACT, N_R_c, 2, compression);
        }
        if (failed) Error_Line(run, "Fehler beim Nachweis der Drucksteife");
      }
    }
    // Tension stiffener, or the tension plate of a welded frame corner.
    const bool tension_plate = corner_1 && welded && !r->turned;
    if (std::fabs(N_R_t) > kForceChecked) {
      Name_Line(run, tension_plate ? "Zugblech\n" : "Zugsteife (oben)\n");
      Force_Line(run, "F╬\\t,Ed╬r", " = N╬\\R,t╬r", N_R_t, remark_t);
      if (!tension.present) {
        Error_Line(run, N_R_t > 0.0 ? "keine Zugsteifen vorhanden" : "keine Drucksteifen vorhanden");
      } else if (Checkable(tension)) {
        int failed = 0;
        if (tension_plate && N_R_t >= 0.0) {
          double u = 0.0;
          const int status = Stiffener_Check_Tension_Plate(
              col, TENSION_PLATE_IN_TENSION, run.weld_method, N_R_t, &tension.plate, 0, m->tension_plate_weld_flange,
              m->tension_plate_weld_web, run.filler, run.gamma_M0, run.gamma_M2, &u, doc, detail);
          Enter(run, status, u);
          failed = status != STIFFENER_DONE;
        } else if (tension_plate) {
          if (doc)
            Oli_Write_Text(doc, "%sF╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis %s\n", P(), Verdict_Note_Mark());
          failed = Csclass_Stiffener_Class_Check(tension.plate.width, tension.plate.thickness,
                                                 &tension.plate.material, -N_R_t, run.gamma_M0, doc, detail);
        } else {
          if (N_R_t < 0.0 && doc)
            Oli_Write_Text(doc, "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n", P(),
                           -N_R_t * kN, Verdict_Note_Mark());
          failed = Check_Rib(run, col, N_R_t < 0.0 ? RIB_COMPRESSION_CONTACT : RIB_TENSION, N_R_t, 2, tension);
        }
        if (failed) Error_Line(run, "Fehler beim Nachweis der Zugsteife");
      }
    }
    // Intermediate stiffener, on the compression stiffener's plate.
    if (intermediate && std::fabs(N_R_z) > kForceChecked) {
      Name_Line(run, "Zwischensteife\n");
      Force_Line(run, "F╬\\z,Ed╬r", " = N╬\\R,z╬r", N_R_z, "");
      StiffenerPlate z_plate = compression;
      if (s.intermediate_stiffener_length > kGiven) z_plate.plate.length = s.intermediate_stiffener_length;
      if (s.intermediate_stiffener_t > kGiven) z_plate.plate.thickness = s.intermediate_stiffener_t;
      if (!z_plate.present) {
        Error_Line(run, "keine Zwischensteifen vorhanden");
      } else if (Checkable(z_plate)) {
        if (N_R_z < 0.0 && doc)
          Oli_Write_Text(doc, "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n", P(),
                         -N_R_z * kN, Verdict_Note_Mark());
        Check_Rib(run, col, N_R_z < 0.0 ? RIB_COMPRESSION_CONTACT : RIB_TENSION, N_R_z, 2, z_plate);
      }
    }
    // Diagonal stiffener.
    if (c.diagonal_stiffener_on && std::fabs(F_dg) > kTol) {
      StiffenerPlate dg;
      dg.present = 1;
      dg.plate = c.diagonal_stiffener;
      dg.cut = c.stiffener_cutout;
      dg.weld_flange = c.diagonal_weld_flange;
      dg.weld_web = c.diagonal_weld_web;
      Name_Line(run, "Diagonalsteife\n");
      if (doc) {
        Oli_Write_Text(doc, "%sF╬\\d,Ed╬r", P());
        if (detail >= 2) Oli_Write_Text(doc, " = N╬\\R,dg╬r");
        Oli_Write_Text(doc, " = %.2lf kN (%s)\n", F_dg * kN, F_dg < -kTol ? "Zugsteife" : "Drucksteife");
      }
      if (Checkable(dg) && std::fabs(F_dg) > kForceChecked)
        Check_Rib(run, col, F_dg < -kTol ? RIB_TENSION : RIB_COMPRESSION, F_dg, 2, dg);
    }
    if (doc && beam_too && detail >= 2) Indent(-kIndent);
  }

  if (beam_part) {
    if (doc && column_part) {
      Oli_Write_Text(doc, "%s╬HTräger\n", P());
      if (detail >= 2) Indent(kIndent);
    }
    StiffenerPlate hs;
    hs.present = 1;
    hs.plate = b.stiffener;
    hs.cut = b.stiffener_cutout;
    hs.weld_flange = b.stiffener_weld_flange;
    hs.weld_web = b.stiffener_weld_web;
    const bool checked = N_R_b > kTol && Checkable(hs);
    if (doc && detail > 0) {
      Oli_Write_Text(doc, "%sF╬\\c,Ed╬r", P());
      if (detail >= 2) Oli_Write_Text(doc, " = N╬\\R,b╬r");
      Oli_Write_Text(doc, " = %.2lf kN\n", checked ? N_R_b * kN : 0.0);
    }
    if (checked)
      Check_Rib(run, &b.beam_profile, RIB_COMPRESSION_CONTACT, N_R_b, 2, hs);
    else if (doc && column_part)
      Oli_Write_Text(doc, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P(), Verdict_Note_Mark());
    if (doc && column_part && detail >= 2) Indent(-kIndent);
  }

  // Triangular rib at the compression flange.
  if (rib_part && r->rib_kind != 1 && type != JOINT_BEAM_SPLICE && N_R_c > kTol) {
    Name_Line(run, "Dreieckrippe (Druck)\n");
    const double F = kRibShare * N_R_c;
    if (doc) {
      if (detail >= 2)
        Oli_Write_Text(doc, "%sAnnahme: F╬\\c,Ed╬r = 20%%%sN╬\\R,c╬r = %.2lf kN\n", P(), Dot(), F * kN);
      else if (detail == 1)
        Oli_Write_Text(doc, "%sF╬\\c,Ed╬r = %.2lf kN\n", P(), F * kN);
    }
    if (F_dg < -kTol) {
      if (doc) Oli_Write_Text(doc, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P(), Verdict_Note_Mark());
    } else {
      StiffenerPlate rib;
      rib.present = 1;
      rib.plate = s.rib_plate;
      const double b_in = s.rib_plate.width, l_in = s.rib_plate.length;
      rib.plate.length = b_in < kTol ? l_in : b_in;
      rib.plate.width = l_in;
      if (s.side_kind == SIDE_END_PLATE && r->h_pu > kTol) rib.plate.width = std::min(rib.plate.width, r->h_pu);
      rib.cut = s.rib_cutout >= kTol ? s.rib_cutout : kRibCope * r->welds[2].throat;
      if (s.side_kind == SIDE_END_PLATE && r->h_pu < kTol) rib.cut = std::max(rib.cut, s.end_plate.thickness);
      rib.weld_flange = rib.weld_web = s.rib_weld;
      ProfileRecord notional;
      Profile_Init(&notional);
      Profile_Default_HE280A(&notional);
      notional.material = rib.plate.material;
      notional.t_fo = notional.t_fu = t_fc;
      notional.t_w = b.beam_profile.t_fu;
      notional.h = 1.5 * (rib.plate.length + 2.0 * t_fc);
      notional.rolled = 0;
      double u = 0.0;
      const int status = Stiffener_Check_Rib(&notional, RIB_COLUMN_BEAM, RIB_SECTIONS_BOTH, 0, F, 1, &rib.plate,
                                             rib.cut, rib.weld_flange, rib.weld_web, run.contact, run.filler,
                                             run.gamma_M0, run.gamma_M2, &u, nullptr, doc, detail);
      Enter(run, status, u);
    }
  }

  Check_Raise_Utilisation(&r->U_ss, run.U_ss);
  if (Check_Enter_Utilisation(r->U_ss, r, results)) run.result = 1;
  if (doc) Oli_Para_Add_Space_Before(kSpace);
  return run.result;
}
