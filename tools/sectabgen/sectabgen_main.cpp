// Writes the table of section values of the profile file's rolled I and H
// sections that the program reads instead of computing them (see
// sections/sectab.h):
//   sectabgen <data folder>   reads <folder>/PROFIL, writes <folder>/PROFIL.VAL
// Each section, as picked from the library and as a saved position gives it
// back, is computed as the program validates a profile, with nothing kept:
// with the plastic moduli once while the default steel's law is not made
// (its own thickness makes it), then under each law the first pass made;
// without them once, as the data check computes it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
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
Heard Compute(const ProfileRecord& p, const SectabLaw* law, bool plastic) {
  Heard h;
  Dwqb_Set_Default_Outline_Material(law ? law->data() : nullptr);
  Csclass_Forget_Section_Values();
  Csclass_Set_Plastic_Moduli_Flag(plastic ? 1 : 0);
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

// A section to compute and what its first computation gave.
struct Section {
  std::string name;
  ProfileRecord profile;
  Heard fresh;
};

// The block of the settings with or without the plastic moduli: every
// section once while no law is made, then under each law made.
bool Build_Block(const std::vector<std::pair<std::string, ProfileRecord>>& profiles, bool plastic, SectabBlock* block,
                 std::string* error) {
  std::vector<Section> sections;
  for (const auto& [name, p] : profiles) {
    Section s{name, p, Compute(p, nullptr, plastic)};
    *error = name;
    if (s.fresh.count != 1) return false;
    if (block->settings.empty()) block->settings = s.fresh.settings;
    if (s.fresh.settings != block->settings) return false;
    bool known = false;
    for (const Section& other : sections) known = known || other.fresh.section == s.fresh.section;
    if (known) continue;
    if (s.fresh.made_law &&
        std::find(block->laws.begin(), block->laws.end(), s.fresh.law_after) == block->laws.end())
      block->laws.push_back(s.fresh.law_after);
    sections.push_back(s);
  }
  for (const Section& s : sections) {
    *error = s.name;
    SectabSection entry;
    entry.key = s.fresh.section;
    if (block->laws.empty()) {
      if (s.fresh.made_law) return false;
      entry.values.push_back(s.fresh.values);
    }
    for (size_t k = 0; k < block->laws.size(); ++k) {
      const Heard h = Compute(s.profile, &block->laws[k], plastic);
      if (h.count != 1 || h.section != entry.key || h.settings != block->settings) return false;
      entry.values.push_back(h.values);
      if (s.fresh.made_law && block->laws[k] == s.fresh.law_after) {
        entry.own_law = int32_t(k);
        // The law the section made itself gives what the law set before it gives.
        if (std::memcmp(&h.values, &s.fresh.values, sizeof h.values) != 0) return false;
      }
    }
    block->sections.push_back(entry);
  }
  return !sections.empty();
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
  std::vector<std::pair<std::string, ProfileRecord>> profiles;
  for (const std::string& name : Profil_Record_Names(folder.c_str())) {
    ProfileRecord library, saved;
    if (!Rolled_I_Section(name, &library)) continue;
    if (!Through_Position_File(library, &saved)) return Fail("cannot write and read back", name);
    profiles.emplace_back(name, library);
    profiles.emplace_back(name, saved);
  }
  SectabTable table;
  for (bool plastic : {true, false}) {
    SectabBlock block;
    std::string where;
    if (!Build_Block(profiles, plastic, &block, &where)) return Fail("no stable values of", where);
    table.blocks.push_back(block);
  }
  const std::string path = folder + "/" + SECTAB_FILE_NAME;
  if (!Sectab_Write(path.c_str(), table)) return Fail("cannot write", path);
  std::printf("sectabgen: %zu and %zu sections in %s\n", table.blocks[0].sections.size(),
              table.blocks[1].sections.size(), path.c_str());
  return 0;
}
