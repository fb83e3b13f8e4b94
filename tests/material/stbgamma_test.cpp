// Partial factors: fill from the national annex in force, copy, comparison,
// text form and printout. The annex in force is the built-in standard set
// with the recommended values of EN 1993-1-1 6.1 (gamma_M0 1.00, gamma_M1
// 1.00, gamma_M2 1.25), EN 1993-1-8 Table 2.1 (gamma_M3 1.25, gamma_M3,ser
// 1.10, gamma_M4 1.00, gamma_M5 1.00, gamma_M6,ser 1.00, gamma_M7 1.10) and
// EN 1999-1-1 6.1.3 (gamma_M0 = gamma_M1 = 1.10).

#include "material/stbgamma.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "record_fixture.h"
#include "core/textutil.h"
#include "oli/olipara.h"

namespace {

class Gamma : public RecordTest {
 protected:
  // Twelve distinct factors, so that each printed or read figure names its field.
  static PartialFactorRecord Distinct() {
    PartialFactorRecord r;
    Partial_Factors_Init(&r);
    r.gamma_M0 = 1.01;
    r.gamma_M1 = 1.02;
    r.gamma_M2 = 1.03;
    r.gamma_M3 = 1.04;
    r.gamma_M4 = 1.05;
    r.gamma_M5 = 1.06;
    r.gamma_M6_ser = 1.07;
    r.gamma_M7 = 1.08;
    r.gamma_M3_ser = 1.09;
    r.gamma_M_ser = 1.10;
    r.gamma_M_fi = 1.11;
    r.gamma_Mu = 1.12;
    return r;
  }
  static int Read_Text(const std::string& text, PartialFactorRecord* rec) {
    return Read_Record_Text(text, rec, &Partial_Factors_Read);
  }
};

// A cleared record: user values (no annex), every factor 0, set 0 (steel).
TEST_F(Gamma, InitClearsEverything) {
  PartialFactorRecord r = Distinct();
  r.from_annex = 1;
  r.annex_set = 2;
  Partial_Factors_Init(&r);
  EXPECT_EQ(r.from_annex, 0);
  EXPECT_EQ(r.annex_set, 0);
  const double factors[] = {r.gamma_M0, r.gamma_M1,     r.gamma_M2,    r.gamma_M3,   r.gamma_M4, r.gamma_M5,
                            r.gamma_M6_ser, r.gamma_M7, r.gamma_M3_ser, r.gamma_M_ser, r.gamma_M_fi, r.gamma_Mu};
  for (size_t i = 0; i < std::size(factors); ++i) EXPECT_EQ(factors[i], 0.0) << "factor " << i;
  Partial_Factors_Init(nullptr);
}

TEST_F(Gamma, GetFromTheAnnexInForce) {
  double f[9];
  for (double& v : f) v = -1;
  EXPECT_EQ(Partial_Factors_Get(0, f), Nad_Ec3_Parameters());
  const double steel[9] = {1.00, 1.00, 1.25, 1.25, 1.00, 1.00, 1.00, 1.10, 1.10};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(f[i], steel[i]) << i;

  // Aluminium: gamma_M0 and gamma_M1 of EN 1999-1-1, the other seven stay.
  for (double& v : f) v = -1;
  EXPECT_EQ(Partial_Factors_Get(2, f), Nad_Ec9_Parameters());
  EXPECT_DOUBLE_EQ(f[0], 1.10);
  EXPECT_DOUBLE_EQ(f[1], 1.10);
  for (int i = 2; i < 9; ++i) EXPECT_EQ(f[i], -1) << i;

  // Another set: nine zeros and no block.
  for (int set : {1, 3, -1}) {
    for (double& v : f) v = -1;
    EXPECT_EQ(Partial_Factors_Get(set, f), nullptr);
    for (double v : f) EXPECT_EQ(v, 0.0);
  }
  EXPECT_EQ(Partial_Factors_Get(0, nullptr), Nad_Ec3_Parameters());
}

TEST_F(Gamma, FillFromTheAnnex) {
  // Distinct annex values for the three factors every set takes from EN 1993.
  NadEc3Block* ec3 = Nad_Ec3_Parameters();
  ec3->part8.gamma_M_ser = 1.05;
  ec3->part1.gamma_M_fi = 1.07;
  ec3->part8.gamma_Mu = 1.09;

  // User values are left alone.
  PartialFactorRecord user = Distinct(), r = user;
  EXPECT_EQ(Partial_Factors_Fill_From_Annex(&r), 0);
  EXPECT_EQ(std::memcmp(&r, &user, sizeof r), 0);

  // Steel: all nine from the EN 1993 block.
  r = Distinct();
  r.from_annex = 1;
  Partial_Factors_Fill_From_Annex(&r);
  EXPECT_DOUBLE_EQ(r.gamma_M0, 1.00);
  EXPECT_DOUBLE_EQ(r.gamma_M1, 1.00);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(r.gamma_M3, 1.25);
  EXPECT_DOUBLE_EQ(r.gamma_M4, 1.00);
  EXPECT_DOUBLE_EQ(r.gamma_M5, 1.00);
  EXPECT_DOUBLE_EQ(r.gamma_M6_ser, 1.00);
  EXPECT_DOUBLE_EQ(r.gamma_M7, 1.10);
  EXPECT_DOUBLE_EQ(r.gamma_M3_ser, 1.10);
  EXPECT_DOUBLE_EQ(r.gamma_M_ser, 1.05);
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.07);
  EXPECT_DOUBLE_EQ(r.gamma_Mu, 1.09);

  // Aluminium: gamma_M0 and gamma_M1 from EN 1999, gamma_M2 ... gamma_M3,ser
  // kept, the last three still from EN 1993.
  r = Distinct();
  r.from_annex = 1;
  r.annex_set = 2;
  Partial_Factors_Fill_From_Annex(&r);
  EXPECT_DOUBLE_EQ(r.gamma_M0, 1.10);
  EXPECT_DOUBLE_EQ(r.gamma_M1, 1.10);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.03);
  EXPECT_DOUBLE_EQ(r.gamma_M3_ser, 1.09);
  EXPECT_DOUBLE_EQ(r.gamma_M_ser, 1.05);
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.07);
  EXPECT_DOUBLE_EQ(r.gamma_Mu, 1.09);
  EXPECT_EQ(r.annex_set, 2);

  // Any other set: the nine are 0, the last three from EN 1993.
  r = Distinct();
  r.from_annex = 1;
  r.annex_set = 7;
  Partial_Factors_Fill_From_Annex(&r);
  EXPECT_EQ(r.gamma_M0, 0.0);
  EXPECT_EQ(r.gamma_M3_ser, 0.0);
  EXPECT_DOUBLE_EQ(r.gamma_Mu, 1.09);

  EXPECT_DOUBLE_EQ(Partial_Factors_Annex_Gamma_M_Ser(), 1.05);
  EXPECT_DOUBLE_EQ(Partial_Factors_Annex_Gamma_M_Fi(), 1.07);
  EXPECT_EQ(Partial_Factors_Fill_From_Annex(nullptr), 0);
}

TEST_F(Gamma, CopyAndEqual) {
  PartialFactorRecord a = Distinct();
  a.annex_set = 2;
  PartialFactorRecord b;
  std::memset(&b, 0x7F, sizeof b);
  Partial_Factors_Copy(&a, &b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(Partial_Factors_Equal(&a, &b), 1);
  b.annex_set = 0;  // not compared
  EXPECT_EQ(Partial_Factors_Equal(&a, &b), 1);
  b.gamma_Mu += 0.009;
  EXPECT_EQ(Partial_Factors_Equal(&a, &b), 1);
  b.gamma_Mu += 0.002;
  EXPECT_EQ(Partial_Factors_Equal(&a, &b), 0);
  b = a;
  b.from_annex = 1;
  EXPECT_EQ(Partial_Factors_Equal(&a, &b), 0);
  Partial_Factors_Copy(nullptr, &b);
  EXPECT_EQ(b.gamma_M0, 0.0);
  EXPECT_EQ(Partial_Factors_Equal(&a, nullptr), 0);
}

TEST_F(Gamma, TextFormRoundTrip) {
  PartialFactorRecord r = Distinct();
  r.from_annex = 1;
  r.annex_set = 2;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Partial_Factors_Write(f, &r), 0);
  std::string text(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  ASSERT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
  std::fclose(f);
  EXPECT_EQ(text,
            " 3\n 1\n 1.010000 1.020000 1.030000 1.040000 1.050000 1.060000 1.070000 1.080000 1.090000"
            " 1.100000 1.110000 1.120000\n");
  PartialFactorRecord back;
  Partial_Factors_Init(&back);
  ASSERT_EQ(Read_Text(text, &back), 0);
  EXPECT_EQ(Partial_Factors_Equal(&back, &r), 1);
  EXPECT_DOUBLE_EQ(back.gamma_M5, 1.06);
  EXPECT_DOUBLE_EQ(back.gamma_Mu, 1.12);
  EXPECT_EQ(back.annex_set, 0);  // not in the text form
}

// A file of version n holds 9 + n factors; the others keep their values.
TEST_F(Gamma, OlderVersionsHoldFewerFactors) {
  const std::string nine = " 2.01 2.02 2.03 2.04 2.05 2.06 2.07 2.08 2.09";
  struct Case {
    int version;
    const char* extra;
    double ser, fi, mu;
  };
  const Case cases[] = {
      {0, "", 1.10, 1.11, 1.12},
      {1, " 2.10", 2.10, 1.11, 1.12},
      {2, " 2.10 2.11", 2.10, 2.11, 1.12},
      {3, " 2.10 2.11 2.12", 2.10, 2.11, 2.12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    PartialFactorRecord r = Distinct();
    ASSERT_EQ(Read_Text(" " + std::to_string(c.version) + "\n 1\n" + nine + c.extra + "\n", &r), 0);
    EXPECT_EQ(r.from_annex, 1);
    EXPECT_DOUBLE_EQ(r.gamma_M0, 2.01);
    EXPECT_DOUBLE_EQ(r.gamma_M3_ser, 2.09);
    EXPECT_DOUBLE_EQ(r.gamma_M_ser, c.ser);
    EXPECT_DOUBLE_EQ(r.gamma_M_fi, c.fi);
    EXPECT_DOUBLE_EQ(r.gamma_Mu, c.mu);
  }
}

TEST_F(Gamma, NewerOrBrokenTextIsRefused) {
  const std::string nine = " 2.01 2.02 2.03 2.04 2.05 2.06 2.07 2.08 2.09";
  for (int batch : {0, 1}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    g_batch_mode = batch;
    Platform_Log_Clear();
    PartialFactorRecord r = Distinct(), before = r;
    EXPECT_EQ(Read_Text(" 4\n 1\n" + nine + " 2.10 2.11 2.12 2.13\n", &r), 1);
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    EXPECT_EQ(Log_Lines_With("MSG Die Eingabedatei ist aktueller als die Programmversion"), batch ? 0 : 1);
  }
  for (const std::string& t : {std::string(""), std::string(" 3\n"), " 3\n 1\n" + nine + " 2.10 2.11\n"}) {
    PartialFactorRecord r = Distinct(), before = r;
    EXPECT_EQ(Read_Text(t, &r), 1) << t;
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
  }
}

// Golden printout of user values without a selection: the note that the
// factors do not follow the Eurocode, then every factor but gamma_M5. Each
// figure is the distinct value the test gave its field (1.01 gamma_M0 …
// 1.12 gamma_Mu), so a line showing the wrong factor cannot pass.
TEST_F(Gamma, GoldenPrintoutOfUserValuesWithoutSelection) {
  PartialFactorRecord r = Distinct();
  DocCapture doc;
  Partial_Factors_Print(&r, doc.f, 0);
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x0\n4\n-1\n"
            " ╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"
            " Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.01\n"
            " Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = 1.02\n"
            " Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = 1.03\n"
            " Gleitfestigkeit (Kategorie C) └╬\\M3╬r = 1.04\n"
            " Gleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = 1.09\n"
            " Lochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = 1.05\n"
            " Beanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = 1.07\n"
            " Vorspannung hochfester Schrauben └╬\\M7╬r = 1.08\n"
            " Gebrauchstauglichkeit └╬\\M,ser╬r = 1.10\n"
            " Beanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = 1.11\n"
            " Beanspruchbarkeit der Verankerung └╬\\Mu╬r = 1.12\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

// Golden printout of the annex factors with the selection of a bolted joint
// with preloaded bolts in a hollow section (0x1201: gamma_M2, gamma_M5,
// gamma_M7, in that order): 1.25 (EN 1993-1-1 6.1), 1.00 and 1.10
// (EN 1993-1-8 Table 2.1). No note line: the factors follow the annex.
TEST_F(Gamma, GoldenPrintoutOfAnnexFactorsWithSelection) {
  PartialFactorRecord r;
  Partial_Factors_Init(&r);
  r.from_annex = 1;
  Partial_Factors_Fill_From_Annex(&r);
  DocCapture doc;
  Partial_Factors_Print(&r, doc.f, 0x1201);
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x0\n4\n-1\n"
            " Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = 1.25\n"
            " Beanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = 1.00\n"
            " Vorspannung hochfester Schrauben └╬\\M7╬r = 1.10\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Gamma, SelectionBits) {
  struct Case {
    int selection;
    std::vector<std::string> symbols;  // in printed order
  };
  const Case cases[] = {
      {0x0001, {"M2"}},
      {0x0004, {"M0"}},
      {0x0010, {"M0", "M2"}},  // one component bit may bring in two factors
      {0x0008, {"M1"}},
      {0x0100, {"M0", "M3"}},
      {0x0080, {"M3,ser"}},
      {0x0020, {"M2", "M4"}},
      {0x0040, {"M0", "M2", "M6,ser"}},
      {0x1000, {"M5"}},
      {0x0400, {"M,ser"}},
      {0x0800, {"M,fi"}},
      {0x2000, {"Mu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    PartialFactorRecord r = Distinct();
    r.from_annex = 1;
    DocCapture doc;
    Partial_Factors_Print(&r, doc.f, c.selection);
    Oli_End_Text_Block(nullptr);
    std::string bytes = doc.Bytes();
    std::vector<std::string> printed;
    for (size_t p = bytes.find("└╬\\"); p != std::string::npos; p = bytes.find("└╬\\", p + 1)) {
      size_t start = p + std::strlen("└╬\\");
      printed.push_back(bytes.substr(start, bytes.find("╬r", start) - start));
    }
    EXPECT_EQ(printed, c.symbols);
  }
  DocCapture doc;
  PartialFactorRecord r = Distinct();
  Partial_Factors_Print(&r, nullptr, 0);
  Partial_Factors_Print(nullptr, doc.f, 0);
  EXPECT_EQ(doc.Bytes(), "");
}

}  // namespace
