// Plate record: validation, copy, comparison, text form and printout; the
// shear and tension resistances of a plate, each figure against its hand
// calculation (EN 1993-1-1 6.2.3 and 6.2.6, EN 1993-1-8 3.10).

#include "material/stbplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "record_fixture.h"
#include "core/textutil.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

// Takes a plate record through clearing, validation, copying, comparison, storage as text and
// printing, then computes shear and tension resistances from bare numbers. The printing tests
// collect output in a DocCapture, end the open text block and compare what Lines_Of returns with
// the expected text. Message boxes are counted as lines in the platform log. Resistances depend on
// the edition chosen with Set_Ec3_Edition, which stays in force from one call to the next, so the
// tests set it back or set it for each case. Inputs are in mm and N/mm², results in N, while the
// printouts show kN and cm².
class Plate : public RecordTest {
 protected:
  // Plate_Init has to come before the dimensions are assigned, because it sets all three to 0. The
  // default material prints as S235.
  static PlateRecord S235_Plate(double t, double b, double l) {
    PlateRecord p;
    Plate_Init(&p);
    Material_Set_Defaults(&p.material);
    p.thickness = t;
    p.width = b;
    p.length = l;
    return p;
  }
  // The text of a document without the paragraph records.
  static std::string Lines_Of(DocCapture& doc) {
    // Keeps only the lines that begin with a blank and drops that blank: " a\nX\n b\n" becomes
    // "a\nb\n".
    std::string bytes = doc.Bytes(), out;
    size_t pos = 0;
    while (pos < bytes.size()) {
      size_t nl = bytes.find('\n', pos);
      bool ended = nl != std::string::npos;
      // A last line without a line end is kept and gets none added, so a test can tell whether the
      // printing function closed its line.
      if (!ended) nl = bytes.size();
      std::string line = bytes.substr(pos, nl - pos);
      if (!line.empty() && line[0] == ' ') out += line.substr(1) + (ended ? "\n" : "");
      pos = nl + 1;
    }
    return out;
  }
};

TEST_F(Plate, InitClearsDimensionsAndMaterial) {
  PlateRecord p;
  // The filler makes a field that Plate_Init leaves untouched show up as something other than 0.
  std::memset(&p, 0x33, sizeof p);
  Plate_Init(&p);
  EXPECT_EQ(p.thickness, 0.0);
  EXPECT_EQ(p.width, 0.0);
  EXPECT_EQ(p.length, 0.0);
  EXPECT_DOUBLE_EQ(p.material.modulus, 210000.0);
  EXPECT_EQ(p.material.kind, 0);
  Plate_Init(nullptr);
  // A null plate counts as no failure, and the other null arguments do no harm with it.
  EXPECT_EQ(Plate_Validate(nullptr, nullptr, 1, 0x77, nullptr), 0);
}

// Dimensions below 0.1 mm fail; the limit prints with one decimal.
TEST_F(Plate, ValidateDimensions) {
  struct Case {
    const char* name;
    // Bits as the cases use them: 0x40 asks for the thickness, 0x10 and 0x20 together for length
    // and width, 0x100 marks a round plate and 0x01 adds the material. A dimension that is not
    // asked for may be 0 without failing.
    int flags;
    double t, b, l;
    int result;
    // Validation can write to the plate. For a round plate whose diameter is checked, l takes the
    // value of b, even when the check fails (0.04); with only the thickness checked, l stays 7.
    double l_after;
    const char* report;  // the failure lines, the red mark written as "#"
    // Number of message boxes expected, one for each failed dimension.
    int boxes;
  };
  // The comparison uses the unrounded value and only the text is rounded. That is why 0.05 and
  // 0.09 fail although the report reads 0.1 mm < 0.1 mm. Length is reported before width.
  const Case cases[] = {
      {"all given", 0x70, 10, 200, 300, 0, 300, "", 0},
      {"round plate: l becomes the diameter", 0x160, 10, 20, 0, 0, 20, "", 0},
      {"round plate too small", 0x160, 10, 0.04, 0, 1, 0.04, "Kopfplatte: Blechdurchmesser î = 0.0 mm < 0.1 mm  #\n",
       1},
      {"round plate, only the thickness checked", 0x140, 10, 0.04, 7, 0, 7, "", 0},
      {"no thickness", 0x40, 0, 200, 300, 1, 300, "Kopfplatte: Blechdicke t = 0.0 mm < 0.1 mm  #\n", 1},
      {"thickness not asked for", 0x30, 0, 200, 300, 0, 300, "", 0},
      {"width and length missing", 0x70, 10, 0.05, 0.09, 1, 0.09,
       "Kopfplatte: Blechlänge l = 0.1 mm < 0.1 mm  #\nKopfplatte: Blechbreite b = 0.1 mm < 0.1 mm  #\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own record, since validation may change the length.
    PlateRecord p = S235_Plate(c.t, c.b, c.l);
    DocCapture doc;
    // Clearing the log here limits the box count below to this case.
    Platform_Log_Clear();
    EXPECT_EQ(Plate_Validate(&p, doc.f, 1, c.flags, "Kopfplatte: "), c.result);
    EXPECT_DOUBLE_EQ(p.length, c.l_after);
    Oli_End_Text_Block(nullptr);
    std::string expected;
    // The mark is fetched at run time, so the table need not repeat its control characters; "#"
    // must therefore not appear in a report for any other purpose.
    for (const char* s = c.report; *s; ++s) expected += *s == '#' ? std::string(Verdict_Not_Ok_Mark()) : std::string(1, *s);
    EXPECT_EQ(Lines_Of(doc), expected);
    // The search text stops at "Blech" because thickness, width, length and diameter messages all
    // share that beginning.
    EXPECT_EQ(Log_Lines_With("MSG Kopfplatte: Blech"), c.boxes);
  }
  // The box text carries the same figures.
  PlateRecord p = S235_Plate(0, 200, 300);
  Platform_Log_Clear();
  // Without a document and without a prefix the box still appears, and its text starts directly
  // with the dimension.
  Plate_Validate(&p, nullptr, 1, 0x40, nullptr);
  EXPECT_EQ(Log_Lines_With("MSG Blechdicke t = 0.0 mm < 0.1 mm"), 1);
}

TEST_F(Plate, ValidateTheMaterialAtThePlateThickness) {
  // With the material flag a bad material fails the plate and is reported.
  PlateRecord p = S235_Plate(50, 200, 300);
  // At 50 mm the strengths for the range above 40 mm apply, so fy_80 is the value that must be
  // wrong here. The dimensions are all valid, which leaves the material as the only cause of the
  // result 1.
  p.material.user_values = 1;
  p.material.fy_80 = 0.5;
  p.material.fu_80 = 360;
  DocCapture doc;
  EXPECT_EQ(Plate_Validate(&p, doc.f, 0, 0x71, ""), 1);
  Oli_End_Text_Block(nullptr);
  EXPECT_NE(Lines_Of(doc).find("Streckgrenze f╬\\y╬r = 0.5 N/mm² < 1 N/mm²"), std::string::npos);
  // Without it the material is filled for the thickness, silently.
  p = S235_Plate(50, 200, 300);
  Platform_Log_Clear();
  DocCapture quiet;
  EXPECT_EQ(Plate_Validate(&p, quiet.f, 1, 0x70, ""), 0);
  EXPECT_DOUBLE_EQ(p.material.yield_strength, 215.0);  // S235, 40 < t <= 80 (EN 1993-1-1 Table 3.1)
  // The same bad yield strength as above, but flags 0x70 lack the material bit, so the plate
  // passes. The document and the log are shared with the call before, and the checks at the end
  // cover both calls.
  p.material.user_values = 1;
  p.material.fy_80 = 0.5;
  EXPECT_EQ(Plate_Validate(&p, quiet.f, 1, 0x70, ""), 0);
  Oli_End_Text_Block(nullptr);
  EXPECT_EQ(quiet.Bytes(), "");
  EXPECT_EQ(Log_Lines_With("MSG"), 0);
}

TEST_F(Plate, CopyAndEqual) {
  PlateRecord a = S235_Plate(10, 200, 300);
  std::strcpy(a.material.name, "Stirnblech");
  PlateRecord b;
  Plate_Copy(&a, &b);
  // Comparing bytes covers the whole record, including the material name set above.
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(Plate_Equal(&a, &b), 1);
  // Lengths are compared with a tolerance. A difference of 0.009 mm still counts as equal; the
  // next step brings it to 0.011 mm, which does not.
  b.length += 0.009;
  EXPECT_EQ(Plate_Equal(&a, &b), 1);
  b.length += 0.002;
  EXPECT_EQ(Plate_Equal(&a, &b), 0);
  // Restores equality first, so that the grade is the only difference left.
  b = a;
  b.material.grade = 2;
  EXPECT_EQ(Plate_Equal(&a, &b), 0);
  // A null source does not leave the target as it was: the thickness goes from 10 to 0.
  Plate_Copy(nullptr, &b);
  EXPECT_EQ(b.thickness, 0.0);
  EXPECT_EQ(Plate_Equal(&a, nullptr), 0);
}

TEST_F(Plate, TextFormRoundTrip) {
  // These sizes fit exactly into the six decimals of the text form, so nothing is lost on the way
  // back.
  PlateRecord p = S235_Plate(12.5, 180, 420.25);
  p.material.grade = 2;
  // Fills in the strengths of grade 2 before writing; the values 355 and 470 are expected from the
  // file further down.
  Material_Validate(&p.material, 12.5, nullptr, 0, "");
  FILE* f = std::tmpfile();
  ASSERT_EQ(Plate_Write(f, &p), 0);
  // The position after writing is the length of the text, so this must come before the rewind.
  std::string text(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  ASSERT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
  // The record opens with its version number 0, followed by thickness, width and length. The line
  // " 3" begins the material part, which is left out of this comparison.
  EXPECT_EQ(text.substr(0, text.find(" 3\n")), " 0\n 12.500000 180.000000 420.250000\n");
  std::rewind(f);
  PlateRecord r;
  Plate_Init(&r);
  ASSERT_EQ(Plate_Read(f, &r), 0);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(r.thickness, 12.5);
  EXPECT_DOUBLE_EQ(r.width, 180);
  EXPECT_DOUBLE_EQ(r.length, 420.25);
  EXPECT_EQ(r.material.grade, 2);
  EXPECT_DOUBLE_EQ(r.material.fy_40, 355);
  EXPECT_DOUBLE_EQ(r.material.fu_80, 470);
  // Gives the record read back the same validation as the original, so that values depending on
  // the thickness are set alike before comparing.
  Material_Validate(&r.material, r.thickness, nullptr, 0, "");
  EXPECT_EQ(Plate_Equal(&p, &r), 1);
}

TEST_F(Plate, NewerOrBrokenTextIsRefused) {
  // In order: a complete record with version 1, a record with only two dimensions, one that breaks
  // off inside the material, and an empty file.
  const char* texts[] = {
      " 1\n 10 200 300\n 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 235 360 215 360 215 360\n ~\n 0\n",
      " 0\n 10 200\n",
      " 0\n 10 200 300\n 3\n 0 0 0 0 0.8\n",
      "",
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    FILE* f = std::tmpfile();
    std::fputs(t, f);
    std::rewind(f);
    PlateRecord p = S235_Plate(8, 100, 100), before = p;
    EXPECT_EQ(Plate_Read(f, &p), 1);
    // A refused read leaves the target unchanged, even in the third text, where all three
    // dimensions could be read before the material broke off.
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
    std::fclose(f);
  }
  // Four refusals give one message: only the newer version is announced, while cut-off texts fail
  // without it.
  EXPECT_EQ(Log_Lines_With("MSG Die Eingabedatei ist aktueller als die Programmversion"), 1);
}

TEST_F(Plate, PrintDimensionsAndMaterial) {
  PlateRecord plate = S235_Plate(10, 200, 300);
  PlateRecord user = plate;
  user.material.user_values = 1;
  user.material.fy_40 = 300;
  user.material.fu_40 = 420;
  // Brings the user strengths into force for 10 mm, the range that fy_40 and fu_40 belong to.
  Material_Validate(&user.material, 10, nullptr, 0, "");
  PlateRecord concrete;
  Plate_Init(&concrete);
  // Kind 3 is concrete. Its cases ask for the material with 0x200, where the steel cases use 0x01.
  concrete.material.kind = 3;
  std::strcpy(concrete.material.name, "C20/25");
  concrete.material.yield_strength = 20;  // f_ck, EN 1992-1-1 Table 3.1
  concrete.thickness = 500;
  struct Case {
    const char* name;
    const PlateRecord* plate;
    // With mode 0 a built-in grade follows the dimensions on the same line; with mode 1 the
    // material starts a new line and shows its values. User values get their own lines even with
    // mode 0.
    int flags, mode;
    const char* text;
  };
  const Case cases[] = {
      {"dimensions only", &plate, 0x70, 0,
       "Dicke t╬\\1╬r = 10.0 mm,  Breite b╬\\1╬r = 200.0 mm,  Länge l╬\\1╬r = 300.0 mm\n"},
      {"with the grade", &plate, 0x71, 0,
       "Dicke t╬\\1╬r = 10.0 mm,  Breite b╬\\1╬r = 200.0 mm,  Länge l╬\\1╬r = 300.0 mm,  Stahlgüte S235\n"},
      {"material only", &plate, 0x01, 0, "Stahlgüte S235\n"},
      {"round plate", &plate, 0x171, 0, "Dicke t╬\\1╬r = 10.0 mm,  Durchmesser î╬\\1╬r = 200.0 mm,  Stahlgüte S235\n"},
      {"with the values", &plate, 0x43, 1,
       "Dicke t╬\\1╬r = 10.0 mm\nStahlgüte S235, Rechenparameter:\nchar. Streckgrenze f╬\\y1╬r = 235.0 N/mm²\n"
       "char. Zugfestigkeit f╬\\u1╬r = 360.0 N/mm²\nKorrelationsbeiwert für Kehlnähte ╗╬\\w1╬r = 0.80\n"},
      {"user values on a line of their own", &user, 0x41, 0,
       "Dicke t╬\\1╬r = 10.0 mm\nStahlparameter:\nchar. Streckgrenze f╬\\y1╬r = 300.0 N/mm²\n"
       "char. Zugfestigkeit f╬\\u1╬r = 420.0 N/mm²\n"},
      {"concrete, the caller ends the line", &concrete, 0x240, 0, "Dicke t╬\\1╬r = 500.0 mm,  Betongüte C20/25"},
      {"concrete with its value", &concrete, 0x240, 1,
       "Dicke t╬\\1╬r = 500.0 mm\nBetongüte C20/25, Rechenparameter: char. Druckfestigkeit f╬\\ck╬r = 20.0 N/mm²\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocCapture doc;
    // The last argument is added to the subscripts, giving t_1 and f_y1, though f_ck stays as it
    // is.
    Plate_Print(c.plate, doc.f, c.flags, c.mode, "1");
    Oli_End_Text_Block(nullptr);
    EXPECT_EQ(Lines_Of(doc), c.text);
  }
  DocCapture doc;
  // No flags, no plate and no document each produce no output.
  Plate_Print(&plate, doc.f, 0, 1, "");
  Plate_Print(nullptr, doc.f, 0x70, 1, "");
  Plate_Print(&plate, nullptr, 0x70, 1, "");
  EXPECT_EQ(doc.Bytes(), "");
}

TEST_F(Plate, DesignStrengths) {
  // 235 / (sqrt(3) * 1.0) = 135.677 N/mm²; 360 / 1.25 = 288 N/mm².
  EXPECT_NEAR(Shear_Design_Strength(235, 1.0), 135.677, 0.0005);
  EXPECT_DOUBLE_EQ(Design_Strength(360, 1.25), 288.0);
}

// f_y 235, f_u 360, t = 10 mm, h = 200 mm, gamma_M0 1.0, gamma_M2 1.25.
// EN 1993-1-1 6.2.6 (2): V_pl,Rd = A_v f_y / (sqrt(3) gamma_M0)
//   = 2000 mm² * 235 / 1.7320508 = 271 354.63 N = 271.35 kN.
// The 2025 rules divide it by 1.27: 271 354.63 / 1.27 = 213 665.06 N = 213.67 kN.
// With h_net = 156 mm the net section at the holes (EN 1993-1-8 3.10) gives
//   V_u,Rd = A_v,net f_u / (sqrt(3) gamma_M2) = 1560 * 360 / (1.7320508 * 1.25)
//   = 259 391.93 N = 259.39 kN < 271.35 kN, so it governs.
TEST_F(Plate, ShearResistance) {
  // The arguments run f_y, f_u, t, h, h_net, gamma_M0, gamma_M2. The tolerance of 0.05 N allows
  // for hand figures rounded to two decimals; h_net = h means there are no holes to deduct.
  EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, nullptr, 0, "h"), 271354.63, 0.05);
  EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 156, 1.0, 1.25, nullptr, 0, "h"), 259391.93, 0.05);
  // From here to the reset the 2025 rules apply. Their divisor 1.27 acts on the gross section
  // only, so the net value stays at 259.39 kN and no longer governs.
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, nullptr, 0, "h"), 213665.06, 0.05);
  // 2025 rules, h_net 156: min(213.67, 259.39) = 213.67 kN.
  EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 156, 1.0, 1.25, nullptr, 0, "h"), 213665.06, 0.05);
  // Without gamma_M2 the 2025 reduction and the net section do not apply.
  EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 156, 1.0, 0.0, nullptr, 0, "h"), 271354.63, 0.05);
  Set_Ec3_Edition(0);
  // Without gamma_M0 only the net section counts: 259.39 kN.
  EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 156, 0.0, 1.25, nullptr, 0, "h"), 259391.93, 0.05);
  // A net height within 0.01 mm of h is no net section.
  EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 199.995, 1.0, 1.25, nullptr, 0, "h"), 271354.63, 0.05);
  // A factor of 0 switches its section off instead of being divided by; with both off the result
  // is exactly 0.
  EXPECT_EQ(Plate_Shear_Resistance(235, 360, 10, 200, 156, 0.0, 0.0, nullptr, 0, "h"), 0.0);
}

TEST_F(Plate, ShearPrintout) {
  struct Case {
    const char* name;
    int edition;
    double h_net, gamma_M0, gamma_M2;
    // Level 2 adds the areas and the min() formula. Level 0 still prints both partial resistances
    // when there is a net section.
    int detail;
    // Letter for the plate height in the area terms. Only its first character is printed, so "hw"
    // appears as h; it may be null when no area is printed.
    const char* symbol;
    const char* text;
  };
  const Case cases[] = {
      {"gross section only", 0, 200, 1.0, 1.25, 2, "b",
       "Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN,  "
       "A╬\\v╬r = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm\n"},
      {"2025 rules show the 1.27", 1, 200, 1.0, 1.25, 0, "h",
       "Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (1.27╬/.╬r3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 213.67 kN\n"},
      {"net section governs", 0, 156, 1.0, 1.25, 2, "hw",
       "V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN,  "
       "A╬\\v╬r = h╬/.╬rt = 20.00 cm²,  h = 200.0 mm\n"
       "V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 259.39 kN,  "
       "A╬\\v,net╬r = h╬\\net╬r╬/.╬rt = 15.60 cm²,  h╬\\net╬r = 156.0 mm\n"
       "Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 259.39 kN\n"},
      {"net section, detail 0", 0, 156, 1.0, 1.25, 0, nullptr,
       "V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN\n"
       "V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 259.39 kN\n"
       "Schubtragfähigkeit V╬\\Rd╬r = 259.39 kN\n"},
      {"net section only", 0, 156, 0.0, 1.25, 1, "h",
       "Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 259.39 kN\n"},
      {"no resistance still ends its line", 0, 156, 0.0, 0.0, 2, "h", "Schubtragfähigkeit V╬\\Rd╬r = 0.00 kN\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every case, because the 2025 case would otherwise carry over into those after it.
    Set_Ec3_Edition(c.edition);
    DocCapture doc;
    Plate_Shear_Resistance(235, 360, 10, 200, c.h_net, c.gamma_M0, c.gamma_M2, doc.f, c.detail, c.symbol);
    Oli_End_Text_Block(nullptr);
    EXPECT_EQ(Lines_Of(doc), c.text);
  }
}

// f_y 235, f_u 360, b = 200 mm, t = 10 mm, gamma_M0 1.0, gamma_M2 1.25.
// EN 1993-1-1 6.2.3 (2): N_pl,Rd = A f_y / gamma_M0 = 2000 * 235 = 470 000 N;
// N_u,Rd = 0.9 A_net f_u / gamma_M2 = 0.9 * 1560 * 360 / 1.25 = 404 352 N,
// which governs: N_t,Rd = 404.35 kN.
TEST_F(Plate, TensionResistance) {
  // The arguments run f_y, f_u, t, b, b_net, k, net_yield, gamma_M0, gamma_M2. The hand figures
  // are exact here, hence the much tighter tolerance than for shear.
  EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 200, 156, 0.9, 0, 1.0, 1.25, nullptr, 0), 404352.0, 1e-6);
  // The 2010 rules always take 0.9, whatever k is given.
  EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 200, 156, 0.8, 0, 1.0, 1.25, nullptr, 0), 404352.0, 1e-6);
  // The 2025 rules take the given k: 0.8 * 1560 * 360 / 1.25 = 359 424 N.
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 200, 156, 0.8, 0, 1.0, 1.25, nullptr, 0), 359424.0, 1e-6);
  Set_Ec3_Edition(0);
  // No net section (b_net = b or 0): N_pl,Rd = 470 kN.
  EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 200, 200, 0.9, 0, 1.0, 1.25, nullptr, 0), 470000.0, 1e-6);
  // A net width of 0 means that none was given, not a plate without any area left, so the gross
  // section decides.
  EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 200, 0, 0.9, 0, 1.0, 1.25, nullptr, 0), 470000.0, 1e-6);
  // Net section against yield (EN 1993-1-1 6.2.3 (4)): 1560 * 235 / 1.0 = 366 600 N.
  EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 200, 156, 0.9, 1, 1.0, 1.25, nullptr, 0), 366600.0, 1e-6);
  // Without gamma_M0 and without a net section nothing resists.
  EXPECT_EQ(Plate_Tension_Resistance(235, 360, 10, 200, 200, 0.9, 0, 0.0, 1.25, nullptr, 2), 0.0);
  // Without gamma_M0 the net section alone: 404.35 kN.
  EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 200, 156, 0.9, 0, 0.0, 1.25, nullptr, 0), 404352.0, 1e-6);
}

TEST_F(Plate, TensionPrintout) {
  struct Case {
    const char* name;
    double b_net, k;
    // With 1 the net section is checked against f_y and gamma_M0 instead of k, f_u and gamma_M2,
    // which lowers the result from 404.35 to 366.60 kN.
    int net_yield;
    // A value of 0 drops the gross section; gamma_M2 is 1.25 in every case.
    double gamma_M0;
    // Level 0 prints the result alone, unlike the shear printout. Level 1 adds the formulas, and
    // level 2 also k, areas and widths.
    int detail;
    const char* text;
  };
  const Case cases[] = {
      {"both, detail 2 (the 2010 rules print k = 0.90)", 156, 0.7, 0, 1.0, 2,
       "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN,  A = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm\n"
       "N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 404.35 kN,  k = 0.90,  "
       "A╬\\net╬r = b╬\\net╬r╬/.╬rt = 15.60 cm²,  b╬\\net╬r = 156.0 mm\n"
       "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 404.35 kN\n"},
      {"both, detail 1", 156, 0.9, 0, 1.0, 1,
       "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN\n"
       "N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 404.35 kN\n"
       "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 404.35 kN\n"},
      {"both, net yield", 156, 0.9, 1, 1.0, 1,
       "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN\n"
       "N╬\\net,Rd╬r = (A╬\\net╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 366.60 kN\n"
       "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\net,Rd╬r) = 366.60 kN\n"},
      {"both, detail 0", 156, 0.9, 0, 1.0, 0, "Zugtragfähigkeit N╬\\t,Rd╬r = 404.35 kN\n"},
      {"net section only, labelled with gamma_M2", 156, 0.9, 0, 0.0, 2,
       "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 404.35 kN,  "
       "k = 0.90,  A╬\\net╬r = b╬\\net╬r╬/.╬rt = 15.60 cm²,  b╬\\net╬r = 156.0 mm,  └╬\\M2╬r = 1.25\n"},
      {"net section only, detail 0", 156, 0.9, 0, 0.0, 0, "Zugtragfähigkeit N╬\\t,Rd╬r = 404.35 kN\n"},
      {"gross section only", 200, 0.9, 0, 1.0, 2,
       "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN,  "
       "A = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm\n"},
      {"gross section only, detail 1", 200, 0.9, 0, 1.0, 1,
       "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN\n"},
      {"nothing resists: no printout", 200, 0.9, 0, 0.0, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocCapture doc;
    Plate_Tension_Resistance(235, 360, 10, 200, c.b_net, c.k, c.net_yield, c.gamma_M0, 1.25, doc.f, c.detail);
    Oli_End_Text_Block(nullptr);
    // The last case expects an empty text: a plate without any tension resistance prints nothing,
    // whereas the shear printout ends with a line of 0.00 kN.
    EXPECT_EQ(Lines_Of(doc), c.text);
  }
}

}  // namespace
