#pragma once

#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

class Bartender;

// The daily reward's button on the main menu, its countdown, and the pop-up that the button opens while no reward is
// due: the day's credit videos and the mascot. The feature's systems tell it how the button should look.
class DailyRewardView final : public Service<DailyRewardView>,
                              public IAnyDailyRewardListener,
                              public IAnyCurrentValueOfDailyRewardListener,
                              public IAnyDecreasingTimerCoreListener,
                              public IAnyWhatIsPlayerDoingListener {
 public:
  // The button's looks while the backend is asked, while the countdown runs, and once the reward is due.
  void ShowLoading() const { menu_button_animator_.Play("NewDailyReward_Loading"); }
  void ShowCooldown() const { menu_button_animator_.SetTrigger("Cooldown"); }
  void ShowActivated() const { menu_button_animator_.Play("NewDailyReward_Activate"); }

  // Takes the reward: records the moment on the backend, and pays once that is done. One take at a time.
  void CollectDailyReward();

  // The waiting period.
  const int DailyRewardAvailableTimeH = Field("availableHours");

 private:
  void Create() override;
  void Start() override;

  void OnAnyDailyReward(CoreEntity&) override;
  void OnAnyCurrentValueOfDailyReward(CoreEntity&, int value) override;
  void OnAnyWhatIsPlayerDoing(CoreEntity&, GamePagesToBrows) override { ShowParticleIfDue(); }
  void OnAnyDecreasingTimerCore(CoreEntity& entity, float seconds) override;

  void OnNewDailyRewardClicked();
  void OnDailyRewardClicked();
  void OnEnterNode();

  void ShowParticleIfDue() const;
  // The pictures of 0 to 9, in the figures of the language of the moment.
  std::vector<Sprite> TimeSprites() const { return Field("timeSprites"); }
  void OnCollected();
  void OnCollectionFailed();

  const Animator menu_button_animator_ = Field("menuButtonAnimator");
  const Node reward_available_menu_sign_ = Field("rewardAvailableMenuSign");
  const Node video_menu_sign_ = Field("videoMenuSign");
  const Handle reward_value_text_ = Field("rewardValueText");
  const Particles daily_reward_particle_ = Field("dailyRewardParticle");
  const Node menu_button_ = Field("menuButton");
  const Node video_reward_panel_ = Field("videoRewardPanel");
  const Node english_video_page_ = Field("englishVideoPage");
  const Panel boosted_popup_ = Field("boostedPopup");
  const Ref<Bartender> bartender_ = Field("bartender");
  // H1, H2, M1, M2, S1, S2.
  const std::vector<Image> digits_ = Field("digits");
  bool got_ip_once_ = false;
  bool collecting_ = false;
};

// One offer of the day's credit videos: how many are left, what the next pays, and its button.
class DailyCreditVideoView final : public View,
                                   public IAnyDailyCreditVideoListener,
                                   public IAnyCurrentValueOfDailyCreditVideoListener {
 private:
  void Start() override { Core().Listen(*this); }
  void OnAnyDailyCreditVideo(CoreEntity&, int remaining_chances) override;
  void OnAnyCurrentValueOfDailyCreditVideo(CoreEntity&, int value) override;

  const Button video_button_ = Field("videoButton");
  const Handle remaining_chances_text_ = Field("remainingChancesText");
  const Handle credit_text_ = Field("creditText");
};

// The daily reward in the dialog for a player short of coins: its button takes a reward that is due and counts down to
// one that is not. Either way a tap closes the dialog.
class NotEnoughCoinsView final : public View, public IAnyReceivedDailyRewardListener {
 private:
  // As the dialog's `phase` numbers them. The countdown of a reward taken now starts at the next entry to the menu.
  enum class Phase { Unknown, CountingDown, Due, Taken };

  void Create() override;
  void Start() override { Core().Listen(*this); }
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  void OnAnyReceivedDailyReward(CoreEntity&) override { taken_ = true; }
  void Refresh();
  Phase Follow();
  void OnDailyRewardButtonClicked();

  const Panel dialog_ = Field("dialog");
  std::string countdown_;
  bool taken_ = false;
};

// The note that says when the reward comes back, shown for a few seconds at a tap on the reward.
class FreeCoinView final : public View {
 private:
  void Create() override { Expose("OnDailyRewardNoticeClicked", &FreeCoinView::OnDailyRewardClicked); }
  void OnDailyRewardClicked();
  Routine ShowNotice();

  const Node notice_ = Field("dailyRewardNoticeCanvasGroup");
  RoutineHandle showing_;
};

// What the reward's clips call as they play: their sounds.
class DailyRewardAudioMono final : public View {
 private:
  void Create() override;
};

}  // namespace dicehaven
