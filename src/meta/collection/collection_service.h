#pragma once

#include <vector>

#include "meta/collection/item_views.h"

namespace dicehaven {

// The registry of every item's view, of all kinds.
class DorrikCollectionService final : public Service<DorrikCollectionService> {
 public:
  // In catalogue order.
  std::vector<CollectionItemView*> ItemsOf(CollectionItemType kind) const;
  // Null when there is no such item.
  CollectionItemView* Find(CollectionItemType kind, int id) const;
  // Null when the entity is not an item.
  CollectionItemView* ViewOf(const CoreEntity& entity) const;

  // Orders a kind's grid: what is owned first, then what is nearest to being unlocked.
  void SortItemsByOwnershipStatus(CollectionItemType kind) const;

  // Unlocks the item that vouchers are to be spent on, for one voucher of its quality.
  void UseVoucherOnThisItem();

  std::vector<CollectionItemView*> Listeners;

 private:
  void Create() override { Expose("UseVoucherOnThisItem", &DorrikCollectionService::UseVoucherOnThisItem); }
};

}  // namespace dicehaven
