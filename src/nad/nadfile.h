#pragma once
// National-annex set files (shipped under DATA/NAD, user sets DRAM/NADS/n.NAD),
// the list of available sets, and the one-time split of the old combined file.

#include <cstdio>

#include "nad/nadio.h"

struct NadSet;

// Largest number of entries of the set list (the two shipped sets included).
inline constexpr int NAD_SET_LIST_SIZE = 300;

// Rebuilds the list; the chosen name becomes "Deutschland" when none is set.
// Returns the chosen name, or null when DRAM is not set.
const char* Nad_Load_Set_List(void);
int Nad_Set_List_Count(void);
// Name of entry i (null outside the list), with its flag id and file number
// (0 shipped, n user set n).
const char* Nad_Set_List_Entry(int i, int* id, int* file_number);
void Nad_Reset_Set_List(void);

void Nad_Write_Set(FILE* file, const NadSet* set);
// 1 when the header was read; the sections found are read over the set.
int Nad_Read_Set(FILE* file, NadSet* set);
// file_number > 0: user set of that number; 0: the shipped set of that name.
// 1 loaded, 0 not. Only a regular file is read.
int Nad_Load_Set(int file_number, const char* shipped_name, NadSet* set);
// The file the last load looked at (its folder when no path could be formed),
// and why it could not be loaded ("" after a load), code page 850.
const char* Nad_Load_Path(void);
const char* Nad_Load_Failure(void);
// Writes a file as a whole: write() fills a temporary file beside it, which
// then replaces the file; 1 on success, and the old file is untouched otherwise.
int Nad_Replace_File(const char* path, void (*write)(FILE*, const void*), const void* data);
// Writes the set file through a temporary file beside it; 1 on success.
int Nad_Write_Set_File(const char* path, const NadSet* set);
// Writes (or, for a null set, deletes) user set n; 1 on success, 0 otherwise.
int Nad_Store_User_Set(int n, const NadSet* set);
// Writes the set in force to prefix + "_EC2.NAD"; 1 on success, 0 otherwise.
int Nad_Export_Active_Set(const char* prefix);

// Splits the old combined file DRAM/NADs-EC2.DEF into numbered user sets,
// once per user folder, making DRAM/NADS (and DRAM) where they are missing.
// 0, or an error 1 (no DRAM), 2 (folder not made), 3 (folder not writable),
// each said in a line on standard error with the folder and the reason.
int Safeguard_Proper_Version(void);
