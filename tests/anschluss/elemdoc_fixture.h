#pragma once
// An element document owned by a test: released and freed when it goes.

#include <memory>

#include "anschluss/elemdoc.h"

struct ElemdocRelease {
  void operator()(ElementDocument* d) const {
    Elemdoc_Release(d);
    delete d;
  }
};
using ElemdocPtr = std::unique_ptr<ElementDocument, ElemdocRelease>;
