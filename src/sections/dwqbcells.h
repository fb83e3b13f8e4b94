#pragma once
// Closed cells of the line model: the basic cycles of a breadth-first spanning
// tree of the node graph, each a closed chain of node pairs with the line that
// joins them, and the two iterators the shear-flow walk reads them with.

struct DwqbNode;
struct DwqbLine;

// One entry per node of the breadth-first tree. The lists hold entry
// indices and grow as needed.
struct DwqbTreeEntry {
  DwqbNode* node;  // null marks the end of the used entries
  int* up;         // up[0]: tree parent; then the entries a closing line came from
  int up_count;
  int up_capacity;
  int* down;  // every entry reached from this one, in the order found
  int down_count;
  int down_capacity;
  int pass_count;  // work counter of the first-moment walk
};

// One node pair of a cell chain.
struct DwqbCellLink {
  DwqbNode* node0;
  DwqbNode* node1;
  DwqbLine* line;  // the line that joins them; null when none
  DwqbCellLink* prev;
  DwqbCellLink* next;
};

// Cell count values of a failed search.
inline constexpr int DWQB_CELLS_NOT_CONNECTED = -1;
inline constexpr int DWQB_CELLS_NO_MEMORY = -2;

// Builds tree and chains; the cell count goes to g_dwqb_section.cell_count.
// Returns the node count.
int Dwqb_Find_Cells(void);
// Returns every chain to the free list and empties the cell table.
void Dwqb_Release_Cells(void);
// Frees the tree, the table and the free list.
void Dwqb_Free_Cell_Search(void);

int Dwqb_Cell_Chain_Count(void);
const DwqbCellLink* Dwqb_Cell_Chain(int cell);
int Dwqb_Tree_Entry_Count(void);
DwqbTreeEntry* Dwqb_Tree_Entry(int index);
// pass_count = up_count for every entry.
void Dwqb_Reset_Pass_Counts(void);

// Node source of the first-moment walk: a node with mark 1 (no line), else a
// node of a cell with the line at which the cell is cut; null when none is left.
DwqbNode* Dwqb_Next_Walk_Node(DwqbLine** out_line);

// Cell iterator: starts on the chain of `cell`; with other >= 0 it yields only
// the lines shared with the chain of `other`.
void Dwqb_Start_Cell_Lines(int cell, int other);
DwqbLine* Dwqb_Next_Cell_Line(int* out_sign);
