// The build's table of section values: its file (a header with the
// settings and the laws, then the sections sorted by key, each with its own
// law and one value set per law; numbers as this machine stores them, since
// the build that reads it wrote it) and the look-up in it.

#include "sections/sectab.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "core/fileguard.h"
#include "material/profcat.h"
#include "platform/kvrowin.h"

namespace {

constexpr char kMagic[8] = {'J', 'C', 'S', 'E', 'C', 'T', 'A', 'B'};
constexpr uint32_t kVersion = 1;

// The parts of the file as read.
struct View {
  const unsigned char* settings = nullptr;
  uint32_t settings_size = 0;
  const unsigned char* laws = nullptr;
  uint32_t law_count = 0;
  const unsigned char* sections = nullptr;
  uint32_t key_size = 0;
  uint32_t count = 0;
  size_t stride = 0;
};

ProfileDataFile s_file;
long long s_viewed_ns = -1;  // the load the view was made of
View s_view;
int s_hits = 0;

// Reads a number at *at and moves on; false beyond the end.
bool Take(const std::string& bytes, size_t* at, uint32_t* value) {
  if (*at + sizeof *value > bytes.size()) return false;
  std::memcpy(value, bytes.data() + *at, sizeof *value);
  *at += sizeof *value;
  return true;
}

bool Parse(const std::string& bytes, View* v) {
  *v = View{};
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
  size_t at = sizeof kMagic;
  uint32_t version = 0, value_size = 0;
  if (!Take(bytes, &at, &version) || version != kVersion || !Take(bytes, &at, &v->key_size) ||
      !Take(bytes, &at, &value_size) || value_size != sizeof(SectionValueSet) || !Take(bytes, &at, &v->settings_size))
    return false;
  const auto* base = reinterpret_cast<const unsigned char*>(bytes.data());
  if (at + v->settings_size > bytes.size()) return false;
  v->settings = base + at;
  at += v->settings_size;
  if (!Take(bytes, &at, &v->law_count) || at + size_t(v->law_count) * sizeof(SectabLaw) > bytes.size()) return false;
  v->laws = base + at;
  at += size_t(v->law_count) * sizeof(SectabLaw);
  if (!Take(bytes, &at, &v->count) || v->law_count == 0) return false;
  v->stride = v->key_size + sizeof(int32_t) + size_t(v->law_count) * sizeof(SectionValueSet);
  if (at + size_t(v->count) * v->stride != bytes.size()) return false;
  v->sections = base + at;
  return true;
}

// The table of the data folder, read again when the file changes; null
// when there is none or it is damaged.
const View* Table() {
  if (!Profile_Data_Load(QVXGetEnv("DATA"), SECTAB_FILE_NAME, &s_file)) return nullptr;
  if (s_viewed_ns != s_file.loaded_ns) {
    s_viewed_ns = s_file.loaded_ns;
    if (!Parse(s_file.bytes, &s_view)) s_view = View{};
  }
  return s_view.sections ? &s_view : nullptr;
}

int Law_Index(const View& v, const double* law) {
  for (uint32_t k = 0; k < v.law_count; ++k)
    if (std::memcmp(v.laws + k * sizeof(SectabLaw), law, sizeof(SectabLaw)) == 0) return int(k);
  return -1;
}

bool Key_Less(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool Write_All(FILE* f, const void* bytes, size_t count) { return std::fwrite(bytes, 1, count, f) == count; }

bool Write_Number(FILE* f, uint32_t value) { return Write_All(f, &value, sizeof value); }

}  // namespace

bool Sectab_Find(const ValuesKey& section, const ValuesKey& settings, const double* law, SectabFound* found) {
  const View* v = Table();
  if (!v || !found || section.Size() != v->key_size || settings.Size() != v->settings_size ||
      std::memcmp(settings.Bytes(), v->settings, v->settings_size) != 0)
    return false;
  // Bisection over the sorted keys.
  uint32_t lo = 0, hi = v->count;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    const unsigned char* entry = v->sections + mid * v->stride;
    const int order = std::memcmp(entry, section.Bytes(), v->key_size);
    if (order < 0) {
      lo = mid + 1;
    } else if (order > 0) {
      hi = mid;
    } else {
      int32_t own = -1;
      std::memcpy(&own, entry + v->key_size, sizeof own);
      const int k = law ? Law_Index(*v, law) : std::max(own, 0);
      if (k < 0 || own >= int32_t(v->law_count)) return false;
      std::memcpy(&found->values, entry + v->key_size + sizeof own + size_t(k) * sizeof(SectionValueSet),
                  sizeof(SectionValueSet));
      found->makes_law = !law && own >= 0;
      if (found->makes_law) std::memcpy(found->made_law.data(), v->laws + own * sizeof(SectabLaw), sizeof(SectabLaw));
      ++s_hits;
      return true;
    }
  }
  return false;
}

int Sectab_Hits(void) { return s_hits; }

int Sectab_Write(const char* path, SectabTable table) {
  if (!path || table.laws.empty()) return 0;
  const size_t key_size = table.sections.empty() ? 0 : table.sections.front().key.size();
  for (const SectabSection& s : table.sections)
    if (s.key.size() != key_size || s.values.size() != table.laws.size()) return 0;
  std::sort(table.sections.begin(), table.sections.end(),
            [](const SectabSection& a, const SectabSection& b) { return Key_Less(a.key, b.key); });
  const std::string part = std::string(path) + ".part" + std::to_string(getpid());
  FileRefusal why{};
  FILE* f = Create_New_File(part.c_str(), &why);
  if (!f) return 0;
  bool ok = Write_All(f, kMagic, sizeof kMagic) && Write_Number(f, kVersion) && Write_Number(f, uint32_t(key_size)) &&
            Write_Number(f, uint32_t(sizeof(SectionValueSet))) && Write_Number(f, uint32_t(table.settings.size())) &&
            Write_All(f, table.settings.data(), table.settings.size()) &&
            Write_Number(f, uint32_t(table.laws.size())) &&
            Write_All(f, table.laws.data(), table.laws.size() * sizeof(SectabLaw)) &&
            Write_Number(f, uint32_t(table.sections.size()));
  for (const SectabSection& s : table.sections) {
    if (!ok) break;
    ok = Write_All(f, s.key.data(), s.key.size()) && Write_All(f, &s.own_law, sizeof s.own_law) &&
         Write_All(f, s.values.data(), s.values.size() * sizeof(SectionValueSet));
  }
  ok = std::fclose(f) == 0 && ok;
  if (ok && std::rename(part.c_str(), path) == 0) return 1;
  std::remove(part.c_str());
  return 0;
}
