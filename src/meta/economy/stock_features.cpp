/*
 * Carries the two loot box counts between the stored settings and the core context: loaded once at
 * the start, written back whenever the component is replaced. Code that grants or takes boxes
 * therefore only has to replace `NumberOfOwnedLootBoxes`.
 */
#include "meta/economy/stock_features.h"

#include "app/prefs_keys.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

class LoadNumberOfLootBoxesSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    core.ReplaceNumberOfOwnedLootBoxes(Prefs::GetInt(PrefsKeys::GetNumberOfOwnedLootBoxKey()),
                                       Prefs::GetInt(PrefsKeys::GetNumberOfOwnedLegendaryLootBoxKey()));
  }
};

class SaveNumberOfLootBoxesSystem final : public CoreReactiveSystem {
 public:
  explicit SaveNumberOfLootBoxesSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NumberOfOwnedLootBoxes)) {}

 private:
  // One component holds both counts, so both are written whichever changed. The load at the start
  // sets this off too, and writes back what it read.
  void ExecuteBatch(Batch<CoreEntity>) override {
    Prefs::SetInt(PrefsKeys::GetNumberOfOwnedLootBoxKey(), core.numberOfOwnedLootBoxes().Value_Normal);
    Prefs::SetInt(PrefsKeys::GetNumberOfOwnedLegendaryLootBoxKey(), core.numberOfOwnedLootBoxes().Value_Legendary);
  }
};

}  // namespace

LootboxFeature::LootboxFeature(Contexts& contexts) : Feature("LootboxFeature") {
  Add<LoadNumberOfLootBoxesSystem>(contexts);
  Add<SaveNumberOfLootBoxesSystem>(contexts);
}

}  // namespace dicehaven
