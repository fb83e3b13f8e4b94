#pragma once
// What the column page and the beam sections share: the page's frame, the
// activity slots, texts in the row colours and the reinforcement rows that
// both build the same way.

#include "joint/jointdata.h"
#include "ui/view.h"

namespace sheetpages {

struct Page {
  ConnectionModel* m;
  int view, X, S, s, width, editable, further;
};

// The next activity slot: set while the page is editable and on holds.
int* Slot(const Page& p, bool on);
// The slot taken last.
int* Current_Slot(void);
// Row colours by a slot: labels black, units grey 160, both grey 130 off.
int Label_Colour(const int* slot);
int Unit_Colour(const int* slot);
// A note in blue (restrictions) or brown (zero values); grey on an off slot.
int Blue(const int* slot);
int Brown(const int* slot);

void Text(const Page& p, int x, int y, const char* text, int font, int colour);
void Bold(const Page& p, int x, int y, const char* text);
void Small(const Page& p, int x, int y, const char* text, int colour);
// "symbol = 0: meaning" with the symbol's index in the small font.
void Zero_Note(const Page& p, int x, int y, const char* text, int index_x, const char* index, const int* slot);
// The settings hint, when further settings are off and the hint is due;
// 1 when shown.
bool Hint(const Page& p, int x, int y);

// A labelled number row in mm: symbol at sx, index at ix, field at fx, unit at
// fx + 65; lengths clamped to 0 and above.
void Length_Row(const Page& p, int y, int label_x, const char* label, int sx, const char* symbol, int ix,
                const char* index, int fx, double* value, int* slot);
// "Schweißnahtdicke" a_index at x with the field field_dx right of x.
void Weld_Row(const Page& p, int x, int y, const char* index, double* value, int field_dx, int* slot);

// The rows of web stiffeners under their check box (beam and column alike).
struct StiffenerRows {
  PlateRecord* plate;
  double* cutout;
  double* weld_flange;
  double* weld_web;
  int flags;          // of the plate block
  int rolled;         // the profile's rolled flag, for the cut-out note
  const char* flange; // "am Trägerflansch" / "am Stützenflansch"
  const char* web;
};
void Stiffener_Rows(const Page& p, int* y, const StiffenerRows& r, int* slot);

// The diagonal-stiffener rows from X+360: check box, type, plate, welds.
struct DiagonalRows {
  int* on;
  int* type;
  PlateRecord* plate;
  double* weld_flange;
  double* weld_web;
  const char* note;
  const char* flange;
  const char* web;
};
void Diagonal_Rows(const Page& p, int* y, const DiagonalRows& r);

// The zero notes at X+543 beside a plate block whose first row is at y0:
// the thickness note on that row (when given), then the width and length
// notes on the rows the block shows. dx: the index's offset from X+543.
struct PlateNote {
  const char* text;
  int dx;
};
void Plate_Notes(const Page& p, int y0, int flags, PlateNote t, PlateNote b, PlateNote l, const char* index,
                 const int* slot);

// The profile types the pages allow.
extern const int kITypes[6];
extern const int kAnyType[2];

}  // namespace sheetpages
