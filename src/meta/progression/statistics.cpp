/*
 * Counts finished matches on the single statistic entity and mirrors the counts in the
 * preferences. A Winner flag on a game entity wakes the streak system and both counting systems;
 * the components they replace then wake the save, which writes the whole set. The table
 * `kCounters` ties each count to its backend name, its storage key and its component, and its
 * order is relied on by the counting, the view and the callers of `MatchCounters()`. The entity
 * must be created before the rest runs, since the systems dereference it unchecked.
 */
#include "meta/progression/statistics.h"

#include "app/prefs_keys.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

using SubMode = TableValues::SubGameMode;

// clang-format off
#define COUNTER(Name, name, statistic)                                       \
  MatchCounter{statistic, PrefsKeys::Name##Key(),                            \
               [](const CoreEntity& entity) { return entity.name().value; }, \
               [](CoreEntity& entity, int count) { entity.Replace##Name(count); }}
// clang-format on

constexpr MatchCounter kCounters[] = {
    COUNTER(OfflineGamePlayed, offlineGamePlayed, "Offline_GamePlayed"),
    COUNTER(OfflineGameWon, offlineGameWon, "Offline_GameWon"),
    COUNTER(OfflineGameGammonWon, offlineGameGammonWon, "Offline_Gammon_Win"),
    COUNTER(OfflineGameBackGammonWon, offlineGameBackGammonWon, "Offline_Backgammon_Win"),
    COUNTER(OfflineGameGammonLose, offlineGameGammonLose, "Offline_Gammon_Lose"),
    COUNTER(OfflineGameBackGammonLose, offlineGameBackGammonLose, "Offline_Backgammon_Lose"),
    COUNTER(OnlineGamePlayed, onlineGamePlayed, "Online_GamePlayed"),
    COUNTER(OnlineGameWon, onlineGameWon, "Online_GameWon"),
    COUNTER(OnlineGameGammonWon, onlineGameGammonWon, "Online_Gammon_Win"),
    COUNTER(OnlineGameBackGammonWon, onlineGameBackGammonWon, "Online_Backgammon_Win"),
    COUNTER(OnlineGameGammonLose, onlineGameGammonLose, "Online_Gammon_Lose"),
    COUNTER(OnlineGameBackGammonLose, onlineGameBackGammonLose, "Online_Backgammon_Lose"),
};
// These two stay on the device.
constexpr MatchCounter kWinStreak = COUNTER(OnlineWinStreak, onlineWinStreak, nullptr);
// Their null names must stay out of `kCounters`: the upload builds a `std::string` from each name
// there.
constexpr MatchCounter kLoseStreak = COUNTER(OnlineLoseStreak, onlineLoseStreak, nullptr);
#undef COUNTER

// The places within each six.
enum Tally { kPlayed, kWon, kGammonWon, kBackgammonWon, kGammonLost, kBackgammonLost, kTallies };

// Loading and saving both pass through here, so a counter is read back from the key it was stored
// under.
void ForEachCounter(const auto& visit) {
  for (const MatchCounter& counter : kCounters) visit(counter);
  visit(kWinStreak);
  visit(kLoseStreak);
}

// Goes through the setter, whose Replace call is what the reactive systems and listeners notice.
void Raise(CoreEntity& statistics, const MatchCounter& counter) {
  counter.set(statistics, counter.get(statistics) + 1);
}

// Offline, all modes but Custom count; online, only matches against strangers do.
bool IsCounted(const TableValues& table) {
  if (!table.IsOnline()) return table.MySubGameMode != SubMode::Custom;
  return table.IsAgainstStrangers();
}

// Loads both sides' counters at once, the work of LoadOfflineStatisticComponentsWhenStatisticSystem and
// LoadOnlineStatisticComponentsWhenStatisticSystem.
struct CreateStatisticSystem final : InitializeSystem {
  using InitializeSystem::ContextSystem;
  void Initialize() override {
    // Raising the flag makes the entity that the next lines fill.
    core.isStatistic(true);
    ForEachCounter([this](const MatchCounter& counter) {
      counter.set(*core.statisticEntity(), Prefs::GetInt(counter.stored_key));
    });
  }
};

// Unlike the counters, the streaks also follow matches between friends.
struct UpdateStreaksWhenWinnerSystem final : FlagSystem {
  explicit UpdateStreaksWhenWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}
  void Execute(GameEntity& winner) override {
    // Offline and watched matches leave both streaks as they are.
    if (!CurrentTable().IsOnline() || CurrentTable().MySubGameMode == SubMode::Spectate) return;
    CoreEntity& statistics = *core.statisticEntity();
    // A win after three losses takes the win streak from 0 to 1 and the lose streak from 3 to 0.
    // Both outcomes set the lose streak, so watching that one alone is enough for the save.
    Raise(statistics, winner.isSelf() ? kWinStreak : kLoseStreak);
    (winner.isSelf() ? kLoseStreak : kWinStreak).set(statistics, 0);
  }
};

// Offline and online matches are counted alike, each side by a system of its own name.
struct Side {
  const char* counting_system;
  bool online;
};
constexpr Side kSides[] = {
    {"UpdateOfflineStatisticComponentsWhenWinnerSystem", false},
    {"UpdateOnlineStatisticComponentsWhenWinnerSystem", true},
};

// Both instances wake on each winner, and the comparison with `side_.online` lets at most one of
// them count the match.
struct CountMatchSystem final : FlagSystem {
  CountMatchSystem(Contexts& contexts, const Side& side) : FlagSystem(contexts, GameMatcher::Winner), side_(side) {
    GoBy(side.counting_system);
  }
  void Execute(GameEntity& winner) override {
    if (CurrentTable().IsOnline() != side_.online || !IsCounted(CurrentTable())) return;
    // The online six start at place 6, so a gammon lost online is 6 + 4 = 10,
    // "Online_Gammon_Lose".
    const auto counters = MatchCounters().subspan(side_.online ? kTallies : 0, kTallies);
    const auto count = [&](Tally tally) { Raise(*core.statisticEntity(), counters[tally]); };
    const bool won = winner.isSelf();
    // A match won by gammon raises three counters: played, won and gammon won. A plain loss raises
    // only played.
    count(kPlayed);
    if (won) count(kWon);
    if (winner.winType().Type == WinType::gammon) count(won ? kGammonWon : kGammonLost);
    if (winner.winType().Type == WinType::backgammon) count(won ? kBackgammonWon : kBackgammonLost);
  }

  // Refers to an element of `kSides`, which lives as long as the program.
  const Side& side_;
};

// Saves both sides, as SaveOfflineStatisticWhenOfflineGamePlayedSystem and
// SaveOnlineStatisticWhenOnlineGamePlayedSystem did. A larger count from the backend is stored with the next number of
// matches played, which as a rule comes with it.
struct SaveStatisticSystem final : CoreReactiveSystem {
  // Each counted match raises a played count. The lose streak covers online matches between
  // friends, which change only the streaks.
  explicit SaveStatisticSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OfflineGamePlayed), Added(CoreMatcher::OnlineGamePlayed),
                           Added(CoreMatcher::OnlineLoseStreak)) {}
  void Execute(CoreEntity& statistics) override {
    ForEachCounter([&](const MatchCounter& counter) { Prefs::SetInt(counter.stored_key, counter.get(statistics)); });
  }
};

class StatisticView final : public View, public IAnyOfflineGamePlayedListener, public IAnyOnlineGamePlayedListener {
  void Create() override { Core().Listen(*this); }
  void OnAnyOfflineGamePlayed(CoreEntity& statistics, int) override { Show(statistics); }
  void OnAnyOnlineGamePlayed(CoreEntity& statistics, int) override { Show(statistics); }
  void OnApplicationPause(bool paused) override { Log::Info("CheckLeaveGame{}", paused ? "True" : "False"); }

  // Sends the twelve counts in table order, without the streaks; the places carry the meaning, as
  // no names go along.
  void Show(const CoreEntity& statistics) const {
    std::vector<SceneValue> counts;
    for (const MatchCounter& counter : kCounters) counts.emplace_back(counter.get(statistics));
    node().Set("counts", counts);
  }
};
REGISTER_VIEW(StatisticView);

}  // namespace

std::span<const MatchCounter> MatchCounters() { return kCounters; }

StatisticFeature::StatisticFeature(Contexts& contexts) : Feature("StatisticFeature") {
  Add<CreateStatisticSystem>(contexts);
  Add<UpdateStreaksWhenWinnerSystem>(contexts);
  for (const Side& side : kSides) Add<CountMatchSystem>(contexts, side);
  // Added after the systems that count, so that it finds the match fully counted.
  Add<SaveStatisticSystem>(contexts);
}

}  // namespace dicehaven
