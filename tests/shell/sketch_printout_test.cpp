// The component sketches in whole printouts, written in-process as the batch
// refresh writes them: the shipped example with sketches switched on and the
// generator's verification positions V001 to V007 as their files say. No
// note of a missing sketch is left, every block is closed, every sketch
// frame is at most 16 x 5 cm with all it draws inside, the example's
// sketches give its own dimensions back and the bearing sketches of one
// splice plate group share one scale.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../drawings/dimension_records.h"
#include "../oli/drawing_capture.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "drawings/profdraw.h"
#include "elements/weldgroup_check.h"
#include "joint/jointdata.h"
#include "joint/jointforces.h"
#include "joint/jointparams.h"
#include "nad/nadprog.h"
#include "platform/kvrowin_viewer.h"
#include "shell/jointcalc.h"
#include "sections/profcheck.h"
#include "shell/posfiles.h"
#include "shell_fixture.h"

namespace {

// One graphic block of a printout: its box (cm), records, whether it is a
// sketch frame, the component of the heading above it and the level-0
// bookmark (section) it stands in.
struct Block {
  std::vector<double> box;
  std::vector<std::string> records;
  bool closed = false;
  bool sketch = false;
  int component = 0;
  int section = 0;
};

// The frame's own start: group, colours, dimension and text styles.
bool Frame_Start(const std::vector<std::string>& r) {
  return r.size() > 6 && r[0] == " 30" && r[1] == " 52" && r[2] == " 8 6" && r[3] == " 7 9";
}

int Component_Of(const std::string& bookmark) {
  const size_t at = bookmark.find(" Gk ");
  return at == std::string::npos ? 0 : std::atoi(bookmark.c_str() + at + 4);
}

std::vector<Block> Blocks_Of(const std::string& printout) {
  std::vector<Block> out;
  const std::vector<std::string> lines = Split_Lines(printout);
  int component = 0, section = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("#OLI_BOOKMARK", 0) == 0) {
      component = Component_Of(l);
      if (l.rfind("#OLI_BOOKMARK 0 ", 0) == 0 && component == 0) ++section;
    }
    if (l != "#SHOWGRAFIC" || i + 4 >= lines.size()) continue;
    Block b;
    b.box = Record_Numbers("0 " + lines[i + 4]);
    b.component = component, b.section = section;
    size_t j = i + 5;
    for (; j < lines.size(); ++j) {
      if (lines[j] == "-1" || lines[j] == " -1") {
        b.closed = true;
        break;
      }
      if (!lines[j].empty() && lines[j][0] == '#') break;
      b.records.push_back(lines[j]);
    }
    b.sketch = Frame_Start(b.records);
    out.push_back(b);
    i = j;
  }
  return out;
}

// The points a record draws at: line ends, corners, text and dot positions.
std::vector<std::pair<double, double>> Points(const std::string& record) {
  std::vector<std::pair<double, double>> p;
  const int n = std::atoi(record.c_str());
  const std::vector<double> v = Record_Numbers(record);
  if ((n == 1 || n == 24) && v.size() >= 4) p = {{v[0], v[1]}, {v[2], v[3]}};
  if (n == 18 && !v.empty())
    for (size_t k = 1; k + 1 < v.size() && double(k) < 2 * v[0] + 1; k += 2) p.push_back({v[k], v[k + 1]});
  if ((n == 2 || n == 3 || n == 9 || n == 10 || n == 34) && v.size() >= 2) p.push_back({v[0], v[1]});
  return p;
}

// A dimension read back: its text (the raised decimal after a point) and
// the distance of its two end strokes on the page (cm).
struct Dimension {
  std::string text;
  double length;
};

// A dimension is a group " 30 52 4 1 38..." whose first three lines are the
// dimension line and the strokes at its ends, its text the first record 10.
std::vector<Dimension> Dimensions(const std::vector<std::string>& r) {
  std::vector<Dimension> out;
  for (size_t i = 0; i + 7 < r.size(); ++i) {
    if (!(r[i] == " 30" && r[i + 1] == " 52" && r[i + 2] == " 4 1" && r[i + 3].rfind(" 38 ", 0) == 0)) continue;
    if (r[i + 4].rfind(" 1 ", 0) != 0 || r[i + 5].rfind(" 1 ", 0) != 0 || r[i + 6].rfind(" 1 ", 0) != 0) continue;
    const std::vector<double> a = Record_Numbers(r[i + 5]), b = Record_Numbers(r[i + 6]);
    const double length = std::hypot((a[0] + a[2]) / 2 - (b[0] + b[2]) / 2, (a[1] + a[3]) / 2 - (b[1] + b[3]) / 2);
    for (size_t j = i + 7; j + 1 < r.size() && r[j] != " 31"; ++j) {
      if (r[j].rfind(" 10 ", 0) != 0) continue;
      // The text, then its height, angle and raised decimal.
      std::string window;
      for (size_t k = j; k < r.size() && k < j + 5; ++k) window += r[k] + "\n";
      const std::vector<TextRecord> t = Text_Records(window);
      if (t.empty() || t[0].record != 10) continue;
      std::string text = t[0].text;
      if (t.size() > 1 && t[1].record == 3 && t[1].text != " ") text += "." + t[1].text;
      out.push_back({text, length});
      break;
    }
  }
  return out;
}

std::vector<std::string> Texts(const std::vector<Dimension>& d) {
  std::vector<std::string> out;
  for (const Dimension& x : d) out.push_back(x.text);
  return out;
}

std::string Joined(const std::vector<std::string>& r) {
  std::string s;
  for (const std::string& x : r) s += x + "\n";
  return s;
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What every printout with sketches shows: no note in place of a sketch,
// every block closed with its groups, each sketch frame within 16 x 5 cm
// with all its records inside and no number that is not finite.
void Expect_Sound_Sketches(const std::string& key, const std::string& printout, const std::vector<Block>& blocks) {
  EXPECT_EQ(printout.find("Skizze nicht dargestellt"), std::string::npos) << key;
  int sketches = 0;
  for (size_t n = 0; n < blocks.size(); ++n) {
    const Block& b = blocks[n];
    const std::string what = key + " block " + std::to_string(n + 1);
    EXPECT_TRUE(b.closed) << what;
    const std::string text = "\n" + Joined(b.records);
    EXPECT_EQ(Occurrences(text, "\n 30\n"), Occurrences(text, "\n 31\n")) << what;
    EXPECT_EQ(Occurrences(text, "\n 52\n"), Occurrences(text, "\n 53\n")) << what;
    if (!b.sketch) continue;
    ++sketches;
    ASSERT_EQ(b.box.size(), 4u) << what;
    const double x0 = std::min(b.box[0], b.box[1]), x1 = std::max(b.box[0], b.box[1]);
    const double y0 = std::min(b.box[2], b.box[3]), y1 = std::max(b.box[2], b.box[3]);
    EXPECT_LE(x1 - x0, 16.0 + 1e-6) << what;
    EXPECT_LE(y1 - y0, 5.0 + 1e-6) << what;
    int outside = 0;
    for (const std::string& r : b.records) {
      EXPECT_EQ(r.find("nan"), std::string::npos) << what << ": " << r;
      EXPECT_EQ(r.find("inf"), std::string::npos) << what << ": " << r;
      for (const auto& [x, y] : Points(r))
        if (x < x0 - 1e-3 || x > x1 + 1e-3 || y < y0 - 1e-3 || y > y1 + 1e-3) {
          if (++outside <= 3) ADD_FAILURE() << what << " (component " << b.component << "): outside its frame: " << r;
        }
    }
  }
  EXPECT_GT(sketches, 0) << key;
}

// The scale captions of a printout's sketches, each clear of the sketch's
// dimension lines; the number of captions.
int Expect_Captions_Clear(const std::string& key, const std::vector<Block>& blocks) {
  int captions = 0;
  for (size_t n = 0; n < blocks.size(); ++n) {
    if (!blocks[n].sketch || !dimrec::Caption_Box(blocks[n].records).found) continue;
    ++captions;
    EXPECT_EQ(dimrec::Lines_Under_Caption(blocks[n].records), 0) << key << " block " << n + 1;
  }
  return captions;
}

// The DOM of a document as the viewer renders it and the browser builds
// it, or "" when the browser gives none.
std::string Browser_Dom(const std::string& oli) {
  const std::string html = oli + ".html", dom = oli + ".dom";
  const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str()};
  EXPECT_EQ(OliView_Command(4, argv), OLIVIEW_EXIT_OK) << oli;
  if (OliView_Browser_Run(html.c_str(), "dom", dom.c_str()) != 0) {
    ADD_FAILURE() << OliView_Browser_Last_Error();
    return "";
  }
  return shelltest::Read_File(dom);
}

// The graphics of a DOM in order, each from "<svg" to its end; a picture
// of the data folder drawn inside a block's graphic is part of it.
std::vector<std::string> Svgs(const std::string& dom) {
  std::vector<std::string> out;
  for (size_t at = dom.find("<svg"); at != std::string::npos; at = dom.find("<svg", at + 1)) {
    if (dom.compare(at, 16, "<svg class=\"pic\"") == 0) continue;
    const size_t end = dom.find("</svg>", at);
    out.push_back(dom.substr(at, end == std::string::npos ? end : end - at));
  }
  return out;
}

void Write_Text(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

// Where the n-th graphic block of a printout starts (its "#SHOWGRAFIC").
size_t Block_Start(const std::string& printout, size_t n) {
  size_t at = printout.rfind("\n#SHOWGRAFIC\n", 0) == 0 ? 0 : printout.find("\n#SHOWGRAFIC\n");
  for (size_t i = 0; i < n && at != std::string::npos; ++i) at = printout.find("\n#SHOWGRAFIC\n", at + 1);
  return at == std::string::npos ? printout.size() : at + 1;
}

// The first sketch of a component, or with 0 the first with a scale
// caption; the number of blocks when there is none.
size_t First_Sketch(const std::vector<Block>& blocks, int component) {
  size_t n = 0;
  while (n < blocks.size() &&
         !(blocks[n].sketch && (component == 0 ? dimrec::Caption_Box(blocks[n].records).found
                                               : blocks[n].component == component)))
    ++n;
  return n;
}

// The printout rendered by the viewer and built by the browser (skipped
// without one): one graphic per block, and the graphic of each component's
// first sketch (0: the first with a caption) holds the texts given for it,
// a measure as a text of its own, a label at a text's start.
void Expect_Rendered(const std::string& oli, const std::string& printout, const std::vector<Block>& blocks,
                     const std::map<int, std::vector<std::string>>& texts) {
  if (!OliView_Find_Browser()) return;
  Write_Text(oli, printout);
  const std::vector<std::string> svgs = Svgs(Browser_Dom(oli));
  ASSERT_EQ(svgs.size(), blocks.size()) << oli;
  for (const auto& [component, want] : texts) {
    const size_t n = First_Sketch(blocks, component);
    ASSERT_LT(n, blocks.size()) << oli << ": no sketch of component " << component;
    for (const std::string& t : want) {
      const std::string node = std::isdigit(static_cast<unsigned char>(t[0])) ? ">" + t + "<" : ">" + t;
      EXPECT_NE(svgs[n].find(node), std::string::npos) << oli << " component " << component << ": " << t;
    }
  }
}

// With JC_PICTURES set: a page from the first sketch of each component
// given (0: the first with a caption) and the two blocks after it, as the
// viewer shows it, NAME-cN.png.
void Pictures(const std::string& name, const std::string& printout, const std::vector<Block>& blocks,
              const std::vector<int>& components) {
  const char* pictures = std::getenv("JC_PICTURES");
  if (!pictures || !*pictures || !OliView_Find_Browser()) return;
  std::filesystem::create_directories(pictures);
  const std::string head = printout.substr(0, printout.find("\n#SHOWPARA\n") + 1);
  for (int c : components) {
    const size_t n = First_Sketch(blocks, c);
    if (n == blocks.size()) continue;
    const size_t from = Block_Start(printout, n), to = Block_Start(printout, n + 3);
    const std::string base = std::string(pictures) + "/" + name + "-c" + std::to_string(c);
    const std::string oli = base + ".OLI", html = oli + ".html", png = base + ".png";
    Write_Text(oli, head + printout.substr(from, to - from));
    const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str()};
    EXPECT_NE(OliView_Command(4, argv), OLIVIEW_EXIT_UNREADABLE) << oli;
    EXPECT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
  }
}

// The example's side with flange angles L 150 x 90 x 12 instead of its end
// plate: 200 long, gap 10, two rows 40 from the leg's end at 60.
void Flange_Angles(JointData* j) {
  ConnectionSide& s = j->model.side[0];
  s.side_kind = SIDE_FLANGE_ANGLE;
  ProfileRecord& a = s.angle_profile;
  Profile_Init(&a);
  a.status = PROFILE_PARAMETRISED, a.type = PROFILE_ANGLE;
  a.h = 150.0, a.t_w = 12.0, a.b_fo = 90.0, a.t_fo = 12.0, a.rolled = 1, a.r_o = 12.0;
  Profile_Validate(&a, nullptr, 0, "");
  s.angle_length = 200.0, s.angle_gap = 10.0, s.bolt_e2 = 50.0, s.bolt_e_top = 45.0;
  s.angle_rows = 2, s.angle_e = 40.0, s.angle_pitch = 60.0;
}

// The example's end plate on a thermal separation layer 10 thick and 340
// long, 20 from its edges, as the layer application computes it.
void Thermal_Layer(JointData* j) {
  ConnectionSide& s = j->model.side[0];
  s.separation_layer_mode = LAYER_APPROVED_2016;
  s.separation_layer.thickness = 10.0, s.separation_layer.length = 340.0, s.separation_layer.width = 200.0;
  s.separation_layer_edge = 20.0, s.separation_layer_gamma = 1.25, s.layer_preload = 5.0e4;
}

class SketchPrintouts : public shelltest::ShellTest {
 protected:
  // The position's printout as the batch refresh writes it; sketches on
  // when asked (the example's file has them off).
  std::string Printout(const std::string& key, int app, bool sketches_on, void (*change)(JointData*) = nullptr) {
    if (!Start_Refresh(key, app)) return "";
    if (change) change(&g_joint);
    if (sketches_on) {
      g_joint.print_control.sketches = 1;
      g_joint.print_control.intermediate_results = 1;
      g_joint.print_control.detail_mode = 1;
    }
    EXPECT_EQ(Write_Printout_File(), 0) << key;
    const std::string text = shelltest::Read_File(key + "_01.OLI");
    Remove_Temporary_Files();
    return text;
  }
  // The example changed and computed in the application: sound sketches,
  // one of them of the component.
  void Expect_Changed_Example(const std::string& name, int app, void (*change)(JointData*), int component) {
    const std::string printout = Printout("B001", app, true, change);
    const std::vector<Block> blocks = Blocks_Of(printout);
    Expect_Sound_Sketches(name, printout, blocks);
    EXPECT_LT(First_Sketch(blocks, component), blocks.size()) << name << ": no sketch of component " << component;
    Pictures("sketches-" + name, printout, blocks, {component});
  }
};

// The hooks the program's main registers, for the test's run.
void Register_Program_Hooks(bool on) {
  Nad_Set_Rule_Predicate(on ? &Nad_Rule_Used_Always : nullptr);
  if (on) {
    Nchw_Register_Result_Readers();
  } else {
    Joint_Register_Utilisation_Reader(nullptr);
    Joint_Register_Beam_Weld_Lengths(nullptr);
  }
  Weldgroup_Set_Section_Drawer(on ? &Partdraw_Weldgroup_Section : nullptr);
}

TEST_F(SketchPrintouts, ExampleAndVerificationPositions) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  Install_Example();
  const shelltest::StartedProgramState restore;
  const char* old_app = std::getenv("JOINTCALC_APP");
  const std::string kept_app = old_app ? old_app : "";
  Register_Program_Hooks(true);
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  ASSERT_EQ(chdir(pos_.c_str()), 0);

  // The example (HE 240 B column, IPE 300 beam, the end plate of
  // examples/README.md: 20 thick, rows 40 from its edge, pitches 90 and
  // 170, 80 to the beam's far flange, M20 bolts): each sketch gives the
  // example's own values back.
  const std::string example = Printout("B001", 153, true);
  const std::vector<Block> blocks = Blocks_Of(example);
  Expect_Sound_Sketches("B001", example, blocks);
  std::map<int, std::vector<std::string>> dims;
  std::map<int, std::string> text;
  for (const Block& b : blocks)
    if (b.sketch && !dims.count(b.component)) {
      dims[b.component] = Texts(Dimensions(b.records));
      text[b.component] = Joined(b.records);
    }
  struct Want {
    int component;
    std::vector<std::string> dims;  // in this order among the sketch's dimensions
  };
  const Want wants[] = {
      {1, {"17", "164"}},                          // t_fc and d_c of HE 240 B
      {4, {"17", "90", "170"}},                    // t_fc and the pitches
      {5, {"20", "17", "40", "90", "170", "80"}},  // t_p, t_fc and the chain
      {7, {"10.7", "300"}},                        // t_f and h of IPE 300
  };
  for (const Want& w : wants) {
    ASSERT_TRUE(dims.count(w.component)) << "no sketch of component " << w.component;
    const std::vector<std::string>& d = dims[w.component];
    size_t at = 0;
    for (const std::string& v : w.dims) {
      while (at < d.size() && d[at] != v) ++at;
      EXPECT_LT(at, d.size()) << "component " << w.component << ": " << v << " missing or out of order";
    }
  }
  for (int c : {10, 11}) {
    ASSERT_TRUE(text.count(c)) << "no sketch of component " << c;
    EXPECT_NE(text[c].find("M20"), std::string::npos) << c;
  }
  // The same values in the browser's page; "10.7" is the 10 with a raised 7.
  Expect_Rendered(pos_ + "/B001-sketches.OLI", example, blocks,
                  {{1, {"17", "164"}},
                   {4, {"17", "90", "170"}},
                   {5, {"20", "17", "40", "90", "170", "80"}},
                   {7, {"10", "7", "300"}},
                   {10, {"M20"}},
                   {11, {"M20"}}});
  Pictures("sketches-B001", example, blocks, {1, 2, 3, 4, 5, 7, 10});

  // The example with flange angles, and on a thermal layer in the layer
  // application: the cleat's and the layer's sketches among the others.
  Expect_Changed_Example("B001-angles", 153, Flange_Angles, 6);
  Expect_Changed_Example("B001-layer", 161, Thermal_Layer, 15);

  // The verification positions as their files are: sketches where the
  // note stood, each inside its frame; the bearing sketches of one plate
  // group of the splice (V007) at one scale.
  for (int v = 1; v <= 7; ++v) {
    char key[16];
    std::snprintf(key, sizeof key, "V%03d", v);
    const std::string printout = Printout(key, v == 6 ? 154 : v == 7 ? 165 : 153, false);
    const std::vector<Block> b = Blocks_Of(printout);
    Expect_Sound_Sketches(key, printout, b);
    const int captions = Expect_Captions_Clear(key, b);
    if (v != 7) continue;
    EXPECT_GE(captions, 2) << "the later bearing sketches of a group carry the group's scale";
    Expect_Rendered(pos_ + "/V007-sketches.OLI", printout, b, {{0, {"M 1:", "Fb"}}});
    Pictures("sketches-V007", printout, b, {0});
    std::map<int, std::vector<double>> scales;  // mm per cm, by section
    for (const Block& x : b) {
      if (!x.sketch || Joined(x.records).find("Fb") == std::string::npos) continue;
      for (const Dimension& d : Dimensions(x.records)) {
        const double mm = std::atof(d.text.c_str());
        if (mm > 1 && d.length > 0.2) {
          scales[x.section].push_back(mm / d.length);
          break;
        }
      }
    }
    int groups = 0;
    for (const auto& [section, k] : scales) {
      if (k.size() < 2) continue;
      ++groups;
      for (double x : k) EXPECT_NEAR(x, k[0], 0.01 * k[0]) << "section " << section;
    }
    EXPECT_GE(groups, 2) << "plate groups with more than one bearing sketch";
  }
  Register_Program_Hooks(false);
  if (old_app)
    setenv("JOINTCALC_APP", kept_app.c_str(), 1);
  else
    unsetenv("JOINTCALC_APP");
}

}  // namespace
