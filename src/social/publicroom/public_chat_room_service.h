#pragma once

#include <string>
#include <string_view>

#include "base/localized_text.h"
#include "base/rgba.h"
#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

class PublicChatElement;

// Writes the public chat room's records and sends them, and makes the element of each message that arrives. A record
// of the player's own is shown only when the chat server sends it back.
class PublicChatRoomService final : public Service<PublicChatRoomService>,
                                    public IAnyChatSubscriptionUnderWayListener,
                                    public IAnyChatSubscriptionUnderWayRemovedListener {
 public:
  static std::string GetMyRegionChatRoomName();
  // Whether a text holds a piece of a web address, in any letter case but exactly as written.
  static bool DoesContainLinks(std::string_view text);
  // The sender's four badge flags, "gift,plus,special,moderator": "2,1,0,0".
  static std::string BadgeFlags();

  void SendMessage();
  void SendSticker(int index, bool golden);
  void SendMyId();
  void OnEmojiPanelClicked();

  // The moderator's controls; the room shows them to a moderator alone, and the chat server refuses them to others.
  void BanPlayer(int days);
  void SendPublicGiftMessage();
  void RepeatChat();
  void OpenPlayfabProfile();

  PublicChatElement& InstantiateChatPrefab() const;

  // Scene settings of the message elements: the spaces that keep a name clear of the avatar, and a name's colour for
  // each badge.
  const int AvatarSpaces = Field("avatarSpaces");
  const Rgba Plus1Color = Field("plus1Color");
  const Rgba Plus3Color = Field("plus3Color");
  const Rgba GiftColor = Field("giftColor");
  const Rgba Gift10Color = Field("gift10Color");
  const Rgba Gift50Color = Field("gift50Color");
  const Rgba SpecialColor = Field("specialColor");
  const Rgba ModeratorColor = Field("moderatorColor");
  const Rgba ChampionColor = Field("championColor");
  // Shown while the chat's subscription is under way.
  const Node MenuLoading = Field("menuLoading");

 private:
  void Create() override;
  void Start() override;
  void OnAnyChatSubscriptionUnderWay(CoreEntity&) override { MenuLoading.SetActive(true); }
  void OnAnyChatSubscriptionUnderWayRemoved(CoreEntity&) override { MenuLoading.SetActive(false); }

  // Counts the attempt, and refuses it with the wait pop-up when the window has had its share.
  bool IsWithinRateLimit(LocalizedText (*wait_text)(int seconds));
  void SendPublicBanMessage(const std::string& target, int days);
  void Send(const std::string& record) const;
  void ClearInput() const;

  const InputField InptField = Field("inputField");
  const Button IdSendButton = Field("idSendButton");
  const Node ElementsParent = Field("elements");
  const Prefab element_ = Field("element");
  const Node EmojiPanel = Field("stickerPanel");
  const Node StickerGrid = Field("stickerGrid");
};

}  // namespace dicehaven
