#pragma once
// The checks of one side of the joint that follow its component summary.
// So far the two notes the component driver writes about a component.

#include "platform/olidocfwd.h"

// "Grundkomponente n muss zur Bestimmung der effektiven Breiten ebenfalls
// berechnet werden" with the note mark; 0, nothing for a null document.
int Nchw_Print_Component_Needed(OliDoc* doc, int n);
// "Die Berechnung der Grundkomponente ist nicht erforderlich" with the note
// mark; nothing for a null document.
void Nchw_Print_Component_Not_Required(OliDoc* doc);

// --- Calculation model, utilisation table, intermediate plate ---------------

struct JointData;
struct SideResults;
struct CombinationResults;

// Frame corners and T-joints in their calculation model: rewrites the run's
// working copy g_joint_work (made from input by Copy_Joint_Data before the
// call) and the forces of all its combinations (a left frame corner onto the
// right model, the rotated model of variant 2, a diagonal corner as a
// splice); input keeps what the user entered. Prints the transformation of
// the combination chosen for the detailed printout. Returns the data check's
// result on the model, 0 when nothing needed transforming; pass_through goes
// to the data check unchanged.
int Nchw_Build_Calculation_Model(const JointData* input, OliDoc* doc, int pass_through);
