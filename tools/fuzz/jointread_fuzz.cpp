// libFuzzer driver of the position file's reader: any bytes are either
// refused or read into a record whose every real is finite and whose every
// whole-number field lies in its range, and nothing leaks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/runmode.h"
#include "joint/jointdata.h"
#include "joint/jointfile.h"
#include "joint/valuecheck.h"
#include "platform/platform_test.h"

namespace {

[[noreturn]] void Fail(const char* what, const char* field) {
  std::fprintf(stderr, "jointread_fuzz: %s: %s\n", what, field ? field : "");
  std::abort();
}

// The ranges the reader promises for the fields it reads by the table.
void Check_Ranges(const JointData& j) {
  auto in = [](const char* name, int v) {
    const JointFieldRange* r = Joint_File_Int_Range(name);
    if (!r) Fail("no range for", name);
    if (v < r->low || v > r->high) Fail("out of its range", name);
  };
  in("ec3_edition", j.ec3_edition);
  in("connection_type", j.model.connection_type);
  in("sides", j.model.sides);
  for (const ConnectionSide& s : j.model.side) {
    in("side_kind", s.side_kind);
    in("bolt_rows", s.bolt_rows);
  }
  in("tension_strap_rows", j.model.tension_strap_rows);
  if (j.print_control.detail_mode < 0 || j.print_control.detail_mode > 5) Fail("out of its range", "detail_mode");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No person answers a message: the reader's notices stay silent.
  g_batch_mode = 1;
  Platform_Log_Mute(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (!f) return 0;
  JointData j{};
  int result = Read_Joint_Data(f, &j);
  std::fclose(f);
  if (result != JOINT_READ_ERROR) {
    const char* field = nullptr;
    if (!Joint_Values_Finite(&j, &field)) Fail("a real that is not finite", field);
    Check_Ranges(j);
  }
  Free_Joint_Data(&j);
  return 0;
}
