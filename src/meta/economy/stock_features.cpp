#include "meta/economy/stock_features.h"

#include "app/prefs_keys.h"
#include "backend/facade/user_data_system.h"
#include "backend/playfab/default_records.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

// Of the stored setting and of the user data.
constexpr char kVouchersKey[] = "Vouchers";

class LoadNumberOfCollectedDailyRewardsSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    core.ReplaceNumberOfCollectedDailyRewards(Prefs::GetInt(PrefsKeys::GetNumberOfCollectedDailyRewardsKey()));
  }
};

void SetVouchers(CoreContext& core, const std::string& record) {
  std::vector<int> counts;
  for (const std::string& field : Split(record, "-")) {
    const auto count = ParseInt(field);
    if (!count) break;
    counts.push_back(*count);
  }
  if (counts.size() < 4) return Log::Warning("Ignoring the voucher record \"{}\"", record);
  core.ReplaceCommonVoucher(counts[0]);
  core.ReplaceRareVoucher(counts[1]);
  core.ReplaceEpicVoucher(counts[2]);
  core.ReplaceLegendaryVoucher(counts[3]);
}

class LoadVoachersInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    SetVouchers(core, "0-0-0-0");
    if (Prefs::HasKey(kVouchersKey)) SetVouchers(core, Prefs::GetString(kVouchersKey));
  }
};

class SaveVouchersOnPrefsSystem final : public CoreReactiveSystem {
 public:
  explicit SaveVouchersOnPrefsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CommonVoucher), Added(CoreMatcher::RareVoucher),
                           Added(CoreMatcher::EpicVoucher), Added(CoreMatcher::LegendaryVoucher)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { Prefs::SetString(kVouchersKey, VoucherRecord(core)); }
};

class LoadVouchersFromPlayfabSystem final : public UserDataSystem {
  using UserDataSystem::UserDataSystem;

  void OnUserData(const UserData& data) override {
    if (data.contains(kVouchersKey)) SetVouchers(core, ValueOf(data, kVouchersKey));
  }
};

}  // namespace

DailyRewardFeature::DailyRewardFeature(Contexts& contexts) : Feature("DailyRewardFeature") {
  Add<LoadNumberOfCollectedDailyRewardsSystem>(contexts);
}

VouchersFeature::VouchersFeature(Contexts& contexts) : Feature("VouchersFeature") {
  Add<LoadVoachersInitializeSystem>(contexts);
  Add<SaveVouchersOnPrefsSystem>(contexts);
  Add<LoadVouchersFromPlayfabSystem>(contexts);
}

}  // namespace dicehaven
