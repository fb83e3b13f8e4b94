// The profile sketch as a person sees it, written as PNG pictures under the
// temporary folder (jc-profile-*.png): the sections of the column and beam
// pages of the shipped example and of two verification positions, and one
// section of every type turned by 0, 30 and 90 degrees with thin and thick
// outlines and the axes. Chosen pixels are checked.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pixprofile_fixture.h"

namespace {

uint32_t Rgb_Of(int colour) {
  int r, g, b;
  Platform_Colour_Rgb(colour, &r, &g, &b);
  return Rgb(r, g, b);
}

PlateRecord Plate_Of(double t, double b, double l) {
  PlateRecord p{};
  p.thickness = t, p.width = b, p.length = l;
  return p;
}

ProfileRecord With_Toe(ProfileRecord p, double r2) {
  p.r_2o = p.r_2u = r2;
  return p;
}

ProfileRecord Box_Of() {
  ProfileRecord p = ProfileTest::Parametrised(PROFILE_BOX, 300, 10, 200, 15, 160, 20, 0, 0);
  p.b_uo = 20, p.b_uu = 10;
  return p;
}

struct Shown {
  const char* name;
  ProfileRecord p;
  int flags;
};

}  // namespace

class ProfilePictures : public ProfileSketch {
 protected:
  void Label(int x, int y, const char* text) { Px_Label(x, y, text, 0, black, 0); }
  // A page's profile block: fitted into the box, pale blue, thin black outline.
  void Page_Block(ProfileRecord* p, int x1, int y1, int x2, int y2, PlateRecord* stiffener, PlateRecord* web) {
    PixProfileSketch k = Fit(p, x1, y1, x2, y2);
    if (stiffener) k.stiffener_option = 1, k.stiffener = stiffener;
    if (web) k.web_plate_option = 2, k.web_plate = web, k.web_plate_weld = 4;
    k.axes = 1;
    Pix_Draw_Profile_Sketch(&k, 0);
  }
};

// The column and beam blocks of the example (HE 240 B with a stiffener pair,
// IPE 300 with two web plates), of V001 (HE 300 B, IPE 400) and the haunch
// section 1/2 IPE 400 of V006.
TEST_F(ProfilePictures, PageBlocksOfTheExampleAndTwoPositions) {
  Screen("1000x460");
  ProfileRecord he240 = Library("HE240B"), ipe300 = Library("IPE300");
  ProfileRecord he300 = Library("HE300B"), ipe400 = Library("IPE400");
  ProfileRecord half = Parametrised(PROFILE_HALF_I, 200, 8.6, 180, 13.5, 0, 0, 1, 21);
  PlateRecord stiffener = Plate_Of(12, 0, 0), web = Plate_Of(10, 0, 0);
  struct {
    const char* label;
    ProfileRecord* p;
    PlateRecord *st, *web;
  } blocks[] = {{"HE 240 B + Steifen", &he240, &stiffener, nullptr},
                {"IPE 300 + 2 Stegbleche", &ipe300, nullptr, &web},
                {"V001 HE 300 B", &he300, nullptr, nullptr},
                {"V001 IPE 400", &ipe400, nullptr, nullptr},
                {"V006 1/2 IPE 400", &half, nullptr, nullptr}};
  int x = 10;
  for (const auto& b : blocks) {
    Label(x, 20, b.label);
    Page_Block(b.p, x, 30, x + 180, 430, b.st, b.web);
    x += 195;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-profile-pages.png").c_str()), 0);
  // HE 240 B fitted: s = 160/240, the top flange's middle pale blue, the
  // stiffeners light grey beside the web at mid-height, the page's
  // background outside the cleared box.
  const double s = 160.0 / 240;
  EXPECT_EQ(Platform_Pixel(100, 40 + Px_Round(s * 8)), Rgb_Of(blue));
  EXPECT_EQ(Platform_Pixel(100 - Px_Round(s * 60), 40 + Px_Round(s * 120)), Rgb_Of(light));
  EXPECT_EQ(Platform_Pixel(100, 40 + Px_Round(s * 240) + 30), Rgb_Of(g_screen_style.white));
}

// Every type at 0, 30 and 90 degrees, thin and thick, with the axes.
TEST_F(ProfilePictures, EveryTypeTurnedThinAndThick) {
  std::vector<Shown> all = {
      {"Flach", Parametrised(PROFILE_FLAT, 100, 12, 0, 0, 0, 0, 1, 0), 0},
      {"Rund", Parametrised(PROFILE_ROUND, 80, 0, 0, 0, 0, 0, 1, 0), 0},
      {"Rohr", Parametrised(PROFILE_TUBE, 88.9, 8, 0, 0, 0, 0, 1, 0), 0},
      {"L", Parametrised(PROFILE_ANGLE, 100, 10, 60, 10, 0, 0, 1, 10), PIX_PROFILE_LEG_NUMBERS},
      {"L geschw.", Welded(PROFILE_ANGLE, 100, 10, 60, 10, 0, 0, 4), 0},
      {"IPE 300", Library("IPE300"), 0},
      {"I geschw.", Welded(PROFILE_I, 400, 12, 220, 20, 160, 15, 6), 0},
      {"C", Parametrised(PROFILE_C, 200, 9, 80, 12, 80, 12, 1, 12), 0},
      {"U geschw.", Welded(PROFILE_U, 200, 9, 80, 12, 80, 12, 4), 0},
      {"T geschw.", Welded(PROFILE_T, 100, 10, 120, 12, 0, 0, 5), 0},
      {"1/2 I", Parametrised(PROFILE_HALF_I, 200, 8.6, 180, 13.5, 0, 0, 1, 21), 0},
      {"Z geschw.", Welded(PROFILE_Z, 200, 8, 150, 10, 150, 10, 4), 0},
      {"RHS", With_Toe(Parametrised(PROFILE_RHS, 200, 10, 120, 10, 0, 0, 1, 15), 5), 0},
      {"RHS geschw.", Welded(PROFILE_RHS, 200, 10, 120, 10, 0, 0, 4), 0},
      {"Kasten", Box_Of(), 0},
      {"Trapez", Parametrised(PROFILE_TRAPEZOID, 100, 8, 120, 10, 200, 0, 0, 0), 0},
  };
  for (int thick : {1, 3}) {
    SCOPED_TRACE(thick);
    Screen("1280x1000");
    const int cell = 160;
    for (size_t i = 0; i < all.size(); ++i) {
      const int col = static_cast<int>(i % 8), block = static_cast<int>(i / 8);
      Label(col * cell + 6, block * 3 * cell + 14, all[i].name);
      for (int r = 0; r < 3; ++r) {
        const double rot[3] = {0, 30, 90};
        Shown sh = all[i];
        const double extent = std::max(sh.p.h, std::max(sh.p.b_fo, sh.p.b_fu));
        PixProfileSketch k = At(&sh.p, 70.0 / extent, col * cell + cell / 2, (block * 3 + r) * cell + cell / 2);
        k.outline_thickness = thick;
        k.rotation = rot[r];
        k.axes = 1;
        Pix_Draw_Profile_Sketch(&k, sh.flags);
      }
    }
    const std::string name = thick == 1 ? "jc-profile-types-thin.png" : "jc-profile-types-thick.png";
    ASSERT_EQ(Platform_Write_Png(Picture(name).c_str()), 0);
    // The RHS hole (cell 12: column 4 of the second block, unturned) stays
    // open; its wall is pale blue.
    const int cx = 4 * cell + cell / 2, cy = 3 * cell + cell / 2;
    const double s = 70.0 / 200;
    EXPECT_EQ(Platform_Pixel(cx + Px_Round(s * 30), cy + Px_Round(s * 100)), Rgb_Of(g_screen_style.white));
    EXPECT_EQ(Platform_Pixel(cx + Px_Round(s * 55), cy + Px_Round(s * 100)), Rgb_Of(blue));
  }
}

// Welds, joint marks and plates enlarged: a welded I through-welded at its
// lower flange with short stiffeners against the upper flange and a web plate
// reaching the flanges, a welded tee upside down, a welded angle and Z
// mirrored, a welded hollow section and a box with a thick outline.
TEST_F(ProfilePictures, WeldsMarksAndPlatesEnlarged) {
  Screen("1200x520");
  ProfileRecord i = Welded(PROFILE_I, 300, 10, 200, 15, 160, 20, 6);
  i.through_welded_u = 1;
  ProfileRecord t = Welded(PROFILE_T, 100, 10, 120, 12, 0, 0, 5);
  ProfileRecord a = Welded(PROFILE_ANGLE, 100, 10, 60, 10, 0, 0, 4);
  ProfileRecord z = Welded(PROFILE_Z, 160, 8, 120, 10, 120, 10, 4);
  ProfileRecord r = Welded(PROFILE_RHS, 160, 10, 100, 10, 0, 0, 4);
  ProfileRecord b = Box_Of();
  PlateRecord st = Plate_Of(10, 0, 120), web = Plate_Of(8, 270, 0);
  PixProfileSketch k = At(&i, 1.4, 160, 40);
  k.stiffener_option = 1, k.stiffener = &st, k.short_stiffener_top = 1;
  k.web_plate_option = 1, k.web_plate = &web, k.web_plate_weld = 3;
  Pix_Draw_Profile_Sketch(&k, 0);
  k = At(&t, 2, 420, 260);
  k.flip = 1;
  Pix_Draw_Profile_Sketch(&k, 0);
  k = At(&a, 2, 750, 200);
  k.mirror = 1;
  Pix_Draw_Profile_Sketch(&k, 0);
  k = At(&z, 1.5, 900, 40);
  k.mirror = 1;
  Pix_Draw_Profile_Sketch(&k, 0);
  k = At(&r, 1.5, 1100, 40);
  Pix_Draw_Profile_Sketch(&k, 0);
  k = At(&b, 1.2, 450, 320);
  k.outline_thickness = 3;
  k.outline_colour = g_screen_style.blue;
  k.rotation = 15;
  Pix_Draw_Profile_Sketch(&k, 0);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-profile-welds.png").c_str()), 0);
  // The tee's flange at the bottom: its middle pale blue 6 px above the reference point.
  EXPECT_EQ(Platform_Pixel(400, 254), Rgb_Of(blue));
}
