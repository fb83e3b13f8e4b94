#pragma once
// The values of a position file that the joint's geometry keeps in a range
// (Joint_Geometry_Range): the overhangs, the three beam welds' throats, e_2,
// the inner pitches, the beam's inclination, the contact share and the
// splice gap of each side that takes part; and the second root radii that a
// profile's validation caps at the thickness they round (column, beams,
// haunches, flange angles; Profile_Radius_2_Most). The data check that ends
// every read moves such a value into its range. A value the file holds is
// what the user stored or typed there, so it is never moved in silence: one
// that lies outside the range of the geometry as read refuses the file, with
// the field, the line of its value and the rule it breaks; one the check
// sets by the joint's kind while inside the range is named in a notice with
// its old and new value.

#include <cstdio>
#include <string>
#include <vector>

#include "joint/jointdata.h"

// A value the data check moved: the field as the file names it, the value as
// read and as checked, and for a value outside its range the bound it broke
// ("mindestens -0.8·t_f,o = -8.56"; "" for a value inside).
struct JointGeometryMove {
  std::string field;
  double as_read;
  double checked;
  std::string limit;
};

// The governed values that differ between the model as the file gave it and
// the same model after the data check, those outside their range first, in
// the order of the file.
std::vector<JointGeometryMove> Joint_Geometry_Moves(const ConnectionModel* as_read, const ConnectionModel* checked);

// The reader's end, after the data check: result as it was when the check
// moved nothing outside its range, else JOINT_READ_ERROR with the stop
// recorded (READ_STOP_GEOMETRY; the line when the file is in the current
// layout and still at hand). Values moved inside their range are named in a
// notice unless the run is in batch or import mode or is the viewer. file is
// the stream the record was read from, standing at the end of its data.
int Joint_Read_Geometry_Check(FILE* file, const JointData* joint, const ConnectionModel* as_read, int result);
