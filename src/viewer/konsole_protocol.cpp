// The bracket printout around the checks: head, input protocol, parameters,
// annex and standards blocks.

#include <cmath>

#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "elements/fastener_text.h"
#include "joint/jointgeo.h"
#include "nad/nad.h"
#include "nad/nadnorm.h"
#include "nad/nadprint.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"
#include "sections/profprint.h"
#include "viewer/konsole_print.h"

namespace {

constexpr unsigned kEn1990 = 11, kEn1993_1_1 = 12, kEn1993_1_8 = 13, kEn1993_1_9 = 26;
constexpr double kReserveCm = 3.0;
constexpr int kBoltedFactors = 0x20d;

const char* P() { return g_oli_line_prefix; }

void Profile(const ProfileRecord& profile, OliDoc* doc) {
  ProfileRecord copy = profile;
  Profile_Print(&copy, doc, 1, 0, 0);
}

const char* Side_Name(int side) { return side == 0 ? "rechts" : "links"; }

void Plate(const PlateRecord& plate, OliDoc* doc, int detail, const char* symbol) {
  int flags = PLATE_THICKNESS;
  if (plate.width > 0.1) flags |= PLATE_WIDTH;
  if (plate.length > 0.1) flags |= PLATE_LENGTH;
  Plate_Print(&plate, doc, flags, detail, symbol);
}

// A thickness or width left at 0 is shown as the check takes it.
void Print_Web_Plates(const KonsolePart& k, OliDoc* doc, int detail) {
  if (k.web_plates <= 0) return;
  Oli_Write_Text(doc, "%sVerstärkung des Profils durch %d Stegblech(e):\n", P(), k.web_plates);
  PlateRecord shown = k.web_plate;
  if (shown.thickness < 0.1) shown.thickness = k.column.t_w;
  if (shown.width < 0.1) shown.width = Member_Clear_Web_Depth(&k.column, k.web_plate_weld, shown.thickness);
  Plate(shown, doc, detail, "s");
  if (k.web_plate_weld > 0.1) Oli_Write_Text(doc, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n", P(), k.web_plate_weld);
}

void Print_Two_Sides(const KonsoleData* d, OliDoc* doc) {
  Oli_Write_Text(doc, "%s╬HZweiseitiger Träger-Stützenanschluss╬r", P());
  if (std::fabs(d->part.top_offset) > 0.1)
    Oli_Write_Text(doc, ", Versatz der Trägeroberkanten rechts-links úv = %.1lf mm", d->part.top_offset);
  Oli_Write_Text(doc, "\n");
  if (!d->connection_check) return;
  Oli_Write_Text(doc,
                 "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite "
                 "unabhängig\n",
                 P());
  Oli_Write_Text(doc, "%svon der anderen untersucht. \n", P());
}

void Print_Member(const KonsoleSide& s, OliDoc* doc) {
  Oli_Write_Text(doc, "%s╬HParameter des Trägers\n", P());
  Profile(s.profile, doc);
  if (s.inclined)
    Oli_Write_Text(doc, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°\n", P(), s.angle);
}

void Print_Bolts(const KonsoleSide& s, OliDoc* doc, int detail) {
  Oli_Write_Text(doc, "%s╬HSchrauben\n", P());
  Fastener_Print(&s.bolts, s.bolts_thread_in_shear_plane ? FASTENER_PRINT_THREAD : FASTENER_PRINT_SHANK, 0, doc,
                 detail);
  if (s.bolts.slip_resistant && s.slip_class >= 0 && s.slip_class < KONSOLE_SLIP_CLASS_COUNT)
    Oli_Write_Text(doc, "%sGleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", P(),
                   g_konsole_slip_classes[s.slip_class].name, g_konsole_slip_classes[s.slip_class].mu);
}

void Print_Welds(const KonsoleSide& s, OliDoc* doc, int detail) {
  Oli_Write_Text(doc, "%s╬HSchweißnähte\n", P());
  const char* where[3] = {"flansch oben", "steg", "flansch unten"};
  for (int i = 0; i < 3; ++i) {
    Oli_Write_Text(doc, "%sTräger%s:  ", P(), where[i]);
    Weld_Print(&s.welds[i], -1, s.filler_on, 0, doc, detail, WELD_PRINT_COMPONENT);
  }
  if (s.contact_share > 0.001)
    Oli_Write_Text(doc, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n", P(), 100.0 * s.contact_share);
}

void Print_Pitches(const KonsoleSide& s, OliDoc* doc) {
  Oli_Write_Text(doc, "%sAchsabstand der Schraubenreihen voneinander", P());
  for (int i = 0; i + 1 < s.bolt_rows && i < KONSOLE_PITCHES; ++i) {
    if (i > 0) Oli_Write_Text(doc, i % 3 == 0 ? ",\n%s" : ",", i % 3 == 0 ? P() : "");
    Oli_Write_Text(doc, "  p╬\\%d-%d╬r = %.1lf mm", i + 1, i + 2, s.pitch[i]);
  }
  Oli_Write_Text(doc, "\n");
}

void Print_End_Plate(const KonsoleSide& s, OliDoc* doc, int detail) {
  Oli_Write_Text(doc, "%sgeschraubter Stirnblechanschluss:\n", P());
  Oli_Write_Text(doc, "%sStirnblech ", P());
  Plate(s.end_plate, doc, detail, "p");
  Oli_Write_Text(doc, "%sÜberstände h╬\\p,o╬r = %.1lf mm,  h╬\\p,u╬r = %.1lf mm\n", P(), s.end_plate_overhang_top,
                 s.end_plate_overhang_bottom);
  Oli_Write_Text(doc, "%sSchrauben\n", P());
  Oli_Write_Text(doc, "%s%d Schraubenreihe%s mit je 2 Schrauben\n", P(), s.bolt_rows, s.bolt_rows >= 2 ? "n" : "");
  Oli_Write_Text(doc, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n", P(), "des Stirnblechs",
                 s.bolt_e2);
  Oli_Write_Text(doc, "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = %.1lf mm\n", P(),
                 "oberen", "des Stirnblechs", s.bolt_e_top);
  Oli_Write_Text(doc, "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = %.1lf mm\n", P(),
                 "unteren", "des Stirnblechs", s.bolt_e_bottom);
  if (s.bolt_rows > 1) Print_Pitches(s, doc);
}

void Print_Connection(const KonsoleData* d, const KonsoleSide& s, OliDoc* doc, int detail) {
  Oli_Write_Text(doc, "%s╬HParameter der Verbindung \n", P());
  Oli_Write_Text(doc, "%sAbstand der Querbelastung úa = %.1lf mm\n", P(), s.load_distance_a);
  if (d->loads.representation == KONSOLE_LOADS_BRACKET && s.load_distance_h > 0.1)
    Oli_Write_Text(doc, "%sAbstand der Horizontalbelastung úh = %.1lf mm\n", P(), s.load_distance_h);
  if (s.bolted)
    Print_End_Plate(s, doc, detail);
  else
    Oli_Write_Text(doc, "%sgeschweißter Anschluss\n", P());
}

void Print_Checked_Values(const KonsoleData* d, const KonsoleSide& s, OliDoc* doc) {
  if (d->load_introduction_check) {
    Oli_Write_Text(doc, "%sNachweis der Lasteinleitung:\n", P());
    Oli_Write_Text(doc, "%sQuerbelastung auf dem Obergurt der Konsole ", P());
    if (s.load_beam) {
      Oli_Write_Text(doc, "aus einem Lastträger (Trägerkreuzung)\n");
      Profile(s.load_beam_profile, doc);
      if (s.load_ribs) Oli_Write_Text(doc, "%sLasteinleitungslänge (Rippen) s╬\\s╬r = %.1lf mm\n", P(), s.load_length);
    } else {
      Oli_Write_Text(doc, "mit der Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n", s.load_length);
    }
  }
  if (d->fatigue_check) {
    Oli_Write_Text(doc, "%sNachweis der Ermüdung:\n", P());
    Oli_Write_Text(doc, "%sSchadensäquivalenzfaktoren ┼╬\\╠╬r = %.3lf, ┼╬\\Í╬r = %.3lf\n", P(), s.damage_factors[0],
                   s.damage_factors[1]);
    if (d->part.mean_stress)
      Oli_Write_Text(doc, "%sMittelspannungseinfluss bei Druckspannungen berücksichtigen\n", P());
  }
}

void Print_Side(const KonsoleData* d, int side, OliDoc* doc, int detail) {
  const KonsoleSide& s = d->part.side[side];
  if (d->part.sides == KONSOLE_BOTH) Oli_Write_Text(doc, "%s╬HAnschluss %s\n", P(), Side_Name(side));
  Print_Member(s, doc);
  if (s.bolted) Print_Bolts(s, doc, detail);
  Print_Welds(s, doc, detail);
  if (s.rib_on) {
    Oli_Write_Text(doc, "%s╬HDreieckrippe (unten)\n", P());
    Plate(s.rib_plate, doc, detail, "R");
    Oli_Write_Text(doc, "%sSchweißnähte an Stütze und Träger: Kehlnaht, Nahtdicke a╬\\R╬r = %.1lf mm\n", P(),
                   s.rib_weld);
  }
  Print_Connection(d, s, doc, detail);
  Print_Checked_Values(d, s, doc);
}

}  // namespace

int Konsole_Print_Parameters(KonsoleData* d, OliDoc* doc, int detail) {
  if (!d || !doc) return 0;
  int fault = 0;
  Oli_Write_Text(doc, "%s╬HParameter der Stütze\n", P());
  Profile(d->part.column, doc);
  Print_Web_Plates(d->part, doc, detail);
  if (d->part.sides == KONSOLE_BOTH) Print_Two_Sides(d, doc);
  for (int side = 0; side < 2; ++side) {
    if (!Konsole_Side_Present(&d->part, side)) continue;
    fault |= Konsole_Check_Member(&d->part.side[side], 0, nullptr);
    Print_Side(d, side, doc, detail);
  }
  Oli_Write_Text(doc, "%s╬HErmittlung der Tragfähigkeiten\n", P());
  if (d->connection_check)
    Oli_Write_Text(doc, "%sNachweis der Konsole-Stützenverbindung, Grenzzustand der Tragfähigkeit (GZT)\n", P());
  if (d->load_introduction_check)
    Oli_Write_Text(doc, "%sNachweis der Lasteinleitung, Trägerkreuzung, Grenzzustand der Tragfähigkeit (GZT)\n", P());
  if (d->fatigue_check)
    Oli_Write_Text(doc, "%sErmüdungsnachweise der Verbindung sowie des Konsolprofils, Grenzzustand der Ermüdung (GZE)\n",
                   P());
  return fault;
}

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
    Oli_Write_Heading(doc, 1, "Eingabeprotokoll");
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
    Oli_Write_Heading(doc, 1, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    Nad_Ec3_1_Print(doc);
    Nad_Ec3_1_5_Print(doc);
    if (d->fatigue_check) Nad_Ec3_1_9_Print(doc);
  }
  if (pc.codes) {
    Oli_End_Text_Block(doc);
    OLI_reserveSpaceCM(doc, kReserveCm);
    Oli_Write_Heading(doc, 1, "Vorschriften");
    for (unsigned standard : {kEn1990, kEn1993_1_1, kEn1993_1_8, kEn1993_1_9}) {
      if (standard == kEn1993_1_9 && !d->fatigue_check) continue;
      const char* lines[8] = {};
      const int n = Nad_Print_Bibliography(standard, lines);
      for (int i = 0; i < n; ++i)
        if (lines[i]) Oli_Write_Text(doc, "%s%s\n", P(), lines[i]);
    }
  }
}
