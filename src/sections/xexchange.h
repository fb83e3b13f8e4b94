#pragma once
// The exchange with the sibling cross-section program: the input file of the
// section model build-up written from the imported sections, the exchange
// file read and written, the start of the program, and the edit of a
// member's imported section.

#include "sections/secdesc.h"
#include "sections/ximport.h"

// Writes the input file from every listed section (an empty file without
// any); a message when it cannot be written. 1 written, 0 not.
int Ximport_Write_Input_File(void);

// Fills the section from the exchange file: type, name and the body after the
// name as text. 1 read; 0 with the section emptied (type 0, no name, no text)
// when the file is missing or not an exchange file.
int Ximport_Read_Exchange_File(ImportedSection* section);

// Starts the cross-section program on the section (null: a new one) in mode
// 1 thin-walled or 2 thick-walled and waits for it. The section filled from
// the file it leaves, a new listed section when none was given; the section
// unchanged when the program left no file, a damaged one or could not start;
// null when the program is not installed.
ImportedSection* Ximport_Run_Section_Program(int mode, ImportedSection* section);

// A line of a model handed to the exchange writers; the plain writer uses
// id, ends and t_start only.
struct XimportModelLine {
  int id, start, end;
  double t_start, t_end, rise;
  int kind;
  double corner[4];
  double angle_start, angle_end;  // degrees
};

// A caller's section model: counts and access functions that answer 1 for
// an index they can give. name null or empty: the current object's name,
// else "XImport"; id 0: 1001.
struct XimportModel {
  const char* name;
  int id;
  int node_count, line_count;
  void* data;
  int (*node)(void* data, int index, int* id, double* y, double* z);
  int (*line)(void* data, int index, XimportModelLine* line);
  int value_count;  // at most 10 are written
  const double* values;
};

// Write the exchange file from the model and read it back into a new listed
// section; null when the model is incomplete or the file cannot be written.
ImportedSection* Ximport_Write_Exchange_File(const XimportModel* model);
ImportedSection* Ximport_Write_Exchange_File_Detailed(const XimportModel* model);

// A model as plain tables: node records of at least 6 words (id, y, z, ...),
// line records of at least 22 (id, start, end, t_start, t_end, rise, kind,
// four corner values, two end angles, ...), through the detailed writer.
struct XimportTableModel {
  const char* name;
  int id;
  int node_count, node_words;
  const double* nodes;
  int line_count, line_words;
  const double* lines;
  int value_count;
  const double* values;
};
ImportedSection* Ximport_Write_Exchange_File_Table(const XimportTableModel* table);

// The conversion file without number loaded, then the input file written.
void Ximport_Reload_And_Write_Input(void);
// Unreferenced sections removed, the conversion file without number saved,
// the input file written.
void Ximport_Save_And_Write_Input(void);

// Edits the imported section of a type-999 descriptor in the program; 0 for
// any other descriptor, else 1.
int Section_Desc_Edit_Imported(SectionDescriptor* d);
