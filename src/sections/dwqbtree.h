#pragma once
// The walk over the result tree of an outline-model calculation: the root,
// its parts, and in each part its elements and its shear entries; the
// extremes of the shear values over all lines; two look-ups.

struct DwqbLine;
struct DwqbResultNode;
struct DwqbShearEntry;

// Steps of a walk; each returns 0 to stop it. Every field is optional.
struct DwqbWalk {
  int (*root_begin)(DwqbResultNode* group, void* user);
  int (*part_begin)(DwqbResultNode* group, void* user);
  int (*element)(DwqbLine* line, int element_kind, void* user);
  int (*entry)(DwqbShearEntry* entry, void* user);
  int (*part_end)(DwqbResultNode* group, void* user);
  int (*root_end)(DwqbResultNode* group, void* user);
  void* root_user;
  void* part_user;
  void* element_user;
  void* entry_user;
};

// 1 when the walk ran to its end, 0 when a step stopped it or the root is unusable.
int Dwqb_Walk_Result_Tree(const DwqbWalk* walk);
int Dwqb_Walk_Part(DwqbResultNode* part, const DwqbWalk* walk);

// Extremes of the five shear values at n points of every line (n < 2 becomes
// 11): reference mode, angle `value`, as stresses when `option` is set.
int Dwqb_Line_Value_Extremes(int mode, int n, double* out_min, double value, double* out_max, int option);

// The line's kind (0 for null).
int Dwqb_Line_Kind(const DwqbLine* line);
// The shear entry of the line with that id, or null; out_found gets 1 when found.
DwqbShearEntry* Dwqb_Find_Line_Element(int id, int* out_found);
