// The exchange with the cross-section program: the input file of the build-up
// (read back by the build-up's reader), the exchange file read and written,
// the program start against the stand-in program, and the edit of a
// member's imported section.

#include "sections/xexchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../tool_standin.h"
#include "core/memory.h"
#include "platform/platform_test.h"
#include "xsmodel_fixture.h"

namespace {

// Matches whole log lines only, so callers must pass the "MSG " prefix and any leading blanks
// exactly as logged; part of a message does not count.
bool Logged(const std::string& line) {
  const auto& log = Platform_Log_Lines();
  return std::find(log.begin(), log.end(), line) != log.end();
}

class Exchange : public xstest::SectionModelTest {
 protected:
  void SetUp() override {
    xstest::SectionModelTest::SetUp();
    setenv("STANDIN_ARGV", (root_ + "/argv.txt").c_str(), 1);
    unsetenv("STANDIN_EXCHANGE");
    // The plain writer takes a section's name from this variable when the model has none; a value
    // from the surrounding shell would replace the expected "XImport".
    unsetenv("JOINTCALC_CUROB_BASIC");
  }
  void TearDown() override {
    // The log is printed for failed tests only, since a missing message is easiest to find by
    // seeing the lines that did come.
    if (HasFailure())
      for (const std::string& l : Platform_Log_Lines()) std::printf("log: %s\n", l.c_str());
    unsetenv("STANDIN_ARGV");
    unsetenv("STANDIN_EXCHANGE");
    xstest::SectionModelTest::TearDown();
  }
  // Puts a section straight into the list, without the exchange file. No reference is taken, so a
  // test that needs the section to survive Ximport_Save_And_Write_Input has to add one. Returns
  // null after recording a failure when no section can be made.
  static ImportedSection* Make(const char* name, const std::string& text, int type = XIMPORT_THIN_WALLED) {
    ImportedSection* s = Ximport_New_Section();
    EXPECT_NE(s, nullptr);
    if (!s) return nullptr;
    s->type = type;
    // Names have a fixed width of 24: "A" is padded with 23 blanks and a longer name is cut, which
    // is why the expected names below carry trailing blanks.
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    s->text = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "test", text.size() + 1));
    std::memcpy(s->text, text.c_str(), text.size() + 1);
    // The length includes the terminating NUL, so it is one more than the text's size; the tests
    // of the reader expect the same.
    s->length = static_cast<int>(text.size()) + 1;
    return s;
  }
  // The program and its modeller under EXEC.
  void Program() {
    ASSERT_TRUE(Put_Tool_Standin(exec_ + "/7R-XSEK/X"));
    // An empty file is enough. Input files written after Program() have 1 as the second number of
    // a section's head line, those written without it have 0.
    Write_Whole_File(exec_ + "/7R-XSEK/Korbisal.exe", "");
  }
  std::string Input() const { return Read_Whole_File(root_ + "/XSEK.EIN"); }
  std::string Exchange_File() const { return root_ + "/XPRT.TMP"; }
  static std::string Text(const ImportedSection* s) { return s && s->text ? s->text : ""; }
  // Builds the imported section at position k from the input file.
  int Build(int position = 1) {
    // The file may fail to open, in which case null is handed on to the build; it is therefore
    // closed below only if it was opened.
    FILE* f = Ximport_Open_Input_File("r");
    SectionModelInput in = {5, 0, XSMODEL_IMPORTED, 0};
    char tag[XSMODEL_TAG_SIZE];
    // The number in the tag picks the block of the input file: position 1 gives "#Q000001" after
    // four blanks, the heading the writer puts over the first section.
    std::snprintf(tag, sizeof tag, "    #Q%06d", position);
    SectionModelDims d = {};
    Xsmodel_Invalidate();
    const int r = Xsmodel_Build_And_Evaluate(nullptr, &in, tag, &d, 1, f, nullptr);
    if (f) std::fclose(f);
    return r;
  }
};

// The same three nodes and two lines twice: kNodes as the text of a section, kHead as the input
// file must show them, with six decimals and a closing slash. A change to one needs the matching
// change to the other. The leading newline belongs to the text and is compared as well.
const std::string kNodes = "\nNODES 3\n1 0 0\n2 10 0\n3 10 20\nLINES 2\n1 1 2 1\n2 2 3 0.8\n";
const std::string kHead = " 3 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n 3 10.000000 20.000000 /\n"
                          " 2 /\n 1 1 2 1.000000 /\n 2 2 3 0.800000 /\n";

// The first number of the values line is a sum of bits for the values present. The case with one
// value gives 4, with two 4 + 8 = 12, and with all ten 4 + 8 + 32 = 44, where 32 covers the last
// six; the third and fourth values are not passed on. A value counts only if the level in the
// block reaches it and the number is really there, so level 10 with three numbers still gives 12.
TEST_F(Exchange, TheValuesLineOfTheInputFile) {
  Program();  // the modeller switch is 1
  struct Case {
    const char* fem;  // the FEMVALUES block, or none
    const char* values_line;
  } cases[] = {
      {"FEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n",
       " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /\n"},
      {"FEMVALUES\n3 1 2 3 4 5 6 7 8 9 10\n",  // all ten, but the level too low for the shear centre
       " 12 1.000000 2.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
      {"FEMVALUES\n10 1 2 3\n", " 12 1.000000 2.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
      {"FEMVALUES\n1 7.5\n", " 4 7.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
      {"FEMVALUES\n5\n", " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
      {nullptr, " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
  };
  for (const Case& c : cases) {
    // Emptying the list makes the next section number 1 again, which the expected "#Q000001"
    // relies on.
    Ximport_Clear();
    Make("A", kNodes + (c.fem ? c.fem : ""));
    ASSERT_EQ(Ximport_Write_Input_File(), 1);
    // No "NEWLINES" block: " -1" for the details, and the values line all the same.
    EXPECT_EQ(Input(), "\n#Q000001\n 1 1 /\n 'A                       ' /\n" + kHead + " -1\n" + c.values_line)
        << (c.fem ? c.fem : "(none)");
  }
}

// Each section gets its numbered block even when its text lacks what is needed: the head is
// written and " -1" stands for the missing part. The numbers therefore stay in step with the
// positions in the list, by which the build looks a section up. Lines without nodes are left out,
// while nodes without lines are written.
TEST_F(Exchange, TheInputFileOfEveryKindOfSection) {
  // Without the modeller: nodes and lines only.
  Make("A", kNodes + "FEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n");
  Make("NoNodes", "\nLINES 1\n1 1 2 1\n");
  Make("NoLines", "\nNODES 1\n1 0 0\n");
  Make("Thick", "\nPOLYS 1\n3\n1 0 0 0\n2 4 0 0\n3 0 4 0\n3\n4 1 1 0\n5 2 1 0\n6 1 2 0\n", XIMPORT_THICK_WALLED);
  Make("NoPolys", "\nVALUES\n.A__ 1\n", XIMPORT_THICK_WALLED);
  ASSERT_EQ(Ximport_Write_Input_File(), 1);
  EXPECT_EQ(Input(), "\n#Q000001\n 1 0 /\n 'A                       ' /\n" + kHead +
                         "\n#Q000002\n 1 0 /\n 'NoNodes                 ' /\n -1\n"
                         "\n#Q000003\n 1 0 /\n 'NoLines                 ' /\n 1 /\n 1 0.000000 0.000000 /\n -1\n"
                         // The count 1 names the polygons after the first: two are written.
                         "\n#Q000004\n 2 0 /\n 'Thick                   ' /\n 1 /\n"
                         " 3 /\n 1 0.000000 0.000000 0.000000 /\n 2 4.000000 0.000000 0.000000 /\n"
                         " 3 0.000000 4.000000 0.000000 /\n"
                         " 3 /\n 4 1.000000 1.000000 0.000000 /\n 5 2.000000 1.000000 0.000000 /\n"
                         " 6 1.000000 2.000000 0.000000 /\n"
                         "\n#Q000005\n 2 0 /\n 'NoPolys                 ' /\n -1\n");
  // No imported section: an empty file, replacing the old one.
  Ximport_Clear();
  ASSERT_EQ(Ximport_Write_Input_File(), 1);
  EXPECT_EQ(Input(), "");
}

TEST_F(Exchange, TheInputFileReadsBackIntoTheSameModel) {
  // The modeller switch has to be 1 here: without it the writer puts out nodes and lines only, and
  // neither the details nor the two constants would reach the reader.
  Program();
  Ximport_Enable();
  g_dwqb_plastic_enabled = 0;
  // A square tube 10 x 10, wall 1 and one wall 2, with the program's torsion and warping constants.
  Make("Box", "\nNODES 4\n1 0 0\n2 10 0\n3 10 10\n4 0 10\nLINES 4\n11 1 2 1\n12 2 3 1\n13 3 4 1\n14 4 1 2\n"
              "NEWLINES\n11 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n12 2 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
              "13 3 4 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n14 4 1 0 0 2 2 0 0 0 0 0 0 1 0 0 0\n -1\n"
              "FEMVALUES\n2 812.5 1250\n");
  ASSERT_EQ(Ximport_Write_Input_File(), 1);
  ASSERT_EQ(Build(), 0);
  const DwqbSectionBlock& b = g_dwqb_section;
  ASSERT_EQ(b.node_count, 4);
  ASSERT_EQ(b.line_count, 4);
  const double y[4] = {0, 10, 10, 0}, z[4] = {0, 0, 10, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b.node_id[i], i + 1);
    EXPECT_FLOAT_EQ(float(b.node_y[i]), float(y[i]));
    EXPECT_FLOAT_EQ(float(b.node_z[i]), float(z[i]));
    EXPECT_EQ(b.line_id[i], 11 + i);
  }
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(14)->t_mean, 2.0);  // from the details
  EXPECT_TRUE(b.options & DWQB_OPT_PRESET_TORSION);
  EXPECT_TRUE(b.options & DWQB_OPT_PRESET_WARPING);
  // The two numbers of FEMVALUES come back as values 8 and 29, in that order, and the preset bits
  // above mark them as given.
  EXPECT_NEAR(V(8), 812.5, 1e-9);
  EXPECT_NEAR(V(29), 1250, 1e-9);
}

// The writer states the number of entries it could read, not the number the text claims:
// 1000000000 nodes become 3 and 3 lines become 1. The count in the input file thus agrees with the
// lines that follow it.
TEST_F(Exchange, DamagedBlocksWriteWhatIsThere) {
  // A count of 10^9 over three node lines; a cut line block.
  Make("Big", "\nNODES 1000000000\n1 0 0\n2 10 0\n3 10 20\nLINES 3\n1 1 2 1\n");
  ASSERT_EQ(Ximport_Write_Input_File(), 1);
  EXPECT_EQ(Input(), "\n#Q000001\n 1 0 /\n 'Big                     ' /\n 3 /\n 1 0.000000 0.000000 /\n"
                     " 2 10.000000 0.000000 /\n 3 10.000000 20.000000 /\n 1 /\n 1 1 2 1.000000 /\n");
  // The result is not tested, because only the model that was read in matters here.
  Build();  // the reader takes what was written
  EXPECT_EQ(g_dwqb_section.node_count, 3);
  EXPECT_EQ(g_dwqb_section.line_count, 1);
}

TEST_F(Exchange, AnInputFileThatCannotBeWrittenKeepsTheOldOne) {
  Write_Whole_File(root_ + "/XSEK.EIN", "old");
  Make("A", kNodes);
  std::filesystem::create_directories(root_ + "/sub");
  Ximport_Set_Input_Name("sub");  // a folder stands there: no file can be made
  EXPECT_EQ(Ximport_Write_Input_File(), 0);
  EXPECT_TRUE(Logged("MSG Dateieröffnungsfehler:"));
  EXPECT_TRUE(Logged("MSG nicht erzeugt werden!"));
  Ximport_Set_Input_Name("XSEK.EIN");
  EXPECT_EQ(Input(), "old");
}

// A valid file has the OBJECT line, a line of three numbers, and a name of exactly 24 characters
// between the bytes AE and AF, the angle quotation marks of code page 850. Whatever follows AF
// becomes the section's text unchanged, and anything before OBJECT is skipped.
TEST_F(Exchange, ReadingTheExchangeFile) {
  ImportedSection* s = Make("Old", kNodes);
  const std::string name24 = "ABCDEFGHIJKLMNOPQRSTUVWX";
  struct Case {
    std::string file;
    int ok;
  } cases[] = {
      {"junk\n\nOBJECT\n1 1000 1001\n\xAE" + name24 + "\xAF" + kNodes, 1},
      {"\nOBJECT\n1 1000 1001\n\xAE" + name24.substr(1) + "\xAF" + kNodes, 0},  // 23 characters
      {"\nOBJECT\n1 1000 1001\n\xAE" + name24 + "Y\xAF" + kNodes, 0},          // 25
      {"\nOBJECT\n1 1000\n\xAE" + name24 + "\xAF" + kNodes, 0},
      {"\nOBJEKT\n1 1000 1001\n\xAE" + name24 + "\xAF" + kNodes, 0},
  };
  for (const Case& c : cases) {
    Write_Whole_File(Exchange_File(), c.file);
    EXPECT_EQ(Ximport_Read_Exchange_File(s), c.ok) << c.file;
    if (c.ok) {
      EXPECT_EQ(s->type, 1);
      EXPECT_EQ(std::string(s->name), name24);
      EXPECT_EQ(Text(s), kNodes);
      EXPECT_EQ(s->length, int(kNodes.size()) + 1);
    } else {
      // A refused file leaves the section empty and not as it was: the first case has filled this
      // same section. Callers that want to keep the old contents must hold them elsewhere.
      EXPECT_EQ(s->type, 0);
      EXPECT_EQ(std::string(s->name), "");
      EXPECT_EQ(s->text, nullptr);
      EXPECT_EQ(s->length, 0);
    }
  }
  std::remove(Exchange_File().c_str());
  EXPECT_EQ(Ximport_Read_Exchange_File(s), 0);
}

// ---------------------------------------------------------------------------
// The program

TEST_F(Exchange, TheProgramRewritesTheSection) {
  Program();
  Ximport_Enable();
  const std::string answer = root_ + "/answer.txt";
  const std::string body = "\nNODES 2\n1 0 0\n2 0 30\nLINES 1\n1 1 2 1.2\nVALUES\n.A__ 36\n";
  Write_Whole_File(answer, "\nOBJECT\n1 1000 1001\n\xAE" "Steg 300 x 12           " "\xAF" + body);
  setenv("STANDIN_EXCHANGE", answer.c_str(), 1);
  ImportedSection* s = Make("Alt", kNodes);
  ImportedSection* got = Ximport_Run_Section_Program(1, s);
  EXPECT_EQ(got, s);
  EXPECT_EQ(std::string(s->name), "Steg 300 x 12           ");
  EXPECT_EQ(Text(s), body);
  double a = 0;
  EXPECT_EQ(Ximport_Value(s, ".A__", &a), 1);
  EXPECT_EQ(a, 36);
  // Started with program, mode, exchange file, caller and the modeller switch.
  EXPECT_EQ(Read_Whole_File(root_ + "/argv.txt"),
            exec_ + "/7R-XSEK/X.EXE\n1\n" + Exchange_File() + "\n7R-TRGW\n1\n");
  EXPECT_TRUE(Logged("MSG     Warte auf"));
  EXPECT_TRUE(Logged("MSG (shown)"));
  EXPECT_TRUE(Logged("MSG (closed)"));
  // No section given: a new listed one.
  const int before = Ximport_Count();
  // With no section given the answer becomes a new entry of the list, so the count rises by one.
  ImportedSection* fresh = Ximport_Run_Section_Program(1, nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Ximport_Count(), before + 1);
  EXPECT_EQ(Text(fresh), body);
}

// An untouched exchange file and a deleted one both give the section back unchanged, with type,
// name, text and length as before. The deleted file counts as a cancelled edit, so without a
// section to return the result is null.
TEST_F(Exchange, WhatTheProgramLeavesAloneStaysAsItWas) {
  Program();
  const std::string text = kNodes + "VALUES\n.A__ 25.5\n";
  for (const char* what : {"keep", "delete"}) {
    Ximport_Clear();
    setenv("STANDIN_EXCHANGE", what, 1);
    ImportedSection* s = Make("Gleich", text);
    EXPECT_EQ(Ximport_Run_Section_Program(1, s), s) << what;
    EXPECT_EQ(s->type, XIMPORT_THIN_WALLED);
    EXPECT_EQ(std::string(s->name), "Gleich                  ");
    EXPECT_EQ(Text(s), text);
    EXPECT_EQ(s->length, int(text.size()) + 1);
    EXPECT_EQ(Ximport_Count(), 1);
  }
  // The file handed over is a whole exchange file.
  setenv("STANDIN_EXCHANGE", "keep", 1);
  ImportedSection* s = Make("Gleich", text);
  Ximport_Run_Section_Program(1, s);
  EXPECT_EQ(Read_Whole_File(Exchange_File()),
            "\nOBJECT\n1 1000 1001\n\xAE" "Gleich                  " "\xAF" + text);
  // Cancelled without a section: nothing.
  setenv("STANDIN_EXCHANGE", "delete", 1);
  EXPECT_EQ(Ximport_Run_Section_Program(1, nullptr), nullptr);
}

// The name "short" has 5 characters where 24 are required, so the reader refuses the answer. As
// the reader empties the section it fails on, the run has to bring the old contents through by
// itself.
TEST_F(Exchange, ADamagedAnswerIsRefusedAndTheSectionKept) {
  Program();
  const std::string answer = root_ + "/answer.txt";
  Write_Whole_File(answer, "\nOBJECT\n1 1000 1001\n\xAE" "short" "\xAF" "\nNODES 1\n");
  setenv("STANDIN_EXCHANGE", answer.c_str(), 1);
  ImportedSection* s = Make("Bleibt", kNodes);
  EXPECT_EQ(Ximport_Run_Section_Program(1, s), s);
  EXPECT_EQ(std::string(s->name), "Bleibt                  ");
  EXPECT_EQ(Text(s), kNodes);
  EXPECT_TRUE(Logged("MSG Die Austauschdatei von 7R-XSEK"));
  EXPECT_EQ(Ximport_Run_Section_Program(1, nullptr), nullptr);
  // The refused run without a section must not leave an empty entry behind in the list.
  EXPECT_EQ(Ximport_Count(), 1);
}

// Two failures with different results: a program that is not there gives null even though a
// section was passed in, while one that is there but does not start gives that section back.
// Neither changes the section's text.
TEST_F(Exchange, WithoutTheProgram) {
  ImportedSection* s = Make("A", kNodes);
  EXPECT_EQ(Ximport_Run_Section_Program(1, s), nullptr);
  EXPECT_TRUE(Logged("MSG INSTALLATIONSFEHLER ?"));
  EXPECT_TRUE(Logged("MSG ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"));
  EXPECT_TRUE(Logged("MSG Das Programm 7R-XSEK"));
  EXPECT_TRUE(Logged("MSG ist nicht verfügbar."));
  // Guards the encoding of the literals: kept as UTF-8 this character would take three bytes, and
  // the frame line compared above would no longer be the one logged.
  EXPECT_EQ(std::string("▀").size(), 1u);  // one byte of code page 850 (0xDF)
  EXPECT_EQ(Text(s), kNodes);
  // There but not executable: the start fails, the section comes back as it was.
  Platform_Log_Clear();
  std::filesystem::create_directories(exec_ + "/7R-XSEK");
  Write_Whole_File(exec_ + "/7R-XSEK/X.EXE", "");
  EXPECT_EQ(Ximport_Run_Section_Program(1, s), s);
  // The log was cleared before the second attempt, so this message cannot be left over from the
  // first.
  EXPECT_TRUE(Logged("MSG INSTALLATIONSFEHLER ?"));
  EXPECT_EQ(Text(s), kNodes);
}

// The edit works on a copy, and the count of 1 after each step shows that exactly one of the two
// sections survives: the old one if nothing changed, the new one otherwise. The edit also writes
// the input file itself, as the test never asks for it and still finds the current name there.
TEST_F(Exchange, EditingTheImportedSectionOfADescriptor) {
  Program();
  SectionDescriptor d = {};
  d.type = SECDESC_IMPORTED;
  d.imported = Ximport_Add_Reference(Make("Alt", kNodes), 1);
  ImportedSection* old = d.imported;
  // Given back identical: the same section, its reference kept, the copy gone.
  setenv("STANDIN_EXCHANGE", "keep", 1);
  EXPECT_EQ(Section_Desc_Edit_Imported(&d), 1);
  EXPECT_EQ(d.imported, old);
  EXPECT_EQ(old->refs, 1);
  EXPECT_EQ(Ximport_Count(), 1);
  EXPECT_NE(Input().find("'Alt                     '"), std::string::npos);
  // Changed: the reference moves to the new section, the old one is dropped.
  const std::string answer = root_ + "/answer.txt";
  Write_Whole_File(answer, "\nOBJECT\n1 1000 1001\n\xAE" "Neu                     " "\xAF" + kNodes);
  setenv("STANDIN_EXCHANGE", answer.c_str(), 1);
  // From here on the old section is gone from the list, so the pointer to it is not used again;
  // the new section is recognised by its name.
  EXPECT_EQ(Section_Desc_Edit_Imported(&d), 1);
  ASSERT_NE(d.imported, nullptr);
  EXPECT_EQ(std::string(d.imported->name), "Neu                     ");
  EXPECT_EQ(d.imported->refs, 1);
  EXPECT_EQ(Ximport_Count(), 1);
  EXPECT_EQ(Ximport_Section_At(1), d.imported);
  EXPECT_NE(Input().find("'Neu                     '"), std::string::npos);
  SectionDescriptor other = {};
  other.type = 1;
  EXPECT_EQ(Section_Desc_Edit_Imported(&other), 0);
  EXPECT_EQ(Section_Desc_Edit_Imported(nullptr), 0);
  // Gives back the reference that the descriptor took over.
  Ximport_Add_Reference(d.imported, -1);
}

// Saving this way drops sections that no one refers to: "Loose" was made without a reference and
// is missing from both the list and the input file.
TEST_F(Exchange, ReloadAndSaveWriteTheInputFile) {
  ImportedSection* kept = Ximport_Add_Reference(Make("Kept", kNodes), 1);
  Make("Loose", kNodes);
  Ximport_Save_And_Write_Input();
  EXPECT_EQ(Ximport_Count(), 1);
  EXPECT_EQ(Ximport_Section_At(1), kept);
  EXPECT_NE(Input().find("'Kept"), std::string::npos);
  EXPECT_EQ(Input().find("'Loose"), std::string::npos);
  // With the list emptied and the input file removed, what is found after the reload can only come
  // from the saved sections.
  Ximport_Clear();
  std::remove((root_ + "/XSEK.EIN").c_str());
  Ximport_Reload_And_Write_Input();
  EXPECT_EQ(Ximport_Count(), 1);
  EXPECT_NE(Input().find("'Kept"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The exchange writers

struct Model {
  // One entry per node: number, y, z. The numbers are held as doubles and turned into int by
  // Node_Of.
  std::vector<std::vector<double>> nodes;
  std::vector<XimportModelLine> lines;
};

// Access function through which the writers fetch the nodes, with the model passed as data. The
// index starts at 0, and a result of 0 means there is no such node, which makes a writer refuse
// the model.
int Node_Of(void* data, int i, int* id, double* y, double* z) {
  const auto* m = static_cast<const Model*>(data);
  if (i < 0 || i >= int(m->nodes.size())) return 0;
  *id = int(m->nodes[size_t(i)][0]), *y = m->nodes[size_t(i)][1], *z = m->nodes[size_t(i)][2];
  return 1;
}

int Line_Of(void* data, int j, XimportModelLine* l) {
  const auto* m = static_cast<const Model*>(data);
  if (j < 0 || j >= int(m->lines.size())) return 0;
  *l = m->lines[size_t(j)];
  return 1;
}

// The first line has two different thicknesses, 1.0 and 0.6, so a writer that mixes them up or
// averages them shows in the output.
const Model kAngle = {{{1, 0, 0}, {2, 10, 0}, {3, 10, 15}},
                      {{11, 1, 2, 1.0, 0.6, 0, 0, {0.5, 0, 0, 0}, 0, 90}, {12, 2, 3, 0.8, 0.8, 1.5, 1, {0, 0, 0.3, 0}, 45, 0}}};
const double kTen[10] = {2.5, 0.75, 0, 0, 1.25, -0.5, 3, 4, 5, 6};

TEST_F(Exchange, TheDetailedWriterWritesTheDataModel) {
  Model m = kAngle;
  XimportModel x = {"Winkel", 0, 3, 2, &m, Node_Of, Line_Of, 10, kTen};
  ImportedSection* s = Ximport_Write_Exchange_File_Detailed(&x);
  ASSERT_NE(s, nullptr);
  const std::string fixture = Read_Whole_File(std::string(JC_TEST_DIR) + "/xexchange_detailed.txt");
  ASSERT_FALSE(fixture.empty());
  EXPECT_EQ(Read_Whole_File(Exchange_File()), fixture);
  EXPECT_EQ(Ximport_Section_At(1), s);
  EXPECT_EQ(s->type, XIMPORT_THIN_WALLED);
  EXPECT_EQ(std::string(s->name), "Winkel                  ");
  // The section's text is the fixture from the byte after AF on, the same cut the reader makes.
  EXPECT_EQ(Text(s), fixture.substr(fixture.find('\xAF') + 1));
  // The table adapter fills the same file from plain records.
  const double nodes[3 * 6] = {1, 0, 0, 9, 9, 9, 2, 10, 0, 9, 9, 9, 3, 10, 15, 9, 9, 9};
  double lines[2 * 22] = {11, 1, 2, 1.0, 0.6, 0, 0, 0.5, 0, 0, 0, 0, 90};
  const double second[13] = {12, 2, 3, 0.8, 0.8, 1.5, 1, 0, 0, 0.3, 0, 45, 0};
  std::copy(second, second + 13, lines + 22);
  // Each pass fills the same word of both records, for example 13 and 35, as the second record
  // starts at word 22.
  for (int i = 13; i < 22; ++i) lines[i] = lines[22 + i] = 7;  // words not read
  XimportTableModel t = {"Winkel", 0, 3, 6, nodes, 2, 22, lines, 10, kTen};
  ASSERT_NE(Ximport_Write_Exchange_File_Table(&t), nullptr);
  EXPECT_EQ(Read_Whole_File(Exchange_File()), fixture);
  // Only the first 13 words of a line are read, yet a record shorter than 22 is refused; for nodes
  // the shortest is 6.
  t.line_words = 21;  // a shorter record: no model
  EXPECT_EQ(Ximport_Write_Exchange_File_Table(&t), nullptr);
  // The line length is set right again, so that the refusal below can come only from the node
  // records.
  t.line_words = 22, t.node_words = 5;
  EXPECT_EQ(Ximport_Write_Exchange_File_Table(&t), nullptr);
  EXPECT_EQ(Ximport_Count(), 2);
}

TEST_F(Exchange, ThePlainWriterAndItsNames) {
  Model m = kAngle;
  XimportModel x = {nullptr, 7, 3, 2, &m, Node_Of, Line_Of, 0, nullptr};
  ImportedSection* s = Ximport_Write_Exchange_File(&x);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Read_Whole_File(Exchange_File()), "\nOBJECT\n1 6 7\n\xAE" "XImport                 " "\xAF"
                                              "\nNODES 3\n1 0 0\n2 10 0\n3 10 15\nLINES 2\n11 1 2 1\n12 2 3 0.8\n");
  {
    ScopedEnv object("JOINTCALC_CUROB_BASIC", "Pos 12 Stuetze mit langem Namen");
    ImportedSection* named = Ximport_Write_Exchange_File(&x);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(std::string(named->name), "Pos 12 Stuetze mit lange");  // cut to 24
  }
  // Incomplete models.
  x.node_count = 4;  // one node more than the access function gives
  // Node_Of returns 0 for index 3, so the writer gives up and lists no section.
  EXPECT_EQ(Ximport_Write_Exchange_File(&x), nullptr);
  x.node_count = 3, x.line = nullptr;
  EXPECT_EQ(Ximport_Write_Exchange_File(&x), nullptr);
  EXPECT_EQ(Ximport_Write_Exchange_File(nullptr), nullptr);
  EXPECT_EQ(Ximport_Count(), 2);
}

}  // namespace

namespace {

// A NUL or another control byte in the 24-character name of an answer was
// kept and written into the position's conversion file, which then could not
// be read back: the section and every one after it were gone at the next
// start. The name is cleaned as it comes in, with a note, and reads back.
TEST_F(Exchange, ControlBytesOfAnImportedNameAreReplacedAndTheNameReadsBack) {
  Program();
  Ximport_Enable();
  const std::string answer = root_ + "/answer.txt";
  // The length 13 is given because the string would otherwise end at the NUL. The literal is split
  // since an escape takes in the digits after it: "\0300" would begin with the octal 030, and
  // "\x1b12" would be a single escape.
  const std::string name = std::string("Steg\0" "300\x01x\x1b" "12", 13) + std::string(11, ' ');
  ASSERT_EQ(name.size(), 24u);
  Write_Whole_File(answer, "\nOBJECT\n1 1000 1001\n\xAE" + name + "\xAF" + kNodes);
  setenv("STANDIN_EXCHANGE", answer.c_str(), 1);
  const int before = Ximport_Count();
  ImportedSection* got = Ximport_Run_Section_Program(1, nullptr);
  ASSERT_NE(got, nullptr);
  // Each control byte becomes one underscore, so the name keeps its 24 characters.
  EXPECT_EQ(std::string(got->name), "Steg_300_x_12" + std::string(11, ' '));
  EXPECT_TRUE(Logged("MSG Der Name des Querschnitts enthielt Steuerzeichen;"));
  // A second section after the cleaned one shows that the reading goes on past that name.
  Make("Danach", kNodes);
  Ximport_Save_Conversion_File(7);
  Ximport_Load_Conversion_File(7);
  // The count is the same as before saving, so loading replaces the list and does not add to it.
  // Unlike Ximport_Save_And_Write_Input, this save keeps sections without a reference.
  ASSERT_EQ(Ximport_Count(), before + 2);
  EXPECT_EQ(std::string(Ximport_Section_At(before + 1)->name), "Steg_300_x_12" + std::string(11, ' '));
  EXPECT_EQ(std::string(Ximport_Section_At(before + 2)->name), "Danach                  ");
}

}  // namespace
