/*
 * Keeps the purchase history as one component of the core context, whose whole list is replaced at
 * each change. The device, the backend and the append requests all feed it through
 * ReplacePurchaseHistory, and the save system reacts to that, so none of them stores anything
 * itself.
 */
#include "meta/shop/purchase_history.h"

#include "backend/facade/user_data_system.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

// Returns a copy, empty while there is no component, so callers can build on it without a check.
PurchaseRecords HeldRecords(const CoreContext& core) {
  return core.hasPurchaseHistory() ? core.purchaseHistory().Data : PurchaseRecords();
}

class LoadPurchaseHistoryFromPlayfabSystem final : public UserDataSystem {
 public:
  using UserDataSystem::UserDataSystem;

 private:
  void OnUserData(const UserData& data) override {
    const auto backend = data.find(PurchaseHistoryText::kKey);
    // Leaving early keeps the device's records as they are and starts no save.
    if (backend == data.end() || backend->second.Value == PurchaseHistoryText::kNone) return;
    // Joined, not replaced, so a purchase that the backend does not hold survives its answer.
    core.ReplacePurchaseHistory(
        MergePurchaseHistory(HeldRecords(core), PurchaseHistoryText::Parse(backend->second.Value)));
  }
};

class LoadPurchaseHistorySystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    if (!Prefs::HasKey(PurchaseHistoryText::kKey)) return;
    core.ReplacePurchaseHistory(PurchaseHistoryText::Parse(Prefs::GetString(PurchaseHistoryText::kKey)));
  }
};

// Several purchases of one frame are all kept, in the order they came.
class AppendPurchaseHistorySystem final : public CoreReactiveSystem {
 public:
  explicit AppendPurchaseHistorySystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::AppendPurchaseHistory)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasAppendPurchaseHistory(); }
  void Execute(CoreEntity& request) override {
    // Read anew for each request, so the second of a batch builds on the list that the first has
    // just written.
    PurchaseRecords records = HeldRecords(core);
    records.push_back({request.appendPurchaseHistory().id, request.appendPurchaseHistory().date});
    core.ReplacePurchaseHistory(std::move(records));
    // The request is used up here, so it adds its purchase only once.
    request.Destroy();
  }
};

// A player who has bought nothing keeps no record on the device.
class SavePurchaseHistorySystem final : public CoreReactiveSystem {
 public:
  explicit SavePurchaseHistorySystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PurchaseHistory)) {}

 private:
  bool Filter(const CoreEntity& history) const override { return history.hasPurchaseHistory(); }
  void Execute(CoreEntity& history) override {
    const std::string text = PurchaseHistoryText::Write(history.purchaseHistory().Data);
    if (!text.empty()) Prefs::SetString(PurchaseHistoryText::kKey, text);
  }
};

}  // namespace

PurchaseHistoryMiniFeature::PurchaseHistoryMiniFeature(Contexts& contexts) : Feature("PurchaseHistoryMiniFeature") {
  Add<LoadPurchaseHistoryFromPlayfabSystem>(contexts);
  Add<LoadPurchaseHistorySystem>(contexts);
  Add<AppendPurchaseHistorySystem>(contexts);
  Add<SavePurchaseHistorySystem>(contexts);
}

}  // namespace dicehaven
