/*
 * Moves one shared set of sticker cards between the shop and the pickers, choosing the place again
 * when a listened flag changes.
 */
#include "meta/collection/emoji_service.h"

namespace dicehaven {

void EmojiService::Create() {
  ItemService::Create();
  FillPicker(ingame_grid_);
  Core().Listen(*this);
}

void EmojiService::Arrange() {
  // Tested first, so the chat room wins when the main menu flag is set too.
  if (Core().isOnPublicChatRoomPanel()) {
    FillPicker(ChatRoomGridParent);
  } else if (Core().isOnMainMenu()) {
    FillShop();
  } else {
    FillPicker(ingame_grid_);
  }
}

// The stickers that everybody has are nothing to collect, and stay where they are.
void EmojiService::FillShop() const {
  for (EmojiView* sticker : views_) {
    if (!sticker->Default) sticker->MoveTo(grid_, /*is_picker=*/false);
  }
}

void EmojiService::FillPicker(const Node& grid) const {
  std::vector<EmojiView*> order = views_;
  std::ranges::stable_sort(order, std::greater(), [](const EmojiView* sticker) {
    // Favourites that are not defaults lead, then default favourites; the rest tie and keep their
    // order through the stable sort.
    return std::pair(sticker->IsFavorite(), sticker->IsFavorite() && !sticker->Default);
  });
  for (EmojiView* sticker : order) sticker->MoveTo(grid, /*is_picker=*/true);
}

REGISTER_VIEW(EmojiService);

}  // namespace dicehaven
