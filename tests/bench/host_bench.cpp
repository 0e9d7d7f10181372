// What the machine under the bench costs for the one thing that a match frame waits on most: a load that its caches
// do not hold. Each row is a load along a chain that visits every cache line of a block of that size in a random
// order, so that no load can be guessed or begun before the one before it ends.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace dicehaven {
namespace {

constexpr std::size_t kLine = 64;

struct alignas(kLine) Link {
  std::size_t next;
};

void LoadAtRandom(benchmark::State& state) {
  const std::size_t links = static_cast<std::size_t>(state.range(0)) * 1024 * 1024 / kLine;
  std::vector<std::size_t> order(links);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin() + 1, order.end(), std::mt19937_64(1));
  std::vector<Link> chain(links);
  for (std::size_t i = 0; i < links; ++i) chain[order[i]].next = order[(i + 1) % links];

  std::size_t at = 0;
  // Once round first, so that each row counts the loads of a warm chain alone.
  for (std::size_t i = 0; i < links; ++i) at = chain[at].next;
  for (auto _ : state) {
    at = chain[at].next;
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(LoadAtRandom)->ArgName("MB")->Arg(1)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
}  // namespace dicehaven
