#include "match/bot/decision.h"

#include <algorithm>
#include <future>
#include <optional>

#include "base/worker.h"
#include "engine/clock.h"
#include "match/board/backgammon_service.h"
#include "match/bot/brain/greedy_ai.h"
#include "match/bot/brain/scoring.h"
#include "match/flow/seats.h"
#include "match/flow/turns.h"
#include "match/match_room.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

// The weights of the computer's three profiles, and those for playing the local player's own seat.
struct BotStateScoreService final : Service<BotStateScoreService> {
  const bot::Weights own_seat = bot::ReadWeights("P1");
  // By BotModeEnum.
  const bot::Weights profiles[3] = {bot::ReadWeights("Normal"), bot::ReadWeights("Aggressive"),
                                    bot::ReadWeights("Deffensive")};
};

struct CreateBotStateScoreWhenStartGameSystem final : FlagSystem {
  explicit CreateBotStateScoreWhenStartGameSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::StartGame) {}
  void Execute(GameEntity&) override {
    const auto is_computers = [](Seat seat) {
      const GameEntityRef player = PlayerAt(seat);
      return player && player->controller().Controller == PlayerController::Bot;
    };
    if (std::ranges::any_of(kSeats, is_computers))
      game.ReplaceBotStateScore(static_cast<BotModeEnum>(Random().Range(0, 3)));
  }
};

struct UpdateScoreWhenBotStateScoreSystem final : FlagSystem {
  explicit UpdateScoreWhenBotStateScoreSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::BotStateScore) {}
  void Execute(GameEntity& profile) override {
    const auto& weights = BotStateScoreService::instance->profiles[static_cast<int>(profile.botStateScore().value)];
    profile.ReplacepairPointScore(weights.PairPoint);
    profile.ReplacekillPointsWhenHomeIsFullScore(weights.killPointsWhenHomeIsFull);
    profile.ReplacemovedBackOpponentAmountScore(weights.movedBackOpponentAmount);
    profile.ReplacemyselfBearOffScore(weights.myselfBearOff);
    profile.ReplaceloneCheckersPointScore(weights.loneCheckersPoint);
    profile.ReplacestackOnPointerScore(weights.StackOnPointer);
    profile.ReplacetrioPointScore(weights.TrioPoint);
  }
};

bot::Weights CurrentWeights() {
  if (IsOwnTurn()) return BotStateScoreService::instance->own_seat;
  // A match that was rejoined after a restart has had no start to draw a profile at.
  if (!Game().hasBotStateScore()) return BotStateScoreService::instance->profiles[0];
  const GameEntity& profile = *Game().botStateScoreEntity();
  return {.PairPoint = profile.pairPointScore().value,
          .killPointsWhenHomeIsFull = profile.killPointsWhenHomeIsFullScore().value,
          .movedBackOpponentAmount = profile.movedBackOpponentAmountScore().value,
          .myselfBearOff = profile.myselfBearOffScore().value,
          .loneCheckersPoint = profile.loneCheckersPointScore().value,
          .StackOnPointer = profile.stackOnPointerScore().value,
          .TrioPoint = profile.trioPointScore().value};
}

// The answer that the computer's thread owes.
struct Thinking {
  std::future<std::optional<bot::Chosen>> answer;
  // Last, so that its task under way ends before the answer goes.
  Worker worker;
};

// As the dice stop, the position, the roll and the weights are handed to the computer's thread, and it begins to
// think for its moment.
struct StartThinkingSystem final : GameReactiveSystem {
  explicit StartThinkingSystem(Contexts& contexts) : GameReactiveSystem(contexts, Removed(GameMatcher::Rolling)) {}
  bool Filter(const GameEntity&) const override { return IsComputersTurn(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    const Seat mover = *SeatOnTurn();
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    thinking_.answer =
        thinking_.worker.Start([cells = bot::CellsOf(match.board, mover), die1 = match.DiceNum(1),
                                die2 = match.DiceNum(2), is_race = game.isRace(), weights = CurrentWeights(),
                                mover] { return bot::Choose(cells, die1, die2, is_race, weights, mover); });
    game.turnEntity()->ReplaceBotTimer(BotMoveTimerService::instance->Test_BotTimer_Move);
  }

  // What a match that ends or is left while it thinks leaves here is dropped by the next turn's start.
  Thinking thinking_;
};

// When its moment is over, the computer takes its answer as its plan; one that is late is waited for, so that its
// play does not hang on how fast the thread was. A roll that cannot be played whole leaves it without a plan.
struct TakeTheChoiceSystem final : GameReactiveSystem {
  TakeTheChoiceSystem(Contexts& contexts, Thinking& thinking)
      : GameReactiveSystem(contexts, Added(GameMatcher::BotTimer)), thinking_(thinking) {}
  bool Filter(const GameEntity& player) const override {
    return player.hasBotTimer() && player.isTurn() && IsComputersTurn();
  }
  void Execute(GameEntity& player) override {
    // Replacing the timer is what wakes this system in the next frame.
    if (const float left = player.botTimer().value; left > 0) {
      player.ReplaceBotTimer(left - Clock::Delta());
      return;
    }
    player.RemoveBotTimer();
    if (game.hasBestMove()) game.RemoveBestMove();
    if (!thinking_.answer.valid()) return;
    const std::optional<bot::Chosen> chosen = thinking_.answer.get();
    if (!chosen) return;
    game.SetBestMove(0).AddConvertBackToOurMoveOption(bot::ConvertMoves(chosen->node.moves, SeatOnTurn().value()));
    Log::Info("bestMove of {} candidates scores {}", chosen->candidates, chosen->score);
  }

  Thinking& thinking_;
};

REGISTER_VIEW(BotStateScoreService);
REGISTER_VIEW(BotMoveTimerService);

}  // namespace

BotFeature::BotFeature(Contexts& contexts) : Feature("BotFeature") {
  Add<CreateBotStateScoreWhenStartGameSystem>(contexts);
  Add<UpdateScoreWhenBotStateScoreSystem>(contexts);
  StartThinkingSystem& start = Add<StartThinkingSystem>(contexts);
  Add<TakeTheChoiceSystem>(contexts, start.thinking_);
}

}  // namespace dicehaven
