#pragma once

#include <cstddef>

namespace dicehaven {

// What this thread has asked of operator new so far, in a program that links allocations.cpp.
struct Allocations {
  size_t count = 0;
  size_t bytes = 0;

  static Allocations SoFar();
};

}  // namespace dicehaven
