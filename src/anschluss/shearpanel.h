#pragma once
// The elastic shear-panel check ("Elastischer Schubfeldnachweis") of one
// joint side: the stiffened column web, and the web of a haunched welded
// beam, as ideal shear panels whose edge members carry only normal forces.
// The member forces at the panel become corner forces, edge-member forces and
// shear flows; the largest shear stress is checked against f_y/(3^½·γM0) and
// the largest edge-member stress against f_y/γM0. Forces in N and Nmm,
// lengths in mm, angles in degrees.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The check of side (0 right, 1 left) in one load combination: the largest
// utilisation goes into the side's U_sw, U and the combination's U. 1 when no
// stiffeners bound the panel, the web-plate weld reports an input error or
// U_sw is an error marker; else 0.
int Nchw_Check_Elastic_Shear_Panel(JointData* joint, int side, CombinationResults* results, OliDoc* doc,
                                   int detail);
