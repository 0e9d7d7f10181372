/*
 * Works out what a match earns or costs on the daily and weekly boards and shows it on the score
 * screen. The winner's flag sets off a system that fills a MatchEnd, counts its points and puts
 * them on a new entity. WeeklyPointsView hears that entity and waits for the result to appear
 * before it plays.
 */
#include "meta/progression/points/weekly_points.h"

#include "engine/view.h"
#include "kit/language/language_service.h"
#include "match/flow/analyses.h"
#include "match/flow/board_data.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

constexpr int kPointsOfAMatch = 5;
// By win type.
constexpr int kBonus[] = {0, 15, 50};

std::optional<int> LoserPips(const GameContext& game, const GameEntity& winner) {
  return RemainingPips(game, winner.isPlayer1() ? Seat::Two : Seat::One);
}

// Whoever watches a match holds no seat in it.
struct CreateDailyPointsWithWinnerSystem final : FlagSystem {
  explicit CreateDailyPointsWithWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}
  void Execute(GameEntity& winner) override {
    if (core.hasSpectatingGame() || !EarnsWeeklyPoints(CurrentTable()) || !game.isSelf()) return;
    const MatchEnd end{.ticket = CurrentTable().RequiredTicket,
                       .won = winner.isSelf(),
                       .type = winner.hasWinType() ? winner.winType().Type : WinType::normal,
                       .loser_pips = LoserPips(game, winner)};
    core.CreateEntity().AddIncreaseDailyAndWeeklyPoints(WeeklyPointsOf(end));
  }
};

// Rises with what a match earned or falls with what it cost, once the score screen has said who won.
class WeeklyPointsView final : public View,
                               public IAnyIncreaseDailyAndWeeklyPointsListener,
                               public IAnyStartGameListener {
  void Create() override {
    Core().Listen(*this);
    Game().Listen(*this);
    node().SetActive(false);
  }

  void OnAnyIncreaseDailyAndWeeklyPoints(CoreEntity&, int amount) override {
    StopAllRoutines();
    StartRoutine(Show(amount));
  }
  void OnAnyStartGame(GameEntity&) override {
    // A new match cancels a wait that the last one's result never ended, so no old amount turns up
    // later.
    StopAllRoutines();
    node().SetActive(false);
  }

  Routine Show(int amount) {
    // The screen may still hold the last match's result until it starts this one's.
    co_await Until([this] { return !ResultShown(); });
    co_await Until([this] { return ResultShown(); });
    LanguageService::SetAllLanguagesString(increase_amount_text_, std::to_string(amount));
    node().SetActive(true);
    // A match counts for at least 5 points either way, so the sign alone picks the animation.
    main_animator_.Play(amount < 1 ? "Decrease" : "Increase");
  }
  bool ResultShown() const { return node().Get("resultShown").As<bool>(); }

  const Node increase_amount_text_ = Field("amount");
  const Animator main_animator_ = Field("animator");
};
REGISTER_VIEW(WeeklyPointsView);

}  // namespace

bool EarnsWeeklyPoints(const TableValues& table) { return table.IsAgainstStrangers(); }

int WeeklyPointsOf(const MatchEnd& end) {
  const int stake = end.won ? end.ticket : end.ticket / 2;
  // Whole-number division drops the rest. For a gammon at a ticket of 100 with 50 pips left, the
  // winner gets 100 + 5 + 16 + 15 = 136 and the loser 50 + 5 + 16 + 15 = 86, returned as -86.
  // Uncounted pips add nothing. The win type's number is the index into kBonus, so both must keep
  // the same order.
  const int points = stake + kPointsOfAMatch + end.loser_pips.value_or(0) / 3 + kBonus[static_cast<int>(end.type)];
  return end.won ? points : -points;
}

DailyAndWeeklyLeaderboardsFeature::DailyAndWeeklyLeaderboardsFeature(Contexts& contexts)
    : Feature("DailyAndWeeklyLeaderboardsFeature") {
  Add<CreateDailyPointsWithWinnerSystem>(contexts);
}

}  // namespace dicehaven
