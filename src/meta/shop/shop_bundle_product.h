#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/localized_text.h"
#include "engine/widgets.h"
#include "meta/shop/bundle_rules.h"
#include "meta/shop/shop_product.h"
#include "values/collection_types.h"

namespace dicehaven {

class MarketsService;

// What a bundle holds, as assets/catalogues/shop_bundles.json describes it: coins, tickets and one item of the
// collection.
struct BundleContents {
  int id = 0;
  LocalizedText names;
  int coins = 0;
  int tickets = 0;
  CollectionItemType item_kind = CollectionItemType::None;
  int item_id = 0;
  // The picture behind the card.
  Sprite background;
};

// In the catalogue's order. A mistake in the text throws, naming the entry.
std::vector<BundleContents> ReadBundleCatalogue(std::string_view catalogue);

// One of the two pictures of the bundle's item. An empty sprite leaves what the scene shows.
struct BundlePicture {
  Sprite sprite;
  bool shown = true;

  void ShowOn(const Image& image) const;
};

// Where a bundle card is drawn. Its `itemKind` says in words what kind of item comes with the coins and tickets.
struct BundleFace {
  Node root;
  Text name;
  Text coins;
  Text tickets;
  Image item1;
  Image item1_2;
  Image background;
};

// A bundle of the shop. Nothing sells it: it shows what it holds, and its names stand in the purchase history.
class ShopBundleProduct final : public RevuvirizShopProduct {
 public:
  explicit ShopBundleProduct(const BundleContents& contents);

  int GetId() const override { return id; }
  void SetMyInfo() override { SetInfo(); }

  // Finds the item's pictures in the collection and draws the card on its face, if it has one.
  void SetInfo();
  // Draws the card here from now on.
  void ShowOn(const BundleFace& face);

  int id = 0;
  LocalizedText Name;
  int coins = 0;
  int tickets = 0;
  CollectionItemType ItemSlot1Type = CollectionItemType::None;
  int ItemSlot1Id = 0;

  // What SetInfo found: a checker set shows its two checkers, a dice set a pair and a face, an avatar one picture.
  Sprite BackgroundImage;
  BundlePicture Item1, Item1_2;

 private:
  void FindPictures();
  void Draw() const;

  BundleFace face_;
};

// Makes the bundle cards of the catalogue, and puts them in the shop's keeping and in its list of bundles.
void MakeBundleProducts(MarketsService& shop);
// The card that shows the offered bundle of this index, or the first card when no card has its id; null without any.
ShopBundleProduct* BundleCardFor(const MarketsService& shop, int index);

}  // namespace dicehaven
