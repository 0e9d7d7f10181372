#include "base/log.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/match_room.h"
#include "rules/shots.h"

namespace dicehaven {
namespace {

// A board applied writes the counts of the pointers whose piles changed, and any of them changes the danger of every
// blot, so all of them are looked at again. One count of the 36 rolls serves every case, where each had a system of
// its own:
//
//   seat   rivals on the bar   system
//   1      none                DangerPercentageOfLoneCheckerSystem
//   2      none                DangerPercentageOfLoneCheckerP2System
//   1, 2   one                 DangerPercentageOfLoneCheckerWithOneEnemyDeadCheckerSystem
//   1      one, from the bar   DangerPercentageOfLoneCheckerWithOneEnemyDeadCheckerPointer25System
//   2      one, from the bar   DangerPercentageOfLoneCheckerWithOneEnemyDeadCheckerPointer0System
//   1      two or more         DangerPercentageOfLoneCheckerWithTwoEnemyDeadCheckerSystem
//   2      two or more         DangerPercentageOfLoneCheckerWithTwoEnemyDeadCheckerP2System
//   1      two, from the bar   DangerPercentageOfLoneCheckerWithTwoEnemyDeadCheckerPointer25System
//   2      two, from the bar   DangerPercentageOfLoneCheckerWithTwoEnemyDeadCheckerPointer0System
// Each roll that hits, as a cell of the six by six grid of the two dice, marked by how many rivals wait on the bar.
void LogShot(int rivals_on_bar, int row, int column) {
  if (rivals_on_bar == 0) return Log::Info("#Test#{},{}=1", row, column);
  if (rivals_on_bar == 1) return Log::Info("#Test1#{},{}=1", row, column);
  Log::Info("#Test2#{},{}=1", row, column);
}

class DangerPercentageOfLoneCheckerSystem final : public GameReactiveSystem {
 public:
  explicit DangerPercentageOfLoneCheckerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::NumberOfCheckers)) {}

 private:
  bool Filter(const GameEntity& pointer) const override { return pointer.isPointer(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    const Board& board = BackgammonSerivce::instance->board;
    const std::optional<Seat> seat = OwnSeat();
    for (GameEntity& pointer : game.GetGroup(GameMatcher::Pointer)) {
      const Place place = pointer.id().id;
      if (seat && !core.hasSpectatingGame() && IsBlot(board, place, *seat)) {
        const auto log_shot = [&](int first, int second) {
          LogShot(CheckersOnBar(board, Rival(*seat)), first - 1, second - 1);
        };
        const int shots =
            Log::IsEnabled() ? CountShots(board, *seat, place, log_shot) : CountShots(board, *seat, place);

        pointer.ReplaceDangerPercentageOfLoneChecker(static_cast<float>(shots));
      } else if (pointer.hasDangerPercentageOfLoneChecker()) {
        pointer.RemoveDangerPercentageOfLoneChecker();
      }
    }
  }
};

class RemoveAllDangerPercentageOfLoneCheckerWhenWinnerSystem final : public GameReactiveSystem {
 public:
  explicit RemoveAllDangerPercentageOfLoneCheckerWhenWinnerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    for (GameEntity& pointer : game.GetGroup(GameMatcher::DangerPercentageOfLoneChecker)) {
      pointer.RemoveDangerPercentageOfLoneChecker();
    }
  }
};

}  // namespace

DangerPercentageOfLoneCheckerFeature::DangerPercentageOfLoneCheckerFeature(Contexts& contexts)
    : Feature("DangerPercentageOfLoneCheckerFeature") {
  Add<DangerPercentageOfLoneCheckerSystem>(contexts);
  Add<RemoveAllDangerPercentageOfLoneCheckerWhenWinnerSystem>(contexts);
}

}  // namespace dicehaven
