#include "engine/view.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/shop_products.h"

namespace dicehaven {
namespace {

// A `ShopCard`: it shows one product, and hands it its taps and each time it comes into sight.
class ShopCardView final : public View {
 public:
  void Show(ShopProduct& product) {
    product_ = &product;
    product.ShowOn({.CreditText = title_,
                    .ValueText = each_unit_,
                    .PriceText = price_,
                    .DiscountText = discount_,
                    .StateText = state_,
                    .DiscountSign = discount_sign_,
                    .MyPlayfabLoadingPanel = loading_});
    if (node().IsShown()) product.OnShown();
  }

 private:
  void Create() override {
    Expose("OnClicked", [this] {
      if (product_) product_->OnClicked();
    });
  }
  void OnEnable() override {
    if (product_) product_->OnShown();
  }

  const Text title_ = Field("title");
  const Text each_unit_ = Field("eachUnit");
  const Text price_ = Field("price");
  const Text discount_ = Field("discount");
  const Text state_ = Field("state");
  const Node discount_sign_ = Field("discountSign");
  const Node loading_ = Field("loading");

  ShopProduct* product_ = nullptr;
};

// Fills a grid with the cards of the products of a shelf: "boxes", or "currencies" for the tickets and the voucher
// packs.
class ShopCardShelf final : public View {
  void Create() override {
    const MarketsService& shop = *MarketsService::instance;
    std::vector<ShopProduct*> products = shop.LootProducts;
    if (shelf_ == "currencies") {
      products = shop.TicketProducts;
      products.insert(products.end(), shop.VouchersProducts.begin(), shop.VouchersProducts.end());
    }
    for (ShopProduct* product : products) {
      card_.Instantiate(grid_, {{"productId", product->Id}, {"kind", static_cast<int>(product->Type)}})
          .GetView<ShopCardView>()
          ->Show(*product);
    }
  }

  const Prefab card_ = Field("card");
  const Node grid_ = Field("grid");
  const std::string shelf_ = Field("shelf");
};

}  // namespace

REGISTER_VIEW(ShopCardView);
REGISTER_VIEW(ShopCardShelf);

}  // namespace dicehaven
