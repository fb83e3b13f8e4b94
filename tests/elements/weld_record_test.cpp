// Weld geometry: initialisation, defaults, copy and comparison, the filler
// metals and the text form with its older versions and bad input.

#include <cmath>
#include <cstring>
#include <string>

#include "weld_fixture.h"

namespace {

// Checks the weld geometry on its own: initial and default values, copying, comparison with a
// tolerance, filler metal strengths, and reading text of current, older, newer and damaged form.
// Targets are often filled with a byte pattern or with a sample of unusual values first, so that a
// field which is skipped, reset or kept can be told apart. Reading works field by field, and a
// failed read therefore leaves a record that is partly new and partly old.
WeldGeometry Garbage() {
  WeldGeometry g;
  std::memset(&g, 0x5A, sizeof g);
  return g;
}

WeldGeometry Sample() {
  WeldGeometry g;
  Weld_Init_Geometry(&g);
  g.kind = WELD_BUTT;
  g.throat = 7.5;
  g.penetration = 1.25;
  g.length = 210.0;
  g.angle = 75.0;
  g.opening_diameter = 22.0;
  g.opening_length = 40.0;
  g.full_penetration = 1;
  g.full_length = 1;
  g.filler_metal = 1;
  g.filler_class = 2;
  // With the user flag set, 612 stands as the strength; class 2 without the flag would give 770.
  g.filler_user = 1;
  g.filler_strength = 612.0;
  return g;
}

}  // namespace

using WeldRecordTest = WeldTest;

TEST_F(WeldRecordTest, InitAndDefaults) {
  // The pattern makes every int 1515870810 and every double huge, so a field the initialisation
  // forgot could not pass as 0 or 90.
  WeldGeometry g = Garbage();
  ASSERT_EQ(Weld_Init_Geometry(&g), &g);
  EXPECT_EQ(g.kind, WELD_FILLET);
  EXPECT_EQ(g.angle, 90.0);
  EXPECT_EQ(g.throat, 0.0);
  EXPECT_EQ(g.filler_strength, 0.0);
  EXPECT_EQ(Weld_Init_Geometry(nullptr), nullptr);

  g = Garbage();
  ASSERT_EQ(Weld_Defaults(&g), &g);
  EXPECT_EQ(g.kind, WELD_FILLET);
  EXPECT_EQ(g.throat, 4.0);
  EXPECT_EQ(g.length, 130.0);
  EXPECT_EQ(g.angle, 90.0);
  EXPECT_EQ(g.full_length, 1);  // "voll ausgeführt"
  EXPECT_EQ(g.penetration, 0.0);
  EXPECT_EQ(g.filler_class, 0);
  EXPECT_EQ(g.filler_strength, 500.0);  // G42
  EXPECT_EQ(Weld_Defaults(nullptr), nullptr);

  WeldRecord r;
  std::memset(&r, 0x5A, sizeof r);
  // Weld_Init returns 1 on success and 0 for null, the reverse of the load and save functions,
  // where 1 is failure.
  EXPECT_EQ(Weld_Init(&r), 1);
  EXPECT_EQ(r.geometry.angle, 90.0);
  EXPECT_EQ(r.partial_factors, nullptr);
  EXPECT_EQ(r.u_max, 0.0);
  EXPECT_EQ(r.plate1.thickness, 0.0);
  EXPECT_EQ(r.plate2.material.beta_w, 0.8);
  EXPECT_EQ(Weld_Init(nullptr), 0);
}

TEST_F(WeldRecordTest, CopyAndEqual) {
  WeldGeometry a = Sample(), b = Garbage();
  ASSERT_EQ(Weld_Copy_Geometry(&a, &b), &b);
  EXPECT_EQ(Weld_Geometry_Equal(&a, &b), 1);
  // The two additions accumulate: a difference of 0.009 mm still counts as equal, 0.019 mm does
  // not. The filler class is compared exactly.
  b.throat += 0.009;
  EXPECT_EQ(Weld_Geometry_Equal(&a, &b), 1);
  b.throat += 0.01;
  EXPECT_EQ(Weld_Geometry_Equal(&a, &b), 0);
  b = a;
  b.filler_class = 3;
  EXPECT_EQ(Weld_Geometry_Equal(&a, &b), 0);
  EXPECT_EQ(Weld_Geometry_Equal(&a, nullptr), 0);

  b = Garbage();
  // A null source initialises the target instead of leaving the pattern in it; a null target gives
  // null back.
  Weld_Copy_Geometry(nullptr, &b);
  EXPECT_EQ(b.angle, 90.0);
  EXPECT_EQ(b.throat, 0.0);
  EXPECT_EQ(Weld_Copy_Geometry(&a, nullptr), nullptr);
}

TEST_F(WeldRecordTest, FillerMetals) {
  struct Case {
    int user, cls;
    double value, expected;
  } cases[] = {
      {1, 2, 612.0, 612.0},  // the user's value
      {0, 2, 612.0, 770.0},  // G69
      {0, 7, 612.0, 612.0},  // no such class
      {0, -1, 612.0, 612.0},
      {0, 0, 0.0, 500.0},
      {0, 3, 0.0, 940.0},
  };
  // The user's flag comes first, then the class table; a class outside the table gives back the
  // value passed in. For a known class without the flag that value is ignored, so 612 becomes 770.
  for (const Case& c : cases)
    EXPECT_EQ(Weld_Filler_Metal_Strength(c.user, c.cls, c.value), c.expected) << c.user << " " << c.cls;
  EXPECT_STREQ(Weld_Filler_Metal_Name(1), "G46");
  EXPECT_STREQ(Weld_Filler_Metal_Name(3), "G89");
  EXPECT_STREQ(Weld_Filler_Metal_Name(4), "");
  EXPECT_STREQ(Weld_Filler_Metal_Name(-3), "");
}

TEST_F(WeldRecordTest, TextFormRoundTrip) {
  WeldGeometry a = Sample(), b = Garbage();
  std::string text = Record_Text(a, Weld_Save);
  EXPECT_EQ(text.rfind(" 3\n", 0), 0u);
  ASSERT_EQ(Read_Record_Text(text, &b, Weld_Load), 0);
  EXPECT_EQ(Weld_Geometry_Equal(&a, &b), 1);
  EXPECT_EQ(b.penetration, 1.25);
  EXPECT_EQ(Weld_Save(nullptr, &a), 1);
}

TEST_F(WeldRecordTest, OlderVersions) {
  WeldGeometry g = Sample();
  // Version 1: length and full_length, no penetration, filler fields untouched.
  ASSERT_EQ(Read_Record_Text(" 1\n 0 5.000000 0.0 0.0 0 0 90.0 200.0 1\n", &g, Weld_Load), 0);
  EXPECT_EQ(g.kind, WELD_FILLET);
  EXPECT_EQ(g.throat, 5.0);
  EXPECT_EQ(g.length, 200.0);
  EXPECT_EQ(g.full_length, 1);
  EXPECT_EQ(g.penetration, 0.0);
  EXPECT_EQ(g.filler_class, 2);
  EXPECT_EQ(g.filler_user, 1);
  EXPECT_EQ(g.filler_strength, 612.0);
  // Version 0 ends after the angle.
  g = Sample();
  ASSERT_EQ(Read_Record_Text(" 0\n 2 6.0 0.0 0.0 1 0 0.0\n", &g, Weld_Load), 0);
  // The length 210 and the full-length flag of the sample must be cleared, as this version has
  // neither.
  EXPECT_EQ(g.kind, WELD_BUTT);
  EXPECT_EQ(g.angle, 0.0);
  EXPECT_EQ(g.length, 0.0);
  EXPECT_EQ(g.full_length, 0);
  EXPECT_EQ(g.penetration, 0.0);
  // Version 2 reads the penetration.
  ASSERT_EQ(Read_Record_Text(" 2\n 0 5.0 0.0 0.0 0 0 90.0 100.0 0 1.5\n", &g, Weld_Load), 0);
  EXPECT_EQ(g.penetration, 1.5);
  EXPECT_EQ(g.filler_strength, 612.0);
}

// A file newer than the reader, the position file's end sentinel included.
TEST_F(WeldRecordTest, NewerVersionsAreRefused) {
  for (const char* text : {" 4\n 0 5.0 0.0 0.0 0 0 90.0 100.0 0 1.5\n 0 0 0 500.0\n", " 9999\n"}) {
    // Cleared on each pass, so that the count of 1 belongs to this text alone.
    Platform_Log_Clear();
    WeldGeometry g = Sample(), before = Sample();
    EXPECT_EQ(Read_Record_Text(text, &g, Weld_Load), 1) << text;
    EXPECT_EQ(Weld_Geometry_Equal(&g, &before), 1);
    EXPECT_EQ(Messages_With("Die Eingabedatei ist aktueller als die Programmversion"), 1) << text;
  }
}

TEST_F(WeldRecordTest, BadInputKeepsWhatWasRead) {
  WeldGeometry g = Sample();
  // Cut off after the throat.
  EXPECT_EQ(Read_Record_Text(" 3\n 0 4.5 ", &g, Weld_Load), 1);
  EXPECT_EQ(g.kind, WELD_FILLET);
  EXPECT_EQ(g.throat, 4.5);
  EXPECT_EQ(g.opening_diameter, 22.0);
  // A throat that is no number.
  g = Sample();
  // The rest of this text is complete, so only the nan can cause the failure. The kind before it
  // is already replaced, but the throat keeps 7.5: a value that is not finite is never stored.
  EXPECT_EQ(Read_Record_Text(" 3\n 0 nan 0.0 0.0 0 0 90.0 100.0 0 0.0\n 0 0 0 500.0\n", &g, Weld_Load), 1);
  EXPECT_EQ(g.kind, WELD_FILLET);
  EXPECT_EQ(g.throat, 7.5);
  EXPECT_TRUE(std::isfinite(g.throat));
  g = Sample();
  EXPECT_EQ(Read_Record_Text(" 3\n 0 inf 0.0", &g, Weld_Load), 1);
  EXPECT_EQ(g.throat, 7.5);
  // A negative version, an empty text and a null file all fail with 1.
  EXPECT_EQ(Read_Record_Text(" -1\n", &g, Weld_Load), 1);
  EXPECT_EQ(Read_Record_Text("", &g, Weld_Load), 1);
  EXPECT_EQ(Weld_Load(nullptr, &g), 1);
}
