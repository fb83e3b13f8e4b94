// The connection page's first block: the frame-corner variant, the beam's
// inclination, the haunch with its section, and the head plate or tension
// plate with its bolts and welds.

#include <cmath>

#include "core/screen_style.h"
#include "joint/jointdefaults.h"
#include "sections/profile.h"
#include "ui/conn_page.h"
#include "ui/conn_page_internal.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_fastener.h"
#include "ui/sheet_mirror.h"
#include "ui/sheet_page_tools.h"
#include "ui/view.h"

namespace connpage {

namespace {

constexpr double kHaunchEffective = 0.1;   // degrees between α_v and α_b
constexpr double kTjointFlat = 0.01;       // degrees of a T-joint beam still taken as flat

void Variant_Options(Page& p) {
  const ScreenStyle& st = g_screen_style;
  int* active = Flag(p, true);
  Pink_Box(p, p.y - 15, p.y + 7 + p.small);
  Option(p, 20, "Variante 1: vertikale Träger-Stütze-Verbindung", 1, &p.m->corner_variant, active);
  p.y += p.small;
  Option(p, 20, "Variante 2: horizontale Träger-Stütze-Verbindung", 2, &p.m->corner_variant, active);
  if (Variant(p, 2)) {
    Pink_Box(p, p.y + 4, p.y + 19);
    p.y += 12;
    Row_Note(p, 20, 0,
             p.side == 0 ? "Im Folgenden bezieht sich 'o'ben auf links und 'u'nten auf rechts"
                         : "Im Folgenden bezieht sich 'o'ben auf rechts und 'u'nten auf links",
             st.blue, active);
  }
  if (Corner(p)) {
    p.y += p.small;
    Pink_Box(p, p.y - 12, p.y + 7);
    Option(p, 20, "Variante 3: diagonale Träger-Stütze-Verbindung", 3, &p.m->corner_variant, active);
  }
  p.y += p.step + 5;
}

void Stiffener_Options(Page& p, int* active) {
  p.y += p.small;
  Option(p, 40, "Stegsteifen parallel zum Stützenflansch", 0, &p.v->web_stiffener_orientation, active);
  p.y += p.small;
  Option(p, 40, "Stegsteifen senkrecht zum Trägerflansch", 2, &p.v->web_stiffener_orientation, active);
}

void Inclination(Page& p) {
  const ScreenStyle& st = g_screen_style;
  SheetMirrorSide& v = *p.v;
  int* active = Flag(p, true);
  Check_Box(p, 20, "Trägerneigung", &v.beam_inclined, active);
  if (v.beam_inclined) {
    Number_Row(p, {nullptr, 0, "\xBA", "b", 9, &v.beam_angle, "%6.2f", "°", active,
                   Corner(p) ? Clamp_Angle_85 : nullptr, true});
    if (Corner(p) && Variant(p, 2)) Row_Note(p, 20, 14, "-45° \xF3 \xBA" "b \xF3 60°", st.brown, active);
    if (Corner(p) && Variant(p, 3)) Row_Note(p, 20, 14, "0° \xF3 \xBA" "b \xF3 60°", st.brown, active);
  }
  if (p.corner2 && v.beam_inclined) {
    if (p.s->side_kind == SIDE_END_PLATE) {
      p.y += p.small;
      Check_Box(p, 40, "Träger vertikal abgeschnitten", &v.beam_cut_vertically, active);
      const bool haunch = std::fabs(v.haunch_angle - v.beam_angle) > kHaunchEffective && v.haunch_on;
      if (!v.beam_cut_vertically && (!haunch || !p.m->head_plate_effective)) Stiffener_Options(p, active);
    } else {
      v.beam_cut_vertically = 0;
      Stiffener_Options(p, active);
    }
  }
  p.y += p.step;
}

bool Haunch_Offered(Page& p) {
  const SheetMirrorSide& v = *p.v;
  if (Corner(p)) return !Variant(p, 3);
  if (Tjoint(p)) return !(Variant(p, 2) && v.beam_inclined && std::fabs(v.beam_angle) > kTjointFlat);
  return true;
}

void Haunch_Section(Page& p) {
  SideMemberBlock& b = p.s->member;
  int* active = Flag(p, true);
  Option(p, 40, "Eingabe der benötigten Parameter", 0, &b.haunch_from_profile, active);
  p.y += p.small;
  Option(p, 40, "Parameter aus T-Profil ermitteln", 1, &b.haunch_from_profile, active);
  p.y += p.step;
  if (b.haunch_from_profile == 1) {
    static const int kTeeOnly[] = {PROFILE_T, -1};
    Sheet_Profile_Block(&b.haunch_profile, p.view, p.X + 40, &p.y, p.step, p.small, p.R - p.X - 40, p.editable,
                        kTeeOnly, 0, 0, p.further, 28, 1, nullptr);
    return;
  }
  Number_Row(p, {"Stegblechdicke", 20, "t", "w,v", 6, &b.haunch_web_t, "%6.1f", "mm", active, Sheet_Clamp_Non_Negative, false});
  p.y += p.step;
  Number_Row(p, {"Flanschbreite", 20, "b", "f,v", 8, &b.haunch_flange_b, "%6.1f", "mm", active, Sheet_Clamp_Non_Negative, false});
  p.y += p.step;
  Number_Row(p, {"Flanschdicke", 20, "t", "f,v", 6, &b.haunch_flange_t, "%6.1f", "mm", active, Sheet_Clamp_Non_Negative, false});
  p.y += p.step;
  Option(p, 40, "gewalztes Voutenprofil", 1, &b.haunch_rolled, active);
  if (b.haunch_rolled == 1) {
    p.y += p.small;
    Number_Row(p, {"Ausrundungsradius", 40, "r", "v", 6, &b.haunch_root_radius, "%6.1f", "mm", active,
                   Sheet_Clamp_Non_Negative, false});
  }
  p.y += p.small;
  Option(p, 40, "geschweißtes Voutenprofil", 0, &b.haunch_rolled, active);
  if (b.haunch_rolled == 0) {
    p.y += p.small;
    Number_Row(p, {"Schweißnahtdicke", 20, "a", "v", 8, &b.haunch_weld, "%6.1f", "mm", active, Sheet_Clamp_Non_Negative,
                   false});
  }
  p.y += p.step;
}

void Haunch(Page& p) {
  const ScreenStyle& st = g_screen_style;
  SheetMirrorSide& v = *p.v;
  if (!Haunch_Offered(p)) {
    v.haunch_on = 0;
    return;
  }
  Check_Box(p, 20, "Voute", &v.haunch_on, Always());
  if (v.haunch_on && !v.beam_inclined && Beam_Column(p))
    Check_Box(p, 100, "beidseitig", &v.haunch_both_sides, Always());
  p.y += p.step;
  if (!v.haunch_on) return;
  int* active = Flag(p, true);
  Number_Row(p, {"Länge der Voute", 20, "L", "v", 8, &v.haunch_length, "%6.1f", "mm", active, Haunch_Length_Changed,
                 false});
  Note_Below(p, 20, "->  Änderung der Voutenhöhe", st.blue, active);
  p.y += p.step;
  Number_Row(p, {"Höhe der Voute am Anschnitt", 20, "h", "v", 8, &v.haunch_height, "%6.1f", "mm", active,
                 Haunch_Height_Changed, false});
  Note_Below(p, 20, "->  Änderung des Neigungswinkels", st.blue, active);
  p.y += p.step;
  Label(p, 20, "Neigungswinkel", active);
  if (!v.beam_inclined) {
    Label(p, 114, "der Voute", active);
  } else {
    Label(p, 114, "(\xBA  \xF2 \xBA  )", active);
    Text(p, 127, 2, "v", st.font_small, Ink(active));
    Text(p, 157, 2, "b", st.font_small, Ink(active));
  }
  Number_Row(p, {nullptr, 0, "\xBA", "v", 8, &v.haunch_angle, "%6.2f", "°", active, Haunch_Angle_Changed, true});
  Note_Below(p, 20, "->  Änderung der Voutenhöhe", st.blue, active);
  p.y += p.step;
  if (p.corner2 || p.s->member.beam_profile.rolled == 1) Haunch_Section(p);
}

bool Head_Plate_Offered(const Page& p) {
  if (p.s->side_kind != SIDE_END_PLATE) return false;
  if (Corner(p)) return Variant(p, 1) || Variant(p, 2);
  return Tjoint(p) && Variant(p, 1) && p.m->side[0].side_kind == SIDE_END_PLATE &&
         p.m->side[1].side_kind == SIDE_END_PLATE;
}

void Strap_Bolts(Page& p, int* active) {
  ConnectionModel& m = *p.m;
  if (!Uniform_Bolts(p)) {
    Heading(p, 20, "Schrauben", active);
    p.y += p.step;
    Sheet_Fastener_Block(&m.tension_strap_bolts, p.view, p.X + 20, &p.y, p.step, p.small, p.R - p.X - 20, p.editable,
                         6, p.further);
    Thread_Options(p, &m.tension_strap_shear_plane, active);
  }
  Number_Row(p, {"Anzahl der Schraubenreihen", 20, "n", "z", 8, &g_sheet_mirror.head_plate_rows, "%6.0f", nullptr,
                 active, Conn_Page_Clamp_Strap_Rows, false});
  p.y += p.step;
  Number_Row(p, {"Schraubenabstand", 20, "e", "z,2", 8, &m.tension_strap_e2, "%6.1f", "mm", active, Sheet_Clamp_Non_Negative,
                 false});
  Row_Note(p, 20, 12, "zum seitl. Rand der Zuglasche", g_screen_style.blue, active);
  p.y += p.small;
  p.y += p.small;
  Number_Row(p, {"Schraubenabstand (Endreihe)", 20, "e", "z,1", 8, &m.tension_strap_e1, "%6.1f", "mm", active,
                 Sheet_Clamp_Non_Negative, false});
  p.y += p.step;
  int rows = int(g_sheet_mirror.head_plate_rows + 0.1);
  if (rows > CONN_PAGE_MAX_STRAP_ROWS) rows = CONN_PAGE_MAX_STRAP_ROWS;  // the rows the record stores
  if (rows < 2) return;
  Label(p, 20, p.side == 0 ? "Abstand von rechts" : "Abstand von links", active);
  Under_Label(p, 20, "der Schraubenreihen voneinander", Ink(active));
  for (int i = 1; i < rows; ++i) {
    char index[24];
    Pages_Sprintf(index, "z,%d-%d", i, i + 1);
    Page q = p;
    q.sx = 240;
    Number_Row(q, {nullptr, 0, "p", index, 8, &m.tension_strap_pitch[i - 1], "%6.1f", "mm", active, Sheet_Clamp_Non_Negative,
                   false});
    p.y += p.step;
  }
  if (rows == 2) p.y += 8;
}

void Head_Plate_Welds(Page& p, bool strap, int* active) {
  const ScreenStyle& st = g_screen_style;
  ConnectionModel& m = *p.m;
  Number_Row(p, {"Schweißnahtdicke", 20, "a", strap ? "z,f" : "k,f", 8, &m.tension_plate_weld_flange, "%6.1f", "mm",
                 active, Sheet_Clamp_Non_Negative, false});
  Small_Note(p, 130, 0, "am Flansch", Ink(active));
  Row_Note(p, 20, 12, strap ? "az,f = 0: kein Nachweis, sonst Doppelkehlnaht" : "ak,f = 0: kein Nachweis, sonst Doppelkehlnaht",
           st.brown, active);
  p.y += p.step;
  Number_Row(p, {"Schweißnahtdicke", 20, "a", strap ? "z,w" : "k,w", 8, &m.tension_plate_weld_web, "%6.1f", "mm",
                 active, Sheet_Clamp_Non_Negative, false});
  Small_Note(p, 130, 0, "am Steg", Ink(active));
  Row_Note(p, 20, 12,
           strap ? "az,w = 0: kein Nachweis, az,w = tz: durchgeschweißt" : "ak,w = 0: kein Nachweis, ak,w = tk: durchgeschweißt",
           st.brown, active);
}

void Head_Plate(Page& p) {
  ConnectionModel& m = *p.m;
  SheetMirror& mi = g_sheet_mirror;
  if (!Head_Plate_Offered(p)) return;
  const bool corner12 = Corner(p);
  if (Tjoint(p)) Pink_Box(p, p.y - 15, p.y + 7);
  int* active = Flag(p, true);
  Check_Box(p, 20, "Kopfplatte", &mi.head_plate_on, active);
  if (mi.head_plate_on) {
    const bool stiffened = Corner(p) && Variant(p, 1) ? mi.column_stiffeners_on : p.v->stiffeners_on;
    const bool locked = m.head_plate_effective && !m.tension_strap_on && stiffened;
    int* t_active = locked ? Read_Only() : active;
    Number_Row(p, {nullptr, 0, "t", m.tension_strap_on ? "z" : "k", 6, &m.tension_strap_t, "%6.1f", "mm", t_active,
                   Sheet_Clamp_Non_Negative, false});
  }
  if (corner12)
    Check_Box(p, 120, "als Zuglasche", &m.tension_strap_on, active);
  else
    m.tension_strap_on = 0;
  p.y += p.step;
  if (!mi.head_plate_on) return;
  int* details = Flag(p, m.tension_strap_t > 0.1);
  if (corner12 && m.tension_strap_on) {
    Result_Row(p, "Breite wie Trägerflanschbreite", 20, "b", "z", 8, &m.tension_strap_b, "%6.1f", "mm");
    p.y += p.step;
    Number_Row(p, {"Länge", 20, "l", "z", 4, &m.tension_strap_l, "%6.1f", "mm", details, Sheet_Clamp_Non_Negative, false});
    p.y += p.step;
    Strap_Bolts(p, details);
    if (!Uniform_Bolts(p)) {
      Heading(p, 20, "Schweißnähte", details);
      p.y += p.step;
    }
    Head_Plate_Welds(p, true, details);
  } else {
    Check_Box(p, 40, "statisch wirksam (Kopfplatte als Zugsteife)", &m.head_plate_effective, details);
    if (m.head_plate_effective) {
      p.y += p.small;
      if (Tjoint(p)) Pink_Box(p, p.y - 14, p.y + p.step + 19);
      Head_Plate_Welds(p, false, details);
    }
  }
  p.y += p.step;
}

}  // namespace

void Corner_Section(Page& p) {
  if ((Corner(p) || Tjoint(p)) && Is_Frame_Corner_Variant_Enabled()) Variant_Options(p);
  Inclination(p);
  Haunch(p);
  Head_Plate(p);
}

}  // namespace connpage
