/*
 * Carries requests to the ad server and turns a load answer into an ad with its pictures decoded.
 * Post and Get go through Exchange, which has ReadReply judge the answer. Load builds on Post: it
 * checks the ad and its format, then hands it to Creatives, which fetches the pictures and calls
 * done after the last one or at the first failure. The current AdPlayer is kept here too, as
 * per-run state that a client looks up when it has an ad to show.
 */
#include "app/ad_networks/ad_server.h"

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

const std::string& Address() { return Settings::Current().ads.server; }

// The path part of the ad server's address: "/ads" of "/ads" or of "http://host:7350/ads".
std::string_view AddressPath() {
  const std::string_view address = Address();
  if (address.starts_with('/')) return address;
  const size_t scheme = address.find("://");
  if (scheme == std::string_view::npos) return {};
  const size_t path = address.find('/', scheme + 3);
  return path == std::string_view::npos ? std::string_view{} : address.substr(path);
}

std::string RouteUrl(std::string_view route) { return Settings::Current().UrlOf(Address()) + "/" + std::string(route); }

void Exchange(HttpRequest request, std::string_view route, std::function<void(const Reply&)> done) {
  // The route is a view whose text may be gone by the time the answer comes, so the handler keeps
  // its own copy.
  Fetch(request, [route = std::string(route), done = std::move(done)](const HttpResponse& response) {
    done(ReadReply(route, response));
  });
}

// A creative refused is the fault of the ad server's answer, so it is logged as well as answered.
AdError Refuse(const std::string& fault) {
  Log::Warning("An ad was refused: {}", fault);
  return AdError{fault};
}

// Fetches the pictures one after another, and answers once all are decoded or the first is refused.
struct Creatives : std::enable_shared_from_this<Creatives> {
  WireAd ad;
  Reply reply;
  Loaded done;

  void FetchFrom(size_t index) {
    // Going through the pictures in turn keeps the decoded frames in the order of the listed
    // paths.
    if (index == ad.frames.size()) return done(std::move(ad.creative), reply);
    const auto url = CreativeUrl(ad.frames[index]);
    if (!url) return Fail("a creative lies outside the ad server: " + ad.frames[index]);
    // The pending request holds self, which keeps this object alive between fetches. It therefore
    // has to be owned by a shared_ptr, as Load sees to.
    Fetch({.url = *url},
          [self = shared_from_this(), index](const HttpResponse& response) { self->Take(index, response); });
  }

  void Take(size_t index, const HttpResponse& response) {
    const std::string& path = ad.frames[index];
    if (!response.Succeeded()) {
      return Fail(fmt::format("the creative {} could not be fetched: {}", path,
                              response.status ? std::to_string(response.status) : response.failure));
    }
    // Tested before decoding. A picture of exactly 4 << 20 bytes, 4194304, still passes.
    if (response.body.size() > kLargestCreative) return Fail("the creative " + path + " is over 4 MB");
    const std::optional<Sprite> frame = DecodeSprite(response.body);
    if (!frame) return Fail("the creative " + path + " is no picture");
    ad.creative.frames.push_back(*frame);
    FetchFrom(index + 1);
  }

  void Fail(const std::string& fault) {
    // Only the error is added: the body of the load answer stays in the reply for the caller.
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

// Whenever done gets no ad, the reply carries an error, set by ReadReply, by Refuse or by
// Creatives::Fail. Adivery's Prepare dereferences that error without a test, so a new way out has
// to set one too.
void Load(std::string_view route, const nlohmann::json& body, AdKind kind, Loaded done) {
  Post(route, body, [kind, done = std::move(done)](const Reply& reply) {
    if (reply.error) return done(std::nullopt, reply);
    std::string fault;
    // Without an error the body is an object, as ReadReply ensures and value() requires. An answer
    // with no "ad" gives null, which ReadAd refuses.
    std::optional<WireAd> ad = ReadAd(reply.body.value("ad", nlohmann::json()), fault);
    if (!ad) return done(std::nullopt, {reply.body, Refuse("the ad's " + fault + " is missing or unfit")});
    if (ad->creative.kind != kind) {
      return done(std::nullopt, {reply.body, Refuse(fmt::format("the ad is {} where {} was asked for",
                                                                WireName(ad->creative.kind), WireName(kind)))});
    }
    auto creatives = std::make_shared<Creatives>();
    creatives->ad = std::move(*ad);
    creatives->reply = reply;
    creatives->done = done;
    creatives->FetchFrom(0);
  });
}

std::optional<std::string> CreativeUrl(std::string_view path) {
  const std::string folder = std::string(AddressPath()) + "/creatives/";
  if (!path.starts_with(folder)) return std::nullopt;
  const std::string_view name = path.substr(folder.size());
  // Accepts a single file name directly in the folder. With the address path "/ads",
  // "/ads/creatives/a-1.png" passes, while "/ads/creatives/b/a.png" fails on its inner slash and
  // "/ads/creatives/.a" on its leading dot.
  const bool plain = !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
  if (!plain) return std::nullopt;
  return Settings::Current().UrlOf(Address()) + "/creatives/" + std::string(name);
}

}  // namespace dicehaven::ad_server

namespace dicehaven {

void UseAdPlayer(AdPlayer* player) { PerRun<AdPlayer*>() = player; }
AdPlayer* CurrentAdPlayer() { return PerRun<AdPlayer*>(); }

bool AnAdCoversTheGame() {
  const AdPlayer* player = CurrentAdPlayer();
  // With no player handed in, nothing covers the game.
  return player && player->CoversTheGame();
}

}  // namespace dicehaven
