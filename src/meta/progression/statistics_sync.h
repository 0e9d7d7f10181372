#pragma once

#include "ecs/ecs.h"

// The player's counters and the backend's statistics, kept in step. Every read is merged and answered with an upload;
// every change of a watched counter is uploaded. A failed upload is not repeated, since the next carries the totals.
namespace dicehaven {

// Puts the statistics of a PlayFab login, or of a refresh, on the PlayFab entity.
class PlayfabStatisticsFeature final : public Feature {
 public:
  explicit PlayfabStatisticsFeature(Contexts& contexts);
};

class StatisticsUploadFeature final : public Feature {
 public:
  explicit StatisticsUploadFeature(Contexts& contexts);
};

// Merges each list that reaches the backend entity. For most counters the larger value wins; a new "ForceStats" number
// makes the backend win everywhere, once on each device.
class RecieveStatisticsFromBackendSystem final : public CoreReactiveSystem {
 public:
  explicit RecieveStatisticsFromBackendSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RecieveStatistics)) {}

 private:
  void Execute(CoreEntity& backend) override;
};

}  // namespace dicehaven
