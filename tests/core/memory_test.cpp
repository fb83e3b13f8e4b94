/*
 * Takes blocks through the calls of core/memory.h, from allocation and writing to growth and
 * release, then checks how the program ends when memory runs out, with and without batch mode. The
 * last test installs a hook that refuses requests by their tag and takes it out again before it
 * ends, since the hook stays in force from one call to the next. The death tests set platform and
 * run mode inside the statement that dies, so these settings stay in the child process.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/memory.h"
#include "platform/platform_test.h"
#include "core/runmode.h"

namespace {

TEST(AllocationLayer, MapsToTheRuntime) {
  char* p = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "null", 16));
  ASSERT_NE(p, nullptr);
  // Eleven letters and the terminator take 12 of the 16 bytes.
  std::strcpy(p, "Stirnplatte");
  p = static_cast<char*>(Mem_Realloc(__FILE__, __LINE__, "null", p, 4096));
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p, "Stirnplatte");  // contents kept
  Mem_Free(__FILE__, __LINE__, "null", p);

  int* z = static_cast<int*>(Mem_Calloc(__FILE__, __LINE__, "null", 8, sizeof(int)));
  ASSERT_NE(z, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(z[i], 0);
  Mem_Free(__FILE__, __LINE__, "null", z);

  char* s = Mem_Strdup(__FILE__, __LINE__, "null", "Trägerstoß");
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s, "Trägerstoß");
  Mem_Free(__FILE__, __LINE__, "null", s);

  EXPECT_EQ(Mem_Strdup(__FILE__, __LINE__, "null", nullptr), nullptr);
  Mem_Free(__FILE__, __LINE__, "null", nullptr);  // accepted
}

TEST(AbortOutOfMemoryDeathTest, ShowsTheBoxAndEndsWithNonZeroCode) {
  // In this style the child process starts the test program afresh and runs the test up to the
  // dying statement, so that statement must do its own setup.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Platform_Reset();
        Platform_Log_Mute(0);  // the box lines reach standard error
        g_batch_mode = 0;
        Abort_Out_Of_Memory();
      },
      ::testing::ExitedWithCode(MEM_EXIT_OUT_OF_MEMORY),
      "MSG Die Aktion erfordert eine Speicherkapazit.*MSG vom Rechner zur Zeit nicht zur Verf.*"
      "MSG wird\\. Die Sitzung mu.* leider abgebrochen werden\\.");
}

TEST(AbortOutOfMemoryDeathTest, BatchRunOnlyLogsAndStillFails) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The log is unmuted here too, so empty standard error shows that batch mode suppresses the box,
  // not the mute. The exit code stays the same.
  EXPECT_EXIT(
      {
        Platform_Reset();
        Platform_Log_Mute(0);
        g_batch_mode = 1;
        Abort_Out_Of_Memory();
      },
      ::testing::ExitedWithCode(MEM_EXIT_OUT_OF_MEMORY), "^$");  // no box on standard error
}

// A nonzero return makes the request fail. Only the tag decides; the size is ignored.
int RefuseTagged(const char* tag, size_t) { return std::strcmp(tag, "refuse") == 0; }

TEST(AllocationLayer, FailHookRefusesChosenRequestsOnly) {
  EXPECT_EQ(Mem_Set_Fail_Hook(RefuseTagged), nullptr);
  char* kept = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "keep", 8));
  ASSERT_NE(kept, nullptr);
  std::strcpy(kept, "Steg");
  EXPECT_EQ(Mem_Malloc(__FILE__, __LINE__, "refuse", 8), nullptr);
  EXPECT_EQ(Mem_Calloc(__FILE__, __LINE__, "refuse", 2, 8), nullptr);
  EXPECT_EQ(Mem_Strdup(__FILE__, __LINE__, "refuse", "Gurt"), nullptr);
  // A refused growth leaves the old block as it was.
  EXPECT_EQ(Mem_Realloc(__FILE__, __LINE__, "refuse", kept, 4096), nullptr);
  EXPECT_STREQ(kept, "Steg");
  EXPECT_EQ(Mem_Set_Fail_Hook(nullptr), RefuseTagged);
  // The tag is still "refuse", but the hook is gone, so the growth succeeds. It takes over the
  // block of kept, which is why only grown is freed.
  char* grown = static_cast<char*>(Mem_Realloc(__FILE__, __LINE__, "refuse", kept, 4096));
  ASSERT_NE(grown, nullptr);
  EXPECT_STREQ(grown, "Steg");
  Mem_Free(__FILE__, __LINE__, "keep", grown);
}

}  // namespace
