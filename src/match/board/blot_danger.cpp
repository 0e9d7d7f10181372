#include "base/log.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/match_room.h"
#include "rules/shots.h"

namespace dicehaven {
namespace {

// The farthest that a rival's checker stands behind a blot.
constexpr int kFarthestHitter = 24;

// A board applied writes the counts of the pointers whose piles changed, and any of them changes the danger of every
// blot, so all of them are looked at again. Beside the count it keeps what the count is made of: the board as the
// player sees it (`PointerState`: -n for n of the own checkers on a place, +n for the rival's), the rival's places
// behind each own blot (`EnemyDistance`), and, while the rival has checkers on the bar, the rolls that hit it
// (`DangerPercentageOfLoneCheckerArray`). One count of the 36 rolls serves every case, where each had a system of its
// own:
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
    const bool counts = seat && !core.hasSpectatingGame();
    if (counts) game.ReplacePointerState(SeenBy(board, *seat));
    for (GameEntity& pointer : game.GetGroup(GameMatcher::Pointer)) {
      const Place place = pointer.id().id;
      if (counts && IsBlot(board, place, *seat)) {
        pointer.ReplaceEnemyDistance(RivalsBehind(board, *seat, place));
        const HittingRolls rolls = FindHittingRolls(board, *seat, place);
        if (CheckersOnBar(board, Rival(*seat)) > 0) pointer.ReplaceDangerPercentageOfLoneCheckerArray(Rows(rolls));
        const auto log_shot = [&](int first, int second) {
          LogShot(CheckersOnBar(board, Rival(*seat)), first - 1, second - 1);
        };
        const int shots = Log::IsEnabled() ? CountShots(rolls, log_shot) : CountShots(rolls);
        pointer.ReplaceDangerPercentageOfLoneChecker(static_cast<float>(shots));
        continue;
      }
      if (pointer.hasDangerPercentageOfLoneChecker()) pointer.RemoveDangerPercentageOfLoneChecker();
      if (counts && pointer.hasEnemyDistance()) pointer.RemoveEnemyDistance();
    }
  }

  // By the ids of the places from 0 to 25, the trays left out.
  static std::vector<int> SeenBy(const Board& board, Seat seat) {
    std::vector<int> state;
    for (Place place = BarOf(Seat::One); place <= BarOf(Seat::Two); ++place) {
      state.push_back(board.Count(place, Rival(seat)) - board.Count(place, seat));
    }
    return state;
  }
  // Index k is true when the place k pips behind the blot, whence the rival comes, holds the rival's checkers.
  static std::vector<bool> RivalsBehind(const Board& board, Seat seat, Place blot) {
    std::vector<bool> behind(kFarthestHitter + 1, false);
    for (int pips = 1; pips <= kFarthestHitter; ++pips) {
      const Place place = Ahead(seat, blot, pips);
      if (place < BarOf(Seat::One) || place > BarOf(Seat::Two)) break;
      behind[pips] = board.Count(place, Rival(seat)) > 0;
    }
    return behind;
  }
  static std::vector<std::vector<int>> Rows(const HittingRolls& rolls) {
    std::vector<std::vector<int>> rows;
    for (const auto& row : rolls) rows.emplace_back(row.begin(), row.end());
    return rows;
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
