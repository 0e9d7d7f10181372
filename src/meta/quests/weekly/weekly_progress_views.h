#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

// The weekly panel: the week's bar, the days and the time left, the four quest rows with their claim and video
// buttons, and the boxes of the track. The rows and the boxes are given their entities as the day is built; they
// change nothing but through the claim flag, the panel's flag and the progress a video adds.
namespace dicehaven {

// The panel, and the menu's button that opens it while the week runs. It opens by itself once a day.
class WeeklyProgressView final : public Service<WeeklyProgressView>,
                                 public IAnyWeeklyProgressListener,
                                 public IAnyDecreasingTimerCoreListener,
                                 public IAnyMiniFestivalEventListener {
 public:
  // The menu's button.
  void ClickOnOpenWeeklyprogress();
  // As the panel opens and closes.
  void SetOnPanel(bool isOnPanel);
  // Sends the week's points flying from `fromWhere` to the bar, by the clip "Weekly_Quest_XP".
  void ShowFloatingXpEffects(const Node& fromWhere);
  // The clip's flight: each point in turn, a tenth of a second apart.
  void showFloatingXpEffectsEnumerator();

  bool onPanel = false;
  // Where the coins of a claim set off for their counter.
  const Node coinsTransform = Field("coinsTransform");

 private:
  void Create() override;
  void Start() override;
  void OnAnyWeeklyProgress(CoreEntity& entity, int value) override;
  void OnAnyDecreasingTimerCore(CoreEntity& entity, float value) override;
  void OnAnyMiniFestivalEvent(CoreEntity& entity, MiniFestival value) override;
  void OpenOnceADay();
  Routine FlyPoints();

  const Gauge Slider = Field("slider");
  const Text WeeklyProgressText = Field("weeklyProgressText");
  const Panel WeeklyProgressUiPopup = Field("weeklyProgressUiPopup");
  const Node WeeklyProgressButton = Field("weeklyProgressButton");
  const Text RemaingTimeText = Field("remainingTimeText");
  const Text RemaingDayLanguage = Field("remainingDays");
  const std::vector<Node> FloatingExpEffects = Field("floatingExpEffects");
  const Node FloatingExpsParent = Field("floatingExpsParent");
  const Animator FloatingExpsAnimator = Field("floatingExpsAnimator");
  const Node FloatingExpsDest = Field("floatingExpsDest");
  const Rgba TimeColour = Field("timeColour");
};

// One quest row: its title, count and bar, what it pays, and whether it counts, waits to be claimed or is done.
class DailyQuestView final : public View,
                             public IDailyQuestListener,
                             public IQuestProgressListener,
                             public IQuestTypeListener,
                             public IRewardAmountListener,
                             public IRewardTypeListener,
                             public IXpAmountListener,
                             public IRewardAvailableListener,
                             public IRewardClaimedListener,
                             public IAnyPlusAccountListener {
 public:
  void ClickOnClaimReward();
  // A rewarded video adds `IncreaseQuestProgress` to the quest; with no video in the cache it comes at once.
  void OnVideoClicked();

  CoreEntityRef LinkEntity;
  int IncreaseQuestProgress = 1;
  // Where the points of its claim take off.
  const Node& FloatingXpPlace() const { return XpPlace; }
  // Where the coins of its claim burst from.
  const Node& CoinPlace() const { return CoinIcon; }

 private:
  void Create() override;
  void Start() override { Core().Listen(*this); }
  void OnDailyQuest(CoreEntity& entity, int id) override;
  void OnQuestProgress(CoreEntity& entity, int value) override;
  void OnQuestType(CoreEntity& entity, MyDailyQuestType type) override;
  void OnRewardAmount(CoreEntity& entity, int value) override;
  void OnRewardType(CoreEntity& entity, MyDailyRewardType type) override;
  void OnXpAmount(CoreEntity& entity, int value) override;
  void OnRewardAvailable(CoreEntity& entity) override;
  void OnRewardClaimed(CoreEntity& entity) override;
  void OnAnyPlusAccount(CoreEntity&) override { ShowClaim(); }
  // A due reward shows its claim; a Plus quest shows a player without Plus the way to Plus instead, as its claim
  // would not pay.
  void ShowClaim() const;

  const Text QuestTypeText = Field("title");
  const Image QuestIcon = Field("questIcon");
  const Text QuestProgressText = Field("progressText");
  const Gauge SliderImage = Field("progressBar");
  const Text RewardAmountText = Field("rewardAmount");
  const Node CoinIcon = Field("coinIcon");
  const Node TicketIcon = Field("ticketIcon");
  const Text XpAmountText = Field("xpAmount");
  const Node UnAvailable = Field("unavailable");
  const Node Available = Field("available");
  const Node PlusWay = Field("plusWay");
  const Node Claimed = Field("claimed");
  const Node RewardBorderImage = Field("border");
  const Node VideoButton = Field("videoButton");
  const Text VideoText = Field("videoText");
  const Node XpPlace = Field("xpPlace");
};

// One box of the track: closed, ready to open, or opened.
class WeeklyRewardView final : public View,
                               public IWeeklyRewardListener,
                               public IRewardAvailableListener,
                               public IRewardClaimedListener,
                               public IAnyOnWeelyProgressPanelListener {
 public:
  void ClickOnClaimReward();

  // 1 to 7: reached at a hundred points each.
  const int id = Field("milestone");
  CoreEntityRef LinkEntity;

 private:
  void Create() override;
  void OnWeeklyReward(CoreEntity& entity, int value) override;
  void OnRewardAvailable(CoreEntity& entity) override;
  void OnRewardClaimed(CoreEntity& entity) override;
  void OnAnyOnWeelyProgressPanel(CoreEntity& entity) override;
  void Poof() const;

  const Node Ready = Field("ready");
  const Node ClosedBox = Field("closedBox");
  const Node Opened = Field("opened");
  const Particles Burst = Field("poof");
};

}  // namespace dicehaven
