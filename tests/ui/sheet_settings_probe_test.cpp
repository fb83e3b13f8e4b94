// The settings page's component boxes come from the component table: a
// component that exists only in the tests (its row and its module) gets its
// box, its bit in the selection and its place under "alle an/aus" once its
// row is registered, with no other change.

#include <string>

#include "../anschluss/probe_component.h"
#include "anschluss/gkname.h"
#include "sheet_pages_fixture.h"

namespace {

using namespace pagestest;
using SettingsProbe = PagesTest;

TEST_F(SettingsProbe, ARegisteredComponentHasItsBox) {
  const std::string label = "Gk 22: Probe mit Zug";
  const int boxes = Gk_Box_Count();
  {
    probe::Registered probe;
    ASSERT_TRUE(probe.ok);
    EXPECT_EQ(Gk_Box_Count(), boxes + 1);
    Load("V001");
    JointData& j = g_joint;
    j.custom_settings = 1;
    j.calc_scope = 1;
    for (int& b : g_component_checkboxes) b = 0;
    Settings_Register();
    ViewNode* box = Toggle(view, label);
    ASSERT_NE(box, nullptr);
    // After the built-in boxes, below the last of them.
    ViewNode* last = Toggle(view, std::string("Gk 15: ") + Gk_Component_Name(15, 1));
    ASSERT_NE(last, nullptr);
    EXPECT_GT(box->y0, last->y0);
    Click_Node(box);
    Settings_Register();
    Sheet_Pack_Joint(&j);
    EXPECT_EQ(j.component_mask, Gk_Bit(probe::kNumber));
    // "alle an" switches it on with the others.
    Sheet_Unpack_Joint(&j);
    g_components_toggle = SHEET_COMPONENTS_ALL_ON;
    Sheet_After_Edit(&j);
    Sheet_Pack_Joint(&j);
    EXPECT_NE(j.component_mask & Gk_Bit(probe::kNumber), 0);
    EXPECT_NE(j.component_mask & Gk_Bit(1), 0);
    Sheet_Unpack_Joint(&j);
    View_Close_All();
  }
  EXPECT_EQ(Gk_Box_Count(), boxes);
  Load("V001");
  g_joint.custom_settings = 1;
  g_joint.calc_scope = 1;
  Settings_Register();
  EXPECT_EQ(Toggle(view, label), nullptr);
  EXPECT_NE(Toggle(view, std::string("Gk 15: ") + Gk_Component_Name(15, 1)), nullptr);
  Sheet_Pack_Joint(&g_joint);
  View_Close_All();
}

}  // namespace
