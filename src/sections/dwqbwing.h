#pragma once
// Winged-edge structure of the outline model: the lines of the model as the
// edges of a planar graph, ordered around every node by their leaving angle,
// with every face walked once as an outline, each outline classed as a cell
// or an outer outline, and the lines grouped into connected parts.

struct DwqbLine;

// Side-flag bits (left_flags, right_flags of a line).
inline constexpr int DWQB_WE_LEFT = 0x1;     // the walk runs along the left side, start to end
inline constexpr int DWQB_WE_RIGHT = 0x2;    // along the right side, end to start
inline constexpr int DWQB_WE_ROT_A = 0x4;    // rotation sense of the walk; exactly one is set
inline constexpr int DWQB_WE_ROT_B = 0x8;
inline constexpr int DWQB_WE_FROM_RIGHT = 0x10;  // the outline was started on a right side
inline constexpr int DWQB_WE_FROM_LEFT = 0x20;   // on a left side
inline constexpr int DWQB_WE_CELL = 0x10000;     // the outline is a cell
inline constexpr int DWQB_WE_OUTER = 0x20000;    // the outline is an outer outline

// Start flags of the two walks of a line.
inline constexpr int DWQB_WE_START_LEFT = DWQB_WE_LEFT | DWQB_WE_ROT_B | DWQB_WE_FROM_LEFT;     // 0x29
inline constexpr int DWQB_WE_START_RIGHT = DWQB_WE_RIGHT | DWQB_WE_ROT_A | DWQB_WE_FROM_RIGHT;  // 0x16

// Lines linked at one node at most; further lines stay unlinked there.
inline constexpr int DWQB_WE_NODE_LINES = 100;

// Rebuilds the structure of the whole model. Returns n_nodes + n_cells - n_lines
// (the number of parts when the Euler check holds).
int Winged_Edge_Structure(void);
// Walks the outline on the side of `line` that `flags` names (DWQB_WE_START_*)
// and classes it in that side's flags.
void Winged_Edge_Outline(DwqbLine* line, int flags);

// True when the line has a winged-edge neighbour at its start (end) node.
bool Dwqb_Linked_At_Start(const DwqbLine* line);
bool Dwqb_Linked_At_End(const DwqbLine* line);
