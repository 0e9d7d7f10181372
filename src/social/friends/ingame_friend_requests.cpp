/*
 * Runs a friend request between the two players of a match, with in-room messages for the talk and
 * the backend for the friendship itself. A click sends the request; the other side stores it, and
 * the answer comes back as an accepted, declined or not-accepting message. The shared state is the
 * prohibited reason, which blocks a new request while it is set, and the sent flag, which together
 * with the reason tells whether an answer is due. After an acceptance each side adds the other
 * with its own backend call. Reaching the main menu clears everything for the next match.
 */
#include "social/friends/ingame_friend_requests.h"

#include <algorithm>

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "base/log.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "net/client/in_room_messages.h"

namespace dicehaven {
namespace {

using Reason = IngameFriendRequestProhibitedReason;

// The pause before the computer's refusal, so that it does not come in the same instant as the
// click.
constexpr float kComputerAnswerSeconds = 1.5f;

// Replaced every time, so that the view hears it again even when it does not change.
void Prohibit(CoreContext& core, Reason reason) { core.ReplaceIngameFriendRequestProhibited(reason); }

// Both parts are needed, because WaitingForAccept is also set on the side that received a request.
// There the sent flag is off and the result is false. After a decline the flag is still on but the
// reason is AlreadyDeclined, so the result is false again.
bool OwnRequestWaits(CoreContext& core) {
  return core.isIngameFriendRequestSent() && core.hasIngameFriendRequestProhibited() &&
         core.ingameFriendRequestProhibited().Reason == Reason::WaitingForAccept;
}

// The backend answers later, by which time the match may be over, so done has to look at the state
// afresh. On an error only a warning is logged and done does not run.
void AddFriend(const std::string& id, std::function<void()> done) {
  BackendService::AddFriend(
      {.FriendPlayFabId = id}, [done = std::move(done)](const AddFriendResult&) { done(); },
      [id](const PlayFabError& error) { Log::Warning("{} could not be made a friend: {}", id, error.ErrorMessage); });
}

class SendIngameFriendRequestSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameFriendRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnIngameFriendRequestClicked)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Any reason blocks, whatever it is. A second click therefore sends no second message, and a
    // player with an unanswered request from the opponent has to answer that one first.
    if (core.hasIngameFriendRequestProhibited()) {
      core.CreateEntity().isCanNotSendIngameFriendRequestWarning(true);
      return;
    }
    SendOnlineMessage(OpCodes::IngameFriendRequest, OwnBackendId());
    // Reason and flag are set together, so that OwnRequestWaits holds from here on and the answer
    // will be let in. Setting the flag is also what wakes the system that answers for the
    // computer.
    Prohibit(core, Reason::WaitingForAccept);
    core.isIngameFriendRequestSent(true);
  }
};

// The requester is the player seated across the board; the id in the message is not looked at.
class CreateIngameFriendRequestReceivedWithOnlineMessageReceivedSystem final : public OnlineMessageSystem {
 public:
  explicit CreateIngameFriendRequestReceivedWithOnlineMessageReceivedSystem(Contexts& contexts)
      : OnlineMessageSystem(contexts, OpCodes::IngameFriendRequest) {}

 private:
  void OnMessage(const std::string&) override {
    const std::optional<std::string> requester = OpponentSeatId();
    if (!requester) return Log::Warning("Skipped a friend request: nobody sits across the board");
    // Refused at once without asking the player. Neither the request nor a reason is stored, so
    // this player can still send a request of their own.
    if (!core.isSettingCanReceiveFriendRequest()) return SendOnlineMessage(OpCodes::DoesntAccepIngameFriendRequest, "");
    core.ReplaceIngameFriendRequestReceived(*requester);
    // Blocks this player's own request button for as long as the received request is open.
    Prohibit(core, Reason::WaitingForAccept);
  }
};

// Finds out from the cards of the seats that the opponent is a friend already, and closes the
// request button for this match.
class CreateIngameFriendRequestProhibitedWithAlreadyFriendSystem final : public GameReactiveSystem {
 public:
  explicit CreateIngameFriendRequestProhibitedWithAlreadyFriendSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::CustomProperties)) {}

 private:
  // A card without an id, or one that comes before the friend list is there, is passed over; the
  // next change of the card gives another chance.
  bool Filter(const GameEntity& seat) const override {
    return (seat.isPlayer1() || seat.isPlayer2()) && seat.hasCustomProperties() &&
           seat.customProperties().hash->Has(PlayerKeys::kUniqueId) && core.hasOnlineFriendsListInfo();
  }
  void Execute(GameEntity& seat) override {
    const std::string id = seat.customProperties().hash->Get(PlayerKeys::kUniqueId);
    const auto& friends = core.onlineFriendsListInfo().InfoList;
    // Prohibit notifies the view each time, so without KnowsAlready every change of a card would
    // show the pop-up again.
    if (std::ranges::count(friends, id, &FriendInfo::FriendPlayFabId) == 0 || KnowsAlready()) return;
    // Replaces any other reason. If an own request was waiting, it no longer counts as waiting,
    // and a late answer is skipped.
    Prohibit(core, Reason::AlreadyFriendsBeforeMatch);
  }

  // A seat's card comes again at a rejoin, and with each change of it; that the two are friends is said once.
  bool KnowsAlready() const {
    if (!core.hasIngameFriendRequestProhibited()) return false;
    const Reason reason = core.ingameFriendRequestProhibited().Reason;
    // AlreadyAccepted counts too: once the new friend is in the list, the next change of the card
    // would otherwise pass for a friendship from before the match.
    return reason == Reason::AlreadyFriendsBeforeMatch || reason == Reason::AlreadyAccepted;
  }
};

class RemoveIngameFriendRequestReceivedWithDeclineSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveIngameFriendRequestReceivedWithDeclineSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnReceivedIngameFriendRequestDeclineClicked)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Without a request there is nothing to decline, and a stray click must not wipe a reason such
    // as AlreadyFriendsBeforeMatch.
    if (!core.hasIngameFriendRequestReceived()) return;
    core.RemoveIngameFriendRequestReceived();
    // Frees the button again for the player who declined, while the requester is left with
    // AlreadyDeclined.
    if (core.hasIngameFriendRequestProhibited()) core.RemoveIngameFriendRequestProhibited();
  }
};

// Tells the opponent at once, without waiting for the backend;
// AddFriendWithAcceptIngameFriendRequestSystem handles the same click separately.
class SendIngameFriendRequestAcceptedWithAcceptClickedSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameFriendRequestAcceptedWithAcceptClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnReceivedIngameFriendRequestAcceptClicked)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    SendOnlineMessage(OpCodes::IngameFriendRequestAccepted, OwnBackendId());
    Prohibit(core, Reason::AlreadyAccepted);
  }
};

class SendIngameFriendRequestDeclinedWithDeclineClickedSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameFriendRequestDeclinedWithDeclineClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnReceivedIngameFriendRequestDeclineClicked)) {}

 private:
  // The op code says it all, so the body is empty. The received request is not consulted, since
  // the system added before this one has already removed it.
  void ExecuteBatch(Batch<CoreEntity>) override { SendOnlineMessage(OpCodes::IngameFriendRequestDeclined, ""); }
};

// An answer that nobody asked for, or one from any but the player across the board, is skipped.
class AnswerSystem : public OnlineMessageSystem {
 protected:
  using OnlineMessageSystem::OnlineMessageSystem;

  // Called only while an own request waits and somebody sits across the board. The id comes from
  // the seat, not from the message.
  virtual void OnAnswer(const std::string& opponent) = 0;

 private:
  // Final, so that no kind of answer can get around the check. Each OnAnswer sets a new reason,
  // which ends the wait: of two declines in a row the first is taken and the second skipped.
  void OnMessage(const std::string&) final {
    const std::optional<std::string> opponent = OpponentSeatId();
    if (!OwnRequestWaits(core) || !opponent) {
      return Log::Warning("Skipped an answer to a friend request that this match has not sent");
    }
    OnAnswer(*opponent);
  }
};

class CreateOpponentAcceptedRequestWithOnlineMessageReceivedSystem final : public AnswerSystem {
 public:
  explicit CreateOpponentAcceptedRequestWithOnlineMessageReceivedSystem(Contexts& contexts)
      : AnswerSystem(contexts, OpCodes::IngameFriendRequestAccepted) {}

 private:
  void OnAnswer(const std::string& opponent) override {
    // The notice carries the opponent's id to the system that adds the friend, and also tells the
    // view.
    core.CreateEntity().AddOpponentAcceptedYourIngameFriendRequest(opponent);
    Prohibit(core, Reason::AlreadyAccepted);
  }
};

class CreateOpponentDeclinedRequestWithOnlineMessageReceivedSystem final : public AnswerSystem {
 public:
  explicit CreateOpponentDeclinedRequestWithOnlineMessageReceivedSystem(Contexts& contexts)
      : AnswerSystem(contexts, OpCodes::IngameFriendRequestDeclined) {}

 private:
  void OnAnswer(const std::string&) override {
    core.CreateEntity().isOpponentDeclinedYourIngameFriendRequest(true);
    // Stays after the pop-up is gone, so another click brings a warning instead of a second
    // request.
    Prohibit(core, Reason::AlreadyDeclined);
  }
};

// Shared by a real opponent's refusal and the computer's, so both leave the same notice and the
// same reason.
void RefuseForTheOpponent(CoreContext& core) {
  core.CreateEntity().isOpponentDoesntAcceptIngameFriendRequest(true);
  Prohibit(core, Reason::DoesntAccept);
}

class CreateOpponentDoesntAcceptIngameFriendRequestWithOnlineMessageReceivedSystem final : public AnswerSystem {
 public:
  explicit CreateOpponentDoesntAcceptIngameFriendRequestWithOnlineMessageReceivedSystem(Contexts& contexts)
      : AnswerSystem(contexts, OpCodes::DoesntAccepIngameFriendRequest) {}

 private:
  void OnAnswer(const std::string&) override { RefuseForTheOpponent(core); }
};

// The computer, shown as a bot or as a person, answers as one who takes no requests.
class CreateOpponentDoesntAcceptIngameFriendRequestForBotMatchSystem final : public CoreReactiveSystem {
 public:
  explicit CreateOpponentDoesntAcceptIngameFriendRequestForBotMatchSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IngameFriendRequestSent)) {}

 private:
  // The flag is also cleared at the main menu, hence the check that it is on; with no bot in a
  // seat the answer is left to the opponent.
  bool Filter(const CoreEntity& sent) const override { return sent.isIngameFriendRequestSent() && AnySeatHasBot(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    GameController::instance->DoActionWithDelay(kComputerAnswerSeconds, [] {
      // Asked again after the 1.5 s. If the player went to the main menu in between, reason and
      // flag are gone and the refusal is dropped instead of reaching the next match.
      if (OwnRequestWaits(Core())) RefuseForTheOpponent(Core());
    });
  }
};

class AddFriendWithAcceptIngameFriendRequestSystem final : public CoreReactiveSystem {
 public:
  explicit AddFriendWithAcceptIngameFriendRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnReceivedIngameFriendRequestAcceptClicked)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!core.hasIngameFriendRequestReceived()) return;
    // The request stays stored until the backend confirms, since its removal is left to the
    // callback.
    AddFriend(core.ingameFriendRequestReceived().PlayfabId, [] {
      // The main menu may have removed the request during the call; then there is nothing left to
      // remove and no reason to set.
      if (!Core().hasIngameFriendRequestReceived()) return;
      Core().RemoveIngameFriendRequestReceived();
      Prohibit(Core(), Reason::AlreadyAccepted);
    });
  }
};

// The requester's half of the friendship, set off by the acceptance notice rather than by a click.
class AddFriendWithOpponentAcceptedYouIngameFriendRequestSystem final : public CoreReactiveSystem {
 public:
  explicit AddFriendWithOpponentAcceptedYouIngameFriendRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OpponentAcceptedYourIngameFriendRequest)) {}

 private:
  bool Filter(const CoreEntity& notice) const override { return notice.hasOpponentAcceptedYourIngameFriendRequest(); }
  void Execute(CoreEntity& notice) override {
    AddFriend(notice.opponentAcceptedYourIngameFriendRequest().OpponentPlayfabId,
              [] { Prohibit(Core(), Reason::AlreadyAccepted); });
  }
};

// A request, an answer or a refusal belongs to its match: the next opponent may be asked again.
class RemoveIngameFriendRequestsWithOnMainMenuSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveIngameFriendRequestsWithOnMainMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override {
    // Each is asked for first, because a match may end at any step: with no request at all, with
    // one still open, or with only a reason left.
    if (core.hasIngameFriendRequestProhibited()) core.RemoveIngameFriendRequestProhibited();
    if (core.hasIngameFriendRequestReceived()) core.RemoveIngameFriendRequestReceived();
    // With the flag off an answer that comes late finds no waiting request and is skipped.
    core.isIngameFriendRequestSent(false);
  }
};

}  // namespace

IngameRequestMiniFeature::IngameRequestMiniFeature(Contexts& contexts) : Feature("IngameRequestMiniFeature") {
  Add<SendIngameFriendRequestSystem>(contexts);
  Add<CreateIngameFriendRequestReceivedWithOnlineMessageReceivedSystem>(contexts);
  Add<CreateIngameFriendRequestProhibitedWithAlreadyFriendSystem>(contexts);
  // Has to stay ahead of the system that sends the refusal: both react to the same click, and the
  // local state is cleared first.
  Add<RemoveIngameFriendRequestReceivedWithDeclineSystem>(contexts);
  Add<SendIngameFriendRequestAcceptedWithAcceptClickedSystem>(contexts);
  Add<SendIngameFriendRequestDeclinedWithDeclineClickedSystem>(contexts);
  Add<CreateOpponentAcceptedRequestWithOnlineMessageReceivedSystem>(contexts);
  Add<CreateOpponentDeclinedRequestWithOnlineMessageReceivedSystem>(contexts);
  Add<CreateOpponentDoesntAcceptIngameFriendRequestWithOnlineMessageReceivedSystem>(contexts);
  Add<CreateOpponentDoesntAcceptIngameFriendRequestForBotMatchSystem>(contexts);
  Add<AddFriendWithAcceptIngameFriendRequestSystem>(contexts);
  // Added after the system that creates the acceptance notice, which this one reads.
  Add<AddFriendWithOpponentAcceptedYouIngameFriendRequestSystem>(contexts);
  Add<RemoveIngameFriendRequestsWithOnMainMenuSystem>(contexts);
}

}  // namespace dicehaven
