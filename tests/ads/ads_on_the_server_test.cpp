/*
 * Runs the ad clients and the ad screen in a launched game against a running server that fills ads
 * from a catalogue written to a temporary folder. The fixture writes the catalogue, starts the
 * server with its path, gives the game the server's ports and launches to the menu. A test then
 * asks a network's client for an ad, lets the game run until the handler has answered, and
 * compares what was heard with what the catalogue promises. Some tests restart the server with
 * other switches, or change the settings and launch again, so the order of these steps matters.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ads/scripted_ad_server.h"
#include "app/ad_networks/ad_networks.h"
#include "app/analytics/analytics_service.h"
#include "driver/game_test.h"
#include "engine/prefs.h"
#include "support/test_server.h"

namespace dicehaven {
namespace ads_on_the_server_test {

using Json = nlohmann::json;

// A catalogue of house ads of the server's, one of each format, beside its pictures, in a folder that goes with it.
class Catalogue {
 public:
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folder. Within one process the name repeats, which works because the destructor removes the
  // folder before the next fixture makes it again.
  Catalogue() : folder_(std::filesystem::temp_directory_path() / ("ads-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    WriteFile(folder_ / "first.png", Png(320, 180, Qt::darkCyan));
    WriteFile(folder_ / "second.png", Png(320, 180, Qt::darkYellow));
    WriteFile(folder_ / "strip.png", Png(640, 100, Qt::darkRed));
    const Json line = {{"fa", "چای"}, {"en", "Tea for two"}, {"ar", "شاي"}, {"es", "Té"}, {"tr", "Çay"}, {"ru", "Чай"}};
    // Each ad shares the same line and value. The value is in millionths, so 1500000 is 1.50 USD,
    // and the show test expects that very number in `on_paid`.
    const auto ad = [&](const char* name, const char* format, double seconds, Json frames) {
      return Json{
          {"name", name},       {"format", format},
          {"seconds", seconds}, {"frames", frames},
          {"line", line},       {"value", {{"micros", 1500000}, {"currency", "USD"}, {"precision", "estimated"}}}};
    };
    // The waits in the tests lean on these lengths: the clip's 12 seconds and the card's 5. Braces
    // round one file name still make a JSON array, so `frames` is a list even for a single
    // picture.
    const Json ads = {ad("clip", "rewarded", 12, {"first.png", "second.png"}),
                      ad("card", "interstitial", 5, {"second.png"}), ad("opening", "app_open", 0, {"first.png"}),
                      ad("strip", "banner", 0, {"strip.png"})};
    WriteFile(folder_ / "catalogue.json", ads.dump());
  }
  ~Catalogue() { std::filesystem::remove_all(folder_); }

  std::string path() const { return folder_ / "catalogue.json"; }

 private:
  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before the server reads it.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
};

// The clients and the ad screen against the real server, with the game's own ids.
class AdsOnTheServer : public GameTest {
 protected:
  AdsOnTheServer() : server_({"--ads-catalogue", catalogue_.path()}) {
    // The ports have to be in the settings before the launch below.
    options.settings.backend_port = server_.backend_port();
    options.settings.room_port = server_.room_port();
    options.settings.ads.server = Settings::Defaults().ads.server;
    LaunchToMenu();
  }

  const Settings::Ads& ids() const { return options.settings.ads; }

  // Loads one of AdMob's; the error's message when none comes.
  std::pair<std::shared_ptr<admob::FullScreenAd>, std::string> LoadAdmob(admob::AdFormat format,
                                                                         const std::string& unit) {
    // Empty means that no answer has come yet. A refusal fills it with a null ad and its message,
    // so a timeout, which returns "no answer", can be told from a refusal.
    std::optional<std::pair<std::shared_ptr<admob::FullScreenAd>, std::string>> outcome;
    admob::Load(format, unit, [&](auto ad, auto error) { outcome.emplace(ad, error ? error->message : ""); });
    EXPECT_TRUE(game().WaitUntil([&] { return outcome.has_value(); }, 10));
    return outcome.value_or(std::pair{nullptr, "no answer"});
  }

  // Declared before the server, so the files exist when the server starts and are removed after it
  // has been destroyed.
  Catalogue catalogue_;
  TestServer server_;
};

TEST_F(AdsOnTheServer, EachNetworkFillsUntilItsFillRateIsZeroAndKnowsOnlyItsOwnUnits) {
  const std::vector<std::pair<admob::AdFormat, std::string>> formats = {
      {admob::AdFormat::Rewarded, ids().admob_rewarded_unit},
      {admob::AdFormat::RewardedInterstitial, ids().admob_rewarded_interstitial_unit},
      {admob::AdFormat::Interstitial, ids().admob_interstitial_unit},
      {admob::AdFormat::AppOpen, ids().admob_app_open_unit}};
  for (const auto& [format, unit] : formats) {
    const auto [ad, error] = LoadAdmob(format, unit);
    ASSERT_TRUE(ad) << unit << ": " << error;
    EXPECT_EQ(ad->Format(), format);
  }
  EXPECT_FALSE(LoadAdmob(admob::AdFormat::Rewarded, ids().admob_interstitial_unit).first) << "a unit of another format";
  EXPECT_FALSE(LoadAdmob(admob::AdFormat::Rewarded, "ca-app-pub-0000000000000000/0000000000").first);

  // The rate changes on the running server, so the next load of a unit that filled a moment ago is
  // refused.
  server_.Admin({"ads", "set", "admob", "rewarded", "fill=0"});
  EXPECT_EQ(LoadAdmob(admob::AdFormat::Rewarded, ids().admob_rewarded_unit).second, "No fill");

  // One list gathers the network's name and both requests' answers, so a size of three means that
  // everything has been answered. The answers may come in any order, hence the unordered match.
  std::vector<std::string> tapsell;
  tapsell_plus::Initialize(ids().tapsell_key, [&](std::string network) { tapsell.push_back(network); }, {});
  const auto request = [&](const std::string& zone) {
    tapsell_plus::RequestInterstitial(
        zone, [&](const tapsell_plus::AdModel& model) { tapsell.push_back("filled " + model.zone_id); },
        [&](const AdError&) { tapsell.push_back("failed"); });
  };
  request(ids().tapsell_interstitial_zone);
  request("000000000000000000000000");
  ASSERT_TRUE(game().WaitUntil([&] { return tapsell.size() == 3; }, 10));
  EXPECT_THAT(tapsell,
              testing::UnorderedElementsAre("Tapsell Plus", "filled " + ids().tapsell_interstitial_zone, "failed"));

  adivery::Configure(ids().adivery_app_id);
  adivery::PrepareInterstitialAd(ids().adivery_interstitial_placement);
  adivery::PrepareInterstitialAd("00000000-0000-4000-8000-000000000000");
  EXPECT_TRUE(game().WaitUntil([&] { return adivery::IsLoaded(ids().adivery_interstitial_placement); }, 10));
  // A prepare that finds nothing calls no handler here, so the unknown placement gets one more
  // second. Without it the check could pass merely because the answer was still on its way.
  game().Wait(1);
  EXPECT_FALSE(adivery::IsLoaded("00000000-0000-4000-8000-000000000000"));
}

TEST_F(AdsOnTheServer, AnAdShowsOnceAndNotPastItsLife) {
  // The game is not launched again, so this relies on the restarted server answering at the same
  // ports.
  server_.Stop();
  server_.Start({"--ads-life", "1"});
  std::vector<std::string> heard;
  const auto show = [&](admob::FullScreenAd& ad) {
    ad.on_paid = [&](const AdValue& value) { heard.push_back("paid " + std::to_string(value.micros)); };
    ad.on_show_failed = [&](const AdError&) { heard.push_back("failed"); };
    ad.on_closed = [&] { heard.push_back("closed"); };
    ad.Show();
    // A "closed" at the end of the list does not finish the wait. In the last show the first one's
    // closing may come before the refusal, and the refusal is what is waited for.
    EXPECT_TRUE(game().WaitUntil([&] { return !heard.empty() && heard.back() != "closed"; }, 10));
  };
  const auto old = LoadAdmob(admob::AdFormat::Interstitial, ids().admob_interstitial_unit).first;
  ASSERT_TRUE(old);
  // The life is the server's, in wall time.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // 1.5 seconds have passed against a life of one, so the server refuses the show: nothing is paid
  // and no ad screen opens.
  show(*old);
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
  EXPECT_FALSE(game().CanTap("ad:close"));

  heard.clear();
  const auto fresh = LoadAdmob(admob::AdFormat::Interstitial, ids().admob_interstitial_unit).first;
  ASSERT_TRUE(fresh);
  show(*fresh);
  EXPECT_EQ(heard, std::vector<std::string>{"paid 1500000"});
  game().WaitFor("ad:close", 6);
  // Cleared before the tap, so the list below holds the first show's closing followed by the
  // second show's failure, without the earlier payment.
  heard.clear();
  game().Tap("ad:close");
  show(*fresh);
  EXPECT_EQ(heard, (std::vector<std::string>{"closed", "failed"}));
}

TEST_F(AdsOnTheServer, ARewardedClipPaysOnceAndOnlyWhenPlayedToItsEnd) {
  tapsell_plus::Initialize(ids().tapsell_key, {}, {});
  for (const bool to_the_end : {false, true}) {
    std::vector<std::string> heard;
    // The variable hides the namespace of the same name in plain uses, but a name before `::` is
    // looked up among namespaces and types, so `admob::` still works here.
    const auto admob = LoadAdmob(admob::AdFormat::Rewarded, ids().admob_rewarded_unit).first;
    ASSERT_TRUE(admob);
    admob->on_closed = [&] { heard.push_back("admob closed"); };
    admob->Show([&] { heard.push_back("admob earned"); });
    game().WaitFor("ad:close", 5);
    // The clip lasts 12 seconds, so 13 more carry it past its end. In the other round even a full
    // 5 seconds of waiting for the button and 3 more make 8, which leaves it unfinished.
    game().Wait(to_the_end ? 13 : 3);
    game().Tap("ad:close");

    std::optional<tapsell_plus::AdModel> model;
    tapsell_plus::RequestRewardedVideo(ids().tapsell_rewarded_zone,
                                       [&](const tapsell_plus::AdModel& answer) { model = answer; }, {});
    ASSERT_TRUE(game().WaitUntil([&] { return model.has_value(); }, 10));
    // Tapsell's ad is shown by the response id of its request, where AdMob's is shown through the
    // loaded object.
    tapsell_plus::ShowRewardedVideo(model->response_id,
                                    {.rewarded = [&](const auto&) { heard.push_back("tapsell earned"); },
                                     .closed = [&](const auto&) { heard.push_back("tapsell closed"); }});
    game().WaitFor("ad:close", 5);
    game().Wait(to_the_end ? 13 : 3);
    game().Tap("ad:close");
    // Handlers may come in a later frame than the tap, so the last "closed" gets time to arrive
    // before the lists are compared.
    game().Wait(1);
    const std::vector<std::string> paid = {"admob earned", "admob closed", "tapsell earned", "tapsell closed"};
    const std::vector<std::string> unpaid = {"admob closed", "tapsell closed"};
    EXPECT_EQ(heard, to_the_end ? paid : unpaid);
  }
}

TEST_F(AdsOnTheServer, TheServersConsentSwitchAsksAndTheAnswerOutlivesARestart) {
  server_.Stop();
  server_.Start({"--ads-consent", "true"});
  const auto status_after_update = [&] {
    bool updated = false;
    // An error leaves the flag false, so a failed update shows up as a timed-out wait.
    admob::consent::Update({}, [&](auto error) { updated = !error; });
    EXPECT_TRUE(game().WaitUntil([&] { return updated; }, 10));
    return admob::consent::Status();
  };
  ASSERT_EQ(status_after_update(), admob::ConsentStatus::Required);
  std::shared_ptr<admob::consent::ConsentForm> form;
  admob::consent::LoadForm([&](auto loaded, auto) { form = loaded; });
  ASSERT_TRUE(game().WaitUntil([&] { return form != nullptr; }, 5));
  form->Show({});
  game().WaitFor("consent:decline", 2);
  game().Tap("consent:decline");

  // The server still asks for consent after this launch, so the status can be Obtained only
  // through the answer kept from before.
  LaunchToMenu();
  EXPECT_EQ(status_after_update(), admob::ConsentStatus::Obtained);
  EXPECT_EQ(Prefs::GetString("AdmobConsentAnswer"), "Declined");
}

// Beside a Nakama the backend gives none of what only dicehaven-server gives, so the game asks the server at its own
// address: the ads, the analytics and the pages of the feedback form.
TEST_F(AdsOnTheServer, BesideAnotherBackendTheServersOwnServicesAreAskedAtTheirAddress) {
  // Nothing is expected to listen at this port, so whatever is answered below has come by way of
  // `services`.
  constexpr int kClosedPort = 1;
  options.settings.backend_port = options.settings.room_port = kClosedPort;
  options.settings.services = server_.backend_url();
  options.settings.analytics_server = Settings::Defaults().analytics_server;
  LaunchToMenu();
  const auto [ad, error] = LoadAdmob(admob::AdFormat::Rewarded, ids().admob_rewarded_unit);
  EXPECT_TRUE(ad) << error;
  AnalyticsService::SendCustomEvent("BesideAnotherBackend");
  // Quitting sends the events still waiting, so the server can be asked for them without sitting
  // out the sending interval.
  Quit();
  EXPECT_THAT(server_.Admin({"events"}), testing::HasSubstr("BesideAnotherBackend"));
  // A page of the server's own is completed with the address in `services`, while a full address
  // is returned unchanged.
  EXPECT_EQ(options.settings.UrlOf(options.settings.contact_page), server_.backend_url() + "/feedback?kind=contact");
  EXPECT_EQ(options.settings.UrlOf("https://dicehaven.example/report"), "https://dicehaven.example/report");
}

}  // namespace ads_on_the_server_test
}  // namespace dicehaven
