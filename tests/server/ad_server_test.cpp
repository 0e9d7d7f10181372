/*
 * Tests the ad server at three levels: its parts alone, the server in this process on a clock that
 * the test moves, and the real program over HTTP. An ad's path is the same throughout: a catalogue
 * and its pictures are written to a folder, a load returns an ad with an id, and a show spends
 * that id. The tally counts requests, fills and shows along the way. Settings must be in place
 * before a fixture's first request, since that request builds the server.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <toml++/toml.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "server/ads/ad_server.h"
#include "server/json.h"
#include "support/bare_clients.h"
#include "support/log_lines.h"
#include "support/test_server.h"

namespace dicehaven {
namespace ad_server_test {

using server::AdFormat;
using server::AdSource;
using server::Json;
using server::Words;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char kAdMobApp[] = "ca-app-pub-0000000000000000~1111111111";
constexpr char kTapsellKey[] = "keyofthegameattapsellkeyofthegameattapsell";
constexpr char kAdiveryApp[] = "5e2a9c1b-0000-4f08-a6b4-3c90d1e2f7a8";
// It starts with the PNG signature but holds no image, which suffices because the tests need the
// kind of file recognised, not the picture decoded.
constexpr char kPng[] = "\x89PNG\r\n\x1a\n and the rest of a picture";

// A folder of the test's own that goes with it.
class Folder {
 public:
  // The process id keeps test programs that run at the same time apart. Within one process, two
  // folders alive together need different names, or the first to go would delete the other's
  // files.
  explicit Folder(std::string_view name)
      : path_(std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, ::getpid())) {
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  std::string operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Builds an entry with every field that the catalogue needs, so that a test can spoil one thing
// and know what caused the refusal. The value is in millionths: 1,500,000 micros are 1.50 USD.
Json HouseAd(std::string name, std::string format, std::vector<std::string> frames) {
  return {
      {"name", name},
      {"format", format},
      {"seconds", format == "rewarded" ? 12 : 5},
      {"frames", frames},
      {"line", {{"fa", "میز"}, {"en", "Tables"}, {"ar", "طاولات"}, {"es", "Mesas"}, {"tr", "Masa"}, {"ru", "Столы"}}},
      {"value", {{"micros", 1'500'000}, {"currency", "USD"}, {"precision", "estimated"}}}};
}

// A catalogue of a clip and an interstitial, beside their pictures.
std::string WriteCatalogue(const Folder& folder, Json ads = {}) {
  // The pictures are written even when the caller brings its own ads, as those may name them too.
  WritePrivateFile(folder / "clip-1.png", kPng);
  WritePrivateFile(folder / "clip-2.png", kPng);
  WritePrivateFile(folder / "card.png", kPng);
  // Null means that the caller passed no ads.
  if (ads.is_null()) {
    ads = {HouseAd("clip", "rewarded", {"clip-1.png", "clip-2.png"}), HouseAd("card", "interstitial", {"card.png"})};
  }
  WritePrivateFile(folder / "catalogue.json", ads.dump());
  return folder / "catalogue.json";
}

server::AdSettings Settings(std::string catalogue) {
  server::AdSettings settings{.catalogue = std::move(catalogue), .credentials = {kAdMobApp, kTapsellKey, kAdiveryApp}};
  // The return type must be a reference; by value, the assignments below would change a copy and
  // leave the settings empty.
  const auto slot = [&](AdSource source, AdFormat format) -> auto& {
    return settings.slots[static_cast<size_t>(source)][static_cast<size_t>(format)];
  };
  slot(AdSource::AdMob, AdFormat::Rewarded) = {"admob-rewarded-unit"};
  slot(AdSource::AdMob, AdFormat::Interstitial) = {"admob-interstitial-unit"};
  // One format may have several names; a load by either of these zones is accepted.
  slot(AdSource::Tapsell, AdFormat::Rewarded) = {"tapsell-rewarded-zone", "older-rewarded-zone"};
  slot(AdSource::Adivery, AdFormat::Interstitial) = {"adivery-interstitial-placement"};
  return settings;
}

struct Reply {
  int status = 0;
  Json body;
};

// The ad server in this process, on the test's clock.
class AdServerTest : public testing::Test {
 protected:
  // Milliseconds since the epoch. It is static so that the server's clock, a lambda without
  // captures, can read it. Time that one test adds stays for the next in the same process, so
  // tests should rely on differences and not on the starting value.
  static inline std::atomic<int64_t> now = 1'800'000'000'000;

  server::AdServer& Server() {
    // Built on first use, which gives a test the chance to change the settings beforehand. Later
    // calls return the same server, with its ads and rates.
    if (!server_) server_.emplace(settings, tally, [] { return now.load(); });
    return *server_;
  }
  server::HttpResponse AskRaw(const char* method, std::string target, std::string body = "") {
    // The server answers through a callback, possibly after a delay. Waiting on the future turns
    // this into a plain call, and an answer that never came would hang the test.
    std::promise<server::HttpResponse> answer;
    Server().Serve({.method = method, .target = std::move(target), .body = std::move(body), .peer = "10.0.0.7"},
                   [&answer](server::HttpResponse response) { answer.set_value(std::move(response)); });
    return answer.get_future().get();
  }
  // A null body is sent as no body, not as the text "null". The answer has to be JSON, or parse
  // throws; pictures are therefore fetched with AskRaw.
  Reply Ask(const char* method, std::string target, const Json& body = nullptr) {
    const auto answer = AskRaw(method, std::move(target), body.is_null() ? "" : body.dump());
    return {answer.status, Json::parse(answer.body)};
  }
  Reply LoadAdMob(const char* format = "rewarded", const char* unit = "admob-rewarded-unit") {
    return Ask("POST", "/ads/admob/load", {{"app", kAdMobApp}, {"unit", unit}, {"format", format}});
  }
  Reply ShowAdMob(const Reply& load) {
    // The id comes from the load's reply, so a load that failed has none to show.
    return Ask("POST", "/ads/admob/show", {{"ad", server::TextAt(load.body, "/ad/id")}});
  }

  // The order of the members matters: the settings and the tally need the folder, and the server
  // needs both. Destruction runs the other way, so the server goes first and the folder with its
  // files last.
  Folder folder{"ad-server"};
  server::AdSettings settings = Settings(WriteCatalogue(folder));
  server::AdTally tally{folder / "ads.json"};

 private:
  std::optional<server::AdServer> server_;
};

TEST_F(AdServerTest, EachSourceStartsLoadsAndShowsAnAdOnce) {
  const struct {
    const char* source;
    const char* start;
    Json start_body;
    Json started;
    const char* load;
    Json load_body;
    // The field in which the show request carries the ad's id; Tapsell's differs from the other
    // two.
    const char* shown;
  } sources[] = {
      {"admob",
       "initialize",
       {{"app", kAdMobApp}},
       Json::object(),
       "load",
       {{"app", kAdMobApp}, {"unit", "admob-rewarded-unit"}, {"format", "rewarded"}},
       "ad"},
      {"tapsell",
       "initialize",
       {{"key", kTapsellKey}},
       {{"network", "Tapsell Plus"}},
       "request",
       {{"key", kTapsellKey}, {"zone", "older-rewarded-zone"}, {"format", "rewarded"}},
       "response_id"},
      {"adivery",
       "configure",
       {{"app", kAdiveryApp}},
       Json::object(),
       "prepare",
       {{"app", kAdiveryApp}, {"placement", "adivery-interstitial-placement"}, {"format", "interstitial"}},
       "ad"},
  };
  for (const auto& source : sources) {
    SCOPED_TRACE(source.source);
    // The sources share the flow but not the words: the routes for starting and loading, and the
    // fields of the bodies, come from the table.
    const std::string path = fmt::format("/ads/{}/", source.source);
    const Reply started = Ask("POST", path + source.start, source.start_body);
    EXPECT_EQ(started.status, 200);
    EXPECT_EQ(started.body, source.started);

    const Reply load = Ask("POST", path + source.load, source.load_body);
    ASSERT_EQ(load.status, 200) << load.body;
    const Json& ad = load.body.at("ad");
    EXPECT_EQ(ad.at("format"), source.load_body.at("format"));
    // In seconds, and the life that applies when the settings name none.
    EXPECT_EQ(ad.at("expires_in"), 3600);
    EXPECT_EQ(ad.at("line").size(), 6u);
    EXPECT_EQ(ad.at("value"), Json({{"micros", 1'500'000}, {"currency", "USD"}, {"precision", "estimated"}}));
    for (const Json& frame : ad.at("frames")) {
      // A frame is given as a request target on this same server, so it can be fetched just as it
      // stands.
      const auto picture = AskRaw("GET", frame.get<std::string>());
      EXPECT_EQ(picture.status, 200);
      EXPECT_EQ(picture.body, kPng);
      EXPECT_EQ(picture.content_type, "image/png");
    }
    // Tapsell's reply repeats the ad's id at the top level, and the two must agree.
    if (std::string_view(source.shown) == "response_id") {
      EXPECT_EQ(load.body.at("response_id"), ad.at("id"));
    }

    const Json show = {{source.shown, ad.at("id")}};
    const Reply shown = Ask("POST", path + "show", show);
    EXPECT_EQ(shown.status, 200);
    // AdMob's paid event comes with the show; the other two report no value.
    EXPECT_EQ(shown.body.contains("value"), std::string_view(source.source) == "admob") << shown.body;
    // The first show spent the ad, so the same id is now answered with 410, not with the 404 of an
    // unknown id.
    const Reply again = Ask("POST", path + "show", show);
    EXPECT_EQ(again.status, 410);
    EXPECT_EQ(again.body, Json({{"code", 9}, {"message", "The ad has been shown."}}));
  }
  // The columns are requests, fills and shows. Each source had two show requests, but the refused
  // one is not counted.
  EXPECT_THAT(tally.Table(), ContainsRegex("admob +1 +1 +1\n.*tapsell +1 +1 +1\n.*adivery +1 +1 +1\n"));
}

TEST_F(AdServerTest, ConsentIsRequiredAsTheSwitchSays) {
  // This has to precede the first request, which builds the server from the settings.
  settings.consent = true;
  EXPECT_EQ(Ask("GET", fmt::format("/ads/admob/consent?app={}", kAdMobApp)).body, Json({{"required", true}}));
  EXPECT_EQ(Ask("GET", "/ads/admob/consent?app=ca-app-pub-1~2").status, 403);
}

TEST_F(AdServerTest, RefusalsHaveTheBackendsShapeAndALineEachThatKeepsTheSecrets) {
  // Made before the server, so that it catches whatever is logged from the start.
  const LogLines log;
  // A valid request; several cases below replace one value in it, so that the value alone explains
  // the refusal.
  const Json load = {{"app", kAdMobApp}, {"unit", "admob-rewarded-unit"}, {"format", "rewarded"}};
  const struct {
    // The HTTP status, while the code below is the one inside the JSON body; both are checked. A
    // malformed ad id is a bad request (400), whereas a well-formed one that was never given out
    // is not found (404).
    int status;
    int code;
    const char* method;
    std::string target;
    std::string body;
  } cases[] = {
      {403, 7, "POST", "/ads/admob/initialize", R"({"app":"ca-app-pub-1~2"})"},
      {403, 7, "POST", "/ads/tapsell/initialize", R"({"key":"wrongkeywrongkey"})"},
      {403, 7, "POST", "/ads/adivery/configure", R"({})"},
      {403, 7, "POST", "/ads/tapsell/request",
       Json{{"key", "wrongkeywrongkey"}, {"zone", "tapsell-rewarded-zone"}, {"format", "rewarded"}}.dump()},
      // The AdMob units are each for one format, and a banner is AdMob's alone.
      {400, 3, "POST", "/ads/admob/load", ReplaceAll(load.dump(), "admob-rewarded-unit", "admob-nothing-unit")},
      {400, 3, "POST", "/ads/admob/load", ReplaceAll(load.dump(), "\"rewarded\"", "\"interstitial\"")},
      {400, 3, "POST", "/ads/admob/load", ReplaceAll(load.dump(), "\"rewarded\"", "\"video\"")},
      {400, 3, "POST", "/ads/tapsell/request",
       Json{{"key", kTapsellKey}, {"zone", "tapsell-rewarded-zone"}, {"format", "banner"}}.dump()},
      {400, 3, "POST", "/ads/tapsell/request",
       Json{{"key", kTapsellKey}, {"zone", "nowhere"}, {"format", "rewarded"}}.dump()},
      {400, 3, "POST", "/ads/admob/load", R"({"app":)"},
      {400, 3, "POST", "/ads/admob/load", R"({"app":12})"},
      {400, 3, "POST", "/ads/admob/load", "[]"},
      {413, 8, "POST", "/ads/admob/load", std::string(5000, ' ')},
      {400, 3, "POST", "/ads/admob/show", R"({"ad":"1 OR 1"})"},
      {404, 5, "POST", "/ads/admob/show", R"({"ad":"01a2c046-8750-77ce-b9ae-507f951b9bec"})"},
      {404, 5, "GET", "/ads/admob/load", ""},
      {404, 5, "GET", "/ads/creatives/..%2Fcatalogue.json", ""},
      {404, 5, "GET", "/ads/creatives/nothing.png", ""},
      {404, 5, "POST", "/ads/mopub/load", "{}"},
      {400, 3, "GET", "/ads/admob", ""},
  };
  for (const auto& [status, code, method, target, body] : cases) {
    const auto answer = AskRaw(method, target, body);
    EXPECT_EQ(answer.status, status) << target << " " << body;
    EXPECT_EQ(server::Json::parse(answer.body).at("code"), code) << target << " " << body;
  }
  // One line for each refusal, no more and no fewer: the count must equal the number of cases.
  EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return Contains(line, "is refused"); }),
            std::size(cases));
  // Two cases send the real Tapsell key with a wrong zone or format, so it had a chance to reach
  // the log. The search for "wrongkey" covers the start of the false key, and so would also find a
  // shortened copy.
  EXPECT_THAT(log.Text(), AllOf(HasSubstr("from 10.0.0.7"), Not(HasSubstr(kTapsellKey)), Not(HasSubstr(kAdiveryApp)),
                                Not(HasSubstr("wrongkey"))));
}

TEST_F(AdServerTest, LoadsFillFailAndWaitAsTheRatesSay) {
  // Loads the given number of ads and counts the answers by status.
  const auto statuses = [&](int loads) {
    std::map<int, int> counts;
    for (int i = 0; i < loads; ++i) ++counts[LoadAdMob().status];
    return counts;
  };
  EXPECT_EQ(statuses(5), (std::map<int, int>{{200, 5}}));
  // With a fill rate of 0 a load is still a proper request, answered with 404 and "No fill".
  Server().SetRates("admob", "rewarded", Words{"fill=0"});
  EXPECT_EQ(LoadAdMob().body, Json({{"code", 5}, {"message", "No fill"}}));
  // Another format, and a failure before any fill is drawn.
  Server().SetRates("admob", "interstitial", Words{"failure=1"});
  EXPECT_EQ(LoadAdMob("interstitial", "admob-interstitial-unit").status, 503);
  EXPECT_EQ(LoadAdMob("interstitial", "admob-interstitial-unit").body.at("code"), 14);

  Server().SetRates("admob", "rewarded", Words{"fill=0.5"});
  // Of 400 draws at one half, 200 should fill, with a standard deviation of √(400 × 0.5 × 0.5) =
  // 10.
  const auto half = statuses(400);
  // Five standard deviations either way.
  EXPECT_NEAR(half.at(200), 200, 50);
  // No third status may appear, since the failure rate of this format is still 0.
  EXPECT_EQ(half.at(200) + half.at(404), 400);

  Server().SetRates("admob", "rewarded", Words{"fill=1", "latency=0.3"});
  // Latency is real waiting, so it is measured on the steady clock and not on the test's own.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(LoadAdMob().status, 200);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_THAT(Server().RatesText(), HasSubstr("admob rewarded fill=1 latency=0.3 failure=0\n"));

  // Requests are 5 + 1 + 2 + 400 + 1 = 409, so unfilled and failed loads count as well. Fills are
  // the first 5, the last 1 and those of the half. Nothing was shown.
  EXPECT_THAT(tally.Table(), ContainsRegex(fmt::format("admob +409 +{} +0\n", 6 + half.at(200))));
  // In turn a rate above 1, a negative time, a name without a value and an unknown name.
  for (const Words& wrong : {Words{"fill=2"}, Words{"latency=-1"}, Words{"failure"}, Words{"speed=1"}}) {
    EXPECT_THROW(Server().SetRates("admob", "rewarded", wrong), std::runtime_error) << wrong[0];
  }
  // The settings give Adivery no banner, so the pair itself is refused, even with no rate to set.
  EXPECT_THROW(Server().SetRates("adivery", "banner", {}), std::runtime_error);
}

TEST_F(AdServerTest, AnAdIsShownOnlyWithinItsLife) {
  settings.life = std::chrono::seconds(2);
  // Both ads are loaded at the same instant of the test's clock, so they have the same age
  // throughout.
  const Reply first = LoadAdMob();
  const Reply second = LoadAdMob();
  EXPECT_EQ(first.body.at("ad").at("expires_in"), 2);
  // At 1999 ms of 2000 the first ad can still be shown.
  now += 1999;
  EXPECT_EQ(ShowAdMob(first).status, 200);
  // At exactly 2000 ms the second has expired: the end of the life is not part of it.
  now += 1;
  const Reply late = ShowAdMob(second);
  EXPECT_EQ(late.status, 410);
  EXPECT_EQ(late.body.at("message"), "The ad has expired.");
  // Expiry belongs to the ad and not to the unit, so a fresh load can be shown at once.
  EXPECT_EQ(ShowAdMob(LoadAdMob()).status, 200);
}

TEST(HouseAdsTest, AnAdThatLacksAFieldOrAGoodPictureIsSkippedWithALineNamingIt) {
  const Folder folder("house-ads");
  WritePrivateFile(folder / "plain.txt", "no picture");
  // Four megabytes after a proper PNG start, so the size is the one thing wrong with it.
  WritePrivateFile(folder / "huge.png", std::string(kPng) + std::string(4 << 20, 'x'));
  // Takes the ad by value, so the erasure touches a copy.
  const auto without = [](Json ad, const char* field) {
    ad.erase(field);
    return ad;
  };
  const Json good = HouseAd("good", "rewarded", {"clip-1.png"});
  Json wrong_line = HouseAd("six", "interstitial", {"card.png"});
  wrong_line["line"].erase("tr");
  // Each ad has a single fault, and its pattern has to match the log line that names the ad and
  // the fault. The nameless one is known by its position: it is the third case, but the good ad
  // comes first, hence number 4.
  const std::vector<std::pair<Json, std::string>> cases = {
      {without(HouseAd("lineless", "rewarded", {"clip-1.png"}), "line"), "lineless of .* lacks its line"},
      {without(HouseAd("valueless", "banner", {"card.png"}), "value"), "valueless .* lacks its value"},
      {without(HouseAd("nameless", "app_open", {"card.png"}), "name"), "number 4 of .* lacks its name"},
      {wrong_line, "six .* lacks its tr"},
      {HouseAd("far", "rewarded", {"../clip-1.png"}), "far .* a frame is not the name of a file"},
      {HouseAd("missing", "rewarded", {"clip-1.png", "clip-9.png"}), "missing .* clip-9.png cannot be read"},
      {HouseAd("text", "interstitial", {"plain.txt"}), "text .* plain.txt is no PNG or JPEG"},
      {HouseAd("huge", "interstitial", {"huge.png"}), "huge .* huge.png is over 4 MB"},
      {HouseAd("odd", "popup", {"card.png"}), "odd .* its format is unknown"},
  };
  Json catalogue = {good};
  for (const auto& [ad, line] : cases) catalogue.push_back(ad);
  // The catalogue is read in the constructor below, so the log has to be caught before it.
  const LogLines log;
  server::HouseAds ads(WriteCatalogue(folder, catalogue));

  ASSERT_EQ(ads.All().size(), 1u);
  EXPECT_EQ(ads.All()[0].name, "good");
  // A rewarded interstitial has no ad of its own here and is given the rewarded one. A plain
  // interstitial has no such substitute, so the next call returns null.
  EXPECT_EQ(ads.Next(AdFormat::RewardedInterstitial), &ads.All()[0]);
  EXPECT_EQ(ads.Next(AdFormat::Interstitial), nullptr);
  // Only the pictures of ads that were kept are served.
  EXPECT_FALSE(ads.Picture("huge.png"));
  // This picture is in the folder and is a good one, but the ads that name it were skipped.
  EXPECT_FALSE(ads.Picture("card.png"));
  ASSERT_EQ(log.lines().size(), cases.size()) << log.Text();
  // Lines are logged in the catalogue's order, so line i belongs to case i.
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_THAT(log.lines()[i], ContainsRegex("The house ad " + cases[i].second));
  }
}

TEST(AdTallyTest, ADamagedFileIsSetAsideAndTheCountsStartAgain) {
  const Folder folder("ad-tally");
  // It parses as JSON, but the Tapsell entry lacks its requests and shows. One incomplete entry
  // condemns the whole file, including the AdMob counts that are in order.
  const std::string damaged = R"({"2026-12-28":{"admob":{"requests":3,"fills":2,"shows":1},"tapsell":{"fills":1}}})";
  WritePrivateFile(folder / "ads.json", damaged);
  const LogLines log;
  {
    server::AdTally tally(folder / "ads.json");
    EXPECT_THAT(tally.Table(), Not(HasSubstr("2026-12-28")));
    // The tally takes the time in seconds, unlike the server's clock, which runs in milliseconds.
    // 1,800,000,000 falls on 2027-01-15, the date expected below.
    tally.Count(1'800'000'000, AdSource::Adivery, server::AdTally::Event::Request);
    tally.Save();
  }
  // The old file is kept under another name, byte for byte, so its counts can still be recovered
  // by hand.
  EXPECT_EQ(ReadFile(folder / "ads.json.damaged"), damaged);
  EXPECT_THAT(log.Text(), HasSubstr("is set aside as"));
  // A second tally reads the file anew, which shows that Save wrote it and that it is whole.
  EXPECT_THAT(server::AdTally(folder / "ads.json").Table(), ContainsRegex("2027-01-15  adivery +1 +0 +0"));
}

// What the build draws: three clips, three interstitials, a card and two banners, every frame within the limit.
TEST(HouseAdsTest, TheShippedOnesAreWhole) {
  const LogLines log;
  server::HouseAds ads(DataPath("config/ads/catalogue.json"));
  // A skipped ad leaves a line in the log, so an empty log means that the whole catalogue was
  // accepted.
  EXPECT_EQ(log.Text(), "");
  std::map<AdFormat, int> counts;
  for (const server::HouseAd& ad : ads.All()) {
    SCOPED_TRACE(ad.name);
    ++counts[ad.format];
    if (ad.format == AdFormat::Rewarded) {
      EXPECT_THAT(ad.seconds, AllOf(testing::Ge(10), testing::Le(15)));
      EXPECT_GE(ad.frames.size(), 3u);
    } else {
      // Interstitials last 5 seconds; app-open ads and banners have no set time, written as 0.
      EXPECT_THAT(ad.seconds, ad.format == AdFormat::Interstitial ? 5 : 0);
    }
    for (const std::string& frame : ad.frames) EXPECT_TRUE(ads.Picture(frame)) << frame;
  }
  // The numbers are exact, so adding an ad to the shipped catalogue means changing them here.
  // Rewarded interstitials are absent because the rewarded clips serve them.
  EXPECT_EQ(counts,
            (std::map<AdFormat, int>{
                {AdFormat::Rewarded, 3}, {AdFormat::Interstitial, 3}, {AdFormat::AppOpen, 1}, {AdFormat::Banner, 2}}));
}

// The shipped settings file has a section of a subcommand, which must not take the program's help for its own.
TEST(AdServerOnTheServerTest, TheHelpListsTheOptionsOfEverySection) {
  const auto help = TestServer::Run({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_THAT(help.output, AllOf(HasSubstr("--data"), HasSubstr("--ads-life"), HasSubstr("--ads-tapsell-key"),
                                 HasSubstr("--days-kept")));
}

// The real server, started with the shipped settings file.
TEST(AdServerOnTheServerTest, TakesTheGamesIdsAndTheOperatorsChangesAtOnce) {
  const Folder folder("ads-on-the-server");
  // On ports of its own, so that a server elsewhere on the machine's default ports changes nothing.
  const auto refused = TestServer::Run(
      {"--data", folder / "spare", "--backend-port=0", "--room-port=0", "--ads-rates", "admob popup fill=1"});
  // An unknown format in the rates stops the program at its start instead of being ignored.
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_THAT(refused.output, HasSubstr("admob offers no ads of the format popup"));
  // The test's own catalogue has just a rewarded and an interstitial ad, which decides below which
  // loads can fill.
  TestServer server({"--ads-catalogue", WriteCatalogue(folder), "--ads-consent", "true", "--ads-rates",
                     "tapsell interstitial latency=0.1 failure=0"});
  const auto ask = [&](const char* method, const std::string& target, const Json& body = nullptr) {
    const auto answer =
        BareHttpClient(server.backend_port()).Ask(method, target, "", body.is_null() ? "" : body.dump());
    return Reply{answer.status, Json::parse(answer.body)};
  };
  // The ids come from the game's own settings file, so the test fails when game and server no
  // longer agree on them.
  const auto game = toml::parse_file(CONFIG_DIR "/dicehaven.toml");
  const auto id = [&](const char* name) { return game["ads"][name].value_or(std::string()); };
  const std::string app = id("admob_app_id");
  EXPECT_EQ(ask("GET", "/ads/admob/consent?app=" + app).body, Json({{"required", true}}));
  EXPECT_EQ(ask("POST", "/ads/admob/initialize", {{"app", app}}).status, 200);
  EXPECT_EQ(ask("POST", "/ads/tapsell/initialize", {{"key", id("tapsell_key")}}).status, 200);
  EXPECT_EQ(ask("POST", "/ads/adivery/configure", {{"app", id("adivery_app_id")}}).status, 200);

  // Every unit, zone and placement of the game's, with the format it loads; a fill or, for a format that the
  // catalogue lacks, no fill.
  const struct {
    const char* route;
    const char* credential;
    const char* slot;
    const char* name;
    const char* format;
  } loads[] = {
      {"admob/load", "app", "unit", "admob_rewarded_unit", "rewarded"},
      {"admob/load", "app", "unit", "admob_rewarded_interstitial_unit", "rewarded_interstitial"},
      {"admob/load", "app", "unit", "admob_interstitial_unit", "interstitial"},
      {"admob/load", "app", "unit", "admob_app_open_unit", "app_open"},
      {"admob/load", "app", "unit", "admob_banner_sample_unit", "banner"},
      {"admob/load", "app", "unit", "admob_banner_unit", "banner"},
      {"tapsell/request", "key", "zone", "tapsell_rewarded_zone", "rewarded"},
      {"tapsell/request", "key", "zone", "tapsell_interstitial_zone", "interstitial"},
      {"tapsell/request", "key", "zone", "tapsell_older_rewarded_zone", "rewarded"},
      {"tapsell/request", "key", "zone", "tapsell_older_interstitial_zone", "interstitial"},
      {"adivery/prepare", "app", "placement", "adivery_rewarded_placement", "rewarded"},
      {"adivery/prepare", "app", "placement", "adivery_interstitial_placement", "interstitial"},
  };
  for (const auto& load : loads) {
    // AdMob and Adivery both call their credential "app", so the route has to tell them apart.
    const std::string credential = std::string_view(load.route).starts_with("admob") ? app
                                   : std::string_view(load.credential) == "key"      ? id("tapsell_key")
                                                                                     : id("adivery_app_id");
    const Reply answer = ask("POST", std::string("/ads/") + load.route,
                             {{load.credential, credential}, {load.slot, id(load.name)}, {"format", load.format}});
    EXPECT_THAT(answer.status, testing::AnyOf(200, 404)) << load.name << ": " << answer.body;
    // Code 3 is the answer to an unit or format that the server does not know. A filled reply
    // carries no code, hence the default of 0.
    EXPECT_NE(answer.body.value("code", 0), 3) << load.name;
  }

  const Json rewarded = {{"app", app}, {"unit", id("admob_rewarded_unit")}, {"format", "rewarded"}};
  EXPECT_EQ(server.Admin({"ads", "set", "admob", "rewarded", "fill=0", "latency=0.1"}),
            "admob rewarded fill=0 latency=0.1 failure=0");
  EXPECT_EQ(ask("POST", "/ads/admob/load", rewarded).status, 404);
  // Rates that are not named keep their values: the latency stays at 0.1, as the listing below
  // shows.
  server.Admin({"ads", "set", "admob", "rewarded", "fill=1"});
  const Reply filled = ask("POST", "/ads/admob/load", rewarded);
  EXPECT_EQ(ask("POST", "/ads/admob/show", {{"ad", filled.body.at("ad").at("id")}}).status, 200);
  // The refusal travels back from the running server to the command that asked.
  EXPECT_THROW(server.Admin({"ads", "set", "admob", "rewarded", "fill=many"}), std::runtime_error);

  // The counts outlast the server; its rates are those of its settings again.
  const std::string counts = "[0-9]{4}-[0-9]{2}-[0-9]{2}  admob +8 +4 +1\n.*tapsell +4 +4 +0\n.*adivery +2 +2 +0\n";
  // AdMob had six loads from the table and two after it, 8 in all. The app-open ad, the two
  // banners and the load at fill=0 went unfilled, which leaves 4 fills, and one ad was shown.
  EXPECT_THAT(server.Admin({"ads"}), AllOf(ContainsRegex(counts), HasSubstr("admob rewarded fill=1 latency=0.1"),
                                           HasSubstr("tapsell interstitial fill=1 latency=0.1 failure=0")));
  server.Restart();
  // The space after latency=0 matters: without it, the 0.1 set before the restart would match too.
  EXPECT_THAT(server.Admin({"ads"}), AllOf(ContainsRegex(counts), HasSubstr("admob rewarded fill=1 latency=0 ")));
  // The change was made before the restart, so the log text has to reach back across it. The keys
  // were sent in many requests and must not appear in it.
  EXPECT_THAT(server.LogText(), AllOf(HasSubstr("The loads of admob rewarded now go fill=0 latency=0.1 failure=0"),
                                      Not(HasSubstr(id("tapsell_key"))), Not(HasSubstr(id("adivery_app_id")))));
}

}  // namespace ad_server_test
}  // namespace dicehaven
