#include "base/random.h"

#include <bit>
#include <random>

#include "base/per_run.h"

namespace dicehaven {

RandomSource::RandomSource() {
  std::random_device entropy;
  for (uint64_t& word : state_) word = uint64_t{entropy()} << 32 | entropy();
}

void RandomSource::Seed(uint64_t seed) {
  // SplitMix64 spreads even a small seed over the whole state.
  for (uint64_t& word : state_) {
    word = seed += 0x9E3779B97F4A7C15;
    word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
    word = (word ^ word >> 27) * 0x94D049BB133111EB;
    word ^= word >> 31;
  }
}

uint64_t RandomSource::Next() {
  auto& [a, b, c, d] = state_;
  const uint64_t result = std::rotl(b * 5, 7) * 9;
  const uint64_t shifted = b << 17;
  c ^= a;
  d ^= b;
  b ^= c;
  a ^= d;
  c ^= shifted;
  d = std::rotl(d, 45);
  return result;
}

int RandomSource::Range(int low, int high) {
  if (high <= low) return low;
  // The span has at most 32 bits and the draw 64, which leaves the remainder's bias below one in four billion.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomSource::Range(float low, float high) {
  return low + (high - low) * static_cast<float>(Next() >> 40) * 0x1p-24f;
}

RandomSource& Random() { return PerRun<RandomSource>(); }

}  // namespace dicehaven
