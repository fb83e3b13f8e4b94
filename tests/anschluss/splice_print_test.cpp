// The splice's utilisation table on filled result blocks: the columns shown
// per beam, one side only for a symmetric splice, the table head for many
// combinations, the governing mark and the red marks, the combinations the
// method does not cover or that failed, and the legend.

#include "anschluss/splice_print.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../joint/joint_fixture.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "render/olirender.h"

namespace {

class SplicePrint : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    j = New_Joint();
    Init_Connection_Model(&j->model);
    ConnectionModel& m = j->model;
    for (ConnectionSide& s : m.side)
      s.member.beam_profile = Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
    Splice_Set_Defaults(&m.splice_top, SPLICE_TOP_FLANGE);
    Splice_Set_Defaults(&m.splice_web, SPLICE_WEB);
    Splice_Set_Defaults(&m.splice_bottom, SPLICE_BOTTOM_FLANGE);
  }
  // count zeroed blocks; the load set only gives the count.
  void Combinations(int count) {
    j->loads.count = count;
    results.assign(size_t(count), CombinationValues{});
  }
  // Both sides alike: plates, stresses, c/t and U.
  void Set(int i, double U_l, double U_sigma, double U_ct, double U) {
    for (SideValues& s : results[size_t(i)].side) {
      s.splice_U = U_l;
      s.splice_cut_U_sigma = U_sigma;
      s.splice_cut_U_ct = U_ct;
    }
    results[size_t(i)].U = U;
  }
  // Two-sided: the beams differ.
  void Two_Sided() { j->model.side[0].member.beam_profile.h = 310.0; }
  std::string Table(int input_error = 0) {
    DocCapture doc;
    Splice_Print_Utilisation(j, results.data(), input_error, doc.f);
    Oli_End_Text_Block(doc.f);
    return doc.Bytes();
  }
  static std::string Row(const std::string& text, int i) {
    char head[16];
    std::snprintf(head, sizeof head, "\n %-4d", i);
    const size_t at = text.find(head);
    if (at == std::string::npos) return "";
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  }
  JointData* j = nullptr;
  std::vector<CombinationValues> results;
  const std::string red = Verdict_Color_Red(), blue = Verdict_Color_Blue(), reset = Verdict_Color_Reset();
};

// Equal beams, equal groups, no offset: only the side the design computed
// (side 1), no "links/rechts" caption. The table head asks for 4 columns;
// widths 8·n_0 + 4.5 and 8·n + 4.5.
TEST_F(SplicePrint, SymmetricSpliceShowsOneSide) {
  Combinations(2);
  Set(0, 0.5, 0.4, 0.2, 0.5);
  Set(1, 0.7, 0.3, 0.1, 0.7);
  results[0].side[0].splice_U = 5.0;  // side 0 is not read
  const std::string text = Table();
  EXPECT_EQ(text.find("links"), std::string::npos) << text;
  EXPECT_NE(text.find("╬HAusnutzungen\n"), std::string::npos) << text;
  EXPECT_NE(text.find("#OLI_FLAGS 640\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 4.5 28.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" Lk     U╬\\l╬r      U╬\\╠╬r      U╬\\c/t╬r    U    \n --     ---     ---     ---    ---   \n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("5.000"), std::string::npos);
  // Governing value 0.7 (combination 2): blue with the mark.
  EXPECT_EQ(Row(text, 2), " 2    ╬u  0.700╬r   0.300   0.100" + blue + "  0.700╬H*╬r" + reset) << text;
  EXPECT_EQ(Row(text, 1), " 1    ╬u  0.500╬r   0.400   0.200  0.500 " + reset) << text;
  // The legend, three items a line, the mark's note right after U (each
  // line of a paragraph starts with a blank).
  EXPECT_NE(text.find("U╬\\l╬r: Ausnutzung der Laschen;  U╬\\╠╬r: Spannungsausnutzung der Träger;  U╬\\c/t╬r: "
                      "c/t-Ausnutzung der Träger\n U: Ausnutzung der Verbindung, ╬H*╬r) maximale Ausnutzung\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("#END_OF_TEXT\n#OLI_YPOS 1 -0.5000\n#OLI_FLAGS 896\n"), std::string::npos) << text;
}

// Different beams: both sides with their own columns, side 0 first, and the
// caption over them.
TEST_F(SplicePrint, TwoSidesWithCaption) {
  Two_Sided();
  Combinations(1);
  Set(0, 0.5, 0.4, 0.0, 0.5);
  results[0].side[1].splice_cut_U_ct = 0.3;
  const std::string text = Table();
  EXPECT_NE(text.find("                     Träger links                        Träger rechts\n"), std::string::npos)
      << text;
  // n_0 = 2, n = 5: 20.5 and 44.5.
  EXPECT_NE(text.find("\n4.4 4.6 20.5 44.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" Lk     U╬\\l╬r      U╬\\╠╬r      U╬\\l╬r      U╬\\╠╬r      U╬\\c/t╬r    U    \n"),
            std::string::npos)
      << text;
  // One column on side 0 only: the short caption (after the paragraph's
  // blank).
  Set(0, 0.5, 0.0, 0.0, 0.5);
  results[0].side[1].splice_cut_U_sigma = 0.2;
  const std::string short_caption = Table();
  EXPECT_NE(short_caption.find("\n            links       rechts\n"), std::string::npos) << short_caption;
  // An offset of the axes makes two sides also of equal beams.
  j->model.side[0].member.beam_profile.h = 300.0;
  j->model.splice_axis_offset = 0.002;
  EXPECT_NE(Table().find("links"), std::string::npos);
  j->model.splice_axis_offset = 0.0005;
  EXPECT_EQ(Table().find("links"), std::string::npos);
  // Unequal groups too.
  j->model.splice_axis_offset = 0.0;
  j->model.splice_web.bolts_right.e1 = 35.0;
  EXPECT_NE(Table().find("links"), std::string::npos);
}

// 21 combinations add the line for long tables, 20 do not.
TEST_F(SplicePrint, ManyCombinations) {
  for (int count : {20, 21}) {
    Combinations(count);
    for (int i = 0; i < count; ++i) Set(i, 0.5, 0.4, 0.3, 0.5);
    const std::string text = Table();
    EXPECT_EQ(text.find("1 1 -1 -1 4 0 0 0 0 0 0 0 2\n") != std::string::npos, count == 21) << count;
    EXPECT_NE(text.find("1 1 -1 -1 4"), std::string::npos);
    EXPECT_NE(Row(text, count), "") << count;
  }
}

// U = 1.0015 from the c/t check (which does not govern g) is red with "!";
// the governing 0.9 is blue with "*". A combination the method does not
// cover shows its number in red and no values.
TEST_F(SplicePrint, MarksOfTheRows) {
  Combinations(3);
  Set(0, 0.9, 0.5, 0.2, 0.9);
  Set(1, 0.7, 0.6, 1.0015, 1.0015);
  Set(2, 0.5, 0.4, 0.2, 0.5);
  results[2].side[1].components_mask = COMPONENTS_METHOD_NOT_APPLICABLE;
  const std::string text = Table();
  EXPECT_EQ(Row(text, 1).substr(Row(text, 1).find(blue)), blue + "  0.900╬H*╬r" + reset) << text;
  EXPECT_EQ(Row(text, 2).substr(Row(text, 2).size() - (red.size() + 12 + reset.size())), red + "  1.002╬H!╬r" + reset)
      << text;
  EXPECT_NE(text.find(" " + red + "3     Verfahren nicht anwendbar" + reset + "\n"), std::string::npos) << text;
  // The flag on side 0 alone says the same.
  results[2].side[1].components_mask = 0;
  results[2].side[0].components_mask = COMPONENTS_METHOD_NOT_APPLICABLE | 0x7;
  EXPECT_NE(Table().find("3     Verfahren nicht anwendbar"), std::string::npos);
}

// A plate or stress utilisation that could not be determined, or a failed data
// check, leaves no value marked as governing; a failed combination shows
// "Fehler", not the dashes of an empty one.
TEST_F(SplicePrint, NoGoverningMarkAfterAFailure) {
  Combinations(2);
  Set(0, 0.8, 0.5, 0.2, 0.8);
  Set(1, 0.3, 0.2, 0.1, 0.3);
  EXPECT_NE(Table().find("╬H*╬r" + reset + "\n"), std::string::npos);
  EXPECT_EQ(Table(1).find("*╬r" + reset + "\n"), std::string::npos);
  results[1].side[1].splice_cut_U_sigma = -1.0;
  results[1].U = -1.0;
  const std::string text = Table();
  EXPECT_EQ(text.find("*╬r" + reset + "\n"), std::string::npos) << text;
  const std::string row = Row(text, 2);
  EXPECT_NE(row.find(red + "  Fehler" + reset), std::string::npos) << row;
  EXPECT_EQ(row.find("---"), std::string::npos) << row;
  // Not computed at all: the dashes.
  Set(1, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Row(Table(), 2), " 2      ---     ---     ---    ---   ");
}

// With one detail column shown it is dropped: only Lk and U, and the legend
// names only U.
TEST_F(SplicePrint, OneDetailColumnIsDropped) {
  Combinations(2);
  Set(0, 0.6, 0.0, 0.0, 0.6);
  Set(1, 0.4, 0.0, 0.0, 0.4);
  const std::string text = Table();
  EXPECT_NE(text.find(" Lk     U    \n --    ---   \n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n4.4 4.6 4.5 12.5\n"), std::string::npos) << text;
  EXPECT_EQ(Row(text, 1), " 1   " + blue + "  0.600╬H*╬r" + reset);
  EXPECT_EQ(text.find("Laschen"), std::string::npos);
  EXPECT_NE(text.find("U: Ausnutzung der Verbindung, ╬H*╬r) maximale Ausnutzung\n"), std::string::npos) << text;
}

// The printout viewer reads the table and its legend without a note.
TEST_F(SplicePrint, TheViewerReadsTheTable) {
  Two_Sided();
  Combinations(22);
  for (int i = 0; i < 22; ++i) Set(i, 0.3 + 0.01 * i, 0.4, 0.2, 0.3 + 0.01 * i);
  results[5].side[1].components_mask = COMPONENTS_METHOD_NOT_APPLICABLE;
  results[6].U = -1.0;
  std::string html;
  OliViewReport report;
  EXPECT_EQ(OliView_Render(Table(), "Ausnutzungen", &html, &report), OLIVIEW_OK) << report.message;
  EXPECT_EQ(report.notes, 0);
  // The viewer lays the row's text over the table's columns.
  EXPECT_NE(html.find("Verfahren nicht anwendb"), std::string::npos);
  EXPECT_NE(html.find(" Fehler</span>"), std::string::npos);
}

TEST_F(SplicePrint, NothingWithoutDocumentOrResults) {
  Combinations(1);
  Set(0, 0.5, 0.4, 0.3, 0.5);
  Splice_Print_Utilisation(j, results.data(), 0, nullptr);
  DocCapture doc;
  Splice_Print_Utilisation(j, nullptr, 0, doc.f);
  Splice_Print_Utilisation(nullptr, results.data(), 0, doc.f);
  EXPECT_EQ(doc.Bytes(), "");
  // A load set that was never allocated counts as one combination.
  j->loads.count = 0;
  EXPECT_NE(Row(Table(), 1), "");
}

}  // namespace
