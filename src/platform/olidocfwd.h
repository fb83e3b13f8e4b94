#pragma once
// The printout stream type alone, for headers that only pass a document on;
// the layout calls on it are platform/kvrogrft.h.

#include <cstdio>

using OliDoc = FILE;
