// Winged-edge structure of the outline model.

#include "sections/dwqbwing.h"

#include <cmath>
#include <cstdlib>

#include "core/constants.h"
#include "sections/dwqb.h"
#include "sections/dwqboutl.h"

namespace {

using jc::kPi;
constexpr double kTwoPi = 2.0 * kPi;

// The node whose lines are being sorted (read by the comparison).
const DwqbNode* sort_node = nullptr;

double LeavingAngle(const DwqbLine* l, const DwqbNode* n) {
  const DwqbLineGeometry& g = l->geometry;
  double phi = l->start == n ? g.direction + g.half_angle : g.direction + kPi - g.half_angle;
  phi = std::fmod(phi, kTwoPi);
  if (phi < 0.0) phi += kTwoPi;
  return phi;
}

int CompareLeaving(const void* a, const void* b) {
  const double pa = LeavingAngle(*static_cast<DwqbLine* const*>(a), sort_node);
  const double pb = LeavingAngle(*static_cast<DwqbLine* const*>(b), sort_node);
  return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

bool Touches(const DwqbLine* l, const DwqbNode* n) { return n && (l->start == n || l->end == n); }

bool ShareNode(const DwqbLine* a, const DwqbLine* b) {
  return Touches(b, a->start) || Touches(b, a->end);
}

int AddChordArea(double ya, double za, double, double yb, double zb, double, void* user) {
  *static_cast<double*>(user) += (ya * zb - yb * za) / 2.0;
  return 1;
}

// Signed area swept by the chords of the line's centre line.
double ChordArea(const DwqbLine* l) {
  double sum = 0.0;
  Dwqb_Line_Chords(&l->geometry, AddChordArea, &sum);
  return sum;
}

void LinkNode(DwqbNode* n, DwqbLine** around) {
  int k = 0;
  for (DwqbLine* l = Dwqb_First_Line(); l && k < DWQB_WE_NODE_LINES; l = l->next)
    if (Touches(l, n)) around[k++] = l;
  if (k < 2) return;
  sort_node = n;
  std::qsort(around, static_cast<size_t>(k), sizeof(DwqbLine*), CompareLeaving);
  sort_node = nullptr;
  for (int j = 0; j < k; ++j) {
    DwqbLine* l = around[j];
    DwqbLine* prev = around[(j + k - 1) % k];
    DwqbLine* next = around[(j + 1) % k];
    if (l->start == n) {
      l->prev_at_start = prev;
      l->next_at_start = next;
    } else if (l->end == n) {
      l->prev_at_end = prev;
      l->next_at_end = next;
    } else {
      Dwqb_Print("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->id, l->id);
    }
  }
}

int FloodParts() {
  int parts = 0;
  DwqbLine* scan_from = Dwqb_First_Line();
  for (;;) {
    while (scan_from && scan_from->part_root) scan_from = scan_from->next;
    DwqbLine* R = scan_from;
    if (!R) break;
    R->part_root = R;
    ++parts;
    for (bool assigned = true; assigned;) {
      assigned = false;
      for (DwqbLine* l = R; l; l = l->next) {
        if (l->part_root != R) continue;
        for (DwqbLine* m = R->next; m; m = m->next) {
          if (m->part_root || !ShareNode(l, m)) continue;
          m->part_root = R;
          assigned = true;
        }
      }
    }
  }
  return parts;
}

}  // namespace

bool Dwqb_Linked_At_Start(const DwqbLine* l) { return l && (l->next_at_start || l->prev_at_start); }
bool Dwqb_Linked_At_End(const DwqbLine* l) { return l && (l->next_at_end || l->prev_at_end); }

void Winged_Edge_Outline(DwqbLine* L0, int F0) {
  DwqbLine* L = L0;
  int F = F0;
  int n = 0;
  double A = 0.0;
  for (;;) {
    // Record the side.
    if (F & DWQB_WE_LEFT) {
      if (L->left_outline) {
        Dwqb_Print("Fehler in _Winged_Edge_Outline: line %d\n", L0->id);
        return;
      }
      L->left_flags = F;
      L->left_outline = L0;
      n += (L->right_outline == L0 && !((L->right_flags ^ F) & 0x30)) ? -1 : 1;
    } else if (F & DWQB_WE_RIGHT) {
      if (L->right_outline) {
        Dwqb_Print("Fehler in _Winged_Edge_Outline: line %d\n", L0->id);
        return;
      }
      L->right_flags = F;
      L->right_outline = L0;
      n += (L->left_outline == L0 && !((L->left_flags ^ F) & 0x30)) ? -1 : 1;
    } else {
      Dwqb_Print("Fehler in _Winged_Edge_Outline: line %d\n", L0->id);
      return;
    }
    const bool left = (F & DWQB_WE_LEFT) != 0;
    const double a = ChordArea(L);
    A += left ? a : -a;

    // Next line at the arrival node.
    const DwqbNode* c = left ? L->end : L->start;
    DwqbLine* q;
    if (F & DWQB_WE_ROT_B)
      q = left ? L->prev_at_end : L->next_at_start;
    else
      q = left ? L->next_at_end : L->prev_at_start;
    const int keep = F & (DWQB_WE_FROM_LEFT | DWQB_WE_FROM_RIGHT);
    const int rot = F & (DWQB_WE_ROT_A | DWQB_WE_ROT_B);
    const int flipped = rot == DWQB_WE_ROT_A ? DWQB_WE_ROT_B : DWQB_WE_ROT_A;
    if (!q) {
      F = keep | (left ? DWQB_WE_RIGHT : DWQB_WE_LEFT) | flipped;
    } else if (q->end == c) {
      F = keep | DWQB_WE_RIGHT | (left ? flipped : rot);
      L = q;
    } else if (q->start == c) {
      F = keep | DWQB_WE_LEFT | (left ? rot : flipped);
      L = q;
    } else {
      Dwqb_Print("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", L->id,
                 static_cast<unsigned>(F));
      Dwqb_Print("Fehler in _Winged_Edge_Outline: line %d\n", L0->id);
      return;
    }
    if (L == L0 && F == F0) break;
  }
  const int cls = (n != 0 && A >= 0.0) ? DWQB_WE_CELL : DWQB_WE_OUTER;
  if (F0 & DWQB_WE_LEFT)
    L0->left_flags |= cls;
  else
    L0->right_flags |= cls;
}

int Winged_Edge_Structure(void) {
  int n_lines = 0, n_nodes = 0, n_cells = 0;
  for (DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
    l->left_flags = l->right_flags = 0;
    l->next_at_start = l->prev_at_start = l->prev_at_end = l->next_at_end = nullptr;
    l->left_outline = l->right_outline = l->part_root = nullptr;
    ++n_lines;
  }
  DwqbLine* around[DWQB_WE_NODE_LINES];
  for (DwqbNode* n = Dwqb_First_Node(); n; n = n->next) {
    ++n_nodes;
    if (n->line_count > 1) LinkNode(n, around);
  }
  const int n_parts = FloodParts();
  for (DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
    if (!l->left_outline) {
      Winged_Edge_Outline(l, DWQB_WE_START_LEFT);
      if (l->left_flags & DWQB_WE_CELL) ++n_cells;
    }
    if (!l->right_outline) {
      Winged_Edge_Outline(l, DWQB_WE_START_RIGHT);
      if (l->right_flags & DWQB_WE_CELL) ++n_cells;
    }
  }
  constexpr int kClass = DWQB_WE_CELL | DWQB_WE_OUTER;
  for (DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
    int* flags[2] = {&l->right_flags, &l->left_flags};
    DwqbLine* heads[2] = {l->right_outline, l->left_outline};
    for (int k = 0; k < 2; ++k) {
      const DwqbLine* H = heads[k];
      if (!H) {
        Dwqb_Print(k == 0 ? "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n"
                          : "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n",
                   l->id);
        continue;
      }
      int from = 0;
      if (*flags[k] & DWQB_WE_FROM_LEFT)
        from = H->left_flags;
      else if (*flags[k] & DWQB_WE_FROM_RIGHT)
        from = H->right_flags;
      *flags[k] |= from & kClass;
    }
  }
  const int euler = n_nodes + n_cells - n_lines;
  if (euler != n_parts)
    Dwqb_Print("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
               n_nodes, n_cells, n_lines, n_parts, euler - n_parts);
  return euler;
}
