#pragma once
// In the test programs the texts a batch run writes to its output streams
// (boxes nobody can close, the annex module's remarks) go to the platform
// log, collected and kept off the terminal (tests/quiet_log.cpp, linked into
// every test program from the core level up). A test that checks what the
// program really writes to the streams takes them back for its own time.

#include "core/ulmo.h"

struct ProgramStreams {
  LogSink kept;
  ProgramStreams() : kept(Log_Set_Sink(nullptr)) {}
  ~ProgramStreams() { Log_Set_Sink(kept); }
  ProgramStreams(const ProgramStreams&) = delete;
  ProgramStreams& operator=(const ProgramStreams&) = delete;
};
