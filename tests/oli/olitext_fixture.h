#pragma once
// A printout stream in a temporary file for the text writers' tests, and the
// reset of the writer and verdict state that every such test starts from.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "oli/olicollect.h"
#include "oli/olipara.h"
#include "oli/uoliplot.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "platform/platform_test.h"

struct DocCapture {
  FILE* f = std::tmpfile();
  ~DocCapture() {
    if (f) std::fclose(f);
  }
  // Everything written so far; the stream stays positioned at its end.
  std::string Bytes() {
    std::fflush(f);
    long end = std::ftell(f);
    std::string out(static_cast<size_t>(end), '\0');
    std::fseek(f, 0, SEEK_SET);
    size_t n = std::fread(out.data(), 1, out.size(), f);
    out.resize(n);
    std::fseek(f, 0, SEEK_END);
    return out;
  }
};

class OliTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    // Back to "no block open" with the default format, the drawing and writer
    // settings of a new run, coloured verdicts.
    Oli_End_Text_Block(nullptr);
    g_oli_graphic = OliGraphicState{};
    Oli_Writer_Reset_Module_State();
    Oli_Collect_Reset_Module_State();
    Verdict_Set_Plain_Mode(0);
    Verdict_Begin_Run();
    g_ec3_condition_note_pending = 0;
  }
  DocCapture doc;
};
