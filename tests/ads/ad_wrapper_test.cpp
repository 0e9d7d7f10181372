/*
 * Runs the whole game against a test server that offers ads from a small catalogue, and checks
 * what plays, what is paid and what is logged. A test usually sets what each source can offer with
 * Fill, then calls Start, which puts Screen in place of the game's own ad screen, and then makes
 * requests as Core entities. Screen keeps the callbacks of each ad, so the test itself ends or
 * closes it and watches the coins as frames pass. To decide what is cached, Fill must come before
 * Start; afterwards it bears on later loads.
 */
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "ads/advertisement_service.h"
#include "ads/scripted_ad_server.h"
#include "ads/wrapper/admob_banner.h"
#include "ads/wrapper/new_advertisement_mono.h"
#include "app/ad_networks/ad_player.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "match/flow/scoring.h"
#include "support/test_server.h"

namespace dicehaven {
namespace ad_wrapper_test {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char kNoVideo[] =
    "No video available at this time, please try again later while we try to find an ad for you!";

// A clip, an interstitial and an app-open card, each worth 1.5 dollars.
class Catalogue {
 public:
  // The process id keeps tests that run side by side in several processes out of one another's
  // folder.
  Catalogue() : folder_(std::filesystem::temp_directory_path() / fmt::format("ad-catalogue-{}", ::getpid())) {
    std::filesystem::create_directories(folder_);
    WritePrivateFile(folder_ / "frame.png", Png());
    Json ads = Json::array();
    for (const char* format : {"rewarded", "interstitial", "app_open"}) {
      // The clip's 12 seconds matter to the test on the game's own screen, which closes one after
      // about three seconds and lets another run for thirteen.
      ads.push_back(
          {{"name", std::string("house-") + format},
           {"format", format},
           {"seconds", std::string(format) == "rewarded" ? 12 : 5},
           {"frames", {"frame.png"}},
           {"line",
            {{"fa", "میز"}, {"en", "Tables"}, {"ar", "طاولات"}, {"es", "Mesas"}, {"tr", "Masa"}, {"ru", "Столы"}}},
           {"value", {{"micros", 1'500'000}, {"currency", "USD"}, {"precision", "estimated"}}}});
    }
    WritePrivateFile(folder_ / "catalogue.json", ads.dump());
  }
  ~Catalogue() { std::filesystem::remove_all(folder_); }
  std::string path() const { return folder_ / "catalogue.json"; }

 private:
  std::filesystem::path folder_;
};

// Stands for the ad screen: what it is given plays until the test ends or closes it.
struct Screen final : AdPlayer {
  struct Playing {
    AdCreative ad;
    std::function<void()> ended, closed;
    double at;
  };
  std::vector<Playing> played;

  bool PlayFullScreen(const AdCreative& ad, std::function<void()> ended, std::function<void()> closed) override {
    // Neither callback is run here, so a test decides whether an ad ends, closes, or does both,
    // and when. The time is kept for the tests that measure how long a request took to show.
    played.push_back({ad, std::move(ended), std::move(closed), Clock::Now()});
    return true;
  }
  void AskConsent(std::function<void(bool)> answered) override { answered(true); }
  void ShowBanner(const AdCreative&, admob::BannerPosition) override {}
  void HideBanner(const std::string&) override {}
};

// The game and its ad server, every source filling each format unless a test says otherwise.
class AdWrapper : public GameTest {
 protected:
  explicit AdWrapper(TestServer::Words server_options = {}) : server_(WithCatalogue(std::move(server_options))) {
    options.settings.backend_port = server_.backend_port();
    options.settings.ads.server = Settings::Defaults().ads.server;
    options.settings.debug = true;
  }
  // The game's log filter hands its lines on to this test's handler, so the game goes first.
  ~AdWrapper() override {
    Quit();
    // The screen is a member of this fixture, so the game's ad player must stop pointing to it
    // before the members are destroyed.
    UseAdPlayer(nullptr);
    Log::SetHandler(before_);
  }

  TestServer::Words WithCatalogue(TestServer::Words words) const {
    words.insert(words.end(), {"--ads-catalogue", catalogue_.path()});
    return words;
  }

  // Each as "SOURCE FORMAT SHARE".
  void Fill(const std::vector<std::string>& fills) const {
    for (const std::string& fill : fills) {
      // "admob rewarded 0" is sent as: ads set admob rewarded fill=0. With a share of 0 the source
      // has nothing to offer, and with 1 it fills each request.
      const auto words = Split(fill, " ");
      server_.Admin({"ads", "set", words[0], words[1], "fill=" + words[2]});
    }
  }

  // At the menu, once both caching passes have answered; the ads play on the test's screen, or on the game's own.
  void Start(bool on_the_games_screen = false) {
    LaunchToMenu();
    if (!on_the_games_screen) UseAdPlayer(&screen_);
    ASSERT_TRUE(game().WaitUntil([] { return NewAdvertisementMono::instance->Initialized(); }, 20));
    ASSERT_TRUE(game().WaitUntil(
        [this] { return Logged("Rewarded caching finished") && Logged("Interstitial caching finished"); }, 20));
  }

  static int Coins() { return Core().credit().Value; }
  static void Request(AdTypes type, Callback action, bool only_cached = false) {
    // The request is only an entity at this point and the game takes it up as frames pass, hence
    // the waits after each request in the tests.
    CoreEntity& request = Core().CreateEntity();
    request.ReplaceShowAd(type, std::move(action));
    request.isShowOnlyCached(only_cached);
  }
  static void RequestCoins() {
    // The reward is made when the action runs, so a clip that paid twice would show as 200 coins.
    Request(AdTypes::Rewarded, [] { Core().CreateEntity().AddIncreaseCredit(100); });
  }

  bool Logged(std::string_view line) const {
    return std::ranges::any_of(log_,
                               [line](const std::string& logged) { return logged.find(line) != std::string::npos; });
  }
  std::vector<std::string> Diagnostics() {
    // The log grows through the whole test, so only the lines added after this mark belong to the
    // report.
    const size_t before = log_.size();
    NewAdvertisementMono::instance->DiagnosticsReport();
    return {log_.begin() + static_cast<ptrdiff_t>(before), log_.end()};
  }
  static size_t Count(const std::string& event) {
    // Cutting the text at n occurrences leaves n + 1 pieces, hence the 1 taken off. The quotes are
    // part of the separator, so a longer name that merely contains this one is not counted.
    return Split(ReadFile(Device::ProfilePath("analytics.jsonl")).value_or(""), '"' + event + '"').size() - 1;
  }

  // Must stand before the server, whose initialiser calls WithCatalogue and reads this member's
  // path. It also outlives the server, which was given a file in its folder.
  Catalogue catalogue_;
  TestServer server_;
  Screen screen_;
  std::vector<std::string> log_;

 private:
  // Must stand after log_, as the handler may write there as soon as it is set. It holds the
  // handler that was in place before, for the destructor to put back.
  LogHandler before_ = Log::SetHandler([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
};

TEST_F(AdWrapper, ARewardedClipPaysOnceHalfASecondAfterItsEndAndAClipClosedEarlyNothing) {
  Fill({"admob rewarded_interstitial 0", "adivery rewarded 0"});
  Start();
  // A Plus member is spared the interstitials, not the clips that pay.
  Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30));
  const int coins = Coins();

  RequestCoins();
  game().Wait(0.5);
  ASSERT_EQ(screen_.played.size(), 1);
  EXPECT_EQ(screen_.played[0].ad.kind, AdKind::Rewarded);
  // AdMob's comes first; Tapsell's stays for the next request.
  EXPECT_THAT(Diagnostics(), Contains("tapsellVideo: True"));
  // The two looks that follow pin the delay: 0.3 seconds after the end is short of the half
  // second, and 0.7 is past it.
  screen_.played[0].ended();
  game().Wait(0.3);
  EXPECT_EQ(Coins(), coins);
  game().Wait(0.4);
  EXPECT_EQ(Coins(), coins + 100);
  // Closing after the end must not pay a second time, but it does lead to a new clip being cached,
  // as the report shows.
  screen_.played[0].closed();
  game().Wait(2);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_THAT(Diagnostics(), Contains("cachedAdmobVideo: True"));

  const size_t before = log_.size();
  RequestCoins();
  game().Wait(3);
  ASSERT_EQ(screen_.played.size(), 2);
  // Closed without having ended, which is how a player who leaves early looks to the wrapper.
  // Nothing is paid, yet the slot is filled again.
  screen_.played[1].closed();
  game().Wait(2);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_THAT(std::vector(log_.begin() + static_cast<ptrdiff_t>(before), log_.end()),
              Contains("Caching admob rewarded video..."));
}

// A second request took the first clip's slot: it failed to show and emptied the slot, and the first clip paid nothing.
TEST_F(AdWrapper, OneClipPlaysAtATimeAndTheNextRequestAfterItPlays) {
  Start();
  const int coins = Coins();
  RequestCoins();
  // The second request is dropped and not queued, and so is the one made while the clip plays: the
  // coins rise by 100 only, and a later request brings the second clip, not the fourth.
  RequestCoins();
  game().Wait(0.5);
  ASSERT_EQ(screen_.played.size(), 1);
  RequestCoins();
  game().Wait(0.5);
  EXPECT_EQ(screen_.played.size(), 1) << "not while it plays";
  screen_.played[0].ended();
  screen_.played[0].closed();
  game().Wait(1);
  EXPECT_EQ(Coins(), coins + 100);

  RequestCoins();
  game().Wait(3);
  ASSERT_EQ(screen_.played.size(), 2);
  screen_.played[1].ended();
  screen_.played[1].closed();
  game().Wait(1);
  EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(AdWrapper, AnAdmobShowReportsItsRevenue) {
  Start();
  RequestCoins();
  game().Wait(1);
  // The clip has neither ended nor closed by now, so the report comes from the show alone. The
  // catalogue's 1'500'000 micros appear in it as 1.5.
  ASSERT_EQ(Count("RevenueAd"), 1);
  const std::string events = ReadFile(Device::ProfilePath("analytics.jsonl")).value_or("");
  EXPECT_THAT(events, HasSubstr(R"("value":1.5,"currency":"USD","ad_platform":"AdMob","ad_format":"rewarded")"));
}

TEST_F(AdWrapper, WithNoClipCachedThePlayerIsToldToComeBackAndNothingPays) {
  Fill({"admob rewarded 0", "admob rewarded_interstitial 0", "tapsell rewarded 0", "adivery rewarded 0"});
  Start();
  const int coins = Coins();
  RequestCoins();
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows(kNoVideo));
  // The notice is still up 4.5 seconds after the request and gone by 7.5, so it leaves by itself
  // in between.
  game().Wait(4);
  EXPECT_TRUE(game().Shows(kNoVideo));
  game().Wait(3);
  EXPECT_FALSE(game().Shows(kNoVideo));
  EXPECT_THAT(screen_.played, IsEmpty());
  EXPECT_EQ(Coins(), coins);
}

class AnAdPastItsLife : public AdWrapper {
 protected:
  AnAdPastItsLife() : AdWrapper({"--ads-life", "2"}) {}
};

// It failed every later show, and no clip played for the rest of the run.
TEST_F(AnAdPastItsLife, FailsOnceAndTheNextRequestPlaysAFreshOne) {
  // Leaves AdMob's rewarded clip as the only one, so no other source can stand in for it once it
  // is too old.
  Fill({"admob rewarded_interstitial 0", "tapsell rewarded 0", "adivery rewarded 0"});
  Start();
  // Longer than the life of 2 that the fixture gives the server, so the clip cached during Start
  // is past it when the request comes.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  const int coins = Coins();
  RequestCoins();
  game().Wait(2);
  // The failed show costs the player this one request. In the same two seconds a fresh clip has to
  // be cached, or the next request would find nothing to play.
  EXPECT_THAT(screen_.played, IsEmpty());
  EXPECT_EQ(Coins(), coins);

  RequestCoins();
  game().Wait(0.5);
  ASSERT_EQ(screen_.played.size(), 1);
  screen_.played[0].ended();
  game().Wait(1);
  EXPECT_EQ(Coins(), coins + 100);
}

// Nothing is cached at the start; the fills are set as the request comes.
TEST_F(AdWrapper, AnInterstitialThatNoneHasCachedIsRacedLive) {
  struct Case {
    std::vector<std::string> fills;
    bool plus;
    // Where an ad plays, and when the action runs; negative for never.
    double shown_at, action_at;
  };
  // AdMob's live ad shows six seconds after the request and the action follows half a second after
  // its close. Adivery's shows at once, with the action at 0.5. When no source fills, the action
  // still runs at six seconds, so the player is not held up. A Plus member gets neither the ad nor
  // the action.
  const Case cases[] = {
      {{"admob interstitial 1"}, false, 6, 6.5},
      {{"adivery interstitial 1"}, false, 0, 0.5},
      {{}, false, -1, 6},
      {{"admob interstitial 1", "adivery interstitial 1"}, true, -1, -1},
  };
  for (const Case& test : cases) {
    // The cases share one server, so the fills that the case before turned on are turned off again
    // before the game starts and caches.
    Fill({"admob interstitial 0", "admob app_open 0", "tapsell interstitial 0", "adivery interstitial 0"});
    Start();
    if (test.plus) Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30));
    Fill(test.fills);
    int actions = 0;
    const double start = Clock::Now();
    std::optional<double> acted;
    Request(AdTypes::Interstitial, [&] {
      ++actions;
      acted = Clock::Now() - start;
    });
    const std::string name = test.fills.empty() ? "none" : test.fills[0] + (test.plus ? " for a Plus member" : "");
    // Where no ad is due, this wait runs its full eight seconds. That takes in an action due at
    // six, whose time the callback notes for itself.
    ASSERT_EQ(game().WaitUntil([&] { return !screen_.played.empty(); }, 8), test.shown_at >= 0) << name;
    if (test.shown_at >= 0) {
      EXPECT_NEAR(screen_.played[0].at - start, test.shown_at, 0.5) << name;
      // Adivery's show tells nothing of its end.
      if (screen_.played[0].closed) screen_.played[0].closed();
    }
    game().Wait(2);
    EXPECT_EQ(actions, test.action_at >= 0 ? 1 : 0) << name;
    if (acted) {
      EXPECT_NEAR(*acted, test.action_at, 0.5) << name;
    }
    // Otherwise the next case would find this one's ad and end its wait at once.
    screen_.played.clear();
  }
}

TEST_F(AdWrapper, AnOfflineMatchEndsWithAnInterstitialAndTheWayBackToTheMenuWithNone) {
  Start();
  // The first tap brings the card beside the middle there, against the computer.
  for (int tap = 0; tap < 2; ++tap) {
    game().Tap("table:5");
    game().Wait(1);
  }
  game().Wait(10);
  Game().ReplaceGameState(GameState::GameFinished);
  // The second seat is the computer's here, which is why the analytics are expected to speak of a
  // bot's win.
  DeclareWinner({Seat::Two});
  game().WaitFor("score:menu");
  EXPECT_EQ(Count("Offline_finished_bot"), 1);
  EXPECT_THAT(ReadFile(Device::ProfilePath("analytics.jsonl")).value_or(""), HasSubstr(R"("BotWin_)"));
  ASSERT_EQ(screen_.played.size(), 1);
  EXPECT_EQ(screen_.played[0].ad.kind, AdKind::Interstitial);
  screen_.played[0].closed();
  game().Wait(1);

  game().Tap("score:menu");
  game().WaitFor("settings");
  game().Wait(2);
  EXPECT_EQ(screen_.played.size(), 1);
  EXPECT_FALSE(Prefs::HasKey(AdvertisementService::kHasSeenOfflineBannerKey));

  // Leaves the menu and comes back without a match before it, and this time an interstitial does
  // play. The frame in between lets the game see the flag go down, so that raising it counts as a
  // new arrival.
  Core().isOnMainMenu(false);
  game().Frame();
  Core().isOnMainMenu(true);
  game().Wait(1);
  EXPECT_EQ(screen_.played.size(), 2);
}

TEST_F(AdWrapper, TheDailyCreditVideoPaysTheDaysCoinsATicketAndOneChance) {
  Start();
  Core().ReplaceDailyCreditVideo(3);
  // After the daily reward's own value for three chances.
  game().Frame();
  Core().ReplaceCurrentValueOfDailyCreditVideo(1000);
  const int coins = Coins();
  const int tickets = Core().ticket().Value;
  AdvertisementService::instance->ShowDailyCreditVideo();
  game().Wait(0.5);
  ASSERT_EQ(screen_.played.size(), 1);
  // The clip is never closed in this test, so the coins, the ticket and the spent chance all hang
  // on its end.
  screen_.played[0].ended();
  game().Wait(3);
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(Core().ticket().Value, tickets + 1);
  EXPECT_EQ(Core().dailyCreditVideo().RemainingChances, 2);
  EXPECT_EQ(Count("purchase_Video_DailyCredit"), 1);
}

TEST_F(AdWrapper, TheTitleDatasPriorityIsLoggedAndANumberBeyondThirtyTwoBitsIsRefused) {
  server_.Admin({"title", "set", "NewAdPriority2025", "TapsellRewarded;4294967296"});
  Start();
  // The text opens with TapsellRewarded, so AdmobRewarded in first place shows that no part of it
  // was applied, not even the good name.
  EXPECT_THAT(Diagnostics(), Contains(StartsWith("Rewarded priority: AdmobRewarded, AdmobRewardedInterstitial")));
  EXPECT_TRUE(Logged("Failed to apply remote priority: "));
}

TEST_F(AdWrapper, AnAdiveryClipPaysHalfASecondAfterItsShowWhateverThePlayerDoes) {
  Fill({"admob rewarded 0", "admob rewarded_interstitial 0", "tapsell rewarded 0"});
  Start();
  const int coins = Coins();
  RequestCoins();
  game().Wait(0.3);
  ASSERT_EQ(screen_.played.size(), 1);
  EXPECT_EQ(Coins(), coins);
  // The test calls neither callback, so the payment is timed from the show: nothing at 0.3
  // seconds, and the coins are there by 0.8.
  game().Wait(0.5);
  EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(AdWrapper, ABannerThatNeverLoadsIsTriedNineTimesMoreInARun) {
  Fill({"admob banner 0"});
  Start();
  // The count of failures runs on through both calls. Up to the 9th, each failure loads again; the
  // 10th gives up, and the 11th, which takes a fresh LoadAd, gives up at once.
  for (int load = 0; load < 2; ++load) {
    MyAdmobBanner::instance->LoadAd();
    game().Wait(3);
  }
  EXPECT_THAT(log_, Contains("loading again: 9"));
  EXPECT_THAT(log_, Contains("NOT loading again: 10"));
  EXPECT_THAT(log_, Contains("NOT loading again: 11"));
  // Contains compares whole lines, so the line "NOT loading again: 10" does not match here.
  EXPECT_THAT(log_, Not(Contains("loading again: 10")));
}

// A sleeping device needs few frames.
TEST_F(AdWrapper, APauseSlowsTheFramesTillTheResume) {
  Start();
  // Gives the resume a known rate to restore, different from the 10 of the pause.
  Device::SetTargetFrameRate(30);
  game().SetPaused(true);
  EXPECT_EQ(Device::TargetFrameRate(), 10);
  game().SetPaused(false);
  EXPECT_EQ(Device::TargetFrameRate(), 30);
}

TEST_F(AdWrapper, OnTheGamesScreenAClipClosedAtThreeSecondsPaysNothingAndOneWatchedToItsEndPaysOnce) {
  Fill({"admob rewarded_interstitial 0", "tapsell rewarded 0", "adivery rewarded 0"});
  Start(true);
  const int coins = Coins();
  RequestCoins();
  game().WaitFor("ad:close", 5);
  game().Wait(3);
  game().Tap("ad:close");
  game().Wait(2);
  EXPECT_EQ(Coins(), coins);

  RequestCoins();
  game().WaitFor("ad:close", 5);
  // Outlasts the clip's 12 seconds, so the coins must be there before the close is tapped, and the
  // tap must add none.
  game().Wait(13);
  EXPECT_EQ(Coins(), coins + 100);
  game().Tap("ad:close");
  game().Wait(2);
  EXPECT_EQ(Coins(), coins + 100);
}

class AdConsent : public AdWrapper {
 protected:
  AdConsent() : AdWrapper({"--ads-consent", "true"}) {}
};

// AdMob starts once the player has answered, and the answer is kept. A request before then is dropped, and asks
// for consent again.
TEST_F(AdConsent, IsAskedAtTheFirstStartOnlyAndARequestBeforeTheAnswerIsDropped) {
  // Start would not do here, because it waits for AdMob to be initialised, and that does not
  // happen until the question has been answered.
  LaunchToMenu().WaitFor("consent:agree", 20);
  const size_t before = log_.size();
  bool paid = false;
  Request(AdTypes::Rewarded, [&paid] { paid = true; });
  game().Wait(1);
  const std::vector<std::string> since(log_.begin() + static_cast<ptrdiff_t>(before), log_.end());
  EXPECT_THAT(since, Contains("OnShowAd 2"));
  EXPECT_THAT(since, Contains("RequestConsent 1"));
  EXPECT_FALSE(Logged("RequestConsent 9"));
  game().Tap("consent:agree");
  ASSERT_TRUE(game().WaitUntil([this] { return Logged("RequestConsent 9"); }, 10));
  game().Wait(2);
  // The consent is two seconds old by now and the action still has not run, so the earlier request
  // was not kept waiting for it.
  EXPECT_FALSE(paid);

  // This launch gets through initialising with no tap from the test, which shows that the first
  // answer was kept.
  LaunchToMenu();
  ASSERT_TRUE(game().WaitUntil([] { return NewAdvertisementMono::instance->Initialized(); }, 20));
  EXPECT_FALSE(game().CanTap("consent:agree"));
}

using AdWrapperWithoutServer = GameTest;

TEST_F(AdWrapperWithoutServer, StillInitialisesAdmob) {
  // The bare fixture makes no test server and sets no backend port, so AdMob's start must not
  // depend on the title data arriving.
  LaunchToMenu();
  EXPECT_TRUE(game().WaitUntil([] { return NewAdvertisementMono::instance->Initialized(); }, 20));
}

}  // namespace ad_wrapper_test
}  // namespace dicehaven
