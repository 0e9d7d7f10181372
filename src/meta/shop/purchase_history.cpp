#include "meta/shop/purchase_history.h"

#include <algorithm>

#include "backend/facade/user_data_system.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

constexpr char kRecordSeparator[] = "|";
constexpr char kFieldSeparator[] = "_";

std::optional<PurchaseHistoryDataPair> ParseRecord(std::string_view record) {
  const size_t separator = record.find(kFieldSeparator);
  if (separator == record.npos) return std::nullopt;
  const std::optional<int> id = ParseInt(record.substr(0, separator));
  if (!id) return std::nullopt;
  const std::string_view rest = record.substr(separator + 1);
  return PurchaseHistoryDataPair{*id, std::string(rest.substr(0, rest.find(kFieldSeparator)))};
}

PurchaseRecords Held(const CoreContext& core) {
  return core.hasPurchaseHistory() ? core.purchaseHistory().Data : PurchaseRecords();
}

class LoadPurchaseHistoryFromPlayfabSystem final : public UserDataSystem {
 public:
  using UserDataSystem::UserDataSystem;

 private:
  void OnUserData(const UserData& data) override {
    const auto backend = data.find(PurchaseHistoryText::kKey);
    if (backend == data.end() || backend->second.Value == PurchaseHistoryText::kNone) return;
    core.ReplacePurchaseHistory(MergePurchaseHistory(Held(core), PurchaseHistoryText::Parse(backend->second.Value)));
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
    PurchaseRecords records = Held(core);
    records.push_back({request.appendPurchaseHistory().id, request.appendPurchaseHistory().date});
    core.ReplacePurchaseHistory(std::move(records));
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

PurchaseRecords PurchaseHistoryText::Parse(std::string_view text) {
  PurchaseRecords records;
  for (const std::string& piece : SplitSkippingEmpty(text, kRecordSeparator)) {
    if (auto record = ParseRecord(piece)) {
      records.push_back(std::move(*record));
    } else {
      Log::Warning("Skipped the unreadable purchase \"{}\" of the history", piece);
    }
  }
  return records;
}

std::string PurchaseHistoryText::Write(const PurchaseRecords& records) {
  std::vector<std::string> pieces;
  for (const PurchaseHistoryDataPair& record : records) {
    pieces.push_back(std::to_string(record.ShopItemId) + kFieldSeparator + record.PurchaseDate);
  }
  return Join(pieces, kRecordSeparator);
}

PurchaseRecords MergePurchaseHistory(const PurchaseRecords& ours, const PurchaseRecords& theirs) {
  PurchaseRecords merged = ours;
  for (const PurchaseHistoryDataPair& record : theirs) {
    if (std::ranges::find(ours, record) == ours.end()) merged.push_back(record);
  }
  return merged;
}

PurchaseHistoryMiniFeature::PurchaseHistoryMiniFeature(Contexts& contexts) : Feature("PurchaseHistoryMiniFeature") {
  Add<LoadPurchaseHistoryFromPlayfabSystem>(contexts);
  Add<LoadPurchaseHistorySystem>(contexts);
  Add<AppendPurchaseHistorySystem>(contexts);
  Add<SavePurchaseHistorySystem>(contexts);
}

}  // namespace dicehaven
