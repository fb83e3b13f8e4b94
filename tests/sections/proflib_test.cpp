// Profile library: the start of the access, the fill of a record from the
// looked-up values, library names, and the default profiles against the
// generated profile file (and a small catalogue where the tool is installed).

#include "sections/proflib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "profile_fixture.h"
#include "sections/ximport.h"

namespace {

constexpr double kRadToDeg = 57.29577951308232;

class Library : public ProfileTest {
 protected:
  // A catalogue "ProfilData.bin" of one record: the angle L 150 X 100 X 10
  // (C0 … C3 its dimensions in cm, C4 the area, C26 = P25 the root radius).
  void Install_Angle_Catalogue() {
    unsigned char rec[200] = {};
    const char* name = "L 150 X 100 X 10";
    rec[0] = 3 << 4;  // shape class 3: 'L', no rotation
    rec[1] = static_cast<unsigned char>(std::strlen(name));
    rec[3] = 60;
    std::memcpy(rec + 5, name, std::strlen(name));
    float c[39] = {};
    c[0] = 15;
    c[1] = 10;
    c[2] = 1;
    c[3] = 1;
    c[4] = 24.2f;
    c[26] = 1.3f;
    c[27] = 0.65f;
    for (int i = 0; i < 39; ++i) {
      uint32_t u;
      std::memcpy(&u, &c[i], 4);
      for (int k = 0; k < 4; ++k) rec[44 + 4 * i + k] = static_cast<unsigned char>(u >> (8 * k));
    }
    nadtest::Write_File(data_ + "/ProfilData.bin", std::string(reinterpret_cast<char*>(rec), sizeof rec));
  }
};

TEST_F(Library, TheFirstCallStartsTheAccessOnce) {
  Profile_Library_Reset();
  g_dwqb_plastic_enabled = 0;
  g_dwqb_thick_moments = 0;
  g_ximport_enabled = 0;
  EXPECT_EQ(Profile_Manager_Installed(), 0);  // the catalogue is not switched on yet
  EXPECT_EQ(Profile_Library_Available(nullptr), 0);
  EXPECT_EQ(g_dwqb_plastic_enabled, 1);
  EXPECT_EQ(g_dwqb_thick_moments, 1);
  EXPECT_EQ(g_ximport_enabled, 1);
  g_dwqb_plastic_enabled = g_dwqb_thick_moments = g_ximport_enabled = 0;
  ProfileLibraryName r;
  std::memset(&r, 0x33, sizeof r);
  EXPECT_EQ(Profile_Library_Available(&r), 0);
  EXPECT_EQ(g_dwqb_plastic_enabled, 0);
  EXPECT_EQ(g_ximport_enabled, 0);
  EXPECT_EQ(r.name[0], 0);
  EXPECT_EQ(r.has_values, 0);
  EXPECT_EQ(r.entry, nullptr);
  // With the tool installed the catalogue serves.
  Install_Tool();
  EXPECT_EQ(Profile_Library_Available(nullptr), 1);
  EXPECT_EQ(Profile_Manager_Installed(), 1);
}

// The values of a look-up in cm units become mm: lengths ×10, areas ×100,
// second moments ×10⁴, moduli ×1000, the warping constant ×10⁶; the angle is
// arctan(P8) and I_yz = (I_η − I_ζ)/2·sin(−2α).
TEST_F(Library, FillConvertsTheLookedUpValues) {
  ProfileLibraryName r;
  Profile_Library_Available(&r);
  std::strcpy(r.name, "TEST");
  r.has_values = 1;
  float* P = r.values.values;
  P[0] = 20;
  P[1] = 10;
  P[2] = 0.56f;
  P[3] = 0.85f;
  P[4] = 28.5f;
  P[6] = 8;
  P[7] = 5;
  P[8] = 0.5f;
  P[9] = 1943;
  P[10] = 142.4f;
  P[13] = 100;
  P[18] = 20;
  P[16] = 221;
  P[21] = 44.6f;
  P[23] = 6.92f;
  P[24] = 13000;
  P[25] = 1.2f;
  P[26] = -1;
  ProfileRecord p;
  Profile_Init(&p);
  Profile_Library_Fill_Profile(&r, &p);
  EXPECT_NEAR(p.h, 200.0, 1e-9);
  EXPECT_NEAR(p.b_fo, 100.0, 1e-9);
  EXPECT_NEAR(p.b_fu, 100.0, 1e-9);
  EXPECT_NEAR(p.t_w, 5.6, 1e-5);
  EXPECT_NEAR(p.t_fu, 8.5, 1e-5);
  EXPECT_EQ(p.rolled, 1);
  EXPECT_NEAR(p.r_o, 12.0, 1e-5);
  EXPECT_NEAR(p.r_u, 12.0, 1e-5);
  EXPECT_EQ(p.r_2o, 0.0);  // a negative toe radius is none
  EXPECT_NEAR(p.A, 2850.0, 1e-9);
  EXPECT_NEAR(p.y_s, -50.0, 1e-9);
  EXPECT_NEAR(p.z_s, 120.0, 1e-9);  // 10·(P0 − P6): from the top
  EXPECT_NEAR(p.I_y, 1943e4, 1e-3);
  double alpha = std::atan(0.5) * kRadToDeg;
  EXPECT_NEAR(p.alpha, alpha, 1e-9);
  // sin(−2α) = −2·0.5/(1 + 0.25) = −0.8: 5000·80·(−0.8).
  EXPECT_NEAR(p.I_yz, -320000.0, 1e-6);
  EXPECT_NEAR(p.I_T, 69200.0, 1e-2);
  EXPECT_NEAR(p.I_w, 1.3e10, 1.0);
  EXPECT_NEAR(p.W_pl_y, 221000.0, 1e-6);
  EXPECT_NEAR(p.W_pl_z, 44600.0, 1e-2);
  EXPECT_EQ(p.y_M, 0.0);  // only the catalogue has the shear centre
  EXPECT_EQ(Name_Of(p), "TEST");
  // Without a root radius the corner takes the flange thickness.
  P[25] = 0;
  Profile_Library_Fill_Profile(&r, &p);
  EXPECT_NEAR(p.r_o, 8.5, 1e-5);
  EXPECT_NEAR(p.r_u, 8.5, 1e-5);
}

TEST_F(Library, UnknownNameGivesQuestionMarksAndZeroDimensions) {
  Install_Profil();
  ProfileRecord p = Ipe200();
  EXPECT_EQ(Profile_Set_Library_Name(&p, "IPE 999"), 0);
  EXPECT_EQ(Name_Of(p), "???");
  EXPECT_EQ(std::strlen(p.name), 39u);
  EXPECT_EQ(p.h, 0.0);
  EXPECT_EQ(p.b_fo, 0.0);
  EXPECT_EQ(p.A, 0.0);
  EXPECT_EQ(p.status, PROFILE_LIBRARY);
  EXPECT_EQ(p.type, PROFILE_I);
  // A name of a class no profile type fits (flat bars) is refused.
  EXPECT_EQ(Profile_Set_Library_Name(&p, "FL100X10"), 1);
  EXPECT_EQ(Profile_Set_Library_Name(nullptr, "IPE200"), 1);
  // Without the profile file every default is unknown.
  std::filesystem::remove(data_ + "/PROFIL");
  ProfileRecord d;
  EXPECT_EQ(Profile_Default_IPE200(&d), 1);
  EXPECT_EQ(Name_Of(d), "???");
  EXPECT_EQ(d.h, 0.0);
}

// The defaults are looked up in the generated file and are usable; the names
// of the half IPE and of the tube are found with their blanks removed.
TEST_F(Library, DefaultsFromTheProfileFile) {
  Install_Profil();
  ProfileRecord p;
  EXPECT_EQ(Profile_Default_HE280A(&p), 0);
  EXPECT_EQ(p.status, PROFILE_LIBRARY);
  EXPECT_EQ(p.type, PROFILE_H);
  EXPECT_EQ(std::string(p.name), "HE280A");  // not blank-padded
  EXPECT_NEAR(p.h, 270.0, 1e-4);            // EN 10365: HE 280 A 270 × 280 × 8 × 13, r 24
  EXPECT_NEAR(p.b_fo, 280.0, 1e-4);
  EXPECT_NEAR(p.t_w, 8.0, 1e-5);
  EXPECT_NEAR(p.t_fo, 13.0, 1e-5);
  EXPECT_NEAR(p.r_o, 24.0, 1e-4);
  EXPECT_EQ(p.material.grade, 0);  // S235

  EXPECT_EQ(Profile_Default_IPE200(&p), 0);
  EXPECT_EQ(p.type, PROFILE_I);
  EXPECT_NEAR(p.h, 200.0, 1e-4);
  EXPECT_NEAR(p.t_w, 5.6, 1e-5);

  EXPECT_EQ(Profile_Default_Half_IPE200(&p), 0);
  EXPECT_EQ(p.type, PROFILE_T);  // positions store it as a T section
  EXPECT_EQ(std::string(p.name), "½ IPE200");
  EXPECT_NEAR(p.h, 100.0, 1e-4);
  EXPECT_NEAR(p.b_fo, 100.0, 1e-4);

  EXPECT_EQ(Profile_Default_Tube_88_9x5(&p), 0);
  EXPECT_EQ(p.type, PROFILE_TUBE);
  EXPECT_EQ(std::string(p.name), "R 88.9 x 5.0(w)");
  EXPECT_NEAR(p.h, 88.9, 1e-4);
  EXPECT_NEAR(p.t_w, 5.0, 1e-5);
  EXPECT_EQ(p.hot_finished, 1);

  // Without the tool the angles are looked up without blanks.
  EXPECT_EQ(Profile_Default_L150x100x10(&p), 0);
  EXPECT_EQ(std::string(p.name), "L150X100X10");
  EXPECT_NEAR(p.h, 150.0, 1e-4);
  EXPECT_NEAR(p.b_fo, 100.0, 1e-4);
  EXPECT_EQ(Profile_Default_L120x10(&p), 0);
  EXPECT_EQ(std::string(p.name), "L120X10");
  EXPECT_EQ(Profile_Default_L100x10(&p), 0);
  EXPECT_EQ(std::string(p.name), "L100X10");
  EXPECT_EQ(p.library_available, 0);

  EXPECT_EQ(Profile_Default_Flat_100x10(&p), 0);
  EXPECT_EQ(p.status, PROFILE_PARAMETRISED);
  EXPECT_EQ(p.type, PROFILE_FLAT);
  EXPECT_EQ(p.h, 100.0);
  EXPECT_EQ(p.t_w, 10.0);
}

// With the profile-manager tool the angle is looked up with its blanks, in
// the catalogue.
TEST_F(Library, AngleDefaultsCarryBlanksWithTheTool) {
  Install_Tool();
  Install_Angle_Catalogue();
  ProfileRecord p;
  EXPECT_EQ(Profile_Default_L150x100x10(&p), 0);
  EXPECT_EQ(std::string(p.name), "L 150 X 100 X 10");
  EXPECT_EQ(p.library_available, 1);
  EXPECT_NEAR(p.h, 150.0, 1e-4);
  EXPECT_NEAR(p.b_fo, 100.0, 1e-4);
  EXPECT_NEAR(p.t_w, 10.0, 1e-5);
  // Validation computes the area anew: 10·140 + 100·10 + (1 − π/4)(13² − 2·6.5²)
  // = 2418.13 mm² (the tables: 24.2 cm²).
  EXPECT_NEAR(p.A, 2400.0 + (1.0 - 3.14159265358979323846 / 4.0) * (169.0 - 2.0 * 42.25), 1e-3);
}

TEST_F(Library, FlatBarFromAPlate) {
  PlateRecord plate;
  Plate_Init(&plate);
  Material_Set_Defaults(&plate.material);
  plate.material.grade = 2;
  plate.thickness = 12;
  plate.width = 160;
  plate.length = 300;
  ProfileRecord p;
  EXPECT_EQ(Profile_Flat_From_Plate(&p, &plate), 0);
  EXPECT_EQ(p.type, PROFILE_FLAT);
  EXPECT_EQ(p.status, PROFILE_PARAMETRISED);
  EXPECT_EQ(p.h, 160.0);
  EXPECT_EQ(p.t_w, 12.0);
  EXPECT_EQ(p.material.grade, 2);
  EXPECT_NEAR(p.A, 1920.0, 1e-9);
  EXPECT_EQ(Profile_Flat_From_Plate(nullptr, &plate), 1);
}

// The profile file holds the toe and the root radius of C channels the other
// way round: a channel read from it with r_2o > r_o has them swapped.
TEST_F(Library, ChannelRadiiFromTheProfileFileAreSwapped) {
  unsigned char rec[160];
  std::memset(rec, 0, sizeof rec);
  std::memset(rec, ' ', 15);
  std::memcpy(rec, "C100X50X10", 10);
  float v[35] = {};
  v[0] = 10;
  v[1] = 5;
  v[2] = 0.6f;
  v[3] = 1.0f;
  v[4] = 12.0f;
  v[25] = 0.5f;  // stored root radius 5 mm
  v[26] = 0.8f;  // stored toe radius 8 mm
  for (int i = 0; i < 35; ++i) {
    uint32_t u;
    std::memcpy(&u, &v[i], 4);
    for (int k = 0; k < 4; ++k) rec[16 + 4 * i + k] = static_cast<unsigned char>(u >> (8 * k));
  }
  std::memcpy(rec + 156, "   U", 4);
  nadtest::Write_File(data_ + "/PROFIL", std::string(reinterpret_cast<char*>(rec), sizeof rec));
  ProfileRecord p = Ipe200();
  ASSERT_EQ(Profile_Set_Library_Name(&p, " C100X50X10 "), 0);
  EXPECT_EQ(p.type, PROFILE_C);
  EXPECT_NEAR(p.r_o, 8.0, 1e-5);
  EXPECT_NEAR(p.r_2o, 5.0, 1e-5);
  EXPECT_NEAR(p.h, 100.0, 1e-5);
  EXPECT_EQ(Name_Of(p), "C100X50X10");
}

}  // namespace
