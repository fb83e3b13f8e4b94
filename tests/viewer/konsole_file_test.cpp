// The bracket data file and the bracket's data checks: the defaults of a new
// bracket, what the reader refuses and derives, and the clamps and faults of
// the connection check.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "joint/jointread.h"
#include "konsole_fixture.h"

namespace {

class KonsoleFile : public KonsoleTest {
 protected:
  static std::string File(const KonsoleData& k) {
    char* buf = nullptr;
    size_t len = 0;
    FILE* f = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write(f, &k), 0);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
  }
  static int Load(const std::string& text, KonsoleData* k) {
    std::string copy = text.empty() ? std::string(" ") : text;
    FILE* f = fmemopen(copy.data(), copy.size(), "r");
    int r = Konsole_Read(f, k);
    std::fclose(f);
    return r;
  }
  KonsoleData e{};
  void TearDown() override {
    Konsole_Free(&e);
    KonsoleTest::TearDown();
  }
};

TEST_F(KonsoleFile, AFileWithoutDataGivesTheNewBracket) {
  EXPECT_EQ(Load(" -1\n", &e), 2);
  const KonsolePart& p = e.part;
  EXPECT_EQ(p.sides, KONSOLE_RIGHT);
  EXPECT_STREQ(p.column.name, "HE280A");
  EXPECT_STREQ(p.side[0].profile.name, "HE280A");
  EXPECT_STREQ(p.side[0].load_beam_profile.name, "IPE200");
  EXPECT_EQ(p.side[0].bolt_rows, 3);
  EXPECT_EQ(e.loads.ultimate_count, 1);
  EXPECT_EQ(e.loads.fatigue_count, 2);
  EXPECT_NEAR(p.gamma_mf, 1.15, 1e-12);  // damage tolerant, high consequence: EN 1993-1-9 Table 3.1
}

TEST_F(KonsoleFile, WritingAndReadingKeepEveryStoredField) {
  // As the reader leaves a record: with its derived values.
  Konsole_Set_Defaults(&d);
  Konsole_Prepare_Check(&d);
  std::string first = File(d);
  ASSERT_EQ(Load(first, &e), 0);
  EXPECT_EQ(File(e), first);
}

TEST_F(KonsoleFile, WhatTheReaderSetsItself) {
  struct Case {
    const char* what;
    void (*change)(KonsoleData*);
    void (*expect)(const KonsoleData&);
  } const cases[] = {
      {"check options 0, 0, 0 read as 1, 1, 1",
       [](KonsoleData* k) { k->part.check_option_1 = k->part.check_option_2 = k->part.web_plate_weld_option = 0; },
       [](const KonsoleData& k) {
         EXPECT_EQ(k.part.check_option_1, 1);
         EXPECT_EQ(k.part.check_option_2, 1);
         EXPECT_EQ(k.part.web_plate_weld_option, 1);
       }},
      {"5 rows keep 4 pitches, the rest 0",
       [](KonsoleData* k) {
         k->part.side[0].bolt_rows = 5;
         for (int i = 0; i < KONSOLE_PITCHES; ++i) k->part.side[0].pitch[i] = 60.0 + i;
       },
       [](const KonsoleData& k) {
         for (int i = 0; i < KONSOLE_PITCHES; ++i)
           EXPECT_EQ(k.part.side[0].pitch[i], i < 4 ? 60.0 + i : 0.0) << i;
       }},
      {"an inclined bracket without haunch takes its angle",
       [](KonsoleData* k) {
         KonsoleSide& s = k->part.side[0];
         s.angle = 10.0;
         s.haunch_angle = 0.0;
         s.haunch_length = 0.0;
       },
       [](const KonsoleData& k) { EXPECT_NEAR(k.part.side[0].haunch_angle, 10.0, 1e-12); }},
  };
  for (const Case& c : cases) {
    Konsole_Set_Defaults(&d);
    c.change(&d);
    ASSERT_EQ(Load(File(d), &e), 0) << c.what;
    c.expect(e);
  }
}

TEST_F(KonsoleFile, AnOlderBlockHasNoLoadHeightRibsOrMeanStress) {
  Konsole_Set_Defaults(&d);
  d.part.mean_stress = 1;
  std::string text = File(d);
  // The bracket block's version, then each side's two factors alone.
  size_t at = text.find(" 1\n 0 0.000000");
  ASSERT_NE(at, std::string::npos);
  text[at + 1] = '0';
  const std::string tail = " 0.315000 0.500000 0.000000 0\n";
  for (int i = 0; i < 2; ++i) {
    size_t p = text.find(tail);
    ASSERT_NE(p, std::string::npos);
    text.replace(p, tail.size(), " 0.315000 0.500000\n");
  }
  size_t last = text.rfind(" 0.315000 0.500000\n") + std::strlen(" 0.315000 0.500000\n");
  ASSERT_EQ(text.substr(last, 2), " 1");
  text.erase(last, 2);
  ASSERT_EQ(Load(text, &e), 0) << Joint_Read_Last_Stop()->field;
  EXPECT_EQ(e.part.side[0].load_distance_h, 0.0);
  EXPECT_EQ(e.part.side[0].load_ribs, 0);
  EXPECT_EQ(e.part.mean_stress, 0);
  EXPECT_EQ(e.loads.ultimate_count, 1);
}

TEST_F(KonsoleFile, BadFilesAreRefusedWithoutHarm) {
  Konsole_Set_Defaults(&d);
  std::string whole = File(d);
  // Cut after every value: refused, never read as whole.
  int cuts = 0;
  for (size_t i = 1; i < whole.size(); ++i) {
    if (whole[i] != ' ' || whole[i - 1] == ' ' || whole[i - 1] == '\n') continue;
    ++cuts;
    EXPECT_EQ(Load(whole.substr(0, i), &e), 1) << "cut at " << i;
  }
  EXPECT_GT(cuts, 200);
  struct Case {
    const char* what;
    std::string from, to;
    const char* field;
  } const cases[] = {
      {"25 rows", " 0 3\n", " 0 25\n", "right.bolt_rows"},
      {"0 rows", " 0 3\n", " 0 0\n", "right.bolt_rows"},
      {"the viewer's end record", "", " 9999\n", nullptr},
      {"nan in a length", " 20.000000 20.000000 50.000000 70.000000", " nan 20.000000 50.000000 70.000000",
       "right.h_po"},
  };
  for (const Case& c : cases) {
    std::string text = c.from.empty() ? c.to : whole;
    size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    if (!c.from.empty()) text.replace(at, c.from.size(), c.to);
    Joint_Read_Clear_Stop();
    EXPECT_EQ(Load(text, &e), 1) << c.what;
    if (c.field) {
      EXPECT_STREQ(Joint_Read_Last_Stop()->field, c.field) << c.what;
    }
  }
}

using KonsoleCheck = KonsoleFile;

TEST_F(KonsoleCheck, AnglesOffsetAndHaunch) {
  struct Case {
    int sides;
    double alpha_b, alpha_v, L_v;
    double want_b, want_v, want_offset;
    int haunch;
  } const cases[] = {
      {KONSOLE_RIGHT, 80.0, 80.0, 0.0, 70.0, 70.0, 0.0, 0},
      {KONSOLE_RIGHT, -75.0, -75.0, 0.0, -70.0, -70.0, 0.0, 0},
      {KONSOLE_BOTH, 0.0, 0.0, 0.0, 0.0, 0.0, 30.0, 0},
      // α_v < α_b: the haunch is ignored.
      {KONSOLE_RIGHT, 10.0, 5.0, 300.0, 10.0, 10.0, 0.0, 0},
      {KONSOLE_RIGHT, 0.0, 10.0, 300.0, 0.0, 10.0, 0.0, 1},
  };
  for (const Case& c : cases) {
    Konsole_Set_Defaults(&d);
    KonsolePart& p = d.part;
    p.sides = c.sides;
    p.top_offset = 30.0;
    for (KonsoleSide& s : p.side) {
      s.angle = c.alpha_b;
      s.haunch_angle = c.alpha_v;
      s.haunch_length = c.L_v;
    }
    Konsole_Check_Connection_Data(&p, nullptr, 0, 0);
    EXPECT_NEAR(p.side[0].angle, c.want_b, 1e-12) << c.alpha_b;
    EXPECT_NEAR(p.side[0].haunch_angle, c.want_v, 1e-12) << c.alpha_b;
    EXPECT_NEAR(p.top_offset, c.want_offset, 1e-12) << c.sides;
    EXPECT_EQ(p.side[0].haunch, c.haunch) << c.alpha_v;
  }
}

TEST_F(KonsoleCheck, TheEndPlateOfARowOutside) {
  Konsole_Set_Defaults(&d);
  KonsoleSide& s = d.part.side[0];
  Library(&s.profile, "IPE200");  // h 200
  Bolted(&s);
  s.stiffeners = 0;
  s.end_plate_overhang_top = s.end_plate_overhang_bottom = 20.0;
  s.bolt_e_top = 70.0;
  s.bolt_rows = 3;
  s.pitch[0] = 85.0;
  s.pitch[1] = 0.0;
  EXPECT_EQ(Konsole_Check_Connection_Data(&d.part, nullptr, 0, 0), 1);
  EXPECT_NEAR(s.pitch[1], 85.0, 1e-12);
  EXPECT_NEAR(s.end_plate.length, 240.0, 1e-9);  // 20 + 200 + 20
  EXPECT_NEAR(s.bolt_e_bottom, 0.0, 1e-9);        // 240 - 70 - 2 × 85
}

TEST_F(KonsoleCheck, StiffenerWeldsAreAtLeastThreeMillimetres) {
  struct Case {
    double given, kept;
  } const cases[] = {{2.0, 3.0}, {0.005, 0.005}, {4.0, 4.0}};  // EN 1993-1-8 4.5.2 (2)
  for (const Case& c : cases) {
    Konsole_Set_Defaults(&d);
    d.part.side[0].stiffener_weld_flange = c.given;
    d.part.side[0].stiffener_weld_web = c.given;
    Konsole_Check_Connection_Data(&d.part, nullptr, 0, 0);
    EXPECT_NEAR(d.part.side[0].stiffener_weld_flange, c.kept, 1e-12) << c.given;
    EXPECT_NEAR(d.part.side[0].stiffener_weld_web, c.kept, 1e-12) << c.given;
  }
}

TEST_F(KonsoleCheck, GammaMfFromTheConceptOrTheUsers) {
  struct Case {
    int from_concept, concept_kind, consequence;
    double want;
  } const cases[] = {
      // EN 1993-1-9 Table 3.1.
      {1, 0, 0, 1.00}, {1, 0, 1, 1.15}, {1, 1, 0, 1.15}, {1, 1, 1, 1.35}, {0, 1, 1, 1.25},
  };
  for (const Case& c : cases) {
    Konsole_Set_Defaults(&d);
    d.part.gamma_mf_from_concept = c.from_concept;
    d.part.fatigue_concept = c.concept_kind;
    d.part.fatigue_consequence = c.consequence;
    d.part.gamma_mf = 1.25;
    Konsole_Check_Connection_Data(&d.part, nullptr, 0, 0);
    EXPECT_NEAR(d.part.gamma_mf, c.want, 1e-12) << c.concept_kind << c.consequence;
  }
}

TEST_F(KonsoleCheck, TheSilentAndThePrintingRunChangeTheSameValues) {
  for (int bolted = 0; bolted < 2; ++bolted) {
    Konsole_Set_Defaults(&d);
    if (bolted) Bolted(&d.part.side[0]);
    d.part.side[0].stiffener_weld_flange = 2.0;
    d.part.side[0].angle = 80.0;
    KonsolePart silent, printed;
    std::memcpy(&silent, &d.part, sizeof silent);
    std::memcpy(&printed, &d.part, sizeof printed);
    FILE* f = std::tmpfile();
    int r_silent = Konsole_Check_Connection_Data(&silent, nullptr, 0, 0);
    int r_printed = Konsole_Check_Connection_Data(&printed, f, 1, 0);
    std::fclose(f);
    EXPECT_EQ(r_silent, r_printed) << bolted;
    EXPECT_EQ(std::memcmp(&silent, &printed, sizeof silent), 0) << bolted;
  }
}

TEST_F(KonsoleCheck, ALoadBeamWithoutRibsKeepsTheUsersBearingLength) {
  Konsole_Set_Defaults(&d);
  d.part.side[0].load_ribs = 0;
  d.part.side[0].load_length = 60.0;
  Konsole_Check_Connection_Data(&d.part, nullptr, 0, 0);
  EXPECT_NEAR(d.part.side[0].load_length, 60.0, 1e-12);
}

}  // namespace
