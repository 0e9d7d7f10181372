#include "meta/shop/bundles_feature.h"

#include <algorithm>
#include <array>

#include "app/game_clock.h"
#include "app/game_controller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "meta/shop/shop_bundle_product.h"

namespace dicehaven {
namespace {

// An unreadable record is taken as none, so the player is offered what the coins and tickets say.
std::optional<LastBundleBought> StoredLastBundle() {
  const std::optional<std::string> text = Prefs::Describe(LastBundleBought::kKey);
  if (!text) return std::nullopt;
  auto bought = LastBundleBought::Parse(*text);
  if (!bought) Log::Warning("Counting the stored \"{}\" \"{}\" as none", LastBundleBought::kKey, *text);
  return bought;
}

// A developer's switch, off outside debug mode, that shows one bundle once.
bool TestShowBundle() { return GameController::instance && GameController::instance->TestShowBundle; }

// The views hear every decision of none, also one after another, so that an offer made in between is taken back:
// setting the flag again where it stands would tell nobody.
void OfferNone(CoreContext& core) {
  core.isNoShopBundleAvailable(false);
  core.isNoShopBundleAvailable(true);
}

// Wakes at every change of the player's coins.
class CreateCurrentShopBundleSystem final : public CoreReactiveSystem {
 public:
  explicit CreateCurrentShopBundleSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Credit)) {}

 private:
  bool Filter(const CoreEntity& coins) const override { return coins.hasCredit(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (TestShowBundle()) {
      GameController::instance->TestShowBundle = false;
      return core.ReplaceCurrentAvailableShopBundle(GameController::instance->TestBundleId);
    }
    const std::optional<int> bundle = Choose();
    if (bundle) return core.ReplaceCurrentAvailableShopBundle(*bundle);
    OfferNone(core);
  }

  std::optional<int> Choose() const {
    if (const auto bought = StoredLastBundle()) {
      return BundleAfter(*bought, PlayfabTimeService::GetCurrentTime().DayOfYear());
    }
    const int tickets = core.hasTicket() ? core.ticket().Value : 0;
    return BundleForHoldings(core.credit().Value, tickets);
  }
};

// Wakes at every change of the purchase history.
class RemoveCurrentShopBundleWithPurchaseHistorySystem final : public CoreReactiveSystem {
 public:
  explicit RemoveCurrentShopBundleWithPurchaseHistorySystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PurchaseHistory)) {}

 private:
  bool Filter(const CoreEntity& history) const override { return history.hasPurchaseHistory(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const auto& records = core.purchaseHistory().Data;
    if (std::ranges::none_of(records, WithdrawsBundles, &PurchaseHistoryDataPair::ShopItemId)) return;
    if (TestShowBundle()) {
      return Log::Info(
          "Tried to remove shopBundle cause of purchase history but returned because of "
          "GameController.instance.TestShowBundle");
    }
    if (StoredLastBundle()) {
      return Log::Info(
          "Tried to remove shopBundle cause of purchase history but player has also bought a bundle so we offer more");
    }
    if (!core.hasCurrentAvailableShopBundle()) return;
    core.RemoveCurrentAvailableShopBundle();
    OfferNone(core);
  }
};

}  // namespace

BundlesMiniFeature::BundlesMiniFeature(Contexts& contexts) : Feature("BundlesMiniFeature") {
  Add<CreateCurrentShopBundleSystem>(contexts);
  Add<RemoveCurrentShopBundleWithPurchaseHistorySystem>(contexts);
}

}  // namespace dicehaven
