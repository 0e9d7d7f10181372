#pragma once

#include <array>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "values/quest_types.h"

// The four daily quests and the week's track of 700 points with its seven boxes, for the weeks outside the mini
// festivals. A claimed quest pays coins or tickets and adds its points to the week; every hundred points open a box.
// The week is kept in the user data "WeeklyProgressData", and on the device until the account has taken it.
namespace dicehaven {

// Loads the week once per run, once the user data and the server's time are in and the calendar says the week runs;
// builds the day's quests, counts the player's online matches on tables against strangers, pays the claims and saves.
// Nothing rolls over while the game runs: a day's quests last until the next start.
class WeeklyProgressFeature final : public Feature {
 public:
  explicit WeeklyProgressFeature(Contexts& contexts);

  // The day on which the run loaded the week, whose quests it builds.
  struct LoadedDay {
    int day = 0;
  };

 private:
  LoadedDay loaded_;
};

// The claims of the quests and the boxes. A claim pays and records itself in one frame, so that a game that ends in
// between has done both or neither: this runs before the features that keep the coins, tickets and boxes, which store
// them in the frame they are paid, and the week's own feature stores the record after them.
class WeeklyClaimsFeature final : public Feature {
 public:
  explicit WeeklyClaimsFeature(Contexts& contexts);
};

// One quest slot of a day: what it counts, how far, and what it pays.
struct DailyQuestSlot {
  MyDailyQuestType questType = MyDailyQuestType::Login;
  int questAmount = 1;
  MyDailyRewardType rewardType = MyDailyRewardType::credit;
  int rewardAmount = 0;
  // Points of the week.
  int xpAmount = 0;
};

// The quests of one day of the week, slots 0 to 3. Slot 0 is claimed by Plus members only.
inline constexpr int kPlusSlot = 0;
// Whether the player may claim the quest's reward: it is due, and the quest is not the Plus slot's or the player has
// Plus.
inline bool NeedsPlusToClaim(const CoreEntity& quest, const CoreContext& core) {
  return quest.dailyQuest().Id == kPlusSlot && !core.isPlusAccount();
}
inline bool IsClaimable(const CoreEntity& quest, const CoreContext& core) {
  return quest.isRewardAvailable() && !NeedsPlusToClaim(quest, core);
}
struct DailyQuestClass {
  std::array<DailyQuestSlot, 4> slots;
};

class DailyQuestView;
class WeeklyRewardView;

// The scene's table of quests, by the day number modulo 7, and the views that the built entities are shown by.
class WeeklyProgressService final : public Service<WeeklyProgressService> {
 public:
  // Row i shows the quest of slot i.
  std::vector<DailyQuestView*> DailyQuestViews;
  // The milestones, in the order of the track, each with its id.
  std::vector<WeeklyRewardView*> WeeklyRewardViews;
  std::vector<DailyQuestClass> Day;

 private:
  void Create() override;
};

}  // namespace dicehaven
