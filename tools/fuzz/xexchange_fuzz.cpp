// libFuzzer driver of the section exchange: the answer file of the section
// program, its geometry held for drawing and made a line model, and the
// position's conversion file. Any bytes are read or refused, and nothing
// leaks; a name read is free of control bytes.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/prefix.h"
#include "core/runmode.h"
#include "fuzz_folder.h"
#include "platform/platform_test.h"
#include "sections/linemodel.h"
#include "sections/xexchange.h"
#include "sections/xgeom.h"
#include "sections/ximport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_batch_mode = 1;
  Platform_Log_Mute(1);
  Set_File_Prefix((Fuzz_Folder() + "/B001").c_str());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char exchange[PREFIX_BUFFER_SIZE + XIMPORT_FILE_NAME_MAX + 2];
  if (!Ximport_Exchange_Path(exchange, sizeof exchange)) std::abort();
  Fuzz_Write(exchange, data, size);
  ImportedSection* s = Ximport_New_Section();
  if (!s) return 0;
  if (Ximport_Read_Exchange_File(s)) {
    for (int i = 0; i < XIMPORT_NAME_LENGTH; ++i)
      if (static_cast<unsigned char>(s->name[i]) < 0x20) std::abort();
    Ximport_Geometry_Hold(s);
    Line_Model_Free(Ximport_Line_Model(s));
    double a = 0;
    Ximport_Value(s, ".A__", &a);
  }
  Ximport_Clear();
  // The same bytes as the position's conversion file.
  Fuzz_Write(std::string(Get_File_Prefix()) + "3.GRQ", data, size);
  Ximport_Load_Conversion_File(3);
  Ximport_Clear();
  return 0;
}
