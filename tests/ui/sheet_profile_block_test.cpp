// The profile block on a test sheet with the project's profile file: the
// tool filter, the copies of a section that is not detailed, the radii, the
// header of a single type, the layout beside the source options, and the
// type message for names and classes the caller does not accept; the button
// that starts the profile-manager tool and what its answer makes of the
// record.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../tool_standin.h"
#include "material/profman.h"
#include "sheet_blocks_fixture.h"

namespace {

using namespace blocktest;

constexpr int kX = 20;
constexpr int kY = 100;
const char kLibraryMessage[] = "MSG Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.";
const char kClassMessage[] = "MSG Gewählter Profiltyp kann nicht berechnet werden";

class ProfileBlock : public LibraryBlockTest {
 protected:
  static ProfileRecord Library(const char* name) {
    ProfileRecord p;
    Profile_Init(&p);
    p.status = PROFILE_LIBRARY;
    std::snprintf(p.name, sizeof p.name, "%s", name);
    Material_Set_Defaults(&p.material);
    return p;
  }
  static ProfileRecord Parametrised(int type) {
    ProfileRecord p;
    Profile_Init(&p);
    p.status = PROFILE_PARAMETRISED;
    p.type = type;
    p.h = 300, p.t_w = 8, p.b_fo = 200, p.t_fo = 15, p.b_fu = 180, p.t_fu = 12;
    p.rolled = 1, p.r_o = 12, p.r_u = 10, p.r_2o = 5, p.r_2u = 4;
    Material_Set_Defaults(&p.material);
    return p;
  }
  int Build_Profile(ProfileRecord* p, const int* allowed, int detailed = 0, int layout = 0, int flags = 0) {
    return Build([&](int v, int* y) {
      *y = kY;
      Sheet_Profile_Block(p, v, kX, y, 22, 18, 400, 1, allowed, flags, 0, detailed, 0, layout, nullptr);
    });
  }
  static std::string Trimmed(const char* t) {
    std::string s = t;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
};

TEST_F(ProfileBlock, TheToolFilterHasTheLettersOfTheAllowedTypes) {
  struct Case {
    std::vector<int> list;
    const char* filter;
  };
  const Case cases[] = {{{0, -1}, "ZKULTDR"}, {{4, 5, 7, 10, 13, -1}, "D"}, {{3, -1}, "L"}, {{1, 2, -1}, ""},
                        {{11, 15, 12, 6, 20, -1}, "TUD"}, {{4, 0, -1}, "ZKULTDR"}, {{-1}, ""}};
  for (const Case& c : cases) {
    char out[10];
    Sheet_Profile_Tool_Filter(c.list.data(), int(c.list.size()) - 1, out);
    EXPECT_STREQ(out, c.filter);
  }
}

TEST_F(ProfileBlock, ASectionNotDetailedIsSymmetricADetailedOneKeepsItsFlanges) {
  const int allowed[] = {4, 5, -1};
  for (int detailed : {0, 1}) {
    SCOPED_TRACE(detailed);
    ProfileRecord p = Parametrised(4);
    Build_Profile(&p, allowed, detailed);
    EXPECT_DOUBLE_EQ(p.b_fu, detailed ? 180 : 200);
    EXPECT_DOUBLE_EQ(p.t_fu, detailed ? 12 : 15);
    EXPECT_EQ(Field_Of(view, &p.b_fu) != nullptr, detailed == 1);
    EXPECT_EQ(Field_Of(view, &p.h)->x0, kX + 200);
    EXPECT_NE(Nodes(view, VIEW_CHOICE_LIST).size(), 0u) << "two types: the class choice";
    EXPECT_EQ(Trimmed(p.name), "");
  }
}

TEST_F(ProfileBlock, RolledSectionsGetTheirSecondRadiiByType) {
  struct Case {
    int type;
    double r_2o, r_2u;
  };
  for (Case c : {Case{15, 0, 0}, Case{0, 0, 0}, Case{4, 5, 5}, Case{3, 5, 5}}) {
    SCOPED_TRACE(c.type);
    const int allowed[] = {c.type, -1};
    ProfileRecord p = Parametrised(c.type);
    Build_Profile(&p, allowed);
    EXPECT_DOUBLE_EQ(p.r_2o, c.r_2o);
    EXPECT_DOUBLE_EQ(p.r_2u, c.r_2u);
    if (c.type == 4) {
      EXPECT_DOUBLE_EQ(p.r_u, p.r_o);
    }
  }
}

TEST_F(ProfileBlock, OneTypeAllowedShowsNoClassChoiceButThePaleGreenHeader) {
  const int allowed[] = {11, -1};
  ProfileRecord p = Parametrised(4);
  Build_Profile(&p, allowed);
  EXPECT_EQ(p.type, 11);
  EXPECT_EQ(Nodes(view, VIEW_CHOICE_LIST).size(), 0u);
  std::vector<ViewNode*> boxes = Nodes(view, VIEW_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->colour, g_screen_style.green_soft);
  int y0 = kY + 40, header = y0 - (22 - 14);
  EXPECT_EQ(boxes[0]->x0, kX + 20);
  EXPECT_EQ(boxes[0]->y0, header - 8);
  ViewNode* title = Text(view, "T-Profil");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x0, kX + 25);
  EXPECT_EQ(title->y0, header);
  EXPECT_EQ(Field_Of(view, &p.h)->y0, header + 18);
}

TEST_F(ProfileBlock, BesideTheOptionsThePictureStartsALineAboveTheBlock) {
  const int allowed[] = {0, -1};
  ProfileRecord p = Library("IPE300");
  Build_Profile(&p, allowed, 0, 1);
  std::vector<ViewNode*> pictures = Nodes(view, VIEW_PICTURE);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->y0, kY - 22);
  EXPECT_EQ(pictures[0]->x0, kX + 220);
  ViewNode* name = Text(view, "Profilname");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->y0, kY + 44);
  EXPECT_EQ(Node_Bound_To(view, VIEW_TEXT_FIELD, p.name)->x0, kX + 80);
  EXPECT_EQ(p.type, PROFILE_I);
  EXPECT_NEAR(p.h, 300, 1e-9);
  EXPECT_EQ(Nodes(view, VIEW_BITMAP_BUTTON).at(0)->x0, kX + 200 + 80);
}

TEST_F(ProfileBlock, ANameReadThatFitsNoAllowedTypeIsReportedOnceAndKept) {
  const int allowed[] = {3, -1};
  ProfileRecord p = Library("HE 240B");
  for (int i = 0; i < 3; ++i) Build_Profile(&p, allowed);
  EXPECT_EQ(Count_Log(kLibraryMessage), 1);
  EXPECT_EQ(Count_Log("MSG  'L' "), 1);
  EXPECT_EQ(Trimmed(p.name), "HE240B") << "kept as read, its blanks removed";
}

TEST_F(ProfileBlock, ANameTypedThatFitsNoAllowedTypeIsUndone) {
  const int allowed[] = {4, 5, -1};
  ProfileRecord p = Library("IPE300");
  Build_Profile(&p, allowed);
  ASSERT_NEAR(p.h, 300, 1e-9);
  double area = p.A;
  for (const char* typed : {"XYZ 999", "L 100 X 10"}) {
    SCOPED_TRACE(typed);
    Platform_Log_Clear();
    std::snprintf(p.name, sizeof p.name, "%s", typed);
    Build_Profile(&p, allowed);
    Build_Profile(&p, allowed);
    EXPECT_EQ(Count_Log(kLibraryMessage), 1);
    EXPECT_EQ(Trimmed(p.name), "IPE300");
    EXPECT_NEAR(p.h, 300, 1e-9);
    EXPECT_DOUBLE_EQ(p.A, area);
  }
}

TEST_F(ProfileBlock, AClassChosenThatIsNotAllowedGoesBackOneReadBecomesTheFirstAllowed) {
  const int allowed[] = {4, 11, -1};
  ProfileRecord p = Parametrised(11);
  Build_Profile(&p, allowed);
  EXPECT_EQ(Count_Log(kClassMessage), 0);
  p.type = 3;  // chosen from the list
  Build_Profile(&p, allowed);
  EXPECT_EQ(p.type, 11);
  EXPECT_EQ(Count_Log(kClassMessage), 1);
  Build_Profile(&p, allowed);
  EXPECT_EQ(Count_Log(kClassMessage), 1);
  ProfileRecord read = Parametrised(8);
  Build_Profile(&read, allowed);
  EXPECT_EQ(read.type, 4);
  EXPECT_EQ(Count_Log(kClassMessage), 2);
}

TEST_F(ProfileBlock, TheMessageNamesTheAllowedTypesWithinItsLine) {
  const int any[] = {0, -1};
  Sheet_Profile_Type_Message(1, any, 0, "Träger rechts");
  EXPECT_EQ(Count_Log("MSG Träger rechts"), 1);
  for (const char* l : {" 'Flachstahl' ", " 'Rundstahl' ", " 'Hohlkasten' ", " 'Trapezprofil' "})
    EXPECT_EQ(Count_Log(std::string("MSG ") + l), 1) << l;
  EXPECT_EQ(Count_Log("MSG  'I'  'H'  'D'  'S'  'W'  'L'  'U'  'C'  'T'  'I/2'  'Kreisrohr'  'Rechteckrohr'  'Z' "),
            1);
  EXPECT_EQ(g_profile_message_shown, 1);
  // Eighteen entries 0: the codes that do not fit the line are left off.
  int many[19];
  for (int& t : many) t = 0;
  many[18] = -1;
  Platform_Log_Clear();
  Sheet_Profile_Type_Message(18, many, 1, nullptr);
  const std::string& code = Platform_Log_Lines().back();
  EXPECT_LE(code.size(), 4 + 199u);
  EXPECT_EQ(code.rfind("MSG  'I'  'H' ", 0), 0u);
}

TEST_F(ProfileBlock, TheCallersListIsNeverWritten) {
  int allowed[] = {0, -1};
  ProfileRecord p = Library("HE240B");
  Build_Profile(&p, allowed);
  EXPECT_EQ(allowed[0], 0);
  EXPECT_EQ(p.type, PROFILE_H);
}

TEST_F(ProfileBlock, AToolRequestWithoutAnAnswerKeepsTheNameAndChecksIt) {
  const int allowed[] = {4, 5, -1};
  ProfileRecord p = Library("IPE300");
  Build_Profile(&p, allowed);
  ViewNode* button = Nodes(view, VIEW_BITMAP_BUTTON).at(0);
  *button->target = 1;  // the click
  g_profile_message_shown = 1;
  Build_Profile(&p, allowed);
  EXPECT_EQ(g_profile_message_shown, 0) << "served: the message may show again";
  EXPECT_EQ(Trimmed(p.name), "IPE300");
  EXPECT_EQ(*Nodes(view, VIEW_BITMAP_BUTTON).at(0)->target, 0);
  EXPECT_EQ(Count_Log(kLibraryMessage), 0);
}

// The tool stand-in under EXEC: the older tool "PROFILE", which answers from
// the profile file of the build, or the newer "Qdbtool", whose catalogue
// this installation does not have, but to which the block hands the name and
// the filter.
enum class Tool { none, older, newer };

class ProfileTool : public ProfileBlock {
 protected:
  void SetUp() override {
    ProfileBlock::SetUp();
    Restart();
  }
  void TearDown() override {
    Restart();
    ProfileBlock::TearDown();
  }
  void Restart() {
    Profile_Manager_Reset();
    Profile_Library_Reset();
    Sheet_Restart_Profile_Blocks();
  }
  void Install(Tool t) {
    std::filesystem::remove_all(dir_ / "exec");
    std::filesystem::create_directories(dir_ / "exec");
    if (t == Tool::older) {
      ASSERT_TRUE(Put_Tool_Standin(dir_ / "exec/PROFILE"));
    }
    if (t == Tool::newer) {
      ASSERT_TRUE(Put_Tool_Standin(dir_ / "exec/Qdbtool.exe"));
      ASSERT_TRUE(Put_Tool_Standin(dir_ / "exec/Qdbtool"));
    }
  }
  // A click on "Sektorbank aufrufen" and the build of the page after it.
  void Press_Tool_Button(ProfileRecord* p, const int* allowed) {
    const ViewNode* b = Nodes(view, VIEW_BITMAP_BUTTON).at(0);
    Click((b->x0 + b->x1) / 2, (b->y0 + b->y1) / 2);
    ASSERT_EQ(*b->target, 1) << "the click did not reach the button";
    Build_Profile(p, allowed);
  }
  std::vector<std::string> Tool_Arguments() {
    std::vector<std::string> lines = Lines_Of(Read_Whole_File(dir_ / "argv.txt"));
    if (!lines.empty()) lines.erase(lines.begin());  // the program's path
    return lines;
  }
  TestFolder dir_{"profile_tool"};
  ScopedEnv exec_{"EXEC", dir_ / "exec"}, temp_{"TEMP", dir_.path}, argv_{"STANDIN_ARGV", dir_ / "argv.txt"};
};

TEST_F(ProfileTool, TheButtonRunsTheToolAndItsAnswerBecomesTheProfile) {
  struct Case {
    const char* what;
    Tool tool;
    const char* answer;  // null: the user closed the tool without a choice
    std::vector<int> allowed;
    const char* name;  // the record's name afterwards
    double h;          // and its height
    int library_messages;
    int not_installed_messages;
  };
  const Case cases[] = {
      {"an answer of an allowed type", Tool::older, "IPE400", {4, 5, -1}, "IPE400", 400.0, 0, 0},
      {"an answer of a type the caller does not accept", Tool::older, "L100X10", {4, 5, -1}, "IPE300", 300.0, 1, 0},
      {"an answer the library does not know", Tool::older, "XY999", {4, 5, -1}, "IPE300", 300.0, 1, 0},
      {"no answer: the name looked up before stays", Tool::older, nullptr, {4, 5, -1}, "IPE300", 300.0, 0, 0},
      {"no tool: it is reported as not installed", Tool::none, nullptr, {4, 5, -1}, "IPE300", 300.0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Install(c.tool);
    std::filesystem::remove(dir_ / "argv.txt");
    ScopedEnv answer("STANDIN_ANSWER", c.answer ? (std::string(c.answer) + "\n").c_str() : nullptr);
    Platform_Log_Clear();
    Restart();
    ProfileRecord p = Library("IPE300");
    Build_Profile(&p, c.allowed.data());
    Press_Tool_Button(&p, c.allowed.data());
    EXPECT_EQ(Trimmed(p.name), c.name);
    EXPECT_DOUBLE_EQ(p.h, c.h);
    EXPECT_EQ(Count_Log(kLibraryMessage), c.library_messages);
    EXPECT_EQ(Count_Log("MSG Installationsproblem"), c.not_installed_messages);
    if (c.tool == Tool::older) {
      EXPECT_EQ(Tool_Arguments(), std::vector<std::string>{"TRANSFER"});
    }
    EXPECT_EQ(*Nodes(view, VIEW_BITMAP_BUTTON).at(0)->target, 0) << "the request is served once";
    EXPECT_FALSE(File_Exists(dir_ / "PROFIL")) << "the answer file is read and removed";
    if (c.h == 400.0) {
      EXPECT_EQ(Platform_Write_Png(Picture_Path("profile_tool_answer.png").c_str()), 0);
    }
  }
}

TEST_F(ProfileTool, TheNewerToolGetsTheNameAndTheFilterOfTheAllowedTypes) {
  Install(Tool::newer);
  Restart();
  const int allowed[] = {4, 5, 11, -1};
  ProfileRecord p = Library("IPE300");
  Build_Profile(&p, allowed);
  EXPECT_EQ(p.library_available, 1);
  Press_Tool_Button(&p, allowed);
  EXPECT_EQ(Tool_Arguments(), (std::vector<std::string>{"TRANSFER", "DEFAULT=IPE300", "FILTER=DT"}));
}

TEST_F(ProfileBlock, SlotNumbersBeyondTheArraysBuild) {
  const int allowed[] = {4, -1};
  ProfileRecord p = Parametrised(4);
  Build([&](int v, int* y) {
    Sheet_Set_Profile_Block_Slot(12);
    Sheet_Set_Grade_Block_Slot(30);
    Sheet_Profile_Block(&p, v, kX, y, 22, 18, 400, 1, allowed, PROFILE_BLOCK_GRADE, 0, 0, 0, 0, nullptr);
  });
  EXPECT_EQ(g_profile_block_slot, 13);
  EXPECT_EQ(g_grade_block_slot, 31);
  EXPECT_NE(Text(view, "Stahlsorte"), nullptr);
}

}  // namespace
