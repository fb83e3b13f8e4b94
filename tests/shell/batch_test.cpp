// The batch refresh ("-refresh"): the position read, its printout written,
// the temporary files removed, exit code 1; a missing input file computes the
// application's defaults; a damaged input file or a printout that cannot be
// written ends with a code of its own and leaves every file as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "anschluss/nchw_anschluss.h"
#include "core/codepage.h"
#include "joint/jointfields.h"
#include "oli/verdict.h"
#include "shell_fixture.h"

namespace {

using shelltest::Names_In;
using shelltest::Read_File;
using shelltest::RunResult;
using shelltest::Same;
using shelltest::Snapshot;
using shelltest::Write_File;

const std::vector<std::string> kRefresh = {"B001", "0", "1", "1", "-refresh"};

class BatchRefresh : public shelltest::ShellTest {
 protected:
  // The printout of a position that could not be designed: it says why
  // (a step not computed or the input error) and shows no result figure and
  // no positive verdict.
  static void Expect_No_Result(const std::string& oli) {
    EXPECT_TRUE(oli.find("Berechnung nicht durchgeführt") != std::string::npos ||
                oli.find("Fehler in den Eingabedaten") != std::string::npos)
        << oli;
    for (const char* text : {Verdict_Proof_Ok_Text(), "Maximale Ausnutzung", "M╬\\j,Rd", "S╬\\j,ini╬r ="})
      EXPECT_EQ(oli.find(text), std::string::npos) << text;
  }
};

TEST_F(BatchRefresh, ExampleWithInternalForceFile) {
  Install_Example();
  const std::string exp = "Schnittgrößen der Rahmenprogramme\n 1 2 3\n";
  Write_File(Pos("B001_01.EXP"), exp);
  shelltest::FolderState before = Snapshot(pos_);
  RunResult r = Run(kRefresh);
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Names_In(pos_), (std::vector<std::string>{"B001_01.EXP", "B001_01.INP", "B001_01.OLI", "B001_01.TXT"}));
  shelltest::FolderState after = Snapshot(pos_);
  for (const char* name : {"B001_01.EXP", "B001_01.INP", "B001_01.TXT"}) {
    EXPECT_EQ(after[name].bytes, before[name].bytes) << name;
    EXPECT_EQ(after[name].mtime_ns, before[name].mtime_ns) << name;
  }
  std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find("#CONTENTS\n POS. 1: Träger-Stützenanschluss IPE 300 an HEB 240\n"), std::string::npos);
  EXPECT_NE(oli.find("\n Biegesteifer Trägeranschluss  ╬SEN 1993-1-8 (EC 3, Anschlüsse, 04.25), NA: Deutschland\n"),
            std::string::npos)
      << oli;
  // The example is designed: every check it asks for is computed.
  EXPECT_EQ(oli.find("Berechnung nicht durchgeführt"), std::string::npos) << oli;
  EXPECT_NE(oli.find(Verdict_Proof_Ok_Text()), std::string::npos) << oli;
  EXPECT_NE(oli.find("Maximale Ausnutzung"), std::string::npos);
}

// A new position computes the defaults of its application, says so, and
// creates no input file. The defaults carry no loads: the resistances are
// computed and nothing is checked (1), the cover-plate splice included; the
// thermal layer cannot be assessed without loads and preload (7).
TEST_F(BatchRefresh, MissingInputFileGivesTheApplicationsDefaults) {
  struct Case {
    const char* app;
    const char* title;
    int code;
  };
  const Case cases[] = {{"153", "Biegesteifer Trägeranschluss", JC_EXIT_SAVED},
                        {"154", "Rahmenecke", JC_EXIT_SAVED},
                        {"161", "Biegestoß mit thermischer Trennschicht", JC_EXIT_NOT_DESIGNED},
                        {"165", "Biegesteifer Laschenstoß", JC_EXIT_SAVED}};
  for (const Case& c : cases) {
    std::filesystem::remove(Pos("B001_01.OLI"));
    RunResult r = Run(kRefresh, {{"JOINTCALC_APP", c.app}});
    EXPECT_EQ(r.code, c.code) << c.app << r.err;
    EXPECT_EQ(r.err, "jointcalc: " + pos_ + "/B001_01.INP" +
                         Cp850_To_Utf8(" fehlt - es werden die Voreinstellungen berechnet.\n"))
        << c.app;
    EXPECT_EQ(Names_In(pos_), std::vector<std::string>{"B001_01.OLI"}) << c.app;
    std::string oli = Read_File(Pos("B001_01.OLI"));
    EXPECT_NE(oli.find(std::string("\n ") + c.title + "  ╬SEN 1993-1-8"), std::string::npos) << c.app << oli;
    // Without a text file the head has neither number nor title.
    EXPECT_NE(oli.find("#CONTENTS\n\n"), std::string::npos) << c.app;
    if (c.code == JC_EXIT_NOT_DESIGNED) {
      Expect_No_Result(oli);
    } else {
      EXPECT_NE(oli.find("keine Belastung vorhanden"), std::string::npos) << c.app;
      EXPECT_EQ(oli.find("Maximale Ausnutzung"), std::string::npos) << c.app;
    }
  }
}

// A cover-plate splice with a loaded combination, saved and refreshed: the
// splice program keeps its forces in the second array (at the intersection
// of the axes), the run designs the plates and bolts from them, the net
// sections with their holes included, and the position counts as designed.
TEST_F(BatchRefresh, CoverPlateSpliceWithLoadsIsDesigned) {
  Set_App(165);
  Form_Names();
  Reset_Joint_Data(&g_joint);
  g_joint.model.connection_type = JOINT_BEAM_SPLICE;
  g_joint.model.side[0].side_kind = SIDE_SPLICE_PLATES;
  Load_Set_Alloc(&g_joint.loads, 1, LOADS_AT_AXES_INTERSECTION);
  LoadCaseEntry& e = g_joint.loads.at_axes_intersection[0];
  std::snprintf(e.name, sizeof e.name, "%s", "Grundkombination 1");
  e.values[1] = 120e6;
  e.values[2] = 50e3;
  ASSERT_EQ(Save_Position(0), 0);
  RunResult r = Run(kRefresh, {{"JOINTCALC_APP", "165"}});
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find("Maximale Ausnutzung"), std::string::npos) << oli;
  for (const char* text : {"keine Belastung vorhanden", "Querschnittsspannungen nicht ermittelbar",
                           "Berechnung nicht durchgeführt", "Fehler bei der Berechnung"})
    EXPECT_EQ(oli.find(text), std::string::npos) << text << "\n" << oli;
}

// A file without data (a first value below 0) keeps the reader's defaults
// without the line of a missing file.
TEST_F(BatchRefresh, FileWithoutDataKeepsTheReadersDefaults) {
  Write_File(Pos("B001_01.INP"), " -1\n");
  RunResult r = Run(kRefresh);
  EXPECT_EQ(r.code, JC_EXIT_SAVED);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Read_File(Pos("B001_01.INP")), " -1\n");
}

// Damaged input files made from the example: the read stops where the file
// is damaged; one line names file, line, field and reason; every file stays
// as it was and no temporary file is left.
class DamagedInput : public BatchRefresh {
 protected:
  void SetUp() override {
    BatchRefresh::SetUp();
    text_ = Read_File(shelltest::Example_File("B001_01.INP"));
    tokens_ = Tokens(text_);
    // The field of each token, as the reader names it.
    for (const JointFileToken& t : Joint_File_Fields(text_)) fields_.push_back(t.field);
    ASSERT_EQ(fields_.size(), tokens_.size());
  }
  // The first token of the field.
  size_t Token_Of(const std::string& field) {
    for (size_t k = 0; k < fields_.size(); ++k)
      if (fields_[k] == field) return k;
    ADD_FAILURE() << "no token for " << field;
    return 0;
  }
  // The line the program writes for the damaged text, as the reader tells
  // where it stopped.
  std::string Expected_Line(const std::string& damaged) {
    JointData j{};
    g_batch_mode = 1;
    EXPECT_EQ(Read_Text(damaged, &j), JOINT_READ_ERROR);
    g_batch_mode = 0;
    Free_Joint_Data(&j);
    const JointReadStop& s = *Joint_Read_Last_Stop();
    EXPECT_GT(s.line, 0);
    EXPECT_STRNE(s.field, "");
    return "jointcalc: " + pos_ + "/B001_01.INP, Zeile " + std::to_string(s.line) + ", " + s.field;
  }
  std::string Replaced(const std::string& field, const std::string& value, int after = 0) {
    return Replace_Token(text_, tokens_[Token_Of(field) + size_t(after)], value);
  }
  std::string text_;
  std::vector<Token> tokens_;
  std::vector<std::string> fields_;
};

TEST_F(DamagedInput, EachDamageIsNamedAndNothingChanges) {
  // The line that holds the right side's row count.
  size_t rows = tokens_[Token_Of("s0.bolt_rows")].start;
  size_t line_start = text_.rfind('\n', rows) + 1;
  size_t line_end = text_.find('\n', rows) + 1;
  // Inside the load block: after the first value of the second combination.
  size_t load_cut = tokens_[Token_Of("loads.at_cut_system_axes[1].values[1]")].start;
  struct Case {
    const char* what;
    std::string text;
    const char* tail;  // after "Zeile N, field", or null for the reader's own
  };
  const Case cases[] = {
      {"cut in the load block", text_.substr(0, load_cut), ": Datei endet vorzeitig"},
      {"format 21", Replaced("format_version", "21"), ": Version 21 ist neuer als 20"},
      {"joint block 53", Replaced("block_version", "53"), ": Version 53 ist neuer als 52"},
      {"bolt_rows 500", Replaced("s0.bolt_rows", "500"), " = 500: außerhalb 1 ... 20"},
      {"load count 10^9", Replaced("loads.count", "1000000000"), " = 1000000000: außerhalb 1 ... 10000"},
      {"inf in the plate", Replaced("s0.end_plate", "inf", 1), " = inf: außerhalb -1e+15 ... 1e+15"},
      {"1e400 in the plate", Replaced("s0.end_plate", "1e400", 1), " = inf: außerhalb -1e+15 ... 1e+15"},
      {"line removed", text_.substr(0, line_start) + text_.substr(line_end), nullptr},
      {"name of 300", Replaced("loads.at_cut_system_axes[0].name", std::string(300, 'N'), 1),
       ": länger als 47 Zeichen"},
  };
  for (const Case& c : cases) {
    std::string expected = Expected_Line(c.text);
    Write_File(Pos("B001_01.INP"), c.text);
    Write_File(Pos("B001_01.OLI"), "alter Ausdruck\n");
    Write_File(Pos("B001_01.EXP"), "Schnittgrößen\n");
    shelltest::FolderState before = Snapshot(pos_);
    RunResult r = Run(kRefresh);
    EXPECT_EQ(r.code, JC_EXIT_INPUT_UNREADABLE) << c.what;
    ASSERT_EQ(r.err.rfind(expected, 0), 0u) << c.what << "\n" << r.err << "\n" << expected;
    std::string tail = r.err.substr(expected.size());
    if (c.tail) {
      EXPECT_EQ(tail.rfind(Cp850_To_Utf8(c.tail), 0), 0u) << c.what << ": " << tail;
    }
    EXPECT_NE(tail.find(Cp850_To_Utf8(" - Die Daten können nicht gelesen werden!\n")), std::string::npos) << c.what;
    // One line: no note of a run, nothing else.
    EXPECT_EQ(tail.find('\n'), tail.size() - 1) << c.what << ": " << r.err;
    EXPECT_TRUE(Same(before, Snapshot(pos_))) << c.what;
  }
}

// A printout that cannot be written ends with its own code and a message
// with the path and the system's reason; the temporary files go, the old
// printout stays. A folder of its name, and a file size limit that stops the
// document part-way as a full disk would.
TEST_F(BatchRefresh, PrintoutThatCannotBeWritten) {
  Install_Example();
  Write_File(Pos("B001_01.EXP"), "Schnittgrößen\n");
  const std::string line = "jointcalc: Der Ausdruck " + pos_ + "/B001_01.OLI kann nicht geschrieben werden: ";
  {
    SCOPED_TRACE("a folder of the printout's name");
    std::filesystem::create_directory(Pos("B001_01.OLI"));
    RunResult r = Run(kRefresh);
    EXPECT_EQ(r.code, JC_EXIT_PRINTOUT_FAILED);
    EXPECT_NE(r.err.find(line + "Is a directory\n"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(Pos("B001_01.OLI")));
    EXPECT_EQ(Names_In(pos_), (std::vector<std::string>{"B001_01.EXP", "B001_01.INP", "B001_01.OLI", "B001_01.TXT"}));
    std::filesystem::remove(Pos("B001_01.OLI"));
  }
  {
    SCOPED_TRACE("files limited to 8 KiB");
    Write_File(Pos("B001_01.OLI"), "alter Ausdruck\n");
    // The limit and the ignored signal pass to the started program.
    rlimit kept;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    rlimit limited = kept;
    limited.rlim_cur = 8192;
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    RunResult r = Run(kRefresh);
    setrlimit(RLIMIT_FSIZE, &kept);
    signal(SIGXFSZ, old_handler);
    EXPECT_EQ(r.code, JC_EXIT_PRINTOUT_FAILED);
    EXPECT_NE(r.err.find(line + "File too large\n"), std::string::npos) << r.err;
    EXPECT_EQ(Read_File(Pos("B001_01.OLI")), "alter Ausdruck\n");
    EXPECT_EQ(Names_In(pos_), (std::vector<std::string>{"B001_01.EXP", "B001_01.INP", "B001_01.OLI", "B001_01.TXT"}));
  }
}

}  // namespace
