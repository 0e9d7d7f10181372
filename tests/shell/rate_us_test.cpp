// The rate-us panel, the rewarded pop-up after two online wins, and what the feature keeps of both.
#include <gmock/gmock.h>

#include "app/analytics/analytics_service.h"
#include "app/prefs_keys.h"
#include "base/files.h"
#include "base/guard.h"
#include "base/log.h"
#include "base/per_run.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "shell/rate/google_rate_intent.h"
#include "shell/rate/rate_us_feature.h"
#include "support/log_lines.h"
#include "support/test_server.h"

namespace dicehaven {
namespace rate_us_test {

using testing::IsEmpty;
using Mode = TableValues::GameMode;
using SubMode = TableValues::SubGameMode;

// Keeps the names of the events, which would otherwise go to an outbox in the profile.
class EventNames final : public AnalyticsSink {
 public:
  // The list is only borrowed and must outlive the sink. The fixture owns it and ends the run in
  // its destructor, while the list still exists.
  explicit EventNames(std::vector<std::string>& names) : names_(names) {}
  void Take(std::string_view event, const std::vector<AnalyticsParameter>&) override { names_.emplace_back(event); }

 private:
  std::vector<std::string>& names_;
};

// The feature alone on the run's contexts.
class RateUsRecords : public testing::Test {
 protected:
  // Stored settings are cleared before the feature is added, so that nothing kept by an earlier
  // test counts as a login or a rating in this one.
  RateUsRecords() {
    Prefs::DeleteAll();
    AnalyticsService::UseSink(std::make_unique<EventNames>(events));
    root->Add<RateUsFeature>(contexts);
    root->Add<GameCleanupSystems>(contexts);
    root->Add<CoreCleanupSystems>(contexts);
    self_seat.isSelf(true);
  }
  // The body of a destructor runs before the members go, so the systems are dropped by hand here;
  // left to the member's own destruction, they would outlast the end of the run.
  ~RateUsRecords() override {
    EXPECT_THAT(Faults(), IsEmpty());
    root.reset();
    EndRun();
  }

  // A test that needs stored values writes them before this call, because the feature takes them
  // in as it starts.
  void Start() {
    root->Initialize();
    Frame();
  }
  void Frame() {
    root->RunFrame();
    root->Cleanup();
  }
  // The board goes in before the winner is marked, so the mode is known in the frame that sees the
  // win. The mark is then lowered and a second frame run, so that the next call raises it anew,
  // even for the same seat.
  void Win(GameEntity& seat, Mode mode, SubMode sub_mode) {
    TableValues table;
    table.MyGameMode = mode;
    table.MySubGameMode = sub_mode;
    core.ReplaceCurrentBoard(table);
    seat.isWinner(true);
    Frame();
    seat.isWinner(false);
    Frame();
  }
  // -1 stands for a streak that does not exist yet, as against one that a loss has put back to 0.
  int Streak() const { return core.hasRateUsWinStreak() ? core.rateUsWinStreak().wins : -1; }

  std::vector<std::string> events;
  Contexts& contexts = Contexts::sharedInstance();
  CoreContext& core = contexts.core;
  std::unique_ptr<Feature> root = std::make_unique<Feature>();
  GameEntity& self_seat = contexts.game.CreateEntity();
  GameEntity& rival_seat = contexts.game.CreateEntity();
};

TEST_F(RateUsRecords, OnlineWinsInARowCountAndAnOnlineLossEndsThem) {
  Start();
  struct Result {
    bool own;
    Mode mode;
    SubMode sub_mode;
    int streak;
  };
  // The rows build on one another within one run: two online wins make 2, offline results and a
  // spectated one leave it at 2, a win among friends makes 3, and the online loss ends at 0.
  for (const Result& result : {
           Result{true, Mode::Online, SubMode::Normal, 1},
           Result{true, Mode::Online, SubMode::Ranked, 2},
           Result{true, Mode::Offline, SubMode::Normal, 2},
           Result{false, Mode::Offline, SubMode::Normal, 2},
           Result{false, Mode::Online, SubMode::Spectate, 2},
           Result{true, Mode::Online, SubMode::Friends, 3},
           Result{false, Mode::Online, SubMode::Normal, 0},
       }) {
    // A loss of one's own is played as a win of the rival's seat.
    Win(result.own ? self_seat : rival_seat, result.mode, result.sub_mode);
    EXPECT_EQ(Streak(), result.streak) << result.own << " " << static_cast<int>(result.mode) << " "
                                       << static_cast<int>(result.sub_mode);
  }
}

TEST_F(RateUsRecords, EachStartIsCountedAndAStoredCountThatIsNoNumberStartsAgain) {
  Prefs::SetString(PrefsKeys::LoginsNumkey(), "three");
  // A rating stored as text counts as none, even though it reads as a digit, while the collected
  // mark below is a real number and is taken over.
  Prefs::SetString(PrefsKeys::GetAlreadyRatedKey(), "5");
  Prefs::SetInt(PrefsKeys::GetAlreadyCollectedRateRewardKey(), 1);
  Start();
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::LoginsNumkey()), 1);
  EXPECT_FALSE(core.hasPlayerAlreadyRateUs());
  EXPECT_TRUE(core.isPlayerCollectedRateUsReward());
}

TEST_F(RateUsRecords, OnlyTheFirstRatingOfEachKindIsStored) {
  Prefs::SetInt(PrefsKeys::LoginsNumkey(), 2);
  Start();
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::LoginsNumkey()), 3);

  core.ReplacePlayerAlreadyRateUs(3);
  Frame();
  core.ReplacePlayerAlreadyRateUs(5);
  Frame();
  // The default of -1 tells a missing key from a stored rating of 0, which is a valid rating, as
  // the rewarded kind shows below.
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetAlreadyRatedKey(), -1), 3);
  // Plain ratings alone do not mark the reward as collected; after the rewarded ones below, the
  // mark is there.
  EXPECT_FALSE(Prefs::HasKey(PrefsKeys::GetAlreadyCollectedRateRewardKey()));

  core.ReplacePlayerAlreadyRewardedRateUs(0);
  Frame();
  core.ReplacePlayerAlreadyRewardedRateUs(5);
  Frame();
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetAlreadyRewardedRatedKey(), -1), 0);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetAlreadyCollectedRateRewardKey()), 1);
  // The stars are part of the event's name, and the second rating of each kind sends no event,
  // just as it stores nothing.
  EXPECT_THAT(events, testing::ElementsAre("PlayerAlreadyRateUs3", "PlayerAlreadyRewardedRateUs0"));
}

// The plain panel's coins, once taken, are not paid again at a later start.
TEST_F(RateUsRecords, TheCollectedRewardIsStored) {
  Start();
  core.isPlayerCollectedRateUsReward(true);
  Frame();
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetAlreadyCollectedRateRewardKey()), 1);
}

size_t EventsNamed(std::string_view name) {
  const std::string outbox = ReadFile(Device::ProfilePath("analytics.jsonl")).value_or("");
  // Cutting the text at each quoted name gives one piece more than there are names: two events
  // make three pieces, hence the 1 taken off. The quotes keep a name from matching inside a longer
  // one.
  return Split(outbox, fmt::format("\"{}\"", name)).size() - 1;
}

class RateUs : public GameTest {
 protected:
  RateUs() { options.settings.debug = true; }

  static int Coins() { return Core().credit().Value; }
  void Rate(int stars) {
    // With 0 no star is touched and the panel is sent as it stands.
    if (stars > 0) game().Tap(fmt::format("rateUs:star:{}", stars));
    game().Tap("rateUs:submit");
    game().Wait(2);
  }
  // The addresses opened meanwhile.
  std::vector<std::string> Opened(const std::function<void()>& act) {
    // The handler is swapped only while the action runs and is put back before the list is
    // returned, since it writes into that local list. An address that opens later is missed, so
    // the action has to include its own waiting, as Rate does. "Opening " has 8 characters, and
    // the rest of the line is the address.
    std::vector<std::string> opened;
    const LogHandler before = Log::SetHandler([&](LogLevel, std::string_view line) {
      if (line.starts_with("Opening ")) opened.emplace_back(line.substr(8));
    });
    act();
    Log::SetHandler(before);
    return opened;
  }
  // The built-in server's review form, in the player's language, from the stars given; without a backend there is no
  // player's id to tell.
  std::string StorePage() const { return options.settings.UrlOf("/feedback?kind=review&lang=en&stars=5"); }
};

TEST_F(RateUs, FiveStarsOpenTheStorePageAndPayOnceForEver) {
  LaunchToMenu();
  const int coins = Coins();
  game().Tap("rateUs");
  EXPECT_THAT(Opened([&] { Rate(5); }), testing::ElementsAre(StorePage()));
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetAlreadyRatedKey()), 5);
  EXPECT_EQ(EventsNamed("PlayerAlreadyRateUs5"), 1);
  EXPECT_TRUE(Prefs::HasKey("Ach9")) << "the achievement of a rating";

  // The second start knows of the rating only from the profile. Sending five stars again opens the
  // page again, but the coins stay 1000 above the count taken at the very beginning.
  LaunchToMenu();
  game().Tap("rateUs");
  game().Tap("rateUs:again5");
  EXPECT_THAT(Opened([&] { Rate(5); }), testing::ElementsAre(StorePage()));
  EXPECT_EQ(Coins(), coins + 1000);
}

// No star is a rating of 0; a later five pays in this run, but the next start shows the first rating.
TEST_F(RateUs, TheFirstRatingStaysWhateverFollows) {
  LaunchToMenu();
  const int coins = Coins();
  game().Tap("rateUs");
  EXPECT_THAT(Opened([&] { Rate(0); }), IsEmpty());
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetAlreadyRatedKey(), -1), 0);
  EXPECT_EQ(EventsNamed("PlayerAlreadyRateUs0"), 1);
  EXPECT_EQ(Coins(), coins);

  game().Tap("rateUs:again");
  Rate(5);
  // The reward hangs on the five stars and not on the first rating, so it is paid here although
  // the stored rating stays 0.
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetAlreadyRatedKey(), -1), 0);

  LaunchToMenu();
  game().Tap("rateUs");
  EXPECT_TRUE(game().CanTap("rateUs:again"));
  EXPECT_FALSE(game().CanTap("rateUs:submit"));
}

// The review fetches the store page, and opens it only when it answers.
TEST_F(RateUs, TheReviewOpensAPageThatAnswersAndStopsAtOneThatDoesNot) {
  // The server has to be running and its ports entered in the options before the launch, which
  // reads them.
  const TestServer server;
  options.settings.backend_port = server.backend_port();
  options.settings.room_port = server.room_port();
  options.settings.store_page = "/country";
  LaunchToMenu();
  const auto review = [&] {
    std::vector<std::string> steps;
    const LogHandler before = Log::SetHandler([&](LogLevel, std::string_view line) {
      if (line.starts_with("review intent ") || line.starts_with("Opening ")) steps.emplace_back(line);
    });
    // The review goes on over the following frames, so the wait belongs before the old handler is
    // put back; otherwise the later steps would be lost.
    GoogleRateIntent::instance->OpenRate();
    game().Wait(2);
    Log::SetHandler(before);
    return steps;
  };
  // The player's id arrives some time after the menu does, and the expected address contains it.
  ASSERT_TRUE(game().WaitUntil([] { return Core().isBackend() && Core().backendEntity()->hasBackendId(); }, 5));
  const std::string id = Core().backendEntity()->backendId().value;
  EXPECT_THAT(review(), testing::ElementsAre("review intent 1", "review intent 2", "review intent 4",
                                             "Opening " + options.settings.UrlOf("/country?lang=en&player=" + id),
                                             "review intent 5"));
  // The game is already running, so the page is changed in its current settings and not in the
  // options of the next launch. Steps 1 and 2 are the same as before; then comes 3 and no opening,
  // where the answering page gave 4 and 5.
  Settings::Current().store_page = "/no-such-page";
  EXPECT_THAT(review(), testing::ElementsAre("review intent 1", "review intent 2", "review intent 3"));
}

class RewardedRateUs : public GameTest {
 protected:
  // A player who has started the game `starts` times, and has just won twice online against strangers.
  void ReturnFromTwoWins(int starts) {
    // The launch itself counts as a start, so one fewer is stored: for 3 starts the key holds 2,
    // and the launch makes it 3.
    EditStoredSettings([=] { Prefs::SetInt(PrefsKeys::LoginsNumkey(), starts - 1); });
    LaunchToMenu();
    TableValues table = CurrentTable();
    table.MyGameMode = TableValues::GameMode::Online;
    table.MySubGameMode = TableValues::SubGameMode::Normal;
    Core().ReplaceCurrentBoard(table);
    // The streak and the last table are set directly instead of playing two matches. They must be
    // in place before the menu is left and entered again, because that return is what the tests
    // look at.
    Core().ReplaceRateUsWinStreak(2);
    // Back in the menu.
    game().Tap("settings");
    game().Wait(0.5);
    game().Back();
    game().Wait(0.5);
  }
  static std::array<int, 3> Prizes() {
    // The order is normal boxes, legendary boxes, tickets, and the tests unpack and compare the
    // values in that order.
    const auto& boxes = Core().numberOfOwnedLootBoxes();
    return {boxes.Value_Normal, boxes.Value_Legendary, Core().ticket().Value};
  }
  void RateFive() {
    game().Tap("rewardedRate:star:5");
    game().Tap("rewardedRate:submit");
    game().Wait(1.5);
  }
};

TEST_F(RewardedRateUs, FiveStarsPayOnceHoweverOftenThePlayerReconsiders) {
  ReturnFromTwoWins(3);
  ASSERT_TRUE(game().CanTap("rewardedRate:submit"));
  // Once the prompt has come, the count of starts reads -1 and no longer 3.
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::LoginsNumkey()), -1);
  // Taken before the rating, so that the prizes are measured as differences, whatever the player
  // owns at the start.
  const auto [normal, legendary, tickets] = Prizes();
  constexpr char kPrizeThanks[] = "Thank you! Two boxes, a legendary box and 50 tickets are yours.";
  constexpr char kPrizesPromised[] = "Tell us how you like Dicehaven. A five-star rating brings these prizes:";
  EXPECT_TRUE(game().Shows(kPrizesPromised));
  EXPECT_TRUE(game().Shows("× 50"));
  RateFive();
  EXPECT_EQ(Prizes(), (std::array{normal + 2, legendary + 1, tickets + 50}));
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetAlreadyRewardedRatedKey()), 5);

  // The card of the prizes names all three, not the legendary box alone. It takes the taps while it shows, in place
  // of the thanks, which come after it.
  EXPECT_TRUE(game().Shows("2 LootBoxes\n1 Legendary Box\n50 Tickets"));
  EXPECT_FALSE(game().CanTap("rewardedRate:reconsider"));
  EXPECT_FALSE(game().Shows(kPrizeThanks));
  // The button becomes reachable only when the card has gone, so this waits for it, up to 4
  // seconds.
  game().WaitFor("rewardedRate:reconsider", 4);
  EXPECT_TRUE(game().Shows(kPrizeThanks));

  // The second five thanks without claiming the prizes it does not pay.
  game().Tap("rewardedRate:reconsider");
  EXPECT_FALSE(game().Shows(kPrizesPromised));
  EXPECT_FALSE(game().Shows("× 50"));
  EXPECT_TRUE(game().Shows("How do you like the tea house? Choose the stars and send them."));
  RateFive();
  // Compared with the same starting values as after the first five stars, so a second payment
  // would show as four boxes instead of two.
  EXPECT_EQ(Prizes(), (std::array{normal + 2, legendary + 1, tickets + 50}));
  EXPECT_FALSE(game().Shows(kPrizeThanks));
  EXPECT_TRUE(
      game().Shows("Thank you for the five stars! A few words on the store page help other players find the "
                   "tea house."));
}

// Each test of the trigger is logged before it is made, so the last line names the one that held the prompt back.
TEST_F(RewardedRateUs, TheTriggersTestsAreLoggedUpToTheOneThatFails) {
  options.settings.debug = true;
  // On the second start the last line is step 2, the one that asks for more starts; on the third
  // start the trigger gets as far as step 4.
  for (const auto& [starts, last] : {std::pair(2, "RewardedRateUsView_2"), std::pair(3, "RewardedRateUsView_4")}) {
    // Made anew in each round, so that the lines of the two starts cannot mix.
    const LogLines log;
    ReturnFromTwoWins(starts);
    Quit();
    const std::vector<std::string> lines = log.Starting("RewardedRateUsView_");
    ASSERT_THAT(lines, testing::Not(testing::IsEmpty())) << starts;
    EXPECT_EQ(lines.back(), last) << starts;
    EXPECT_THAT(lines, testing::IsSupersetOf({"RewardedRateUsView_0", "RewardedRateUsView_1"})) << starts;
  }
}

TEST_F(RewardedRateUs, WaitsForTheThirdStartAndNeverComesInTheStoreBuild) {
  options.settings.debug = true;
  // Each test passed writes its step.
  const LogLines log;
  ReturnFromTwoWins(2);
  EXPECT_FALSE(game().CanTap("rewardedRate:submit"));
  // The count stays at 2 while the prompt is held back for too few starts, so the next start can
  // still be the third.
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::LoginsNumkey()), 2);
  EXPECT_THAT(log.Starting("RewardedRateUsView_"),
              testing::IsSupersetOf({"RewardedRateUsView_0", "RewardedRateUsView_1", "RewardedRateUsView_2"}));
  EXPECT_THAT(log.lines(), testing::Not(testing::Contains("RewardedRateUsView_3")));

  EditStoredSettings([] { Prefs::SetInt("TEST_Bazaar", 1); });
  ReturnFromTwoWins(3);
  EXPECT_FALSE(game().CanTap("rewardedRate:submit"));
  // The count is given up here although no prompt came, and step 4 was logged, so this build
  // passes the same tests as the other and differs only in what follows them.
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::LoginsNumkey()), -1);
  EXPECT_THAT(log.lines(), testing::Contains("RewardedRateUsView_4"));
  Quit();
}

}  // namespace rate_us_test
}  // namespace dicehaven
