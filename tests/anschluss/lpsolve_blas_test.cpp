// lp_solve keeps to its own BLAS routines: a library under the external
// BLAS's name in the test program's own library folder (its run path) is
// never opened, and other libraries still are.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <lpsolve/lp_lib.h>

#include <cstdlib>

namespace {

TEST(LpsolveBlas, ALibraryUnderTheExternalBlasNameIsNotOpened) {
  unsetenv("JC_BLAS_STANDIN_LOADED");
  // x + y ≤ 4, x ≤ 3, max 2x + y: x = 3, y = 1, 7.
  lprec* lp = make_lp(0, 2);
  ASSERT_NE(lp, nullptr);
  set_verbose(lp, NEUTRAL);
  double both[] = {0.0, 1.0, 1.0};
  double first[] = {0.0, 1.0, 0.0};
  double objective[] = {0.0, 2.0, 1.0};
  ASSERT_TRUE(add_constraint(lp, both, LE, 4.0));
  ASSERT_TRUE(add_constraint(lp, first, LE, 3.0));
  ASSERT_TRUE(set_obj_fn(lp, objective));
  set_maxim(lp);
  ASSERT_EQ(solve(lp), OPTIMAL);
  EXPECT_DOUBLE_EQ(get_objective(lp), 7.0);
  delete_lp(lp);
  EXPECT_EQ(std::getenv("JC_BLAS_STANDIN_LOADED"), nullptr) << "lp_solve opened the library under the BLAS name";

  void* m = dlopen("libm.so.6", RTLD_NOW);
  EXPECT_NE(m, nullptr) << dlerror();
  if (m) dlclose(m);
}

}  // namespace
