#include "match/flow/analyses.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/number_text.h"
#include "kit/language/language_service.h"
#include "match/board/backgammon_service.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "match/match_systems.h"
#include "rules/win_chance.h"

namespace dicehaven {
namespace {

const Board& Position() { return BackgammonSerivce::instance->board; }

class CreateRaceWhenTurnSystem final : public GameReactiveSystem {
 public:
  explicit CreateRaceWhenTurnSystem(Contexts& contexts) : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  bool Filter(const GameEntity& player) const override { return player.isTurn(); }
  void Execute(GameEntity&) override { game.isRace(IsRace(Position())); }
};

// Or the next game would open with the last one's chances.
class RemoveRaceWhenStartGameSystem final : public GameReactiveSystem {
 public:
  explicit RemoveRaceWhenStartGameSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  void Execute(GameEntity&) override { game.isRace(false); }
};

// A game that is won runs no race, and the next one's opening board can come before it starts.
class RemoveRaceWithWinnerSystem final : public FlagSystem {
 public:
  explicit RemoveRaceWithWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override { game.isRace(false); }
};

class CreateRemainingMovesSystem final : public GameReactiveSystem {
 public:
  explicit CreateRemainingMovesSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PositionX)) {}

 private:
  bool Filter(const GameEntity&) const override { return !core.hasSpectatingGame(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    game.ReplacePlayer1RemainingMoves(PipCount(Position(), Seat::One));
    game.ReplacePlayer2RemainingMoves(PipCount(Position(), Seat::Two));
  }
};

// Also as a finished game gives up its winner, at a rematch or a reset: the whole chance it gave the winner is not the
// next game's, whose opening board moves no checker when the last game ended as it opened, as on the clock.
class CreateWinningChanceSystem final : public GameReactiveSystem {
 public:
  explicit CreateWinningChanceSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Player1RemainingMoves), Removed(GameMatcher::Winner)) {}

 private:
  bool Filter(const GameEntity&) const override {
    return !game.isRace() && !game.isWinner() && game.hasPlayer1RemainingMoves();
  }
  void ExecuteBatch(Batch<GameEntity>) override {
    const float chance = WinChanceOfSeatOne(Position());
    core.ReplaceWinningChance(chance, 100 - chance);
  }
};

// A game that is over needs no estimate, whatever the last one said before a race froze it: its winner has won.
class SettleWinningChanceWithWinnerSystem final : public FlagSystem {
 public:
  explicit SettleWinningChanceWithWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}

 private:
  void Execute(GameEntity& winner) override {
    const float chance = SeatOf(winner) == Seat::One ? 100 : 0;
    core.ReplaceWinningChance(chance, 100 - chance);
  }
};

class CreateFirstBloodWhenTurnSystem final : public GameReactiveSystem {
 public:
  explicit CreateFirstBloodWhenTurnSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  bool Filter(const GameEntity& player) const override { return player.isTurn() && !game.hasFirstBlood(); }
  void Execute(GameEntity&) override {
    for (const Seat hitter : kSeats) {
      if (CheckersOnBar(Position(), Rival(hitter)) > 0) game.ReplaceFirstBlood(SeatId(hitter));
    }
  }
};

class RemoveFirstBloodWhenStartGameSystem final : public GameReactiveSystem {
 public:
  explicit RemoveFirstBloodWhenStartGameSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  bool Filter(const GameEntity&) const override { return game.hasFirstBlood(); }
  void ExecuteBatch(Batch<GameEntity>) override { game.RemoveFirstBlood(); }
};

// A figure on the own or on the rival's card, which changes seat when the local player does.
class SeatFigureView : public View, public IAnySelfListener {
 protected:
  bool ShowsSeatOne() const { return (OwnSeat().value_or(Seat::One) == Seat::One) == is_own_; }
  virtual void Refresh() = 0;

  const Text figure_ = Field("figure");

 private:
  void Create() override {
    Game().Listen(*this);
    Core().Listen(*this);
  }
  void OnAnySelf(GameEntity&) override { Refresh(); }

  const bool is_own_ = Field("own");
};

class RemainingMovesView final : public SeatFigureView,
                                 public IAnyPlayer1RemainingMovesListener,
                                 public IAnyPlayer2RemainingMovesListener {
  void OnAnyPlayer1RemainingMoves(GameEntity&, int) override { Refresh(); }
  void OnAnyPlayer2RemainingMoves(GameEntity&, int) override { Refresh(); }

  // Either side's move wakes both figures, and words written to a label wake its bindings even when they stand.
  void Refresh() override {
    if (!Game().hasPlayer1RemainingMoves()) return;
    const int pips = ShowsSeatOne() ? Game().player1RemainingMoves().Moves : Game().player2RemainingMoves().Moves;
    if (std::exchange(shown_, pips) != pips) LanguageService::SetAllLanguagesString(figure_, std::to_string(pips));
  }

  std::optional<int> shown_;
};
REGISTER_VIEW(RemainingMovesView);

class WinningChanceView final : public SeatFigureView, public IAnyWinningChanceListener {
  static constexpr float kFadeSeconds = 0.3f;

  void OnAnyWinningChance(CoreEntity&, float, float) override { Refresh(); }

  void Refresh() override {
    if (!Core().hasWinningChance()) return;
    changing_.Stop();
    changing_ = StartRoutine(
        Show(ShowsSeatOne() ? Core().winningChance().player1Chance : Core().winningChance().player2Chance));
  }

  Routine Show(float percent) {
    if (node().IsShown()) co_await figure_.FadeTo(0, kFadeSeconds);
    // To its two decimals, from red at 0 straight to green at 100.
    const float green = std::clamp(percent / 100, 0.f, 1.f);
    LanguageService::SetAllLanguagesString(figure_, Percent(percent, 2));
    figure_.SetColor({1 - green, green, 0});
    figure_.FadeTo(1, kFadeSeconds);
  }

  RoutineHandle changing_;
};
REGISTER_VIEW(WinningChanceView);

}  // namespace

RaceFeature::RaceFeature(Contexts& contexts) : Feature("RaceFeature") {
  Add<CreateRaceWhenTurnSystem>(contexts);
  Add<RemoveRaceWhenStartGameSystem>(contexts);
  Add<RemoveRaceWithWinnerSystem>(contexts);
}

RemainingMovesFeature::RemainingMovesFeature(Contexts& contexts) : Feature("RemainingMovesFeature") {
  Add<CreateRemainingMovesSystem>(contexts);
}

WinChanceFeature::WinChanceFeature(Contexts& contexts) : Feature("WinChanceFeature") {
  Add<CreateWinningChanceSystem>(contexts);
  Add<SettleWinningChanceWithWinnerSystem>(contexts);
}

FirstBloodFeature::FirstBloodFeature(Contexts& contexts) : Feature("FirstBloodFeature") {
  Add<CreateFirstBloodWhenTurnSystem>(contexts);
  Add<RemoveFirstBloodWhenStartGameSystem>(contexts);
}

std::optional<int> RemainingPips(const GameContext& game, Seat seat) {
  if (seat == Seat::One) {
    return game.hasPlayer1RemainingMoves() ? std::optional(game.player1RemainingMoves().Moves) : std::nullopt;
  }
  return game.hasPlayer2RemainingMoves() ? std::optional(game.player2RemainingMoves().Moves) : std::nullopt;
}

}  // namespace dicehaven
