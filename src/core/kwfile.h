#pragma once
// Keyword text files: numeric tables exchanged with other programs, in
// sections opened by a line "#" + letter. Numbers are separated by blanks or
// semicolons, a comma is read as the decimal point; a record may carry a label
// (the rest of its line).

#include <cstdio>

// Kwfile_Import_Section when the user chose no file.
inline constexpr int KWFILE_NO_FILE = -1;
// Kwfile_Write_Ring_Template when a write failed.
inline constexpr int KWFILE_WRITE_FAILED = -1;

// Reads section "#letter" from the current position: record k goes to
// values[k*stride ...], its label to labels + k*label_len. Stops before the
// next section, so a following call reads on without rewinding. 1 when at
// least one record was read; *count gets the number of records.
int Kwfile_Read_Section(FILE* file, double* values, int per_record, int stride, int max_values,
                        char* labels, int label_len, char letter, int* count);
// Asks for a file and reads the section from its start. KWFILE_NO_FILE (count
// unchanged) when no file was chosen, else as Kwfile_Read_Section.
int Kwfile_Import_Section(double* values, int* count, int per_record, int stride, int max_records,
                          char* labels, int label_len, char letter);
// The section's records of 1 to 3 values distributed into columns.
int Kwfile_Read_Columns(FILE* file, double* col1, double* col2, double* col3, int per_record,
                        int* count, int max_records, char letter);
// "#name", n lines of per_record (1 to 3) values, an empty line. 1 or 0.
int Kwfile_Write_Section(FILE* file, const double* col1, const double* col2, const double* col3,
                         int per_record, int n, const char* name);
// Asks for a file and writes the outline and reinforcement template of a ring
// section (radii and covers in cm; points <= 0 means 32). 1 written, 0 no file
// chosen, KWFILE_WRITE_FAILED (the file is left as it was).
int Kwfile_Write_Ring_Template(double outer_radius, double inner_radius, double outer_cover,
                               double inner_cover, int line_bars, int points);
// The file dialog; the open stream or null (cancelled, not openable, batch mode).
FILE* Kwfile_Open_Dialog(int for_writing);
// The name last confirmed in the dialog (empty before the first).
const char* Kwfile_Last_File_Name(void);
void Kwfile_Read_Unavailable(void);
// One line of at most min(max, 255) bytes without trailing blanks (static).
char* Read_Line_Trimmed(FILE* file, int max);
