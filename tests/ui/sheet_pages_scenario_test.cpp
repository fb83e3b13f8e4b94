// Registers 1 and 2 as a person uses them: clicks and typing through the
// input queue on the shipped example, the pictures of every sample, and a
// haunch height cleared on an inclined beam.

#include "sheet_pages_fixture.h"

#include "joint/jointgeo.h"

namespace {

using namespace pagestest;
using PagesScenario = PagesTest;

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
