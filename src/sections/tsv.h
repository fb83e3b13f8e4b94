#pragma once
// Partial-internal-forces check of member sections: the internal-force
// vector the plastic methods of member sections share.

// N, V_y, V_z, M_xp (primary torsion), M_y, M_z, M_xs (secondary torsion),
// M_ω (bimoment); kN, kNcm, kNcm². The shear forces act at the shear
// centre, N at the centroid, the moments about the centroid.
struct XsForces {
  double N;
  double V_y, V_z;
  double M_xp;
  double M_y, M_z;
  double M_xs;
  double M_w;
};
