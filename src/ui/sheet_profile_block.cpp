// Profile block: a profile of the library by name or a parametrised section
// by its dimensions, rolled with radii or welded with throats, optionally its
// steel grade, validated at the end of every build. A name or a class the
// caller does not accept is answered by one message box; a name or class the
// user entered that way is undone.

#include <cstdio>
#include <cstring>

#include "core/fresh.h"
#include "core/screen_style.h"
#include "core/textutil.h"
#include "material/profman.h"
#include "platform/kvrowin.h"
#include "sections/profcheck.h"
#include "sections/proflib.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_blocks_internal.h"
#include "ui/view.h"

using namespace sheetblocks;

namespace {

// One instance: its class list, its library name record, its tool request,
// and for undoing a refused entry the record it was built for with the last
// name and class that fitted.
struct ProfileSlot {
  ViewChoiceEntry classes[PROFILE_TYPE_COUNT];
  char texts[PROFILE_TYPE_COUNT][12];
  ProfileLibraryName name_record;
  int request;
  const ProfileRecord* owner;
  char good_name[PROFILE_NAME_SIZE];
  int good_type;  // -1 none
  int has_left;
  ProfileRecord left;  // the record as the last build left it
};

// Everything the profile blocks carry from one build to the next;
// Sheet_Profile_Block_Reset makes it fresh.
struct SheetProfileBlockState {
  int block_slot = 0;
  int message_shown = 0;
  ProfileSlot slots[PROFILE_BLOCK_SLOTS + 1] = {};
  int started = 0;    // the slots were set up for this run
  int installed = 0;  // the profile library is there
  char code_line[200] = {};
};
SheetProfileBlockState s_profiles;

}  // namespace

int& g_profile_block_slot = s_profiles.block_slot;
int& g_profile_message_shown = s_profiles.message_shown;

namespace {

ProfileSlot& Slot(int n) { return s_profiles.slots[n >= 0 && n < PROFILE_BLOCK_SLOTS ? n : PROFILE_BLOCK_SLOTS]; }

// The allowed list as the block reads it: its own copy.
struct Allowed {
  int types[PROFILE_ALLOWED_MAX];
  int count;
  bool Has(int type) const {
    for (int i = 0; i < count; ++i)
      if (types[i] == 0 || types[i] == type) return true;
    return false;
  }
  bool Any() const {
    for (int i = 0; i < count; ++i)
      if (types[i] == 0) return true;
    return false;
  }
};

Allowed Read_Allowed(const int* list) {
  Allowed a{{}, 0};
  while (list && a.count < PROFILE_ALLOWED_MAX && list[a.count] >= 0) {
    a.types[a.count] = list[a.count];
    ++a.count;
  }
  return a;
}

char Filter_Letter(int type) {
  static const char kLetters[PROFILE_TYPE_COUNT + 1] = "   LDDUDRKDTUDZT  ";
  if (type > 17) return 'D';
  return type >= 0 ? kLetters[type] : ' ';
}

bool Class_A(int t) { return t == 3 || t == 6 || t == 11 || t == 12 || t == 15; }
bool Class_B(int t) { return t == 8 || t == 9 || t == 14; }

int Class_Colour(int type) {
  const ScreenStyle& s = g_screen_style;
  int app = CurOb_Application_Number();
  if (type == 1 || type == 2 || type == 16 || type == 17) return s.green;
  if (Class_A(type)) return app == 156 || app == 160 ? s.text_colour : s.brown;
  if (Class_B(type)) return app == 156 ? s.text_colour : s.brown;
  return s.text_colour;
}

void Fill_Classes(ProfileSlot& slot, const Allowed& a, int editable) {
  for (int j = 0; j < PROFILE_TYPE_COUNT; ++j) {
    std::memcpy(slot.texts[j], g_profile_type_names[j], sizeof g_profile_type_names[j]);
    slot.classes[j] = {g_screen_style.grey_192, slot.texts[j]};
    if (!editable || a.count == 0) continue;
    if (j == 0)
      slot.classes[j].colour = g_screen_style.blue;
    else if (a.Has(j))
      slot.classes[j].colour = Class_Colour(j);
  }
}

void Pad_Name(char* name) {
  name[PROFILE_NAME_SIZE - 1] = 0;
  Pad_With_Blanks(name, PROFILE_NAME_SIZE);
}

bool Blank(const char* t) {
  for (; *t; ++t)
    if (*t != ' ') return false;
  return true;
}

// 1 when since the last build of the same record its name (or its type)
// changed and nothing else, as the name field or the class list change it: the user's
// edit. A record read anew differs in more.
bool Edited_Only(const ProfileSlot& s, const ProfileRecord* p, bool name) {
  if (!s.has_left || s.owner != p) return false;
  if (name ? std::memcmp(s.left.name, p->name, sizeof p->name) == 0 : s.left.type == p->type) return false;
  ProfileRecord expected;
  std::memcpy(&expected, &s.left, sizeof expected);
  std::memcpy(&expected.material, &p->material, sizeof expected.material);
  if (name)
    std::memcpy(expected.name, p->name, sizeof expected.name);
  else
    expected.type = p->type;
  return std::memcmp(&expected, p, sizeof expected) == 0;
}

// The first allowed entry that fits the looked-up name; its type, or -1.
int Fitting_Type(const ProfileSlot& slot, const Allowed& a) {
  for (int i = 0; i < a.count; ++i) {
    int type = a.types[i];
    if (Profile_Type_From_Name(slot.name_record.name, &type)) return type;
  }
  return -1;
}

struct Context {
  ProfileRecord* p;
  int view, x, *y, line, short_step;
  int editable;
  Allowed allowed;
  const char* prefix;
  ProfileSlot* slot;
  BlockLook look;
};

// The library check of a name: a fit fills the record; a name the user typed
// that fits nothing is undone; one read from a file is kept and reported
// once.
void Check_Library_Name(Context& c) {
  ProfileSlot& s = *c.slot;
  ProfileRecord* p = c.p;
  int type = Fitting_Type(s, c.allowed);
  if (type >= 0) {
    p->type = type;
    Profile_Library_Fill_Profile(&s.name_record, p);
    std::snprintf(s.good_name, sizeof s.good_name, "%s", p->name);
    Trim_Blanks(s.good_name);
    return;
  }
  char typed[PROFILE_NAME_SIZE];
  std::snprintf(typed, sizeof typed, "%s", p->name);
  Trim_Blanks(typed);
  bool undo = s.good_name[0] && std::strcmp(typed, s.good_name) != 0 && Edited_Only(s, p, true);
  if (undo || !g_profile_message_shown) Sheet_Profile_Type_Message(c.allowed.count, c.allowed.types, 1, c.prefix);
  if (undo) {
    std::snprintf(p->name, sizeof p->name, "%s", s.good_name);
    Profile_Library_Find_Name(&s.name_record, p->name);
  } else {
    std::memset(s.name_record.name, 0, sizeof s.name_record.name);
    Remove_Blanks(p->name);
  }
  Pad_Name(p->name);
}

// The click on "Sektorbank aufrufen": the tool runs until the user closes it
// and its answer replaces the name looked up last; without an answer that
// name is checked again.
void Serve_Tool_Request(Context& c) {
  ProfileSlot& s = *c.slot;
  g_profile_message_shown = 0;
  if (c.p->library_available) {
    char name[PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", c.p->name);
    Trim_Blanks(name);
    Profile_Manager_Set_Default(name);
    char filter[10];
    Sheet_Profile_Tool_Filter(c.allowed.types, c.allowed.count, filter);
    Profile_Manager_Set_Filter(filter);
  }
  if (const char* chosen = Profile_Manager_Select(1)) {
    Profile_Library_Find_Name(&s.name_record, chosen);
    // A name the library does not know is reported, not mistaken for the last one.
    if (!s.name_record.has_values) std::memset(s.name_record.name, 0, sizeof s.name_record.name);
  }
  s.request = 0;
  if (!Blank(s.name_record.name)) {
    int type = Fitting_Type(s, c.allowed);
    if (type >= 0) {
      c.p->type = type;
      Profile_Library_Fill_Profile(&s.name_record, c.p);
      return;
    }
  }
  Sheet_Profile_Type_Message(c.allowed.count, c.allowed.types, 1, c.prefix);
  std::memset(s.name_record.name, 0, sizeof s.name_record.name);
}

int Single_Type(const Allowed& a) { return a.count == 1 ? a.types[0] : -1; }

const char* Single_Title(int type) {
  switch (type) {
    case 3: return "L-Profil";
    case 4: return "I-Profil";
    case 8: return "Rechteckrohr";
    case 9: return "Kreisrohr";
    case 11: return "T-Profil";
    default: return nullptr;
  }
}

void Library_Rows(Context& c, int entry_y, int y0, int layout, int name_limit) {
  const ScreenStyle& s = g_screen_style;
  ProfileSlot& slot = *c.slot;
  int* active = Sheet_Take_Field_Flag(c.look.value);
  int base = c.x, n = c.x + 20;
  if (layout == 1) {
    *c.y = entry_y - c.line;
    base = c.x + (name_limit == 26 ? 165 : 200);
    n = base + 20;
  }
  if (const char* title = Single_Title(Single_Type(c.allowed))) {
    View_Add_Text(c.view, n, *c.y, title, s.font_small, c.look.text, 0);
    *c.y += 5;
  }
  int top = *c.y;
  View_Add_Picture(c.view, "bmp_t\\SektorbankS.bmp", n, top, base + 75, top + 48, View_Get_Background(c.view));
  View_Add_Bitmap_Button(c.view, base + 80, top + 12, 50, 24, "bmp_t\\but_options.bmp", 0, s.white, 18,
                         "Sektorbank aufrufen", 1, &slot.request, active);
  if (slot.request) {
    Serve_Tool_Request(c);
  } else if (!Blank(c.p->name)) {
    std::memset(&slot.name_record, 0, sizeof slot.name_record);
    Profile_Library_Find_Name(&slot.name_record, c.p->name);
    Check_Library_Name(c);
  }
  int y = top + 48 + (layout == 1 ? c.short_step : c.line);
  *c.y = y > y0 ? y : y0;
  View_Add_Text(c.view, c.x, *c.y, "Profilname", s.font_normal, c.look.text, 0);
  Pad_Name(c.p->name);
  ScreenStyle& style = g_screen_style;
  View_Add_Text_Field(c.view, c.x + 80, *c.y, c.p->name, s.font_normal, c.look.text,
                      c.p->library_available ? &style.inactive_value : active);
  if (name_limit >= 1 && name_limit <= 39) View_Limit_Text_Field(c.view, name_limit);
  *c.y += c.line;
}

// The dimension rows of a parametrised section.
struct DimRow {
  const char* label;
  const char* symbol;
  const char* index;
  double ProfileRecord::*field;
  int when;  // 0 always, 1 detailed, 2 not detailed, 3 split box, 4 box not split
};

struct DimTable {
  const char* title;
  const DimRow* rows;
  int count;
};

using P = ProfileRecord;
const DimRow kFlat[] = {{"Höhe", "h", "", &P::h, 0}, {"Dicke", "t", "", &P::t_w, 0}};
const DimRow kRound[] = {{"Durchmesser", "d", "", &P::h, 0}};
const DimRow kAngle[] = {{"Schenkellänge 1", "l", "1", &P::h, 0},
                         {"Schenkeldicke 1", "t", "1", &P::t_w, 1},
                         {"Schenkeldicke", "t", "", &P::t_w, 2},
                         {"Schenkellänge 2", "l", "2", &P::b_fo, 0},
                         {"Schenkeldicke 2", "t", "2", &P::t_fo, 1}};
const DimRow kChannel[] = {{"Steghöhe", "h", "", &P::h, 0},
                           {"Stegdicke", "t", "w", &P::t_w, 1},
                           {"Schenkellängen", "l", "", &P::b_fo, 0},
                           {"Schenkeldicken", "t", "f", &P::t_fo, 1},
                           {"Blechdicke", "t", "", &P::t_fo, 2}};
const DimRow kRhs[] = {{"Profilhöhe", "h", "", &P::h, 0},
                       {"Profilbreite", "b", "", &P::b_fo, 0},
                       {"Flanschdicke", "t", "f", &P::t_fo, 1},
                       {"Stegdicke", "t", "w", &P::t_w, 1},
                       {"Blechdicke", "t", "", &P::t_fo, 2}};
const DimRow kTube[] = {{"Durchmesser", "d", "", &P::h, 0}, {"Wanddicke", "t", "", &P::t_w, 0}};
const DimRow kTee[] = {{"Profilhöhe", "h", "", &P::h, 0},
                       {"Stegdicke", "t", "w", &P::t_w, 0},
                       {"Flanschbreite", "b", "f", &P::b_fo, 0},
                       {"Flanschdicke", "t", "f", &P::t_fo, 0}};
const DimRow kZed[] = {{"Steghöhe", "h", "", &P::h, 0},
                       {"Stegdicke", "t", "w", &P::t_w, 0},
                       {"Flanschbreite", "b", "", &P::b_fo, 0},
                       {"Flanschdicken", "t", "f", &P::t_fo, 0}};
const DimRow kBox[] = {{"Profilhöhe", "h", "", &P::h, 0},
                       {"Stegdicke", "t", "w", &P::t_w, 0},
                       {"Flanschbreite oben", "b", "fo", &P::b_fo, 0},
                       {"Überstand oben", "b", "üo", &P::b_uo, 3},
                       {"Flanschdicke oben", "t", "fo", &P::t_fo, 3},
                       {"Flanschbreite unten", "b", "fu", &P::b_fu, 0},
                       {"Überstand unten", "b", "üu", &P::b_uu, 3},
                       {"Flanschdicke unten", "t", "fu", &P::t_fu, 3},
                       {"Überstand", "b", "ü", &P::b_uo, 4},
                       {"Flanschdicke", "t", "f", &P::t_fo, 4}};
const DimRow kTrapezoid[] = {{"Profilhöhe", "h", "", &P::h, 0},
                             {"Stegdicke", "t", "w", &P::t_w, 1},
                             {"Flanschbreite", "b", "f", &P::b_fo, 0},
                             {"Fußbreite", "b", "", &P::b_fu, 0},
                             {"Flanschdicke", "t", "f", &P::t_fo, 1},
                             {"Blechdicke", "t", "", &P::t_fo, 2}};
const DimRow kEye[] = {{"Profilhöhe", "h", "", &P::h, 0},
                       {"Stegdicke", "t", "w", &P::t_w, 0},
                       {"Flanschbreite oben", "b", "fo", &P::b_fo, 1},
                       {"Flanschdicke oben", "t", "fo", &P::t_fo, 1},
                       {"Flanschbreite unten", "b", "fu", &P::b_fu, 1},
                       {"Flanschdicke unten", "t", "fu", &P::t_fu, 1},
                       {"Flanschbreite", "b", "f", &P::b_fo, 2},
                       {"Flanschdicke", "t", "f", &P::t_fo, 2}};

#define JC_DIMS(title, rows) DimTable{title, rows, int(sizeof rows / sizeof rows[0])}

DimTable Dims_Of(int type) {
  switch (type) {
    case 1: return JC_DIMS("Flachstahl", kFlat);
    case 2: return JC_DIMS("Rundeisen", kRound);
    case 3: return JC_DIMS("L-Profil", kAngle);
    case 6: return JC_DIMS("C-Profil", kChannel);
    case 12: return JC_DIMS("U-Profil", kChannel);
    case 8: return JC_DIMS("Rechteckhohlprofil", kRhs);
    case 9: return JC_DIMS("Rohrprofil", kTube);
    case 11:
    case 15: return JC_DIMS("T-Profil", kTee);
    case 14: return JC_DIMS("Z-Profil", kZed);
    case 16: return JC_DIMS("Hohlkasten", kBox);
    case 17: return JC_DIMS("Trapezprofil", kTrapezoid);
    default: return Profile_Is_I_Type(type) ? JC_DIMS("I-Profil", kEye) : DimTable{nullptr, nullptr, 0};
  }
}

#undef JC_DIMS

void Dim_Row(Context& c, int* active, const char* label, int lx, const char* symbol, const char* index,
             double* value, bool index_near = false) {
  const ScreenStyle& s = g_screen_style;
  if (label) View_Add_Text(c.view, c.x + lx, *c.y, label, s.font_normal, c.look.text, 0);
  bool wide = !index_near && (*symbol == 'h' || *symbol == 'b' || *symbol == 'd' || *symbol == 'a');
  Add_Number_Row({c.view, *c.y, c.x + 165, symbol, c.x + (wide ? 173 : 171), index, c.x + 200, value, "%6.1f",
                  c.look.text, c.look.unit, c.x + 265, "mm", active, Sheet_Clamp_Non_Negative});
  *c.y += c.line;
}

bool Wanted(int when, bool detailed, bool split) {
  switch (when) {
    case 1: return detailed;
    case 2: return !detailed;
    case 3: return split;
    case 4: return !split;
    default: return true;
  }
}

void Dimension_Rows(Context& c, int* active, bool detailed) {
  ProfileRecord* p = c.p;
  DimTable t = Dims_Of(p->type);
  bool split = p->type == PROFILE_BOX && detailed && CurOb_Application_Number() == 180;
  for (int i = 0; i < t.count; ++i) {
    const DimRow& r = t.rows[i];
    if (!Wanted(r.when, detailed, split)) continue;
    bool near = p->type == PROFILE_TRAPEZOID && r.field == &P::b_fo;
    Dim_Row(c, active, r.label, 20, r.symbol, r.index, &(p->*r.field), near);
  }
  int type = p->type;
  if (!detailed && Profile_Is_I_Type(type)) p->b_fu = p->b_fo, p->t_fu = p->t_fo;
  if (!detailed && type == PROFILE_ANGLE) p->t_fo = p->t_w;
  if (!detailed && (type == PROFILE_C || type == PROFILE_U || type == PROFILE_RHS || type == PROFILE_TRAPEZOID))
    p->t_w = p->t_fo;
  if (type == PROFILE_BOX && !split) p->b_uu = p->b_uo, p->t_fu = p->t_fo;
  if (type == PROFILE_RHS || type == PROFILE_TUBE) {
    const ScreenStyle& s = g_screen_style;
    View_Add_Option(c.view, c.x + 40, *c.y, "kaltgefertigt", s.font_normal, c.look.text, 0, &p->hot_finished, active);
    View_Add_Option(c.view, c.x + 160, *c.y, "warmgefertigt", s.font_normal, c.look.text, 1, &p->hot_finished, active);
    *c.y += c.line;
  }
}

bool Has_Second_Radius(int type) { return (type >= 3 && type <= 8) || (type >= 10 && type <= 14); }

void Radius_Rows(Context& c, bool detailed) {
  ProfileRecord* p = c.p;
  int* active = Sheet_Take_Field_Flag(c.look.value);
  int type = p->type;
  bool eye = Profile_Is_I_Type(type);
  Dim_Row(c, active, "Ausrundungsradius", 40, "r", detailed && eye ? "o" : "", &p->r_o);
  if (detailed && eye) Dim_Row(c, active, nullptr, 40, "r", "u", &p->r_u);
  if (!detailed) p->r_u = p->r_o;
  if (!Has_Second_Radius(type)) {
    p->r_2o = p->r_2u = 0;
    return;
  }
  if (!detailed) {
    Dim_Row(c, active, nullptr, 40, "r", "2", &p->r_2o);
    p->r_2u = p->r_2o;
    return;
  }
  Dim_Row(c, active, nullptr, 40, "r", eye ? "2o" : type == PROFILE_ANGLE ? "2,1" : "2", &p->r_2o);
  if (eye || type == PROFILE_ANGLE)
    Dim_Row(c, active, nullptr, 40, "r", eye ? "2u" : "2,2", &p->r_2u);
  else
    p->r_2u = p->r_2o;
}

void Weld_Pair(Context& c, int* active, int* kind, double* throat, const char* index, const char* through) {
  const ScreenStyle& s = g_screen_style;
  View_Add_Option(c.view, c.x + 60, *c.y, "Kehlnaht", s.font_normal, c.look.text, 0, kind, active);
  if (*kind == 0) {
    View_Add_Text(c.view, c.x + 111, *c.y, ": Dicke", s.font_normal, c.look.text, 0);
    Add_Number_Row({c.view, *c.y, c.x + 165, "a", c.x + 173, index, c.x + 200, throat, "%6.1f", c.look.text,
                    c.look.unit, c.x + 265, "mm", active, Sheet_Clamp_Non_Negative});
  }
  *c.y += c.short_step;
  View_Add_Option(c.view, c.x + 60, *c.y, "Stumpfnaht", s.font_normal, c.look.text, 2, kind, active);
  if (*kind == 2) View_Add_Text(c.view, c.x + 126, *c.y, through, s.font_normal, c.look.text, 0);
  *c.y += c.line;
}

void Weld_Rows(Context& c, bool detailed) {
  ProfileRecord* p = c.p;
  int* active = Sheet_Take_Field_Flag(c.look.value);
  int type = p->type;
  if (type <= 0 || type >= PROFILE_TYPE_COUNT) {
    Dim_Row(c, active, "Schweißnahtdicke", 40, "a", "", &p->a_o);
    return;
  }
  if (!Profile_Is_I_Type(type) && type != PROFILE_T && type != PROFILE_HALF_I) return;
  bool both = detailed && Profile_Is_I_Type(type);
  Weld_Pair(c, active, &p->through_welded_o, &p->a_o, both ? "o" : "",
            both ? " (oben durchgeschweißt)" : " (durchgeschweißt)");
  if (both) {
    Weld_Pair(c, active, &p->through_welded_u, &p->a_u, "u", " (unten durchgeschweißt)");
  } else {
    p->a_u = p->a_o;
    p->through_welded_u = p->through_welded_o;
  }
}

void Section_Kind_Rows(Context& c, bool detailed) {
  const ScreenStyle& s = g_screen_style;
  ProfileRecord* p = c.p;
  int type = p->type;
  if (type == 1 || type == 2 || type == 9 || type == 16 || type == 17) return;
  View_Add_Option(c.view, c.x + 40, *c.y, "gewalztes Profil", s.font_normal, c.look.text, 1, &p->rolled,
                  Sheet_Take_Field_Flag(c.look.value));
  *c.y += c.short_step;
  if (p->rolled) Radius_Rows(c, detailed);
  View_Add_Option(c.view, c.x + 40, *c.y, "geschweißtes Profil", s.font_normal, c.look.text, 0, &p->rolled,
                  Sheet_Take_Field_Flag(c.look.value));
  *c.y += c.short_step;
  if (!p->rolled && type != 3 && type != 6 && type != 8 && type != 12 && type != 14) Weld_Rows(c, detailed);
}

int Class_Count() {
  int app = CurOb_Application_Number();
  return app == 160 || app == 162 || app == 163 || app == 180 ? 18 : 16;
}

// The class of a parametrised section: chosen from the list, or the only
// type allowed. A class chosen that is not allowed goes back to the class
// the section had; one read from a file becomes the first allowed type.
void Class_Row(Context& c, int* active, int y0) {
  const ScreenStyle& s = g_screen_style;
  ProfileRecord* p = c.p;
  ProfileSlot& slot = *c.slot;
  int single = Single_Type(c.allowed);
  if (single > 0) {
    p->type = single;
    slot.good_type = single;
    return;
  }
  View_Add_Text(c.view, c.x + 20, y0, "Profilklasse", s.font_normal, c.look.text, 0);
  View_Add_Choice_List(c.view, c.x + 165, y0, slot.classes, s.font_normal, 10, Class_Count(), &p->type, active);
  if (c.allowed.count > 0 && c.allowed.types[0] != 0 && !c.allowed.Has(p->type)) {
    g_profile_message_shown = 0;
    Sheet_Profile_Type_Message(c.allowed.count, c.allowed.types, 0, c.prefix);
    bool undo = slot.good_type >= 0 && c.allowed.Has(slot.good_type) && Edited_Only(slot, p, false);
    p->type = undo ? slot.good_type : c.allowed.types[0];
  }
  slot.good_type = p->type;
  *c.y += c.line;
}

void Parametrised_Rows(Context& c, int y0, bool detailed) {
  const ScreenStyle& s = g_screen_style;
  ProfileRecord* p = c.p;
  int* active = Sheet_Take_Field_Flag(c.look.value);
  Class_Row(c, active, y0);
  std::snprintf(p->name, sizeof p->name, " ");
  Pad_Name(p->name);
  int single = Single_Type(c.allowed);
  bool shaped = p->type > 0 && p->type < PROFILE_TYPE_COUNT;
  if (!shaped || single > 0) {
    *c.y -= c.line - 14;
    View_Add_Box(c.view, c.x + 20, *c.y - 8, c.x + 175, *c.y + 2, s.green_soft);
    if (shaped) View_Add_Text(c.view, c.x + 25, *c.y, Dims_Of(p->type).title, s.font_small, c.look.text, 0);
    *c.y += shaped ? c.short_step : c.line;
  }
  if (shaped) Dimension_Rows(c, active, detailed);
  Section_Kind_Rows(c, detailed);
}

void Start_Instances() {
  if (s_profiles.started) return;
  for (ProfileSlot& s : s_profiles.slots) {
    s_profiles.installed = Profile_Library_Available(&s.name_record);
    s.request = 0;
    s.owner = nullptr;
    s.good_name[0] = 0;
    s.good_type = -1;
    s.has_left = 0;
  }
  s_profiles.started = 1;
}

void Take_Owner(ProfileSlot& slot, const ProfileRecord* p) {
  if (slot.owner == p) return;
  slot.owner = p;
  slot.good_name[0] = 0;
  slot.good_type = -1;
  slot.has_left = 0;
}

void Leave(ProfileSlot& slot, const ProfileRecord* p) {
  std::memcpy(&slot.left, p, sizeof slot.left);
  slot.has_left = 1;
}

}  // namespace

void Sheet_Restart_Profile_Blocks(void) { s_profiles.started = 0; }

void Sheet_Profile_Block_Reset(void) { jc::Make_Fresh(s_profiles); }

int Sheet_Set_Profile_Block_Slot(int n) {
  g_profile_block_slot = n;
  return n;
}

void Sheet_Profile_Tool_Filter(const int* allowed, int count, char* out) {
  out[0] = 0;
  int n = 0;
  for (int i = 0; allowed && i < count && allowed[i] >= 0; ++i)
    if (allowed[i] == 0) {
      std::snprintf(out, 10, "ZKULTDR");
      return;
    }
  for (int i = 0; allowed && i < count && allowed[i] >= 0 && n < 9; ++i) {
    char letter = Filter_Letter(allowed[i]);
    if (letter == ' ' || std::strchr(out, letter)) continue;
    out[n++] = letter;
    out[n] = 0;
  }
}

void Sheet_Profile_Type_Message(int count, const int* allowed, int status, const char* prefix) {
  static const struct {
    int type;
    const char* text;
  } kLines[] = {{1, " 'Flachstahl' "}, {2, " 'Rundstahl' "}, {16, " 'Hohlkasten' "}, {17, " 'Trapezprofil' "}};
  static const struct {
    int type;
    const char* code;
  } kCodes[] = {{4, " 'I' "},  {5, " 'H' "},   {7, " 'D' "},         {10, " 'S' "},
                {13, " 'W' "}, {3, " 'L' "},   {12, " 'U' "},        {6, " 'C' "},
                {11, " 'T' "}, {15, " 'I/2' "}, {9, " 'Kreisrohr' "}, {8, " 'Rechteckrohr' "},
                {14, " 'Z' "}};
  Allowed a = Read_Allowed(allowed);
  if (count < a.count) a.count = count < 0 ? 0 : count;
  Init_Message();
  if (prefix && *prefix) Fill_Message(prefix);
  Fill_Message(status == 1 ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                           : "Gewählter Profiltyp kann nicht berechnet werden");
  Fill_Message("Bitte wählen Sie ein Profil des Typs");
  for (int i = 0; status == 0 && i < a.count; ++i)
    for (const auto& l : kLines)
      if (a.types[i] == 0 || a.types[i] == l.type) Fill_Message(l.text);
  s_profiles.code_line[0] = 0;
  size_t used = 0;
  for (int i = 0; i < a.count; ++i)
    for (const auto& k : kCodes) {
      if (a.types[i] != 0 && a.types[i] != k.type) continue;
      size_t n = std::strlen(k.code);
      if (used + n >= sizeof s_profiles.code_line) continue;
      std::memcpy(s_profiles.code_line + used, k.code, n + 1);
      used += n;
    }
  if (used) Fill_Message(s_profiles.code_line);
  Draw_Message();
  g_profile_message_shown = 1;
}

int Sheet_Profile_Block(ProfileRecord* p, int view, int x, int* y, int line_step, int short_step, int width,
                        int editable, const int* allowed, int flags, int, int detailed, int name_limit, int layout,
                        const char* prefix) {
  if (!p || !y) {
    ++g_profile_block_slot;  // the blocks after it keep their slots
    return y ? *y : 0;
  }
  const ScreenStyle& s = g_screen_style;
  Start_Instances();
  p->library_available = s_profiles.installed;
  int entry_y = *y;
  ProfileSlot& slot = Slot(g_profile_block_slot);
  Take_Owner(slot, p);
  Context c{p, view, x, y, line_step, short_step, editable, Read_Allowed(allowed), prefix, &slot,
            Look_Of(editable, s.text_colour)};
  Fill_Classes(slot, c.allowed, editable);
  int* options = Sheet_Take_Field_Flag(c.look.value);
  View_Add_Option(view, x + 20, *y, "Profil aus Sektorbank", s.font_normal, c.look.text, 1, &p->status, options);
  *y += short_step;
  View_Add_Option(view, x + 20, *y, "parametrisiertes Stahlprofil", s.font_normal, c.look.text, 0, &p->status, options);
  *y += line_step;
  int y0 = *y;
  if (p->status == PROFILE_LIBRARY) Library_Rows(c, entry_y, y0, layout, name_limit);
  if (p->status == PROFILE_PARAMETRISED) Parametrised_Rows(c, y0, detailed != 0);
  if (flags & PROFILE_BLOCK_GRADE) {
    Sheet_Take_Field_Flag(c.look.value);
    if (p->status == PROFILE_PARAMETRISED) *y += line_step - short_step;
    Sheet_Steel_Grade_Block(&p->material, view, x, y, line_step, short_step, width, editable, s.text_colour,
                            0x40 | (flags & 6));
  }
  Sheet_Take_Field_Flag(c.look.value);
  Profile_Validate(p, nullptr, 0, "");
  Leave(slot, p);
  ++g_profile_block_slot;
  return *y;
}
