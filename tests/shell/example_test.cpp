// The shipped example position: what it holds (checked against the published
// section and bolt tables), that it reads back to the same bytes, and its
// batch refresh end to end up to the rendered page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "anschluss/nchw_anschluss.h"
#include "core/codepage.h"
#include "oli/verdict.h"
#include "platform/kvrowin.h"
#include "shell_fixture.h"

namespace {

using shelltest::Read_File;
using shelltest::RunResult;

class Example : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Install_Example();
    Form_Names();
  }
};

TEST_F(Example, PublishedValuesReachTheRecord) {
  ASSERT_EQ(Load_Position(), 0);
  const ConnectionModel& m = g_joint.model;
  EXPECT_EQ(m.connection_type, JOINT_BEAM_COLUMN);
  EXPECT_EQ(m.sides, SIDES_RIGHT);
  const double tol = 1e-4;  // the profile file keeps its values as floats
  // EN 10365, IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm.
  const ProfileRecord& beam = m.side[0].member.beam_profile;
  EXPECT_EQ(ProfileTest::Name_Of(beam), "IPE300");
  EXPECT_NEAR(beam.h, 300.0, tol);
  EXPECT_NEAR(beam.b_fo, 150.0, tol);
  EXPECT_NEAR(beam.b_fu, 150.0, tol);
  EXPECT_NEAR(beam.t_w, 7.1, tol);
  EXPECT_NEAR(beam.t_fo, 10.7, tol);
  EXPECT_NEAR(beam.t_fu, 10.7, tol);
  EXPECT_NEAR(beam.r_o, 15.0, tol);
  // EN 10365, HE 240 B: h 240, b 240, t_w 10, t_f 17, r 21 mm.
  const ProfileRecord& column = m.column.profile;
  EXPECT_EQ(ProfileTest::Name_Of(column), "HE240B");
  EXPECT_NEAR(column.h, 240.0, tol);
  EXPECT_NEAR(column.b_fo, 240.0, tol);
  EXPECT_NEAR(column.t_w, 10.0, tol);
  EXPECT_NEAR(column.t_fo, 17.0, tol);
  EXPECT_NEAR(column.r_o, 21.0, tol);
  // EN 1993-1-1 Table 3.1, S355 up to 40 mm: f_y 355, f_u 490 N/mm².
  EXPECT_EQ(g_joint.uniform_grade, 1);
  for (const MaterialRecord* mat : {&beam.material, &column.material, &m.side[0].end_plate.material}) {
    EXPECT_EQ(mat->fy_40, 355.0);
    EXPECT_EQ(mat->fu_40, 490.0);
  }
  // M20 10.9: d 20, normal hole d0 = d + 2 = 22 mm (EN 1090-2 Table 11),
  // f_ub 1000 N/mm² (EN 1993-1-8 Table 3.1), on the side and the uniform bolt.
  const FastenerRecord* bolts[] = {&m.side[0].bolts, &g_joint.uniform_fastener};
  for (const FastenerRecord* b : bolts) {
    EXPECT_EQ(b->diameter, 20.0);
    EXPECT_EQ(b->diameter + b->clearance, 22.0);
    EXPECT_EQ(b->tensile_strength, 1000.0);
    EXPECT_EQ(b->hv_set, 1);
  }
  // End plate 20 × 180, overhangs 80 / 20, rows at 40, 40 + 90 and
  // 40 + 90 + 170 mm; gauge 180 - 2 · 40 = 100 mm; welds 6 and 4 mm.
  const ConnectionSide& s = m.side[0];
  EXPECT_EQ(s.side_kind, SIDE_END_PLATE);
  EXPECT_EQ(s.end_plate.thickness, 20.0);
  EXPECT_EQ(s.end_plate.width, 180.0);
  EXPECT_EQ(s.end_plate_overhang_top, 80.0);
  EXPECT_EQ(s.end_plate_overhang_bottom, 20.0);
  EXPECT_EQ(s.bolt_rows, 3);
  EXPECT_EQ(s.bolts_per_row, 2);
  EXPECT_EQ(s.bolt_e_top, 40.0);
  EXPECT_EQ(s.row_pitch[0], 90.0);
  EXPECT_EQ(s.row_pitch[1], 170.0);
  EXPECT_EQ(s.end_plate.width - 2.0 * s.bolt_e2, 100.0);
  EXPECT_EQ(s.welds[WELD_TOP_FLANGE].throat, 6.0);
  EXPECT_EQ(s.welds[WELD_BOTTOM_FLANGE].throat, 6.0);
  EXPECT_EQ(s.welds[WELD_WEB].throat, 4.0);
  // Forces in N and Nmm at the cut, EN 1993-1-8 signs.
  const LoadCaseSet& loads = g_joint.loads;
  EXPECT_EQ(loads.kind, LOADS_AT_CUT_SYSTEM_AXES);
  ASSERT_EQ(loads.count, 2);
  const LoadCaseEntry* e = loads.at_cut_system_axes;
  EXPECT_STREQ(e[0].name, "Grundkombination 1");
  EXPECT_EQ(e[0].values[0], 0.0);
  EXPECT_EQ(e[0].values[1], 120e6);
  EXPECT_EQ(e[0].values[2], 80e3);
  EXPECT_STREQ(e[1].name, "Grundkombination 2");
  EXPECT_EQ(e[1].values[0], 40e3);
  EXPECT_EQ(e[1].values[1], 90e6);
  EXPECT_EQ(e[1].values[2], 60e3);
  EXPECT_STREQ(Nad_Active_Name(), NAD_NAME_GERMANY);
}

// Read and saved again, the example is the same file.
TEST_F(Example, ReadAndSavedGivesTheSameBytes) {
  const std::string example = Read_File(shelltest::Example_File("B001_01.INP"));
  ASSERT_EQ(Load_Position(), 0);
  ASSERT_EQ(Save_Position(0), 0);
  EXPECT_EQ(Read_File(Pos("B001_01.INP")), example);
}

// The figure that follows label in the printout (0 with a failure when the
// label is missing).
double Figure_After(const std::string& doc, const std::string& label) {
  const size_t p = doc.find(label);
  EXPECT_NE(p, std::string::npos) << label;
  if (p == std::string::npos) return 0.0;
  return std::strtod(doc.c_str() + p + label.size(), nullptr);
}

// As scripts/run-example.sh runs it: the batch refresh in a copy of the
// example, then the page of the printout. Every check the example asks for
// is computed (its column has no web stiffeners, so their check has nothing
// to check): the refresh ends with 1 and the printout gives the verdict.
TEST_F(Example, BatchRefreshEndToEnd) {
  RunResult r = Run({"B001", "0", "1", "1", "-refresh"});
  ASSERT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  std::string oli = Pos("B001_01.OLI");
  std::string html = Pos("B001_01.html");
  const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str(), nullptr};
  ASSERT_EQ(OliView_Command(4, argv), 0);
  std::string page = Read_File(html);
  EXPECT_NE(page.find("POS. 1: " + Cp850_To_Utf8("Träger-Stützenanschluss IPE 300 an HEB 240")), std::string::npos);
  EXPECT_NE(page.find(Cp850_To_Utf8("Biegesteifer Trägeranschluss")), std::string::npos);
  EXPECT_NE(page.find(Cp850_To_Utf8("Nachweis erbracht")), std::string::npos);
  for (const char* text : {"Berechnung nicht durchgeführt", "Der Nachweis konnte nicht erbracht werden",
                           "Fehler bei der Berechnung"})
    EXPECT_EQ(page.find(Cp850_To_Utf8(text)), std::string::npos) << text;
  const std::string doc = Read_File(oli);
  EXPECT_NE(doc.find(Verdict_Proof_Ok_Text()), std::string::npos);
  // Lever arms from the input (EN 1993-1-8 6.2.7.2(1), Fig. 6.15: the
  // centre of compression in the middle of the bottom flange): IPE 300 with
  // t_f = 10.7, rows 40 mm above the top flange (overhang 80, e_o 40) and
  // pitches 90 and 170: h_1 = 40 + 300 - 10.7/2 = 334.65, h_2 = 244.65,
  // h_3 = 74.65 mm. M_j,Rd = sum F_tr,Rd·h_r (6.25) with the row
  // resistances of the printout, and U = M_Ed/M_j,Rd with M_Ed = 120 kNm of
  // "Grundkombination 1", the combination that governs.
  const double h[3] = {334.65, 244.65, 74.65};
  double M_j = 0.0;
  for (int i = 0; i < 3; ++i)
    M_j += Figure_After(doc, "Reihe " + std::to_string(i + 1) + ": ╬tF╬\\tr,Rd╬r = ") * h[i] * 0.001;
  const double M_j_printed = Figure_After(doc, "M╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r╬/.╬rh╬\\r╬r) = ");
  // Row forces printed to 0.1 kN: 0.05 kN · 0.654 m, plus half a digit.
  EXPECT_NEAR(M_j_printed, M_j, 0.05 * 0.654 + 0.05);
  const double U = Figure_After(doc, "Maximale Ausnutzung [Lk 1]:╬r ╬tmax U = ");
  EXPECT_NEAR(U, 120.0 / M_j_printed, 0.0005 + 120.0 / (M_j_printed * M_j_printed) * 0.05);
  EXPECT_LT(U, 1.0);
  EXPECT_NE(doc.find(std::string("Maximale Ausnutzung: max U = ")), std::string::npos);
  // Every section the printout opens it closes.
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t p = doc.find(what); p != std::string::npos; p = doc.find(what, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("#OLI_BOOKMARK 16 "), count("#OLI_BOOKMARK 17 "));
  EXPECT_EQ(count("#OLI_BOOKMARK 19 "), count("#OLI_BOOKMARK 20 "));
  // The shipped files are what the generator writes; the run used a copy.
  EXPECT_EQ(Read_File(Pos("B001_01.INP")), Read_File(shelltest::Example_File("B001_01.INP")));
}

// Positions made from the example that cannot be designed: no bolt rows, or
// an end plate of thickness 0. The printout says why and shows no result
// figure; the position is marked as not designed (the refresh's 7).
TEST_F(Example, PositionsThatCannotBeDesigned) {
  struct Case {
    const char* what;
    void (*change)(JointData*);
    const char* why;
  };
  const Case cases[] = {
      {"no bolt rows", [](JointData* j) { j->model.side[0].bolt_rows = 0; }, "Keine Schraubenreihe im Stirnblech"},
      {"end plate 0 mm", [](JointData* j) { j->model.side[0].end_plate.thickness = 0.0; }, "Fehler in den Eingabedaten"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Load_Position(), 0);
    c.change(&g_joint);
    // The printout of the batch refresh; its proof-impossible flag is what
    // makes the refresh end with 7.
    g_batch_mode = 1;
    ASSERT_EQ(Write_Printout_File(), 0) << c.what;
    g_batch_mode = 0;
    EXPECT_EQ(g_joint.proof_failed, 1) << c.what;
    const std::string oli = Read_File(Pos("B001_01.OLI"));
    EXPECT_NE(oli.find(c.why), std::string::npos) << c.what << "\n" << oli;
    EXPECT_NE(oli.find("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"), std::string::npos) << c.what;
    for (const char* figure : {"M╬\\j,Rd", "S╬\\j,ini╬r =", "Maximale Ausnutzung", Verdict_Proof_Ok_Text()})
      EXPECT_EQ(oli.find(figure), std::string::npos) << c.what << ": " << figure;
  }
}

// The example with web stiffeners at both beam flanges and the elastic
// shear panel asked for, saved and run through the batch refresh: the
// stiffeners and the panel are checked, their utilisation reaches the table,
// and the position counts as designed (1), none of them as not computed.
TEST_F(Example, StiffenedColumnChecksStiffenersAndShearPanel) {
  ASSERT_EQ(Load_Position(), 0);
  ColumnBlock& c = g_joint.model.column;
  // HE 240 B: (b - t_w)/2 = 115 mm beside the web; 12 mm plates.
  c.stiffener_count = 1;
  c.stiffeners_all_flanges = 1;  // they bound the web panel
  c.stiffener.thickness = 12.0;
  c.stiffener.width = 100.0;
  c.stiffener_weld_web = 5.0;
  c.stiffener_weld_flange = 5.0;
  g_joint.check_web_stiffeners = 1;
  g_joint.check_shear_panel = 1;
  ASSERT_EQ(Save_Position(0), 0);
  RunResult r = Run({"B001", "0", "1", "1", "-refresh"});
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  for (const char* text : {"Nachweis der Stegsteifen", "Drucksteife (unten)", "Zugsteife (oben)",
                           "Elastischer Schubfeldnachweis", "U╬\\ss╬r", "Maximale Ausnutzung"})
    EXPECT_NE(oli.find(text), std::string::npos) << text << "\n" << oli;
  for (const char* text : {"Berechnung nicht durchgeführt", "Fehler bei Berechnung der Stegsteifen",
                           "Fehler bei Berechnung des Schubfelds"})
    EXPECT_EQ(oli.find(text), std::string::npos) << text << "\n" << oli;
}

}  // namespace
