// Register 4 of the main sheet: the representation of the internal forces,
// its options, the import and clear buttons, and the load table.

#include "ui/loads_page.h"

#include "core/screen_style.h"
#include "joint/jointdata.h"
#include "platform/kvrowin.h"
#include "ui/force_import.h"
#include "ui/loads_table.h"
#include "ui/view.h"

namespace {

// The selection tool's answer (asked once; -1 not yet) and the activity
// word of the options and buttons; Loads_Page_Reset makes them fresh.
struct LoadsPageState {
  int tool = -1;
  int one = 1;  // options and buttons are always active
};
LoadsPageState s_loads_page;

const char kStaticsNote[] =
    "Vorzeichendefinition der Statik (positive Normalkraft bedeutet Zug, positives Biegemoment erzeugt unten Zug)";
const char kEc3Note[] =
    "Vorzeichendefinition des EC 3-1-8 (positive Normalkraft bedeutet Druck, positives Biegemoment erzeugt oben Zug)";

struct Representation {
  int value;
  const char* label;
  const char* tag;
  const char* note;
};
const Representation kAtNode = {1, "Schnittgrößen im Schnittpunkt der Systemachsen", "(Statik-KoS)", kStaticsNote};
const Representation kAtCutStatics = {4, "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen",
                                      "(Statik-KoS)", kStaticsNote};
const Representation kAtCut = {0, "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen",
                               "(EC3-KoS)", kEc3Note};
const Representation kAtPlane = {2, "Schnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene",
                                 "(EC3-KoS)", kEc3Note};

struct Page {
  int view, x, y;
  LoadCaseSet* set;
  int Colour(int r, int g, int b) const { return Nearest_RGB_Color(r, g, b); }
  void Small(int dx, const char* text, int colour) { View_Add_Text(view, x + dx, y, text, RFONT_SMALL, colour, 0); }
  // An option with its tag, and its note below while chosen.
  void Option(const Representation& r, int tag_x) {
    int font = RFONT_NORMAL | (set->kind == r.value ? VIEW_FONT_BOLD : 0);
    View_Add_Option(view, x + 30, y, r.label, font, BLACK_CI, r.value, &set->kind, &s_loads_page.one);
    View_Add_Text(view, x + tag_x, y, r.tag, font, BLACK_CI, 0);
    if (set->kind != r.value) return;
    y += 14;
    Small(30, r.note, Colour(128, 64, 0));
  }
};

bool Preset_Application(int app) { return app == 153 || app == 154; }

void Node_Options(Page& p, const JointData& j) {
  p.Option(kAtNode, 320);
  if (p.set->kind != kAtNode.value) return;
  if (j.model.connection_type == JOINT_BEAM_SPLICE) {
    p.y += 12;
    p.Small(30, "Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren", p.Colour(255, 0, 0));
    p.Small(410, " (nicht beim kvro-Schnittgrößenimport)", p.Colour(0, 128, 0));
    p.set->unhaunched_axis = 0;
    return;
  }
  p.y += 18;
  View_Add_Check_Box(p.view, p.x + 50, p.y, "Schnittgrößen bezogen auf die ungevoutete Trägerachse", RFONT_NORMAL,
                     BLACK_CI, &p.set->unhaunched_axis, &s_loads_page.one);
}

void Representation_Options(Page& p, const JointData& j, bool tool) {
  Node_Options(p, j);
  p.y += 10;
  View_Add_Line(p.view, p.x + 30, p.y, p.x + 410, p.y, p.Colour(224, 224, 224));
  if (tool && j.model.connection_type != JOINT_BEAM_SPLICE) {
    p.y += 18;
    p.Option(kAtCutStatics, 467);
  }
  p.y += 18;
  p.Option(kAtCut, 467);
  p.y += 18;
  p.Option(kAtPlane, 467);
}

void Bitmap_Button(Page& p, int x, int y, int h, int row, const char* hint, int* request) {
  View_Add_Bitmap_Button(p.view, x, y, 51, h, "VozGrImportButton.bmp", row, WHITE_CI, QVX_CURSOR_HAND, hint, 1,
                         request, &s_loads_page.one);
}

void Component_Import_Part(Page& p, const JointData& j, int line) {
  int kind = p.set->kind;
  if (kind != 1 && kind != 4) {
    g_forces_page_requests.component_import = 0;
    return;
  }
  View_Add_Text(p.view, p.x + 10, line, "Schnittgrößen aus       Bauteil importieren", RFONT_NORMAL, BLACK_CI, 0);
  View_Add_Picture(p.view, "Voz7R.bmp", p.x + 120, line - 12, p.x + 175, line + 2, WHITE_CI);
  Bitmap_Button(p, p.x + 255, line - 17, 33, 0, Loads_Import_Info_Text(), &g_forces_page_requests.component_import);
  int v = j.model.corner_variant;
  if (j.model.connection_type == JOINT_FRAME_CORNER && (v == 1 || v == 2))
    View_Add_Check_Box(p.view, p.x + 30, line + 16, "einschl. Kragarm", RFONT_NORMAL, BLACK_CI,
                       &p.set->include_upper_column, &s_loads_page.one);
  else
    p.set->include_upper_column = 0;
}

// The button line; without the selection tool the component import is left
// out, the text import needs no tool.
void Buttons(Page& p, const JointData& j, bool tool) {
  int line = p.y + 30;
  if (tool)
    Component_Import_Part(p, j, line);
  else
    g_forces_page_requests.component_import = 0;
  View_Add_Text(p.view, p.x + 370, line, "Schnittgrößen aus Text-Datei einlesen", RFONT_NORMAL, BLACK_CI, 0);
  Bitmap_Button(p, p.x + 605, line - 23, 36, 76, "Schnittgrößen\naus Text-Datei\neinlesen",
                &g_forces_page_requests.text_import);
  View_Add_Text(p.view, p.x + 710, line, "Tabelle löschen", RFONT_NORMAL, BLACK_CI, 0);
  Bitmap_Button(p, p.x + 810, line - 23, 36, 36, "Tabelle löschen", &g_forces_page_requests.clear);
  p.y = line + 10;
}

int Table(Page& p, const LoadTableConfig& c) {
  p.y += 10;
  int x = p.x + 10;
  switch (p.set->kind) {
    case 0:
    case 4:
      Loads_Build_Connection_Table(p.set, c, p.set->kind == 4, p.view, x, &p.y);
      return Loads_Show_Connection_Table(p.set->kind == 4);
    case 1: Loads_Build_Node_Table(p.set, c, p.view, x, &p.y); return Loads_Show_Node_Table();
    case 2: Loads_Build_Plane_Table(p.set, c, p.view, x, &p.y); return Loads_Show_Plane_Table();
    default: return -1;
  }
}

}  // namespace

LoadTableConfig Loads_Page_Config(const JointData& j, int app) {
  const ConnectionModel& m = j.model;
  LoadTableConfig c{};
  bool preset = Preset_Application(app);
  c.splice_kind = app == 165 ? 3 : m.connection_type == JOINT_BEAM_SPLICE ? 1 : 0;
  // A splice has one cut, whatever side setting the record holds.
  c.sides = c.splice_kind != 0 ? 0 : m.sides;
  if (preset && m.connection_type == JOINT_FRAME_CORNER) c.corner_variant = m.corner_variant;
  if (preset && m.connection_type == JOINT_T_JOINT) {
    bool equilibrium = j.equilibrium_column_forces != 0;
    c.tee_equilibrium = equilibrium && m.corner_variant != 0 ? 1 : 0;
    c.tee_variant = equilibrium ? 0 : m.corner_variant;
  }
  return c;
}

void Loads_Page_Forget_Tool(void) { s_loads_page.tool = -1; }

void Loads_Page_Reset(void) { s_loads_page = LoadsPageState{}; }

int Sheet_Page_Forces(int view, int x, int y, int) {
  JointData& j = g_joint;
  int app = CurOb_Application_Number();
  LoadTableConfig c = Loads_Page_Config(j, app);
  if (s_loads_page.tool < 0) s_loads_page.tool = Force_Import_Tool_Installed();
  bool tool = s_loads_page.tool == 1 && Loads_Component_Import() != nullptr;
  int type = j.model.connection_type, v = j.model.corner_variant;
  bool upper = type == JOINT_BEAM_COLUMN || (type == JOINT_FRAME_CORNER && (v == 1 || v == 2));
  Loads_Set_Upper_Cut_Flag(upper ? j.loads.include_upper_column : 0);
  Sheet_Reset_Field_Flags();
  Page p{view, x, y + 20, &j.loads};
  if (app == 165) {
    p.set->kind = 1;
    View_Add_Text(view, x + 10, p.y, "Schnittgrößen in der Systemachse des rechten Trägers am positiven Schnittufer",
                  RFONT_NORMAL | VIEW_FONT_BOLD, BLACK_CI, 0);
    p.y += 14;
    View_Add_Text(view, x + 10, p.y, kStaticsNote, RFONT_SMALL, p.Colour(128, 64, 0), 0);
    p.set->unhaunched_axis = 0;
  } else {
    Representation_Options(p, j, tool);
  }
  Buttons(p, j, tool);
  return Table(p, c);
}
