#pragma once
// Placement of the whole model in member axes, its extent, and helpers on the
// line-local coordinates and the outline of one line.

struct DwqbLine;
struct DwqbOutlineSegment;

// placement: dy, dz, theta (translate, then turn about the origin). Returns 1.
int Dwqb_Place_Model(const double* placement);

// Results of Dwqb_Model_Extent.
inline constexpr int DWQB_EXTENT_STORED = 0;    // from the last calculation
inline constexpr int DWQB_EXTENT_COMPUTED = 1;  // from the lines now

int Dwqb_Model_Extent(double* y_min_out, double* z_min_out, double* y_max_out, double* z_max_out);

void Dwqb_Line_Centre_Point_Of_Line(const DwqbLine* line, double s, double* y_out, double* z_out);
// The along- and across-parameters of a point (inverse of Dwqb_Line_Point).
void Dwqb_Line_Local_Coordinates(const DwqbLine* line, double y, double z, double* s_out, double* n_out);

// Callback of the outline walks: one piece with its end points and their
// along-parameters; 0 stops the walk.
using DwqbPieceCallback = int (*)(double y_a, double z_a, double y_b, double z_b, double s_a, double s_b,
                                  void* user);

// pieces < 0: the segment's own subdivisions (at least 1).
int Dwqb_Walk_Outline_Segment(const DwqbOutlineSegment* segment, int pieces, DwqbPieceCallback callback,
                              void* user);
// The outline of a line up to the along-parameter s_cut, closed along the cut
// through the centre line; 0 when the callback refused.
int Dwqb_Clip_Line_Outline(const DwqbLine* line, double s_cut, DwqbPieceCallback callback, void* user);

int Dwqb_Line_Plate_Part_Data(int line_id, int* support, int* first_index, int* orient_start,
                              double* reduce_start, int* last_index, int* orient_end, double* reduce_end,
                              double* part_c, double* part_t);
