/*
 * Keeps the table skins that the player owns and the one chosen for each table. An owned skin is a
 * BoardSkin entity; it comes from the defaults, the stored list, the account's data or a finished
 * unlock, and all four go through Own. New entities wake the systems that store the list, refresh
 * the buttons and restore the stored choice. An unlock request goes to the backend first and comes
 * back as UnlockedBoardSkin. A tap in the panel moves the CurrentBoardSkin flag, and a further
 * system stores that choice per board.
 */
#include "meta/collection/board_skins.h"

#include <algorithm>

#include "app/game_controller.h"
#include "app/player_looks.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/user_data_system.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "values/collection_records.h"

namespace dicehaven {
namespace {

TableSkin SkinOf(const CoreEntity& entity) { return {entity.boardSkin().BoardId, entity.boardSkin().SkinId}; }

std::string CurrentSkinKey(int board_id) { return "BoardSkin" + std::to_string(board_id); }

OwnedSkins StoredSkins() { return OwnedSkins::Parse(Prefs::GetString(OwnedSkins::kKey)); }

// Makes the entity only if no other has the same board and skin, so the sources may overlap: a
// skin both in the stored list and on the account still gets a single entity.
void Own(CoreContext& core, TableSkin skin) {
  const auto is_it = [skin](const CoreEntity& owned) { return SkinOf(owned) == skin; };
  if (!core.GetGroup(CoreMatcher::BoardSkin).Any(is_it)) core.CreateEntity().AddBoardSkin(skin.board_id, skin.skin_id);
}

// A skin that a later version added has no pictures here, and is kept but not offered.
std::vector<int> SkinsOnOffer(const SkinnedTable& table) {
  std::vector<int> ids;
  for (const CoreEntity& entity : Core().GetGroup(CoreMatcher::BoardSkin)) {
    const auto [board_id, skin_id] = SkinOf(entity);
    // With three boards the ids 0 to 2 pass. Only the boards are counted, so a table must bring a
    // lid for each board, as Open looks both up by the same id.
    if (board_id == table.id && skin_id < std::ssize(table.boards)) ids.push_back(skin_id);
  }
  std::ranges::sort(ids);
  return ids;
}

// The skin is owned only once the backend has it on record.
class UnloackBoardSkinWithRequestUnlockBoardSkinSystem final : public CoreReactiveSystem {
 public:
  explicit UnloackBoardSkinWithRequestUnlockBoardSkinSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RequestUnlockBoardSkin)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasRequestUnlockBoardSkin(); }
  void Execute(CoreEntity& request) override {
    // Copied out, as the request is destroyed below and the upload may run later.
    const TableSkin skin{request.requestUnlockBoardSkin().BoardId, request.requestUnlockBoardSkin().SkinId};
    OnceRead(AccountPart::UserData, [this, skin] { Upload(skin); });
    request.Destroy();
  }

  void Upload(TableSkin skin) {
    // The account's own list may have arrived in this very frame, and is not stored yet.
    const auto& account = core.backendEntity()->playfabUserData().value;
    // The update replaces the whole value under the key, so the record is the union of the
    // account's list, the stored list and the new skin; sending the new one alone would drop the
    // others.
    OwnedSkins owned = OwnedSkins::Parse(account.contains(OwnedSkins::kKey) ? account.at(OwnedSkins::kKey).Value : "");
    for (const TableSkin stored : StoredSkins().skins) owned.Add(stored);
    owned.Add(skin);
    BackendService::UpdateUserData({.Data = {{OwnedSkins::kKey, owned.ToString()}}}, [this, skin](const auto&) {
      core.CreateEntity().AddUnlockedBoardSkin(skin.board_id, skin.skin_id);
    });
  }
};

class CreateBoardSkinWithUnlockedBoardSkinSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBoardSkinWithUnlockedBoardSkinSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::UnlockedBoardSkin)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasUnlockedBoardSkin(); }
  void Execute(CoreEntity& request) override {
    Own(core, {request.unlockedBoardSkin().BoardId, request.unlockedBoardSkin().SkinId});
    request.Destroy();
  }
};

class LoadBoardSkinsWithPlayfabUserDataSystem final : public UserDataSystem {
  using UserDataSystem::UserDataSystem;

  void OnUserData(const UserData& data) override {
    if (!data.contains(OwnedSkins::kKey)) return;
    const auto owned = OwnedSkins::Parse(ValueOf(data, OwnedSkins::kKey));
    // Only adds: a skin that the account's data lacks stays owned here.
    for (const TableSkin skin : owned.skins) Own(core, skin);
  }
};

class LoadBoardSkinsInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    for (const SkinnedTable& table : BoardSkinsService::instance->tables()) Own(core, {table.id, 0});
    for (const TableSkin skin : StoredSkins().skins) Own(core, skin);
  }
};

class SaveBoardSkinsSystem final : public CoreReactiveSystem {
 public:
  explicit SaveBoardSkinsSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::BoardSkin)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity> new_skins) override {
    // The batch holds just the new entities, so they are added to the stored list and not written
    // in its place.
    OwnedSkins owned = StoredSkins();
    for (const CoreEntity& entity : new_skins) owned.Add(SkinOf(entity));
    Prefs::SetString(OwnedSkins::kKey, owned.ToString());
  }
};

class TurnBoardsChoseSkinButtonOnOrOffSystem final : public CoreReactiveSystem {
 public:
  explicit TurnBoardsChoseSkinButtonOnOrOffSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BoardSkin)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { BoardSkinsService::instance->ShowButtonsWhereThereIsAChoice(); }
};

class LoadCurrentBoardSkinSystem final : public CoreReactiveSystem {
 public:
  explicit LoadCurrentBoardSkinSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BoardSkin)) {}

 private:
  static constexpr float kDelay = 1;

  // The stored choice is read after the delay, in case the player has made another meanwhile.
  void Execute(CoreEntity& entity) override {
    // The entity is held by reference across the delay, so a BoardSkin entity must not be
    // destroyed meanwhile.
    GameController::instance->DoActionWithDelay(kDelay, [&entity] {
      const TableSkin skin = SkinOf(entity);
      // The fallback of -1 matches no skin, so without a stored choice no entity is marked and
      // GetMyBoardSkinId answers 0.
      entity.isCurrentBoardSkin(Prefs::GetInt(CurrentSkinKey(skin.board_id), -1) == skin.skin_id);
    });
  }
};

class SaveCurrentBoardSkinSystem final : public CoreReactiveSystem {
 public:
  explicit SaveCurrentBoardSkinSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CurrentBoardSkin)) {}

 private:
  // Choosing another skin clears the flag on the old one; an entity that has lost it by now must
  // not overwrite the stored choice.
  bool Filter(const CoreEntity& entity) const override { return entity.isCurrentBoardSkin(); }
  void Execute(CoreEntity& entity) override {
    const TableSkin skin = SkinOf(entity);
    Prefs::SetInt(CurrentSkinKey(skin.board_id), skin.skin_id);
  }
};

// The tables hand in their skins through this.
[[maybe_unused]] const bool kHandedIn = [] {
  // This runs during static initialization, so it only sets the hook. The service is looked up
  // when a table calls the hook, and must exist by then.
  PlayerLooks::Get().AddSkinnedTable = [](SkinnedTable table) {
    BoardSkinsService::instance->AddTable(std::move(table));
  };
  return true;
}();

}  // namespace

void BoardSkinsService::AddTable(SkinnedTable table) {
  // Captures the index and not the table, because push_back may move the vector's elements. The
  // size before the push is the new table's index, so the third table gets 2.
  table.button.OnClick(WhileAlive([this, index = tables_.size()] { Open(tables_[index]); }));
  tables_.push_back(std::move(table));
}

void BoardSkinsService::ShowButtonsWhereThereIsAChoice() const {
  for (const SkinnedTable& table : tables_) table.button.SetActive(SkinsOnOffer(table).size() > 1);
}

int BoardSkinsService::GetMyBoardSkinId() {
  for (const CoreEntity& entity : Core().GetGroup(CoreMatcher::CurrentBoardSkin)) {
    if (SkinOf(entity).board_id == CurrentTable().Id) return SkinOf(entity).skin_id;
  }
  return 0;
}

std::string BoardSkinsService::CreateBoardSkingString() {
  OwnedSkins just_one;
  just_one.Add({CurrentTable().Id, GetMyBoardSkinId()});
  return just_one.ToString();
}

void BoardSkinsService::Open(const SkinnedTable& table) {
  // The panel is filled afresh each time, so a skin won since the last opening gets its tile.
  for (const Node& old_tile : grid_.Children()) old_tile.Destroy();
  const int current = Prefs::GetInt(CurrentSkinKey(table.id));
  for (const int skin_id : SkinsOnOffer(table)) {
    const Node tile = tile_.Instantiate(grid_, {{"name", "skin:" + std::to_string(skin_id)},
                                                {"lid", table.lids.at(skin_id)},
                                                {"board", table.boards.at(skin_id)},
                                                {"selected", skin_id == current}});
    tile.As<Button>().OnClick(WhileAlive([this, board_id = table.id, skin_id] { Choose(board_id, skin_id); }));
  }
  panel_.Show();
}

void BoardSkinsService::Choose(int board_id, int skin_id) const {
  for (CoreEntity& entity : Core().GetGroup(CoreMatcher::BoardSkin)) {
    // Clears the flag on this board's other skins in the same pass, so that one skin at most is
    // current on it; other boards keep theirs. Setting the flag wakes SaveCurrentBoardSkinSystem.
    if (SkinOf(entity).board_id == board_id) entity.isCurrentBoardSkin(SkinOf(entity).skin_id == skin_id);
  }
  panel_.Hide();
}

REGISTER_VIEW(BoardSkinsService);

BoardsSkinFeature::BoardsSkinFeature(Contexts& contexts) : Feature("BoardsSkinFeature") {
  Add<UnloackBoardSkinWithRequestUnlockBoardSkinSystem>(contexts);
  Add<CreateBoardSkinWithUnlockedBoardSkinSystem>(contexts);
  Add<LoadBoardSkinsWithPlayfabUserDataSystem>(contexts);
  Add<LoadBoardSkinsInitializeSystem>(contexts);
  Add<SaveBoardSkinsSystem>(contexts);
  Add<TurnBoardsChoseSkinButtonOnOrOffSystem>(contexts);
  Add<LoadCurrentBoardSkinSystem>(contexts);
  Add<SaveCurrentBoardSkinSystem>(contexts);
}

}  // namespace dicehaven
