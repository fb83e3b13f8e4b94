#pragma once
// The group field that every parameter block of a set carries (the group of
// the set it belongs to), set alike for each block.

// Stores group in the block's field; nothing for a null field.
inline void Nad_Set_Block_Group(int* group_field, int group) {
  if (group_field != nullptr) *group_field = group;
}
