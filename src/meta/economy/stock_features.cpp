#include "meta/economy/stock_features.h"

#include "app/prefs_keys.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

class LoadNumberOfCollectedDailyRewardsSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    core.ReplaceNumberOfCollectedDailyRewards(Prefs::GetInt(PrefsKeys::GetNumberOfCollectedDailyRewardsKey()));
  }
};

}  // namespace

DailyRewardFeature::DailyRewardFeature(Contexts& contexts) : Feature("DailyRewardFeature") {
  Add<LoadNumberOfCollectedDailyRewardsSystem>(contexts);
}

}  // namespace dicehaven
