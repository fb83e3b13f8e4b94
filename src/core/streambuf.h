#pragma once

#include <cstddef>
#include <cstdio>

// A stream's own buffer of the given size. glibc's setvbuf keeps its block
// of the file's st_blksize (4 kB) when it is not handed the memory, and a
// printout of megabytes then goes out in thousands of writes. false when the
// memory or the buffer was refused: the stream keeps the buffer it had.
bool Stream_Give_Buffer(FILE* stream, size_t size);

// fclose, then the buffer given to the stream freed; fclose's result.
int Stream_Close(FILE* stream);
