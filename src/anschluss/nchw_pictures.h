#pragma once
// The explanatory pictures beside the design values of one side, side by
// side above them: the node forces, the forces at the cut, those
// perpendicular to the connection plane, the partial internal forces and the
// cut between haunch and beam, each for the class of the calculation model.

#include <string>

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The picture of a step (1 to 5) of the model the connection type and the
// variant give: its name without extension and its width in cm.
struct DesignPicture {
  std::string name;
  double width;
};
DesignPicture Nchw_Design_Picture(int connection_type, int variant, int step);

// Writes the pictures of the side's steps into the document (nothing for a
// null one); the writing position ends below them at the left margin.
void Nchw_Design_Pictures(const JointData* joint, OliDoc* doc, int side, int variant);
