/*
 * Carries an online match from its winner to either a rematch in the same room or a reset. A
 * winner makes the player eligible, and then button presses, the rival's messages or a computer's
 * drawn answer move the RematchState kept in the core context. Acceptance leads the room's master
 * to write the rematch property; on its arrival each client clears its seats, and the master
 * writes the next round's start. Every refusal, time-out or departure goes through EndEligibility
 * instead, whose report brings on the reset. Systems share the eligibility flag, the state and its
 * timer, so they depend on the order in which the feature adds them.
 */
#include "match/flow/rematch.h"

#include "app/game_controller.h"
#include "base/random.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "match/flow/flow_features.h"
#include "match/flow/reset.h"
#include "match/flow/seats.h"
#include "match/flow/turns.h"
#include "match/match_room.h"
#include "match/match_systems.h"
#include "net/client/in_room_messages.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace {

using Cause = EligibilityForRematchRemovedCause;

// Compared with a draw from 0 upwards: 29 still declines, 30 accepts.
constexpr int kComputerDeclinesPercent = 30;
// An accepted rematch begins within about three seconds.
constexpr float kLongestWaitForRestart = 15;

// One who only watches gets no offer, no exchange and no reset from the systems that ask this.
bool IsSpectating() { return Core().hasSpectatingGame(); }
// The match may have moved on by the time the action runs, so each caller tests the state again
// inside it.
void After(float seconds, Callback action) { GameController::instance->DoActionWithDelay(seconds, std::move(action)); }

// An answered request no longer times out.
void StopWindow() {
  // A refusal can come before anybody has asked, as when the rival leaves at once, so both the
  // state and its timer may be absent.
  if (const CoreEntityRef state = Core().rematchStateEntity(); state && state->hasDecreasingTimerCore())
    state->RemoveDecreasingTimerCore();
}

// Takes the offer back and leaves an entity that tells why; the reset is started by that report,
// not by the cleared flag. The entity is returned so that a caller can add a delay for its view.
// The exchange's state and timer are left alone: where a request may be pending, use Decline. Two
// calls make two reports.
CoreEntity& EndEligibility(Cause cause) {
  Core().isEligibleForRematch(false);
  CoreEntity& report = Core().CreateEntity();
  report.AddEligibilityForRematchRemovedCause(cause);
  return report;
}

// The window is stopped first. Left running, it would end below zero and add a TimeOut report to
// this one on the score screen.
void Decline(Cause cause) {
  StopWindow();
  EndEligibility(cause);
}

// Runs on both sides: for the one who presses accept and for the one who hears of it. The new
// state gets no timer, since AddTimerToRematchStateSystem passes over RequestAccepted. The loading
// cover raised here is taken down by the next start's countdown, or by Restart when no start
// comes.
void Accept() {
  StopWindow();
  Core().isRematchLoading(true);
  Core().ReplaceRematchState(RematchState::RequestAccepted);
}

// Wakes when the exchange reaches that state.
class RematchStateSystem : public CoreReactiveSystem {
 protected:
  RematchStateSystem(Contexts& contexts, RematchState state)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RematchState)), state_(state) {}

 private:
  // Compares the state as it is when the filter runs, so a state that has already been replaced by
  // another does not count. Final, so that derived systems differ only in the state they pass and
  // in what they execute.
  bool Filter(const CoreEntity& entity) const final {
    return entity.hasRematchState() && entity.rematchState().State == state_;
  }

  RematchState state_;
};

struct CreateEligibleForRematchWithWinnerSystem final : FlagSystem {
  explicit CreateEligibleForRematchWithWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}
  // Who gave up or ran out of time has ended the rematch already, whenever the winner is heard of.
  void Execute(GameEntity&) override {
    // The own seat may be missing, so its presence is tested before its entity is read.
    const bool gone = game.isSelf() && game.selfEntity()->isTimesUp();
    // Raising the flag also wakes the check of coins and tickets, which may lower it again a
    // moment later.
    if (CurrentTable().IsOnline() && !IsSpectating() && !gone) core.isEligibleForRematch(true);
  }
};

// Each state that still waits for an answer gets a window of its own length, counted afresh
// whenever the state is replaced. An accepted request is left out, or the timer that Accept has
// just removed would come back.
struct AddTimerToRematchStateSystem final : CoreReactiveSystem {
  explicit AddTimerToRematchStateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RematchState)) {}
  bool Filter(const CoreEntity& entity) const override {
    return entity.hasRematchState() && entity.rematchState().State != RematchState::RequestAccepted;
  }
  void Execute(CoreEntity& entity) override {
    entity.ReplaceDecreasingTimerCore(RematchWindow(entity.rematchState().State));
  }
};

struct RemoveRematchStateWithTimerSystem final : CoreReactiveSystem {
  explicit RemoveRematchStateWithTimerSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DecreasingTimerCore)) {}
  // Strictly below zero: a timer that reads exactly 0 still has its last moment.
  bool Filter(const CoreEntity& entity) const override {
    return entity.hasRematchState() && entity.hasDecreasingTimerCore() && entity.decreasingTimerCore().Value < 0;
  }
  // Only marks the entity. The next system still needs to find the RematchState on it, to tell a
  // lapsed exchange from other destroyed entities.
  void Execute(CoreEntity& entity) override { entity.isCoreDestroyed(true); }
};

// Makes a lapsed request into a report. Away from the score screen the exchange ends silently,
// since a report would set off a reset.
struct RemoveEligibleForRematchWithRematchStateRemovedSystem final : CoreReactiveSystem {
  explicit RemoveEligibleForRematchWithRematchStateRemovedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CoreDestroyed)) {}
  bool Filter(const CoreEntity& entity) const override {
    return entity.hasRematchState() && core.isOnScoringSectionState();
  }
  void Execute(CoreEntity&) override { EndEligibility(Cause::TimeOut); }
};

// Wakes for either seat, the local player's own included. That is what lets the first system skip
// a player whose time is up.
struct RemoveEligibleForRematchWithOpponentDisconnectedSystem final : FlagSystem {
  explicit RemoveEligibleForRematchWithOpponentDisconnectedSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::TimesUp) {}
  void Execute(GameEntity&) override { EndEligibility(Cause::OpLeft); }
};

struct RemoveEligibleForRematchWithOnlineMessageReceivedSystem final : OnlineMessageSystem {
  explicit RemoveEligibleForRematchWithOnlineMessageReceivedSystem(Contexts& contexts)
      : OnlineMessageSystem(contexts, OpCodes::DeclinedRematch) {}
  // In the middle of a match it would make this client leave the room.
  void OnMessage(const std::string&) override {
    // This asks whether any seat has won, not whether the local player has. The flag is cleared
    // when a rematch is prepared, so a refusal that arrives later is ignored.
    if (game.isWinner()) Decline(Cause::Declined);
  }
};

// Judges the connection at the moment the winner is declared. It must run after the system that
// grants eligibility on the same event, or the flag would be raised again behind it.
struct RemoveEligibleForRematchWithPlayerStillDcedOnScoreScreeSystem final : FlagSystem {
  explicit RemoveEligibleForRematchWithPlayerStillDcedOnScoreScreeSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::Winner) {}
  void Execute(GameEntity&) override {
    if (AnySeatIsAway()) EndEligibility(Cause::OpLeft).AddShowViewWithDelay(4);
    // Only the key's presence counts, not its value. Both conditions can hold together and then
    // make two reports, but the reset is still started once.
    if (Prefs::HasKey("ReconnectedThisTurn")) EndEligibility(Cause::OpLeft).AddShowViewWithDelay(0.1f);
  }
};

// A rival who leaves the finished match's room takes the rematch along, and a request that waits for an answer from
// nobody is over at once.
struct RemoveEligibleForRematchWithOpponentLeftScoreScreenSystem final : GameReactiveSystem {
  explicit RemoveEligibleForRematchWithOpponentLeftScoreScreenSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::ConnectionState)) {}
  // Decline lowers the eligibility that is asked for here, so a further change of the same
  // connection is not reported again. The player's own lost connection and a computer's seat are
  // no departure of the rival.
  bool Filter(const GameEntity& seat) const override {
    return seat.hasConnectionState() && seat.connectionState().State == PlayerConnectionState::Disconnected &&
           !seat.isSelf() && !seat.hasBot() && core.isEligibleForRematch() && !IsSpectating();
  }
  void Execute(GameEntity&) override { Decline(Cause::OpLeftScoreScreen); }
};

struct RemoveEligibleForRematchWhenUserHasNotEnoughCurrencySystem final : CoreReactiveSystem {
  explicit RemoveEligibleForRematchWhenUserHasNotEnoughCurrencySystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::EligibleForRematch)) {}
  bool Filter(const CoreEntity& entity) const override { return entity.isEligibleForRematch(); }
  void Execute(CoreEntity&) override {
    // Not before the prize is paid, or a winner who staked the last coins would be turned away.
    After(0.1f, [this] {
      // The offer may have ended during the wait, and its cause has then been reported already.
      if (!core.isEligibleForRematch()) return;
      if (OwnPurse().tickets < CurrentTable().RequiredTicket) EndEligibility(Cause::Ticket);
      // A balance below zero counts as zero, so that a free table stays open: with a fee of 0 and
      // -5 coins, 0 > 0 is false, while 0 > -5 would turn the player away. A purse that equals the
      // fee is enough: 100 coins pay a fee of 100, 99 do not.
      if (CurrentTable().EntryFee > std::max(0, OwnPurse().coins)) EndEligibility(Cause::Coin);
    });
  }
};

struct RemoveEligibleForRematchWithManualDisconnectSystem final : RoomPropertySystem {
  explicit RemoveEligibleForRematchWithManualDisconnectSystem(Contexts& contexts)
      : RoomPropertySystem(contexts, RoomKeys::kManualDc) {}
  void OnValue(const std::string&) override {
    // By then the player may be at another table, which must not be reset. One who left the match has no seats any
    // more, but still looks at its score screen.
    After(2, [seat = PlayerAt(Seat::One)] {
      // The seat is the one held when the property came, not looked up after the two seconds: a
      // lookup then could find the new table's player and let the reset through.
      if (seat || Core().isOnScoringSectionState()) EndEligibility(Cause::ManualLeaving);
    });
  }
};

// The single way from a report to the reset. GameStart is excepted because there the eligibility
// ends by a new round, which a reset would tear down.
struct CreateResetGameAfterDelayWithEligibleForRematchRemovedCauseSystem final : CoreReactiveSystem {
  explicit CreateResetGameAfterDelayWithEligibleForRematchRemovedCauseSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::EligibilityForRematchRemovedCause)) {}
  bool Filter(const CoreEntity& report) const override {
    return report.hasEligibilityForRematchRemovedCause() &&
           report.eligibilityForRematchRemovedCause().Reason != Cause::GameStart && !IsSpectating();
  }
  void Execute(CoreEntity&) override {
    // One ending can give several reports, such as too few tickets and too few coins. While a
    // reset is pending, the later ones add none.
    if (game.GetGroup(GameMatcher::ResetGameAfterDelay).IsEmpty()) ResetGameAfter(1);
  }
};

struct SendRematchMessagesSystem final : CoreReactiveSystem {
  explicit SendRematchMessagesSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnRematchClicked)) {}
  bool Filter(const CoreEntity& press) const override {
    // A press that comes after the offer has ended sends nothing.
    return press.hasOnRematchClicked() && core.isEligibleForRematch();
  }
  void Execute(CoreEntity& press) override {
    switch (press.onRematchClicked().ClickType) {
      case RematchButtonType::Request:
        SendOnlineMessage(OpCodes::RequestRematch, "RematchRequest");
        // The new state does the rest: it starts the window, and against a computer it also draws
        // the answer.
        return core.ReplaceRematchState(RematchState::RequestSent);
      case RematchButtonType::Accept: SendOnlineMessage(OpCodes::AcceptedRematch, "RematchAccept"); return Accept();
      case RematchButtonType::Decline:
        SendOnlineMessage(OpCodes::DeclinedRematch, "RematchDecline");
        // DeclinedSelf, unlike Declined, marks the refusal as the player's own.
        return Decline(Cause::DeclinedSelf);
    }
  }
};

struct CreateRematchStateWithOnlineMessageReceivedSystem final : CoreReactiveSystem {
  explicit CreateRematchStateWithOnlineMessageReceivedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnlineMessageReceived)) {}
  bool Filter(const CoreEntity& message) const override {
    return message.hasOnlineMessageReceived() && game.isWinner() && !IsSpectating();
  }
  void Execute(CoreEntity& message) override {
    const int op_code = message.onlineMessageReceived().OpCode;
    // Replaces whatever state there is, RequestSent too, and thereby starts a new window.
    if (op_code == OpCodes::RequestRematch) core.ReplaceRematchState(RematchState::RequestReceived);
    // A rematch costs a fee, so nobody can accept one that this player has no part in.
    if (op_code == OpCodes::AcceptedRematch && core.hasRematchState() && core.isEligibleForRematch()) Accept();
  }
};

// Stands in for the rival's message, which a computer never sends. The answer is drawn at once and
// given after 2.1 to 5.1 seconds, like a person's.
struct CreateRematchStateWithRequestSentForVsBotMatchSystem final : RematchStateSystem {
  explicit CreateRematchStateWithRequestSentForVsBotMatchSystem(Contexts& contexts)
      : RematchStateSystem(contexts, RematchState::RequestSent) {}
  void Execute(CoreEntity&) override {
    if (!AnySeatHasBot()) return;
    const bool declines = Random().Range(0, 100) < kComputerDeclinesPercent;
    After(Random().Range(2.1f, 5.1f), [declines, seat = PlayerAt(Seat::One)] {
      // The seat may have been taken apart during the wait. An answer then would raise a loading
      // cover, or report a refusal, for a match that is gone.
      if (seat && seat->isPlayer()) declines ? Decline(Cause::Declined) : Accept();
    });
  }
};

struct WriteRoomPropsWithRematchStateSystem final : RematchStateSystem {
  explicit WriteRoomPropsWithRematchStateSystem(Contexts& contexts)
      : RematchStateSystem(contexts, RematchState::RequestAccepted) {}
  void Execute(CoreEntity& exchange) override { GameController::instance->StartRoutine(Restart(exchange)); }

  // Counted from acceptance: the master writes the property at 0.1 seconds, the screen changes at
  // 2, and at 17 the wait is given up. The exchange is taken by value, so the reference lives in
  // the routine's own frame across the waits.
  static Routine Restart(CoreEntityRef exchange) {
    Core().isGlobalLoading(true);
    co_await Seconds(0.1f);
    // Both clients run this, and the master alone writes, so the room gets the property from one
    // side.
    if (IsRoomMaster()) DizozezaMirror::WriteRoomProperties({{RoomKeys::kRematch, "1"}});
    co_await Seconds(1.9f);
    Navigation::Send("Rematch");

    // The start ends the exchange. If the rival has gone instead, the covers must not stay for ever.
    co_await Seconds(kLongestWaitForRestart);
    // An empty reference means that the exchange has ended meanwhile, and the covers are no longer
    // this routine's to lift.
    if (!exchange) co_return;
    Core().isGlobalLoading(false);
    Core().isRematchLoading(false);
    Navigation::Send("Open_MainMenu");
  }
};

// Wakes for each state but GameFinished, so going back to the menu clears the exchange as well.
// The cause is GameStart in either case, and no reset follows from it.
struct RemoveRematchComponentsWithGameStartSystem final : GameReactiveSystem {
  explicit RemoveRematchComponentsWithGameStartSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::GameState)) {}
  bool Filter(const GameEntity& entity) const override { return entity.gameState().State != GameState::GameFinished; }
  void Execute(GameEntity&) override {
    if (core.hasRematchState()) core.RemoveRematchState();
    EndEligibility(Cause::GameStart);
  }
};

struct AddWonMatchesToPlayerWithWinnerSystem final : FlagSystem {
  explicit AddWonMatchesToPlayerWithWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}
  void Execute(GameEntity& winner) override {
    // The comparison adds 1 or 0. At 2 to 1, a win for seat Two rewrites seat One's 2 and makes
    // the other 2. Both are written each time, so after the first win neither is missing.
    game.ReplaceP1WonMatches(WonMatches(Seat::One) + (SeatOf(winner) == Seat::One));
    game.ReplaceP2WonMatches(WonMatches(Seat::Two) + (SeatOf(winner) == Seat::Two));
  }
};

// Runs on every client in the room, whatever the property's value. The counts of won matches are
// left as they are, so the score carries over to the next round.
struct DoRequireActionsAndStartGameWithRematchSystem final : RoomPropertySystem {
  explicit DoRequireActionsAndStartGameWithRematchSystem(Contexts& contexts)
      : RoomPropertySystem(contexts, RoomKeys::kRematch) {}
  void OnValue(const std::string&) override {
    game.isUndoAvailable(false);
    if (game.hasBet()) game.betEntity()->isDestroyed(true);
    for (GameEntity& player : game.GetGroup(GameMatcher::Player)) {
      if (player.hasWinType()) player.RemoveWinType();
      // From here on the rival's late rematch messages are ignored, since the systems that read
      // them ask for a winner.
      player.isWinner(false);
      // The last game's turn ends with its clock, and no card stands lit or counting before the first roll.
      player.isTurn(false);
      // Comes after the turn is taken away: when a clock goes, PlayerView darkens the card only if
      // its seat no longer holds the turn.
      if (player.hasDecreasingTimer()) player.RemoveDecreasingTimer();
      player.isDoublingCube(false);
    }
    // Last, once the seats are cleared. The write also raises the round's number, so a second
    // writer would count the round twice.
    if (IsRoomMaster()) WriteRoundStart(1);
  }
};

}  // namespace

// The counts do not exist until a first winner is declared; until then the answer is 0.
int WonMatches(Seat seat) {
  if (seat == Seat::One) return Game().hasP1WonMatches() ? Game().p1WonMatches().NumberOfWins : 0;
  return Game().hasP2WonMatches() ? Game().p2WonMatches().NumberOfWins : 0;
}

// Eligibility is granted first, so that the later systems woken by the same winner can withdraw
// it. The timer's system stands before the one that acts on its end, and that one before the one
// that reports it.
RematchFeature::RematchFeature(Contexts& contexts) : Feature("RematchFeature") {
  Add<CreateEligibleForRematchWithWinnerSystem>(contexts);
  Add<AddTimerToRematchStateSystem>(contexts);
  Add<RemoveRematchStateWithTimerSystem>(contexts);
  Add<RemoveEligibleForRematchWithRematchStateRemovedSystem>(contexts);
  Add<RemoveEligibleForRematchWithOpponentDisconnectedSystem>(contexts);
  Add<RemoveEligibleForRematchWithOnlineMessageReceivedSystem>(contexts);
  Add<RemoveEligibleForRematchWithPlayerStillDcedOnScoreScreeSystem>(contexts);
  Add<RemoveEligibleForRematchWithOpponentLeftScoreScreenSystem>(contexts);
  Add<RemoveEligibleForRematchWhenUserHasNotEnoughCurrencySystem>(contexts);
  Add<RemoveEligibleForRematchWithManualDisconnectSystem>(contexts);
  Add<CreateResetGameAfterDelayWithEligibleForRematchRemovedCauseSystem>(contexts);
  Add<SendRematchMessagesSystem>(contexts);
  Add<CreateRematchStateWithOnlineMessageReceivedSystem>(contexts);
  Add<CreateRematchStateWithRequestSentForVsBotMatchSystem>(contexts);
  Add<WriteRoomPropsWithRematchStateSystem>(contexts);
  Add<RemoveRematchComponentsWithGameStartSystem>(contexts);
  Add<AddWonMatchesToPlayerWithWinnerSystem>(contexts);
  Add<DoRequireActionsAndStartGameWithRematchSystem>(contexts);
}

}  // namespace dicehaven
