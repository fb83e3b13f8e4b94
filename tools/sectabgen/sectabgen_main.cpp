// Writes the table of section values of the profile file's rolled I and H
// sections that the program reads instead of computing them (see
// sections/sectab.h):
//   sectabgen <data folder>   reads <folder>/PROFIL, writes <folder>/PROFIL.VAL
// Each section is computed as the program validates a library profile: once
// while the default steel's law is not made (its own thickness makes it),
// then under each law the first pass made, each time with nothing kept.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "material/profil.h"
#include "material/stbmat.h"
#include "sections/csvalues.h"
#include "sections/dwqbxsec.h"
#include "sections/profcheck.h"
#include "sections/profile.h"
#include "sections/proflib.h"
#include "sections/sectab.h"

namespace {

// One computation as the recorder heard it.
struct Heard {
  std::vector<unsigned char> section, settings;
  bool had_law = false, made_law = false;
  SectabLaw law_before{}, law_after{};
  SectionValueSet values{};
  int count = 0;
};

void Listen(const ValuesKey& section, const ValuesKey& settings, const double* law_before, const double* law_after,
            const SectionValueSet& values, void* user) {
  Heard* h = static_cast<Heard*>(user);
  h->section.assign(section.Bytes(), section.Bytes() + section.Size());
  h->settings.assign(settings.Bytes(), settings.Bytes() + settings.Size());
  h->had_law = law_before != nullptr;
  if (law_before) std::memcpy(h->law_before.data(), law_before, sizeof(SectabLaw));
  h->made_law = law_after != nullptr;
  if (law_after) std::memcpy(h->law_after.data(), law_after, sizeof(SectabLaw));
  h->values = values;
  ++h->count;
}

// The library profile of the name when it is a rolled I or H section.
bool Rolled_I_Section(const std::string& name, ProfileRecord* p) {
  Profile_Init(p);
  Material_Set_Defaults(&p->material);
  return Profile_Set_Library_Name(p, name.c_str()) == 0 && Profile_Is_I_Type(p->type) && p->rolled;
}

// The profile as a position file gives it back: its dimensions in the
// file's decimals, its name padded.
bool Through_Position_File(const ProfileRecord& p, ProfileRecord* read) {
  FILE* f = std::tmpfile();
  if (!f) return false;
  const bool ok = Profile_Write(f, &p) == 0 && std::fseek(f, 0, SEEK_SET) == 0 && Profile_Read(f, read) == 0;
  std::fclose(f);
  return ok;
}

// The profile validated as the program validates it, under the law (null:
// none made yet), with nothing kept; what the recorder heard.
Heard Compute(const ProfileRecord& p, const SectabLaw* law) {
  Heard h;
  Dwqb_Set_Default_Outline_Material(law ? law->data() : nullptr);
  Csclass_Forget_Section_Values();
  Csclass_Set_Plastic_Moduli_Flag(1);
  Csclass_Record_Computed_Values(Listen, &h);
  ProfileRecord q = p;
  Profile_Validate(&q, nullptr, 0, "");
  Csclass_Record_Computed_Values(nullptr, nullptr);
  return h;
}

int Fail(const char* what, const std::string& name) {
  std::fprintf(stderr, "sectabgen: %s %s\n", what, name.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sectabgen <data folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  setenv("DATA", folder.c_str(), 1);
  setenv("JOINTCALC_PLATFORM_LOG", "0", 1);
  Profile_Library_Available(nullptr);
  struct Section {
    std::string name;
    ProfileRecord profile;
    Heard fresh;
  };
  std::vector<Section> sections;
  SectabTable table;
  for (const std::string& name : Profil_Record_Names(folder.c_str())) {
    ProfileRecord library, saved;
    if (!Rolled_I_Section(name, &library)) continue;
    if (!Through_Position_File(library, &saved)) return Fail("cannot write and read back", name);
    // As picked from the library and as read from a saved position.
    for (const ProfileRecord& p : {library, saved}) {
      Section s{name, p, Compute(p, nullptr)};
      if (s.fresh.count != 1) return Fail("no single computation of", name);
      if (table.settings.empty()) table.settings = s.fresh.settings;
      if (s.fresh.settings != table.settings) return Fail("other settings for", name);
      bool known = false;
      for (const Section& other : sections) known = known || other.fresh.section == s.fresh.section;
      if (known) continue;
      if (s.fresh.made_law) {
        bool law_known = false;
        for (const SectabLaw& l : table.laws) law_known = law_known || l == s.fresh.law_after;
        if (!law_known) table.laws.push_back(s.fresh.law_after);
      }
      sections.push_back(s);
    }
  }
  if (sections.empty() || table.laws.empty()) return Fail("no rolled I sections in", folder + "/PROFIL");
  for (const Section& s : sections) {
    SectabSection entry;
    entry.key = s.fresh.section;
    for (size_t k = 0; k < table.laws.size(); ++k) {
      const Heard h = Compute(s.profile, &table.laws[k]);
      if (h.count != 1 || h.section != entry.key || h.settings != table.settings) return Fail("unstable key of", s.name);
      entry.values.push_back(h.values);
      if (s.fresh.made_law && table.laws[k] == s.fresh.law_after) {
        entry.own_law = int32_t(k);
        // The law made by the section itself gives the same values as the
        // law set before it.
        if (std::memcmp(&h.values, &s.fresh.values, sizeof h.values) != 0) return Fail("law-dependent values of", s.name);
      }
    }
    table.sections.push_back(entry);
  }
  const std::string path = folder + "/" + SECTAB_FILE_NAME;
  if (!Sectab_Write(path.c_str(), table)) return Fail("cannot write", path);
  std::printf("sectabgen: %zu sections under %zu laws in %s\n", table.sections.size(), table.laws.size(), path.c_str());
  return 0;
}
