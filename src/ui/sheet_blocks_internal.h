#pragma once
// What the material blocks share: the clamps as change callbacks, the
// colours of a block by its editable flag, and the labelled number row.

#include "core/screen_style.h"
#include "ui/view.h"
#include "ui/ui_dialogs.h"

namespace sheetblocks {

void Keep_Unit_Interval(int, double* v);

// Colours and activity of a block by its editable flag; when the style's
// active and inactive values agree, the editable colours.
struct BlockLook {
  int editable;
  int text;      // labels, symbols and values
  int unit;      // unit texts
  int value;     // the style's value for the activity slot
};
BlockLook Look_Of(int editable, int colour);

// A number row: the symbol at sx with its index at ix two pixels lower in
// the small font, the field at fx, the unit (when given) at ux.
struct NumberRow {
  int view;
  int y;
  int sx;
  const char* symbol;
  int ix;
  const char* index;
  int fx;
  double* value;
  const char* format;
  int colour;       // symbol and value
  int unit_colour;
  int ux;
  const char* unit;
  int* active;
  ViewChangeFn keep;
};
void Add_Number_Row(const NumberRow& row);

// A choice whose bound value lives between builds in a slot of the block, so
// that a value the list does not offer can be kept: shown is the variable
// the list edits, set what the last build put there.
struct KeptChoice {
  const void* owner;  // the record the choice was last built for
  int known;
  int shown;
  int set;
  int count;
};
// 1 when the user chose another entry since the last build of the same
// owner; *chosen is that entry.
int Kept_Choice_Taken(const KeptChoice& k, const void* owner, int* chosen);

}  // namespace sheetblocks
