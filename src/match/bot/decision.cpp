/*
 * Turns a finished roll into a plan for the computer. The board is stored as cells seen by the
 * seat on turn, a timer runs down, and a search makes one entity for each candidate position with
 * its moves. Further systems put heuristics on the candidates, and either the contact or the race
 * scorer adds them up and marks the winner with `BestMove`, from which bot_feature.cpp clicks step
 * by step. The systems talk through components on the candidates and on the board's entity, so one
 * that reads a component has to run after the one that writes it.
 */
#include "match/bot/decision.h"

#include <algorithm>

#include "brain/greedy_ai.h"
#include "brain/heuristics.h"
#include "brain/scoring.h"
#include "engine/clock.h"
#include "match/board/backgammon_service.h"
#include "match/flow/seats.h"
#include "match/flow/turns.h"
#include "match/match_room.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

// The weights of the computer's three profiles, and those for playing the local player's own seat.
struct BotStateScoreService final : Service<BotStateScoreService> {
  // Serves `IsOwnTurn`, whatever profile was drawn for the match.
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
    // The drawn value is later used as an index into `profiles` without a check, so the range has
    // to match the length of that array. One draw serves the whole match, and none is made when no
    // seat is the computer's.
    if (std::ranges::any_of(kSeats, is_computers))
      game.ReplaceBotStateScore(static_cast<BotModeEnum>(Random().Range(0, 3)));
  }
};

struct UpdateScoreWhenBotStateScoreSystem final : FlagSystem {
  explicit UpdateScoreWhenBotStateScoreSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::BotStateScore) {}
  // Copies the drawn profile's weights onto its own entity, from which `CurrentWeights` collects
  // them again. A new weight has to be added in both places.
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

// Weights for whoever is on turn, used by the search and again by the contact scorer, so that both
// judge a position alike.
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

// Finding the candidates.

struct UpdateBoardStateArraySystem final : GameReactiveSystem {
  explicit UpdateBoardStateArraySystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Removed(GameMatcher::Rolling)) {}
  // Without a seat on turn the batch is dropped, which is what makes the dereference of
  // `SeatOnTurn()` below valid.
  bool Filter(const GameEntity&) const override { return SeatOnTurn().has_value(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    // The cells are laid out for the mover, so the heuristics need not know the seat.
    // `ConvertMoves` later gets the same seat to translate the steps back.
    const bot::Cells cells = bot::CellsOf(BackgammonSerivce::instance->board, *SeatOnTurn());
    game.ReplaceBoardStateInArray({cells.begin(), cells.end()});
  }
};

struct CaluclateOpponentNeededMoveToEndForBaseBoardSystem final : FlagSystem {
  explicit CaluclateOpponentNeededMoveToEndForBaseBoardSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::BoardStateInArray) {}
  // The value before the move, which `CalculateMovedBackOpponentAmountSystem` subtracts from that
  // of each candidate.
  void Execute(GameEntity& board) override {
    board.ReplaceOpponentNeededMoveToEnd(bot::OpponentNeededMoveToEnd(board.boardStateInArray().value));
  }
};

struct RequestAiToCreateBotTimerSystem final : GameReactiveSystem {
  explicit RequestAiToCreateBotTimerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Removed(GameMatcher::Rolling)) {}
  bool Filter(const GameEntity&) const override { return IsComputersTurn(); }
  // The timer goes on the entity of the player on turn, where the search system waits for it. The
  // board is stored on the same event, so the cells are there by the time the timer has run out.
  void ExecuteBatch(Batch<GameEntity>) override {
    game.turnEntity()->ReplaceBotTimer(BotMoveTimerService::instance->Test_BotTimer_Move);
  }
};

// The candidates of the computer's last turn would otherwise wait for its next, in another match or in none.
class DestroyNextMoveStatesBetweenGamesSystem final : public GameReactiveSystem {
 public:
  explicit DestroyNextMoveStatesBetweenGamesSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::ResetGame)) {}

 private:
  // `BestMove` sits on one of these candidates, so the old plan disappears with them.
  void ExecuteBatch(Batch<GameEntity>) override { game.GetGroup(GameMatcher::NextMoveState).DestroyAll(); }
};

struct RequestAiToCreateNextMoveStateSystem final : GameReactiveSystem {
  explicit RequestAiToCreateNextMoveStateSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::BotTimer)) {}
  // A timer whose player is no longer on turn is not counted further and starts no search.
  bool Filter(const GameEntity& player) const override {
    return player.hasBotTimer() && player.isTurn() && IsComputersTurn();
  }
  void Execute(GameEntity& player) override {
    // Replacing the timer is what wakes this system in the next frame.
    if (const float left = player.botTimer().value; left > 0) {
      // With 0.05 left and frames of 0.02 this writes 0.03, 0.01 and -0.01, and the wake after
      // that goes on to the search.
      player.ReplaceBotTimer(left - Clock::Delta());
      return;
    }
    // Removed before the search, so one roll is searched once.
    player.RemoveBotTimer();
    // The old candidates must go before new ones are made: the race systems walk the whole group
    // and would measure positions of an earlier roll too. If the search then finds nothing, no
    // plan exists and the click falls to a random lit checker.
    game.GetGroup(GameMatcher::NextMoveState).DestroyAll();

    for (bot::MyNode& node : Search(BackgammonSerivce::instance->DiceNum(1), BackgammonSerivce::instance->DiceNum(2))) {
      GameEntity& candidate = game.CreateEntity();
      // This component is what wakes the measuring systems. The cells are copied, while the moves,
      // not needed here again, are moved out of the node, which is why the loop takes it by
      // non-const reference.
      candidate.AddNextMoveState({node.board.begin(), node.board.end()});
      candidate.AddMovesForState(std::move(node.moves));
    }
  }

  std::vector<bot::MyNode> Search(int die1, int die2) const {
    const bot::CellsView before = game.boardStateInArray().value;
    // The race flag and the weights are captured by value once, so they are not looked up again
    // for each position that the search scores.
    const auto score = [&, is_race = game.isRace(), weights = CurrentWeights()](bot::CellsView after) {
      return bot::Score(before, after, is_race, weights);
    };
    return bot::CandidatesToScore(before, die1, die2, score);
  }
};

struct CalculateMovedBackOpponentAmountSystem final : FlagSystem {
  explicit CalculateMovedBackOpponentAmountSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::NextMoveState) {}
  void ExecuteBatch(Batch<GameEntity> candidates) override {
    // Both numbers come from the same heuristic, so the difference is what the move costs the
    // opponent: 120 before and 127 after give 7. The candidate's own value must have been measured
    // already.
    const int before = game.boardStateInArrayEntity()->opponentNeededMoveToEnd().value;
    for (GameEntity& candidate : candidates)
      candidate.ReplaceMovedBackOpponentAmount(candidate.opponentNeededMoveToEnd().value - before);
  }
};

struct ConvertBackNextMoveStateSystem final : FlagSystem {
  explicit ConvertBackNextMoveStateSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::NextMoveState) {}
  void ExecuteBatch(Batch<GameEntity> candidates) override {
    // `value()` throws when no seat is on turn, so the candidates have to be converted while their
    // turn still stands.
    const Seat mover = SeatOnTurn().value();
    // Each step becomes a pair of the place it leaves and the place it goes to, as the clicking
    // code reads it. Adding the component also wakes the race systems.
    for (GameEntity& candidate : candidates)
      candidate.AddConvertBackToOurMoveOption(bot::ConvertMoves(candidate.movesForState().value, mover));
  }
};

// Gives `BestMove` to the first candidate of the highest rank, and takes it from the one that had it.
template <class RankOf>
void Choose(Batch<GameEntity> candidates, RankOf rank_of) {
  // Taken off first, because `bestMoveEntity()` stands for a single holder and the clicking code
  // follows whichever it returns.
  if (const GameEntityRef chosen = Game().bestMoveEntity()) chosen->RemoveBestMove();
  // Of equal ranks the earliest wins: 3, 7 and 7 choose the second candidate. The batch must not
  // be empty, as the iterator is dereferenced without a test.
  GameEntity& best = *std::ranges::max_element(candidates, {}, rank_of);
  // The value is the index of the next step to play, so a new plan starts at 0.
  best.AddBestMove(0);
  Log::Info("bestMove of {} candidates scores {}", candidates.size(), best.stateScore().value);
}

// Measuring them.

enum class Phase { Any, Contact };

// Wakes for the new candidates, in the order of the search.
class CandidateSystem : public GameReactiveSystem {
 protected:
  CandidateSystem(Contexts& contexts, Phase phase)
      : GameReactiveSystem(contexts, Added(GameMatcher::NextMoveState)), phase_(phase) {}

 private:
  // Contact systems see no candidate in a race, and `RaceSystem` sees none outside it, so for one
  // search just one of the two scorers makes the choice.
  bool Filter(const GameEntity& candidate) const final {
    return candidate.hasNextMoveState() && (phase_ == Phase::Any || !game.isRace());
  }

  Phase phase_;
};

// Puts one heuristic on each candidate.
template <auto heuristic, auto put, Phase phase = Phase::Any>
struct Measure final : CandidateSystem {
  explicit Measure(Contexts& contexts) : CandidateSystem(contexts, phase) {}
  void ExecuteBatch(Batch<GameEntity> candidates) override {
    // `put` is a pointer to a member function, hence the parentheses around `candidate.*put`. A
    // further heuristic needs only a function of the cells, the `Replace` method of its component,
    // an alias below and a place in `BotFeature` ahead of its readers.
    for (GameEntity& candidate : candidates) (candidate.*put)(heuristic(candidate.nextMoveState().value));
  }
};

using CalculateNextMoveStateOpponentNeededMoveSystem =
    Measure<bot::OpponentNeededMoveToEnd, &GameEntity::ReplaceOpponentNeededMoveToEnd>;
using CaluclateBlotSystem = Measure<bot::NumberofBlot, &GameEntity::ReplaceNumberofBlot>;
using CaluclateOpponentCheckerOnBarSystem =
    Measure<bot::OpponentCheckerInBar, &GameEntity::ReplaceOpponentCheckerInBar>;
using CaluclateMyselfCheckerInBarSystem = Measure<bot::MyselfCheckerInBar, &GameEntity::ReplaceMyselfCheckerInBar>;
using CalculateMyselfBearOffSystem = Measure<bot::MyselfBearOff, &GameEntity::ReplaceMyselfBearOff>;
using CalculateOpponentBearOffSystem = Measure<bot::OpponentBearOff, &GameEntity::ReplaceOpponentBearOff>;
using CountPairHomeSystem = Measure<bot::PairHome, &GameEntity::ReplacePairHome>;
using CountPairOpponentHomeSystem = Measure<bot::PairInOpponentHome, &GameEntity::ReplacePairInOpponentHome>;
using CountPairOuterNearHomeSystem = Measure<bot::PairOuterNearHome, &GameEntity::ReplacePairOuterNearHome>;
using CountPairOuterSystem = Measure<bot::PairOuter, &GameEntity::ReplacePairOuter>;
using CreatePairPointSystem = Measure<bot::PairPoint, &GameEntity::ReplacePairPoint>;
using CreateTrioPointSystem = Measure<bot::TrioPoint, &GameEntity::ReplaceTrioPoint>;
using LoneCheckersPointSystem = Measure<bot::LoneCheckersPoint, &GameEntity::ReplaceLoneCheckersPoint>;
using KillPointsWhenHomeIsFullSystem =
    Measure<bot::KillPointsWhenHomeIsFull, &GameEntity::ReplaceKillPointsWhenHomeIsFull>;
using StackOnHomePointerPointSystem =
    Measure<bot::StackOnHomePointerPoint, &GameEntity::ReplaceStackOnHomePointerPoint, Phase::Contact>;

// Choosing in contact.

struct CreatePointStateDetailsSystem final : CandidateSystem {
  explicit CreatePointStateDetailsSystem(Contexts& contexts) : CandidateSystem(contexts, Phase::Contact) {}
  void ExecuteBatch(Batch<GameEntity> candidates) override {
    // The weights of the player's own seat, 1, or of the computer's profile, 2.
    Log::Info("StateScoreDetails");
    if (IsOwnTurn()) {
      Log::Info("StateScoreDetails1");
    } else {
      Log::Info("StateScoreDetails2");
    }
    // Taken once for the batch, so all candidates are compared under the same weights.
    const bot::Weights weights = CurrentWeights();
    for (GameEntity& candidate : candidates) {
      const bot::Terms details = bot::Weigh(TermsOn(candidate), weights);
      // The terms are passed by position, and `CalculateStateScoreSystem` unpacks them by position
      // as well. Swapping two of them here alone would compile and mix up the scores.
      candidate.ReplaceStateScoreDetails(details.pairs, details.kill, details.moved_back, details.borne_off,
                                         details.blots, details.stacks, details.trios);
    }
  }

  // Reads seven components that earlier systems must have put on the candidate. The casts are
  // there because braces accept no narrowing conversion from an integer to a float.
  static bot::Terms TermsOn(const GameEntity& candidate) {
    return {.pairs = candidate.pairPoint().value,
            .kill = static_cast<float>(candidate.killPointsWhenHomeIsFull().value),
            .moved_back = static_cast<float>(candidate.movedBackOpponentAmount().value),
            .borne_off = static_cast<float>(candidate.myselfBearOff().value),
            .blots = candidate.loneCheckersPoint().value,
            .stacks = candidate.stackOnHomePointerPoint().value,
            .trios = candidate.trioPoint().value};
  }
};

struct CalculateStateScoreSystem final : CandidateSystem {
  explicit CalculateStateScoreSystem(Contexts& contexts) : CandidateSystem(contexts, Phase::Contact) {}
  void ExecuteBatch(Batch<GameEntity> candidates) override {
    Log::Info("StateScoreDetails3");
    for (GameEntity& candidate : candidates) {
      const auto [pairs, kill, moved_back, borne_off, blots, stacks, trios] = candidate.stateScoreDetails();
      // The terms already carry their weights, so a plain sum is the score.
      candidate.ReplaceStateScore(bot::Terms{pairs, kill, moved_back, borne_off, blots, stacks, trios}.Sum());
    }
    Log::Info("CalculateStateScoreSystem");
    // The rank takes the steps into account beside the score, so in contact the highest
    // `StateScore` alone need not win. The steps must have been converted before this runs.
    Choose(candidates, [](const GameEntity& candidate) {
      return bot::RankInContact(candidate.stateScore().value, candidate.convertBackToOurMoveOption().value);
    });
  }
};

// Choosing in a race.

// Wakes once the candidates' steps are known, and only in a race.
class RaceSystem : public GameReactiveSystem {
 protected:
  explicit RaceSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::ConvertBackToOurMoveOption)) {}

  // Every current candidate, not only those that woke the system.
  ecs::Group<GameEntity> Candidates() const { return game.GetGroup(GameMatcher::NextMoveState); }

 private:
  // The flag is asked for anew at each wake, so a match moves over to the race scorer at the first
  // search after contact has ended.
  bool Filter(const GameEntity& candidate) const final {
    return candidate.hasConvertBackToOurMoveOption() && game.isRace();
  }
};

struct CreateRaceStateScoreDetailsSystem final : RaceSystem {
  explicit CreateRaceStateScoreDetailsSystem(Contexts& contexts) : RaceSystem(contexts) {}
  void ExecuteBatch(Batch<GameEntity>) override {
    // Gives each candidate the component before the measures read it, and clears what an earlier
    // pass may have left.
    for (GameEntity& candidate : Candidates()) candidate.ReplaceRaceStateScoreDetails(0, 0, 0, 0, 0);
  }
};

// Puts one race heuristic on every candidate, and keeps the other four as they are.
template <auto heuristic, float RaceStateScoreDetailsComponent::*field>
struct RaceMeasure final : RaceSystem {
  explicit RaceMeasure(Contexts& contexts) : RaceSystem(contexts) {}
  void ExecuteBatch(Batch<GameEntity>) override {
    for (GameEntity& candidate : Candidates()) {
      // Works on a copy and writes it back through `Replace`, which also tells whoever watches the
      // component. Since one field changes and four are carried over, the five measures may run in
      // any order among themselves.
      RaceStateScoreDetailsComponent details = candidate.raceStateScoreDetails();
      details.*field = heuristic(candidate.nextMoveState().value);
      // The names bind to the fields in the order of their declaration, whatever they are called,
      // and that order has to be the one the `Replace` method takes.
      const auto [at_home, spread, borne_off, stragglers, stacks] = details;
      candidate.ReplaceRaceStateScoreDetails(at_home, spread, borne_off, stragglers, stacks);
    }
  }
};

using CheckersOnEndNumPointSystem =
    RaceMeasure<bot::CheckersOnEndNum, &RaceStateScoreDetailsComponent::CheckersOnEndNum>;
using CheckersOnHomeNumPointSystem =
    RaceMeasure<bot::CheckersOnHomeNum, &RaceStateScoreDetailsComponent::CheckersOnHomeNum>;
using CheckersSpreadsOnHomePointSystem =
    RaceMeasure<bot::CheckersSpreadsOnHome, &RaceStateScoreDetailsComponent::CheckersSpreadsOnHome>;
using FurthestPlayerPointSystem = RaceMeasure<bot::FurthestPlayer, &RaceStateScoreDetailsComponent::FurthestPlayer>;
using StackOnPointerPointSystem = RaceMeasure<bot::StackOnPointer, &RaceStateScoreDetailsComponent::StackOnPointer>;

struct CalculateRaceStateScoreSystem final : RaceSystem {
  explicit CalculateRaceStateScoreSystem(Contexts& contexts) : RaceSystem(contexts) {}
  void ExecuteBatch(Batch<GameEntity> candidates) override {
    for (GameEntity& candidate : candidates) {
      // Needs all five measures to have run; a field that is not filled yet would count as 0
      // without any error.
      const auto [at_home, spread, borne_off, stragglers, stacks] = candidate.raceStateScoreDetails();
      candidate.ReplaceStateScore(bot::RaceTerms{at_home, spread, borne_off, stragglers, stacks}.Sum());
    }
    // In a race the score alone ranks the candidates, and their steps have no say.
    Choose(candidates, [](const GameEntity& candidate) { return candidate.stateScore().value; });
  }
};

REGISTER_VIEW(BotStateScoreService);
REGISTER_VIEW(BotMoveTimerService);

}  // namespace

BotFeature::BotFeature(Contexts& contexts) : Feature("BotFeature") {
  Add<CreateBotStateScoreWhenStartGameSystem>(contexts);
  Add<UpdateScoreWhenBotStateScoreSystem>(contexts);
  Add<UpdateBoardStateArraySystem>(contexts);
  Add<CaluclateOpponentNeededMoveToEndForBaseBoardSystem>(contexts);
  Add<RequestAiToCreateBotTimerSystem>(contexts);
  Add<RequestAiToCreateNextMoveStateSystem>(contexts);
  Add<DestroyNextMoveStatesBetweenGamesSystem>(contexts);
  // Must stay ahead of the next system, which reads the value that this one puts on each
  // candidate.
  Add<CalculateNextMoveStateOpponentNeededMoveSystem>(contexts);
  Add<CalculateMovedBackOpponentAmountSystem>(contexts);
  // Has to come before the contact scorer, which ranks by the converted steps.
  Add<ConvertBackNextMoveStateSystem>(contexts);
  Add<CaluclateBlotSystem>(contexts);
  Add<CaluclateOpponentCheckerOnBarSystem>(contexts);
  Add<CaluclateMyselfCheckerInBarSystem>(contexts);
  Add<CalculateMyselfBearOffSystem>(contexts);
  Add<CalculateOpponentBearOffSystem>(contexts);
  Add<CountPairHomeSystem>(contexts);
  Add<CountPairOpponentHomeSystem>(contexts);
  Add<CountPairOuterNearHomeSystem>(contexts);
  Add<CountPairOuterSystem>(contexts);
  Add<CreatePairPointSystem>(contexts);
  Add<CreateTrioPointSystem>(contexts);
  Add<LoneCheckersPointSystem>(contexts);
  Add<KillPointsWhenHomeIsFullSystem>(contexts);
  Add<StackOnHomePointerPointSystem>(contexts);
  // Belongs after every measure whose component `TermsOn` reads, and before the system that sums
  // up its details.
  Add<CreatePointStateDetailsSystem>(contexts);
  Add<CalculateStateScoreSystem>(contexts);
}

BotRaceFeature::BotRaceFeature(Contexts& contexts) : Feature("BotRaceFeature") {
  // The zeros first, then the five measures, then the sum; a measure moved above this line would
  // find no component to copy.
  Add<CreateRaceStateScoreDetailsSystem>(contexts);
  Add<CheckersOnEndNumPointSystem>(contexts);
  Add<CheckersOnHomeNumPointSystem>(contexts);
  Add<CheckersSpreadsOnHomePointSystem>(contexts);
  Add<FurthestPlayerPointSystem>(contexts);
  Add<StackOnPointerPointSystem>(contexts);
  Add<CalculateRaceStateScoreSystem>(contexts);
}

}  // namespace dicehaven
