/*
 * Runs the weekly event: loads its record, builds the day's quests and the milestones as Core
 * entities, counts match events, pays claims and sends changes to the account. The two load
 * systems share `loaded_`, the day taken at loading, and the second builds only from a record
 * still flagged `DoNotUploadThisToPlayfab`. After that a count or claim alters an entity, three
 * save systems write it into the record through `ReplaceField`, which clears the flag, and the
 * last one stores and uploads the joined text. Claims restored from the record pass through the
 * same systems as new ones, told apart by the missing click mark.
 */
#include "meta/quests/weekly/weekly_progress.h"

#include <algorithm>

#include "app/prefs_keys.h"
#include "backend/facade/account_reads.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "meta/economy/currency_flights.h"
#include "meta/economy/unsent_changes.h"
#include "meta/quests/weekly/weekly_progress_record.h"
#include "meta/quests/weekly/weekly_progress_texts.h"
#include "meta/quests/weekly/weekly_progress_views.h"

namespace dicehaven {
namespace {

using StoredWeek = WeeklyProgressRecord;
using SubMode = TableValues::SubGameMode;
using weekly_progress::kPointsPerMilestone;
using weekly_progress::kQuestSlots;
using weekly_progress::WeekOf;

// The record's name in the account's user data, for reading and sending alike. The device's copy
// lies under a key of its own from `PrefsKeys`.
constexpr char kWeekRecordKey[] = "WeeklyProgressData";
// The milestone that pays a legendary box; the others pay a normal one.
constexpr int kLegendaryMilestone = 7;

// From a save until the account has taken it, the device's copy of the record is the one that counts.
const UnsentChange kUnsentWeek{PrefsKeys::WeeklyProgressDataKey()};

using LoadedDay = WeeklyProgressFeature::LoadedDay;

int WeekDayToday() { return QnDateTime::Now().DayOfYear(); }
// The day the quests were last built on this device, which tells whether the stored quests are
// still today's and the stored points still this week's.
int LastBuilt() { return Prefs::GetInt(PrefsKeys::LastLogin_WeeklyProgressKey()); }

WeeklyProgressService* WeeklyService() { return WeeklyProgressService::instance; }

bool IsWeekRunning(const CoreContext& core) {
  return core.hasMiniFestivalEvent() && core.miniFestivalEvent().value == MiniFestival::Weekly;
}

// Only online matches against strangers count: no friend's table, no custom one, nobody else's match watched.
bool IsWeeklyTable(const CoreContext& core) {
  if (!core.hasCurrentBoard()) return false;
  const TableValues& table = CurrentTable();
  return table.IsOnline() && (table.MySubGameMode == SubMode::Normal || table.MySubGameMode == SubMode::Ranked);
}

std::vector<std::reference_wrapper<CoreEntity>> QuestsInSlotOrder(CoreContext& core) {
  // The record lists the quests by slot, and the group's order is not relied on, so they are
  // sorted by `Id`. The list holds references, so sorting moves those and not the entities.
  std::vector<std::reference_wrapper<CoreEntity>> quests;
  for (CoreEntity& quest : core.GetGroup(CoreMatcher::DailyQuest)) quests.emplace_back(quest);
  std::ranges::stable_sort(quests, {}, [](const CoreEntity& quest) { return quest.dailyQuest().Id; });
  return quests;
}

// The quests that still count, each raised by what `step` gives it.
template <class Step>
void Count(CoreContext& core, Step step) {
  for (CoreEntity& quest : core.GetGroup(CoreMatcher::AllOf(CoreMatcher::DailyQuest, CoreMatcher::QuestType,
                                                            CoreMatcher::QuestAmount, CoreMatcher::QuestProgress))) {
    const int progress = quest.questProgress().value;
    // A finished quest is left alone, but the last step may overshoot: at 4 of 5 a turn with two
    // hits gives 6. Readers therefore compare with `>=`, not `==`.
    if (progress >= quest.questAmount().value) continue;
    const int more = step(quest.questType().value);
    if (more > 0) quest.ReplaceQuestProgress(progress + more);
  }
}

// The record's three fields, one of which a save replaces; any change sends it.
void ReplaceField(CoreContext& core, auto edit) {
  // Before the record is loaded a change has nothing to go into and is dropped, so an empty record
  // cannot overwrite the account's.
  if (!core.hasWeeklyProgressData()) return;
  const auto& data = core.weeklyProgressData();
  // Copies, because `data` refers to the component that is replaced below.
  int points = data.weeklyProgress;
  std::string claimed = data.weeklyReward;
  std::string quests = data.dailyQuest;
  edit(points, claimed, quests);
  CoreEntity& record = *core.weeklyProgressDataEntity();
  record.ReplaceWeeklyProgressData(points, claimed, quests);
  // `SaveWeeklyProgressDataSystem` passes over a flagged record, so clearing the flag is what lets
  // the change out.
  record.isDoNotUploadThisToPlayfab(false);
}

// Public: friends may be shown the week. The text is taken as the upload goes, once the account has been read.
void UploadWeek() {
  OnceRead(AccountPart::UserData, [] {
    kUnsentWeek.SendUserData({{kWeekRecordKey, Prefs::GetString(PrefsKeys::WeeklyProgressDataKey())}},
                             UserDataPermission::Public);
  });
}

// The systems, in the order they run.

// Once a run, as soon as both the user data and the server's time are in: the device's own clock may stand on another
// day, and would carry one week's points into another, or wipe them. A copy on the device that the account has not
// taken yet wins, in its own week, and goes out again.
class LoadWeeklyProgressDataSystem final : public CoreReactiveSystem {
 public:
  LoadWeeklyProgressDataSystem(Contexts& contexts, LoadedDay& loaded)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabUserData), Added(CoreMatcher::PlayfabTime)),
        loaded_(loaded) {}

 private:
  bool Filter(const CoreEntity&) const override {
    const CoreEntityRef backend = core.backendEntity();
    return !core.hasWeeklyProgressData() && core.hasPlayfabTime() && backend && backend->hasPlayfabUserData();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const int today = WeekDayToday();
    // The week is judged by the last build on this device. When that fell in another week neither
    // copy is taken, and the record stays as it is made: a fresh start.
    const bool same_week = WeekOf(LastBuilt()) == WeekOf(today);
    const auto& data = core.backendEntity()->playfabUserData().value;
    StoredWeek record;
    if (same_week && kUnsentWeek.IsMarked() && Prefs::HasKey(PrefsKeys::WeeklyProgressDataKey())) {
      Log::Info("The week's record on the device has not reached the account yet; it wins, and is sent again");
      record = StoredWeek::Parse(Prefs::GetString(PrefsKeys::WeeklyProgressDataKey()), "the device");
      UploadWeek();
    } else if (same_week && data.contains(kWeekRecordKey)) {
      record = StoredWeek::Parse(data.at(kWeekRecordKey).Value, "the account");
    } else if (kUnsentWeek.IsMarked()) {
      Log::Info("The week's record on the device is of an earlier week, and goes unsent");
      // With the mark left on, this old record could pass for this week's at the next start, once
      // today's build has been noted.
      kUnsentWeek.ClearIfLatest(kUnsentWeek.Latest());
    }
    // Kept for the build, which may come later, when the calendar reports the event; past midnight
    // it still works with the day this record was judged by.
    loaded_.day = today;
    CoreEntity& entity = core.SetWeeklyProgressData(record.points, StoredWeek::ClaimedText(record.claimed),
                                                    StoredWeek::QuestsText(record.quests));
    // Loading alone does not pass the record to the saving system. The flag also tells the build
    // that nothing has changed the record since, so it must be set here for the week to be built
    // at all.
    entity.isDoNotUploadThisToPlayfab(true);
  }

  LoadedDay& loaded_;
};

// Once a run, while the record is as it was loaded and the calendar says the week runs.
class LoadWeeklyProgressWeeklyProgressDataSystem final : public CoreReactiveSystem {
 public:
  LoadWeeklyProgressWeeklyProgressDataSystem(Contexts& contexts, const LoadedDay& loaded)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::WeeklyProgressData), Added(CoreMatcher::MiniFestivalEvent)),
        loaded_(loaded) {}

 private:
  bool Filter(const CoreEntity&) const override {
    return core.hasWeeklyProgressData() && core.weeklyProgressDataEntity()->isDoNotUploadThisToPlayfab() &&
           IsWeekRunning(core) && core.GetGroup(CoreMatcher::DailyQuest).Count() == 0;
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    WeeklyProgressService* service = WeeklyService();
    if (!service) return Log::Warning("No scene holds the daily quests: the week is not built");
    const auto& data = core.weeklyProgressData();
    const int day = loaded_.day;

    // Setting the points wakes `SaveWeeklyProgressSystem`, so a build also puts the record on its
    // way to the account, even before anything is counted.
    CoreEntity& week = core.SetWeeklyProgress(data.weeklyProgress);
    week.AddDecreasingTimerCore(static_cast<float>(weekly_progress::SecondsLeftInDay(QnDateTime::Now())));

    const std::vector<int> claimed = StoredWeek::ParseClaimed(data.weeklyReward, "the loaded week");
    for (WeeklyRewardView* view : service->WeeklyRewardViews) {
      CoreEntity& milestone = core.CreateEntity();
      milestone.Listen(*view);
      milestone.AddWeeklyReward(view->id);
      // A claim restored here triggers the claim system too; as there is no click mark, it pays
      // nothing.
      milestone.isRewardClaimed(std::ranges::find(claimed, view->id) != claimed.end());
    }

    // The remainder picks the row: day 200 is 28 weeks and 4 days, so it takes `Day[4]`. `Create`
    // has made sure of seven rows, so the index fits.
    const DailyQuestClass& quests = service->Day[static_cast<size_t>(day) % service->Day.size()];
    std::vector<CoreEntity*> built;
    for (int id = 0; id < kQuestSlots; ++id) {
      const DailyQuestSlot& slot = quests.slots[static_cast<size_t>(id)];
      CoreEntity& quest = core.CreateEntity();
      quest.Listen(*service->DailyQuestViews[static_cast<size_t>(id)]);
      quest.AddDailyQuest(id);
      quest.AddQuestType(slot.questType);
      quest.AddQuestAmount(slot.questAmount);
      quest.AddRewardType(slot.rewardType);
      quest.AddRewardAmount(slot.rewardAmount);
      quest.AddXpAmount(slot.xpAmount);
      // Opening the game is the whole of its task.
      quest.AddQuestProgress(slot.questType == MyDailyQuestType::Login ? 1 : 0);
      quest.isRewardStillUnClaimed(true);
      built.push_back(&quest);
    }

    // On the same day the quests go on from the record; on a new day they stay fresh, while the
    // points and milestones above carry on. `built` is indexed by the stored id, which has to be a
    // slot number from 0 to 3.
    if (LastBuilt() == day) {
      for (const StoredWeek::Quest& stored : StoredWeek::ParseQuests(data.dailyQuest, "the loaded week")) {
        CoreEntity& quest = *built[static_cast<size_t>(stored.id)];
        quest.ReplaceQuestProgress(stored.progress);
        quest.isRewardStillUnClaimed(stored.unclaimed);
        quest.isRewardClaimed(!stored.unclaimed);
      }
    }
    // Written only after the comparison above, which would otherwise take each build for a second
    // one of the same day.
    Prefs::SetInt(PrefsKeys::LastLogin_WeeklyProgressKey(), day);
    Log::Info("The quests of day {} are built, at {} points of the week", day, data.weeklyProgress);
  }

  const LoadedDay& loaded_;
};

// Counts a decided match: a win raises `PlayOnline` and `WinOnline` quests by 1 each, a loss only
// `PlayOnline`.
class UpdateQuestProgressWhenWinnerSystem final : public GameReactiveSystem {
 public:
  explicit UpdateQuestProgressWhenWinnerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  bool Filter(const GameEntity& winner) const override { return winner.isWinner() && IsWeeklyTable(core); }
  void ExecuteBatch(Batch<GameEntity> winners) override {
    const bool won = winners.front().get().isSelf();
    Count(core, [won](MyDailyQuestType type) {
      return type == MyDailyQuestType::PlayOnline || (won && type == MyDailyQuestType::WinOnline) ? 1 : 0;
    });
  }
};

// The player's hits of a turn are the rival's checkers on the bar as the turn passes to the rival, less those that
// stood there as it began. The player may hold either seat.
class UpdateQuestProgressWhenTurnSystem final : public GameReactiveSystem {
 public:
  explicit UpdateQuestProgressWhenTurnSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  bool Filter(const GameEntity& player) const override { return player.isTurn() && game.isSelf(); }
  void ExecuteBatch(Batch<GameEntity> players) override {
    // A turn that is told again, as after a reconnect, has not passed.
    const bool own_turn = players.back().get().isSelf();
    // Only a change from the own turn to the rival's counts; told twice that the rival is on turn,
    // the second telling finds `own_turn_` false.
    const bool passed = own_turn_ && !own_turn;
    // Remembered before the early return, so that it follows the turns at tables that do not count
    // as well.
    own_turn_ = own_turn;
    if (!passed || !IsWeeklyTable(core) || !game.hasKilledNumberBeforeMyTurn()) return;
    const Seat rival = Rival(OwnSeat().value_or(Seat::One));
    // With one checker on the bar when the turn began and three now, the turn made two hits, and
    // the quest rises by 2.
    const int hit = CheckersOnBar(BackgammonSerivce::instance->board, rival) - game.killedNumberBeforeMyTurn().value;
    if (hit <= 0) return;
    Count(core, [hit](MyDailyQuestType type) { return type == MyDailyQuestType::killCheckers ? hit : 0; });
  }

  bool own_turn_ = false;
};

class UpdateQuestProgressWhenFirstBloodSystem final : public GameReactiveSystem {
 public:
  explicit UpdateQuestProgressWhenFirstBloodSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::FirstBlood)) {}

 private:
  bool Filter(const GameEntity& blood) const override {
    const std::optional<Seat> own = OwnSeat();
    return blood.hasFirstBlood() && own && blood.firstBlood().playerId == SeatId(*own) && IsWeeklyTable(core);
  }
  void ExecuteBatch(Batch<GameEntity>) override {
    Count(core, [](MyDailyQuestType type) { return type == MyDailyQuestType::FirstBlood ? 1 : 0; });
  }
};

// Listens for both components because a quest needs both, and the build adds its count and its
// unclaimed mark one after the other. A claimed quest lacks the mark, so later progress cannot
// open its reward again.
class CreateRewardAvailableWhenQuestProgressSystem final : public CoreReactiveSystem {
 public:
  explicit CreateRewardAvailableWhenQuestProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::QuestProgress), Added(CoreMatcher::RewardStillUnClaimed)) {}

 private:
  bool Filter(const CoreEntity& quest) const override {
    return quest.hasDailyQuest() && quest.hasQuestProgress() && quest.hasQuestAmount() &&
           quest.isRewardStillUnClaimed();
  }
  void Execute(CoreEntity& quest) override {
    if (quest.questProgress().value >= quest.questAmount().value) quest.isRewardAvailable(true);
  }
};

// The first slot is for Plus members; a claim that is not due yet is ignored.
class CreateClaimReward_DailyQuestWhenClickOnClaimRewardSystem final : public CoreReactiveSystem {
 public:
  explicit CreateClaimReward_DailyQuestWhenClickOnClaimRewardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnClaimRewardClicked)) {}

 private:
  bool Filter(const CoreEntity& quest) const override {
    return quest.hasDailyQuest() && quest.isOnClaimRewardClicked();
  }
  void Execute(CoreEntity& quest) override {
    // Asked before whether the reward is due, so a player without Plus gets the message even for
    // an unfinished quest.
    if (NeedsPlusToClaim(quest, core)) {
      return ShowPopUp(weekly_progress_texts::kNeedsPlus, 4, Rgba::White());
    }
    // The claim system takes `RewardAvailable` away, so a second tap finds nothing to claim.
    if (quest.isRewardAvailable()) quest.isRewardClaimed(true);
  }
};

// Pays a claim made now; a claim restored from the record was paid when it was made.
class ClaimReward_DailyQuestSystem final : public CoreReactiveSystem {
 public:
  explicit ClaimReward_DailyQuestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RewardClaimed)) {}

 private:
  bool Filter(const CoreEntity& quest) const override {
    return quest.hasDailyQuest() && quest.isRewardClaimed() && core.hasWeeklyProgress();
  }
  void Execute(CoreEntity& quest) override {
    // The click mark tells a claim made now from a restored one; without the test each start would
    // pay the day's claims again.
    if (quest.isOnClaimRewardClicked()) Pay(quest);
    quest.isRewardAvailable(false);
    quest.isRewardStillUnClaimed(false);
  }

  void Pay(const CoreEntity& quest) {
    core.ReplaceWeeklyProgress(core.weeklyProgress().value + quest.xpAmount().value);
    const int amount = quest.rewardAmount().value;
    // Tickets are added at once and end the payment; coins go through a request of their own, and
    // only they have a flight to show.
    if (quest.rewardType().value == MyDailyRewardType::ticket) return core.ReplaceTicket(core.ticket().Value + amount);
    core.CreateEntity().AddIncreaseCredit(amount);
    // From the coins of the row claimed, as its points fly from it.
    const WeeklyProgressService* service = WeeklyService();
    const auto slot = static_cast<size_t>(quest.dailyQuest().Id);
    // The flight is only for show: the credit has been requested already, so a scene without these
    // views costs the player nothing.
    if (CreditCoinsParent::instance && service && slot < service->DailyQuestViews.size()) {
      CreditCoinsParent::instance->ShowCoins(service->DailyQuestViews[slot]->CoinPlace());
    }
  }
};

class CreateRewardAvailableWhenWeeklyProgressSystem final : public CoreReactiveSystem {
 public:
  explicit CreateRewardAvailableWhenWeeklyProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::WeeklyProgress)) {}

 private:
  bool Filter(const CoreEntity& week) const override { return week.hasWeeklyProgress(); }
  void Execute(CoreEntity& week) override {
    // All milestones are tested, as one claim can carry the points past several. Milestone 3, for
    // one, opens at three times `kPointsPerMilestone`.
    for (CoreEntity& milestone : core.GetGroup(CoreMatcher::WeeklyReward)) {
      if (!milestone.isRewardClaimed() &&
          week.weeklyProgress().value >= milestone.weeklyReward().value * kPointsPerMilestone) {
        milestone.isRewardAvailable(true);
      }
    }
  }
};

class CreateClaimReward_WeeklyRewardWhenClickOnClaimRewardSystem final : public CoreReactiveSystem {
 public:
  explicit CreateClaimReward_WeeklyRewardWhenClickOnClaimRewardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnClaimRewardClicked)) {}

 private:
  bool Filter(const CoreEntity& milestone) const override {
    return milestone.hasWeeklyReward() && milestone.isOnClaimRewardClicked() && milestone.isRewardAvailable();
  }
  void Execute(CoreEntity& milestone) override { milestone.isRewardClaimed(true); }
};

class ClaimReward_WeeklyRewardSystem final : public CoreReactiveSystem {
 public:
  explicit ClaimReward_WeeklyRewardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RewardClaimed)) {}

 private:
  bool Filter(const CoreEntity& milestone) const override {
    return milestone.hasWeeklyReward() && milestone.isRewardClaimed();
  }
  void Execute(CoreEntity& milestone) override {
    if (milestone.isOnClaimRewardClicked()) Pay(milestone.weeklyReward().value == kLegendaryMilestone);
    milestone.isRewardAvailable(false);
  }

  void Pay(bool legendary) {
    const auto& boxes = core.numberOfOwnedLootBoxes();
    // Exactly one of the two counts rises by 1: milestone 7 turns 2 normal and 0 legendary into 2
    // and 1, any other into 3 and 0.
    core.ReplaceNumberOfOwnedLootBoxes(boxes.Value_Normal + (legendary ? 0 : 1),
                                       boxes.Value_Legendary + (legendary ? 1 : 0));
    core.CreateEntity().AddShowGlobalReward(
        legendary ? BattlePassRewardType::LegendaryLootBox : BattlePassRewardType::NormalLootBox, "1");
  }
};

// Writes all the quests when one changes, since the record holds them as one text. What it stores
// of a claim is `RewardStillUnClaimed`, which the claim system has cleared by then.
class SaveQuestProgressSystem final : public CoreReactiveSystem {
 public:
  explicit SaveQuestProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::QuestProgress), Added(CoreMatcher::RewardClaimed)) {}

 private:
  bool Filter(const CoreEntity& quest) const override { return quest.hasDailyQuest(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    std::vector<StoredWeek::Quest> quests;
    for (const CoreEntity& quest : QuestsInSlotOrder(core)) {
      quests.push_back({quest.dailyQuest().Id, quest.hasQuestProgress() ? quest.questProgress().value : 0,
                        quest.isRewardStillUnClaimed()});
    }
    ReplaceField(core, [&](int&, std::string&, std::string& text) { text = StoredWeek::QuestsText(quests); });
  }
};

class SaveWeeklyProgressSystem final : public CoreReactiveSystem {
 public:
  explicit SaveWeeklyProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::WeeklyProgress)) {}

 private:
  bool Filter(const CoreEntity& week) const override { return week.hasWeeklyProgress(); }
  void Execute(CoreEntity& week) override {
    ReplaceField(core, [&](int& points, std::string&, std::string&) { points = week.weeklyProgress().value; });
  }
};

class SaveWeeklyProgressWhenClaimRewardSystem final : public CoreReactiveSystem {
 public:
  explicit SaveWeeklyProgressWhenClaimRewardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RewardClaimed)) {}

 private:
  bool Filter(const CoreEntity& milestone) const override { return milestone.hasWeeklyReward(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    std::vector<int> claimed;
    for (const CoreEntity& milestone : core.GetGroup(CoreMatcher::WeeklyReward)) {
      if (milestone.isRewardClaimed()) claimed.push_back(milestone.weeklyReward().value);
    }
    ReplaceField(core, [&](int&, std::string& text, std::string&) { text = StoredWeek::ClaimedText(claimed); });
  }
};

// After the three above, so that a frame's changes go out once. The device keeps the record, marked, until the
// account has taken it.
class SaveWeeklyProgressDataSystem final : public CoreReactiveSystem {
 public:
  explicit SaveWeeklyProgressDataSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::WeeklyProgressData)) {}

 private:
  bool Filter(const CoreEntity& record) const override {
    return record.hasWeeklyProgressData() && !record.isDoNotUploadThisToPlayfab();
  }
  void Execute(CoreEntity& entity) override {
    const auto& data = entity.weeklyProgressData();
    // Three parts joined by `%`: 120 points give a text that begins with `120%`, followed by the
    // claimed milestones and then the quests. `StoredWeek::Parse` gets this text back at a later
    // load.
    const std::string text = Join({std::to_string(data.weeklyProgress), data.weeklyReward, data.dailyQuest}, "%");
    Prefs::SetString(PrefsKeys::WeeklyProgressDataKey(), text);
    // Stored and marked before the upload, which reads the text from the device; if the game ends
    // before the account takes it, the mark makes this copy win at the next start in the same
    // week.
    kUnsentWeek.Mark();
    UploadWeek();
  }
};

// The names in the scene must match the enums: an unknown one throws here instead of leaving a
// quest that nothing would count.
DailyQuestSlot ReadSlot(const SceneValue& value) {
  const auto kind = [&](const char* field) { return value[field].As<std::string>(); };
  const std::optional<MyDailyQuestType> type = ParseEnum<MyDailyQuestType>(kind("quest"));
  const std::optional<MyDailyRewardType> reward = ParseEnum<MyDailyRewardType>(kind("reward"));
  if (!type || !reward) throw SceneError("a daily quest names an unknown quest or reward: " + kind("quest"));
  return {*type, value["amount"].As<int>(), *reward, value["rewardAmount"].As<int>(), value["xp"].As<int>()};
}

}  // namespace

void WeeklyProgressService::Create() {
  const std::vector<SceneValue> days = Field("day");
  for (const SceneValue& row : days) {
    const auto slots = row.As<std::vector<SceneValue>>();
    if (slots.size() != kQuestSlots) throw SceneError("a day of the daily quests does not hold four quests");
    DailyQuestClass day;
    for (size_t slot = 0; slot < slots.size(); ++slot) day.slots[slot] = ReadSlot(slots[slot]);
    Day.push_back(day);
  }
  // The build divides the day of the year by this size, and needs a row for each remainder from 0
  // to 6.
  if (Day.size() != 7) throw SceneError("the daily quests' table does not hold seven days");
  const std::vector<Ref<DailyQuestView>> rows = Field("dailyQuestViews");
  for (const Ref<DailyQuestView>& row : rows) {
    // The build dereferences the rows without a check, so an empty reference has to end here.
    if (!row.get()) throw SceneError("a row of the daily quests carries no DailyQuestView");
    DailyQuestViews.push_back(row.get());
  }
  if (DailyQuestViews.size() != kQuestSlots) throw SceneError("the daily quests do not have four rows");
  const std::vector<Ref<WeeklyRewardView>> milestones = Field("weeklyRewardViews");
  for (const Ref<WeeklyRewardView>& milestone : milestones) {
    if (!milestone.get()) throw SceneError("a box of the week's track carries no WeeklyRewardView");
    WeeklyRewardViews.push_back(milestone.get());
  }
}

REGISTER_VIEW(WeeklyProgressService);

WeeklyClaimsFeature::WeeklyClaimsFeature(Contexts& contexts) : Feature("WeeklyClaimsFeature") {
  // Each click system stands right before the system that pays, so a tap is turned into a claim
  // and paid in the same pass, while its click mark is still on.
  Add<CreateClaimReward_DailyQuestWhenClickOnClaimRewardSystem>(contexts);
  Add<ClaimReward_DailyQuestSystem>(contexts);
  Add<CreateClaimReward_WeeklyRewardWhenClickOnClaimRewardSystem>(contexts);
  Add<ClaimReward_WeeklyRewardSystem>(contexts);
}

WeeklyProgressFeature::WeeklyProgressFeature(Contexts& contexts) : Feature("WeeklyProgressFeature") {
  // The order is the path of the data: the day is loaded before the build reads it, counts come
  // before the tests for rewards, and the field saves before the one that sends the record.
  Add<LoadWeeklyProgressDataSystem>(contexts, loaded_);
  Add<LoadWeeklyProgressWeeklyProgressDataSystem>(contexts, loaded_);
  Add<UpdateQuestProgressWhenWinnerSystem>(contexts);
  Add<UpdateQuestProgressWhenTurnSystem>(contexts);
  Add<UpdateQuestProgressWhenFirstBloodSystem>(contexts);
  Add<CreateRewardAvailableWhenQuestProgressSystem>(contexts);
  Add<CreateRewardAvailableWhenWeeklyProgressSystem>(contexts);
  Add<SaveQuestProgressSystem>(contexts);
  Add<SaveWeeklyProgressSystem>(contexts);
  Add<SaveWeeklyProgressWhenClaimRewardSystem>(contexts);
  Add<SaveWeeklyProgressDataSystem>(contexts);
}

}  // namespace dicehaven
