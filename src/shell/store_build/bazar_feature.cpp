/*
 * Keeps the core's `BazarMode` in the store build; in other builds both systems return without
 * touching it. One system gives a first mode at initialization, and the other replaces it when
 * title data brings a text that `ParseBazarMode` can read.
 */
#include "shell/store_build/bazar_feature.h"

#include "app/game_controller.h"
#include "app/title_data_system.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/numbers.h"

namespace dicehaven {
namespace {

constexpr char kModeKey[] = "BazarMode";

bool IsStoreBuild() { return GameController::instance->BazaarBuild; }

class InitialBazarModeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    // A mode that is already there stays, so this default cannot overwrite one set earlier.
    if (IsStoreBuild() && !core.hasBazarMode()) core.ReplaceBazarMode(BazarMode::OfflineMode);
  }
};

// A text that names no mode keeps the mode there is.
class CreateBazaeModeWhenPlayfabTitleDataSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    if (!IsStoreBuild() || !data.contains(kModeKey)) return;
    const std::string& text = data.at(kModeKey);
    if (const auto mode = ParseBazarMode(text)) return core.ReplaceBazarMode(*mode);
    Log::Warning("The title data's {} \"{}\" names no mode; the store build keeps its mode", kModeKey, text);
  }
};

}  // namespace

std::optional<BazarMode> ParseBazarMode(std::string_view text) {
  if (const auto mode = ParseEnum<BazarMode>(text)) return mode;
  // Reached only when the text is no mode's name; a text that is no number either ends in
  // `nullopt`, on which the title data system warns.
  if (const auto number = ParseInt(text)) return EnumFromNumber<BazarMode>(*number);
  return std::nullopt;
}

BazarFeature::BazarFeature(Contexts& contexts) : Feature("BazarFeature") {
  Add<InitialBazarModeSystem>(contexts);
  Add<CreateBazaeModeWhenPlayfabTitleDataSystem>(contexts);
}

}  // namespace dicehaven
