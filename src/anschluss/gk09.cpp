// Basic component 9: a plate in tension, compression or shear.

#include "anschluss/gk09.h"

#include <cmath>
#include <cstring>

#include "core/textutil.h"
#include "material/stbplate.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "platform/kvrowin.h"

namespace {

constexpr double kIndent = 0.3;
constexpr double kResistance = 0.001;  // N

const char* Hole_Kind_Text(int kind) { return kind == GK09_HOLE_SLOTTED ? "Langloch" : "übergroßes Loch"; }

// A net width applies only strictly inside the gross width.
bool Net_Width_Applies(const Gk09Record* r) {
  return r->net_width_given && r->b_net > 0.01 && r->b_net < r->b - 0.01;
}

// The "Widerstand" line of a resistance that is not positive; 1 then.
int Resistance_Line(OliDoc* report, double value) {
  if (value < -kResistance) {
    if (report) Oli_Write_Text(report, "%s╬HWiderstand < 0 %s\n", g_oli_line_prefix, Verdict_Failure_Mark());
    return 1;
  }
  if (!(value >= kResistance)) {
    if (report) Oli_Write_Text(report, "%s╬HWiderstand = 0 %s\n", g_oli_line_prefix, Verdict_Note_Mark());
    return 1;
  }
  return 0;
}

// Heading of a block: bold in the full form, with a colon in the short one.
void Heading(OliDoc* report, int detail, const char* text, int section_class) {
  if (!report || detail < 1) return;
  Oli_Write_Text(report, "%s%s%s", g_oli_line_prefix, detail >= 2 ? "╬H" : "", text);
  if (section_class > 0) Oli_Write_Text(report, " (Q-Klasse %d)", section_class);
  Oli_Write_Text(report, "%s\n", detail == 1 ? ":" : "");
}

}  // namespace

void Gk09_Init_Record(Gk09Record* r) {
  if (!r) return;
  std::memset(r, 0, sizeof *r);
  r->kind_word = 1;
  Material_Init(&r->material);
}

int Gk09_Prepare_Input(Gk09Record* r, OliDoc* report, int, int message_flag) {
  if (!r) return 1;
  const char* pre = g_oli_line_prefix;
  int error = 0;
  if (g_ec3_edition == 1) {
    switch (r->k_option) {
      case GK09_K_SMOOTH: r->k = 1.0; break;
      case GK09_K_ROUGH:
      case GK09_K_FATIGUE: r->k = 0.9; break;
      case GK09_K_USER:
        if (r->k > 1.0) r->k = 1.0;
        if (!(r->k >= 0.01)) r->k = 0.9;
        break;
      default: break;
    }
    if (r->compression && r->hole_kind > 0) {
      const char* kind = Hole_Kind_Text(r->hole_kind);
      if (r->b_net < 0.01) {
        if (report) Oli_Write_Text(report, "%sDruck - %s: Netto-Blechbreite = 0 ?\n", pre, kind);
        if (message_flag) PrintMessage("Druck - %s: Netto-Blechbreite = 0?", kind);
        error = 1;
      } else if (r->b_net > r->b - 0.01) {
        if (report) Oli_Write_Text(report, "%sDruck - %s: Netto-Blechbreite ‗ Brutto-Blechbreite !\n", pre, kind);
        if (message_flag) PrintMessage("Druck - %s: Netto-Blechbreite ‗ Brutto-Blechbreite!", kind);
        error = 1;
      }
    }
  } else {
    r->k_option = GK09_K_ROUGH;
    r->hole_kind = GK09_HOLE_NORMAL;
    r->category_c = 0;
    r->k = 0.9;
  }
  // A thickness or width that is no number counts as missing.
  if (!(r->t >= 0.01) || !(r->b >= 0.01)) error = 1;
  if (!r->net_width_given) r->b_net = r->b;
  if (r->b_eff > r->b) r->b_eff = r->b;
  if (r->compression && (r->section_class < 1 || r->section_class > 4)) {
    if (report) Oli_Write_Text(report, "%sQuerschnittsklasse %d nicht zulässig !\n", pre, r->section_class);
    if (message_flag) PrintMessage("Querschnittsklasse %d nicht zulässig!", r->section_class);
    error = 1;
  }
  if ((r->tension || r->shear) && r->b_net > r->b + 0.01) {
    if (report) Oli_Write_Text(report, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", pre);
    if (message_flag) PrintMessage("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
    error = 1;
  }
  if (Material_Validate(&r->material, r->t, report, message_flag, "")) error = 1;
  return error;
}

int Gk09_Calc_Resistance(Gk09Record* r, OliDoc* report, int detail) {
  if (!r) return 1;
  r->N_t_Rd = r->N_c_Rd = r->V_Rd = 0.0;
  const char* pre = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const double f_y = r->material.yield_strength, f_u = r->material.tensile_strength;
  const bool net = Net_Width_Applies(r);
  const double indent = Oli_Para_Get_Left_Indent();
  const bool indented = report && detail >= 1;
  int failed = 0;
  if (r->tension) {
    Heading(report, detail, "Tragfähigkeit eines Blechs mit Zugbeanspruchung", 0);
    if (indented) Oli_Para_Set_Left_Indent(indent + kIndent);
    r->N_t_Rd = Plate_Tension_Resistance(f_y, f_u, r->t, r->b, r->b_net, net ? r->k : 0.0, net ? r->category_c : 0,
                                         r->gamma_m0, r->gamma_m2, report, detail);
    failed |= Resistance_Line(report, r->N_t_Rd);
    if (indented) Oli_Para_Set_Left_Indent(indent);
  }
  if (r->compression) {
    Heading(report, detail, "Tragfähigkeit eines Blechs mit Druckbeanspruchung", r->section_class);
    if (indented) Oli_Para_Set_Left_Indent(indent + kIndent);
    const bool usable = r->gamma_m0 > 0.0;
    if (r->section_class >= 1 && r->section_class <= 3) {
      // The 2025 rules deduct oversized and slotted holes in compression.
      const bool net_area = g_ec3_edition == 1 && net && r->hole_kind > 0;
      const double width = net_area ? r->b_net : r->b;
      r->N_c_Rd = usable ? width * r->t * f_y / r->gamma_m0 : 0.0;
      if (report) {
        Oli_Write_Text(report, "%sDrucktragfähigkeit N╬\\c,Rd╬r = ", pre);
        const char* sub = net_area ? "╬\\net╬r" : "";
        if (detail >= 1) Oli_Write_Text(report, "(A%s%sf╬\\y╬r) / └╬\\M0╬r = ", sub, dot);
        Oli_Write_Text(report, "%.2lf kN", r->N_c_Rd / 1000.0);
        if (detail >= 2)
          Oli_Write_Text(report, ",  A%s = b%s%st = %.2lf cm²,  b%s = %.1lf mm", sub, sub, dot, width * r->t / 100.0,
                         sub, width);
        Oli_Write_Text(report, "\n");
      }
    } else if (r->b_eff > 0.01) {
      r->N_c_Rd = usable ? r->b_eff * r->t * f_y / r->gamma_m0 : 0.0;
      if (report) {
        Oli_Write_Text(report, "%sDrucktragfähigkeit N╬\\c,Rd╬r = ", pre);
        if (detail >= 1) Oli_Write_Text(report, "(A╬\\eff╬r%sf╬\\y╬r) / └╬\\M0╬r = ", dot);
        Oli_Write_Text(report, "%.2lf kN", r->N_c_Rd / 1000.0);
        if (detail >= 2)
          Oli_Write_Text(report, ",  A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²,  b╬\\eff╬r = %.1lf mm", dot,
                         r->b_eff * r->t / 100.0, r->b_eff);
        Oli_Write_Text(report, "\n");
      }
    } else if (report) {
      Oli_Write_Text(report, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n", pre,
                     r->section_class);
    }
    failed |= Resistance_Line(report, r->N_c_Rd);
    if (indented) Oli_Para_Set_Left_Indent(indent);
  }
  if (r->shear) {
    Heading(report, detail, "Tragfähigkeit eines Blechs mit Querkraftbeanspruchung", 0);
    if (indented) Oli_Para_Set_Left_Indent(indent + kIndent);
    // Without holes the 2025 rules give V_pl,Rd alone.
    const double gamma_m2 = g_ec3_edition == 1 && !net ? 0.0 : r->gamma_m2;
    r->V_Rd = Plate_Shear_Resistance(f_y, f_u, r->t, r->b, r->b_net, r->gamma_m0, gamma_m2, report, detail, "b");
    failed |= Resistance_Line(report, r->V_Rd);
    if (indented) Oli_Para_Set_Left_Indent(indent);
  }
  return failed;
}
