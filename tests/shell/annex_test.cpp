// The national-annex set of the position that cannot be used: its file is
// missing, or it loads damaged. The batch refresh says so on standard error
// (the file looked at and what is wrong with it, once), the printout's annex
// line says so too, and the recommended values are those designed with.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/codepage.h"
#include "shell_fixture.h"

namespace {

using shelltest::Read_File;
using shelltest::RunResult;
using shelltest::Write_File;

const std::vector<std::string> kRefresh = {"B001", "0", "1", "1", "-refresh"};

class AnnexSet : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Install_Example();
    // The build's data folder, of the test's own.
    data_copy_ = root_ + "/data";
    std::filesystem::copy(std::filesystem::path(JC_BINARY_DIR) / "data", data_copy_,
                          std::filesystem::copy_options::recursive);
    germany_ = data_copy_ + "/NAD/Deutschland.NAD";
  }
  RunResult Refresh() { return Run(kRefresh, {{"DATA", data_copy_.c_str()}}); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  std::string data_copy_, germany_;
};

// EN 1993-1-1 6.1(1) Note 2B recommends gamma_M1 = 1.00; the German annex
// (NDP 6.1(1)) sets 1.10. The printout lists the factor it designs with.
constexpr const char* kGammaM1Recommended = "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = 1.00";
constexpr const char* kGammaM1Germany = "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = 1.10";

TEST_F(AnnexSet, TheGermanSetAsShippedIsUsedWithoutAWord) {
  RunResult r = Refresh();
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find(", NA: Deutschland\n"), std::string::npos);
  EXPECT_NE(oli.find(kGammaM1Germany), std::string::npos) << oli;
}

TEST_F(AnnexSet, AMissingSetIsSaidWithThePathLookedIn) {
  std::filesystem::rename(data_copy_ + "/NAD", data_copy_ + "/NAD.weg");
  RunResult r = Refresh();
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  const std::string told = Cp850_To_Utf8("NAD: Das NAD «Deutschland» kann nicht geladen werden.\n") + "NAD: " + germany_ +
                           Cp850_To_Utf8(": Datei nicht vorhanden.\nNAD: Es gelten die EC-Standardparameter;\n"
                                         "NAD: der Ausdruck nennt das fehlende NAD.\n");
  EXPECT_EQ(r.err, told);
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find(", NA: EC-Standardparameter (NAD «Deutschland» nicht geladen: " + germany_ +
                     ": Datei nicht vorhanden)\n"),
            std::string::npos)
      << oli;
  EXPECT_NE(oli.find(kGammaM1Recommended), std::string::npos) << oli;
}

// Factors of the file's own (from_annex 0) that the annex's replace, the
// further settings being off: the printout names them under the factors,
// with both values, and says nothing where the file's agree with the annex.
TEST_F(AnnexSet, TheFilesFactorsTheAnnexReplacesAreNamedInThePrintout) {
  const std::string input = Pos("B001_01.INP"), line = "\n 3\n 1\n 1.000000 1.100000 1.250000 ";
  const std::string example = Read_File(input);
  ASSERT_NE(example.find(line), std::string::npos);
  constexpr const char* kNamed =
      "Die Werte des nationalen Anhangs ersetzen die der Datei: └╬\\M0╬r = 1.00 statt 1.05, └╬\\M2╬r = 1.25 statt "
      "1.30\n";
  struct Case {
    const char* factors;
    bool named;
  };
  for (const Case& c : {Case{"\n 3\n 0\n 1.050000 1.100000 1.300000 ", true},
                        Case{"\n 3\n 0\n 1.000000 1.100000 1.250000 ", false}, Case{line.c_str(), false}}) {
    std::string file = example;
    file.replace(file.find(line), line.size(), c.factors);
    Write_File(input, file);
    RunResult r = Refresh();
    EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
    const std::string oli = Read_File(Pos("B001_01.OLI"));
    EXPECT_NE(oli.find(kGammaM1Germany), std::string::npos);
    EXPECT_EQ(Count(oli, kNamed), c.named ? 1u : 0u) << c.factors;
    EXPECT_EQ(Count(oli, "Die Werte des nationalen Anhangs ersetzen"), c.named ? 1u : 0u) << c.factors;
  }
}

// gamma_M0 = 0 would make f_y / gamma_M0 infinite: the section is damaged,
// the recommended value stands in, and the field is named.
TEST_F(AnnexSet, ADamagedSetIsSaidWithThePathAndTheField) {
  std::string set = Read_File(germany_);
  const std::string line = "\n 5 1.000000 1.100000 1.250000";
  ASSERT_NE(set.find(line), std::string::npos);
  set.replace(set.find(line), line.size(), "\n 5 0.000000 1.100000 1.250000");
  Write_File(germany_, set);
  RunResult r = Refresh();
  EXPECT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  EXPECT_EQ(Count(r.err, Cp850_To_Utf8("NAD: Die Datei des NAD «Deutschland» ist beschädigt:\n")), 1u) << r.err;
  EXPECT_EQ(Count(r.err, "NAD: " + germany_ + Cp850_To_Utf8(": Abschnitt #EC3 unvollständig.\n")), 1u) << r.err;
  EXPECT_EQ(Count(r.err, "NAD: gamma_M0 = 0 ist kein Teilsicherheitsbeiwert; es gilt 1.00.\n"), 1u) << r.err;
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  EXPECT_NE(oli.find(", NA: Deutschland (beschädigt)\n"), std::string::npos) << oli;
  // The rest of the set is the German one.
  EXPECT_NE(oli.find(kGammaM1Germany), std::string::npos) << oli;
}

}  // namespace
