// libFuzzer driver of the force-selection tool's answer (TEMP/Kfwahl.res),
// read as a single set and as a set of two to four cuts: any bytes are read
// into the store or refused with where reading stopped, and nothing leaks.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/runmode.h"
#include "fuzz_folder.h"
#include "platform/platform_test.h"
#include "ui/force_import.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_batch_mode = 1;
  Platform_Log_Mute(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Fuzz_Folder() + "/Kfwahl.res";
  Fuzz_Write(path, data, size);
  if (BeamCut_Read_Single_File(path.c_str()) < 0) std::abort();
  BeamCut_Reset();
  for (int cuts = 2; cuts <= 4; ++cuts) {
    if (BeamCut_Read_Multi_File(path.c_str(), cuts) < 0) std::abort();
    BeamCut_Reset();
  }
  return 0;
}
