#pragma once
// The steel profile of one member, cleat, stiffener or plate part: its kind of
// cross section, dimensions, radii of a rolled or weld throats of a welded
// section, the section values derived from them, its material and, for a
// profile of the profile library, its name. Lengths in mm, areas mm², second
// moments mm⁴, warping constant mm⁶, moduli mm³, angles in degrees.

#include <cstdint>
#include <cstdio>

#include "material/stbmat.h"

// Type codes.
inline constexpr int PROFILE_DEFAULT = 0;   // no shape chosen
inline constexpr int PROFILE_FLAT = 1;      // "Flachstahl"
inline constexpr int PROFILE_ROUND = 2;     // "Rundstahl"
inline constexpr int PROFILE_ANGLE = 3;     // "L-Profil", two legs of their own thickness
inline constexpr int PROFILE_I = 4;         // "I-Profil"
inline constexpr int PROFILE_H = 5;         // "H-Profil"
inline constexpr int PROFILE_C = 6;         // "C-Profil"
inline constexpr int PROFILE_DIL = 7;       // "DIL-Profil"
inline constexpr int PROFILE_RHS = 8;       // "Rechteck", rectangular hollow section
inline constexpr int PROFILE_TUBE = 9;      // "Rohr", circular hollow section
inline constexpr int PROFILE_S = 10;        // "S-Profil"
inline constexpr int PROFILE_T = 11;        // "T-Profil"
inline constexpr int PROFILE_U = 12;        // "U-Profil"
inline constexpr int PROFILE_W = 13;        // "W-Profil"
inline constexpr int PROFILE_Z = 14;        // "Z-Profil"
inline constexpr int PROFILE_HALF_I = 15;   // "½I-Profil", a tee cut from an I
inline constexpr int PROFILE_BOX = 16;      // "Hohlkasten", two webs, two flanges with overhangs
inline constexpr int PROFILE_TRAPEZOID = 17;  // "Trapez", top flange, two inclined webs, foot width
inline constexpr int PROFILE_TYPE_COUNT = 18;

// Status codes.
inline constexpr int PROFILE_PARAMETRISED = 0;  // the user gives the dimensions
inline constexpr int PROFILE_LIBRARY = 1;       // dimensions and values from the library by name
inline constexpr int PROFILE_NONE = 2;          // no profile: every operation treats it as empty

// The name cell: 39 characters, blank-padded, and the terminator.
inline constexpr int PROFILE_NAME_SIZE = 40;

// The type names as stored: 18 cells of 10 characters, blank-padded.
extern const char g_profile_type_names[PROFILE_TYPE_COUNT][11];

// The I section family (I, H, DIL, S, W) shares every rule.
inline bool Profile_Is_I_Type(int type) {
  return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

struct ProfileRecord {
  int32_t status;
  int32_t type;
  double h;     // height; L leg 1; round bar and tube the diameter
  double t_w;   // web; flat bar and tube t; L leg 1; box and trapezoid each web
  double b_fo;  // top flange; the one flange of C, U, Z, T, ½I; L leg 2; RHS width
  double t_fo;  // top flange; the one flange of C, U, Z, T, ½I; L leg 2
  double b_fu;  // bottom flange; foot width of the trapezoid
  double t_fu;
  double b_uo;  // overhangs of a box beyond its webs
  double b_uu;
  int32_t rolled;  // 1 rolled (radii), 0 welded (throats)
  double r_o;      // root radii
  double r_u;
  double r_2o;     // toe radii
  double r_2u;
  double a_o;      // fillet weld throats web to flange
  double a_u;
  int32_t through_welded_o;  // full-penetration weld instead of fillets
  int32_t through_welded_u;
  int32_t hot_finished;      // hollow sections: 1 hot-finished, 0 cold-formed
  // Results of validation and of the library fill; never typed by the user.
  double d_w;   // web without fillets or welds; trapezoid: length of an inclined web
  double c_fo;  // one flange side without fillet or weld
  double c_fu;
  double A_vy;  // shear areas
  double A_vz;
  double A;
  double U;     // perimeter
  double y_s;   // centroid from the top-left corner, negative towards the inside
  double z_s;   // centroid below the top edge
  double y_M;   // shear centre relative to the centroid
  double z_M;
  double I_y;
  double I_z;
  double I_yz;
  double I_T;
  double I_w;
  double alpha;  // principal axes
  double W_pl_y;
  double W_pl_z;
  int32_t symmetric;          // top and bottom agree
  int32_t library_available;  // the profile-manager tool was installed when set up or read
  MaterialRecord material;
  char name[PROFILE_NAME_SIZE];  // library name; "???" when the look-up failed
};

// The type's name without its padding; "" for a code out of range.
const char* Profile_Type_Name(int type);

// A null record makes each operation do nothing and return 0 (or the record).
int Profile_Init(ProfileRecord* profile);
void Profile_Copy(const ProfileRecord* source, ProfileRecord* target);
// Section values and library_available are not compared.
int Profile_Equal(const ProfileRecord* a, const ProfileRecord* b);
ProfileRecord* Profile_Make_Symmetric(ProfileRecord* profile);
// The sizes by which the web-flange corners are rounded: top, bottom and the
// two second (toe) radii; any pointer may be null.
void Profile_Fillet_Sizes(const ProfileRecord* profile, double* s_o, double* s_u, double* s_2o, double* s_2u);
// Radians, for a box and a trapezoid whose flange widths differ; else 0.
double Profile_Web_Inclination(const ProfileRecord* profile);
// The governing and the smallest element thickness.
double Profile_Max_Thickness(const ProfileRecord* profile);
double Profile_Min_Thickness(const ProfileRecord* profile);
// Fits the type to a library name; 1 when the type was set (from 0) or fits.
int Profile_Type_From_Name(const char* name, int* type);
// 1 when type is the representative of the group of kind (not symmetric).
int Profile_Type_Group_Equals(int type, int kind);

// The versioned text form: 0 on success, 1 on failure. Profile_Read reads
// every version up to 11; a read that fails keeps what was read so far.
inline constexpr int PROFILE_TEXT_VERSION = 11;
int Profile_Write(FILE* file, const ProfileRecord* profile);
int Profile_Read(FILE* file, ProfileRecord* profile);
// Forgets that the two notices of Profile_Read were shown this run (tests).
void Profile_Read_Reset_Notices(void);
