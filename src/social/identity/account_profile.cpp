/*
 * Keeps the player's name, avatar and e-mail in step with the backend account. Load reads the
 * profile into the core context, and the uploads of names wait for that first read. A rename sets
 * `MyName` at once and remembers the old name in the per-run Account; that remembered name marks
 * the rename as pending, makes the upload system act, and is what a refusal puts back. After
 * authentication a guest gets a numbered name, tried several times if refused. The e-mail goes up
 * on its own path, and its outcome is only logged.
 */
#include "social/identity/account_profile.h"

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/logins.h"
#include "backend/facade/playfab_client_api.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/per_run.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "social/identity/identity_texts.h"
#include "social/identity/names.h"
#include "social/identity/rename_views.h"

namespace dicehaven {
namespace {

constexpr float kRereadSeconds = 5;
constexpr int kGuestNameAttempts = 5;
constexpr int kGuestNumbers = 1'000'000'000;

// State of this run, shared by the profile reader, the rename and the guest naming. While
// `awaits_guest_name` is set, IsSettled stays false.
struct Account {
  bool awaits_guest_name = false;
  // While a typed name is not yet the backend's.
  std::optional<std::string> name_before_typing;
};

Account& TheAccount() { return PerRun<Account>(); }

bool IsRead() { return HasBeenRead(AccountPart::Profile); }

// The stored name is the last one that the backend has confirmed, as the backend has it.
void StoreMyName() { Prefs::SetString(PrefsKeys::GetMyNameKey(), AccountNameOf(Core().myName().Value)); }

// Takes the backend's name and avatar as the truth, with two exceptions: an empty name leaves the
// device's in place, and a typed name still on its way is not overwritten by the older one from
// the account. Names are compared in the account's form, since the one shown to the player may be
// worded differently.
void TakeOver(const PlayerProfileModel& profile) {
  CoreContext& core = Core();
  if (!profile.DisplayName.empty() && !TheAccount().name_before_typing) {
    if (!core.hasMyName() || AccountNameOf(core.myName().Value) != profile.DisplayName) {
      core.ReplaceMyName(profile.DisplayName);
    }
    StoreMyName();
  }
  // Nakama's may go on with the title: "12|3".
  const auto avatar = ParseInt(Split(profile.AvatarUrl, "|").front());
  // For "12|3" the part before the bar gives 12. Text that is no number leaves the avatar alone.
  // `MyAvatar` must already exist when a profile arrives.
  if (avatar && *avatar != core.myAvatar().Index) core.ReplaceMyAvatar(*avatar);
  // Marked last, so that whoever waits for IsRead finds the name and the avatar in place.
  MarkRead(AccountPart::Profile);
}

class SendPlayerNameToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendPlayerNameToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyName)) {}

 private:
  // Any other name has come from the device or from the account, and is no news to the backend.
  bool Filter(const CoreEntity& entity) const override { return entity.hasMyName() && TheAccount().name_before_typing; }

  // Looks at the account before uploading: if it already has the typed name, the rename is
  // confirmed without a second call. The name is copied into the callback because `MyName` may
  // have changed by the time the answer comes.
  void Execute(CoreEntity& entity) override {
    if (!IsRead()) return Refuse(identity_texts::kCheckYourConnection);
    core.CreateEntity().isShowGlobalSyncWindow(true);
    const auto upload = [name = entity.myName().Value](const PlayerProfileModel& profile) {
      if (profile.DisplayName == name) return Confirm();
      PlayFabClientAPI::UpdateUserTitleDisplayName(
          {.DisplayName = name}, [](const auto&) { Confirm(); }, &OnRefused);
    };
    AccountProfile::Fetch(upload, [](const PlayFabError&) { Refuse(identity_texts::kLoadingFailed); });
  }

  // A taken name is announced by an entity of its own, so it restores the name directly. Other
  // errors go through Refuse, which restores it too and adds a pop-up with the reason.
  static void OnRefused(const PlayFabError& error) {
    if (error.ErrorCode != PlayFabErrorCode::NameNotAvailable) {
      return Refuse(error.ErrorCode == PlayFabErrorCode::InvalidParams ? identity_texts::kNameTooShort
                                                                       : identity_texts::kLoadingFailed);
    }
    RestoreName();
    Core().CreateEntity().isPlayerNameAlreadyTaken(true);
  }

  // Clearing the remembered name ends the rename: later profile reads may set the name again, and
  // Rename accepts a new one. Only now does the typed name reach the device's settings.
  static void Confirm() {
    TheAccount().name_before_typing.reset();
    StoreMyName();
    Core().isGlobalLoading(false);
    ChangeYourNameView::instance->ShowSuccessfulPanel();
  }

  static void Refuse(const LocalizedText& why) {
    RestoreName();
    ShowPopUp(why, identity_texts::kPopUpSeconds);
  }

  // The remembered name is cleared before the old one is set. Setting `MyName` triggers this
  // system again, and with nothing pending its filter lets the restored name pass without an
  // upload.
  static void RestoreName() {
    if (const auto name = std::exchange(TheAccount().name_before_typing, std::nullopt)) Core().ReplaceMyName(*name);
    Core().isGlobalLoading(false);
  }
};

// Others tell guests apart by a number after the name.
class CreateDefaultNameWithPlayfabAuthenticate final : public CoreReactiveSystem {
 public:
  explicit CreateDefaultNameWithPlayfabAuthenticate(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendAuthenticate(); }

  void ExecuteBatch(Batch<CoreEntity>) override {
    Log::Info("CreateDefaultNameWithPlayfabAuthenticate");
    // Set before the wait begins, so that IsSettled does not report true between the first read of
    // the profile and the guest's number.
    TheAccount().awaits_guest_name = true;
    GameController::instance->DoActionWithDelay([] { return IsRead() && Core().hasMyName(); },
                                                [] { IsGuest() ? Offer(kGuestName, 1) : Finish(); });
  }

  // A guest is someone with no stored name, or with a guest name whose number is still empty. Once
  // a number has been stored, later logins skip the naming.
  static bool IsGuest() {
    const std::string stored = Prefs::GetString(PrefsKeys::GetMyNameKey());
    const auto number = GuestNumber(stored);
    return stored.empty() || (number && number->empty());
  }

  // The device takes the number too, so that the player goes by the name that others see, in the player's language.
  static void Offer(const std::string& name, int attempt) {
    // The numbers in the log run on through the attempts: 1 for the first, 2 for its success, then
    // 3 to 6 for attempts two to five, and 7 when the fifth is refused.
    Log::Info("CreateDefaultNameWithPlayfabAuthenticate{}", attempt == 1 ? 1 : attempt + 1);
    const std::string numbered = name + std::to_string(Random().Range(0, kGuestNumbers));
    const auto taken = [numbered, attempt](const auto&) {
      if (attempt == 1) Log::Info("CreateDefaultNameWithPlayfabAuthenticate2");
      // If the player has typed a name in the meantime, the guest name must not replace it on the
      // device.
      if (!TheAccount().name_before_typing) {
        Core().ReplaceMyName(numbered);
        StoreMyName();
      }
      Finish();
    };
    const auto refused = [attempt](const PlayFabError& error) {
      Log::Warning("Guest name {} of {} was refused: {}", attempt, kGuestNameAttempts, error.ErrorMessage);
      if (attempt == kGuestNameAttempts) Log::Info("CreateDefaultNameWithPlayfabAuthenticate{}", attempt + 2);
      // Tries again with a fresh number, up to five attempts in all, and stops early if a proper
      // name has been stored since. Finish is called on the way out in either case, or IsSettled
      // would stay false.
      attempt < kGuestNameAttempts&& IsGuest() ? Offer(AccountNameOf(Core().myName().Value), attempt + 1) : Finish();
    };
    PlayFabClientAPI::UpdateUserTitleDisplayName({.DisplayName = numbered}, taken, refused);
  }

  static void Finish() { TheAccount().awaits_guest_name = false; }
};

// Only PlayFab keeps one; without its login the call fails, and the e-mail stays on the device.
class SendPlayerEmailToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendPlayerEmailToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyEmail)) {}

 private:
  // An address set during the loading frame is not sent.
  bool Filter(const CoreEntity& entity) const override {
    return entity.hasMyEmail() && !core.isLoadingFrame() && IsBackendLoggedIn(core);
  }

  void Execute(CoreEntity& entity) override {
    core.isGlobalLoading(true);
    core.CreateEntity().isShowGlobalSyncWindow(true);
    PlayFabClientAPI::AddOrUpdateContactEmail(
        {.EmailAddress = entity.myEmail().Value}, [](const auto&) { Finish("MailSentSuccessful"); },
        [](const PlayFabError& error) { Finish("MailSentFailed " + error.ErrorMessage); });
  }

  static void Finish(const std::string& outcome) {
    Log::Info("{}", outcome);
    Core().isGlobalLoading(false);
  }
};

}  // namespace

void AccountProfile::Load() {
  Fetch(&TakeOver, [](const PlayFabError& error) {
    Log::Warning("The profile could not be read: {}", error.ErrorMessage);
    // Tries again after five seconds only while no read has succeeded in this run. When a later
    // reload fails, the values already read stay and the failure is just logged.
    if (!IsRead()) GameController::instance->DoActionWithDelay(kRereadSeconds, &Load);
  });
}

bool AccountProfile::IsSettled() { return IsRead() && !TheAccount().awaits_guest_name; }

// Needs the backend entity with its id, so it may be called only after a login has supplied one.
void AccountProfile::Fetch(OnResult<PlayerProfileModel> done, OnError failed) {
  PlayFabClientAPI::GetPlayerProfile(
      {.PlayFabId = Core().backendEntity()->backendId().value,
       .ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true}},
      [=](const GetPlayerProfileResult& result) { done(result.PlayerProfile); }, failed);
}

void AccountProfile::Rename(const std::string& name) {
  // The cover stops taps, but not a second press of Enter.
  if (TheAccount().name_before_typing || !Core().hasMyName()) return;
  // The old name is noted before the new one is set, because the upload system ignores a change of
  // `MyName` with nothing noted. Renaming "Ada" to "Bob" notes "Ada" and shows "Bob"; a refusal
  // brings "Ada" back.
  TheAccount().name_before_typing = Core().myName().Value;
  Core().ReplaceMyName(name);
  Core().isGlobalLoading(true);
}

AccountProfileFeature::AccountProfileFeature(Contexts& contexts) : Feature("AccountProfileFeature") {
  Add<SendPlayerNameToPlayfabSystem>(contexts);
  Add<CreateDefaultNameWithPlayfabAuthenticate>(contexts);
  Add<SendPlayerEmailToPlayfabSystem>(contexts);
}

}  // namespace dicehaven
