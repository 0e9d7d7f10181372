/*
 * Keeps one-to-one chat lines as ChatMessage entities and turns clicks, received texts and
 * refetched friends into bubbles, outgoing sends and unread marks. The systems are added in
 * working order, and later ones read what earlier ones wrote: the selection settles first, then
 * new lines are made and trimmed, then come bubbles, sending and unread marks. FriendChatPartner
 * and UnreadFriendChats hold ids beside the flags on friend entities, so the flags can be set
 * again when those entities are replaced. The shared shown_person_ tells both the teardown and the
 * history whose bubbles are up.
 */
#include "social/chat/conversation.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/log.h"
#include "match/match_room.h"
#include "social/chat/chat_frame_view.h"
#include "social/chat/photon_chat_service.h"
#include "social/chat/private_messages.h"

namespace dicehaven {
namespace {

// Counted per person over sent lines, received lines and commands together.
constexpr size_t kLinesPerChat = 10;

const std::string& IdOf(const CoreEntity& friend_) { return friend_.onlineFriend().FriendPlayfabId; }
// The other party in either direction, the recipient of a sent line and the sender of a received
// one, so both halves of a chat fall under one id.
const std::string& PersonOf(const CoreEntity& message) { return message.chatMessage().BelongsToFriendPlayfabId; }

// Null means that the id is not among the current friends, which callers take as a case of its
// own: a click on it closes the chat, a message from it counts as a stranger's.
CoreEntity* FriendWithId(CoreContext& core, const std::string& id) {
  for (CoreEntity& friend_ : core.GetGroup(CoreMatcher::OnlineFriend)) {
    if (IdOf(friend_) == id) return &friend_;
  }
  return nullptr;
}

// Clears every friend rather than the one selected, so that whoever sets the flag next leaves a
// single friend holding it.
void ClearSelection(CoreContext& core) {
  for (CoreEntity& friend_ : core.GetGroup(CoreMatcher::OnlineFriend)) friend_.isSelectedFriendForChat(false);
}

std::vector<CoreEntity*> MessagesOf(CoreContext& core, const std::string& person) {
  std::vector<CoreEntity*> messages;
  for (CoreEntity& message : core.GetGroup(CoreMatcher::ChatMessage)) {
    // A trimmed message stays in the group with its mark until it is torn down, so it is left out
    // here, or it would be counted and trimmed again.
    if (PersonOf(message) == person && !message.isCoreDestroyed()) messages.push_back(&message);
  }
  return messages;
}

// One more than the highest spot of that person's messages.
int NextSpot(CoreContext& core, const std::string& person) {
  // The first line of a person gets 0. After a trim that leaves spots 3 to 12 the next is 13:
  // spots grow past the limit and are not reused, so sorting by them gives the order of arrival.
  int next = 0;
  for (const CoreEntity* message : MessagesOf(core, person)) {
    next = std::max(next, message->chatMessage().MySpotOnChatFrame + 1);
  }
  return next;
}

// Judged by the text alone, so it holds for messages of either direction.
bool IsCommand(const CoreEntity& message) { return private_messages::IsSystemMessage(message.chatMessage().Msg); }

// The ids whose lines are unread, which outlive a refetch of the friends.
std::set<std::string> Unread(const CoreContext& core) {
  // No component means that nothing is unread.
  if (!core.hasUnreadFriendChats()) return {};
  const auto& ids = core.unreadFriendChats().PlayfabIds;
  return {ids.begin(), ids.end()};
}
// Passing through a set leaves the stored ids sorted and without duplicates.
void SetUnread(CoreContext& core, const std::set<std::string>& ids) {
  core.ReplaceUnreadFriendChats(std::vector<std::string>(ids.begin(), ids.end()));
}

FriendsChatMessageView& ShowBubble(CoreEntity& message) {
  FriendsChatMessageView& bubble =
      InstantiateService::instance->InstantiateFriendChatMessage(message.chatMessage().Type);
  message.Listen(bubble);
  return bubble;
}

// A refetch of the friends makes their entities anew: the open chat and the unread marks go over to the new ones.
class CarryChatMarksOverWithOnlineFriendSystem final : public CoreReactiveSystem {
 public:
  explicit CarryChatMarksOverWithOnlineFriendSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnlineFriend)) {}

 private:
  bool Filter(const CoreEntity& friend_) const override {
    return friend_.hasOnlineFriend() && !friend_.isCoreDestroyed();
  }
  void Execute(CoreEntity& friend_) override {
    const std::string& id = IdOf(friend_);
    // The partner's id outlives the entity, so a match means that this friend is the open chat
    // made anew. The flag is first taken off any older entity, so that two do not hold it at once.
    if (core.hasFriendChatPartner() && core.friendChatPartner().PlayfabId == id && !friend_.isSelectedFriendForChat()) {
      ClearSelection(core);
      friend_.isSelectedFriendForChat(true);
    }
    if (Unread(core).contains(id)) friend_.isFriendNewMessageNotification(true);
  }
};

class RemoveSelectedForChatWithOnChatPanelClosedClickedSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveSelectedForChatWithOnChatPanelClosedClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnChatPanelClosedClicked)) {}

 private:
  // Dropping the partner as well as the flag is what makes this a real close: the teardown that
  // follows finds no partner and takes the bubbles down, and a later refetch has no id to select
  // again.
  void ExecuteBatch(Batch<CoreEntity>) override {
    ClearSelection(core);
    if (core.hasFriendChatPartner()) core.RemoveFriendChatPartner();
  }
};

class AddSelectedForChatToFriendSystem final : public CoreReactiveSystem {
 public:
  explicit AddSelectedForChatToFriendSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnFriendClickedForChat)) {}

 private:
  bool Filter(const CoreEntity& click) const override { return click.hasOnFriendClickedForChat(); }
  void Execute(CoreEntity& click) override {
    const std::string& id = click.onFriendClickedForChat().FriendPlayFabId;
    // Tapping the friend who is already open also takes the flag off and puts it back. The
    // teardown and the history both wake, find the same person in shown_person_, and leave the
    // bubbles alone.
    ClearSelection(core);
    CoreEntity* friend_ = FriendWithId(core, id);
    // The old selection is already gone here, so the partner must go too, or the two would
    // disagree.
    if (!friend_) {
      if (core.hasFriendChatPartner()) core.RemoveFriendChatPartner();
      return;
    }
    friend_->isSelectedFriendForChat(true);
    core.ReplaceFriendChatPartner(id);
  }
};

// Once the chat is closed or goes to another person.
class DestroyOthersChatMessagesGameObjectsWithNewFriendSelectForChatSystem final : public CoreReactiveSystem {
 public:
  DestroyOthersChatMessagesGameObjectsWithNewFriendSelectForChatSystem(Contexts& contexts, std::string& shown_person)
      : CoreReactiveSystem(contexts, Removed(CoreMatcher::SelectedFriendForChat)), shown_person_(shown_person) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Same person as before: the flag merely moved to a new entity or was set again. From A to B,
    // the partner is already B while shown_person_ is still A, so the code goes on.
    if (core.hasFriendChatPartner() && core.friendChatPartner().PlayfabId == shown_person_) return;
    // Emptied so that opening the same person again after a close passes the history's filter and
    // builds the bubbles anew.
    shown_person_.clear();
    // Marks the messages of all people, those of the newly chosen friend included, which is why
    // bubbles built from history later in the frame have to outlive this teardown.
    for (CoreEntity& message : core.GetGroup(CoreMatcher::ChatMessage)) message.isDestroyChatGameobject(true);
  }

  std::string& shown_person_;
};

// A command typed into the chat would be obeyed by the friend: an invitation without Plus, a gift nobody gave.
class CreateChatMessageWithOnChatSendMessageClickedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateChatMessageWithOnChatSendMessageClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnChatSendMessageClicked)) {}

 private:
  bool Filter(const CoreEntity& click) const override { return click.hasOnChatSendMessageClicked(); }
  void Execute(CoreEntity& click) override {
    const std::string& text = click.onChatSendMessageClicked().Msg;
    const CoreEntityRef partner = SelectedFriend(core);
    // Without an open chat there is nobody to address, and the text is dropped.
    if (!partner) return;
    if (private_messages::IsSystemMessage(text)) return Log::Info("Not sending a typed line that reads as a command");
    // The new entity has no ChatMessage while its spot is worked out, so it does not count itself.
    // Sending is left to SendFriendChatMessageSystem, which picks up the component.
    core.CreateEntity().AddChatMessage(text, ChatMessageType::Sent, IdOf(*partner), NextSpot(core, IdOf(*partner)));
  }
};

// The sender is the one the server stamped; the id at the end of the text is only cut off.
class CreateChatMessageWithChatPrivateMessageReceivedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateChatMessageWithChatPrivateMessageReceivedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPhotonChatGetPrivateMessages)) {}

 private:
  // Lines that carry the player's own id as sender are skipped; what the player sends already has
  // its ChatMessage.
  bool Filter(const CoreEntity& received) const override {
    return received.hasOnPhotonChatGetPrivateMessages() &&
           received.onPhotonChatGetPrivateMessages().sender != OwnBackendId();
  }
  void Execute(CoreEntity& received) override {
    const auto& [sender, text, channel] = received.onPhotonChatGetPrivateMessages();
    const std::optional<private_messages::PrivateMessage> message = private_messages::PrivateMessage::Parse(text);
    if (!message) return Log::Warning("Ignoring a line of {} without a sender's id", sender);
    // Made for strangers too: the line is kept under the sender's id, friend or not.
    core.CreateEntity().AddChatMessage(message->Payload(), ChatMessageType::Received, sender, NextSpot(core, sender));
  }
};

// Commands hold spot 0 and so go first.
class RemoveExtraChatMessagesWithChatMessageSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveExtraChatMessagesWithChatMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::ChatMessage)) {}

 private:
  bool Filter(const CoreEntity& message) const override { return message.hasChatMessage(); }
  void ExecuteBatch(Batch<CoreEntity> added) override {
    // Several lines of one person may come in one batch; the set has each person trimmed once.
    std::set<std::string> people;
    for (const CoreEntity& message : added) people.insert(PersonOf(message));
    for (const std::string& person : people) {
      std::vector<CoreEntity*> messages = MessagesOf(core, person);
      // Also keeps the unsigned subtraction below from wrapping round.
      if (messages.size() <= kLinesPerChat) continue;
      std::ranges::stable_sort(messages, {},
                               [](const CoreEntity* message) { return message->chatMessage().MySpotOnChatFrame; });
      // Lowest spots go first: with 12 messages the limit leaves 2 extra, so indices 0 and 1 are
      // marked and the newest 10 stay.
      for (size_t extra = 0; extra < messages.size() - kLinesPerChat; ++extra) messages[extra]->isCoreDestroyed(true);
    }
  }
};

class InstantiateChatMessagesAndAddListenersFromHistoryWithNewFriendSelectedForChatSystem final
    : public CoreReactiveSystem {
 public:
  InstantiateChatMessagesAndAddListenersFromHistoryWithNewFriendSelectedForChatSystem(Contexts& contexts,
                                                                                      std::string& shown_person)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SelectedFriendForChat)), shown_person_(shown_person) {}

 private:
  bool Filter(const CoreEntity& friend_) const override {
    // Skips a friend whose bubbles are already up, as after a refetch or a second tap on the same
    // row.
    return friend_.isSelectedFriendForChat() && IdOf(friend_) != shown_person_;
  }
  void Execute(CoreEntity& friend_) override {
    shown_person_ = IdOf(friend_);
    std::vector<CoreEntity*> history = MessagesOf(core, IdOf(friend_));
    // Commands share the store with real lines and must not show as bubbles.
    std::erase_if(history, [](const CoreEntity* message) { return IsCommand(*message); });
    // The group promises no order, so the lines are put in order of arrival before their bubbles
    // are made.
    std::ranges::stable_sort(history, {},
                             [](const CoreEntity* message) { return message->chatMessage().MySpotOnChatFrame; });
    for (CoreEntity* message : history) {
      ShowBubble(*message).OutliveTheTeardownOfThisFrame();
      // So that the new bubble hears it at the end of the frame.
      const ChatMessageComponent values = message->chatMessage();
      // Writes back the same values just to raise the change. The copy above keeps them intact
      // while the component is being replaced.
      message->ReplaceChatMessage(values.Msg, values.Type, values.BelongsToFriendPlayfabId, values.MySpotOnChatFrame);
      // The rewrite also wakes the systems that watch ChatMessage. This mark makes them pass the
      // line over; without it an old sent line would go out to the friend again, and an old
      // received one could get a second bubble.
      message->isChatMessageReinstantiated(true);
    }
  }

  std::string& shown_person_;
};

class InstantiateChatMessagesAndAddListenersWithChatMessageSystem final : public CoreReactiveSystem {
 public:
  explicit InstantiateChatMessagesAndAddListenersWithChatMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::ChatMessage)) {}

 private:
  // A line that arrives in the frame in which its chat opens is already part of the history and
  // marked, so it gets one bubble and not two. Lines for anyone but the open partner wait in the
  // store until that chat is opened.
  bool Filter(const CoreEntity& message) const override {
    const CoreEntityRef partner = SelectedFriend(core);
    return message.hasChatMessage() && partner && PersonOf(message) == IdOf(*partner) &&
           !message.isChatMessageReinstantiated() && !IsCommand(message) && !message.isCoreDestroyed();
  }
  void Execute(CoreEntity& message) override { ShowBubble(message); }
};

class SendFriendChatMessageSystem final : public CoreReactiveSystem {
 public:
  explicit SendFriendChatMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::ChatMessage)) {}

 private:
  // Lets commands through, since this is how they leave, and does not ask about isCoreDestroyed.
  // With ten lines on spots 1 to 10, a command on spot 0 is marked by the trim before this system
  // runs, and still has to be sent.
  bool Filter(const CoreEntity& message) const override {
    return message.hasChatMessage() && message.chatMessage().Type == ChatMessageType::Sent &&
           !message.isChatMessageReinstantiated();
  }
  void Execute(CoreEntity& message) override {
    PhotonChatService::instance->SentMessageToUser(PersonOf(message), message.chatMessage().Msg);
  }
};

// Opening a chat counts as reading it, and so does a chat carried over to a refetched friend,
// since both set the selection flag.
class RemoveFriendNewMessageNotificationSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveFriendNewMessageNotificationSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SelectedFriendForChat)) {}

 private:
  bool Filter(const CoreEntity& friend_) const override { return friend_.isSelectedFriendForChat(); }
  void Execute(CoreEntity& friend_) override {
    friend_.isFriendNewMessageNotification(false);
    std::set<std::string> unread = Unread(core);
    // Written back only if the id was there, so that reading a chat with nothing unread does not
    // replace the component.
    if (unread.erase(IdOf(friend_))) SetUnread(core, unread);
  }
};

class AddFriendNewMessageNotificationOrNewChatMessageFromNoneFriendNotificationSystem final
    : public CoreReactiveSystem {
 public:
  explicit AddFriendNewMessageNotificationOrNewChatMessageFromNoneFriendNotificationSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::ChatMessage)) {}

 private:
  bool Filter(const CoreEntity& message) const override {
    return message.hasChatMessage() && message.chatMessage().Type == ChatMessageType::Received &&
           !message.isChatMessageReinstantiated();
  }
  void Execute(CoreEntity& message) override {
    const std::string& sender = PersonOf(message);
    const CoreEntityRef partner = SelectedFriend(core);
    // The line shows in the open chat at once, so it does not count as unread.
    if (partner && IdOf(*partner) == sender) return;
    CoreEntity* friend_ = FriendWithId(core, sender);
    // A stranger has no friend entity to carry the flag, so the sender's id goes into a notice of
    // its own and not into the unread ids.
    if (!friend_) return core.ReplaceGotNewChatMessageFromANoneFriend(sender);
    friend_->isFriendNewMessageNotification(true);
    std::set<std::string> unread = Unread(core);
    // The flag serves the present entity, the id the ones made later. Further lines from the same
    // sender find the id present and write nothing.
    if (unread.insert(sender).second) SetUnread(core, unread);
  }
};

class CreateAndRemoveGotNewMessageSystem final : public CoreReactiveSystem {
 public:
  explicit CreateAndRemoveGotNewMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::FriendNewMessageNotification)) {}

 private:
  // Counts afresh instead of following single changes: with two friends unread, opening one chat
  // leaves a count of 1 and the notice stays; opening the other brings it to 0 and clears it.
  void ExecuteBatch(Batch<CoreEntity>) override {
    core.isGotNewMessage(
        core.GetGroup(CoreMatcher::AllOf(CoreMatcher::OnlineFriend, CoreMatcher::FriendNewMessageNotification))
            .Count() > 0);
  }
};

}  // namespace

CoreEntityRef SelectedFriend(CoreContext& core) {
  const CoreEntityRef selected = core.selectedFriendForChatEntity();
  // An entity without its OnlineFriend counts as no selection, so callers that get a friend may
  // read its id without a further check.
  return selected && selected->hasOnlineFriend() ? selected : CoreEntityRef();
}

// The order matters. Selection comes before the teardown and the teardown before the history, or
// new bubbles would be judged by the old partner; lines are created before the trim, and the
// history comes before the systems that must skip what it marks. Two systems keep a reference to
// shown_person_, so this object has to live as long as they do.
FriendChatConversation::FriendChatConversation(Contexts& contexts) : Feature("FriendChatConversation") {
  Add<CarryChatMarksOverWithOnlineFriendSystem>(contexts);
  Add<RemoveSelectedForChatWithOnChatPanelClosedClickedSystem>(contexts);
  Add<AddSelectedForChatToFriendSystem>(contexts);
  Add<DestroyOthersChatMessagesGameObjectsWithNewFriendSelectForChatSystem>(contexts, shown_person_);
  Add<CreateChatMessageWithOnChatSendMessageClickedSystem>(contexts);
  Add<CreateChatMessageWithChatPrivateMessageReceivedSystem>(contexts);
  Add<RemoveExtraChatMessagesWithChatMessageSystem>(contexts);
  Add<InstantiateChatMessagesAndAddListenersFromHistoryWithNewFriendSelectedForChatSystem>(contexts, shown_person_);
  Add<InstantiateChatMessagesAndAddListenersWithChatMessageSystem>(contexts);
  Add<SendFriendChatMessageSystem>(contexts);
  Add<RemoveFriendNewMessageNotificationSystem>(contexts);
  Add<AddFriendNewMessageNotificationOrNewChatMessageFromNoneFriendNotificationSystem>(contexts);
  Add<CreateAndRemoveGotNewMessageSystem>(contexts);
}

}  // namespace dicehaven
