/*
 * Talks JSON with the ad server over HTTP and turns its answers into replies, ads and decoded
 * pictures. Post and Get share one exchange, which reduces a response to a Reply with a body, an
 * error or both. Load builds on Post: it reads the ad, compares its kind with the one asked for,
 * and has a Creatives object fetch the frames in turn. A fault at any of these steps reaches the
 * caller's one callback as an empty creative with an error in the reply. The current ad player is
 * also registered here.
 */
#include "ads/networks/ad_server.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "app/settings.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/device.h"
#include "engine/net/http.h"
#include "engine/net/network.h"

namespace dicehaven::ad_server {
namespace {

// Read in both directions, by WireName and ParseAdKind. WireName does not test for a missing row,
// so a new AdKind needs its row here.
constexpr std::array<std::pair<AdKind, std::string_view>, 5> kKindNames{{
    {AdKind::Rewarded, "rewarded"},
    {AdKind::RewardedInterstitial, "rewarded_interstitial"},
    {AdKind::Interstitial, "interstitial"},
    {AdKind::AppOpen, "app_open"},
    {AdKind::Banner, "banner"},
}};

constexpr std::array<std::pair<AdValuePrecision, std::string_view>, 4> kPrecisionNames{{
    {AdValuePrecision::Unknown, "unknown"},
    {AdValuePrecision::Estimated, "estimated"},
    {AdValuePrecision::PublisherProvided, "publisher_provided"},
    {AdValuePrecision::Precise, "precise"},
}};

const std::string& Address() { return Settings::Current().ads.server; }

// The path part of the ad server's address: "/ads" of "/ads" or of "http://host:7350/ads".
std::string_view AddressPath() {
  // The result is a view into the settings' own string and must not be kept beyond it.
  const std::string_view address = Address();
  if (address.starts_with('/')) return address;
  const size_t scheme = address.find("://");
  if (scheme == std::string_view::npos) return {};
  const size_t path = address.find('/', scheme + 3);
  return path == std::string_view::npos ? std::string_view{} : address.substr(path);
}

std::string RouteUrl(std::string_view route) { return Settings::Current().UrlOf(Address()) + "/" + std::string(route); }

Reply ReadReply(std::string_view route, const HttpResponse& response) {
  if (response.status == 0) return {{}, AdError{"The ad server cannot be reached: " + response.failure}};
  // Parsed without exceptions: unreadable text gives a discarded value, which is no object and so
  // falls through to the plain errors below.
  nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
  if (response.Succeeded()) {
    if (body.is_object()) return {std::move(body), {}};
    Log::Warning("The ad server's answer to {} is unreadable", route);
    return {{}, AdError{"The ad server's answer is unreadable"}};
  }
  // The test for an object comes first because value() throws on any other type. A refusal with a
  // message keeps its body, so the caller can read further fields from it.
  if (body.is_object() && body.value("message", nlohmann::json()).is_string()) {
    // The message is copied out before the body is moved into the reply.
    AdError refusal{body["message"].get<std::string>()};
    return {std::move(body), std::move(refusal)};
  }
  return {{}, AdError{"The ad server answered " + std::to_string(response.status)}};
}

void Exchange(HttpRequest request, std::string_view route, std::function<void(const Reply&)> done) {
  // The route is only a view, and the answer may come after its text is gone, so the handler takes
  // a string of its own.
  Fetch(request, [route = std::string(route), done = std::move(done)](const HttpResponse& response) {
    done(ReadReply(route, response));
  });
}

// A creative refused is the fault of the ad server's answer, so it is logged as well as answered.
AdError Refuse(const std::string& fault) {
  Log::Warning("An ad was refused: {}", fault);
  return AdError{fault};
}

std::optional<std::string> Text(const nlohmann::json& record, const char* field) {
  const auto found = record.find(field);
  if (found == record.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// English is the one language required, and it fills in for the others: a line with only "en" and
// "tr" shows the English text to a player in Spanish.
std::optional<LocalizedText> ReadLine(const nlohmann::json& line) {
  if (!line.is_object() || !Text(line, "en")) return std::nullopt;
  LocalizedText text;
  for (const GameLanguage language : kGameLanguages) {
    // Indexed by the value of GameLanguage, so the codes must keep that enum's order, and a
    // language added there needs a code here.
    static constexpr std::array kCodes{"fa", "en", "ar", "es", "tr", "ru"};
    text.In(language) = Text(line, kCodes[static_cast<size_t>(language)]).value_or(*Text(line, "en"));
  }
  return text;
}

// Fetches the pictures one after another, and answers once all are decoded or the first is refused.
struct Creatives : std::enable_shared_from_this<Creatives> {
  WireAd ad;
  Reply reply;
  Loaded done;

  // The index equals the number of frames already decoded, so the pictures keep the order of the
  // ad's list. Past the last one the creative is handed over.
  void FetchFrom(size_t index) {
    if (index == ad.frames.size()) return done(std::move(ad.creative), reply);
    const auto url = CreativeUrl(ad.frames[index]);
    if (!url) return Fail("a creative lies outside the ad server: " + ad.frames[index]);
    // The handler's shared pointer keeps this object alive between fetches; Load gives up its own
    // as soon as it returns.
    Fetch({.url = *url},
          [self = shared_from_this(), index](const HttpResponse& response) { self->Take(index, response); });
  }

  void Take(size_t index, const HttpResponse& response) {
    const std::string& path = ad.frames[index];
    if (!response.Succeeded()) {
      return Fail(fmt::format("the creative {} could not be fetched: {}", path,
                              response.status ? std::to_string(response.status) : response.failure));
    }
    // Tested before decoding, so an oversized body is not decoded at all; one of exactly the limit
    // passes.
    if (response.body.size() > kLargestCreative) return Fail("the creative " + path + " is over 4 MB");
    const std::optional<Sprite> frame = DecodeSprite(response.body);
    if (!frame) return Fail("the creative " + path + " is no picture");
    ad.creative.frames.push_back(*frame);
    FetchFrom(index + 1);
  }

  // The answer is all frames or none: those already decoded are dropped. The reply keeps the
  // server's body and gains the error.
  void Fail(const std::string& fault) {
    reply.error = Refuse(fault);
    done(std::nullopt, reply);
  }
};

}  // namespace

void Later(std::function<void()> callback) { Network::Post(std::move(callback)); }

void Post(std::string_view route, const nlohmann::json& body, std::function<void(const Reply&)> done) {
  Exchange({.method = "POST",
            .url = RouteUrl(route),
            .headers = {{"Content-Type", "application/json"}},
            .body = body.dump()},
           route, std::move(done));
}

void Get(std::string_view route, std::function<void(const Reply&)> done) {
  Exchange({.url = RouteUrl(route)}, route, std::move(done));
}

void Load(std::string_view route, const nlohmann::json& body, AdKind kind, Loaded done) {
  Post(route, body, [kind, done = std::move(done)](const Reply& reply) {
    if (reply.error) return done(std::nullopt, reply);
    std::string fault;
    std::optional<WireAd> ad = ReadAd(reply.body.value("ad", nlohmann::json()), fault);
    // The server's body goes along with the error, so the caller can still read the rest of the
    // answer.
    if (!ad) return done(std::nullopt, {reply.body, Refuse("the ad's " + fault + " is missing or unfit")});
    // A well-formed ad can still be the wrong one: a banner sent in answer to a request for a
    // rewarded ad ends here, before any picture is fetched.
    if (ad->creative.kind != kind) {
      return done(std::nullopt, {reply.body, Refuse(fmt::format("the ad is {} where {} was asked for",
                                                                WireName(ad->creative.kind), WireName(kind)))});
    }
    auto creatives = std::make_shared<Creatives>();
    creatives->ad = std::move(*ad);
    creatives->reply = reply;
    // Copied, not moved, because the captures of this handler are const.
    creatives->done = done;
    creatives->FetchFrom(0);
  });
}

// All three parts are required. Micros of 2500, currency "USD" and precision "estimated" give a
// value, while micros of 2.5 or of "2500" give none, as only a JSON integer is taken. An absent
// precision becomes empty text, which matches no name.
std::optional<AdValue> ReadValue(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto micros = value.find("micros");
  const auto currency = Text(value, "currency");
  const auto precision = std::ranges::find(kPrecisionNames, Text(value, "precision").value_or(""),
                                           &std::pair<AdValuePrecision, std::string_view>::second);
  if (micros == value.end() || !micros->is_number_integer() || !currency || precision == kPrecisionNames.end()) {
    return std::nullopt;
  }
  return AdValue{micros->get<int64_t>(), *currency, precision->first};
}

// Checks field by field and stops at the first that fails, leaving its name in the fault for
// Load's message: a missing id becomes "the ad's id is missing or unfit". On success the fault is
// not touched.
std::optional<WireAd> ReadAd(const nlohmann::json& ad, std::string& fault) {
  const auto unfit = [&](const char* field) {
    fault = field;
    return std::nullopt;
  };
  if (!ad.is_object()) return unfit("ad");
  WireAd read;
  const auto id = Text(ad, "id");
  if (!id || id->empty()) return unfit("id");
  read.creative.id = *id;
  const auto kind = ParseAdKind(Text(ad, "format").value_or(""));
  if (!kind) return unfit("format");
  read.creative.kind = *kind;
  const nlohmann::json seconds = ad.value("seconds", nlohmann::json());
  // Zero seconds is accepted; a missing field reads as null and is refused as no number.
  if (!seconds.is_number() || seconds.get<double>() < 0) return unfit("seconds");
  read.creative.seconds = seconds.get<double>();
  const nlohmann::json frames = ad.value("frames", nlohmann::json());
  // An empty list is tested apart because all_of is true for it. Let through, it would count as
  // loaded with no picture to show.
  if (!frames.is_array() || frames.empty() ||
      !std::all_of(frames.begin(), frames.end(), [](const auto& frame) { return frame.is_string(); })) {
    return unfit("frames");
  }
  for (const nlohmann::json& frame : frames) read.frames.push_back(frame.get<std::string>());
  const auto line = ReadLine(ad.value("line", nlohmann::json()));
  if (!line) return unfit("line");
  read.creative.line = *line;
  const auto value = ReadValue(ad.value("value", nlohmann::json()));
  if (!value) return unfit("value");
  read.creative.value = *value;
  return read;
}

// Accepts only a plain file name directly in the server's creatives folder. With "/ads" as the
// address path, "/ads/creatives/a1.png" yields the server's URL with "/creatives/a1.png", while
// "/other/a1.png" fails the prefix test.
std::optional<std::string> CreativeUrl(std::string_view path) {
  const std::string folder = std::string(AddressPath()) + "/creatives/";
  if (!path.starts_with(folder)) return std::nullopt;
  const std::string_view name = path.substr(folder.size());
  // Slash, percent and question mark are not in the set, so a name can neither lead to another
  // folder nor carry a query. The leading dot is refused to rule out "..".
  const bool plain = !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
  if (!plain) return std::nullopt;
  // Only the checked name comes from the ad; the rest is built from the settings.
  return Settings::Current().UrlOf(Address()) + "/creatives/" + std::string(name);
}

}  // namespace dicehaven::ad_server

namespace dicehaven {

std::string_view WireName(AdKind kind) {
  return std::ranges::find(ad_server::kKindNames, kind, &std::pair<AdKind, std::string_view>::first)->second;
}

std::optional<AdKind> ParseAdKind(std::string_view name) {
  // Compares exactly, so "Banner" or an empty name finds nothing.
  const auto found = std::ranges::find(ad_server::kKindNames, name, &std::pair<AdKind, std::string_view>::second);
  if (found == ad_server::kKindNames.end()) return std::nullopt;
  return found->first;
}

// Takes no ownership: the player must stay alive while registered, or be replaced by null before
// it goes.
void UseAdPlayer(AdPlayer* player) { PerRun<AdPlayer*>() = player; }
AdPlayer* CurrentAdPlayer() { return PerRun<AdPlayer*>(); }

bool AnAdCoversTheGame() {
  // With no player registered the answer is false.
  const AdPlayer* player = CurrentAdPlayer();
  return player && player->CoversTheGame();
}

}  // namespace dicehaven
