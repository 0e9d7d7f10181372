#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

// How the computer decides a turn. When its dice have stopped and it has thought a moment, each way to play the roll
// becomes a candidate entity; all are scored in that frame, and the best gets `BestMove`. See docs/bot.md.
namespace dicehaven {

// Finds the candidates, and chooses while the sides are in contact.
struct BotFeature final : Feature {
  explicit BotFeature(Contexts& contexts);
};

// Chooses in a race. It runs after BotFeature.
struct BotRaceFeature final : Feature {
  explicit BotRaceFeature(Contexts& contexts);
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
