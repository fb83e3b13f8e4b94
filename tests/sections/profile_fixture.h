#pragma once
// The set-up of the profile-record tests: the record fixture folders, the
// profile library started afresh (without the profile-manager tool unless a
// test installs it), the generated profile file on demand, and the profiles
// the tests are built from.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../material/record_fixture.h"
#include "sections/csvalues.h"
#include "sections/dwqb.h"
#include "sections/profile.h"
#include "sections/proflib.h"

#ifndef JC_BINARY_DIR
#define JC_BINARY_DIR "build"
#endif

class ProfileTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    Start_Library();
  }
  void TearDown() override {
    // Validation runs the calculator: leave it as a reset leaves it.
    Dwqb_Reset();
    Profile_Library_Reset();
    Profile_Read_Reset_Notices();
    Csclass_Set_Plastic_Moduli_Flag(0);
    g_dwqb_plastic_enabled = 0;
    g_dwqb_thick_moments = 0;
    RecordTest::TearDown();
  }
  // The library as the first profile of a run starts it. The plate outlines
  // of the calculator are not there yet, so its centre-line model computes
  // (with the plates' own thickness terms, as the run has them).
  void Start_Library() {
    Profile_Library_Reset();
    Profile_Read_Reset_Notices();
    Profile_Library_Available(nullptr);
    g_dwqb_plastic_enabled = 0;
    g_dwqb_thick_moments = 1;
  }
  // The profile-manager tool appears; the library starts anew with it.
  void Install_Tool() {
    nadtest::Write_File(exec_ + "/Qdbtool.exe", "");
    Start_Library();
  }
  // The profile file the build generated, in the DATA folder.
  void Install_Profil() {
    std::filesystem::copy_file(std::string(JC_BINARY_DIR) + "/data/PROFIL", data_ + "/PROFIL",
                               std::filesystem::copy_options::overwrite_existing);
  }


 public:
  // A parametrised profile of S235.
  static ProfileRecord Parametrised(int type, double h, double t_w, double b_fo, double t_fo, double b_fu,
                                    double t_fu, int rolled, double r) {
    ProfileRecord p;
    Profile_Init(&p);
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = b_fo;
    p.t_fo = t_fo;
    p.b_fu = b_fu;
    p.t_fu = t_fu;
    p.rolled = rolled;
    p.r_o = p.r_u = r;
    Material_Set_Defaults(&p.material);
    return p;
  }
  // IPE 200 of EN 10365: h 200, t_w 5.6, b 100, t_f 8.5, r 12.
  static ProfileRecord Ipe200() { return Parametrised(PROFILE_I, 200, 5.6, 100, 8.5, 100, 8.5, 1, 12); }
  // The printed lines without the paragraph records (each starts with a blank).
  static std::string Lines_Of(const std::string& bytes) {
    std::string out;
    size_t pos = 0;
    while (pos < bytes.size()) {
      size_t nl = bytes.find('\n', pos);
      if (nl == std::string::npos) nl = bytes.size();
      std::string line = bytes.substr(pos, nl - pos);
      if (!line.empty() && line[0] == ' ') out += line.substr(1) + "\n";
      pos = nl + 1;
    }
    return out;
  }
  static std::string Name_Of(const ProfileRecord& p) {
    std::string n(p.name, strnlen(p.name, sizeof p.name));
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
  }
};
