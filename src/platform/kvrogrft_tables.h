#pragma once
// Document library stand-in: OLI tables shown in a sheet, and icons.
// Included by kvrogrft.h; include kvrogrft.h, not this file.

#include <cstdio>

// A table read from a document's "#SHOWTABLE" blocks: rows of cells.
struct OLITable;

// Reads the table blocks of the stream up to "#END_OF_TEXT"; null on a read
// failure or when the stream holds no table.
OLITable* readOLITableFromFILE(FILE* stream);
// Shows the table modally and returns when the user closes it. Headless: one
// TABLE log line with the title, then one per row; returns 0 at once.
int OLITablePropSheet(const char* title, int flags, OLITable* table, const int window[13]);
// Frees the table; null is allowed.
void deleteOLITable(OLITable* table);
// The twelve colours of the table sheets; non-zero on success.
int getOLITableColours(int colours[12]);
// Sets them for the following table sheets.
void setOLITableColours(const int colours[12]);


// An icon of the document library: w × h pixels, one bit each, rows of
// (w + 7) / 8 bytes, the most significant bit leftmost.
struct TreeViewImage {
  int w, h;
  const unsigned char* rows;
};

// Draws the icon centred at (cx, cy) in the colour; the drawing colour in
// force is kept.
void Draw_TreeViewImage(const TreeViewImage* icon, int cx, int cy, int colour);
