/*
 * Finds item views and reorders their nodes by scanning one shared list, Listeners, at each call.
 * The results are the list's own pointers, so a caller that changes a view changes it for
 * everybody.
 */
#include "meta/collection/collection_service.h"

#include <algorithm>
#include <tuple>

namespace dicehaven {

std::vector<CollectionItemView*> DorrikCollectionService::ItemsOf(CollectionItemType kind) const {
  // A copy, so that dropping the other kinds leaves the registry whole.
  std::vector<CollectionItemView*> items = Listeners;
  std::erase_if(items, [kind](const CollectionItemView* item) { return item->Kind != kind; });
  return items;
}

CollectionItemView* DorrikCollectionService::Find(CollectionItemType kind, int id) const {
  const auto found = std::ranges::find_if(
      Listeners, [=](const CollectionItemView* item) { return item->Kind == kind && item->Id == id; });
  return found == Listeners.end() ? nullptr : *found;
}

CollectionItemView* DorrikCollectionService::ViewOf(const CoreEntity& entity) const {
  const auto found = std::ranges::find(Listeners, &entity, &CollectionItemView::LinkedEntity);
  return found == Listeners.end() ? nullptr : *found;
}

void DorrikCollectionService::SortItemsByOwnershipStatus(CollectionItemType kind) const {
  std::vector<CollectionItemView*> items = ItemsOf(kind);
  std::ranges::sort(items, std::greater(), [](const CollectionItemView* item) {
    // Compared from left to right, largest first: of two unowned items with equal progress and the
    // same unlock method, id 7 comes before id 3.
    return std::tuple(item->IsOwned(), item->ProgressPercentage(), item->UnlockMthd, item->Id);
  });
  for (const CollectionItemView* item : items) item->node().BringToFront();
}

void DorrikCollectionService::UseVoucherOnThisItem() {
  if (Core().hasItemCandidatedToUseVoucher()) Core().itemCandidatedToUseVoucherEntity()->isTryToUseVoucher(true);
}

REGISTER_VIEW(DorrikCollectionService);

}  // namespace dicehaven
