/*
 * Plays ads, a banner and the consent form in the running game, with a scripted server giving the
 * answers. A test first fills in what the server will say, then asks for an ad, waits for the
 * callback while the game runs, shows the ad and taps its buttons by name. What the ad's handlers
 * report is gathered in one list, in order, and compared with the expected words. The server's
 * address has to be in the settings before the game is launched.
 */
#include "ads/scripted_ad_server.h"
#include "app/ad_networks/ad_networks.h"
#include "base/files.h"
#include "driver/game_test.h"
#include "engine/net/http.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace ad_screen_test {

// The real game's ad screen, playing what a scripted ad server serves.
class AdScreen : public GameTest {
 protected:
  // Members are constructed before this body runs, so the server already has its address when the
  // settings take it.
  AdScreen() {
    options.settings.ads.server = server_.address();
    LaunchToMenu();
  }

  // Loads an ad of that format and shows it, with a line of its own if one is given; `heard` gets what its handlers
  // say.
  std::shared_ptr<admob::FullScreenAd> Show(admob::AdFormat format, const std::string& wire_format, double seconds,
                                            const nlohmann::json& line = nullptr) {
    nlohmann::json served = AnAd(wire_format, seconds);
    // With no line given, the ad keeps what AnAd put in it.
    if (!line.is_null()) served["line"] = line;
    server_.Fill("POST /ads/admob/load", {{"ad", served}});
    server_.Fill("POST /ads/admob/show", {{"value", AnAd(wire_format)["value"]}});
    std::shared_ptr<admob::FullScreenAd> ad;
    admob::Load(format, "unit", [&](auto loaded, auto) { ad = loaded; });
    EXPECT_TRUE(game().WaitUntil([&] { return ad != nullptr; }, 5));
    // A fatal assertion needs a function that returns void, so a failed wait is recorded above and
    // null is returned for the caller to check.
    if (!ad) return nullptr;
    // The handlers are in place before Show, so nothing the ad reports can be missed.
    ad->on_closed = [this] { heard.push_back("closed"); };
    ad->on_show_failed = [this](const AdError& error) { heard.push_back("failed: " + error.message); };
    ad->Show([this] { heard.push_back("earned"); });
    game().WaitFor("ad:close", 2);
    return ad;
  }

  // Holds the handlers' words in the order they came, across all ads of one test, so a test that
  // shows a second ad clears it first.
  std::vector<std::string> heard;
  ScriptedAdServer server_;
};

// The first clip is closed after about 3 of its 12 seconds and reports just "closed". The second
// is left to run: nothing is earned after 11.5 seconds, and the reward comes within the next
// second, while the clip is still open.
TEST_F(AdScreen, ARewardedClipClosesAtAnyTimeAndPaysOnlyWhenPlayedToItsEnd) {
  auto ad = Show(admob::AdFormat::Rewarded, "rewarded", 12);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(game().Shows("Play at the tea house"));
  game().Wait(3);
  game().Tap("ad:close");
  game().Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_FALSE(game().CanTap("ad:close"));

  heard.clear();
  ad = Show(admob::AdFormat::Rewarded, "rewarded", 12);
  game().Wait(11.5);
  EXPECT_TRUE(heard.empty());
  game().Wait(1);
  EXPECT_EQ(heard, std::vector<std::string>{"earned"});
  // Time after the end neither closes the clip nor pays again: "closed" comes with the tap.
  game().Wait(5);
  game().Tap("ad:close");
  game().Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"earned", "closed"}));
}

// The house ads' lines are sentences of different lengths in each language: each shows whole under its clip, on one
// line, on two, or smaller where two lines at the full size are not enough.
TEST_F(AdScreen, EveryHouseAdsLineShowsWholeInEveryLanguage) {
  const auto catalogue = nlohmann::json::parse(ReadFile(DataPath("config/ads/catalogue.json")).value());
  for (const GameLanguage language : kGameLanguages) {
    // The language is picked before the ad is shown, so the line appears in it from the start.
    LanguageService::Pick(language);
    for (const nlohmann::json& house_ad : catalogue) {
      ASSERT_TRUE(Show(admob::AdFormat::Rewarded, "rewarded", 12, house_ad["line"]));
      game().Wait(0.5);
      EXPECT_THAT(Probe::TextsCutShort(), testing::IsEmpty()) << house_ad["name"] << " in " << NameOf(language);
      // Each ad is closed before the next is shown, so the text check sees one ad at a time.
      game().Tap("ad:close");
      game().Frame();
    }
  }
}

// Loads the ad by hand because the fixture's Show waits 2 seconds for the close button, which here
// can't be tapped until 5 have passed.
TEST_F(AdScreen, AnInterstitialCanBeClosedOnlyAfterFiveSecondsAndBackDoesNotEndIt) {
  server_.Fill("POST /ads/admob/load", {{"ad", AnAd("interstitial", 5)}});
  server_.Fill("POST /ads/admob/show", {{"value", AnAd("interstitial")["value"]}});
  std::shared_ptr<admob::FullScreenAd> ad;
  admob::Load(admob::AdFormat::Interstitial, "unit", [&](auto loaded, auto) { ad = loaded; });
  ASSERT_TRUE(game().WaitUntil([&] { return ad != nullptr; }, 5));
  ad->on_closed = [this] { heard.push_back("closed"); };
  ad->Show([this] { heard.push_back("earned"); });
  // Waiting for the ad's line makes the time below count from when the ad is on the screen.
  ASSERT_TRUE(game().WaitUntil([&] { return game().Shows("Play at the tea house"); }, 2));
  game().Wait(4.5);
  EXPECT_FALSE(game().CanTap("ad:close"));
  // Back is pressed at about 4.5 seconds. One second later, at 5.5, the close button must work,
  // which shows that the ad is still there, and the single "closed" in the list comes from the
  // tap.
  game().Back();
  game().Wait(1);
  ASSERT_TRUE(game().CanTap("ad:close"));
  game().Tap("ad:close");
  game().Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"closed"}) << "an interstitial earns nothing";
}

TEST_F(AdScreen, TheConsentFormsTwoAnswersAreKeptAcrossARestart) {
  server_.Fill("GET /ads/admob/consent?app=" + UrlEncode(options.settings.ads.admob_app_id), {{"required", true}});
  for (const auto& [answer, kept] : {std::pair{"consent:agree", "Agreed"}, std::pair{"consent:decline", "Declined"}}) {
    // The answer from the turn before would still be stored, so it is removed and the game
    // launched again for each answer.
    EditStoredSettings([] { Prefs::DeleteKey("AdmobConsentAnswer"); });
    LaunchToMenu();
    bool updated = false;
    // An error leaves the flag false, so a failed update shows up as a wait that runs out.
    admob::consent::Update({}, [&](auto error) { updated = !error; });
    ASSERT_TRUE(game().WaitUntil([&] { return updated; }, 5));
    std::shared_ptr<admob::consent::ConsentForm> form;
    admob::consent::LoadForm([&](auto loaded, auto) { form = loaded; });
    ASSERT_TRUE(game().WaitUntil([&] { return form != nullptr; }, 5));
    int dismissed = 0;
    // Counting, where a flag would do for one call, also catches a form that reports its dismissal
    // twice. A dismissal with an error adds nothing.
    form->Show([&](auto error) { dismissed += !error; });
    game().WaitFor(answer, 2);
    EXPECT_FALSE(game().CanTap("settings")) << "the form covers the menu";
    game().Tap(answer);
    game().Wait(1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(game().CanTap(answer));

    // After another launch the status has to come from what was stored. Declining counts as
    // Obtained just as agreeing does, so the stored word is what tells the two apart.
    LaunchToMenu();
    EXPECT_EQ(admob::consent::Status(), admob::ConsentStatus::Obtained) << answer;
    EXPECT_EQ(Prefs::GetString("AdmobConsentAnswer"), kept);
  }
}

TEST_F(AdScreen, TheBannerStandsOnTheStripUntilItsViewGoes) {
  server_.Fill("POST /ads/admob/load", {{"ad", AnAd("banner", 0, {"/ads/creatives/a.png"})}});
  server_.Fill("POST /ads/admob/show", {{"value", AnAd("banner")["value"]}});
  auto banner = std::make_unique<admob::BannerView>("unit", admob::BannerPosition::Bottom);
  bool loaded = false;
  // The handler is set before Load, so the report can't come before there is something to hear it.
  banner->on_loaded = [&] { loaded = true; };
  banner->Load();
  ASSERT_TRUE(game().WaitUntil([&] { return loaded; }, 5));
  game().Frame();
  EXPECT_TRUE(game().Shows("Ad"));
  EXPECT_TRUE(game().CanTap("shop")) << "the strip leaves the menu usable";
  // Destroying the view is all that is done to remove the banner, and the strip must be gone after
  // one frame.
  banner.reset();
  game().Frame();
  EXPECT_FALSE(game().Shows("Ad"));
}

}  // namespace ad_screen_test
}  // namespace dicehaven
