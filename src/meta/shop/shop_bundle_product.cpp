/*
 * Turns the bundle catalogue into cards and draws each card on the face it was last given. The
 * whole catalogue is read and checked before the first card is made, so a bad entry throws with no
 * card added. A card copies its contents once; SetInfo then looks up the item's pictures and
 * redraws, and can be called again when the collection has come or the face has changed.
 */
#include "meta/shop/shop_bundle_product.h"

#include <algorithm>

#include "base/catalogue.h"
#include "base/number_text.h"
#include "kit/language/language_service.h"
#include "meta/collection/item_services.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {
namespace {

constexpr char kBundlesCatalogue[] = "shop_bundles";

// What a bundle may hold besides coins and tickets: an item that shows in one or two pictures.
bool IsBundleItem(CollectionItemType kind) {
  using enum CollectionItemType;
  return kind == None || kind == Avatar || kind == CheckerSet || kind == DiceSet;
}

BundleContents ReadBundle(const nlohmann::json& record) {
  BundleContents bundle;
  bundle.id = record.at("id");
  bundle.names = record.at("name");
  bundle.coins = record.at("coins");
  bundle.tickets = record.at("tickets");
  // The item is optional: without it the kind stays None, and FindPictures hides both pictures.
  if (record.contains("item")) {
    const nlohmann::json& item = record.at("item");
    bundle.item_kind = EnumField<CollectionItemType>(item, "kind");
    bundle.item_id = item.at("id");
    // FindPictures has no case for any other kind, so such an item would show two pictures that
    // are never looked up.
    if (!IsBundleItem(bundle.item_kind)) throw BrokenDataFile("a bundle cannot show an item of this kind");
  }
  bundle.background = {record.at("art")};
  return bundle;
}

}  // namespace

std::vector<BundleContents> ReadBundleCatalogue(std::string_view catalogue) {
  return ReadEntries(kBundlesCatalogue, ParseCatalogue(kBundlesCatalogue, catalogue), ReadBundle);
}

void BundlePicture::ShowOn(const Image& image) const {
  if (sprite) image.SetSprite(sprite);
  image.SetActive(shown);
}

ShopBundleProduct::ShopBundleProduct(const BundleContents& contents)
    : id(contents.id),
      Name(contents.names),
      coins(contents.coins),
      tickets(contents.tickets),
      ItemSlot1Type(contents.item_kind),
      ItemSlot1Id(contents.item_id),
      BackgroundImage(contents.background) {}

void ShopBundleProduct::SetInfo() {
  FindPictures();
  Draw();
}

void ShopBundleProduct::ShowOn(const BundleFace& face) {
  face_ = face;
  SetInfo();
}

// The item's views are made with the collection, which may come after the shop: until then the pictures stay as
// they are.
void ShopBundleProduct::FindPictures() {
  // Set afresh on each call, because the avatar case below turns the second picture off.
  Item1.shown = Item1_2.shown = ItemSlot1Type != CollectionItemType::None;
  switch (ItemSlot1Type) {
    case CollectionItemType::Avatar:
      if (const AvatarView* avatar = AvatarService::instance->Find(ItemSlot1Id)) {
        Item1.sprite = avatar->MyImage;
        Item1_2.shown = false;
      }
      break;
    case CollectionItemType::CheckerSet:
      if (const CheckerSetView* set = CheckerSetService::instance->Find(ItemSlot1Id)) {
        Item1.sprite = set->BlackImage;
        Item1_2.sprite = set->WhiteImage;
      }
      break;
    case CollectionItemType::DiceSet:
      if (const DiceSetView* set = DiceSetService::instance->Find(ItemSlot1Id)) {
        Item1.sprite = set->SpecialSprite;
        // A dice set needs at least six sprites, as index 5 is the sixth.
        Item1_2.sprite = set->MySprites[5];
      }
      break;
    default: break;
  }
}

void ShopBundleProduct::Draw() const {
  // The scene gets the enum's number, so reordering CollectionItemType changes what it is told.
  // MakeBundleProducts draws before any ShowOn, when the face is still empty.
  face_.root.Set("itemKind", static_cast<int>(ItemSlot1Type));
  LanguageService::SetText(face_.name, Name);
  LanguageService::SetAllLanguagesString(face_.coins, Grouped(coins));
  LanguageService::SetAllLanguagesString(face_.tickets, std::to_string(tickets));
  face_.background.SetSprite(BackgroundImage);
  Item1.ShowOn(face_.item1);
  Item1_2.ShowOn(face_.item1_2);
}

void MakeBundleProducts(MarketsService& shop) {
  const auto text = ReadFile(DataPath(CataloguePath(kBundlesCatalogue)));
  if (!text) throw BrokenDataFile("the catalogue " + CataloguePath(kBundlesCatalogue) + " is missing");
  for (const BundleContents& contents : ReadBundleCatalogue(*text)) {
    // The shop owns the card; BundleProducts holds only a plain pointer to it.
    ShopBundleProduct& card = shop.Keep(std::make_unique<ShopBundleProduct>(contents));
    shop.BundleProducts.push_back(&card);
    card.SetInfo();
  }
}

ShopBundleProduct* BundleCardFor(const MarketsService& shop, int index) {
  const auto& cards = shop.BundleProducts;
  // Matched by id, not by position: index 2 looks for kFirstBundleId + 2 wherever that card stands
  // in the list.
  const auto found = std::ranges::find(cards, kFirstBundleId + index, &ShopBundleProduct::id);
  if (found != cards.end()) return *found;
  return cards.empty() ? nullptr : cards.front();
}

}  // namespace dicehaven
