#pragma once
// The parameter section of the printout: the filler metal, the column with
// its reinforcements, each beam with its haunch and reinforcements, the kind
// of connection with plates, bolts, rows and distances, the welds, ribs,
// tension strap, the end-plate splice in the beam and the method lines.
// Printing changes nothing: the model is read only.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Nothing and 0 without a document or model. 1 when a member profile is of
// a kind the connection does not allow (its message is printed), else 0.
// detail adds the strength of a classed filler metal, the section at the
// connection of a haunched or inclined beam and the profile of a haunch cut
// from a profile, and is the part printers' detail.
int Print_Joint_Parameters(const ConnectionModel* model, OliDoc* doc, int detail);

// The column part; nothing without a document. uniform_grade leaves out the
// materials, sides words the stiffener levels. 1 when the column profile is
// no double-T profile.
int Print_Column_Parameters(const ColumnBlock* column, OliDoc* doc, int detail, int uniform_grade, int sides);

// The lengths of a side's beam welds as the weld checks take them (mm): the
// outer and each inner flange weld at the top and at the bottom, and each
// web weld. The checks work them out from the profiles and plates, not from
// the weld's own length; the calculation, which sits above this printout,
// registers how, and the printout then shows those lengths. Without it the
// welds show the length they were given.
struct BeamWeldLengths {
  double top_outer, top_inner, web, bottom_inner, bottom_outer;
};
// 1 with the lengths filled when the checks take their lengths so.
using BeamWeldLengthsFn = int (*)(const ConnectionModel* model, int side, BeamWeldLengths* out);
void Joint_Register_Beam_Weld_Lengths(BeamWeldLengthsFn fn);
