#pragma once
// A module's state record made fresh in place, as its definition starts it:
// some records (the sheet blocks' slots and lists) are too large for a fresh
// copy on the stack, which an assignment from a temporary would make.

#include <memory>

namespace jc {

template <class T>
void Make_Fresh(T& state) {
  std::destroy_at(&state);
  std::construct_at(&state);
}

}  // namespace jc
