// The frame of the calculation printout (input record, annex, codes and
// literature) and the notes list of the input record.

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <string>
#include <vector>

#include "../joint/joint_fixture.h"
#include "anschluss/nchw_frame.h"
#include "anschluss/gkdriver.h"
#include "anschluss/nchw_notes.h"
#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "nad/nadnorm.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

class PrintoutFrame : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
  }
  // A beam-to-column end-plate joint with every option on that a note
  // reports when it is off, and none on that a note reports when it is on.
  JointData* Quiet_Joint(int app = 153) {
    Set_App(app);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    ConnectionModel& m = j->model;
    m.connection_type = JOINT_BEAM_COLUMN;
    m.sides = SIDES_RIGHT;
    m.side[0].side_kind = SIDE_END_PLATE;
    m.side[0].end_plate_overhang_top = 0.0;
    m.side[0].bolts.preloaded = 0;
    m.tstub_check = 1;
    m.tstub_alternative = 1;
    m.tstub_welds = 1;
    m.local_weld_resistance = 1;
    m.local_shear_resistance = 1;
    m.limit_bolt_resistance = 0;
    m.skip_block_tearing = 0;
    m.simplified_shear_resistance = 0;
    m.tension_strap_on = 0;
    m.column.stiffener_count = 0;
    m.column.web_plate_count = 0;
    j->check_cut_section = 1;
    j->check_members_too = 1;
    j->check_column_web_panel = 1;
    j->calc_scope = 0;
    return j;
  }
  static std::string Notes(JointData* j, int short_form = 0) {
    return nadtest::Written([&](FILE* f) {
      Nchw_Print_Notes(j, f, short_form);
      Oli_End_Text_Block(f);
    });
  }
  static std::string Input_Record(JointData* j, double* scale = nullptr, int* parameters = nullptr) {
    return nadtest::Written([&](FILE* f) {
      Copy_Joint_Data(j, &work_);
      int p = -1;
      double s = Nchw_Print_Input_Record(j, &work_, f, 1, &p);
      if (scale) *scale = s;
      if (parameters) *parameters = p;
      Oli_End_Text_Block(f);
    });
  }
  static std::string Closing(JointData* j) {
    return nadtest::Written([&](FILE* f) {
      Nchw_Print_Closing_Sections(j, f);
      Oli_End_Text_Block(f);
    });
  }
  void TearDown() override {
    Free_Joint_Data(&work_);
    JointTest::TearDown();
  }
  static JointData work_;
};
JointData PrintoutFrame::work_{};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The notes list: heading in the singular for one line, the plural for
// more, the notes in the order of the list; nothing when none applies.
TEST_F(PrintoutFrame, NotesByOptions) {
  const std::string spacing = "Schraubenabstände werden ╬_nicht╬r überprüft.\n";
  const std::string standard_tstub = "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.\n";
  const std::string thin = "Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert.\n";
  struct Case {
    const char* name;
    void (*change)(JointData*);
    const char* heading;  // null: nothing written
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"all on", [](JointData*) {}, nullptr, {}},
      {"spacing off", [](JointData* j) { j->model.tstub_check = 0; }, "╬_Hinweis\n", {spacing}},
      {"spacing and alternative T-stub off",
       [](JointData* j) {
         j->model.tstub_check = 0;
         j->model.tstub_alternative = 0;
       },
       "╬_Hinweise\n", {spacing, standard_tstub}},
      {"thin column stiffeners",
       [](JointData* j) {
         j->model.column.stiffener_count = 1;
         j->model.column.stiffener.thickness = 2.0;
         j->check_web_stiffeners = 1;
       },
       "╬_Hinweis\n", {thin}},
  };
  for (const Case& c : cases) {
    JointData* j = Quiet_Joint();
    c.change(j);
    const std::string text = Notes(j);
    if (!c.heading) {
      EXPECT_EQ(text.find("Hinweis"), std::string::npos) << c.name << "\n" << text;
      continue;
    }
    const size_t heading = text.find(c.heading);
    ASSERT_NE(heading, std::string::npos) << c.name << "\n" << text;
    EXPECT_EQ(Count(text, "Hinweis"), 1u) << c.name;
    size_t last = heading;
    for (const std::string& line : c.lines) {
      const size_t at = text.find(line);
      ASSERT_NE(at, std::string::npos) << c.name << ": " << line << "\n" << text;
      EXPECT_LT(last, at) << c.name << ": " << line;
      last = at;
    }
  }
}

// A note of two lines counts two: the plural heading; the preload note takes
// its second line by the bolts' category marks.
TEST_F(PrintoutFrame, NoteOfTwoLinesAndPreloadCategories) {
  JointData* j = Quiet_Joint();
  j->model.side[0].bolts.preloaded = 1;
  std::string text = Notes(j);
  EXPECT_NE(text.find("╬_Hinweise\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Verbindungen können jedoch mit vorgespannten HV-Schrauben ausgeführt werden."), std::string::npos);
  j->model.side[0].bolts.slip_resistant = 1;
  text = Notes(j);
  EXPECT_NE(text.find("Schraubenkategorie E (für Zug), C (für Abscheren)"), std::string::npos) << text;
}

// The short form writes only the reminder, and only for a warning note; it
// names what the warning notes leave unchecked. The sibling program 155 gets
// nothing in either form.
TEST_F(PrintoutFrame, ShortFormAndSiblingPrograms) {
  const char* reminder =
      "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet, nicht nachgewiesen: abgewählte "
      "Grundkomponenten (s. Hinweise) !";
  JointData* j = Quiet_Joint();
  j->calc_scope = 1;
  std::string text = Notes(j, 1);
  EXPECT_NE(text.find(reminder), std::string::npos) << text;
  EXPECT_EQ(text.find("Hinweis\n"), std::string::npos);
  EXPECT_NE(Notes(j).find("Es sind einzelne Grundkomponenten abgewählt,"), std::string::npos);
  // Two warnings: both named, in the order of their notes.
  j->model.side[0].end_plate_overhang_top = 80.0;
  EXPECT_NE(Notes(j, 1).find("nicht nachgewiesen: Stützenende, abgewählte Grundkomponenten (s. Hinweise) !"),
            std::string::npos)
      << Notes(j, 1);
  j->model.side[0].end_plate_overhang_top = 0.0;
  j->calc_scope = 0;
  j->model.tstub_check = 0;
  EXPECT_EQ(Notes(j, 1).find(reminder), std::string::npos);

  JointData* sibling = Quiet_Joint(155);
  sibling->calc_scope = 1;
  sibling->model.tstub_check = 0;
  EXPECT_EQ(Notes(sibling).find("Hinweis"), std::string::npos);
  EXPECT_EQ(Notes(sibling, 1).find("Hinweis"), std::string::npos);
  Nchw_Print_Notes(sibling, nullptr, 0);
  Nchw_Print_Notes(nullptr, nullptr, 1);
}

// Only design values on: no "Eingabeprotokoll" heading, but the notes list.
// The drawing is not part of this version: a note where it would stand and
// scale 0 for the later drawings.
TEST_F(PrintoutFrame, InputRecordHeadingNotesAndDrawingNote) {
  JointData* j = Quiet_Joint();
  j->model.tstub_check = 0;
  Oliprops& pc = j->print_control;
  pc.input_parameters = 0;
  pc.safety_factors = 0;
  pc.design_values = 1;
  pc.graphics = 0;
  double scale = -1.0;
  int parameters = -1;
  std::string text = Input_Record(j, &scale, &parameters);
  EXPECT_EQ(text.find("Eingabeprotokoll"), std::string::npos) << text;
  EXPECT_NE(text.find("Schraubenabstände werden ╬_nicht╬r überprüft."), std::string::npos) << text;
  EXPECT_EQ(scale, 0.0);
  EXPECT_EQ(parameters, 0);
  EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);

  pc.input_parameters = 1;
  pc.graphics = 1;
  text = Input_Record(j, &scale);
  const size_t heading = text.find("Eingabeprotokoll");
  ASSERT_NE(heading, std::string::npos) << text;
  EXPECT_EQ(Count(text, "Detailzeichnung nicht dargestellt !"), 1u) << text;
  EXPECT_LT(heading, text.find("Detailzeichnung nicht dargestellt"));
  EXPECT_EQ(scale, 0.0);
  EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);

  j->model.sides = SIDES_BOTH;
  Copy_Connection_Side(&j->model.side[0], &j->model.side[1]);
  text = Input_Record(j);
  EXPECT_EQ(Count(text, "Detailzeichnung nicht dargestellt !"), 3u) << text;
  EXPECT_LT(text.find("╬HAnschluss rechts\n"), text.find("╬HAnschluss links\n"));
}

// The two-sided note: an offset of the top edges of 0.05 mm writes no
// offset line; 5 mm writes it; an offset of a tenth of the beam depth or
// more is the red EC 3 condition.
TEST_F(PrintoutFrame, TwoSidedNoteAndOffsets) {
  JointData* j = Quiet_Joint();
  j->print_control.input_parameters = 0;
  j->print_control.safety_factors = 0;
  j->model.sides = SIDES_BOTH;
  Copy_Connection_Side(&j->model.side[0], &j->model.side[1]);
  j->model.beam_level_offset = 0.05;
  g_ec3_condition_note_pending = 0;
  std::string text = Input_Record(j);
  EXPECT_NE(text.find("jede Anschlussseite unabhängig\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Trägeroberkanten"), std::string::npos) << text;
  EXPECT_EQ(g_ec3_condition_note_pending, 0);

  j->model.beam_level_offset = 5.0;
  text = Input_Record(j);
  EXPECT_NE(text.find("von der anderen untersucht. Der Versatz der Trägeroberkanten (rechts-links) beträgt úv = 5.0 mm."),
            std::string::npos)
      << text;

  const double h = work_.model.side[0].member.connection_section.h;
  ASSERT_GT(h, 100.0);
  j->model.beam_level_offset = 0.5 * h;
  text = Input_Record(j);
  EXPECT_NE(text.find("Die Systemlinien der Träger treffen sich nicht in einem Punkt ("), std::string::npos) << text;
  EXPECT_NE(text.find(Verdict_Ec3_Condition_Mark()), std::string::npos);
  EXPECT_EQ(g_ec3_condition_note_pending, 1);
  g_ec3_condition_note_pending = 0;
}

// The partial factors: selection 5 (γ_M0, γ_M2) for the thermal-layer
// program with bolted sides, 0x20d (also γ_M1 and γ_M7) for a bolted
// beam-to-column joint.
TEST_F(PrintoutFrame, PartialFactorSelection) {
  for (int app : {161, 153}) {
    JointData* j = Quiet_Joint(app);
    j->print_control.input_parameters = 0;
    j->print_control.safety_factors = 1;
    const std::string text = Input_Record(j);
    EXPECT_NE(text.find("╬HMaterialsicherheitsbeiwerte\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Beanspruchbarkeit von Querschnitten"), std::string::npos) << text;
    EXPECT_NE(text.find("Blechen auf Lochleibung"), std::string::npos) << text;
    EXPECT_EQ(text.find("Stabilitätsversagen") != std::string::npos, app == 153) << app << "\n" << text;
    EXPECT_EQ(text.find("Vorspannung hochfester Schrauben") != std::string::npos, app == 153) << app;
  }
}

// Annex parameters and codes: their headings, the standards' lines, the
// research report for rows of four bolts; EN 1993-1-5 only for frame
// corners with plates.
TEST_F(PrintoutFrame, AnnexCodesAndLiterature) {
  JointData* j = Quiet_Joint();
  j->print_control.annex_parameters = 1;
  j->print_control.codes = 1;
  j->model.side[0].bolts_per_row = 4;
  j->model.four_bolt_method = 0;
  std::string text = Closing(j);
  const size_t annex = text.find("Ausgewählte Bemessungsparameter des nationalen Anhangs");
  const size_t codes = text.find("Vorschriften");
  ASSERT_NE(annex, std::string::npos) << text;
  ASSERT_NE(codes, std::string::npos);
  EXPECT_LT(annex, codes);
  EXPECT_NE(text.find("Schlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige\n"),
            std::string::npos);
  EXPECT_NE(text.find("der prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n"), std::string::npos);
  const char* lines[8] = {};
  ASSERT_GT(Nad_Print_Bibliography(24, lines), 0);
  const std::string en1993_1_5 = lines[0];
  ASSERT_GT(Nad_Print_Bibliography(13, lines), 0);
  EXPECT_NE(text.find(lines[0]), std::string::npos);
  EXPECT_EQ(text.find(en1993_1_5), std::string::npos);

  j->model.connection_type = JOINT_FRAME_CORNER;
  j->model.corner_variant = 1;
  EXPECT_NE(Closing(j).find(en1993_1_5), std::string::npos);
  j->print_control.annex_parameters = 0;
  j->print_control.codes = 0;
  EXPECT_EQ(Closing(j).find("Vorschriften"), std::string::npos);
  EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);
}

}  // namespace
