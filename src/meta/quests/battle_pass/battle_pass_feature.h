#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The battle pass: made from the calendar's season, it takes points from every match and from whatever asks with
// `BpIncreaseProgress`, turns them into levels, keeps its rewards claimable and its record on the device. It runs
// after the match, so it hears a result in the frame it is known. The pass's quests are handed in, to run last among
// its systems of the season's record.
class BattlePassFeature final : public Feature {
 public:
  explicit BattlePassFeature(Contexts& contexts, const SystemMaker& quests = {});
};

// The claims of the pass's rewards. A claim pays and records itself in one frame, so that a game that ends in between
// has done both or neither: this runs before the features that keep what the rewards pay (boxes, items, coins,
// vouchers, tickets), which store it in the frame it is paid.
class BattlePassClaimsFeature final : public Feature {
 public:
  explicit BattlePassClaimsFeature(Contexts& contexts);
};

// The battle pass's entity while a pass runs; none before.
CoreEntity* RunningBattlePass(CoreContext& core = Core());

// The points a finished match earns, by its table and how it ended for the local player.
int BattlePassPointsForMatch(bool online, TableValues::SubGameMode mode, bool won, WinType type);

}  // namespace dicehaven
