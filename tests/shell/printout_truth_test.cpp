// The example's printout says what it checked and nothing it did not: no
// verdict where no combination loads the checked side, one figure where the
// table and the detail show the same value, no figure for what was not
// determined, the weld lengths and the bolts the checks use, the contents
// nested as the headings. Refreshed with the built program as a user does.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../render/olihtml_check.h"
#include "../render/olitext_check.h"
#include "shell_fixture.h"

namespace {

using shelltest::Read_File;
using shelltest::Write_File;

class PrintoutTruth : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Install_Example();
  }
  // The printout's text lines, markup removed (code page 850).
  std::vector<std::string> Printed_Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(Read_File(Pos("B001_01.OLI")));
    for (std::string l; std::getline(in, l);)
      if (!l.empty() && l[0] == ' ') lines.push_back(olitext::Strip_Markup(l.substr(1)));
    return lines;
  }
  std::string Printed() const {
    std::string all;
    for (const std::string& l : Printed_Lines()) all += l + "\n";
    return all;
  }
  // The example's three combinations with their twelve values replaced;
  // those not given become all zero.
  void Set_Loads(const std::vector<std::vector<double>>& loads) {
    std::istringstream in(Read_File(Pos("B001_01.INP")));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // The combinations' names stand on lines 12, 14 and 16, their values below.
    for (size_t k = 0; k < 3; ++k) {
      std::string row;
      for (double v : k < loads.size() ? loads[k] : std::vector<double>(12, 0.0)) row += " " + std::to_string(v);
      lines.at(12 + 2 * k) = row;
    }
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    Write_File(Pos("B001_01.INP"), text);
  }
  int Refresh() { return Run({"B001", "0", "1", "1", "-refresh"}).code; }
};

// The first number after a label in a line (the label followed by " = ").
double Number_After(const std::string& line, const std::string& label) {
  size_t at = line.find(label + " = ");
  return at == std::string::npos ? NAN : std::atof(line.c_str() + at + label.size() + 3);
}

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> f;
  for (std::string w; in >> w;) f.push_back(w);
  return f;
}

struct UnloadedCase {
  const char* what;
  std::vector<std::vector<double>> loads;  // N, M, V of the beam, the other beam, the column below and above
};

// The example's forces moved off the checked beam: nothing is checked, the
// printout says so instead of a verdict, and the refresh ends as a position
// that could not be designed.
TEST_F(PrintoutTruth, ANoCombinationLoadingTheCheckedSideGivesNoVerdict) {
  const std::vector<UnloadedCase> cases = {
      {"forces only on the column below",
       {{0, 0, 0, 0, 0, 0, 40e3, 120e6, 80e3, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 150e3, 60e6, 40e3, 0, 0, 0}}},
      {"forces only in the other beam's triple", {{0, 0, 0, 0, 120e6, 80e3, 0, 0, 0, 0, 0, 0}}},
      {"all forces zero", {}},
  };
  for (const UnloadedCase& c : cases) {
    Install_Example();
    Set_Loads(c.loads);
    EXPECT_EQ(Refresh(), 7) << c.what;
    const std::string printed = Printed();
    EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos) << c.what;
    EXPECT_NE(printed.find("Nachweis nicht geführt: keine Kombination belastet den nachgewiesenen Anschluss"),
              std::string::npos)
        << c.what;
    EXPECT_EQ(printed.find("Maximale Ausnutzung"), std::string::npos) << c.what;
  }
  // A shear force in the column above loads the column web panel (EN
  // 1993-1-8 5.3(3), (5.4): V_wp,Ed = -(V_c1 - V_c2)/2 = 30 kN, against the
  // example's V_wp,Rd = 543.4 kN U = 0.055): that is a check, and it gives
  // a verdict.
  Install_Example();
  Set_Loads({{0, 0, 0, 0, 0, 0, 0, 0, 0, 40e3, 90e6, 60e3}});
  EXPECT_EQ(Refresh(), 1);
  EXPECT_NE(Printed().find("max U = 0.055"), std::string::npos);
  EXPECT_NE(Printed().find("Nachweis erbracht"), std::string::npos);
  // The example itself is checked and designed.
  Install_Example();
  EXPECT_EQ(Refresh(), 1);
  EXPECT_NE(Printed().find("Nachweis erbracht"), std::string::npos);
}

// Where the same figure stands twice it is the same; what is not determined
// shows no figure; the input record gives what the checks use.
TEST_F(PrintoutTruth, TheExamplesFiguresAgreeWithEachOther) {
  ASSERT_EQ(Refresh(), 1);
  const std::vector<std::string> lines = Printed_Lines();
  // The result table: a head with "Lk", rows "1" to "3".
  std::vector<std::string> head;
  std::vector<std::vector<std::string>> rows;
  for (const std::string& l : lines) {
    std::vector<std::string> f = Fields(l);
    if (f.size() > 8 && f[0] == "Lk" && head.empty()) head = f;
    else if (!head.empty() && rows.size() < 3 && f.size() > 8 && f[0] == std::to_string(rows.size() + 1)) rows.push_back(f);
  }
  ASSERT_EQ(rows.size(), 3u);
  size_t u_v = 0;
  for (size_t i = 0; i < head.size(); ++i)
    if (head[i] == "Uv") u_v = i;
  ASSERT_GT(u_v, 0u);
  // U_v of Lk 1 in the table is the last V_Ed/V_j,Rd of its detail, and that
  // is V_Ed = 80 kN over the V_j,Rd printed above it.
  double detail = NAN, v_j = NAN;
  for (const std::string& l : lines) {
    if (!std::isnan(Number_After(l, "VEd/Vj,Rd"))) detail = Number_After(l, "VEd/Vj,Rd");
    if (l.rfind("Vj,Rd = ", 0) == 0) v_j = Number_After(l, "Vj,Rd");
  }
  EXPECT_DOUBLE_EQ(std::atof(rows[0][u_v].c_str()), detail);
  EXPECT_NEAR(detail, 80.0 / v_j, 0.0005);
  // Lk 3 carries N = 150 kN of compression: M_j,Rd of the M-N-V interaction
  // is 0 and S_j is not determined (EN 1993-1-8 6.3.1(6) needs M_j,Rd): no
  // figure for S_j and phi_j, S_j,ini of the same rows stays.
  const std::vector<std::string>& r3 = rows[2];
  EXPECT_EQ(r3[r3.size() - 1], "---");
  EXPECT_EQ(r3[r3.size() - 2], "---");
  EXPECT_EQ(r3[r3.size() - 3], rows[0][rows[0].size() - 3]);
  const std::string printed = Printed();
  EXPECT_NE(printed.find("Sj nicht ermittelt (Lk 3)"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Minimale Rotationssteifigkeit [Lk 1]"), std::string::npos);

  // The weld lengths of the input record are those of the weld check, and
  // those follow from IPE 300 (b = 150, t_w = 7.1, t_f = 10.7, r = 15 mm):
  // outside b = 150.0, inside (b - t_w)/2 - r = 56.45, web h - 2 t_f - 2 r =
  // 248.6 mm.
  EXPECT_NE(printed.find("Nahtlänge aus den Profilmaßen lw = 150.0 mm außen, 2 . 56.5 mm innen"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("Nahtlänge aus den Profilmaßen lw = 2 . 248.6 mm"), std::string::npos);
  EXPECT_NE(printed.find("Naht 1:  aw = 6.0 mm lw = 150.0 mm"), std::string::npos);
  EXPECT_NE(printed.find("Naht 2:  aw = 6.0 mm lw = 56.5 mm"), std::string::npos);
  EXPECT_NE(printed.find("Naht 4:  aw = 4.0 mm lw = 248.6 mm"), std::string::npos);
  EXPECT_EQ(printed.find("130.0 mm"), std::string::npos) << "a weld length the checks do not use";

  // The bolts under their heading: size, grade, set, preload, holes.
  size_t bolts = printed.find("Schrauben\n");
  ASSERT_NE(bolts, std::string::npos);
  const std::string block = printed.substr(bolts, printed.find("Parameter der Stütze") - bolts);
  for (const char* part : {"Festigkeitsklasse 10.9", "Schraubengröße M20", "HV-Schraube", "vorgespannt",
                           "Lochdurchmesser d0 = 22.0 mm"})
    EXPECT_NE(block.find(part), std::string::npos) << part << " in\n" << block;

  // The reminder under the verdict names what is not checked.
  EXPECT_NE(printed.find("Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet, nicht nachgewiesen: "
                         "Stützenende (s. Hinweise) !"),
            std::string::npos);
}

// The words of a fixed-pitch row with the character column each starts and
// ends at: the page sets every character, an index too, one advance wide.
std::vector<std::pair<size_t, size_t>> Word_Columns(const std::string& utf8) {
  std::vector<std::pair<size_t, size_t>> words;
  size_t col = 0;
  bool in = false;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // inside a character
    if (c == ' ' && in) words.back().second = col, in = false;
    if (c != ' ' && !in) words.push_back({col, col}), in = true;
    ++col;
  }
  if (in) words.back().second = col;
  return words;
}

// The result table is set in the tables' own size (it fits the margins) and
// each head stands over its column of figures.
TEST_F(PrintoutTruth, TheResultTableIsLegibleWithItsHeadsOverTheirColumns) {
  ASSERT_EQ(Refresh(), 1);
  OliPage page = Oli_Page_From_File(Pos("B001_01.OLI"));
  const HtmlNode* result = nullptr;
  for (const HtmlNode* t : Html_By_Tag(Oli_Page_Main(page), "table", "ot"))
    if (!result && Html_Text(*t).rfind("Lk", 0) == 0) result = t;
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Html_Attr(*result, "style").find("font-size"), std::string::npos) << Html_Attr(*result, "style");
  std::vector<std::string> rows;
  for (const HtmlNode* tr : Html_By_Tag(*result, "tr")) rows.push_back(Html_Text(*tr));
  ASSERT_GE(rows.size(), 5u);
  const auto heads = Word_Columns(rows[0]);
  for (size_t r = 2; r < 5; ++r) {
    const auto figures = Word_Columns(rows[r]);
    ASSERT_EQ(figures.size(), heads.size()) << rows[0] << "\n" << rows[r];
    for (size_t i = 0; i < heads.size(); ++i)
      EXPECT_TRUE(heads[i].first < figures[i].second && figures[i].first < heads[i].second)
          << "head " << i << " beside its column:\n" << rows[0] << "\n" << rows[r];
  }
}

// The contents list nests as the headings are numbered: the reprinted
// combination "5." stands beside "4. Vorschriften", not under it.
TEST_F(PrintoutTruth, TheContentsNestAsTheHeadingsAreNumbered) {
  ASSERT_EQ(Refresh(), 1);
  OliPage page = Oli_Page_From_File(Pos("B001_01.OLI"));
  const std::vector<OliTocEntry> toc = Oli_Page_Toc(page);
  ASSERT_GT(toc.size(), 8u);
  bool reprint = false;
  for (const OliTocEntry& e : toc) {
    int parts = 0;
    for (size_t i = 0; i < e.text.size() && (std::isdigit((unsigned char)e.text[i]) || e.text[i] == '.'); ++i)
      parts += e.text[i] == '.';
    ASSERT_GT(parts, 0) << e.text;
    EXPECT_EQ(e.depth, parts - 1) << e.text;
    reprint = reprint || e.text.rfind("5. Lk 1", 0) == 0;
  }
  EXPECT_TRUE(reprint);
}

}  // namespace
