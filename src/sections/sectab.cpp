// The build's table of section values: its file (blocks of settings, laws
// and sections sorted by key, each section with its own law and one value
// set per law; numbers as this machine stores them, since the build that
// reads it wrote it) and the look-up in it.

#include "sections/sectab.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/fileguard.h"
#include "platform/kvrowin.h"
#include "platform/osl.h"

namespace {

constexpr char kMagic[8] = {'J', 'C', 'S', 'E', 'C', 'T', 'A', 'B'};
constexpr uint32_t kVersion = 2;
constexpr uint32_t kMaxBlocks = 16;

// A block of the file as its header gives it: its settings and laws, and
// where its sections stand.
struct Block {
  std::vector<unsigned char> settings;
  std::vector<SectabLaw> laws;
  uint32_t count = 0;
  off_t sections = 0;
  size_t stride = 0;
};

// The open table: only its headers are read; a look-up reads the keys its
// bisection meets and the values it finds. Reading the whole file (most of
// it sections a run never asks for) took longer than the start of the
// program.
struct Table {
  std::string path;  // as opened
  int fd = -1;
  long long size = -1, mtime_ns = 0;
  unsigned long long device = 0, inode = 0;
  uint32_t key_size = 0;
  std::vector<Block> blocks;
};

Table s_table;
int s_hits = 0;

bool Read_At(int fd, off_t at, void* bytes, size_t count) {
  auto* p = static_cast<unsigned char*>(bytes);
  while (count > 0) {
    const ssize_t n = pread(fd, p, count, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    at += n;
    count -= size_t(n);
  }
  return true;
}

bool Read_Number(int fd, off_t* at, uint32_t* value) {
  if (!Read_At(fd, *at, value, sizeof *value)) return false;
  *at += off_t(sizeof *value);
  return true;
}

bool Read_Block(Table* t, off_t* at, Block* b) {
  uint32_t settings_size = 0, law_count = 0;
  if (!Read_Number(t->fd, at, &settings_size) || *at + off_t(settings_size) > t->size) return false;
  b->settings.resize(settings_size);
  if (!Read_At(t->fd, *at, b->settings.data(), settings_size)) return false;
  *at += off_t(settings_size);
  if (!Read_Number(t->fd, at, &law_count) || *at + off_t(law_count * sizeof(SectabLaw)) > t->size) return false;
  b->laws.resize(law_count);
  if (!Read_At(t->fd, *at, b->laws.data(), law_count * sizeof(SectabLaw))) return false;
  *at += off_t(law_count * sizeof(SectabLaw));
  if (!Read_Number(t->fd, at, &b->count)) return false;
  b->stride = t->key_size + sizeof(int32_t) + std::max<size_t>(law_count, 1) * sizeof(SectionValueSet);
  b->sections = *at;
  *at += off_t(b->count * b->stride);
  return *at <= t->size;
}

bool Read_Headers(Table* t) {
  char magic[sizeof kMagic];
  off_t at = sizeof kMagic;
  uint32_t version = 0, value_size = 0, block_count = 0;
  if (!Read_At(t->fd, 0, magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
      !Read_Number(t->fd, &at, &version) || version != kVersion || !Read_Number(t->fd, &at, &t->key_size) ||
      !Read_Number(t->fd, &at, &value_size) || value_size != sizeof(SectionValueSet) ||
      !Read_Number(t->fd, &at, &block_count) || block_count > kMaxBlocks)
    return false;
  t->blocks.resize(block_count);
  for (Block& b : t->blocks)
    if (!Read_Block(t, &at, &b)) return false;
  return at == t->size;
}

void Close(Table* t) {
  if (t->fd >= 0) close(t->fd);
  *t = Table{};
}

long long Mtime_Ns(const struct stat& st) {
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// The table of the data folder, opened again when the file there is
// another one or changed; null when there is none or it is damaged.
const Table* Open_Table() {
  const char* data = QVXGetEnv("DATA");
  if (!data) {
    Close(&s_table);
    return nullptr;
  }
  // The name as given is the table's own spelling when it stands there: the
  // case-insensitive match is only asked for when it does not.
  const std::string given = std::string(data) + "/" + SECTAB_FILE_NAME;
  char path[4096];
  struct stat st;
  const bool as_given =
      given.size() < sizeof path && given.find('\\') == std::string::npos && stat(given.c_str(), &st) == 0;
  if (as_given) std::memcpy(path, given.c_str(), given.size() + 1);
  else if (!Os_Map_Path(given.c_str(), path, sizeof path)) return nullptr;
  if ((!as_given && stat(path, &st) != 0) || !S_ISREG(st.st_mode)) {
    Close(&s_table);
    return nullptr;
  }
  Table& t = s_table;
  if (t.fd >= 0 && t.path == path && t.size == st.st_size && t.mtime_ns == Mtime_Ns(st) &&
      t.device == st.st_dev && t.inode == st.st_ino)
    return t.blocks.empty() ? nullptr : &t;
  Close(&t);
  t.fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (t.fd < 0) return nullptr;
  struct stat opened;
  if (fstat(t.fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    Close(&t);
    return nullptr;
  }
  t.path = path;
  t.size = opened.st_size;
  t.mtime_ns = Mtime_Ns(opened);
  t.device = opened.st_dev;
  t.inode = opened.st_ino;
  // A damaged table stays open as none, until the file changes.
  if (!Read_Headers(&t)) t.blocks.clear();
  return t.blocks.empty() ? nullptr : &t;
}

int Law_Index(const Block& b, const double* law) {
  for (size_t k = 0; k < b.laws.size(); ++k)
    if (std::memcmp(b.laws[k].data(), law, sizeof(SectabLaw)) == 0) return int(k);
  return -1;
}

// The place of the key's entry in the block by bisection; -1 when it is
// not there or cannot be read.
off_t Entry(const Table& t, const Block& b, const ValuesKey& key) {
  std::vector<unsigned char> seen(t.key_size);
  uint32_t lo = 0, hi = b.count;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    const off_t at = b.sections + off_t(mid) * off_t(b.stride);
    if (!Read_At(t.fd, at, seen.data(), t.key_size)) return -1;
    const int order = std::memcmp(seen.data(), key.Bytes(), t.key_size);
    if (order == 0) return at;
    if (order < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return -1;
}

bool Found_At(const Table& t, const Block& b, off_t entry, const double* law, SectabFound* found) {
  int32_t own = -1;
  if (!Read_At(t.fd, entry + off_t(t.key_size), &own, sizeof own) || own >= int32_t(b.laws.size())) return false;
  int k = 0;
  if (!b.laws.empty()) k = law ? Law_Index(b, law) : own;
  if (k < 0) return false;
  const off_t values = entry + off_t(t.key_size + sizeof own + size_t(k) * sizeof(SectionValueSet));
  if (!Read_At(t.fd, values, &found->values, sizeof(SectionValueSet))) return false;
  found->makes_law = !law && own >= 0;
  if (found->makes_law) found->made_law = b.laws[size_t(own)];
  return true;
}

// An empty block writes nothing (and hands fwrite no null pointer).
bool Write_All(FILE* f, const void* bytes, size_t count) {
  return count == 0 || std::fwrite(bytes, 1, count, f) == count;
}

bool Write_Number(FILE* f, uint32_t value) { return Write_All(f, &value, sizeof value); }

bool Write_Block(FILE* f, const SectabBlock& b) {
  bool ok = Write_Number(f, uint32_t(b.settings.size())) && Write_All(f, b.settings.data(), b.settings.size()) &&
            Write_Number(f, uint32_t(b.laws.size())) &&
            Write_All(f, b.laws.data(), b.laws.size() * sizeof(SectabLaw)) &&
            Write_Number(f, uint32_t(b.sections.size()));
  for (const SectabSection& s : b.sections) {
    if (!ok) break;
    ok = Write_All(f, s.key.data(), s.key.size()) && Write_All(f, &s.own_law, sizeof s.own_law) &&
         Write_All(f, s.values.data(), s.values.size() * sizeof(SectionValueSet));
  }
  return ok;
}

}  // namespace

bool Sectab_Find(const ValuesKey& section, const ValuesKey& settings, const double* law, SectabFound* found) {
  const Table* t = Open_Table();
  if (!t || !found || section.Size() != t->key_size) return false;
  for (const Block& b : t->blocks) {
    if (settings.Size() != b.settings.size() ||
        (!b.settings.empty() && std::memcmp(settings.Bytes(), b.settings.data(), b.settings.size()) != 0))
      continue;
    const off_t entry = Entry(*t, b, section);
    if (entry < 0 || !Found_At(*t, b, entry, law, found)) return false;
    ++s_hits;
    return true;
  }
  return false;
}

int Sectab_Hits(void) { return s_hits; }

int Sectab_Write(const char* path, SectabTable table) {
  if (!path || table.blocks.empty() || table.blocks.size() > kMaxBlocks) return 0;
  size_t key_size = 0;
  for (SectabBlock& b : table.blocks) {
    const size_t sets = std::max<size_t>(b.laws.size(), 1);
    for (const SectabSection& s : b.sections) {
      if (key_size == 0) key_size = s.key.size();
      if (s.key.size() != key_size || s.values.size() != sets) return 0;
    }
    std::sort(b.sections.begin(), b.sections.end(),
              [](const SectabSection& x, const SectabSection& y) { return x.key < y.key; });
  }
  const std::string part = std::string(path) + ".part" + std::to_string(getpid());
  FileRefusal why{};
  FILE* f = Create_New_File(part.c_str(), &why);
  if (!f) return 0;  // the file could not be created: refused
  bool ok = Write_All(f, kMagic, sizeof kMagic) && Write_Number(f, kVersion) && Write_Number(f, uint32_t(key_size)) &&
            Write_Number(f, uint32_t(sizeof(SectionValueSet))) && Write_Number(f, uint32_t(table.blocks.size()));
  for (const SectabBlock& b : table.blocks) ok = ok && Write_Block(f, b);
  ok = std::fclose(f) == 0 && ok;
  if (ok && std::rename(part.c_str(), path) == 0) return 1;
  std::remove(part.c_str());
  return 0;
}
