/*
 * Shows the purchase history as rows and finds each row's product name from its id. The view gets
 * the full list at every change and adds only the rows that are missing, so one method serves both
 * the first filling and later purchases. A table of id ranges picks the shop list to search, and
 * the names are looked up again each time the panel is opened.
 */
#include "meta/shop/purchase_history_view.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "kit/language/language_service.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/purchase_history_texts.h"
#include "meta/shop/shop_bundle_product.h"
#include "meta/shop/shop_products.h"
#include "meta/shop/special_offer_product.h"

namespace dicehaven {
namespace {

std::optional<LocalizedText> ProductCardName(const MarketsService& shop, int id) {
  const auto card = std::ranges::find(shop.All_Products, id, &RevuvirizShopProduct::GetId);
  // A card that is no shop product counts as missing, since only a shop product is asked for its
  // name here.
  if (card == shop.All_Products.end() || !(*card)->GetShopProduct()) return std::nullopt;
  return (*card)->GetShopProduct()->MyName;
}

std::optional<LocalizedText> SpecialOfferName(const MarketsService& shop, int id) {
  const auto offer = std::ranges::find(shop.SpecialOfferProducts, id, &SpecialOfferProduct::Id);
  if (offer == shop.SpecialOfferProducts.end()) return std::nullopt;
  return (*offer)->Name;
}

std::optional<LocalizedText> BundleName(const MarketsService& shop, int id) {
  const auto bundle = std::ranges::find(shop.BundleProducts, id, &ShopBundleProduct::id);
  if (bundle == shop.BundleProducts.end()) return std::nullopt;
  return (*bundle)->Name;
}

// Which list names a purchase, by its id.
struct ProductRange {
  // Both ends belong to the range.
  int first;
  int last;
  std::optional<LocalizedText> (*name)(const MarketsService&, int id);
};

// The ranges do not overlap, so an id has one list at most: 499 is a card, 500 a special offer and
// 650 a bundle, while 800 matches nothing.
constexpr ProductRange kProductRanges[] = {
    {INT_MIN, 499, &ProductCardName},
    {500, 599, &SpecialOfferName},
    {600, 799, &BundleName},
};

}  // namespace

void PurchaseHistoryView::Create() {
  Expose("OnPurchaseHistoryPanelClicked", &PurchaseHistoryView::OnPurchaseHistoryPanelClicked);
}

void PurchaseHistoryView::Start() {
  Core().Listen(*this);
  // Stays up until the first row is made.
  NoPurchaseYet.SetActive(true);
  // The panel is made as it first opens, after the records have been read.
  if (const CoreEntityRef records = Core().purchaseHistoryEntity()) {
    // Records already held are passed on by hand, through the method that later changes use.
    OnAnyPurchaseHistory(*records, records->purchaseHistory().Data);
  }
}

void PurchaseHistoryView::OnAnyPurchaseHistory(CoreEntity&, const std::vector<PurchaseHistoryDataPair>& records) {
  for (const PurchaseHistoryDataPair& record : records) {
    if (HasRow(record)) continue;
    auto* row = ElementToInstantiate.Instantiate(GridTransform).GetView<PurchaseHistoryElement>();
    row->id = record.ShopItemId;
    row->date = record.PurchaseDate;
    // The id and the date must be set first, as SetInfo reads both.
    row->SetInfo();
    NoPurchaseYet.SetActive(false);
    rows_.push_back(row);
  }
}

void PurchaseHistoryView::OnPurchaseHistoryPanelClicked() {
  for (PurchaseHistoryElement* row : rows_) row->SetInfo();
  rows_list_.ScrollToEnd();
}

bool PurchaseHistoryView::HasRow(const PurchaseHistoryDataPair& record) const {
  return std::ranges::any_of(rows_, [&](const PurchaseHistoryElement* row) {
    return row->id == record.ShopItemId && row->date == record.PurchaseDate;
  });
}

REGISTER_VIEW(PurchaseHistoryView);

void PurchaseHistoryElement::SetInfo() {
  const auto range = std::ranges::find_if(
      kProductRanges, [this](const ProductRange& one) { return one.first <= id && id <= one.last; });
  if (range != std::end(kProductRanges)) {
    const std::optional<LocalizedText> name = range->name(*MarketsService::instance, id);
    LanguageService::SetText(name_, name.value_or(purchase_history_texts::kUnknownPurchase));
  }
  // The date is the same text in every language and is set even for an id outside the ranges.
  LanguageService::SetAllLanguagesString(date_, date);
}

REGISTER_VIEW(PurchaseHistoryElement);

}  // namespace dicehaven
