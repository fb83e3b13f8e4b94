#include "anschluss/jointgroups.h"

#include <cstring>

namespace {

RowGroupTable g_tables[2];
unsigned g_next_stamp = 0;

}  // namespace

void Row_Groups_Begin_Run(void) {
  std::memset(static_cast<void*>(g_tables), 0, sizeof g_tables);
  g_next_stamp = 0;
}

int Row_Group_Layer(int component) {
  switch (component) {
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 8: return 3;
    default: return -1;
  }
}

RowGroupTable* Row_Groups_Begin(int side, ComponentResults* C) {
  if (side < 0 || side > 1 || !C) return nullptr;
  RowGroupTable* t = &g_tables[side];
  std::memset(static_cast<void*>(t), 0, sizeof *t);
  // 0 is no table; within a run no stamp is given twice.
  if (++g_next_stamp == 0) ++g_next_stamp;
  t->stamp = g_next_stamp;
  C->row_groups = t->stamp;
  return t;
}

const RowGroupTable* Row_Groups_Of(int side, const ComponentResults* C) {
  if (side < 0 || side > 1 || !C || C->row_groups == 0) return nullptr;
  return g_tables[side].stamp == C->row_groups ? &g_tables[side] : nullptr;
}

RowGroupTable* Row_Groups_For(int side, ComponentResults* C) {
  if (side < 0 || side > 1 || !C) return nullptr;
  if (Row_Groups_Of(side, C)) return &g_tables[side];
  return Row_Groups_Begin(side, C);
}

void Row_Groups_Clear_Layer(RowGroupTable* table, int layer) {
  if (!table || layer < 0 || layer >= ROW_GROUP_LAYERS) return;
  std::memset(table->F[layer], 0, sizeof table->F[layer]);
  std::memset(table->l_eff[layer], 0, sizeof table->l_eff[layer]);
}
