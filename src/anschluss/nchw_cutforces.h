#pragma once
// The internal forces at the cuts of one side of a joint for one load
// combination: the entered forces (at the cuts along the system axes, at the
// intersection of the system axes, or perpendicular to the connection planes)
// turned into the forces perpendicular to the connection planes at the cut of
// the beam, of the other beam, of the column below and above, and at the cut
// between haunch and beam or at the beam's end-plate splice; a left side is
// mirrored into the right-hand calculation model first. EN 1993-1-8 signs:
// a positive axial force is compression, a positive moment gives tension at
// the top. Forces in N, moments in Nmm, lengths in mm.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// The forces at the cuts of one side and combination (angle in radians).
struct CutForces {
  double alpha_2;  // inclination of the other beam
  double M_j2;     // moment of the other beam before it is moved to its cut
  double M_j;      // moment of the beam before it is moved to its cut
  double V_c2, M_c2, N_c2;  // upper column cut
  double V_c, N_c, M_c;     // lower column cut
  double M_d2, V_d2, N_d2;  // cut of the other beam
  double M_vd, V_vd, N_vd;  // haunch-beam cut or the beam's end-plate splice
  double M_d, V_d, N_d;     // cut of the beam
};

// The last call's forces; every call of Nchw_Cut_Forces overwrites all of it.
// A field of the run's record, which a run's start clears.
extern CutForces& g_cut_forces;

// The distances between the system axes and the cuts (mm): e1 column axis
// to the right face, e2 and e3 the right beam's axis above the lower column
// cut at the column axis and at the face, e2_ the same of the left beam at
// the column axis, e5 column axis to the left face, e6 lower to upper column
// cut, e7 the left beam's axis above the lower cut at the face. Nothing for a
// null model; null out values are skipped.
void Nchw_Model_Distances(const ConnectionModel* model, double* e1, double* e2, double* e2_, double* e3, double* e5,
                          double* e6, double* e7);

// Where the column is cut: e6, the distance from the lower to the upper
// column cut, and the offset of the right beam's top edge above the upper
// cut. They are the column-stiffener levels at the beam flanges that the
// data check derives (ColumnBlock::stiffener_spacing and
// stiffener_top_level); a test may register a provider of its own, null
// returns to the derived values. Returns 1 when the values were given, 0
// otherwise (before the data check, and for a beam splice).
using ColumnCutGeometry = int (*)(const ConnectionModel* model, double* e6, double* top_offset);
void Nchw_Register_Column_Cut_Geometry(ColumnCutGeometry provider);
// 1 and the two values when a provider gives them, else 0 and zeros.
int Nchw_Column_Cut_Geometry(const ConnectionModel* model, double* e6, double* top_offset);

// Which further cut of the beam Nchw_Cut_Forces computes for the side and
// variant: the beam's end-plate splice of a welded frame corner, the cut
// between haunch and beam, or none.
inline constexpr int BEAM_CUT_NONE = 0;
inline constexpr int BEAM_CUT_HAUNCH = 1;
inline constexpr int BEAM_CUT_SPLICE = 2;
int Nchw_Beam_Cut(const JointData* joint, int side, int variant);

// Results of Nchw_Cut_Forces.
inline constexpr int CUT_FORCES_DONE = 0;
// A force that needs the column-cut distances was asked for while they are
// not given: g_cut_forces then holds those terms as 0 and must not be used
// for a check.
inline constexpr int CUT_FORCES_DISTANCES_MISSING = 1;

// g_cut_forces for combination (0-based) of the active representation and
// side (0 right, 1 left). doc null prints nothing; detail 0 none, 1 short, 2
// full; show_distances prints the distances, show_steps (with detail 2) the
// steps of the transformation; variant the frame-corner or T-joint variant
// the equilibrium rules follow (the joint's for the working copy, 0 for the
// second model). A combination outside the load set gives zero forces.
int Nchw_Cut_Forces(const JointData* joint, int combination, int side, OliDoc* doc, int detail, int show_distances,
                    int show_steps, int variant);
