#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

// How the computer decides a turn. When its dice stop, its thread is given the position and the roll, and scores every
// way to play it; after a moment's thought a frame takes the best as its plan, `BestMove`. See docs/bot.md.
namespace dicehaven {

struct BotFeature final : Feature {
  explicit BotFeature(Contexts& contexts);
};

// The seconds that the computer takes over things.
class BotMoveTimerService final : public Service<BotMoveTimerService> {
 public:
  // Its first click comes 0.6 s after the dice stop, and is a random one if it is still thinking.
  float Test_BotTimer_Move = Field("thinkSeconds");
  // From its turn to its roll.
  float Test_BotTimer_Dice = Field("rollSeconds");
  // From one of its clicks to the next in an online match, where it passes for a person: drawn between the two.
  float MinTimeForNextOnlineMove = Field("minTimeForNextOnlineMove");
  float MaxTimeForNextOnlineMove = Field("maxTimeForNextOnlineMove");
  const float MinTimeForTakeOrDropDoubleStack = Field("minTimeForTakeOrDropDoubleStack");
  const float MaxTimeForTakeOrDropDoubleStack = Field("maxTimeForTakeOrDropDoubleStack");
};

}  // namespace dicehaven
