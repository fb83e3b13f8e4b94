#pragma once
// The basic components of the component method, one row each: number,
// printout names, place in a side's run, the forces it can govern, the
// side kinds it belongs to, the driver's section and its record's
// operations. The driver, the summary, the selection check and the names
// read this table; a new component is one row and its own files.

#include <cstddef>
#include <cstdio>

#include "platform/olidocfwd.h"

namespace gkdriver {
struct Call;
}

// The operations of a component's record, whatever the record's type.
struct GkRecordOps {
  size_t size;  // bytes of the record
  void (*init)(void* record);
  int (*prepare)(void* record, OliDoc* report, int detail, int message_flag);
  int (*calc)(void* record, OliDoc* report, int detail);
  void (*clear_results)(void* record);
  void (*refresh_factors)(void* record);
  void (*defaults)(void* record);
  void (*copy)(const void* source, void* target);
  int (*save)(FILE* file, const void* record);
  int (*load)(FILE* file, void* record);
};

// What a component can govern.
inline constexpr unsigned GK_GOVERNS_TENSION = 1u;
inline constexpr unsigned GK_GOVERNS_COMPRESSION = 2u;
inline constexpr unsigned GK_GOVERNS_SHEAR = 4u;

// The sides a component belongs to (kind of side, beam splice or joint with
// a column).
inline constexpr unsigned GK_ON_WELDED = 1u;
inline constexpr unsigned GK_ON_WELDED_SPLICE = 2u;
inline constexpr unsigned GK_ON_END_PLATE = 4u;
inline constexpr unsigned GK_ON_END_PLATE_SPLICE = 8u;
inline constexpr unsigned GK_ON_FLANGE_ANGLE = 16u;

struct GkComponent {
  int n;
  const char* short_name;
  const char* long_name;  // null: as the short name
  int run_order;          // place in a side's run from 1; 0: never run by the summary
  unsigned governs;       // GK_GOVERNS_*
  unsigned sides;         // GK_ON_*: where the summary runs it
  unsigned selectable;    // GK_ON_*: where a selection of it alone can carry the side
  unsigned listed;        // GK_ON_*: where the list of the selection shows it when chosen
  double sketch_offset_cm;
  int (*drive)(gkdriver::Call& c);  // the driver's section
  const GkRecordOps* ops;           // null: no record of its own
};

// The rows in the order of their numbers.
const GkComponent* Gk_Components(size_t* count);
// The row of component n; null for a number without one (13, 14, 16 to 18).
const GkComponent* Gk_Component(int n);
// The numbers of the rows a side's run may hold, in the run's order; the
// count written (at most capacity).
int Gk_Run_Order(int* numbers, int capacity);
// The GK_ON_* bit of a side of kind side_kind (SIDE_*); 0 for another kind.
unsigned Gk_Side_Bit(int side_kind, bool splice);
// Whether the summary runs component n on such a side; a kind without a
// bit takes every component.
bool Gk_Runs_On(int n, int side_kind, bool splice);
