#include "meta/collection/item_services.h"

#include "meta/collection/collection_service.h"

namespace dicehaven {

CollectionItemView* MakeItemView(const CollectionItem& item, const Prefab& card, const Node& grid) {
  auto* view = card.Instantiate(grid).GetView<CollectionItemView>();
  view->Describe(item);
  DorrikCollectionService::instance->Listeners.push_back(view);
  return view;
}

REGISTER_VIEW(AvatarService);
REGISTER_VIEW(CheckerSetService);
REGISTER_VIEW(DiceSetService);
REGISTER_VIEW(TitleService);

}  // namespace dicehaven
