// One beam section of the column page: the beam's profile, the
// reinforcements of the beam and of its connection, and the beam's
// cross-section sketch. Settings the page no longer shows are reset to
// their "0 = default" meaning while it is built.

#include "core/screen_style.h"
#include "core/textutil.h"
#include "material/stbplate.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_mirror.h"
#include "ui/sheet_page_tools.h"
#include "ui/sheet_pages.h"
#include "ui/sheet_pages_internal.h"

using namespace sheetpages;

namespace {

bool Named_Side(const ConnectionModel* m) {
  return m->connection_type == JOINT_BEAM_COLUMN || (m->connection_type == JOINT_T_JOINT && m->corner_variant == 1);
}

const char* Side_Name(int side) { return side == 0 ? "Träger rechts" : "Träger links"; }

// The heading's note under a check box at yb, and the hint under it; the
// cursor below them (the note's step when there is no hint).
int Note_And_Hint(const Page& p, int yb, const char* note, int colour, int after_note, int after_hint) {
  const int note_y = yb + 12;
  Small(p, p.X + 340, note_y, note, colour);
  if (Hint(p, p.X + 340, note_y + 12)) return note_y + 12 + after_hint;
  return note_y + after_note;
}

void Web_Plates(const Page& p, int side, int* y) {
  ConnectionModel* m = p.m;
  SheetMirrorSide& ms = g_sheet_mirror.side[side];
  SideMemberBlock& b = m->side[side].member;
  const int X = p.X;
  int* head = Current_Slot();
  View_Add_Check_Box(p.view, X + 340, *y, "Verstärkung des Trägerprofils durch Stegbleche", g_screen_style.font_bold,
                     Label_Colour(head), &ms.web_plates_on, head);
  const int yb = *y;
  *y += p.s;
  if (ms.web_plates_on) *y = Note_And_Hint(p, yb, "nur bei Variante 2", Blue(head), p.s, p.S);
  int* slot = Slot(p, ms.web_plates_on != 0);
  const ScreenStyle& st = g_screen_style;
  View_Add_Option(p.view, X + 360, *y, "ein Stegblech", st.font_normal, Label_Colour(slot), 1, &ms.web_plate_count, slot);
  View_Add_Option(p.view, X + 490, *y, "zwei Stegbleche", st.font_normal, Label_Colour(slot), 2, &ms.web_plate_count,
                  slot);
  *y += p.S;
  const bool rules_2025 = g_ec3_edition == 1;
  int flags = PLATE_THICKNESS | PLATE_LENGTH;
  if (m->connection_type == JOINT_T_JOINT && m->corner_variant == 2) flags = PLATE_THICKNESS;
  if (rules_2025) flags |= PLATE_WIDTH;
  if (!m->model_uniform_grade && m->connection_type != JOINT_FRAME_CORNER) flags |= PLATE_BLOCK_GRADE;
  const int y0 = *y;
  Sheet_Plate_Block(&b.web_plate, p.view, X + 340, y, p.S, p.s, p.width, *slot, st.text_colour, flags, "s");
  if (*slot) {
    if (p.further)
      Plate_Notes(p, y0, flags, {"t   = 0:  Stegdicke", 3}, {"b   = 0:  Steghöhe", 6}, {"l   = 0:  Trägerhöhe", 3}, "s",
                  slot);
    else {
      Plate_Notes(p, y0, flags, {"t   = 0:  Stegdicke", 3}, {nullptr, 0}, {nullptr, 0}, "s", slot);
      b.web_plate.width = 0.0;
      b.web_plate.length = 0.0;
    }
  }
  Weld_Row(p, X + 340, *y, "s", &b.web_plate_weld, 180, slot);
  *y += 14;  // the note clear of the weld's field, as on the column page
  Small(p, X + 340, *y, "as = 0: kein Nachweis, as = ts: durchgeschweißt", Brown(slot));
  *y += p.S;
  if (Named_Side(m)) View_Add_Box(p.view, X + 335, *y - 15, X + 655, *y + 7, st.rose_pale);
  Slot(p, true);
}

void Stiffeners(const Page& p, int side, int variant, int* y) {
  ConnectionModel* m = p.m;
  SheetMirrorSide& ms = g_sheet_mirror.side[side];
  SideMemberBlock& b = m->side[side].member;
  const int X = p.X;
  int* cur = Current_Slot();
  View_Add_Check_Box(p.view, X + 340, *y, "Verstärkung des Trägerprofils durch Stegsteifen", g_screen_style.font_bold,
                     Label_Colour(cur), &ms.stiffeners_on, cur);
  const int yb = *y;
  *y += p.s;
  if (!ms.stiffeners_on) return;
  *y = Note_And_Hint(p, yb, variant ? "nur bei Variante 1 (gevoutet) ohne Stirnblechstoß  /  Variante 2" : "nur bei Vouten",
                     Blue(cur), p.S, p.s);
  int* slot = Slot(p, true);
  int flags = PLATE_THICKNESS;
  if (p.further && (m->connection_type == JOINT_BEAM_COLUMN || m->corner_variant != 2))
    flags = PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH;
  else if (p.further) {
    flags = PLATE_THICKNESS | PLATE_WIDTH;
    b.stiffener.length = 0.0;
  } else {
    b.stiffener.length = b.stiffener.width = b.stiffener_cutout = 0.0;
  }
  if (!m->model_uniform_grade) flags |= PLATE_BLOCK_GRADE;
  Stiffener_Rows(p, y,
                 {&b.stiffener, &b.stiffener_cutout, &b.stiffener_weld_flange, &b.stiffener_weld_web, flags,
                  b.beam_profile.rolled, "am Trägerflansch", "am Trägersteg"},
                 slot);
  if (variant && !ms.web_plates_on && m->connection_type == JOINT_FRAME_CORNER)
    Diagonal_Rows(p, y,
                  {&ms.diagonal_stiffeners_on, &ms.diagonal_stiffener_type, &b.diagonal_stiffener,
                   &b.diagonal_weld_flange, &b.diagonal_weld_web, "nur bei Variante 2 ohne Stegblech",
                   "am Trägerflansch", "am Trägersteg"});
  else {
    ms.diagonal_stiffeners_on = 0;
    Slot(p, true);
  }
}

void Ribs(const Page& p, int side, int* y) {
  ConnectionSide& cs = p.m->side[side];
  const ScreenStyle& st = g_screen_style;
  const int X = p.X;
  int* cur = Current_Slot();
  View_Add_Check_Box(p.view, X + 340, *y, "Verstärkung der Verbindung durch Dreieckrippen", st.font_bold,
                     Label_Colour(cur), &cs.rib_on, cur);
  const int yb = *y;
  *y += p.s;
  if (!cs.rib_on) return;
  *y = Note_And_Hint(p, yb,
                     p.m->connection_type == JOINT_BEAM_SPLICE
                         ? "nicht bei geschweißten, geneigten oder gevouteten Anschlüssen"
                         : "nicht bei geneigten oder gevouteten Anschlüssen",
                     Blue(cur), p.S, p.s);
  int* slot = Slot(p, true);
  View_Add_Option(p.view, X + 360, *y, "oben", st.font_normal, Label_Colour(slot), 1, &cs.rib_position, slot);
  View_Add_Option(p.view, X + 450, *y, "unten", st.font_normal, Label_Colour(slot), 2, &cs.rib_position, slot);
  View_Add_Option(p.view, X + 540, *y, "symmetrisch", st.font_normal, Label_Colour(slot), 0, &cs.rib_position, slot);
  *y += p.S;
  int flags = p.further ? PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH : PLATE_THICKNESS | PLATE_LENGTH;
  if (!p.m->model_uniform_grade) flags |= PLATE_BLOCK_GRADE;
  const int y0 = *y;
  Sheet_Plate_Block(&cs.rib_plate, p.view, X + 340, y, p.S, p.s, p.width, *slot, st.text_colour, flags, "R");
  if (p.further) {
    Plate_Notes(p, y0, flags, {nullptr, 0}, {"b    = 0:  wie Länge", 6}, {nullptr, 0}, "R", slot);
    const int w = Sheet_Set_Label_Width(0);
    Length_Row(p, *y, X + 340, "Aussparung", X + 340 + w - 30, "c", X + 340 + w - 22, "R", X + 340 + w,
               &cs.rib_cutout, slot);
    if (*slot) Zero_Note(p, X + 543, *y, "c    = 0:  1.5xNahtschenkel", X + 549, "R", slot);
    Small(p, X + 340, *y + 12, "an den Rippen", Label_Colour(slot));
    *y += 12 + p.S;
  } else {
    cs.rib_plate.width = 0.0;
    cs.rib_cutout = 0.0;
  }
  Weld_Row(p, X + 340, *y, "R", &cs.rib_weld, 180, slot);
  *y += 14;
  Small(p, X + 340, *y, "aR = 0: kein Nachweis, aR = tR: durchgeschweißt", Brown(slot));
  *y += p.S;
  Slot(p, true);
}

void Intermediate_Stiffeners(const Page& p, int side, int variant, int* y) {
  ConnectionModel* m = p.m;
  ConnectionSide& cs = m->side[side];
  const bool offered = (m->connection_type == JOINT_BEAM_COLUMN || m->connection_type == JOINT_FRAME_CORNER) &&
                       m->column.stiffener_count == 1 && (m->sides == SIDES_RIGHT || m->sides == SIDES_LEFT);
  if (!offered) {
    cs.intermediate_stiffeners = 0;
    return;
  }
  const int X = p.X;
  int* cur = Current_Slot();
  View_Add_Check_Box(p.view, X + 340, *y, "Verstärkung der Verbindung durch Zwischensteifen",
                     g_screen_style.font_bold, Label_Colour(cur), &cs.intermediate_stiffeners, cur);
  const int yb = *y;
  if (!cs.intermediate_stiffeners) {
    *y += p.S;
    return;
  }
  *y = Note_And_Hint(p, yb, variant ? "nur bei Variante 1" : "nur beim Träger-Stützenanschluss", Blue(cur), p.s, p.s);
  int* slot = Slot(p, true);
  const int w = Sheet_Set_Label_Width(0), sx = X + 340 + w - 35, fx = X + 340 + w;
  Length_Row(p, *y, X + 340, "Abstand", sx, "d", sx + 8, "st,z", fx, &cs.intermediate_stiffener_distance, slot);
  Small(p, X + 340, *y + 14, "von den oberen Stützensteifen", Label_Colour(slot));
  *y += 12 + p.S;
  if (p.further) {
    Length_Row(p, *y, X + 340, "Blechdicke", sx, "t", sx + 6, "st,z", fx, &cs.intermediate_stiffener_t, slot);
    if (*slot) Zero_Note(p, X + 543, *y, "t       = 0:  wie Stützensteifen", X + 546, "st,z", slot);
    *y += p.S;
  } else {
    cs.intermediate_stiffener_t = 0.0;
  }
  Length_Row(p, *y, X + 340, "Blechlänge", sx, "l", sx + 4, "st,z", fx, &cs.intermediate_stiffener_length, slot);
  if (*slot) {
    Zero_Note(p, X + 543, *y - 5, "l       = 0:  wie Stützensteifen", X + 545, "st,z", slot);
    Small(p, X + 543, *y + 6, "b, c, a  , a    s. Stützensteifen", Brown(slot));
    Small(p, X + 571, *y + 8, "f", Brown(slot));
    Small(p, X + 588, *y + 8, "w", Brown(slot));
  }
  *y += p.S;
}

}  // namespace

int Beam_Page(ConnectionModel* m, int side, int view, int x, int* y, int step, int small_step, int width,
              int editable, int variant, int mode, int further_settings, int* count) {
  if (!m || !y || side < 0 || side > 1) return y ? *y : 0;
  const Page p{m, view, x, step, small_step, width, editable, further_settings};
  SideMemberBlock& b = m->side[side].member;
  const int X = x, y0 = *y, S = step;
  int* slot = Slot(p, true);
  Bold(p, X, y0, Named_Side(m) ? Side_Name(side) : "Träger");
  int yy = y0 + S;
  if (b.beam_profile.status == 0 && Hint(p, X, y0 + 12)) yy = y0 + 12 + S;
  const int* allowed = further_settings ? kAnyType : kITypes;
  Sheet_Profile_Block(&b.beam_profile, view, X, &yy, S, small_step, width, *slot, allowed,
                      m->model_uniform_grade ? 0 : 7, count ? *count : 0, further_settings, 26, 0, nullptr);
  const int profile_end = yy;
  if (mode == 2) {
    Slot(p, true);
    if (count) *count += 1;
    *y = yy;
    return yy;
  }
  // Reinforcements.
  yy = y0;
  Slot(p, true);
  Bold(p, X + 320, y0, m->connection_type == JOINT_BEAM_COLUMN ? Side_Name(side) : "Träger / Anschluss");
  yy += S;
  if (variant)
    Web_Plates(p, side, &yy);
  else
    g_sheet_mirror.side[side].web_plates_on = 0;
  Stiffeners(p, side, variant, &yy);
  Ribs(p, side, &yy);
  Intermediate_Stiffeners(p, side, variant, &yy);
  // Sketch.
  const int A = width - 740;
  Slot(p, true);
  Bold(p, X + 700, y0, m->connection_type == JOINT_BEAM_COLUMN ? Side_Name(side) : "Träger");
  View_Add_Draw_Callback(view, X + 700, y0 + S, X + 700 + A, y0 + S + A, &b, Beam_Sketch_Callback);
  int end = y0 + S + A;
  if (profile_end > end) end = profile_end;
  if (yy > end) end = yy;
  View_Add_Line(view, X + 300, y0, X + 300, end - S, g_screen_style.grey_130);
  View_Add_Line(view, X + 680, y0, X + 680, end - S, g_screen_style.grey_130);
  Slot(p, true);
  if (count) *count += 1;
  *y = end;
  return end;
}
