#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/pass_quests/pass_quest_catalogue.h"

namespace dicehaven {

// The battle pass's quests as the player sees them: one row per quest of the day in the quest list of the battle
// pass's panel, and the button that buys a new set for tickets.
//
//   BPservice2025::instance->GenerateThreeNewQuests();
class BPservice2025 final : public Service<BPservice2025> {
 public:
  // The season's record on this device (meta/quests/battle_pass/bp_service_2025.cpp). Records of other seasons and
  // years stay as they are.
  //
  // "BP_" + season + "_" + year, such as "BP_Fall_2025"; empty without a battle pass of Fall, Christmas, Spring or
  // Summer. The year is the game clock's when the pass was made: a Christmas played past midnight into January keeps
  // its December record.
  static std::string GetCurrentYearBpPrefsKey();
  static std::string GetSampleSavedString() { return std::string(BattlePassRecord::kDefault); }
  // The record under the key, or the default one.
  static BattlePassRecord CurrentRecord();
  // Does nothing without a key.
  static void Store(const BattlePassRecord& record);
  // Applies the stored record to the rewards: each is claimable, claimed or not reached yet, and one of an item the
  // player owns already stands in for it with boxes or tickets. Without a stored record, nothing.
  static void LoadCurrentYearRewardProgress();
  // The year of the key, fixed as the pass is made.
  static void FixSeasonYear(int year);
  static std::optional<int> SeasonYear();
  // The records of the pass before this one, which nothing reads any more.
  static void DeleteOlderRecords();

  // What a new set costs.
  static constexpr int kNewQuestsPrice = 50;

  // The list the day's quests are drawn from.
  const std::vector<BPQBluePrint>& QuestsBluePrints() const { return PassQuestBluePrints(); }

  // Sets the current quests aside and draws a new set; their rows come at once, the old ones go in the next frame.
  void GenerateThreeNewQuests();
  // Makes the set of a stored record, or draws anew when the record cannot be used.
  void ReloadTodayQuests(const std::string& text);
  // Makes the row of a new quest under the list, and lets it hear its quest.
  void _addListenerToQuestEntity(CoreEntity& quest);
  // A developer's step for the first quest that is not complete.
  void Test_IncreaseRandomQuestProgress();

  // Spends the tickets of a new set through the shop and draws it once they are spent. The shop tells the player
  // what went wrong otherwise, and the quests stay as they are.
  void OnResetQuestsClicked();

 private:
  void Create() override;
  void Start() override;

  const Node QuestsGrid = Field("questsGrid");
  const Prefab quest_row_ = Field("questRow");
  const Text price_ = Field("price");
};

// One quest's row: its words in the player's language, the points it pays, its count against its cap, and once
// complete a mark, dimmed and without its stars. It only listens to its quest.
class QuestView2025 final : public View,
                            public IBattlePassQuestNewVersionListener,
                            public IBattlePassQuestNewVersionRemovedListener,
                            public IQuestBluePrintListener,
                            public IBpqCapProgressListener,
                            public IBpqCurrentProgressListener,
                            public IBpqCompletedListener,
                            public ICoreDestroyedListener {
 public:
  // The row's opacity once its quest is complete.
  static constexpr float kCompletedOpacity = 0.85f;

  CoreEntityRef LinkedEntity;
  // The last cap its quest gave; 0 until one comes.
  int cap = 0;

 private:
  void OnBattlePassQuestNewVersion(CoreEntity& quest) override;
  void OnBattlePassQuestNewVersionRemoved(CoreEntity&) override {}
  void OnQuestBluePrint(CoreEntity& quest, const BPQBluePrint* blueprint) override;
  void OnBpqCapProgress(CoreEntity& quest, int value) override;
  void OnBpqCurrentProgress(CoreEntity& quest, int value) override;
  void OnBpqCompleted(CoreEntity& quest) override;
  void OnCoreDestroyed(CoreEntity& quest) override;
  void ShowCount(int count) const;

  const Text DescriptionLanguageChangerMono = Field("description");
  const Text ProgressText = Field("progressText");
  const Gauge progress_bar_ = Field("progressBar");
  const Text RewardText = Field("rewardText");
  const Node completed_mark_ = Field("completedMark");
  const Node stars_ = Field("stars");
};

}  // namespace dicehaven
