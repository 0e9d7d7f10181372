/*
 * Runs the tree search when dice become playable on the computer's turn, and publishes its win
 * ratios for a view to list. The system stores the ratios in a game component, whose replacement
 * wakes the view; no move is played here.
 */
#include "match/bot/tree_search.h"

#include <fmt/format.h>

#include "base/log.h"
#include "brain/greedy_ai.h"
#include "engine/clock.h"
#include "engine/view.h"
#include "kit/language/language_service.h"
#include "match/board/backgammon_service.h"
#include "match/flow/seats.h"
#include "match/flow/turns.h"
#include "match/match_room.h"

namespace dicehaven {
namespace {

// Lists the tree search's win ratios, for a developer.
class AllWinPercentageView final : public View, public IAnyAllWinPercentageMCTSListener {
  void Create() override { Game().Listen(*this); }
  void OnAnyAllWinPercentageMCTS(GameEntity&, const std::map<IntPair, float>& ratios) override {
    std::string lines;
    // Both numbers of a move count from 0 and are shown from 1: the pair 0 and 5 reads "1|6".
    for (const auto& [move, ratio] : ratios)
      lines += fmt::format("{}|{} >> {}\n", move.first + 1, move.second + 1, ratio);
    LanguageService::SetAllLanguagesString(text_, lines);
  }

  const Text text_ = Field("text");
};

REGISTER_VIEW(AllWinPercentageView);

}  // namespace

RequestMCTSaiMoveSystem::RequestMCTSaiMoveSystem(Contexts& contexts)
    : GameReactiveSystem(contexts, Added(GameMatcher::AvailableToPlay)) {}

bool RequestMCTSaiMoveSystem::Filter(const GameEntity& die) const { return die.hasDice() && IsComputersTurn(); }

void RequestMCTSaiMoveSystem::ExecuteBatch(Batch<GameEntity>) {
  const BackgammonSerivce& match = *BackgammonSerivce::instance;
  Log::Info("im Ai moving with dice{}|{}", match.DiceNum(1), match.DiceNum(2));
  const bool has_first = match.IsDiceAvailableToPlay(1);
  const bool has_second = match.IsDiceAvailableToPlay(2);
  // The search wants a playable die first. With 3 and 5 rolled and only the second die left, it
  // gets 5 and kSpent; with both left, it gets 3 and 5.
  const int roll1 = match.DiceNum(has_second && !has_first ? 2 : 1);
  const int roll2 = has_first && has_second ? match.DiceNum(2) : bot::GreedyAI::kSpent;

  // Not `BoardStateInArray`: while the dice roll, that is still the position of the turn before.
  bot::MonteCarloAI::WinRatios ratios;
  search_.getPlay(bot::CellsOf(match.board, SeatOnTurn().value()), roll1, roll2, Clock::Delta(), ratios);
  game.ReplaceAllWinPercentageMCTS(std::move(ratios));
}

}  // namespace dicehaven
