/*
 * Loads the player's settings at start, stores each change and keeps the settings view in step.
 * The components are the single source: loading raises them, and the reactive systems answer that
 * just as they answer a switch the player flips. The on-or-off settings all go through the table
 * of flags, while the checker colour has its own load and save.
 */
#include "shell/settings/settings_feature.h"

#include "app/game_controller.h"
#include "base/enum_names.h"
#include "base/numbers.h"
#include "engine/prefs.h"
#include "shell/settings/setting_flags.h"
#include "shell/settings/settings_view.h"

namespace dicehaven {
namespace {

// By then the Plus membership has been loaded.
constexpr float kPlusSettingDelay = 0.2f;

// `flag.set` is a pointer to a setter of the context, hence the call syntax.
void Load(CoreContext& core, const SettingFlag& flag) {
  // Raised first, so that "off" too is a change, which is stored and announced.
  (core.*flag.set)(true);
  (core.*flag.set)(ParseBool(Prefs::GetString(flag.key)).value_or(flag.on_by_default));
}

// Folds the whole table into one matcher, so a new row is watched without a change here.
constexpr ecs::Matcher<CoreEntity> AnySettingFlag() {
  ecs::Matcher<CoreEntity> any;
  for (const SettingFlag& flag : kSettingFlags) any = any.AnyOf(flag.component);
  return any;
}

class LoadSettingsStatesOnInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

  void Initialize() override {
    for (const SettingFlag& flag : kSettingFlags) {
      // The one setting that depends on Plus is put off; the rest load at once.
      if (flag.component != CoreMatcher::PlusSettingAutoMoveWithOneMoveOption) {
        Load(core, flag);
        continue;
      }
      GameController::instance->DoActionWithDelay(kPlusSettingDelay, [this, &flag] {
        // Without Plus the flag is not touched, so nothing is saved over the stored choice and it
        // is still there if Plus comes back.
        if (core.isPlusAccount()) Load(core, flag);
      });
    }
    const std::string color = Prefs::GetString(PrefsKeys::GetSettingsColorKey());
    // A colour that is missing or unknown becomes Black.
    core.ReplaceSettingColor(ParseEnum<CheckerColor>(color).value_or(CheckerColor::Black));
  }
};

// One instance for each row of the table, told apart by the name given to GoBy.
class SaveSettingFlagSystem final : public CoreReactiveSystem {
 public:
  SaveSettingFlagSystem(Contexts& contexts, const SettingFlag& flag)
      : CoreReactiveSystem(contexts, AddedOrRemoved(flag.component)), flag_(flag) {
    GoBy(flag.saver);
  }

 private:
  // Reads the flag as it stands now, not the change that woke it. When loading raises a flag and
  // lowers it again before this runs, one write of "off" results. There is no filter, because a
  // removed flag has to be stored too.
  void ExecuteBatch(Batch<CoreEntity>) override { Prefs::SetString(flag_.key, BoolText(flag_.IsOn(core))); }

  // Refers into the constant table, which lives as long as the program.
  const SettingFlag& flag_;
};

class SaveSettingColorSystem final : public CoreReactiveSystem {
 public:
  explicit SaveSettingColorSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SettingColor)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasSettingColor(); }
  void Execute(CoreEntity& entity) override {
    // Stored by name, so renaming a colour in the enum makes saved choices fall back to Black.
    Prefs::SetString(PrefsKeys::GetSettingsColorKey(), EnumName(entity.settingColor().color));
  }
};

// Do-not-disturb closes both doors. Switching it off opens neither: that is the player's to do.
class SetAllTheProperComponentsWithSettingsDNDSystem final : public CoreReactiveSystem {
 public:
  explicit SetAllTheProperComponentsWithSettingsDNDSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SettingsDND)) {}

 private:
  // Loading raises the flag even when the stored value is off. By the time this runs it is down
  // again, and the check keeps both doors as they were.
  bool Filter(const CoreEntity& entity) const override { return entity.isSettingsDND(); }
  // These two changes wake the savers of their own flags, so they are stored as well.
  void Execute(CoreEntity&) override {
    core.isSettingTextChat(false);
    core.isSettingCanReceiveFriendRequest(false);
  }
};

class ShowSwitchesWithSettingFlagsSystem final : public CoreReactiveSystem {
 public:
  explicit ShowSwitchesWithSettingFlagsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(AnySettingFlag())) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Settings can change while no settings view exists. One refresh covers the whole batch.
    if (SettingsView::instance) SettingsView::instance->ShowSwitches();
  }
};

}  // namespace

SettingsFeature::SettingsFeature(Contexts& contexts) : Feature("SettingsFeature") {
  Add<LoadSettingsStatesOnInitializeSystem>(contexts);
  // The loop variable refers to the table's own row, which the system keeps by reference; a copy
  // would leave it dangling.
  for (const SettingFlag& flag : kSettingFlags) Add<SaveSettingFlagSystem>(contexts, flag);
  Add<SaveSettingColorSystem>(contexts);
  Add<SetAllTheProperComponentsWithSettingsDNDSystem>(contexts);
  Add<ShowSwitchesWithSettingFlagsSystem>(contexts);
}

}  // namespace dicehaven
