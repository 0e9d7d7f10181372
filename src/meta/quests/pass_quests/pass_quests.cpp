/*
 * Keeps the battle pass's quest set as Core entities: draws or restores it, counts deeds, pays for
 * completed quests and stores the set. Work travels between the systems as components: a request
 * entity carries a step, the step sets a new count, and a set count triggers both the save and the
 * completion mark. Replacing a set takes two stages, a `DestroyQuestView` mark that hides the old
 * quests from `CurrentQuests` at once, and a later system that turns the mark into
 * `CoreDestroyed`. A record has to pass `IsUsable` before `ReloadTodayQuests`, which looks up its
 * blueprints unchecked.
 */
#include "meta/quests/pass_quests/pass_quests.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "meta/quests/battle_pass_service.h"
#include "meta/quests/pass_quests/pass_quest_views.h"

namespace dicehaven {
namespace pass_quests {
namespace {

// Entities marked to go still stand in the group until they are destroyed, so without these tests
// an old quest with the same `Id` could take the steps meant for the new one.
bool IsOfCurrentSet(const CoreEntity& quest) {
  return quest.isBattlePassQuestNewVersion() && !quest.isDestroyQuestView() && !quest.isCoreDestroyed();
}

int QuestDayToday() { return QnDateTime::Now().DayOfYear(); }

// `day` is the day the set was drawn, which its record keeps however long the set is played.
void MakeQuest(CoreContext& core, const BPQBluePrint& blueprint, int count, int day) {
  CoreEntity& quest = core.CreateEntity();
  quest.isBattlePassQuestNewVersion(true);
  // The entity holds a pointer, so the blueprint has to outlive it; both callers pass an entry of
  // the catalogue, not a copy.
  quest.AddQuestBluePrint(&blueprint);
  quest.AddBpqReceivedDay(day);
  quest.AddBpqCapProgress(blueprint.CapProgress);
  quest.AddBpqCurrentProgress(count);
  if (PassQuestsService::instance) PassQuestsService::instance->_addListenerToQuestEntity(quest);
}

void SetAsideCurrentSet(CoreContext& core) {
  // `CurrentQuests` returns a list of its own, so marking a quest, which takes it out of the
  // current set, does not disturb the loop.
  for (CoreEntity* quest : CurrentQuests(core)) quest->isDestroyQuestView(true);
}

}  // namespace

std::vector<CoreEntity*> CurrentQuests(CoreContext& core) {
  return core.GetGroup(CoreMatcher::BattlePassQuestNewVersion).Where(IsOfCurrentSet);
}

CoreEntity* FindQuest(CoreContext& core, int id) {
  for (CoreEntity* quest : CurrentQuests(core)) {
    if (quest->hasQuestBluePrint() && quest->questBluePrint().BluePrint->Id == id) return quest;
  }
  return nullptr;
}

void GenerateThreeNewQuests(CoreContext& core) {
  SetAsideCurrentSet(core);
  const std::vector<BPQBluePrint>& blueprints = PassQuestBluePrints();
  const int count = static_cast<int>(blueprints.size());
  std::vector<int> drawn;
  // An index already drawn is dropped and the loop tries again: 4, 4, 1, 6 gives 4, 1, 6. The
  // limit is the smaller of three and the list's size; with two blueprints a fixed three would
  // never be reached, and an empty list draws nothing.
  while (static_cast<int>(drawn.size()) < std::min(kQuestsADay, count)) {
    const int index = Random().Range(0, count);
    if (std::ranges::find(drawn, index) == drawn.end()) drawn.push_back(index);
  }
  const int day = QuestDayToday();
  for (const int index : drawn) MakeQuest(core, blueprints[index], 0, day);
}

bool IsUsable(const PassQuestRecord& record) {
  std::set<int> seen;
  for (const PassQuestRecord::Quest& quest : record.quests) {
    const BPQBluePrint* blueprint = FindPassQuestBluePrint(quest.id);
    // A count equal to the cap is allowed, as a completed quest is stored so: with a cap of 5, 5
    // passes and 6 does not. `insert` reports false for an `Id` already seen.
    if (!blueprint || quest.count > blueprint->CapProgress || !seen.insert(quest.id).second) return false;
  }
  return true;
}

void ReloadTodayQuests(CoreContext& core, const PassQuestRecord& record) {
  SetAsideCurrentSet(core);
  for (const PassQuestRecord::Quest& quest : record.quests) {
    MakeQuest(core, *FindPassQuestBluePrint(quest.id), quest.count, record.day);
  }
}

void Test_IncreaseRandomQuestProgress(CoreContext& core) {
  for (const CoreEntity* quest : CurrentQuests(core)) {
    if (quest->bpqCurrentProgress().id == quest->bpqCapProgress().id) continue;
    // The step goes in as a request, so it is counted, saved and paid as a real deed would be.
    core.CreateEntity().AddBpRequestIncreaseQuestProgress(quest->questBluePrint().BluePrint->Id, 1);
    return;
  }
}

namespace {

// Once the battle pass exists: the stored set of today, or a new one. A set of another day is let go, and with it
// whatever its quests had counted. A new day that comes while the game runs keeps the set until the next start.
class LoadBattlePassQuests_2025System final : public CoreReactiveSystem {
 public:
  explicit LoadBattlePassQuests_2025System(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BattlePass)) {}

 private:
  bool Filter(const CoreEntity& pass) const override { return pass.isBattlePass(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // A battle pass set again must not replace the quests in play.
    if (!CurrentQuests(core).empty()) return;
    if (const std::optional<PassQuestRecord> today = StoredSetOfToday()) return ReloadTodayQuests(core, *today);
    GenerateThreeNewQuests(core);
  }

  static std::optional<PassQuestRecord> StoredSetOfToday() {
    if (!Prefs::HasKey(kRecordKey)) return std::nullopt;
    const std::string text = Prefs::GetString(kRecordKey);
    const std::optional<PassQuestRecord> record = PassQuestRecord::Parse(text);
    if (!record || !IsUsable(*record)) {
      Log::Warning("The battle pass's stored quests \"{:.200}\" cannot be read; new ones are drawn", text);
    } else if (record->day == QuestDayToday()) {
      return record;
    }
    Prefs::DeleteKey(kRecordKey);
    return std::nullopt;
  }
};

// Whenever a count is set, by a draw, a reload or a step, the whole set is written again, under the day it was drawn.
class SaveBattlePassQuests_2025System final : public CoreReactiveSystem {
 public:
  explicit SaveBattlePassQuests_2025System(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpqCurrentProgress)) {}

 private:
  bool Filter(const CoreEntity& quest) const override {
    return quest.isBattlePassQuestNewVersion() && quest.hasBpqCurrentProgress();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const std::vector<CoreEntity*> quests = CurrentQuests(core);
    if (quests.empty()) return;
    // All quests of a set are made with the same day, so the first one's stands for all.
    PassQuestRecord record{.day = quests.front()->bpqReceivedDay().id};
    for (const CoreEntity* quest : quests) {
      record.quests.push_back({quest->questBluePrint().BluePrint->Id, quest->bpqCurrentProgress().id});
    }
    Prefs::SetString(kRecordKey, record.ToString());
  }
};

// Takes each step in turn. The step that reaches the cap completes the quest and adds its points to the battle pass;
// one that would pass it, or comes for a complete quest, is dropped whole.
class IncreaseQuestProgressSystem final : public CoreReactiveSystem {
 public:
  explicit IncreaseQuestProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpRequestIncreaseQuestProgress)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasBpRequestIncreaseQuestProgress(); }
  void Execute(CoreEntity& request) override {
    const auto [id, amount] = request.bpRequestIncreaseQuestProgress();
    CoreEntity* quest = FindQuest(core, id);
    if (!quest) return;
    if (amount <= 0) return Log::Warning("A step of {} for the battle pass's quest {} is ignored", amount, id);
    // With 3 of 5 counted, a step of 2 gives 5 and completes the quest; a step of 3 would give 6,
    // so the count stays at 3. At 5 of 5 any positive step is over the cap, which keeps a quest
    // from paying twice.
    const int count = quest->bpqCurrentProgress().id + amount;
    const int cap = quest->bpqCapProgress().id;
    if (count > cap) return;

    quest->ReplaceBpqCurrentProgress(count);
    CoreEntity& report = core.CreateEntity();
    report.AddBpQuestProgressIncreasedForView(id, count, cap);
    if (count < cap) return;

    const BPQBluePrint& blueprint = *quest->questBluePrint().BluePrint;
    quest->isBpqCompleted(true);
    if (const CoreEntityRef pass = core.battlePassEntity(); pass && pass->hasBpCurrentProgress()) {
      pass->ReplaceBpCurrentLevelProgressBeforeChangeOnlyForView(pass->bpCurrentProgress().vlu);
    }
    core.CreateEntity().AddBpIncreaseProgress(blueprint._xp);
    report.AddShowViewWithDelay(blueprint.ShowProgressDelay);
    if (BattlePassService::instance) BattlePassService::instance->IsQuestStateChanged = true;
  }
};

// A quest that comes back complete from its record is complete again, and pays nothing more.
class AddQuestCompletedWithQuestProgress_2025System final : public CoreReactiveSystem {
 public:
  explicit AddQuestCompletedWithQuestProgress_2025System(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpqCurrentProgress)) {}

 private:
  bool Filter(const CoreEntity& quest) const override {
    return quest.isBattlePassQuestNewVersion() && quest.hasBpqCurrentProgress() && quest.hasBpqCapProgress() &&
           quest.bpqCurrentProgress().id == quest.bpqCapProgress().id;
  }
  void Execute(CoreEntity& quest) override { quest.isBpqCompleted(true); }
};

// Turns the mark of a set laid aside into `CoreDestroyed`, the event on which a quest's row
// removes itself.
class DestroyOlderQuestsSystem final : public CoreReactiveSystem {
 public:
  explicit DestroyOlderQuestsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DestroyQuestView)) {}

 private:
  bool Filter(const CoreEntity& quest) const override { return quest.isDestroyQuestView(); }
  void Execute(CoreEntity& quest) override { quest.isCoreDestroyed(true); }
};

}  // namespace
}  // namespace pass_quests

New_Model2025_QuestsFeature::New_Model2025_QuestsFeature(Contexts& contexts) : Feature("New_Model2025_QuestsFeature") {
  using namespace pass_quests;
  // The counters stand before the step system, so their requests are taken in the same pass;
  // loading stands before saving, so a new or restored set is written in the pass that made it.
  AddPassQuestCounters(*this, contexts);
  Add<LoadBattlePassQuests_2025System>(contexts);
  Add<SaveBattlePassQuests_2025System>(contexts);
  Add<IncreaseQuestProgressSystem>(contexts);
  Add<AddQuestCompletedWithQuestProgress_2025System>(contexts);
  Add<DestroyOlderQuestsSystem>(contexts);
}

}  // namespace dicehaven
