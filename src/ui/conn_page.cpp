// The connection page's frame: layout, lists, title rows, the order of the
// sections by connection type, side kind and page mode, the column web
// panel, the sketch beside the input column and the page's end.

#include "ui/conn_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/msg.h"
#include "core/screen_style.h"
#include "platform/kvrowin.h"
#include "platform/kvrowin_draw.h"
#include "ui/conn_page_internal.h"
#include "ui/field_check.h"
#include "ui/sheet_frame.h"
#include "ui/sheet_mirror.h"
#include "ui/sheet_page_tools.h"
#include "ui/sheet_splice.h"
#include "ui/ui_dialogs.h"
#include "ui/view.h"

using namespace connpage;

namespace {

constexpr int kColumnWidth = 450;
constexpr int kSecondColumnWidth = 400;
constexpr int kSketchSquareLess = 480;
constexpr int kSketchHeightLess = 460;
constexpr int kNoSketchScale = -20;

Page Start(ConnectionModel* m, int side, int view, int x, int y, int step, int small_step, int right, int editable,
           int no_flange_angles, int mode, int further, int separate) {
  Page p{};
  p.m = m;
  p.side = side;
  p.s = &m->side[side];
  p.v = &g_sheet_mirror.side[side];
  p.view = view;
  p.x = x;
  p.y = p.y_first = y;
  p.step = step;
  p.small = small_step;
  p.right = right;
  p.editable = editable ? 1 : 0;
  p.no_flange_angles = no_flange_angles;
  p.mode = mode;
  p.further = further;
  p.separate = separate;
  p.X = separate ? x + 20 : x;
  p.R = separate ? x + 20 + kSecondColumnWidth : x + kColumnWidth;
  p.corner2 = Corner(p) && Variant(p, 2);
  p.sx = 245;
  p.fx = 280;
  p.ux = 345;
  return p;
}

bool Two_Sided(const Page& p) {
  return (Beam_Column(p) || Tjoint(p)) && p.m->sides == SIDES_BOTH;
}

void Title_Rows(Page& p) {
  const ScreenStyle& st = g_screen_style;
  const bool named_side = Beam_Column(p) || Tjoint(p);
  const char* title = named_side ? (p.side == 0 ? "Anschluss rechts" : "Anschluss links") : "Anschlussparameter";
  Heading(p, 0, title, p.title_flag);
  if (Two_Sided(p)) {
    View_Add_Box(p.view, p.X + 110, p.y - 16, p.X + 205, p.y + 7, st.yellow_pale);
    int* request = p.side == 0 ? &g_sheet_mirror.copy_like_left_request : &g_sheet_mirror.copy_like_right_request;
    Sheet_Action_Button(p.view, p.X + 140, p.y, request, p.side == 0 ? "wie links" : "wie rechts", 0);
  }
  View_Add_Text(p.view, p.R - 15, p.y, "[Längen in mm]", st.font_normal, st.grey_130, 1);
  p.y += p.step;
  if (Two_Sided(p)) {
    Pink_Box(p, p.y - 10, p.y + 12);
    p.y += 5;
    int* active = Flag(p, true);
    Number_Row(p, {"Versatz OK Träger rechts - links", 0, "\xA3" "v", "", 9, &p.m->beam_level_offset, "%6.1f", "mm",
                   active, nullptr, false});
    p.y += p.step + 5;
  }
}

// The splice plates in the page's columns; the section may move on into the
// second column, which the page then continues in.
void Splice_Section(Page& p) {
  SpliceSectionColumns c{p.X, p.R, p.y_first, p.separate, p.sx, p.fx, p.ux, p.second_column, p.first_column_end};
  Sheet_Splice_Plate_Section(p.m, p.side, p.view, &c, &p.y, p.step, p.small, p.R - p.X, p.editable, p.further);
  p.X = c.X;
  p.R = c.R;
  p.second_column = c.second_column;
  p.first_column_end = c.first_column_end;
}

// The connection kinds with their sections (welds, bolts and rows follow).
void Kinds(Page& p) {
  int& kind = p.s->side_kind;
  p.y += 5;
  if (p.mode == CONN_PAGE_SPLICE_PLATES) {
    kind = SIDE_SPLICE_PLATES;
    Splice_Section(p);
    return;
  }
  if (p.mode == CONN_PAGE_END_PLATE_ONLY) {
    kind = SIDE_END_PLATE;
    End_Plate_Section(p);
    return;
  }
  int* active = Flag(p, true);
  Option(p, 20, "geschweißter Anschluss", SIDE_WELDED, &kind, active, true);
  p.y += p.small;
  if (kind == SIDE_WELDED) Welded_Section(p);
  Option(p, 20, "geschraubter Stirnblechanschluss", SIDE_END_PLATE, &kind, active, true);
  p.y += p.small;
  if (kind == SIDE_END_PLATE) End_Plate_Section(p);
  if (!p.no_flange_angles) {
    Option(p, 20, "geschraubter Flanschwinkelanschluss", SIDE_FLANGE_ANGLE, &kind, Flag(p, Beam_Column(p)), true);
    p.y += p.small;
    if (kind == SIDE_FLANGE_ANGLE) Flange_Angle_Section(p);
  }
  if (kind == SIDE_SPLICE_PLATES) Splice_Section(p);
}

void Column_Web_Panel(Page& p) {
  const ScreenStyle& st = g_screen_style;
  p.y += 10;
  int* active = Flag(p, true);
  Heading(p, 0, "Stützenstegfeld", active);
  p.y += p.step;
  Number_Row(p, {"Übertragungsparameter", 20, "\xBB", "j", 8, &p.s->beta_j, "%6.2f", "", active, Sheet_Clamp_Non_Negative,
                 false});
  Row_Note(p, 20, 12, "(\xBB  = 0: automatisch)", st.blue, active);
  Text(p, 29, 13, "j", st.font_small, Ink(active));
  p.y += p.step + p.small;
}

// What the data check moved since the page was last built because another
// field changed what the geometry allows, in a box that names each field
// with its old and new value: no value changes without a word.
void Tell_Adjustments(void) {
  std::vector<std::string> lines = Sheet_Mirror_Take_Adjustments();
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  if (lines.empty()) return;
  Init_Message();
  Set_Message_Title("Anpassung an die Geometrie");
  Fill_Message("Nach der letzten Änderung verlangt die Geometrie des Anschlusses:");
  for (const std::string& l : lines) Fill_Message(l.c_str());
  Draw_Message();
}

void Sketch(Page& p, int y0) {
  int sx = 0, sy = 0;
  View_Get_Scroll_Origin(p.view, &sx, &sy);
  const int top = y0 + sy;
  g_sketch_side = p.side;
  g_sketch_mode = 0;
  View_Add_Draw_Callback(p.view, p.x + kColumnWidth, top, p.right - 10, top + p.right - 2 * p.x - kSketchHeightLess,
                         p.m, Sheet_Joint_Sketch_Callback);
  p.y = std::max(p.y, top + g_sketch_height);
}

}  // namespace

namespace connpage {

void Second_Column(Page& p) {
  if (!p.separate || p.second_column) return;
  p.second_column = 1;
  p.first_column_end = p.y;
  p.X = p.R + 40;
  p.R = p.X + kSecondColumnWidth;
  p.y = p.y_first;
}

}  // namespace connpage

void Sheet_Connection_Parameter_Page(ConnectionModel* m, int side, int view, int x, int* y, int step, int small_step,
                                     int right, int editable, int no_flange_angles, int mode, int further_settings,
                                     int separate_window) {
  if (!m || !y || side < 0 || side > 1) return;
  // The fields' geometry ranges are those of this joint.
  Field_Check_Use_Model(m);
  Tell_Adjustments();
  const ScreenStyle& st = g_screen_style;
  const int y0 = *y;
  Page p = Start(m, side, view, x, y0, step, small_step, right, editable, no_flange_angles, mode, further_settings,
                 separate_window);
  Build_Lists();
  g_sheet_mirror.last_page_side = side;
  Sketch_Scale(m, separate_window ? kNoSketchScale : right - 2 * x - kSketchSquareLess,
               separate_window ? kNoSketchScale : right - 2 * x - kSketchSquareLess);
  g_sheet_mirror.hint_colour = st.grey_130;
  p.title_flag = Flag(p, true);
  if (mode == CONN_PAGE_SPLICE_PLATES) {
    p.sx = 220;
    p.fx = 250;
    p.ux = 315;
  } else {
    Title_Rows(p);
  }
  const int kind = p.s->side_kind;
  if (mode != CONN_PAGE_SPLICE_PLATES && (kind == SIDE_WELDED || kind == SIDE_END_PLATE)) Corner_Section(p);
  Kinds(p);
  const int k = p.s->side_kind;
  if (k == SIDE_END_PLATE || (k == SIDE_WELDED && !(Splice(p) && p.v->weld_kind == MIRROR_WELD_FULL))) Welds_Section(p);
  if (k == SIDE_END_PLATE || k == SIDE_FLANGE_ANGLE || (k == SIDE_WELDED && p.v->end_plate_splice && !Uniform_Bolts(p)))
    Bolts_Section(p);
  if (k == SIDE_END_PLATE || k == SIDE_FLANGE_ANGLE) Bolt_Rows_Section(p);
  if (Beam_Column(p)) Column_Web_Panel(p);
  p.y += step;
  if (!separate_window) Sketch(p, y0);
  View_Add_Line(view, right - 20, p.y, right - 10, p.y, st.grey_224);
  Flag(p, true);
  *y = p.y;
}

void Sheet_Register_Connection_Parameter_Page(void) { Sheet_Register_Connection_Page(Sheet_Connection_Parameter_Page); }
