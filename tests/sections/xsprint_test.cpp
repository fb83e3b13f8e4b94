// CheckPrintout of the cross-section check: the report lines of an elastic check
// and of a partial-internal-forces check, and the parameter printout of a
// design check. Every figure was checked by hand (see beside each case).

#include <gtest/gtest.h>

#include <string>

#include "sections/nchwdata.h"
#include "sections/xsprint.h"
#include "xscheck_fixture.h"

namespace {

using xschecktest::CheckTest;
using xschecktest::Contents;

const XscheckRequest kEn = {XSCHECK_CODE_EN1993, 0};

// The text after the paragraph header the first line opens.
std::string Body(FILE* doc) {
  const std::string text = Contents(doc);
  const std::string head = "#SHOWPARA\n0x0\n4\n-1\n";
  const size_t at = text.find(head);
  return at == std::string::npos ? text : text.substr(at + head.size());
}

class CheckPrintout : public CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    doc_ = std::tmpfile();
    ASSERT_NE(doc_, nullptr);
  }
  void TearDown() override {
    if (doc_) std::fclose(doc_);
    CheckTest::TearDown();
  }
  FILE* doc_ = nullptr;
  XsmodelInput in_{};
  XsmodelValues v_{};
};

TEST_F(CheckPrintout, ReportOfAnElasticCheck) {
  // Flat bar 10 x 1 cm, S235, plane forces V = 5 kN, M = 1 kNm:
  // sigma = 100/16.67 = 6.0 kN/cm², tau = 1.5·5/10 = 0.75 kN/cm² (parabolic shear of a rectangle),
  // sigma_v = sqrt(60² + 3·7.5²) = 61.39 N/mm²; U = 60/235 = 0.255 and 61.4/235 = 0.261.
  Parametric(&in_, &v_, XSMODEL_FLAT, {10, 1});
  Options(&v_, 2, 0, 1 | 4, 0);
  Xscheck_Set_Report_Stream(doc_);
  Check(&kEn, {0, 0, 5, 0, 1}, &in_, &v_, "", 1.0, 0, 0);
  Xscheck_Set_Report_Stream(nullptr);
  EXPECT_EQ(Body(doc_),
            "    Schnittgrößen:  N = 0.00 kN,  V = 5.00 kN,  M = 1.00 kNm\n"
            "    Normalspannungen (elast.):  ╠╬\\max╬r = 60.00 MN/m╬/2╬r,  ╠╬\\min╬r = -60.00 MN/m╬/2╬r\n"
            "    extr. Spannungen (elast.):  ╠ = 60.00 MN/m╬/2╬r,  Í = 7.50 MN/m╬/2╬r,  ╠╬\\v╬r = 61.39 MN/m╬/2╬r\n"
            "    ╠/╠╬\\R,d╬r = 60.0/235.0 = 0.255,  ╠╬\\v╬r/╠╬\\vR,d╬r = 61.4/235.0 = 0.261\n");
}

TEST_F(CheckPrintout, ReportOfAPartialInternalForcesCheck) {
  // Plate I of IPE 300 dimensions, S235, N = -100 kN, V_z = 20 kN, M_y = 80 kNm (spatial):
  // web U_tau = 20/(27.86·0.71)·sqrt(3)/23.5 = 0.075, rho = 0.997; flange limits 15·1.07·23.5 = 377.18 kN;
  // web 27.86·0.71·23.5·0.9972 = 463.55 kN; N range ±1217.90 kN, U_N = 100/1217.90 = 0.082;
  // M_max = 2·377.175·14.465 + 27.86/4·(463.55 - 100²/463.55) = 13990 kNcm, U_My = 80/139.90 = 0.572.
  I300(&in_, &v_);
  ASSERT_EQ(Tsv_Check_Section(1, &in_, &v_, "", 0), TSV_SECTION_DONE);
  Options(&v_, 3, 0, 4, XSVALUES_FURTHER_NO_EL755);
  Xscheck_Set_Report_Stream(doc_);
  Check(&kEn, {-100, 0, 20, 0, 80}, &in_, &v_);
  Xscheck_Set_Report_Stream(nullptr);
  const std::string body = Body(doc_);
  const std::string expected =
      "    Schnittkräfte:  N = -100.00 kN,  V╬\\┴╬r = 0.00 kN,  V╬\\Ë╬r = 20.00 kN\n"
      "    Momente:  T = 0.000 kNm,  M╬\\┴╬r = 80.00 kNm,  M╬\\Ë╬r = 0.00 kNm\n";
  EXPECT_EQ(body.substr(0, expected.size()), expected);
  for (const char* line : {
           "    Teilschnittgrößen Steg:  V╬\\s╬r = 20.00 kN,  M╬\\xp,s╬r = 0.00 kNm\n",
           "    Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = -100.00 kN,  M╬\\y,s╬r = 80.00 kNm\n",
           "    Grenznormalkräfte Gurt oben:  -377.18 kN ¾ N╬\\o╬r ¾ 377.18 kN\n",
           "    Grenznormalkräfte Steg:  -463.55 kN ¾ N╬\\s╬r ¾ 463.55 kN\n",
           "    Ausnutzung Normalkraft:  -1217.90 kN ¾ N ¾ 1217.90 kN  ê  U╬\\N╬r = 0.082\n",
           "    Ausnutzung y-Moment (Schwerpunkt):  -139.90 kNm ¾ M╬\\y,s╬r ¾ 139.90 kNm  ê  U╬\\My╬r = 0.572\n",
       })
    EXPECT_NE(body.find(line), std::string::npos) << line;
  // The load-increase line: the load factor solves 8000 λ = 14140.3 - 150.25 λ², λ = 1.7125, U = 0.584,
  // stated within the search band [U, U/0.995].
  const std::string tail = "    Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = ";
  const size_t at = body.find(tail);
  ASSERT_NE(at, std::string::npos);
  const double U = std::stod(body.substr(at + tail.size()));
  EXPECT_GE(U, 0.583);
  EXPECT_LE(U, 0.587);
}

XsmodelInput g_in;
XsmodelValues g_v;
int Member_Data(const void*, XsmodelInput* in, XsmodelValues* v, char* name) {
  *in = g_in;
  *v = g_v;
  name[0] = '\0';
  return 1;
}

TEST_F(CheckPrintout, ParameterPrintoutOfADesignCheck) {
  // The same plate I: A = 2·16.05 + 28.93·0.71 = 52.6 cm², I_y = 2·16.05·14.465² + 0.71·28.93³/12 = 8149.1 cm⁴,
  // I_z = 2·1.07·15³/12 = 601.9 cm⁴, I_T = 2·15·1.07³/3 + 28.93·0.71³/3 = 15.70 cm⁴,
  // I_w = I_z·28.93²/4 = 125934 cm⁶; alpha_pl,y = 602.1/563.4 = 1.069 less the search band,
  // alpha_pl,z = 120.4/80.25 = 1.500 less the band (the web carries no M_z in the plate model);
  // gamma_M 1.1: f_y,d = 213.64 MN/m², flange V_pl = 21.364/sqrt(3)·16.05 = 198.0 kN,
  // M_pl,xp = 12.334·28.93·1.07²/4 = 1.02 kNm, N_pl = 342.9 kN, M_pl = 342.9·0.15/4 = 12.86 kNm,
  // I_T,o/I_T = 6.125/15.57 = 0.39; web V_pl = 244.0, N_pl = 422.6, M_pl = 422.6·0.2786/4 = 29.43.
  I300(&g_in, &g_v);
  ASSERT_EQ(Tsv_Check_Section(1, &g_in, &g_v, "", 0), TSV_SECTION_DONE);
  Options(&g_v, 3, 1, 1 | 2 | 4, XSVALUES_FURTHER_NO_EL755);
  Xscheck_Set_Member_Hook(Member_Data);
  Xscheck_Set_Print_Stream(doc_);
  ASSERT_EQ(Xscheck_Print_Material(&kEn, nullptr, 1), 1);
  NchwData* record = Nchwdata_New(212, 1, 0, nullptr);
  ASSERT_NE(record, nullptr);
  record->doubles[0] = 1.1;
  ASSERT_EQ(Xscheck_Print_Check_Settings(nullptr, record, 1), 1);
  Nchwdata_Free(record);
  Xscheck_Set_Print_Stream(nullptr);
  const std::string body = Body(doc_);
  EXPECT_EQ(body.substr(0, body.find(" Plastische Formbeiwerte")),
            "    Material (EN 1993):  Stahl S235,  t╬\\max╬r = 11 mm,  f╬\\y,k╬r = 235 MN/m╬/2╬r\n"
            "    Querschnitts-Typ S1:  I-Querschnitt\n"
            "    Querschnittsgeometrie:  h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  t = 1.1 cm\n"
            "    Querschnittswerte:  A = 52.6 cm╬/2╬r,  I╬\\m╬r = 8149.1 cm╬/4╬r,  I╬\\n╬r = 601.9 cm╬/4╬r,  "
            "I╬\\mn╬r = 0.0 cm╬/4╬r\n"
            "    Querschnittswerte (Torsion):  I╬\\T╬r = 15.70 cm╬/4╬r,  I╬\\w╬r = 125934.06 cm╬/6╬r\n"
            "    3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel ║ = 0.00 °:\n"
            "     b╬\\o╬r = 15.00 cm,  t╬\\o╬r = 1.07 cm,  y╬\\o╬r = 0.00 cm,  z╬\\o╬r = -14.47 cm\n"
            "     h╬\\s╬r = 27.86 cm,  t╬\\s╬r = 0.71 cm\n"
            "     b╬\\u╬r = 15.00 cm,  t╬\\u╬r = 1.07 cm,  y╬\\u╬r = 0.00 cm,  z╬\\u╬r = 14.47 cm\n"
            "   ");
  const std::string settings = body.substr(body.find("    Plastischer Querschnittsnachweis"));
  EXPECT_EQ(settings,
            "    Plastischer Querschnittsnachweis: Teilschnittgrößenverfahren mit Umlagerung:\n"
            "     └╬\\M╬r = 1.10,  f╬\\y,d╬r = 213.64 MN/m╬/2╬r,  ╠╬\\R,d╬r = 213.64 MN/m╬/2╬r\n"
            "     plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"
            "      V╬\\pl,o╬r = 198.0,  M╬\\pl,xp,o╬r = 1.02,  N╬\\pl,o╬r = 342.9,  M╬\\pl,o╬r = 12.86,  "
            "I╬\\T,o╬r/I╬\\T╬r = 0.39,  e╬\\o╬r = 0.00\n"
            "      V╬\\pl,s╬r = 244.0,  M╬\\pl,xp,s╬r = 0.86,  N╬\\pl,s╬r = 422.6,  M╬\\pl,s╬r = 29.43,  "
            "I╬\\T,s╬r/I╬\\T╬r = 0.21\n"
            "      V╬\\pl,u╬r = 198.0,  M╬\\pl,xp,u╬r = 1.02,  N╬\\pl,u╬r = 342.9,  M╬\\pl,u╬r = 12.86,  "
            "I╬\\T,u╬r/I╬\\T╬r = 0.39,  e╬\\u╬r = 0.00\n"
            "     Keine Begrenzung der Grenzbiegemomente.\n"
            "    Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10,  Ausnutzung aus ╠, Í\n"
            "    Grenzwerte grenz (c/t)\n");
  // No print stream, no output.
  EXPECT_EQ(Xscheck_Print_Material(&kEn, nullptr, 1), 0);
}

}  // namespace
