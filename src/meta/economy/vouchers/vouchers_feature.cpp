#include "meta/economy/vouchers/vouchers_feature.h"

#include "app/analytics/analytics_service.h"
#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "backend/facade/user_data_system.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/audio/clips.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/my_particles.h"
#include "meta/collection/collectible.h"
#include "meta/collection/item_kinds.h"
#include "meta/economy/vouchers/owed_pack.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "meta/economy/vouchers/vouchers_texts.h"

namespace dicehaven {
namespace {

// The voucher products whose tickets were taken before the vouchers were granted.
constexpr char kVoucherNotConsumedKey[] = "PurchaseNotConsumed";
// Vouchers still owed, one key for each quality from common to legendary.
constexpr const char* kOwedKeys[] = {"VoucherFailToAdd_C", "VoucherFailToAdd_R", "VoucherFailToAdd_E",
                                     "VoucherFailToAdd_L"};

void Tell(const LocalizedText& message, float seconds = 4) { ShowPopUp(message, seconds, Rgba::White()); }

void WriteVouchers(const VoucherCounts& vouchers, std::function<void()> done, std::function<void()> failed) {
  BackendService::UpdateUserData(
      {.Data = {{VoucherCounts::kKey, vouchers.ToString()}}}, [done](const auto&) { done(); },
      [failed](const PlayFabError& error) {
        Log::Warning("The backend did not take the vouchers: {}", error.ErrorMessage);
        failed();
      });
}

// What an item's direct unlock reports, by the kind of item.
const char* UnlockEventOf(CollectionItemType kind) {
  switch (kind) {
    case CollectionItemType::Avatar: return "V_A_";
    case CollectionItemType::Sticker: return "V_E_";
    case CollectionItemType::CheckerSet: return "V_C_";
    case CollectionItemType::Title: return "V_T_";
    default: return nullptr;
  }
}

bool IsFull(const CoreEntity& item) {
  return item.isUnlocked() || (item.hasCollectionItemProgress() && item.hasItemProgressCap() &&
                               item.collectionItemProgress().amount >= item.itemProgressCap().amount);
}

// One voucher of the item's quality unlocks it outright, whatever pieces it has. An item that is owned already, or
// whose pieces are complete, costs nothing and is refused.
class UnlockCollectionItemWithVouchersSystem final : public CoreReactiveSystem {
 public:
  explicit UnlockCollectionItemWithVouchersSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::TryToUseVoucher)) {}

 private:
  bool Filter(const CoreEntity& entity) const override {
    return entity.isTryToUseVoucher() && entity.hasItemCandidatedToUseVoucher();
  }
  void Execute(CoreEntity& entity) override {
    IDorrikCollectibleListener& item = *entity.itemCandidatedToUseVoucher().item;
    const ProductQuality quality = item.GetCurrentQuality();
    if (!item.GetLinkedEntity() || IsFull(*item.GetLinkedEntity())) return Tell(vouchers_texts::kAlreadyUnlocked);
    if (!IsVoucherQuality(quality) || HeldVouchers(core).Of(quality) < 1)
      return Tell(vouchers_texts::kNotEnoughVouchers);
    // A second tap waits for the answer to the first; with nobody logged in no answer would ever come.
    if (writing_ || !IsBackendLoggedIn(core)) return Log::Info("The direct unlock waits for the backend");
    VoucherCounts left = HeldVouchers(core);
    --left.Of(quality);
    writing_ = true;
    core.isGlobalLoading(true);
    WriteVouchers(
        left, [this, &item, quality] { Unlock(item, quality); },
        [this] {
          writing_ = false;
          core.isGlobalLoading(false);
          Tell(vouchers_texts::kErrorOnOurSide);
        });
  }

  void Unlock(IDorrikCollectibleListener& item, ProductQuality quality) {
    writing_ = false;
    core.isGlobalLoading(false);
    if (core.hasItemCandidatedToUseVoucher()) core.itemCandidatedToUseVoucherEntity()->Destroy();
    AudioService::instance->PlaySound(Clips::PurchaseSuccessful);
    MyParticles::instance->Happy.Play();
    for (const ItemKind& kind : ItemKinds()) kind.close_window(core);
    const char* event = UnlockEventOf(item.GetType());
    if (event && !item.GetLinkedEntity()->isUnlocked()) {
      AnalyticsService::SendCustomEvent(event + std::to_string(item.GetId()));
      CoreEntity& request = core.CreateEntity();
      KindOf(item.GetType()).request_unlock(request, item.GetId());
      request.isBpCollectionQuestItemUnlocked(true);
    }
    AnalyticsService::SendCustomEvent("V_" + std::string(EnumName(quality)));
    VoucherCounts held = HeldVouchers(core);
    --held.Of(quality);
    SetHeldVouchers(core, held);
  }

  bool writing_ = false;
};

// Finishes the grant of a voucher product whose tickets were taken, when the game stopped before the grant.
class ConsumeFailedVoucherPurchaseSystem final : public CoreReactiveSystem {
 public:
  explicit ConsumeFailedVoucherPurchaseSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  static constexpr float kDelay = 3;

  bool Filter(const CoreEntity& entity) const override { return entity.hasBackendAuthenticate(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (consuming_ || !Prefs::HasKey(kVoucherNotConsumedKey)) return;
    consuming_ = true;
    core.isGlobalLoading(true);
    GameController::instance->DoActionWithDelay(kDelay, [this] { Consume(Prefs::GetInt(kVoucherNotConsumedKey)); });
  }

  void Consume(int product) {
    const auto vouchers = VouchersOfProduct(product);
    if (!vouchers) {
      LocalizedText message = vouchers_texts::kUnknownPurchase;
      for (const GameLanguage language : kGameLanguages) message.In(language) += std::to_string(product);
      return Done(message, 7);
    }
    GrantOwedVoucherPack(
        *vouchers, [this] { Done(vouchers_texts::kPurchaseConsumed); },
        [this] { Done(vouchers_texts::kErrorOnOurSide); }, [this] { Finish(); });
  }

  void Done(const LocalizedText& message, float seconds = 4) {
    Finish();
    Tell(message, seconds);
  }
  // The game ended before the pack's tickets were taken: there is nothing to tell.
  void Finish() {
    consuming_ = false;
    core.isGlobalLoading(false);
  }

  // From the title data's voucher products: records joined by '-', of which the first field is the product's id and
  // the third the vouchers it gives.
  std::optional<int> VouchersOfProduct(int product) const {
    if (!core.hasPlayfabVouchersShopData()) return std::nullopt;
    for (const std::string& record : Split(core.playfabVouchersShopData().Value, "-")) {
      const std::vector<std::string> fields = Split(record, ",");
      if (fields.size() > 2 && ParseInt(fields[0]) == product) return ParseInt(fields[2]);
    }
    return std::nullopt;
  }

  bool consuming_ = false;
};

// Adds the vouchers that the stored settings record as owed to what the backend holds.
class ConsumeFailedVoucherFromLootBoxSystem final : public CoreReactiveSystem {
 public:
  explicit ConsumeFailedVoucherFromLootBoxSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  static constexpr float kDelay = 2;

  bool Filter(const CoreEntity& entity) const override { return entity.hasBackendAuthenticate(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (consuming_ || std::ranges::none_of(kOwedKeys, [](const char* key) { return Prefs::HasKey(key); })) return;
    consuming_ = true;
    GameController::instance->DoActionWithDelay(kDelay, [this] { Consume(); });
  }

  void Consume() {
    const auto held = BelievedVouchers(core, BackendRecord());
    if (!held) {
      consuming_ = false;
      return Log::Warning("The owed vouchers wait for a voucher record that can be read");
    }
    VoucherCounts owed_added = *held;
    for (size_t i = 0; i < owed_added.counts.size(); ++i) owed_added.counts[i] += Prefs::GetInt(kOwedKeys[i]);
    core.isGlobalLoading(true);
    WriteVouchers(
        owed_added,
        [this, owed_added] {
          Finish();
          SetHeldVouchers(core, owed_added);
          for (const char* key : kOwedKeys) Prefs::DeleteKey(key);
        },
        [this] {
          Finish();
          Tell(vouchers_texts::kAddingFailed);
        });
  }

  void Finish() {
    consuming_ = false;
    core.isGlobalLoading(false);
  }

  const std::string* BackendRecord() const {
    if (!core.isBackend() || !core.backendEntity()->hasPlayfabUserData()) return nullptr;
    const auto& data = core.backendEntity()->playfabUserData().value;
    const auto record = data.find(VoucherCounts::kKey);
    return record == data.end() ? nullptr : &record->second.Value;
  }

  bool consuming_ = false;
};

// A record that cannot be read leaves the counts as they were.
void SetHeldVouchersFrom(CoreContext& core, const std::string& record, std::string_view where) {
  const auto vouchers = VoucherCounts::Parse(record);
  if (!vouchers) return Log::Warning("Ignoring the voucher record \"{}\" of the {}", record, where);
  SetHeldVouchers(core, *vouchers);
}

class LoadVoachersInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    SetHeldVouchers(core, {});
    if (Prefs::HasKey(VoucherCounts::kKey)) SetHeldVouchersFrom(core, Prefs::GetString(VoucherCounts::kKey), "device");
  }
};

class SaveVouchersOnPrefsSystem final : public CoreReactiveSystem {
 public:
  explicit SaveVouchersOnPrefsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CommonVoucher), Added(CoreMatcher::RareVoucher),
                           Added(CoreMatcher::EpicVoucher), Added(CoreMatcher::LegendaryVoucher)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    Prefs::SetString(VoucherCounts::kKey, HeldVouchers(core).ToString());
  }
};

// A gain goes to the backend at once, marked until it is confirmed, so that no read of the backend takes it away.
class IncreaseVouchersSystem final : public CoreReactiveSystem {
 public:
  explicit IncreaseVouchersSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IncreaseVoucherAmount)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasIncreaseVoucherAmount(); }
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    VoucherCounts held = HeldVouchers(core);
    for (CoreEntity& request : requests) {
      const auto [amount, rarity] = request.increaseVoucherAmount();
      const auto quality = PaidFor(rarity);
      if (IsVoucherQuality(quality)) held.Of(quality) += amount;
      request.Destroy();
    }
    SetHeldVouchers(core, held);
    SendHeldVouchers(core);
  }
};

// The backend's record wins, unless the device holds a change that the backend has not confirmed: then the device's
// wins and goes again.
class LoadVouchersFromPlayfabSystem final : public UserDataSystem {
  using UserDataSystem::UserDataSystem;

  void OnUserData(const UserData& data) override {
    if (AreVouchersUnsent()) return SendHeldVouchers(core);
    if (data.contains(VoucherCounts::kKey)) SetHeldVouchersFrom(core, ValueOf(data, VoucherCounts::kKey), "backend");
  }
};

}  // namespace

VouchersFeature::VouchersFeature(Contexts& contexts) : Feature("VouchersFeature") {
  Add<UnlockCollectionItemWithVouchersSystem>(contexts);
  Add<ConsumeFailedVoucherPurchaseSystem>(contexts);
  Add<ConsumeFailedVoucherFromLootBoxSystem>(contexts);
  Add<LoadVoachersInitializeSystem>(contexts);
  Add<SaveVouchersOnPrefsSystem>(contexts);
  Add<IncreaseVouchersSystem>(contexts);
  Add<LoadVouchersFromPlayfabSystem>(contexts);
}

}  // namespace dicehaven
