#include "meta/progression/achievements/achievement_triggers.h"

#include <algorithm>
#include <limits>
#include <variant>
#include <vector>

#include "app/game_clock.h"
#include "app/prefs_keys.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "match/flow/analyses.h"
#include "match/match_room.h"
#include "values/collection_types.h"

namespace dicehaven {

namespace achievement_rules {

int ConsecutiveDays(int days, const QnDateTime& last, const QnDateTime& now) {
  const int apart = QnDateTime(now.Year, now.Month, now.Day).DaysBetween(QnDateTime(last.Year, last.Month, last.Day));
  if (apart == 0) return days;
  return apart == 1 ? days + 1 : 1;
}

int OnRivalsBar(std::span<const CheckerSpot> checkers, Seat player) {
  const Place bar = BarOf(Rival(player));
  return static_cast<int>(std::ranges::count(checkers, bar, &CheckerSpot::place));
}

bool HasClosedOut(std::span<const CheckerSpot> checkers, Seat player) {
  if (OnRivalsBar(checkers, player) == 0) return false;
  for (int pips = 1; pips <= kHomePoints; ++pips) {
    const Place point = player == Seat::One ? Mirrored(pips) : pips;
    const auto holds = [&](const CheckerSpot& spot) { return spot.owner == player && spot.place == point; };
    if (std::ranges::none_of(checkers, holds)) return false;
  }
  return true;
}

int HitsGained(bool players_turn, int on_rivals_bar, std::optional<int> when_players_turn_began) {
  if (players_turn) return 0;
  return on_rivals_bar - when_players_turn_began.value_or(0);
}

namespace {

using SubMode = TableValues::SubGameMode;

// The tests that a measured value passes to earn an achievement. Every threshold is strict: 25 wins earn the card of 25
// wins, 24 do not, because the count shown is the one that grants.
template <int kLimit>
constexpr bool Above(int value) {
  return value > kLimit;
}
template <int kLimit>
constexpr bool AtMost(int value) {
  return value <= kLimit;
}
template <int kValue>
constexpr bool Exactly(int value) {
  return value == kValue;
}
template <int kFirst, int kLast>
constexpr bool Within(int value) {
  return value >= kFirst && value <= kLast;
}
constexpr bool Always(int) { return true; }

// What a Core watch makes of the entities that woke it.
enum class Tally {
  kEach,   // each entity's own value
  kCount,  // how many there are: the collection makes its items at once, so this counts the owned ones at each start
  kCoins,  // the coins collected so far, with theirs
  kCoinsKept,  // the same, and stored as the new total
};

// A trigger on a component of the Core context. Without a test of its own, an entity passes while it holds the
// component.
struct CoreWatch {
  ecs::Component<CoreEntity> wakes_on;
  bool (*passes)(Contexts&, const CoreEntity&) = nullptr;
  int (*value)(const CoreEntity&) = nullptr;
  Tally tally = Tally::kEach;
};

// A trigger on a component of the match, which passes only entities that pass its test.
struct GameWatch {
  ecs::Component<GameEntity> wakes_on;
  bool (*passes)(Contexts&, const GameEntity&);
  int (*value)(Contexts&, const GameEntity&) = nullptr;
};

// A trigger at each login that reads the game clock, once the server has told its time: before that the clock is the
// device's, which the player may set.
struct LoginWatch {
  int (*value)(const QnDateTime& now);
};

// The rival checkers that the player has hit, counted at each change of turn and kept on the device.
struct HitsWatch {};

using Watch = std::variant<CoreWatch, GameWatch, LoginWatch, HitsWatch>;

struct AchievementTrigger {
  // The system's name, which the log and a search find.
  const char* system;
  int index;
  Watch watch;
  bool (*earned)(int value);
  // Whether the value is shown as the card's progress.
  bool progress;
  // A line that each judgement writes to the log, if any.
  const char* trace = nullptr;
};

constexpr bool kProgress = true;
constexpr bool kNoProgress = false;

std::vector<CheckerSpot> CheckerSpots(GameContext& game) {
  std::vector<CheckerSpot> spots;
  for (const GameEntity& checker : game.GetGroup(GameMatcher::AllOf(GameMatcher::OwnerId, GameMatcher::PositionX))) {
    if (const auto owner = SeatWithId(checker.ownerId().playerId)) spots.push_back({*owner, checker.positionX().Pos});
  }
  return spots;
}

bool IsTable(const CoreContext& core, bool (*test)(const TableValues&)) {
  return core.hasCurrentBoard() && test(core.currentBoard().value);
}

// A turn has begun while the player holds a seat.
bool IsSeatedTurn(Contexts&, const GameEntity& seat) { return seat.isTurn() && OwnSeat().has_value(); }

int RivalsPips(const GameContext& game, Seat player) { return RemainingPips(game, Rival(player)).value_or(-1); }

bool IsCountedItem(Contexts&, const CoreEntity& item) { return item.isUnlocked() && !item.isNoReward(); }

template <AvatarType kType>
bool IsCountedAvatarOf(Contexts& contexts, const CoreEntity& avatar) {
  return IsCountedItem(contexts, avatar) && avatar.hasAvatarType() && avatar.avatarType().Type == kType;
}

// clang-format off
#define VALUE_OF(name) [](const CoreEntity& entity) { return entity.name().value; }
// clang-format on

constexpr CoreWatch kOfflineWins{CoreMatcher::OfflineGameWon, nullptr, VALUE_OF(offlineGameWon)};
constexpr CoreWatch kOnlineWins{CoreMatcher::OnlineGameWon, nullptr, VALUE_OF(onlineGameWon)};
constexpr CoreWatch kOnlineGammons{CoreMatcher::OnlineGameGammonWon, nullptr, VALUE_OF(onlineGameGammonWon)};
constexpr CoreWatch kOnlineBackgammons{CoreMatcher::OnlineGameBackGammonWon, nullptr,
                                       VALUE_OF(onlineGameBackGammonWon)};
constexpr CoreWatch kOnlinePlayed{CoreMatcher::OnlineGamePlayed, nullptr, VALUE_OF(onlineGamePlayed)};
constexpr CoreWatch kOnlineWinStreak{CoreMatcher::OnlineWinStreak, nullptr, VALUE_OF(onlineWinStreak)};
constexpr CoreWatch kLevel{CoreMatcher::Level, nullptr, VALUE_OF(level)};
constexpr CoreWatch kRating{CoreMatcher::MMR, nullptr, VALUE_OF(mMR)};
constexpr CoreWatch kLoginDays{CoreMatcher::NumberOfConsecutiveArrivalDays, nullptr,
                               VALUE_OF(numberOfConsecutiveArrivalDays)};
// A place on the leaderboard counts from a rating of a thousand.
constexpr CoreWatch kLeaderboardPlace{CoreMatcher::MyPositionOnServer,
                                      [](Contexts& contexts, const CoreEntity& place) {
                                        return place.hasMyPositionOnServer() && contexts.core.hasMMR() &&
                                               contexts.core.mMR().value > 999;
                                      },
                                      [](const CoreEntity& place) { return place.myPositionOnServer().pos; }};
// A rating given, or the one stored on the device loaded at start.
constexpr CoreWatch kRated{CoreMatcher::PlayerAlreadyRateUs};
constexpr CoreWatch kEmail{CoreMatcher::MyEmail};
constexpr CoreWatch kPlus{CoreMatcher::PlusAccount};
// An owned avatar chosen.
constexpr CoreWatch kAvatarChosen{CoreMatcher::Selected, [](Contexts&, const CoreEntity& item) {
                                    return item.isSelected() && item.isUnlocked() && item.hasAvatar();
                                  }};
// Items that Plus lends are not counted.
constexpr CoreWatch kCheckerSets{CoreMatcher::CheckerSet, IsCountedItem, nullptr, Tally::kCount};
constexpr CoreWatch kMen{CoreMatcher::Avatar, IsCountedAvatarOf<AvatarType::Man>, nullptr, Tally::kCount};
constexpr CoreWatch kWomen{CoreMatcher::Avatar, IsCountedAvatarOf<AvatarType::Woman>, nullptr, Tally::kCount};
constexpr CoreWatch kAvatars{CoreMatcher::Avatar, IsCountedItem, nullptr, Tally::kCount};
// The four coin triggers start from the same stored total; the last of them keeps the new one.
constexpr auto kIsGain = [](Contexts&, const CoreEntity& gain) {
  return gain.hasIncreaseCreditAch() && gain.increaseCreditAch().value >= 0;
};
constexpr CoreWatch kCoins{CoreMatcher::IncreaseCreditAch, kIsGain, VALUE_OF(increaseCreditAch), Tally::kCoins};
constexpr CoreWatch kCoinsKept{CoreMatcher::IncreaseCreditAch, kIsGain, VALUE_OF(increaseCreditAch), Tally::kCoinsKept};
#undef VALUE_OF

constexpr GameWatch kRivalsBar{GameMatcher::Turn, IsSeatedTurn, [](Contexts& contexts, const GameEntity&) {
                                 return OnRivalsBar(CheckerSpots(contexts.game), *OwnSeat());
                               }};
constexpr GameWatch kCloseout{GameMatcher::Turn, IsSeatedTurn, [](Contexts& contexts, const GameEntity&) {
                                return HasClosedOut(CheckerSpots(contexts.game), *OwnSeat()) ? 1 : 0;
                              }};
// The player's own win at an online table; the value is the pips the rival had left.
constexpr GameWatch kOnlineWin{
    GameMatcher::Winner,
    [](Contexts& contexts, const GameEntity& winner) {
      return winner.isWinner() && winner.isSelf() && OwnSeat() &&
             IsTable(contexts.core, [](const TableValues& table) { return table.IsOnline(); });
    },
    [](Contexts& contexts, const GameEntity&) { return RivalsPips(contexts.game, *OwnSeat()); }};
constexpr GameWatch kFriendsMatch{GameMatcher::StartGame, [](Contexts& contexts, const GameEntity& start) {
                                    return start.isStartGame() && IsTable(contexts.core, [](const TableValues& table) {
                                             return table.MySubGameMode == SubMode::Friends;
                                           });
                                  }};

constexpr LoginWatch kYear{[](const QnDateTime& now) { return now.Year; }};
constexpr LoginWatch kHour{[](const QnDateTime& now) { return now.Hour; }};

// Every achievement that wakes on a component, in the order of their indices. The others are asked for where they are
// earned: 20 when a name is accepted, 58 by the old video wrapper, 73 by the user data's mark, 59 and 60 by the cards
// as they count the ones granted.
const AchievementTrigger kTriggers[] = {
    {"Ach0System", 0, kOfflineWins, Above<0>, kNoProgress},
    {"Ach1System", 1, kOnlineWins, Above<0>, kNoProgress},
    {"Ach2System", 2, kOnlineGammons, Above<0>, kNoProgress},
    {"Ach3System", 3, kOnlineBackgammons, Above<0>, kNoProgress},
    {"Ach4System", 4, kOnlineWins, Above<4>, kProgress},
    {"Ach5System", 5, kOnlineWins, Above<24>, kProgress},
    {"Ach6System", 6, kOnlineWins, Above<99>, kProgress},
    {"Ach7System", 7, kOnlineWins, Above<499>, kProgress},
    {"Ach8System", 8, kOnlineWins, Above<999>, kProgress},
    {"Ach9System", 9, kRated, Always, kNoProgress},
    {"Ach10System", 10, HitsWatch{}, Above<99>, kProgress},
    {"Ach11System", 11, kRivalsBar, Above<1>, kNoProgress},
    {"Ach12System", 12, kRivalsBar, Above<2>, kNoProgress},
    {"Ach13System", 13, kYear, AtMost<2021>, kNoProgress, "Ach13"},
    {"Ach14System", 14, kCheckerSets, Above<14>, kProgress},
    {"Ach15System", 15, kOnlineWin, Exactly<1>, kNoProgress},
    {"Ach16System", 16, kHour, Within<2, 3>, kNoProgress},
    {"Ach17System", 17, kHour, Within<6, 7>, kNoProgress},
    {"Ach18System", 18, kHour, Within<10, 11>, kNoProgress},
    {"Ach19System", 19, kAvatarChosen, Always, kNoProgress},
    {"Ach21System", 21, kEmail, Always, kNoProgress},
    {"Ach22System", 22, kPlus, Always, kNoProgress},
    {"Ach23System", 23, kFriendsMatch, Always, kNoProgress},
    {"Ach24System", 24, kLeaderboardPlace, AtMost<100>, kNoProgress},
    {"Ach25System", 25, kLeaderboardPlace, AtMost<10>, kNoProgress},
    {"Ach26System", 26, kRating, Above<2499>, kNoProgress},
    {"Ach27System", 27, kRating, Above<1999>, kNoProgress},
    {"Ach28System", 28, kRating, Above<1499>, kNoProgress},
    {"Ach29System", 29, kRating, Above<999>, kNoProgress},
    {"Ach30System", 30, kRating, Above<499>, kNoProgress},
    {"Ach31System", 31, kCoins, Above<49'999>, kProgress},
    {"Ach32System", 32, kCoins, Above<99'999>, kProgress},
    {"Ach33System", 33, kCoins, Above<499'999>, kProgress},
    {"Ach34System", 34, kCoinsKept, Above<999'999>, kProgress},
    {"Ach35System", 35, kLevel, Above<9>, kProgress},
    {"Ach36System", 36, kLevel, Above<49>, kProgress},
    {"Ach37System", 37, kLevel, Above<99>, kProgress},
    {"Ach38System", 38, kLevel, Above<249>, kProgress},
    {"Ach39System", 39, kLevel, Above<499>, kProgress},
    {"Ach40System", 40, kLevel, Above<999>, kProgress},
    {"Ach42System", 42, kLoginDays, Above<1>, kProgress},
    {"Ach43System", 43, kLoginDays, Above<2>, kProgress},
    {"Ach44System", 44, kLoginDays, Above<6>, kProgress},
    {"Ach45System", 45, kOnlineWinStreak, Above<2>, kProgress},
    {"Ach46System", 46, kOnlineWinStreak, Above<4>, kProgress},
    {"Ach47System", 47, kOnlineWinStreak, Above<9>, kProgress},
    {"Ach48System", 48, kMen, Above<4>, kProgress},
    {"Ach49System", 49, kWomen, Above<4>, kProgress},
    {"Ach52System", 52, kAvatars, Above<49>, kProgress},
    {"Ach54System", 54, kOnlinePlayed, Above<99>, kProgress},
    {"Ach55System", 55, kOnlinePlayed, Above<499>, kProgress},
    {"Ach56System", 56, kOnlinePlayed, Above<999>, kProgress},
    {"Ach61System", 61, kCloseout, Above<0>, kNoProgress},
};

// Shows the value on the card, when the card has a bar, and asks for the achievement once it is earned.
void Judge(Contexts& contexts, const AchievementTrigger& trigger, int value) {
  if (trigger.progress) contexts.game.CreateEntity().AddCurrentProgress(trigger.index, value);
  if (trigger.earned(value)) contexts.core.CreateEntity().AddRequestAchievment(trigger.index);
}

int Clamped(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

class CoreTriggerSystem final : public CoreReactiveSystem {
 public:
  CoreTriggerSystem(Contexts& contexts, const AchievementTrigger& trigger, const CoreWatch& watch)
      : CoreReactiveSystem(contexts, Added(watch.wakes_on)), contexts_(contexts), trigger_(trigger), watch_(watch) {
    GoBy(trigger.system);
  }

 private:
  bool Filter(const CoreEntity& entity) const override {
    return watch_.passes ? watch_.passes(contexts_, entity) : entity.Holds(watch_.wakes_on.index);
  }
  void ExecuteBatch(Batch<CoreEntity> entities) override {
    switch (watch_.tally) {
      case Tally::kEach:
        for (const CoreEntity& entity : entities) Judge(contexts_, trigger_, watch_.value ? watch_.value(entity) : 0);
        return;
      case Tally::kCount: return Judge(contexts_, trigger_, static_cast<int>(entities.size()));
      case Tally::kCoins:
      case Tally::kCoinsKept: return CountCoins(entities);
    }
  }

  void CountCoins(Batch<CoreEntity> gains) {
    int64_t total = Prefs::GetInt(PrefsKeys::CollectedCreditKey());
    for (const CoreEntity& gain : gains) total += watch_.value(gain);
    Judge(contexts_, trigger_, Clamped(total));
    if (watch_.tally == Tally::kCoinsKept) Prefs::SetInt(PrefsKeys::CollectedCreditKey(), Clamped(total));
  }

  Contexts& contexts_;
  const AchievementTrigger& trigger_;
  const CoreWatch& watch_;
};

class GameTriggerSystem final : public GameReactiveSystem {
 public:
  GameTriggerSystem(Contexts& contexts, const AchievementTrigger& trigger, const GameWatch& watch)
      : GameReactiveSystem(contexts, Added(watch.wakes_on)), contexts_(contexts), trigger_(trigger), watch_(watch) {
    GoBy(trigger.system);
  }

 private:
  bool Filter(const GameEntity& entity) const override { return watch_.passes(contexts_, entity); }
  void Execute(GameEntity& entity) override {
    Judge(contexts_, trigger_, watch_.value ? watch_.value(contexts_, entity) : 0);
  }

  Contexts& contexts_;
  const AchievementTrigger& trigger_;
  const GameWatch& watch_;
};

// Wakes at each login and acts once the server's time is known, in that frame or when the time first comes.
class AtLoginSystem : public CoreReactiveSystem {
 protected:
  explicit AtLoginSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate), Added(CoreMatcher::PlayfabTime)) {}

  virtual void OnLogin(const QnDateTime& now) = 0;

 private:
  bool Filter(const CoreEntity& entity) const final {
    return entity.hasBackendAuthenticate() || entity.hasPlayfabTime();
  }
  void ExecuteBatch(Batch<CoreEntity> entities) final {
    if (std::ranges::any_of(entities, [](const CoreEntity& entity) { return entity.hasBackendAuthenticate(); })) {
      login_waits_ = true;
    }
    if (!login_waits_ || !core.hasPlayfabTime()) return;
    login_waits_ = false;
    OnLogin(PlayfabTimeService::GetCurrentTime());
  }

  bool login_waits_ = false;
};

class LoginTriggerSystem final : public AtLoginSystem {
 public:
  LoginTriggerSystem(Contexts& contexts, const AchievementTrigger& trigger, const LoginWatch& watch)
      : AtLoginSystem(contexts), contexts_(contexts), trigger_(trigger), watch_(watch) {
    GoBy(trigger.system);
  }

 private:
  void OnLogin(const QnDateTime& now) override {
    if (trigger_.trace) Log::Info("{}", trigger_.trace);
    Judge(contexts_, trigger_, watch_.value(now));
  }

  Contexts& contexts_;
  const AchievementTrigger& trigger_;
  const LoginWatch& watch_;
};

class NumberOfConsecutiveArrivalDaysSystem final : public AtLoginSystem {
 public:
  explicit NumberOfConsecutiveArrivalDaysSystem(Contexts& contexts) : AtLoginSystem(contexts) {}

 private:
  void OnLogin(const QnDateTime& now) override {
    const int days =
        ConsecutiveDays(Prefs::GetInt(PrefsKeys::NumberOfConsecutiveArrivalDaysKey(), 1), LastLogin(now), now);
    core.ReplaceNumberOfConsecutiveArrivalDays(days);
    Prefs::SetString(PrefsKeys::LastLoginTimeKey(), now.ToNewString());
    Prefs::SetInt(PrefsKeys::NumberOfConsecutiveArrivalDaysKey(), days);
  }

  // Without a readable earlier login, this one counts as on the same day.
  static QnDateTime LastLogin(const QnDateTime& now) {
    if (!Prefs::HasKey(PrefsKeys::LastLoginTimeKey())) return now;
    const std::string stored = Prefs::GetString(PrefsKeys::LastLoginTimeKey());
    if (QnDateTime::IsParsable(stored)) return QnDateTime::Parse(stored, now);
    Log::Warning("The last login's time is not a date, so the days in a row go on from today: \"{:.100}\"", stored);
    return now;
  }
};

class HitsSystem final : public GameReactiveSystem {
 public:
  HitsSystem(Contexts& contexts, const AchievementTrigger& trigger)
      : GameReactiveSystem(contexts, Added(GameMatcher::Turn)), contexts_(contexts), trigger_(trigger) {
    GoBy(trigger.system);
  }

 private:
  bool Filter(const GameEntity& seat) const override { return IsSeatedTurn(contexts_, seat); }
  void Execute(GameEntity& seat) override {
    const int on_bar = OnRivalsBar(CheckerSpots(game), *OwnSeat());
    const auto when_turn_began = game.hasNumberOfKilledRivalsCheckers()
                                     ? std::optional(game.numberOfKilledRivalsCheckers().value)
                                     : std::nullopt;
    if (seat.isSelf()) game.ReplaceNumberOfKilledRivalsCheckers(on_bar);
    const int total = Clamped(int64_t{Prefs::GetInt(PrefsKeys::KillNumberKey())} +
                              HitsGained(seat.isSelf(), on_bar, when_turn_began));
    Judge(contexts_, trigger_, total);
    Prefs::SetInt(PrefsKeys::KillNumberKey(), total);
  }

  Contexts& contexts_;
  const AchievementTrigger& trigger_;
};

class InitializeIncreaseCreditAchSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  // The coin cards show their totals once at every start.
  void Initialize() override { core.CreateEntity().AddIncreaseCreditAch(0); }
};

// The bar counted at the player's last turn belongs to that match: a new one starts from nothing.
class ForgetKilledRivalsCheckersWithStartGameSystem final : public GameReactiveSystem {
 public:
  explicit ForgetKilledRivalsCheckersWithStartGameSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  bool Filter(const GameEntity& start) const override { return start.isStartGame(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    if (game.hasNumberOfKilledRivalsCheckers()) game.RemoveNumberOfKilledRivalsCheckers();
  }
};

template <class... Steps>
struct Visitor : Steps... {
  using Steps::operator()...;
};

}  // namespace
}  // namespace achievement_rules

std::vector<int> TriggeredAchievements() {
  std::vector<int> indices;
  for (const achievement_rules::AchievementTrigger& trigger : achievement_rules::kTriggers)
    indices.push_back(trigger.index);
  return indices;
}

void AddAchievementTriggers(Feature& feature, Contexts& contexts) {
  using namespace achievement_rules;
  feature.Add<InitializeIncreaseCreditAchSystem>(contexts);
  feature.Add<NumberOfConsecutiveArrivalDaysSystem>(contexts);
  feature.Add<ForgetKilledRivalsCheckersWithStartGameSystem>(contexts);
  for (const AchievementTrigger& trigger : kTriggers) {
    std::visit(Visitor{
                   [&](const CoreWatch& watch) { feature.Add<CoreTriggerSystem>(contexts, trigger, watch); },
                   [&](const GameWatch& watch) { feature.Add<GameTriggerSystem>(contexts, trigger, watch); },
                   [&](const LoginWatch& watch) { feature.Add<LoginTriggerSystem>(contexts, trigger, watch); },
                   [&](const HitsWatch&) { feature.Add<HitsSystem>(contexts, trigger); },
               },
               trigger.watch);
  }
}

}  // namespace dicehaven
