// Register 1: the three layouts, the values it forces, the boxes the
// calculation scope greys and the component boxes.

#include "sheet_pages_fixture.h"

#include <set>

#include "anschluss/gkname.h"
#include "anschluss/gktable.h"
#include "elements/weld.h"
#include "joint/jointdefaults.h"

namespace {

using namespace pagestest;
using SettingsPage = PagesTest;

std::multiset<std::string> Greyed_Check_Boxes(int view) {
  std::multiset<std::string> out;
  for (ViewNode* n : Nodes(view, VIEW_CHECK_BOX))
    if (!Active(n)) out.insert(n->text);
  return out;
}

TEST_F(SettingsPage, ScopeTwoGreysExactlyTheComponentChecks) {
  Load("V001");
  JointData& j = g_joint;
  j.custom_settings = 1;
  j.check_component_method = j.include_shear = j.partial_forces_method = 1;
  j.calc_scope = 2;
  Settings_Register();
  const std::multiset<std::string> want = {"Komponentenmethode nach Eurocode 3",
                                           "M-N-V-Interaktion (Literaturverfahren)",
                                           "einschl. Querkraft",
                                           "einschl. Querkraft",
                                           "vereinfachte Berechnung der Querkrafttragfähigkeit",
                                           "Grundkomponenten mit Teilschnittgrößen (alternative Methode)",
                                           "Rotationssteifigkeit"};
  EXPECT_EQ(Greyed_Check_Boxes(view), want);
  j.calc_scope = 0;
  Settings_Register();
  EXPECT_TRUE(Greyed_Check_Boxes(view).empty());
}

TEST_F(SettingsPage, AFrameCornerDropsComponentsSixAndFifteen) {
  Load("V006");
  JointData& j = g_joint;
  j.custom_settings = 1;
  j.calc_scope = 1;
  for (int& b : g_component_checkboxes) b = 1;
  Settings_Register();
  EXPECT_EQ(Toggle(view, std::string("Gk 6: ") + Gk_Component_Name(6, 1)), nullptr);
  EXPECT_NE(Toggle(view, std::string("Gk 5: ") + Gk_Component_Name(5, 1)), nullptr);
  Sheet_Pack_Joint(&j);
  EXPECT_EQ(j.component_mask & (1 << 5), 0);
  EXPECT_EQ(j.component_mask & (1 << 14), 0);
  EXPECT_NE(j.component_mask & (1 << 4), 0);
}

TEST_F(SettingsPage, TheThermalSpliceShowsTheColumnPageWithProfilesOnly) {
  Load("S001");
  JointData& j = g_joint;
  j.calc_scope = 2;
  j.custom_settings = 1;
  Settings_Register();
  EXPECT_EQ(j.custom_settings, 0);
  EXPECT_EQ(Toggle(view, "komplette Berechnung"), nullptr);
  EXPECT_EQ(Text(view, "Träger / Anschluss"), nullptr);
  EXPECT_NE(Text(view, "Nachweise führen"), nullptr);
  Sheet_Pack_Joint(&j);
  EXPECT_EQ(j.calc_scope, 0);
  EXPECT_EQ(j.partial_factors.from_annex, 1);
}

TEST_F(SettingsPage, TheFillerMetalRowOnlyUnderThe2025Rules) {
  Load("V001");
  JointData& j = g_joint;
  j.custom_settings = 1;
  j.model.filler_metal_on = 1;
  j.model.filler_metal_user = 1;
  j.ec3_edition = 0;
  Settings_Register();
  EXPECT_EQ(Toggle(view, "Schweißzusatzwerkstoff"), nullptr);
  EXPECT_EQ(Text(view, "Zugfestigkeit des Schweißzusatzwerkstoffs"), nullptr);
  j.ec3_edition = 1;
  Settings_Register();
  ASSERT_NE(Toggle(view, "Schweißzusatzwerkstoff"), nullptr);
  EXPECT_NE(Field_Of(view, &j.model.filler_metal_fu), nullptr);
  EXPECT_STREQ(g_filler_choices[0].text, Weld_Filler_Metal_Name(0));
  EXPECT_STREQ(g_edition_choices[1].text, "EC 3 - Ausgabe 2025");
}

TEST_F(SettingsPage, UniformBoltsByConnection) {
  struct Case {
    const char* key;
    int type, variant;
    bool offered;
  };
  const Case cases[] = {{"V001", JOINT_BEAM_COLUMN, 1, true}, {"V001", JOINT_BEAM_SPLICE, 1, false},
                        {"V006", JOINT_FRAME_CORNER, 1, true}, {"V006", JOINT_FRAME_CORNER, 3, false},
                        {"S002", JOINT_T_JOINT, 1, true},      {"S002", JOINT_T_JOINT, 2, false}};
  for (const Case& c : cases) {
    Load(c.key);
    g_joint.model.connection_type = c.type;
    g_joint.model.corner_variant = c.variant;
    g_joint.uniform_bolts = 0;
    Settings_Register();
    EXPECT_EQ(Toggle(view, "einheitliche Schrauben") != nullptr, c.offered) << c.key << c.type << c.variant;
    if (c.type == JOINT_BEAM_SPLICE) {
      EXPECT_NE(Text(view, "Schrauben"), nullptr);
      EXPECT_EQ(Toggle(view, "rechtsseitig"), nullptr);
      Sheet_Pack_Joint(&g_joint);
      EXPECT_EQ(g_joint.uniform_bolts, 1);
    }
    Sheet_Pack_Joint(&g_joint);
    View_Close_All();
  }
}

TEST_F(SettingsPage, AllOnOffSwitchesTheComponentBoxes) {
  Load("V001");
  JointData& j = g_joint;
  j.custom_settings = 1;
  j.calc_scope = 1;
  for (int first : {1, 0}) {
    for (int& b : g_component_checkboxes) b = 1 - first;
    g_component_checkboxes[0] = first;
    Settings_Register();
    const ViewNode* button = nullptr;
    for (ViewNode* n : Nodes(view, VIEW_TEXT))
      if (std::string(n->text) == "alle an/aus") button = n;
    ASSERT_NE(button, nullptr);
    Platform_Queue_Click(ox + button->x0 + 5, oy + button->y0 - 3);
    View_Handle_Event(view);
    Settings_Register();  // the main loop's build after the change serves the press
    Sheet_After_Edit(&j);
    for (int b = 0; b < Gk_Box_Count(); ++b) {
      const int n = Gk_Component_Of_Box(b)->n;
      const int want = first ? 0 : (n == 9 || n == 15 || n == 19 ? 0 : 1);
      EXPECT_EQ(g_component_checkboxes[b], want) << "Gk " << n << " from " << first;
    }
  }
}

TEST_F(SettingsPage, TheSplicePlateLayoutFollowsTheLeftBeam) {
  Load("V007");
  ConnectionModel& m = g_joint.model;
  g_beams_equal = 1;
  Settings_Register();
  EXPECT_NE(Toggle(view, "= Träger links"), nullptr);
  EXPECT_FALSE(Binds_Into(view, &m.side[1].member.beam_profile, sizeof m.side[1].member.beam_profile));
  EXPECT_TRUE(Binds_Into(view, &m.side[0].member.beam_profile, sizeof m.side[0].member.beam_profile));
  // The right beam takes the left one after every change.
  m.side[0].member.beam_profile.h = 450.0;
  Sheet_After_Edit(&g_joint);
  EXPECT_EQ(m.side[1].member.beam_profile.h, 450.0);
  g_beams_equal = 0;
  Settings_Register();
  EXPECT_TRUE(Binds_Into(view, &m.side[1].member.beam_profile, sizeof m.side[1].member.beam_profile));
}

// What the page writes at every build, whatever the record held.
TEST_F(SettingsPage, ForcedValuesHoldAfterThePack) {
  Load("V001");
  JointData& j = g_joint;
  j.custom_settings = 0;
  j.do_checks = 0;
  j.check_column_web_panel = 0;
  j.partial_factors.from_annex = 0;
  j.calc_scope = 1;
  for (int& b : g_component_checkboxes) b = 1;
  Settings_Register();
  EXPECT_EQ(Toggle(view, "Nachweise führen"), nullptr) << "a plain text without further settings";
  EXPECT_NE(Text(view, "Nachweise führen"), nullptr);
  EXPECT_EQ(Toggle(view, "Berechnung ausgewählter Grundkomponenten"), nullptr);
  Sheet_Pack_Joint(&j);
  EXPECT_EQ(j.do_checks, 1);
  EXPECT_EQ(j.check_column_web_panel, 1);
  EXPECT_EQ(j.partial_factors.from_annex, 1);
  EXPECT_EQ(j.calc_scope, 0);
  // With the components shown, 9 and 19 are never among them.
  Sheet_Unpack_Joint(&j);
  j.custom_settings = 1;
  j.calc_scope = 1;
  for (int& b : g_component_checkboxes) b = 1;
  Settings_Register();
  EXPECT_EQ(Toggle(view, std::string("Gk 9: ") + Gk_Component_Name(9, 1)), nullptr);
  EXPECT_EQ(Toggle(view, std::string("Gk 19: ") + Gk_Component_Name(19, 1)), nullptr);
  EXPECT_NE(Toggle(view, std::string("Gk 15: ") + Gk_Component_Name(15, 1)), nullptr);
  Sheet_Pack_Joint(&j);
  EXPECT_EQ(j.component_mask & (1 << 8), 0);
  EXPECT_EQ(j.component_mask & (1 << 18), 0);
  EXPECT_NE(j.component_mask & (1 << 14), 0);
}

TEST_F(SettingsPage, OnlyTheFourApplicationsHaveTheRegister) {
  Load("V001");
  for (int app : {153, 154, 161, 165, 150, 166}) {
    App(app);
    Define_Sheet();
    view = View_Create_Area(30, 60, 990, 740, 0, 1);
    Activate_Prop_Sheet();
    Sheet_Page_Settings(view, 0, 0, 1023);
    const bool built = g_view_areas[view].first != nullptr;
    EXPECT_EQ(built, app == 153 || app == 154 || app == 161 || app == 165) << app;
  }
}

}  // namespace
