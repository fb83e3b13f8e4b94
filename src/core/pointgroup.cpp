// Point groups: section properties about a chosen reference point.

#include "core/pointgroup.h"

namespace {

// Sums of weights below this are no weight.
constexpr double kZero = 0.001;

}  // namespace

void Point_Group_Properties(int n, const double* y, const double* z, const double* w, double* y_s, double* z_s,
                            double* A, double* S_zz, double* S_yy, double* I_p, int mode, double y_ref,
                            double z_ref) {
  double a = 0.0, sum_y = 0.0, sum_z = 0.0, s_yy = 0.0, s_zz = 0.0;
  if (n > 0 && y && z) {
    for (int i = 0; i < n; ++i) {
      double f = Point_Group_Weight(w, i);
      a += f;
      sum_y += f * y[i];
      sum_z += f * z[i];
    }
  }
  // Without weight there is no centroid to divide out; the plain sums stand.
  double cy = a > kZero ? sum_y / a : sum_y;
  double cz = a > kZero ? sum_z / a : sum_z;
  double y0 = mode == 0 ? cy : mode == 1 ? 0.0 : y_ref;
  double z0 = mode == 0 ? cz : mode == 1 ? 0.0 : z_ref;
  if (n > 0 && y && z) {
    for (int i = 0; i < n; ++i) {
      double f = Point_Group_Weight(w, i);
      s_yy += f * (y[i] - y0) * (y[i] - y0);
      s_zz += f * (z[i] - z0) * (z[i] - z0);
    }
  }
  if (y_s) *y_s = cy;
  if (z_s) *z_s = cz;
  if (A) *A = a;
  if (S_zz) *S_zz = s_zz;
  if (S_yy) *S_yy = s_yy;
  if (I_p) *I_p = s_yy + s_zz;
}
