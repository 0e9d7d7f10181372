#include "meta/progression/experience.h"

#include <algorithm>

#include "app/prefs_keys.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

class LoadExperienceSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

  void Initialize() override { core.ReplaceExperience(Prefs::GetInt(PrefsKeys::ExperienceKey())); }
};

class ExperienceSystem : public CoreReactiveSystem {
 public:
  explicit ExperienceSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::Experience)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasExperience(); }
};

// One level a frame: carrying the rest over wakes it again.
class UpdateLevelWhenExperienceSystem final : public ExperienceSystem {
 public:
  using ExperienceSystem::ExperienceSystem;

 private:
  void Execute(CoreEntity& player) override {
    if (player.hasLevel()) {
      player.ReplacePreviousLevel(player.level().value);
    } else {
      player.AddLevel(Prefs::GetInt(PrefsKeys::LevelKey()));
    }
    const int cap = ExperienceService::instance->CapOf(player.level().value);
    if (player.experience().value <= cap) return;
    player.ReplaceExperience(player.experience().value - cap);
    player.ReplaceLevel(player.level().value + 1);
  }
};

class SaveExperienceWhenExperienceSystem final : public ExperienceSystem {
 public:
  using ExperienceSystem::ExperienceSystem;

 private:
  void Execute(CoreEntity& player) override {
    Prefs::SetInt(PrefsKeys::ExperienceKey(), player.experience().value);
    Prefs::SetInt(PrefsKeys::LevelKey(), player.level().value);
  }
};

}  // namespace

int ExperienceService::CapOf(int level) const {
  return LevelsCap.at(std::clamp(level, 0, static_cast<int>(LevelsCap.size()) - 1));
}

REGISTER_VIEW(ExperienceService);

ExperienceFeature::ExperienceFeature(Contexts& contexts) : Feature("RankFeature") {
  Add<LoadExperienceSystem>(contexts);
  Add<UpdateLevelWhenExperienceSystem>(contexts);
  Add<SaveExperienceWhenExperienceSystem>(contexts);
}

}  // namespace dicehaven
