// Two sessions of the main sheet in one process: the second, begun as the
// session fixture begins one (the platform and every ui module reset), shows
// each register as the first did, pixel for pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "session_fixture.h"

namespace {

// FNV-1a over the screen's pixels.
uint64_t Screen_Hash() {
  int w = 0, h = 0;
  const uint32_t* fb = Platform_Framebuffer(&w, &h);
  uint64_t hash = 1469598103934665603ull;
  for (size_t i = 0; fb && i < size_t(w) * size_t(h); ++i) hash = (hash ^ fb[i]) * 1099511628211ull;
  return hash;
}

class SecondSession : public shelltest::SessionTest {
 protected:
  // The example opened under application 153, every register visited once,
  // then the window closed; the screen of each register as first drawn.
  std::vector<uint64_t> Visit_Registers() {
    const std::vector<int> registers = {1, 2, 3, 6, 4, 5};
    std::vector<uint64_t> screens;
    int last = -1;
    bool queued = false;
    const auto look = [&] {
      if (!queued) {
        for (size_t i = 1; i < registers.size(); ++i) {
          Tab(registers[i]);
          Platform_Queue_Idle();
        }
        queued = true;
      }
      if (g_current_register == last) return;
      last = g_current_register;
      screens.push_back(Screen_Hash());
      if (screens.size() == registers.size()) Close_Window();
    };
    EXPECT_EQ(Session("B001", 153, [] { Platform_Queue_Idle(); }, look), JC_EXIT_NOT_SAVED);
    return screens;
  }
};

TEST_F(SecondSession, ShowsEveryRegisterAsTheFirst) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  Install_Example();
  const std::vector<uint64_t> first = Visit_Registers();
  ASSERT_EQ(first.size(), 6u);
  shelltest::End_Session(&restore_);
  shelltest::Begin_Session(&restore_);
  const std::vector<uint64_t> second = Visit_Registers();
  EXPECT_EQ(second, first);
}

}  // namespace
