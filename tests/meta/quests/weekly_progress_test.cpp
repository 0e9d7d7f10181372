// The daily quests and the week's track: the record, the calendar, what a day builds and a claim pays, what matches
// count, and the panel.

#include <cstdlib>

#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "match/table_fixture.h"
#include "meta/economy/currency_flights.h"
#include "meta/quests/weekly/weekly_progress.h"
#include "meta/quests/weekly/weekly_progress_record.h"
#include "meta/quests/weekly/weekly_progress_texts.h"
#include "meta/quests/weekly/weekly_progress_views.h"
#include "play/driven_player.h"

namespace dicehaven {
namespace weekly_progress_test {

using namespace std::chrono;
using Record = WeeklyProgressRecord;
namespace rules = weekly_progress;

// A record is three parts joined by %: the points, the ids of the boxes claimed and the quests.
// The claimed list opens with a placeholder 0, so 0-1-4 reads as {1, 4} and an empty list is
// written as a bare 0. A quest is slot-progress-flag, and its flag stays True until the reward is
// claimed.
TEST(WeeklyProgressRecord, ReadsAndWritesItsThreeFields) {
  const Record record = Record::Parse("140%0-1-4%0-1-True|1-3-True|2-2-False|3-0-True", "a test");
  EXPECT_EQ(record.points, 140);
  EXPECT_EQ(record.claimed, (std::vector{1, 4}));
  EXPECT_EQ(record.quests, (std::vector<Record::Quest>{{0, 1, true}, {1, 3, true}, {2, 2, false}, {3, 0, true}}));
  EXPECT_EQ(record.ToString(), "140%0-1-4%0-1-True|1-3-True|2-2-False|3-0-True");
  EXPECT_EQ(Record{}.ToString(), "0%0%0");
  EXPECT_EQ(Record::Parse("0%0%0", "a test"), Record{});
}

// Damage costs the smallest piece that holds it. Points that are no number become 0 while the
// boxes and quests after them stay; in 0-a--2 the letter and the empty piece go and 2 stays. A
// quest is dropped whole for slot 4, a progress that is no number, a flag that is neither true nor
// false, or a wrong number of pieces, which is how 1--1-True fails. The flag is read in either
// case and written back with a capital. Of two quests in one slot the first wins, and a fourth
// part is ignored.
TEST(WeeklyProgressRecord, SkipsWhatItCannotReadAndKeepsTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "0%0%0"},
      {"90", "90%0%0"},
      {"ninety%0-1%0-1-True", "0%0-1%0-1-True"},
      {"90%0-a--2%0", "90%0-2%0"},
      {"90%0%0-1-True|4-1-True|1-x-True|2-1-Maybe|3-2|1--1-True|2-5-false", "90%0%0-1-True|2-5-False"},
      {"90%0%0-1-True|0-2-False", "90%0%0-1-True"},
      {"90%0-1%0-1-True%extra", "90%0-1%0-1-True"},
  };
  for (const auto& [text, kept] : cases) EXPECT_EQ(Record::Parse(text, "a test").ToString(), kept) << text;
}

// Days count from 1 and the week is the day divided by 7, so the first week has six days, 1 to 6,
// and day 7 opens week 1.
TEST(WeeklyProgressCalendar, WeeksStartOnTheFirstOfJanuaryAndEndWithTheYear) {
  EXPECT_EQ(rules::WeekOf(6), 0);
  EXPECT_EQ(rules::WeekOf(7), 1);
  EXPECT_EQ(rules::WeekOf(365), 52);
  // Day 283 is 3 past a multiple of 7, which leaves 6 - 3 = 3 days. Day 364 starts a week and
  // would leave 6, but the year stops at 365, so 1 is left.
  const std::pair<int, int> days_left[] = {{1, 5}, {6, 0}, {7, 6}, {13, 0}, {283, 3}, {364, 1}, {365, 0}};
  for (const auto& [day, left] : days_left) EXPECT_EQ(rules::DaysLeftInWeek(day), left) << "day " << day;
  EXPECT_EQ(rules::SecondsLeftInDay(QnDateTime(2025, 10, 10, 23, 0, 1)), 3599);
  EXPECT_EQ(rules::SecondsLeftInDay(QnDateTime(2025, 10, 10, 0, 0, 0)), 86400);
}

// For a count of 5 a third rounds up to 2; at progress 4 one is left, so the step is 1, and at 5
// it is 0.
TEST(WeeklyProgressCalendar, AVideoBringsAThirdOfTheCountRoundedUpAndNoMoreThanIsLeft) {
  const std::tuple<int, int, int> steps[] = {{5, 0, 2}, {3, 0, 1}, {1, 0, 1}, {6, 0, 2}, {5, 4, 1}, {5, 5, 0}};
  for (const auto& [amount, progress, step] : steps) {
    EXPECT_EQ(rules::VideoStep(amount, progress), step) << progress << " of " << amount;
  }
}

// Finds the quest by the slot stored in it, since the group promises no order here. The result is
// null until the day's quests are built.
CoreEntity* Quest(int slot) {
  for (CoreEntity& quest : Core().GetGroup(CoreMatcher::DailyQuest)) {
    if (quest.dailyQuest().Id == slot) return &quest;
  }
  return nullptr;
}

// Box ids start at 1, the same numbers that the record's claimed list and the weekly:box controls
// use.
CoreEntity* Milestone(int id) {
  for (CoreEntity& milestone : Core().GetGroup(CoreMatcher::WeeklyReward)) {
    if (milestone.weeklyReward().value == id) return &milestone;
  }
  return nullptr;
}

// Dereferences the lookup unchecked, so the week must have been started and the slot must be one
// of 0 to 3.
int Progress(int slot) { return Quest(slot)->questProgress().value; }
int Points() { return Core().weeklyProgress().value; }

// The calendar opens the week outside the mini festivals; the tests open it themselves.
void StartWeek(Driver& game) {
  // The quests and the menu button follow this event through the game's systems, so the wait gives
  // them time to react before a test looks at either.
  Core().ReplaceMiniFestivalEvent(MiniFestival::Weekly);
  game.Wait(0.5);
}

// Friday 10 October 2025 at noon, day 283 of the game's calendar: the fourth day of week 40, whose quests are a login,
// five online games, two online wins and two first bloods.
constexpr int kDay = 283;
// 08:30 UTC is noon on a clock three and a half hours ahead, the time the day count is taken at.
constexpr char kNoonUtc[] = "2025-10-10 08:30:00";
// 90 points and no box claimed; login done, three of five games played, both wins made, no first
// blood, and no quest claimed yet.
constexpr char kStored[] = "90%0%0-1-True|1-3-True|2-2-True|3-0-True";
// The same day after claiming slot 2: the quest's 50 points make 90 into 140 and its flag turns
// False, while its progress stays at 2.
constexpr char kClaimedTheWins[] = "140%0%0-1-True|1-3-True|2-2-False|3-0-True";

class WeeklyProgressTest : public ServerTest {
 protected:
  WeeklyProgressTest() : ServerTest({"--clock", kNoonUtc, "--test-moves"}) {}

  // This day's quests, as the device last built them, at the week's record on the account.
  void Arrive(const std::string& record) {
    // The first login gives the account whose id the record is written under. The game is then
    // closed, so that the next login reads the planted record.
    LogIn();
    id_ = OwnId();
    server_.Admin({"data", "set", id_, "WeeklyProgressData", record});
    Quit();
    // The device must remember this same day. With another one the login would count as a new day
    // and replace the planted progress with fresh quests.
    EditStoredSettings([] { Prefs::SetInt("LastLogin_WeeklyProgress", kDay); });
    LogIn();
    StartWeek(game());
  }
  void ComeBackAt(const std::string& utc) {
    // The device's stored settings are left alone, so the game finds its last visit on the earlier
    // day and decides by itself whether the day or the week has turned.
    Quit();
    server_.Stop();
    server_.Start({"--clock", utc});
    LogIn();
    StartWeek(game());
  }
  void Open() {
    // The panel may have opened by itself on the day's first visit, and then there is no need for
    // the menu button.
    if (!game().CanTap("weeklyQuests:close")) game().Tap("weeklyQuests");
    game().Wait(1);
  }
  std::string OnTheAccount() const { return server_.Admin({"data", "get", id_, "WeeklyProgressData"}); }

  std::string id_;
};

// The device's calendar stands a week ahead of the server's: the week is the server's all the same.
TEST_F(WeeklyProgressTest, TheDayComesBackAndAClaimPaysItsPointsAndReadiesTheFirstBox) {
  // Has to be set before the game starts. 17 October is day 290, in week 41; a game that went by
  // it would drop the 90 points of week 40.
  setenv("TZ", "UTC", 1);
  tzset();
  options.start_time = sys_days(2025y / 10 / 17) + hours(12);
  Arrive(kStored);
  ASSERT_EQ(Points(), 90);
  EXPECT_EQ(std::tuple(Progress(0), Progress(1), Progress(2), Progress(3)), std::tuple(1, 3, 2, 0));
  Open();
  EXPECT_TRUE(game().Shows("90/700"));
  EXPECT_TRUE(game().Shows("3 / 5"));
  EXPECT_TRUE(game().CanTap("quest:claim:2"));
  EXPECT_FALSE(game().CanTap("quest:claim:1"));
  EXPECT_FALSE(Milestone(1)->isRewardAvailable());

  const int coins = Core().credit().Value;
  const Vec2 row_coins = WeeklyProgressService::instance->DailyQuestViews[2]->CoinPlace().WorldPosition();
  // Makes sure that the two places are far enough apart for the check after the tap to tell them
  // apart.
  ASSERT_GT((row_coins - WeeklyProgressView::instance->coinsTransform.WorldPosition()).Length(), 10);
  game().Tap("quest:claim:2");
  // A single frame, because the coins are to be seen where they start, before they fly off.
  game().Frame();
  // The coins burst from the coins of the row claimed, where it stood at the tap, not from the middle of the panel.
  EXPECT_LT((CreditCoinsParent::instance->CoinBundle().WorldPosition() - row_coins).Length(), 1);
  game().Wait(1.5);
  EXPECT_EQ(Core().credit().Value, coins + 250);
  EXPECT_EQ(Points(), 140);
  EXPECT_TRUE(game().Shows("140/700"));
  EXPECT_TRUE(game().Shows("Claimed"));
  EXPECT_EQ(OnTheAccount(), kClaimedTheWins);
  // Ready rows lead, claimed ones close the list.
  const std::vector<DailyQuestView*>& rows = WeeklyProgressService::instance->DailyQuestViews;
  // Four rows have indexes 0 to 3, so the row just claimed is last, and the login quest, complete
  // and unclaimed, is first.
  EXPECT_EQ(rows[2]->node().SiblingIndex(), 3);
  EXPECT_EQ(rows[0]->node().SiblingIndex(), 0);

  ASSERT_TRUE(Milestone(1)->isRewardAvailable());
  EXPECT_FALSE(Milestone(2)->isRewardAvailable());
  const int boxes = Core().numberOfOwnedLootBoxes().Value_Normal;
  // The card of what a claim paid takes the taps until it has gone.
  game().WaitFor("weekly:box:1", 4);
  game().Tap("weekly:box:1");
  game().Wait(1);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, boxes + 1);
  EXPECT_TRUE(Milestone(1)->isRewardClaimed());
  // Opening the box adds its id to the claimed list and leaves the points at 140: they are a
  // running total, not a currency that boxes use up.
  EXPECT_EQ(OnTheAccount(), "140%0-1%0-1-True|1-3-True|2-2-False|3-0-True");
  game().WaitFor("weekly:box:1", 4);
  game().Tap("weekly:box:1");
  game().Wait(1);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, boxes + 1) << "a box opens once";

  // The first quest of the day is for Plus members: a player without Plus is shown what it pays and the way to Plus,
  // and no claim.
  game().WaitFor("quest:plus:0", 4);
  EXPECT_FALSE(game().CanTap("quest:claim:0"));
  game().Tap("quest:plus:0");
  game().Wait(1);
  EXPECT_TRUE(game().CanTap("plus:close"));
  // The way to Plus claims nothing: the reward is still waiting and the points have not moved.
  EXPECT_TRUE(Quest(0)->isRewardAvailable());
  EXPECT_EQ(Points(), 140);
  game().Tap("plus:close");
  game().Wait(1);
  Core().isPlusAccount(true);
  game().Wait(0.1);
  EXPECT_FALSE(game().CanTap("quest:plus:0"));
  game().Tap("quest:claim:0");
  game().Wait(1);
  // The login quest brings 25 points, 140 + 25.
  EXPECT_EQ(Points(), 165);
  EXPECT_TRUE(Quest(0)->isRewardClaimed());
}

TEST_F(WeeklyProgressTest, TheNextDayKeepsTheWeekWithFreshQuestsAndTheNextWeekStartsAgain) {
  Arrive("140%0-1%0-1-True|1-3-True|2-2-False|3-0-True");
  ASSERT_TRUE(Quest(2)->isRewardClaimed());

  // Day 284 is still in week 40, so points and boxes stay. The quests are new, and the login quest
  // stands at 1 at once because this very start fulfils it.
  ComeBackAt("2025-10-11 08:30:00");
  EXPECT_EQ(Points(), 140);
  EXPECT_TRUE(Milestone(1)->isRewardClaimed());
  EXPECT_EQ(std::tuple(Progress(0), Progress(1), Progress(2), Progress(3)), std::tuple(1, 0, 0, 0));
  EXPECT_FALSE(Quest(2)->isRewardClaimed());
  EXPECT_EQ(Prefs::GetInt("LastLogin_WeeklyProgress"), kDay + 1);
  EXPECT_EQ(OnTheAccount(), "140%0-1%0-1-True|1-0-True|2-0-True|3-0-True");

  // Day 287 is 41 times 7, the first day of week 41.
  ComeBackAt("2025-10-14 08:30:00");
  EXPECT_EQ(Points(), 0);
  EXPECT_FALSE(Milestone(1)->isRewardClaimed());
  // Compares just the points and the empty box list; the quests that follow depend on the day.
  EXPECT_EQ(OnTheAccount().substr(0, 4), "0%0%");
}

TEST_F(WeeklyProgressTest, AClaimMadeWhileTheServerIsDownIsPaidOnceAcrossARestart) {
  Arrive(kStored);
  Open();
  server_.Stop();
  game().Tap("quest:claim:2");
  game().Wait(3);
  EXPECT_EQ(Points(), 140);
  // The claim is kept on the device together with a mark that the account has not received it yet.
  // The next login has to deliver it and clear the mark.
  EXPECT_TRUE(Prefs::HasKey("Unsent_WeeklyProgressData"));
  EXPECT_EQ(Prefs::GetString("WeeklyProgressData"), kClaimedTheWins);

  Quit();
  server_.Start();
  LogIn();
  StartWeek(game());
  game().Wait(1);
  // Still 140: a second payment of the same claim would make it 190.
  EXPECT_EQ(Points(), 140);
  EXPECT_TRUE(Quest(2)->isRewardClaimed());
  EXPECT_FALSE(Quest(2)->isRewardAvailable());
  EXPECT_EQ(OnTheAccount(), kClaimedTheWins);
  EXPECT_FALSE(Prefs::HasKey("Unsent_WeeklyProgressData"));
  Open();
  EXPECT_FALSE(game().CanTap("quest:claim:2"));
}

// A game killed after the frame of a claim has stored both the claim and what it paid, or neither.
TEST_F(WeeklyProgressTest, AClaimIsStoredInTheFrameOfItsPayment) {
  Arrive(kStored);
  Open();
  const int coins = Core().credit().Value, boxes = Core().numberOfOwnedLootBoxes().Value_Normal;
  // Raises the claim directly instead of tapping, so that exactly one frame lies between the claim
  // and the look at the stored values.
  Quest(2)->isOnClaimRewardClicked(true);
  game().Frame();
  EXPECT_EQ(Prefs::GetString(PrefsKeys::WeeklyProgressDataKey()), kClaimedTheWins);
  EXPECT_EQ(Core().credit().Value, coins + 250);
  EXPECT_EQ(Prefs::GetInt("Credit"), coins + 250);

  // The points of the quest need some frames to make the first box available.
  game().Wait(0.5);
  ASSERT_TRUE(Milestone(1)->isRewardAvailable());
  Milestone(1)->isOnClaimRewardClicked(true);
  game().Frame();
  EXPECT_EQ(Prefs::GetString(PrefsKeys::WeeklyProgressDataKey()), "140%0-1%0-1-True|1-3-True|2-2-False|3-0-True");
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, boxes + 1);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetNumberOfOwnedLootBoxKey()), boxes + 1);
}

TEST_F(WeeklyProgressTest, OnlineGamesAgainstStrangersCountAndOfflineOnesDoNot) {
  LogIn();
  StartWeek(game());
  const auto play = [this](int table, Seat winner) {
    Core().ReplaceTicket(1);
    LocalPlayer(game()).ChooseTable(table);
    ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 10'000));
    // Ends the match at once by leaving the winner without checkers: for seat one the first list
    // is empty and the rival keeps one on 6, for seat two the lists swap roles.
    MatchProbe::WriteBoard(
        (winner == Seat::One ? Board::WithCheckers({}, {6}) : Board::WithCheckers({19}, {})).ToString());
    game().WaitFor("score:menu");
    game().Tap("score:menu");
    game().Wait(2);
  };
  constexpr int kCasualTable = 1, kOfflineTable = 4;
  play(kCasualTable, Seat::One);
  EXPECT_EQ(std::tuple(Progress(1), Progress(2)), std::tuple(1, 1));
  // A lost game still counts as played, so slot 1 moves to 2 while the wins in slot 2 stay at 1.
  play(kCasualTable, Seat::Two);
  EXPECT_EQ(std::tuple(Progress(1), Progress(2)), std::tuple(2, 1));
  play(kOfflineTable, Seat::One);
  EXPECT_EQ(std::tuple(Progress(1), Progress(2)), std::tuple(2, 1));
}

// In the days of Nowruz, a mini festival.
TEST_F(WeeklyProgressTest, TheMenuButtonShowsWhileTheWeekRunsAndTheQuestsWaitForIt) {
  server_.Stop();
  server_.Start({"--clock", "2025-03-20 08:30:00"});
  LogIn();
  Core().ReplaceMiniFestivalEvent(MiniFestival::Nowruz);
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("weeklyQuests"));
  // Until the week runs no quest entities are built and no record is stored, so another festival
  // leaves no trace of an empty week.
  EXPECT_EQ(Core().GetGroup(CoreMatcher::DailyQuest).Count(), 0u);
  EXPECT_FALSE(Prefs::HasKey("WeeklyProgressData"));

  StartWeek(game());
  Open();
  EXPECT_TRUE(game().Shows("0/700"));
  // Day 79, the third of its week.
  EXPECT_TRUE(game().Shows("4 days"));
  EXPECT_TRUE(game().Shows(weekly_progress_texts::kPlayOnline.en));
  EXPECT_TRUE(game().Shows("1 / 1")) << "opening the game is the whole of the login quest";
  EXPECT_TRUE(game().CanTap("quest:video:1"));
  EXPECT_FALSE(game().CanTap("quest:video:0")) << "no video opens the game";
  game().Tap("weeklyQuests:close");
  game().Wait(1);

  Core().ReplaceMiniFestivalEvent(MiniFestival::Valentine);
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("weeklyQuests"));
}

// Not over a new player's first steps; then once a day.
TEST_F(WeeklyProgressTest, ThePanelOpensByItselfOnceADay) {
  // Starts the game afresh, waits for the login that brings the server's day, and reports whether
  // the panel came up without a tap.
  const auto opened_by_itself = [this](bool first_steps) {
    Launch();
    EXPECT_TRUE(game().WaitUntil([] { return IsBackendLoggedIn(Core()); }, 30));
    game().Wait(1);
    EXPECT_EQ(Core().hasFirstTime(), first_steps);
    StartWeek(game());
    game().Wait(4);
    return game().CanTap("weeklyQuests:close");
  };
  EXPECT_FALSE(opened_by_itself(true));
  // The day is not marked as used during the first steps, so the panel can still open later on
  // that same day.
  EXPECT_FALSE(Prefs::HasKey("WeeklyProgressDay"));
  // A start straight at the menu counts the first steps as done.
  LaunchToMenu();
  EXPECT_TRUE(opened_by_itself(false));
  EXPECT_EQ(Prefs::GetInt("WeeklyProgressDay"), kDay);
  EXPECT_FALSE(opened_by_itself(false));
  Quit();
  server_.Stop();
  server_.Start({"--clock", "2025-10-11 08:30:00"});
  EXPECT_TRUE(opened_by_itself(false));
}

class WeeklyProgressVideos : public WeeklyProgressTest {
 protected:
  // Runs in the constructor because the settings must name the ad server before the game is
  // launched.
  WeeklyProgressVideos() { options.settings.ads.server = Settings::Defaults().ads.server; }
};

TEST_F(WeeklyProgressVideos, EachVideoAddsAThirdOfTheCountAndTheThirdGoesPastIt) {
  LogIn();
  ASSERT_TRUE(game().WaitUntil([] { return Core().isVideoAdReadyToShow(); }, 20));
  StartWeek(game());
  Open();
  EXPECT_TRUE(game().Shows("+2"));
  // A third of 5 rounds up to 2, and here the last video adds its whole 2 at progress 4, ending at
  // 6 of 5.
  for (const int progress : {2, 4, 6}) {
    game().Tap("quest:video:1");
    game().WaitFor("ad:close", 10);
    game().Wait(15);
    game().Tap("ad:close");
    game().Wait(1.5);
    EXPECT_EQ(Progress(1), progress);
  }
  EXPECT_TRUE(game().Shows("6 / 5"));
  EXPECT_TRUE(game().CanTap("quest:claim:1"));
  EXPECT_FALSE(game().CanTap("quest:video:1"));
}

// The hits and the first blood are the local player's, in either seat.
struct Opening {
  const char* name;
  Seat own;
  bool rival_hits_first;

  // The name becomes the suffix of the test's name, so it must be unique and made of letters,
  // digits or underscores.
  friend void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }
};

class WeeklyQuestHits : public TableFixture, public testing::WithParamInterface<Opening> {
 protected:
  // Wednesday 8 October 2025, whose quests count three hits and a first blood. No server is in reach: the test
  // brings the time and the user data itself.
  void BuildTheDay() {
    TableValues table = CurrentTable();
    // The table is turned into an online one because offline matches do not count. It needs a
    // table already sat at.
    table.MyGameMode = TableValues::GameMode::Online;
    Core().ReplaceCurrentBoard(table);
    Core().ReplacePlayfabTime(QnDateTime(2025, 10, 8, 8, 30, 0));
    Core().backendEntity()->ReplacePlayfabUserData({});
    StartWeek(game());
    // Guards the premise: should the calendar give this day other quests, the test stops here
    // instead of failing on counts.
    ASSERT_EQ(Quest(1)->questType().value, MyDailyQuestType::killCheckers);
    ASSERT_EQ(Quest(2)->questType().value, MyDailyQuestType::FirstBlood);
  }
};

TEST_P(WeeklyQuestHits, AreCountedForTheLocalPlayer) {
  const Opening& opening = GetParam();
  const Seat own = opening.own, rival = Rival(own);
  // Takes the local player's places first in either seat and swaps them for seat two, whose
  // checkers are the second argument of WithCheckers.
  const auto board = [own](std::initializer_list<Place> own_places, std::initializer_list<Place> rival_places) {
    return own == Seat::One ? Board::WithCheckers(own_places, rival_places)
                            : Board::WithCheckers(rival_places, own_places);
  };
  const Place own_bar = BarOf(own), rival_bar = BarOf(rival);
  SitDownAs(own);
  ASSERT_NO_FATAL_FAILURE(BuildTheDay());
  // The rival's hit puts one own checker on the bar first, which takes the first blood away from
  // the local player for good.
  if (opening.rival_hits_first) {
    PassTurnTo(rival);
    SetBoard(board({own_bar, 13, 13}, {12, 12, 12, 12}));
    PassTurnTo(own);
  }
  // The player hits two.
  if (opening.rival_hits_first) {
    SetBoard(board({own_bar, 13, 13}, {rival_bar, rival_bar, 12, 12}));
  } else {
    SetBoard(board({13, 13, 13}, {rival_bar, rival_bar, 12, 12}));
  }
  // The hits are counted when the turn passes: two rival checkers on the bar make 2.
  PassTurnTo(rival);
  EXPECT_EQ(Progress(1), 2);
  EXPECT_EQ(Progress(2), opening.rival_hits_first ? 0 : 1);
  // The rival's own turn, and the turn told again, add nothing.
  PassTurnTo(rival);
  PassTurnTo(own);
  EXPECT_EQ(Progress(1), 2);
}

INSTANTIATE_TEST_SUITE_P(WeeklyProgress, WeeklyQuestHits,
                         testing::Values(Opening{"FirstInSeatOne", Seat::One, false},
                                         Opening{"FirstInSeatTwo", Seat::Two, false},
                                         Opening{"SecondInSeatTwo", Seat::Two, true}),
                         testing::PrintToStringParamName());

}  // namespace weekly_progress_test
}  // namespace dicehaven
