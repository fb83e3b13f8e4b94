#include "anschluss/nchw_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "anschluss/gkdriver.h"
#include "anschluss/jointstiff.h"
#include "anschluss/nchw_cutforces.h"
#include "anschluss/nchw_pictures.h"
#include "core/constants.h"
#include "joint/jointgeo.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"

namespace {

using jc::kTol;
constexpr double kLoaded = 0.1;
using jc::kDegree;
constexpr double kToDegree = 57.29577951308232;
constexpr double kN = 0.001;
constexpr double kNm = 0.000001;
constexpr double kHeadingSpace = 3.0;
constexpr double kSpace = 0.3;
constexpr double kAxialShare = 0.05;     // EN 1993-1-8 6.2.7.1(2)
constexpr double kEccentricShare = 0.01;  // of h, before the eccentricity is reported
constexpr double kTiny = 1e-12;

const char* P() { return g_oli_line_prefix; }
const char* Dot() { return g_oli_mult_dot; }

double Zeroed(double v) { return std::isfinite(v) && std::fabs(v) > kTol ? v : 0.0; }

const ProfileRecord& Section_At_Connection(const SideMemberBlock& b) {
  return b.connection_section.h > kTol ? b.connection_section : b.beam_profile;
}

int Rows_Of(int n) { return std::clamp(n, 0, JOINT_MAX_ROWS); }

// Bolts of row i by the record's row flags.
int Record_Bolts(const ConnectionSide& s, int i) {
  if (s.row_flag_b[i] == 2) return 0;
  return s.bolts_per_row == 4 ? s.row_flag_a[i] : 2;
}

void Write_Value(OliDoc* doc, bool& first, const char* symbol, double v, bool moment) {
  if (std::fabs(v) <= kTol) return;
  Oli_Write_Text(doc, "%s", first ? "" : ",  ");
  if (moment)
    Oli_Write_Text(doc, "%s = %.2lf kNm", symbol, v * kNm);
  else
    Oli_Write_Text(doc, "%s = %.2lf kN", symbol, v * kN);
  first = false;
}

// The forces of the turned model, as the cut forces list them.
void Write_Turned_Forces(OliDoc* doc, const SideResults& r, bool column) {
  Oli_Write_Text(doc, "%s", P());
  bool first = true;
  Write_Value(doc, first, "N╬\\d╬r", r.N_d, false);
  Write_Value(doc, first, "M╬\\d╬r", r.M_d, true);
  Write_Value(doc, first, "V╬\\d╬r", r.V_d, false);
  Write_Value(doc, first, "N╬\\v,d╬r", r.N_vd, false);
  Write_Value(doc, first, "M╬\\v,d╬r", r.M_vd, true);
  Write_Value(doc, first, "V╬\\v,d╬r", r.V_vd, false);
  Write_Value(doc, first, "N╬\\d2╬r", r.N_d2, false);
  Write_Value(doc, first, "M╬\\d2╬r", r.M_d2, true);
  Write_Value(doc, first, "V╬\\d2╬r", r.V_d2, false);
  if (column) {
    Write_Value(doc, first, "N╬\\c╬r", r.N_c, false);
    Write_Value(doc, first, "M╬\\c╬r", r.M_c, true);
    Write_Value(doc, first, "V╬\\c╬r", r.V_c, false);
    Write_Value(doc, first, "N╬\\c2╬r", r.N_c2, false);
    Write_Value(doc, first, "M╬\\c2╬r", r.M_c2, true);
    Write_Value(doc, first, "V╬\\c2╬r", r.V_c2, false);
  }
  Oli_Write_Text(doc, "\n");
}

void Copy_Cut_Forces(const CutForces& f, bool column, SideResults& r) {
  r.N_d = Zeroed(f.N_d);
  r.M_d = Zeroed(f.M_d);
  r.V_d = Zeroed(f.V_d);
  if (column) {
    r.N_c = Zeroed(f.N_c);
    r.M_c = Zeroed(f.M_c);
    r.V_c = Zeroed(f.V_c);
    r.N_c2 = Zeroed(f.N_c2);
    r.M_c2 = Zeroed(f.M_c2);
    r.V_c2 = Zeroed(f.V_c2);
  }
  r.N_d2 = Zeroed(f.N_d2);
  r.M_d2 = Zeroed(f.M_d2);
  r.V_d2 = Zeroed(f.V_d2);
  r.N_vd = Zeroed(f.N_vd);
  r.M_vd = Zeroed(f.M_vd);
  r.V_vd = Zeroed(f.V_vd);
  r.M_j1 = Zeroed(f.M_j);
  r.M_j2 = Zeroed(f.M_j2);
  r.alpha_2 = std::isfinite(f.alpha_2) ? f.alpha_2 * kToDegree : 0.0;
}

// A turned model sees moments and shears of the other sense; the column
// cuts below and above change places (a frame corner's column turns).
void Turn_Forces(int type, SideResults& r, CutForces& f) {
  for (double* v : {&r.M_d, &r.V_d, &r.M_vd, &r.V_vd, &r.M_d2, &r.V_d2, &r.alpha_2, &f.M_d, &f.V_d, &f.M_vd, &f.V_vd,
                    &f.M_d2, &f.V_d2, &f.alpha_2})
    *v = -*v;
  std::swap(r.t_fo_2, r.t_fu_2);
  if (r.h_2 > kTol) r.z_2 = r.h_2 - r.z_2;
  if (type == JOINT_FRAME_CORNER) {
    for (double* v : {&r.N_c, &r.M_c, &f.N_c, &f.M_c}) *v = -*v;
  } else if (type == JOINT_BEAM_COLUMN) {
    std::swap(r.N_c, r.N_c2);
    std::swap(r.M_c, r.M_c2);
    std::swap(r.V_c, r.V_c2);
    std::swap(f.N_c, f.N_c2);
    std::swap(f.M_c, f.M_c2);
    std::swap(f.V_c, f.V_c2);
  }
}

}  // namespace

int Nchw_Design_Values(JointData* j, CombinationResults* cr, int combination, int side, OliDoc* doc, int detail,
                       int show_distances, int show_steps, int variant) {
  if (!j || !cr || side < 0 || side > 1) return DESIGN_VALUES_DONE;
  ConnectionModel& m = j->model;
  ConnectionSide& s = m.side[side];
  SideResults& r = cr->side[side];
  const int type = m.connection_type;
  const bool column = type != JOINT_BEAM_SPLICE;
  const bool end_plate = s.side_kind == SIDE_END_PLATE;
  const bool welded = s.side_kind == SIDE_WELDED;
  const bool splice_plates_right = type == JOINT_BEAM_SPLICE && m.side[0].side_kind == SIDE_SPLICE_PLATES;
  OliDoc* out = doc && j->print_control.design_values && !splice_plates_right ? doc : nullptr;
  int result = DESIGN_VALUES_DONE;

  // Heading and the place of the explanatory sketches.
  if (out) {
    Oli_End_Text_Block(out);
    OLI_reserveSpaceCM(out, kHeadingSpace);
    Oli_Write_Heading(out, g_check_heading_number, "%s", "Bemessungsgrößen");
    Oli_Para_Add_Space_Before(kSpace);
    if (show_distances) Nchw_Design_Pictures(j, out, side, variant);
  }

  // The forces at the cuts.
  g_cut_forces = CutForces{};
  if (Nchw_Cut_Forces(j, combination, side, out, detail, show_distances, show_steps, variant) ==
      CUT_FORCES_DISTANCES_MISSING) {
    Verdict_Write_Not_Calculated(doc, "Schnittgrößen an den Anschnitten der Stütze (Abstände e╬\\6╬r)");
    return DESIGN_VALUES_NOT_CALCULATED;
  }
  CutForces& f = g_cut_forces;
  Copy_Cut_Forces(f, column, r);
  if (m.sides == SIDES_BOTH) {
    const SideMemberBlock& ob = m.side[1 - side].member;
    const ProfileRecord& os = Section_At_Connection(ob);
    r.h_2 = os.h;
    r.t_fo_2 = os.t_fo;
    r.t_fu_2 = os.t_fu;
    r.z_2 = Member_Haunch_Adjusted_Depth(&ob, type == JOINT_FRAME_CORNER && m.corner_variant == 2);
  }

  // The turned model.
  const SideMemberBlock& b = r.member;
  const double alpha_b = b.beam_inclined ? b.beam_angle * kDegree : 0.0;
  const double alpha_v = b.haunch ? b.haunch_angle * kDegree : alpha_b;
  const double alpha = b.system_angle * kDegree;
  if (r.turned) {
    Turn_Forces(type, r, f);
    if (out) {
      Oli_Write_Text(out, "%s%snegatives Biegemoment M╬\\d╬r  ê  ", P(), "");
      Oli_Write_Text(out, "%s",
                     Verdict_Violet_Text(type == JOINT_FRAME_CORNER ? "Träger wird gespiegelt" : "Modell wird gespiegelt"));
      if (detail >= 1) {
        if (std::fabs(alpha_v - alpha_b) <= kTol)
          Oli_Write_Text(out, " (║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°)", alpha * kToDegree);
        else
          Oli_Write_Text(out, " (║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = %.2lf°)", alpha_b * kToDegree,
                         alpha_v * kToDegree, alpha * kToDegree);
      }
      Oli_Write_Text(out, "\n");
      Write_Turned_Forces(out, r, column);
    }
  }
  // The tension flange of a haunch on both flanges runs at −α_v.
  const double alpha_t = b.haunch && b.haunch_both_sides ? -alpha_v : alpha_b;

  // Whether the component method holds for the combination's axial force.
  const ProfileRecord& section = Section_At_Connection(b);
  const double f_y =
      section.material.yield_strength > kTol ? section.material.yield_strength : b.beam_profile.material.yield_strength;
  const double gamma_M0 = j->partial_factors.gamma_M0;
  const double N_pl = gamma_M0 > kTol ? section.A * f_y / gamma_M0 : 0.0;
  if (j->check_component_method && !j->partial_forces_method && !(end_plate && m.mnv_interaction)) {
    const double limit = kAxialShare * N_pl;
    const double axial = std::fabs(r.N_d * std::cos(alpha) + r.V_d * std::sin(alpha));
    if (limit > kTol && axial > limit + kTol) {
      const char* method = nullptr;
      if (end_plate) {
        m.mnv_interaction = 1;
        method = "MNV-Interaktion";
      } else {
        j->check_component_method = 0;
        j->partial_forces_method = 1;
        method = "Nachweis mit Teilschnittgrößen";
      }
      if (out) {
        Oli_Write_Text(out, "%s╬HKontrolle des Bemessungsverfahrens\n", P());
        Oli_Write_Text(out, "%s|N╬\\b╬r|", P());
        Oli_Write_Text(out, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r", axial * kN,
                       Oli_Sign_Ge(static_cast<float>(axial), static_cast<float>(limit)), Dot());
        Oli_Write_Text(out, " = %.2lf kN", limit * kN);
        Oli_Write_Text(out, "  ê  %s", Verdict_Violet_Text(method));
        if (detail >= 2) {
          Oli_Write_Text(out, "%s  ", "");
          Oli_Write_Text(out, "mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN", Dot(), N_pl * kN);
        }
        Oli_Write_Text(out, "\n");
      }
    }
  }

  // The moment at the face of the end plate or the angle.
  double M_face = r.M_d;
  if (end_plate) {
    const double t_p = s.end_plate.thickness;
    const double t = std::tan(alpha);
    M_face = r.M_d + (r.N_d * t - r.V_d) * t_p;
    if (out) {
      Oli_Write_Text(out, "%sSchnittgrößen im Anschnitt Stirnblech-Träger: M'╬\\d╬r = M╬\\d╬r", P());
      if (std::fabs(t) > kTol) Oli_Write_Text(out, " + N╬\\d╬r%st╬\\p╬r%stan(║)", Dot(), Dot());
      Oli_Write_Text(out, " - V╬\\d╬r%st╬\\p╬r", Dot());
      Oli_Write_Text(out, " = %.2lf kNm\n", M_face * kNm);
    }
  } else if (s.side_kind == SIDE_FLANGE_ANGLE) {
    M_face = r.M_d - r.V_d * s.angle_gap;
    if (out)
      Oli_Write_Text(out, "%sSchnittgrößen im Träger: M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r%sg╬\\a╬r = %.2lf kNm\n", P(), Dot(),
                     M_face * kNm);
  }
  r.M_d_cut = Zeroed(M_face);
  f.M_d = r.M_d_cut;

  // The partial internal forces of the flanges and the web.
  double z_bo = 0.0, z_bu = 0.0;
  const double z_b = end_plate ? Joint_Lever_Arm_Between_Flanges(&section, r.h_po, r.h_pu, &z_bo, &z_bu, nullptr, 0)
                               : Joint_Lever_Arm_Between_Flanges(&section, 0.0, 0.0, &z_bo, &z_bu, nullptr, 0);
  const bool loaded = std::fabs(r.N_d) >= kLoaded || std::fabs(r.M_d) >= kLoaded || std::fabs(r.V_d) >= kLoaded;
  r.N_bt = r.N_bc = r.V_bt = r.V_bc = r.V_bw = 0.0;
  r.flange_force_case = 0;
  // Without a lever arm there is nothing to split the moment by.
  if (!(z_b > kTol) || !std::isfinite(z_b)) return result;
  {
    const double M = r.M_d_cut;
    r.N_bt = Zeroed((M - r.N_d * z_bu) / (std::cos(alpha_t) * z_b));
    r.N_bc = Zeroed((r.N_d * z_bo + M) / (std::cos(alpha_v) * z_b));
    r.V_bt = Zeroed(-r.N_bt * std::sin(alpha_t));
    r.V_bc = Zeroed(r.N_bc * std::sin(alpha_v));
    r.V_bw = Zeroed(r.V_d - r.V_bt - r.V_bc);
    if (out && !loaded && (j->check_component_method || j->partial_forces_method)) {
      Oli_Write_Text(out, "%skeine Trägerschnittgrößen vorhanden %s\n", P(), Verdict_Note_Mark());
    } else if (out) {
      const char* prime = welded ? "" : "'";
      const bool inclined = std::fabs(alpha_t) > kTol;
      Oli_Write_Text(out, "%s╬HTeilschnittgrößen%s\n", P(), r.turned ? " bezogen auf das gespiegelte Modell" : "");
      Oli_Write_Text(out, "%sN╬\\b,t╬r ╬t= %s", P(), inclined ? "(" : "");
      Oli_Write_Text(out, "-N╬\\d╬r%sz╬\\bu╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r", Dot(), prime);
      if (inclined) Oli_Write_Text(out, ") / cos(║╬\\b╬r)");
      Oli_Write_Text(out, " = %.2lf kN", r.N_bt * kN);
      if (detail >= 1) Oli_Write_Text(out, ",  z╬\\b╬r = %.1lf mm,  z╬\\bu╬r = %.1lf mm", z_b, z_bu);
      if (r.N_bt < -kTol) Oli_Write_Text(out, " ╬t< 0 %s", "(Druckanschluss)");
      Oli_Write_Text(out, "\n");
      const bool haunch = std::fabs(alpha_v - alpha_b) > kTol || std::fabs(alpha_v) > kTol;
      Oli_Write_Text(out, "%sN╬\\b,c╬r ╬t= %s", P(), haunch ? "(" : "");
      Oli_Write_Text(out, "N╬\\d╬r%sz╬\\bo╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r", Dot(), prime);
      if (haunch) Oli_Write_Text(out, ") / cos(║╬\\v╬r)");
      Oli_Write_Text(out, " = %.2lf kN", r.N_bc * kN);
      if (detail >= 1) Oli_Write_Text(out, ",  z╬\\b╬r = %.1lf mm,  z╬\\bo╬r = %.1lf mm", z_b, z_bo);
      if (r.N_bc < -kTol) Oli_Write_Text(out, " ╬t< 0 %s", "(Zugverbindung)");
      Oli_Write_Text(out, "\n");
      if (std::fabs(r.V_bt) > kTol || std::fabs(r.V_bc) > kTol || std::fabs(r.V_bw) > kTol) {
        Oli_Write_Text(out, "%sV╬\\b,t╬r ╬t= -N╬\\b,t╬r%ssin(║╬\\b╬r) = %.2lf kN,  ", P(), Dot(), r.V_bt * kN);
        Oli_Write_Text(out, "V╬\\b,c╬r = N╬\\b,c╬r%ssin(║╬\\%s╬r) = %.2lf kN,  ", Dot(), b.haunch ? "v" : "b",
                       r.V_bc * kN);
        Oli_Write_Text(out, "V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = %.2lf kN\n", r.V_bw * kN);
      }
    }
  }

  // The loading class.
  int loading = 0;
  if (r.N_bc > kLoaded && r.N_bt < -kLoaded)
    loading = 1;
  else if (r.N_bc <= kLoaded && r.N_bt > kLoaded && r.N_bc < -kLoaded)
    loading = 2;
  r.flange_force_case = loading;

  const int n = Rows_Of(s.bolt_rows);
  if (end_plate && (loading == 0 || loading == 1)) {
    // Rows at or below the compression point take no tension.
    int dropped = 0;
    for (int i = 0; i < n; ++i) {
      if (r.h_r[i] >= kTol) continue;
      if (std::fabs(r.h_r[i]) > kTol) ++dropped;
      r.h_r[i] = 0.0;
      if (i > 0) r.row_pitch[i - 1] = 0.0;
    }
    int active = 0;
    for (int i = 0; i < n; ++i)
      if (r.h_r[i] >= kTol) ++active;
    r.individual_rows = std::min(r.individual_rows, active);
    r.combined_rows = std::min(r.combined_rows, r.individual_rows);
    double pitches = 0.0;
    for (int i = 0; i + 1 < n; ++i) pitches += r.row_pitch[i];
    r.e_u = s.end_plate.length - r.e_o - pitches;
    if (dropped && out)
      Oli_Write_Text(out,
                     loading == 0 ? "%sBiegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n"
                                  : "%sDruck mit Biegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n",
                     P(), Verdict_Note_Mark());
  } else if (end_plate && loading == 2) {
    // Tension alone: a row in one projection without its counterpart in
    // the other is left out.
    bool ignored = false;
    if (r.e_u > r.h_pu && r.e_o < r.h_po && n > 0) {
      r.tension_bolts_row[0] = 0;
      ignored = true;
    } else if (r.h_pu > r.e_u && r.e_o > r.h_po) {
      for (int i = n - 1; i >= 0; --i)
        if (r.tension_bolts_row[i] > 0) {
          r.tension_bolts_row[i] = 0;
          ignored = true;
          break;
        }
    }
    if (ignored && out)
      Oli_Write_Text(out, "%sZug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird ignoriert %s\n", P(),
                     Verdict_Note_Mark());
    const ProfileRecord& beam = b.beam_profile;
    const double w = Joint_Mean_Tension_Row_Position(&m, side, &r) + beam.z_s + 0.5 * beam.t_fu - beam.h;
    if (out && std::fabs(w) > kEccentricShare * beam.h)
      Oli_Write_Text(out, "%sZug: Schwerachse von Schraubenbild und Träger stimmen nicht überein (ú = %.1lf mm) %s\n",
                     P(), w, Verdict_Note_Mark());
  }

  // The rows in the elastic tension zone of the beam (σ = −N/A ± M·z/I_y).
  if (end_plate && m.rows_individually && m.elastic_bolt_distribution) {
    const double A = section.A, I = section.I_y;
    const double sigma_o = A > kTiny && I > kTiny ? -r.N_d / A + r.M_d_cut * z_bo / I : 0.0;
    const double sigma_u = A > kTiny && I > kTiny ? -r.N_d / A - r.M_d_cut * z_bu / I : 0.0;
    double z_na = std::numeric_limits<double>::infinity();
    if (sigma_o - sigma_u > kTiny)
      z_na = z_b * sigma_u / (sigma_u - sigma_o);
    else if (sigma_o > 0.0)
      z_na = -std::numeric_limits<double>::infinity();
    const int rows = std::clamp(r.individual_rows, 0, n);
    int k = 0;
    while (k < rows && r.h_r[k] >= z_na - kTol) ++k;
    const char* bold = detail >= 2 ? "╬H" : "";
    if (rows == 0 || k == 0) {
      Verdict_Write_Error_Line(doc, "keine Schraubenreihe in der elastischen Zugzone vorhanden");
      if (rows > 0) r.flags |= SIDE_FLAG_ELASTIC_ZONE;
      r.individual_rows = 0;
      result = DESIGN_VALUES_NO_TENSION_ROW;
    } else if (k < rows) {
      r.individual_rows = k;
      r.flags |= SIDE_FLAG_ELASTIC_ZONE;
      if (out) {
        Oli_Write_Text(out, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  ", P(), bold);
        Oli_Write_Text(out, "%d Reihe%s maßgebend (╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²) %s\n", k,
                       k > 1 ? "n" : "", sigma_o, sigma_u, Verdict_Note_Mark());
      }
    } else if ((r.flags & SIDE_FLAG_ELASTIC_ZONE) && out) {
      Oli_Write_Text(out, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  ", P(), bold);
      Oli_Write_Text(out, "%d Reihe%s maßgebend %s\n", rows, rows > 1 ? "n" : "", Verdict_Note_Mark());
    }
    r.combined_rows = std::min(r.combined_rows, r.individual_rows);
  }

  // Rows that carry a row force, and the bolts per row the components use.
  int with_bolts = 0;
  for (int i = 0; i < std::clamp(r.combined_rows, 0, n); ++i)
    if (r.tension_bolts_row[i] > 0) ++with_bolts;
  r.row_force_count = with_bolts;
  if (end_plate) {
    bool all_four = s.bolts_per_row == 4 && n > 0;
    for (int i = 0; i < n && all_four; ++i) all_four = Record_Bolts(s, i) == 4;
    s.bolts_per_row = all_four ? 4 : 2;
  }
  if ((loading == 1 || loading == 2) && !m.mnv_interaction && detail != 0 && out)
    Oli_Write_Text(out, "%sDie Komponentenmethode n. EC 3-1-8 gilt für überwiegend biegebeanspruchte Anschlüsse %s\n",
                   P(), Verdict_Note_Mark());
  return result;
}
