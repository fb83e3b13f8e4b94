#pragma once
// The one allocation layer every heap request goes through. Each call names
// its caller (source file, line, tag); the layer maps to the C runtime and
// reports nothing: callers test for null themselves.

#include <cstddef>

void* Mem_Malloc(const char* source, int line, const char* tag, size_t size);
void* Mem_Calloc(const char* source, int line, const char* tag, size_t count, size_t size);
// On failure the old block stays valid and unchanged.
void* Mem_Realloc(const char* source, int line, const char* tag, void* block, size_t size);
char* Mem_Strdup(const char* source, int line, const char* tag, const char* text);
// A null block is accepted.
void Mem_Free(const char* source, int line, const char* tag, void* block);

// Test hook: while set, every request for which it returns non-zero fails as
// if the runtime had no memory (Realloc keeps the old block). Returns the hook
// it replaces; null switches it off.
using MemFailHook = int (*)(const char* tag, size_t size);
MemFailHook Mem_Set_Fail_Hook(MemFailHook hook);

// Exit code of a session that ran out of memory.
inline constexpr int MEM_EXIT_OUT_OF_MEMORY = 2;

// Shows the three-line out-of-memory box (in batch mode the lines go to the
// console log instead) and ends the program with
// MEM_EXIT_OUT_OF_MEMORY. Nothing is saved on this path.
[[noreturn]] void Abort_Out_Of_Memory(void);
