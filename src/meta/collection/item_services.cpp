/*
 * Gives the rest of the app its access to the looks of items, by filling PlayerLooks with
 * functions that ask the service of each kind. It also makes the card view of an item for the
 * services' catalogues and registers those services. Lookups that must yield a picture or words
 * fall back to the first default item, while the golden check treats an unknown id as not golden.
 */
#include "meta/collection/item_services.h"

#include <stdexcept>

#include "app/player_looks.h"
#include "meta/collection/collection_service.h"

namespace dicehaven {
namespace {

// Null has two meanings here: the id is unknown, or the kind, such as stickers, is not served
// here.
const CollectionItemView* FindItem(CollectionItemType kind, int id) {
  switch (kind) {
    case CollectionItemType::Avatar: return AvatarService::instance->Find(id);
    case CollectionItemType::Title: return TitleService::instance->Find(id);
    case CollectionItemType::CheckerSet: return CheckerSetService::instance->Find(id);
    case CollectionItemType::DiceSet: return DiceSetService::instance->Find(id);
    default: return nullptr;
  }
}

// Throws for other kinds, since no int could tell the caller that there is no default.
int FirstDefaultId(CollectionItemType kind) {
  switch (kind) {
    case CollectionItemType::Avatar: return AvatarService::instance->FirstDefault().Id;
    case CollectionItemType::Title: return TitleService::instance->FirstDefault().Id;
    case CollectionItemType::CheckerSet: return CheckerSetService::instance->FirstDefault().Id;
    case CollectionItemType::DiceSet: return DiceSetService::instance->FirstDefault().Id;
    default: throw std::invalid_argument("no service shows items of this kind");
  }
}

std::vector<AvatarLook> Avatars() {
  std::vector<AvatarLook> looks;
  for (const AvatarView* avatar : AvatarService::instance->AvatarViews) {
    looks.push_back({.id = avatar->Id, .figure = avatar->MyType, .is_default = avatar->Default});
  }
  return looks;
}

// A missing id and an unknown one both end at the first default set.
Sprite CheckerImage(std::optional<int> id, bool white) {
  const CheckerSetService& sets = *CheckerSetService::instance;
  const CheckerSetView& set = id ? sets.FindOrDefault(*id) : sets.FirstDefault();
  return white ? set.WhiteImage : set.BlackImage;
}

std::array<Sprite, 6> DiceFaces(std::optional<int> id) {
  const DiceSetService& sets = *DiceSetService::instance;
  return (id ? sets.FindOrDefault(*id) : sets.FirstDefault()).MySprites;
}

// The match and the room client show a player's items through these.
[[maybe_unused]] const bool kItemsHandedIn = [] {
  // This runs while static objects are being initialised, when the services need not exist yet. So
  // it only stores functions; each reads its service's instance when it is called.
  PlayerLooks& looks = PlayerLooks::Get();
  looks.DefaultItem = &FirstDefaultId;
  looks.IsGolden = [](CollectionItemType kind, int id) {
    const CollectionItemView* item = FindItem(kind, id);
    // There is no fallback to the default item here, or an unknown id would take on the default's
    // golden state.
    return item && item->IsGolden();
  };
  looks.AvatarImage = [](int id) { return AvatarService::instance->FindOrDefault(id).MyImage; };
  looks.Avatars = &Avatars;
  looks.TitleWords = [](int id) { return TitleService::instance->FindOrDefault(id).MyText; };
  looks.CheckerImage = &CheckerImage;
  looks.DiceFaces = &DiceFaces;
  return true;
}();

}  // namespace

CollectionItemView* MakeItemView(const CollectionItem& item, const Prefab& card, const Node& grid) {
  auto* view = card.Instantiate(grid).GetView<CollectionItemView>();
  // The view is described before it joins the listeners, so whoever goes through that list finds
  // its id and kind filled in. The list holds plain pointers, so a view that is destroyed has to
  // be taken out again, as AvatarView does.
  view->Describe(item);
  DorrikCollectionService::instance->Listeners.push_back(view);
  return view;
}

REGISTER_VIEW(AvatarService);
REGISTER_VIEW(CheckerSetService);
REGISTER_VIEW(DiceSetService);
REGISTER_VIEW(TitleService);

}  // namespace dicehaven
