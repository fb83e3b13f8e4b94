#pragma once
// Small operations around the printout: the position label, the error table
// shown in a sheet, copies of table documents, the plain document head,
// delimited lines, the standard error boxes and the help picture panel.

#include <cstdio>

#include "core/fileguard.h"
#include "core/prefix.h"
#include "platform/olidocfwd.h"

// The name part of the position's printout file ("_%02d.OLI" with the file
// id), set by the main program at start.
extern char g_oli_file_path[64];
// The suffix of the position text file ("_%02d.TXT" with the file id), set by
// the main program at start.
extern char g_position_text_suffix[64];
// The plot file of the position's detail drawing ("%s%04d.SPF" with the
// component path and the position number), set by the main program at start.
extern char g_spf_path[PREFIX_BUFFER_SIZE];

struct PositionLabel {
  char number[7];  // at most 6 characters
  char title[51];  // at most 50 characters
};
extern PositionLabel g_position_label;

// Reads the position text file of the component key; 0 on success, 1 when it
// is missing or incomplete (number and title then stay as far as read), 2
// when what stands there is refused: no regular file, larger than
// FILE_LIMIT_LABEL or not readable (number and title stay empty).
int Read_Position_Label(const char* component_key);
int Read_Position_Label_File(const char* path);
// The file the last read looked at, and why it refused it (kind
// FILE_REFUSED_NONE when it did not).
const char* Position_Label_File(void);
const FileRefusal* Position_Label_Refusal(void);

// Error table: a table document collecting one message per row.
FILE* Oli_Open_Error_Table(const char* file_name);
int Oli_Write_Error_Row(FILE* table, int value, const char* text);
// Ends the table and shows it in the sheet "Fehlermeldungen".
void Oli_Show_Error_Table(FILE* table);
// Once per run: grey table colours for the table sheets.
void Oli_Set_Table_Colours(void);

// Copies the source's lines into the target, then "#END_OF_TEXT"; 1 when
// either is null, else 0.
int Oli_Append_Block(FILE* target, FILE* source);
int Oli_Write_Proof_Impossible_Block(FILE* target, FILE* source);

// The plain variant of the document head; the stream or null.
OliDoc* Oli_Open_Plain_Document(const char* number, const char* title, int continue_flag);

// «text» lines: 0 on success, -1 on a write error, 1 for a null argument.
int Write_Delimited_Line(FILE* file, const char* text);
// Reads « up to 100 characters »; buffer holds 101 bytes. 0 when read, else 1.
int Read_Delimited_Line(FILE* file, char* buffer);

void Show_Message_Text(const char* text);
int Show_Read_Error(void);   // 101
int Show_Write_Error(void);  // 102
int Show_Data_Error(void);   // 103

// The help picture of a page, from the program folder.
void Show_Help_Picture(const char* name, int a, int b);
void Document_Hook(void);
