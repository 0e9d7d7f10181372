/*
 * Replaces the program's global operator new with one that counts for each thread apart, so no
 * lock is needed.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local dicehaven::Allocations g_allocations;
}

dicehaven::Allocations dicehaven::Allocations::SoFar() { return g_allocations; }

void* operator new(size_t size) {
  ++g_allocations.count;
  g_allocations.bytes += size;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

// Memory from malloc must go back through free, so these replacements belong with the one above.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
