// The verification positions run with the detail drawing registered: every
// drawing and detail view a closed block with its state records inside it,
// fitted drawings within 16 × 22 cm, the left side of V003 labelled
// "B - B", and V007's splice plates dimensioned from its splice records.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../drawings/drawings_fixture.h"
#include "../spawned_program.h"
#include "detail_records.h"
#include "detail_run_fixture.h"
#include "joint/jointfile.h"

namespace {

namespace fs = std::filesystem;

struct Block {
  size_t start, end;  // end: npos when the block is left open
  bool drawing;       // a detail drawing's or view's block (state records first)
};

std::vector<Block> Blocks(const std::string& text) {
  std::vector<Block> out;
  for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1)) {
    const size_t next = text.find("#SHOWGRAFIC", at + 1), end = text.find("\n -1\n", at);
    out.push_back({at, end < next ? end : std::string::npos, text.substr(at, 200).find("\n 8 6\n") != std::string::npos});
  }
  return out;
}

bool Inside(const std::vector<Block>& blocks, size_t at) {
  for (const Block& b : blocks)
    if (at > b.start && b.end != std::string::npos && at < b.end) return true;
  return false;
}

// The box of a block's header: x1, x2, y1, y2 in paper cm.
std::vector<double> Box(const std::string& text, const Block& b) {
  std::vector<std::string> lines = Split_Lines(text.substr(b.start, 300));
  std::vector<double> v;
  if (lines.size() < 5) return v;
  std::istringstream in(lines[4]);
  for (double x; in >> x;) v.push_back(x);
  return v;
}

std::vector<std::string> Dimension_Values(const std::string& records) {
  std::vector<std::string> out;
  for (const auto& d : drawtest::Dimension_Texts(records))
    out.push_back(d.second.empty() ? d.first : d.first + "." + d.second);
  return out;
}

std::string Num(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", v);
  return t;
}

// The positions' printouts are kept to be looked at, in the temporary
// folder's jc-detail-verification.
class DetailVerification : public DetailRunFixture {};

TEST_F(DetailVerification, PositionsDrawnWithEveryBlockClosed) {
  const std::string program = std::string(JC_BINARY_DIR) + "/tools/examplegen/examplegen";
  if (!fs::exists(program)) GTEST_SKIP() << "examplegen not built";
  const fs::path kept = Picture_File("jc-detail-verification");
  fs::create_directories(kept);
  SpawnedRun run = Run_Spawned({program, "--verification", folder.string()}, Environment_Without({}),
                               (folder / "out.txt").string(), (folder / "err.txt").string());
  ASSERT_EQ(run.status, 0) << run.err;
  const struct {
    const char* name;
    int app;
  } positions[] = {{"V001", 153}, {"V002", 153}, {"V003", 153}, {"V004", 153},
                   {"V005", 153}, {"V006", 154}, {"V007", 165}};
  for (const auto& p : positions) {
    SCOPED_TRACE(p.name);
    Set_App(p.app);
    JointData* j = New_Joint();
    FILE* f = std::fopen((folder / (std::string(p.name) + "_01.INP")).string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Joint_Data(f, j), JOINT_READ_OK);
    std::fclose(f);
    j->print_control.graphics = 1;
    j->print_control.input_parameters = 1;
    const SplicePlateRecord top = j->model.splice_top;
    const double scale = j->print_control.scale;
    const std::string text = runtest::Run_Printout(j);
    std::FILE* out = std::fopen((kept / (std::string(p.name) + ".OLI")).string().c_str(), "wb");
    if (out) std::fwrite(text.data(), 1, text.size(), out), std::fclose(out);
    EXPECT_EQ(text.find("Detailzeichnung nicht dargestellt"), std::string::npos);
    const std::vector<Block> blocks = Blocks(text);
    int drawings = 0;
    for (const Block& b : blocks) {
      if (!b.drawing) continue;
      ++drawings;
      ASSERT_NE(b.end, std::string::npos) << "a block left open: " << text.substr(b.start, 200);
      const std::string records = text.substr(b.start, b.end - b.start);
      EXPECT_EQ(records.find("nan"), std::string::npos);
      EXPECT_EQ(records.find("inf"), std::string::npos);
    }
    EXPECT_GE(drawings, 2);
    // The state records stand inside blocks only.
    for (const char* record : {"\n 8 6\n", "\n 7 9\n", "\n 4 1\n", "\n 38 0 "})
      for (size_t at = text.find(record); at != std::string::npos; at = text.find(record, at + 1))
        EXPECT_TRUE(Inside(blocks, at)) << record << " outside a block at " << at;
    // Fitted, every block stands within the page's 16 cm.
    if (scale <= 0.1) {
      for (double right : detailrec::Right_Edges_Of(text)) EXPECT_LE(right, 16.0 + 1e-3);
    }
    // The first drawing is the joint's, fitted within 16 × 22 cm when the
    // print control gives no scale.
    for (const Block& b : blocks) {
      if (!b.drawing) continue;
      const std::vector<double> box = Box(text, b);
      ASSERT_GE(box.size(), 4u);
      if (scale <= 0.1) {
        EXPECT_LE(std::fabs(box[1] - box[0]), 16.0 + 1e-6);
        EXPECT_LE(std::fabs(box[2] - box[3]), 22.0 + 1e-6);
      }
      break;
    }
    const std::string name = p.name;
    if (name == "V003") {
      EXPECT_NE(text.find("(Schnitt B - B)"), std::string::npos);
      EXPECT_NE(text.find("Anschluss links"), std::string::npos);
    }
    if (name == "V007") {
      // The top flange plate's chains from its record: e1, p1, e2, p2 of both groups.
      const std::vector<std::string> values = Dimension_Values(text);
      for (const SpliceBoltGroup* g : {&top.bolts_left, &top.bolts_right})
        for (double v : {g->e1, g->p1, g->e2, g->p2})
          EXPECT_NE(std::find(values.begin(), values.end(), Num(v)), values.end()) << v;
      for (const char* label : {"«Obergurt»", "«Untergurt»"}) EXPECT_NE(text.find(label), std::string::npos) << label;
    }
  }
}

}  // namespace

namespace {

// The pieces standing one after another in the values.
bool Has_Run(const std::vector<std::string>& values, const std::vector<std::string>& run) {
  for (size_t i = 0; i + run.size() <= values.size(); ++i) {
    size_t k = 0;
    while (k < run.size() && values[i + k] == run[k]) ++k;
    if (k == run.size()) return true;
  }
  return false;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += x + " ";
  return s;
}

// The shipped example's run: in the input record the drawing, then its band
// with the member section (widths 15 | 150 | 15 and 180, depths 10.7 |
// 278.6 | 10.7 and 300, welds a6 and a4) and the member details (the plate
// 40 | 100 | 40 and 180, 40 | 90 | 170 | 100 and 400, rows 1 2 3 and 3 2 1;
// the beam 15 | 150 | 15, 10.7 | 278.6 | 10.7, 80 | 300 | 20): every value
// the position's own.
TEST_F(DetailVerification, ExampleBandReadBack) {
  Set_App(153);
  JointData* j = New_Joint();
  FILE* f = std::fopen(JC_TEST_DIR "/../../examples/B001_01.INP", "rb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Read_Joint_Data(f, j), JOINT_READ_OK);
  std::fclose(f);
  j->print_control.graphics = 1;
  j->print_control.input_parameters = 1;
  const std::string text = runtest::Run_Printout(j);
  const size_t input = text.find("Eingabeprotokoll"), drawing = text.find("«Schnitt A-A»");
  ASSERT_NE(input, std::string::npos);
  ASSERT_NE(drawing, std::string::npos);
  EXPECT_LT(input, drawing);
  // The band: the two headings after the drawing, each with its blocks.
  const size_t section = text.find("Details", drawing), member = text.find("Details", section + 1);
  ASSERT_NE(member, std::string::npos);
  const size_t end = text.find("#OLI_YPOS 1 -0.5000", member);
  const std::string s = text.substr(section, member - section), d = text.substr(member, end - member);
  const std::vector<std::string> a = Dimension_Values(s), b = Dimension_Values(d);
  EXPECT_TRUE(Has_Run(a, {"15", "150", "15", "180"})) << Joined(a);
  EXPECT_TRUE(Has_Run(a, {"10.7", "278.6", "10.7", "300"})) << Joined(a);
  EXPECT_NE(s.find("«a6»"), std::string::npos);
  EXPECT_NE(s.find("«a4»"), std::string::npos);
  EXPECT_TRUE(Has_Run(b, {"40", "100", "40", "180"})) << Joined(b);
  EXPECT_TRUE(Has_Run(b, {"40", "90", "170", "100", "400"})) << Joined(b);
  EXPECT_TRUE(Has_Run(b, {"15", "150", "15"})) << Joined(b);
  EXPECT_TRUE(Has_Run(b, {"10.7", "278.6", "10.7", "80", "300", "20"})) << Joined(b);
  std::string numbers;
  for (const std::string& t : drawtest::Texts(d)) numbers += t + " ";
  EXPECT_NE(numbers.find("1 3 2 2 3 1 oben Zug unten Zug"), std::string::npos) << numbers;
}

}  // namespace
