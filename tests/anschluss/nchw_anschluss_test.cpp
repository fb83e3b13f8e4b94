// The calculation run as far as this version has it: the head of the
// printout (title by application and connection, standard and annex, the
// remarks) and the note that no check is made; never a value or a verdict.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../joint/joint_fixture.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_frame.h"
#include "core/codepage.h"
#include "core/memory.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

class CalculationRun : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
  }
  // The printout of one run on the record.
  static std::string Printout(JointData* j) {
    return nadtest::Written([&](FILE* f) {
      Nchw_Run_Calculation(j, f);
      Oli_End_Text_Block(f);
    });
  }
  JointData* Joint_Of(int app, int type, int right_side_kind) {
    Set_App(app);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    j->model.connection_type = type;
    j->model.side[0].side_kind = right_side_kind;
    return j;
  }
};

TEST_F(CalculationRun, TitleByApplicationAndConnection) {
  struct Case {
    int app, type, side_kind;
    const char* title;
  };
  const Case cases[] = {
      {161, JOINT_BEAM_SPLICE, SIDE_END_PLATE, "Biegestoß mit thermischer Trennschicht"},
      {161, JOINT_BEAM_COLUMN, SIDE_END_PLATE, "Biegestoß mit thermischer Trennschicht"},
      {153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, "Biegesteifer Trägeranschluss"},
      {153, JOINT_BEAM_SPLICE, SIDE_END_PLATE, "Biegesteifer Trägerstoß"},
      {165, JOINT_BEAM_SPLICE, SIDE_SPLICE_PLATES, "Biegesteifer Laschenstoß"},
      {154, JOINT_FRAME_CORNER, SIDE_END_PLATE, "Rahmenecke"},
      {154, JOINT_T_JOINT, SIDE_WELDED, "T-Verbindung"},
  };
  for (const Case& c : cases) {
    JointData* j = Joint_Of(c.app, c.type, c.side_kind);
    EXPECT_STREQ(Nchw_Printout_Title(j), c.title) << c.app << " " << c.type;
    std::string text = Printout(j);
    EXPECT_NE(text.find(std::string("\n ") + c.title + "  ╬SEN 1993-1-8 (EC 3, Anschlüsse, 04.25), NA: Deutschland\n"),
              std::string::npos)
        << c.app << " " << c.type << "\n" << text;
  }
}

// The head: layout flags, the standard of the position's edition, the
// annex in force; the remarks when there are any; then the note.
TEST_F(CalculationRun, HeadRemarksAndNote) {
  JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
  j->ec3_edition = 0;
  Nad_Activate_Set(NAD_NAME_STANDARD);
  std::string text = Printout(j);
  EXPECT_EQ(text.find("#OLI_FLAGS 896\n"), 0u) << text;
  EXPECT_NE(text.find("  ╬SEN 1993-1-8 (EC 3, Anschlüsse, 12.10), NA: EC-Standardparameter\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Vorbemerkungen"), std::string::npos);
  size_t note = text.find(std::string(NCHW_DESIGN_NOT_BUILT) + " !");
  EXPECT_NE(note, std::string::npos);
  ASSERT_GE(note, std::strlen(Verdict_Color_Violet()));
  EXPECT_EQ(text.compare(note - std::strlen(Verdict_Color_Violet()), std::strlen(Verdict_Color_Violet()), Verdict_Color_Violet()), 0);

  j->print_control.remarks = Mem_Strdup("test", __LINE__, "remarks", "Vorbemerkung zur Position");
  text = Printout(j);
  size_t head = text.find("NA: EC-Standardparameter\n");
  size_t remarks = text.find("╬HVorbemerkungen");
  ASSERT_NE(remarks, std::string::npos);
  EXPECT_LT(head, remarks);
  EXPECT_LT(text.find("Vorbemerkung zur Position"), text.find(NCHW_DESIGN_NOT_BUILT));
}

// Nothing of a check: no verdict, no utilisation; the input record and the
// data check come before the note; nothing at all without a document or a
// record.
TEST_F(CalculationRun, NoCheckIsPrinted) {
  JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
  std::string text = Printout(j);
  for (const char* mark : {Verdict_Ok_Mark(), Verdict_Not_Ok_Mark(), Verdict_Failure_Mark(), Verdict_Proof_Ok_Text(),
                           Verdict_Not_Assured_Text(), "Ausnutzung"})
    EXPECT_EQ(text.find(mark), std::string::npos) << mark;
  const size_t record = text.find("Eingabeprotokoll");
  ASSERT_NE(record, std::string::npos) << text;
  EXPECT_LT(record, text.find(NCHW_DESIGN_NOT_BUILT));
  // The run gives the caller one result block per combination and the
  // working copy blocks of its own.
  ASSERT_NE(j->results, nullptr);
  EXPECT_EQ(j->results_count, j->loads.count);
  EXPECT_NE(g_joint_work.results, j->results);
  std::string before = Written(j);
  Nchw_Run_Calculation(j, nullptr);
  Nchw_Run_Calculation(nullptr, nullptr);
  EXPECT_EQ(Written(j), before);
}

// Faulty input ends the run with the red input-error line instead of the
// note.
TEST_F(CalculationRun, FaultyInputEndsWithTheInputErrorLine) {
  JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
  j->model.side[0].end_plate.thickness = 0.0;  // no end plate
  std::string text = Printout(j);
  const size_t error = text.find("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!");
  ASSERT_NE(error, std::string::npos) << text;
  EXPECT_NE(text.find(std::string(Verdict_Color_Red()) + "Fehler in den Eingabedaten"), std::string::npos);
  EXPECT_EQ(text.find(NCHW_DESIGN_NOT_BUILT), std::string::npos) << text;
}

// The note goes to standard error at most once per program run.
TEST_F(CalculationRun, NoteOnStandardErrorAtMostOnce) {
  JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
  std::string err = root_ + "/stderr.txt";
  std::fflush(stderr);
  int kept = dup(STDERR_FILENO);
  int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(fd, STDERR_FILENO);
  close(fd);
  Printout(j);
  Nchw_Run_Calculation(j, nullptr);
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  std::string text = nadtest::Read_File(err);
  EXPECT_LE(text.size(), std::string("jointcalc: ").size() + Cp850_To_Utf8(NCHW_DESIGN_NOT_BUILT).size() + 1);
}

}  // namespace
