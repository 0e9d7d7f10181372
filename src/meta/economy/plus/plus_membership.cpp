#include "meta/economy/plus/plus_membership.h"

#include "app/game_clock.h"
#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "backend/facade/user_data_system.h"
#include "backend/playfab/playfab_login.h"
#include "base/log.h"
#include "base/per_run.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "meta/economy/economy_texts.h"
#include "meta/economy/plus/plus_texts.h"
#include "meta/economy/plus/plus_views.h"
#include "meta/economy/unsent_changes.h"

namespace dicehaven {
namespace {

// Of the user data; the device keeps the expiry under `PrefsKeys::GetPlusMemberShipExpirationDate`.
constexpr char kPlusDateKey[] = "PlusDate";
constexpr char kRemovePlusKey[] = "RemovePlus";
constexpr char kLootPlusKey[] = "LootPlus";
// Of the stored settings and of the user data alike.
constexpr char kTicketDayKey[] = "PlusDailyTicketConsumed";
constexpr char kTicketDateKey[] = "PlusDailyTicketConsumedDate";
constexpr char kGiftKey[] = "PlusGiftConsumed";

// The text that an expiry of old held, before the date was stored; it stands for a month from the start.
constexpr char kUndatedExpiry[] = "QnDateTime";
constexpr int kUndatedExpiryDays = 30;
constexpr int kMostRetries = 5;
// A load's "PlusDate" is applied this long after it, so that it comes after whatever else the load has removed.
constexpr float kPlusDateDelaySeconds = 2;
constexpr int kLeastBonus = 5, kMostBonus = 15;
// Received gifts that make an account without purchases lose its membership.
constexpr int kMostGiftsWithoutPurchase = 3;
// The gift comes with a membership that has more than a week to run.
constexpr int kGiftDays = 7;

// From an extension until the account has taken its "PlusDate", the device's expiry is the one that counts: a load
// that brings the account's older date keeps the device's, and sends it again.
const UnsentChange kUnsentExpiry{kPlusDateKey};

QnDateTime Now() { return PlayfabTimeService::GetCurrentTime(); }

std::string DateText(const QnDateTime& when) { return when.ToNewString(); }

std::optional<QnDateTime> HeldExpiry(CoreContext& core) {
  if (!core.hasPlusMembershipExpirationTime()) return {};
  return core.plusMembershipExpirationTime().ExpirationDate;
}

// A take of the ticket bonus or of the gift. It relies on no cover, which goes up only at the frame's end: one take of
// each waits on the backend at a time.
struct Take {
  bool waiting = false;
};
struct Takes {
  Take ticket, gift;
};
Takes& PendingTakes() { return PerRun<Takes>(); }

// Starts the take when the backend can answer it; a call made while logged out would never be answered.
bool Begin(CoreContext& core, Take& take, const LocalizedText& offline) {
  if (take.waiting) return false;
  if (!core.isInternetAvailable() || !IsBackendLoggedIn(core) || !core.backendEntity()->hasBackendId()) {
    core.isGlobalLoading(false);
    ShowPopUp(offline, plus_texts::kPlusSeconds);
    return false;
  }
  take.waiting = true;
  core.isGlobalLoading(true);
  return true;
}

void End(Take& take, const LocalizedText* message = nullptr) {
  take.waiting = false;
  Core().isGlobalLoading(false);
  if (message) ShowPopUp(*message, plus_texts::kPlusSeconds);
}

void ReadOwnRecord(std::function<void(const UserDataMap&)> read, OnError failed) {
  BackendService::GetUserData(
      {.PlayFabId = Core().backendEntity()->backendId().value},
      [read = std::move(read)](const GetUserDataResult& result) { read(result.Data); }, std::move(failed));
}

// Counts the seconds to the game clock's midnight, which the ticket widget shows.
void StartTicketCountdown(CoreContext& core) {
  core.isNextPlusDailyTicketIn(true);
  core.nextPlusDailyTicketInEntity()->ReplaceDecreasingTimerCore(QnDateTime::SecondsUntilTomorrow());
}

std::optional<std::string> RecordOf(const UserDataMap& data, const std::string& key) {
  const auto record = data.find(key);
  if (record == data.end()) return {};
  return record->second.Value;
}

// F. The user data may take the membership away, and may bring a later expiry.
class LoadPlusFromPlayfabSystem final : public UserDataSystem {
  using UserDataSystem::UserDataSystem;

  void OnUserData(const UserData& data) override {
    if (IsGiftedWithoutPurchase()) {
      // Many gifts received, and nothing bought.
      Log::Info("comes remove 5");
      PlusService::instance->TestRemovePlus();
    }
    if (data.contains(kRemovePlusKey)) {
      Log::Info("comes remove 1");
      return PlusService::instance->TestRemovePlus();
    }
    Log::Info("comes remove 2");
    const std::optional<std::string> plus_date =
        data.contains(kPlusDateKey) ? std::optional(ValueOf(data, kPlusDateKey)) : std::nullopt;
    GameController::instance->DoActionWithDelay(
        kPlusDateDelaySeconds, [plus_date, held = HeldExpiry(core)] { ApplyPlusDate(plus_date, held); });
  }

  bool IsGiftedWithoutPurchase() const {
    return core.hasTotalShopPurchasesInIRT() && core.totalShopPurchasesInIRT().value == 0 &&
           core.hasMyReceivedGifts() && core.myReceivedGifts().Number > kMostGiftsWithoutPurchase;
  }

  // A later-than-now date wins, even over a later one of the device's, unless the account has yet to take that one, or
  // the device's has changed since the load, as a gift that arrived meanwhile changes it.
  static void ApplyPlusDate(const std::optional<std::string>& plus_date, const std::optional<QnDateTime>& held) {
    if (kUnsentExpiry.IsMarked()) {
      Log::Info("The Plus expiry on the device has not reached the account yet; it wins, and is sent again");
      return PlusService::instance->UpdatePlayfab();
    }
    if (HeldExpiry(Core()) != held) return Log::Info("The Plus expiry has changed since the load, and stands");
    if (!plus_date) return;
    Log::Info("comes remove 3");
    const auto expiry = ReadExpiry(*plus_date);
    if (!expiry || !expiry->BiggerThan(Now())) return;
    Log::Info("comes remove 4");
    Core().ReplacePlusMembershipExpirationTime(*expiry);
  }
};

// J1. Whether this expiry's gift is still to be had, as far as the device knows.
class LoadPlusGiftSystem final : public CoreReactiveSystem {
 public:
  explicit LoadPlusGiftSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendAuthenticate(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const auto expiry = HeldExpiry(core);
    if (!expiry || expiry->DaysBetween(Now()) <= kGiftDays) return;
    const std::string text = DateText(*expiry);
    if (Prefs::GetString(kGiftKey) != text) core.ReplacePlusGiftUnused(text);
  }
};

// I1. Each time the expiry is set, the bonus is offered unless it was taken today.
class LoadPlusDailyTicketSystem final : public CoreReactiveSystem {
 public:
  explicit LoadPlusDailyTicketSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlusMembershipExpirationTime)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasPlusMembershipExpirationTime(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (Prefs::HasKey(kTicketDayKey)) {
      const PlusTicketMarker taken{Prefs::GetString(kTicketDayKey), Prefs::GetString(kTicketDateKey)};
      if (taken.IsOf(Now())) return;
    }
    core.isPlusDailyTicket(true);
  }
};

// J2. The backend's record of the expiry the gift was taken for decides.
class ConsumePlusGiftSystem final : public CoreReactiveSystem {
 public:
  explicit ConsumePlusGiftSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPlusGiftConsumptionClicked)) {}

 private:
  bool Filter(const CoreEntity& tap) const override {
    return tap.isOnPlusGiftConsumptionClicked() && core.isPlusAccount();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const auto expiry = HeldExpiry(core);
    if (!expiry || !Begin(core, PendingTakes().gift, plus_texts::kGiftNoConnection)) return;
    const std::string text = DateText(*expiry);
    ReadOwnRecord(
        [text](const UserDataMap& data) {
          if (RecordOf(data, kGiftKey) == text) {
            End(PendingTakes().gift, &plus_texts::kGiftAlreadyTaken);
            return SettleUnusedGift();
          }
          TakeGift(text);
        },
        [](const PlayFabError&) { End(PendingTakes().gift, &economy_texts::kSendingFailed); });
  }

  static void TakeGift(const std::string& expiry) {
    BackendService::UpdateUserData(
        {.Data = {{kGiftKey, expiry}}},
        [](const auto&) {
          End(PendingTakes().gift);
          Core().CreateEntity().AddBuyingGiftSuccessful(1);
          SettleUnusedGift();
        },
        [](const PlayFabError&) { End(PendingTakes().gift, &economy_texts::kSendingFailed); });
  }

  static void SettleUnusedGift() {
    CoreContext& core = Core();
    if (!core.hasPlusGiftUnused()) return;
    Prefs::SetString(kGiftKey, core.plusGiftUnused().DataTime);
    core.RemovePlusGiftUnused();
  }
};

// I2. The bonus is drawn at the tap and paid once the backend has today's marker.
class ConsumePlusTicketSystem final : public CoreReactiveSystem {
 public:
  explicit ConsumePlusTicketSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnPlusDailyTicketClicked)) {}

 private:
  bool Filter(const CoreEntity& tap) const override { return tap.isOnPlusDailyTicketClicked() && core.isPlusAccount(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!Begin(core, PendingTakes().ticket, plus_texts::kTicketNoConnection)) return;
    const int bonus = Random().Range(kLeastBonus, kMostBonus + 1);
    if (PlusTicketConsumptionView::instance) PlusTicketConsumptionView::instance->Amount = bonus;
    const PlusTicketMarker today = PlusTicketMarker::Of(Now());
    ReadOwnRecord(
        [bonus, today](const UserDataMap& data) {
          const auto day = RecordOf(data, kTicketDayKey);
          if (day && PlusTicketMarker{*day, RecordOf(data, kTicketDateKey).value_or("")}.IsOf(Now())) {
            End(PendingTakes().ticket, &plus_texts::kTicketAlreadyTaken);
            return MarkTaken(today);
          }
          TakeTicket(bonus, today, day.has_value());
        },
        [](const PlayFabError&) { End(PendingTakes().ticket, &economy_texts::kReceivingFailed); });
  }

  static void TakeTicket(int bonus, const PlusTicketMarker& today, bool had_record) {
    BackendService::UpdateUserData(
        {.Data = {{kTicketDayKey, today.day}, {kTicketDateKey, today.date}}},
        [bonus, today](const auto&) {
          End(PendingTakes().ticket);
          Pay(bonus);
          MarkTaken(today);
        },
        [had_record](const PlayFabError&) {
          End(PendingTakes().ticket, had_record ? &economy_texts::kSendingFailed : &plus_texts::kSendingFailedTryAgain);
        });
  }

  static void Pay(int bonus) {
    CoreContext& core = Core();
    PlusTicketConsumptionView* widget = PlusTicketConsumptionView::instance;
    if (widget) widget->ShowText();
    core.ReplaceTicket(core.ticket().Value + bonus);
    if (widget) widget->ShowTicketConsumptionAnimation();
    StartTicketCountdown(core);
  }

  static void MarkTaken(const PlusTicketMarker& today) {
    Prefs::SetString(kTicketDayKey, today.day);
    Prefs::SetString(kTicketDateKey, today.date);
    Core().isPlusDailyTicket(false);
  }
};

// A. The device's expiry, kept only while it lies ahead.
class CreatePlusMembershipExpirationDateInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    const char* key = PrefsKeys::GetPlusMemberShipExpirationDate();
    if (!Prefs::HasKey(key)) return;
    if (Prefs::GetString(key) == kUndatedExpiry) Prefs::SetString(key, DateText(Now().AddDays(kUndatedExpiryDays)));
    const auto expiry = ReadExpiry(Prefs::GetString(key));
    if (expiry && expiry->BiggerThan(Now())) return core.ReplacePlusMembershipExpirationTime(*expiry);
    if (!expiry) Log::Warning("Forgetting the stored Plus expiry \"{}\", which is no date", Prefs::GetString(key));
    Prefs::DeleteKey(key);
  }
};

// B. Days go on the later of now and the held expiry: a membership that lapsed during the run starts again today.
class CreatePlusMembershipExpirationDateWithBoughtPlusMemberShipSystem final : public CoreReactiveSystem {
 public:
  explicit CreatePlusMembershipExpirationDateWithBoughtPlusMemberShipSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BoughtPlusMemberShip)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasBoughtPlusMemberShip(); }
  void Execute(CoreEntity& request) override {
    const QnDateTime base = std::max(Now(), HeldExpiry(core).value_or(Now()));
    core.ReplacePlusMembershipExpirationTime(base.AddDays(request.boughtPlusMemberShip().DaysToAdd));
    request.Destroy();
    PlusService::instance->tries = 0;
    PlusService::instance->UpdatePlayfab();
  }
};

// C. Only the removal lowers the flag: an expiry that passes during the run leaves it up until the next start.
class CreatePlusAccountWithPlusMembershipExpirationDateSystem final : public CoreReactiveSystem {
 public:
  explicit CreatePlusAccountWithPlusMembershipExpirationDateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlusMembershipExpirationTime)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasPlusMembershipExpirationTime(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (HeldExpiry(core)->BiggerThan(Now())) core.isPlusAccount(true);
  }
};

// D.
class SavePlusMembershipExpirationDateSystem final : public CoreReactiveSystem {
 public:
  explicit SavePlusMembershipExpirationDateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlusMembershipExpirationTime)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasPlusMembershipExpirationTime(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    Prefs::SetString(PrefsKeys::GetPlusMemberShipExpirationDate(), DateText(*HeldExpiry(core)));
  }
};

// E1. An extension that the account has yet to take goes up with the login; a failure waits for the next. An expiry
// the account has taken is no news to it, and sent again it would undo a later one of the operator's.
class SendPlusDataToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendPlusDataToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendAuthenticate(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const auto expiry = HeldExpiry(core);
    if (!expiry || !kUnsentExpiry.IsMarked()) return;
    BackendService::UpdateUserData({.Data = {{kPlusDateKey, DateText(*expiry)}}},
                                   [sequence = kUnsentExpiry.Latest()](const auto&) {
                                     kUnsentExpiry.ClearIfLatest(sequence);
                                     Log::Info("Successfully updated user data");
                                   });
  }
};

// H1. A member owns every Plus item.
class UnlockPlusShopItemsWithUnlockingMethodSystem final : public CoreReactiveSystem {
 public:
  explicit UnlockPlusShopItemsWithUnlockingMethodSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlusAccount)) {}

 private:
  bool Filter(const CoreEntity&) const override { return core.isPlusAccount(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    for (CoreEntity& item : core.GetGroup(CoreMatcher::UnlockingMethod)) {
      if (item.unlockingMethod().Method == UnlockMethod::Plus && core.isPlusAccount()) item.isUnlocked(true);
    }
  }
};

// H2. And nobody else keeps one, whoever unlocked it.
class LockUnlockedPlusShopItemsWithUnlockWhenNoPlusSystem final : public CoreReactiveSystem {
 public:
  explicit LockUnlockedPlusShopItemsWithUnlockWhenNoPlusSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Unlocked)) {}

 private:
  bool Filter(const CoreEntity& item) const override {
    return item.isUnlocked() && item.hasUnlockingMethod() && item.unlockingMethod().Method == UnlockMethod::Plus &&
           !core.isPlusAccount();
  }
  void Execute(CoreEntity& item) override { item.isUnlocked(false); }
};

// I3. The widget counts down to tomorrow while the Plus panel is open, once the bonus is taken.
class CreateNextPlusDailyTicketTimerWithOnPlusPanelSystem final : public CoreReactiveSystem {
 public:
  explicit CreateNextPlusDailyTicketTimerWithOnPlusPanelSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::OnPlusPanel)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!core.isOnPlusPanel()) {
      if (const auto countdown = core.nextPlusDailyTicketInEntity()) countdown->Destroy();
      return;
    }
    PlusTicketConsumptionView* widget = PlusTicketConsumptionView::instance;
    if (core.isPlusDailyTicket()) {
      if (widget) widget->ShowTicketReadyAnimation();
      return;
    }
    if (widget) widget->ShowTicketConsumptionAnimation();
    StartTicketCountdown(core);
  }
};

void RemoveOnce() {
  CoreContext& core = Core();
  kUnsentExpiry.ClearIfLatest(kUnsentExpiry.Latest());
  core.isPlusAccount(false);
  Prefs::DeleteKey(PrefsKeys::GetPlusMemberShipExpirationDate());
  if (core.hasPlusMembershipExpirationTime()) core.RemovePlusMembershipExpirationTime();
  if (core.hasLootPlusExpirationTime()) core.RemoveLootPlusExpirationTime();
  BackendService::UpdateUserData({.KeysToRemove = {kPlusDateKey, kLootPlusKey}}, {}, [](const PlayFabError&) {
    PlusService* service = PlusService::instance;
    if (!service || service->removeTries >= kMostRetries) return;
    ++service->removeTries;
    RemoveOnce();
  });
}

}  // namespace

PlusMembershipFeature::PlusMembershipFeature(Contexts& contexts) : Feature("PlusMembershipFeature") {
  Add<LoadPlusFromPlayfabSystem>(contexts);
  Add<LoadPlusGiftSystem>(contexts);
  Add<LoadPlusDailyTicketSystem>(contexts);
  Add<ConsumePlusGiftSystem>(contexts);
  Add<ConsumePlusTicketSystem>(contexts);
  Add<CreatePlusMembershipExpirationDateInitializeSystem>(contexts);
  Add<CreatePlusMembershipExpirationDateWithBoughtPlusMemberShipSystem>(contexts);
  Add<CreatePlusAccountWithPlusMembershipExpirationDateSystem>(contexts);
  Add<SavePlusMembershipExpirationDateSystem>(contexts);
  Add<SendPlusDataToPlayfabSystem>(contexts);
  Add<UnlockPlusShopItemsWithUnlockingMethodSystem>(contexts);
  Add<LockUnlockedPlusShopItemsWithUnlockWhenNoPlusSystem>(contexts);
  Add<CreateNextPlusDailyTicketTimerWithOnPlusPanelSystem>(contexts);
}

REGISTER_VIEW(PlusService);

void PlusService::BuyPlus(int days) { Core().CreateEntity().AddBoughtPlusMemberShip(days); }

void PlusService::UpdatePlayfab() {
  CoreContext& core = Core();
  const auto expiry = HeldExpiry(core);
  if (expiry) kUnsentExpiry.Mark();
  if (!IsBackendLoggedIn(core)) return RequestPlayfabLogin(Contexts::sharedInstance().game);
  if (!expiry) return;
  BackendService::UpdateUserData(
      {.Data = {{kPlusDateKey, DateText(*expiry)}}},
      [sequence = kUnsentExpiry.Latest()](const auto&) {
        kUnsentExpiry.ClearIfLatest(sequence);
        Log::Info("Successfully updated user data");
      },
      [](const PlayFabError&) {
        PlusService* service = PlusService::instance;
        if (!service || service->tries >= kMostRetries) return;
        ++service->tries;
        service->UpdatePlayfab();
      });
}

void PlusService::TestRemovePlus() { RemoveOnce(); }

PlusTicketMarker PlusTicketMarker::Of(const QnDateTime& when) {
  return {std::to_string(when.Day), DateText(when).substr(0, 10)};
}

bool PlusTicketMarker::IsOf(const QnDateTime& when) const {
  const PlusTicketMarker then = Of(when);
  return date.empty() ? day == then.day : date == then.date;
}

std::optional<QnDateTime> ReadExpiry(const std::string& text) {
  if (!QnDateTime::IsParsable(text)) {
    if (text != "-") Log::Warning("\"{}\" is no Plus expiry", text);
    return {};
  }
  return QnDateTime::Parse(text, Now());
}

}  // namespace dicehaven
