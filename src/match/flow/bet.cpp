#include "match/flow/bet.h"

#include <algorithm>
#include <limits>

#include "app/game_controller.h"
#include "app/title_data_system.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/per_run.h"
#include "base/random.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "match/board/backgammon_service.h"
#include "match/bot/decision.h"
#include "match/flow/board_data.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "net/client/in_room_messages.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace {

constexpr char kBetAllowedKey[] = "BetAllowed";

// The time that open panels get to close before the rival's offer is shown.
constexpr float kAnnounceSeconds = 0.7f;
// The store build keeps the cube from players with no more online wins than this.
constexpr int kWinsOfANewcomer = 4;

// The offer that is under way, on either side.
struct Exchange {
  bool awaits_answer = false;
  // The computer's answer, or the showing of the rival's offer.
  RoutineHandle next_step;
};

GameEntityRef OfferToAnswer() {
  return Game().GetGroup(GameMatcher::ReceivedProposingDoubleStack).Find(std::mem_fn(&GameEntity::hasDecreasingTimer));
}

// Each player's stake at that level of the cube. Twice it, the prize, always fits an int.
int StakeAt(int level) {
  constexpr int64_t kLargest = std::numeric_limits<int>::max() / 2;
  return static_cast<int>(std::min(int64_t{CurrentTable().EntryFee} << std::min(level, 31), kLargest));
}

void HandCubeTo(Seat holder) {
  for (const Seat seat : kSeats) {
    if (const GameEntityRef player = PlayerAt(seat)) player->isDoublingCube(seat == holder);
  }
}

void StopTurnClock() {
  const GameEntityRef player = Game().turnEntity();
  if (player && player->hasDecreasingTimer()) player->RemoveDecreasingTimer();
}

// The rival's answer, which counts only while an own offer waits for one.
void HearAnswer(bool takes) {
  if (!std::exchange(PerRun<Exchange>().awaits_answer, false)) return Log::Warning("An answer to no double is ignored");
  Core().isGlobalLoading(false);
  GameEntity& answer = Game().CreateEntity();
  takes ? answer.isReceivedTakeDoubleStack(true) : answer.isReceivedDropDoubleStack(true);
}

// It thinks, and then hesitates as a person would.
float ComputerAnswerSeconds() {
  const BotMoveTimerService& times = *BotMoveTimerService::instance;
  const float thinking = Random().Range(times.MinTimeForTakeOrDropDoubleStack, times.MaxTimeForTakeOrDropDoubleStack);
  return thinking + Random().Range(1.f, 7.f);
}

// It takes anything until the offering side is under 100 pips; from then on its nerve is a matter of chance.
bool ComputerTakes(Seat offerer) {
  const Board& board = BackgammonSerivce::instance->board;
  const int pips = PipCount(board, offerer);
  return pips > 99 || Random().Range(0.67f, 8.f) * pips <= PipCount(board, Rival(offerer));
}

bool IsHeldBackAsNewcomer() {
  const CoreEntityRef statistic = Core().statisticEntity();
  return GameController::instance->BazaarBuild && statistic && statistic->hasOnlineGameWon() &&
         statistic->onlineGameWon().value <= kWinsOfANewcomer;
}

class CreateBetAllowedInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::InitializeSystem;
  void Initialize() override { game.isDoubleBetAllow(ParseBool(Prefs::GetString(kBetAllowedKey)).value_or(false)); }
};

class CreateBetAllowedWithPlayfabSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    const std::optional<bool> allowed = ParseBool(ValueOf(data, kBetAllowedKey));
    if (allowed) Prefs::SetString(kBetAllowedKey, BoolText(*allowed));
    game.isDoubleBetAllow(allowed.value_or(false) && !IsHeldBackAsNewcomer());
  }
};

class CreateBetAllowedWhenOnlineGameWonSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBetAllowedWhenOnlineGameWonSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnlineGameWon)) {}

 private:
  bool Filter(const CoreEntity&) const override { return IsHeldBackAsNewcomer(); }
  void Execute(CoreEntity&) override { game.isDoubleBetAllow(false); }
};

// Also does the work of CreateDoublingCubeWhenBetSystem: at level 0 both players hold the cube.
class CreateBetWhenStartGameSystem final : public GameReactiveSystem {
 public:
  explicit CreateBetWhenStartGameSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override { BeginStakes(); }
};

// The rival's word on the cube, one system for ReceiveMessageOfProposingDoubleStackSystem,
// ReceiveMessageOfTakeDoubleStackSystem and ReceiveMessageOfDropDoubleStackSystem. An offer comes with its clock, as
// CreateDecreasingTimerWhenReceivedProposingDoubleStackSystem gave it.
class ReceiveMessageOfDoubleStackSystem final : public OnlineMessageSystem {
 public:
  explicit ReceiveMessageOfDoubleStackSystem(Contexts& contexts) : OnlineMessageSystem(contexts, OpCodes::Bet) {}

 private:
  void OnMessage(const std::string& text) override {
    if (core.hasSpectatingGame()) return;
    const std::optional<CubeWord> word = ReadCubeWord(text);
    if (!word) return Log::Warning("A word on the cube that means nothing, \"{}\", is ignored", text);
    if (*word == CubeWord::Offer) return HearOffer();
    HearAnswer(*word == CubeWord::Take);
  }

  void HearOffer() {
    RoutineHandle& showing = PerRun<Exchange>().next_step;
    if (!game.hasBet() || !SeatOnTurn() || IsOwnTurn() || showing.IsRunning() || OfferToAnswer()) {
      return Log::Warning("A double that is not the rival's to offer is ignored");
    }
    Navigation::Send("Exit_Bet_Happened");
    showing = GameController::instance->After(kAnnounceSeconds, [this] {
      StopTurnClock();
      GameEntity& offer = game.CreateEntity();
      offer.isReceivedProposingDoubleStack(true);
      offer.AddDecreasingTimer(BackgammonSerivce::instance->TurnTimer);
    });
  }
};

// Either side's take, so also CreateStackDoubledWhenReceivedTakeDoubleStackSystem and
// CreateTakeDoubleStackWhenReceiveTakeDoubleStackSystem; handing the cube over is
// UpdateDoublingCubeWhenStackDoubledSystem's part.
class CreateStackDoubledWhenTakeDoubleStackSystem final : public GameReactiveSystem {
 public:
  explicit CreateStackDoubledWhenTakeDoubleStackSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::TakeDoubleStack), Added(GameMatcher::ReceivedTakeDoubleStack)) {
  }

 private:
  bool Filter(const GameEntity&) const override { return OwnSeat() && game.hasBet(); }
  void Execute(GameEntity& take) override {
    HandCubeTo(take.isTakeDoubleStack() ? *OwnSeat() : Rival(*OwnSeat()));
    game.CreateEntity().isStackDoubled(true);
  }
};

class IncreaseBetWhenDoubledStackSystem final : public GameReactiveSystem {
 public:
  explicit IncreaseBetWhenDoubledStackSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StackDoubled)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    game.ReplaceBet(game.bet().value + 1);
    if (const GameEntityRef player = game.turnEntity())
      player->ReplaceDecreasingTimer(BackgammonSerivce::instance->TurnTimer);
  }
};

class CreateEnoughCreditForBetWhenBetPriceSystem final : public GameReactiveSystem {
 public:
  explicit CreateEnoughCreditForBetWhenBetPriceSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::BetPrice)) {}

 private:
  bool Filter(const GameEntity& bet) const override {
    return bet.hasBetPrice() && bet.betPrice().value < OwnPurse().coins;
  }
  void Execute(GameEntity& bet) override { bet.isEnoughCreditForNextBet(true); }
};

class UpdateBetPriceWhenBetSystem final : public GameReactiveSystem {
 public:
  explicit UpdateBetPriceWhenBetSystem(Contexts& contexts) : GameReactiveSystem(contexts, Added(GameMatcher::Bet)) {}

 private:
  bool Filter(const GameEntity& bet) const override { return bet.hasBet(); }
  void Execute(GameEntity& bet) override {
    const int level = bet.bet().value;
    bet.ReplaceBetPrice(StakeAt(level));

    // The first stake is the entry fee, which the table has taken. Nobody is charged more than they have.
    const int charge = level == 0 ? 0 : std::min(StakeAt(level - 1), std::max(OwnPurse().coins, 0));
    CoreEntity& payment = core.CreateEntity();
    payment.AddIncreaseCredit(-charge);
    payment.AddDorrikAnalyticEvent("SpentCoin", "Bet", -charge);
    core.CreateEntity().AddIncreaseWeeklyCoin(-charge);
  }
};

class CreateBettingPermissionWhenTurnSystem final : public GameReactiveSystem {
 public:
  explicit CreateBettingPermissionWhenTurnSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  bool Filter(const GameEntity& player) const override { return player.isTurn() && game.hasBet() && game.hasTurnNum(); }
  void Execute(GameEntity& player) override {
    const TableValues& table = CurrentTable();
    const bool table_allows =
        game.bet().value < table.MaxDoubleBetStack && game.turnNum().value > table.TurnNumForFirstBettingPermission;
    // After a reconnect the turn is given again with its roll already made.
    player.isBettingPermission(player.isDoublingCube() && game.betEntity()->isEnoughCreditForNextBet() &&
                               !game.isRace() && !BackgammonSerivce::instance->roll.IsMade() &&
                               (table_allows || GameController::instance->UnderDevelopment));
  }
};

class RemoveBettingPermissionWhenRollingSystem final : public GameReactiveSystem {
 public:
  explicit RemoveBettingPermissionWhenRollingSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Rolling), Added(GameMatcher::Winner)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    for (GameEntity& player : game.GetGroup(GameMatcher::BettingPermission)) player.isBettingPermission(false);
  }
};

// Either side's drop: CreateBetDropWithSentSystem and CreateBetDropWithReceivedSystem.
class CreateBetDropSystem final : public GameReactiveSystem {
 public:
  explicit CreateBetDropSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::DropDoubleStack), Added(GameMatcher::ReceivedDropDoubleStack)) {
  }

 private:
  void Execute(GameEntity& drop) override {
    game.isDropBet(true);
    // A person who drops says so in the room; for the computer nobody else would.
    if (drop.isReceivedDropDoubleStack() && AnySeatHasBot()) PlayerAt(Rival(OwnSeat().value()))->isTimesUp(true);
  }
};

// An offer that is dropped, or left unanswered, gives up the match.
class CreateAllTimerExpiredWhenDecreasingTimerSystem final : public GameReactiveSystem {
 public:
  explicit CreateAllTimerExpiredWhenDecreasingTimerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::DecreasingTimer)) {}

 private:
  bool Filter(const GameEntity& offer) const override {
    return offer.isReceivedProposingDoubleStack() && offer.hasDecreasingTimer() && offer.decreasingTimer().Value < 0;
  }
  void Execute(GameEntity& offer) override {
    offer.Destroy();
    if (DizozezaMirror::InRoom()) BackgammonSerivce::instance->OnExitGameClicked();
  }
};

// The bet stays to the end of the frame, for the payout. No offer outlives its match.
class RemoveBetWhenWinnerSystem final : public GameReactiveSystem {
 public:
  explicit RemoveBetWhenWinnerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner), Added(GameMatcher::ResetGame)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    if (game.hasBet()) game.betEntity()->isDestroyed(true);
    game.GetGroup(GameMatcher::ReceivedProposingDoubleStack).DestroyAll();
    const Exchange exchange = std::exchange(PerRun<Exchange>(), {});
    exchange.next_step.Stop();
    if (exchange.awaits_answer) core.isGlobalLoading(false);
  }
};

}  // namespace

void BeginStakes() {
  GameContext& game = Game();
  if (game.hasBet()) game.RemoveBet();
  game.isDropBet(false);
  game.SetBet(0);
  for (GameEntity& player : game.GetGroup(GameMatcher::Player)) player.isDoublingCube(true);
}

bool MayOfferDouble() {
  return IsOwnTurn() && Game().selfEntity()->isBettingPermission() && Game().isDoubleBetAllow() &&
         !Core().isSettingAutoRoll() && CurrentTable().HasCube();
}

// The cube goes to the rival and the clock stops at once, as UpdateDoublingCubeWhenProposingDoubleStackSystem had it,
// and the offerer may not double again, which UpdateBettingPermissionWhenTakeDoubleStackSystem recomputed.
void OfferDouble() {
  if (!MayOfferDouble() || BackgammonSerivce::instance->ClickProhibitor.IsActive()) return;
  const Seat seat = *OwnSeat();
  Game().selfEntity()->isProposingDoubleStack(true);
  Game().selfEntity()->isBettingPermission(false);
  HandCubeTo(Rival(seat));
  StopTurnClock();
  // The cover stays until the answer, so that the turn cannot go on meanwhile.
  Core().isGlobalLoading(true);

  Exchange& exchange = PerRun<Exchange>();
  exchange.awaits_answer = true;
  // The room hears the offer and, against the computer, its answer too, so that the server's clocks wait as ours do.
  SendOnlineMessage(OpCodes::Bet, std::string(CubeWordText(CubeWord::Offer)));
  if (!AnySeatHasBot()) return;
  exchange.next_step = GameController::instance->After(ComputerAnswerSeconds(), [seat] {
    const bool takes = ComputerTakes(seat);
    SendOnlineMessage(OpCodes::Bet, std::string(CubeWordText(takes ? CubeWord::Take : CubeWord::Drop)));
    HearAnswer(takes);
  });
}

// The offer goes with the answer, as RemoveReceivedProposingDoubleStackWhenTakeDoubleStackSystem had it.
void TakeDouble() {
  const GameEntityRef offer = OfferToAnswer();
  if (!offer) return;
  offer->Destroy();
  Game().CreateEntity().isTakeDoubleStack(true);
  SendOnlineMessage(OpCodes::Bet, std::string(CubeWordText(CubeWord::Take)));
}

// The offer's clock runs out at once and the match is given up, as LoseWhenDropDoubleStackSystem had it.
void DropDouble() {
  const GameEntityRef offer = OfferToAnswer();
  if (!offer) return;
  offer->ReplaceDecreasingTimer(0);
  Game().CreateEntity().isDropDoubleStack(true);
  SendOnlineMessage(OpCodes::Bet, std::string(CubeWordText(CubeWord::Drop)));
}

BetFeature::BetFeature(Contexts& contexts) : Feature("BetFeature") {
  Add<CreateBetAllowedInitializeSystem>(contexts);
  Add<CreateBetAllowedWithPlayfabSystem>(contexts);
  Add<CreateBetAllowedWhenOnlineGameWonSystem>(contexts);
  Add<CreateBetWhenStartGameSystem>(contexts);
  Add<ReceiveMessageOfDoubleStackSystem>(contexts);
  Add<CreateStackDoubledWhenTakeDoubleStackSystem>(contexts);
  Add<IncreaseBetWhenDoubledStackSystem>(contexts);
  Add<CreateEnoughCreditForBetWhenBetPriceSystem>(contexts);
  Add<UpdateBetPriceWhenBetSystem>(contexts);
  Add<CreateBettingPermissionWhenTurnSystem>(contexts);
  Add<RemoveBettingPermissionWhenRollingSystem>(contexts);
  Add<CreateBetDropSystem>(contexts);
  Add<CreateAllTimerExpiredWhenDecreasingTimerSystem>(contexts);
  Add<RemoveBetWhenWinnerSystem>(contexts);
}

}  // namespace dicehaven
