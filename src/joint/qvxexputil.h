#pragma once
// Internal forces imported from a frame program arrive per cut point, in the
// member's local axes. This module derives the joint's coordinate system from
// the cut points, measures how far the members stray from a common plane, and
// builds and applies per cut the transformation into the joint's axes.
// The import calls Qvx_Joint_System_From_Cuts, optionally Qvx_Flip_System_YZ,
// Qvx_Prepare_Force_Transform, then Qvx_Transform_Forces per combination.

#include "joint/qvxexport.h"

// One cut: a 3x3 matrix T for the forces (entry 3i + j), the same for the
// moments, and the angles between the x, y and z axes of the cut and of the
// joint (radians).
struct QvxForceTransform {
  double force[9];
  double moment[9];
  double angle[3];
};

struct QvxTransformArray {
  int count;     // entries in use
  int capacity;  // entries allocated
  QvxForceTransform* entries;
};

// The import warns about members whose x or z axis lies between these angles
// to the joint's, and about a deviation from the plane above the limit (in
// the unit of the cut coordinates).
inline constexpr double QVX_ALIGNED_ANGLE = 0.0872664625997164739;   // 5 degrees
inline constexpr double QVX_REVERSED_ANGLE = 3.0543261909900767;     // 175 degrees
inline constexpr double QVX_DEVIATION_LIMIT = 0.1;

// Start s = p - t L x and end e = s + L x of the member of a cut point, its
// system taken with mode.
void Qvx_Member_End_Points(const QvxExportObject* cut, int mode, double* start, double* end);

// The joint's system from count cut points: origin at the mean of the near
// member ends, y normal to the plane through the far ends and the joint, z
// not pointing down. deviation (optional) receives the largest distance of a
// member end from that plane. 0 only for a null system.
int Qvx_Joint_System_From_Cuts(const QvxExportObject* const* cuts, int count, int mode, CoordSystem* system,
                               double* deviation);
// Negates the y and z axes; returns system.
CoordSystem* Qvx_Flip_System_YZ(CoordSystem* system);

// Sizes *array to count entries (made when null) and builds them. side_flags
// (optional, one per cut): 0 turns the member direction round, any other
// value keeps it; without flags it is always turned. cut_systems and
// joint_systems (optional, count each) receive each cut's transposed system
// and the joint system used for it.
int Qvx_Prepare_Force_Transform(const CoordSystem* system, const QvxExportObject* const* cuts, const int* side_flags,
                                int count, int mode, QvxTransformArray** array, CoordSystem* cut_systems,
                                CoordSystem* joint_systems);
int Qvx_Prepare_Force_Transform_All(const CoordSystem* system, const QvxExportObject* const* cuts, int count, int mode,
                                    QvxTransformArray** array, CoordSystem* cut_systems, CoordSystem* joint_systems);
// The entries of array->count cuts; a missing or other object gets the
// identity entry.
int Qvx_Build_Force_Transforms(const CoordSystem* system, const QvxExportObject* const* cuts, const int* side_flags,
                               int mode, QvxTransformArray* array, CoordSystem* cut_systems,
                               CoordSystem* joint_systems);

// Six values per cut (three forces, three moments), cut after cut; out may be
// in. A null in writes zeros; a null out is skipped.
int Qvx_Transform_Forces(const QvxTransformArray* array, const double* in, double* out);
// One entry applied to one force and one moment triple; the outputs may be
// the inputs.
void Qvx_Transform_One(const QvxForceTransform* entry, const double* force, const double* moment, double* force_out,
                       double* moment_out);

// A negative count counts as 0; new entries are the identity; shrinking only
// lowers the count.
int Qvx_Transform_Array_Resize(QvxTransformArray** array, int count);
// Frees the array and sets *array to null.
void Qvx_Transform_Array_Free(QvxTransformArray** array);

void Qvx_Identity_Transform(QvxForceTransform* entry);
// The entry of a cut point against the given system (the cut's stored axes);
// the identity entry for any other object.
int Qvx_Cut_Transform_Entry_Plain(const CoordSystem* system, const QvxExportObject* cut, QvxForceTransform* entry);
// The angle between two vectors (radians); 0 when one has no length.
double Qvx_Vector_Angle(const double* a, const double* b);
// No axis test is made here: always 0.
int Qvx_Axis_Test(const CoordSystem* system);
