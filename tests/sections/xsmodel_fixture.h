#pragma once
// The set-up of the section-model tests: fixture folders for DATA and EXEC
// and the file prefix of a position, the calculator's line model (the plate
// outlines are not part of this build), an empty imported list, no section
// held, and writers of small profile files and catalogues.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../nad/nad_fixture.h"
#include "core/prefix.h"
#include "material/profcat.h"
#include "material/profil.h"
#include "material/stguete.h"
#include "sections/dwqb.h"
#include "sections/proflib.h"
#include "sections/proflink.h"
#include "sections/ximport.h"
#include "sections/xsmodel.h"
#include "sections/xspoints.h"

#ifndef JC_BINARY_DIR
#define JC_BINARY_DIR "build"
#endif

namespace xstest {

inline void Put_Float(std::string* out, float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// One record of a profile file (names sorted by the caller).
struct ProfilRecord {
  std::string name;
  std::vector<float> values;  // P0 ... , the rest 0
};

inline std::string Profil_Bytes(const std::vector<ProfilRecord>& records) {
  std::string bytes;
  for (const ProfilRecord& r : records) {
    std::string name = r.name.substr(0, 16);
    name.resize(16, ' ');
    bytes += name;
    for (int i = 0; i < 35; ++i) Put_Float(&bytes, i < static_cast<int>(r.values.size()) ? r.values[i] : 0.0f);
    bytes += "0   ";
  }
  return bytes;
}

// One record of a catalogue "ProfilData.bin" (no rotation of the text).
struct CatalogueRecord {
  int shape_class;  // 0 'D', 1 'U', 2 'T', 3 'L', 4 'R', 5 'K', 6 'Z', 7 'E', 8 'F', 9 'O'
  std::string name;
  int series;
  std::vector<float> values;  // C0 ... C38 as stored
};

inline std::string Catalogue_Bytes(const std::vector<CatalogueRecord>& records) {
  std::string bytes;
  for (const CatalogueRecord& r : records) {
    bytes.push_back(static_cast<char>(r.shape_class << 4));
    bytes.push_back(static_cast<char>(r.name.size()));
    bytes.push_back(0);
    bytes.push_back(static_cast<char>(r.series));
    bytes.push_back(0);
    std::string area(39, '\0');
    std::memcpy(area.data(), r.name.data(), r.name.size());
    bytes += area;
    for (int i = 0; i < 39; ++i) Put_Float(&bytes, i < static_cast<int>(r.values.size()) ? r.values[i] : 0.0f);
  }
  return bytes;
}

// Forgets the last look-up of the profile values by name (a look-up that
// finds nothing does).
inline void Forget_Profile_Lookup() {
  float v[PROFIL_VALUE_COUNT];
  char tag[8];
  Profil_Values_By_Name("", v, tag);
}

inline void Reset_Run() {
  Profile_Library_Reset();
  Profile_Link_Reset();
  Stguete_Clear_User_Rows();
  g_dwqb_plastic_enabled = 0;
  g_dwqb_thick_moments = 0;
  g_ximport_enabled = 0;
  Ximport_Reset_Executables();
  Ximport_Clear();
  Dwqb_Reset();
  Xsmodel_Invalidate();
  Xsmodel_Clear_Points();
  g_xsmodel_presets = XSMODEL_PRESETS_DEFAULT;
  Forget_Profile_Lookup();
}

class SectionModelTest : public nadtest::Folders {
 protected:
  void SetUp() override {
    nadtest::Folders::SetUp();
    Reset_Run();
    Set_File_Prefix((root_ + "/P1").c_str());
  }
  void TearDown() override {
    Reset_Run();
    Set_File_Prefix("");
    nadtest::Folders::TearDown();
  }
  // The profile file the build generated.
  void Install_Profil() {
    std::filesystem::copy_file(std::string(JC_BINARY_DIR) + "/data/PROFIL", data_ + "/PROFIL",
                               std::filesystem::copy_options::overwrite_existing);
    Forget_Profile_Lookup();
  }
  void Install_Profil(const std::vector<ProfilRecord>& records) {
    nadtest::Write_File(data_ + "/PROFIL", Profil_Bytes(records));
    Forget_Profile_Lookup();
  }
  // The catalogue in use: the tool installed, the access switched on; the
  // calculator stays on its line model.
  void Install_Catalogue(const std::vector<CatalogueRecord>& records) {
    nadtest::Write_File(data_ + "/ProfilData.bin", Catalogue_Bytes(records));
    nadtest::Write_File(exec_ + "/Qdbtool.exe", "");
    Profile_Catalogue_Reset();
    Profile_Catalogue_Enable();
    g_dwqb_plastic_enabled = 0;
    Forget_Profile_Lookup();
    ASSERT_EQ(Profile_Manager_Installed(), 1);
  }
  static double V(int k) { return g_dwqb_values[k]; }
};

}  // namespace xstest
