#pragma once
// The cover plates of a bolted beam splice: one record each for the top
// flange, the web and the bottom flange, with the plates that cover the joint
// of that part and one bolt group in each beam. The beam of side 0 is the
// left beam ("Träger links") and owns bolts_left. Lengths in mm.

#include <cstdio>

#include "elements/fastener.h"
#include "material/stbplate.h"

// Kinds of record, for the defaults and the checks.
inline constexpr int SPLICE_TOP_FLANGE = 0;
inline constexpr int SPLICE_WEB = 1;
inline constexpr int SPLICE_BOTTOM_FLANGE = 2;

// The largest bolt group a file may hand us (rows × bolts per row): the
// splice design sizes its bolt tables by it.
inline constexpr int SPLICE_MAX_GROUP_BOLTS = 500;

// The bolts of one splice plate in one beam.
struct SpliceBoltGroup {
  int rows;                   // n1 along the beam axis, spaced by p1
  int bolts_per_row;          // n2 across the axis, spaced by p2; flanges: per side of the web
  int thread_in_shear_plane;  // 1 "Gewinde", 0 "Schaft liegt in der Scherfuge"
  FastenerRecord fastener;
  double e1;  // outermost row to the plate end
  double p1;
  double e2;  // plate edge to the first bolt line
  double p2;
  // Computed by the plate check, not saved.
  double e1_beam;  // innermost row to the end of this group's beam
  double e2_far;   // last bolt line to the opposite plate edge
};

struct SplicePlateRecord {
  int outer_on;  // flanges: outer plate; web: the pair of web plates
  int inner_on;  // flanges only: two inner plates, one each side of the web
  PlateRecord outer_plate;
  PlateRecord inner_plate;
  SpliceBoltGroup bolts_left;   // in the beam of side 0
  SpliceBoltGroup bolts_right;  // in the beam of side 1
  int edges_chamfered;          // web only: plate edges follow the profile
  // Computed by the plate check, not saved.
  double filler_outer;   // packing at the outer plates; > 0 on the side-1 beam
  double filler_inner;
  double row_gap;        // between the innermost rows of both groups
  double bolt_line_gap;  // flanges: between the innermost bolt lines beside the web
};

// Every operation does nothing for a null record.
void Splice_Init(SplicePlateRecord* record);
void Splice_Set_Defaults(SplicePlateRecord* record, int kind);
// Every field, the computed ones included.
void Splice_Copy(const SplicePlateRecord* source, SplicePlateRecord* target);
void Splice_Copy_Bolt_Group(const SpliceBoltGroup* source, SpliceBoltGroup* target);
// 1 when equal: lengths within 0.01 mm; the record's computed doubles are not
// compared, the groups' computed distances are.
int Splice_Equal(const SplicePlateRecord* a, const SplicePlateRecord* b);
int Splice_Equal_Bolt_Groups(const SpliceBoltGroup* a, const SpliceBoltGroup* b);

// The text form inside the joint block of the position input file; 0 on
// success, 1 on a null argument or the first failed write or read. The reader
// follows the joint-block version: the records from 29 (before, it reads
// nothing), thread flags from 32, the chamfer flag from 30; what an older
// version lacks keeps the caller's values. Negative counts
// and groups of more than SPLICE_MAX_GROUP_BOLTS bolts are refused; a refused
// group's counts are not stored.
int Splice_Write(FILE* file, const SplicePlateRecord* record);
int Splice_Write_Bolt_Group(FILE* file, const SpliceBoltGroup* group);
int Splice_Read(FILE* file, SplicePlateRecord* record, int version);
