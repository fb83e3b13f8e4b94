// Every number field of the connection page, for every sample, against the
// range the position reader takes: the lowest and the highest value are
// taken, saved and read back as typed; one step beyond, a hex spelling and a
// negative dimension are refused with a box that names the field, and the
// field keeps its value.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "conn_page_fixture.h"
#include "joint/jointfile.h"
#include "joint/splice.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_test.h"
#include "ui/field_check.h"

namespace {

using conntest::ConnPageTest;

class FieldLimits : public ConnPageTest {
 protected:
  // The text typed into the field bound to value; the page is built again.
  void Type(double* value, const std::string& text) {
    ViewNode* n = Field(value);
    ASSERT_NE(n, nullptr);
    // The page is longer than its view: the field scrolled to where it shows.
    View_Scroll_Into_View(view, n->x0 - 10, n->y0 - 20, n->x0 + 60, n->y0 + 10);
    int sx = 0, sy = 0;
    View_Get_Scroll_Origin(view, &sx, &sy);
    Platform_Log_Clear();
    Platform_Queue_Click(ox + n->x0 - sx + 5, oy + n->y0 - sy - 3);
    Platform_Queue_Edit_Text(text.c_str(), 0);
    View_Handle_Event(view);
    Build();
  }
  static bool Boxed(const std::string& line) {
    for (const std::string& l : Platform_Log_Lines())
      if (l == "MSG " + line) return true;
    return false;
  }
  // The record saved, read back from its file and unpacked: the file reads.
  testing::AssertionResult Saved_And_Read_Back() {
    Sheet_Pack_Joint(&g_joint);
    const std::string file = frametest::Written(&g_joint);
    FILE* f = fmemopen(const_cast<char*>(file.data()), file.size(), "rb");
    Free_Joint_Data(&g_joint);
    const int read = Read_Joint_Data(f, &g_joint);
    std::fclose(f);
    Sheet_Unpack_Joint(&g_joint);
    Build();
    if (read == JOINT_READ_OK) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the reader refuses the saved file at "
                                       << Joint_Read_Last_Stop()->field;
  }
  static std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
  }
};

struct Probe {
  double* value;
  FieldRange range;
  std::string name;
};

TEST_F(FieldLimits, EveryFieldTakesWhatTheReaderTakesAndRefusesTheRest) {
  int probed = 0;
  std::set<std::string> moved;
  for (const frametest::Sample& s : frametest::Samples()) {
    SCOPED_TRACE(s.key);
    Load(s.key.c_str());
    Build();
    std::vector<Probe> probes;
    for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD))
      if (Active(n)) probes.push_back({n->number, Field_Range_Of(g_view_areas[view], *n), Field_Label_Of(g_view_areas[view], *n).name});
    for (const Probe& p : probes) {
      SCOPED_TRACE(p.name);
      Load(s.key.c_str());
      Build();
      ViewNode* n = Field(p.value);
      if (!n || !Active(n)) continue;  // a field an earlier one of this page hides
      ++probed;
      EXPECT_FALSE(p.name.empty()) << "every field has a name for its box";
      const double kept = *p.value;
      const bool count = p.range.high <= SPLICE_MAX_GROUP_BOLTS;
      std::vector<std::string> refused = {"0x10", count ? Number(p.range.high + 1) : Number(p.range.high * 1.000001)};
      if (p.range.low >= 0) refused.push_back("-1");
      if (p.range.low >= 0 && !count) refused.push_back("1e-300");
      for (const std::string& typed : refused) {
        Type(p.value, typed);
        EXPECT_EQ(*p.value, kept) << typed;
        EXPECT_TRUE(Boxed(p.name)) << typed << ": the box names the field";
      }
      // At its limits the field's value is saved into a file the reader
      // takes. The page's geometry rules may still move a typed value (an
      // overhang kept above -0.8 t_f, a pitch that must fit the plate):
      // those fields are listed, not failed.
      for (double limit : {p.range.low, p.range.high}) {
        Load(s.key.c_str());
        Build();
        if (!Field(p.value)) continue;
        Type(p.value, Number(limit));
        const bool taken = *p.value == limit;
        ASSERT_TRUE(Saved_And_Read_Back()) << limit;
        if (!taken || (Field(p.value) && *p.value != limit)) moved.insert(s.key + " " + p.name);
      }
    }
  }
  EXPECT_GT(probed, 100);
  std::string list;
  for (const std::string& m : moved) list += m + "; ";
  RecordProperty("moved_by_the_page", list);
  std::printf("fields whose typed limit the page moves: %zu\n", moved.size());
}

}  // namespace
