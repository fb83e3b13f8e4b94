// The bracket printout around the checks: head, input protocol, annex and
// standards blocks.

#include "anschluss/gkdriver.h"
#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "nad/nad.h"
#include "nad/nadnorm.h"
#include "nad/nadprint.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"
#include "viewer/konsole_print.h"

namespace {

constexpr unsigned kEn1990 = 11, kEn1993_1_1 = 12, kEn1993_1_8 = 13, kEn1993_1_9 = 26;
constexpr double kReserveCm = 3.0;
constexpr int kBoltedFactors = 0x20d;

const char* P() { return g_oli_line_prefix; }

}  // namespace

void Konsole_Print_Head(const KonsoleData* d, OliDoc* doc) {
  OLI_setFlags(doc, 0x380);
  Oli_Write_Text(doc, "Konsole");
  Oli_Write_Text(doc, "  ╬S%s, NA: %s", Nad_Standard_Name(kEn1993_1_8, 1, 1), Nad_Active_Display_Name());
  Oli_Write_Text(doc, "\n");
  Oli_Para_Add_Space_Before(0.3);
  Oliprops_Print_Remarks(doc, d->print_control.remarks);
}

int Konsole_Print_Input_Protocol(KonsoleData* d, OliDoc* doc, int detail) {
  const Oliprops& pc = d->print_control;
  const bool ultimate = d->connection_check || d->load_introduction_check;
  int fault = 0;
  if (pc.input_parameters || pc.safety_factors) {
    OLI_reserveSpaceCM(doc, kReserveCm);
    Oli_Write_Heading(doc, g_check_heading_number, "Eingabeprotokoll");
  }
  // The bracket drawing belongs to the bracket application, not to this program.
  if (pc.graphics) Verdict_Write_Note_Line(doc, "Skizze nicht dargestellt");
  if (pc.input_parameters) {
    if (d->uniform_grade) {
      Oli_Write_Text(doc, "%s╬HStahlsorte\n", P());
      Material_Print_Steel_Parameters(&d->uniform_material, doc, 0, detail, "");
    }
    fault |= Konsole_Print_Parameters(d, doc, detail);
    if (ultimate) Konsole_Print_Loads(d, 0, doc, 0);
    if (d->fatigue_check) Konsole_Print_Loads(d, 1, doc, 0);
  }
  if (pc.safety_factors && ultimate) {
    Oli_Write_Text(doc, "%s╬HMaterialsicherheitsbeiwerte (GZT)\n", P());
    Partial_Factors_Print(&d->partial_factors, doc, kBoltedFactors);
  }
  if (pc.safety_factors && d->fatigue_check) {
    const KonsolePart& k = d->part;
    Oli_Write_Text(doc, "%s╬HMaterialsicherheitsbeiwert (GZE)\n", P());
    if (k.gamma_mf_from_concept) {
      Oli_Write_Text(doc, "Bemessungskonzept: %s,  ",
                     k.fatigue_concept == 0 ? "Schadenstoleranz" : "Versagen ohne Vorankündigung");
      Oli_Write_Text(doc, "Schadensfolgen: %s  ê  ", k.fatigue_consequence == 0 ? "niedrig" : "hoch");
    }
    Oli_Write_Text(doc, "Ermüdungsfestigkeit └╬\\Mf╬r = %.2lf\n", k.gamma_mf);
  }
  return fault;
}

void Konsole_Print_Closing_Blocks(const KonsoleData* d, OliDoc* doc) {
  const Oliprops& pc = d->print_control;
  if (pc.annex_parameters) {
    Oli_End_Text_Block(doc);
    OLI_reserveSpaceCM(doc, kReserveCm);
    Oli_Write_Heading(doc, g_check_heading_number, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    Nad_Ec3_1_Print(doc);
    Nad_Ec3_1_5_Print(doc);
    if (d->fatigue_check) Nad_Ec3_1_9_Print(doc);
  }
  if (pc.codes) {
    Oli_End_Text_Block(doc);
    OLI_reserveSpaceCM(doc, kReserveCm);
    Oli_Write_Heading(doc, g_check_heading_number, "Vorschriften");
    for (unsigned standard : {kEn1990, kEn1993_1_1, kEn1993_1_8, kEn1993_1_9}) {
      if (standard == kEn1993_1_9 && !d->fatigue_check) continue;
      const char* lines[8] = {};
      const int n = Nad_Print_Bibliography(standard, lines);
      for (int i = 0; i < n; ++i)
        if (lines[i]) Oli_Write_Text(doc, "%s%s\n", P(), lines[i]);
    }
  }
}
