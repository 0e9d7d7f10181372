/*
 * Runs the battle pass from the event that announces it to the rewards the player claims. The
 * event makes one pass entity, which then gets its track from the Plus membership and its level
 * and points from the stored record. Finished matches create point requests; these are turned into
 * level-ups, then into a new level, then into new points, and the order of those three steps
 * matters. A change of level marks rewards as claimable, sets how full their cards are, checks for
 * completion and is saved. Delayed actions look the pass up again when they run, because it may
 * have changed or gone meanwhile.
 */
#include "meta/quests/battle_pass/battle_pass_feature.h"

#include "app/game_clock.h"
#include "app/game_controller.h"
#include "base/log.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/board_data.h"
#include "meta/quests/battle_pass/battle_pass_texts.h"
#include "meta/quests/battle_pass/bp_service_2025.h"
#include "meta/quests/battle_pass_service.h"

namespace dicehaven {
namespace {

using SubGameMode = TableValues::SubGameMode;

// The score screen has shown the result by then.
constexpr float kSecondsToPoints = 4;
// The Plus expiry is written before the purchase's own changes are all in.
constexpr float kSecondsToTrack = 0.5f;
// The cards have drawn their rewards by then.
constexpr float kSecondsToFill = 0.2f;
// The title data that, when present, keeps the debug pass away.
constexpr char kDebugPassGate[] = "BattlePassData";

// Without a running pass this is false, so callers that need one ask for it separately.
bool IsComplete(CoreContext& core) {
  CoreEntity* pass = RunningBattlePass(core);
  return pass && pass->isBattlePassCompleted();
}

// Membership counts only while its expiry lies strictly after the time service's current time. No
// expiry at all means the free track.
BattlePassType TrackOfPlayer(const CoreContext& core) {
  const bool plus = core.hasPlusMembershipExpirationTime() &&
                    core.plusMembershipExpirationTime().ExpirationDate > PlayfabTimeService::GetCurrentTime();
  return plus ? BattlePassType::Premium : BattlePassType::Free;
}

// Also false while the backend entity or its title data is not there yet, so a false answer does
// not prove that the key is missing on the server.
bool HasTitleData(CoreContext& core, const char* key) {
  const CoreEntityRef backend = core.backendEntity();
  return backend && backend->hasPlayfabTitleData() && backend->playfabTitleData().value.contains(key);
}

// Sets what is the same for any pass. Level and points are not set here but come from the record,
// through LoadBattlePassLevelAndRewardsSystem. Both caps must be in place before points are
// counted, since progress is taken modulo the progress cap.
void MakePass(CoreEntity& pass, int season) {
  pass.isBpActivate(true);
  pass.ReplaceBpSeason(season);
  pass.ReplaceBpCapLevel(kBattlePassCapLevel);
  pass.ReplaceBpProgressCap(kBattlePassProgressCap);
}

// The systems, in the order they run.

// The calendar's season makes the pass, once a run; a debug build without the gate of the title data gets a pass of
// no season, with no rewards and no record.
class CreateBattlePassWithCreateEventSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBattlePassWithCreateEventSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CreateEvent)) {}

 private:
  bool Filter(const CoreEntity& event) const override { return event.hasCreateEvent(); }
  void ExecuteBatch(Batch<CoreEntity> events) override {
    for (CoreEntity& event : events) {
      const auto& announced = event.createEvent();
      if (announced.Type == ScheduledEventType::BattlePass) {
        // Raising the flag is what brings the pass entity into being, so it comes before
        // battlePassEntity is dereferenced. It also sets off the systems that pick the track and
        // load the record.
        core.isBattlePass(true);
        CoreEntity& pass = *core.battlePassEntity();
        MakePass(pass, 1);
        pass.ReplaceBattlePassExpirationDate(announced.ExpirationDateTime);
        // The key of its record keeps this year for the whole run.
        if (!BPservice2025::SeasonYear()) BPservice2025::FixSeasonYear(QnDateTime::Now().Year);
        // The name is the pass's theme. Its presence is what the steps below check before they
        // touch the festival or build rewards.
        pass.ReplaceBattlePassName(announced.BattlePassType);
      }
      // Looked up for every event and not just for the pass's own, because another event may name
      // a theme while a pass is running. If no pass is running yet, events ahead of the
      // announcement in the batch leave the festival alone.
      CoreEntity* pass = RunningBattlePass(core);
      // A mini festival's event names no season, and keeps the theme it has.
      if (pass && pass->hasBattlePassName() && announced.BattlePassType != FestivalMode::None) {
        core.ReplaceCurrentFestival(announced.BattlePassType);
      }
      // Events of every type are consumed here, so a system that wants to read one must run
      // earlier.
      event.Destroy();
    }
    // Checked after the events are handled, and only when there was at least one, as the batch is
    // what starts this system.
    if (GameController::instance->FakeBattlePassType != BattlePassType::None && !HasTitleData(core, kDebugPassGate)) {
      core.isBattlePass(true);
      MakePass(*core.battlePassEntity(), 2);
    }
    // Rewards are built once after the whole batch, from the current festival and not from the
    // pass's name, so the last theme named in the batch decides. A pass without a name or with the
    // theme None gets none.
    CoreEntity* pass = RunningBattlePass(core);
    if (pass && pass->hasBattlePassName() && pass->battlePassName().Value != FestivalMode::None &&
        core.hasCurrentFestival()) {
      BattlePassService::instance->CreateEssentials(core.currentFestival().Mode);
    }
  }
};

// Premium for a member of Plus, else Free; decided as the pass is made and whenever the Plus expiry changes.
class CreateBattlePassTypeWithBattlePassSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBattlePassTypeWithBattlePassSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BattlePass)) {}

 private:
  bool Filter(const CoreEntity& pass) const override { return pass.isBattlePass(); }
  // An expiry that is already known when the pass is made is taken into account here; one that
  // arrives later is left to the system below.
  void Execute(CoreEntity& pass) override { pass.ReplaceBattlePassType(TrackOfPlayer(core)); }
};

// Moves a running pass between the tracks when the membership changes, so that a purchase takes
// effect without a restart.
class CreateBattlePassTypeWithPlusSubscriptionSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBattlePassTypeWithPlusSubscriptionSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlusMembershipExpirationTime)) {}

 private:
  bool Filter(const CoreEntity& plus) const override { return plus.hasPlusMembershipExpirationTime(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The track is worked out when the delay ends, not when it starts, so it rests on the expiry
    // valid at that moment. Without a running pass nothing happens.
    GameController::instance->DoActionWithDelay(kSecondsToTrack, [this] {
      if (CoreEntity* pass = RunningBattlePass(core)) pass->ReplaceBattlePassType(TrackOfPlayer(core));
    });
  }
};

// A level reached makes its rewards claimable, but those claimed already. It never takes the mark off.
class AddRewardAvailableWithBattlePassCurrentLevelSystem final : public CoreReactiveSystem {
 public:
  explicit AddRewardAvailableWithBattlePassCurrentLevelSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpCurrentLevel)) {}

 private:
  bool Filter(const CoreEntity& pass) const override { return pass.hasBpCurrentLevel(); }
  // Stands ahead of the systems that load and raise the level, so a level set by them is picked up
  // on the next run. By then the rewards of a newly made pass exist.
  void Execute(CoreEntity& pass) override {
    const int level = pass.bpCurrentLevel().vlu;
    // Read once for the whole loop, so all rewards are held against the same list of claims.
    const BattlePassRecord record = BPservice2025::CurrentRecord();
    for (CoreEntity& reward : core.GetGroup(CoreMatcher::BattlePassReward)) {
      const auto& shown = reward.battlePassReward();
      // At level 12 every unclaimed reward of levels up to 12 is marked, including those of levels
      // passed earlier. Premium rewards are marked on the free track as well; the track is checked
      // only when the card is tapped. The claim is looked up by track and id together.
      if (shown.AvailableAtLevel <= level && !record.HasClaimed(shown.UnlockType, shown.Id)) {
        reward.isRewardAvailable(true);
      }
    }
  }
};

// A tapped card that can be claimed pays; a premium one on the free track says what it takes instead.
class ClaimBattlePassRewardSystem final : public CoreReactiveSystem {
 public:
  explicit ClaimBattlePassRewardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnClaimRewardClicked)) {}

 private:
  bool Filter(const CoreEntity& reward) const override {
    return reward.isOnClaimRewardClicked() && reward.hasBattlePassReward();
  }
  void Execute(CoreEntity& reward) override {
    // A tap on a card that is locked or already claimed ends here without a message.
    if (!reward.isRewardAvailable()) return;
    const int id = reward.battlePassReward().Id;
    if (reward.battlePassReward().UnlockType == RewardUnlockType::Free) {
      return BattlePassService::instance->ClaimBattlePassReward(id, false, true, reward);
    }
    // A pass whose track is not set yet is treated like the free one and gets the message.
    CoreEntity* pass = RunningBattlePass(core);
    if (pass && pass->hasBattlePassType() && pass->battlePassType().Type == BattlePassType::Premium) {
      return BattlePassService::instance->ClaimBattlePassReward(id, true, false, reward);
    }
    // Takes down the loading state before the message, as no claim follows that could end it.
    core.isGlobalLoading(false);
    ShowPopUp(battle_pass_texts::kPremiumNeedsPlus, 4, Rgba::White());
  }
};

// The season's record: read as the pass is made, written at each change of level or points.
class LoadBattlePassLevelAndRewardsSystem final : public CoreReactiveSystem {
 public:
  explicit LoadBattlePassLevelAndRewardsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BattlePass)) {}

 private:
  bool Filter(const CoreEntity& pass) const override { return pass.isBattlePass(); }
  // Runs after the system that makes the pass, which has fixed the season's year by then; the
  // record's key depends on it.
  void Execute(CoreEntity& pass) override {
    const BattlePassRecord record = BPservice2025::CurrentRecord();
    // Setting the level also starts everything that reacts to a change of level, so claimable
    // rewards, card fill and completion are restored at launch by the same path as in play.
    pass.ReplaceBpCurrentLevel(record.level);
    pass.ReplaceBpCurrentProgress(record.progress);
    BPservice2025::LoadCurrentYearRewardProgress();
  }
};

class SaveBattlePassCurrentLevelSystem final : public CoreReactiveSystem {
 public:
  explicit SaveBattlePassCurrentLevelSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpCurrentLevel), Added(CoreMatcher::BpCurrentProgress)) {}

 private:
  // Both values must be there, as the two are written into the record together.
  bool Filter(const CoreEntity& pass) const override { return pass.hasBpCurrentLevel() && pass.hasBpCurrentProgress(); }
  void Execute(CoreEntity& pass) override {
    // The record is read again and only level and points are changed, so the claims stored in it
    // since the last save are kept.
    BattlePassRecord record = BPservice2025::CurrentRecord();
    record.level = pass.bpCurrentLevel().vlu;
    record.progress = pass.bpCurrentProgress().vlu;
    BPservice2025::Store(record);
  }
};

// Past level 50 the track moves in fives: the last reward reached is full and the next half.
RewardProgressState FillAt(int reward_level, int level) {
  // At level 52 the reward of 50 is full, that of 55 half and that of 60 empty. Rewards below the
  // last one reached match neither case and fall through to the end, where they come out full.
  if (level >= 50) {
    const int reached = level / 5 * 5;
    if (reward_level == reached) return RewardProgressState::Full;
    if (reward_level == reached + 5) return RewardProgressState::Half;
  }
  // Up to level 49 the steps are single: at level 12 the reward of 12 is full, 13 is half and 14
  // is empty.
  if (reward_level == level + 1) return RewardProgressState::Half;
  return reward_level > level ? RewardProgressState::Empty : RewardProgressState::Full;
}

class EditRewardsProgressStatusWithCurrentLevelSystem final : public CoreReactiveSystem {
 public:
  explicit EditRewardsProgressStatusWithCurrentLevelSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpCurrentLevel)) {}

 private:
  bool Filter(const CoreEntity& pass) const override { return pass.hasBpCurrentLevel(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    GameController::instance->DoActionWithDelay(kSecondsToFill, [this] {
      CoreEntity* pass = RunningBattlePass(core);
      // The level may have risen again during the delay, so it is read now and the cards go
      // straight to the latest state.
      if (!pass || !pass->hasBpCurrentLevel()) return;
      const int level = pass->bpCurrentLevel().vlu;
      for (CoreEntity& reward : core.GetGroup(CoreMatcher::BattlePassReward)) {
        reward.ReplaceBattlePassRewardProgressState(FillAt(reward.battlePassReward().AvailableAtLevel, level));
      }
    });
  }
};

// Loading comes before saving, so the first save after the pass is made writes back the loaded
// values and not empty ones. The quests are optional: an empty maker adds nothing.
class NewBpModel2025 final : public Feature {
 public:
  NewBpModel2025(Contexts& contexts, const SystemMaker& quests) : Feature("NewBpModel2025") {
    Add<LoadBattlePassLevelAndRewardsSystem>(contexts);
    Add<SaveBattlePassCurrentLevelSystem>(contexts);
    Add<EditRewardsProgressStatusWithCurrentLevelSystem>(contexts);
    if (quests) Add(quests(contexts));
  }
};

// A finished match pays points 4 s later, but a game with a friend or a watched one.
class IncreaseBattlePassXpWithWinnerSystem final : public GameReactiveSystem {
 public:
  explicit IncreaseBattlePassXpWithWinnerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  // A match that is only watched has a winner too, but pays no points.
  bool Filter(const GameEntity& winner) const override { return winner.isWinner() && !core.hasSpectatingGame(); }
  void ExecuteBatch(Batch<GameEntity> winners) override {
    // Board, mode and result are read now and only the points are kept for later, because the
    // table may be gone when the delay ends.
    if (!core.hasCurrentBoard() || !RunningBattlePass(core)) return;
    const TableValues& table = core.currentBoard().value;
    if (table.MySubGameMode == SubGameMode::Friends) return;
    // One match pays once, even if several winner entities arrive in the same batch.
    const GameEntity& winner = winners.front();
    const int points = BattlePassPointsForMatch(table.IsOnline(), table.MySubGameMode, winner.isSelf(),
                                                winner.hasWinType() ? winner.winType().Type : WinType::normal);
    // The points go in as a request on an entity of its own, which the level and progress systems
    // below pick up. Whether a pass is still running is checked there.
    GameController::instance->DoActionWithDelay(kSecondsToPoints,
                                                [this, points] { core.CreateEntity().AddBpIncreaseProgress(points); });
  }
};

class CreateBattlePassCompletedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBattlePassCompletedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpCurrentLevel)) {}

 private:
  bool Filter(const CoreEntity& pass) const override { return pass.hasBpCurrentLevel(); }
  void Execute(CoreEntity& entity) override {
    // The reference is held in place of the entity itself, so the delayed action can tell whether
    // the pass still exists.
    const CoreEntityRef pass(entity);
    // The wait ends once level and cap are both set. It also ends when the pass is gone, which
    // would otherwise leave it waiting for good.
    GameController::instance->DoActionWithDelay(
        [pass] { return !pass || (pass->hasBpCurrentLevel() && pass->hasBpCapLevel()); },
        [pass] {
          // Equality is enough for a level reached in play, since level-ups stop at the cap.
          if (pass && pass->bpCurrentLevel().vlu == pass->bpCapLevel().vlu) {
            pass->isBattlePassCompleted(true);
          }
        });
  }
};

// Each request may reach the next level, one at most, and none past the last: the requests of a frame are taken one
// after the other, each against the level and points that those before it left.
class CreateBpLevelUpWithIncreaseProgressSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBpLevelUpWithIncreaseProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpIncreaseProgress)) {}

 private:
  // A complete pass gains no more levels, so its requests go only to the system that counts
  // points.
  bool Filter(const CoreEntity& request) const override {
    return request.hasBpIncreaseProgress() && RunningBattlePass(core) && !IsComplete(core);
  }
  // Works on copies of level and points; the pass itself is changed by the two systems after it.
  // This one must run before the points are updated, or each request would be counted twice in the
  // sum.
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    const CoreEntity& pass = *RunningBattlePass(core);
    const int cap = pass.bpProgressCap().vlu;
    const int last_level = pass.bpCapLevel().vlu;
    int level = pass.bpCurrentLevel().vlu;
    int progress = pass.bpCurrentProgress().vlu;
    for (CoreEntity& request : requests) {
      const int sum = progress + request.bpIncreaseProgress().vlu;
      // With a cap of 100 and 90 points, requests of 15 and 20 go like this: 105 leaves 5 points
      // and one level-up, then 25 leaves 25 and none. A single request of 250 would make 340,
      // leaving 40 points and still just one level.
      progress = sum % cap;
      // The copy of the level counts the level-ups already given in this batch, so they stop at
      // the last level even when several requests come together.
      if (sum < cap || level >= last_level) continue;
      ++level;
      request.AddBpLevelUp(progress);
    }
  }
};

class IncreaseBattlePassCurrentLevelWithBpLevelUpSystem final : public CoreReactiveSystem {
 public:
  explicit IncreaseBattlePassCurrentLevelWithBpLevelUpSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpLevelUp)) {}

 private:
  bool Filter(const CoreEntity& request) const override {
    return request.hasBpLevelUp() && RunningBattlePass(core) && !IsComplete(core);
  }
  // Each marked request raises the level by one, so two level-ups in a frame give two levels.
  void Execute(CoreEntity&) override {
    CoreEntity& pass = *RunningBattlePass(core);
    // The completed flag is set through a delayed action and can lag behind the level, so the cap
    // is checked again here.
    if (pass.bpCurrentLevel().vlu >= pass.bpCapLevel().vlu) return;
    pass.ReplaceBpCurrentLevel(pass.bpCurrentLevel().vlu + 1);
    // For the rest of the frame.
    pass.isLevelUpHappened(true);
    BattlePassService::instance->IsQuestStateChanged = true;
  }
};

// Points keep counting on a complete pass, and wrap at the cap with no level.
class SetBattlePassCurrentProgressWithIncreaseProgressSystem final : public CoreReactiveSystem {
 public:
  explicit SetBattlePassCurrentProgressWithIncreaseProgressSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BpIncreaseProgress)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasBpIncreaseProgress(); }
  void Execute(CoreEntity& request) override {
    CoreEntity* pass = RunningBattlePass(core);
    if (!pass || !pass->hasBpCurrentProgress()) return;
    // Starts from the same points as the level-up system and wraps them in the same way, one
    // request after the other. The two must keep the same arithmetic, or a level could rise
    // without the points wrapping.
    const int progress = pass->bpCurrentProgress().vlu;
    // Keeps the points from before this request, so that a view can show the change from the old
    // value to the new. With several requests in a frame it holds the value before the last of
    // them.
    pass->ReplaceBpCurrentLevelProgressBeforeChangeOnlyForView(progress);
    pass->ReplaceBpCurrentProgress((progress + request.bpIncreaseProgress().vlu) % pass->bpProgressCap().vlu);
  }
};

// Reacts to removal as well as to addition, so the mark is refreshed after a claim too. The filter
// does not ask for RewardAvailable, since a reward that has just lost it must still pass. However
// many rewards change at once, the mark is refreshed once.
class TurnYouHaveUnclaimedRewardObjectSystem final : public CoreReactiveSystem {
 public:
  explicit TurnYouHaveUnclaimedRewardObjectSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::RewardAvailable)) {}

 private:
  bool Filter(const CoreEntity& reward) const override { return reward.hasBattlePassReward(); }
  void ExecuteBatch(Batch<CoreEntity>) override { BattlePassService::instance->ShowUnclaimedRewardMark(); }
};

// Runs once at the start, before any event can make a pass and read its record.
class DeleteOlderBattlePassRecordsSystem final : public InitializeSystem {
  using InitializeSystem::InitializeSystem;
  void Initialize() override { BPservice2025::DeleteOlderRecords(); }
};

}  // namespace

// The pointer is borrowed from the context and null when no pass is running. Fetch it again in
// delayed actions instead of keeping it.
CoreEntity* RunningBattlePass(CoreContext& core) {
  return core.isBattlePass() ? core.battlePassEntity().get() : nullptr;
}

// Offline matches start from 11 whatever their mode; online ones from 12, 13 or 10. A ranked win
// by backgammon gives 13 + 5 = 18, and an offline loss by gammon 11 - 6 = 5. The lowest result is
// 10 - 7 = 3, so a loss still pays something.
int BattlePassPointsForMatch(bool online, SubGameMode mode, bool won, WinType type) {
  const int base = !online ? 11 : mode == SubGameMode::Normal ? 12 : mode == SubGameMode::Ranked ? 13 : 10;
  if (won) return base + (type == WinType::backgammon ? 5 : type == WinType::gammon ? 3 : 0);
  return base - (type == WinType::backgammon ? 7 : type == WinType::gammon ? 6 : 5);
}

// Claims are not part of BattlePassFeature, so both features must be added for a tapped card to
// pay.
BattlePassClaimsFeature::BattlePassClaimsFeature(Contexts& contexts) : Feature("BattlePassClaimsFeature") {
  Add<ClaimBattlePassRewardSystem>(contexts);
}

// The order carries the data: the pass is made first, then given its track, then its record. Among
// the requests, level-ups are worked out before the level is raised and before the points change.
BattlePassFeature::BattlePassFeature(Contexts& contexts, const SystemMaker& quests) : Feature("BattlePassFeature") {
  Add<DeleteOlderBattlePassRecordsSystem>(contexts);
  Add<CreateBattlePassWithCreateEventSystem>(contexts);
  Add<CreateBattlePassTypeWithBattlePassSystem>(contexts);
  Add<CreateBattlePassTypeWithPlusSubscriptionSystem>(contexts);
  Add<AddRewardAvailableWithBattlePassCurrentLevelSystem>(contexts);
  Add<NewBpModel2025>(contexts, quests);
  Add<IncreaseBattlePassXpWithWinnerSystem>(contexts);
  Add<CreateBattlePassCompletedSystem>(contexts);
  Add<CreateBpLevelUpWithIncreaseProgressSystem>(contexts);
  Add<IncreaseBattlePassCurrentLevelWithBpLevelUpSystem>(contexts);
  Add<SetBattlePassCurrentProgressWithIncreaseProgressSystem>(contexts);
  Add<TurnYouHaveUnclaimedRewardObjectSystem>(contexts);
}

}  // namespace dicehaven
