// Look-ups of rolled profiles by name in the build's profile file, each a
// different name than the one before (the last-name cache never answers).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "material/profcat.h"
#include "material/profil.h"
#include "platform/platform_test.h"

namespace {

// Times three ways of looking up a rolled profile by name. Two benchmarks read the names from the
// build's PROFIL file, then walk through them one look-up per iteration, starting again at the
// end. The third writes a catalogue of its own into a temporary folder and searches it by
// alternative name. Each one resets the platform and sets DATA before its first look-up, so it
// does not depend on which benchmark ran before.
const std::string kData = std::string(JC_BINARY_DIR) + "/data";

// Every name of the file, in a fixed shuffled order.
std::vector<std::string> File_Names() {
  std::vector<std::string> names;
  FILE* f = std::fopen((kData + "/PROFIL").c_str(), "rb");
  if (!f) return names;
  ProfilFileRecord rec;
  // Only whole records count: a shorter rest at the end of the file ends the loop.
  while (std::fread(&rec, 1, sizeof rec, f) == sizeof rec) {
    std::string n(reinterpret_cast<const char*>(rec.name), 15);
    // The name ends at the first blank or NUL, or fills all 15 bytes. The explicit length 2 keeps
    // the NUL in the search set; as a plain C string the set would be the blank alone.
    names.push_back(n.substr(0, n.find_first_of(std::string(" \0", 2))));
  }
  std::fclose(f);
  std::shuffle(names.begin(), names.end(), std::mt19937(4711));
  return names;
}

void Use_Build_Data() {
  Platform_Reset();
  Platform_Log_Mute(1);
  setenv("DATA", kData.c_str(), 1);
  unsetenv("EXEC");
}

void BM_Profil_Values_By_Name(benchmark::State& state) {
  Use_Build_Data();
  const std::vector<std::string> names = File_Names();
  // With a single name each look-up would repeat the one before.
  if (names.size() < 2) {
    state.SkipWithError("no PROFIL in the build's data folder");
    return;
  }
  float values[PROFIL_VALUE_COUNT];
  char tag[5];
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Profil_Values_By_Name(names[i].c_str(), values, tag));
    if (++i == names.size()) i = 0;
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_Profil_Values_By_Name);

// The profile input's look-up, which must match the whole name.
void BM_Profile_Catalogue_Values(benchmark::State& state) {
  Use_Build_Data();
  const std::vector<std::string> names = File_Names();
  if (names.size() < 2) {
    state.SkipWithError("no PROFIL in the build's data folder");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Profile_Catalogue_Values(names[i].c_str()));
    if (++i == names.size()) i = 0;
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_Profile_Catalogue_Values);

// A catalogue of 2400 records, sorted by name, each with an alternative
// name; a look-up by alternative name reads every record.
std::string Write_Catalogue(const std::string& folder) {
  std::string bytes;
  char name[20], alt[20];
  for (int i = 0; i < 2400; ++i) {
    std::snprintf(name, sizeof name, "P%05d", i);
    // Alternative names run against the file order: record 0 is P00000 with ALT02399, record 2399
    // is P02399 with ALT00000.
    std::snprintf(alt, sizeof alt, "ALT%05d", 2399 - i);
    std::string text = std::string(name) + alt;
    bytes.push_back(char(0x00));  // shape class D, no rotation
    // The two names are stored without a separator, as in P00000ALT02399, so these lengths (6 and
    // 8) tell where each ends.
    bytes.push_back(char(std::string(name).size()));
    bytes.push_back(char(std::string(alt).size()));
    bytes.push_back(char(1));
    bytes.push_back(char(0));
    std::string area(PROFCAT_TEXT_SIZE, '\0');
    text.copy(area.data(), text.size());
    bytes += area;
    bytes.append(4 * PROFCAT_VALUE_COUNT, '\0');
  }
  std::string path = folder + "/ProfilData.bin";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return std::string();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

void BM_Profile_Catalogue_Load_Entry(benchmark::State& state) {
  Platform_Reset();
  Platform_Log_Mute(1);
  char folder[] = "/tmp/jc_bench_catalogue_XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string path = Write_Catalogue(folder);
  setenv("DATA", folder, 1);
  std::vector<std::string> names;
  char alt[20];
  for (int i = 0; i < 2400; i += 7) {
    // Written in lower case while the catalogue holds ALT, so the look-up has to ignore case.
    // Steps of 7 give 343 names, from alt00000 to alt02394.
    std::snprintf(alt, sizeof alt, "alt%05d", i);
    names.push_back(alt);
  }
  size_t i = 0;
  for (auto _ : state) {
    ProfileCatalogueEntry* e = Profile_Catalogue_Load_Entry(names[i].c_str());
    if (!e) {
      state.SkipWithError("alternative name not found");
      break;
    }
    // The caller owns the entry; freeing it here is part of the measured time.
    Profile_Catalogue_Free_Entry(e);
    if (++i == names.size()) i = 0;
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
  // The file goes first, since rmdir removes only an empty folder.
  std::remove(path.c_str());
  rmdir(folder);
}
BENCHMARK(BM_Profile_Catalogue_Load_Entry);

}  // namespace
