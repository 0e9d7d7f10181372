#pragma once

#include <array>
#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "values/economy_types.h"

// The day's rewarded-video slots: five in a row, each paying coins, tickets or boxes for one clip, opened one after
// another. What a slot pays comes from a table of days; how many were watched today is kept on the device.
namespace dicehaven {

// Makes the slots after each login, counts today's videos and keeps the slots' states.
class DailyVideoFeature final : public Feature {
 public:
  explicit DailyVideoFeature(Contexts& contexts);
};

struct DailyVideoReward {
  DailyVideoRewardType type = DailyVideoRewardType::credit;
  int amount = 0;
};

// One row of the table: what slots 0 to 4 pay on that day.
struct DailyVideoclass {
  std::array<DailyVideoReward, 5> rewards;
};

class DailyVideoView;

// The slots' pop-up and their table.
class DailyVideoService final : public Service<DailyVideoService>, public IAnyShowDailyVideoPanelListener {
 public:
  // Opens the pop-up for `event_name`, the place that asks for it, which the analytics hear of.
  static void ShowDailyVideoFromPanel(const std::string& event_name);
  // The menu's button: opens the pop-up as the player's own choice.
  void TestDailyVideoPopupOpener();
  void OnExitDailyVideoPopup() { panelOpenedAutomatically = false; }

  // Each slot's view enters itself as it is created.
  void Enter(DailyVideoView& view) { DailyVideoViews.push_back(&view); }
  const DailyVideoReward& RewardOf(int day, int slot) const;

  std::vector<DailyVideoView*> DailyVideoViews;
  // From these amounts on, a slot shows the picture of plenty.
  const int HighCredit = Field("highCredit");
  const int HighTicket = Field("highTicket");
  std::vector<DailyVideoclass> Day;
  bool panelOpenedAutomatically = false;
  std::string panelOpenedAutomaticallyFromWhere;

 private:
  void Create() override;
  void Start() override { Core().Listen(*this); }
  void OnAnyShowDailyVideoPanel(CoreEntity& request) override;

  const Panel DailyVideoPopup = Field("dailyVideoPopup");
};

// One slot of the pop-up: its reward, and whether it is locked, ready to watch or taken.
class DailyVideoView final : public View, public IDailyVideoListener, public IDailyVideoStateListener {
 public:
  void ClickOnWatchVideo();

  // The slot's place in the row, from 0.
  const int _progressValue = Field("progressValue");
  CoreEntityRef LinkedEntity;
  // The row of the table that the slot shows; -1 until it has one.
  int RewardDay = -1;

 private:
  void Create() override;
  void OnDailyVideo(CoreEntity& slot, int id) override;
  void OnDailyVideoState(CoreEntity& slot, DailyVideoState state) override;

  void ShowPicture() const;
  // What a watched clip pays: the reward as it stood at the tap.
  void Pay(DailyVideoReward reward) const;

  DailyVideoReward reward_;
  const Node lock_ = Field("lock");
  const Node claimed_ = Field("claimed");
  const Button watch_ = Field("watch");
  const Node amount_ = Field("amount");
  const Image credit_image_ = Field("creditImage");
  const Image high_credit_image_ = Field("highCreditImage");
  const Image ticket_image_ = Field("ticketImage");
  const Image high_ticket_image_ = Field("highTicketImage");
  const Image normal_box_image_ = Field("normalBoxImage");
  const Image legendary_box_image_ = Field("legendaryBoxImage");
};

}  // namespace dicehaven
