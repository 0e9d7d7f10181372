/*
 * Keeps the week's counters as components on a single core entity, next to the record text made
 * from them. Loading reads the stored record at launch and spreads it over the counters. After
 * that, matches, rolls, hits, coin requests and rating requests each edit the counters through
 * EditWeek. The changed counters cause the text to be rebuilt, and the changed text is written to
 * Prefs. The counting systems therefore stand before the one that rebuilds the text, and that one
 * before the one that saves. The loading and saving systems share the stamp owned by the feature.
 */
#include "meta/progression/weekly/weekly_statistics.h"

#include "app/prefs_keys.h"
#include "base/date_time.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "meta/progression/weekly/weekly_record.h"

namespace dicehaven {
namespace {

using SubMode = TableValues::SubGameMode;
using Stamp = WeeklyStatisticFeature::Stamp;

// The record behind a stored text; a text that is not one starts the week empty.
WeeklyRecord Read(const char* key) {
  // A missing key is the ordinary case of a first launch, so it gives an empty record without a
  // warning.
  if (!Prefs::HasKey(key)) return {};
  const std::string text = Prefs::GetString(key);
  if (std::optional<WeeklyRecord> record = WeeklyRecord::Parse(text)) return *record;
  // At most 80 characters of the bad text go into the log, however long the stored value is.
  Log::Warning("The stored \"{}\" is not a week's record, and starts empty: \"{:.80}\"", key, text);
  return {};
}

// Gather reads all of these components without asking whether they exist, so this has to hold
// before it is called. A counter added to Gather and Spread belongs here too, and in the trigger
// list of UpdateWeeklyStatisticSystem.
bool HasCounters(const CoreEntity& week) {
  return week.hasWeeklyPlayed() && week.hasWeeklyCoin() && week.hasWeeklyMMR() && week.hasWeeklyDice() &&
         week.hasWeeklyRivalDice() && week.hasWeeklyKill() && week.hasWeeklyDead() && week.hasWeeklyLostDice() &&
         week.hasWeeklyRivalLostDice() && week.hasWeeklyDoubleDice() && week.hasWeeklyRivalDoubleDice();
}

// The inverse of Spread: what one reads from a component the other must write back to the same
// place, or an edit of one counter would shift the others.
WeeklyRecord Gather(const CoreEntity& week) {
  const auto& played = week.weeklyPlayed();
  const auto& doubles = week.weeklyDoubleDice();
  const auto& rival_doubles = week.weeklyRivalDoubleDice();
  return {
      .played = played.Play,
      .won = played.Win,
      .gammons = played.Gammon,
      .backgammons = played.Backgammon,
      .coins = week.weeklyCoin().value,
      .rating = week.weeklyMMR().value,
      .dice = {week.weeklyDice().Count, week.weeklyDice().Sum},
      .rival_dice = {week.weeklyRivalDice().Count, week.weeklyRivalDice().Sum},
      .kills = week.weeklyKill().value,
      .deaths = week.weeklyDead().value,
      .lost_pips = week.weeklyLostDice().Sum,
      .rival_lost_pips = week.weeklyRivalLostDice().Sum,
      .doubles = {doubles.D1, doubles.D2, doubles.D3, doubles.D4, doubles.D5, doubles.D6},
      .rival_doubles = {rival_doubles.D1, rival_doubles.D2, rival_doubles.D3, rival_doubles.D4, rival_doubles.D5,
                        rival_doubles.D6},
  };
}

// Replaces every counter, also those whose number is unchanged, so one call is enough to set off
// the rebuilding of the text. The arguments go by position and must keep the order of the
// components' fields.
void Spread(const WeeklyRecord& r, CoreEntity& week) {
  week.ReplaceWeeklyPlayed(r.played, r.won, r.gammons, r.backgammons);
  week.ReplaceWeeklyCoin(r.coins);
  week.ReplaceWeeklyMMR(r.rating);
  week.ReplaceWeeklyDice(r.dice.count, r.dice.sum);
  week.ReplaceWeeklyRivalDice(r.rival_dice.count, r.rival_dice.sum);
  week.ReplaceWeeklyKill(r.kills);
  week.ReplaceWeeklyDead(r.deaths);
  week.ReplaceWeeklyLostDice(r.lost_pips);
  week.ReplaceWeeklyRivalLostDice(r.rival_lost_pips);
  // The array counts from 0 and the fields from 1: d[0] goes to D1 and d[5] to D6.
  const auto& d = r.doubles;
  week.ReplaceWeeklyDoubleDice(d[0], d[1], d[2], d[3], d[4], d[5]);
  const auto& rd = r.rival_doubles;
  week.ReplaceWeeklyRivalDoubleDice(rd[0], rd[1], rd[2], rd[3], rd[4], rd[5]);
}

// Every counting system changes the week through this, and the record text follows.
template <class Edit>
void EditWeek(CoreContext& core, Edit edit) {
  // The entity is dereferenced unchecked, so callers let IsCounting pass in their filters first.
  // The edit works on a copy of the whole record, and nothing reaches the entity until Spread.
  CoreEntity& week = *core.weeklyStatisticEntity();
  WeeklyRecord record = Gather(week);
  edit(record);
  Spread(record, week);
}

// False until LoadWeeklyStatisticSystem has put both the text and the counters in place; events
// before that are not counted.
bool IsCounting(const CoreContext& core) {
  return core.hasWeeklyStatistic() && HasCounters(*core.weeklyStatisticEntity());
}

// The board as it stands at the moment of the call, not a copy kept from the start of the turn.
const Board& Position() { return BackgammonSerivce::instance->board; }
// The local player's own seat; seat 1 when nobody at the board is.
Seat OwnSide() { return OwnSeat().value_or(Seat::One); }

// At launch: the record stays in its week, or becomes last week's and the counts start again.
class LoadWeeklyStatisticSystem final : public InitializeSystem {
 public:
  LoadWeeklyStatisticSystem(Contexts& contexts, Stamp& stamp) : InitializeSystem(contexts), stamp_(stamp) {}

  void Initialize() override {
    // Both texts are read before anything is set, because a new week moves the first record into
    // the place of the second.
    const WeeklyRecord stored = Read(PrefsKeys::weeklyStatisticKey());
    const WeeklyRecord last = Read(PrefsKeys::lastWeeklyStatisticKey());
    // Before the server has told the time, as now, the game clock is the device's.
    const int today = QnDateTime::Now().DayOfYear();
    const bool stamped = Prefs::HasKey(PrefsKeys::LastDayLoginKey());
    const int began_on = Prefs::GetInt(PrefsKeys::LastDayLoginKey());
    // Only the week numbers are compared, so several launches within one week all go on with the
    // same record.
    const bool same_week = WeekOfDay(today) == WeekOfDay(began_on);

    // In a new week this text is still the old record. The empty counters spread below make
    // UpdateWeeklyStatisticSystem replace it.
    CoreEntity& week = core.SetWeeklyStatistic(stored.ToString());
    // Within the same week last week's record is carried over unchanged. In a later one the stored
    // record takes its place, and the older one is dropped.
    week.AddLastWeeklyStatistic((same_week ? last : stored).ToString());
    Spread(same_week ? stored : WeeklyRecord{}, week);
    // The week can match by chance when no day was stored, since began_on is then only what GetInt
    // gives for a missing key. The stamped check makes today the beginning in that case.
    stamp_.began_on = same_week && stamped ? began_on : today;
    if (!same_week) Log::Info("A new week begins on day {}", today);
  }

 private:
  Stamp& stamp_;
};

class UpdateWeeklyPlayedWhenWinnerSystem final : public GameReactiveSystem {
 public:
  explicit UpdateWeeklyPlayedWhenWinnerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  // Watched matches are left out, while games against friends count here, unlike in the count of
  // hits.
  bool Filter(const GameEntity& winner) const override {
    return winner.isWinner() && IsCounting(core) && core.hasCurrentBoard() &&
           CurrentTable().MySubGameMode != SubMode::Spectate;
  }
  void Execute(GameEntity& winner) override {
    // The entity is the winner, whoever that is, so a lost match arrives here too, with isSelf
    // false. It adds to played alone, and losses are the difference between played and won.
    const bool won = winner.isSelf();
    // A winner without a win type counts as a plain win.
    const WinType type = winner.hasWinType() ? winner.winType().Type : WinType::normal;
    EditWeek(core, [&](WeeklyRecord& r) {
      AddTo(r.played, 1);
      if (!won) return;
      AddTo(r.won, 1);
      // The comparison adds 1 or 0. A win by backgammon raises played, won and backgammons by one
      // each, and leaves gammons as it was.
      AddTo(r.gammons, type == WinType::gammon);
      AddTo(r.backgammons, type == WinType::backgammon);
    });
  }
};

// The request lasts the frame in which the purse or the cube made it.
class UpdateWeeklyCoinSystem final : public CoreReactiveSystem {
 public:
  explicit UpdateWeeklyCoinSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IncreaseWeeklyCoin)) {}

 private:
  // IsCounting is asked here because EditWeek needs the week's entity to exist.
  bool Filter(const CoreEntity& request) const override { return request.hasIncreaseWeeklyCoin() && IsCounting(core); }
  void Execute(CoreEntity& request) override {
    EditWeek(core, [&](WeeklyRecord& r) { AddTo(r.coins, request.increaseWeeklyCoin().value); });
  }
};

// As asked, before any bonus of Plus.
class UpdateWeeklyMMRWhenMMRUpdaterSystem final : public CoreReactiveSystem {
 public:
  explicit UpdateWeeklyMMRWhenMMRUpdaterSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MMRUpdater)) {}

 private:
  // A request that comes before the player has a rating is not counted.
  bool Filter(const CoreEntity& request) const override {
    return request.hasMMRUpdater() && core.hasMMR() && IsCounting(core);
  }
  void Execute(CoreEntity& request) override {
    EditWeek(core, [&](WeeklyRecord& r) { AddTo(r.rating, request.mMRUpdater().value); });
  }
};

// Every roll of every match counts, and so do dice given back by an undo or read again after a reconnect.
class UpdateWeeklyDiceWhenDiceSystem final : public GameReactiveSystem {
 public:
  explicit UpdateWeeklyDiceWhenDiceSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Dice)) {}

 private:
  // The turn is required because the roll is credited to whoever holds it, and turnEntity is
  // dereferenced below.
  bool Filter(const GameEntity& die) const override { return die.hasDice() && game.isTurn() && IsCounting(core); }
  // Works on the batch as a whole: the dice of a roll that change together are counted as one
  // roll, with both numbers read from the service. Handling each die by itself would count the
  // roll twice.
  void ExecuteBatch(Batch<GameEntity>) override {
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    const bool own = game.turnEntity()->isSelf();
    EditWeek(core, [&](WeeklyRecord& r) { CountRoll(r, own, match.DiceNum(1), match.DiceNum(2)); });
  }
};

// A new match starts from empty bars.
class RemoveBarsWhenStartGameSystem final : public GameReactiveSystem {
 public:
  explicit RemoveBarsWhenStartGameSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    // With the snapshots gone, UpdateWeeklyKillWhenTurnSystem skips its comparison until a turn of
    // the new match has recorded one, so checkers left on the bar in the last match cannot pass
    // for hits.
    if (game.hasKilledNumberBeforeMyTurn()) game.RemoveKilledNumberBeforeMyTurn();
    if (game.hasDeadNumberBeforeRivalTurn()) game.RemoveDeadNumberBeforeRivalTurn();
  }
};

// What the bars hold as a turn begins, so that the hits of the turn before can be told: the rival's as the local
// player's turn begins, and the player's own as the rival's does.
class RecordBarsWhenTurnSystem final : public GameReactiveSystem {
 public:
  explicit RecordBarsWhenTurnSystem(Contexts& contexts) : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  // Needs a local player in the game, as the snapshots are taken from that player's side.
  bool Filter(const GameEntity& player) const override { return player.isTurn() && game.isSelf(); }
  void Execute(GameEntity& player) override {
    const Seat own = OwnSide();
    // Only one snapshot is written per turn, and it is the one UpdateWeeklyKillWhenTurnSystem does
    // not read on that same turn. That is why this system can run before it without spoiling the
    // comparison.
    if (player.isSelf()) return game.ReplaceKilledNumberBeforeMyTurn(CheckersOnBar(Position(), Rival(own)));
    game.ReplaceDeadNumberBeforeRivalTurn(CheckersOnBar(Position(), own));
  }
};

// Hits are counted against strangers only, from the bars as the last turn began.
class UpdateWeeklyKillWhenTurnSystem final : public GameReactiveSystem {
 public:
  explicit UpdateWeeklyKillWhenTurnSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  bool Filter(const GameEntity& player) const override {
    return player.isTurn() && IsCounting(core) && core.hasCurrentBoard() && CurrentTable().IsAgainstStrangers();
  }
  // The side whose turn begins has just been open to the other's hits, so its own bar is compared
  // with the snapshot from when the other's turn began. If the rival had 1 checker on the bar as
  // the local turn began and has 3 as the rival's turn begins, kills grow by 2.
  void Execute(GameEntity& player) override {
    const Seat own = OwnSide();
    if (player.isSelf()) {
      if (!game.hasDeadNumberBeforeRivalTurn()) return;
      const int hit = CheckersOnBar(Position(), own) - game.deadNumberBeforeRivalTurn().value;
      // A bar that is no fuller than before means no hit, and the record is left untouched.
      if (hit > 0) EditWeek(core, [&](WeeklyRecord& r) { AddTo(r.deaths, hit); });
      return;
    }
    if (!game.hasKilledNumberBeforeMyTurn()) return;
    const int hit = CheckersOnBar(Position(), Rival(own)) - game.killedNumberBeforeMyTurn().value;
    if (hit > 0) EditWeek(core, [&](WeeklyRecord& r) { AddTo(r.kills, hit); });
  }
};

class UpdateWeeklyLostDiceWhenNoMoreMoveSystem final : public GameReactiveSystem {
 public:
  explicit UpdateWeeklyLostDiceWhenNoMoreMoveSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::NoMoveAvailable)) {}

 private:
  // The turn decides whose loss it is, so a report without one is passed over.
  bool Filter(const GameEntity& report) const override {
    return report.isNoMoveAvailable() && game.isTurn() && IsCounting(core);
  }
  void Execute(GameEntity&) override {
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    int pips = 0;
    // Dice ids start at 1. Only dice still open to play add their pips: after a roll of 5 and 3
    // with the 5 played and the 3 blocked, 3 pips are lost.
    for (int id = 1; id <= kDiceCount; ++id) pips += match.IsDiceAvailableToPlay(id) ? match.DiceNum(id) : 0;
    const bool own = game.turnEntity()->isSelf();
    EditWeek(core, [&](WeeklyRecord& r) { AddTo(own ? r.lost_pips : r.rival_lost_pips, pips); });
  }
};

// Turns the counters back into text after any of them changes. The whole record is written anew
// from Gather, so it does not matter which counter set it off.
class UpdateWeeklyStatisticSystem final : public CoreReactiveSystem {
 public:
  explicit UpdateWeeklyStatisticSystem(Contexts& contexts)
      : CoreReactiveSystem(
            contexts, Added(CoreMatcher::WeeklyPlayed), Added(CoreMatcher::WeeklyCoin), Added(CoreMatcher::WeeklyMMR),
            Added(CoreMatcher::WeeklyDice), Added(CoreMatcher::WeeklyRivalDice), Added(CoreMatcher::WeeklyKill),
            Added(CoreMatcher::WeeklyDead), Added(CoreMatcher::WeeklyLostDice), Added(CoreMatcher::WeeklyRivalLostDice),
            Added(CoreMatcher::WeeklyDoubleDice), Added(CoreMatcher::WeeklyRivalDoubleDice)) {}

 private:
  // All counters must be there, since Gather reads every one of them.
  bool Filter(const CoreEntity& week) const override { return week.hasWeeklyStatistic() && HasCounters(week); }
  void Execute(CoreEntity& week) override { week.ReplaceWeeklyStatistic(Gather(week).ToString()); }
};

// The stamp is the day the record began, not the day of the save, so that a run that goes on into the next week
// still hands its record over at the following launch.
class SaveWeeklyStatisticSystem final : public CoreReactiveSystem {
 public:
  SaveWeeklyStatisticSystem(Contexts& contexts, const Stamp& stamp)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::WeeklyStatistic)), stamp_(stamp) {}

 private:
  // Both the text set at launch and each later rebuild pass through here, so the counts are stored
  // as they change and not just at the end of a session.
  bool Filter(const CoreEntity& week) const override { return week.hasWeeklyStatistic(); }
  void Execute(CoreEntity& week) override {
    Prefs::SetString(PrefsKeys::weeklyStatisticKey(), week.weeklyStatistic().value);
    // Last week's record is stored together with the current one and the stamp, so that the next
    // launch finds all three belonging to the same week.
    if (week.hasLastWeeklyStatistic())
      Prefs::SetString(PrefsKeys::lastWeeklyStatisticKey(), week.lastWeeklyStatistic().value);
    Prefs::SetInt(PrefsKeys::LastDayLoginKey(), stamp_.began_on);
  }

  // Refers to the feature's own stamp, which LoadWeeklyStatisticSystem fills in before the first
  // save.
  const Stamp& stamp_;
};

}  // namespace

// The order matters in two places. The bars are cleared, then recorded, then compared; and the
// text is rebuilt after all the counting and before the save, so a count can reach Prefs in the
// same run through the systems.
WeeklyStatisticFeature::WeeklyStatisticFeature(Contexts& contexts) : Feature("WeeklyStatisticFeature") {
  Add<LoadWeeklyStatisticSystem>(contexts, stamp_);
  Add<UpdateWeeklyPlayedWhenWinnerSystem>(contexts);
  Add<UpdateWeeklyCoinSystem>(contexts);
  Add<UpdateWeeklyMMRWhenMMRUpdaterSystem>(contexts);
  Add<UpdateWeeklyDiceWhenDiceSystem>(contexts);
  Add<RemoveBarsWhenStartGameSystem>(contexts);
  Add<RecordBarsWhenTurnSystem>(contexts);
  Add<UpdateWeeklyKillWhenTurnSystem>(contexts);
  Add<UpdateWeeklyLostDiceWhenNoMoreMoveSystem>(contexts);
  Add<UpdateWeeklyStatisticSystem>(contexts);
  Add<SaveWeeklyStatisticSystem>(contexts, stamp_);
}

}  // namespace dicehaven
