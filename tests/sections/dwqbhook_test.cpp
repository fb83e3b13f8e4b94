// Hook table of the outline evaluation.

#include "sections/dwqbhook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb.h"

namespace {

struct Log {
  int evaluated = 0;
  std::vector<std::intptr_t> freed;
  // Handles are plain numbers cast to pointers and are never dereferenced. Starting at 100 keeps
  // them non-null, and counting up makes each one distinct: the first evaluation gives 100, the
  // second 101.
  std::intptr_t next = 100;
};

void* Evaluate(const double*, void* user) {
  Log* log = static_cast<Log*>(user);
  ++log->evaluated;
  return reinterpret_cast<void*>(log->next++);
}
void Free(void* handle, void* user) { static_cast<Log*>(user)->freed.push_back(reinterpret_cast<std::intptr_t>(handle)); }
// Both results differ from the 0 that Dwqb_Call_Hook gives when there is no table or no call slot,
// so a 5 or 6 proves that the slot ran.
int Call(void*, void* a, void*, void*, void*, void*, void*) { return a ? 5 : 6; }

class DwqbHooks : public DwqbTest {
 protected:
  void SetUp() override {
    DwqbTest::SetUp();
    Dwqb_Set_Hook_Ops(nullptr);
    // Without this bit, and with the run-wide switch off, an acquire returns null before it
    // reaches the table.
    g_dwqb_section.options = DWQB_OPT_OUTLINE_MODEL;
  }
  void TearDown() override {
    // The tables and logs are locals of the test bodies, so their addresses must not stay
    // registered for the next test.
    Dwqb_Set_Hook_Ops(nullptr);
    DwqbTest::TearDown();
  }
};

TEST_F(DwqbHooks, WithoutATableNothingIsEvaluated) {
  const double key[1] = {3.5};
  EXPECT_EQ(Dwqb_Acquire_Hook_Handle(key), nullptr);
  // The key is stored and marked as failed even though no table could evaluate it.
  EXPECT_EQ(Dwqb_Hook_Cached_Key(), 3.5);
  EXPECT_EQ(Dwqb_Hook_Failed(), 1);
  EXPECT_EQ(Dwqb_Call_Hook(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Dwqb_Current_Hook_Handle(), nullptr);
  EXPECT_EQ(Dwqb_Get_Hook_Ops(), nullptr);
  EXPECT_EQ(Dwqb_Acquire_Hook_Handle(nullptr), nullptr);
}

TEST_F(DwqbHooks, RegisteredTableEvaluatesOncePerKey) {
  Log log;
  const DwqbHookOps ops = {Evaluate, Call, Free, &log};
  EXPECT_EQ(Dwqb_Set_Hook_Ops(&ops), nullptr);
  const double k1[1] = {1.0}, k1b[1] = {1.0 + 5e-9}, k2[1] = {2.0};
  void* h = Dwqb_Acquire_Hook_Handle(k1);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Dwqb_Acquire_Hook_Handle(k1b), h);  // closer than 1e-8: the same evaluation
  EXPECT_EQ(log.evaluated, 1);
  EXPECT_EQ(Dwqb_Current_Hook_Handle(), h);
  EXPECT_EQ(Dwqb_Call_Hook(h, &log, nullptr, nullptr, nullptr, nullptr), 5);
  // A new key gives the old handle back before it evaluates.
  void* h2 = Dwqb_Acquire_Hook_Handle(k2);
  ASSERT_EQ(log.freed.size(), 1u);
  EXPECT_EQ(log.freed[0], reinterpret_cast<std::intptr_t>(h));
  EXPECT_EQ(log.evaluated, 2);
  EXPECT_NE(h2, h);
  // Clearing the model drops the handle.
  Dwqb_Clear_Model();
  ASSERT_EQ(log.freed.size(), 2u);
  EXPECT_EQ(log.freed[1], reinterpret_cast<std::intptr_t>(h2));
  EXPECT_EQ(Dwqb_Current_Hook_Handle(), nullptr);
  // The previous table comes back by address, not as a copy, so a registered struct has to outlive
  // its registration.
  EXPECT_EQ(Dwqb_Set_Hook_Ops(nullptr), &ops);
}

TEST_F(DwqbHooks, FailedKeyIsNotTriedAgain) {
  Log log;
  const DwqbHookOps ops = {[](const double*, void* user) -> void* {
                             ++static_cast<Log*>(user)->evaluated;
                             return nullptr;
                           },
                           nullptr, nullptr, &log};
  Dwqb_Set_Hook_Ops(&ops);
  const double k[1] = {7.0};
  EXPECT_EQ(Dwqb_Acquire_Hook_Handle(k), nullptr);
  // The same key is already marked as failed, so null comes back without a second evaluation and
  // the counter stays at 1.
  EXPECT_EQ(Dwqb_Acquire_Hook_Handle(k), nullptr);
  EXPECT_EQ(log.evaluated, 1);
  EXPECT_EQ(Dwqb_Call_Hook(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);  // no call slot
}

TEST_F(DwqbHooks, LineModelAsksForNoHandle) {
  Log log;
  const DwqbHookOps ops = {Evaluate, Call, Free, &log};
  Dwqb_Set_Hook_Ops(&ops);
  g_dwqb_section.options = 0;
  const double k[1] = {9.0};
  EXPECT_EQ(Dwqb_Acquire_Hook_Handle(k), nullptr);
  EXPECT_EQ(log.evaluated, 0);
  g_dwqb_plastic_enabled = 1;  // the run-wide switch enables it as well
  // The refused request above did not mark 9.0 as failed, so the same key is evaluated now.
  EXPECT_NE(Dwqb_Acquire_Hook_Handle(k), nullptr);
  g_dwqb_plastic_enabled = 0;
  EXPECT_EQ(Dwqb_Current_Hook_Handle(), nullptr);
  Dwqb_Clear_Model();
}

}  // namespace
