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

// The battle pass's entity while a pass runs; none before.
CoreEntity* RunningBattlePass(CoreContext& core = Core());

// The points a finished match earns, by its table and how it ended for the local player.
int BattlePassPointsForMatch(bool online, TableValues::SubGameMode mode, bool won, WinType type);

}  // namespace dicehaven
