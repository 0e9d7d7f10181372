// What a game asks of the server beside its backend: the ads of the three networks, its analytics and its players'
// feedback. Whatever it sends, the answer is one the game can read and never an unforeseen fault. An input is a
// method, a target and a body, a line each; "@" stands for the id of the latest ad served. The ad server lives from
// one input to the next, as it does between players, and its clock moves on a little at each.

#include <atomic>
#include <future>
#include <memory>

#include "base/files.h"
#include "base/text.h"
#include "fuzz/fuzz.h"
#include "server/ads/ad_server.h"
#include "server/analytics/analytics.h"
#include "server/feedback/feedback.h"
#include "server/json.h"

namespace dicehaven::fuzz {
namespace {

using server::Json;

constexpr char kAdMobApp[] = "ca-app-pub-0000000000000000~1111111111";
constexpr char kTapsellKey[] = "keyofthegameattapsellkeyofthegameattapsell";
constexpr char kAdiveryApp[] = "5e2a9c1b-0000-4f08-a6b4-3c90d1e2f7a8";

std::atomic<int64_t> now_seconds = 1'800'000'000;

// A clip and a card, as an operator's catalogue names them.
server::AdSettings Settings(const ScratchFolder& folder) {
  WritePrivateFile(folder / "clip.png", "\x89PNG\r\n\x1a\n");
  const Json line = {{"fa", "میز"},   {"en", "Tables"}, {"ar", "طاولات"},
                     {"es", "Mesas"}, {"tr", "Masa"},   {"ru", "Столы"}};
  const Json value = {{"micros", 1'500'000}, {"currency", "USD"}, {"precision", "estimated"}};
  const Json ads = {
      {{"name", "clip"},
       {"format", "rewarded"},
       {"seconds", 12},
       {"frames", {"clip.png"}},
       {"line", line},
       {"value", value}},
      {{"name", "card"},
       {"format", "interstitial"},
       {"seconds", 5},
       {"frames", {"clip.png"}},
       {"line", line},
       {"value", value}},
  };
  WritePrivateFile(folder / "catalogue.json", ads.dump());
  server::AdSettings settings{.catalogue = folder / "catalogue.json",
                              .credentials = {kAdMobApp, kTapsellKey, kAdiveryApp}};
  settings.slots[static_cast<size_t>(server::AdSource::AdMob)][static_cast<size_t>(server::AdFormat::Rewarded)] = {
      "admob-rewarded-unit"};
  settings.slots[static_cast<size_t>(server::AdSource::Tapsell)][static_cast<size_t>(server::AdFormat::Rewarded)] = {
      "tapsell-rewarded-zone"};
  settings.slots[static_cast<size_t>(server::AdSource::Adivery)][static_cast<size_t>(server::AdFormat::Interstitial)] =
      {"adivery-interstitial-placement"};
  return settings;
}

class Ads {
 public:
  server::AdServer& Server() { return server_; }
  std::string last_ad = "none";

 private:
  ScratchFolder folder_{"server-services-fuzz"};
  server::AdSettings settings_ = Settings(folder_);
  server::AdTally tally_{folder_ / "ads.json"};
  server::AdServer server_{settings_, tally_, [] { return now_seconds.load() * 1000; }};
};

server::HttpResponse Ask(server::HttpService& service, server::HttpRequest request) {
  const auto answer = std::make_shared<std::promise<server::HttpResponse>>();
  service.Serve(std::move(request), [answer](server::HttpResponse response) { answer->set_value(response); });
  return answer->get_future().get();
}

}  // namespace

std::vector<std::string> Seeds() {
  const std::string load = R"({"app":"ca-app-pub-0000000000000000~1111111111","unit":"admob-rewarded-unit",)"
                           R"("format":"rewarded"})";
  return {
      "POST\n/ads/admob/load\n" + load,
      "POST\n/ads/admob/show\n{\"ad\":\"@\"}",
      "GET\n/ads/admob/consent?app=ca-app-pub-0000000000000000~1111111111\n",
      "POST\n/ads/tapsell/initialize\n{\"key\":\"keyofthegameattapsellkeyofthegameattapsell\"}",
      "POST\n/ads/tapsell/request\n{\"key\":\"keyofthegameattapsellkeyofthegameattapsell\","
      "\"zone\":\"tapsell-rewarded-zone\",\"format\":\"rewarded\"}",
      "POST\n/ads/adivery/configure\n{\"app\":\"5e2a9c1b-0000-4f08-a6b4-3c90d1e2f7a8\"}",
      "GET\n/ads/creatives/clip.png\n",
      "POST\n/analytics\n"
      R"({"install":"0e6f1c52-8a5b-4c1e-9d2a-3b4c5d6e7f80","events":[{"seq":1,"time":"2027-01-15T08:00:00.000Z","name":"Click",)"
      R"("parameters":{"screen":"shop","count":3}},{"seq":2,"time":"2027-01-15T08:00:01Z","name":"A"}]})",
      "GET\n/feedback?kind=review&lang=fa&player=p1\n",
      "POST\n/feedback\nkind=review&stars=5&text=%D8%AE%D9%88%D8%A8&player=p1",
      // Nested far deeper than any reader may follow.
      "POST\n/analytics\n{\"install\":" + std::string(100'000, '['),
      "POST\n/ads/admob/load\n{\"app\":" + std::string(100'000, '{'),
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Ads ads;
  now_seconds += 1;
  std::vector<std::string> lines = Split(ReplaceAll(AsText(data, size), "@", ads.last_ad), "\n");
  lines.resize(3);
  const server::HttpRequest request{.method = lines[0], .target = lines[1], .body = lines[2], .peer = "10.0.0.7"};

  server::HttpResponse answer;
  bool json = true;
  if (server::AdServer::IsFor(request.target)) {
    answer = Ask(ads.Server(), request);
    json = !request.target.starts_with("/ads/creatives/") || answer.status != 200;
  } else if (server::Analytics::IsItsTarget(request.target)) {
    server::Analytics analytics(":memory:", {}, [] { return now_seconds.load(); });
    answer = Ask(analytics, request);
  } else if (server::Feedback::IsItsTarget(request.target)) {
    server::Feedback feedback(":memory:", [] { return now_seconds.load(); });
    answer = Ask(feedback, request);
    json = false;
  } else {
    return 0;
  }
  Require(answer.status != 500, "nothing unforeseen is thrown");
  if (!json) return 0;
  const std::optional<Json> body = server::ParseJson(answer.body);
  Require(body.has_value(), "an answer is JSON");
  if (const std::string id = server::TextAt(*body, "/ad/id"); !id.empty()) ads.last_ad = id;
  return 0;
}

}  // namespace dicehaven::fuzz
