// The calendar of the mini festivals and the seasons, the festival of the moment, and the mini festivals' record,
// prizes and panels.

#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "base/enum_names.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "match/flow/flow_texts.h"
#include "match/flow/table_list.h"
#include "meta/quests/festivals/event_calendar.h"
#include "meta/quests/festivals/festival_texts.h"
#include "meta/quests/festivals/mini_festival_record.h"
#include "play/driven_player.h"
#include "rules/board.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace festivals_test {

using Record = MiniFestivalRecord;

QnDateTime LastSecondOf(int year, int month, int day) { return {year, month, day, 23, 59, 59}; }

TEST(EventCalendar, FindsTheMiniFestivalAndTheSeasonOfADay) {
  const ScheduledEvent nowruz{.type = ScheduledEventType::MiniFestival,
                              .mini_festival = MiniFestival::Nowruz,
                              .ends = LastSecondOf(2026, 4, 2)};
  const ScheduledEvent spring{
      .type = ScheduledEventType::BattlePass, .season = FestivalMode::Spring, .ends = LastSecondOf(2026, 5, 31)};
  // Christmas ends with its year, whatever the year after brings.
  const ScheduledEvent christmas{
      .type = ScheduledEventType::BattlePass, .season = FestivalMode::Christmas, .ends = LastSecondOf(2026, 12, 31)};
  const ScheduledEvent new_year{.type = ScheduledEventType::MiniFestival,
                                .mini_festival = MiniFestival::ChineseNewYear,
                                .ends = LastSecondOf(2026, 2, 7)};
  const ScheduledEvent valentine{.type = ScheduledEventType::MiniFestival,
                                 .mini_festival = MiniFestival::Valentine,
                                 .ends = LastSecondOf(2026, 2, 21)};
  const ScheduledEvent fall{
      .type = ScheduledEventType::BattlePass, .season = FestivalMode::Fall, .ends = LastSecondOf(2026, 11, 25)};
  const ScheduledEvent summer{
      .type = ScheduledEventType::BattlePass, .season = FestivalMode::Summer, .ends = LastSecondOf(2026, 8, 31)};
  const std::pair<QnDateTime, std::vector<ScheduledEvent>> days[] = {
      {{2026, 3, 15, 0, 0, 0}, {nowruz}},    {{2026, 4, 2, 23, 30, 0}, {nowruz}},
      {{2026, 4, 3, 0, 0, 0}, {}},           {{2026, 4, 8, 9, 0, 0}, {spring}},
      {{2026, 12, 5, 0, 0, 0}, {christmas}}, {{2026, 12, 31, 23, 59, 59}, {christmas}},
      {{2026, 1, 1, 12, 0, 0}, {}},          {{2026, 1, 15, 12, 0, 0}, {}},
      {{2026, 1, 30, 12, 0, 0}, {new_year}}, {{2026, 2, 7, 12, 0, 0}, {new_year}},
      {{2026, 2, 8, 12, 0, 0}, {}},          {{2026, 2, 10, 0, 0, 0}, {valentine}},
      {{2026, 10, 5, 0, 0, 0}, {fall}},      {{2026, 11, 25, 23, 0, 0}, {fall}},
      {{2026, 11, 26, 12, 0, 0}, {}},        {{2026, 12, 4, 12, 0, 0}, {}},
      {{2026, 9, 1, 12, 0, 0}, {}},          {{2026, 10, 4, 12, 0, 0}, {}},
      {{2026, 6, 1, 12, 0, 0}, {}},          {{2026, 6, 14, 12, 0, 0}, {}},
      {{2026, 6, 15, 12, 0, 0}, {summer}},   {{2026, 8, 31, 12, 0, 0}, {summer}},
  };
  for (const auto& [day, events] : days) EXPECT_EQ(EventsOn(day), events) << day.ToNewString();
}

TEST(EventCalendar, TakesTheFestivalMonthAndDayOnlyWhenBothAreSet) {
  const QnDateTime clock(2026, 6, 20, 21, 5, 9);
  EXPECT_EQ(CalendarDate(clock, 3, 0), clock);
  EXPECT_EQ(CalendarDate(clock, 0, 20), clock);
  EXPECT_EQ(CalendarDate(clock, 3, 20), QnDateTime(2026, 3, 20, 21, 5, 9));
}

TEST(MiniFestivalRecord, ReadsAndWritesItsThreeFields) {
  const std::optional<Record> nowruz = Record::Parse("Nowruz|7|1-1-0-0", "a test");
  ASSERT_TRUE(nowruz);
  EXPECT_EQ(*nowruz, (Record{MiniFestival::Nowruz, 7, {true, true, false, false}}));
  EXPECT_EQ(nowruz->ToString(), "Nowruz|7|1-1-0-0");
  EXPECT_EQ(Record::Parse("Weekly|4|", "a test"), (Record{MiniFestival::Weekly, 4, {}}));
  EXPECT_EQ((Record{MiniFestival::Weekly, 4, {}}).ToString(), "Weekly|4|");
  EXPECT_EQ(Record::Parse("Valentine|2|1-x-0", "a test"), (Record{MiniFestival::Valentine, 2, {true, false, false}}));
  for (const char* unreadable :
       {"", "Nowruz|7", "Nowruz|7|1|0", "Nowruz|seven|1-0", "Nowruz|-2|", "Yalda|3|", "None|3|", "nowruz|3|"}) {
    EXPECT_FALSE(Record::Parse(unreadable, "a test")) << unreadable;
  }
}

CoreEntity* Prize(int index) {
  for (CoreEntity& prize : Core().GetGroup(CoreMatcher::MiniFestivalPrize)) {
    if (prize.miniFestivalPrize().Index == index) return &prize;
  }
  return nullptr;
}

// Which of the ten prizes are claimed and which can be: "CCAAAAALLL".
std::string PrizeStates() {
  std::string states;
  for (int index = 1; index <= 10; ++index) {
    const CoreEntity* prize = Prize(index);
    states += !prize ? '-' : prize->isRewardClaimed() ? 'C' : prize->isRewardAvailable() ? 'A' : 'L';
  }
  return states;
}

// The server's clock is UTC; the game's days begin three and a half hours earlier.
constexpr char kNowruzEveUtc[] = "2026-04-02 20:00:00";
constexpr char kSpringUtc[] = "2026-04-08 08:30:00";
constexpr char kValentineUtc[] = "2026-02-12 08:30:00";
constexpr int kFestivalTable = 9;

class FestivalsTest : public ServerTest {
 protected:
  explicit FestivalsTest(const char* utc = kNowruzEveUtc) : ServerTest({"--clock", utc, "--test-moves"}) {}

  void Arrive(const std::string& record) {
    LogIn();
    id_ = OwnId();
    server_.Admin({"data", "set", id_, "MiniFestival", record});
    LogIn();
  }
  void ComeBackAt(const std::string& utc) {
    Quit();
    server_.Stop();
    server_.Start({"--clock", utc});
    LogIn();
  }
  // Brings the festival table to the middle, and taps it.
  void TapTheFestivalTable() {
    BoardDataConfigService& lobby = *BoardDataConfigService::instance;
    lobby.BringToCentre(*lobby.Find(kFestivalTable));
    game().Wait(1);
    game().Tap("table:" + std::to_string(kFestivalTable));
    game().Wait(1);
  }
  std::string OnTheAccount() const { return server_.Admin({"data", "get", id_, "MiniFestival"}); }
  // The card of a prize that pays takes the taps until it has gone.
  void Claim(int index) {
    const std::string prize = "Nowruz:prize:" + std::to_string(index);
    game().WaitFor(prize, 4);
    game().Tap(prize);
    game().Wait(1);
  }
  void OpenThePanel() {
    game().Tap("festival:Nowruz");
    game().Wait(5);
  }

  std::string id_;
};

// The last evening of Nowruz: its prizes, no battle pass and no daily quests; the festival table stays closed.
TEST_F(FestivalsTest, NowruzRunsWithoutAPassOrDailyQuests) {
  LogIn();
  ASSERT_TRUE(Core().hasMiniFestivalEvent());
  EXPECT_EQ(Core().miniFestivalEvent().value, MiniFestival::Nowruz);
  EXPECT_FALSE(Core().isBattlePass());
  EXPECT_EQ(Core().currentFestival().Mode, FestivalMode::None);
  EXPECT_EQ(Core().GetGroup(CoreMatcher::DailyQuest).Count(), 0u);
  EXPECT_TRUE(game().CanTap("festival:Nowruz"));
  EXPECT_FALSE(game().CanTap("weeklyQuests"));
  EXPECT_FALSE(game().CanTap("festival:Valentine"));
  EXPECT_EQ(PrizeStates(), "LLLLLLLLLL");

  TapTheFestivalTable();
  EXPECT_TRUE(game().Shows(flow_texts::kNoFestival.en));
  EXPECT_FALSE(Core().hasCurrentBoard() && CurrentTable().Id == kFestivalTable && Game().isTurn());
}

// A season outside the mini festivals: the week, the pass to the season's last second, and the festival table plays.
class SeasonsTest : public FestivalsTest {
 protected:
  SeasonsTest() : FestivalsTest(kSpringUtc) {}
};

TEST_F(SeasonsTest, SpringRunsTheWeekAndThePassAndOpensTheFestivalTable) {
  EditStoredSettings([] { Prefs::SetString("CurrentFestival", "Valentine"); });
  LogIn();
  EXPECT_EQ(Core().miniFestivalEvent().value, MiniFestival::Weekly);
  EXPECT_EQ(Core().currentFestival().Mode, FestivalMode::Spring);
  EXPECT_EQ(Prefs::GetString("CurrentFestival"), "Spring");
  ASSERT_TRUE(Core().isBattlePass());
  EXPECT_EQ(Core().battlePassEntity()->battlePassExpirationDate().QnDateTime, LastSecondOf(2026, 5, 31));
  EXPECT_TRUE(game().CanTap("weeklyQuests"));
  EXPECT_FALSE(game().CanTap("festival:Nowruz"));

  Core().ReplaceCredit(1000);
  TapTheFestivalTable();
  EXPECT_FALSE(game().Shows(flow_texts::kNoFestival.en));
  EXPECT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 20));
  EXPECT_EQ(CurrentTable().Id, kFestivalTable);
}

// The calendar is read once a run: the Christmas pass of the last minute of the year outlives midnight.
TEST_F(SeasonsTest, ARunAcrossMidnightKeepsItsCalendar) {
  server_.Stop();
  server_.Start({"--clock", "2025-12-31 20:29:00"});
  LogIn();
  ASSERT_TRUE(Core().isBattlePass());
  EXPECT_EQ(Core().currentFestival().Mode, FestivalMode::Christmas);
  EXPECT_EQ(Core().battlePassEntity()->battlePassExpirationDate().QnDateTime, LastSecondOf(2025, 12, 31));
  game().Wait(120);
  EXPECT_EQ(QnDateTime::Now().Year, 2026);
  EXPECT_EQ(Core().currentFestival().Mode, FestivalMode::Christmas);
  EXPECT_EQ(Core().miniFestivalEvent().value, MiniFestival::Weekly);
  EXPECT_EQ(Core().eventScheduleDateTime().DateTime.Year, 2025);
}

// Without the server's time nothing is scheduled, and the stored festival stays.
TEST_F(SeasonsTest, NothingRunsWithoutTheServersTime) {
  EditStoredSettings([] { Prefs::SetString("CurrentFestival", "Summer"); });
  server_.Stop();
  LaunchToMenu();
  game().Wait(5);
  EXPECT_FALSE(Core().hasMiniFestivalEvent());
  EXPECT_FALSE(Core().isBattlePass());
  EXPECT_EQ(Core().currentFestival().Mode, FestivalMode::Summer);
  EXPECT_FALSE(game().CanTap("weeklyQuests"));
  EXPECT_FALSE(game().CanTap("festival:Nowruz"));
}

// The record comes back in its own festival: the claims, and the prizes that the wins shown reach.
TEST_F(FestivalsTest, TheRecordComesBackAndAClaimPaysOnce) {
  Arrive("Nowruz|7|1-1-0-0");
  EXPECT_EQ(Core().miniFestivalEventProgress().value, 7);
  EXPECT_EQ(Core().miniFestivalEventPreviousProgress().value, 7);
  EXPECT_EQ(PrizeStates(), "CCAAAAALLL");
  OpenThePanel();

  const int boxes = Core().numberOfOwnedLootBoxes().Value_Normal;
  const bool was_enabled = Log::IsEnabled();
  Log::SetEnabled(true);
  std::optional<LogLines> log(std::in_place);
  Claim(3);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, boxes + 1);
  EXPECT_EQ(PrizeStates(), "CCCAAAALLL");
  EXPECT_EQ(OnTheAccount(), "Nowruz|7|1-1-1-0-0-0-0-0-0-0");
  // The account took the record.
  EXPECT_THAT(log->lines(), testing::Contains("MiniFestival"));
  log.reset();
  Log::SetEnabled(was_enabled);
  Claim(3);
  EXPECT_TRUE(game().Shows(festival_texts::kAlreadyReceived.en));
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, boxes + 1);

  Claim(9);
  EXPECT_TRUE(game().Shows(festival_texts::kNotUnlocked.en));
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Legendary, 0);

  // Prize 7 is for Plus members.
  Claim(7);
  EXPECT_TRUE(game().Shows(festival_texts::kPlusOnly.en));
  EXPECT_TRUE(Prize(7)->isRewardAvailable());
  Core().isPlusAccount(true);
  Claim(7);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, boxes + 3);

  // Prize 5 pays its three rare vouchers as common ones.
  const int common = Core().commonVoucher().value, rare = Core().rareVoucher().value;
  Claim(5);
  EXPECT_EQ(Core().commonVoucher().value, common + 3);
  EXPECT_EQ(Core().rareVoucher().value, rare);
  EXPECT_EQ(OnTheAccount(), "Nowruz|7|1-1-1-0-1-0-1-0-0-0");
}

// A game killed after the frame of a claim has stored both the claim and the boxes it paid, or neither.
TEST_F(FestivalsTest, AClaimIsStoredInTheFrameOfItsPayment) {
  Arrive("Nowruz|7|1-1-0-0");
  OpenThePanel();
  const int boxes = Core().numberOfOwnedLootBoxes().Value_Normal;
  Prize(3)->isOnClaimRewardClicked(true);
  game().Frame();
  EXPECT_EQ(Prefs::GetString(PrefsKeys::MiniFestivalKey()), "Nowruz|7|1-1-1-0-0-0-0-0-0-0");
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, boxes + 1);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetNumberOfOwnedLootBoxKey()), boxes + 1);
}

// Another festival's record starts the new one at nothing.
TEST_F(FestivalsTest, ARecordOfAnotherFestivalIsNotCarriedOver) {
  Arrive("Nowruz|7|1-1-0-0");
  ComeBackAt(kValentineUtc);
  EXPECT_EQ(Core().miniFestivalEvent().value, MiniFestival::Valentine);
  EXPECT_EQ(Core().miniFestivalEventProgress().value, 0);
  EXPECT_EQ(PrizeStates(), "LLLLLLLLLL");
  EXPECT_TRUE(game().CanTap("festival:Valentine"));
  EXPECT_FALSE(game().CanTap("festival:Nowruz"));
}

// A claim the account never took is paid once across a restart: the device's copy wins and goes out again.
TEST_F(FestivalsTest, AClaimMadeWhileTheServerIsDownIsPaidOnceAcrossARestart) {
  Arrive("Nowruz|7|1-1-0-0");
  OpenThePanel();
  server_.Stop();
  const int coins = Core().credit().Value;
  Claim(4);
  game().Wait(3);
  EXPECT_EQ(Core().credit().Value, coins + 400);
  EXPECT_TRUE(Prefs::HasKey("Unsent_MiniFestival"));

  Quit();
  server_.Start();
  LogIn();
  game().Wait(1);
  EXPECT_TRUE(Prize(4)->isRewardClaimed());
  EXPECT_EQ(OnTheAccount(), "Nowruz|7|1-1-0-1-0-0-0-0-0-0");
  EXPECT_FALSE(Prefs::HasKey("Unsent_MiniFestival"));
}

// The wins shown open the prizes: Nowruz shows new ones only as its panel opens.
TEST_F(FestivalsTest, AnOnlineWinOpensItsPrizeOnlyAsThePanelOpens) {
  Arrive("Nowruz|4|0-0-0-0-0-0-0-0-0-0");
  ASSERT_EQ(PrizeStates(), "AAAALLLLLL");
  const auto play = [this](int table) {
    Core().ReplaceTicket(1);
    LocalPlayer(game()).ChooseTable(table);
    ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 20));
    MatchProbe::WriteBoard(Board::WithCheckers({}, {6}).ToString());
    game().WaitFor("score:menu");
    game().Tap("score:menu");
    game().Wait(2);
  };
  constexpr int kCasualTable = 1, kOfflineTable = 4;
  play(kOfflineTable);
  EXPECT_EQ(Core().miniFestivalEventProgress().value, 4);
  play(kCasualTable);
  EXPECT_EQ(Core().miniFestivalEventProgress().value, 5);
  EXPECT_EQ(OnTheAccount(), "Nowruz|5|0-0-0-0-0-0-0-0-0-0");
  // Back at the menu a second time in the run: the panel opens by itself, once.
  EXPECT_TRUE(game().CanTap("festivalNowruz:close"));
  EXPECT_EQ(Prefs::GetString("ShownNowRuzPanel"), "1");
  game().Wait(6);
  EXPECT_EQ(PrizeStates(), "AAAAALLLLL");
  game().Tap("festivalNowruz:close");
  game().Wait(1);

  Core().ReplaceMiniFestivalEventProgress(6);
  game().Wait(1);
  EXPECT_EQ(PrizeStates(), "AAAAALLLLL") << "not before the panel shows it";
  OpenThePanel();
  EXPECT_EQ(PrizeStates(), "AAAAAALLLL");
  EXPECT_EQ(Core().miniFestivalEventPreviousProgress().value, 6);
}

// The festival of the moment dresses the menu's button; a stored name that is none is None.
TEST_F(SeasonsTest, TheFestiveButtonWearsTheFestivalOfTheMoment) {
  EditStoredSettings([] { Prefs::SetString("CurrentFestival", "Hanukkah"); });
  server_.Stop();
  LaunchToMenu();
  game().Wait(1);
  EXPECT_EQ(Core().currentFestival().Mode, FestivalMode::None);
  EXPECT_FALSE(game().CanTap("festive"));

  const std::pair<FestivalMode, const char*> dresses[] = {
      {FestivalMode::Fall, "festivals/fall"},
      {FestivalMode::Spring, "festivals/fall"},
      {FestivalMode::Christmas, "festivals/christmas"},
  };
  for (const auto& [mode, picture] : dresses) {
    Core().ReplaceCurrentFestival(mode);
    game().Wait(0.5);
    EXPECT_TRUE(game().CanTap("festive"));
    EXPECT_THAT(PicturesInSight("festivals/"), testing::Contains(picture)) << EnumName(mode);
  }
  EXPECT_EQ(Prefs::GetString("CurrentFestival"), "Christmas");
  game().Tap("festive");
  game().Wait(2);
  EXPECT_THAT(PicturesInSight("festivals/"), testing::Contains("festivals/santa"));
  EXPECT_FALSE(game().CanTap("festive")) << "it comes back after a while";
  game().Wait(7);
  EXPECT_TRUE(game().CanTap("festive"));

  // Without a host for the poems the Yalda panel has no such button.
  Core().ReplaceCurrentFestival(FestivalMode::Yalda);
  game().Wait(0.5);
  game().Tap("festive");
  game().Wait(1);
  EXPECT_TRUE(game().CanTap("yalda:close"));
  EXPECT_FALSE(game().CanTap("poem"));
}

// Valentine shows the wins as the record comes back, plays its own music while its panel is open, and opens by itself
// only once a prize waits.
class ValentineTest : public FestivalsTest {
 protected:
  ValentineTest() : FestivalsTest(kValentineUtc) {}

  void ComeBackToTheMenu() {
    Core().isOnMainMenu(false);
    game().Wait(0.5);
    Core().isOnMainMenu(true);
    game().Wait(1.5);
  }
};

TEST_F(ValentineTest, ItsPanelPlaysItsMusicAndOpensByItselfOnceAPrizeWaits) {
  Arrive("Valentine|0|");
  EXPECT_EQ(PrizeStates(), "LLLLLLLLLL");
  ComeBackToTheMenu();
  ComeBackToTheMenu();
  EXPECT_FALSE(game().CanTap("festivalValentine:close")) << "no prize waits yet";

  Core().isSettingMusic(true);
  const AudioSource& music = AudioService::instance->musicAS1;
  game().Tap("festival:Valentine");
  game().Wait(1.5);
  EXPECT_EQ(music.Clip(), Clips::ValentinePanel);
  game().Tap("festivalValentine:close");
  game().Wait(1.5);
  EXPECT_NE(music.Clip(), Clips::ValentinePanel);

  // Two wins are shown as the player comes back to the menu, on the panel, with the prizes they reach.
  Core().ReplaceMiniFestivalEventProgress(2);
  ComeBackToTheMenu();
  EXPECT_TRUE(game().CanTap("festivalValentine:close"));
  EXPECT_EQ(PrizeStates(), "AALLLLLLLL");
  game().Tap("festivalValentine:close");
  game().Wait(1.5);
  // With a prize waiting it opens by itself, once.
  ComeBackToTheMenu();
  EXPECT_TRUE(game().CanTap("festivalValentine:close"));
  EXPECT_EQ(Prefs::GetString("ShownValentinePanel"), "1");
  game().Tap("festivalValentine:close");
  game().Wait(1.5);
  ComeBackToTheMenu();
  EXPECT_FALSE(game().CanTap("festivalValentine:close"));
}

}  // namespace festivals_test
}  // namespace dicehaven
