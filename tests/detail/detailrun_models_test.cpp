// The detail drawing where the run draws a diagonal frame corner: under the
// model line of the corner computed as a beam splice, and under the line of
// its second model, the column splice, each a drawing where the note line
// stood; the second model's drawing sets the scale of the later drawings.

#include <gtest/gtest.h>

#include <string>

#include "detail_run_fixture.h"

namespace {

class DetailRunModels : public DetailRunFixture {
 protected:
  // The frame-corner program's welded diagonal corner, two combinations.
  JointData* Diagonal_Corner(double scale) {
    Set_App(154);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    j->model.connection_type = JOINT_FRAME_CORNER;
    j->model.corner_variant = 3;
    j->model.side[0].side_kind = j->model.side[1].side_kind = SIDE_WELDED;
    Load_Set_Alloc(&j->loads, 2, LOADS_AT_CUT_SYSTEM_AXES);
    j->loads.at_cut_system_axes[0].values[1] = 50e6;
    j->loads.at_cut_system_axes[1].values[1] = -30e6;
    j->print_control.detail_mode = 1;
    j->print_control.graphics = 1;
    j->print_control.sketches = 1;
    j->print_control.scale = scale;
    return j;
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
  // What follows the first line that starts with the model's words, up to
  // the next text line after the drawing's block.
  static std::string After(const std::string& text, const std::string& model) {
    const size_t at = text.find("Berechnungsmodell:╬r " + model);
    if (at == std::string::npos) return "";
    const size_t line = text.find('\n', at);
    return text.substr(line + 1, 1200);
  }
  // A graphic block that draws, not one that only shows a picture of the
  // data folder (the design values' pictures follow the model line).
  static bool Has_Drawing(const std::string& text) {
    for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1))
      if (text.substr(at, 120).find("%FONT%\\") == std::string::npos) return true;
    return false;
  }
};

TEST_F(DetailRunModels, BothModelsOfADiagonalCornerAreDrawn) {
  struct Case {
    bool registered;
    double scale;
  };
  for (const Case c : {Case{true, 20.0}, Case{false, 20.0}}) {
    SCOPED_TRACE(c.registered);
    Nchw_Register_Detail_Drawing(c.registered ? Draw_Joint_Detail_Drawing : nullptr);
    JointData* j = Diagonal_Corner(c.scale);
    const std::string text = runtest::Run_Printout(j);
    ASSERT_EQ(text.find("Fehler in den Eingabedaten"), std::string::npos);
    for (const char* model : {"Trägerstoß", "Stützenstoß"}) {
      SCOPED_TRACE(model);
      const std::string after = After(text, model);
      ASSERT_FALSE(after.empty());
      // The drawing in the note line's place, at the run's scale.
      const size_t note = after.find("Detailzeichnung nicht dargestellt");
      if (c.registered) {
        EXPECT_EQ(note, std::string::npos) << after;
        EXPECT_TRUE(Has_Drawing(after)) << after;
      } else {
        EXPECT_NE(note, std::string::npos) << after;
        EXPECT_FALSE(Has_Drawing(after)) << after;
      }
    }
    // Two combinations: the model lines' drawings twice each, every block
    // closed; the scale each drawing is given, 1:20, in its caption.
    if (c.registered) {
      // The drawings' blocks (and their views') start with the state
      // records, the sketches' do not.
      for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos;) {
        const size_t next = text.find("#SHOWGRAFIC", at + 1), end = text.find("\n -1\n", at);
        const bool drawing = text.substr(at, 200).find("\n 8 6\n") != std::string::npos;
        EXPECT_TRUE(!drawing || end < next) << "a block left open";
        at = next;
      }
      EXPECT_GE(Count(text, "«Maßstab 1:20.0»"), 4);
      // The second model's drawing hands on 0.1 u = 20.
      EXPECT_DOUBLE_EQ(Nchw_Remembered_Detail_Scale(), 20.0);
    } else {
      EXPECT_DOUBLE_EQ(Nchw_Remembered_Detail_Scale(), 0.0);
    }
  }
}

}  // namespace
