#include "social/chat/photon_chat_service.h"

#include <utility>

#include "app/game_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "kit/windows/global_pop_up.h"
#include "match/match_room.h"
#include "meta/economy/gifts/gift_messages.h"
#include "net/client/room_client.h"
#include "social/chat/chat_texts.h"
#include "social/chat/private_messages.h"

namespace dicehaven {
namespace {

constexpr float kStatusSeconds = 10;
constexpr int kFriendWaits = 20;
constexpr float kInvitationSeconds = 25;

// The one invitation that the message answers: ours to that sender.
bool InvitedBy(const CoreContext& core, const std::string& sender) {
  return core.hasReceivedGameRequestFromFriend() && core.receivedGameRequestFromFriend().FriendsPlayfabId == sender;
}
bool Invited(const CoreContext& core, const std::string& sender) {
  return core.hasSentGameRequestFromFriend() && core.sentGameRequestFromFriend().FriendsPlayfabId == sender;
}

// A later invitation takes the place of the one before, with a timer of its own.
void ReceiveInvitation(CoreContext& core, const std::string& inviter) {
  if (core.hasReceivedGameRequestFromFriend()) core.RemoveReceivedGameRequestFromFriend();
  core.ReplaceReceivedGameRequestFromFriend(inviter);
  core.receivedGameRequestFromFriendEntity()->AddDecreasingTimerCore(kInvitationSeconds);
}

// The sub-mode's letter and the room's name, or "Null" outside a room.
std::string WhereToWatch(const CoreContext& core) {
  if (!DizozezaMirror::InRoom()) return private_messages::kNoRoom;
  std::string letter;
  if (core.hasCurrentBoard()) {
    switch (core.currentBoard().value.MySubGameMode) {
      case TableValues::SubGameMode::Normal: letter = "N"; break;
      case TableValues::SubGameMode::Friends: letter = "F"; break;
      case TableValues::SubGameMode::Ranked: letter = "R"; break;
      default: break;
    }
  }
  return letter + "*" + DizozezaMirror::CurrentRoom()->Name;
}

void ReceiveSpectateAnswer(CoreContext& core, const std::string& sender, const std::string& where) {
  if (core.GetGroup(CoreMatcher::SpectateRequestTimer).Count() == 0) {
    return Log::Warning("Ignoring a spectate answer of {} that nobody asked for", sender);
  }
  if (where == private_messages::kNoRoom) {
    core.isGlobalLoading(false);
    return ShowPopUp(chat_texts::kGameDoesNotExist, 3);
  }
  core.ReplaceSpectateDataReceived(where);
}

// Runs the command of a message, and says whether it held one. The sender is the one the server vouches for, never
// an id written in the text.
bool Obey(CoreContext& core, const std::string& sender, const private_messages::PrivateMessage& message) {
  const std::string& word = message.Word();
  if (word == private_messages::kGameInvitation) {
    ReceiveInvitation(core, sender);
  } else if (word == private_messages::kAcceptedYourGameRequest) {
    if (Invited(core, sender)) core.CreateEntity().isFriendAcceptedGameRequestFromMe(true);
  } else if (word == private_messages::kDeclinedYourGameRequest) {
    if (Invited(core, sender)) core.CreateEntity().isFriendDeclinedGameRequestFromMe(true);
  } else if (word == private_messages::kICreatedFriendGameRoom) {
    // Only an invitation that the player has accepted leads into a room.
    if (InvitedBy(core, sender) && core.receivedGameRequestFromFriendEntity()->isReceivedGameRequestAccepted()) {
      core.ReplaceJoiningGameFromFriendsSection(message.Argument());
    } else {
      Log::Info("Ignoring a room of {} for an invitation that the player has not accepted", sender);
    }
  } else if (word == private_messages::kSpectateRequest) {
    PhotonChatService::instance->SentMessageToUser(
        sender, fmt::format("{}|{}", WhereToWatch(core), private_messages::kSpectateAnswer));
  } else if (word == private_messages::kSpectateAnswer) {
    ReceiveSpectateAnswer(core, sender, message.Argument());
  } else {
    return ReceiveGiftChatWord(sender, word);
  }
  return true;
}

std::vector<std::string> OneChannelList(const std::string& channels) { return {channels}; }

}  // namespace

void PhotonChatService::Start() {
  DizozezaMirrorClientManager_CHAT::instance->AddListener(*this);
  Core().Listen(*this);
}

void PhotonChatService::SentMessageToUser(const std::string& recipient, std::string_view payload) {
  DizozezaMirrorClientManager_CHAT::instance->SendPrivateMessage(
      fmt::format("{}|{}", payload, DizozezaMirror::MyUniqueId()), recipient);
}

void PhotonChatService::SetMyChatStatus(int status) {
  DizozezaMirrorClientManager_CHAT::instance->SendStatusToServer(status);
}

void PhotonChatService::SendMyFriendsToChatServer() { StartRoutine(UploadFriends()); }

void PhotonChatService::OnAnyOnMainMenu(CoreEntity&) {
  if (!DizozezaMirror::IsConnected()) DizozezaMirror::ConnectToNetwork("photon chat service OnAnyOnMainMenu");
}

void PhotonChatService::OnQnConnected() {
  connected_ = true;
  Core().isPhotonChatConnected(true);
  status_routine_.Stop();
  status_routine_ = StartRoutine(SendStatusEvery10Seconds());
}

void PhotonChatService::OnQnDisconnected() {
  Core().isChatSubscriptionUnderWay(false);
  if (!std::exchange(connected_, false)) return;
  Core().CreateEntity().isOnPhotonChatDisconnected(true);
  Core().isPhotonChatConnected(false);
}

void PhotonChatService::OnQnPrivateMessage(const std::string& sender, const std::string& text,
                                           const std::string& channel) {
  CoreContext& core = Core();
  if (core.isModerator() && GameController::instance->IsServer) {
    return Log::Info("A private message of {} to a moderator: {}", sender, text);
  }
  if (!core.isBackend() || sender == OwnBackendId()) return;
  const std::optional<private_messages::PrivateMessage> message = private_messages::PrivateMessage::Parse(text);
  if (!message) return Log::Warning("Ignoring a private message of {} without a sender's id", sender);
  if (Obey(core, sender, *message)) return;
  core.CreateEntity().AddOnPhotonChatGetPrivateMessages(sender, text, channel);
}

void PhotonChatService::OnQnGiftRefused(const std::string& addressee) {
  Core().CreateEntity().AddGiftRefused(addressee);
}

void PhotonChatService::OnQnStatusUpdate(const std::string& user, int status) {
  Core().CreateEntity().AddOnPhotonChatStatusUpdate(user, status);
}

void PhotonChatService::OnQnGetMessages(const std::string& channel, const std::string& sender,
                                        const std::string& text) {
  Core().CreateEntity().AddOnPhotonChatGetPublicMessages(channel, sender, text);
}

// The server sends all of the player's channels in one text, which goes on whole, as a list of one.
void PhotonChatService::OnQnSubscribed(const std::string& channels) {
  Core().isChatSubscriptionUnderWay(false);
  Core().CreateEntity().AddOnPhotonSubscribed(OneChannelList(channels));
}

void PhotonChatService::OnQnUnsubscribed(const std::string& channels) {
  Core().CreateEntity().AddOnPhotonUnSubscribed(OneChannelList(channels));
}

void PhotonChatService::OnQnUserSubscribed(const std::string& channel, const std::string& user) {
  Core().CreateEntity().AddOnPhotonUserSubscribed(channel, user);
}

void PhotonChatService::OnQnUserUnsubscribed(const std::string& channel, const std::string& user) {
  Core().CreateEntity().AddOnPhotonUserUnSubscribed(channel, user);
}

// Friends hear of the player at least this often; the server repeats it to them in between.
Routine PhotonChatService::SendStatusEvery10Seconds() {
  while (true) {
    co_await Seconds(kStatusSeconds);
    const CoreContext& core = Core();
    if (core.isPhotonChatConnected() && core.hasWhatIsPlayerDoing()) {
      SetMyChatStatus(static_cast<int>(core.whatIsPlayerDoing().BrowsingPage));
    }
  }
}

// The server tells of the friends who have rows. A fetch that asks for this makes its newcomers' rows and lets go of
// those no longer listed in the friends' systems, which run after the chat's, so what goes waits for the frame's
// systems. The friend list may still be on its way: an empty one goes only after a while.
Routine PhotonChatService::UploadFriends() {
  co_await Seconds(0);
  while (!Core().backendEntity() || !Core().backendEntity()->hasBackendAuthenticate()) co_await Seconds(1);
  for (int wait = 0; wait < kFriendWaits && Core().GetGroup(CoreMatcher::OnlineFriend).Count() == 0; ++wait) {
    co_await Seconds(1);
  }
  std::vector<std::string> ids;
  for (const CoreEntity& friend_ : Core().GetGroup(CoreMatcher::OnlineFriend)) {
    if (!friend_.isCoreDestroyed()) ids.push_back(friend_.onlineFriend().FriendPlayfabId);
  }
  DizozezaMirrorClientManager_CHAT::instance->SendFriendListToServer(Join(ids, ","));
}

REGISTER_VIEW(PhotonChatService);

}  // namespace dicehaven
