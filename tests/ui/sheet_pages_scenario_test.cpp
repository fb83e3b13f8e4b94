// Registers 1 and 2 as a person uses them: clicks and typing through the
// input queue on the shipped example, the pictures of every sample, and a
// haunch height cleared on an inclined beam.

#include "sheet_pages_fixture.h"

#include "joint/jointgeo.h"
#include "ui/view_popup.h"

namespace {

using namespace pagestest;
using PagesScenario = PagesTest;

// The pixels of a draw-callback area on the screen.
std::vector<uint32_t> Area_Pixels(int ox, int oy, const ViewNode* n) {
  std::vector<uint32_t> px;
  for (int y = n->y0; y < n->y1; ++y)
    for (int x = n->x0; x < n->x1; ++x) px.push_back(Platform_Pixel(ox + x, oy + y));
  return px;
}

const ViewNode* Column_Sketch(int view) {
  for (ViewNode* n : Nodes(view, VIEW_CALLBACK))
    if (n->extra1 == &g_joint.model.column) return n;
  return nullptr;
}

TEST_F(PagesScenario, TheUserEditsTheColumnOfTheExample) {
  Load("B001");
  JointData& j = g_joint;
  ColumnBlock& c = j.model.column;
  j.custom_settings = 0;
  Change();
  Settings_Register();
  ASSERT_NE(Toggle(view, "weitere Einstellungen"), nullptr);
  Column_Register();
  ASSERT_EQ(g_sheet_mirror.column_stiffeners_on, 0);
  Paint(view);
  ASSERT_NE(Column_Sketch(view), nullptr);
  const std::vector<uint32_t> plain = Area_Pixels(ox, oy, Column_Sketch(view));

  // The stiffeners switched on: their rows at the next build.
  Click_Node(Toggle(view, "Verstärkung des Stützenprofils durch Stegsteifen"));
  EXPECT_EQ(g_sheet_mirror.column_stiffeners_on, 1);
  Column_Register();
  Change();
  Column_Register();
  ViewNode* t = Field_Of(view, &c.stiffener.thickness);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(Active(t));
  EXPECT_EQ(Field_Of(view, &c.stiffener.width), nullptr) << "without further settings";

  // 12 mm typed into t_st: the record holds it after the pack, the sketch shows the plates.
  Type_Into(t, "12");
  Column_Register();
  Change();
  Column_Register();
  Paint(view);
  const std::vector<uint32_t> stiffened = Area_Pixels(ox, oy, Column_Sketch(view));
  size_t changed = 0;
  for (size_t k = 0; k < plain.size(); ++k) changed += plain[k] != stiffened[k];
  EXPECT_GT(changed, 500u) << "the stiffeners between the flanges";
  Sheet_Pack_Joint(&j);
  EXPECT_EQ(c.stiffener.thickness, 12.0);
  EXPECT_EQ(c.stiffener_count, 1);
  Sheet_Unpack_Joint(&j);

  // Further settings in register 1: register 2 offers b, l and the cut-out.
  Settings_Register();
  Click_Node(Toggle(view, "weitere Einstellungen"));
  EXPECT_EQ(j.custom_settings, 1);
  Settings_Register();
  Change();
  Column_Register();
  EXPECT_NE(Field_Of(view, &c.stiffener.width), nullptr);
  EXPECT_NE(Field_Of(view, &c.stiffener.length), nullptr);
  EXPECT_NE(Field_Of(view, &c.stiffener_cutout), nullptr);

  // A weld throat of -5 becomes 0, and the note says what 0 means.
  ViewNode* weld = Field_Of(view, &c.stiffener_weld_flange);
  ASSERT_NE(weld, nullptr);
  Type_Into(weld, "-5");
  EXPECT_EQ(c.stiffener_weld_flange, 0.0);
  Column_Register();
  EXPECT_NE(Text(view, "ast = 0: kein Nachweis, ast = tst: durchgeschweißt"), nullptr);

  // The parametrised source, then "L-Profil": refused once, the column stays an I section of HE 240 B.
  const double h = c.profile.h, b = c.profile.b_fo, t_w = c.profile.t_w;
  EXPECT_EQ(h, 240.0);
  Click_Node(Toggle(view, "parametrisiertes Stahlprofil"));
  EXPECT_EQ(c.profile.status, 0);
  Column_Register();
  Change();
  Column_Register();
  ViewNode* classes = nullptr;
  for (ViewNode* n : Nodes(view, VIEW_CHOICE_LIST))
    if (n->target == &c.profile.type) classes = n;
  ASSERT_NE(classes, nullptr);
  const int before = blocktest::Count_Log("MSG Gewählter Profiltyp kann nicht berechnet werden");
  ViewPopup p = Choice_Popup_Layout(ox + classes->x0, oy + classes->y0, classes);
  Platform_Queue_Click(ox + classes->x0 + 5, oy + classes->y0 - 3);
  Platform_Queue_Click(p.text_x + 5, p.top + 3 + (3 - p.first) * p.row_height + 5);
  View_Handle_Event(view);
  EXPECT_EQ(c.profile.type, 3) << "L-Profil chosen";
  Column_Register();
  Change();
  Column_Register();
  EXPECT_EQ(blocktest::Count_Log("MSG Gewählter Profiltyp kann nicht berechnet werden"), before + 1);
  const int type = c.profile.type;
  EXPECT_TRUE(type == 4 || type == 5 || type == 7 || type == 10 || type == 13) << type;
  EXPECT_EQ(c.profile.h, h);
  EXPECT_EQ(c.profile.b_fo, b);
  EXPECT_EQ(c.profile.t_w, t_w);
}

// The connection page's height field gives 0 for an inclined beam: after a
// pack and an unpack the haunch keeps the beam's angle and no height.
TEST_F(PagesScenario, AClearedHaunchHeightLeavesNoHaunch) {
  Load("V006");
  SheetMirrorSide& s = g_sheet_mirror.side[0];
  g_sheet_mirror.last_page_side = 0;
  s.beam_inclined = 1;
  s.haunch_on = 1;
  s.beam_angle = 5.0;
  s.haunch_length = 400.0;
  s.haunch_height = 0.0;
  Haunch_Height_Changed(0, &s.haunch_height);
  EXPECT_DOUBLE_EQ(s.haunch_angle, 5.0);
  Sheet_Pack_Joint(&g_joint);
  EXPECT_NEAR(g_joint.model.side[0].member.haunch_angle - g_joint.model.side[0].member.beam_angle, 0.0, 1e-9);
  Sheet_Unpack_Joint(&g_joint);
  EXPECT_NEAR(g_sheet_mirror.side[0].haunch_angle, 5.0, 1e-9);
  EXPECT_EQ(g_sheet_mirror.side[0].haunch_height, 0.0);
  EXPECT_GE(g_sheet_mirror.side[0].haunch_height, 0.0);
}

// The pictures on a tall screen, so that a whole register fits.
TEST_F(PagesScenario, PicturesOfRegistersOneAndTwo) {
  const std::pair<const char*, const char*> samples[] = {{"V001", "153-one-sided"}, {"V003", "153-two-sided"},
                                                        {"V006", "154-frame-corner"}, {"S002", "154-t-joint"},
                                                        {"S001", "161"}, {"V007", "165"}};
  setenv("JOINTCALC_SCREEN", "1280x1700", 1);
  for (const auto& [key, name] : samples) {
    for (int further : {0, 1}) {
      Read(key, &g_joint);
      Sheet_Unpack_Joint(&g_joint);
      g_joint.custom_settings = further;
      g_joint.separate_graphics_window = 0;
      Define_Prop_Sheet(10, 10, 1270, 1690, 1, 1, "Ansicht", 20, 1);
      view = View_Create_Area(20, 40, 1260, 1680, 0, 0);
      Activate_Prop_Sheet();
      const int app = CurOb_Application_Number();
      const std::string tail = std::string(name) + (further ? "-further" : "") + ".png";
      View_Clear(view);
      EXPECT_GT(Sheet_Page_Settings(view, 0, 0, 1239), 100) << key;
      View_Update(view);
      Picture("jc-register1-" + tail);
      if (app == 153 || app == 154) {
        View_Clear(view);
        Sheet_Page_Column(view, 0, 0, 1239);
        View_Update(view);
        EXPECT_NE(Text(view, "Stütze"), nullptr) << key;
        Picture("jc-register2-" + tail);
      }
      Sheet_Pack_Joint(&g_joint);
      View_Close_All();
      Exit_Prop_Sheets();
    }
  }
  setenv("JOINTCALC_SCREEN", "1024x768", 1);
}

}  // namespace
