#pragma once

#include <functional>

#include "meta/collection/item_services.h"

namespace dicehaven {

// The stickers. There is one card for each, which moves to where the player is: the shop, the picker of a match, or
// the picker of the public chat room.
class EmojiService final : public ItemService<EmojiService, EmojiView>,
                           public IAnyOnMainMenuListener,
                           public IAnyOnMainMenuRemovedListener,
                           public IAnyOnPublicChatRoomPanelListener,
                           public IAnyOnPublicChatRoomPanelRemovedListener,
                           public IAnySettingBadWordsListener,
                           public IAnySettingBadWordsRemovedListener {
 public:
  std::vector<EmojiView*>& EmojiViews = views_;

  // The public chat room sets these: the grid of its picker, and how it sends a sticker.
  Node ChatRoomGridParent;
  std::function<void(int id, bool golden)> SendToChatRoom;

 private:
  void Create() override;
  void OnAnyOnMainMenu(CoreEntity&) override { Arrange(); }
  void OnAnyOnMainMenuRemoved(CoreEntity&) override { Arrange(); }
  void OnAnyOnPublicChatRoomPanel(CoreEntity&) override { Arrange(); }
  void OnAnyOnPublicChatRoomPanelRemoved(CoreEntity&) override { Arrange(); }
  void OnAnySettingBadWords(CoreEntity&) override { Arrange(); }
  void OnAnySettingBadWordsRemoved(CoreEntity&) override { Arrange(); }

  // Puts every card in its place, and shows or hides the rude ones by the setting.
  void Arrange();
  void FillShop() const;
  void FillPicker(const Node& grid) const;

  const Node ingame_grid_ = Field("ingameGrid");
};

}  // namespace dicehaven
