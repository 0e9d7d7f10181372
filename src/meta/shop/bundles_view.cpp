/*
 * Keeps the shop's bundle button and bundle panel in step with the offered index, which both hear
 * from the core context. The panel has each card draw itself once at start, and later only
 * switches contents and lamps, while the button is filled anew from the card at each offer.
 */
#include "meta/shop/bundles_view.h"

#include <string>

#include "kit/language/language_service.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/shop_bundle_product.h"
#include "values/ad_types.h"

namespace dicehaven {
namespace {

// The pictures and texts of one bundle's contents in the panel.
BundleFace FaceOf(const Node& contents) {
  return {
      .root = contents,
      .name = contents.Get("nameLabel").As<Text>(),
      .coins = contents.Get("coinsLabel").As<Text>(),
      .tickets = contents.Get("ticketsLabel").As<Text>(),
      .item1 = contents.Get("item1").As<Image>(),
      .item1_2 = contents.Get("item1_2").As<Image>(),
      .background = contents.Get("background").As<Image>(),
  };
}

}  // namespace

void BundleButtonView::OnAnyCurrentAvailableShopBundle(CoreEntity&, int index) {
  const MarketsService& shop = *MarketsService::instance;
  LanguageService::SetAllLanguagesString(
      progress_, std::to_string(index + 1) + " / " + std::to_string(shop.BundleProducts.size()));
  // Shown before the card is looked up: an index without a card still shows the button with its
  // new count, and leaves the pictures and title as they were.
  node().SetActive(true);
  const ShopBundleProduct* card = BundleCardFor(shop, index);
  if (!card) return;
  background_.SetSprite(card->BackgroundImage);
  card->Item1.ShowOn(dice1_);
  card->Item1_2.ShowOn(dice2_);
  LanguageService::SetText(title_, card->Name);
}

void ShopBundlesView::Create() { Expose("OnBundlePanelsClicked", &ShopBundlesView::OnBundlePanelsClicked); }

// Every view has been made by now, the collection's too, so the cards find their items' pictures.
void ShopBundlesView::Start() {
  Core().Listen(*this);
  for (ShopBundleProduct* card : MarketsService::instance->BundleProducts) {
    // Card 701 gives index 1 and fills the second node; a card outside the row is skipped.
    const int index = card->id - kFirstBundleId;
    if (index >= 0 && index < static_cast<int>(bundles_.size())) card->ShowOn(FaceOf(bundles_[index]));
  }
}

void ShopBundlesView::OnBundlePanelsClicked(bool open) {
  if (!open) return animator_.Play("Bundle_hide");
  animator_.Play("Bundle_show");
  // An opening is reported only while a bundle is on offer, with its index counted from 0.
  if (Core().hasCurrentAvailableShopBundle()) {
    const std::string opened = "BundleOpen:" + std::to_string(Core().currentAvailableShopBundle().id);
    Core().CreateEntity().AddSendNewAnalyticEvent(NewAnalyticEventType::Click, AnalyticsParameter{"Shop", opened});
  }
}

void ShopBundlesView::OnAnyCurrentAvailableShopBundle(CoreEntity&, int index) {
  // Index 1 lights the first two groups of lamps, darkens the third, and shows only the second
  // bundle's contents.
  for (size_t step = 0; step < lamps_.size(); ++step) SetActive(lamps_[step], index >= static_cast<int>(step));
  for (size_t shown = 0; shown < bundles_.size(); ++shown) bundles_[shown].SetActive(index == static_cast<int>(shown));
}

REGISTER_VIEW(BundleButtonView);
REGISTER_VIEW(ShopBundlesView);

}  // namespace dicehaven
