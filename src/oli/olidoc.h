#pragma once
// The printout document of a position: opening with its head (page break,
// contents entry, version line), closing, pictures of the font folder,
// running lists and the numeric cells of result tables; and two helpers of the
// module (file copy, application code letters and product digits).

#include <string>

#include "platform/olidocfwd.h"

// The layout record of when and by what the printout is written:
// "#OLI_PRINTED dd.mm.yyyy hh:mm jointcalc <version>", the time now (or
// SOURCE_DATE_EPOCH when set).
std::string Oli_Printed_Record(void);

// Creates file_name (after the component path) as a new file and writes the
// head; a regular file of that name is replaced, a link or anything else
// refused. Null when the file cannot be created.
OliDoc* Oli_Open_Document(const char* file_name, const char* number, const char* title, int continue_flag, double reserve_cm,
                          int suppress_numbering);
// Ends the open paragraph block and closes the file; null is ignored.
void Oli_Close_Document(OliDoc* stream);

// A graphic block showing the font-folder picture "name.ocm"; nothing for a
// width below 1 or a height below 0.5 cm.
int Oli_Embed_Picture(OliDoc* stream, const char* name, double width_cm, double height_cm);
// One item of a running list of items_per_line items per line.
int Oli_Write_List_Item(OliDoc* stream, int index, int items_per_line, const char* text);

// Cells of result tables; g is the governing value of the column (below -1.1:
// none), u the cell's value. A NaN value is shown as a failure.
int Oli_Write_Utilisation_Cell(OliDoc* stream, double g, double u);
int Oli_Write_Utilisation_Cell_2(OliDoc* stream, double g, double u);
int Oli_Write_Marked_Value_2(OliDoc* stream, double a, double b, double v);
int Oli_Write_Marked_Value_3(OliDoc* stream, double a, double b, double v);
int Oli_Cell_8_1(OliDoc* stream, double v);
int Oli_Cell_7_1(OliDoc* stream, double v);
int Oli_Cell_6_1(OliDoc* stream, double v);
int Oli_Cell_4_1(OliDoc* stream, double v);
int Oli_Cell_9_2(OliDoc* stream, double v);

// Copies a text file; 0 on success, 1 when the source is missing, no regular
// file, or a file cannot be opened or written, or the target is a link or no
// regular file. The target is replaced as a whole, through a
// fresh temporary file beside it, and keeps its permissions (a new one gets
// those of the umask); on failure it is left as it was.
int Copy_File_Bytes(const char* source, const char* target);

// Two characters each (no terminator is written); "??" outside the known range.
void Get_Application_Code_Letters(char out[2]);
void Get_Application_Product_Digits(char out[2]);
void Get_Concrete_Code_Letters(char out[2]);
void Get_Concrete_Product_Digits(char out[2]);

// Drive and folder of the absolute form of a path, in a static buffer.
const char* Path_Drive_And_Dir(const char* path);
