// Writers of the profile fixtures.

#include "material_fixtures.h"

#include "material/profcat.h"
#include "material/profil.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// Shifting out the lowest byte first gives little-endian order on any host: 1.0f, 0x3F800000,
// becomes 00 00 80 3F.
void Put_Float(std::string* out, float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// A comma inside quotes belongs to the field, so a,"b,c" gives the two fields a and b,c. A
// carriage return outside quotes is dropped, which lets files with CRLF line ends work.
std::vector<std::string> Split_Csv(const std::string& line) {
  std::vector<std::string> f;
  std::string cur;
  bool q = false;
  for (char c : line) {
    if (q) {
      if (c == '"') q = false;
      else cur += c;
    } else if (c == '"') {
      q = true;
    } else if (c == ',') {
      f.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  // No comma follows the last field, so it is added here; an empty line therefore gives one empty
  // field.
  f.push_back(cur);
  return f;
}

}  // namespace

std::string Make_Temp_Folder(const char* tag) {
  std::string t = ::testing::TempDir() + "jc_" + tag + "_XXXXXX";
  // mkdtemp replaces the six X in place, so t itself holds the finished path afterwards.
  char* made = mkdtemp(t.data());
  EXPECT_NE(made, nullptr);
  return t;
}

// Meant for flat folders: unlink does not remove a subfolder, and rmdir then leaves the folder
// standing.
void Remove_Folder(const std::string& folder) {
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) unlink((folder + "/" + e->d_name).c_str());
    }
    closedir(d);
  }
  rmdir(folder.c_str());
}

void Reset_Profile_Modules() {
  Profile_Catalogue_Reset_Module_State();
  Profil_Reset_Module_State();
}

void Write_Bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A record takes 16 + 35 · 4 + 4 = 160 bytes. Names are cut or padded with blanks to 16 and
// missing values become 0; extra appends bytes that can make the length no multiple of 160.
void Write_Profil_Fixture(const std::string& path, const std::vector<ProfilFixtureRecord>& records, int extra) {
  std::string bytes;
  for (const ProfilFixtureRecord& r : records) {
    std::string name = r.name.substr(0, 16);
    name.resize(16, ' ');
    bytes += name;
    for (int i = 0; i < 35; ++i) Put_Float(&bytes, i < static_cast<int>(r.values.size()) ? r.values[i] : 0.0f);
    std::string tag = r.tag;
    tag.resize(4, ' ');
    bytes += tag;
  }
  bytes.append(static_cast<size_t>(extra), 'x');
  Write_Bytes(path, bytes);
}

// A record takes 5 + 39 + 39 · 4 = 200 bytes, with both names packed one after the other into the
// 39-byte area.
void Write_Catalogue_Fixture(const std::string& path, const std::vector<CatalogueFixtureRecord>& records) {
  std::string bytes;
  for (const CatalogueFixtureRecord& r : records) {
    std::string text = r.name + r.alt_name;
    int n = r.rotation % 8;
    bytes.push_back(static_cast<char>(r.shape_class << 4 | r.rotation));
    // A length of 0 or more given in the fixture replaces the true one, so a record can state
    // lengths that do not fit its names.
    bytes.push_back(static_cast<char>(r.l1 >= 0 ? r.l1 : static_cast<int>(r.name.size())));
    bytes.push_back(static_cast<char>(r.l2 >= 0 ? r.l2 : static_cast<int>(r.alt_name.size())));
    bytes.push_back(static_cast<char>(r.series));
    bytes.push_back(static_cast<char>(0xA5));  // flag A, field C 4, field D 5
    std::string area(39, '\0');
    for (size_t i = 0; i < text.size() && i < 39; ++i) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      // Rotates each character left by n bits, so reading takes a rotation right by n. With n = 3,
      // 0x49 becomes 0x4A.
      area[i] = static_cast<char>(n ? (c << n | c >> (8 - n)) & 0xFF : c);
    }
    bytes += area;
    for (int i = 0; i < 39; ++i) Put_Float(&bytes, i < static_cast<int>(r.values.size()) ? r.values[i] : 0.0f);
  }
  Write_Bytes(path, bytes);
}

ProfileTable Read_Profile_Table(const std::string& file) {
  ProfileTable t;
  std::ifstream in(std::string(JC_DATA_DIR) + "/profiles/" + file);
  std::string line;
  // A file that is absent or empty gives a table without columns or rows, not an error.
  if (!std::getline(in, line)) return t;
  t.columns = Split_Csv(line);
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> f = Split_Csv(line);
    std::map<std::string, std::string> row;
    // Fields beyond the header are dropped, and a short line leaves its last columns out of the
    // map.
    for (size_t i = 0; i < t.columns.size() && i < f.size(); ++i) row[t.columns[i]] = f[i];
    t.rows.push_back(row);
  }
  return t;
}
