#pragma once

#include <algorithm>
#include <vector>

#include "app/player_looks.h"
#include "meta/collection/item_views.h"

// The catalogue of each kind, as the list of its views. This is how everybody shows an item by its id:
//
//   portrait_.SetSprite(AvatarService::instance->FindOrDefault(id).MyImage);
namespace dicehaven {

// Makes the card of one item in `grid`.
CollectionItemView* MakeItemView(const CollectionItem& item, const Prefab& card, const Node& grid);

template <class Self, class ItemView>
class ItemService : public Service<Self> {
 public:
  // Null when no item has the id.
  ItemView* Find(int id) const {
    const auto found = std::ranges::find(views_, id, &ItemView::Id);
    return found == views_.end() ? nullptr : *found;
  }
  // The first of the items that every player owns.
  ItemView& FirstDefault() const { return **std::ranges::find(views_, true, &ItemView::Default); }
  // For ids that come from outside.
  ItemView& FindOrDefault(int id) const {
    ItemView* view = Find(id);
    return view ? *view : FirstDefault();
  }

 protected:
  void Create() override {
    const Prefab card = this->Field("card");
    for (const CollectionItem& item : ReadItemCatalogue(ItemView::kKind)) {
      views_.push_back(static_cast<ItemView*>(MakeItemView(item, card, grid_)));
    }
  }

  const Node grid_ = this->Field("grid");
  std::vector<ItemView*> views_;
};

class AvatarService final : public ItemService<AvatarService, AvatarView> {
 public:
  // The avatar of the computer opponent.
  static constexpr int kComputerId = kComputerAvatarId;

  std::vector<AvatarView*>& AvatarViews = views_;
};

class CheckerSetService final : public ItemService<CheckerSetService, CheckerSetView> {
 public:
  std::vector<CheckerSetView*>& CheckerSetViews = views_;
};

class DiceSetService final : public ItemService<DiceSetService, DiceSetView> {
 public:
  std::vector<DiceSetView*>& DiceSetViews = views_;
};

class TitleService final : public ItemService<TitleService, TitleView> {
 public:
  std::vector<TitleView*>& TitleViews = views_;
};

}  // namespace dicehaven
