#include "meta/progression/board_badges/board_badges.h"

#include "backend/facade/account_reads.h"
#include "backend/facade/user_data_system.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "match/match_systems.h"
#include "meta/economy/unsent_changes.h"
#include "net/client/in_room_messages.h"

namespace dicehaven {
namespace {

// In the stored settings and in the user data.
constexpr char kBadgeKey[] = "BoardBadge";
// Stands from a change of the record until the backend has taken it.
const UnsentChange kUnsentBadge{kBadgeKey};

std::vector<BoardBadgeView*> Views() {
  return BoardBadgeService::instance ? BoardBadgeService::instance->BoardBadgeViews : std::vector<BoardBadgeView*>();
}

BoardBadgeView* ViewOf(int id) {
  return BoardBadgeService::instance ? BoardBadgeService::instance->FindView(id) : nullptr;
}

const BadgeLadder& LadderOf(int id) {
  static const BadgeLadder kNone;
  const BoardBadgeView* view = ViewOf(id);
  return view ? view->Ladder : kNone;
}

BadgeEntry EntryOf(const CoreEntity& badge) {
  return {badge.boardBadgeId().value, badge.boardBadgeTotalWins().value, badge.boardBadgeCurrentWin().value,
          badge.boardBadgeLevel().value, badge.boardBadgeStar().value};
}

CoreEntity* FindBadge(CoreContext& core, int id) {
  for (CoreEntity& badge : core.GetGroup(CoreMatcher::BoardBadgeId)) {
    if (badge.boardBadgeId().value == id) return &badge;
  }
  return nullptr;
}

// The threshold of the next star, from the table's view; none at the top, or for a table that no view shows.
void SetCap(CoreEntity& badge) {
  const auto cap =
      LadderOf(badge.boardBadgeId().value).CapOf(badge.boardBadgeLevel().value, badge.boardBadgeStar().value);
  if (cap) {
    badge.ReplaceBoardBadgeCapLevel(*cap);
  } else if (badge.hasBoardBadgeCapLevel()) {
    badge.RemoveBoardBadgeCapLevel();
  }
}

// Replacing always notifies, so only what differs is replaced: a load that changes nothing shows and saves nothing.
void Write(CoreEntity& badge, const BadgeEntry& entry) {
  const BadgeEntry now = EntryOf(badge);
  if (entry.total_wins != now.total_wins) badge.ReplaceBoardBadgeTotalWins(entry.total_wins);
  if (entry.level != now.level) badge.ReplaceBoardBadgeLevel(entry.level);
  if (entry.star != now.star) badge.ReplaceBoardBadgeStar(entry.star);
  if (entry.current_win != now.current_win) badge.ReplaceBoardBadgeCurrentWin(entry.current_win);
  SetCap(badge);
}

CoreEntity& MakeBadge(CoreContext& core, const BadgeEntry& entry) {
  CoreEntity& badge = core.CreateEntity();
  badge.AddBoardBadgeId(entry.id);
  badge.AddBoardBadgeTotalWins(entry.total_wins);
  badge.AddBoardBadgeLevel(entry.level);
  badge.AddBoardBadgeStar(entry.star);
  badge.AddBoardBadgeCurrentWin(entry.current_win);
  SetCap(badge);
  if (BoardBadgeView* view = ViewOf(entry.id)) badge.Listen(*view);
  return badge;
}

// One badge per table that shows one: a later record sets the values of the badge that is there.
void ApplyRecord(CoreContext& core, const BadgeRecord& record) {
  for (const BoardBadgeView* view : Views()) {
    const BadgeEntry* entry = record.Find(view->Id);
    const BadgeEntry values = entry ? *entry : BadgeEntry{.id = view->Id};
    if (CoreEntity* badge = FindBadge(core, view->Id)) {
      Write(*badge, values);
    } else {
      MakeBadge(core, values);
    }
  }
}

// Per view, in the lobby's order; a table that no view shows is not kept, as no load could give it back.
std::string Compose(CoreContext& core) {
  BadgeRecord record;
  for (const BoardBadgeView* view : Views()) {
    const CoreEntity* badge = FindBadge(core, view->Id);
    record.entries.push_back(badge ? EntryOf(*badge) : BadgeEntry{.id = view->Id});
  }
  return record.ToText();
}

// Rivals may read it, so it is public. The record is taken when the upload goes, after the account has been read.
void Upload() {
  BoardBadgeService* service = BoardBadgeService::instance;
  if (!service || service->UploadHeld) return;
  service->UploadHeld = true;
  OnceRead(AccountPart::UserData, [] {
    if (BoardBadgeService::instance) BoardBadgeService::instance->UploadHeld = false;
    kUnsentBadge.SendUserData({{kBadgeKey, Prefs::GetString(kBadgeKey)}}, UserDataPermission::Public);
  });
}

// The device's record comes first: without a login the badges stay, and a win not yet uploaded outlives a restart.
struct LoadStoredBoardBadgeSystem final : InitializeSystem {
  using InitializeSystem::ContextSystem;
  void Initialize() override {
    ApplyRecord(core, BadgeRecord::Parse(Prefs::GetString(kBadgeKey), "the device"));
    // As it will be saved: what was not read is not saved again as a change.
    Prefs::SetString(kBadgeKey, Compose(core));
  }
};

struct LoadBoardBadgeWhenPlayfabUserDataSystem final : UserDataSystem {
  using UserDataSystem::UserDataSystem;
  void OnUserData(const UserData& data) override {
    if (kUnsentBadge.IsMarked()) {
      Log::Info("Keeping the table badges of the device, which the account has not taken yet");
      return Upload();
    }
    const std::string account = ValueOf(data, kBadgeKey);
    const std::string before = Compose(core);
    ApplyRecord(core, BadgeRecord::Parse(account, "the account"));
    // A changed badge is saved and uploaded by the save; the account also learns what it lacks, such as a new
    // player's zeros.
    const std::string after = Compose(core);
    if (after == before && after != account) Upload();
  }
};

struct UpdateBoardBadgeWinsWhenWinnerSystem final : FlagSystem {
  explicit UpdateBoardBadgeWinsWhenWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}
  void Execute(GameEntity& winner) override {
    if (!winner.isSelf() || !core.hasCurrentBoard()) return;
    const int id = CurrentTable().Id;
    if (CoreEntity* badge = FindBadge(core, id)) return Write(*badge, WithWin(EntryOf(*badge), LadderOf(id)));
    MakeBadge(core, {.id = id, .total_wins = 1, .current_win = 1});
  }
};

// The guard lets the step's own change, which wakes it again in the next pass, win no second star.
struct UpdateBoardBadgeStarWhenBoardBadgeCurrentWinSystem final : CoreReactiveSystem {
  explicit UpdateBoardBadgeStarWhenBoardBadgeCurrentWinSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BoardBadgeCurrentWin)) {}
  bool Filter(const CoreEntity& badge) const override {
    return badge.hasBoardBadgeCurrentWin() && badge.hasBoardBadgeStar() && badge.hasBoardBadgeCapLevel();
  }
  void Execute(CoreEntity& badge) override {
    if (badge.isAvoidLoadLoop()) return badge.isAvoidLoadLoop(false);
    const BadgeEntry now = EntryOf(badge);
    const BadgeEntry next = WithStar(now, badge.boardBadgeCapLevel().value);
    if (next == now) return;
    badge.ReplaceBoardBadgeStar(next.star);
    badge.ReplaceBoardBadgeCurrentWin(next.current_win);
    badge.isAvoidLoadLoop(true);
  }
};

// Also sets the threshold of the next star, so that the next win is measured against it.
struct UpdateBoardBadgeLevelWhenBoardBadgeStarSystem final : CoreReactiveSystem {
  explicit UpdateBoardBadgeLevelWhenBoardBadgeStarSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BoardBadgeStar)) {}
  bool Filter(const CoreEntity& badge) const override {
    return badge.hasBoardBadgeStar() && badge.hasBoardBadgeLevel();
  }
  void Execute(CoreEntity& badge) override {
    const BadgeEntry now = EntryOf(badge);
    const BadgeEntry next = WithLevel(now);
    if (next != now) {
      badge.ReplaceBoardBadgeLevel(next.level);
      badge.ReplaceBoardBadgeStar(next.star);
    }
    SetCap(badge);
  }
};

// Every win is saved, a win past the last level too, which raises the total alone.
struct SaveBoardBadgeSystem final : CoreReactiveSystem {
  explicit SaveBoardBadgeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BoardBadgeCurrentWin),
                           Added(CoreMatcher::BoardBadgeTotalWins)) {}
  void ExecuteBatch(Batch<CoreEntity>) override {
    const std::string record = Compose(core);
    if (record == Prefs::GetString(kBadgeKey)) return;
    Prefs::SetString(kBadgeKey, record);
    kUnsentBadge.Mark();
    Upload();
  }
};

struct InitializeRivalBoardBadgeSystem final : InitializeSystem {
  using InitializeSystem::ContextSystem;
  void Initialize() override { game.ReplaceRivalBoardBadge("0"); }
};

// The entity goes at the end of the frame, after the views have been dimmed; the next rival's record makes another.
struct ResetRivalBoardBadgeWhenOnMainMenuSystem final : CoreReactiveSystem {
  explicit ResetRivalBoardBadgeWhenOnMainMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override {
    if (!game.hasRivalBoardBadge()) game.ReplaceRivalBoardBadge("0");
    game.rivalBoardBadgeEntity()->isDestroyed(true);
    game.ReplaceRivalBoardBadge("0");
  }
};

struct OnRivalBoardBadgeReceivedActionSystem final : OnlineMessageSystem {
  explicit OnRivalBoardBadgeReceivedActionSystem(Contexts& contexts)
      : OnlineMessageSystem(contexts, OpCodes::BoardBadge) {}
  void OnMessage(const std::string& text) override {
    if (!core.hasSpectatingGame()) Log::Info("OpCodes.BoardBadge == {}", text);
  }
};

std::vector<RivalBoardBadgeView*> RivalViews() {
  return BoardBadgeService::instance ? BoardBadgeService::instance->RivalBoardBadgeViews
                                     : std::vector<RivalBoardBadgeView*>();
}

RivalBoardBadgeView* RivalViewOf(int id) {
  return BoardBadgeService::instance ? BoardBadgeService::instance->FindRivalView(id) : nullptr;
}

void MakeRivalBadge(GameContext& game, RivalBoardBadgeView& view, int level, int star) {
  GameEntity& badge = game.CreateEntity();
  badge.AddRivalBoardBadgeLevel(level);
  badge.AddRivalBoardBadgeStar(star);
  badge.AddRivalBoardBadgeId(view.Id);
  badge.Listen(view);
}

// A record of several tables shows those that have a view; anything else, "0" among them, dims every view. Only the
// latest record's badges are kept.
struct LoadRivalBoardBadgeSystem final : GameReactiveSystem {
  explicit LoadRivalBoardBadgeSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::RivalBoardBadge)) {}
  bool Filter(const GameEntity& record) const override { return record.hasRivalBoardBadge(); }
  void Execute(GameEntity& record) override {
    for (GameEntity& old : game.GetGroup(GameMatcher::RivalBoardBadgeId)) old.Destroy();
    const std::string& text = record.rivalBoardBadge().value;
    if (text.find('|') == std::string::npos) {
      if (text != "0") Log::Warning("The rival's table badges \"{}\" name fewer than two tables: shown empty", text);
      for (RivalBoardBadgeView* view : RivalViews()) MakeRivalBadge(game, *view, 0, 0);
      return;
    }
    for (const BadgeEntry& entry : BadgeRecord::Parse(text, "the rival").entries) {
      if (RivalBoardBadgeView* view = RivalViewOf(entry.id)) {
        MakeRivalBadge(game, *view, entry.level, entry.star);
      }
    }
  }
};

}  // namespace

BoardBadgeFeature::BoardBadgeFeature(Contexts& contexts) : Feature("BoardBadgeFeature") {
  Add<LoadStoredBoardBadgeSystem>(contexts);
  Add<LoadBoardBadgeWhenPlayfabUserDataSystem>(contexts);
  Add<UpdateBoardBadgeWinsWhenWinnerSystem>(contexts);
  Add<UpdateBoardBadgeStarWhenBoardBadgeCurrentWinSystem>(contexts);
  Add<UpdateBoardBadgeLevelWhenBoardBadgeStarSystem>(contexts);
  Add<SaveBoardBadgeSystem>(contexts);
}

// The own record is never sent to the rival, so nothing answers the rival's meta-data.
RivalBoardBadgeFeature::RivalBoardBadgeFeature(Contexts& contexts) : Feature("RivalBoardBadgeFeature") {
  Add<InitializeRivalBoardBadgeSystem>(contexts);
  Add<ResetRivalBoardBadgeWhenOnMainMenuSystem>(contexts);
  Add<OnRivalBoardBadgeReceivedActionSystem>(contexts);
  Add<LoadRivalBoardBadgeSystem>(contexts);
}

}  // namespace dicehaven
