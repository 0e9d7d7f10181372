#include <nlohmann/json.hpp>

#include "ads/scripted_ad_server.h"
#include "app/ad_networks/ad_networks.h"
#include "app/ad_networks/ad_player.h"
#include "base/log.h"
#include "driver/game_test.h"
#include "engine/net/http.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace ad_networks_test {

using testing::HasSubstr;
using Answer = ScriptedHttpPeer::Answer;
using Json = nlohmann::json;

// Stands for the ad screen: it plays what it is given until the test ends or closes it.
struct Screen final : AdPlayer {
  // One ad given to the screen with the two callbacks a test calls in the player's place. Calling
  // `ended` and then `closed` is a clip played through; `closed` alone is one left early.
  struct Playing {
    AdCreative ad;
    std::function<void()> ended, closed;
  };
  // Entries stay after their ad is closed, so the size counts the shows since the last clear.
  std::vector<Playing> played;
  std::vector<std::function<void(bool)>> asked;

  // Accepts whatever it is given. A test that needs a screen unable to play takes the player away
  // instead.
  bool PlayFullScreen(const AdCreative& ad, std::function<void()> ended, std::function<void()> closed) override {
    played.push_back({ad, std::move(ended), std::move(closed)});
    return true;
  }
  // The question stays open until the test calls the kept function with true for agreed or false
  // for declined.
  void AskConsent(std::function<void(bool)> answered) override { asked.push_back(std::move(answered)); }
  void ShowBanner(const AdCreative& ad, admob::BannerPosition) override { banner = ad.id; }
  void HideBanner(const std::string& ad_id) override {
    // The strip is cleared only while it still holds this ad, so a banner that goes late does not
    // take down another's.
    if (banner == ad_id) banner.clear();
  }
  // The id of the ad now on the strip, empty when there is none.
  std::string banner;
};

// The clients against a scripted ad server.
class AdNetworks : public GameTest {
 protected:
  AdNetworks() {
    options.settings.ads.server = server_.address();
    options.settings.debug = true;
    Start();
  }
  // The clients hold a plain pointer to `screen_`, a member that is destroyed right after this
  // body and before the base class, so the pointer is dropped first.
  ~AdNetworks() override { UseAdPlayer(nullptr); }

  void Start() {
    LaunchScene("");
    UseAdPlayer(&screen_);
  }
  void Route(const std::string& route, Answer answer) { server_.Route(route, std::move(answer)); }
  void Fill(const std::string& route, const Json& answer) { server_.Fill(route, answer); }
  std::vector<Json> Bodies(const std::string& target) const { return server_.Bodies(target); }
  bool Settle(const std::function<bool()>& condition) { return game().WaitUntil(condition, 5); }

  // Loads one ad of AdMob's, which the test fails without.
  std::shared_ptr<admob::FullScreenAd> LoadAdmob(admob::AdFormat format, const std::string& wire_format) {
    // `wire_format` has to be the server's name for `format`: a fill of another format is a load
    // error, as the table of faults below shows.
    Fill("POST /ads/admob/load", {{"ad", AnAd(wire_format)}});
    std::shared_ptr<admob::FullScreenAd> loaded;
    admob::Load(format, "unit", [&](auto ad, auto error) {
      EXPECT_FALSE(error);
      loaded = ad;
    });
    // On a timeout the result is null, which is why callers check it before use.
    EXPECT_TRUE(Settle([&] { return loaded != nullptr; }));
    return loaded;
  }

  Screen screen_;

 private:
  ScriptedAdServer server_;
};

TEST_F(AdNetworks, AFillAnswersWithItsPicturesDecodedAndNamesTheUnitAndFormat) {
  const auto ad = LoadAdmob(admob::AdFormat::RewardedInterstitial, "rewarded_interstitial");
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->Format(), admob::AdFormat::RewardedInterstitial);
  const Json load = Bodies("/ads/admob/load").at(0);
  EXPECT_EQ(load["unit"], "unit");
  EXPECT_EQ(load["format"], "rewarded_interstitial");
  EXPECT_EQ(load["app"], options.settings.ads.admob_app_id);

  // A show asks the server first and plays after its answer, so this route has to be ready before
  // `Show`.
  Fill("POST /ads/admob/show", {{"value", {{"micros", 1500000}, {"currency", "USD"}, {"precision", "precise"}}}});
  ad->Show();
  ASSERT_TRUE(Settle([&] { return !screen_.played.empty(); }));
  const AdCreative& shown = screen_.played[0].ad;
  EXPECT_EQ(shown.frames.size(), 2);
  EXPECT_EQ(shown.line.en, "Play at the tea house");
  EXPECT_EQ(shown.line.es, "Play at the tea house") << "a language the ad lacks reads its English";
  EXPECT_EQ(shown.line.fa, "در چایخانه بازی کن");
}

// Each is a load error. The ad server's refusals are the wrapper's to log; an answer at fault is logged here.
TEST_F(AdNetworks, EveryFaultOfALoadAnswersWithAnErrorAndAFaultyAnswerIsLogged) {
  // One byte over the limit: 4 * 1024 * 1024 is 4194304, and this body has 4194305.
  Route("GET /ads/creatives/big.png", {200, std::string(4 * 1024 * 1024 + 1, 'x')});
  Route("GET /ads/creatives/text.png", {200, "not a picture"});
  const auto with = [](const Json& ad) { return Answer{200, Json{{"ad", ad}}.dump()}; };
  // Each of these two starts as a good ad and has one thing spoilt, so the expected error can come
  // from that alone.
  Json lineless = AnAd("rewarded");
  lineless.erase("line");
  Json priceless = AnAd("rewarded");
  priceless["value"]["precision"] = "guessed";
  // `error` need be only a part of the message, and `logged` says whether the load may write to
  // the log at all.
  struct Case {
    Answer answer;
    std::string error;
    bool logged;
  };
  // The first four answers fail by their HTTP status and log nothing; the others arrive with
  // status 200 and are at fault themselves. The 100,000 nested brackets are well-formed JSON, so
  // that case asks for an error where a recursive reader could run out of stack. One bad picture
  // fails the whole ad even beside a good one, and a path with ".." is refused although it begins
  // like a path of the ad server.
  const std::vector<Case> cases = {
      {Refusal(404, 5, "No fill"), "No fill", false},
      {Refusal(400, 3, "Unknown unit"), "Unknown unit", false},
      {Refusal(503, 14, "Unavailable"), "Unavailable", false},
      {{502, "<html>"}, "502", false},
      {{200, "{\"ad\": "}, "unreadable", true},
      {{200, "{\"ad\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}"}, "unreadable", true},
      {with(AnAd("video")), "format", true},
      {with(AnAd("interstitial")), "interstitial where rewarded was asked for", true},
      {with(lineless), "line", true},
      {with(priceless), "value", true},
      {with(AnAd("rewarded", 12, Json::array())), "frames", true},
      {with(AnAd("rewarded", 12, {"/ads/creatives/a.png", "/ads/creatives/big.png"})), "over 4 MB", true},
      {with(AnAd("rewarded", 12, {"/ads/creatives/text.png"})), "no picture", true},
      {with(AnAd("rewarded", 12, {"/ads/creatives/gone.png"})), "404", true},
      {with(AnAd("rewarded", 12, {"http://elsewhere.example/ads/creatives/a.png"})), "outside the ad server", true},
      {with(AnAd("rewarded", 12, {"/ads/creatives/../a.png"})), "outside the ad server", true},
  };
  for (const auto& [answer, expected, logged] : cases) {
    Route("POST /ads/admob/load", answer);
    std::vector<std::string> log;
    const LogHandler outer = Log::SetHandler([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    // The outer optional says whether the handler has run, the inner one whether it brought an
    // error. A load that wrongly succeeded would therefore be seen as answered without an error,
    // not as a timeout.
    std::optional<std::optional<AdError>> outcome;
    admob::Load(admob::AdFormat::Rewarded, "unit", [&](auto ad, auto error) {
      EXPECT_FALSE(ad);
      outcome = error;
    });
    const bool answered = Settle([&] { return outcome.has_value(); });
    // The handler writes to a local of this round, so it is replaced before the assertions, which
    // leave the test when they fail.
    Log::SetHandler(outer);
    ASSERT_TRUE(answered) << answer.body;
    ASSERT_TRUE(*outcome) << answer.body;
    EXPECT_THAT((*outcome)->message, HasSubstr(expected)) << answer.body;
    EXPECT_EQ(!log.empty(), logged) << answer.body;
  }
}

TEST_F(AdNetworks, AnAdShowsOnceAndPaysAtItsShowAndRewardsOnlyAClipPlayedToItsEnd) {
  Fill("POST /ads/admob/show", {{"value", {{"micros", 1500000}, {"currency", "USD"}, {"precision", "precise"}}}});
  for (const bool to_the_end : {false, true}) {
    const auto ad = LoadAdmob(admob::AdFormat::Rewarded, "rewarded");
    ASSERT_TRUE(ad);
    std::vector<std::string> heard;
    ad->on_paid = [&](const AdValue& value) { heard.push_back("paid " + std::to_string(value.micros)); };
    ad->on_closed = [&] { heard.push_back("closed"); };
    ad->on_show_failed = [&](const AdError& error) { heard.push_back("failed: " + error.message); };
    ad->Show([&] { heard.push_back("earned"); });
    ASSERT_TRUE(Settle([&] { return !screen_.played.empty(); }));
    // Skipped in the first round, so that clip is closed before its end and earns nothing.
    if (to_the_end) screen_.played.back().ended();
    screen_.played.back().closed();
    EXPECT_TRUE(heard.empty() || heard.back() != "closed") << "a handler is never called inline";
    game().Frame();

    ad->Show([&] { heard.push_back("earned again"); });
    EXPECT_EQ(heard.back(), "closed") << "a second show's failure too waits for the frame";
    game().Frame();
    // Payment belongs to the show and not to the end of the clip, so both lists begin with "paid
    // 1500000" and differ only in "earned".
    const std::vector<std::string> expected =
        to_the_end
            ? std::vector<std::string>{"paid 1500000", "earned", "closed", "failed: The ad has been shown already"}
            : std::vector<std::string>{"paid 1500000", "closed", "failed: The ad has been shown already"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(screen_.played.size(), 1);
    // Emptied for the next round, whose wait for a played ad would otherwise be met at once by
    // this one.
    screen_.played.clear();
  }
}

TEST_F(AdNetworks, AShowTheServerRefusesOrNothingCanPlayFailsAndPaysNothing) {
  const auto ad = LoadAdmob(admob::AdFormat::Interstitial, "interstitial");
  ASSERT_TRUE(ad);
  // Set after the load, so the ad itself is good and it is the show that gets refused.
  Route("POST /ads/admob/show", Refusal(410, 9, "The ad has expired"));
  std::optional<std::string> failure;
  ad->on_paid = [&](const AdValue&) { ADD_FAILURE() << "paid"; };
  ad->on_show_failed = [&](const AdError& error) { failure = error.message; };
  ad->Show();
  ASSERT_TRUE(Settle([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, "The ad has expired");
  EXPECT_TRUE(screen_.played.empty());
  EXPECT_EQ(Bodies("/ads/admob/show").at(0)["ad"], "ad-interstitial");

  // Nor is an ad paid for that nothing could put on the screen.
  const auto unseen = LoadAdmob(admob::AdFormat::Interstitial, "interstitial");
  Fill("POST /ads/admob/show", {{"value", AnAd("interstitial")["value"]}});
  unseen->on_paid = [&](const AdValue&) { ADD_FAILURE() << "paid"; };
  unseen->on_show_failed = [&](const AdError& error) { failure = error.message; };
  // Taken away between load and show: the server grants the show, but there is no player to give
  // the ad to.
  UseAdPlayer(nullptr);
  unseen->Show();
  // `failure` still holds the first ad's message, so the wait is for it to change and not for it
  // to be set.
  ASSERT_TRUE(Settle([&] { return *failure != "The ad has expired"; }));
  EXPECT_EQ(*failure, "Nothing can show the ad now");
}

TEST_F(AdNetworks, InitialisationCompletesWithTheServerDownOrRefusing) {
  for (const auto& server : {std::string("refusing"), std::string("down")}) {
    if (server == "down") {
      // The second round points the game at a port where nothing should answer and launches again.
      // The refusing round comes first because it needs the scripted server's address.
      options.settings.ads.server = "http://127.0.0.1:" + std::to_string(DeadPort()) + "/ads";
      Start();
    } else {
      Route("POST /ads/admob/initialize", Refusal(403, 7, "Unknown app"));
    }
    int completed = 0;
    admob::Initialize([&] { ++completed; });
    // Completion is not reported from inside the call, even when the outcome is a failure.
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Settle([&] { return completed == 1; })) << server;
    // One more second would let a second completion show itself.
    game().Wait(1);
    EXPECT_EQ(completed, 1) << server;
  }
}

TEST_F(AdNetworks, OneConsentFormAtATimeAndItsAnswerIsKeptAcrossARestart) {
  // The scripted server matches the whole target, query included, so the app id has to be encoded
  // in the route just as the client sends it.
  Fill("GET /ads/admob/consent?app=" + UrlEncode(options.settings.ads.admob_app_id), {{"required", true}});
  for (const bool agreed : {true, false}) {
    // Holds in the second round too, because the first one deletes the stored answer and restarts.
    EXPECT_EQ(admob::consent::Status(), admob::ConsentStatus::Unknown);
    std::shared_ptr<admob::consent::ConsentForm> form;
    admob::consent::LoadForm([&](auto loaded, auto error) {
      EXPECT_FALSE(loaded);
      EXPECT_TRUE(error) << "no form before the consent information is updated";
    });
    bool updated = false;
    admob::consent::Update({}, [&](auto error) { updated = !error; });
    ASSERT_TRUE(Settle([&] { return updated; }));
    EXPECT_EQ(admob::consent::Status(), admob::ConsentStatus::Required);
    admob::consent::LoadForm([&](auto loaded, auto) { form = loaded; });
    ASSERT_TRUE(Settle([&] { return form != nullptr; }));

    int dismissed = 0;
    // Adds one for each dismissal without an error. Both shows share a single question, so one
    // answer brings the count from 0 to 2, and it does so in the next frame.
    form->Show([&](auto error) { dismissed += !error; });
    form->Show([&](auto error) { dismissed += !error; });
    game().Frame();
    ASSERT_EQ(screen_.asked.size(), 1) << "the second show waits for the first form";
    screen_.asked[0](agreed);
    EXPECT_EQ(dismissed, 0);
    game().Frame();
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(admob::consent::Status(), admob::ConsentStatus::Obtained);
    EXPECT_EQ(Prefs::GetString("AdmobConsentAnswer"), agreed ? "Agreed" : "Declined");

    // After this restart no update is asked for, so the status comes from the stored answer.
    Start();
    EXPECT_EQ(admob::consent::Status(), admob::ConsentStatus::Obtained);
    EXPECT_EQ(Prefs::GetString("AdmobConsentAnswer"), agreed ? "Agreed" : "Declined");
    // Forgets the answer and restarts, so that the round with the other answer begins at Unknown.
    // The questions are cleared for the same reason: that round again expects exactly one.
    EditStoredSettings([] { Prefs::DeleteKey("AdmobConsentAnswer"); });
    Start();
    screen_.asked.clear();
  }
}

TEST_F(AdNetworks, TapsellShowsAResponseOnceByItsIdAndRewardsAClipPlayedToItsEnd) {
  Fill("POST /ads/tapsell/initialize", {{"network", "Tapsell Plus"}});
  std::vector<std::string> heard;
  tapsell_plus::Initialize(
      "key", [&](const std::string& network) { heard.push_back(network); },
      [&](const AdError& error) { heard.push_back("failed: " + error.message); });
  ASSERT_TRUE(Settle([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"Tapsell Plus"});

  // The client keeps the filled ad under this id, and the show calls below name the ad by it.
  Fill("POST /ads/tapsell/request", {{"response_id", "r-1"}, {"ad", AnAd("rewarded")}});
  std::optional<tapsell_plus::AdModel> model;
  tapsell_plus::RequestRewardedVideo(
      "zone", [&](const tapsell_plus::AdModel& answer) { model = answer; },
      [&](const AdError& error) { ADD_FAILURE() << error.message; });
  ASSERT_TRUE(Settle([&] { return model.has_value(); }));
  EXPECT_EQ(model->response_id, "r-1");
  EXPECT_EQ(model->zone_id, "zone");
  EXPECT_EQ(Bodies("/ads/tapsell/request").at(0)["key"], "key");

  Fill("POST /ads/tapsell/show", Json::object());
  heard.clear();
  const tapsell_plus::ShowHandlers handlers{
      .opened = [&](const auto&) { heard.push_back("opened"); },
      .rewarded = [&](const auto&) { heard.push_back("rewarded"); },
      .closed = [&](const auto&) { heard.push_back("closed"); },
      .show_failed = [&](const AdError& error) { heard.push_back("failed: " + error.message); },
  };
  // The ad behind "r-1" is a rewarded one, so this show fails, but it does not use the ad up: the
  // third call can still show it. The second call fails because no request gave that id.
  tapsell_plus::ShowInterstitial("r-1", handlers);
  tapsell_plus::ShowRewardedVideo("unknown", handlers);
  tapsell_plus::ShowRewardedVideo("r-1", handlers);
  ASSERT_TRUE(Settle([&] { return !screen_.played.empty(); }));
  screen_.played[0].ended();
  screen_.played[0].closed();
  // By now the ad has been shown, so this attempt adds the last failure of the list.
  tapsell_plus::ShowRewardedVideo("r-1", handlers);
  game().Frame();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"failed: The ad is of another format", "failed: No ad has this response id",
                                      "opened", "rewarded", "closed", "failed: The ad has been shown already"}));
}

TEST_F(AdNetworks, AdiveryIsLoadedFromAFilledPrepareUntilItsShow) {
  // Asking or preparing before `Configure` has named the app throws instead of failing quietly.
  EXPECT_THROW(adivery::IsLoaded("placement"), std::runtime_error);
  EXPECT_THROW(adivery::PrepareRewardedAd("placement"), std::runtime_error);
  EXPECT_THROW(adivery::Configure(""), std::runtime_error);
  adivery::Configure("app");
  Route("POST /ads/adivery/prepare", Refusal(404, 5, "No fill"));
  adivery::PrepareRewardedAd("placement");
  // A refused prepare calls no handler, so a second passes before the placement is found still
  // empty.
  game().Wait(1);
  EXPECT_FALSE(adivery::IsLoaded("placement"));

  Fill("POST /ads/adivery/prepare", {{"ad", AnAd("rewarded")}});
  adivery::PrepareRewardedAd("placement");
  ASSERT_TRUE(Settle([] { return adivery::IsLoaded("placement"); }));
  EXPECT_FALSE(adivery::IsLoaded("another"));
  Fill("POST /ads/adivery/show", Json::object());
  adivery::Show("placement");
  // The ad is given up at the call itself, before the server has answered the show. A second
  // `Show` therefore posts nothing, and one body is counted below.
  EXPECT_FALSE(adivery::IsLoaded("placement"));
  ASSERT_TRUE(Settle([&] { return !screen_.played.empty(); }));
  adivery::Show("placement");
  game().Wait(1);
  EXPECT_EQ(screen_.played.size(), 1) << "a second show has nothing to show";
  EXPECT_EQ(Bodies("/ads/adivery/show").size(), 1);
  EXPECT_EQ(Bodies("/ads/adivery/prepare").at(0)["app"], "app");
}

TEST_F(AdNetworks, ABannerTakesTheStripOnceLoadedAndLeavesItWhenItGoes) {
  Fill("POST /ads/admob/load", {{"ad", AnAd("banner")}});
  Fill("POST /ads/admob/show", {{"value", AnAd("banner")["value"]}});
  {
    // The inner block ends this banner's life, and its destruction alone has to free the strip.
    admob::BannerView banner("banner-unit", admob::BannerPosition::Top);
    bool loaded = false;
    banner.on_loaded = [&] { loaded = true; };
    banner.on_load_failed = [&](const AdError& error) { ADD_FAILURE() << error.message; };
    banner.Load();
    ASSERT_TRUE(Settle([&] { return loaded; }));
    // No show is called for a banner: loading it is enough to put it on the strip.
    EXPECT_EQ(screen_.banner, "ad-banner");
    EXPECT_EQ(Bodies("/ads/admob/load").at(0)["format"], "banner");
  }
  EXPECT_EQ(screen_.banner, "");

  Route("POST /ads/admob/load", Refusal(404, 5, "No fill"));
  // With a refused load the banner reports the server's message through `on_load_failed`.
  admob::BannerView banner("banner-unit", admob::BannerPosition::Bottom);
  std::string failure;
  banner.on_load_failed = [&](const AdError& error) { failure = error.message; };
  banner.Load();
  ASSERT_TRUE(Settle([&] { return !failure.empty(); }));
  EXPECT_EQ(failure, "No fill");
}

}  // namespace ad_networks_test
}  // namespace dicehaven
