// Writes the shipped national-annex sets with the program's own set writer:
//   nadgen <folder>          writes Standard.NAD and Deutschland.NAD there
//   nadgen --check <folder>  fails when the files there differ from these sets
// The sources of every value are listed in data/NAD/README.md.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "nad/nad.h"
#include "nad/nadec3.h"
#include "nad/nadfile.h"

namespace {

// The recommended values of the Eurocodes, the sets' common starting point.
void Build_Standard(NadSet* set) {
  Nad_Set_Defaults(set);
  set->id = NAD_ID_STANDARD;
  set->group = 0;
  std::snprintf(set->name, sizeof set->name, "%s", NAD_NAME_STANDARD);
}

// The German national annexes.
void Build_Germany(NadSet* set) {
  Nad_Set_Defaults(set);
  set->id = NAD_ID_GERMANY;
  set->group = 1;
  std::snprintf(set->name, sizeof set->name, "%s", NAD_NAME_GERMANY);

  // DIN EN 1993-1-1/NA, NDP 6.1(1): gamma_M0 1.00, gamma_M1 1.10, gamma_M2
  // 1.25; accidental 1.00, 1.00, 1.15; with the German preset's buckling
  // parameters.
  Nad_Ec3_Defaults_Preset1(&set->ec3);
  set->ec3.group = set->group;

  // DIN EN 1993-1-8/NA, NDP 2.2(2): the same factors as the recommendation,
  // set here one by one so that the set states them itself.
  NadEc3Part8Block* j = &set->ec3.part8;
  j->gamma_M3 = 1.25;
  j->gamma_M3_ser = 1.10;
  j->gamma_M4 = 1.00;
  j->gamma_M5 = 1.00;
  j->gamma_M6_ser = 1.00;
  j->gamma_M7 = 1.10;
}

struct Shipped {
  const char* file;
  void (*build)(NadSet*);
};

const Shipped kShipped[] = {{"Standard.NAD", Build_Standard}, {"Deutschland.NAD", Build_Germany}};

std::string Read_All(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Set_Text(const NadSet* set) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* mem = open_memstream(&buffer, &size);
  if (mem == nullptr) return {};
  Nad_Write_Set(mem, set);
  std::fclose(mem);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (!(argc == 2 || check)) {
    std::fprintf(stderr, "usage: %s [--check] <folder>\n", argv[0]);
    return 2;
  }
  std::string folder = argv[argc - 1];
  int failures = 0;
  for (const Shipped& s : kShipped) {
    static NadSet set;
    s.build(&set);
    std::string path = folder + "/" + s.file;
    if (check) {
      if (Read_All(path) != Set_Text(&set)) {
        std::fprintf(stderr, "%s differs from the generated set; run nadgen %s\n", path.c_str(), folder.c_str());
        ++failures;
      }
    } else if (!Nad_Write_Set_File(path.c_str(), &set)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
