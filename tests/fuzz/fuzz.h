#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// What a fuzz target defines: where an input goes, and a few well-formed inputs to start from.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace dicehaven::fuzz {

std::vector<std::string> Seeds();

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// What must hold for every input.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "Does not hold: %s\n", what);
  std::abort();
}

}  // namespace dicehaven::fuzz
