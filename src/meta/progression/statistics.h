#pragma once

#include <span>

#include "ecs/ecs.h"

namespace dicehaven {

// One lifetime count, a component of `core.statisticEntity()`.
struct MatchCounter {
  // Its name among the backend's statistics.
  const char* statistic;
  const char* stored_key;
  int (*get)(const CoreEntity& statistics);
  void (*set)(CoreEntity& statistics, int count);
};

// The six counters of offline matches, then the six of online ones. Each six are: played, won, won by gammon, won by
// backgammon, lost by gammon, lost by backgammon.
std::span<const MatchCounter> MatchCounters();

// Keeps these counters and the two online streaks from the first frame on, and stores them whoever changes them.
class StatisticFeature final : public Feature {
 public:
  explicit StatisticFeature(Contexts& contexts);
};

}  // namespace dicehaven
