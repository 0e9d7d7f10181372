/*
 * Loads the player's profile from the device's prefs at initialization; a player without a stored
 * name gets a guest name after a delay.
 */
#include "social/profile_feature.h"

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "engine/prefs.h"
#include "shell/language/language_service.h"

namespace dicehaven {
namespace {

class LoadProfileSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  // By then the language is settled.
  static constexpr float kGuestNameDelay = 0.5f;

  void Initialize() override {
    LoadName();
    core.ReplaceMyEstate(Prefs::GetInt(PrefsKeys::GetMyEstateKey()));
    // Without a stored email the component is not set at all, rather than set empty.
    if (Prefs::HasKey(PrefsKeys::GetMyEmailKey())) core.ReplaceMyEmail(Prefs::GetString(PrefsKeys::GetMyEmailKey()));
    // No stored value gives Male; a stored value other than "Male" gives Female.
    core.ReplaceMyGender(Prefs::GetString(PrefsKeys::GetMyGenderKey(), "Male") == "Male" ? Gender::Male
                                                                                         : Gender::Female);
  }

  void LoadName() {
    if (Prefs::HasKey(PrefsKeys::GetMyNameKey()))
      return core.ReplaceMyName(Prefs::GetString(PrefsKeys::GetMyNameKey()));
    // The guest name is not stored here, so it follows the language again at the next start.
    GameController::instance->DoActionWithDelay(kGuestNameDelay, [this] {
      core.ReplaceMyName(LanguageService::EnglishLanguage() ? kGuestName : kPersianGuestName);
    });
  }
};

}  // namespace

ProfileFeature::ProfileFeature(Contexts& contexts) : Feature("ProfileFeature") { Add<LoadProfileSystem>(contexts); }

}  // namespace dicehaven
