#pragma once

#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "engine/widgets.h"
#include "values/social_types.h"

namespace dicehaven {

class FriendsChatMessageView;

// The chat panel: the header of the friend chatted with, the sound of an unread line, and the strip of a line from
// someone who is no friend.
class ChatFrameView final : public Service<ChatFrameView>,
                            public IAnySelectedFriendForChatListener,
                            public IAnyGotNewMessageListener,
                            public IAnyGotNewChatMessageFromANoneFriendListener,
                            public IAnyGotNewChatMessageFromANoneFriendRemovedListener {
 public:
  // Done as a friend is selected, from what the friend's entity holds.
  void SetChatHeaderNameAndAvatar(const std::string& name, int avatarId, bool isOnline, const std::string& playfabId);
  // Names the friend whose chat was opened last.
  std::string CurrentFriendChattingPlayfabId;

 private:
  void Create() override;
  void Start() override;

  void OnAnySelectedFriendForChat(CoreEntity& friend_) override;
  void OnAnyGotNewMessage(CoreEntity&) override;
  void OnAnyGotNewChatMessageFromANoneFriend(CoreEntity&, const std::string& sender) override;
  void OnAnyGotNewChatMessageFromANoneFriendRemoved(CoreEntity&) override;
  // Hears the status on the entity of the friend chatted with. The panel itself listens there to nothing: the events
  // that it hears of any entity it would hear again from that one, and would listen there once more at each.
  struct StatusMark final : IFriendStatusListener {
    explicit StatusMark(const ChatFrameView& panel) : panel(panel) {}
    // A repeated or changed status only lights the header's mark.
    void OnFriendStatus(CoreEntity& friend_, int status) override;

    const ChatFrameView& panel;
  };

  void ShowOnline(bool online) const;
  void OnChatSendMessageClicked();

  const Panel panel_ = Field("panel");
  const Text FriendHeaderNameText = Field("friendHeaderNameText");
  const Image FriendHeaderAvatarImage = Field("friendHeaderAvatarImage");
  const Image FriendHeaderOnlineImage = Field("friendHeaderOnlineImage");
  const Node ChatPanelNewMessageFromANoneFriendButton = Field("noneFriendNotice");
  const Text ChatPanelNewMessageFromANoneFriendNameText = Field("noneFriendNameText");
  const InputField FriendsChatInputField = Field("input");
  StatusMark status_mark_{*this};
};

// Makes the bubbles of the chat panel.
class InstantiateService final : public Service<InstantiateService> {
 public:
  // In the panel's list, at its end, which the list then scrolls to.
  FriendsChatMessageView& InstantiateFriendChatMessage(ChatMessageType type);

 private:
  const Prefab sent_ = Field("sentBubble");
  const Prefab received_ = Field("receivedBubble");
  const Node ChatParent = Field("chatParent");
  const ScrollList ChatScrollbar = Field("chatList");
};

// One line of the chat, on the entity of its ChatMessage.
class FriendsChatMessageView final : public View,
                                     public IChatMessageListener,
                                     public ICoreDestroyedListener,
                                     public IDestroyChatGameobjectListener {
 public:
  // A bubble made again from the history, as the chat goes to its person, hears the teardown of the bubbles before it
  // at the end of that frame: that one is not meant for it. A new line's bubble heeds every teardown, or a line that
  // came in the frame in which the chat closed would stay, and show beside its copy once the chat opens again.
  void OutliveTheTeardownOfThisFrame();

 private:
  void OnChatMessage(CoreEntity& message, const std::string& Msg, ChatMessageType Type,
                     const std::string& BelongsToFriendPlayfabId, int MySpotOnChatFrame) override;
  void OnCoreDestroyed(CoreEntity&) override;
  void OnDestroyChatGameobject(CoreEntity&) override;

  const Text MyText = Field("text");
  const Node MyFrame = Field("frame");
  const float FrameScalePersianCoef = Field("frameScalePersianCoef");
  const float FrameScaleEnglishCoef = Field("frameScaleEnglishCoef");
  const float widest_ = Field("widest");
  CoreEntityRef LinkedEntity;
  int64_t outlives_frame_ = -1;
  bool leaving_ = false;
};

}  // namespace dicehaven
