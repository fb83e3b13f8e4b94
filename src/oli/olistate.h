#pragma once
// The state the document writers and the drawings keep between calls, as
// one run of bytes: what a drawing reads besides its own inputs, and what it
// leaves behind. Each module registers its own when the program starts.

#include <cstddef>
#include <string>
#include <type_traits>

// Registers size bytes at where; true, for the module's registering constant.
// A result is a state a drawing sets before it reads it: it is put back
// with the rest, but nothing depends on it.
bool Oli_Register_State(void* where, size_t size, bool result = false);

template <class T>
bool Oli_Register(T& object) {
  static_assert(std::is_trivially_copyable_v<T>, "a state is taken and put back as bytes");
  return Oli_Register_State(&object, sizeof object);
}

template <class T>
bool Oli_Register_Result(T& object) {
  static_assert(std::is_trivially_copyable_v<T>, "a state is taken and put back as bytes");
  return Oli_Register_State(&object, sizeof object, true);
}

// Every registered state, in the order of registration.
void Oli_Save_State(std::string* out);
// The same without the results: what a drawing depends on.
void Oli_Save_Inputs(std::string* out);
// Puts back what Oli_Save_State gave in the same process.
void Oli_Restore_State(const std::string& from);
