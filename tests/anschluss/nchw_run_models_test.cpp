// The run on frame corners and the rotated connections: the model lines of
// the printout, the column cuts of a tension-plate side, and the contents
// bookmarks of every corner variant.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../joint/joint_fixture.h"
#include "anschluss/gkdriver.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_frame.h"
#include "anschluss/nchw_second.h"
#include "material/dwqbblock.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"

namespace {

class RunModels : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
    g_dwqb_plastic_enabled = 1;
    // The headings as the batch document numbers them.
    Oli_Init_Heading_Numbering(0, 0, OLI_HEADINGS_INLINE);
    Oli_Set_Numbered_Levels(6);
    Oli_Set_Bookmark_Levels(1);
  }
  static std::string Printout(JointData* j) {
    return nadtest::Written([&](FILE* f) {
      Nchw_Run_Calculation(j, f);
      Oli_End_Text_Block(f);
    });
  }
  JointData* Corner(int variant, int side_kind) {
    Set_App(154);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    j->model.connection_type = JOINT_FRAME_CORNER;
    j->model.corner_variant = variant;
    j->model.side[0].side_kind = side_kind;
    Load_Set_Alloc(&j->loads, 2, LOADS_AT_CUT_SYSTEM_AXES);
    j->loads.at_cut_system_axes[0].values[1] = 50e6;
    j->loads.at_cut_system_axes[1].values[1] = -30e6;
    j->print_control.detail_mode = 1;
    j->print_control.input_parameters = 1;
    j->print_control.design_values = 1;
    return j;
  }
};

void Walk(const std::string& label, const std::string& text) {
  int depth = 0, low = 0, at19 = -100, bad19 = 0;
  size_t p = 0;
  std::string trace;
  while ((p = text.find("#OLI_BOOKMARK ", p)) != std::string::npos) {
    size_t e = text.find('\n', p);
    std::string rec = text.substr(p, e - p);
    int k = std::atoi(rec.c_str() + 14);
    if (k == 16) ++depth;
    if (k == 17) --depth;
    if (k == 19) at19 = depth;
    if (k == 20 && depth != at19) bad19 = 1;
    if (depth < low) low = depth;
    if (k != 0) trace += std::to_string(depth) + " " + rec + "\n";
    p = e;
  }
  std::printf("%-40s end %d low %d comb %d lvl %d\n", label.c_str(), depth, low, bad19, g_check_heading_number);
  if (getenv("TRACE") && label.find(getenv("TRACE")) != std::string::npos) std::printf("%s", trace.c_str());
}

TEST_F(RunModels, Explore) {
  for (int variant : {1, 2, 3}) {
    for (int kind : {SIDE_WELDED, SIDE_END_PLATE}) {
      for (int extra = 0; extra < 4; ++extra) {
        for (int mode : {1, 2}) {
          for (int inter : {0, 1}) {
            JointData* j = Corner(variant, kind);
            j->print_control.detail_mode = mode;
            j->print_control.intermediate_results = inter;
            if (extra == 1) {  // second model / tension plate
              if (variant == 1 && kind == SIDE_WELDED) {
                j->check_additional = 1;
                SideMemberBlock& b = j->model.side[0].member;
                b.end_plate_splice = 1;
                b.splice_end_plate.thickness = 20.0;
                b.splice_end_plate.width = 180.0;
                b.splice_end_plate.length = 400.0;
                b.splice_e2 = 40.0;
                b.splice_e_top = 100.0;
                b.splice_pitch = 150.0;
              } else if (kind == SIDE_END_PLATE) {
                j->model.tension_strap_on = 1;
              } else continue;
            }
            if (extra == 2) j->model.sides = SIDES_LEFT;
            if (extra == 3) { j->print_control.graphics = 1; j->print_control.sketches = 1; }
            char label[80];
            std::snprintf(label, sizeof label, "v%d k%d x%d m%d i%d", variant, kind, extra, mode, inter);
            const std::string text = Printout(j);
            Walk(label, text);
            if (getenv("DUMP") && std::string(label) == getenv("DUMP")) std::printf("%s\n", text.c_str());
          }
        }
      }
    }
  }
}

}  // namespace
namespace {
TEST_F(RunModels, ExploreBeta) {
  for (int app : {154, 161, 165, 153}) {
    JointData* j = Corner(3, SIDE_WELDED);
    Set_App(app);
    const std::string text = Printout(j);
    std::printf("app %d work type %d angle %.3f incl %.3f | copy type %d v %d angle %.3f haunch %.3f incl %.3f caller incl %.3f\n", app,
                g_joint_work.model.connection_type, g_joint_work.model.side[0].member.beam_angle,
                g_joint_work.model.side[0].end_plate_inclination, g_joint_mirror.model.connection_type,
                g_joint_mirror.model.corner_variant, g_joint_mirror.model.side[0].member.beam_angle,
                g_joint_mirror.model.side[0].member.haunch_angle, g_joint_mirror.model.side[0].end_plate_inclination,
                j->model.side[0].end_plate_inclination);
    size_t p = text.find("Stützenstoß");
    if (p != std::string::npos) std::printf("%s\n", text.substr(p, 1500).c_str());
  }
}
}  // namespace
