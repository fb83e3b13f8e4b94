// The rows the column page and the beam sections share.

#include "core/screen_style.h"
#include "material/stbplate.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_blocks_internal.h"
#include "ui/sheet_frame.h"
#include "ui/sheet_pages.h"
#include "ui/sheet_pages_internal.h"

namespace sheetpages {

const int kITypes[6] = {4, 5, 7, 10, 13, -1};
const int kAnyType[2] = {0, -1};

namespace {

constexpr const char* kWeld = "Schweißnahtdicke";

bool On(const int* slot) { return slot && *slot == g_screen_style.active_value; }

}  // namespace

int* Slot(const Page& p, bool on) {
  const ScreenStyle& st = g_screen_style;
  return Sheet_Take_Field_Flag(p.editable && on ? st.active_value : st.inactive_value);
}

int* Current_Slot(void) {
  FieldActiveRing& r = g_field_active_ring;
  return &r.slots[r.index < 0 ? 0 : r.index];
}

int Label_Colour(const int* slot) { return On(slot) ? g_screen_style.text_colour : g_screen_style.grey_130; }
int Unit_Colour(const int* slot) { return On(slot) ? g_screen_style.unit_text : g_screen_style.grey_130; }
int Blue(const int* slot) { return On(slot) ? g_screen_style.blue : g_screen_style.grey_130; }
int Brown(const int* slot) { return On(slot) ? g_screen_style.brown : g_screen_style.grey_130; }

void Text(const Page& p, int x, int y, const char* text, int font, int colour) {
  View_Add_Text(p.view, x, y, text, font, colour, 0);
}

void Bold(const Page& p, int x, int y, const char* text) {
  Text(p, x, y, text, g_screen_style.font_bold, g_screen_style.text_colour);
}

void Small(const Page& p, int x, int y, const char* text, int colour) {
  Text(p, x, y, text, g_screen_style.font_small, colour);
}

void Zero_Note(const Page& p, int x, int y, const char* text, int index_x, const char* index, const int* slot) {
  Small(p, x, y, text, Brown(slot));
  if (index) Small(p, index_x, y + 2, index, Brown(slot));
}

bool Hint(const Page& p, int x, int y) {
  if (p.further || !g_settings_hint_flag) return false;
  Small(p, x, y, PAGES_SETTINGS_HINT, g_sheet_mirror.hint_colour);
  return true;
}

void Length_Row(const Page& p, int y, int label_x, const char* label, int sx, const char* symbol, int ix,
                const char* index, int fx, double* value, int* slot) {
  if (label) Text(p, label_x, y, label, g_screen_style.font_normal, Label_Colour(slot));
  sheetblocks::Add_Number_Row({p.view, y, sx, symbol, ix, index, fx, value, "%6.1f", Label_Colour(slot),
                               Unit_Colour(slot), fx + 65, "mm", slot, Sheet_Clamp_Non_Negative});
}

void Weld_Row(const Page& p, int x, int y, const char* index, double* value, int field_dx, int* slot) {
  Length_Row(p, y, x, kWeld, x + 145, "a", x + 153, index, x + field_dx, value, slot);
}

void Plate_Notes(const Page& p, int y0, int flags, PlateNote t, PlateNote b, PlateNote l, const char* index,
                 const int* slot) {
  if (!On(slot)) return;
  const int x = p.X + 543;
  if (t.text) Zero_Note(p, x, y0, t.text, x + t.dx, index, slot);
  int y = y0 + p.S;
  if (b.text && (flags & PLATE_WIDTH)) {
    Zero_Note(p, x, y, b.text, x + b.dx, index, slot);
    y += p.S;
  }
  if (l.text && (flags & PLATE_LENGTH)) Zero_Note(p, x, y, l.text, x + l.dx, index, slot);
}

void Stiffener_Rows(const Page& p, int* y, const StiffenerRows& r, int* slot) {
  const int X = p.X, y0 = *y;
  Sheet_Plate_Block(r.plate, p.view, X + 340, y, p.S, p.s, p.width, *slot, g_screen_style.text_colour, r.flags,
                    "st");
  if (p.further) {
    Plate_Notes(p, y0, r.flags, {nullptr, 0}, {"b    = 0:  Flanschrand - Steg", 6}, {"l    = 0:  Flansch - Flansch", 2},
                "st", slot);
    const int w = Sheet_Set_Label_Width(0);
    Length_Row(p, *y, X + 340, "Aussparung", X + 340 + w - 30, "c", X + 340 + w - 22, "st", X + 340 + w, r.cutout,
               slot);
    if (On(slot))
      Zero_Note(p, X + 543, *y, r.rolled ? "c    = 0:  1.5xRundungsradius" : "c    = 0:  1.5xNahtschenkel", X + 549,
                "st", slot);
    Small(p, X + 340, *y + 12, "an den Steifen", Label_Colour(slot));
    *y += 12 + p.S;
  }
  Weld_Row(p, X + 340, *y, "st,f", r.weld_flange, 180, slot);
  *y += 12;
  Small(p, X + 340, *y, r.flange, Label_Colour(slot));
  *y += 14;
  Weld_Row(p, X + 340, *y, "st,w", r.weld_web, 180, slot);
  *y += 12;
  Small(p, X + 340, *y, r.web, Label_Colour(slot));
  *y += 12;
  Small(p, X + 340, *y, "ast = 0: kein Nachweis, ast = tst: durchgeschweißt", Brown(slot));
  *y += p.S;
}

void Diagonal_Rows(const Page& p, int* y, const DiagonalRows& r) {
  const ScreenStyle& st = g_screen_style;
  const int X = p.X;
  int* box = Slot(p, true);
  View_Add_Check_Box(p.view, X + 360, *y, "Diagonalsteifen", st.font_normal, Label_Colour(box), r.on, box);
  if (!*r.on) {
    *y += p.S;
    Slot(p, true);
    return;
  }
  View_Add_Option(p.view, X + 500, *y, "Typ 1", st.font_normal, Label_Colour(box), 0, r.type, box);
  View_Add_Option(p.view, X + 570, *y, "Typ 2", st.font_normal, Label_Colour(box), 1, r.type, box);
  const int note = *y + 12;
  Small(p, X + 360, note, r.note, Blue(box));
  int* slot = Slot(p, *r.on != 0);
  *y = note + p.s;
  const int y0 = *y;
  Sheet_Plate_Block(r.plate, p.view, X + 360, y, p.S, p.s, p.width, *slot, st.text_colour, PLATE_THICKNESS, "dg");
  if (On(slot)) Small(p, X + 563, y0, "b, c  s. Stegsteifen", Brown(slot));
  Weld_Row(p, X + 360, *y, "dg,f", r.weld_flange, 180, slot);
  *y += 12;
  Small(p, X + 360, *y, r.flange, Label_Colour(slot));
  *y += 14;
  Weld_Row(p, X + 360, *y, "dg,w", r.weld_web, 180, slot);
  *y += 12;
  Small(p, X + 360, *y, r.web, Label_Colour(slot));
  *y += 12;
  Small(p, X + 360, *y, "adg = 0: kein Nachweis, adg = tdg: durchgeschweißt", Brown(slot));
  *y += p.S;
  Slot(p, true);
}

}  // namespace sheetpages
