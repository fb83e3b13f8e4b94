// The batch refresh ("-refresh"): the position read, its printout written,
// the temporary files removed, exit code 1; the defaults of each application
// refreshed; a damaged input file, a value that can only be wrong or a
// printout that cannot be written ends with a code of its own and leaves
// every file as it was.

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
  // A cover-plate splice (application 165) with one combination at the
  // intersection of the axes, saved as the position; top_rows >= 0 sets the
  // bolt rows of the top cover plate.
  void Save_Cover_Plate_Splice(int top_rows) {
    Set_App(165);
    Form_Names();
    Reset_Joint_Data(&g_joint);
    g_joint.model.connection_type = JOINT_BEAM_SPLICE;
    g_joint.model.side[0].side_kind = SIDE_SPLICE_PLATES;
    if (top_rows >= 0) {
      g_joint.model.splice_top.bolts_left.rows = top_rows;
      g_joint.model.splice_top.bolts_right.rows = top_rows;
    }
    Load_Set_Alloc(&g_joint.loads, 1, LOADS_AT_AXES_INTERSECTION);
    LoadCaseEntry& e = g_joint.loads.at_axes_intersection[0];
    std::snprintf(e.name, sizeof e.name, "%s", "Grundkombination 1");
    e.values[1] = 120e6;
    e.values[2] = 50e3;
    ASSERT_EQ(Save_Position(0), 0);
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
  // With drawings on, the detail drawing's plot file of position 1 stands beside the printout.
  EXPECT_EQ(Names_In(pos_),
            (std::vector<std::string>{"B0010001.SPF", "B001_01.EXP", "B001_01.INP", "B001_01.OLI", "B001_01.TXT"}));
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

// The defaults of each application (a new position, saved as the
// interactive start keeps it) refreshed in batch. The defaults carry no
// loads: the resistances are computed, nothing is checked, so no verdict is
// given and the refresh ends with 7, the cover-plate splice included; the
// thermal layer cannot be assessed without loads and preload (7 as well). (A position whose file is not there is refused in
// the batch refresh: hostile_test.cpp.)
TEST_F(BatchRefresh, ApplicationDefaultsSavedAndRefreshed) {
  struct Case {
    int app;
    const char* title;
    int code;
  };
  const Case cases[] = {{153, "Biegesteifer Trägeranschluss", JC_EXIT_NOT_DESIGNED},
                        {154, "Rahmenecke", JC_EXIT_NOT_DESIGNED},
                        {161, "Biegestoß mit thermischer Trennschicht", JC_EXIT_NOT_DESIGNED},
                        {165, "Biegesteifer Laschenstoß", JC_EXIT_NOT_DESIGNED}};
  for (const Case& c : cases) {
    std::filesystem::remove_all(pos_);
    std::filesystem::create_directories(pos_);
    Set_App(c.app);
    Form_Names();
    g_batch_mode = 0;
    ASSERT_EQ(Load_Position(), 0) << c.app;
    ASSERT_EQ(Save_Position(0), 0) << c.app;
    RunResult r = Run(kRefresh, {{"JOINTCALC_APP", std::to_string(c.app).c_str()}});
    EXPECT_EQ(r.code, c.code) << c.app << r.err;
    EXPECT_EQ(r.err, "") << c.app;
    EXPECT_EQ(Names_In(pos_), (std::vector<std::string>{"B0010001.SPF", "B001_01.INP", "B001_01.OLI"})) << c.app;
    std::string oli = Read_File(Pos("B001_01.OLI"));
    EXPECT_NE(oli.find(std::string("\n ") + c.title + "  ╬SEN 1993-1-8"), std::string::npos) << c.app << oli;
    // Without a text file the head has neither number nor title.
    EXPECT_NE(oli.find("#CONTENTS\n\n"), std::string::npos) << c.app;
    if (c.app == 161) {
      Expect_No_Result(oli);
    } else {
      EXPECT_NE(oli.find("keine Belastung vorhanden"), std::string::npos) << c.app;
      EXPECT_EQ(oli.find("Maximale Ausnutzung"), std::string::npos) << c.app;
      EXPECT_NE(oli.find("Nachweis nicht geführt"), std::string::npos) << c.app;
    }
  }
}

// A cover-plate splice with a loaded combination, saved and refreshed: the
// splice program keeps its forces in the second array (at the intersection
// of the axes), the run designs the plates and bolts from them, the net
// sections with their holes included, and the position counts as designed.
TEST_F(BatchRefresh, CoverPlateSpliceWithLoadsIsDesigned) {
  Save_Cover_Plate_Splice(-1);
  RunResult r = Run(kRefresh, {{"JOINTCALC_APP", "165"}});
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find("Maximale Ausnutzung"), std::string::npos) << oli;
  for (const char* text : {"keine Belastung vorhanden", "Querschnittsspannungen nicht ermittelbar",
                           "Berechnung nicht durchgeführt", "Fehler bei der Berechnung"})
    EXPECT_EQ(oli.find(text), std::string::npos) << text << "\n" << oli;
}

// The same splice with no bolt rows in the top cover plate: the splice design
// says "Fehler beim Datencheck" and designs nothing there, so the position
// counts as not designed (7), whatever the rest came to.
TEST_F(BatchRefresh, CoverPlateSpliceWithoutBoltRowsIsNotDesigned) {
  Save_Cover_Plate_Splice(0);
  RunResult r = Run(kRefresh, {{"JOINTCALC_APP", "165"}});
  EXPECT_EQ(r.code, JC_EXIT_NOT_DESIGNED) << r.err;
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find("Fehler beim Datencheck"), std::string::npos) << oli;
  EXPECT_EQ(oli.find(Verdict_Proof_Ok_Text()), std::string::npos) << oli;
}

// A file without data (a first value below 0) keeps the reader's defaults
// without the line of a missing file.
TEST_F(BatchRefresh, FileWithoutDataKeepsTheReadersDefaults) {
  Write_File(Pos("B001_01.INP"), " -1\n");
  RunResult r = Run(kRefresh);
  EXPECT_EQ(r.code, JC_EXIT_NOT_DESIGNED);  // the defaults carry no loads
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

// One value of the example changed to one that can only be wrong. The reader
// refuses what is no number it can take, every switch, choice and count out
// of its range, and a value the joint's geometry does not allow (which its
// data check would move): 5, the line names the field, nothing is written. The
// data check refuses the rest with the field, its value and what is allowed:
// 7, the printout says why. A weld the check is asked to verify without a
// throat fails that check. Nothing is "Nachweis erbracht".
TEST_F(DamagedInput, ValuesThatCanOnlyBeWrongAreRefused) {
  struct Case {
    const char* what;
    std::string text;
    int code;
    const char* named;  // the reader's field, or the data check's line in the printout
  };
  const Case cases[] = {
      {"gamma_M7 NaN", Replaced("partial_factors", "nan", 9), JC_EXIT_INPUT_UNREADABLE, "partial_factors.gamma_M7"},
      {"weld throat +inf", Replaced("s0.welds[1]", "inf", 2), JC_EXIT_INPUT_UNREADABLE, "s0.welds[1]"},
      {"e2 -inf", Replaced("s0.bolt_e2", "-inf"), JC_EXIT_INPUT_UNREADABLE, "s0.bolt_e2"},
      {"overhang 1e300", Replaced("s0.end_plate_overhang_top", "1e300"), JC_EXIT_INPUT_UNREADABLE,
       "s0.end_plate_overhang_top"},
      {"edition 99", Replaced("ec3_edition", "99"), JC_EXIT_INPUT_UNREADABLE, "ec3_edition"},
      {"detail mode INT_MIN", Replaced("print_control", "-2147483648", 5), JC_EXIT_INPUT_UNREADABLE,
       "print_control.detail_mode"},
      {"bolt rows 0", Replaced("s0.bolt_rows", "0"), JC_EXIT_INPUT_UNREADABLE, "s0.bolt_rows"},
      {"3 bolts per row", Replaced("s0.bolts_per_row", "3"), JC_EXIT_INPUT_UNREADABLE, "s0.bolts_per_row"},
      {"tension rows -1", Replaced("s0.tension_rows_top", "-1"), JC_EXIT_INPUT_UNREADABLE, "s0.tension_rows_top"},
      {"slip class 7", Replaced("s0.slip_class", "7"), JC_EXIT_INPUT_UNREADABLE, "s0.slip_class"},
      {"overhang below -0.8·t_f", Replaced("s0.end_plate_overhang_top", "-50.000000"), JC_EXIT_INPUT_UNREADABLE,
       "s0.end_plate_overhang_top"},
      {"contact share 0.9 of an end plate", Replaced("s0.contact_share", "0.900000"), JC_EXIT_INPUT_UNREADABLE,
       "s0.contact_share"},
      {"weld throat -1", Replaced("s0.welds[1]", "-1.000000", 2), JC_EXIT_NOT_DESIGNED,
       "Unzulässige Eingabe: s0.welds[1].throat = -1 (zulässig: 0 oder mehr)"},
      {"end plate -1 mm", Replaced("s0.end_plate", "-1.000000", 1), JC_EXIT_NOT_DESIGNED,
       "Unzulässige Eingabe: s0.end_plate.thickness = -1 (zulässig: 0 oder mehr)"},
      {"stiffener cutout -1", Replaced("c.stiffener_cutout", "-1.000000"), JC_EXIT_NOT_DESIGNED,
       "Unzulässige Eingabe: c.stiffener_cutout = -1 (zulässig: 0 oder mehr)"},
      {"web weld 0 with its check on", Replaced("s0.welds[1]", "0.000000", 2), JC_EXIT_NOT_DESIGNED,
       "Schweißnaht Trägersteg (s0.welds[1].throat = 0): keine Nahtdicke, U = unendlich > 1"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(Pos("B001_01.OLI"));
    Write_File(Pos("B001_01.INP"), c.text);
    shelltest::FolderState before = Snapshot(pos_);
    RunResult r = Run(kRefresh);
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.err;
    if (c.code == JC_EXIT_INPUT_UNREADABLE) {
      const std::string expected = Expected_Line(c.text);
      EXPECT_STREQ(Joint_Read_Last_Stop()->field, c.named) << c.what;
      EXPECT_EQ(r.err.rfind(expected, 0), 0u) << c.what << "\n" << r.err;
      EXPECT_TRUE(Same(before, Snapshot(pos_))) << c.what;
      continue;
    }
    const std::string oli = Read_File(Pos("B001_01.OLI"));
    EXPECT_NE(oli.find(c.named), std::string::npos) << c.what << "\n" << oli;
    EXPECT_NE(oli.find("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"), std::string::npos)
        << c.what;
    EXPECT_EQ(oli.find(Verdict_Proof_Ok_Text()), std::string::npos) << c.what;
    EXPECT_EQ(oli.find("Maximale Ausnutzung"), std::string::npos) << c.what;
  }
}

// A value or a set name that holds escape sequences (the terminal's title,
// its colours) is shown with its control bytes as \xNN: the file cannot
// steer the terminal the message goes to.
TEST_F(DamagedInput, ControlBytesOfAFileStayOffTheTerminal) {
  const std::string title = "\x1b]0;gehackt\x07";
  RunResult r;
  Write_File(Pos("B001_01.INP"), Replaced("s0.bolt_e2", title));
  r = Run(kRefresh);
  EXPECT_EQ(r.code, JC_EXIT_INPUT_UNREADABLE);
  EXPECT_NE(r.err.find("s0.bolt_e2 = \\x1B]0;gehackt\\x07: keine Zahl"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.err.find('\x07'), std::string::npos);

  const std::string link = "ACTIV_NADNAME\n\xae";
  const size_t at = text_.rfind(link);
  ASSERT_NE(at, std::string::npos);
  Write_File(Pos("B001_01.INP"), text_.substr(0, at + link.size()) + "\x1b[31mrot\xaf\n");
  r = Run(kRefresh);
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  EXPECT_NE(r.err.find(Cp850_To_Utf8("NAD: «") + "\\x1B[31mrot" + Cp850_To_Utf8("»")), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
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
    // Refused before anything is written: no regular file under its name.
    EXPECT_NE(r.err.find("jointcalc: " + Pos("B001_01.OLI") + Cp850_To_Utf8(": keine gewöhnliche Datei (Ordner)")),
              std::string::npos)
        << r.err;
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
