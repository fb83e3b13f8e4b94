#pragma once
// Section values of rolled profiles by name: from the profile catalogue when
// it is in use, otherwise from the profile file "PROFIL" in the data folder.

#include <cstdio>
#include <string>
#include <vector>

// The profile file: 160-byte records sorted by upper-case name.
inline constexpr int PROFIL_RECORD_SIZE = 160;
inline constexpr int PROFIL_NAME_SIZE = 16;
inline constexpr int PROFIL_VALUE_COUNT = 35;
// A record of the file as stored.
struct ProfilFileRecord {
  unsigned char name[PROFIL_NAME_SIZE];  // upper case, ended by a blank, a NUL or the field's end
  unsigned char values[4 * PROFIL_VALUE_COUNT];  // P0 … P34, little-endian IEEE singles
  unsigned char tag[4];
};
static_assert(sizeof(ProfilFileRecord) == PROFIL_RECORD_SIZE);

// The values of a profile record, P0 … P34 in cm units: the generator
// writes them, the profile library and the section model read them.
// P27 … P34 stay zero.
enum ProfilValue {
  PROFIL_H = 0,             // depth
  PROFIL_B = 1,             // width (a Z section: flange over flange, 2 b - t_w)
  PROFIL_T_W = 2,           // web thickness
  PROFIL_T_F = 3,           // flange thickness
  PROFIL_A = 4,             // area [cm²]
  PROFIL_MASS = 5,          // steel mass [kg/m]
  PROFIL_Z_S = 6,           // the section model places the centroid at (-P7, -P6)
  PROFIL_Y_S = 7,
  PROFIL_TAN_ALPHA = 8,     // tangent of the principal axes' angle
  PROFIL_I_Y = 9,           // second moments [cm⁴]
  PROFIL_I_Z = 10,
  PROFIL_RADIUS_Y = 11,     // radii of gyration
  PROFIL_RADIUS_Z = 12,
  PROFIL_I_ETA = 13,        // principal second moments and their moduli [cm³]
  PROFIL_W_ETA_LOWER = 14,  // I_eta / -zeta_min
  PROFIL_W_ETA_UPPER = 15,  // I_eta / zeta_max
  PROFIL_W_PL_Y = 16,       // plastic modulus about y as the profile library takes it
  PROFIL_W_PL_Y_MODEL = 17, // the same as the section model takes it
  PROFIL_I_ZETA = 18,
  PROFIL_W_ZETA_LOWER = 19, // I_zeta / -eta_min
  PROFIL_W_ZETA_UPPER = 20, // I_zeta / eta_max
  PROFIL_W_PL_Z = 21,       // plastic modulus about z, library and section model
  PROFIL_W_PL_Z_MODEL = 22,
  PROFIL_I_T = 23,          // torsion constant [cm⁴]
  PROFIL_I_W = 24,          // warping constant [cm⁶]
  PROFIL_R_1 = 25,          // root radius
  PROFIL_R_2 = 26,          // toe radius
  PROFIL_VALUES_USED = 27,
};

// Result of Profil_Values_By_Name for a catalogue profile.
inline constexpr int PROFIL_FROM_CATALOGUE = 65536;

// Compact result of a look-up by name (one static instance).
struct ProfileLookupValues {
  char tag;          // catalogue shape letter, or the fourth tag character of the file record
  char name[19];     // catalogue: alternative name or "neues Profil   "; file: the key padded to 15
  float values[27];  // P0 to P26 in cm units
};

// Section-model classes of a profile name.
enum ProfilSectionClass {
  PROFIL_CLASS_NONE = 0,
  PROFIL_CLASS_I = 1,
  PROFIL_CLASS_T = 2,
  PROFIL_CLASS_CHANNEL = 3,
  PROFIL_CLASS_RHS = 4,
  PROFIL_CLASS_ANGLE = 5,
  PROFIL_CLASS_Z = 6,
  PROFIL_CLASS_CHS = 7,
  PROFIL_CLASS_FLAT = 11,
  PROFIL_CLASS_ROUND = 12,
};

// Opens "PROFIL" in the data folder for binary reading and gives its number
// of records. Null when the folder is null or the file cannot be opened, and
// also when its length is not a whole number of records (the user is told
// once that the file is damaged).
FILE* Profil_Open_File(const char* data_folder, long* record_count);
// The names of the records of "PROFIL" in the data folder, in file order;
// empty when there is no usable file.
std::vector<std::string> Profil_Record_Names(const char* data_folder);

// Fills the record from the catalogue entry of the name; 1 when found.
int Profile_Catalogue_To_Values(const char* name, ProfileLookupValues* record);
// Section values for the profile input and the profile library; null when the
// name is unknown. The record is overwritten by the next successful look-up.
ProfileLookupValues* Profile_Catalogue_Values(const char* name);
// 35 values in file order and a 4-character tag; the record number (1 …) from
// the file, PROFIL_FROM_CATALOGUE from the catalogue, 0 when not found (values
// 0, tag "ERR").
int Profil_Values_By_Name(const char* name, float* values, char* tag);
// Section-model class of a profile name.
int Profil_Section_Class_Of_Name(const char* name);

// Registry of profiles by name (kept for the outside entry points).
// Key (0x20000 + position) of the registered name, 0 when it is unknown.
int Profil_Register(const char* name);
// Values (count of them, beyond 35 zero) and class of a registered profile;
// its key, or 0 when the name is not registered.
int Profil_Registry_By_Name(const char* name, float* values, int count, int* section_class);
// The same by key, with the name; 1 when found.
int Profil_Registry_By_Key(int key, float* values, int count, int* section_class, char* name, int name_size);
// Forgets the last look-up, the damage reported and the registry, as at the
// start of a run.
void Profil_Reset_Module_State(void);
