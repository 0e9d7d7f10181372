/*
 * Takes an invitation to a game from the first message to the shared room, using private chat
 * messages as the carrier. On the inviter's side a sent request goes out as a message, the
 * friend's acceptance yields a room name, the Friends table is chosen, and the name of the created
 * room is sent on. On the invitee's side the received request is answered, and a joining section
 * leads to the same choice of table. The request and section components in the core context are
 * the shared state. Joining a room at a Friends table, a decline or a timeout clears them all
 * through CleanUp.
 */
#include "social/friends/game_invitations.h"

#include <array>

#include "base/log.h"
#include "base/random.h"
#include "kit/navigation/panelflow_service.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "net/client/room_client.h"
#include "social/chat/private_messages.h"

namespace dicehaven {
namespace {

constexpr float kInvitationTimerSeconds = 30;
// Set over any timer that the request already has, so accepting with 5 s left still gives the full
// 30.
constexpr float kAcceptedSeconds = 30;
constexpr int kLargestRoomName = 99'999'999;

// Makes a chat message entity of type Sent and returns at once; nothing here waits for delivery or
// learns of a failure.
void TellFriend(CoreContext& core, const std::string& person, std::string text) {
  core.CreateEntity().AddChatMessage(std::move(text), ChatMessageType::Sent, person, 0);
}

// Back to no invitation, with the words that are still to go.
void CleanUp(CoreContext& core) {
  // Each component is asked for first, because one side holds only some of them: the inviter has
  // the sent request and perhaps a creating section, the invitee the received request and perhaps
  // a joining section. One call thus serves both sides at any stage.
  if (core.hasCreatingGameFromFriendsSection()) core.RemoveCreatingGameFromFriendsSection();
  if (core.hasJoiningGameFromFriendsSection()) core.RemoveJoiningGameFromFriendsSection();
  if (core.hasSentGameRequestFromFriend()) core.RemoveSentGameRequestFromFriend();
  if (core.hasReceivedGameRequestFromFriend()) core.RemoveReceivedGameRequestFromFriend();
  constexpr std::array<std::string_view, 4> kWords{
      private_messages::kGameInvitation, private_messages::kAcceptedYourGameRequest,
      private_messages::kDeclinedYourGameRequest, private_messages::kICreatedFriendGameRoom};
  // Neither the type of a message nor its person is looked at, so a matching text goes whoever it
  // was exchanged with.
  for (CoreEntity& message : core.GetGroup(CoreMatcher::ChatMessage)) {
    if (std::ranges::find(kWords, message.chatMessage().Msg) != kWords.end()) message.Destroy();
  }
}

// The inviter's first step: starts the wait and sends the invitation.
class SendGameRequestSystem final : public CoreReactiveSystem {
 public:
  explicit SendGameRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SentGameRequestFromFriend)) {}

 private:
  // Asked again at run time, because Execute reads the component and a request removed in the
  // meantime would have none.
  bool Filter(const CoreEntity& request) const override { return request.hasSentGameRequestFromFriend(); }
  void Execute(CoreEntity& request) override {
    // Without Plus the request is taken back before a timer starts or a message leaves, so nothing
    // has to time out later.
    if (!core.isPlusAccount()) {
      Log::Warning("Only Plus members invite friends to a game");
      return core.RemoveSentGameRequestFromFriend();
    }
    // The timer sits on the same entity as the request; the timeout filter below looks for exactly
    // that pair.
    request.ReplaceDecreasingTimerCore(kInvitationTimerSeconds);
    TellFriend(core, request.sentGameRequestFromFriend().FriendsPlayfabId, private_messages::kGameInvitation);
  }
};

// The invitee now waits for the room: for as long again as an invitation does.
class SendAcceptedGameRequestSystem final : public CoreReactiveSystem {
 public:
  explicit SendAcceptedGameRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::AcceptedGameRequestFromFriend)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The answer goes to whoever sent the request held now, not to anyone named by the triggering
    // entity. With no request held, for example after a timeout, nothing is sent.
    const CoreEntityRef received = core.receivedGameRequestFromFriendEntity();
    if (!received) return;
    received->isReceivedGameRequestAccepted(true);
    received->ReplaceDecreasingTimerCore(kAcceptedSeconds);
    TellFriend(core, received->receivedGameRequestFromFriend().FriendsPlayfabId,
               private_messages::kAcceptedYourGameRequest);
  }
};

// A declined invitation is gone, so that no room of that inviter can pull the player in later.
class SendDeclinedGameRequestSystem final : public CoreReactiveSystem {
 public:
  explicit SendDeclinedGameRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DeclinedGameRequestFromFriend)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!core.hasReceivedGameRequestFromFriend()) return;
    // Sent before the removal, because the friend's id is read from the component that the next
    // line takes away.
    TellFriend(core, core.receivedGameRequestFromFriend().FriendsPlayfabId, private_messages::kDeclinedYourGameRequest);
    core.RemoveReceivedGameRequestFromFriend();
  }
};

// The name that the server gave the room, which is the one asked for unless that was taken.
class SendFriendGameRoomCreatedSystem final : public GameReactiveSystem {
 public:
  explicit SendFriendGameRoomCreatedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnCreatedRoom)) {}

 private:
  bool Filter(const GameEntity&) const override {
    // Both components together mark a room made for an invited friend; a room created for any
    // other match sends nothing. InRoom is asked here so that the current room can be read below.
    return core.hasSentGameRequestFromFriend() && core.hasCreatingGameFromFriendsSection() && DizozezaMirror::InRoom();
  }
  void ExecuteBatch(Batch<GameEntity>) override {
    // The name comes first, then a bar, then the fixed word: a room named 48213 gives "48213|"
    // followed by kICreatedFriendGameRoom.
    TellFriend(core, core.sentGameRequestFromFriend().FriendsPlayfabId,
               fmt::format("{}|{}", DizozezaMirror::CurrentRoom()->Name, private_messages::kICreatedFriendGameRoom));
  }
};

// The friend has accepted, so the inviter gets a room name. Adding the section is what sets off
// the choice of table in the next system.
class CreateCreatinGameFromFriendsSectionWithFriendAcceptedGameRequestFromMeSystem final : public CoreReactiveSystem {
 public:
  explicit CreateCreatinGameFromFriendsSectionWithFriendAcceptedGameRequestFromMeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::FriendAcceptedGameRequestFromMe)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Drawn from 1 upwards, so 0 is never asked for. Whether the name is free is not checked here,
    // which is why the friend is later told the name of the actual room.
    core.ReplaceCreatingGameFromFriendsSection(std::to_string(Random().Range(1, kLargestRoomName + 1)));
  }
};

// Creating and joining share this step, so inviter and invitee both reach the match through the
// same Friends table.
class CreateOnChoseGameModePanelAcceptClickedWithCreatingOrJoiningGameFromFriendsSectionSystem final
    : public CoreReactiveSystem {
 public:
  explicit CreateOnChoseGameModePanelAcceptClickedWithCreatingOrJoiningGameFromFriendsSectionSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CreatingGameFromFriendsSection),
                           Added(CoreMatcher::JoiningGameFromFriendsSection)) {}

 private:
  bool Filter(const CoreEntity& section) const override {
    return section.hasCreatingGameFromFriendsSection() || section.hasJoiningGameFromFriendsSection();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    for (BoardData* table : BoardDataConfigService::instance->BoardDatasList) {
      if (table->MySubGameMode != TableValues::SubGameMode::Friends) continue;
      table->ChoseMe();
      // The first Friends table settles it; going on would choose again if the list held a second
      // one.
      break;
    }
    PanelflowService::instance->SendPanelflowEvent("Close_Friends");
    PanelflowService::instance->SendPanelflowEvent("Close_FriendsChat");
  }
};

// Turns a timer that has run out into a notice entity, which the last system of this file answers
// by cleaning up.
class CreateFriendGameInvitationRequestTookTooLongWithTimerSystem final : public CoreReactiveSystem {
 public:
  explicit CreateFriendGameInvitationRequestTookTooLongWithTimerSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DecreasingTimerCore)) {}

 private:
  bool Filter(const CoreEntity& timer) const override {
    // Strictly below zero, so a timer at exactly 0 still waits for its next change. The request
    // check keeps timers on other entities from ending an invitation.
    return timer.hasDecreasingTimerCore() && timer.decreasingTimerCore().Value < 0 &&
           (timer.hasSentGameRequestFromFriend() || timer.hasReceivedGameRequestFromFriend());
  }
  void ExecuteBatch(Batch<CoreEntity>) override { core.CreateEntity().isFriendGameInvitationRequestTookTooLong(true); }
};

class RemoveCreatingOrJoiningFromFriendsSectionSystem final : public GameReactiveSystem {
 public:
  explicit RemoveCreatingOrJoiningFromFriendsSectionSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnJoinedRoom)) {}

 private:
  // Joining a room at any other kind of table leaves a waiting invitation as it is.
  bool Filter(const GameEntity&) const override {
    return core.hasCurrentBoard() && core.currentBoard().value.MySubGameMode == TableValues::SubGameMode::Friends;
  }
  // With the requests gone the timeout filter no longer matches, so a timer still counting down
  // cannot report a timeout during the match.
  void ExecuteBatch(Batch<GameEntity>) override { CleanUp(core); }
};

// The friend said no: the inviter drops the request together with its wait.
class RemoveFriendsGameComponentsWithDeclinedSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveFriendsGameComponentsWithDeclinedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::FriendDeclinedGameRequestFromMe)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { CleanUp(core); }
};

// Each side ends its own wait here; no message tells the other player of it.
class RemoveFriendComponentsAndAutoCancelInvitationWithRequestTookTooLongSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveFriendComponentsAndAutoCancelInvitationWithRequestTookTooLongSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::FriendGameInvitationRequestTookTooLong)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { CleanUp(core); }
};

}  // namespace

GameInvitationMiniFeature::GameInvitationMiniFeature(Contexts& contexts) : Feature("GameInvitationMiniFeature") {
  Add<SendGameRequestSystem>(contexts);
  Add<SendAcceptedGameRequestSystem>(contexts);
  Add<SendDeclinedGameRequestSystem>(contexts);
  Add<SendFriendGameRoomCreatedSystem>(contexts);
  Add<CreateCreatinGameFromFriendsSectionWithFriendAcceptedGameRequestFromMeSystem>(contexts);
  Add<CreateOnChoseGameModePanelAcceptClickedWithCreatingOrJoiningGameFromFriendsSectionSystem>(contexts);
  Add<CreateFriendGameInvitationRequestTookTooLongWithTimerSystem>(contexts);
  // The three systems that call CleanUp are added after the senders, which read the friend's id
  // and the sections from the components that CleanUp removes.
  Add<RemoveCreatingOrJoiningFromFriendsSectionSystem>(contexts);
  Add<RemoveFriendsGameComponentsWithDeclinedSystem>(contexts);
  Add<RemoveFriendComponentsAndAutoCancelInvitationWithRequestTookTooLongSystem>(contexts);
}

}  // namespace dicehaven
