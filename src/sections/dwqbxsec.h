#pragma once
// The plate outlines of the last outline-model calculation as a general
// cross section: one polygon group and one bilinear stress-strain line per
// plate line (both keyed by the line id, coordinates times 0.01), each group
// with a strain plane fitted to the warping ordinate of its line about the
// shear centre. Two cached sections: slot 0 with the module's default steel
// (the plastic moduli), slot 1 with a material the caller gives.

#include "sections/xmasque.h"

struct DwqbShearEntry;
struct DwqbResultNode;

inline constexpr int DWQB_SLOT_DEFAULT = 0;
inline constexpr int DWQB_SLOT_MATERIAL = 1;

// Record of one build; fields in this order, all zero at the start.
struct DwqbExportContext {
  XmasqueSection* section;
  XmasqueGroup* group;         // of the current line
  XmasqueNode* first_node;     // of the current line's outline
  XmasqueNode* previous_node;  // last node created
  const double* material;      // XMASQUE_PARAM_COUNT parameters of every line
  int section_key;
  int group_count;  // lines handed over
  int node_count;   // key counter of nodes
  int edge_count;   // key counter of edges
  double pole_y, pole_z;  // shear centre
  double sum_omega2;  // Σ∫ω_P² dA
  double sum_fit2;    // Σ∫f² dA of the fitted planes
  double sum_fit;     // Σ∫f dA
  double sum_fit_y;   // Σ∫f y dA
  double sum_fit_z;   // Σ∫f z dA
};

// Builds the section into slot 1 for a material (XMASQUE_PARAM_COUNT
// parameters) or into slot 0 with the default steel for null. 1 built, 0
// failed (the slot is then empty and marked failed). The integration flag
// word is restored on every exit.
int Dwqb_Build_Outline_Section(const double* material);
// The step of the build's walk for one shear entry; 0 stops the walk.
int Dwqb_Export_Line_Outline(DwqbShearEntry* entry, void* context);
// The section-level step after all lines: removes the part of the fitted
// planes that is a plane of the whole section and scales them to I_ω.
int Dwqb_Export_Finish_Section(const DwqbResultNode* root, DwqbExportContext* context);

// The slots: the section (null when none) and the failed flag.
XmasqueSection* Dwqb_Outline_Slot_Section(int slot);
int Dwqb_Outline_Slot_Failed(int slot);
// Frees a slot's section and clears its failed flag.
void Dwqb_Drop_Outline_Slot(int slot);
// Both slots; the model clear calls it.
void Dwqb_Drop_Outline_Sections(void);
// The default steel (made at the first build without material, kept for the
// run): S235 of the grade table at the largest thickness, f_y / 1.1, limit
// strain 150 per mille, hardening 0.1 % of f_y / ε_u. Null until made.
const double* Dwqb_Default_Outline_Material(void);
// Sets the default steel as a build would have made it (values computed
// earlier bring their law with them); null forgets it, and the next build
// makes it again from its section.
void Dwqb_Set_Default_Outline_Material(const double* law);
