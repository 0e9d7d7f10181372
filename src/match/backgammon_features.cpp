#include "match/backgammon_features.h"

#include "match/board/board_features.h"
#include "match/bot/bot_feature.h"
#include "match/flow/flow_features.h"
#include "match/flow/undo.h"

namespace dicehaven {

// What one of these changes wakes those after it in the same frame, and those before it in the next.
BackgammonFeatures::BackgammonFeatures(Contexts& contexts, const SystemMaker& matchmaking)
    : Feature("BackgammonFeatures") {
  // Who plays, whose turn it is, and in which room.
  Add<BackgammonMetaGameFeature>(contexts);
  Add<BackgammonPlayersFeature>(contexts);
  Add<BackgammonPlayerTimerFeature>(contexts);
  Add(matchmaking(contexts));

  // The board.
  Add<BackgammonPointersFeature>(contexts);
  Add<BackgammonCheckersFeature>(contexts);
  Add<BackgammonDiceFeature>(contexts);
  Add<BackgammonCheckerLightsFeature>(contexts);

  // What follows from a move.
  Add<BackgammonUndoFeature>(contexts);
  Add<BackgammonTurnFeature>(contexts);
  Add<BackgammonBotFeature>(contexts);
  Add<BackgammonScoringFeature>(contexts);
  Add<BackgammonResetFeature>(contexts);
  Add<GameInProgressMiniFeature>(contexts);
}

}  // namespace dicehaven
