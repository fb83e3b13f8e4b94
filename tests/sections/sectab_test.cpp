// The build's table of section values (data/PROFIL.VAL): every rolled I and
// H section of the profile file, as picked from the library and as a saved
// position gives it back, takes from the table exactly what its
// computation gives; an edited profile, a changed table and a damaged one
// are computed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "material/profil.h"
#include "../sanitizer_cases.h"
#include "profile_fixture.h"
#include "sections/csvalues.h"
#include "sections/dwqbxsec.h"
#include "sections/profcheck.h"
#include "sections/sectab.h"

namespace {

// What a computation leaves: the values and the default steel's law.
struct Computed {
  ProfileRecord p;
  int result;
  bool has_law;
  SectabLaw law;
};

void Ignore(const ValuesKey&, const ValuesKey&, const double*, const double*, const SectionValueSet&, void*) {}

class SectionTable : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Install_Profil();
    std::filesystem::copy_file(std::string(JC_BINARY_DIR) + "/data/" + SECTAB_FILE_NAME, Table_Path(),
                               std::filesystem::copy_options::overwrite_existing);
    // The program's settings: outlines with their own thickness terms, the
    // plastic moduli asked for.
    g_dwqb_plastic_enabled = 1;
    g_dwqb_thick_moments = 1;
    Csclass_Set_Plastic_Moduli_Flag(1);
  }
  void TearDown() override {
    Csclass_Record_Computed_Values(nullptr, nullptr);
    Dwqb_Set_Default_Outline_Material(nullptr);
    ProfileTest::TearDown();
  }
  std::string Table_Path() const { return data_ + "/" + SECTAB_FILE_NAME; }

  std::vector<std::string> Rolled_I_Names() const {
    std::vector<std::string> names;
    for (const std::string& n : Profil_Record_Names(data_.c_str())) {
      ProfileRecord p = Library(n);
      if (Profile_Is_I_Type(p.type) && p.rolled) names.push_back(n);
    }
    return names;
  }
  static ProfileRecord Library(const std::string& name) {
    ProfileRecord p;
    Profile_Init(&p);
    Material_Set_Defaults(&p.material);
    if (Profile_Set_Library_Name(&p, name.c_str()) != 0) p.type = 0;
    return p;
  }
  // The profile as a saved position gives it back.
  static ProfileRecord Saved(const ProfileRecord& p) {
    ProfileRecord read;
    EXPECT_EQ(Read_Record_Text(Record_Text(p, Profile_Write), &read, Profile_Read), 0);
    return read;
  }
  // Validated as the joint validates it, with nothing kept and the law as
  // given; fresh: computed, the table not read.
  static Computed Validate(const ProfileRecord& p, const double* law, bool fresh) {
    Dwqb_Set_Default_Outline_Material(law);
    Csclass_Forget_Section_Values();
    Csclass_Record_Computed_Values(fresh ? Ignore : nullptr, nullptr);
    Computed c{p, 0, false, {}};
    c.result = Profile_Validate(&c.p, nullptr, 0, "");
    Csclass_Record_Computed_Values(nullptr, nullptr);
    const double* made = Dwqb_Default_Outline_Material();
    c.has_law = made != nullptr;
    if (made) std::memcpy(c.law.data(), made, sizeof c.law);
    return c;
  }
  static void Expect_Same(const Computed& table, const Computed& fresh) {
    EXPECT_EQ(table.result, fresh.result);
    // Bit for bit: NaN would not equal itself.
    for (double ProfileRecord::*f : {&ProfileRecord::A, &ProfileRecord::y_s, &ProfileRecord::z_s,
                                     &ProfileRecord::y_M, &ProfileRecord::z_M, &ProfileRecord::I_y,
                                     &ProfileRecord::I_z, &ProfileRecord::I_yz, &ProfileRecord::I_T,
                                     &ProfileRecord::I_w, &ProfileRecord::alpha, &ProfileRecord::W_pl_y,
                                     &ProfileRecord::W_pl_z, &ProfileRecord::d_w, &ProfileRecord::c_fo,
                                     &ProfileRecord::c_fu, &ProfileRecord::U, &ProfileRecord::A_vy,
                                     &ProfileRecord::A_vz})
      EXPECT_EQ(std::memcmp(&(table.p.*f), &(fresh.p.*f), sizeof(double)), 0) << table.p.*f << " " << fresh.p.*f;
    EXPECT_EQ(table.p.symmetric, fresh.p.symmetric);
    EXPECT_EQ(table.has_law, fresh.has_law);
    EXPECT_EQ(table.law, fresh.law);
  }
};

// Both side by side for every rolled I and H section of the profile file,
// while no law is made yet (the section's own thickness makes it, in the
// table as in the computation), under the law the first one made, and
// without the plastic moduli.
TEST_F(SectionTable, EveryRolledISectionTakesWhatItsComputationGives) {
  const std::vector<std::string> all = Rolled_I_Names();
  ASSERT_GT(all.size(), 400u);
  const std::vector<std::string> names = Sanitizer_Sample(all);
  SectabLaw first{};
  bool have_first = false;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const ProfileRecord library = Library(name);
    for (const ProfileRecord& p : {library, Saved(library)}) {
      const int hits = Sectab_Hits();
      const Computed table = Validate(p, nullptr, false);
      EXPECT_EQ(Sectab_Hits(), hits + 1) << "not in the table";
      const Computed fresh = Validate(p, nullptr, true);
      EXPECT_EQ(Sectab_Hits(), hits + 1);
      Expect_Same(table, fresh);
      if (!have_first && fresh.has_law) {
        first = fresh.law;
        have_first = true;
      }
      Expect_Same(Validate(p, first.data(), false), Validate(p, first.data(), true));
      // As the data check computes it, without the plastic moduli.
      Csclass_Set_Plastic_Moduli_Flag(0);
      Expect_Same(Validate(p, nullptr, false), Validate(p, nullptr, true));
      Csclass_Set_Plastic_Moduli_Flag(1);
    }
  }
}

// A profile whose dimensions differ from the library's is computed: an IPE
// 300 with 12 mm flanges gets its own moduli, not the table's.
TEST_F(SectionTable, AnEditedProfileIsComputed) {
  const ProfileRecord ipe300 = Library("IPE300");
  const Computed library = Validate(ipe300, nullptr, false);
  ProfileRecord edited = ipe300;
  edited.t_fo = edited.t_fu = 12.0;
  const int hits = Sectab_Hits();
  const Computed table = Validate(edited, nullptr, false);
  EXPECT_EQ(Sectab_Hits(), hits);
  Expect_Same(table, Validate(edited, nullptr, true));
  // 2 · 150 · 1.3 · (300 − 10.7 − 12) / 2 more of the flanges, less the web
  // strip that became flange: about 48 cm³ more.
  EXPECT_GT(table.p.W_pl_y, library.p.W_pl_y + 40000.0);
}

// The table is read again when its file changes: a rewritten one with other
// values is taken in the same process, a removed or damaged one leaves the
// computation.
TEST_F(SectionTable, AChangedTableIsReadAgain) {
  const ProfileRecord ipe300 = Library("IPE300");
  const Computed fresh = Validate(ipe300, nullptr, true);
  // A table that holds IPE 300 alone, with W_pl,y of 1 mm³.
  struct Listener {
    static void Hear(const ValuesKey& section, const ValuesKey& settings, const double*, const double* law_after,
                     const SectionValueSet& values, void* user) {
      auto* b = static_cast<SectabBlock*>(user);
      b->settings.assign(settings.Bytes(), settings.Bytes() + settings.Size());
      SectabLaw law{};
      std::memcpy(law.data(), law_after, sizeof law);
      b->laws = {law};
      SectabSection s;
      s.key.assign(section.Bytes(), section.Bytes() + section.Size());
      s.own_law = 0;
      s.values = {values};
      b->sections = {s};
    }
  };
  SectabBlock one;
  Dwqb_Set_Default_Outline_Material(nullptr);
  Csclass_Forget_Section_Values();
  Csclass_Record_Computed_Values(Listener::Hear, &one);
  ProfileRecord p = ipe300;
  Profile_Validate(&p, nullptr, 0, "");
  Csclass_Record_Computed_Values(nullptr, nullptr);
  ASSERT_EQ(one.sections.size(), 1u);
  one.sections[0].values[0].fields[SECTAB_FIELD_W_PL_Y] = 1.0;
  ASSERT_EQ(Sectab_Write(Table_Path().c_str(), SectabTable{{one}}), 1);
  EXPECT_EQ(Validate(ipe300, nullptr, false).p.W_pl_y, 1.0);

  std::filesystem::remove(Table_Path());
  Expect_Same(Validate(ipe300, nullptr, false), fresh);

  FILE* f = std::fopen(Table_Path().c_str(), "wb");
  std::fputs("JCSECTAB but cut short", f);
  std::fclose(f);
  const int hits = Sectab_Hits();
  Expect_Same(Validate(ipe300, nullptr, false), fresh);
  EXPECT_EQ(Sectab_Hits(), hits);
}

// The data check computes without the plastic moduli: its own block of the
// table serves it, and its values are those of its computation. Another
// setting than the table's (the plates' own thickness terms off) finds
// nothing and is computed.
TEST_F(SectionTable, TheDataCheckAndOtherSettings) {
  Csclass_Set_Plastic_Moduli_Flag(0);
  const ProfileRecord ipe300 = Library("IPE300");
  int hits = Sectab_Hits();
  const Computed table = Validate(ipe300, nullptr, false);
  EXPECT_EQ(Sectab_Hits(), hits + 1);
  Expect_Same(table, Validate(ipe300, nullptr, true));
  EXPECT_EQ(table.p.W_pl_y, 0.0);
  EXPECT_FALSE(table.has_law);

  g_dwqb_thick_moments = 0;
  hits = Sectab_Hits();
  Expect_Same(Validate(ipe300, nullptr, false), Validate(ipe300, nullptr, true));
  EXPECT_EQ(Sectab_Hits(), hits);
}

}  // namespace
