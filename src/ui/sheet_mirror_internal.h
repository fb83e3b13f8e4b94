#pragma once
// What the model-level and the per-side parts of the sheet mirror share.

#include <vector>

#include "ui/sheet_mirror.h"

namespace mirror {

// Records (models, sides) whose values are in sheet units now.
std::vector<const void*>& Converted(void);
bool Is_Converted(const void* record);
void Mark(const void* record, bool on);

// A value the mirror shows through a formula: what the model held and what
// the mirror showed at the load. Unchanged on the sheet, it goes back
// exactly, so that no load and store pair drifts.
struct Exact {
  double model = 0.0, shown = 0.0;
  double Show(double model_value, double shown_value) {
    model = model_value;
    shown = shown_value;
    return shown_value;
  }
  double Back(double current, double computed) const { return current == shown ? model : computed; }
};

// Integer part of value + 0.1, within lo ... hi.
int Count(double value, int lo, int hi);

// Raises a plate of negligible thickness above 0.01 mm to 2.5 mm.
void Raise_Thin_Stiffener(double* t);

}  // namespace mirror

// The sides' exact values forgotten; part of Sheet_Mirror_Reset.
void Sheet_Mirror_Side_Reset(void);
