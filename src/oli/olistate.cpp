#include "oli/olistate.h"

#include <cstring>
#include <vector>

namespace {

struct Piece {
  void* where;
  size_t size;
  bool result;
};

// Made on first use: the modules register while the program starts, in no
// order known beforehand.
std::vector<Piece>& Pieces() {
  static std::vector<Piece> pieces;
  return pieces;
}

size_t Total() {
  size_t n = 0;
  for (const Piece& p : Pieces()) n += p.size;
  return n;
}

}  // namespace

bool Oli_Register_State(void* where, size_t size, bool result) {
  if (where && size > 0) Pieces().push_back({where, size, result});
  return true;
}

void Oli_Save_State(std::string* out) {
  out->resize(Total());
  char* at = out->data();
  for (const Piece& p : Pieces()) {
    std::memcpy(at, p.where, p.size);
    at += p.size;
  }
}

void Oli_Save_Inputs(std::string* out) {
  out->clear();
  for (const Piece& p : Pieces())
    if (!p.result) out->append(static_cast<const char*>(p.where), p.size);
}

void Oli_Restore_State(const std::string& from) {
  if (from.size() != Total()) return;
  const char* at = from.data();
  for (const Piece& p : Pieces()) {
    std::memcpy(p.where, at, p.size);
    at += p.size;
  }
}
