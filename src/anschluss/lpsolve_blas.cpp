// lp_solve's make_lp asks the dynamic linker for an external BLAS,
// "libmyBLAS.so", every time it builds a programme, and falls back to its
// own routines when none is found. The search walks the cache and four
// folders with a failed open each, which cost a combination through the
// M-N-V programme more than its solve. The joint's results are checked with
// lp_solve's own routines; a library of that name found on a user's search
// path would change their arithmetic, and one without all of them crashes
// the solve. The look-up is answered as on a machine without one. The
// programs link with --wrap=dlopen, so every other library opens as before.

#include <dlfcn.h>

#include <cstring>

extern "C" {

void* __real_dlopen(const char* file, int mode);

void* __wrap_dlopen(const char* file, int mode) {
  if (file && std::strcmp(file, "libmyBLAS.so") == 0) return nullptr;
  return __real_dlopen(file, mode);
}

}  // extern "C"
