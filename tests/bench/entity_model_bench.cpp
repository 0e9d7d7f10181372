/*
 * Times steps of the entity model and reports, beside the time, how many allocations and bytes a
 * step costs on average. Measure does the counting, and each benchmark builds its contexts outside
 * the step, so that setting up stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "ecs/ecs.h"

namespace dicehaven {
namespace {

// Times `step`, and reports what it allocates once it has warmed up.
void Measure(benchmark::State& state, const auto& step) {
  // Four rounds go uncounted, so that storage that grows on first use is not charged to the steps.
  for (int i = 0; i < 4; ++i) step();
  const Allocations before = Allocations::SoFar();
  for (auto _ : state) step();
  const Allocations after = Allocations::SoFar();
  // kAvgIterations divides the difference by the iterations: 3000 allocations in 1000 steps show
  // as 3.
  state.counters["allocations"] = {static_cast<double>(after.count - before.count), benchmark::Counter::kAvgIterations};
  state.counters["bytes"] = {static_cast<double>(after.bytes - before.bytes), benchmark::Counter::kAvgIterations};
}

void IdleEventsAndCleanup(benchmark::State& state) {
  Contexts contexts;
  Feature root;
  root.Add<GameEventSystems>(contexts);
  root.Add<CoreEventSystems>(contexts);
  root.Add<GameCleanupSystems>(contexts);
  root.Add<CoreCleanupSystems>(contexts);
  Measure(state, [&] {
    root.RunFrame();
    root.Cleanup();
  });
}
BENCHMARK(IdleEventsAndCleanup);

void ReplaceAComponent(benchmark::State& state) {
  Contexts contexts;
  GameEventSystems events(contexts);
  GameEntity& entity = contexts.game.CreateEntity();
  Measure(state, [&] { entity.ReplaceDecreasingTimer(1); });
}
BENCHMARK(ReplaceAComponent);

void EntityWithTwoComponents(benchmark::State& state) {
  Contexts contexts;
  Measure(state, [&] {
    GameEntity& entity = contexts.game.CreateEntity();
    entity.AddId(1);
    entity.AddPositionX(2);
    entity.Destroy();
    contexts.game.Sweep();
  });
}
BENCHMARK(EntityWithTwoComponents);

}  // namespace
}  // namespace dicehaven
