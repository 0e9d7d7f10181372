#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace dicehaven {

// A small, fast generator (xoshiro256**) whose draws are the same on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) { Seed(seed); }
  // Seeded from the system's entropy.
  RandomSource();

  void Seed(uint64_t seed);
  uint64_t Next();

  // From `low` up to but not including `high`; `low` when that range is empty.
  int Range(int low, int high);
  float Range(float low, float high);

  // An element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }
  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::array<uint64_t, 4> state_;
};

// The game's one source of chance.
RandomSource& Random();

}  // namespace dicehaven
