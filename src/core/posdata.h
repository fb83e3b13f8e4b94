#pragma once
// Position data files: versioned records written and read field by field as
// tokens, and the companion files that guard a position's data: a temporary
// backup while the user edits (".bak"), a backup of the last calculated state
// (".clcbak") and a comparison file for change detection (".cmp").
//
// Each field carries the structure version from which on it exists: a newer
// program fills the fields an older file lacks with defaults; an older program
// refuses newer files. Texts that the token format cannot carry unchanged are
// refused by the writer (result 1) instead of being read back different.

#include <climits>
#include <cstdio>

// Field types: 'c' one character, 'd' double, 'i' int, 's' token without
// blanks, 't' text (blanks allowed, at most 254 characters).
// 's' and 't' destinations hold POSDATA_TEXT_SIZE bytes.
inline constexpr int POSDATA_TEXT_SIZE = 256;
// Longest long text.
inline constexpr int POSDATA_LONG_TEXT_MAX = 1048576;
// Posdata_Read_Int when the field cannot be read.
inline constexpr int POSDATA_INT_UNREADABLE = INT_MIN;

// Reader and writer of the position's data (0 = success).
using PosdataReaderFn = int (*)(FILE* stream);
using PosdataWriterFn = int (*)(FILE* stream);
// Receives an open stream and its path; reads and closes the stream.
using PosdataLoadFn = int (*)(FILE* stream, const char* path);

// Reading. 0 success; 1 no number; -1 (Begin_Read) a file marked -1; 2 a
// version newer than the program (after a message).
int Posdata_Begin_Read(FILE* stream, double program_version);
int Posdata_Read_Structure_Version(double program_version);
void Posdata_End_Structure(void);
double Posdata_Current_Version(void);
void Posdata_Set_Current_Version(double version);
// A field that exists from since_version on; an absent field gets its default
// ("" for texts, default rounded half away from zero for 'i') and reads
// nothing. 1 when the field cannot be read or the type is unknown.
int Posdata_Read_Value(void* dest, char type, double since_version, double default_value);
int Posdata_Skip_Value(char type, double since_version);
int Posdata_Skip_Current_Value(char type);
int Posdata_Read_Text_Since(char* dest, double since_version, const char* default_text);
// Frees *text and reads a long text into a new counted block (null for an
// empty one); absent: a counted copy of default_text.
int Posdata_Read_Long_Text(char** text, double since_version, const char* default_text);
int Posdata_Read_Int(void);
int Posdata_Read_Int_Since(double since_version, double default_value);
long Posdata_Tell(void);
int Posdata_Seek(long offset);
FILE* Posdata_Read_File(void);
FILE* Posdata_Write_File(void);

// Writing: 1 when the write fails (or the value cannot be written), else 0.
int Posdata_Begin_Write(FILE* stream, double data_version);
int Posdata_Write_Structure_Version(double version);
int Posdata_End_Write_Structure(void);
int Posdata_Write_Value(const void* source, char type);
int Posdata_Write_Placeholder(char type);
int Posdata_End_Line(void);
int Posdata_Write_Comment(const char* text);
int Posdata_Write_Long_Text(char** text);
// In place: an empty text becomes one blank, then blanks become the byte 0x8C
// (text needs room for 2 bytes); and back. Both return the new length.
int Posdata_Text_To_Token(char* text);
int Posdata_Token_To_Text(char* text);

// Companions.
void Posdata_Set_Backup_Names(PosdataReaderFn reader, PosdataWriterFn writer, const char* base,
                              const char* name, const char* saved_path, const char* result_path);
void Posdata_Set_Backup_Names_In_Folder(PosdataReaderFn reader, PosdataWriterFn writer,
                                        const char* folder, const char* name, const char* saved_file,
                                        const char* result_file);
void Posdata_Disable_Backups(void);
// Write the current data through the writer; the file is replaced only when
// the writer succeeded. 0 or 1.
int Posdata_Save_To(const char* path);
int Posdata_Save_Backup(void);
int Posdata_Save_Calc_Backup(void);
FILE* Posdata_Open_Backup(void);
int Posdata_Load_From(PosdataLoadFn fn, const char* path);
int Posdata_Load_Backup(PosdataLoadFn fn);
int Posdata_Load_Calc_Backup(PosdataLoadFn fn);
// 0 when both files exist and hold the same bytes (the same length too).
int Posdata_Files_Differ(const char* path_a, const char* path_b);
// 0 when the current data equal the file, else 1.
int Posdata_Changed_Against(const char* path);
int Posdata_Changed_Against_Backup(void);
int Posdata_Changed_Against_Saved(void);
int Posdata_Changed_Against_Calc_Backup(void);
int Posdata_Backup_Exists(void);
int Posdata_File_Exists(const char* path);
int Posdata_Remove_Backup(void);
int Posdata_Remove_Calc_Backup(void);
int Posdata_Remove_Companions(void);
int Posdata_Copy_File(const char* dest, const char* source);
int Posdata_Copy_Prefixed_File(const char* dest_name, const char* source_name);
// At start: offers the temporary backup of an interrupted editing run.
// 0 nothing to do or not taken, 1 the backup could not be read.
int Posdata_Recover_Backup(void);
