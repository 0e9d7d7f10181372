/*
 * Carries the money total between the device's preferences and the core context: read into the
 * component once at start, then written back under the same key when the component is set.
 */
#include "meta/shop/purchases.h"

#include "engine/prefs.h"

namespace dicehaven {
namespace {

constexpr char kTotalKey[] = "TotalPurchases";

}  // namespace

void LoadTotalPurchaseSystem::Initialize() { core.ReplaceTotalShopPurchasesInIRT(Prefs::GetInt(kTotalKey)); }

SaveTotalPurchasesSystem::SaveTotalPurchasesSystem(Contexts& contexts)
    : CoreReactiveSystem(contexts, Added(CoreMatcher::TotalShopPurchasesInIRT)) {}

void SaveTotalPurchasesSystem::ExecuteBatch(Batch<CoreEntity>) {
  Prefs::SetInt(kTotalKey, core.totalShopPurchasesInIRT().value);
}

}  // namespace dicehaven
