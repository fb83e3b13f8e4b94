#pragma once
// The detail drawing of a joint in the printout: the joint to scale in one
// graphic block with the face view of each drawn side (or the beam sections
// of a cover-plate splice), its scale caption, the optional plot file, and
// the detail views of the side shown below it.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// view: of a two-sided joint 0 the right side, 1 the left side, 2 both; of
// a one-sided joint the side drawn follows the joint. scale: n of 1:n, 0.001
// or less fits the drawing into 16 × 22 cm. results: not read (the members
// come from the joint). load_kind: -1 without loads. A null document draws
// nothing and still gives the result. spf_export: the drawing also goes to
// the plot file g_spf_path.
// Returns u, the model millimetres of one centimetre of paper; 0 when the
// extents are below 0.001 mm; for a member the drawing cannot show, the
// scale of the profile drawing written in its place.
double Draw_Joint_Detail_Drawing(const JointData* joint, int view, const CombinationResults* results, double scale,
                                 int load_kind, OliDoc* doc, int print_mode, int spf_export);
