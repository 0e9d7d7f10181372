// Whatever catalogue of house ads the operator leaves beside the server, what the ad server serves from it is an ad
// that the game reads, of the format it asked for, and every picture the ad names is there to be fetched.

#include <future>
#include <memory>

#include "app/ad_networks/ad_answers.h"
#include "base/files.h"
#include "fuzz/fuzz.h"
#include "server/ads/ad_server.h"
#include "server/json.h"

namespace dicehaven::fuzz {
namespace {

using server::AdFormat;
using server::Json;

constexpr char kApp[] = "ca-app-pub-0000000000000000~1111111111";

// A picture of each kind beside the catalogue, and a file that is none.
struct Pictures : ScratchFolder {
  Pictures() : ScratchFolder("house-ads-fuzz") {
    WritePrivateFile(*this / "clip-1.png", "\x89PNG\r\n\x1a\n a clip's first frame");
    WritePrivateFile(*this / "card.jpg", "\xFF\xD8\xFF a card");
    WritePrivateFile(*this / "text.png", "no picture at all");
  }
};

const Pictures& Folder() {
  static const Pictures folder;
  return folder;
}

server::HttpResponse Ask(server::AdServer& ads, std::string method, std::string target, std::string body = "") {
  const auto answer = std::make_shared<std::promise<server::HttpResponse>>();
  ads.Serve({.method = std::move(method), .target = std::move(target), .body = std::move(body), .peer = "10.0.0.7"},
            [answer](server::HttpResponse response) { answer->set_value(response); });
  return answer->get_future().get();
}

// A load of each format, and what the game makes of the answer.
void LoadEach(server::AdServer& ads) {
  constexpr std::pair<const char*, AdKind> kFormats[] = {{"rewarded", AdKind::Rewarded},
                                                         {"rewarded_interstitial", AdKind::RewardedInterstitial},
                                                         {"interstitial", AdKind::Interstitial},
                                                         {"app_open", AdKind::AppOpen},
                                                         {"banner", AdKind::Banner}};
  for (const auto& [format, kind] : kFormats) {
    const Json load = {{"app", kApp}, {"unit", std::string("unit-") + format}, {"format", format}};
    const server::HttpResponse answer = Ask(ads, "POST", "/ads/admob/load", load.dump());
    Require(answer.status == 200 || answer.status == 404, "a load is served or not filled");
    if (answer.status != 200) continue;
    const auto reply = ad_server::ReadReply("admob/load", {.status = answer.status, .body = answer.body});
    std::string fault;
    const auto ad = ad_server::ReadAd(reply.body.value("ad", Json()), fault);
    Require(ad.has_value(), "the game reads every ad the server serves");
    Require(ad->creative.kind == kind, "an ad is of the format asked for");
    for (const std::string& frame : ad->frames) {
      Require(Ask(ads, "GET", frame).status == 200, "every picture of an ad can be fetched");
    }
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  const Json line = {{"fa", "میز"},   {"en", "Tables"}, {"ar", "طاولات"},
                     {"es", "Mesas"}, {"tr", "Masa"},   {"ru", "Столы"}};
  const Json value = {{"micros", 1'500'000}, {"currency", "USD"}, {"precision", "estimated"}};
  const Json ads = {
      {{"name", "clip"},
       {"format", "rewarded"},
       {"seconds", 12.5},
       {"frames", {"clip-1.png", "card.jpg"}},
       {"line", line},
       {"value", value}},
      {{"name", "card"},
       {"format", "interstitial"},
       {"seconds", 0},
       {"frames", {"card.jpg"}},
       {"line", line},
       {"value", value}},
      {{"name", "strip"},
       {"format", "banner"},
       {"seconds", 5},
       {"frames", {"text.png"}},
       {"line", line},
       {"value", value}},
      {{"name", "door"},
       {"format", "app_open"},
       {"seconds", 3},
       {"frames", {"../clip-1.png"}},
       {"line", line},
       {"value", {{"micros", -1}, {"currency", "USD"}, {"precision", "precise"}}}},
  };
  // Nested far deeper than any reader may follow.
  const std::string deep = "[" + std::string(100'000, '[');
  return {ads.dump(), ads.dump(2), "[]", "{\"not\":\"a list\"}", deep};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string catalogue = Folder() / "catalogue.json";
  WritePrivateFile(catalogue, std::string(AsText(data, size)));
  server::AdSettings settings{.catalogue = catalogue, .credentials = {kApp, "", ""}};
  for (const char* format : {"rewarded", "rewarded_interstitial", "interstitial", "app_open", "banner"}) {
    const size_t index = static_cast<size_t>(*server::AdFormatNamed(format));
    settings.slots[static_cast<size_t>(server::AdSource::AdMob)][index] = {std::string("unit-") + format};
  }
  // One for all inputs: it saves on a thread of its own.
  static server::AdTally tally(Folder() / "tally.json");
  server::AdServer ads(settings, tally, [] { return int64_t{1'800'000'000'000}; });
  LoadEach(ads);
  return 0;
}

}  // namespace dicehaven::fuzz
