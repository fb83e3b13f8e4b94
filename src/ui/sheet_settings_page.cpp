// Register 1 of the main sheet: the settings of the position by
// application. Values the layout does not offer are forced at every build,
// so they hold whenever the record is packed.

#include <algorithm>
#include <cstring>

#include "anschluss/gkname.h"
#include "anschluss/gktable.h"
#include "core/screen_style.h"
#include "elements/weld.h"
#include "joint/jointdefaults.h"
#include "oli/olidoc.h"
#include "platform/kvrowin.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_fastener.h"
#include "ui/sheet_frame.h"
#include "ui/sheet_pages.h"
#include "ui/ui_dialogs.h"

namespace {

// The page's lists, made once with the screen's colours, and its button;
// Sheet_Settings_Page_Reset makes them fresh.
struct SheetSettingsPageState {
  ViewChoiceEntry edition_choices[SETTINGS_EDITIONS] = {};
  ViewChoiceEntry filler_choices[SETTINGS_FILLERS] = {};
  char filler_texts[SETTINGS_FILLERS][4] = {};
  bool lists_built = false;
  int toggle_pressed = 0;
};
SheetSettingsPageState s_settings;

}  // namespace

ViewChoiceEntry (&g_edition_choices)[SETTINGS_EDITIONS] = s_settings.edition_choices;
ViewChoiceEntry (&g_filler_choices)[SETTINGS_FILLERS] = s_settings.filler_choices;

namespace {

constexpr int S = 22, s = 18;
constexpr const char* kCheck = "Nachweise führen";
constexpr const char* kMnvLabel = "M-N-V-Interaktion (Literaturverfahren)";

void Build_Lists(void) {
  if (s_settings.lists_built) return;
  g_edition_choices[0] = {0, "EC 3 - Ausgabe 2010"};
  g_edition_choices[1] = {0, "EC 3 - Ausgabe 2025"};
  for (int k = 0; k < SETTINGS_FILLERS; ++k) {
    std::strncpy(s_settings.filler_texts[k], Weld_Filler_Metal_Name(k), 3);
    s_settings.filler_texts[k][3] = '\0';
    g_filler_choices[k] = {g_screen_style.text_colour, s_settings.filler_texts[k]};
  }
  s_settings.lists_built = true;
}

struct Reg {
  JointData& j;
  ConnectionModel& m;
  int view, x0, y0, x1, w;
  int* on;     // editable
  int* scope;  // greyed while the calculation scope is 2
};

int Black(void) { return g_screen_style.text_colour; }

void Text(const Reg& r, int x, int y, const char* t, int font, int colour) { View_Add_Text(r.view, x, y, t, font, colour, 0); }
void Bold(const Reg& r, int x, int y, const char* t) { Text(r, x, y, t, g_screen_style.font_bold, Black()); }
void Note(const Reg& r, int x, int y, const char* t, int colour) { Text(r, x, y, t, g_screen_style.font_small, colour); }
void Rule(const Reg& r, int xa, int xb, int y) { View_Add_Line(r.view, xa, y, xb, y, g_screen_style.grey_130); }
void Box(const Reg& r, int xa, int ya, int xb, int yb) { View_Add_Box(r.view, xa, ya, xb, yb, g_screen_style.yellow_pale); }

void Check(const Reg& r, int x, int y, const char* label, int* value, bool scoped = false,
           int font = RFONT_NORMAL) {
  View_Add_Check_Box(r.view, x, y, label, font, Black(), value, scoped ? r.scope : r.on);
}
void Option(const Reg& r, int x, int y, const char* label, int value, int* variable, int font = RFONT_NORMAL,
            int colour = -1) {
  View_Add_Option(r.view, x, y, label, font, colour < 0 ? Black() : colour, value, variable, r.on);
}

// Two options of one int, a short step apart; the row of the second.
int Two_Options(const Reg& r, int x, int y, const char* a, int va, const char* b, int vb, int* variable) {
  Option(r, x, y, a, va, variable);
  Option(r, x, y + s, b, vb, variable);
  return y + s;
}

int Weld_Methods(const Reg& r, int x, int y) {
  return Two_Options(r, x, y, "Nachweis mit dem richtungsbezogenen Verfahren", 0,
                     "Nachweis mit dem vereinfachten Verfahren", 1, &r.j.weld_method);
}

int Section_Methods(const Reg& r, int x, int y) {
  return Two_Options(r, x, y, "Nachweisverfahren 'Elastisch-Plastisch'", 1, "Nachweisverfahren 'Elastisch-Elastisch'",
                     0, &r.j.section_check_method);
}

// ---------------------------------------------------------------------------
// Left column: uniform grade and bolts, filler metal.

bool Uniform_Bolts_Offered(const ConnectionModel& m) {
  if (m.connection_type == JOINT_BEAM_COLUMN) return true;
  if (m.connection_type == JOINT_FRAME_CORNER)
    return (m.corner_variant == 1 || m.corner_variant == 2) && Is_Frame_Corner_Variant_Enabled();
  return m.connection_type == JOINT_T_JOINT && m.corner_variant == 1;
}

void Uniform_Grade(const Reg& r, int x, int* y) {
  Check(r, x, *y, "einheitliche Stahlsorte", &r.j.uniform_grade, false, g_screen_style.font_bold);
  *y += S;
  if (r.j.uniform_grade)
    Sheet_Steel_Grade_Block_By_Thickness(&r.j.uniform_material, r.view, x, y, S, s, r.w, 1, Black(), 6);
}

void Fastener(const Reg& r, int x, int* y, unsigned flags) {
  Sheet_Fastener_Block(&r.j.uniform_fastener, r.view, x, y, S, s, r.w, 1, flags, r.j.custom_settings);
}

void Filler_Metal(const Reg& r, int* y) {
  ConnectionModel& m = r.m;
  const int x0 = r.x0;
  *y += 10;
  View_Add_Check_Box(r.view, x0 + 50, *y, "Schweißzusatzwerkstoff", m.filler_metal_on ? g_screen_style.font_bold : RFONT_NORMAL,
                     Black(), &m.filler_metal_on, r.on);
  if (!m.filler_metal_on) return;
  Text(r, x0 + 195, *y, "bei hochfesten Blechen", RFONT_NORMAL, Black());
  int* list = Sheet_Take_Field_Flag(m.filler_metal_user ? g_screen_style.inactive_value : g_screen_style.active_value);
  View_Add_Choice_List(r.view, x0 + 345, *y, g_filler_choices, RFONT_NORMAL, 3, SETTINGS_FILLERS, &m.filler_metal_class,
                       list);
  Check(r, x0 + 425, *y, "Vorgabe", &m.filler_metal_user);
  if (!m.filler_metal_user) return;
  *y += S;
  Text(r, x0 + 50, *y, "Zugfestigkeit des Schweißzusatzwerkstoffs", RFONT_NORMAL, Black());
  Text(r, x0 + 320, *y, "f", RFONT_NORMAL, Black());
  Note(r, x0 + 326, *y + 2, "u,FM", Black());
  View_Add_Float_Field(r.view, x0 + 360, *y, &m.filler_metal_fu, "%6.1f", RFONT_NORMAL, Black(), r.on);
  View_Set_Change_Callback(r.view, Sheet_Clamp_Non_Negative);
  Text(r, x0 + 425, *y, "N/mm²", RFONT_NORMAL, g_screen_style.unit_text);
}

int Left_Column(const Reg& r, int y) {
  const int x0 = r.x0;
  Uniform_Grade(r, x0 + 50, &y);
  y += 10;
  if (Uniform_Bolts_Offered(r.m)) {
    Check(r, x0 + 50, y, "einheitliche Schrauben", &r.j.uniform_bolts, false, g_screen_style.font_bold);
    y += S;
    if (r.j.uniform_bolts) Fastener(r, x0 + 50, &y, 2);
  } else {
    Bold(r, x0 + 30, y, "Schrauben");
    y += S;
    r.j.uniform_bolts = 1;
    Fastener(r, x0 + 50, &y, 2);
  }
  if (r.j.ec3_edition == 1 && r.j.custom_settings) Filler_Metal(r, &y);
  return y + S;
}

// ---------------------------------------------------------------------------
// Right column of 153 and 154: standard, further settings, transfer.

int Transfer_Buttons(const Reg& r, int y) {
  const int x0 = r.x0;
  Box(r, x0 + 485, y + 13, x0 + 620, y + 32);
  y += 27;
  Sheet_Action_Button(r.view, x0 + 510, y, &g_export_request, "Daten exportieren", 0);
  Box(r, x0 + 635, y - 14, x0 + 770, y + 5);
  Sheet_Action_Button(r.view, x0 + 660, y, &g_import_request, "Daten importieren", 0);
  return y + S;
}

int Right_Column(const Reg& r, int y) {
  const int x0 = r.x0, xr = r.x1 - r.x0 - 50;
  Bold(r, x0 + 490, y, "Vorschrift");
  View_Add_Choice_List(r.view, x0 + 565, y, g_edition_choices, RFONT_NORMAL, 16, SETTINGS_EDITIONS, &r.j.ec3_edition,
                       r.on);
  if (r.j.custom_settings) {
    y += 32;
    Sheet_Partial_Factor_Block(&r.j.partial_factors, r.view, x0 + 490, &y, S, s, r.w, 1, 0x20F, 1);
  } else {
    r.j.partial_factors.from_annex = 1;
    y += S;
  }
  Rule(r, x0 + 490, xr, y);
  y += S;
  y += 10;
  Check(r, x0 + 510, y, "weitere Einstellungen", &r.j.custom_settings);
  y += S;
  Rule(r, x0 + 490, xr, y);
  return Transfer_Buttons(r, y);
}

int Connection_Type_Row(const Reg& r, int app, int y) {
  const int x0 = r.x0;
  ConnectionModel& m = r.m;
  const int bold = g_screen_style.font_bold, blue = g_screen_style.blue;
  auto side = [&](int x, const char* label, int value) {
    Option(r, x0 + x, y, label, value, &m.sides, m.sides == value ? bold : RFONT_NORMAL, blue);
  };
  if (app == APP_BEAM_COLUMN) {
    Option(r, x0 + 90, y, "Träger-Stützenanschluss", JOINT_BEAM_COLUMN, &m.connection_type, bold, blue);
    if (m.connection_type == JOINT_BEAM_COLUMN) {
      side(270, "rechtsseitig", SIDES_RIGHT);
      side(370, "linksseitig", SIDES_LEFT);
      side(460, "beidseitig", SIDES_BOTH);
    }
    Option(r, x0 + 590, y, "Trägerstoß", JOINT_BEAM_SPLICE, &m.connection_type, bold, blue);
  } else {
    Option(r, x0 + 90, y, "Rahmenecke", JOINT_FRAME_CORNER, &m.connection_type, bold, blue);
    if (m.connection_type == JOINT_FRAME_CORNER) {
      side(200, "rechtsseitig", SIDES_RIGHT);
      side(300, "linksseitig", SIDES_LEFT);
    }
    Option(r, x0 + 450, y, "T-Anschluss", JOINT_T_JOINT, &m.connection_type, bold, blue);
  }
  return y;
}

// ---------------------------------------------------------------------------
// Checks of 153 and 154.

void Shear_Rows(const Reg& r, int* y) {
  const int x0 = r.x0;
  *y += s;
  Check(r, x0 + 530, *y, "einschl. Querkraft", &r.j.include_shear, true);
  Note(r, x0 + 640, *y, "nur bei geschraubtem Anschluss", g_screen_style.blue);
}

void Web_Panel_Rows(const Reg& r, int app, int* y) {
  JointData& j = r.j;
  const int x0 = r.x0, type = r.m.connection_type;
  const ScreenStyle& st = g_screen_style;
  auto shear_panel = [&](const char* label) {
    Check(r, x0 + 510, *y, label, &j.check_shear_panel);
    if (j.check_shear_panel && !j.check_web_stiffeners) {
      *y += 12;
      Note(r, x0 + 510, *y, "Nachweis der Stegsteifen (Rippen) erforderlich !", st.red);
    }
  };
  if (type == JOINT_FRAME_CORNER) {
    Check(r, x0 + 510, *y, "Stegsteifen (Rippen) / Zugblech (Kopfplatte)", &j.check_web_stiffeners);
    *y += S;
    Check(r, x0 + 510, *y, "Beulnachweis", &j.check_buckling);
    if (j.check_buckling) {
      const ConnectionModel& m = r.m;
      if ((m.corner_variant == 1 && m.column.stiffener_count == 0) ||
          (m.corner_variant == 2 && m.side[0].member.stiffener_count == 0))
        Note(r, x0 + 640, *y, "Stegsteifen erforderlich !", st.red);
      *y += s;
      *y = Two_Options(r, x0 + 530, *y, "Methode der reduzierten Spannungen", 0,
                       "Verfahren der wirksamen Querschnittsflächen", 1, &j.buckling_method);
    }
    *y += S;
    shear_panel("elastischer Schubfeldnachweis (optional)");
  } else {
    Check(r, x0 + 510, *y, "Stegsteifen (Rippen)", &j.check_web_stiffeners);
    if ((app == APP_BEAM_COLUMN && type == JOINT_BEAM_COLUMN) || (app == APP_FRAME_CORNER && type == JOINT_T_JOINT)) {
      *y += S;
      shear_panel(r.m.sides == SIDES_BOTH ? "elastischer Schubfeldnachweis" : "elastischer Schubfeldnachweis (optional)");
    } else {
      j.check_shear_panel = 0;
    }
    j.check_buckling = 0;
  }
  j.check_column_web_panel = 1;
}

int Checks(const Reg& r, int app, int y) {
  JointData& j = r.j;
  const int x0 = r.x0, type = r.m.connection_type;
  const ScreenStyle& st = g_screen_style;
  if (j.custom_settings)
    Check(r, x0 + 510, y, kCheck, &j.do_checks, false, st.font_bold);
  else {
    Bold(r, x0 + 490, y, kCheck);
    j.do_checks = 1;
  }
  y += S;
  Check(r, x0 + 510, y, "Komponentenmethode nach Eurocode 3", &j.check_component_method, true);
  bool short_path = false;
  if (j.check_component_method) {
    y += s;
    Check(r, x0 + 530, y, kMnvLabel, &r.m.mnv_interaction, true);
    y += 12;
    Note(r, x0 + 530, y, "nur bei geschraubtem Stirnblechanschluss", st.blue);
    if (j.custom_settings) {
      Shear_Rows(r, &y);
      if (j.include_shear) {
        y += s;
        Check(r, x0 + 550, y, "vereinfachte Berechnung der Querkrafttragfähigkeit", &r.m.simplified_shear_resistance, true);
      }
    } else {
      j.include_shear = 1;
      r.m.simplified_shear_resistance = 0;
      j.partial_forces_method = 0;
      j.check_additional = 1;
      y += S;
      short_path = true;
    }
  }
  if (!short_path) {
    y += S;
    if (!j.custom_settings) {
      j.partial_forces_method = 0;
      j.check_additional = 1;
    } else {
      Check(r, x0 + 510, y, "Grundkomponenten mit Teilschnittgrößen (alternative Methode)", &j.partial_forces_method, true);
      if (j.partial_forces_method) Shear_Rows(r, &y);
      y += S;
      if (type == JOINT_FRAME_CORNER) {
        Check(r, x0 + 510, y, "Zusatznachweise (Variante 1: Träger, Variante 3: Stütze)", &j.check_additional);
        y += 12;
        Note(r, x0 + 510, y, "Nachweise am Voutenanschnitt, der Träger(Stützen)steifen, des Stirnblechstoßes", st.blue);
        y += s;
      } else {
        Check(r, x0 + 510, y, "Nachweis des Voute-Trägeranschluss'", &j.check_additional);
        y += S;
      }
    }
  }
  Web_Panel_Rows(r, app, &y);
  y += s;
  Rule(r, x0 + 510, x0 + 740, y);
  y += S;
  Check(r, x0 + 510, y, "Schweißnähte", &j.check_welds);
  Note(r, x0 + 600, y, "Nachweis über den Linienquerschnitt", st.blue);
  y += s;
  y = Weld_Methods(r, x0 + 530, y) + s;
  if (j.custom_settings) {
    Check(r, x0 + 530, y, "Voute, Trägerneigung: Umlenkkräfte vernachlässigen", &j.neglect_deviation_forces);
    y += s;
  } else {
    j.neglect_deviation_forces = 0;
  }
  Rule(r, x0 + 510, x0 + 740, y);
  y += S;
  Check(r, x0 + 510, y, "Rotationssteifigkeit", &j.check_rotational_stiffness, true);
  y += s;
  Rule(r, x0 + 510, x0 + 740, y);
  y += S;
  Check(r, x0 + 510, y, "Querschnittstragfähigkeit im Anschnitt", &j.check_cut_section);
  if (j.check_cut_section) {
    if (j.custom_settings && type != JOINT_BEAM_SPLICE) {
      y += s;
      Check(r, x0 + 530, y, "einschl. Stütze (Variante 1) / Träger (Variante 2)", &j.check_members_too);
    } else if (!j.custom_settings) {
      j.check_members_too = 1;
    }
  }
  y += s;
  return Section_Methods(r, x0 + 530, y);
}

int Equilibrium_And_Window(const Reg& r, int y) {
  JointData& j = r.j;
  const int x0 = r.x0, type = r.m.connection_type;
  y += s;
  Rule(r, x0 + 510, x0 + 740, y);
  if (j.custom_settings) {
    if (type == JOINT_BEAM_COLUMN && r.m.sides != SIDES_BOTH) {
      y += S;
      Check(r, x0 + 510, y, "Gleichgewicht (Schnittgrößen der Stütze (oben) werden berechnet)", &j.equilibrium_column_forces);
      if (j.equilibrium_column_forces) {
        y += 12;
        Note(r, x0 + 530, y, "nur bei einseitigem Anschluss", g_screen_style.blue);
      }
    } else if (type == JOINT_T_JOINT) {
      y += S;
      Check(r, x0 + 510, y, "Gleichgewicht (Schnittgrößen der Stütze werden berechnet)", &j.equilibrium_column_forces);
    }
  }
  if (type == JOINT_BEAM_COLUMN || type == JOINT_T_JOINT) {
    y += S;
    Check(r, x0 + 510, y, "Gleichgewichtskontrolle", &j.equilibrium_check);
  }
  y += S;
  Check(r, x0 + 510, y, "Bildschirmgrafik im separaten Fenster anzeigen", &j.separate_graphics_window);
  return y + S;
}

// ---------------------------------------------------------------------------
// Calculation scope and components of 153 and 154.

int Components(const Reg& r, int y) {
  const int x0 = r.x0, type = r.m.connection_type;
  const ScreenStyle& st = g_screen_style;
  for (int b = 0; b < Gk_Box_Count(); ++b) {
    const GkComponent& row = *Gk_Component_Of_Box(b);
    const int n = row.n;
    const unsigned flags = row.box_flags;
    if ((flags & GK_BOX_HIDDEN) || (type == JOINT_FRAME_CORNER && (flags & GK_BOX_HIDDEN_ON_CORNER))) {
      g_component_checkboxes[b] = 0;
      continue;
    }
    const bool grey = flags & (type == JOINT_BEAM_SPLICE ? GK_BOX_GREY_ON_SPLICE : GK_BOX_GREY_ELSEWHERE);
    char label[MAIN_SPRINTF_SIZE];
    Main_Sprintf(label, "Gk %d: %s", n, Gk_Component_Name(n, 1));
    View_Add_Check_Box(r.view, x0 + 70, y, label, RFONT_NORMAL, grey ? st.grey_130 : Black(), &g_component_checkboxes[b],
                       r.on);
    y += S;
  }
  Box(r, x0 + 45, y - 14, x0 + 140, y + 5);
  if (Sheet_Action_Button(r.view, x0 + 70, y, &s_settings.toggle_pressed, "alle an/aus", 0) == &s_settings.toggle_pressed &&
      s_settings.toggle_pressed) {
    g_components_toggle = g_component_checkboxes[0] ? SHEET_COMPONENTS_ALL_OFF : SHEET_COMPONENTS_ALL_ON;
    s_settings.toggle_pressed = 0;
  }
  return y + S;
}

int Scope(const Reg& r, int y) {
  JointData& j = r.j;
  const int x0 = r.x0, bold = g_screen_style.font_bold;
  Option(r, x0 + 50, y, "komplette Berechnung", 0, &j.calc_scope, bold);
  y += S;
  if (j.custom_settings) {
    Option(r, x0 + 50, y, "Berechnung ausgewählter Grundkomponenten", 1, &j.calc_scope, bold);
    y += S;
  } else if (j.calc_scope == 1) {
    j.calc_scope = 0;
  }
  if (j.calc_scope == 1) y = Components(r, y);
  Option(r, x0 + 50, y, "keine Berechnung der Grundkomponenten", 2, &j.calc_scope, bold);
  int end = y + S;
  if (!Sheet_Sketch_In_Viewer(j)) {
    Sheet_Add_Joint_Sketch(r.view, x0 + 30, y + S, 450, y + 482, &r.m);
    end += g_sketch_height;
  }
  return end;
}

// ---------------------------------------------------------------------------
// The layouts.

void Closing_Mark(const Reg& r, int y) {
  View_Add_Line(r.view, r.x1 - r.x0 - 60, y, r.x1 - r.x0 - 50, y, g_screen_style.grey_224);
}

int Layout_Beam_Column(Reg& r, int app) {
  const int xr = r.x1 - r.x0 - 50;
  const int left = Left_Column(r, r.y0 + 30);
  const int right = Right_Column(r, r.y0 + 30);
  int y = std::max(left, right);
  Rule(r, 10, xr, y);
  y += 27;
  Connection_Type_Row(r, app, y);
  y += S;
  Rule(r, 10, xr, y);
  y += S;
  // Greyed while no component is computed.
  r.scope = Sheet_Take_Field_Flag(r.j.calc_scope == 2 ? g_screen_style.inactive_value : g_screen_style.active_value);
  const int checks = Equilibrium_And_Window(r, Checks(r, app, y));
  const int scope = Scope(r, y);
  const int end = std::max(checks, scope);
  Closing_Mark(r, end);
  return end;
}

int Layout_Thermal(Reg& r) {
  JointData& j = r.j;
  const int x0 = r.x0, xr = r.x1 - r.x0 - 50;
  j.custom_settings = 0;
  j.partial_factors.from_annex = 1;
  const int left = Left_Column(r, r.y0 + 30);
  Box(r, x0 + 485, r.y0 + 16, x0 + 620, r.y0 + 35);
  Sheet_Action_Button(r.view, x0 + 510, r.y0 + 30, &g_export_request, "Daten exportieren", 0);
  int y = std::max(left, r.y0 + 30 + S);
  Rule(r, 10, xr, y);
  int column_y = y + S;
  const int column_end = Sheet_Column_Page(&r.m, r.view, x0 + 30, &column_y, S, s, r.w, 1, 0, 2, 0);
  int yr = y + S;
  Bold(r, x0 + 490, yr, kCheck);
  yr += S;
  Check(r, x0 + 510, yr, "Komponentenmethode nach Eurocode 3", &j.check_component_method);
  yr += s;
  Rule(r, x0 + 510, x0 + 740, yr);
  yr += S;
  Check(r, x0 + 510, yr, "Schweißnähte (Nachweis über den Linienquerschnitt)", &j.check_welds);
  yr += S;
  yr = Weld_Methods(r, x0 + 530, yr);
  j.check_shear_panel = j.check_buckling = j.check_web_stiffeners = 0;
  j.check_column_web_panel = j.check_rotational_stiffness = 0;
  j.calc_scope = 0;
  yr = Equilibrium_And_Window(r, yr);
  const int end = std::max(column_end, yr);
  Closing_Mark(r, end);
  return end;
}

void Beam_Profile(Reg& r, int side, int* y, const int* allowed) {
  Sheet_Profile_Block(&r.m.side[side].member.beam_profile, r.view, r.x0 + 30, y, S, s, r.w, 1, allowed,
                      r.m.model_uniform_grade ? 0 : 7, 0, r.j.custom_settings, 38, 1, nullptr);
}

int Layout_Splice_Plates(Reg& r) {
  JointData& j = r.j;
  const int x0 = r.x0, xr = r.x1 - r.x0 - 50, m = x0 + 30 + r.w / 2;
  int y = r.y0 + 20 + 5;
  Sheet_Partial_Factor_Block(&j.partial_factors, r.view, x0 + 30, &y, S, s, r.w, 1, 7, 1);
  Box(r, m - 5, r.y0 + 33, m + 170, r.y0 + 52);
  Sheet_Action_Button(r.view, m + 20, r.y0 + 47, &g_export_request, "Daten exportieren", 0);
  Box(r, m - 5, r.y0 + 55, m + 170, r.y0 + 74);
  Sheet_Action_Button(r.view, m + 20, r.y0 + 69, &g_import_request, "Daten importieren", 0);
  y = std::max(y, r.y0 + 69 + S);
  Rule(r, 10, xr, y);
  // Left half: uniform grade and bolts.
  int yl = y + S;
  Uniform_Grade(r, x0 + 50, &yl);
  yl += 5;
  Check(r, x0 + 50, yl, "einheitliche Schrauben", &j.uniform_bolts, false, g_screen_style.font_bold);
  yl += S;
  if (j.uniform_bolts) Fastener(r, x0 + 50, &yl, 6);
  // Right half: the checks of the splice.
  int yr = y + S;
  Bold(r, m, yr, "Nachweis der Laschenverbindung");
  j.do_checks = 1;
  yr += S;
  Check(r, m + 20, yr, "Schraubenabstände überprüfen", &g_sheet_mirror.spacing_check_on);
  yr += S;
  Text(r, m, yr, "Lastaufteilung über die", RFONT_NORMAL, Black());
  yr = Two_Options(r, m + 170, yr, "Profilsteifigkeiten", 0, "Laschensteifigkeiten", 1, &j.splice_load_split) + s;
  Rule(r, m + 20, m + 250, yr);
  yr += S;
  Check(r, m + 20, yr, "Querschnittstragfähigkeit im Anschnitt", &j.check_cut_section);
  yr += S;
  yr = Section_Methods(r, m + 40, yr) + s;
  Rule(r, m + 20, m + 250, yr);
  yr += S;
  Check(r, m + 20, yr, "Bildschirmgrafik im separaten Fenster anzeigen", &j.separate_graphics_window);
  yr += S;
  y = std::max(yl, yr);
  Rule(r, 10, xr, y);
  // The beams.
  y += S;
  const int y6 = y;
  static const int kBeamTypes[] = {4, 5, 7, 10, 13, 1, -1};
  static const int kRightTypes[] = {4, 5, 7, 10, 13, -1};
  static const int kFlat[] = {1, -1};
  static const int kIKind[] = {PROFILE_KIND_I, PROFILE_KIND_LIST_END};
  Bold(r, x0 + 30, y, "Träger links");
  y += S;
  Beam_Profile(r, 0, &y, kBeamTypes);
  y += 5;
  Bold(r, x0 + 30, y, "Träger rechts");
  View_Add_Check_Box(r.view, x0 + 150, y, "= Träger links", g_beams_equal ? g_screen_style.font_bold : RFONT_NORMAL,
                     Black(), &g_beams_equal, r.on);
  y += S;
  if (!g_beams_equal) {
    ProfileRecord left = r.m.side[0].member.beam_profile;
    const bool i_like = Check_Member_Profile_Kind(&left, kIKind, nullptr, 0, nullptr) == 0;
    Beam_Profile(r, 1, &y, i_like ? kRightTypes : kFlat);
  }
  if (!Sheet_Sketch_In_Viewer(j)) Sheet_Add_Joint_Sketch(r.view, m, y6, xr, y6 + r.w / 4, &r.m);
  return y;
}

}  // namespace

int Sheet_Page_Settings(int view, int x0, int y0, int x1) {
  const int app = CurOb_Application_Number();
  if (app != APP_BEAM_COLUMN && app != APP_FRAME_CORNER && app != APP_THERMAL && app != APP_SPLICE_PLATES) return y0;
  Build_Lists();
  JointData& j = g_joint;
  Sheet_Set_Profile_Block_Slot(0);
  Sheet_Set_Grade_Block_Slot(0);
  Sheet_Set_Fastener_Block_Slot(0);
  char letters[2];
  Get_Application_Code_Letters(letters);
  char title[MAIN_SPRINTF_SIZE];
  Main_Sprintf(title, "7V-OR3%.2s", letters);
  View_Add_Text(view, x1 - 95, y0 + 10, title, RFONT_SMALL, g_screen_style.grey_130, 0);
  Sheet_Reset_Field_Flags();
  int* on = Sheet_Take_Field_Flag(g_screen_style.active_value);
  Reg r{j, j.model, view, x0, y0, x1, x1 - x0 - 40, on, on};
  if (app == APP_THERMAL) return Layout_Thermal(r);
  if (app == APP_SPLICE_PLATES) return Layout_Splice_Plates(r);
  return Layout_Beam_Column(r, app);
}

void Sheet_Settings_Page_Reset(void) { s_settings = SheetSettingsPageState(); }
