#pragma once
// Imported sections of the sibling cross-section program: each is the text of
// one exchange file kept in memory under a name, in one list that the
// position saves in its conversion file.

#include <cstdio>

// Set once by the profile-library start; the exchange with the program
// answers only while it is set.
extern int g_ximport_enabled;

// Enables the imported sections and the plate-outline calculation they need.
void Ximport_Enable(void);

// Mode bits of an imported section.
inline constexpr int XIMPORT_THIN_WALLED = 1;
inline constexpr int XIMPORT_THICK_WALLED = 2;

// Characters of a section name as the program writes it (blank-padded).
inline constexpr int XIMPORT_NAME_LENGTH = 24;
// Longest settable file name or extension.
inline constexpr int XIMPORT_FILE_NAME_MAX = 100;

struct ImportedSection {
  int type;    // mode bits; 0 when the exchange file could not be read
  int length;  // bytes of text with its terminating NUL; 0 without text
  int refs;    // references held by descriptors
  int spare;
  char name[28];  // 24 characters and the terminator
  char* text;     // the body of the exchange file after its name, owned
  ImportedSection* prev;
  ImportedSection* next;
};

// The list in creation order; a section's position is its 1-based place.
ImportedSection* Ximport_New_Section(void);  // appended; null when no memory is left
void Ximport_Free_Section(ImportedSection* section);
ImportedSection* Ximport_Copy_Section(const ImportedSection* section);  // appended copy, refs 0
ImportedSection* Ximport_Add_Reference(ImportedSection* section, int delta);
void Ximport_Purge_Unreferenced(void);
// Another listed section of the same type, length, name and text takes the
// references of this one, which is freed; that one is returned (else this one).
ImportedSection* Ximport_Merge_Duplicate(ImportedSection* section);
int Ximport_Section_Type(const ImportedSection* section);
char* Ximport_Section_Name(ImportedSection* section);
// 1 when the quoted name after the text's "OBJECT" line was replaced too.
int Ximport_Rename_Section(ImportedSection* section, const char* name);
int Ximport_Section_Position(const ImportedSection* section);  // 0 when not listed
ImportedSection* Ximport_Section_At(int position);
int Ximport_Count(void);
// Frees every section (tests and the position loader).
void Ximport_Clear(void);

// The conversion file n: the whole file prefix, the number (none for n = -1)
// and the extension.
void Ximport_Save_Conversion_File(int n);
void Ximport_Load_Conversion_File(int n);
// File n becomes the unnumbered file; -1 when file n does not exist, else the
// rename's result (0 done).
int Ximport_Keep_Conversion_File(int n);
// Deletes the numbered conversion files this run wrote for the position.
void Ximport_Delete_Conversion_Files(void);

// Settable names (at most 100 characters; null is ignored).
void Ximport_Set_Input_Name(const char* name);
void Ximport_Set_Exchange_Name(const char* name);
void Ximport_Set_Conversion_Extension(const char* ext);
void Ximport_Set_Caller_Name(const char* name);

// Scanning one section's text: the line that starts with the keyword (the
// number after it into count), the lines after it one by one, and a value
// of the "VALUES" block by its four-character key.
int Ximport_Find_Block(const ImportedSection* section, const char* keyword, int* count);
char* Ximport_Next_Line(void);  // a copy in a static buffer, null at the end
int Ximport_Value(const ImportedSection* section, const char* key, double* value);

// Paths of the input file ("XSEK.EIN") and the exchange file ("XPRT.TMP"),
// both in the folder of the file prefix; 0 when they do not fit into dest.
int Ximport_Input_Path(char* dest, int size);
int Ximport_Exchange_Path(char* dest, int size);
// The caller name handed to the cross-section program.
const char* Ximport_Caller_Name(void);
// Print marks: sections marked appear in the printout of imported sections.
void Ximport_Mark_For_Print(ImportedSection* section, int on);
int Ximport_Marked_For_Print(const ImportedSection* section);

// The input file of the section model build-up in the folder of the file
// prefix; null when it cannot be opened.
FILE* Ximport_Open_Input_File(const char* mode);
// 1 when EXEC holds the cross-section program and its modeller.
int Ximport_Executables_Found(void);
// 0 while the imported sections are not enabled; else Ximport_Executables_Found,
// asked once.
int Ximport_Executables_Present(void);
// Forgets the answer of Ximport_Executables_Present (tests).
void Ximport_Reset_Executables(void);
