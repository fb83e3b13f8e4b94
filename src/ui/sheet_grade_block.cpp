// Steel-grade block: the grade or alloy list with "Vorgabe" and the
// identifier, the user's strengths (one range or three thickness ranges) and
// the rows of E, beta_w and alpha_T. Also what the material blocks share.

#include <cstdio>
#include <cstring>

#include "core/fresh.h"
#include "core/screen_style.h"
#include "core/textutil.h"
#include "material/alguete.h"
#include "material/steelgrade.h"
#include "platform/kvrowin_draw.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_blocks_internal.h"
#include "ui/ui_dialogs.h"
#include "ui/view.h"

namespace sheetblocks {

void Keep_Unit_Interval(int, double* v) { Clamp_Unit_Interval(v); }

BlockLook Look_Of(int editable, int colour) {
  const ScreenStyle& s = g_screen_style;
  bool same = s.active_value == s.inactive_value;
  BlockLook l;
  l.editable = editable ? 1 : 0;
  bool look_editable = editable || same;
  l.text = look_editable ? colour : s.grey_192;
  l.unit = look_editable ? s.unit_text : s.grey_192;
  l.value = editable ? s.active_value : s.inactive_value;
  return l;
}

void Add_Number_Row(const NumberRow& r) {
  const ScreenStyle& s = g_screen_style;
  if (r.symbol) View_Add_Text(r.view, r.sx, r.y, r.symbol, s.font_normal, r.colour, 0);
  if (r.index && *r.index) View_Add_Text(r.view, r.ix, r.y + 2, r.index, s.font_small, r.colour, 0);
  View_Add_Float_Field(r.view, r.fx, r.y, r.value, r.format, s.font_normal, r.colour, r.active);
  if (r.keep) View_Set_Change_Callback(r.view, r.keep);
  if (r.unit) View_Add_Text(r.view, r.ux, r.y, r.unit, s.font_normal, r.unit_colour, 0);
}

int Kept_Choice_Taken(const KeptChoice& k, const void* owner, int* chosen) {
  if (!k.known || k.owner != owner || k.shown == k.set) return 0;
  *chosen = k.shown;
  return 1;
}

}  // namespace sheetblocks

using namespace sheetblocks;

namespace {

constexpr int kAlloyCount = 97;
constexpr int kShortCount = 11;
constexpr int kMaxEntries = kAlloyCount + 1;

// One instance of the block: its list and what it wrote last. The last slot
// serves every instance number outside the arrays.
struct GradeSlot {
  KeptChoice choice;
  int kind;
  int grade;  // written at the last build
  int length;  // of the list at the last build, without the kept entry
  ViewChoiceEntry entries[kMaxEntries];
  char kept_name[32];
};

// Everything the grade blocks carry from one build to the next;
// Sheet_Grade_Block_Reset makes it fresh.
struct SheetGradeBlockState {
  int block_slot = 0;
  int list_ready = 0;
  int list_positions[GRADE_BLOCK_SLOTS] = {};
  GradeSlot slots[GRADE_BLOCK_SLOTS + 1] = {};
  int spare_position = -1;
  int by_thickness = 0;
  char alloy_names[kAlloyCount][20] = {};
  int alloy_names_filled = 0;
};
SheetGradeBlockState s_grades;

}  // namespace

int& g_grade_block_slot = s_grades.block_slot;
int& g_grade_list_ready = s_grades.list_ready;
int (&g_grade_list_positions)[GRADE_BLOCK_SLOTS] = s_grades.list_positions;

namespace {

int& Position_Of_Slot(int slot) {
  return slot >= 0 && slot < GRADE_BLOCK_SLOTS ? g_grade_list_positions[slot] : s_grades.spare_position;
}

GradeSlot& Slot(int slot) { return s_grades.slots[slot >= 0 && slot < GRADE_BLOCK_SLOTS ? slot : GRADE_BLOCK_SLOTS]; }

void Prepare_List_State() {
  if (g_grade_list_ready) return;
  g_grade_list_ready = 1;
  for (GradeSlot& s : s_grades.slots) s.choice = KeptChoice{nullptr, 0, 0, 0, 0};
  for (int& p : g_grade_list_positions) p = 0;
  s_grades.spare_position = -1;
}

int Kind_Of(const MaterialRecord* rec) {
  return rec->kind == MATERIAL_KIND_STEEL_TABLE || rec->kind == MATERIAL_KIND_ALUMINIUM ? rec->kind
                                                                                       : MATERIAL_KIND_STEEL;
}

int List_Length(int kind) {
  if (kind == MATERIAL_KIND_STEEL_TABLE) return kShortCount;
  if (kind == MATERIAL_KIND_ALUMINIUM) return kAlloyCount;
  return g_ec3_edition == 1 ? GRADE_LIST_2025 : GRADE_LIST_2010;
}

bool Is_Separator(int kind, int position) {
  if (kind == MATERIAL_KIND_STEEL) return position == GRADE_LIST_SEPARATOR;
  if (kind == MATERIAL_KIND_STEEL_TABLE) return position == 3 || position == 7;
  return false;
}

int Position_Of_Grade(int kind, int grade) {
  if (kind == MATERIAL_KIND_STEEL) return Steel_Grade_List_Position(grade);
  int n = kind == MATERIAL_KIND_STEEL_TABLE ? kShortCount : kAlloyCount;
  return grade >= 0 && grade < n ? grade : -1;
}

int Grade_Of_Position(int kind, int position) {
  return kind == MATERIAL_KIND_STEEL ? Steel_Grade_Of_List_Position(position) : position;
}

bool Offered(int kind, int position, int length) {
  return position >= 0 && position < length && !Is_Separator(kind, position);
}

bool In(int v, const int (*ranges)[2], int n) {
  for (int i = 0; i < n; ++i)
    if (v >= ranges[i][0] && v <= ranges[i][1]) return true;
  return false;
}

int Steel_Colour(int grade) {
  static const int brown[][2] = {{4, 7}, {12, 14}, {18, 21}, {31, 34}};
  return In(grade, brown, 4) ? g_screen_style.brown : g_screen_style.green;
}

int Short_Colour(int position) {
  const ScreenStyle& s = g_screen_style;
  if (position == 3 || position == 7) return s.red;
  return position >= 4 && position <= 6 ? s.brown : s.green;
}

int Alloy_Colour(int id) {
  static const int brown[][2] = {{4, 7},   {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50}, {54, 54},
                                 {57, 63}, {68, 74}, {80, 80}, {89, 91}, {93, 94}};
  return In(id, brown, 12) ? g_screen_style.brown : g_screen_style.green;
}

const char* Alloy_Name(int id) {
  if (!s_grades.alloy_names_filled) {
    for (int i = 0; i < kAlloyCount; ++i)
      std::snprintf(s_grades.alloy_names[i], sizeof s_grades.alloy_names[i], "%.19s", Alguete_Name(i));
    s_grades.alloy_names_filled = 1;
  }
  return s_grades.alloy_names[id];
}

// The entry at a position: its text and its colour while editable.
ViewChoiceEntry Entry(int kind, int position) {
  if (kind == MATERIAL_KIND_STEEL_TABLE) return {Short_Colour(position), g_grade_name_cache.names[position]};
  if (kind == MATERIAL_KIND_ALUMINIUM) return {Alloy_Colour(position), Alloy_Name(position)};
  int grade = Steel_Grade_Of_List_Position(position);
  if (grade < 0) return {g_screen_style.grey_192, "-----"};
  return {Steel_Colour(grade), g_steel_grade_names[grade]};
}

// The name of a grade the list does not offer, for its kept entry.
void Kept_Name(int kind, int grade, char* out, size_t size) {
  const char* name = "?????";
  if (kind == MATERIAL_KIND_STEEL && grade >= 0 && grade < STEEL_GRADE_COUNT) name = g_steel_grade_names[grade];
  if (kind == MATERIAL_KIND_STEEL_TABLE && grade >= 0 && grade < kShortCount) name = g_grade_name_cache.names[grade];
  if (kind == MATERIAL_KIND_ALUMINIUM) name = Alguete_Name(grade);
  std::snprintf(out, size, "%.19s", name);
}

// Takes the user's choice or the record's grade, writes the grade back and
// fills the slot's entries; the number of entries shown.
int Settle_Choice(MaterialRecord* rec, int slot_number, int editable) {
  GradeSlot& s = Slot(slot_number);
  int& position = Position_Of_Slot(slot_number);
  int kind = Kind_Of(rec);
  bool fresh = !s.choice.known || s.choice.owner != rec || s.kind != kind;
  int chosen = 0;
  if (fresh)
    position = Position_Of_Grade(kind, rec->grade);
  else if (Kept_Choice_Taken(s.choice, rec, &chosen)) {
    if (Offered(kind, chosen, s.length)) position = chosen;
  } else if (rec->grade != s.grade) {
    position = Position_Of_Grade(kind, rec->grade);  // changed elsewhere, e.g. read from a file
  }
  int length = List_Length(kind);
  bool offered = Offered(kind, position, length);
  if (offered) rec->grade = Grade_Of_Position(kind, position);
  int grey = g_screen_style.grey_192;
  for (int i = 0; i < length; ++i) {
    s.entries[i] = Entry(kind, i);
    if (!editable) s.entries[i].colour = grey;
  }
  int count = length;
  if (!offered) {
    Kept_Name(kind, rec->grade, s.kept_name, sizeof s.kept_name);
    s.entries[count++] = {editable ? g_screen_style.grey_130 : grey, s.kept_name};
  }
  s.choice = KeptChoice{rec, 1, offered ? position : length, offered ? position : length, count};
  s.kind = kind;
  s.grade = rec->grade;
  s.length = length;
  return count;
}

struct GradeRows {
  MaterialRecord* rec;
  int view, x, y, line, note;
  BlockLook look;
  int label;  // label colour of the value rows
  int* active;
};

void Value_Row(GradeRows& g, const char* label, const char* index, double* value, bool red) {
  const ScreenStyle& s = g_screen_style;
  View_Add_Text(g.view, g.x + 20, g.y, label, s.font_normal, g.label, 0);
  Add_Number_Row({g.view, g.y, g.x + 145, "f", g.x + 151, index, g.x + 180, value, "%6.1f", red ? s.red : g.label,
                  g.look.unit, g.x + 245, "N/mm²", g.active, Sheet_Clamp_Non_Negative});
  g.y += g.line;
}

bool Exceeds(double f_y, double f_u) { return f_y > f_u + 0.001; }

void Simple_Rows(GradeRows& g) {
  MaterialRecord* r = g.rec;
  bool alloy = r->kind == MATERIAL_KIND_ALUMINIUM;
  r->fy_80 = r->fy_over_80 = r->yield_strength = r->fy_40;
  r->fu_80 = r->fu_over_80 = r->tensile_strength = r->fu_40;
  Value_Row(g, alloy ? "0,2%-Dehngrenze" : "char. Streckgrenze", alloy ? "o" : "y", &r->fy_40, false);
  Value_Row(g, "char. Zugfestigkeit", "u", &r->fu_40, Exceeds(r->yield_strength, r->tensile_strength));
}

void Thickness_Rows(GradeRows& g) {
  struct Pair {
    const char *y_index, *u_index;
    double *f_y, *f_u;
    const char* note;
  };
  MaterialRecord* r = g.rec;
  const Pair pairs[3] = {
      {"y,40", "u,40", &r->fy_40, &r->fu_40, "für Blechdicke max t \xF3 40 mm"},
      {"y,80", "u,80", &r->fy_80, &r->fu_80, "für Blechdicke 40 mm < max t \xF3 80 mm"},
      {"y,\xEC", "u,\xEC", &r->fy_over_80, &r->fu_over_80, "für Blechdicke max t > 80 mm"}};
  const ScreenStyle& s = g_screen_style;
  for (const Pair& p : pairs) {
    Value_Row(g, "char. Streckgrenze", p.y_index, p.f_y, false);
    Value_Row(g, "char. Zugfestigkeit", p.u_index, p.f_u, Exceeds(*p.f_y, *p.f_u));
    int note_y = g.y - g.line + 12;
    View_Add_Text(g.view, g.x + 20, note_y, p.note, s.font_small, g.look.editable ? s.blue : g.label, 0);
    g.y = note_y + g.note;
  }
}

void Optional_Rows(GradeRows& g, int flags) {
  const ScreenStyle& s = g_screen_style;
  MaterialRecord* r = g.rec;
  int x = g.x;
  if (flags & GRADE_ROW_E) {
    View_Add_Text(g.view, x + 20, g.y, "E-Modul", s.font_normal, g.label, 0);
    Add_Number_Row({g.view, g.y, x + 145, "E", x + 153, nullptr, x + 164, &r->modulus, "%8.1f", g.label, g.look.unit,
                    x + 245, "N/mm²", g.active, Sheet_Clamp_Non_Negative});
    g.y += g.line;
  }
  if (flags & GRADE_ROW_BETA_W) {
    View_Add_Text(g.view, x + 20, g.y, "Korrelationsbeiwert", s.font_normal, g.label, 0);
    Add_Number_Row({g.view, g.y, x + 145, "\xBB", x + 153, "w", x + 180, &r->beta_w, "%6.2f", g.label, g.look.unit,
                    0, nullptr, g.active, Keep_Unit_Interval});
    g.y += g.line;
  }
  if (flags & GRADE_ROW_ALPHA_T) {
    View_Add_Text(g.view, x + 20, g.y, "Temperaturkoeffizient", s.font_normal, g.label, 0);
    Add_Number_Row({g.view, g.y, x + 155, "\xBA", x + 163, "T", x + 180, &r->alpha_t, "%6.2f", g.label, g.look.unit,
                    x + 245, "10   1/K", g.active, Sheet_Clamp_Non_Negative});
    View_Add_Text(g.view, x + 258, g.y - 6, "-5", s.font_small, g.look.unit, 0);
    g.y += g.line;
  }
}

bool Thickness_Layout(const MaterialRecord* r) {
  if (!s_grades.by_thickness || r->kind == MATERIAL_KIND_ALUMINIUM) return false;
  return (r->grade >= 0 && r->grade <= 25) || (r->grade >= 31 && r->grade <= 34);
}

// The list row and the identifier row.
void List_Rows(MaterialRecord* rec, int view, int x, int* y, int line, int editable, int colour, int** box_flag) {
  const ScreenStyle& s = g_screen_style;
  BlockLook look = Look_Of(editable, colour);
  int kind = Kind_Of(rec);
  int slot = g_grade_block_slot;
  Sheet_Take_Field_Flag(look.value);  // the label's, which no field uses
  View_Add_Text(view, x, *y, kind == MATERIAL_KIND_ALUMINIUM ? "Legierung" : "Stahlsorte", s.font_normal, look.text, 0);
  if (kind == MATERIAL_KIND_STEEL_TABLE) Grade_Name_Cache_Fill();
  int count = Settle_Choice(rec, slot, editable);
  int* list_active = Sheet_Take_Field_Flag(editable && !rec->user_values ? s.active_value : s.inactive_value);
  GradeSlot& gs = Slot(slot);
  View_Add_Choice_List(view, x + 80, *y, gs.entries, s.font_normal, kind == MATERIAL_KIND_ALUMINIUM ? 16 : 12, count,
                       &gs.choice.shown, list_active);
  *box_flag = Sheet_Take_Field_Flag(look.value);
  View_Add_Check_Box(view, x + (kind == MATERIAL_KIND_ALUMINIUM ? 265 : 242), *y, "Vorgabe", s.font_normal, look.text,
                     &rec->user_values, *box_flag);
  if (kind == MATERIAL_KIND_STEEL && rec->grade >= 31 && rec->grade <= 34) {
    View_Add_Text(view, x + 307, *y - 5, "hochfester", s.font_small, s.brown, 0);
    View_Add_Text(view, x + 307, *y + 4, "Stahl", s.font_small, s.brown, 0);
  }
  *y += line;
  View_Add_Text(view, x, *y, "Kennung", s.font_normal, look.text, 0);
  rec->name[MATERIAL_NAME_CHARS] = 0;
  Pad_With_Blanks(rec->name, MATERIAL_NAME_CHARS + 1);
  View_Add_Text_Field(view, x + 80, *y, rec->name, s.font_normal, look.text, *box_flag);
  View_Limit_Text_Field(view, MATERIAL_NAME_CHARS);
  *y += line;
}

}  // namespace

int Steel_Grade_List_Position(int grade) {
  if (grade >= 0 && grade <= 25) return grade;
  if (grade >= 31 && grade <= 34) return grade - 4;
  return -1;
}

int Steel_Grade_Of_List_Position(int position) {
  if (position >= 0 && position <= 25) return position;
  if (position >= 27 && position <= 30) return position + 4;
  return -1;
}

void Sheet_Set_Grade_Block_Slot(int n) { g_grade_block_slot = n; }

void Sheet_Reset_Grade_List(void) { g_grade_list_ready = 0; }

void Sheet_Grade_Block_Reset(void) { jc::Make_Fresh(s_grades); }

void Sheet_Steel_Grade_Block(MaterialRecord* rec, int view, int x, int* y, int line_step, int note_step, int,
                             int editable, int colour, int flags) {
  if (!rec || !y) {
    ++g_grade_block_slot;  // the blocks after it keep their slots
    return;
  }
  Prepare_List_State();
  int* box_flag = nullptr;
  List_Rows(rec, view, x, y, line_step, editable, colour, &box_flag);
  BlockLook look = Look_Of(editable, colour);
  if (rec->user_values) {
    int label = editable || look.text == colour ? colour : g_screen_style.grey_130;
    GradeRows g{rec, view, x, *y, line_step, note_step, look, label, Sheet_Take_Field_Flag(look.value)};
    if (Thickness_Layout(rec))
      Thickness_Rows(g);
    else
      Simple_Rows(g);
    Optional_Rows(g, flags);
    *y = g.y;
  }
  Sheet_Take_Field_Flag(look.value);
  ++g_grade_block_slot;
}

void Sheet_Steel_Grade_Block_By_Thickness(MaterialRecord* rec, int view, int x, int* y, int line_step,
                                          int note_step, int width, int editable, int colour, int flags) {
  int before = s_grades.by_thickness;
  s_grades.by_thickness = 1;
  Sheet_Steel_Grade_Block(rec, view, x, y, line_step, note_step, width, editable, colour, flags);
  s_grades.by_thickness = before;
}
