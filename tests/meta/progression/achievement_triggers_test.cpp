// What earns each achievement: the rules on plain values, and the trigger systems on the entities they watch.

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "base/files.h"
#include "base/guard.h"
#include "base/per_run.h"
#include "engine/prefs.h"
#include "meta/progression/achievements/achievement_triggers.h"
#include "values/achievement_catalogue.h"
#include "values/collection_types.h"
#include "values/table_values.h"

namespace dicehaven {
namespace achievement_triggers_test {

using namespace achievement_rules;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The year is fixed at 2025 with minutes and seconds at zero, so cases differ only in date and
// hour. A case that crosses the year's end has to spell out its own value.
QnDateTime At(int month, int day, int hour = 12) { return {2025, month, day, hour, 0, 0}; }

TEST(AchievementLoginDays, CountDatesNotDaysOfTheMonth) {
  // `days` is the count held since the login at `last`, and `expected` the count after one at
  // `now`. An unbroken row adds 1, and a broken one goes back to 1, not 0, because the login
  // itself is a day.
  struct Case {
    int days;
    QnDateTime last, now;
    int expected;
  };
  const Case cases[] = {
      {1, At(3, 31, 23), At(4, 1, 0), 2},   // the next date, though its day of the month is lower
      {4, At(1, 5), At(2, 5), 1},           // the same day of another month starts again
      {4, At(1, 5), At(2, 6), 1},           // as does a day a month later
      {3, At(6, 2, 0), At(6, 2, 23), 3},    // a second login on one date keeps the count
      {2, At(2, 28), At(3, 1), 3},          // over the end of February
      {6, {2024, 12, 31, 9}, At(1, 1), 7},  // and of the year
      {5, At(6, 3), At(6, 5), 1},           // a day missed
      {5, At(6, 3), At(6, 2), 1},           // a clock put back
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsecutiveDays(c.days, c.last, c.now), c.expected) << c.last.ToNewString() << " " << c.now.ToNewString();
  }
}

// The player's checkers at home, one on each point when `closed`, and the rival's with `on_bar` of them on its bar.
std::vector<CheckerSpot> Position(Seat player, int on_bar, bool closed = false) {
  std::vector<CheckerSpot> spots;
  for (int pips = 1; pips <= 6; ++pips) {
    // Points 4 to 6 are covered in either case, so a position that is not closed still leaves
    // points 1 to 3 open.
    const bool covered = closed || pips > 3;
    // Seat One's home lies at the high end of the board: pips 1 to 6 become places 24 to 19, while
    // Seat Two uses 1 to 6 as they are. Pip 4 is thus place 21 or place 4.
    if (covered) spots.push_back({player, player == Seat::One ? 25 - pips : pips});
  }
  const Seat rival = Rival(player);
  for (int k = 0; k < on_bar; ++k) spots.push_back({rival, BarOf(rival)});
  // Place 12 is outside both homes, so this checker must count neither as one on the bar nor as
  // part of a closed board.
  spots.push_back({rival, 12});
  spots.push_back({player, BarOf(player)});  // the player's own bar is not the rival's
  return spots;
}

TEST(AchievementBoard, TheRivalsBarAndTheCloseoutFollowTheSeat) {
  for (const Seat seat : kSeats) {
    EXPECT_EQ(OnRivalsBar(Position(seat, 3), seat), 3);
    // Seen from the other side, the one checker found is the player's own on its bar, which
    // `Position` always adds.
    EXPECT_EQ(OnRivalsBar(Position(seat, 3), Rival(seat)), 1);
    EXPECT_TRUE(HasClosedOut(Position(seat, 1, true), seat));
    EXPECT_FALSE(HasClosedOut(Position(seat, 0, true), seat)) << "nobody on the bar";
    EXPECT_FALSE(HasClosedOut(Position(seat, 2, false), seat)) << "an open point";
    // The rival's bar holds a checker here too, the extra one `Position` adds for its player. The
    // answer must therefore be false because this seat's home points are open, not for want of a
    // checker on the bar.
    EXPECT_FALSE(HasClosedOut(Position(Rival(seat), 2, true), seat)) << "the rival's closeout";
  }
}

TEST(AchievementHits, AreCountedWhenTheTurnPassesToTheRival) {
  // The first argument is true while the turn is the player's own, when nothing is counted yet.
  // The others are the rival's checkers on the bar now and the number remembered from before, so 3
  // now and 1 before give 2 hits. With nothing remembered, all on the bar are new.
  EXPECT_EQ(HitsGained(true, 2, 0), 0);
  EXPECT_EQ(HitsGained(false, 3, 0), 3);
  EXPECT_EQ(HitsGained(false, 3, 1), 2);
  EXPECT_EQ(HitsGained(false, 0, std::nullopt), 0);  // a match that the rival opens
  EXPECT_EQ(HitsGained(false, 2, std::nullopt), 2);
}

// The triggers alone, in a feature of their own, on the run's contexts.
class AchievementTriggers : public testing::Test {
 protected:
  // `requested` keeps duplicates, so a card asked for twice in one frame fails a comparison.
  // `progress` holds one value for each card, the last one read.
  struct Heard {
    std::vector<int> requested;
    std::map<int, int> progress;
  };

  AchievementTriggers() {
    // The triggers go into `logic`, which was added to the root before the cleanup systems.
    AddAchievementTriggers(*logic, contexts);
    root->Add<GameCleanupSystems>(contexts);
    root->Add<CoreCleanupSystems>(contexts);
    // The statistic entity has to exist before a test sets its numbers, since `statisticEntity()`
    // is dereferenced without a check.
    core.isStatistic(true);
    root->Initialize();
  }
  ~AchievementTriggers() override {
    // Every test of this fixture also checks that no fault was recorded while it ran. The root is
    // then destroyed before `EndRun`, and not with the other members after it, because its systems
    // were built on the contexts.
    EXPECT_THAT(Faults(), IsEmpty());
    root.reset();
    EndRun();
  }

  // What the triggers asked for in one frame; the requests are taken away, as the grant would.
  Heard Frame() {
    root->RunFrame();
    Heard heard;
    for (CoreEntity& request : core.GetGroup(CoreMatcher::RequestAchievment)) {
      heard.requested.push_back(request.requestAchievment().index);
      request.Destroy();
    }
    // Sorted, so that tests can list the indices in rising order whichever system asked first.
    std::ranges::sort(heard.requested);
    for (const GameEntity& report : game.GetGroup(GameMatcher::CurrentProgress)) {
      heard.progress[report.currentProgress().id] = report.currentProgress().value;
    }
    // Reports of progress are read before this cleanup. They must not last into the next frame, or
    // the tests would see the progress of an earlier step again.
    root->Cleanup();
    return heard;
  }

  CoreEntity& Statistics() { return *core.statisticEntity(); }

  // The order of these members matters, as each is initialized from those above it: `core` and
  // `game` need `contexts`, and `logic` needs `root`, which owns the feature it points to.
  Contexts& contexts = Contexts::sharedInstance();
  CoreContext& core = contexts.core;
  GameContext& game = contexts.game;
  std::unique_ptr<Feature> root = std::make_unique<Feature>();
  Feature* logic = &root->Add<Feature>();
};

TEST_F(AchievementTriggers, ThresholdsAreStrictAndTheCountIsShown) {
  // The first frame reports the stored coin total on cards 31 to 34. Taking it here keeps those
  // out of the first case.
  Frame();
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and get the context passed in.
    void (*set)(CoreContext&, int);
    int value;
    std::vector<int> requested;
    std::vector<int> with_progress;
  };
  // The cases run in order on the same contexts, and earlier values stay set. Only what a case
  // changes may be heard: 24 wins ask for 1 and 4, and 25 ask for both again and add 5, since a
  // trigger does not remember what it asked for.
  const Case cases[] = {
      {"online wins",
       [](CoreContext& core, int n) { core.statisticEntity()->ReplaceOnlineGameWon(n); },
       24,
       {1, 4},
       {4, 5, 6, 7, 8}},
      {"online wins",
       [](CoreContext& core, int n) { core.statisticEntity()->ReplaceOnlineGameWon(n); },
       25,
       {1, 4, 5},
       {4, 5, 6, 7, 8}},
      {"offline wins", [](CoreContext& core, int n) { core.statisticEntity()->ReplaceOfflineGameWon(n); }, 1, {0}, {}},
      {"gammons", [](CoreContext& core, int n) { core.statisticEntity()->ReplaceOnlineGameGammonWon(n); }, 1, {2}, {}},
      {"no gammon", [](CoreContext& core, int n) { core.statisticEntity()->ReplaceOnlineGameGammonWon(n); }, 0, {}, {}},
      {"played",
       [](CoreContext& core, int n) { core.statisticEntity()->ReplaceOnlineGamePlayed(n); },
       500,
       {54, 55},
       {54, 55, 56}},
      {"streak",
       [](CoreContext& core, int n) { core.statisticEntity()->ReplaceOnlineWinStreak(n); },
       2,
       {},
       {45, 46, 47}},
      {"streak",
       [](CoreContext& core, int n) { core.statisticEntity()->ReplaceOnlineWinStreak(n); },
       3,
       {45},
       {45, 46, 47}},
      {"level", [](CoreContext& core, int n) { core.CreateEntity().AddLevel(n); }, 9, {}, {35, 36, 37, 38, 39, 40}},
      {"level",
       [](CoreContext& core, int n) { core.CreateEntity().AddLevel(n); },
       50,
       {35, 36},
       {35, 36, 37, 38, 39, 40}},
      {"rating", [](CoreContext& core, int n) { core.ReplaceMMR(n); }, 499, {}, {}},
      {"rating", [](CoreContext& core, int n) { core.ReplaceMMR(n); }, 2000, {27, 28, 29, 30}, {}},
      {"rating given", [](CoreContext& core, int n) { core.ReplacePlayerAlreadyRateUs(n); }, 5, {9}, {}},
      {"no star given", [](CoreContext& core, int n) { core.ReplacePlayerAlreadyRateUs(n); }, 0, {9}, {}},
      {"days",
       [](CoreContext& core, int n) { core.ReplaceNumberOfConsecutiveArrivalDays(n); },
       7,
       {42, 43, 44},
       {42, 43, 44}},
  };
  for (const Case& c : cases) {
    c.set(core, c.value);
    const Heard heard = Frame();
    EXPECT_EQ(heard.requested, c.requested) << c.what << " " << c.value;
    std::vector<int> shown;
    for (const auto& [index, value] : heard.progress) {
      shown.push_back(index);
      // The value is reported as it is, not cut off at a card's goal: 25 wins show as 25 on card 4
      // too, which 24 had already earned.
      EXPECT_EQ(value, c.value) << c.what << " " << index;
    }
    EXPECT_EQ(shown, c.with_progress) << c.what;
  }
}

TEST_F(AchievementTriggers, APlaceOnTheLeaderboardCountsFromARatingOfAThousand) {
  core.ReplaceMMR(999);
  // Takes away whatever the rating of 999 asks for by itself, so that the next frame hears the
  // place alone.
  Frame();
  core.ReplaceMyPositionOnServer(7);
  EXPECT_THAT(Frame().requested, IsEmpty());
  core.ReplaceMMR(1000);
  core.ReplaceMyPositionOnServer(7);
  // Cards 24 and 25 come from the place, 29 and 30 from the new rating. Place 100 below still
  // earns 24 but no longer 25.
  EXPECT_THAT(Frame().requested, ElementsAre(24, 25, 29, 30));
  core.ReplaceMyPositionOnServer(100);
  EXPECT_THAT(Frame().requested, ElementsAre(24));
}

TEST_F(AchievementTriggers, CoinsCollectedAddUpFromTheStoredTotalAndLossesAreLeftOut) {
  // The gain of 0 made at the start shows the stored total.
  EXPECT_THAT(Frame().progress, ElementsAre(Pair(31, 0), Pair(32, 0), Pair(33, 0), Pair(34, 0)));
  // Set after the first frame, so the total has to be read again when coins come in. Then 49,990 +
  // 4 + 5 = 49,999, one short of card 31; had the loss counted, it would be 48,999.
  Prefs::SetInt("CollectedCredit", 49'990);
  core.CreateEntity().AddIncreaseCreditAch(4);
  core.CreateEntity().AddIncreaseCreditAch(5);
  core.CreateEntity().AddIncreaseCreditAch(-1000);
  Heard heard = Frame();
  EXPECT_THAT(heard.requested, IsEmpty());
  EXPECT_THAT(heard.progress, ElementsAre(Pair(31, 49'999), Pair(32, 49'999), Pair(33, 49'999), Pair(34, 49'999)));
  EXPECT_EQ(Prefs::GetInt("CollectedCredit"), 49'999);

  core.CreateEntity().AddIncreaseCreditAch(1);
  EXPECT_THAT(Frame().requested, ElementsAre(31));
  EXPECT_EQ(Prefs::GetInt("CollectedCredit"), 50'000);
}

TEST_F(AchievementTriggers, OwnedItemsAreCountedButNotThoseOfPlus) {
  Frame();
  // Sets 0 to 14 are unlocked and 15 is not. Set 3 is owned but marked as no reward, which leaves
  // 14 to count.
  for (int id = 0; id < 16; ++id) {
    CoreEntity& set = core.CreateEntity();
    set.AddCheckerSet(id);
    set.isUnlocked(id < 15);
    set.isNoReward(id == 3);
  }
  // Five men and one woman, all owned: card 48 counts the men, 49 the women and 52 all six.
  for (int id = 0; id < 6; ++id) {
    CoreEntity& avatar = core.CreateEntity();
    avatar.AddAvatar(id);
    avatar.AddAvatarType(id < 5 ? AvatarType::Man : AvatarType::Woman);
    avatar.isUnlocked(true);
  }
  const Heard heard = Frame();
  EXPECT_THAT(heard.requested, ElementsAre(48));
  EXPECT_THAT(heard.progress, ElementsAre(Pair(14, 14), Pair(48, 5), Pair(49, 1), Pair(52, 6)));

  CoreEntity& chosen = *core.GetGroup(CoreMatcher::Avatar).First();
  chosen.isSelected(true);
  EXPECT_THAT(Frame().requested, ElementsAre(19));
}

TEST_F(AchievementTriggers, LoginTimesWaitForTheServersClock) {
  Frame();
  Prefs::SetString("LastLoginTime", "2025-03-31 20:00:00");
  CoreEntity& backend = core.CreateEntity();
  backend.ReplaceBackendAuthenticate(false, true);
  EXPECT_THAT(Frame().requested, IsEmpty());
  // Without the server's time the count is not even set, so the login stays pending and is handled
  // once the time arrives.
  EXPECT_FALSE(core.hasNumberOfConsecutiveArrivalDays());

  // 22:45 on the server is 02:15 of the next day on the game clock.
  core.ReplacePlayfabTime({2025, 3, 31, 22, 45, 0});
  // The login before was on 31 March and this one falls on 1 April, so the count is 2, which earns
  // 42. Card 16 goes by the hour, 02:15. By the server's own date it would still be 31 March.
  EXPECT_THAT(Frame().requested, ElementsAre(16, 42));
  EXPECT_EQ(core.numberOfConsecutiveArrivalDays().value, 2);
  EXPECT_EQ(Prefs::GetString("LastLoginTime"), "2025-04-01 02:15:00");

  // The clock ticks on without another login.
  core.ReplacePlayfabTime({2025, 3, 31, 22, 45, 1});
  // A pending login is used up once handled; otherwise each tick of the clock would count as
  // another.
  EXPECT_THAT(Frame().requested, IsEmpty());

  core.ReplacePlayfabTime({2025, 4, 1, 0, 30, 0});
  backend.ReplaceBackendAuthenticate(false, true);
  EXPECT_THAT(Frame().requested, ElementsAre(42)) << "04:00 is no hour of 16, and the same date keeps 2 days";
  EXPECT_EQ(core.numberOfConsecutiveArrivalDays().value, 2);
}

TEST_F(AchievementTriggers, AnUnreadableLastLoginCountsAsToday) {
  Prefs::SetInt("NumberOfConsecutiveArrivalDays", 3);
  Prefs::SetString("LastLoginTime", "yesterday");
  // The time is known before the login here, the other way round from the test above, and the
  // other flag of the authentication is set. Both must lead to a counted login.
  core.ReplacePlayfabTime({2025, 6, 1, 8, 0, 0});
  core.CreateEntity().ReplaceBackendAuthenticate(true, false);
  Frame();
  // Taken as today, the date keeps the count at 3, where a missed day would put it back to 1. The
  // unreadable text is then overwritten with 08:00 moved on by three and a half hours.
  EXPECT_EQ(core.numberOfConsecutiveArrivalDays().value, 3);
  EXPECT_EQ(Prefs::GetString("LastLoginTime"), "2025-06-01 11:30:00");
}

// The two seats of a match and its checkers, with the turn moved by hand.
class TriggersInAMatch : public AchievementTriggers, public testing::WithParamInterface<Seat> {
 protected:
  TriggersInAMatch() {
    for (const Seat seat : kSeats) {
      GameEntity& player = game.CreateEntity();
      player.AddId(SeatId(seat));
      seat == Seat::One ? player.isPlayer1(true) : player.isPlayer2(true);
      seats_.emplace_back(&player);
    }
    Own().isSelf(true);
    // Takes away the coin progress of the first frame, so that a test hears only what its own
    // moves cause.
    Frame();
  }

  Seat Mine() const { return GetParam(); }
  // Seat ids start at 1, and the entities were added in the order of `kSeats`, hence the minus
  // one.
  GameEntity& Own() { return *seats_[SeatId(Mine()) - 1]; }
  GameEntity& Rivals() { return *seats_[SeatId(Rival(Mine())) - 1]; }

  void Place(const std::vector<CheckerSpot>& spots) {
    // The old checkers go first, so each position stands alone and does not add to the last one.
    game.GetGroup(GameMatcher::Checker).DestroyAll();
    for (const CheckerSpot& spot : spots) {
      GameEntity& checker = game.CreateEntity();
      checker.isChecker(true);
      checker.AddOwnerId(SeatId(spot.owner));
      checker.AddPositionX(spot.place);
    }
  }
  Heard TurnTo(GameEntity& seat, const std::vector<CheckerSpot>& spots) {
    // The checkers are in place before the turn moves, since the triggers look at the board as the
    // turn passes.
    Place(spots);
    // Nobody has the turn before the first call. Later the old holder loses it before the new one
    // gets it, so that two seats never hold it at once.
    if (game.isTurn()) game.turnEntity()->isTurn(false);
    seat.isTurn(true);
    return Frame();
  }

  std::vector<GameEntityRef> seats_;
};

INSTANTIATE_TEST_SUITE_P(BothSeats, TriggersInAMatch, testing::Values(Seat::One, Seat::Two));

TEST_P(TriggersInAMatch, HitsAreCountedAsTheTurnPassesAndANewMatchStartsFromNothing) {
  TurnTo(Own(), Position(Mine(), 0));
  Heard heard = TurnTo(Rivals(), Position(Mine(), 3));
  EXPECT_THAT(heard.requested, ElementsAre(11, 12));
  EXPECT_THAT(heard.progress, ElementsAre(Pair(10, 3)));
  EXPECT_EQ(Prefs::GetInt("KillNumber"), 3);

  // Two come back in; the one left on the bar is not counted twice.
  EXPECT_THAT(TurnTo(Own(), Position(Mine(), 1)).progress, ElementsAre(Pair(10, 3)));
  // The bar held 1 when the player's turn began and holds 2 now, so one hit is added to the 3
  // stored, making 4.
  EXPECT_THAT(TurnTo(Rivals(), Position(Mine(), 2)).progress, ElementsAre(Pair(10, 4)));
  // Leaves 2 remembered on the bar as the match ends. The start of a new match must drop them,
  // while the stored total of 4 carries on.
  TurnTo(Own(), Position(Mine(), 2));

  game.CreateEntity().isStartGame(true);
  Frame();
  EXPECT_THAT(TurnTo(Rivals(), Position(Mine(), 0)).progress, ElementsAre(Pair(10, 4)));
  EXPECT_EQ(Prefs::GetInt("KillNumber"), 4);
}

TEST_P(TriggersInAMatch, AClosedHomeBoardWithARivalOnTheBarIsACloseout) {
  EXPECT_THAT(TurnTo(Rivals(), Position(Mine(), 1, true)).requested, ElementsAre(61));
  EXPECT_THAT(TurnTo(Own(), Position(Mine(), 1, false)).requested, IsEmpty());
  Prefs::SetInt("KillNumber", 99);
  // One of the two on the bar is new, which brings the stored 99 to 100 and earns 10. Card 11 goes
  // by the two that stand there, not by the one gained. With points open there is no 61.
  EXPECT_THAT(TurnTo(Rivals(), Position(Mine(), 2, false)).requested, ElementsAre(10, 11));
}

TEST_P(TriggersInAMatch, AWatcherCountsNothing) {
  Own().isSelf(false);
  // For a player at the table this position would earn 11, 12 and 61 and count three hits.
  const Heard heard = TurnTo(Rivals(), Position(Mine(), 3, true));
  EXPECT_THAT(heard.requested, IsEmpty());
  EXPECT_THAT(heard.progress, IsEmpty());
  EXPECT_FALSE(Prefs::HasKey("KillNumber"));
}

TEST_P(TriggersInAMatch, AnOnlineWinByTheRivalsLastPipAndAMatchWithFriends) {
  TableValues table;
  table.MyGameMode = TableValues::GameMode::Online;
  core.ReplaceCurrentBoard(table);
  // The rival has 1 left and the player's own seat 40, so card 15 can only come from reading the
  // rival's number.
  Mine() == Seat::One ? game.ReplacePlayer2RemainingMoves(1) : game.ReplacePlayer1RemainingMoves(1);
  Mine() == Seat::One ? game.ReplacePlayer1RemainingMoves(40) : game.ReplacePlayer2RemainingMoves(40);
  Own().isWinner(true);
  EXPECT_THAT(Frame().requested, ElementsAre(15));

  Own().isWinner(false);
  Rivals().isWinner(true);
  EXPECT_THAT(Frame().requested, IsEmpty()) << "the rival's win";

  game.CreateEntity().isStartGame(true);
  // An online match that is not among friends starts without a request, so the 23 below is due to
  // the table's mode.
  EXPECT_THAT(Frame().requested, IsEmpty());
  table.MySubGameMode = TableValues::SubGameMode::Friends;
  core.ReplaceCurrentBoard(table);
  game.CreateEntity().isStartGame(true);
  EXPECT_THAT(Frame().requested, ElementsAre(23));
}

// The indices that the game's code asks for where they are earned: each `AddRequestAchievment` that names a constant
// of its file whose name ends in "Achievement". The debug hook, which asks for any card, names none.
std::set<int> RequestedInTheCode() {
  // Everything up to the last closing bracket before the semicolon is taken, across line breaks
  // and inner brackets, so a call that chooses between two constants yields both.
  const std::regex request(R"(AddRequestAchievment\(([^;]*)\);)");
  const std::regex named(R"(\bk\w*Achievement\b)");
  std::set<int> indices;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCE_TREE)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string code = ReadFile(entry.path().string()).value();
    for (std::sregex_iterator call(code.begin(), code.end(), request), end; call != end; ++call) {
      // Kept in a variable because the inner iterator points into this string and would outlive a
      // temporary.
      const std::string arguments = (*call)[1];
      for (std::sregex_iterator name(arguments.begin(), arguments.end(), named); name != end; ++name) {
        std::smatch value;
        // Only a plain decimal number defined in the same file is found. A constant from another
        // header, or one given by an expression, ends in the failure below, and the scan goes on.
        const std::regex definition("constexpr int " + name->str() + R"( = (\d+);)");
        if (std::regex_search(code, value, definition)) {
          indices.insert(std::stoi(value[1]));
        } else {
          ADD_FAILURE() << name->str() << " is no constant of " << entry.path();
        }
      }
    }
  }
  return indices;
}

// Each card is asked for by a trigger or by the code where it is earned, and each index asked for has its card: a
// grant of an index without a card happens where no one sees it.
TEST(AchievementCards, EveryCardIsAskedForAndEveryRequestHasItsCard) {
  const std::vector<int> triggered = TriggeredAchievements();
  const std::set<int> requested = RequestedInTheCode();
  // Guards the scan itself: if the calls came to be written in a way the patterns miss, these
  // indices would be absent here.
  EXPECT_THAT(requested, testing::IsSupersetOf({20, 41, 58, 59, 60, 73})) << "the scan finds the direct requests";
  std::set<int> asked(triggered.begin(), triggered.end());
  asked.insert(requested.begin(), requested.end());
  std::map<int, int> cards_of_index;
  // Counted rather than collected in a set, so that two cards sharing an index are noticed.
  for (const AchievementCard& card : AchievementCatalogue()) ++cards_of_index[card.index];
  // Looking up an index without a card adds it with a count of 0, which fails here. The loop below
  // then meets that entry too, but it is among those asked for and passes.
  for (const int index : asked) EXPECT_EQ(cards_of_index[index], 1) << "cards of index " << index;
  for (const auto& [index, cards] : cards_of_index)
    EXPECT_THAT(asked, testing::Contains(index)) << "nothing asks for card " << index;
}

}  // namespace achievement_triggers_test
}  // namespace dicehaven
