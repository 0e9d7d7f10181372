#pragma once

#include "ecs/ecs.h"
#include "meta/quests/pass_quests/pass_quest_catalogue.h"

namespace dicehaven {

// The battle pass's three quests of the day. While a battle pass runs, each quest is one Core entity marked
// `BattlePassQuestNewVersion`, made from a blueprint of the catalogue; it counts one kind of deed up to its cap, and
// the step that reaches the cap adds the blueprint's points to the battle pass. The day's set is kept in the stored
// setting "BpQuestData2025Version" and comes back at a start on the day it was drawn; on another day a new one is
// drawn.
//
// Its systems run in this order: the turn's marks are cleared, the ten counters ask for their steps, the set is loaded
// once the battle pass exists, the record is saved, the steps are taken, completions are marked, and an old set goes.
class New_Model2025_QuestsFeature final : public Feature {
 public:
  explicit New_Model2025_QuestsFeature(Contexts& contexts);
};

// What the quests' systems do, also for the service, the battle pass's panel and the debug tools.
namespace pass_quests {

// The stored setting of the day's set.
inline constexpr const char* kRecordKey = "BpQuestData2025Version";
// The quests of a day.
inline constexpr int kQuestsADay = 3;

// Marks the current set to go and draws three others from the blueprints, each drawn once, at count 0. A list of
// fewer than three gives all of them.
void GenerateThreeNewQuests(CoreContext& core);
// Makes the set of a record; it is taken as it stands, so check it with `IsUsable` first.
void ReloadTodayQuests(CoreContext& core, const PassQuestRecord& record);
// Whether a record names only quests the blueprints know, each once, with counts within their caps.
bool IsUsable(const PassQuestRecord& record);
// Asks for a step of the first quest that is not complete, as a developer's button does.
void Test_IncreaseRandomQuestProgress(CoreContext& core);

// The quests of the current set, in the order they were drawn; a set that a new draw has marked to go is left out.
std::vector<CoreEntity*> CurrentQuests(CoreContext& core);
// The quest of the current set with this blueprint `Id`, or none.
CoreEntity* FindQuest(CoreContext& core, int id);

}  // namespace pass_quests

// The ten counters, in the order of their quests' `Id`s, after the system that clears each turn's marks.
void AddPassQuestCounters(Feature& feature, Contexts& contexts);

}  // namespace dicehaven
