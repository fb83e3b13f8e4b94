// The test programs' sink of the batch-run texts: each line into the
// platform log as "STDOUT ..." or "STDERR ...", without echo.

#include <string>

#include "core/ulmo.h"
// The log's own append, which the platform otherwise keeps to itself.
#include "platform/platform_internal.h"

namespace {

void To_Platform_Log(int to_error, const char* text) {
  std::string rest = text;
  const int was = Platform_Log_Quiet(1);
  for (size_t at = 0; at < rest.size();) {
    size_t end = rest.find('\n', at);
    if (end == std::string::npos) end = rest.size();
    Platform_Log(std::string(to_error ? "STDERR " : "STDOUT ") + rest.substr(at, end - at));
    at = end + 1;
  }
  Platform_Log_Quiet(was);
}

const bool kInstalled = (Log_Set_Sink(&To_Platform_Log), true);

}  // namespace
