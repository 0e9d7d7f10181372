#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Sends the DorrikAnalyticEvent of a coin change. It runs just before the coins, which destroy that entity.
class DorrikSharedFeature final : public Feature {
 public:
  explicit DorrikSharedFeature(Contexts& contexts);
};

// Derives events from the end of a match and from the choice of a collection item.
class AnalyticsFeature final : public Feature {
 public:
  explicit AnalyticsFeature(Contexts& contexts);
};

// Sends the typed requests SendNewAnalyticEvent and SendNewAnalyticMultipleParamEvent.
class NewAnalyticsFeature final : public Feature {
 public:
  explicit NewAnalyticsFeature(Contexts& contexts);
};

}  // namespace dicehaven
