// Plate parts of the thin-walled model.

#include "sections/dwqbparts.h"

#include <cmath>
#include <vector>

#include "core/constants.h"
#include "sections/dwqb.h"

namespace {

using jc::kPi;

// Direction of a line folded into (0, pi].
double FoldedAngle(const DwqbLine* l) {
  double a = std::atan2(l->end->y - l->start->y, l->end->z - l->start->z);
  if (a <= 0.0) a += kPi;
  return a;
}

bool SameNodes(const DwqbLine* a, const DwqbLine* b) {
  return (a->start == b->start && a->end == b->end) || (a->start == b->end && a->end == b->start);
}

int ListIndex(const DwqbLine* line) {
  int i = 0;
  for (const DwqbLine* l = Dwqb_First_Line(); l; l = l->next, ++i)
    if (l == line) return i;
  return -1;
}

// Share of the end line that its outline takes off at the part end `node`.
// Returns false when neither middle segment is valid.
bool OutlineShare(const DwqbLine* l, const DwqbNode* node, bool second_variant, double* U) {
  const bool at_start = l->start == node;
  bool any = false;
  double best = 0.0;
  auto take = [&](double u) {
    if (!any) {
      best = second_variant ? std::fmin(0.0, u) : std::fmax(0.0, u);
      any = true;
    } else {
      best = second_variant ? std::fmin(best, u) : std::fmax(best, u);
    }
  };
  const DwqbOutlineSegment& r = l->segments[2];
  const DwqbOutlineSegment& f = l->segments[7];
  if (r.flags & DWQB_SEG_VALID) take(at_start ? (r.s_start + 1.0) / 2.0 : (1.0 - r.s_end) / 2.0);
  if (f.flags & DWQB_SEG_VALID) take(at_start ? (f.s_end + 1.0) / 2.0 : (1.0 - f.s_start) / 2.0);
  *U = best;
  return any;
}

}  // namespace

DwqbLine* Dwqb_Next_Part_Line(const DwqbLine* first, const DwqbLine* previous, const DwqbNode* node) {
  if (!first || !first->start || !first->end || !node) return nullptr;
  const double a1 = FoldedAngle(first);
  for (DwqbLine* L = Dwqb_First_Line(); L; L = L->next) {
    if (L == previous || !L->start || !L->end) continue;
    if (L->start != node && L->end != node) continue;
    if (SameNodes(L, first)) continue;
    const double d = std::fabs(a1 - FoldedAngle(L));
    if (d < 0.1 || d > kPi - 0.1) return L;
  }
  return nullptr;
}

int Dwqb_Plate_Parts(int with_outline, int second_variant) {
  if (!Dwqb_First_Line()) return 0;
  for (DwqbLine* l = Dwqb_First_Line(); l; l = l->next) l->mark = 0;
  int part = 1;
  for (DwqbLine* p = Dwqb_First_Line(); p; p = p->next) {
    if (p->mark != 0) continue;
    if (with_outline && p->element && p->element->kind == DWQB_NODE_CONNECTING) {
      p->part_support = DWQB_PART_NONE;
      p->mark = 1;
      continue;
    }
    p->mark = part;
    std::vector<DwqbLine*> members{p};
    if (!p->start || !p->end) {
      p->part_support = DWQB_PART_BOTH_FREE;
      p->part_c = 0.0;
      p->part_t = 1e-6;
      ++part;
      continue;
    }
    double g = p->length, h = p->length * p->t_mean;

    // Backwards from the start node; a line already in the part ends the walk.
    DwqbNode* ns = p->start;
    DwqbLine* r = p;
    for (DwqbLine* last = p; ns->line_count == 2;) {
      DwqbLine* L = Dwqb_Next_Part_Line(p, last, ns);
      if (!L || L->mark != 0) break;
      L->mark = part;
      members.push_back(L);
      ns = L->start == ns ? L->end : L->start;
      g += L->length;
      h += L->length * L->t_mean;
      r = last = L;
    }
    DwqbNode* ne = p->end;
    DwqbLine* s = p;
    for (DwqbLine* last = p; ne->line_count == 2;) {
      DwqbLine* L = Dwqb_Next_Part_Line(p, last, ne);
      if (!L || L->mark != 0) break;
      L->mark = part;
      members.push_back(L);
      ne = L->start == ne ? L->end : L->start;
      g += L->length;
      h += L->length * L->t_mean;
      s = last = L;
    }

    const int e = ne->line_count;
    int code = e < 2 ? DWQB_PART_START_SUPPORTED : DWQB_PART_BOTH_SUPPORTED;
    if (ns->line_count < 2) code = e > 1 ? DWQB_PART_END_SUPPORTED : DWQB_PART_BOTH_FREE;

    double c = g, t;
    double reduce_start = 0.0, reduce_end = 0.0;
    bool reduced = false;
    if (with_outline && g > 0.0) {
      const bool supported_start = code == DWQB_PART_START_SUPPORTED || code == DWQB_PART_BOTH_SUPPORTED;
      const bool supported_end = code == DWQB_PART_END_SUPPORTED || code == DWQB_PART_BOTH_SUPPORTED;
      for (int side = 0; side < 2; ++side) {
        const bool supported = side == 0 ? supported_start : supported_end;
        if (!supported) continue;
        DwqbLine* l = side == 0 ? r : s;
        const DwqbNode* node = side == 0 ? ns : ne;
        double U = 0.0;
        if (!OutlineShare(l, node, second_variant != 0, &U) || U == 0.0) continue;
        const double L = l->length;
        const double ta = l->start == node ? l->t_start : l->t_end;
        const double tb = l->start == node ? l->t_end : l->t_start;
        (side == 0 ? reduce_start : reduce_end) = U * L / g;
        c -= U * L;
        h -= U * L * (ta * (2.0 - U) + U * tb) / 2.0;
        reduced = true;
      }
    }
    if (reduced) {
      if (c <= 0.0) {
        c = 0.0;
        t = 1e-6;
      } else {
        t = h / c;
        if (t < 1e-6) t = 1e-6;
      }
    } else {
      t = g > 0.0 ? h / g : 1e-6;
      if (c < 0.0) {
        c = 0.0;
        t = 1e-6;
      }
    }

    const int first_index = ListIndex(r), last_index = ListIndex(s);
    const int orient_start = r->end == ns ? 1 : 0;
    const int orient_end = s->end == ne ? 1 : 0;
    for (DwqbLine* l : members) {
      l->part_orient_start = orient_start;
      l->part_orient_end = orient_end;
      l->part_first = first_index;
      l->part_last = last_index;
      l->part_support = l == p ? code : -code;
      l->part_c = c;
      l->part_t = t;
      l->reduce_start = reduce_start;
      l->reduce_end = reduce_end;
    }
    ++part;
  }
  return part - 1;
}
