#pragma once

#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "meta/quests/pass_quests/pass_quest_catalogue.h"

namespace dicehaven {

// The battle pass's quests as the player sees them: one row per quest of the day in the quest list of the battle
// pass's panel, and the button that buys a new set for tickets.
//
//   PassQuestsService::instance->GenerateThreeNewQuests();
class PassQuestsService final : public Service<PassQuestsService> {
 public:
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
