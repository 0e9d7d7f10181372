#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// The numbers of experience and level; ProgressionServices.qml sets them.
class ExperienceService final : public Service<ExperienceService> {
 public:
  // The experience that a level holds; one point more is the next level.
  int CapOf(int level) const;
  // `pip_lead` is how many pips fewer than the rival the player had left. Even a loss is worth a point.
  int PointsForMatch(bool online, bool won, int pip_lead) const;

  const std::vector<int> LevelsCap = Field("levelsCap");
  const int ChangeXpPerOnlineWin = Field("changeXpPerOnlineWin");
  const int ChangeXpPerOnlineLose = Field("changeXpPerOnlineLose");
  const int ChangeXpPerOfflineWin = Field("changeXpPerOfflineWin");
  const int ChangeXpPerOfflineLose = Field("changeXpPerOfflineLose");
  const float XpBouncePercentPerRemainingMove = Field("xpBouncePercentPerRemainingMove");
};

// Keeps `Experience`, the points within the present level, and the `Level` on its entity. To grant some, put
// `ExperienceUpdater` on a new entity.
class ExperienceFeature final : public Feature {
 public:
  explicit ExperienceFeature(Contexts& contexts);
};

}  // namespace dicehaven
