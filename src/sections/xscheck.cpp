// Helpers of the cross-section check.

#include "sections/xscheck.h"

#include <cmath>
#include <cstring>

#include "sections/dwqbres.h"
#include "sections/tsg.h"
#include "sections/tsv.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

}  // namespace

int Xscheck_Line_Shear_Stress(const XsForces* f, const DwqbLineResultant* l, double limit, TsgLineRecord* out) {
  if (!f || !l || !out) return 0;
  std::memset(out, 0, sizeof(*out));
  out->line_id = l->line_id;
  out->y = l->y;
  out->z = l->z;
  out->angle = l->angle;
  out->Q_y = l->vy_y * f->V_y + l->vz_y * f->V_z + l->c_y * f->M_xs + l->t_y * f->M_xp;
  out->Q_z = l->vy_z * f->V_y + l->vz_z * f->V_z + l->c_z * f->M_xs + l->t_z * f->M_xp;
  out->M_x = f->M_xp * l->torsion_share;
  // The torsion part enters once on its own and once under the root: the
  // plastic shear and torsion interaction of a plate.
  const double e = 0.5 * l->inv_torsion_modulus * std::fabs(out->M_x);
  const double ty = out->Q_y * l->inv_area_y, tz = out->Q_z * l->inv_area_z;
  out->tau = e + std::sqrt(ty * ty + tz * tz + e * e);
  if (limit != 0.0) out->U_tau = out->tau * kSqrt3 / limit;
  return 1;
}
