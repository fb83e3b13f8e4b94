// Allocation layer: the runtime allocator behind a call that names its caller.

#include "core/memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/ulmo.h"
#include "platform/kvrowin.h"
#include "core/runmode.h"

namespace {
MemFailHook fail_hook = nullptr;

bool Refused(const char* tag, size_t size) { return fail_hook && fail_hook(tag ? tag : "", size) != 0; }
}  // namespace

MemFailHook Mem_Set_Fail_Hook(MemFailHook hook) {
  MemFailHook old = fail_hook;
  fail_hook = hook;
  return old;
}

void* Mem_Malloc(const char*, int, const char* tag, size_t size) {
  return Refused(tag, size) ? nullptr : std::malloc(size);
}

void* Mem_Calloc(const char*, int, const char* tag, size_t count, size_t size) {
  return Refused(tag, count * size) ? nullptr : std::calloc(count, size);
}

void* Mem_Realloc(const char*, int, const char* tag, void* block, size_t size) {
  return Refused(tag, size) ? nullptr : std::realloc(block, size);
}

char* Mem_Strdup(const char*, int, const char* tag, const char* text) {
  if (!text || Refused(tag, std::strlen(text) + 1)) return nullptr;
  return strdup(text);
}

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
