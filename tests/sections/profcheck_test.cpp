// Profile validation: tidying and checks by type, weld throats (EN 1993-1-8
// 4.5.2(2)), the finish of hollow sections, library names, and the failure
// lines in the printout and the message box.

#include "sections/profcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "profile_fixture.h"

namespace {

class Validation : public ProfileTest {
 protected:
  // The report lines and the result of validating p.
  int Validate(ProfileRecord* p, std::string* lines, int message_flag = 0) {
    DocCapture doc;
    int r = Profile_Validate(p, doc.f, message_flag, "Stütze: ");
    Oli_End_Text_Block(doc.f);
    *lines = Lines_Of(doc.Bytes());
    return r;
  }
  static std::string Mark() { return std::string(Verdict_Failure_Mark()); }
};

struct ValidationCase {
  const char* name;
  std::function<ProfileRecord()> make;
  int result;  // -1: not looked at
  std::function<void(const ProfileRecord&)> check;
  const char* line;  // a report line that must appear, or null for none at all
};

ProfileRecord Welded_I(double a_o, double a_u) {
  ProfileRecord p = ProfileTest::Parametrised(PROFILE_I, 400, 10, 200, 16, 200, 16, 0, 0);
  p.a_o = a_o;
  p.a_u = a_u;
  return p;
}

ProfileRecord Library(int type, const char* name) {
  ProfileRecord p = ProfileTest::Parametrised(type, 88.9, 5, 0, 0, 0, 0, 1, 0);
  p.status = PROFILE_LIBRARY;
  std::memset(p.name, ' ', sizeof p.name - 1);
  std::memcpy(p.name, name, std::strlen(name));
  return p;
}

// The checks and the tidying that stay in the record whatever the result.
TEST_F(Validation, ErrorsAndTidyingByType) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ValidationCase cases[] = {
      {"a welded I with a_o 2 mm keeps it and fails (EN 1993-1-8 4.5.2(2): a at least 3 mm)",
       [] { return Welded_I(2.0, 5.0); }, 1,
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.a_o, 2.0);
         EXPECT_EQ(p.a_u, 5.0);
       },
       "Stütze: wirksame Nahtdicke a╬\\o╬r = 2.0 mm < 3.0 mm (EN 1993-1-8, 4.5.2(2)) "},
      {"the bottom throat has its own line", [] { return Welded_I(5.0, 2.5); }, 1,
       [](const ProfileRecord& p) { EXPECT_EQ(p.a_u, 2.5); },
       "Stütze: wirksame Nahtdicke a╬\\u╬r = 2.5 mm < 3.0 mm (EN 1993-1-8, 4.5.2(2)) "},
      {"a library name of two characters", [] { return Library(PROFILE_I, "I 2"); }, 1, nullptr,
       "Stütze: Fehler bei der Profilauswahl "},
      {"a flat bar without thickness", [] { return ProfileTest::Parametrised(PROFILE_FLAT, 100, 0, 0, 0, 0, 0, 1, 0); },
       1, nullptr, "Stütze: Fehler bei der Querschnittsbeschreibung "},
      {"an angle whose second leg is narrower than the first is thick",
       [] { return ProfileTest::Parametrised(PROFILE_ANGLE, 100, 12, 10, 10, 0, 0, 1, 0); }, 1, nullptr,
       "Stütze: Fehler bei der Querschnittsbeschreibung "},
      {"a box overhang beyond half the flange",
       [] {
         ProfileRecord p = ProfileTest::Parametrised(PROFILE_BOX, 400, 10, 200, 16, 200, 16, 0, 0);
         p.b_uo = 101;
         return p;
       },
       1, nullptr, "Stütze: Fehler bei der Querschnittsbeschreibung "},
      {"a box lower than three times the difference of its flanges",
       [] { return ProfileTest::Parametrised(PROFILE_BOX, 290, 10, 200, 16, 300, 16, 0, 0); }, 1, nullptr,
       "Stütze: Fehler bei der Querschnittsbeschreibung "},
      {"a web thickness that is not a number (a damaged file)",
       [nan] { return ProfileTest::Parametrised(PROFILE_I, 200, nan, 100, 8.5, 100, 8.5, 1, 12); }, 1, nullptr,
       "Stütze: Fehler bei der Querschnittsbeschreibung "},
      {"a type code out of range", [] { return ProfileTest::Parametrised(18, 200, 5, 100, 8, 100, 8, 1, 0); }, 1,
       nullptr, "Stütze: Fehler bei der Querschnittsbeschreibung "},
      {"an I with the top flange left at 0/0 takes the web and the bottom flange",
       [] { return ProfileTest::Parametrised(PROFILE_I, 300, 8, 0, 0, 150, 12, 0, 0); }, 0,
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.b_fo, 8.0);
         EXPECT_EQ(p.t_fo, 12.0);
       },
       nullptr},
      {"a throat larger than the web is limited to it", [] { return Welded_I(5.0, 12.0); }, 0,
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.a_o, 5.0);
         EXPECT_EQ(p.a_u, 10.0);
       },
       nullptr},
      {"a through-welded flange gets t_w/2",
       [] {
         ProfileRecord p = Welded_I(2.0, 7.0);
         p.through_welded_o = 1;
         return p;
       },
       0, [](const ProfileRecord& p) { EXPECT_EQ(p.a_o, 5.0); }, nullptr},
      {"the trapezoid 1/5/100/5/8 widens until both webs fit",
       [] { return ProfileTest::Parametrised(PROFILE_TRAPEZOID, 100, 5, 1, 8, 5, 0, 1, 3); }, 0,
       [](const ProfileRecord& p) {
         EXPECT_NEAR(p.b_fo, 10.0, 1e-9);
         EXPECT_NEAR(p.b_fu, 10.0, 1e-9);
         EXPECT_EQ(p.rolled, 0);
         EXPECT_EQ(p.r_o, 0.0);
       },
       nullptr},
      {"an angle's toe radii are limited by their own legs",
       [] {
         ProfileRecord p = ProfileTest::Parametrised(PROFILE_ANGLE, 100, 8, 80, 12, 50, 5, 1, 10);
         p.r_2o = 20;
         p.r_2u = 20;
         return p;
       },
       0,
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.r_2o, 12.0);  // leg 2, t_fo
         EXPECT_EQ(p.r_2u, 8.0);   // leg 1, t_w
         EXPECT_EQ(p.b_fu, 0.0);
         EXPECT_EQ(p.r_u, 0.0);
       },
       nullptr},
      {"an I's toe radii are limited by their own flanges",
       [] {
         ProfileRecord p = ProfileTest::Parametrised(PROFILE_I, 300, 8, 150, 14, 120, 10, 1, 12);
         p.r_2o = 20;
         p.r_2u = 20;
         return p;
       },
       0,
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.r_2o, 14.0);  // t_fo
         EXPECT_EQ(p.r_2u, 10.0);  // t_fu
         const char* rule = "";
         EXPECT_EQ(Profile_Radius_2_Most(&p, false, &rule), 14.0);
         EXPECT_STREQ(rule, "t_f,o");
         EXPECT_EQ(Profile_Radius_2_Most(&p, true, &rule), 10.0);
         EXPECT_STREQ(rule, "t_f,u");
       },
       nullptr},
      {"a rectangular hollow section takes the bottom from the top",
       [] {
         ProfileRecord p = ProfileTest::Parametrised(PROFILE_RHS, 120, 6, 80, 6, 0, 0, 1, 9);
         p.r_2o = 6;
         p.hot_finished = 1;
         return p;
       },
       0,
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.b_fu, 80.0);
         EXPECT_EQ(p.t_fu, 6.0);
         EXPECT_EQ(p.r_2u, 6.0);
         EXPECT_EQ(p.hot_finished, 1);  // a parametrised section keeps the user's choice
       },
       nullptr},
  };
  for (const ValidationCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileRecord p = c.make();
    std::string lines;
    int r = Validate(&p, &lines);
    if (c.result >= 0) {
      EXPECT_EQ(r, c.result);
    }
    if (c.check) c.check(p);
    if (c.line) {
      EXPECT_NE(lines.find(std::string(c.line) + Mark() + "\n"), std::string::npos) << lines;
    }
  }
}

TEST_F(Validation, MessageBoxOnRequestWithoutMarkup) {
  ProfileRecord p = Welded_I(2.0, 5.0);
  std::string lines;
  Platform_Log_Clear();
  Validate(&p, &lines, 0);
  EXPECT_EQ(Log_Lines_With("wirksame Nahtdicke"), 0);
  Validate(&p, &lines, 1);
  EXPECT_EQ(Log_Lines_With("MSG Stütze: wirksame Nahtdicke ao = 2.0 mm < 3.0 mm (EN 1993-1-8, 4.5.2(2))"), 1);
  ProfileRecord f = Parametrised(PROFILE_FLAT, 100, 0, 0, 0, 0, 0, 1, 0);
  Platform_Log_Clear();
  Validate(&f, &lines, 1);
  EXPECT_EQ(Log_Lines_With("MSG Stütze: Fehler bei der Querschnittsbeschreibung"), 1);
  // Without a report only the box speaks.
  EXPECT_EQ(Profile_Validate(&f, nullptr, 1, nullptr), 1);
  EXPECT_EQ(Log_Lines_With("MSG Fehler bei der Querschnittsbeschreibung"), 1);
}

TEST_F(Validation, NothingToCheck) {
  ProfileRecord p = Parametrised(PROFILE_FLAT, 100, 0, 0, 0, 0, 0, 1, 0);
  for (int status_or_type : {0, 1}) {
    ProfileRecord q = p;
    if (status_or_type) q.status = PROFILE_NONE;
    else q.type = PROFILE_DEFAULT;
    ProfileRecord before = q;
    std::string lines;
    EXPECT_EQ(Validate(&q, &lines), 0);
    EXPECT_EQ(std::memcmp(&q, &before, sizeof q), 0);
    EXPECT_EQ(lines, "");
  }
  EXPECT_EQ(Profile_Validate(nullptr, nullptr, 0, ""), 0);
}

TEST_F(Validation, LibraryNamesOfHeSectionsAreNormalised) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"HEA200", "HE200A"},   {"hea 200", "HE 200A"}, {"HEAA200", "HE200AA"}, {"HEM 1000", "HE 1000M"},
               {"HE 200 A", "HE 200 A"}, {"HEB", "HEB"},        {"IPE200", "IPE200"},   {"hex", "hex"},
               // Names that are no HE name stay as they are, leading blanks too.
               {"  IPE 200", "  IPE 200"}, {"H", "H"},          {"", ""},               {" hEb300", "HE300B"}};
  for (const Case& c : cases) {
    char name[PROFILE_NAME_SIZE];
    std::memset(name, ' ', sizeof name - 1);
    name[sizeof name - 1] = 0;
    std::memcpy(name, c.in, std::strlen(c.in));
    Profile_Normalise_Library_Name(name);
    std::string got(name);
    EXPECT_EQ(got.size(), 39u);
    while (!got.empty() && got.back() == ' ') got.pop_back();
    EXPECT_EQ(got, c.out) << c.in;
  }
  // Leading blanks: the rebuilt name replaces the whole name.
  char lead[] = "  hea 200 ";
  Profile_Normalise_Library_Name(lead);
  EXPECT_STREQ(lead, "HE 200A   ");
}

TEST_F(Validation, FinishOfLibraryHollowSectionsFromTheirNames) {
  struct Case {
    const char* name;
    int hot;
  } cases[] = {{"R 88.9 x 5.0(w)", 1}, {"R88.9X5.0(W)", 1}, {"R88.9X5.0(k)", 0}, {"R88.9X5.0(K)", 0},
               {"R88.9X5.0", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileRecord p = Library(PROFILE_TUBE, c.name);
    std::string lines;
    Validate(&p, &lines);
    EXPECT_EQ(p.hot_finished, c.hot);
  }
  ProfileRecord i = Ipe200();
  i.hot_finished = 1;
  std::string lines;
  Validate(&i, &lines);
  EXPECT_EQ(i.hot_finished, 0);
}

}  // namespace
