// The parameter section of the printout, line by line against its formats
// for the fixtures' values, and its cases: a null document, a one-sided left
// joint, a member of a kind the connection does not allow, the filler metal
// by edition, the pitch layout, and a model that printing leaves as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "datacheck_fixture.h"
#include "joint/jointparams.h"

namespace {

// Checks the printed parameter section by value. A test starts from a default joint, alters a few
// fields, usually lets the fixture's data check complete the model, prints it into a capture of
// its own and compares whole lines with hand-written ones. Order matters: the check has to follow
// the changes it should pick up and precede the print. The return code of the latest print stays
// in the fixture, so a test reads it before printing again.
class Params : public DataCheckTest {
 protected:
  // The text lines of the printout, without the document's records.
  static std::vector<std::string> Lines(const std::string& bytes) {
    // A text line is recognised by its leading blank, and just that one blank is removed. A
    // continuation line indented further therefore keeps the rest of its indent, and a line
    // holding a single blank survives as an empty string, while a truly empty line is dropped.
    std::vector<std::string> out;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] == ' ') out.push_back(line.substr(1));
    return out;
  }
  // Each expected line in this order among the printed ones.
  static void Expect_In_Order(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    // Matches a subsequence: other printed lines may stand between the expected ones, but the
    // search resumes after the last hit, so one printed line cannot satisfy two expectations.
    // Lines must agree completely, including indent and unit.
    size_t at = 0;
    for (const std::string& e : expected) {
      size_t i = at;
      while (i < lines.size() && lines[i] != e) ++i;
      // A fatal assertion in a helper leaves only the helper. The calling test runs on, so it must
      // not rely on the match having succeeded.
      ASSERT_LT(i, lines.size()) << "missing after line " << at << ": " << e;
      at = i + 1;
    }
  }
  std::vector<std::string> Print(const ConnectionModel& m, int detail = 0) {
    // A fresh capture per call keeps two prints in one test apart and leaves the fixture's own
    // document untouched. The returned lines are copies and outlive the capture.
    DocCapture out;
    result = Print_Joint_Parameters(&m, out.f, detail);
    return Lines(out.Bytes());
  }
  // Starts at -1, a value no test expects, so reading it before a print fails.
  int result = -1;
};

// The default joint of application 153: HE 280 A on HE 280 A, end plate
// 20 × 280, l_p = 80 + 270 + 20 = 370, e_u = 370 − 40 − 260 = 70.
TEST_F(Params, DefaultBeamToColumnJoint) {
  JointData* j = Default_Joint(153);
  std::vector<std::string> lines = Print(j->model);
  EXPECT_EQ(result, 0);
  Expect_In_Order(lines, {
                             "╬HParameter der Stütze",
                             "Profil  HE280A, Stahlgüte S235",
                             "╬HSchrauben",
                             "╬HParameter des Trägers",
                             "Profil  HE280A, Stahlgüte S235",
                             "╬HNachweisparameter",
                             "╬_geschraubter Stirnblechanschluss",
                             "Dicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 280.0 mm,  Länge l╬\\p╬r = 370.0 mm,  "
                             "Stahlgüte S235",
                             "Überstände h╬\\p,o╬r = 80.0 mm,  h╬\\p,u╬r = 20.0 mm",
                             "Schrauben im Anschluss:",
                             "3 Schraubenreihen mit je 2 Schrauben",
                             "alle Schraubenreihen einzeln betrachtet",
                             "alle Schraubenreihen zur Querkraftübertragung (Reihen 1-3)",
                             "Schraubengruppen automatisch bilden, Berücks. der maßgebenden Gruppe",
                             "Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = 50.0 mm",
                             "Achsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs (Endreihe) "
                             "e╬\\o╬r = 40.0 mm",
                             "Achsabstand der letzten Schraubenreihe zum unteren Rand des Stirnblechs (Endreihe) "
                             "e╬\\u╬r = 70.0 mm",
                             "Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 90.0 mm,  p╬\\2-3╬r = 170.0 mm",
                             "Schweißnähte im Anschluss:",
                         });
  for (const std::string& l : lines) EXPECT_EQ(l.find("Zweiseitiger"), std::string::npos);
  // Without a document, and likewise without a model, the printout reports 0 instead of an error;
  // the empty fixture document below shows that the null model wrote nothing.
  EXPECT_EQ(Print_Joint_Parameters(&j->model, nullptr, 1), 0);
  EXPECT_EQ(Print_Joint_Parameters(nullptr, doc.f, 1), 0);
  EXPECT_EQ(doc.Bytes(), "");
}

// Two sides, the right one with eleven rows: ten pitches, three on the
// first line, six on the next and one on the last.
TEST_F(Params, TwoSidedJointWithElevenRows) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.sides = SIDES_BOTH;
  // Index 0 is the right side and index 1 the left. The left one keeps its three default rows,
  // which tells the two printed blocks apart.
  ConnectionSide& s = m.side[0];
  s.bolt_rows = 11;
  // The default plate of 370 mm is too short for these rows: the pitches 60 to 69 add up to 645
  // mm, and with e_o = 40 the last row lies at 685 mm. The overhang gives 80 + 270 + 600 = 950 mm
  // and leaves e_u = 265 mm.
  s.end_plate_overhang_bottom = 600.0;
  // Entry i is the pitch between rows i+1 and i+2, so ten entries serve eleven rows. Distinct
  // values reveal a pitch that is skipped, repeated or swapped at a line break.
  for (int i = 0; i < 10; ++i) s.row_pitch[i] = 60.0 + i;
  Check(&m);
  std::vector<std::string> lines = Print(m);
  Expect_In_Order(lines, {
                             "╬HZweiseitiger Träger-Stützenanschluss, rechts",
                             "11 Schraubenreihen mit je 2 Schrauben",
                             "Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 60.0 mm,  p╬\\2-3╬r = 61.0 mm,  "
                             "p╬\\3-4╬r = 62.0 mm",
                             "  p╬\\4-5╬r = 63.0 mm,  p╬\\5-6╬r = 64.0 mm,  p╬\\6-7╬r = 65.0 mm,  p╬\\7-8╬r = 66.0 "
                             "mm,  p╬\\8-9╬r = 67.0 mm,  p╬\\9-10╬r = 68.0 mm",
                             "  p╬\\10-11╬r = 69.0 mm",
                             "╬HZweiseitiger Träger-Stützenanschluss, links",
                             "3 Schraubenreihen mit je 2 Schrauben",
                         });
}

TEST_F(Params, FourRowsOnOneLine) {
  JointData* j = Default_Joint(153);
  ConnectionSide& s = j->model.side[0];
  s.bolt_rows = 4;
  // The third pitch joins the default 90 and 170 mm. The last row then lies at 40 + 320 = 360 mm
  // on a plate of 80 + 270 + 80 = 430 mm, so e_u stays 70 mm.
  s.row_pitch[2] = 60.0;
  s.end_plate_overhang_bottom = 80.0;
  Check(&j->model);
  std::vector<std::string> lines = Print(j->model);
  size_t i = 0;
  while (i < lines.size() && lines[i].rfind("Achsabstand der Schraubenreihen voneinander", 0) != 0) ++i;
  // Guards both accesses below: the pitch line must exist and have a successor.
  ASSERT_LT(i + 1, lines.size());
  EXPECT_EQ(lines[i], "Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 90.0 mm,  p╬\\2-3╬r = 170.0 mm,  "
                      "p╬\\3-4╬r = 60.0 mm");
  // Three pitches just fill the first line. The weld heading directly after it proves that no
  // empty continuation line is begun, which a search in order would overlook.
  EXPECT_EQ(lines[i + 1], "Schweißnähte im Anschluss:");
}

// The default splice of application 165: HE 280 A, the web plates 190 mm
// high centred on the system line: Δz_Lw = 0 + 135 − 95 = 40 mm.
TEST_F(Params, DefaultCoverPlateSplice) {
  JointData* j = Default_Joint(165);
  std::vector<std::string> lines = Print(j->model);
  EXPECT_EQ(result, 0);
  Expect_In_Order(lines, {
                             "╬HTräger",
                             "Profil  HE280A, Stahlgüte S235",
                             "╬HNachweisparameter",
                             "╬_geschraubter Laschenanschluss",
                             "Laschen am Ober- und Untergurt:",
                             "3 x 1 Schrauben je Gurthälfte",
                             "Laschen am Steg:",
                             "Abstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = 40.0 mm (Laschen "
                             "mittig bzgl. der Systemlinie)",
                             "Schrauben im Steg:",
                             "3 x 3 Schrauben",
                         });
  for (const std::string& l : lines) EXPECT_EQ(l.find("Parameter der Stütze"), std::string::npos);
}

// Application 161: the layer is the plate less 10 mm all round, 260 × 350.
TEST_F(Params, SeparationLayer) {
  JointData* j = Default_Joint(161);
  std::vector<std::string> lines = Print(j->model);
  // Here the plate's line carries the label "Stirnblech:", unlike in the joint without a layer,
  // because the layer's dimensions follow in the same form.
  Expect_In_Order(lines, {
                             "Stirnblech:  Dicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 280.0 mm,  Länge l╬\\p╬r = "
                             "370.0 mm,  Stahlgüte S235",
                             "thermische Trennschicht (nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH, "
                             "Zulassung bis 2029):",
                             "Dicke t╬\\e╬r = 10.0 mm,  Breite b╬\\e╬r = 260.0 mm,  Länge l╬\\e╬r = 350.0 mm,  "
                             "Stahlgüte S235",
                             "Randabstand ü╬\\e╬r = 10.0 mm,  Materialsicherheit └╬\\e╬r = 1.00,  Vorspannkraft je "
                             "Schraube F╬\\p,C╬r = 0.0 kN",
                         });
}

TEST_F(Params, OneSidedLeftJointPrintsTheLeftSide) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.sides = SIDES_LEFT;
  // Differs from the default 50 mm of the right side, so the printed distance shows which side was
  // read.
  m.side[1].bolt_e2 = 61.0;
  Check(&m);
  std::vector<std::string> lines = Print(m);
  Expect_In_Order(lines, {"Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = 61.0 mm"});
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("e╬\\2╬r = 50.0 mm"), std::string::npos) << l;
    EXPECT_EQ(l.find("Zweiseitiger"), std::string::npos) << l;
  }
}

TEST_F(Params, AngleBeamReturnsOneAndPrintsToTheEnd) {
  JointData* j = Default_Joint(153);
  // The profile is swapped after the default joint is built and no data check follows, so the
  // printout itself has to notice the kind.
  Joint_Default_Angle(&j->model.side[0].member.beam_profile);
  std::vector<std::string> lines = Print(j->model);
  // The 1 reports the unsuitable profile but is no early exit: the later headings must still
  // appear.
  EXPECT_EQ(result, 1);
  Expect_In_Order(lines, {"Träger: Es sind nur Doppel-T-Profile zugelassen!", "╬HNachweisparameter",
                          "Schweißnähte im Anschluss:"});
}

TEST_F(Params, FillerMetalBy2025RulesOnly) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.filler_metal_on = 1;
  m.filler_metal_class = 2;
  // The edition is set outside the model, so it has to be chosen before the check that derives
  // values from it.
  Set_Ec3_Edition(0);
  Check(&m);
  for (const std::string& l : Print(m, 1)) EXPECT_EQ(l.find("Schweißzusatzwerkstoff"), std::string::npos);
  Set_Ec3_Edition(1);
  Check(&m);  // the class's strength, 770 N/mm²
  Expect_In_Order(Print(m, 1), {"╬HSchweißnähte", "Schweißzusatzwerkstoff bei hochfesten Blechen G69 f╬\\u,FM╬r = "
                                                  "770.0 N/mm²"});
  // Detail 0 names just the class; detail 1 adds its strength.
  Expect_In_Order(Print(m, 0), {"Schweißzusatzwerkstoff bei hochfesten Blechen G69"});
  // A strength given by the user replaces the class name, and is printed even at detail 0 since
  // nothing else identifies the metal.
  m.filler_metal_user = 1;
  m.filler_metal_fu = 650.0;
  Expect_In_Order(Print(m, 0), {"Schweißzusatzwerkstoff bei hochfesten Blechen: Zugfestigkeit f╬\\u,FM╬r = 650.0 "
                                "N/mm²"});
}

// Printing leaves the model as it was, also the length of a column web
// plate the model does not give.
TEST_F(Params, PrintingChangesNothing) {
  JointData* j = Default_Joint(153);
  ConnectionModel& m = j->model;
  m.column.web_plate_count = 1;
  m.column.web_plate.thickness = 8.0;
  m.column.web_plate_weld = 5.0;
  m.side[0].member.haunch_angle = 8.0;
  m.side[0].member.haunch_length = 400.0;
  Check(&m);
  // Precondition of the test: had the check already filled in the length, an unchanged model would
  // prove nothing about the printout.
  ASSERT_EQ(m.column.web_plate.length, 0.0);
  // The snapshot follows the check, which may itself complete the model, so that only changes made
  // by printing count.
  std::vector<unsigned char> before = Bytes(m);
  std::vector<std::string> lines = Print(m, 2);
  EXPECT_EQ(First_Difference(before, Bytes(m)), -1);
  // The printed plate is as long as the beam at the connection: 270 + 400·tan 8°.
  std::ostringstream expected;
  // Follows the printout's one decimal: 400·tan 8° = 56.22, so the line must read 326.2 mm.
  expected.setf(std::ios::fixed);
  expected.precision(1);
  expected << "Dicke t╬\\s╬r = 8.0 mm,  Breite b╬\\s╬r = 196.0 mm,  Länge l╬\\s╬r = "
           << 270.0 + 400.0 * std::tan(8.0 * M_PI / 180.0) << " mm";
  Expect_In_Order(lines, {"Verstärkung des Profils durch 1 Stegblech:", expected.str(), "Schweißnaht a╬\\s╬r = 5.0 mm"});
  // A separate call searches from the first line again, so the order of this group relative to the
  // web plate lines is left open.
  Expect_In_Order(lines, {"Neigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = 8.00°", "Im Anschluss:  "
                                                                                           "Profilparameter "
                                                                                           "(H-Profil):"});
}

// A frame corner with a tension strap of four rows: the three pitches on
// one line.
TEST_F(Params, StrapRowsOnOneLine) {
  JointData* j = Default_Joint(154);
  ConnectionModel& m = j->model;
  m.tension_strap_on = 1;
  m.tension_strap_rows = 4;
  // The first pitch is not set here; the expected 80.0 mm for rows 1-2 is the value the joint
  // already has.
  m.tension_strap_pitch[1] = 80.0;
  m.tension_strap_pitch[2] = 75.0;
  Check(&m);
  std::vector<std::string> lines = Print(m);
  // Searches for the subscript with z, because the end plate's pitch line begins with the same
  // words.
  size_t i = 0;
  while (i < lines.size() && lines[i].find("p╬\\z,1-2╬r") == std::string::npos) ++i;
  ASSERT_LT(i + 1, lines.size());
  EXPECT_EQ(lines[i], "Achsabstand der Schraubenreihen voneinander  p╬\\z,1-2╬r = 80.0 mm,  p╬\\z,2-3╬r = 80.0 mm,  "
                      "p╬\\z,3-4╬r = 75.0 mm");
  // An empty string here would be a blank continuation line begun after the third pitch.
  EXPECT_NE(lines[i + 1], "");
}

}  // namespace
