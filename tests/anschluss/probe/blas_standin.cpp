// A library under the name lp_solve looks for as its external BLAS, with
// none of its routines: loaded, it says so in the environment.

#include <cstdlib>

namespace {

__attribute__((constructor)) void Tell_Loaded() { setenv("JC_BLAS_STANDIN_LOADED", "1", 1); }

}  // namespace
