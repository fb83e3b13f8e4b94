// Result-tree walk and line look-ups.

#include "sections/dwqbtree.h"

#include <cstring>

#include "sections/dwqb.h"

namespace {

bool IsGroup(const DwqbResultNode* n) { return n && n->kind == DWQB_NODE_GROUP; }

bool PartSteps(const DwqbWalk* w) { return w->part_begin || w->element || w->entry || w->part_end; }

struct FindEntry {
  const DwqbLine* line;
  DwqbShearEntry* found;
};

int MatchEntry(DwqbShearEntry* e, void* user) {
  FindEntry* f = static_cast<FindEntry*>(user);
  if (e->line != f->line) return 1;
  f->found = e;
  return 0;
}

}  // namespace

int Dwqb_Walk_Part(DwqbResultNode* part, const DwqbWalk* w) {
  if (!IsGroup(part) || !w) return 0;
  if (w->part_begin && !w->part_begin(part, w->part_user)) return 0;
  if (w->element && part->items.children) {
    for (int i = 0; i < part->count; ++i) {
      DwqbResultNode* e = part->items.children[i];
      if (e && !w->element(e->items.line, e->kind, w->element_user)) return 0;
    }
  }
  if (w->entry && part->shear) {
    for (int i = 0; i < part->shear_count; ++i)
      if (!w->entry(&part->shear[i], w->entry_user)) return 0;
  }
  if (w->part_end && !w->part_end(part, w->part_user)) return 0;
  return 1;
}

int Dwqb_Walk_Result_Tree(const DwqbWalk* w) {
  DwqbResultNode* root = Dwqb_Run_State()->root;
  if (!w || !IsGroup(root)) return 0;
  if (w->root_begin && !w->root_begin(root, w->root_user)) return 0;
  if (PartSteps(w) && root->count > 0 && root->items.children) {
    for (int i = 0; i < root->count; ++i)
      if (!Dwqb_Walk_Part(root->items.children[i], w)) return 0;
  }
  if (w->root_end) return w->root_end(root, w->root_user) ? 1 : 0;
  return 1;
}

int Dwqb_Line_Value_Extremes(int mode, int n, double* out_min, double value, double* out_max, int option) {
  DwqbShearExtremes c = {};
  c.reference = mode;
  c.n = n < 2 ? 11 : n;
  c.angle = value;
  c.as_stress = option;
  DwqbWalk w = {};
  w.element = Dwqb_Line_Shear_Extremes_Step;
  w.element_user = &c;
  Dwqb_Walk_Result_Tree(&w);
  if (out_min) std::memcpy(out_min, c.minimum, sizeof(c.minimum));
  if (out_max) std::memcpy(out_max, c.maximum, sizeof(c.maximum));
  return 1;
}

int Dwqb_Line_Kind(const DwqbLine* line) { return line ? line->kind : 0; }

DwqbShearEntry* Dwqb_Find_Line_Element(int id, int* out_found) {
  FindEntry f = {Dwqb_Find_Line(id), nullptr};
  if (f.line) {
    DwqbWalk w = {};
    w.entry = MatchEntry;
    w.entry_user = &f;
    Dwqb_Walk_Result_Tree(&w);
  }
  if (out_found) *out_found = f.found ? 1 : 0;
  return f.found;
}
