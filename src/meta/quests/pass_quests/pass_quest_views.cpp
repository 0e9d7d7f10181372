/*
 * Shows the battle pass's quests as rows and hands the player's requests to the functions of
 * `pass_quests`, which hold the rules. The service makes a row from the prefab for each quest
 * entity it is given and registers the row as that entity's listener; from then on the row changes
 * only through the entity's events. It keeps the cap when it comes and draws when the count comes,
 * so the cap has to be set first. A bought set is drawn from the shop's callback, not from the tap
 * itself.
 */
#include "meta/quests/pass_quests/pass_quest_views.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/number_text.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {

// The service.

void PassQuestsService::Create() {
  Expose("OnResetQuestsClicked", &PassQuestsService::OnResetQuestsClicked);
  Expose("Test_IncreaseRandomQuestProgress", &PassQuestsService::Test_IncreaseRandomQuestProgress);
}

void PassQuestsService::Start() { LanguageService::SetAllLanguagesString(price_, std::to_string(kNewQuestsPrice)); }

void PassQuestsService::GenerateThreeNewQuests() { pass_quests::GenerateThreeNewQuests(Core()); }

void PassQuestsService::ReloadTodayQuests(const std::string& text) {
  // Being parsed is not enough: the reload dereferences each blueprint it looks up without a
  // check, so `IsUsable` must pass as well.
  const std::optional<PassQuestRecord> record = PassQuestRecord::Parse(text);
  if (!record || !pass_quests::IsUsable(*record)) {
    Log::Warning("The battle pass's quests \"{:.200}\" cannot be read; new ones are drawn", text);
    return GenerateThreeNewQuests();
  }
  pass_quests::ReloadTodayQuests(Core(), *record);
}

void PassQuestsService::_addListenerToQuestEntity(CoreEntity& quest) {
  const int id =
      quest.hasQuestBluePrint() && quest.questBluePrint().BluePrint ? quest.questBluePrint().BluePrint->Id : -1;
  quest.Listen(*quest_row_.Instantiate(QuestsGrid, {{"questId", id}}).GetView<QuestView2025>());
}

void PassQuestsService::Test_IncreaseRandomQuestProgress() { pass_quests::Test_IncreaseRandomQuestProgress(Core()); }

void PassQuestsService::OnResetQuestsClicked() {
  // The button shows only with the battle pass, but a tap may still be on its way when the panel goes.
  if (!Core().isBattlePass()) return;
  MarketsService::instance->PurchaseItemFromPlayfabWithTicket(
      [] {
        // The old record goes before the draw, since the new set is saved under the same key.
        Prefs::DeleteKey(pass_quests::kRecordKey);
        PassQuestsService::instance->GenerateThreeNewQuests();
      },
      kNewQuestsPrice);
}

REGISTER_VIEW(PassQuestsService);

// A quest's row.

void QuestView2025::OnBattlePassQuestNewVersion(CoreEntity& quest) {
  LinkedEntity = quest;
  completed_mark_.SetActive(false);
}

void QuestView2025::OnQuestBluePrint(CoreEntity&, const BPQBluePrint* blueprint) {
  if (!blueprint) return;
  LanguageService::SetText(DescriptionLanguageChangerMono, blueprint->Description);
  LanguageService::SetAllLanguagesString(RewardText, std::to_string(blueprint->_xp));
}

void QuestView2025::OnBpqCapProgress(CoreEntity&, int value) {
  // The count that follows in the same frame draws the text with it.
  cap = value;
}

void QuestView2025::OnBpqCurrentProgress(CoreEntity&, int value) { ShowCount(value); }

void QuestView2025::ShowCount(int count) const {
  LanguageService::SetAllLanguagesString(ProgressText, Grouped(count) + "/" + Grouped(cap));
  // The casts keep the fraction: 3 of 4 fills 0.75, where whole numbers would give 0. Without a
  // cap the bar is empty, and nothing is divided by zero.
  progress_bar_.SetFill(cap > 0 ? static_cast<float>(count) / static_cast<float>(cap) : 0.0f);
}

void QuestView2025::OnBpqCompleted(CoreEntity&) {
  completed_mark_.SetActive(true);
  node().SetOpacity(kCompletedOpacity);
  stars_.SetActive(false);
}

void QuestView2025::OnCoreDestroyed(CoreEntity&) {
  // The name is read while the node still exists.
  Log::Info("OnCoreDestroyed: {}", node().Get("objectName").As<std::string>());
  node().Destroy();
}

REGISTER_VIEW(QuestView2025);

}  // namespace dicehaven
