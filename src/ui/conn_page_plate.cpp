// The end plate of the connection page with the thermal separation layer of
// beam splices, and the flange angles.

#include "core/screen_style.h"
#include "platform/kvrowin.h"
#include "sections/profile.h"
#include "ui/conn_page.h"
#include "ui/conn_page_internal.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_mirror.h"
#include "ui/sheet_page_tools.h"
#include "ui/view.h"

namespace connpage {

namespace {

constexpr int kLayerApprovalApps[] = {153, 154, 161};

bool Layer_Approval_Shown(void) {
  const int app = CurOb_Application_Number();
  for (int a : kLayerApprovalApps)
    if (app == a) return true;
  return false;
}

// The thickness list: the four offered, and a stored thickness that is none
// of them as a fifth, grey entry that only stands for itself.
int Layer_Thickness_Entries(const SheetMirrorSide& v) {
  SheetMirror& mi = g_sheet_mirror;
  if (v.layer_thickness_index != MIRROR_LAYER_AS_STORED) return MIRROR_LAYER_THICKNESS_COUNT;
  Pages_Sprintf(mi.layer_thickness_texts[MIRROR_LAYER_AS_STORED], "%g", v.layer_thickness_stored);
  return MIRROR_LAYER_CHOICES;
}

void Layer_Rows(Page& p, int left, bool after_heading) {
  const ScreenStyle& st = g_screen_style;
  SheetMirrorSide& v = *p.v;
  ConnectionSide& s = *p.s;
  int* active = Flag(p, true);
  if (Layer_Approval_Shown()) {
    Small_Note(p, left, 14, "nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH", st.blue);
    p.y += p.small;
    p.y += p.small;
    const int bold = st.font_bold, normal = st.font_normal;
    View_Add_Option(p.view, p.X + left + 20, p.y, "Zulassung bis 2016", v.layer_approval == 0 ? bold : normal,
                    Ink(active), 0, &v.layer_approval, active);
    Small_Note(p, left + 140, 0, "zurückgezogen", st.red);
    View_Add_Option(p.view, p.X + left + 250, p.y, "Zulassung bis 2029", v.layer_approval == 1 ? bold : normal,
                    Ink(active), 1, &v.layer_approval, active);
    p.y += p.step;
  } else {
    p.y += after_heading ? p.small : p.small;
  }
  Label(p, left, "Schichtdicke", active);
  Text(p, p.sx, 0, "t", st.font_normal, Ink(active));
  Text(p, p.sx + 6, 2, "e", st.font_small, Ink(active));
  View_Add_Choice_List(p.view, p.X + p.fx + 14, p.y, g_sheet_mirror.layer_thickness_list, st.font_normal, 2,
                       Layer_Thickness_Entries(v), &v.layer_thickness_index, active);
  Text(p, p.ux, 0, "mm", st.font_normal, Unit_Ink(active));
  p.y += p.step;
  Number_Row(p, {"allseitiger Randabstand", left, "ü", "e", 8, &s.separation_layer_edge, "%6.1f", "mm", active,
                 Sheet_Clamp_Non_Negative, false});
  p.y += p.step;
  Result_Row(p, "Schichtlänge", left, "l", "e", 4, &s.separation_layer.length, "%6.1f", "mm");
  p.y += p.step;
  Result_Row(p, "Schichtbreite", left, "b", "e", 8, &s.separation_layer.width, "%6.1f", "mm");
  s.separation_layer.material.modulus = 0.0;
  s.separation_layer_gamma = 1.0;
  if (s.bolts.hv_set && !s.bolts.slip_resistant) {
    int* preload = Flag(p, s.side_kind == SIDE_END_PLATE && s.layer_bolt_force_from_preload == 1);
    p.y += p.step;
    Number_Row(p, {"Vorspannkraft je Schraube", left, "F", "p,C", 8, &s.layer_preload, "%6.1f", "kN", preload,
                   Sheet_Clamp_Non_Negative, false});
  }
  p.y += p.step;
  s.layer_bolt_force_from_preload = 1;
}

void Layer(Page& p, int left) {
  SheetMirrorSide& v = *p.v;
  if (p.mode == CONN_PAGE_END_PLATE_ONLY) {
    p.y += 5;
    Heading(p, left, "thermische Trennschicht", Flag(p, true));
    v.layer_on = 1;
    Layer_Rows(p, left, true);
    return;
  }
  Check_Box(p, left + 20, "thermische Trennschicht", &v.layer_on, Flag(p, true));
  if (v.layer_on)
    Layer_Rows(p, left + 20, false);
  else
    p.y += p.step;
}

}  // namespace

void End_Plate_Section(Page& p) {
  const ScreenStyle& st = g_screen_style;
  ConnectionSide& s = *p.s;
  SheetMirrorSide& v = *p.v;
  int left = 0;
  Heading(p, 0, "Stirnblech", p.title_flag);
  p.y += p.step;
  if (p.mode != CONN_PAGE_END_PLATE_ONLY) left = 20;
  int* active = Flag(p, true);
  Sheet_Set_Label_Width(0);
  Sheet_Plate_Block(&s.end_plate, p.view, p.X + left, &p.y, p.step, p.small, p.R - p.X - left, p.editable,
                    st.text_colour, Uniform_Grade(p) ? 0x60 : 0x67, "p");
  const bool strap = Corner(p) && (Variant(p, 1) || Variant(p, 2)) && g_sheet_mirror.head_plate_on &&
                     p.m->tension_strap_on;
  Number_Row(p, {"Überstandshöhe oben", left, "h", "p,o", 8, &s.end_plate_overhang_top, "%6.1f", "mm",
                 strap ? Read_Only() : active, nullptr, false});
  p.y += p.step;
  Number_Row(p, {"Überstandshöhe unten", left, "h", "p,u", 8, &s.end_plate_overhang_bottom, "%6.1f", "mm", active,
                 nullptr, false});
  p.y += p.step;
  Result_Row(p, "Länge des Stirnblechs", left, "l", "p", 5, &v.end_plate_length, "%6.1f", "mm");
  if (Corner(p) && Variant(p, 3)) {
    p.y += p.step;
    Result_Row(p, "Neigungswinkel des Stirnblechs", left, "\xBA", "p", 8, &v.end_plate_inclination, "%6.2f", "°");
  }
  p.y += p.step;
  if (Splice(p)) Layer(p, left);
}

void Flange_Angle_Section(Page& p) {
  ConnectionSide& s = *p.s;
  int* active = Flag(p, true);
  Heading(p, 0, "Flanschwinkel", active);
  Settings_Hint(p);
  p.y += p.step;
  static const int kAngleOnly[] = {PROFILE_ANGLE, -1};
  Sheet_Profile_Block(&s.angle_profile, p.view, p.X + 20, &p.y, p.step, p.small, p.R - p.X - 20, p.editable,
                      kAngleOnly, Uniform_Grade(p) ? 0 : 5, 0, p.further, 28, 1, nullptr);
  Number_Row(p, {"Länge der Flanschwinkel", 20, "b", "a", 8, &s.angle_length, "%6.1f", "mm", active, Sheet_Clamp_Non_Negative,
                 false});
  p.y += p.step;
  Number_Row(p, {"Spalt", 20, "g", "a", 8, &s.angle_gap, "%6.1f", "mm", active, Sheet_Clamp_Non_Negative, false});
  Row_Note(p, 20, 12, "zw. Stützenflansch und Träger", Ink(active), active);
  p.y += p.step;
}

}  // namespace connpage
