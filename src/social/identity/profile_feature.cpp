/*
 * Moves the player's own details between the stored settings, the input fields and the core
 * context. At the start the stored values are published, and once a `BackendId` appears
 * `AccountProfile` loads the account's. A typed name or e-mail arrives on an entity and is checked
 * before it counts. An accepted e-mail, the gender and the estate are stored whenever they are
 * set, while a name goes to `AccountProfile::Rename`.
 */
#include "social/identity/profile_feature.h"

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "base/arabic_script.h"
#include "base/enum_names.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "social/identity/account_profile.h"
#include "social/identity/identity_texts.h"
#include "social/identity/names.h"

namespace dicehaven {
namespace {

// Catches slips, no more: nothing is ever sent to the address from here.
bool LooksLikeEmail(std::string_view text) {
  const bool is_web_address = Contains(text, "www.") || Contains(text, "Www.") || Contains(text, "WWW.");
  return Contains(text, "@") && Contains(text, ".") && !is_web_address && !IsPersianWord(text);
}

class LoadPlayerNameAndAvatarWithPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit LoadPlayerNameAndAvatarWithPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendId)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendId(); }
  void Execute(CoreEntity&) override { AccountProfile::Load(); }
};

class LoadProfileSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  // By then the language is settled.
  static constexpr float kGuestNameDelay = 0.5f;

  void Initialize() override {
    LoadName();
    core.ReplaceMyEstate(Prefs::GetInt(PrefsKeys::GetMyEstateKey()));
    // Without a stored address `MyEmail` stays absent rather than empty, and the profile page
    // tests for just that.
    if (Prefs::HasKey(PrefsKeys::GetMyEmailKey())) core.ReplaceMyEmail(Prefs::GetString(PrefsKeys::GetMyEmailKey()));
    // No stored gender counts as male, and a stored text other than "Male" reads as female.
    // `SaveProfileSystem` writes the enumerator's name, so renaming `Gender::Male` would make
    // stored values read wrongly.
    core.ReplaceMyGender(Prefs::GetString(PrefsKeys::GetMyGenderKey(), "Male") == "Male" ? Gender::Male
                                                                                         : Gender::Female);
  }

  void LoadName() {
    if (Prefs::HasKey(PrefsKeys::GetMyNameKey()))
      return core.ReplaceMyName(Prefs::GetString(PrefsKeys::GetMyNameKey()));
    GameController::instance->DoActionWithDelay(kGuestNameDelay, [this] {
      // A name may have arrived during the delay, and the guest name must not replace it.
      if (!core.hasMyName()) core.ReplaceMyName(kGuestName);
    });
  }
};

class CreateMyNameWithNameInputFieldValueSystem final : public CoreReactiveSystem {
 public:
  explicit CreateMyNameWithNameInputFieldValueSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NameInputFieldValue)) {}

 private:
  bool Filter(const CoreEntity& typed) const override { return typed.hasNameInputFieldValue(); }
  void Execute(CoreEntity& typed) override {
    const std::string& name = typed.nameInputFieldValue().Value;
    // The characters are judged first. Both "" and "   " get through, as a space is allowed and an
    // empty name has nothing to refuse, so the next check is what stops them.
    if (!NameService::IsNameAllowed(name))
      return ShowPopUp(identity_texts::kSpecialCharacters, identity_texts::kPopUpSeconds, Rgba::Red());
    if (Trim(name).empty()) return ShowPopUp(identity_texts::kEnterAName, identity_texts::kPopUpSeconds);
    AccountProfile::Rename(name);
  }
};

class CreateMyEmailWithEmailInputFieldValueSystem final : public CoreReactiveSystem {
 public:
  explicit CreateMyEmailWithEmailInputFieldValueSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::EmailInputFieldValue)) {}

 private:
  bool Filter(const CoreEntity& typed) const override {
    // A field left empty is passed over: it neither clears the known address nor brings up the
    // warning.
    return typed.hasEmailInputFieldValue() && !typed.emailInputFieldValue().Value.empty();
  }
  void Execute(CoreEntity& typed) override {
    const std::string& address = typed.emailInputFieldValue().Value;
    // A refused address leaves `MyEmail` as it was; the new entity only makes the profile page
    // show its warning.
    LooksLikeEmail(address) ? core.ReplaceMyEmail(address) : core.CreateEntity().isPleasePutRightEmail(true);
  }
};

// The name is stored apart, once the backend has taken it.
class SaveProfileSystem final : public CoreReactiveSystem {
 public:
  explicit SaveProfileSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyEmail), Added(CoreMatcher::MyGender),
                           Added(CoreMatcher::MyEstate)) {}

 private:
  void Execute(CoreEntity& changed) override {
    // One entity may hold several of the three, so each is tested by itself. A value that did not
    // change is simply written again.
    if (changed.hasMyEmail()) Prefs::SetString(PrefsKeys::GetMyEmailKey(), changed.myEmail().Value);
    if (changed.hasMyGender()) Prefs::SetString(PrefsKeys::GetMyGenderKey(), EnumName(changed.myGender().value));
    if (changed.hasMyEstate()) Prefs::SetInt(PrefsKeys::GetMyEstateKey(), changed.myEstate().Value);
  }
};

}  // namespace

ProfileFeature::ProfileFeature(Contexts& contexts) : Feature("ProfileFeature") {
  Add<LoadPlayerNameAndAvatarWithPlayfabSystem>(contexts);
  Add<LoadProfileSystem>(contexts);
  Add<CreateMyNameWithNameInputFieldValueSystem>(contexts);
  Add<CreateMyEmailWithEmailInputFieldValueSystem>(contexts);
  Add<SaveProfileSystem>(contexts);
}

}  // namespace dicehaven
