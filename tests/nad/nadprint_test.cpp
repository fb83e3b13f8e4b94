// Printout tables of the EN 1993 parameters of the set in force, byte for
// byte, with the rules of the running program.
//
// The golden texts below were kept only after each line was checked by hand
// against the table layout of these printouts: the heading table with the
// standard and the set, the column heads "Kapitel / Wert / Bedeutung", each
// clause with its wording, and each value in its column with its format
// (two decimals, kc three, the bow imperfections as 1/n). The set "Prüfsatz"
// holds fixture values, each different, so that every row shows that it
// prints its own field; the recommended values of EN 1993 are checked
// separately against the clauses that publish them.

#include "nad/nadprint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "nad/nad.h"
#include "nad/nadfile.h"
#include "nad/nadprog.h"
#include "nad_fixture.h"

namespace {

using nadtest::Write_File;
using nadtest::Written;

std::string Pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

const std::string kSetName = "Prüfsatz";

std::string Head(const std::string& standard, const std::string& set = kSetName) {
  return "#SHOWTABLE\n0 0 1\n " + standard + ", NA " + set +
         "\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5000\n"
         "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
}

const std::string kEnd = "#END_OF_TEXT\n";

// A partial factor gamma_M with its subscript.
std::string Factor(const std::string& subscript, const std::string& value, const std::string& meaning) {
  return "              " + Pad("└╬\\M" + subscript + "╬r", 11) + " = " + Pad(value, 5) + "               " +
         Pad(meaning, 40) + "\n";
}

std::string Bow(const std::string& elastic, const std::string& plastic, const std::string& curve) {
  return "              e╬\\0╬r/L = 1/" + Pad(elastic, 3) + "  e╬\\0╬r/L = 1/" + Pad(plastic, 3) + "    " +
         Pad(curve, 40) + "\n";
}

const std::string kImperfections =
    " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n" +
    Bow("351", "302", "Knicklinie a0") + Bow("301", "252", "Knicklinie a") + Bow("251", "202", "Knicklinie b") +
    Bow("201", "152", "Knicklinie c") + Bow("151", "102", "Knicklinie d");

const std::string kJointsHeading = " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n";
const std::string kSituationHeading =
    " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n";
const std::string kM0M1 = Factor("0", "1.01", "Querschnittsversagen") + Factor("1", "1.12", "Stabilitätsversagen");
const std::string kM2 = Factor("2", "1.23", "Bruchversagen infolge Zug");
const std::string kM2Joints = std::string(44, ' ') + "bzw. Beanspruchbarkeit von Schrauben,\n" +
                              std::string(44, ' ') + "Schweißnähten, Blechen auf Lochleibung\n";
const std::string kAccidental = "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n" +
                                Factor("0", "1.04", "Querschnittsversagen") +
                                Factor("1", "1.05", "Stabilitätsversagen");
const std::string kM2Accidental = Factor("2", "1.16", "Bruchversagen infolge Zug");
const std::string kLateralTorsional =
    " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
    "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"
    " 6.3.2.3(1)   ┼╬\\LT,0╬r = " +
    Pad("0.41", 5) + "                 Schlankheitsgrad Gl. (6.57)\n" + "              ╗ = " + Pad("0.76", 5) +
    "                     Korrekturfaktor Gl. (6.57)\n" +
    " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.947            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n";
const std::string kFire = Head("EN 1993-1-2 (EC 3, Brandfall)") +
                          " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n" +
                          Factor(",fi", "1.07", "mechanisches Versagen") + kEnd;

const std::string kHead1_1 = Head("EN 1993-1-1 (EC 3, Hochbau)");

const std::string kTable1_8 = Head("EN 1993-1-8 (EC 3, Anschlüsse)") +
                              " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n" +
                              Factor("3", "1.26", "Gleitfestigkeit (Kat.C, GZT)") +
                              Factor("3,ser", "1.13", "Gleitfestigkeit (Kat.B, GZG)") +
                              Factor("4", "1.02", "Injektionsschrauben") + Factor("6,ser", "1.06", "Bolzen (GZG)") +
                              Factor("7", "1.11", "Vorspannung hochfester Schrauben") +
                              Factor("5", "1.03", "Hohlprofile in Fachwerken") + kEnd;

const std::string kTable1_5 = Head("EN 1993-1-5 (EC 3, Plattenbeulen)") +
                              " 3.1(1)       Anmerkung 2                   zur Berücksichtigung der Schubverzerrungen\n" +
                              " 5.1(2)       ┴ = " + Pad("1.19", 5) +
                              "                     Beiwert zur Berechnung des Schubbeulens\n" + kEnd;

const std::string kTable1_9 = Head("EN 1993-1-9 (EC 3, Ermüdung)") +
                              " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n" +
                              "              niedrig        hoch           \n" + "              └╬\\Mf╬r = " +
                              Pad("1.01", 5) + "    └╬\\Mf╬r = " + Pad("1.18", 5) + "    Schadenstoleranz\n" +
                              "              └╬\\Mf╬r = " + Pad("1.17", 5) + "    └╬\\Mf╬r = " + Pad("1.36", 5) +
                              "    Versagen ohne Vorankündigung\n" + kEnd;

const std::string kTable6 = Head("EN 1993-6 (EC 3, Kranbahnen)") + " 7.5(1)       └╬\\M,ser╬r  = " + Pad("1.08", 5) +
                            "               Teilsicherheitsbeiwert (GZG)\n" + kEnd;

class Ec3Print : public nadtest::Folders {
 protected:
  void SetUp() override {
    nadtest::Folders::SetUp();
    Install_Shipped_Sets();
    Nad_Ec3_Defaults(&ec3_);
    NadEc3Part1Block& p = ec3_.part1;
    p.gamma_M0 = 1.01;
    p.gamma_M1 = 1.12;
    p.gamma_M2 = 1.23;
    p.gamma_M0_acc = 1.04;
    p.gamma_M1_acc = 1.05;
    p.gamma_M2_acc = 1.16;
    p.f_modifies_chi_lt = 1;
    p.gamma_M_fi = 1.07;
    p.lambda_lt0 = 0.41;
    p.beta = 0.76;
    p.f_given = 0;
    p.f = 0.93;
    p.kc_from_table = 0;
    p.kc = 0.947;
    const double elastic[5] = {351, 301, 251, 201, 151}, plastic[5] = {302, 252, 202, 152, 102};
    for (int i = 0; i < 5; ++i) {
      p.e0_elastic[i] = elastic[i];
      p.e0_plastic[i] = plastic[i];
    }
    NadEc3Part8Block& q = ec3_.part8;
    q.gamma_M3 = 1.26;
    q.gamma_M4 = 1.02;
    q.gamma_M5 = 1.03;
    q.gamma_M6_ser = 1.06;
    q.gamma_M7 = 1.11;
    q.gamma_M3_ser = 1.13;
    q.shear_lag_note = 2;
    q.eta = 1.19;
    const double mf[4] = {1.01, 1.17, 1.18, 1.36};
    for (int i = 0; i < 4; ++i) q.gamma_Mf[i] = mf[i];
    q.gamma_M_ser = 1.08;
    q.gamma_Mu = 1.09;
    Activate();
  }
  // Stores the block as user set 1 "Prüfsatz" and puts it in force.
  void Activate() {
    auto set = std::make_unique<NadSet>();
    Nad_Set_Defaults(set.get());
    set->id = 5;
    set->group = 0;
    std::snprintf(set->name, sizeof set->name, "%s", kSetName.c_str());
    set->ec3 = ec3_;
    std::filesystem::create_directories(dram_ + "/NADS");
    ASSERT_EQ(Nad_Write_Set_File((dram_ + "/NADS/1.NAD").c_str(), set.get()), 1);
    Nad_Activate_Set(kSetName.c_str());
    ASSERT_STREQ(Nad_Active_Name(), kSetName.c_str());
  }
  // The running program with its description in the program folder; an
  // empty description leaves the registry empty.
  void Program(int number, const std::string& description) {
    Nad_Reset_Program_Registry();
    Platform_Reset();
    Platform_Log_Mute(1);
    setenv("JOINTCALC_APP", std::to_string(number).c_str(), 1);
    if (!description.empty())
      Write_File(exec_ + "/7V-OR3/APP0" + std::to_string(number) + ".DEF", description);
  }
  template <class Print>
  static std::string Printed(Print print) {
    return Written([&](FILE* f) { print(f); });
  }
  NadEc3Block ec3_;
};

TEST_F(Ec3Print, En1993_1_1And1_8ForEachProgramAndEdition) {
  struct Case {
    const char* what;
    int number;
    const char* description;
    std::string table_1_1, table_1_8;
  } cases[] = {
      // No description of the running program: every rule is shown.
      {"no registry", 153, "",
       kHead1_1 + kImperfections + kJointsHeading + kM0M1 + kM2 + kM2Joints + kAccidental + kM2Accidental +
           kLateralTorsional + kEnd + kFire,
       kTable1_8},
      // A joint program without rule words: partial factors with the joints wording.
      {"153 without rule words", 153, "#NADS 8\n", kHead1_1 + kJointsHeading + kM0M1 + kM2 + kM2Joints + kEnd, ""},
      // Member design: persistent and accidental factors, lateral-torsional buckling.
      {"151 without rule words", 151, "#NADS 8\n",
       kHead1_1 + kSituationHeading + kM0M1 + kM2 + kAccidental + kM2Accidental + kLateralTorsional + kEnd, ""},
      {"150 without rule words", 150, "#NADS 8\n", kHead1_1 + kJointsHeading + kM0M1 + kM2 + kM2Joints + kEnd,
       kTable1_8},
      {"34 without rule words", 34, "#NADS 8\n", kHead1_1 + kSituationHeading + kM0M1 + kAccidental + kEnd, ""},
      // EN 1993 word 1011: partial factors, joints wording and EN 1993-1-8, no gamma_M2.
      {"rule word 1011", 153, "#NADS -1\n 1 1 1 1011 1 1 1 1 1 1\n", kHead1_1 + kJointsHeading + kM0M1 + kEnd,
       kTable1_8},
      // A program whose number selects no rule: the heading table only.
      {"161 without rule words", 161, "#NADS 8\n", kHead1_1 + kEnd, ""},
  };
  for (const Case& c : cases) {
    Program(c.number, c.description);
    for (int edition : {0, 1}) {
      // The table headings name the standards without their edition date,
      // so both editions print the same text.
      Nad_Set_Ec3_Edition(edition);
      EXPECT_EQ(Printed(Nad_Ec3_1_Print), c.table_1_1) << c.what << ", edition " << edition;
      EXPECT_EQ(Printed(Nad_Ec3_1_8_Print), c.table_1_8) << c.what << ", edition " << edition;
    }
    std::filesystem::remove_all(exec_ + "/7V-OR3");
  }
}

TEST_F(Ec3Print, LateralTorsionalBucklingRowsOfEachChoice) {
  struct Case {
    int f_modifies, f_given, kc_from_table;
    double kc;
    std::string modification, reduction;
  } cases[] = {
      {0, 1, 1, 0.947, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n",
       " 6.3.2.3(2)   Faktor f = " + Pad("0.93", 5) + "              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"},
      {1, 0, 1, 0.947, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n",
       " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"},
      // A given kc shows three decimals.
      {1, 0, 0, 1.0, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n",
       " 6.3.2.3(2)   Beiwert k╬\\c╬r = 1.000            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n"},
  };
  for (const Case& c : cases) {
    ec3_.part1.f_modifies_chi_lt = c.f_modifies;
    ec3_.part1.f_given = c.f_given;
    ec3_.part1.kc_from_table = c.kc_from_table;
    ec3_.part1.kc = c.kc;
    Activate();
    std::string printed = Printed(Nad_Ec3_1_Print);
    std::string rows = " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n" + c.modification +
                       " 6.3.2.3(1)   ┼╬\\LT,0╬r = " + Pad("0.41", 5) + "                 Schlankheitsgrad Gl. (6.57)\n" +
                       "              ╗ = " + Pad("0.76", 5) + "                     Korrekturfaktor Gl. (6.57)\n" +
                       c.reduction + kEnd;
    EXPECT_NE(printed.find(rows), std::string::npos) << c.reduction << printed;
  }
}

TEST_F(Ec3Print, PlatedElementsTableFollowsTheProgram) {
  struct Case {
    int number;
    bool printed;
  } cases[] = {{153, false}, {154, true}};
  for (const Case& c : cases) {
    Program(c.number, "#NADS 8\n");
    EXPECT_EQ(Printed(Nad_Ec3_1_5_Print), c.printed ? kTable1_5 : "") << c.number;
    std::filesystem::remove_all(exec_ + "/7V-OR3");
  }
}

TEST_F(Ec3Print, TheWholeShareUnderItsHeading) {
  const std::string heading =
      "#OLI_FLAGS 896\n#OLI_MARGINS 1 0.0000 0.0000\n#OLI_RESERVE 6.0000\n"
      "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n Prüfsatz\n0 0 -1 -1\n"
      "#END_OF_TEXT\n#OLI_YPOS 1 -0.5000\n";
  const std::string table_1_1 = kHead1_1 + kImperfections + kJointsHeading + kM0M1 + kM2 + kM2Joints + kAccidental +
                                kM2Accidental + kLateralTorsional + kEnd + kFire;
  EXPECT_EQ(Printed(Nad_Ec3_Print), heading + table_1_1 + kTable1_8 + kTable1_5 + kTable1_9 + kTable6);

  // Application 154 without rule words: EN 1993-1-1 and EN 1993-1-5 only.
  Program(154, "#NADS 8\n");
  EXPECT_EQ(Printed(Nad_Ec3_Print),
            heading + kHead1_1 + kJointsHeading + kM0M1 + kM2 + kM2Joints + kEnd + kTable1_5);
}

TEST_F(Ec3Print, TheBuiltInSetPrintsTheRecommendedValues) {
  // Without the shipped files the built-in set is in force.
  std::filesystem::remove(data_ + "/NAD/Deutschland.NAD");
  std::filesystem::remove(data_ + "/NAD/Standard.NAD");
  std::filesystem::remove(dram_ + "/NADS/1.NAD");
  Nad_Activate_Set("Deutschland");
  ASSERT_STREQ(Nad_Active_Name(), "EC-Standardparameter");
  std::string printed = Printed(Nad_Ec3_Print);
  const std::string rows[] = {
      // EN 1993-1-1 6.1(1) Note 2B: gamma_M0 = 1.00, gamma_M1 = 1.00, gamma_M2 = 1.25.
      Factor("0", "1.00", "Querschnittsversagen"),
      Factor("1", "1.00", "Stabilitätsversagen"),
      Factor("2", "1.25", "Bruchversagen infolge Zug"),
      // EN 1993-1-1 Table 5.1: bow imperfections e0/L, elastic and plastic analysis.
      Bow("350", "300", "Knicklinie a0"),
      Bow("150", "100", "Knicklinie d"),
      // EN 1993-1-1 6.3.2.3(1): lambda_LT,0 = 0.4, beta = 0.75.
      " 6.3.2.3(1)   ┼╬\\LT,0╬r = " + Pad("0.40", 5) + "                 Schlankheitsgrad Gl. (6.57)\n",
      "              ╗ = " + Pad("0.75", 5) + "                     Korrekturfaktor Gl. (6.57)\n",
      // EN 1993-1-2 2.3(1): gamma_M,fi = 1.0.
      Factor(",fi", "1.00", "mechanisches Versagen"),
      // EN 1993-1-8 2.2(2), Table 2.1: gamma_M3 = 1.25, gamma_M3,ser = 1.1,
      // gamma_M4 = 1.0, gamma_M6,ser = 1.0, gamma_M7 = 1.1, gamma_M5 = 1.0.
      Factor("3", "1.25", "Gleitfestigkeit (Kat.C, GZT)"),
      Factor("3,ser", "1.10", "Gleitfestigkeit (Kat.B, GZG)"),
      Factor("4", "1.00", "Injektionsschrauben"),
      Factor("6,ser", "1.00", "Bolzen (GZG)"),
      Factor("7", "1.10", "Vorspannung hochfester Schrauben"),
      Factor("5", "1.00", "Hohlprofile in Fachwerken"),
      // EN 1993-1-5 5.1(2): eta = 1.20.
      " 5.1(2)       ┴ = " + Pad("1.20", 5) + "                     Beiwert zur Berechnung des Schubbeulens\n",
      // EN 1993-1-9 Table 3.1: damage tolerant 1.00 / 1.15, safe life 1.15 / 1.35.
      "              └╬\\Mf╬r = " + Pad("1.00", 5) + "    └╬\\Mf╬r = " + Pad("1.15", 5) + "    Schadenstoleranz\n",
      "              └╬\\Mf╬r = " + Pad("1.15", 5) + "    └╬\\Mf╬r = " + Pad("1.35", 5) +
          "    Versagen ohne Vorankündigung\n",
      // EN 1993-6 7.5(1): gamma_M,ser = 1.00.
      " 7.5(1)       └╬\\M,ser╬r  = " + Pad("1.00", 5) + "               Teilsicherheitsbeiwert (GZG)\n",
  };
  for (const std::string& row : rows) EXPECT_NE(printed.find(row), std::string::npos) << row;
  EXPECT_NE(printed.find(" EN 1993-1-8 (EC 3, Anschlüsse), NA EC-Standardparameter\n"), std::string::npos);
}

TEST_F(Ec3Print, NoDocumentNoOutput) {
  // Nothing to write into and nothing to fail.
  Nad_Ec3_Print(nullptr);
  Nad_Ec3_1_Print(nullptr);
  Nad_Ec3_1_8_Print(nullptr);
  Nad_Ec3_1_5_Print(nullptr);
  Nad_Ec3_1_9_Print(nullptr);
  Nad_Ec3_6_Print(nullptr);
  EXPECT_STREQ(Nad_Active_Name(), kSetName.c_str());
}

}  // namespace
