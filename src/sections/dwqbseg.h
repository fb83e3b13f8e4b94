#pragma once
// The outline of a plate line as ten segments: 0..4 along the right face from
// the start to the end, 5..9 along the left face back to the start.

#include <cstdint>

struct DwqbLine;

inline constexpr int DWQB_SEGMENT_COUNT = 10;

// Segment flag bits.
inline constexpr uint32_t DWQB_SEG_UNSET = 0x80000000u;     // not set up
inline constexpr uint32_t DWQB_SEG_VALID = 0x10000000u;     // present
inline constexpr uint32_t DWQB_SEG_ARC = 0x20000000u;
inline constexpr uint32_t DWQB_SEG_JOINED_END = 0x40000000u;  // end piece at a node with neighbours
inline constexpr uint32_t DWQB_SEG_INDEX_MASK = 0xFu;

struct DwqbOutlineSegment {
  uint32_t flags;
  int32_t subdivisions;  // pieces of an arc segment, 0 when straight
  double y_start, z_start;
  double y_end, z_end;
  double rise;             // of a free arc over its chord
  double s_start, s_end;   // along-parameters on the owning line
  double n_start, n_end;   // across-parameters on the owning line
  DwqbLine* line;          // owning line, null for a free segment
};

// Present: valid and set up.
bool Dwqb_Segment_Present(const DwqbOutlineSegment* segment);
// The empty segment every piece starts from.
void Dwqb_Segment_Reset(DwqbOutlineSegment* segment);

// First of the ten segments of the line with that id (through the line cache), or null.
DwqbOutlineSegment* Dwqb_Line_Outline_Segments(int line_id);
void Dwqb_Outline_Segment_Point(double t, const DwqbOutlineSegment* segment, double* y_out, double* z_out);
// Point at s along the line, |q| of the way from the centre line to the face
// (q <= 0 right face, q > 0 left face).
void Dwqb_Line_Side_Point(const DwqbLine* line, double s, double q, double* y_out, double* z_out);
