#pragma once
// What a number field of a view takes from the user. A value is taken only
// as it was typed: a decimal number (point or comma, an exponent) within the
// field's range, which is the range the position reader takes for it (a
// dimension the page would clamp at 0 from 0, a count of rows within what
// the record stores, any other value within the reader's magnitude). A hex
// or octal spelling, a value outside the range and one the field would show
// as 0 are refused with a box that names the field, its unit and its range;
// the field keeps its value. The page's clamps stay for what the program
// derives itself. Where the joint's geometry allows less than the reader
// (an overhang kept above -0.8·t_f, a throat up to the plate thickness),
// the range is the geometry's as it stands now, from the same functions the
// data check clamps by (Joint_Geometry_Range), and the box names its rule.

#include <string>

#include "ui/view.h"

struct ConnectionModel;

// The range the field takes (low <= high unless the geometry leaves no
// value, such as a haunch height without a haunch length); a rule names a
// bound that the geometry sets ("" for the reader's).
struct FieldRange {
  double low;
  double high;
  std::string low_rule;
  std::string high_rule;
};
FieldRange Field_Range_Of(const ScrollableViewArea& view, const ViewNode& field);

// The joint whose geometry the connection page's fields belong to; the
// page sets it when it builds (null: none).
void Field_Check_Use_Model(ConnectionModel* model);
// Back to the start: no model named.
void Field_Check_Reset(void);

// The field's name and unit as its row shows them: the texts on the field's
// line left of it (after any field before it), an index joined by "_", and
// the first text right of it ("" when none).
struct FieldLabel {
  std::string name;
  std::string unit;
};
FieldLabel Field_Label_Of(const ScrollableViewArea& view, const ViewNode& field);

// The check of Short_Edit_Float_Checked for the field: true when the typed
// value is taken; false after the box.
bool Field_Takes(const ScrollableViewArea& view, const ViewNode& field, const char* typed, bool is_number,
                 double value);
