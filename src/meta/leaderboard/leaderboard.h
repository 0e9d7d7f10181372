#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The statistic that a page ranks.
std::string StatisticOf(LeaderboardBrowsingPage page);
// Counted from 1, whichever way the current backend counts.
int PlaceOf(const PlayerLeaderboardEntry& entry);
// Null when the player is not in the list.
const PlayerLeaderboardEntry* FindOwnEntry(const std::vector<PlayerLeaderboardEntry>& list);

// Answers `OnLeaderboardClicked` with `CurrentLeaderboardBrowsingPage`, and keeps `MyPositionOnServer`, the player's
// place by rating.
class PlayfabLeaderboardFeature final : public Feature {
 public:
  explicit PlayfabLeaderboardFeature(Contexts& contexts);
};

}  // namespace dicehaven
