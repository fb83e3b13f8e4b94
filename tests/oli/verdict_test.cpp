// Verdict marks, signs and lines, compared byte for byte in code page 850.

#include <cmath>
#include <string>

#include "core/codepage.h"
#include "oli/verdict.h"
#include "olitext_fixture.h"

namespace {

// The bytes must match the writer exactly. In code page 850 the sign ╬ is the single byte 0xCE, so
// these literals hold only when they reach the program in that code page.
const std::string kRed = "╬{C 1 230 0 0}";
const std::string kBlue = "╬{C 1 40 140 255}";
const std::string kViolet = "╬{C 1 165 75 165}";
const std::string kOff = "╬{C 768}";
// Paragraph head expected before a line that starts a new text block. A second line in the same
// block would come without it.
const std::string kHead = "\n#SHOWPARA\n0x0\n4\n-1\n";

class VerdictTest : public OliTextTest {
 protected:
  // The plain mode, the failure flag and the pending note are globals that outlive a test, so each
  // test starts from known values. Without this, a mark written by an earlier test could already
  // have raised the flag.
  void SetUp() override {
    OliTextTest::SetUp();
    Verdict_Set_Plain_Mode(0);
    Verdict_Begin_Run();
    g_ec3_condition_note_pending = 0;
  }
  // The plain mode is the program's: the tests of other writers expect marks.
  void TearDown() override { Verdict_Set_Plain_Mode(0); }
};

}  // namespace

TEST_F(VerdictTest, ColourEscapes) {
  EXPECT_EQ(Verdict_Color_Red(), kRed);
  EXPECT_EQ(Verdict_Color_Blue(), kBlue);
  EXPECT_EQ(Verdict_Color_Violet(), kViolet);
  EXPECT_STREQ(Verdict_Color_Grey(), "╬{C 1 110 110 110}");
  EXPECT_EQ(Verdict_Color_Reset(), kOff);
  // Here the control byte is spelled in hex. The characters after it, '/' and 'r', are no hex
  // digits, so each escape ends after CE.
  EXPECT_STREQ(g_oli_mult_dot, "\xCE/.\xCEr");
}

TEST_F(VerdictTest, MarksAndTheFailureFlag) {
  struct Case {
    const char* (*mark)();
    std::string text;
    int sets_flag;
  };
  const Case cases[] = {
      {Verdict_Ok_Mark, kBlue + "╬Hok" + kOff, 0},
      {Verdict_Not_Ok_Mark, kRed + "╬Hnicht ok !!" + kOff, 1},
      {Verdict_Ec3_Condition_Mark, kViolet + "EC 3-Bedingung !!" + kOff, 0},
      {Verdict_Failure_Mark, kRed + "╬H!!" + kOff, 1},
      {Verdict_Note_Mark, kViolet + "╬H!!" + kOff, 0},
      {Verdict_Ok_Violet_Mark, kViolet + "ok" + kOff, 0},
  };
  for (const Case& c : cases) {
    // The flag is sticky: without this reset the EC 3 mark, which expects 0, would still see the 1
    // left by the "nicht ok" mark before it.
    Verdict_Begin_Run();
    EXPECT_EQ(c.mark(), c.text);
    EXPECT_EQ(g_oli_failure_seen, c.sets_flag) << c.text;
    // Plain mode: empty mark, no flag.
    Verdict_Begin_Run();
    Verdict_Set_Plain_Mode(1);
    EXPECT_STREQ(c.mark(), "");
    EXPECT_EQ(g_oli_failure_seen, 0);
    Verdict_Set_Plain_Mode(0);
  }
}

TEST_F(VerdictTest, FailureFlagLastsUntilTheNextRun) {
  Verdict_Failure_Mark();
  // An ok mark after a failure must not clear the flag, so one failed check stays visible for the
  // whole run.
  Verdict_Ok_Mark();
  EXPECT_EQ(g_oli_failure_seen, 1);
  Verdict_Begin_Run();
  EXPECT_EQ(g_oli_failure_seen, 0);
}

TEST_F(VerdictTest, TextVerdicts) {
  Verdict_Set_Plain_Mode(1);  // the red text ignores the plain mode
  EXPECT_EQ(Verdict_Red_Text("Abstand"), kRed + "╬HAbstand !!" + kOff);
  EXPECT_EQ(g_oli_failure_seen, 1);
  Verdict_Set_Plain_Mode(0);
  Verdict_Begin_Run();
  EXPECT_EQ(Verdict_Violet_Text("Hinweis"), kViolet + "Hinweis" + kOff);
  EXPECT_EQ(g_oli_failure_seen, 0);
  // A text of 201 characters is not cut but replaced as a whole by the general "nicht ok !!". The
  // flag was 0 just before, so the 1 checked next comes from this replacement.
  EXPECT_EQ(Verdict_Red_Text(std::string(201, 'x').c_str()), kRed + "╬Hnicht ok !!" + kOff);
  EXPECT_EQ(g_oli_failure_seen, 1);
  EXPECT_EQ(Verdict_Proof_Ok_Text(), kBlue + "Nachweis erbracht" + kOff);
  EXPECT_EQ(Verdict_Not_Assured_Text(), kRed + "Tragfähigkeit nicht gewährleistet !!" + kOff);
  EXPECT_EQ(Verdict_Not_Determinable_Text(), kRed + "Tragfähigkeit nicht ermittelbar !!" + kOff);
}

TEST_F(VerdictTest, TolerantSigns) {
  const std::string le_violated = kRed + "╬H>╬r" + kOff;
  const std::string ge_violated = kRed + "╬H<╬r" + kOff;
  // Values close together count as equal: 1.0005 against 1.0 gives "=" although it is larger,
  // while 1.002 is a violation. The tolerance therefore lies between these two distances.
  EXPECT_STREQ(Verdict_Sign_Le(1.0005, 1.0), "=");
  EXPECT_EQ(Verdict_Sign_Le(1.002, 1.0), le_violated);
  EXPECT_STREQ(Verdict_Sign_Le(0.998, 1.0), "<");
  // Comparisons with NaN are false, so a NaN must end up as the violated sign and not as a kept
  // relation.
  EXPECT_EQ(Verdict_Sign_Le(NAN, 1.0), le_violated);
  EXPECT_STREQ(Verdict_Sign_Ge(0.9995, 1.0), "=");
  EXPECT_EQ(Verdict_Sign_Ge(0.998, 1.0), ge_violated);
  EXPECT_STREQ(Verdict_Sign_Ge(1.002, 1.0), ">");
  EXPECT_EQ(Verdict_Sign_Ge(1.0, NAN), ge_violated);
  // Four violated signs were produced above, yet the flag stays 0: a sign only colours the
  // relation, and raising the failure is left to the marks and the red text.
  EXPECT_EQ(g_oli_failure_seen, 0);
}

// Without tolerance or colour: the sign shows the actual relation, and only equal values give the
// combined sign.
TEST_F(VerdictTest, ExactSigns) {
  EXPECT_STREQ(Oli_Sign_Le(2.0f, 2.0f), CP_SIGN_LE_STR);
  EXPECT_STREQ(Oli_Sign_Le(1.0f, 2.0f), "<");
  EXPECT_STREQ(Oli_Sign_Le(3.0f, 2.0f), ">");
  EXPECT_STREQ(Oli_Sign_Ge(1.0f, 2.0f), "<");
  EXPECT_STREQ(Oli_Sign_Ge(2.0f, 2.0f), CP_SIGN_GE_STR);
  // A NaN is never a kept relation.
  EXPECT_STREQ(Oli_Sign_Le(NAN, 2.0f), ">");
  EXPECT_STREQ(Oli_Sign_Ge(2.0f, NAN), "<");
}

TEST_F(VerdictTest, VerdictLines) {
  struct Case {
    // The lambdas capture nothing, so they convert to this plain function pointer and can each fix
    // their own text argument.
    int (*write)(OliDoc*);
    std::string line;
  };
  const std::string fail = kRed + "╬H!!" + kOff;
  const Case cases[] = {
      {[](OliDoc* d) { return Verdict_Write_Proof_Impossible(d, "Abs. 6.2"); },
       " ╬HDer Nachweis konnte nicht erbracht werden, s. Abs. 6.2 " + fail + "\n"},
      {[](OliDoc* d) { return Verdict_Write_Proof_Impossible(d, ""); },
       " ╬HDer Nachweis konnte nicht erbracht werden " + fail + "\n"},
      {[](OliDoc* d) { return Verdict_Write_Calculation_Error(d, "Schraube"); },
       " ╬H" + kRed + "Fehler bei der Berechnung Schraube" + kOff + " " + fail + "\n"},
      {[](OliDoc* d) { return Verdict_Write_Data_Check_Error(d, nullptr); },
       " ╬H" + kRed + "Fehler beim Datencheck" + kOff + " " + fail + "\n"},
      {[](OliDoc* d) { return Verdict_Write_Error_Line(d, "Blech zu dünn"); },
       " " + kRed + "Blech zu dünn" + kOff + " " + fail + "\n"},
      {[](OliDoc* d) { return Verdict_Write_Ok_Line(d, "Abstände"); },
       " Abstände  " + kBlue + "╬Hok" + kOff + "\n"},
      {[](OliDoc* d) { return Verdict_Write_Not_Calculated(d, "Steife"); },
       " Steife: Berechnung nicht durchgeführt " + kViolet + "╬H!!" + kOff + "\n"},
      {[](OliDoc* d) { return Verdict_Write_Not_Calculated(d, nullptr); },
       " Berechnung nicht durchgeführt " + kViolet + "╬H!!" + kOff + "\n"},
      {[](OliDoc* d) { return Verdict_Write_Note_Line(d, "Nur Zug"); }, " " + kViolet + "Nur Zug !" + kOff + "\n"},
  };
  for (const Case& c : cases) {
    DocCapture d;
    // Each case expects the head, so a block left open by the previous case has to be closed
    // first.
    Oli_End_Text_Block(nullptr);
    EXPECT_EQ(c.write(d.f), 0);
    EXPECT_EQ(d.Bytes(), kHead + c.line);
    EXPECT_EQ(c.write(nullptr), 0);
  }
}

TEST_F(VerdictTest, PlainModeStillWritesTheRedMessage) {
  Verdict_Set_Plain_Mode(1);
  Verdict_Write_Error_Line(doc.f, "Fehler");
  // The failure mark is empty in plain mode, but the blank before it remains, hence the space
  // ahead of the line end.
  EXPECT_EQ(doc.Bytes(), kHead + " " + kRed + "Fehler" + kOff + " \n");
  EXPECT_EQ(g_oli_failure_seen, 0);
}

TEST_F(VerdictTest, Ec3ConditionNoteIsWrittenOnce) {
  g_ec3_condition_note_pending = 1;
  Verdict_Write_Ec3_Condition_Note(nullptr);  // a null stream keeps it pending
  EXPECT_EQ(g_ec3_condition_note_pending, 1);
  Verdict_Write_Ec3_Condition_Note(doc.f);
  // The first call with a document clears the pending flag, so this one adds nothing and the
  // output holds a single note.
  Verdict_Write_Ec3_Condition_Note(doc.f);
  EXPECT_EQ(doc.Bytes(), kHead + " " + kViolet + "Bedingung nach EC 3-1-8 sollte eingehalten werden" + kOff + "\n");
  EXPECT_EQ(g_ec3_condition_note_pending, 0);
}

TEST(VerdictDefaults, Pair) {
  // Starting from 0 makes the test fail if the call leaves either value unset.
  double a = 0, b = 0;
  Oli_Default_Pair(7, &a, &b);
  EXPECT_EQ(a, 18.0);
  EXPECT_EQ(b, 24.0);
}
