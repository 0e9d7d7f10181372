/*
 * Carries the current festival from one run to the next through a single preference, stored as the
 * mode's name. One system reads it at initialization and the other writes it whenever the
 * component is set.
 */
#include "meta/quests/festivals/current_festival.h"

#include "app/prefs_keys.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

// The systems, in the order they run.

class LoadCurrentFestivalSystem final : public InitializeSystem {
 public:
  using InitializeSystem::InitializeSystem;

 private:
  void Initialize() override {
    // A first run has nothing stored and reads as "None", which parses without a warning.
    const std::string stored = Prefs::GetString(PrefsKeys::GetCurrentFestivalKey(), "None");
    const std::optional<FestivalMode> mode = ParseEnum<FestivalMode>(stored);
    if (!mode) Log::Warning("The stored festival \"{:.40}\" is unknown; there is none", stored);
    // The component is set in every case, so later code finds a festival, even if it is None.
    core.ReplaceCurrentFestival(mode.value_or(FestivalMode::None));
  }
};

class SaveCurrentFestivalSystem final : public CoreReactiveSystem {
 public:
  explicit SaveCurrentFestivalSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CurrentFestival)) {}

 private:
  bool Filter(const CoreEntity& festival) const override { return festival.hasCurrentFestival(); }
  void Execute(CoreEntity& festival) override {
    // The name written here is what ParseEnum reads on the next start, so renaming a mode makes
    // stored values unknown.
    Prefs::SetString(PrefsKeys::GetCurrentFestivalKey(), std::string(EnumName(festival.currentFestival().Mode)));
  }
};

}  // namespace

FestivalsFeature::FestivalsFeature(Contexts& contexts) : Feature("FestivalsFeature") {
  // Loading is added ahead of saving, in the order the systems run.
  Add<LoadCurrentFestivalSystem>(contexts);
  Add<SaveCurrentFestivalSystem>(contexts);
}

}  // namespace dicehaven
