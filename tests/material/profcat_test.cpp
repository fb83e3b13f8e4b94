// Profile catalogue: records read from fixture catalogues written by the
// fixture writer, the search, the cache and the switch of the catalogue.

#include "material/profcat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "material/profil.h"
#include "material_fixtures.h"
#include "platform/platform_test.h"
#include "material/dwqbblock.h"

namespace {

std::vector<float> Values(float h, float b, float tw, float tf) {
  std::vector<float> v(39, 0.0f);
  v[0] = h;
  v[1] = b;
  v[2] = tw;
  v[3] = tf;
  for (int i = 4; i < 39; ++i) v[i] = 100.0f + static_cast<float>(i);  // C_i = 100 + i shows where each value lands
  return v;
}

// Seven records sorted by name (letter case ignored), with every rotation kind.
std::vector<CatalogueFixtureRecord> Sorted_Catalogue() {
  return {
      {0, 3, "HE 100 A", "HEA100", 1, Values(9.6f, 10, 0.5f, 0.8f)},
      {0, 0, "HE 200 A", "HEA200", 1, Values(19, 20, 0.65f, 1)},
      {0, 5, "IPE 200", "", 5, Values(20, 10, 0.56f, 0.85f)},
      {3, 8, "L 100 X 10", "L100X10", 60, Values(10, 10, 1, 1)},
      {1, 1, "U 100", "UPN100", 15, Values(10, 5, 0.6f, 0.85f)},
      {6, 2, "Z 100", "Z100", 32, Values(10, 5.5f, 0.65f, 0.8f)},
      {12, 0, "ZZ odd", "", 99, Values(1, 1, 0.1f, 0.1f)},
  };
}

// An entry read straight from the file belongs to the reader.
struct Entry_Free {
  void operator()(ProfileCatalogueEntry* e) const { Profile_Catalogue_Free_Entry(e); }
};
using Loaded = std::unique_ptr<ProfileCatalogueEntry, Entry_Free>;
Loaded Load(const char* name) { return Loaded(Profile_Catalogue_Load_Entry(name)); }

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Reset_Profile_Modules();
    Platform_Log_Mute(1);
    // The catalogue switch and the test for the tool hold for a run; each
    // test starts as a run does.
    Profile_Catalogue_Reset();
    dir_ = Make_Temp_Folder("profcat");
    setenv("DATA", dir_.c_str(), 1);
    path_ = dir_ + "/ProfilData.bin";
  }
  void TearDown() override { Remove_Folder(dir_); }
  std::string dir_, path_;
};

TEST_F(Catalogue, PrimaryNamesAreFoundWhateverTheLetterCase) {
  Write_Catalogue_Fixture(path_, Sorted_Catalogue());
  for (const char* key : {"HE 100 A", "he 200 a", "IPE 200", "l 100 x 10", "U 100", "z 100", "ZZ ODD"}) {
    Loaded e = Load(key);
    ASSERT_NE(e, nullptr) << key;
    EXPECT_EQ(e->next, nullptr);
  }
  EXPECT_EQ(Load("HE 300 A").get(), nullptr);
  EXPECT_EQ(Load(" IPE 200").get(), nullptr);  // no trimming here
  EXPECT_EQ(Load("IPE 200 ").get(), nullptr);
}

TEST_F(Catalogue, FirstAndLastRecordAreFoundBeforeTheBisection) {
  // Out of order at both ends: only the two probes can find them.
  std::vector<CatalogueFixtureRecord> r = Sorted_Catalogue();
  r.front().name = "ZZZ FIRST";
  r.back().name = "AAA LAST";
  Write_Catalogue_Fixture(path_, r);
  Loaded first = Load("zzz first");
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->alt_name, "HEA100");
  Loaded last = Load("AAA LAST");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->shape, 0);
}

TEST_F(Catalogue, AlternativeNamesAreFoundByTheScanInFileOrder) {
  std::vector<CatalogueFixtureRecord> r = Sorted_Catalogue();
  r[4].alt_name = "SHARED";
  r[5].alt_name = "SHARED";
  Write_Catalogue_Fixture(path_, r);
  Loaded e = Load("hea200");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->name, "HE 200 A");
  e = Load("shared");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->name, "U 100");
}

TEST_F(Catalogue, SmallFilesSkipTheBisection) {
  std::vector<CatalogueFixtureRecord> r = Sorted_Catalogue();
  Write_Catalogue_Fixture(path_, {r[1]});
  EXPECT_NE(Load("HE 200 A"), nullptr);
  EXPECT_NE(Load("HEA200"), nullptr);
  Write_Catalogue_Fixture(path_, {r[1], r[4]});
  EXPECT_NE(Load("U 100"), nullptr);
  EXPECT_NE(Load("UPN100"), nullptr);
  EXPECT_EQ(Load("HE 100 A"), nullptr);
}

TEST_F(Catalogue, RecordsAreDecoded) {
  Write_Catalogue_Fixture(path_, Sorted_Catalogue());
  struct Case {
    const char* key;
    const char* name;
    const char* alt;
    int shape, series;
  } cases[] = {{"HE 100 A", "HE 100 A", "HEA100", 'D', 1},  // rotation 3
               {"HE 200 A", "HE 200 A", "HEA200", 'D', 1},  // rotation 0: stored as it is
               {"IPE 200", "IPE 200", nullptr, 'D', 5},     // no alternative name
               {"L 100 X 10", "L 100 X 10", "L100X10", 'L', 60},  // rotation 8: unchanged
               {"U 100", "U 100", "UPN100", 'U', 15},
               {"ZZ odd", "ZZ odd", nullptr, 0, 99}};  // class 12 has no shape letter
  for (const Case& c : cases) {
    Loaded e = Load(c.key);
    ASSERT_NE(e, nullptr) << c.key;
    EXPECT_STREQ(e->name, c.name);
    if (c.alt) {
      EXPECT_STREQ(e->alt_name, c.alt);
    } else {
      EXPECT_EQ(e->alt_name, nullptr);
    }
    EXPECT_EQ(e->shape, c.shape) << c.key;
    EXPECT_EQ(e->series, c.series);
    EXPECT_EQ(e->flag_a, 1);
    EXPECT_EQ(e->flag_b, 0);
    EXPECT_EQ(e->field_c, 4);
    EXPECT_EQ(e->field_d, 5);
    EXPECT_FLOAT_EQ(e->values[11], 111.0f);
    EXPECT_FLOAT_EQ(e->values[12], 11.2f);  // held at ten times their unit
    EXPECT_FLOAT_EQ(e->values[13], 11.3f);
    EXPECT_FLOAT_EQ(e->values[38], 138.0f);
  }
}

TEST_F(Catalogue, ZEntryHoldsTheOverallWidth) {
  Write_Catalogue_Fixture(path_, Sorted_Catalogue());
  Loaded z = Load("Z 100");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->shape, 'Z');
  EXPECT_FLOAT_EQ(z->values[1], 2 * 5.5f - 0.65f);
  Loaded u = Load("U 100");
  EXPECT_FLOAT_EQ(u->values[1], 5.0f);
}

TEST_F(Catalogue, CacheAnswersEitherNameWithoutTheFile) {
  Write_Catalogue_Fixture(path_, Sorted_Catalogue());
  ProfileCatalogueEntry* e = Profile_Catalogue_Find("HEA200");
  ASSERT_NE(e, nullptr);
  ProfileCatalogueEntry* u = Profile_Catalogue_Find("U 100");
  ASSERT_NE(u, nullptr);
  std::remove(path_.c_str());
  EXPECT_EQ(Profile_Catalogue_Find("he 200 a"), e);
  EXPECT_EQ(Profile_Catalogue_Find("HEA200"), e);
  EXPECT_EQ(Profile_Catalogue_Find("upn100"), u);
  EXPECT_EQ(e->next, u);
  EXPECT_EQ(Profile_Catalogue_Find("IPE 200"), nullptr);  // never read, and the file is gone
  Write_Catalogue_Fixture(path_, Sorted_Catalogue());
  EXPECT_NE(Profile_Catalogue_Find("IPE 200"), nullptr);  // a miss was not remembered
}

TEST_F(Catalogue, DamagedFilesAreReported) {
  Write_Bytes(path_, std::string(150, 'x'));
  EXPECT_EQ(Load("HE 200 A"), nullptr);
  std::vector<CatalogueFixtureRecord> r = Sorted_Catalogue();
  r[3].l1 = 30;  // 30 + 7 bytes of names fit, 30 + 10 do not
  r[3].l2 = 10;
  Write_Catalogue_Fixture(path_, r);
  EXPECT_EQ(Load("L100X10"), nullptr);
  int told = 0;
  for (const std::string& line : Platform_Log_Lines())
    if (line.find("beschädigt") != std::string::npos) ++told;
  EXPECT_EQ(told, 2);
  unsetenv("DATA");
  EXPECT_EQ(Load("HE 200 A"), nullptr);
}

TEST_F(Catalogue, NotInUseUntilEnabledAndTheToolInstalled) {
  setenv("EXEC", dir_.c_str(), 1);
  Write_Bytes(dir_ + "/Qdbtool.exe", "");
  EXPECT_EQ(Profile_Manager_Installed(), 0);
  g_dwqb_plastic_enabled = 0;
  Profile_Catalogue_Enable();
  EXPECT_EQ(g_dwqb_section.g_dwqb_plastic_enabled, 1);
  EXPECT_EQ(Profile_Manager_Installed(), 1);
  std::remove((dir_ + "/Qdbtool.exe").c_str());
  EXPECT_EQ(Profile_Manager_Installed(), 1);  // tested once per run
}

TEST_F(Catalogue, WithoutTheToolTheCatalogueIsNotUsed) {
  setenv("EXEC", dir_.c_str(), 1);
  Profile_Catalogue_Enable();
  EXPECT_EQ(Profile_Manager_Installed(), 0);
  Write_Catalogue_Fixture(path_, Sorted_Catalogue());
  float v[PROFIL_VALUE_COUNT];
  char tag[5];
  EXPECT_EQ(Profil_Values_By_Name("IPE 200", v, tag), 0);  // there is no PROFIL here
}

TEST_F(Catalogue, ValuesByNameComeFromTheCatalogueInUse) {
  setenv("EXEC", dir_.c_str(), 1);
  Write_Bytes(dir_ + "/Qdbtool.exe", "");
  std::vector<CatalogueFixtureRecord> r = Sorted_Catalogue();
  r[2].values[25] = -1.0f;  // C25 → P24
  r[2].values[30] = -2.0f;  // C30 → P29
  r[2].values[9] = -3.0f;   // C9 has no place in the file form
  Write_Catalogue_Fixture(path_, r);
  Profile_Catalogue_Enable();
  float v[PROFIL_VALUE_COUNT];
  char tag[5];
  ASSERT_EQ(Profil_Values_By_Name(" IPE 200 ", v, tag), PROFIL_FROM_CATALOGUE);
  EXPECT_STREQ(tag, "0   ");
  EXPECT_FLOAT_EQ(v[0], 20.0f);
  EXPECT_FLOAT_EQ(v[8], 108.0f);   // P8 = C8
  EXPECT_FLOAT_EQ(v[9], 110.0f);   // P9 = C10
  EXPECT_FLOAT_EQ(v[11], 11.2f);   // P11 = C12 read at a tenth
  EXPECT_FLOAT_EQ(v[24], 0.0f);    // negative: 0
  EXPECT_FLOAT_EQ(v[26], 127.0f);  // P26 = C27
  EXPECT_FLOAT_EQ(v[27], 129.0f);  // P27 = C29
  EXPECT_FLOAT_EQ(v[28], 0.0f);
  EXPECT_FLOAT_EQ(v[29], 0.0f);    // negative: 0
  EXPECT_FLOAT_EQ(v[33], 134.0f);  // P33 = C34
  EXPECT_FLOAT_EQ(v[34], 0.0f);
  EXPECT_EQ(Profil_Values_By_Name("IPE 300", v, tag), 0);
  EXPECT_STREQ(tag, "ERR");

  ProfileLookupValues* c = Profile_Catalogue_Values("HEA200");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->tag, 'D');
  EXPECT_STREQ(c->name, "HEA200");
  EXPECT_FLOAT_EQ(c->values[9], 110.0f);
  c = Profile_Catalogue_Values("IPE 200");
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->name, "neues Profil   ");
  EXPECT_EQ(Profile_Catalogue_Values("IPE 300"), nullptr);
  EXPECT_EQ(Profil_Section_Class_Of_Name("L100X10"), PROFIL_CLASS_ANGLE);
  EXPECT_EQ(Profil_Section_Class_Of_Name("Z 100"), PROFIL_CLASS_Z);
  EXPECT_EQ(Profil_Section_Class_Of_Name("ZZ odd"), PROFIL_CLASS_Z);  // no letter: by its first letter
}

TEST_F(Catalogue, ShearAreasBySeries) {
  ProfileCatalogueEntry e{};
  e.values[0] = 20;    // h
  e.values[1] = 10;    // b
  e.values[2] = 0.56f; // t_w
  e.values[3] = 0.85f; // t_f
  e.values[4] = 28.5f; // A
  e.values[26] = 1.2f; // r_1
  double q1, q2, q3;
  e.series = 5;  // rolled I
  ASSERT_EQ(Profile_Catalogue_Shear_Areas(&e, &q1, &q2, &q3), 1);
  EXPECT_NEAR(q1, 0.56 * (20 - 1.7), 1e-5);
  EXPECT_NEAR(q2, 17.0, 1e-5);
  EXPECT_NEAR(q3, 28.5 - 17 + (0.56 + 2.4) * 0.85, 1e-5);
  e.series = 24;  // circular hollow
  ASSERT_EQ(Profile_Catalogue_Shear_Areas(&e, &q1, &q2, &q3), 1);
  EXPECT_NEAR(q2, 2 * 28.5 / 3.14159265358979, 1e-4);
  e.series = 61;
  EXPECT_EQ(Profile_Catalogue_Shear_Areas(&e, &q1, &q2, &q3), 0);
}

}  // namespace
