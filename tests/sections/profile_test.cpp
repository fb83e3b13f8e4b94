// Profile record: initialise, copy, compare, make symmetric, corner sizes,
// web inclination, governing thickness, types of names, and the text form
// with the migrations of its older versions.

#include "sections/profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "profile_fixture.h"

namespace {

class Profile : public ProfileTest {
 protected:
  static std::string Text_Of(const ProfileRecord& p) { return Record_Text(p, &Profile_Write); }
  static int Read_Text(const std::string& text, ProfileRecord* p) { return Read_Record_Text(text, p, &Profile_Read); }
  // The text of a material as its writer gives it.
  static std::string Material_Text() {
    MaterialRecord m;
    Material_Set_Defaults(&m);
    return Record_Text(m, &Material_Write);
  }
};

TEST_F(Profile, InitClearsAndPadsTheName) {
  ProfileRecord p;
  std::memset(&p, 0x5A, sizeof p);
  EXPECT_NE(Profile_Init(&p), 0);
  EXPECT_EQ(Profile_Init(nullptr), 0);
  EXPECT_EQ(p.status, PROFILE_PARAMETRISED);
  EXPECT_EQ(p.type, PROFILE_DEFAULT);
  EXPECT_EQ(p.h, 0.0);
  EXPECT_EQ(p.W_pl_z, 0.0);
  EXPECT_EQ(p.library_available, 0);
  EXPECT_EQ(std::string(p.name), std::string(39, ' '));
  EXPECT_EQ(p.material.modulus, 210000.0);
  EXPECT_STREQ(Profile_Type_Name(PROFILE_HALF_I), "½I-Profil");
  EXPECT_STREQ(Profile_Type_Name(PROFILE_FLAT), "Flachstahl");
  EXPECT_STREQ(Profile_Type_Name(18), "");
}

TEST_F(Profile, CopyTakesEverythingButTheLibraryFlagOfTheMoment) {
  ProfileRecord a = Ipe200();
  a.status = PROFILE_LIBRARY;
  std::strcpy(a.name, "IPE200");
  a.A = 2848.4;
  a.I_T = 69800.0;
  a.library_available = 1;
  a.material.grade = 2;
  ProfileRecord b;
  Profile_Copy(&a, &b);
  EXPECT_EQ(b.status, PROFILE_LIBRARY);
  EXPECT_EQ(b.h, 200.0);
  EXPECT_EQ(b.A, 2848.4);
  EXPECT_EQ(b.I_T, 69800.0);
  EXPECT_EQ(b.material.grade, 2);
  EXPECT_EQ(Name_Of(b), "IPE200");
  EXPECT_EQ(b.library_available, 0);  // no tool installed now
  // The name is copied as it stands (a default's is not padded), so that a
  // copy compares equal to its source.
  EXPECT_EQ(std::string(b.name), "IPE200");
  EXPECT_EQ(Profile_Equal(&a, &b), 1);
  Profile_Copy(nullptr, &b);
  EXPECT_EQ(b.type, PROFILE_DEFAULT);
  Profile_Copy(&a, nullptr);
}

// Dimensions within 0.01 mm are equal; the section values and the library
// flag are not compared; a record of status 2 compares only its material.
TEST_F(Profile, EqualComparesDimensionsWithinOneHundredthAndTheMaterial) {
  ProfileRecord a = Ipe200(), b = Ipe200();
  EXPECT_EQ(Profile_Equal(&a, &b), 1);
  b.t_w += 0.005;
  EXPECT_EQ(Profile_Equal(&a, &b), 1);
  b.t_w = a.t_w + 0.02;
  EXPECT_EQ(Profile_Equal(&a, &b), 0);
  b = a;
  b.A = 1.0;
  b.I_w = 5.0;
  b.library_available = 1;
  EXPECT_EQ(Profile_Equal(&a, &b), 1);
  b.r_u = 13.0;
  EXPECT_EQ(Profile_Equal(&a, &b), 0);
  b = a;
  b.rolled = a.rolled = 0;
  b.r_u = 13.0;  // radii do not count for welded profiles
  EXPECT_EQ(Profile_Equal(&a, &b), 1);
  b.a_o = 4.0;
  EXPECT_EQ(Profile_Equal(&a, &b), 0);
  b = a;
  b.material.grade = 2;
  EXPECT_EQ(Profile_Equal(&a, &b), 0);
  // No profile: the types may differ, the materials still count.
  a.status = b.status = PROFILE_NONE;
  b.type = PROFILE_U;
  EXPECT_EQ(Profile_Equal(&a, &b), 0);
  b.material.grade = a.material.grade;
  EXPECT_EQ(Profile_Equal(&a, &b), 1);
  EXPECT_EQ(Profile_Equal(&a, nullptr), 0);
}

TEST_F(Profile, MakeSymmetricCopiesTheTopFlangeForParametrisedProfilesOnly) {
  ProfileRecord p = Parametrised(PROFILE_I, 300, 8, 200, 12, 150, 10, 1, 15);
  p.r_u = 10;
  p.r_2o = 3;
  Profile_Make_Symmetric(&p);
  EXPECT_EQ(p.b_fu, 200.0);
  EXPECT_EQ(p.t_fu, 12.0);
  EXPECT_EQ(p.r_u, 15.0);
  EXPECT_EQ(p.r_2u, 3.0);

  ProfileRecord w = Parametrised(PROFILE_BOX, 300, 8, 200, 12, 150, 10, 0, 0);
  w.a_o = 5;
  w.through_welded_o = 1;
  Profile_Make_Symmetric(&w);
  EXPECT_EQ(w.b_fu, 200.0);
  EXPECT_EQ(w.a_u, 0.0);  // not for the box
  EXPECT_EQ(w.through_welded_u, 0);

  ProfileRecord l = Parametrised(PROFILE_ANGLE, 100, 10, 80, 8, 0, 0, 1, 10);
  l.r_2o = 5;
  Profile_Make_Symmetric(&l);
  EXPECT_EQ(l.t_fo, 10.0);
  EXPECT_EQ(l.t_fu, 10.0);
  EXPECT_EQ(l.r_2u, 5.0);

  ProfileRecord lib = p;
  lib.status = PROFILE_LIBRARY;
  lib.b_fu = 150;
  ProfileRecord before = lib;
  EXPECT_EQ(Profile_Make_Symmetric(&lib), &lib);
  EXPECT_EQ(std::memcmp(&lib, &before, sizeof lib), 0);
  EXPECT_EQ(Profile_Make_Symmetric(nullptr), nullptr);
}

struct FilletCase {
  const char* name;
  int type, rolled;
  double t_w, b_fo, b_fu;
  double r_o, r_u, r_2o, r_2u, a_o, a_u;
  int through_o;
  double s_o, s_u, s_2o, s_2u;
};

// A fillet weld of throat a rounds its corner by its leg a·√2 = 7.07 mm for
// a = 5 mm; a corner that does not fit on an I flange is dropped.
TEST_F(Profile, FilletSizesByType) {
  const double leg5 = 5.0 * std::sqrt(2.0);
  const FilletCase cases[] = {
      {"rolled I", PROFILE_I, 1, 5.6, 100, 100, 12, 11, 2, 1, 0, 0, 0, 12, 11, 2, 1},
      {"welded I, a 5 does not fit on b 20", PROFILE_I, 0, 10, 20, 40, 0, 0, 0, 0, 5, 5, 0, 0, leg5, 0, 0},
      {"welded I through-welded at the top", PROFILE_H, 0, 10, 200, 200, 0, 0, 0, 0, 5, 5, 1, 0, leg5, 0, 0},
      {"rolled C, no bottom corner", PROFILE_C, 1, 6, 50, 0, 8, 8, 4, 4, 0, 0, 0, 8, 0, 4, 4},
      {"welded U, no weld corner", PROFILE_U, 0, 6, 50, 0, 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0},
      {"welded RHS", PROFILE_RHS, 0, 6, 50, 50, 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0},
      {"rolled T", PROFILE_T, 1, 6, 50, 0, 8, 8, 4, 4, 0, 0, 0, 8, 0, 4, 4},
      {"box", PROFILE_BOX, 0, 6, 50, 50, 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0},
      {"tube", PROFILE_TUBE, 1, 6, 0, 0, 8, 8, 4, 4, 0, 0, 0, 0, 0, 0, 0},
      {"Z keeps all", PROFILE_Z, 1, 6, 50, 0, 8, 7, 4, 3, 0, 0, 0, 8, 7, 4, 3},
  };
  for (const FilletCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileRecord p = Parametrised(c.type, 200, c.t_w, c.b_fo, 10, c.b_fu, 10, c.rolled, 0);
    p.r_o = c.r_o;
    p.r_u = c.r_u;
    p.r_2o = c.r_2o;
    p.r_2u = c.r_2u;
    p.a_o = c.a_o;
    p.a_u = c.a_u;
    p.through_welded_o = c.through_o;
    double s[4] = {-1, -1, -1, -1};
    Profile_Fillet_Sizes(&p, &s[0], &s[1], &s[2], &s[3]);
    EXPECT_NEAR(s[0], c.s_o, 1e-12);
    EXPECT_NEAR(s[1], c.s_u, 1e-12);
    EXPECT_NEAR(s[2], c.s_2o, 1e-12);
    EXPECT_NEAR(s[3], c.s_2u, 1e-12);
  }
  ProfileRecord none = Ipe200();
  none.status = PROFILE_NONE;
  double s_o = -1;
  Profile_Fillet_Sizes(&none, &s_o, nullptr, nullptr, nullptr);
  EXPECT_EQ(s_o, 0.0);
}

TEST_F(Profile, WebInclinationOfBoxAndTrapezoid) {
  ProfileRecord box = Parametrised(PROFILE_BOX, 220, 8, 200, 10, 300, 10, 0, 0);
  EXPECT_NEAR(Profile_Web_Inclination(&box), std::atan2(50.0, 200.0), 1e-12);
  ProfileRecord trap = Parametrised(PROFILE_TRAPEZOID, 60, 5, 40, 5, 100, 0, 0, 0);
  EXPECT_NEAR(Profile_Web_Inclination(&trap) * 180.0 / 3.14159265358979323846, 26.565, 0.001);  // atan(30/60)
  trap.b_fu = 40.0005;
  EXPECT_EQ(Profile_Web_Inclination(&trap), 0.0);
  ProfileRecord i = Parametrised(PROFILE_I, 220, 8, 200, 10, 300, 10, 0, 0);
  EXPECT_EQ(Profile_Web_Inclination(&i), 0.0);
}

TEST_F(Profile, GoverningAndSmallestThickness) {
  ProfileRecord i = Parametrised(PROFILE_I, 300, 8, 200, 12, 200, 15, 1, 0);
  EXPECT_EQ(Profile_Max_Thickness(&i), 15.0);
  EXPECT_EQ(Profile_Min_Thickness(&i), 8.0);
  ProfileRecord flat = Parametrised(PROFILE_FLAT, 10, 50, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(Profile_Max_Thickness(&flat), 10.0);
  EXPECT_EQ(Profile_Min_Thickness(&flat), 10.0);
  ProfileRecord round = Parametrised(PROFILE_ROUND, 30, 0, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(Profile_Max_Thickness(&round), 30.0);
  ProfileRecord c = Parametrised(PROFILE_U, 200, 8.5, 75, 11.5, 0, 20, 1, 0);
  EXPECT_EQ(Profile_Max_Thickness(&c), 11.5);  // t_fu does not count
  i.status = PROFILE_NONE;
  EXPECT_EQ(Profile_Max_Thickness(&i), 0.0);
  ProfileRecord none = Parametrised(PROFILE_DEFAULT, 300, 8, 200, 12, 200, 15, 1, 0);
  EXPECT_EQ(Profile_Max_Thickness(&none), 0.0);
}

TEST_F(Profile, TypeFromNameFitsTheClassOfTheName) {
  struct Case {
    const char* name;
    int type_in, result, type_out;
  } cases[] = {
      {"IPE200", 0, 1, PROFILE_I},      {"HE200A", 0, 1, PROFILE_H},      {"DIL100", 0, 1, PROFILE_DIL},
      {"S100X11.5", 0, 1, PROFILE_S},   {"W130X130X23.8", 0, 1, PROFILE_W}, {"HE200A", PROFILE_I, 1, PROFILE_I},
      {"T100", 0, 1, PROFILE_T},        {"1/2IPE300", 0, 1, PROFILE_HALF_I}, {"T100", PROFILE_HALF_I, 1, PROFILE_HALF_I},
      {"U100", 0, 1, PROFILE_U},        {"C150X51X12.2", 0, 1, PROFILE_C}, {"U100", PROFILE_I, 0, PROFILE_I},
      {"MSH100X100X5.6", 0, 1, PROFILE_RHS}, {"L100X10", 0, 1, PROFILE_ANGLE}, {"L100X10", PROFILE_U, 0, PROFILE_U},
      {"Z100", 0, 1, PROFILE_Z},        {"R88.9X5.0", 0, 1, PROFILE_TUBE}, {"FL100X10", 0, 0, 0},
      {"???", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int type = c.type_in;
    EXPECT_EQ(Profile_Type_From_Name(c.name, &type), c.result);
    EXPECT_EQ(type, c.type_out);
  }
}

TEST_F(Profile, TypeGroupsAreNotSymmetric) {
  EXPECT_EQ(Profile_Type_Group_Equals(PROFILE_I, PROFILE_H), 1);
  EXPECT_EQ(Profile_Type_Group_Equals(PROFILE_H, PROFILE_I), 0);
  EXPECT_EQ(Profile_Type_Group_Equals(PROFILE_U, PROFILE_C), 1);
  EXPECT_EQ(Profile_Type_Group_Equals(PROFILE_TUBE, PROFILE_RHS), 1);
  EXPECT_EQ(Profile_Type_Group_Equals(PROFILE_T, PROFILE_HALF_I), 1);
  EXPECT_EQ(Profile_Type_Group_Equals(PROFILE_BOX, PROFILE_BOX), 1);
  EXPECT_EQ(Profile_Type_Group_Equals(PROFILE_FLAT, PROFILE_ROUND), 0);
}

// Every field of the text form survives writing and reading; the library
// flag is the availability of the moment.
TEST_F(Profile, TextFormRoundTrip) {
  ProfileRecord p = Parametrised(PROFILE_H, 301.25, 8.5, 200.5, 12.125, 180.75, 10.5, 1, 15.5);
  p.r_u = 14.25;
  p.r_2o = 3.5;
  p.r_2u = 2.75;
  p.a_o = 4.5;
  p.a_u = 3.25;
  p.b_uo = 11.0;
  p.b_uu = 12.0;
  p.through_welded_o = 1;
  p.through_welded_u = 0;
  p.hot_finished = 1;
  p.material.grade = 2;
  Material_Validate(&p.material, 12.125, nullptr, 0, "");
  std::strcpy(p.name, "HE 300 B");
  p.A = 9999.0;  // not part of the text form
  ProfileRecord r;
  ASSERT_EQ(Read_Text(Text_Of(p), &r), 0);
  EXPECT_EQ(r.status, p.status);
  EXPECT_EQ(r.type, p.type);
  for (double ProfileRecord::*f : {&ProfileRecord::h, &ProfileRecord::t_w, &ProfileRecord::b_fo,
                                   &ProfileRecord::t_fo, &ProfileRecord::b_fu, &ProfileRecord::t_fu,
                                   &ProfileRecord::b_uo, &ProfileRecord::b_uu, &ProfileRecord::r_o,
                                   &ProfileRecord::r_u, &ProfileRecord::r_2o, &ProfileRecord::r_2u,
                                   &ProfileRecord::a_o, &ProfileRecord::a_u})
    EXPECT_EQ(r.*f, p.*f);
  EXPECT_EQ(r.rolled, 1);
  EXPECT_EQ(r.through_welded_o, 1);
  EXPECT_EQ(r.through_welded_u, 0);
  EXPECT_EQ(r.hot_finished, 1);
  EXPECT_EQ(Name_Of(r), "HE 300 B");
  EXPECT_EQ(std::strlen(r.name), 39u);
  // The current strengths are not stored; the caller validates the record.
  Material_Validate(&r.material, 12.125, nullptr, 0, "");
  EXPECT_EQ(Material_Equal(&r.material, &p.material), 1);
  EXPECT_EQ(r.A, 0.0);
  // The name is one token of 39 characters.
  std::string text = Text_Of(p);
  EXPECT_NE(text.find(" HE~300~B" + std::string(31, '~') + "\n"), std::string::npos);
  EXPECT_EQ(text.substr(0, 4), " 11\n");
  // Line 7: hot_finished without a line end, then r_u and r_2u.
  EXPECT_NE(text.find(" 1 14.250000 2.750000\n"), std::string::npos);
}

// Version 0 has no name; codes above the flat bar moved up by one when the
// round bar came in.
TEST_F(Profile, VersionZeroShiftsTheTypeCodes) {
  for (auto [stored, read] : {std::pair{2, PROFILE_ANGLE}, std::pair{1, PROFILE_FLAT}, std::pair{3, PROFILE_I}}) {
    SCOPED_TRACE(stored);
    std::string text = " 0\n 0 " + std::to_string(stored) + " 100 10 100 10 0 0 1 12 0 0\n" + Material_Text();
    ProfileRecord p;
    ASSERT_EQ(Read_Text(text, &p), 0);
    EXPECT_EQ(p.type, read);
    EXPECT_EQ(p.h, 100.0);
    EXPECT_EQ(p.r_u, 12.0);  // r_u takes r_o below version 11
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));
  }
}

TEST_F(Profile, VersionTenTakesTheBottomRadiiFromTheTop) {
  std::string text = " 10\n 0 4 200 5.6 100 8.5 100 8.5 1 12 0 0\n IPE~200\n" + Material_Text() +
                     " 2.5 0\n 0 0 0 0\n 0\n";
  ProfileRecord p;
  ASSERT_EQ(Read_Text(text, &p), 0);
  EXPECT_EQ(p.r_u, 12.0);
  EXPECT_EQ(p.r_2o, 2.5);
  EXPECT_EQ(p.r_2u, 2.5);
  EXPECT_EQ(Name_Of(p), "IPE 200");
}

// A library profile stored while the profile-manager tool was there keeps
// its dimensions as a parametrised profile; the user is told once per run,
// never in batch mode.
TEST_F(Profile, LibraryProfileWithoutTheToolBecomesParametrised) {
  ProfileRecord p = Ipe200();
  p.status = PROFILE_LIBRARY;
  std::strcpy(p.name, "IPE 200");
  p.library_available = 1;
  std::string text = Text_Of(p);
  const char* notice = "Der neue Sektorbank ist nicht verfügbar.";
  for (int batch : {1, 0}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    g_batch_mode = batch;
    Profile_Read_Reset_Notices();
    Platform_Log_Clear();
    for (int k = 0; k < 3; ++k) {
      ProfileRecord r;
      ASSERT_EQ(Read_Text(text, &r), 0);
      EXPECT_EQ(r.status, PROFILE_PARAMETRISED);
      EXPECT_EQ(r.type, PROFILE_I);
      EXPECT_EQ(r.h, 200.0);
      EXPECT_EQ(r.t_fo, 8.5);
      EXPECT_EQ(r.library_available, 0);
    }
    EXPECT_EQ(Log_Lines_With(notice), batch ? 0 : 1);
  }
  g_batch_mode = 0;
  // Stored without the tool: it stays a library profile.
  p.library_available = 0;
  ProfileRecord r;
  ASSERT_EQ(Read_Text(Text_Of(p), &r), 0);
  EXPECT_EQ(r.status, PROFILE_LIBRARY);
}

TEST_F(Profile, NewerVersionIsRefused) {
  ProfileRecord p = Ipe200();
  std::string text = Text_Of(p);
  text.replace(0, 4, " 12\n");
  for (int batch : {0, 1}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    g_batch_mode = batch;
    Platform_Log_Clear();
    ProfileRecord r;
    EXPECT_EQ(Read_Text(text, &r), 1);
    EXPECT_EQ(r.type, PROFILE_DEFAULT);
    EXPECT_EQ(Log_Lines_With("MSG Die Eingabedatei ist aktueller als die Programmversion"), batch ? 0 : 1);
  }
  g_batch_mode = 0;
}

// A name longer than the cell is cut to its 39 characters and the rest of the
// token skipped, so that the material after it is still read.
TEST_F(Profile, OverlongNameIsCutToTheCell) {
  ProfileRecord p = Ipe200();
  p.material.grade = 2;
  std::string text = Text_Of(p);
  std::string cell = " " + std::string(39, '~') + "\n";
  size_t at = text.find(cell);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, cell.size(), " " + std::string(60, 'N') + "\n");
  ProfileRecord r;
  ASSERT_EQ(Read_Text(text, &r), 0);
  EXPECT_EQ(std::string(r.name), std::string(39, 'N'));
  EXPECT_EQ(r.r_u, 12.0);
  EXPECT_EQ(r.material.grade, 2);
}

// The first item that does not convert ends the read; what was read stays.
TEST_F(Profile, BrokenTextKeepsWhatWasReadSoFar) {
  ProfileRecord r;
  EXPECT_EQ(Read_Text(" 11\n 0 4 200 abc 100 8.5 100 8.5 1 12 0 0\n", &r), 1);
  EXPECT_EQ(r.type, PROFILE_I);
  EXPECT_EQ(r.h, 200.0);
  EXPECT_EQ(r.t_w, 0.0);
  EXPECT_EQ(r.b_fo, 0.0);
  for (const char* t : {"", " x\n", " -1\n 0 4\n", " 11\n 0 4 200 5.6 100 8.5 100 8.5 1 12 0 0\n IPE200\n"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(Read_Text(t, &r), 1);
  }
  EXPECT_EQ(Profile_Read(nullptr, &r), 1);
  EXPECT_EQ(Profile_Write(nullptr, &r), 1);
}

// Versions 0 and 1 stored a library profile by its name only: it is linked
// anew (from the generated profile file) and keeps the material it was read
// with. Below version 4 the flag of the tool is not stored; where the tool
// is installed now the user is asked to check the profiles, once per run.
TEST_F(Profile, OldLibraryProfilesAreLinkedAnew) {
  Install_Profil();
  MaterialRecord m;
  Material_Set_Defaults(&m);
  m.grade = 2;
  std::string material = Record_Text(m, &Material_Write);
  std::string v1 = " 1\n 1 4 0 0 0 0 0 0 1 0 0 0\n IPE200~~~\n" + material;
  ProfileRecord p;
  ASSERT_EQ(Read_Text(v1, &p), 0);
  EXPECT_EQ(p.status, PROFILE_LIBRARY);
  EXPECT_EQ(p.type, PROFILE_I);
  EXPECT_NEAR(p.h, 200.0, 1e-4);
  EXPECT_NEAR(p.t_fo, 8.5, 1e-5);
  EXPECT_NEAR(p.r_u, 12.0, 1e-4);
  EXPECT_EQ(p.material.grade, 2);
  EXPECT_EQ(Log_Lines_With("Sektorbank"), 0);  // no tool here

  Install_Tool();
  std::string v3 = " 3\n 1 4 200 5.6 100 8.5 100 8.5 1 12 0 0\n IPE~200\n" + material + " 0\n";
  Platform_Log_Clear();
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(Read_Text(v3, &p), 0);
    EXPECT_EQ(p.status, PROFILE_LIBRARY);
    EXPECT_EQ(p.library_available, 1);
  }
  EXPECT_EQ(Log_Lines_With("MSG !! Der neue Sektorbank ist verfügbar !!"), 1);
}

}  // namespace
