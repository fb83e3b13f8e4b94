#pragma once
// The basic components of the component method, one row each: number,
// printout names, place in a side's run and in the check with partial
// forces, the forces it can govern, the sides and beams it belongs to, the
// driver's section and its record's operations, the check's resistance and
// force with their labels, the values it needs computed beforehand, its box
// on the settings page, what it gives the M-N-V programme, its stiffness
// coefficient and where that is a spring of a bolt row, and what it gives
// the assembly of the resistances. The driver, the summary, the selection
// check, the checks, the settings page, the names, the M-N-V set-up, the
// stiffness and the assembly loop over these rows; a new component
// is one row and its own module (Gk_Register_Component adds a row at run
// time).

#include <cstddef>
#include <cstdio>

#include "platform/olidocfwd.h"

namespace gkdriver {
struct Call;
}
struct JointData;
struct ConnectionModel;
struct SideResults;
struct CombinationResults;

// The bit of component n in a mask of components (the joint's selection,
// the components a side computed): bit n-1.
constexpr int Gk_Bit(int n) { return 1 << (n - 1); }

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

// The values computed before a component, for one side and combination
// (Joint_Preliminary_Values, Joint_Component_Force_Inputs).
inline constexpr unsigned GK_NEEDS_BETA = 1u;                 // the transformation parameter
inline constexpr unsigned GK_NEEDS_TENSION_STIFFENER = 2u;    // a column stiffener at the tension flange
inline constexpr unsigned GK_NEEDS_WELDED_TENSION_STIFFENER = 4u;  // the same on a welded side only
inline constexpr unsigned GK_NEEDS_COMPRESSION_STIFFENER = 8u;     // one at the compression flange
inline constexpr unsigned GK_NEEDS_BOTH_STIFFENERS = 16u;     // both, and of full height
inline constexpr unsigned GK_NEEDS_COLUMN_WEB_STRESS = 32u;   // longitudinal stress in the column web
inline constexpr unsigned GK_NEEDS_BEAM_WEB_STRESS = 64u;     // in the beam web, with the beam's stiffener
inline constexpr unsigned GK_NEEDS_BEAM_CLASS = 128u;         // the beam's class
inline constexpr unsigned GK_NEEDS_FLANGE_CLASS = 256u;       // with it: its compression flange's class
inline constexpr unsigned GK_NEEDS_SECTION_CLASS = 512u;      // with it: the connection section's class
inline constexpr unsigned GK_NEEDS_BEAM_SHEAR = 1024u;        // the beam's shear for M-V interaction
inline constexpr unsigned GK_NEEDS_SHEAR_SENSE = 2048u;       // the sense of the side's shear force
inline constexpr unsigned GK_NEEDS_FORCES = 4096u;            // the side's forces N, M, V
// Diagonal column stiffeners carry the panel: nothing computed beforehand.
inline constexpr unsigned GK_NEEDS_NONE_WITH_DIAGONALS = 8192u;
// The values Joint_Preliminary_Values computes (the others are read only).
inline constexpr unsigned GK_NEEDS_PRELIMINARY = GK_NEEDS_BETA | GK_NEEDS_TENSION_STIFFENER |
                                                 GK_NEEDS_WELDED_TENSION_STIFFENER | GK_NEEDS_COMPRESSION_STIFFENER |
                                                 GK_NEEDS_BOTH_STIFFENERS | GK_NEEDS_COLUMN_WEB_STRESS |
                                                 GK_NEEDS_BEAM_WEB_STRESS | GK_NEEDS_BEAM_CLASS;

// The force heading of the check with partial forces a component's
// resistance at position 0 asks for (bolted end plates).
inline constexpr unsigned GK_CHECK_PANEL_SHEAR = 1u;     // "Schubkraft im Stützensteg"
inline constexpr unsigned GK_CHECK_ROW_TENSION = 2u;     // "Zugkraft in den Schraubenreihen"
inline constexpr unsigned GK_CHECK_COMPRESSION = 4u;     // "Druckkraft"

// The labels of the check's three force positions and the tabs their
// result line takes to stand under the value.
struct GkCheckLabels {
  const char* at[3];
  int tabs;
};

// The check's resistance F_Rd and force F_Ed of component n at force
// position p (0 to 2); 0 where the position has none. With a document the
// value's line ("F╬\Rd╬r = … kN"), no line end.
using GkCheckResistance = double (*)(int n, int p, const ConnectionModel* model, int side, const SideResults* results,
                                     OliDoc* doc, int detail);
using GkCheckForce = double (*)(int n, int p, const ConnectionModel* model, int side, const CombinationResults* results,
                                OliDoc* doc, int detail);

// The box on the settings page.
inline constexpr unsigned GK_BOX_HIDDEN = 1u;            // never shown (and cleared)
inline constexpr unsigned GK_BOX_HIDDEN_ON_CORNER = 2u;  // not on frame corners
inline constexpr unsigned GK_BOX_GREY_ON_SPLICE = 4u;    // greyed on a beam splice (no column)
inline constexpr unsigned GK_BOX_GREY_ELSEWHERE = 8u;    // greyed except on a beam splice
inline constexpr unsigned GK_BOX_STAYS_OFF = 16u;        // "alle an" leaves it off

// The other roles a component plays.
inline constexpr unsigned GK_ROLE_SEPARATION_LAYER = 1u;  // the checks compute it again for the layer
inline constexpr unsigned GK_ROLE_WEB_PANEL = 2u;         // the column web panel in shear
inline constexpr unsigned GK_ROLE_SIMPLIFIED_WELDS = 4u;  // the welds' simplified check of deviation forces

// The bits of the roles above continue with these two.
inline constexpr unsigned GK_ROLE_END_PLATE_BENDING = 8u;  // the end plate in bending, a spring of each plate
inline constexpr unsigned GK_ROLE_BOLTS_IN_TENSION = 16u;  // the bolts in tension, which bound a row's force
// The compression of the plain beam (with its plastic shear resistance) and
// of the haunched one; the bolts in shear and the plates in bearing, whose
// smaller value a shear row carries.
inline constexpr unsigned GK_ROLE_BEAM_COMPRESSION = 32u;
inline constexpr unsigned GK_ROLE_HAUNCH_COMPRESSION = 64u;
inline constexpr unsigned GK_ROLE_BOLTS_IN_SHEAR = 128u;
inline constexpr unsigned GK_ROLE_BEARING = 256u;

// What a component gives the M-N-V programme of an end-plate side (N); a
// null function gives nothing. A tension or compression resistance counts
// only above 0.001.
struct GkNmvFacts {
  // The tension resistance of bolt row i.
  double (*row_tension)(const SideResults& s, int i);
  // The shear resistance of bolt row i into F; false where it gives none.
  bool (*row_shear)(const ConnectionModel& m, int side, const SideResults& s, int i, double* F);
  // The compression resistance at the lower or the upper flange.
  double (*compression)(const SideResults& s, bool lower);
  unsigned groups;  // GK_NMV_GROUPS_*: the groups of rows its resistance limits
};
inline constexpr unsigned GK_NMV_GROUPS_COLUMN = 1u;     // those of the column flange's tension zone
inline constexpr unsigned GK_NMV_GROUPS_END_PLATE = 2u;  // those of the end plate's

// What a component gives the assembly of a side's resistances (EN 1993-1-8
// 6.2.7.2); a null function gives nothing, a value counts only above 0.001
// and where the side computed the component.
struct GkAssemblyFacts {
  // F_t,Rd of bolt row i alone (6.2.7.2(6)) and its symbol, which also
  // names the component's groups of rows (6.2.7.2(8)).
  double (*row_tension)(const SideResults& s, int i);
  const char* tension_symbol;
  // F_t,Rd at the tension flange of a welded side or at a cleat's row, on
  // the sides of flange_tension_on (GK_ON_*).
  double (*flange_tension)(const SideResults& s, bool cleat);
  unsigned flange_tension_on;
  // F_c,Rd at the lower or the upper flange (6.2.7.2(7)) and its symbol, on
  // the sides of compression_on (GK_ON_*); taken in the order of the check
  // with partial forces.
  double (*compression)(const SideResults& s, bool lower);
  const char* compression_symbol;
  unsigned compression_on;
};

// The stiffness coefficient k of component n for bolt row row (mm); with a
// document the formula line (detail 1) and its input values (2).
using GkStiffness = double (*)(int n, const ConnectionModel* model, int side, int row, const SideResults* results,
                               OliDoc* doc, int detail);

// Where a component's k is a spring in series of a bolt row's k_eff,r
// (EN 1993-1-8 6.3.3.1(4)).
inline constexpr unsigned GK_SPRING_WITH_COLUMN = 1u;  // an end plate on a column
inline constexpr unsigned GK_SPRING_ON_SPLICE = 2u;    // a splice of two end plates

// One side of one combination as the rows' conditions see it.
struct GkSideView {
  const JointData* joint;
  int side;
  const SideResults* results;
  int kind;     // SIDE_*
  bool splice;  // a beam splice
};

struct GkComponent {
  int n;
  const char* short_name;
  const char* long_name;  // null: as the short name
  int run_order;          // place in a side's run from 1; 0: never run by the summary
  int check_order;        // place in the check with partial forces from 1; 0: not checked
  unsigned governs;       // GK_GOVERNS_*
  unsigned sides;         // GK_ON_*: where the summary runs it
  unsigned selectable;    // GK_ON_*: where a selection of it alone can carry the side
  unsigned listed;        // GK_ON_*: where the list of the selection shows it when chosen
  unsigned named;         // GK_ON_*: where the list of a complete run names it
  unsigned named_last;    // GK_ON_*: where that list names it after the others
  // Whether the joint's construction has it on the side (null: always); a
  // selection counts only such components.
  bool (*built)(const GkSideView& v);
  // Whether the joint's options ask for it (null: always); the summary and
  // the list of a complete run also need this.
  bool (*asked)(const GkSideView& v);
  // The selection as the summary adjusts it for the side (null: unchanged).
  int (*adjust_mask)(const GkSideView& v, int mask);
  double sketch_offset_cm;
  int (*drive)(gkdriver::Call& c);  // the driver's section
  const GkRecordOps* ops;           // null: no record of its own
  unsigned needs;                   // GK_NEEDS_*
  unsigned check_heading;           // GK_CHECK_*
  GkCheckResistance resistance;     // null: no check with partial forces
  GkCheckForce force;
  const GkCheckLabels* labels;            // null: none
  const GkCheckLabels* labels_on_angles;  // on flange angles; null: as labels
  int box;                                // place on the settings page from 1; 0: none
  unsigned box_flags;                     // GK_BOX_*
  unsigned roles;                         // GK_ROLE_*
  // GK_ON_*: where the line of the components that reduced the side's
  // resistance ("Mögliches Versagen durch Grundkomponente") names it.
  unsigned failure_named;
  const GkNmvFacts* nmv;                  // null: no part in the M-N-V programme
  // k (EN 1993-1-8 Table 6.11); null: no part in the deformation (k = ∞).
  GkStiffness stiffness;
  GkStiffness stiffness_outer;  // k of the outer part of a row of four bolts; null: none
  unsigned row_spring;          // GK_SPRING_*
  const GkAssemblyFacts* assembly;  // null: no part in the assembly of the resistances
  // The layer of the side's table of row groups its groups are written to
  // (jointgroups.h), -1: none.
  int row_group_layer = -1;
};

// The rows in the order of their numbers.
const GkComponent* Gk_Components(size_t* count);
// The row of component n; null for a number without one (13, 14, 16 to 18).
const GkComponent* Gk_Component(int n);
// Adds a row (a component whose module lives elsewhere, as in a test), or
// replaces the row of its number; a number from 1 to 31 outside the mask's
// own flags. Pointers to rows are valid until the next change of the table.
// 1 on success.
int Gk_Register_Component(const GkComponent& row);
// Removes the row of number n that Gk_Register_Component added; the rows
// built in stay.
void Gk_Unregister_Component(int n);
// The numbers of the rows a side's run may hold, in the run's order; the
// count written (at most capacity).
int Gk_Run_Order(int* numbers, int capacity);
// The same for the check with partial forces.
int Gk_Check_Order(int* numbers, int capacity);
// The row with a role (GK_ROLE_*); null for none.
const GkComponent* Gk_Component_With_Role(unsigned role);
// The number of boxes on the settings page and the row of box b (from 0, in
// the order of the boxes); null outside.
int Gk_Box_Count(void);
const GkComponent* Gk_Component_Of_Box(int b);
// The summary's and the list's condition: the row is built and asked for.
bool Gk_Applies(const GkComponent& row, const GkSideView& v);
// The GK_ON_* bit of a side of kind side_kind (SIDE_*); 0 for another kind.
unsigned Gk_Side_Bit(int side_kind, bool splice);
// Whether the summary runs component n on such a side; a kind without a
// bit takes every component.
bool Gk_Runs_On(int n, int side_kind, bool splice);
