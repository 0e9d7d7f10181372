#include <array>
#include <optional>
#include <string>
#include <utility>

#include "app/game_controller.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "kit/audio/audio_service.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/board/checker_view.h"
#include "match/board/pointers.h"
#include "match/match_room.h"
#include "protocol/op_codes.h"
#include "rules/moves.h"
#include "rules/result.h"

namespace dicehaven {
namespace {

// Lets a roll or a move be seen before the next marks, or the next automatic move, follow it.
constexpr float kPauseSeconds = 0.1f;

BackgammonSerivce& Match() { return *BackgammonSerivce::instance; }

bool PassesTheTrayWithEveryDie(Seat seat, Place from, const Roll& roll) {
  for (int id = 1; id <= kDiceCount; ++id) {
    if (roll.CanPlay(id) && roll[id].number <= PipsToGo(seat, from)) return false;
  }
  return true;
}

bool IsAnyDieRolling() { return !Game().GetGroup(GameMatcher::Rolling).IsEmpty(); }

// Whether it had to move.
bool PutInPlace(GameEntity& checker, const CheckerRecord& record) {
  if (checker.positionX().Pos == record.place && checker.positionY().Pos == record.stack_index) return false;
  checker.ReplacePositionX(record.place);
  checker.ReplacePositionY(record.stack_index);
  return true;
}

// The last board text that this client wrote or read, with its board. After a move the room echoes the text that the
// move wrote, which is taken over as it was, not read again. A text always reads as the same board, so one kept from
// an earlier match does no harm.
struct KeptBoard {
  std::string text;
  std::optional<Board> board;
};
KeptBoard& Kept() {
  static KeptBoard kept;
  return kept;
}

std::string Keep(const Board& board) {
  Kept() = {board.ToString(), board};
  return Kept().text;
}

std::optional<Board> Read(const std::string& text) {
  KeptBoard& kept = Kept();
  if (kept.board && text == kept.text) return kept.board;
  std::optional<Board> board = Board::Parse(text);
  if (board) kept = {text, board};
  return board;
}

// One knock for each checker, but setting up a whole board is no louder than a hit.
void PlayMoveSounds(int checkers_moved) {
  for (int i = 0; i < std::min(checkers_moved, 2); ++i)
    AudioService::instance->PlayRandomSoundFromList(Clips::CheckerMove);
}

class AutoClickSingleHighlightedCheckerWithSettingsAutoMoveSystem final : public GameReactiveSystem {
 public:
  explicit AutoClickSingleHighlightedCheckerWithSettingsAutoMoveSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Highlighted)) {}

 private:
  bool Filter(const GameEntity& checker) const override {
    return checker.isChecker() && checker.isHighlighted() && core.isPlusSettingAutoMoveWithOneMoveOption() &&
           !game.isHasPressedUndoThisTurn();
  }
  void ExecuteBatch(Batch<GameEntity>) override {
    GameController::instance->DoActionWithDelay(kPauseSeconds, [this] {
      const auto lit = game.GetGroup(GameMatcher::Checker).Where([](const GameEntity& e) { return e.isHighlighted(); });
      if (lit.size() != 1 || !IsOwnTurn()) return;
      // Like the computer's click, it moves at once whatever the player's setting for taps is.
      lit.front()->isClicked(true);
      lit.front()->isBotClicked(true);
    });
  }
};

class CreateCheckersSystem final : public InitializeSystem {
 public:
  using InitializeSystem::InitializeSystem;

  void Initialize() override {
    for (const CheckerRecord& record : Match().board.checkers()) {
      GameEntity& checker = game.CreateEntity();
      checker.isChecker(true);
      checker.AddId(record.id);
      checker.AddOwnerId(SeatId(record.owner));
      checker.AddColor(record.owner == Seat::One ? CheckerColor::White : CheckerColor::Black);
      checker.AddPositionX(record.place);
      checker.AddPositionY(record.stack_index);
      CheckerView::Of(checker).Link(checker);
    }
  }
};

class EditCheckersWithBoardDataSystem final : public GameReactiveSystem {
 public:
  explicit EditCheckersWithBoardDataSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnRoomPropertiesUpdate)) {}

 private:
  bool Filter(const GameEntity& update) const override { return update.hasOnQnRoomPropertiesUpdate(); }
  void Execute(GameEntity& update) override { ApplyBoard(update.onQnRoomPropertiesUpdate().propertiesThatChanged); }
};

// The move engine. A click on a checker either selects it or writes a move to the room.
class ProcessOnCheckersClickedAKAMainLogicSystem final : public GameReactiveSystem {
 public:
  explicit ProcessOnCheckersClickedAKAMainLogicSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Clicked)) {}

 private:
  bool Filter(const GameEntity& checker) const override { return checker.isClicked() && checker.isChecker(); }

  // A second click of the same frame would act on a position that the first has already changed.
  void ExecuteBatch(Batch<GameEntity> checkers) override {
    GameEntity& checker = checkers.front();
    if (DizozezaMirror::InRoom())
      Log::Warning("Checker data (before): {}", DizozezaMirror::RoomProperties().Get(RoomKeys::kBoardData));
    if (const char* refusal = Refusal(checker)) return Log::Info("{}", refusal);

    const Board& board = Match().board;
    const Roll& roll = Match().roll;
    const Seat seat = OwnerOf(checker);
    const Place from = checker.positionX().Pos;
    const bool is_selected = checker.isTargetCheckerOfHighlightedPointer();
    const bool moves_at_once = checker.isBotClicked() || (core.isSettingMoveWithBiggerDice() && !is_selected);

    const bool selects = !checker.hasGotClickedFromPointer() && !moves_at_once && !is_selected;
    if (checker.isBeginDrag() || selects) return SelectTopChecker(seat, from);
    Log::Warning("goes into single tap");
    if (checker.hasGotClickedFromPointer()) {
      Log::Warning("goes into single tap 1");
      Steps steps = StepsTo(board, seat, from, checker.gotClickedFromPointer().PointerId, roll);
      // The computer's plan may have gone another way; it still moves, as a tap would.
      if (steps.empty() && checker.isBotClicked()) steps = StepWithHighestDie(board, seat, from, roll);
      WriteMove(from, steps);
    } else if (moves_at_once) {
      Log::Warning("goes into single tap 2");
      WriteMove(from, AutomaticMove(board, seat, from, roll));
    } else {
      Log::Warning("goes into single tap 1");
      DropSelection();
    }
  }

  // The step with the highest die that the checker can use, and the log of how it was found.
  static Steps AutomaticMove(const Board& board, Seat seat, Place from, const Roll& roll) {
    if (IsTray(from)) {
      Log::Warning("goes into single tap 4.7");
      return {};
    }
    Log::Warning("goes into single tap 3");
    if (seat == Seat::Two) Log::Warning("goes into single tap 4");
    Steps steps = StepWithHighestDie(board, seat, from, roll);
    if (IsHome(board, seat)) {
      if (!steps.empty()) {
        Log::Warning("goes into single tap 4.6");
      } else if (PassesTheTrayWithEveryDie(seat, from, roll)) {
        // Even the lowest die passes the tray, and a checker farther back must be borne off first.
        Log::Write(LogLevel::Warning, seat == Seat::One ? "goes into single tap 4.5" : "goes into single tap 4.4");
      }
    } else if (!steps.empty()) {
      const Place to = steps.front().dest;
      if (board.Count(to, seat) > 0) {
        Log::Warning("goes into single tap 4.1");
      } else if (IsBlot(board, to, Rival(seat))) {
        Log::Warning("goes into single tap 4.2");
      } else {
        Log::Warning("goes into single tap 4.3");
      }
    }
    return steps;
  }

  // Why the click must be ignored; null when it counts.
  const char* Refusal(const GameEntity& checker) const {
    const Seat owner = OwnerOf(checker);
    if (!DizozezaMirror::RoomProperties().Has(RoomKeys::kTurn) || !SeatOnTurn())
      return "A click outside a turn is ignored";
    if (!checker.isBotClicked() && !IsOwnTurn()) return "Not Our Turn";
    if (owner != SeatOnTurn()) return "Not Our checker";
    if (CheckersOnBar(Match().board, owner) > 0 && checker.positionX().Pos != BarOf(owner)) {
      return "you should enter dead checker first";
    }
    if (IsAnyDieRolling()) return "A click while the dice roll is ignored";
    if (IsOwnTurn() && Match().ClickProhibitor.IsActive()) return "A click before the room has answered is ignored";
    return nullptr;
  }

  void SelectTopChecker(Seat seat, Place from) {
    if (!Match().roll.IsMade() || Match().roll.IsPlayedOut()) return;
    AudioService::instance->PlaySound(Clips::Checker_Select);
    Log::Warning("goes into double tap");
    const std::vector<Place> destinations = Destinations(Match().board, seat, from, Match().roll);
    if (destinations.empty()) return;
    if (Log::IsEnabled())
      for (const Place to : destinations) LogOffer(Match().board, seat, from, to, Match().roll);
    Select(*Match().GetTopChecker(from), destinations);
  }

  // Each place that an offer lights, with the number of the rule that offers it: 1 for a die before the seat is home,
  // 2 or 3 for the point passed with two dice (by the higher die, or the lower), 4 for where they end, 5 to 7 and 8 to
  // 11 for the steps of three or four equal dice, and at home 12 for a point, 13 for the tray by the exact die and 14
  // for the tray by a larger one. What the bar of the first seat offers has no line.
  static void LogOffer(const Board& board, Seat seat, Place from, Place to, const Roll& roll) {
    if (seat == Seat::One && IsBar(from)) return;
    const Steps steps = StepsTo(board, seat, from, to, roll);
    int dice_left = 0;
    for (int id = 1; id <= kDiceCount; ++id) dice_left += roll.CanPlay(id);
    for (size_t i = 0; i < steps.size(); ++i) {
      int rule = 0;
      if (steps.size() == 1) {
        const bool exact = roll[steps[0].diceId].number == PipsToGo(seat, from);
        rule = IsTray(to) ? (exact ? 13 : 14) : (IsHome(board, seat) ? 12 : 1);
      } else if (dice_left == 2) {
        const bool by_higher = roll[steps[0].diceId].number >= roll[steps[1].diceId].number;
        rule = i + 1 == steps.size() ? 4 : (by_higher ? 2 : 3);
      } else {
        rule = (dice_left == 3 ? 5 : 8) + static_cast<int>(i);
      }
      Log::Warning("pointerInTheDestination.isHighlighted {}, {}", rule, steps[i].dest);
    }
  }

  // Each step is logged with the board before it and the checker's record before and after.
  void WriteMove(Place from, const Steps& steps) {
    if (steps.empty()) return;
    PropertyTable changes;
    std::vector<int> dice_used;
    Board after = Match().board;
    for (const TempoMoveOpt& step : steps) {
      Log::Warning("goes into single tap 5");
      if (Log::IsEnabled())
        for (const CheckerRecord& record : after.checkers()) Log::Info("{}", ToString(record));
      const CheckerRecord before = *after.Top(from);
      after.Move(std::exchange(from, step.dest), step.dest);
      Log::Info("oldCheckerData: {}", ToString(before));
      Log::Info("newCheckerData: {}", ToString(*after.Top(step.dest)));
      changes.Set(RoomKeys::Dice(step.diceId), Die{.number = Match().roll[step.diceId].number}.ToString());
      dice_used.push_back(step.diceId);
    }
    changes.Set(RoomKeys::kBoardData, Keep(after));

    DropSelection();
    game.CreateEntity().AddCreateUndoOption(Match().board.ToString(), dice_used);
    DizozezaMirror::WriteRoomProperties(changes);
    if (IsOwnTurn()) Match().ClickProhibitor.SetActive(true);
  }
};

class SetCheckersPropertiesAsTheMasterPlayerWithGameStartSystem final : public GameReactiveSystem {
 public:
  explicit SetCheckersPropertiesAsTheMasterPlayerWithGameStartSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  bool Filter(const GameEntity& start) const override { return start.isStartGame() && IsRoomMaster(); }
  void ExecuteBatch(Batch<GameEntity>) override { WriteOpening(); }
};

// While bearing off, each die that lights a checker says how: past the tray (3 for the second seat, 4 for the first),
// to the tray exactly (5), to a point with at most one checker (6) or to one of its own (7).
void LogBearingOffLight(const GameEntity& checker, Seat seat, Place from, const Roll& roll) {
  for (int id = 1; id <= kDiceCount; ++id) {
    if (!roll.CanPlay(id)) continue;
    const std::optional<Place> to = Landing(Match().board, seat, from, roll[id].number);
    if (!to) continue;
    const int pips = PipsToGo(seat, from);
    int kind = 0;
    if (IsTray(*to)) {
      kind = roll[id].number > pips ? (seat == Seat::Two ? 3 : 4) : 5;
    } else {
      const int standing = Match().board.Count(*to, seat) + Match().board.Count(*to, Rival(seat));
      kind = standing < 2 ? 6 : 7;
    }
    Log::Info("{}Adding highlight to checker: {}, {}", kind, EnumName(checker.color().color), checker.id().id);
  }
}

class AddHighlightedToCheckersWithRefreshCheckerHighlightSystem final : public GameReactiveSystem {
 public:
  explicit AddHighlightedToCheckersWithRefreshCheckerHighlightSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::RefreshCheckerHighlights)) {}

 private:
  bool Filter(const GameEntity& request) const override { return request.isRefreshCheckerHighlights(); }
  void ExecuteBatch(Batch<GameEntity> requests) override {
    for (GameEntity& request : requests) request.Destroy();

    const Roll& roll = Match().roll;
    const std::optional<Seat> seat = SeatOnTurn();
    // A die left over from the winning move is not a turn without a move.
    if (!seat || !roll.IsMade() || roll.IsPlayedOut() || ResultOnBoard(Match().board)) return;
    // An undo is on its way, and its echo will ask again.
    if (IsOwnTurn() && Match().ClickProhibitor.IsActive()) return;

    const std::vector<Place> sources = Sources(Match().board, *seat, roll);
    // A rejoin can pass over the move that would have put the last turn's lights out. Lit points are a selection's
    // destinations, and an empty one has no owner.
    for (GameEntity& lit : game.GetGroup(GameMatcher::AllOf(GameMatcher::Highlighted, GameMatcher::Checker))) {
      if (OwnerOf(lit) != *seat) lit.isHighlighted(false);
    }
    for (const Place place : sources) {
      GameEntity& top = *Match().GetTopChecker(place);
      if (Log::IsEnabled() && IsHome(Match().board, *seat)) LogBearingOffLight(top, *seat, place, roll);
      top.isHighlighted(true);
    }
    if (sources.empty()) game.CreateEntity().isNoMoveAvailable(true);
  }
};

void RefreshHighlightsSoon() {
  GameController::instance->DoActionWithDelay(kPauseSeconds, [] {
    if (IsAnyDieRolling()) return;
    Game().CreateEntity().isRefreshCheckerHighlights(true);
    Log::Error("refresh highlight 1");
  });
}

class CreateRefreshCheckerHighlightWithAvailableToPlayRemovedSystem final : public GameReactiveSystem {
 public:
  explicit CreateRefreshCheckerHighlightWithAvailableToPlayRemovedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, AddedOrRemoved(GameMatcher::AvailableToPlay)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override { RefreshHighlightsSoon(); }
};

class CreateRefreshCheckerHighlightWithRollingRemovedSystem final : public GameReactiveSystem {
 public:
  explicit CreateRefreshCheckerHighlightWithRollingRemovedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Removed(GameMatcher::Rolling)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override { RefreshHighlightsSoon(); }
};

// A match that ends in the middle of a turn, by a time-out or a player who leaves, leaves no checker lit behind it.
class RemoveHighlightsWhenWinnerSystem final : public GameReactiveSystem {
 public:
  explicit RemoveHighlightsWhenWinnerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    DropSelection();
    for (GameEntity& lit : game.GetGroup(GameMatcher::Highlighted)) lit.isHighlighted(false);
  }
};

class AddColorToCheckerWithSettingColorSystem final : public GameReactiveSystem {
 public:
  explicit AddColorToCheckerWithSettingColorSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  bool Filter(const GameEntity& start) const override { return start.isStartGame(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    const bool plays_white = !core.hasSettingColor() || core.settingColor().color == CheckerColor::White;
    for (GameEntity& checker : game.GetGroup(GameMatcher::Checker)) {
      const bool is_own = OwnerOf(checker) == OwnSeat().value_or(Seat::One);
      checker.ReplaceColor(is_own == plays_white ? CheckerColor::White : CheckerColor::Black);
    }
  }
};

}  // namespace

void WriteOpening() {
  PropertyTable opening = {{RoomKeys::kBoardData, Match().GetRawCheckerString()}};
  if (!DizozezaMirror::RoomProperties().Has(RoomKeys::kPay)) opening.Set(RoomKeys::kPay, "");
  // A rematch in the same room must not begin with the last roll of the game before.
  if (DizozezaMirror::RoomProperties().Has(RoomKeys::Dice(1))) opening.Merge(DiceProperties(Roll()));
  opening.Set(RoomKeys::kGameState, std::string(RoundStateText(RoundState::Playing)));
  DizozezaMirror::WriteRoomProperties(opening);
}

void ApplyBoard(const PropertyTable& properties) {
  if (!properties.Has(RoomKeys::kBoardData)) return;
  const std::optional<Board> board = Read(properties.Get(RoomKeys::kBoardData));
  if (!board) return Log::Warning("A malformed board is ignored: {:.400}", properties.Get(RoomKeys::kBoardData));

  const Board before = std::exchange(Match().board, *board);
  if (IsOwnTurn()) Match().ClickProhibitor.SetActive(false);
  DropSelection();
  // Each checker by its owner and number, found in one pass instead of a search for each record.
  std::array<GameEntity*, 2 * kCheckersPerSeat> by_number{};
  const auto slot = [](Seat owner, int id) { return (SeatId(owner) - 1) * kCheckersPerSeat + id; };
  for (GameEntity& checker : Game().GetGroup(GameMatcher::Checker)) {
    if (checker.id().id >= 0 && checker.id().id < kCheckersPerSeat)
      by_number[slot(OwnerOf(checker), checker.id().id)] = &checker;
  }
  int moved = 0;
  for (const CheckerRecord& record : board->checkers()) {
    GameEntity* found =
        record.id >= 0 && record.id < kCheckersPerSeat ? by_number[slot(record.owner, record.id)] : nullptr;
    GameEntity& checker = found ? *found : *Match().GetChecker(record);
    checker.isHighlighted(false);
    moved += PutInPlace(checker, record);
  }
  PlayMoveSounds(moved);
  CountCheckersOnPointers(&before);
  // A board that moves nothing is the server's answer to a move it refused, and the turn goes on from there.
  if (moved == 0) RefreshHighlightsSoon();

  // By then the views have seen which of these flights take a move back.
  GameController::instance->DoActionWithDelay(0, [] {
    for (GameEntity& checker : Game().GetGroup(GameMatcher::MovingWithUndo)) checker.isMovingWithUndo(false);
  });
}

BackgammonCheckersFeature::BackgammonCheckersFeature(Contexts& contexts) : Feature("CheckersFeature") {
  Add<AutoClickSingleHighlightedCheckerWithSettingsAutoMoveSystem>(contexts);
  Add<CreateCheckersSystem>(contexts);
  Add<EditCheckersWithBoardDataSystem>(contexts);
  Add<ProcessOnCheckersClickedAKAMainLogicSystem>(contexts);
  Add<SetCheckersPropertiesAsTheMasterPlayerWithGameStartSystem>(contexts);
  Add<CreateRefreshCheckerHighlightWithAvailableToPlayRemovedSystem>(contexts);
  Add<CreateRefreshCheckerHighlightWithRollingRemovedSystem>(contexts);
  Add<AddColorToCheckerWithSettingColorSystem>(contexts);
  Add<RemoveHighlightsWhenWinnerSystem>(contexts);
}

BackgammonCheckerLightsFeature::BackgammonCheckerLightsFeature(Contexts& contexts) : Feature("CheckerLightsFeature") {
  Add<AddHighlightedToCheckersWithRefreshCheckerHighlightSystem>(contexts);
}

}  // namespace dicehaven
