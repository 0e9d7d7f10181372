#include "meta/shop/purchases.h"

#include "engine/prefs.h"

namespace dicehaven {
namespace {

constexpr char kTotalKey[] = "TotalPurchases";

class LoadTotalPurchaseSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override { core.ReplaceTotalShopPurchasesInIRT(Prefs::GetInt(kTotalKey)); }
};

class SaveTotalPurchasesSystem final : public CoreReactiveSystem {
 public:
  explicit SaveTotalPurchasesSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::TotalShopPurchasesInIRT)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { Prefs::SetInt(kTotalKey, core.totalShopPurchasesInIRT().value); }
};

}  // namespace

PurchasesFeature::PurchasesFeature(Contexts& contexts) : Feature("PurchasesFeature") {
  Add<LoadTotalPurchaseSystem>(contexts);
  Add<SaveTotalPurchasesSystem>(contexts);
}

}  // namespace dicehaven
