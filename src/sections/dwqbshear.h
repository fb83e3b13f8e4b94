#pragma once
// Shared pieces of the shear-flow and torsion stages: the strip section record
// of a group, the cell list of a part with its growable buffer, the walk over
// the cells of a part, the steps that assemble the cell systems and distribute
// their solutions, the cell solvers, and the five shear values at a point of a
// line.

#include <cstddef>

struct DwqbLine;
struct DwqbResultNode;

// Section values of a group from its strip sums.
struct DwqbStripValues {
  double A, y_s, z_s;
  double Qy, Qz;          // int y dA, int z dA
  double Izz0, Iyy0, Iyz0;  // int z^2, int y^2, int yz dA about the origin
  double I_y, I_z, I_yz;  // about the centroid
  double alpha, I_eta, I_zeta;
};

int Dwqb_Strip_Values(const DwqbResultNode* group, DwqbStripValues* out);

// Side-flag bits of the winged-edge structure read here.
inline constexpr int DWQB_SIDE_REVERSED = 0x2;  // bit 1: the cell runs against the line
inline constexpr int DWQB_SIDE_CELL_BITS = 0x30;
inline constexpr int DWQB_SIDE_FACES_CELL = 0x10000;

struct DwqbCell {
  DwqbLine* cell_line;  // side link that represents the cell
  int cell_flags;
};

// The cell list of the outline model: `count` cells, then an n x n matrix and
// three right-hand sides in the same buffer (n = count).
struct DwqbCellList {
  DwqbCell* cells;
  int count;
  int capacity;
  double* matrix;
  double* rhs1;
  double* rhs2;
  double* rhs3;
};

DwqbCellList* Dwqb_Cell_List(void);
// Frees the cell buffer (count and capacity become 0).
void Dwqb_Free_Cell_List(void);

// Steps of a cell walk; each returns 0 to stop.
struct DwqbCellWalk {
  int (*cell_begin)(DwqbLine* cell_line, int side_flags, void* user);
  int (*cell_end)(DwqbLine* cell_line, int side_flags, void* user);
  void* cell_user;
  int (*cell_line_step)(DwqbLine* line, DwqbLine* cell_line, int side_flags, void* user);
  void* line_user;
};

// cell_begin step that builds the cell list; 0 when out of memory.
int Dwqb_Register_Cell(DwqbLine* cell_line, int side_flags);
int Dwqb_Visit_Part_Cells(const DwqbResultNode* part, const DwqbCellWalk* walk);
// Index of the cell a side faces, or -1.
int Dwqb_Side_Cell_Index(const DwqbLine* side_link, int side_flags);

// Element steps of the result-tree walk; each returns 1.
int Dwqb_Cell_Shear_Assemble(DwqbLine* line, int kind, void* user);
int Dwqb_Cell_Shear_Distribute(DwqbLine* line, int kind, void* user);
int Dwqb_Cell_Torsion_Assemble(DwqbLine* line, int kind, void* user);
int Dwqb_Cell_Torsion_Distribute(DwqbLine* line, int kind, void* user);

// Symmetric systems in row order, without pivoting; rows with a zero diagonal
// get 0. Three right-hand sides when count_rhs is 3, else one.
void Dwqb_Solve_Cells(double* matrix, double* rhs1, double* rhs2, double* rhs3, int n, int count_rhs);
void Dwqb_Solve_Cells_1(double* matrix, double* rhs, int n);

// Reference modes of the shear values.
inline constexpr int DWQB_REF_PRINCIPAL = 1;  // add the section's principal angle

// S1, S2, the warping flow, the primary torsion value and 1/t at xi of a line
// that has its element; values it does not set keep what the caller put there.
int Dwqb_Line_Shear_Values(const DwqbLine* line, int reference, double out[5], double xi, double angle,
                           int as_stress);

struct DwqbShearExtremes {
  int reference;
  int n;  // points per line
  int as_stress;
  double angle;
  double minimum[5];
  double maximum[5];
  int first;  // set after the first point
};

int Dwqb_Line_Shear_Extremes_Step(DwqbLine* line, int kind, void* context);
