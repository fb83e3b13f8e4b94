// The bracket's parameters in the input protocol: what is shown for values
// the user left at 0, the two-sided arrangement, the haunch and stiffeners;
// and the final lines and settings of the run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../oli/olitext_fixture.h"
#include "../render/olihtml_check.h"
#include "../test_folder.h"
#include "anschluss/gkdriver.h"
#include "konsole_fixture.h"
#include "oli/verdict.h"
#include "viewer/konsole_print.h"

namespace {

class KonsoleParams : public KonsoleTest {
 protected:
  void SetUp() override {
    KonsoleTest::SetUp();
    Verdict_Begin_Run();
    g_ec3_condition_note_pending = 0;
  }
  void TearDown() override {
    g_ec3_condition_note_pending = 0;
    KonsoleTest::TearDown();
  }
  // The user's bracket (HE 280 A column and brackets, bolted, end plates 20
  // thick, the loads up to L_v 300), changed, checked as the reader does,
  // then its parameters printed.
  std::string Printed(int sides, const std::function<void(KonsoleData&)>& change) {
    Konsole_Free(&d);
    Konsole_Init(&d);
    User_Bracket(sides, 300.0);
    change(d);
    Konsole_Prepare_Check(&d);
    DocCapture out;
    result = Konsole_Print_Parameters(&d, out.f, 1);
    return out.Bytes();
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  void Expect(const std::string& text, const std::vector<std::string>& has, const std::vector<std::string>& lacks,
              const char* what) {
    for (const std::string& part : has) EXPECT_TRUE(Has(text, part)) << what << ": " << part << "\n" << text;
    for (const std::string& part : lacks) EXPECT_FALSE(Has(text, part)) << what << ": " << part << "\n" << text;
  }
  // The lines from the web plate's heading to the next heading.
  static std::string Block(const std::string& text, const std::string& start) {
    size_t at = text.find(start);
    if (at == std::string::npos) return "";
    size_t end = text.find("╬H", at + start.size());
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }

  int result = -1;
};

const std::string P() { return g_oli_line_prefix; }

// A web plate without length: the depth of the brackets at the column, or
// the room between the column stiffeners (d_st = 270 - 13/2 - 13/2 = 257)
// less their thickness and the legs 5·√2 = 7.07 of the web plate's welds.
TEST_F(KonsoleParams, TheColumnsWebPlateLengthFollowsTheBracketsOrTheStiffeners) {
  struct Case {
    const char* what;
    int sides;
    double v, length;
    int stiffeners;
    const char* shown;
  } const cases[] = {
      {"one side", KONSOLE_RIGHT, 0.0, 0.0, 0, "270.0"},
      // From the right top edge to the left bottom edge 30 + 270 lower.
      {"two sides, v 30", KONSOLE_BOTH, 30.0, 0.0, 0, "300.0"},
      {"two sides, v -30", KONSOLE_BOTH, -30.0, 0.0, 0, "300.0"},
      // 257 - 12 - 2 · 7.071 = 230.86.
      {"between stiffeners", KONSOLE_RIGHT, 0.0, 0.0, 1, "230.9"},
      {"the user's length", KONSOLE_RIGHT, 0.0, 150.0, 0, "150.0"},
  };
  for (const Case& c : cases) {
    const std::string text = Printed(c.sides, [&](KonsoleData& k) {
      k.part.top_offset = c.v;
      k.part.web_plates = 1;
      k.part.web_plate.thickness = 10.0;
      k.part.web_plate.length = c.length;
      k.part.web_plate_weld = 5.0;
      k.part.stiffeners = c.stiffeners;
      k.part.stiffener.thickness = 12.0;
    });
    const std::string block = Block(text, "Verstärkung des Profils durch 1 Stegblech(e):");
    EXPECT_TRUE(Has(block, c.shown)) << c.what << "\n" << block;
  }
}

// HE 280 A: outstand (280 - 8)/2 = 136, clear web depth 270 - 2 · 13 = 244,
// root radius 24: recess 1.5 · 24 = 36.
TEST_F(KonsoleParams, TheColumnStiffenersWithTheSizesTheChecksTake) {
  std::string text = Printed(KONSOLE_RIGHT, [](KonsoleData& k) {
    k.part.stiffeners = 1;
    k.part.stiffener = PlateRecord{};
    k.part.stiffener.thickness = 13.0;
    k.part.stiffener_weld_flange = 5.0;
    k.part.stiffener_weld_web = 4.0;
  });
  const std::string block = Block(text, "Verstärkung des Profils durch Quersteifen");
  Expect(block,
         {"Verstärkung des Profils durch Quersteifen (Stegsteifen in Höhe von Trägerzug- und -druckflansch, "
          "d╬\\st╬r = 257.0 mm):\n",
          "136.0", "244.0", P() + "Aussparung an den Steifen c╬\\st╬r = 36.0 mm\n",
          P() + "Schweißnähte a╬\\st,f╬r = 5.0 mm, a╬\\st,w╬r = 4.0 mm\n"},
         {}, "one side");
  // Two sides: the outer flanges and the inner ones as the check placed them.
  d.part.stiffener_positions[2] = 60.0;
  d.part.stiffener_positions[3] = 0.0;
  d.part.sides = KONSOLE_BOTH;
  DocCapture out;
  Konsole_Print_Parameters(&d, out.f, 1);
  text = out.Bytes();
  Expect(text,
         {"Verstärkung des Profils durch Quersteifen (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, "
          "d╬\\st╬r = 257.0 mm,\n",
          "zusätzliche Stegsteifen in Höhe der inneren Trägerflansche, d╬\\sto╬r = 60.0 mm):\n"},
         {"d╬\\stu╬r"}, "two sides");
}

// EN 1993-1-8 5.3: the system lines at the column axis, y = (t_p + x0) ·
// tan φ, with x0 = 270 - 135 = 135 and t_p = 20, plus v on the left.
TEST_F(KonsoleParams, TheSystemLinesOfTwoSides) {
  struct Case {
    const char* what;
    double v, alpha_right;
    std::vector<std::string> has, lacks;
    int ec3_note;
  } const cases[] = {
      {"they meet", 0.0, 0.0, {P() + "von der anderen untersucht. \n"}, {"Systemlinien"}, 0},
      // 0 - 15 = -15, below 0.1 · 270.
      {"v 15", 15.0, 0.0, {"untersucht. Der Versatz der Systemlinien der Träger (rechts-links) beträgt ú = -15.0 mm.\n"},
       {"treffen"}, 0},
      // 155 · tan 5° = 13.56; 0.1 · 270/cos 5° = 27.1.
      {"inclined 5°", 0.0, 5.0, {"beträgt ú = 13.6 mm.\n"}, {"treffen"}, 0},
      {"v 40", 40.0, 0.0,
       {std::string("Die Systemlinien der Träger treffen sich nicht in einem Punkt (ú = -40.0 mm != 0). ") +
        Verdict_Ec3_Condition_Mark() + "\n"},
       {"Der Versatz der Systemlinien"}, 1},
  };
  for (const Case& c : cases) {
    g_ec3_condition_note_pending = 0;
    const std::string text = Printed(KONSOLE_BOTH, [&](KonsoleData& k) {
      k.part.top_offset = c.v;
      k.part.side[0].angle = k.part.side[0].haunch_angle = c.alpha_right;
    });
    Expect(text, c.has, c.lacks, c.what);
    EXPECT_EQ(g_ec3_condition_note_pending, c.ec3_note) << c.what;
  }
}

// A haunch of L_v 300 at α_v 10° below a level HE 280 A: h_v = 300 · tan 10°
// = 52.90, h_ges = 270 + 52.90 = 322.9 mm; its sizes left at 0 are the
// bracket's.
TEST_F(KonsoleParams, TheHaunchAndTheSectionAtTheColumn) {
  struct Case {
    const char* what;
    double alpha_b, alpha_v;
    int rolled;
    std::vector<std::string> has, lacks;
  } const cases[] = {
      {"welded haunch",
       0.0,
       10.0,
       0,
       {P() + "Voute: Neigungswinkel gegen die Horizontale ║╬\\v╬r = 10.00°\n",
        P() + "Länge der Voute L╬\\v╬r = 300.0 mm,  Stegdicke t╬\\w,v╬r = 8.0 mm,  Flanschbreite, -dicke "
              "b╬\\f,v╬r = 280.0 mm, t╬\\f,v╬r = 13.0 mm,  Schweißnahtdicke a╬\\v╬r = 0.0 mm\n",
        P() + "Gesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + h╬\\v╬r = 322.9 mm\n",
        // The section at the column with its own dimensions, t_f,u = 13/cos 10°.
        P() + "Im Anschluss:  Profilparameter (H-Profil):", "h = 322.9 mm", "t╬\\fu╬r = 13.2 mm"},
       {"Neigungswinkel des Profils", "Voutenwinkel gegen den Träger"}},
      // α_b 5°, α_v 15°: h_v = 300 · (tan 15° - tan 5°) = 54.14, the bracket
      // 270/cos 5° = 271.03: h_ges = 325.2 mm.
      {"rolled haunch below an inclined bracket",
       5.0,
       15.0,
       1,
       {P() + "Neigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = 5.00°\n",
        P() + "Voute: Neigungswinkel gegen die Horizontale ║╬\\v╬r = 15.00°  ê  Voutenwinkel gegen den Träger "
              "ú║╬\\v╬r = 10.00°\n",
        ",  Ausrundungsradius r╬\\v╬r = 24.0 mm\n", "h╬\\b╬r + h╬\\v╬r = 325.2 mm\n", P() + "Im Anschluss:  "},
       {"Schweißnahtdicke a╬\\v╬r"}},
      {"inclined only", 5.0, 5.0, 0, {P() + "Im Anschluss:  "}, {"Voute"}},
      {"level, no haunch", 0.0, 0.0, 0, {}, {"Voute", "Im Anschluss"}},
  };
  for (const Case& c : cases) {
    const std::string text = Printed(KONSOLE_RIGHT, [&](KonsoleData& k) {
      KonsoleSide& s = k.part.side[0];
      s.angle = c.alpha_b;
      s.haunch_angle = c.alpha_v;
      s.haunch_rolled = c.rolled;
      s.haunch_root_radius = 24.0;
    });
    Expect(text, c.has, c.lacks, c.what);
  }
}

TEST_F(KonsoleParams, TheBracketsStiffenersFillerPlateAndLoadBeam) {
  std::string text = Printed(KONSOLE_RIGHT, [](KonsoleData& k) {
    KonsoleSide& s = k.part.side[0];
    s.stiffeners = 1;
    s.stiffener = PlateRecord{};
    s.stiffener.thickness = 10.0;
    s.stiffener_weld_flange = s.stiffener_weld_web = 4.0;
    s.filler_on = 1;
    s.filler.thickness = 10.0;
    s.load_ribs = 0;
    s.load_length = 60.0;
  });
  const std::string block = Block(text, "Verstärkung des Profils durch Quersteifen:\n");
  Expect(block, {"136.0", "244.0", P() + "Aussparung an den Steifen c╬\\st╬r = 36.0 mm\n",
                 P() + "Schweißnähte a╬\\st,f╬r = 4.0 mm, a╬\\st,w╬r = 4.0 mm\n"},
         {}, "stiffeners");
  Expect(text,
         {P() + "Futterblech (Flanschverstärkung): ", "aus einem Lastträger (Trägerkreuzung)\n",
          P() + "Lasteinleitungslänge s╬\\s╬r = 60.0 mm\n"},
         {"(Rippen)"}, "filler plate, load beam without ribs");
  text = Printed(KONSOLE_RIGHT, [](KonsoleData& k) {
    k.part.side[0].load_ribs = 1;
    k.part.side[0].load_length = 80.0;
  });
  Expect(text, {P() + "Lasteinleitungslänge (Rippen) s╬\\s╬r = 80.0 mm\n"}, {"Futterblech"}, "ribs");
}

TEST_F(KonsoleParams, ColumnAndBracketMustBeIShaped) {
  struct Case {
    const char* what;
    bool column;
    const char* message;
  } const cases[] = {
      {"column", true, "Stütze: Es sind nur Doppel-T-Profile zugelassen!"},
      {"bracket", false, "Träger: Es sind nur Doppel-T-Profile zugelassen!"},
  };
  for (const Case& c : cases) {
    Printed(KONSOLE_RIGHT, [](KonsoleData&) {});
    EXPECT_EQ(result, 0) << c.what;
    ProfileRecord& p = c.column ? d.part.column : d.part.side[0].profile;
    p.type = PROFILE_RHS;
    p.status = PROFILE_PARAMETRISED;
    DocCapture out;
    EXPECT_EQ(Konsole_Print_Parameters(&d, out.f, 1), 1) << c.what;
    EXPECT_TRUE(Has(out.Bytes(), c.message)) << c.what << "\n" << out.Bytes();
  }
}

// Two sides: the final lines of each side before the overall one; the run
// leaves the drawing scale and the heading level as it found them.
TEST_F(KonsoleParams, TwoSidesGetTheirFinalLinesAndTheRunKeepsItsSettings) {
  Konsole_Set_Defaults(&d);
  d.part.sides = KONSOLE_BOTH;
  Konsole_Prepare_Check(&d);
  d.loads.ultimate[0].side[0].F = 100e3;  // the right side only
  d.print_control.scale = 25.0;
  g_check_heading_number = 3;
  DocCapture out;
  EXPECT_EQ(Konsole_Calculate_And_Print(&d, out.f), 1);
  const std::string text = out.Bytes();
  EXPECT_EQ(d.print_control.scale, 25.0);
  EXPECT_EQ(g_check_heading_number, 3);
  g_check_heading_number = 1;
  const size_t end = text.find("Endergebnis");
  ASSERT_NE(end, std::string::npos) << text;
  const std::string tail = text.substr(end);
  const std::string error = "Fehler bei der Berechnung der maximalen Ausnutzung";
  const size_t first = tail.find(error);
  ASSERT_NE(first, std::string::npos) << tail;
  const std::string right = " (Anschluss rechts)";
  EXPECT_EQ(tail.compare(first + error.size(), right.size(), right), 0) << tail;
  EXPECT_NE(tail.find(error, first + 1), std::string::npos) << "and the overall line\n" << tail;
  EXPECT_FALSE(Has(tail, "Anschluss links")) << tail;  // not loaded: nothing to say
}

// A two-sided bolted bracket with a haunch on the right, column web plate and
// stiffeners, v = 15 mm; with JC_PICTURES the page is kept for a person.
TEST_F(KonsoleParams, ThePageOfATwoSidedBoltedBracket) {
  TestFolder folder{"konsole_params"};
  Konsole_Free(&d);
  Konsole_Init(&d);
  User_Bracket(KONSOLE_BOTH, 300.0);
  KonsolePart& k = d.part;
  k.top_offset = 15.0;
  k.web_plates = 1;
  k.web_plate.thickness = 10.0;
  k.web_plate_weld = 5.0;
  k.stiffeners = 1;
  k.stiffener.thickness = 13.0;
  k.stiffener_weld_flange = 5.0;
  k.stiffener_weld_web = 4.0;
  k.side[0].haunch_angle = 10.0;
  k.side[1].filler_on = 1;
  k.side[1].filler.thickness = 10.0;
  Konsole_Prepare_Check(&d);
  d.loads.ultimate[0].side[0].F = 100e3;
  d.loads.ultimate[0].side[1].F = 80e3;
  Oliprops& pc = d.print_control;
  pc.input_parameters = pc.safety_factors = pc.graphics = 1;
  const std::string text = Rendered_Page(folder / "Konsole_Zweiseitig.OLI", &result);
  EXPECT_EQ(result, 1);
  for (const char8_t* part : {u8"Zweiseitiger Träger-Stützenanschluss", u8"Versatz der Systemlinien",
                              u8"Verstärkung des Profils durch Quersteifen", u8"Länge der Voute",
                              u8"Im Anschluss:", u8"Futterblech (Flanschverstärkung)", u8"Anschluss rechts",
                              u8"Anschluss links", u8"Endergebnis"})
    EXPECT_NE(text.find(Oli_U8(part)), std::string::npos) << Oli_U8(part) << "\n" << text;
}

}  // namespace
