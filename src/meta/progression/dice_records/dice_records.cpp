#include "meta/progression/dice_records/dice_records.h"

#include "app/prefs_keys.h"
#include "backend/facade/user_data_system.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "match/board/backgammon_service.h"
#include "meta/economy/unsent_changes.h"
#include "meta/progression/dice_records/dice_table.h"

namespace dicehaven {
namespace {

using Cells = DiceTable::Cells;

// Until the rolls are seen often enough to judge the dice, the panel says to come back later.
constexpr int kRollsToJudge = 1000;

// The player's own table and the opponents' are kept alike, both on the one entity of `DiceRecords`.
struct DiceRecordSide {
  const char* stored_key;
  // Its name in the user data, which also names its mark of rolls not yet uploaded.
  const char* record;
  const char* saving_system;
  ecs::Component<GameEntity> component;
  bool (*has)(const GameEntity& records);
  const Cells& (*get)(const GameEntity& records);
  void (*replace)(GameEntity& records, Cells cells);
};

// clang-format off
#define SIDE(Name, name, record, saving_system)                                               \
  DiceRecordSide{PrefsKeys::Name##Key(), record, saving_system, GameMatcher::Name,            \
                 [](const GameEntity& entity) { return entity.has##Name(); },                 \
                 [](const GameEntity& entity) -> const Cells& { return entity.name().value; }, \
                 [](GameEntity& entity, Cells cells) { entity.Replace##Name(std::move(cells)); }}
// clang-format on

constexpr DiceRecordSide kOwn = SIDE(DiceRecords, diceRecords, "DiceRecords", "SaveDiceRecordsSyestem");
constexpr DiceRecordSide kRival =
    SIDE(RivalDiceRecords, rivalDiceRecords, "DiceRecords_Rival", "SaveRivalDiceRecordsSyestem");
#undef SIDE
constexpr const DiceRecordSide* kRecordSides[] = {&kOwn, &kRival};

// Standing from a counted roll until an upload has carried the table.
UnsentChange UnsentRolls(const DiceRecordSide& side) { return UnsentChange(side.record); }

std::optional<DiceTable> Stored(const DiceRecordSide& side) {
  if (!Prefs::HasKey(side.stored_key)) return std::nullopt;
  const std::string text = Prefs::GetString(side.stored_key);
  auto table = DiceTable::Parse(text);
  if (!table) Log::Warning("Starting the dice records \"{}\" afresh: \"{}\" is not 36 counts", side.stored_key, text);
  return table;
}

struct LoadDiceRecordWithPlayfabUserDataSystem final : UserDataSystem {
  using UserDataSystem::UserDataSystem;
  void OnUserData(const UserData& data) override {
    for (const DiceRecordSide* side : kRecordSides) TakeAccountsCopy(*side, ValueOf(data, side->record));
  }

  void TakeAccountsCopy(const DiceRecordSide& side, const std::string& text) const {
    if (text.empty() || !game.hasDiceRecords()) return;
    if (UnsentRolls(side).IsMarked()) {
      return Log::Info("Keeping the device's \"{}\": it holds rolls the account has not had yet", side.record);
    }
    const auto table = DiceTable::Parse(text);
    if (!table) return Log::Warning("Ignoring the account's \"{}\": \"{}\" is not 36 counts", side.record, text);
    side.replace(*game.diceRecordsEntity(), table->cells());
  }
};

// Opponents' rolls were once not kept apart, so the first opponents' table is the player's own, the dice changing
// places.
struct LoadDiceRecordSystem final : InitializeSystem {
  using InitializeSystem::InitializeSystem;
  void Initialize() override {
    const std::optional<DiceTable> own = Stored(kOwn);
    const bool rival_stored = Prefs::HasKey(kRival.stored_key);
    const DiceTable rival = rival_stored ? Stored(kRival).value_or(DiceTable()) : own ? own->Transposed() : DiceTable();
    game.ReplaceDiceRecords(own.value_or(DiceTable()).cells());
    game.diceRecordsEntity()->ReplaceRivalDiceRecords(rival.cells());
  }
};

// Once a frame, however many dice a double sets: the turn's holder has rolled.
struct UpdateDiceRecordsWhenDiceSystem final : GameReactiveSystem {
  explicit UpdateDiceRecordsWhenDiceSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Dice)) {}
  bool Filter(const GameEntity& die) const override { return die.hasDice() && game.hasDiceRecords() && game.isTurn(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    const DiceRecordSide& side = game.turnEntity()->isSelf() ? kOwn : kRival;
    GameEntity& records = *game.diceRecordsEntity();
    if (!side.has(records)) return;
    DiceTable table(side.get(records));
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    if (!table.Count(match.DiceNum(1), match.DiceNum(2))) return;
    side.replace(records, table.cells());
    UnsentRolls(side).Mark();
  }
};

struct SaveDiceRecordsSystem final : GameReactiveSystem {
  SaveDiceRecordsSystem(Contexts& contexts, const DiceRecordSide& side)
      : GameReactiveSystem(contexts, Added(side.component)), side_(side) {
    GoBy(side.saving_system);
  }
  bool Filter(const GameEntity& records) const override { return side_.has(records) && records.hasDiceRecords(); }
  void Execute(GameEntity& records) override {
    Prefs::SetString(side_.stored_key, DiceTable(side_.get(records)).ToString());
  }

  const DiceRecordSide& side_;
};

// Both sides' tables, and the note for records still too young to judge the dice by.
class DiceRecordsView final : public View, public IAnyDiceRecordsListener, public IAnyRivalDiceRecordsListener {
  void Create() override {
    Expose("ClickOnButton", &DiceRecordsView::ClickOnButton);
    Game().Listen(*this);
    // The first tables may have been set before the scene was.
    if (const GameEntityRef records = Game().diceRecordsEntity()) {
      OnAnyDiceRecords(*records, records->diceRecords().value);
      if (records->hasRivalDiceRecords()) OnAnyRivalDiceRecords(*records, records->rivalDiceRecords().value);
    }
  }

  void OnAnyDiceRecords(GameEntity&, const Cells& cells) override {
    const DiceTable table(cells);
    rolls_ = table.Total();
    node().Set("own", Shown(table));
    node().Set("young", rolls_ < kRollsToJudge);
  }
  void OnAnyRivalDiceRecords(GameEntity&, const Cells& cells) override { node().Set("rival", Shown(DiceTable(cells))); }

  void ClickOnButton() {
    if (rolls_ < kRollsToJudge) popup_.Show();
  }

  static std::vector<SceneValue> Shown(const DiceTable& table) {
    std::vector<SceneValue> counts;
    for (const int count : table.Counts()) counts.emplace_back(count);
    return counts;
  }

  const Panel popup_ = Field("diceRecordPopup");
  // Of the own table.
  int rolls_ = 0;
};
REGISTER_VIEW(DiceRecordsView);

}  // namespace

DiceRecordsFeature::DiceRecordsFeature(Contexts& contexts) : Feature("DiceRecordsFeature") {
  Add<LoadDiceRecordWithPlayfabUserDataSystem>(contexts);
  Add<LoadDiceRecordSystem>(contexts);
  Add<UpdateDiceRecordsWhenDiceSystem>(contexts);
  for (const DiceRecordSide* side : kRecordSides) Add<SaveDiceRecordsSystem>(contexts, *side);
}

}  // namespace dicehaven
