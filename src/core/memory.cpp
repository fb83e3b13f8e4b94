// Allocation layer: the runtime allocator behind a call that names its caller.

#include "core/memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/ulmo.h"
#include "platform/kvrowin.h"
#include "core/runmode.h"

void* Mem_Malloc(const char*, int, const char*, size_t size) { return std::malloc(size); }

void* Mem_Calloc(const char*, int, const char*, size_t count, size_t size) { return std::calloc(count, size); }

void* Mem_Realloc(const char*, int, const char*, void* block, size_t size) { return std::realloc(block, size); }

char* Mem_Strdup(const char*, int, const char*, const char* text) { return text ? strdup(text) : nullptr; }

void Mem_Free(const char*, int, const char*, void* block) { std::free(block); }

void Abort_Out_Of_Memory(void) {
  static const char* const kLines[] = {
      "Die Aktion erfordert eine Speicherkapazität, die",
      "vom Rechner zur Zeit nicht zur Verfügung gestellt",
      "wird. Die Sitzung muß leider abgebrochen werden.",
  };
  if (g_batch_mode) {
    // A batch run has nobody to close a box: the lines go to its log.
    for (const char* line : kLines) Log_Printf("%s\n", line);
  } else {
    Init_Message();
    for (const char* line : kLines) Fill_Message(line);
    Draw_Message();
  }
  std::fflush(nullptr);
  std::exit(MEM_EXIT_OUT_OF_MEMORY);
}
