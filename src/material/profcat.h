#pragma once
// Profile catalogue "ProfilData.bin" of the profile-manager tool: single
// records read by name from the file held in memory and kept in a cache for
// the rest of the run, and the switch that decides whether the catalogue
// serves at all.

#include <cstdio>
#include <string>

inline constexpr int PROFCAT_RECORD_SIZE = 200;
inline constexpr int PROFCAT_VALUE_COUNT = 39;
inline constexpr int PROFCAT_TEXT_SIZE = 39;

// A record of the file as stored (200 bytes, values little-endian IEEE singles).
struct ProfilDataRecord {
  unsigned char shape_rotation;  // high nibble shape class 0 … 15, low nibble rotation 0 … 8
  unsigned char name_length;     // L1
  unsigned char alt_length;      // L2 (0 = none); L1 + L2 <= 39
  unsigned char series;
  unsigned char flags;           // bit 7 flag A, bit 6 flag B, bits 5-3 field C, bits 2-0 field D
  unsigned char text[PROFCAT_TEXT_SIZE];  // name then alternative name, each byte rotated
  unsigned char values[4 * PROFCAT_VALUE_COUNT];
};
static_assert(sizeof(ProfilDataRecord) == PROFCAT_RECORD_SIZE);

// One catalogue record as read; owned by the cache.
struct ProfileCatalogueEntry {
  char* name;      // null when the record has none
  char* alt_name;  // null when the record has none
  int shape;       // shape letter 'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O', or 0
  int series;      // profile series code 0 to 255
  int flag_a, flag_b;
  int field_c, field_d;
  float values[PROFCAT_VALUE_COUNT];  // C0 to C38 in cm units, read corrections applied
  ProfileCatalogueEntry* next;        // link of the cache list
};

// Shared by the readers of the two profile files: opens the file `name` of
// the data folder for binary reading, positioned at its start, with its
// length and its path as opened. Null when the folder is null or the file
// cannot be opened.
FILE* Profile_Data_Open(const char* data_folder, const char* name, long* size, std::string* path);
// A file of the data folder held whole in memory: read again only when its
// size, time or identity changes, or while it is younger than the time
// stamps can tell apart (two writes in one tick keep the time).
struct ProfileDataFile {
  std::string folder;  // the data folder it was read from
  std::string path;    // as opened
  std::string bytes;   // the contents; empty when it could not be read
  int readable = 0;    // 1 when bytes hold the file
  long long size = -1, mtime_ns = 0, loaded_ns = 0;
  unsigned long long device = 0, inode = 0;
};
// Brings the copy of the file `name` of the data folder up to date; 1 when it
// holds the file, 0 when the folder is null or the file cannot be read.
int Profile_Data_Load(const char* data_folder, const char* name, ProfileDataFile* file);
// A little-endian IEEE single as the profile files store it.
float Profile_Data_Float(const unsigned char* bytes);

// Switches the catalogue access on (once, by the profile-library start-up)
// and the outline model of the thin-walled calculator.
void Profile_Catalogue_Enable(void);
// 1 when the catalogue is in use: access switched on and the profile-manager
// tool (EXEC/Qdbtool.exe) installed; tested once per run.
int Profile_Manager_Installed(void);
// Switches the catalogue off, forgets the test for the tool and empties the
// cache, as at the start of a run (tests).
void Profile_Catalogue_Reset(void);
// Reads the next record of the open file into the entry, whose texts (null
// or from an earlier read) are released first; 1 on success, 0 at the end of
// the file or for a record outside the format (names longer than the text
// area, a rotation beyond 8 bits).
int Profile_Catalogue_Read_Record(FILE* file, ProfileCatalogueEntry* entry);
// Searches the file for the name; a new entry owned by the caller, or null.
ProfileCatalogueEntry* Profile_Catalogue_Load_Entry(const char* name);
// Releases an entry of Profile_Catalogue_Load_Entry with its texts (never one of the cache).
void Profile_Catalogue_Free_Entry(ProfileCatalogueEntry* entry);
// Entry whose name or alternative name equals the name (letter case ignored),
// from the cache or else the file; valid until the program ends; null when absent.
ProfileCatalogueEntry* Profile_Catalogue_Find(const char* name);
// Shear areas q1, q2, q3 (cm²) of an entry by its series code; 1, or 0 for a
// series without a rule.
int Profile_Catalogue_Shear_Areas(const ProfileCatalogueEntry* entry, double* q1, double* q2, double* q3);
// Forgets the switch, the tool test and the cache, as at the start of a run
// (entries found before are released).
void Profile_Catalogue_Reset_Module_State(void);
