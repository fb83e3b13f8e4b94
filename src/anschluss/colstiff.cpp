#include "anschluss/colstiff.h"
#include "core/constants.h"

#include <cmath>

namespace {

constexpr double kGiven = jc::kGivenLength;
constexpr int kMaxPositions = 4;

}  // namespace

int Joint_Column_Stiffener_Spacing(const ColumnBlock* c, const ProfileRecord* beam, int side, int turned, double* t_s,
                                   double lengths[4], int* index) {
  if (index) *index = -1;
  if (lengths)
    for (int i = 0; i < 4; ++i) lengths[i] = 0.0;
  if (!c || !t_s || !lengths || side < 0 || side > 1) return 0;
  // The list always holds the reference itself: a column without stiffeners
  // would find one there.
  if (c->stiffener_count < 1) return 0;
  double e = side == 0 ? c->flange_offset_right : c->flange_offset_left;
  double last = c->stiffener_spacing - e;
  double level[kMaxPositions];
  int n = 0;
  level[n++] = 0.0;
  if (c->extra_stiffener_level_1 > kGiven) level[n++] = c->extra_stiffener_level_1 - e;
  if (c->extra_stiffener_level_2 > kGiven) level[n++] = c->extra_stiffener_level_2 - e;
  level[n++] = last;
  double d = 3.0 * *t_s;

  // Neighbours closer than d become one: the later one stays.
  for (int i = 0; i + 1 < n;) {
    if (std::fabs(level[i] - level[i + 1]) < d) {
      for (int j = i; j + 1 < n; ++j) level[j] = level[j + 1];
      --n;
    } else {
      ++i;
    }
  }

  int k = -1;
  int step = 1;  // towards the next stiffener along the search
  double rest = 0.0;
  if (!turned) {
    for (int i = 0; i < n; ++i)
      if (std::fabs(level[i]) < d) {
        k = i;
        break;
      }
    if (k >= 0) rest = last + level[0] - level[k];
  } else {
    double lower = beam ? beam->h - 0.5 * (beam->t_fo + beam->t_fu) : 0.0;
    for (int i = n - 1, tested = 0; i >= 0 && tested < kMaxPositions; --i, ++tested)
      if (std::fabs(level[i] - lower) < d) {
        k = i;
        break;
      }
    step = -1;
    if (k >= 0) rest = level[k] - level[0];
  }
  if (k < 0) return 0;
  if (index) *index = k;
  *t_s = c->stiffener.thickness;

  int result = 2;
  if (n <= 2) {
    lengths[0] = rest;
    return result;
  }
  auto at = [&](int i) { return i >= 0 && i < n; };
  double S = at(k + step) ? std::fabs(level[k + step] - level[k]) : 0.0;
  double further = at(k + 2 * step) ? std::fabs(level[k + 2 * step] - level[k + step]) : 0.0;
  if (n > 3 && at(k + 2 * step) && further > kGiven) {
    lengths[0] = S;
    lengths[1] = further;
    lengths[2] = rest - S - further;
    result = lengths[2] < d ? 3 : 4;
  } else if (S > kGiven) {
    lengths[0] = S;
    lengths[1] = rest - S;
    result = lengths[1] < d ? 2 : 3;
  } else {
    lengths[0] = rest;
  }
  return result;
}
