/*
 * Runs a mini festival from the calendar's announcement to the paid prize. The announcement sets
 * the running festival, which makes an entity for each prize view of the scene and then loads the
 * player's record from the account or the device. Wins raise the progress, and each change of
 * progress or claims is saved as one text and uploaded. Prizes open on the previous progress, not
 * on the progress itself, and a click on an open one claims and pays it. The loading and saving
 * systems share the text last sent, so that a record just restored is not sent back.
 */
#include "meta/quests/festivals/mini_festival.h"

#include <algorithm>

#include "app/analytics/analytics_service.h"
#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "backend/facade/account_reads.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/table_list.h"
#include "meta/economy/currency_flights.h"
#include "meta/economy/unsent_changes.h"
#include "meta/quests/battle_pass_service.h"
#include "meta/quests/festivals/festival_texts.h"
#include "meta/quests/festivals/mini_festival_record.h"
#include "meta/quests/festivals/mini_festival_views.h"

namespace dicehaven {
namespace {

using Sent = MiniFestivalEventFeature::Sent;
using SubMode = TableValues::SubGameMode;

// The name of the record in the account's user data, for writing and for reading. Under another
// name the records already stored there would no longer be found.
constexpr char kRecordKey[] = "MiniFestival";
constexpr float kFestivalPopUpSeconds = 3;
// From progress 10 on a festival's last prize, a skin, is within reach.
constexpr int kSkinProgress = 10;
// The skin a festival's skin prize gives, of the table it chooses.
constexpr int kFestivalSkin = 1;
// The Id of a table, returned as it stands, without a look into the list of tables.
constexpr int kValentineTable = 1;

// From a save until the account has taken it, the device's copy of the record is the one that counts.
const UnsentChange kUnsentFestival{PrefsKeys::MiniFestivalKey()};

// The record keeps claims as bare flags without the prizes' indexes, so saving and loading must
// walk the prizes in the same order. With prizes 5, 1 and 3 and only 3 claimed, the flags are
// false, true, false, for 1, 3 and 5.
std::vector<std::reference_wrapper<CoreEntity>> PrizesInOrder(CoreContext& core) {
  std::vector<std::reference_wrapper<CoreEntity>> prizes;
  for (CoreEntity& prize : core.GetGroup(CoreMatcher::MiniFestivalPrize)) prizes.emplace_back(prize);
  std::ranges::stable_sort(prizes, {}, [](const CoreEntity& prize) { return prize.miniFestivalPrize().Index; });
  return prizes;
}

// Needs both the running festival and its progress; the systems that save check for them first.
MiniFestivalRecord CurrentRecord(CoreContext& core) {
  MiniFestivalRecord record{.festival = core.miniFestivalEvent().value,
                            .progress = core.miniFestivalEventProgress().value};
  for (const CoreEntity& prize : PrizesInOrder(core)) record.claimed.push_back(prize.isRewardClaimed());
  return record;
}

// The text is taken as the upload goes, once the account has been read.
void UploadFestival() {
  OnceRead(AccountPart::UserData, [] {
    kUnsentFestival.SendUserData({{kRecordKey, Prefs::GetString(PrefsKeys::MiniFestivalKey())}},
                                 UserDataPermission::Private,
                                 [](bool taken) { Log::Info("{}", taken ? "MiniFestival" : "MiniFestival failed"); });
  });
}

// Keeps the record on the device, marked, and sends it; a record as the account has it already goes nowhere.
void Save(CoreContext& core, Sent& sent) {
  const std::string text = CurrentRecord(core).ToString();
  // Written before the comparison, so the device's separate count follows even when the record
  // itself has nothing new to send.
  Prefs::SetInt(PrefsKeys::MiniFestivalEventProgressKey(), core.miniFestivalEventProgress().value);
  if (text == sent.record) return;
  // Noted without waiting for the account's answer. When a win and a claim fall in one frame both
  // saving systems run, and the second finds its text here and stops.
  sent.record = text;
  // Must come before the upload, which takes the text from the prefs and not from here.
  Prefs::SetString(PrefsKeys::MiniFestivalKey(), text);
  kUnsentFestival.Mark();
  UploadFestival();
}

// Online against strangers, at a Normal, Ranked or Custom table, and not watching.
bool IsCountedTable(const CoreContext& core) {
  return core.hasCurrentBoard() && CurrentTable().IsAgainstStrangers() && !core.hasSpectatingGame();
}

std::optional<int> SkinTableOf(MiniFestival festival) {
  const std::vector<BoardData*>& tables = BoardDataConfigService::instance->BoardDatasList;
  // Gives the Id of the first table in the list's order that fits, so with two turbo tables the
  // earlier one gets the skin. Without a fitting table there is no Id, and the claim ends in a
  // warning instead of a skin.
  const auto first = [&](auto is_it) -> std::optional<int> {
    const auto found = std::ranges::find_if(tables, [&](const BoardData* table) { return is_it(*table); });
    if (found == tables.end()) return std::nullopt;
    return (*found)->Id;
  };
  switch (festival) {
    case MiniFestival::Nowruz:
      return first([](const TableValues& table) { return table.MySubGameMode == SubMode::Friends; });
    case MiniFestival::Valentine: return kValentineTable;
    case MiniFestival::ChineseNewYear: return first([](const TableValues& table) { return table.TurboMode; });
    case MiniFestival::None:
    case MiniFestival::Weekly: return std::nullopt;
  }
  return std::nullopt;
}

// The systems, in the order they run.

class CreateMiniFestivalWithCreateEventSystem final : public CoreReactiveSystem {
 public:
  explicit CreateMiniFestivalWithCreateEventSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CreateEvent)) {}

 private:
  bool Filter(const CoreEntity& event) const override { return event.hasCreateEvent(); }
  void Execute(CoreEntity& event) override {
    // An event of a season stays alive for the battle pass; one of a mini festival is used up
    // here.
    if (event.createEvent().Type != ScheduledEventType::MiniFestival) return;
    core.ReplaceMiniFestivalEvent(event.createEvent().MiniFestivalType);
    event.Destroy();
  }
};

// Each prize of the festival is an entity heard by its view, with what the view says it pays.
class CreateMiniFestivalPrizeSystem final : public CoreReactiveSystem {
 public:
  explicit CreateMiniFestivalPrizeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MiniFestivalEvent)) {}

 private:
  bool Filter(const CoreEntity& festival) const override { return festival.hasMiniFestivalEvent(); }
  void Execute(CoreEntity& festival) override {
    const MiniFestivalService* service = MiniFestivalService::instance;
    if (!service) return Log::Warning("No scene holds the mini festivals' prizes: there are none");
    for (MiniFesitalPrizeView* view : service->PrizesOf(festival.miniFestivalEvent().value)) {
      CoreEntity& prize = core.CreateEntity();
      // The view listens before the components are added, so that it hears OnMiniFestivalPrize and
      // links itself to the entity. Without that link its clicks do nothing.
      prize.Listen(*view);
      // The view's Id becomes the prize's index, which is its place in the record and also the
      // points that open it.
      prize.AddMiniFestivalPrize(view->Id);
      prize.AddMiniFestivalPrizeType(view->prizeType);
      prize.AddNumberOfPrize(view->NumberOfPrize);
      prize.isVIPPrize(view->VIP);
    }
  }
};

// Once a run, once the account's user data is in. A copy on the device that the account has not taken yet wins in its
// own festival, and goes out again. A record of another festival starts the new one at nothing.
class LoadMiniFestivalEventProgressWhenMiniFestivalEventSystem final : public CoreReactiveSystem {
 public:
  LoadMiniFestivalEventProgressWhenMiniFestivalEventSystem(Contexts& contexts, Sent& sent)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MiniFestivalEvent)), sent_(sent) {}

 private:
  bool Filter(const CoreEntity& festival) const override {
    // Weekly passes too. It has no prizes here, but its wins are counted and its record is loaded
    // and saved like a festival's.
    return festival.hasMiniFestivalEvent() && festival.miniFestivalEvent().value != MiniFestival::None;
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The user data may come long after the festival is set. Both lambdas hold `this`, so the
    // system must outlive the wait.
    GameController::instance->DoActionWithDelay(
        [this] {
          const CoreEntityRef backend = core.backendEntity();
          return backend && backend->hasPlayfabUserData();
        },
        [this] { Load(); });
  }

  // Chooses the record, then puts it on the entities. If the account has progress 4 and an unsent
  // copy on the device has 6, both for the running festival, play goes on from 6 and the copy is
  // sent again. If that copy belongs to another festival, the account's 4 stands.
  void Load() {
    const MiniFestival running = core.miniFestivalEvent().value;
    const auto& data = core.backendEntity()->playfabUserData().value;
    std::optional<MiniFestivalRecord> record;
    if (data.contains(kRecordKey)) {
      // Kept word for word as the account has it, because Save compares against this text to tell
      // whether there is anything to send.
      sent_.record = data.at(kRecordKey).Value;
      record = MiniFestivalRecord::Parse(sent_.record, "the account");
    }
    if (kUnsentFestival.IsMarked()) {
      const std::optional<MiniFestivalRecord> device =
          MiniFestivalRecord::Parse(Prefs::GetString(PrefsKeys::MiniFestivalKey()), "the device");
      if (device && device->festival == running) {
        Log::Info(
            "The mini festival's record on the device has not reached the account yet; it wins, and is sent again");
        record = device;
        // The restored progress will set off a save. With the text noted here that save finds no
        // change, and the upload below is not repeated.
        sent_.record = device->ToString();
        UploadFestival();
      } else {
        Log::Info("The mini festival's record on the device is of another festival, and goes unsent");
        // A text that does not parse ends here as well. Without the mark the copy no longer counts
        // as one the account lacks.
        kUnsentFestival.ClearIfLatest(kUnsentFestival.Latest());
      }
    }
    if (record && record->festival != running) record.reset();

    const int progress = record ? record->progress : 0;
    core.ReplaceMiniFestivalEventProgress(progress);
    // With no record there are no claims to restore, so the prizes can be opened at once on
    // progress 0.
    if (!record) return core.ReplaceMiniFestivalEventPreviousProgress(progress);
    const auto prizes = PrizesInOrder(core);
    // Stops at the shorter of the two, so a record with fewer flags than the scene has prizes
    // leaves the rest unclaimed, and surplus flags are ignored.
    for (size_t i = 0; i < prizes.size() && i < record->claimed.size(); ++i) {
      if (!record->claimed[i]) continue;
      CoreEntity& prize = prizes[i];
      // Set before the claim, so that nothing hears of the claim without it.
      // SaveMiniFestivalRewardClaimedSystem passes over prizes that carry it.
      prize.isDoNotUploadThisToPlayfab(true);
      prize.isRewardClaimed(true);
    }
    // Comes after the claims, because this is what opens prizes, and the system that opens them
    // skips the claimed ones.
    core.ReplaceMiniFestivalEventPreviousProgress(progress);
  }

  // Owned by MiniFestivalEventFeature and shared with the two saving systems.
  Sent& sent_;
};

class ClaimRewradWhenOnClaimRewardClickSystem final : public CoreReactiveSystem {
 public:
  explicit ClaimRewradWhenOnClaimRewardClickSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnClaimRewardClicked)) {}

 private:
  bool Filter(const CoreEntity& prize) const override {
    // The two components tell a festival's prize from other entities that may carry the same
    // click.
    return prize.isOnClaimRewardClicked() && prize.hasMiniFestivalPrize() && prize.hasMiniFestivalPrizeType();
  }
  void Execute(CoreEntity& prize) override {
    // Tested before availability: a claimed prize is no longer available either, and would
    // otherwise be called not unlocked.
    if (prize.isRewardClaimed()) return ShowPopUp(festival_texts::kAlreadyReceived, kFestivalPopUpSeconds);
    if (!prize.isRewardAvailable()) return ShowPopUp(festival_texts::kNotUnlocked, kFestivalPopUpSeconds);
    // The refusal changes nothing on the prize, which stays available.
    if (prize.isVIPPrize() && !core.isPlusAccount()) return ShowPopUp(festival_texts::kPlusOnly, kFestivalPopUpSeconds);
    // Both flags turn before anything is paid, so a second click is answered with kAlreadyReceived
    // and not with a second payment.
    prize.isRewardAvailable(false);
    prize.isRewardClaimed(true);
    const int index = prize.miniFestivalPrize().Index;
    if (core.hasMiniFestivalEvent()) {
      AnalyticsService::SendCustomEvent(std::string(EnumName(core.miniFestivalEvent().value)) + "Prize_" +
                                        std::to_string(index));
    }
    const MiniFesitalPrizeView* view = ViewOf(prize);
    // A prize without a view is still paid; it goes without the coins' flight and the animation.
    Pay(prize.miniFestivalPrizeType().value, prize.numberOfPrize().value, view);
    if (view) BattlePassService::instance->ShowRewardClaimedAnimation(view->PrizeImage.GetSprite());
  }

  // Goes back from the entity to its view by the link the view took in OnMiniFestivalPrize, among
  // the running festival's prizes only.
  const MiniFesitalPrizeView* ViewOf(const CoreEntity& prize) const {
    if (!core.hasMiniFestivalEvent() || !MiniFestivalService::instance) return nullptr;
    for (const MiniFesitalPrizeView* view : MiniFestivalService::instance->PrizesOf(core.miniFestivalEvent().value)) {
      if (view->LinkedEntity.get() == &prize) return view;
    }
    return nullptr;
  }

  // Credit, vouchers and skins go out as request entities for other systems to carry out. Tickets
  // and boxes are totals, and are replaced here on the spot.
  void Pay(PrizeType type, int amount, const MiniFesitalPrizeView* view) {
    switch (type) {
      case PrizeType::Credit:
        core.CreateEntity().AddIncreaseCredit(amount);
        if (view && CreditCoinsParent::instance) CreditCoinsParent::instance->ShowCoins(view->node());
        return;
      case PrizeType::Ticket:
        core.ReplaceTicket(core.ticket().Value + amount);
        if (CreditCoinsParent::instance) CreditCoinsParent::instance->ShowTicketCoins();
        return;
      case PrizeType::CommonBox:
      case PrizeType::LegendaryBox: {
        const auto& boxes = core.numberOfOwnedLootBoxes();
        const bool legendary = type == PrizeType::LegendaryBox;
        // With 2 normal and 1 legendary box, a prize of 3 common boxes makes 5 and 1, and one of 3
        // legendary boxes makes 2 and 4. Both numbers are passed each time, since the component is
        // replaced whole.
        core.ReplaceNumberOfOwnedLootBoxes(boxes.Value_Normal + (legendary ? 0 : amount),
                                           boxes.Value_Legendary + (legendary ? amount : 0));
        return;
      }
      // The festivals have always paid their rare vouchers as common ones.
      case PrizeType::RareVoucher: core.CreateEntity().AddIncreaseVoucherAmount(amount, RewardRarity::Common); return;
      case PrizeType::EpicVoucher: core.CreateEntity().AddIncreaseVoucherAmount(amount, RewardRarity::Epic); return;
      case PrizeType::Skin:
        if (!core.hasMiniFestivalEvent()) return;
        // The prize's amount plays no part: the festival alone decides which table's skin is
        // unlocked.
        if (const std::optional<int> table = SkinTableOf(core.miniFestivalEvent().value)) {
          core.CreateEntity().AddRequestUnlockBoardSkin(*table, kFestivalSkin);
        } else {
          Log::Warning("No table of the lobby takes the skin of {}: it is not given",
                       EnumName(core.miniFestivalEvent().value));
        }
        return;
    }
  }
};

// Outside any mini festival, as before the calendar has run, the device's count goes.
class IncreaseMiniFestivalEventProgressWhenWinnerSystem final : public GameReactiveSystem {
 public:
  explicit IncreaseMiniFestivalEventProgressWhenWinnerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  bool Filter(const GameEntity& winner) const override {
    return winner.isWinner() && winner.isSelf() && IsCountedTable(core);
  }
  // Adds one point a batch, however many winner entities passed the filter.
  void ExecuteBatch(Batch<GameEntity>) override {
    if (!core.hasMiniFestivalEvent() || core.miniFestivalEvent().value == MiniFestival::None) {
      // The count's key stands for both: without it the skin's mark is not looked at either.
      if (!Prefs::HasKey(PrefsKeys::MiniFestivalEventProgressKey())) return;
      Prefs::DeleteKey(PrefsKeys::MiniFestivalEventProgressKey());
      Prefs::DeleteKey(PrefsKeys::MiniFestival_WonSkinDoesntVIPKey());
      return;
    }
    const int progress = core.hasMiniFestivalEventProgress() ? core.miniFestivalEventProgress().value + 1 : 1;
    // The previous progress is left alone, so a win by itself opens no prize. That waits until the
    // new points have been shown.
    core.ReplaceMiniFestivalEventProgress(progress);
    // The win that takes 9 to 10 sets the mark for a player without Plus. On the 11th the key is
    // there already and is not written again.
    if (progress >= kSkinProgress && !core.isPlusAccount() &&
        !Prefs::HasKey(PrefsKeys::MiniFestival_WonSkinDoesntVIPKey())) {
      Prefs::SetString(PrefsKeys::MiniFestival_WonSkinDoesntVIPKey(), "1");
    }
  }
};

class SaveMiniFestivalEventProgressSystem final : public CoreReactiveSystem {
 public:
  SaveMiniFestivalEventProgressSystem(Contexts& contexts, Sent& sent)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MiniFestivalEventProgress)), sent_(sent) {}

 private:
  bool Filter(const CoreEntity& progress) const override {
    // The record names its festival, so there is nothing to save without one.
    return progress.hasMiniFestivalEventProgress() && core.hasMiniFestivalEvent();
  }
  void ExecuteBatch(Batch<CoreEntity>) override { Save(core, sent_); }

  Sent& sent_;
};

// A claim restored from the record is no change of it.
class SaveMiniFestivalRewardClaimedSystem final : public CoreReactiveSystem {
 public:
  SaveMiniFestivalRewardClaimedSystem(Contexts& contexts, Sent& sent)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RewardClaimed)), sent_(sent) {}

 private:
  bool Filter(const CoreEntity& prize) const override {
    return prize.hasMiniFestivalPrize() && prize.isRewardClaimed() && !prize.isDoNotUploadThisToPlayfab();
  }
  // The record covers all the prizes, so several claims in one frame need a single save.
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (core.hasMiniFestivalEventProgress() && core.hasMiniFestivalEvent()) Save(core, sent_);
  }

  Sent& sent_;
};

// The running festival's mark of a prize that waits to be claimed.
class TurnYouHaveUnclaimedPrizeForNowruzEventSystem final : public CoreReactiveSystem {
 public:
  explicit TurnYouHaveUnclaimedPrizeForNowruzEventSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::RewardAvailable)) {}

 private:
  // Does not ask for RewardAvailable, because the prizes that have just lost it must pass as well,
  // or the mark would stay on after the last claim.
  bool Filter(const CoreEntity& prize) const override { return prize.hasMiniFestivalPrize(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Counts all the open prizes and not just the batch: after one of two is claimed, the mark
    // stays on for the other.
    const bool waiting =
        core.GetGroup(CoreMatcher::AllOf(CoreMatcher::MiniFestivalPrize, CoreMatcher::RewardAvailable)).Count() > 0;
    if (core.hasMiniFestivalEvent()) ShowUnclaimedMiniFestivalPrize(core.miniFestivalEvent().value, waiting);
  }
};

// Prizes open on the points the player has been shown, and never close again.
class AddRewardAvailableWhenPreviousProgressSystem final : public CoreReactiveSystem {
 public:
  explicit AddRewardAvailableWhenPreviousProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MiniFestivalEventPreviousProgress)) {}

 private:
  bool Filter(const CoreEntity& shown) const override { return shown.hasMiniFestivalEventPreviousProgress(); }
  void Execute(CoreEntity& shown) override {
    const int progress = shown.miniFestivalEventPreviousProgress().value;
    for (CoreEntity& prize : core.GetGroup(CoreMatcher::MiniFestivalPrize)) {
      // At progress 6, with prizes 1, 3, 5 and 8 and the first claimed, 3 and 5 open and 8 stays
      // shut. Opening a prize that is already open changes nothing, so the whole group can be
      // walked at each change.
      if (prize.miniFestivalPrize().Index <= progress && !prize.isRewardClaimed()) prize.isRewardAvailable(true);
    }
  }
};

}  // namespace

// A prize.

void MiniFesitalPrizeView::Create() {
  Expose("OnClick", &MiniFesitalPrizeView::OnClick);
  const std::string type = Field("prizeType");
  const std::optional<PrizeType> parsed = ParseEnum<PrizeType>(type);
  // Stops as the view is created, before a player could claim a prize that Pay has no case for.
  if (!parsed) throw SceneError("a mini festival's prize names an unknown kind: " + type);
  prizeType = *parsed;
  VIPImage.SetActive(VIP);
  // A prize starts with neither picture; the events of its entity light them later.
  PrizeAvailableImage.SetActive(false);
  PrizeClaimedImage.SetActive(false);
  SkinExplanation.SetActive(false);
}

void MiniFesitalPrizeView::OnMiniFestivalPrize(CoreEntity& entity, int) { LinkedEntity = entity; }

void MiniFesitalPrizeView::OnRewardAvailable(CoreEntity& entity) {
  // Keeps the claimed picture, whichever of the two events is heard last.
  if (entity.isRewardClaimed()) return;
  PrizeAvailableImage.SetActive(true);
  PrizeClaimedImage.SetActive(false);
}

void MiniFesitalPrizeView::OnRewardClaimed(CoreEntity&) {
  PrizeAvailableImage.SetActive(false);
  PrizeClaimedImage.SetActive(true);
}

void MiniFesitalPrizeView::OnClick() {
  CoreEntity* prize = LinkedEntity.get();
  // There is no entity while the prize's festival is not the running one.
  if (!prize) return;
  // A locked skin explains itself here, and the click still goes on to the claim system, which
  // adds its own answer.
  if (prizeType == PrizeType::Skin && !prize->isRewardClaimed() && !prize->isRewardAvailable()) {
    SkinExplanation.SetActive(true);
  }
  // The view decides nothing about the claim; ClaimRewradWhenOnClaimRewardClickSystem tests and
  // pays it.
  prize->isOnClaimRewardClicked(true);
}

REGISTER_VIEW(MiniFesitalPrizeView);

// The catalogue.

const std::vector<MiniFesitalPrizeView*>& MiniFestivalService::PrizesOf(MiniFestival festival) const {
  // Static because a reference to it is returned and has to outlive the call.
  static const std::vector<MiniFesitalPrizeView*> kNone;
  switch (festival) {
    case MiniFestival::Nowruz: return MiniFesitalPrizeViews;
    case MiniFestival::Valentine: return MiniFesital_Valentine;
    case MiniFestival::ChineseNewYear: return MiniFesital_ChineseNewYear;
    case MiniFestival::None:
    case MiniFestival::Weekly: return kNone;
  }
  return kNone;
}

void MiniFestivalService::Create() {
  const auto read = [this](const char* name, std::vector<MiniFesitalPrizeView*>& views) {
    const std::vector<Ref<MiniFesitalPrizeView>> prizes = Field(name);
    for (const Ref<MiniFesitalPrizeView>& prize : prizes) {
      // An empty reference stops the loading here, so those who walk the lists need not test for
      // null.
      if (!prize.get()) throw SceneError(std::string("a prize of ") + name + " carries no MiniFesitalPrizeView");
      views.push_back(prize.get());
    }
  };
  // The order within a list does not matter to the record, which sorts the prizes by index.
  read("nowruzPrizes", MiniFesitalPrizeViews);
  read("valentinePrizes", MiniFesital_Valentine);
  read("chineseNewYearPrizes", MiniFesital_ChineseNewYear);
}

REGISTER_VIEW(MiniFestivalService);

MiniFestivalClaimsFeature::MiniFestivalClaimsFeature(Contexts& contexts) : Feature("MiniFestivalClaimsFeature") {
  Add<ClaimRewradWhenOnClaimRewardClickSystem>(contexts);
}

// The prizes are made before the record is loaded, because its claims are put on their entities.
// Wins are counted before the saving systems run, so a point is saved in the frame that brought
// it. The `sent_` handed to three of the systems is one member of this feature.
MiniFestivalEventFeature::MiniFestivalEventFeature(Contexts& contexts) : Feature("MiniFestivalEventFeature") {
  Add<CreateMiniFestivalWithCreateEventSystem>(contexts);
  Add<CreateMiniFestivalPrizeSystem>(contexts);
  Add<LoadMiniFestivalEventProgressWhenMiniFestivalEventSystem>(contexts, sent_);
  Add<IncreaseMiniFestivalEventProgressWhenWinnerSystem>(contexts);
  Add<SaveMiniFestivalEventProgressSystem>(contexts, sent_);
  Add<SaveMiniFestivalRewardClaimedSystem>(contexts, sent_);
  Add<TurnYouHaveUnclaimedPrizeForNowruzEventSystem>(contexts);
  Add<AddRewardAvailableWhenPreviousProgressSystem>(contexts);
}

}  // namespace dicehaven
