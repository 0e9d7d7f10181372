// The battle pass's page as the player reaches it: its cards, the levels bought for tickets, the season's dress over
// the menu and its introduction.

#include <fmt/format.h>

#include <algorithm>

#include "app/settings.h"
#include "app/version.h"
#include "backend/server_test.h"
#include "base/enum_names.h"
#include "driver/match_probe.h"
#include "engine/clock.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "kit/audio/audio_service.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/over_screen.h"
#include "meta/collection/item_services.h"
#include "meta/quests/battle_pass/battle_pass_view.h"
#include "meta/quests/battle_pass/bp_service_2025.h"
#include "meta/quests/battle_pass_service.h"
#include "meta/quests/pass_quests/pass_quest_catalogue.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "play/driven_player.h"
#include "rules/board.h"
#include "shell/flow/scene_manager.h"

namespace dicehaven {
namespace battle_pass_panel_test {

using testing::Contains;
using testing::Not;

struct PriceCase {
  int level;
  int levels_bought;
};

// One level up to 50, then to the next fifth: 54 buys six, to 60.
TEST(BattlePassPanel, APurchaseBuysUpToTheNextLevelThatPays) {
  for (const PriceCase& price :
       {PriceCase{0, 1}, PriceCase{49, 1}, PriceCase{50, 5}, PriceCase{52, 3}, PriceCase{53, 2}, PriceCase{54, 6},
        PriceCase{59, 6}, PriceCase{64, 6}, PriceCase{69, 1}, PriceCase{70, 0}}) {
    EXPECT_EQ(BattlePassView::LevelsBoughtAt(price.level), price.levels_bought) << price.level;
  }
  EXPECT_EQ(RewardPanelOf(0), 0);
  EXPECT_EQ(RewardPanelOf(50), 49);
  EXPECT_EQ(RewardPanelOf(54), 49);
  EXPECT_EQ(RewardPanelOf(69), 52);
  EXPECT_EQ(RewardPanelOf(70), 53);
}

class BattlePassPanelTest : public ServerTest {
 protected:
  // On a day of no season, the calendar's own, so that each test announces the season it needs.
  explicit BattlePassPanelTest(TestServer::Words server_options = {}) : ServerTest(BetweenSeasons(server_options)) {}

  static TestServer::Words BetweenSeasons(TestServer::Words options) {
    if (std::ranges::find(options, "--clock") != options.end()) return options;
    options.insert(options.end(), {"--clock", fmt::format("{}-01-15 08:00:00", QnDateTime::DeviceTime().Year)});
    return options;
  }

  static std::string Key(const char* season) { return fmt::format("BP_{}_{}", season, QnDateTime::Now().Year); }
  static CoreEntity& Pass() { return *Core().battlePassEntity(); }

  // Logs in with the season's record, and the calendar announces the season; its introduction is kept away unless
  // the test wants it. `before` stores what else the run should find.
  void Begin(FestivalMode season, const std::string& record, bool introduction = false,
             const std::function<void()>& before = {}) {
    LogIn();
    if (before) before();
    if (introduction) ComeThroughTheLoadingScreen();
    const std::string name{EnumName(season)};
    Prefs::SetString(Key(name.c_str()), record);
    if (!introduction) {
      Prefs::SetInt(fmt::format("BpIntroduction_{}_{}", season == FestivalMode::Christmas ? "Winter" : name,
                                QnDateTime::Now().Year),
                    1);
    }
    Core().CreateEntity().AddCreateEvent(ScheduledEventType::BattlePass, MiniFestival::None, season,
                                         QnDateTime(2026, 1, 5, 23, 59, 59));
    game().Wait(0.5);
    ASSERT_TRUE(Core().isBattlePass());
  }
  // The introductions keep away from a start straight at the menu, as the tests make: from here on the run is one
  // that came in through the loading screen.
  static void ComeThroughTheLoadingScreen() { Settings::Current().skip_intro = false; }
  void OpenThePage() {
    game().WaitFor("battlePass", 6);
    game().Tap("battlePass");
    game().Wait(1);
  }
  void SetTickets(int tickets) {
    server_.Admin({"stat", "set", OwnId(), "Ticket", std::to_string(tickets)});
    game().Wait(4.5);
  }
  std::string Tickets() { return server_.Admin({"stat", "get", OwnId(), "Ticket"}); }
};

TEST_F(BattlePassPanelTest, LevelsBoughtForTicketsKeepThePointsAndTooFewTicketsBuyNone) {
  Begin(FestivalMode::Fall, "52▲30▲-1▲-1");
  OpenThePage();
  EXPECT_TRUE(game().Shows("150"));

  SetTickets(120);
  game().Tap("battlePass:levelUp");
  game().Wait(2);
  EXPECT_TRUE(game().Shows("Not enough Tickets!"));
  // The note stands under the points bar, over the top of the strip: clear of the bar and its figure, of the title
  // above them, of the price low on the page and of the buttons around.
  const std::vector<Probe::Box> note = Probe::TextBounds("Not enough Tickets!");
  ASSERT_EQ(note.size(), 1u);
  for (const char* control :
       {"battlePass:levelUp", "battlePass:quests", "battlePass:free", "battlePass:premium", "battlePass:back"}) {
    const auto box = Probe::Bounds(control);
    ASSERT_TRUE(box) << control;
    EXPECT_FALSE(note.front().Overlaps(*box)) << control;
  }
  for (const char* text : {"Fall Festival!", "30/100"}) {
    const std::vector<Probe::Box> boxes = Probe::TextBounds(text);
    ASSERT_FALSE(boxes.empty()) << text;
    for (const Probe::Box& box : boxes) EXPECT_LT(box.top_left.y + box.size.y, note.front().top_left.y) << text;
  }
  EXPECT_EQ(Pass().bpCurrentLevel().vlu, 52);
  EXPECT_FALSE(Core().isBattlePassLoading());

  SetTickets(150);
  game().Tap("battlePass:levelUp");
  game().Wait(2);
  EXPECT_EQ(Tickets(), "0");
  EXPECT_EQ(Pass().bpCurrentLevel().vlu, 55);
  EXPECT_EQ(Pass().bpCurrentProgress().vlu, 30);
  EXPECT_EQ(Prefs::GetString(Key("Fall")), "55▲30▲-1▲-1");
  EXPECT_FALSE(Core().isBattlePassLoading());
  // From 55 the next purchase goes to 60.
  EXPECT_TRUE(game().Shows("250"));
}

TEST_F(BattlePassPanelTest, ATapClaimsAFreeRewardAndAPremiumOneOnTheFreeTrackSaysWhatItTakes) {
  Begin(FestivalMode::Fall, "1▲7▲-1▲-1");
  OpenThePage();
  // Written as every other date of the game is.
  EXPECT_TRUE(game().Shows("2026-01-05"));
  EXPECT_EQ(Prefs::GetString("BattlePassExpDate_Fall"), "2026-01-05 23:59:59");
  EXPECT_TRUE(game().Shows("7/100"));

  const int coins = Core().credit().Value;
  game().Tap("battlePass:free:1");
  game().Wait(1);
  EXPECT_GT(Core().credit().Value, coins);
  EXPECT_EQ(Prefs::GetString(Key("Fall")), "1▲7▲1▲");

  // The answer waits for the header that the free reward's coins flew to.
  game().Tap("battlePass:premium:1");
  EXPECT_TRUE(game().WaitUntil(
      [&] {
        return game().Shows(
            "You don't have an active premium Festival! purchasing a plus subscription will activate this feature.");
      },
      5));
  EXPECT_EQ(Prefs::GetString(Key("Fall")), "1▲7▲1▲");

  game().Wait(4);
  game().Tap("battlePass:free");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Free Rewards can be obtained by everyone!"));
  // On the free track the premium mark leads to Plus in the shop.
  game().Wait(4);
  game().Tap("battlePass:premium");
  game().Wait(1);
  EXPECT_FALSE(game().CanTap("battlePass:levelUp"));
  EXPECT_TRUE(game().CanTap("shop:back"));
}

// The season announced as the scene comes in has its table read before the strip's panels are made, as the page first
// opens: the cards show and pay their rewards as those made before it do.
TEST_F(BattlePassPanelTest, CardsMadeAfterTheSeasonsTableWasReadShowAndPayTheirRewards) {
  EditStoredSettings([] {
    Prefs::SetInt("FirstTimeStep", 7);
    Prefs::SetString("PatchNotes", kGameVersion);
  });
  Launch();
  ASSERT_TRUE(game().WaitUntil([] { return BattlePassView::instance != nullptr; }));
  Prefs::SetString(Key("Fall"), "1▲7▲-1▲-1");
  Prefs::SetInt(fmt::format("BpIntroduction_Fall_{}", QnDateTime::Now().Year), 1);
  Core().CreateEntity().AddCreateEvent(ScheduledEventType::BattlePass, MiniFestival::None, FestivalMode::Fall,
                                       QnDateTime(2026, 1, 5, 23, 59, 59));
  game().Frame();
  ASSERT_TRUE(BattlePassService::instance->CreatedEssentials);
  EXPECT_LT(BattlePassService::instance->RewardsViewList.size(), 54U);
  ASSERT_TRUE(game().WaitUntil([] { return DorrikSceneManager::instance->IsFinished(); }, 10));
  // What a start through the loading screen brings over the menu.
  for (int popUp = 0; popUp < 4 && !game().CanTap("battlePass"); ++popUp) {
    game().Wait(2);
    for (const std::string& control : game().Controls()) {
      if (control.ends_with(":close")) game().Tap(control);
    }
  }

  OpenThePage();
  EXPECT_TRUE(game().Shows("7/100"));
  EXPECT_TRUE(game().Shows("Claim"));
  const int coins = Core().credit().Value;
  game().Tap("battlePass:free:1");
  game().Wait(1);
  EXPECT_GT(Core().credit().Value, coins);
  EXPECT_EQ(Prefs::GetString(Key("Fall")), "1▲7▲1▲");
  // The premium track's first card keeps its lock on the free track, and its claim with it.
  EXPECT_FALSE(game().Shows("Claim"));
}

// A premium reward that waits for Plus keeps its lock and offers no claim until the track is Premium. A dice set shows
// as the collection draws it, with its six faces.
TEST_F(BattlePassPanelTest, APremiumCardWaitsForPlusUnderItsLockAndADiceSetShowsItsFaces) {
  std::string free_claimed;
  for (int level = 1; level <= 30; ++level) free_claimed += (level > 1 ? "|" : "") + std::to_string(level);
  Begin(FestivalMode::Fall, "30▲0▲" + free_claimed + "▲-1");
  OpenThePage();
  EXPECT_FALSE(game().Shows("Claim"));
  const DiceSetView& dice = *DiceSetService::instance->Find(4);
  for (const Sprite& face : dice.MySprites) EXPECT_THAT(PicturesInSight("dice/"), Contains(face.name));

  Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30));
  game().Wait(1);
  ASSERT_EQ(Pass().battlePassType().Type, BattlePassType::Premium);
  EXPECT_TRUE(game().Shows("Claim"));
}

// Summer's jingle, like the others, plays at half the volume of an effect, over the hushed music.
TEST_F(BattlePassPanelTest, SummersJinglePlaysAtHalfVolume) {
  Begin(FestivalMode::Summer, "0▲0▲-1▲-1");
  OpenThePage();
  game().Tap("battlePass:intro");
  game().Wait(0.5);
  AudioService& audio = *AudioService::instance;
  audio.PlaySound(Clips::Toggle_On);
  const auto playing = [&](const AudioClip& clip) {
    return std::ranges::find_if(audio.SfxAudioSources,
                                [&](const AudioSource& source) { return source.IsPlaying() && source.Clip() == clip; });
  };
  ASSERT_NE(playing(Clips::Summer_Jingles), audio.SfxAudioSources.end());
  ASSERT_NE(playing(Clips::Toggle_On), audio.SfxAudioSources.end());
  EXPECT_FLOAT_EQ(playing(Clips::Summer_Jingles)->Volume(), playing(Clips::Toggle_On)->Volume() / 2);
}

TEST_F(BattlePassPanelTest, ALevelsPointsCountUpOnTheBarAndAQuestsCountShowsForAMoment) {
  Begin(FestivalMode::Fall, "0▲95▲-1▲-1");
  // The achievement won by signing in goes first over the screen.
  ASSERT_TRUE(game().WaitUntil([&] { return !game().Shows("Achievement won!"); }, 8));
  Core().CreateEntity().AddBpIncreaseProgress(12);
  // The bar slides in over the menu, counts past the level and goes again.
  game().Wait(1);
  EXPECT_TRUE(game().Shows("95/100"));
  game().Wait(2);
  EXPECT_TRUE(game().Shows("7/100"));
  game().Wait(2);
  EXPECT_FALSE(game().Shows("7/100"));

  Core().CreateEntity().AddBpQuestProgressIncreasedForView(4, 2, 3);
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("2/3"));
  EXPECT_TRUE(game().Shows(FindPassQuestBluePrint(4)->Description.en));
  game().Wait(5);
  EXPECT_FALSE(game().Shows("2/3"));
}

// A quest's count comes over the screen in its turn: not over an open dialog, the match's chat with its field and its
// Report button among them, and it leaves at once for one that opens while it shows.
TEST_F(BattlePassPanelTest, AQuestsCountWaitsForAnOpenDialogAndLeavesForOneThatOpens) {
  Begin(FestivalMode::Fall, "0▲10▲-1▲-1");
  game().Wait(1);
  Navigation::Send("Open_Contact");
  game().Wait(0.5);
  Core().CreateEntity().AddBpQuestProgressIncreasedForView(4, 2, 3);
  game().Wait(1);
  EXPECT_FALSE(game().Shows("2/3"));
  game().Back();
  ASSERT_TRUE(game().WaitUntil([&] { return game().Shows("2/3"); }, 8));
  Navigation::Send("Open_Contact");
  game().Frame();
  EXPECT_FALSE(game().Shows("2/3"));
}

// The box of the points bar while its count shows, on the canvas.
std::optional<Probe::Box> PointsBar(const Node& within = Scenes::Canvas()) {
  for (const Node& part : within.Children()) {
    if (!part.IsShown()) continue;
    if (const auto label = part.As<Text>(); label && label.GetText().ends_with("/100")) {
      const Node bar = label.Parent();
      return Probe::Box{bar.WorldPosition() - bar.Size() / 2, bar.Size()};
    }
    if (const auto found = PointsBar(part)) return found;
  }
  return std::nullopt;
}

// Over the menu the bar comes in below the top bar; the boxes' page keeps it below the cards that pay the points, in
// its own layer, under the pop-ups that a card opens.
TEST_F(BattlePassPanelTest, ThePointsBarComesInWhereTheScreenHasRoomForIt) {
  Begin(FestivalMode::Fall, "0▲20▲-1▲-1");
  Core().CreateEntity().AddBpIncreaseProgress(5);
  game().Wait(1);
  const auto over_menu = PointsBar();
  ASSERT_TRUE(over_menu);
  EXPECT_LT(over_menu->top_left.y + over_menu->size.y, 720);
  game().Wait(4);

  game().Tap("boxes");
  game().Wait(1);
  Core().CreateEntity().AddBpIncreaseProgress(5);
  game().Wait(1);
  const auto over_boxes = PointsBar();
  ASSERT_TRUE(over_boxes);
  // The cards' row ends at 960, their next step at 1188.
  EXPECT_GT(over_boxes->top_left.y, 1188);
  EXPECT_LT(over_boxes->top_left.y + over_boxes->size.y, 1440);
}

// Over a screen that gives it no stage of its own, the bar comes over everything: in its turn over the screen, and at
// once away for an answer to a tap.
TEST_F(BattlePassPanelTest, ThePointsBarOverTheMenuWaitsItsTurnAndGivesWay) {
  Begin(FestivalMode::Fall, "0▲20▲-1▲-1");
  // The achievement won by signing in goes first.
  ASSERT_TRUE(game().WaitUntil([&] { return !game().Shows("Achievement won!"); }, 8));
  const auto in_sight = [] {
    const auto bar = PointsBar();
    return bar && bar->top_left.y + bar->size.y > 0;
  };
  {
    OverScreenTurn showing(OverScreenAsk{});
    ASSERT_TRUE(showing.Showing());
    Core().CreateEntity().AddBpIncreaseProgress(5);
    game().Wait(1);
    EXPECT_FALSE(in_sight());
  }
  game().Wait(1);
  ASSERT_TRUE(in_sight());
  ShowPopUp(LocalizedText::All("Not that one"), 2);
  game().Wait(0.2);
  EXPECT_FALSE(in_sight());
}

TEST_F(BattlePassPanelTest, TheSeasonDressesTheMenuAndTheFestivalTableAndAMiniFestivalLeavesThePictures) {
  Begin(FestivalMode::Spring, "0▲0▲-1▲-1");
  game().Wait(1);
  EXPECT_THAT(PicturesInSight("backgrounds/"), Contains("backgrounds/hall_spring"));
  EXPECT_THAT(PicturesInSight("board/"), Contains("board/festival_spring_menu"));
  OpenThePage();
  EXPECT_TRUE(game().Shows("Spring Festival!"));
  EXPECT_THAT(PicturesInSight("backgrounds/"), Contains("backgrounds/loading_spring"));

  // A mini festival's mode takes the season's scene off the page but keeps the pictures.
  Core().ReplaceCurrentFestival(FestivalMode::Valentine);
  game().Wait(0.5);
  EXPECT_THAT(PicturesInSight("backgrounds/"), Not(Contains("backgrounds/loading_spring")));
  EXPECT_TRUE(game().Shows("Spring Festival!"));
  game().Back();
  game().Wait(1);
  EXPECT_THAT(PicturesInSight("backgrounds/"), Contains("backgrounds/hall_spring"));
}

TEST_F(BattlePassPanelTest, AnIntroductionComesUntilItIsTurnedOffAndToPlusOnceAYear) {
  const std::string fall_key = fmt::format("BpIntroduction_Fall_{}", QnDateTime::Now().Year);
  Begin(FestivalMode::Fall, "0▲0▲-1▲-1", true);
  game().WaitFor("bpIntro:Fall:close", 6);
  EXPECT_TRUE(game().Shows("Fall Festival!"));
  game().Tap("bpIntro:Fall:hide");
  game().Wait(0.5);
  EXPECT_EQ(Prefs::GetInt(fall_key), 1);
  game().Tap("bpIntro:Fall:open");
  game().Wait(1);
  EXPECT_TRUE(game().CanTap("battlePass:levelUp"));

  Begin(FestivalMode::Fall, "0▲0▲-1▲-1", true);
  game().Wait(6);
  EXPECT_FALSE(game().CanTap("bpIntro:Fall:close"));

  // A member of Plus sees Christmas's once, and it is marked seen as it comes.
  const std::string winter_key = fmt::format("BpIntroduction_Winter_{}", QnDateTime::Now().Year);
  LogIn();
  ComeThroughTheLoadingScreen();
  Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30));
  Core().CreateEntity().AddCreateEvent(ScheduledEventType::BattlePass, MiniFestival::None, FestivalMode::Christmas,
                                       QnDateTime::Now().AddDays(20));
  game().WaitFor("bpIntro:Christmas:close", 6);
  EXPECT_EQ(Pass().battlePassType().Type, BattlePassType::Premium);
  EXPECT_EQ(Prefs::GetInt(winter_key), 1);
}

class BattlePassAtMidnightTest : public BattlePassPanelTest {
 protected:
  // 23:59 of the game's day.
  BattlePassAtMidnightTest() : BattlePassPanelTest({"--clock", "2025-12-31 20:29:00"}) {}
};

// A Christmas played into the new year goes on with its December record, and what was claimed stays claimed.
TEST_F(BattlePassAtMidnightTest, ChristmasKeepsItsRecordAndItsClaimsPastMidnight) {
  const std::string claimed = "1|2|3|4|5|6|7|8|9|10";
  Begin(FestivalMode::Christmas, "10▲0▲" + claimed + "▲" + claimed, false,
        [] { Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30)); });
  ASSERT_EQ(QnDateTime::Now().Year, 2025);
  game().Wait(120);
  ASSERT_EQ(QnDateTime::Now().Year, 2026);
  EXPECT_EQ(BPservice2025::GetCurrentYearBpPrefsKey(), "BP_Christmas_2025");
  EXPECT_FALSE(BattlePassService::instance->HasUnclaimedReward());
  OpenThePage();
  EXPECT_FALSE(game().Shows("Claim"));
  EXPECT_EQ(Prefs::GetString("BP_Christmas_2025"), "10▲0▲" + claimed + "▲" + claimed);
  EXPECT_FALSE(Prefs::HasKey("BP_Christmas_2026"));
}

class BattlePassPanelMatchTest : public BattlePassPanelTest {
 protected:
  BattlePassPanelMatchTest() : BattlePassPanelTest({"--test-moves"}) {}
};

// Back at the menu after a quest was done, the day's quests show themselves; the third arrival brings the
// introduction once more.
TEST_F(BattlePassPanelMatchTest, AQuestDoneInAMatchShowsTheQuestsBackAtTheMenu) {
  constexpr int kFestivalTable = 9;
  Begin(FestivalMode::Fall, "0▲0▲-1▲-1", false, [] {
    Prefs::SetString(pass_quests::kRecordKey, fmt::format("{}▲2-2▲1-0▲4-0", QnDateTime::Now().DayOfYear()));
    Prefs::SetInt("HasSeenBattlePassIntro", 2);
    ComeThroughTheLoadingScreen();
  });
  game().Wait(5);
  LocalPlayer(game()).ChooseTable(kFestivalTable);
  ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 10'000));
  MatchProbe::WriteBoard(Board::WithCheckers({}, {6}).ToString());
  game().WaitFor("score:menu");
  game().Tap("score:menu");
  game().Wait(2);
  EXPECT_FALSE(game().CanTap("passQuests:close"));
  game().Wait(1.5);
  ASSERT_TRUE(game().CanTap("passQuests:close"));
  EXPECT_EQ(Prefs::GetInt("HasSeenBattlePassIntro"), 3);
  // The introduction waits beneath it.
  game().Tap("passQuests:close");
  game().Wait(1);
  EXPECT_TRUE(game().CanTap("bpIntro:Fall:close"));
}

// The count of a quest that the last move wins asks for its turn on the board, a frame before the score screen
// opens: it waits for that screen and stands there for its whole time, opening, staying and fading.
TEST_F(BattlePassPanelMatchTest, AWinsCountWaitsForTheScoreScreenAndStandsThereItsWholeTime) {
  constexpr int kComputerTable = 4;
  constexpr int kWinsAgainstTheComputer = 7;
  Begin(FestivalMode::Fall, "0▲0▲-1▲-1", false, [] {
    Prefs::SetString(pass_quests::kRecordKey, fmt::format("{}▲7-0▲1-0▲4-0", QnDateTime::Now().DayOfYear()));
  });
  game().Wait(5);
  LocalPlayer(game()).ChooseTable(kComputerTable);
  ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 10'000));
  const std::string count = fmt::format("1/{}", FindPassQuestBluePrint(kWinsAgainstTheComputer)->CapProgress);
  MatchProbe::WriteBoard(Board::WithCheckers({}, {6}).ToString());
  std::optional<double> first, last;
  bool off_the_score_screen = false;
  const double start = Clock::Now();
  ASSERT_TRUE(game().WaitUntil(
      [&] {
        if (game().Shows(count)) {
          first = first.value_or(Clock::Now());
          last = Clock::Now();
          off_the_score_screen |= !Core().isOnScoringSectionState();
        }
        return Clock::Now() - start > 12;
      },
      13));
  ASSERT_TRUE(first && last);
  EXPECT_FALSE(off_the_score_screen);
  EXPECT_GE(*last - *first, 4);
}

}  // namespace battle_pass_panel_test
}  // namespace dicehaven
