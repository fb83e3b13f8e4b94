#pragma once
// Library profiles: the start of the profile-library access (once per run),
// look-ups by name, the fill of a profile record from the looked-up values,
// and the default profiles with which the joint parts begin.

#include "material/profcat.h"
#include "material/profil.h"
#include "material/stbplate.h"
#include "sections/profile.h"

// The state of one look-up, a local of the caller.
struct ProfileLibraryName {
  char name[PROFILE_NAME_SIZE];  // blank-padded; empty while nothing was found
  int has_values;
  ProfileLookupValues values;    // a copy of the look-up's result
  ProfileCatalogueEntry* entry;  // owned by the catalogue cache, or null
};

// Starts the library access on the first call of the run; clears the record
// when one is given; 1 when the profile-manager tool is installed.
int Profile_Library_Available(ProfileLibraryName* name_record);
// The plate outlines with their own thickness terms for every thin-walled
// calculation from now on, as the library's start switches them on; a
// program start calls it too, so that its run never depends on whether this
// process started the library before.
void Profile_Library_Use_Outlines(void);
void Profile_Library_Find_Name(ProfileLibraryName* name_record, const char* name);
// Dimensions and section values of the looked-up name (looked up first when
// the record holds none); status and type are the caller's.
void Profile_Library_Fill_Profile(ProfileLibraryName* name_record, ProfileRecord* profile);
// Makes the record a library profile of the name, keeping its material;
// 1 when the record is null or no profile type fits the name.
int Profile_Set_Library_Name(ProfileRecord* profile, const char* name);

// The defaults; each returns the result of Profile_Validate (0: usable).
int Profile_Default_HE280A(ProfileRecord* profile);
int Profile_Default_IPE200(ProfileRecord* profile);
int Profile_Default_L150x100x10(ProfileRecord* profile);
int Profile_Default_L120x10(ProfileRecord* profile);
int Profile_Default_L100x10(ProfileRecord* profile);
int Profile_Default_Flat_100x10(ProfileRecord* profile);
int Profile_Default_Half_IPE200(ProfileRecord* profile);
int Profile_Default_Tube_88_9x5(ProfileRecord* profile);
// A flat bar of the plate's width and thickness in the plate's material.
int Profile_Flat_From_Plate(ProfileRecord* profile, const PlateRecord* plate);

// Forgets that the access was started, so that the next call starts it
// again (tests).
void Profile_Library_Reset(void);
