// libFuzzer driver of the viewer's hand-over, read as each poll reads it, for
// the joint's applications and the bracket's: any bytes are read, kept for
// another poll or refused with a message, and nothing leaks.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/runmode.h"
#include "fuzz_folder.h"
#include "platform/platform_test.h"
#include "viewer/grview.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_batch_mode = 1;
  Platform_Log_Mute(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Fuzz_Folder() + "/B001_01.tmp";
  for (int application : {153, VIEWER_BRACKET_APPLICATION}) {
    for (int last_try : {0, 1}) {
      Fuzz_Write(path, data, size);
      const ViewerRead r = Viewer_Read_Handover(path.c_str(), application, last_try);
      if (r.result == VIEWER_READ_FAILED && r.message.empty()) std::abort();
      if (r.result == VIEWER_READ_RETRY && last_try) std::abort();
    }
  }
  std::remove(path.c_str());
  return 0;
}
