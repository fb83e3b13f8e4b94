// The welded connection of the connection page (free column end, butt weld
// or intermediate plate, tension plate, end-plate splice in the beam) and
// the welds section of welded and end-plate sides.

#include "core/screen_style.h"
#include "ui/conn_page.h"
#include "ui/conn_page_internal.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_fastener.h"
#include "ui/sheet_mirror.h"
#include "ui/sheet_page_tools.h"
#include "ui/view.h"

namespace connpage {

namespace {

constexpr const char* kColumnEdgeNote = "(e'  = 0: kein freier Stützenrand)";

// "zum freien Rand der Stütze" with the e'1 note under it.
void Column_End_Notes(const Page& p, int* active) {
  const ScreenStyle& st = g_screen_style;
  Row_Note(p, 20, 12, "zum freien Rand der Stütze", st.blue, active);
  Row_Note(p, 20, 24, kColumnEdgeNote, st.blue, active);
  Text(p, Index_Dx(20, "(e'"), 25, "1", st.font_small, Ink(active));
}

void Free_Column_End(Page& p) {
  const bool locked = p.side == 1 && p.m->sides == SIDES_BOTH;
  int* active = locked ? Read_Only() : Flag(p, true);
  Number_Row(p, {"Abstand der Trägeroberkante", 20, "e'", "1", 10, &p.s->column_end_distance, "%6.1f", "mm", active,
                 Sheet_Clamp_Non_Negative, false});
  Column_End_Notes(p, active);
  p.y += p.small;
  p.y += p.small + 8;
}

void Intermediate_Plate(Page& p, int left) {
  int* active = Flag(p, true);
  p.y += p.small;
  Sheet_Set_Label_Width(0);
  Sheet_Plate_Block(&p.m->packing_plate, p.view, p.X + left, &p.y, p.step, p.small, p.R - p.X - left, p.editable,
                    g_screen_style.text_colour, PLATE_THICKNESS, "zw");
  Page q = p;
  q.sx = 240;
  Number_Row(q, {"Überstandshöhe oben", left, "h", "zw,o", 8, &p.m->packing_overhang_top, "%6.1f", "mm", active,
                 Sheet_Clamp_Non_Negative, false});
  p.y += p.step;
  q.y = p.y;
  Number_Row(q, {"Überstandshöhe unten", left, "h", "zw,u", 8, &p.m->packing_overhang_bottom, "%6.1f", "mm", active,
                 Sheet_Clamp_Non_Negative, false});
  p.y += p.step;
}

void Butt_Weld(Page& p) {
  SheetMirrorSide& v = *p.v;
  int* active = Flag(p, p.s->side_kind == SIDE_WELDED);
  Option(p, 40, "durchgeschweißte Stumpfnaht", MIRROR_WELD_FULL, &v.weld_kind, active);
  p.y += p.small;
  Option(p, 40, "nicht durchgeschweißte Stumpfnaht", MIRROR_WELD_PARTIAL, &v.weld_kind, active);
  if (v.weld_kind == MIRROR_WELD_PARTIAL) {
    p.y += p.small;
    Check_Box(p, 60, "an den Flanschen einseitig", &v.weld_one_sided, active);
  }
  p.y += p.small;
  Option(p, 40, "Zwischenblech", MIRROR_WELD_PACKING, &v.weld_kind, active);
  if (v.weld_kind == MIRROR_WELD_PACKING) Intermediate_Plate(p, 40);
  else p.y += p.step;
}

void Strap_Welds(Page& p, int* active) {
  const ScreenStyle& st = g_screen_style;
  Number_Row(p, {"Schweißnähte am Flansch", 20, "a", "z,f", 8, &p.m->tension_plate_weld_flange, "%6.1f", "mm", active,
                 Sheet_Clamp_Non_Negative, false});
  Row_Note(p, 20, 12, "az,f = 0: kein Nachweis, sonst Doppelkehlnaht", st.brown, active);
  p.y += p.small;
  p.y += p.small;
  Number_Row(p, {"Schweißnähte am Steg", 20, "a", "z,w", 8, &p.m->tension_plate_weld_web, "%6.1f", "mm", active,
                 Sheet_Clamp_Non_Negative, false});
  Row_Note(p, 20, 14, "az,w = 0: kein Nachweis, az,w = tz: durchgeschweißt", st.brown, active);
  p.y += p.step + p.small;
}

void Tension_Plate(Page& p) {
  const ScreenStyle& st = g_screen_style;
  ConnectionModel& m = *p.m;
  int* active = Flag(p, true);
  Label(p, 20, "Zugblech:", active);
  int* rows = Flag(p, p.s->side_kind == SIDE_WELDED && Corner(p));
  if (!p.further) {
    Settings_Hint(p);
    m.tension_plate.thickness = 0.0;
    m.tension_plate.width = 0.0;
    p.y += p.step;
  } else {
    p.y += p.small;
    const int top = p.y;
    Sheet_Set_Label_Width(0);
    Sheet_Plate_Block(&m.tension_plate, p.view, p.X + 20, &p.y, p.step, p.small, p.R - p.X - 20,
                      p.editable && *rows == st.active_value, st.text_colour,
                      PLATE_THICKNESS | PLATE_WIDTH | (Uniform_Grade(p) ? 0 : PLATE_BLOCK_GRADE), "z");
    if (*rows == st.active_value) {
      const char* whose = Variant(p, 2) ? "der Stütze" : "des Trägers";
      View_Add_Text(p.view, p.X + 223, top, "t   = 0:  Flanschdicke", st.font_small, st.brown, 0);
      View_Add_Text(p.view, p.X + 227, top + 2, "z", st.font_small, st.brown, 0);
      View_Add_Text(p.view, p.X + 258, top + 9, whose, st.font_small, st.brown, 0);
      View_Add_Text(p.view, p.X + 223, top + p.step, "b   = 0:  Flanschbreite", st.font_small, st.brown, 0);
      View_Add_Text(p.view, p.X + 229, top + p.step + 2, "z", st.font_small, st.brown, 0);
      View_Add_Text(p.view, p.X + (Variant(p, 2) ? 258 : 260), top + p.step + 9, whose, st.font_small, st.brown, 0);
    }
    if (Uniform_Grade(p)) p.y += 5;
  }
  Strap_Welds(p, Flag(p, true));
}

void Splice_Check_Boxes(Page& p, int* active) {
  const ScreenStyle& st = g_screen_style;
  ConnectionModel& m = *p.m;
  SheetMirror& mi = g_sheet_mirror;
  Check_Box(p, 40, "Schraubenabstände überprüfen", &mi.spacing_check_on, active);
  if (!p.further) {
    m.limit_bolt_resistance = 0;
    mi.tstub_lateral_check = mi.spacing_check_on;
    m.tstub_welds = 1;
    m.tstub_alternative = 1;
    p.y += p.step;
    return;
  }
  Lateral_Distance_Check(p, 60, active);
  p.y += p.small;
  Check_Box(p, 40, "Schraubentragfähigkeit beschränken", &m.limit_bolt_resistance, active);
  if (m.limit_bolt_resistance) Small_Note(p, 270, 0, "nicht EC 3-konform !", st.red);
  p.y += p.small;
  Check_Box(p, 40, "T-Stummel: Schweißnähte berücksichtigen", &m.tstub_welds, active);
  p.y += p.small;
  Check_Box(p, 40, "T-Stummel: alternatives Verfahren", &m.tstub_alternative, active);
  p.y += p.step;
}

void Splice_Row(Page& p, const char* label, const char* symbol, const char* index, double* value, const char* note,
                int* active) {
  Number_Row(p, {label, 20, symbol, index, 8, value, "%6.1f", "mm", active, Sheet_Clamp_Non_Negative, false});
  if (note) Row_Note(p, 20, 12, note, g_screen_style.blue, active);
  p.y += note ? p.small + p.small : p.step;
}

void End_Plate_Splice(Page& p) {
  SheetMirrorSide& v = *p.v;
  SideMemberBlock& b = p.s->member;
  int* active = Flag(p, Corner(p));
  Check_Box(p, 40, "Stirnblechstoß", &v.end_plate_splice, active, v.end_plate_splice != 0);
  if (!v.end_plate_splice) {
    p.y += p.step;
    return;
  }
  Label(p, 130, "bei", active);
  Number_Row(p, {nullptr, 0, "L", "p", 8, &v.haunch_length, "%6.1f", "mm", v.haunch_on ? Read_Only() : active,
                 Haunch_Length_Changed, false});
  p.y += p.step;
  Sheet_Set_Label_Width(0);
  Sheet_Plate_Block(&b.splice_end_plate, p.view, p.X + 20, &p.y, p.step, p.small, p.R - p.X - 20,
                    p.editable && *active, g_screen_style.text_colour,
                    PLATE_THICKNESS | (Uniform_Grade(p) ? 0 : PLATE_BLOCK_GRADE), "p");
  Splice_Row(p, "Schraubenabstand", "e", "2", &b.splice_e2, "zum seitl. Rand des Stirnblechs", active);
  Splice_Row(p, "Schraubenabstand (Endreihe)", "e", "o", &b.splice_e_top, "zum oberen Rand des Stirnblechs (Trägers)",
             active);
  Splice_Row(p, "Abstand", "p", "1-2", &b.splice_pitch, "der Schraubenreihen voneinander", active);
  Splice_Check_Boxes(p, active);
  Splice_Row(p, "Schweißnaht Flansch oben", "a", "1", &b.splice_weld_top, nullptr, active);
  Splice_Row(p, "Schweißnaht Steg", "a", "2", &b.splice_weld_web, nullptr, active);
  Splice_Row(p, "Schweißnaht Flansch unten", "a", "3", &b.splice_weld_bottom, nullptr, active);
}

}  // namespace

void Welded_Section(Page& p) {
  if (Beam_Column(p) && p.further) Free_Column_End(p);
  if (Splice(p)) Butt_Weld(p);
  if (Corner(p) && Variant(p, 3)) {
    Label(p, 20, "Zwischenblech:", Flag(p, true));
    p.v->weld_kind = MIRROR_WELD_PACKING;
    Intermediate_Plate(p, 20);
  }
  if (Corner(p) && (Variant(p, 1) || Variant(p, 2))) Tension_Plate(p);
  if (Corner(p) && Variant(p, 1)) End_Plate_Splice(p);
}

void Welds_Section(Page& p) {
  const ScreenStyle& st = g_screen_style;
  ConnectionSide& s = *p.s;
  int* active = Flag(p, true);
  p.y += 10;
  Heading(p, 0, "Schweißnähte", active);
  const bool thin_plate = Splice(p) && s.side_kind == SIDE_WELDED && p.m->packing_plate.thickness < 0.1;
  if (!thin_plate)
    Note_Below(p, 20, "Schweißnähte a = 0: kein Nachweis, a = tf bzw. tw: durchgeschweißt", st.brown, active);
  p.y += p.step;
  const bool column_side = Corner(p) || (Tjoint(p) && Variant(p, 2));
  const bool strap_top = Corner(p) && s.side_kind == SIDE_WELDED && (Variant(p, 1) || Variant(p, 2));
  struct {
    const char* label;
    int weld;
  } rows[3] = {{column_side ? "Stützenflansch oben" : "Trägerflansch oben", WELD_TOP_FLANGE},
               {column_side ? "Stützensteg" : "Trägersteg", WELD_WEB},
               {column_side ? "Stützenflansch unten" : "Trägerflansch unten", WELD_BOTTOM_FLANGE}};
  for (const auto& r : rows) {
    if (r.weld == WELD_TOP_FLANGE && strap_top) continue;
    Label(p, 20, r.label, active);
    Sheet_Weld_Block(&s.welds[r.weld], p.view, p.X + 280, &p.y, p.step, p.small, 0, p.editable, -1, "");
  }
  if (p.mode != CONN_PAGE_END_PLATE_ONLY) {
    p.y += 5;
    View_Add_Float_Field(p.view, p.X + 25, p.y, &p.v->contact_share, "%3.0f", st.font_normal, Ink(active), active);
    View_Set_Change_Callback(p.view, Clamp_Percentage);
    Label(p, 60, "% der Druckspannung über Kontakt abtragen", active);
    Note_Below(p, 73, "gilt auch für Schweißnähte an Drucksteifen", st.blue, active);
    p.y += p.small;
    Pink_Box(p, p.y - 10, p.y + 12);
    p.y += 5;
    Check_Box(p, 20, "lokale Schweißnahttragfähigkeit berücksichtigen", &p.m->local_weld_resistance, active);
    p.y += p.step;
  }
  if (s.side_kind == SIDE_WELDED && !Splice(p)) {
    if (p.further) {
      Pink_Box(p, p.y - 10, p.y + 12);
      p.y += 5;
      Check_Box(p, 20, "lokale Schubtragfähigkeit des Stützenflanschs/Trägerstegs", &p.m->local_shear_resistance,
                active);
      p.y += p.step;
    } else {
      p.m->local_shear_resistance = 1;
    }
  }
}

}  // namespace connpage
