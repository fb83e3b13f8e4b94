// libFuzzer driver of the load table's text import: the check and the
// section reader see the same bytes. Whatever the check passes the reader
// reads row for row, no row more, every value within the table's limit.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/kwfile.h"
#include "core/runmode.h"
#include "platform/platform_test.h"
#include "ui/loads_table.h"

namespace {

[[noreturn]] void Fail(const char* what, int a, int b) {
  std::fprintf(stderr, "loadtable_fuzz: %s (%d, %d)\n", what, a, b);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_batch_mode = 1;
  Platform_Log_Mute(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kNameBytes = 40;
  for (int n : {3, 9, 12}) {
    FILE* f = fmemopen(size ? const_cast<uint8_t*>(data) : nullptr, size, "r");
    if (!f) return 0;
    const LoadsTextCheck check = Loads_Check_Text_Import(f, n);
    if (check.bad == 0 && check.records > 0) {
      std::rewind(f);
      std::vector<double> values(size_t(check.records) * size_t(n));
      std::vector<char> names(size_t(check.records) * kNameBytes);
      int count = 0;
      Kwfile_Read_Section(f, values.data(), n, n, int(values.size()), names.data(), kNameBytes, 'S', &count);
      if (count != check.records) Fail("the reader read another count of rows than the check passed", count,
                                       check.records);
      for (double v : values)
        if (!(std::fabs(v) <= LOAD_TABLE_MAX_VALUE)) Fail("a value beyond the table's limit", n, count);
    }
    std::fclose(f);
  }
  return 0;
}
