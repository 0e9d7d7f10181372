/*
 * Plays the computer's turns by raising the flags that stand for a person's input: a roll request
 * when the turn comes, then one clicked checker after each lighting of checkers. Both wait for a
 * delay first, and both ask `ComputerMayAct` again when it ends. The checker to click comes from
 * the entity that holds `BestMove`, whose value counts the steps already taken; without a usable
 * step a lit checker is drawn at random.
 */
#include "match/bot/bot_feature.h"

#include "app/game_controller.h"
#include "base/log.h"
#include "base/random.h"
#include "match/board/backgammon_service.h"
#include "match/bot/decision.h"
#include "match/flow/turns.h"
#include "match/match_room.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

constexpr float kSecondsBeforeOfflineClick = 0.5f;

// When the longest time is not above the shortest there is no range to draw from: 2 and 2 give 2,
// and 3 and 1 give 3.
float SecondsBeforeClick() {
  if (DizozezaMirror::IsOffline()) return kSecondsBeforeOfflineClick;
  const BotMoveTimerService& timers = *BotMoveTimerService::instance;
  const float shortest = timers.MinTimeForNextOnlineMove;
  const float longest = timers.MaxTimeForNextOnlineMove;
  return longest > shortest ? Random().Range(shortest, longest) : shortest;
}

// Only the room master acts, so that two clients do not play the same turn. Callers ask at the end
// of a delay, because the turn, the master or the state of the game may have changed in it.
bool ComputerMayAct() {
  return IsComputersTurn() && IsRoomMaster() && Game().gameState().State == GameState::NormalGame;
}

struct RollDiceAsBotSystem final : FlagSystem {
  explicit RollDiceAsBotSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Turn) {}
  void Execute(GameEntity&) override {
    GameController::instance->DoActionWithDelay(BotMoveTimerService::instance->Test_BotTimer_Dice, [this] {
      // After a reconnect its roll may stand already, half played.
      if (!ComputerMayAct() || BackgammonSerivce::instance->roll.IsMade()) return;
      game.CreateEntity().isOnDiceRollClicked(true);
      Log::Warning("DICE CLICKED BOT");
    });
  }
};

class LitCheckerSystem : public GameReactiveSystem {
 public:
  explicit LitCheckerSystem(Contexts& contexts) : GameReactiveSystem(contexts, Added(GameMatcher::Highlighted)) {}

 private:
  bool Filter(const GameEntity& entity) const final { return entity.isChecker(); }
};

class OperateBotWithRefreshCheckerHighlightsSystem final : public LitCheckerSystem {
 public:
  using LitCheckerSystem::LitCheckerSystem;

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    if (!ComputerMayAct()) return;
    // Drops the click still pending, so two lightings within one delay end in one click and not
    // two.
    coming_click_.Stop();
    coming_click_ = GameController::instance->After(SecondsBeforeClick(), [this] { Click(); });
  }

  void Click() {
    if (!ComputerMayAct()) return;
    const auto lit = game.GetGroup(GameMatcher::AllOf(GameMatcher::Highlighted, GameMatcher::Checker)).ToList();
    // With nothing lit there is no checker to draw, so the change of turn is started instead.
    if (lit.empty()) return StartChangeTurnTimer(2);
    GameEntity* checker = TakePlannedStep(lit);
    if (!checker) checker = Random().Pick(lit);
    checker->isClicked(true);
    checker->isBotClicked(true);
  }

  // The checker of the plan's next step, told where to go; null without a plan, past its end, or when the position
  // has gone another way.
  GameEntity* TakePlannedStep(const std::vector<GameEntity*>& lit) {
    const GameEntityRef plan = game.bestMoveEntity();
    if (!plan) return nullptr;
    const auto& steps = plan->convertBackToOurMoveOption().value;
    const int next = plan->bestMove().value;
    // With two steps, 0 and 1 are played and 2 ends the plan.
    if (next >= std::ssize(steps)) return nullptr;
    Log::Info("#BestMove# {}-{}", steps[next].second, steps[next].first);
    for (const GameEntity* one : lit) Log::Info("#BestMove# {}", one->positionX().Pos);
    const auto checker =
        std::ranges::find(lit, steps[next].first, [](const GameEntity* one) { return one->positionX().Pos; });
    if (checker == lit.end()) return nullptr;
    Log::Info("#BestMove#_Find_{}", next);
    // Counted only when the checker was found: after a miss the same step is tried at the next
    // lighting.
    plan->ReplaceBestMove(next + 1);

    // The destination too, as a tap on a lit point gives it: the highest die might take the checker elsewhere.
    (*checker)->ReplaceGotClickedFromPointer(steps[next].second);
    return *checker;
  }

  RoutineHandle coming_click_;
};

struct AutoPlayAsPlayerWithCheckerHighlightTestSystem final : LitCheckerSystem {
  using LitCheckerSystem::LitCheckerSystem;
  void ExecuteBatch(Batch<GameEntity>) override {
    BackgammonSerivce& match = *BackgammonSerivce::instance;
    if (match.AutoPlay && IsOwnTurn()) match.After(0.1f, [&match] { match.TestAutoPlay(); });
  }
};

}  // namespace

BackgammonBotFeature::BackgammonBotFeature(Contexts& contexts) : Feature("BackgammonBotFeature") {
  Add<RollDiceAsBotSystem>(contexts);
  Add<OperateBotWithRefreshCheckerHighlightsSystem>(contexts);
  Add<AutoPlayAsPlayerWithCheckerHighlightTestSystem>(contexts);
  AddSeatingSystems(*this, contexts);
}

}  // namespace dicehaven
