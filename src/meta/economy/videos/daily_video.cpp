/*
 * Runs the daily videos, a row of slots unlocked one after another, each paying a reward once its
 * ad has been watched. A login creates one entity for each slot view and loads how many videos
 * were watched today; that count alone decides every slot's state. A tap on the ready slot asks
 * for an ad, whose callback pays the reward and raises `DailyVideoShown`. A system then raises and
 * stores the count, and the slots are worked out anew from it.
 */
#include "meta/economy/videos/daily_video.h"

#include <algorithm>

#include "app/analytics/analytics_service.h"
#include "app/prefs_keys.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/number_text.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "meta/counted_words.h"
#include "meta/economy/currency_flights.h"
#include "meta/quests/battle_pass_service.h"
#include "meta/shop/shop_product_texts.h"

namespace dicehaven {
namespace {

// Slot ids run from 0 to 4. `CreditView` in purse_views.cpp has its own `kLastSlot` of 4 to tell
// whether a video is left, so a change here must be made there as well.
constexpr int kSlots = 5;

// Serves two ends: it tells whether the stored count belongs to today, and it picks the row of
// rewards.
int Today() { return QnDateTime::Now().DayOfYear(); }

class CreateDailyVideoWhenPlayfabAuthenticateSystem final : public CoreReactiveSystem {
 public:
  explicit CreateDailyVideoWhenPlayfabAuthenticateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendAuthenticate(); }
  // Once a run: a later login finds the slots made, and a second set would only say the same.
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (core.GetGroup(CoreMatcher::DailyVideo).Count() > 0) return;
    for (DailyVideoView* view : DailyVideoService::instance->DailyVideoViews) {
      CoreEntity& slot = core.CreateEntity();
      // The view listens before the component is added, so that it hears `OnDailyVideo` for its
      // own slot.
      slot.Listen(*view);
      slot.AddDailyVideo(view->_progressValue);
    }
  }
};

// Only the day of the year is compared: the same day a year later counts the videos of then.
class LoadNumberOfDailyVideoClaimedSystem final : public CoreReactiveSystem {
 public:
  explicit LoadNumberOfDailyVideoClaimedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendAuthenticate(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // A count from another day is read as 0 but not erased. With 3 stored yesterday, today starts
    // at 0, and the first video watched overwrites the setting with 1 and the day with today's.
    const bool today = Prefs::GetInt(PrefsKeys::LastDayDailyVideoShownKey()) == Today();
    core.ReplaceNumberOfDailyVideoClaimed(today ? Prefs::GetInt(PrefsKeys::NumberOfDailyVideoClaimedKey()) : 0);
  }
};

// However many were raised in a frame, one video was watched.
class SaveDailyVideoWhenDailyVideoShownSystem final : public CoreReactiveSystem {
 public:
  explicit SaveDailyVideoWhenDailyVideoShownSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DailyVideoShown)) {}

 private:
  bool Filter(const CoreEntity& shown) const override {
    // The count exists only after a login has loaded it, and the batch below reads it without
    // asking.
    return shown.isDailyVideoShown() && core.hasNumberOfDailyVideoClaimed();
  }
  void ExecuteBatch(Batch<CoreEntity> shown) override {
    for (CoreEntity& flag : shown) flag.Destroy();
    const int count = core.numberOfDailyVideoClaimed().value + 1;
    core.ReplaceNumberOfDailyVideoClaimed(count);
    // Count and day are written as a pair, since the loader believes the count only beside a
    // matching day.
    Prefs::SetInt(PrefsKeys::NumberOfDailyVideoClaimedKey(), count);
    Prefs::SetInt(PrefsKeys::LastDayDailyVideoShownKey(), Today());
  }
};

// The count of watched videos is also the index of the next slot. With 2 watched, slots 0 and 1
// are claimed, 2 is ready, 3 and 4 are locked; with 5 watched, all are claimed.
constexpr DailyVideoState StateOfSlot(int slot, int watched) {
  return slot == watched  ? DailyVideoState::ReadyToSeeVideo
         : slot > watched ? DailyVideoState::Lock
                          : DailyVideoState::Claimed;
}

class UpdateDailyVideoTypeWhenNumberOfDailyVideoClaimedSystem final : public CoreReactiveSystem {
 public:
  explicit UpdateDailyVideoTypeWhenNumberOfDailyVideoClaimedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NumberOfDailyVideoClaimed)) {}

 private:
  bool Filter(const CoreEntity& count) const override { return count.hasNumberOfDailyVideoClaimed(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const int watched = core.numberOfDailyVideoClaimed().value;
    // Every slot is worked out from the count, not moved on by one, so a count that was loaded or
    // set back to 0 comes out right too.
    for (CoreEntity& slot : core.GetGroup(CoreMatcher::DailyVideo)) {
      slot.ReplaceDailyVideoState(StateOfSlot(slot.dailyVideo().id, watched));
    }
  }
};

// A row of the scene's table: five records of a `reward`, the name of a DailyVideoRewardType, and an `amount`.
DailyVideoclass ReadDay(const SceneValue& row) {
  DailyVideoclass day;
  const auto slots = row.As<std::vector<SceneValue>>();
  // A short row leaves its remaining rewards at their defaults, and records beyond the last slot
  // are ignored.
  for (size_t slot = 0; slot < day.rewards.size() && slot < slots.size(); ++slot) {
    const std::string type = slots[slot]["reward"].As<std::string>();
    const auto parsed = ParseEnum<DailyVideoRewardType>(type);
    // A misspelt type stops the loading of the scene's table here and does not turn into some
    // other reward.
    if (!parsed) throw SceneError("a daily video's reward has an unknown type: " + type);
    day.rewards[slot] = {*parsed, slots[slot]["amount"].As<int>()};
  }
  return day;
}

}  // namespace

DailyVideoFeature::DailyVideoFeature(Contexts& contexts) : Feature("DailyVideoFeature") {
  // Slots are made and the count is loaded or raised before the last system, which sets the states
  // and needs both.
  Add<CreateDailyVideoWhenPlayfabAuthenticateSystem>(contexts);
  Add<LoadNumberOfDailyVideoClaimedSystem>(contexts);
  Add<SaveDailyVideoWhenDailyVideoShownSystem>(contexts);
  Add<UpdateDailyVideoTypeWhenNumberOfDailyVideoClaimedSystem>(contexts);
}

REGISTER_VIEW(DailyVideoService);
REGISTER_VIEW(DailyVideoView);

// Opens nothing itself: the request carries the flag and the event name on one entity, and
// `OnAnyShowDailyVideoPanel` does the rest.
void DailyVideoService::ShowDailyVideoFromPanel(const std::string& event_name) {
  CoreEntity& request = Core().CreateEntity();
  request.isShowDailyVideoPanel(true);
  request.AddDorrikAnalyticLogEvent(event_name);
}

// Shows the popup without a request, so it neither marks it as opened automatically nor sends an
// event.
void DailyVideoService::TestDailyVideoPopupOpener() { DailyVideoPopup.Show(); }

// `at` throws for a day or slot out of range. A negative index becomes a huge one in the cast and
// is caught as well.
const DailyVideoReward& DailyVideoService::RewardOf(int day, int slot) const {
  return Day.at(static_cast<size_t>(day)).rewards.at(static_cast<size_t>(slot));
}

void DailyVideoService::Create() {
  const std::vector<SceneValue> table = Field("day");
  for (const SceneValue& row : table) Day.push_back(ReadDay(row));
  // `OnDailyVideo` takes the day modulo the number of rows, and a remainder by zero is undefined.
  if (Day.empty()) throw SceneError("the daily videos' table of days is empty");
  Expose("TestDailyVideoPopupOpener", &DailyVideoService::TestDailyVideoPopupOpener);
  Expose("OnExitDailyVideoPopup", &DailyVideoService::OnExitDailyVideoPopup);
}

// Remembers where the panel was opened from, so that a later tap can be reported against it:
// "NotEnoughCredit" gives "VO_NotEnoughCredit" now and "VO_Clicked_NotEnoughCredit" at the tap.
void DailyVideoService::OnAnyShowDailyVideoPanel(CoreEntity& request) {
  panelOpenedAutomatically = true;
  DailyVideoPopup.Show();
  panelOpenedAutomaticallyFromWhere =
      request.hasDorrikAnalyticLogEvent() ? request.dorrikAnalyticLogEvent().EventToSend : "";
  AnalyticsService::SendCustomEvent("VO_" + panelOpenedAutomaticallyFromWhere);
}

// Uses the service's `instance` at once, so the service must exist before any slot view is
// created.
void DailyVideoView::Create() {
  DailyVideoService::instance->Enter(*this);
  Expose("ClickOnWatchVideo", &DailyVideoView::ClickOnWatchVideo);
}

void DailyVideoView::OnDailyVideo(CoreEntity& slot, int id) {
  const DailyVideoService& service = *DailyVideoService::instance;
  // The rows repeat in turn: with 7 rows, day 100 takes row 2, as 100 = 14 * 7 + 2. The row is
  // chosen when the slot is announced and stays until it is announced again.
  RewardDay = Today() % static_cast<int>(service.Day.size());
  // An id outside the slots would make `RewardOf` throw; here it leaves the reward as it was.
  if (id >= 0 && id < kSlots) reward_ = service.RewardOf(RewardDay, id);
  LinkedEntity = slot;
  LanguageService::SetAllLanguagesString(amount_, Grouped(reward_.amount));
  ShowPicture();
}

void DailyVideoView::ShowPicture() const {
  const DailyVideoService& service = *DailyVideoService::instance;
  // An amount equal to the threshold already counts as high. Boxes are measured against the ticket
  // threshold too, but their pictures do not look at the result.
  const bool high = reward_.type == DailyVideoRewardType::credit ? reward_.amount >= service.HighCredit
                                                                 : reward_.amount >= service.HighTicket;
  const auto shows = [&](DailyVideoRewardType type, bool is_high) { return reward_.type == type && high == is_high; };
  credit_image_.SetActive(shows(DailyVideoRewardType::credit, false));
  high_credit_image_.SetActive(shows(DailyVideoRewardType::credit, true));
  ticket_image_.SetActive(shows(DailyVideoRewardType::ticket, false));
  high_ticket_image_.SetActive(shows(DailyVideoRewardType::ticket, true));
  normal_box_image_.SetActive(reward_.type == DailyVideoRewardType::box);
  legendary_box_image_.SetActive(reward_.type == DailyVideoRewardType::LegendaryBox);
}

void DailyVideoView::OnDailyVideoState(CoreEntity&, DailyVideoState state) {
  lock_.SetActive(state == DailyVideoState::Lock);
  // A locked slot keeps its watch button in view, only without response; a claimed one loses it.
  watch_.SetActive(state != DailyVideoState::Claimed);
  claimed_.SetActive(state == DailyVideoState::Claimed);
  watch_.SetInteractable(state == DailyVideoState::ReadyToSeeVideo);
}

void DailyVideoView::ClickOnWatchVideo() {
  // A tap may come before the slot is linked or before the count has given it a state, and both
  // are ignored like a tap on a locked slot.
  if (!LinkedEntity || !LinkedEntity->hasDailyVideoState() ||
      LinkedEntity->dailyVideoState().value != DailyVideoState::ReadyToSeeVideo) {
    return;
  }
  const DailyVideoService& service = *DailyVideoService::instance;
  // The ad layer plays one clip at a time, and drops a request made while one is on its way.
  Core().CreateEntity().ReplaceShowAd(AdTypes::Rewarded, [this, reward = reward_] { Pay(reward); });
  if (service.panelOpenedAutomatically) {
    AnalyticsService::SendCustomEvent("VO_Clicked_" + service.panelOpenedAutomaticallyFromWhere);
  }
}

// Pays the reward copied at the tap, so a slot announced anew while the ad plays does not change
// what is paid.
void DailyVideoView::Pay(DailyVideoReward reward) const {
  CoreContext& core = Core();
  core.CreateEntity().isDailyVideoShown(true);
  const BattlePassService& art = *BattlePassService::instance;
  Sprite picture;
  LocalizedText what;
  switch (reward.type) {
    case DailyVideoRewardType::credit:
      CreditCoinsParent::instance->ShowCoins(node());
      // Credit is raised by a request that another system carries out, while tickets and boxes are
      // replaced on the context right here.
      core.CreateEntity().AddIncreaseCredit(reward.amount);
      picture = art.BpReward_Credit;
      what = counted_words::kCoins.For(reward.amount);
      break;
    case DailyVideoRewardType::ticket:
      CreditCoinsParent::instance->ShowTicketCoins();
      // The replacement also gets the new count stored and, where its filter allows, uploaded by
      // the ticket systems.
      core.ReplaceTicket(core.ticket().Value + reward.amount);
      picture = art.BpReward_Ticket;
      what = shop_product_texts::kTickets.For(reward.amount);
      break;
    case DailyVideoRewardType::box:
    case DailyVideoRewardType::LegendaryBox: {
      const bool legendary = reward.type == DailyVideoRewardType::LegendaryBox;
      const auto& boxes = core.numberOfOwnedLootBoxes();
      // Both counts must be given, as the component is replaced whole: with 2 normal and 1
      // legendary, a reward of one normal box makes 3 and 1. The replacement also has them stored.
      core.ReplaceNumberOfOwnedLootBoxes(boxes.Value_Normal + (legendary ? 0 : reward.amount),
                                         boxes.Value_Legendary + (legendary ? reward.amount : 0));
      picture = legendary ? art.BpReward_LegendaryLootBox : art.BpReward_NormalLootBox;
      what = (legendary ? shop_product_texts::kLegendaryBoxes : shop_product_texts::kBoxes).For(reward.amount);
      break;
    }
  }
  BattlePassService::instance->ShowRewardClaimedAnimation(picture, false, {}, false, {}, false, what);
  // The flag raised above is only counted when its system runs, so this is the number before the
  // present video: the day's first one on row 2 is reported as "DailyVideo_H_2_0".
  const int count = core.hasNumberOfDailyVideoClaimed() ? core.numberOfDailyVideoClaimed().value : 0;
  AnalyticsService::SendCustomEvent("DailyVideo_H");
  AnalyticsService::SendCustomEvent("DailyVideo_H_" + std::to_string(RewardDay) + "_" + std::to_string(count));
}

}  // namespace dicehaven
