// Tapsell Plus's client: a request answers with a response id, by which the ad is shown once.

#include <map>
#include <utility>

#include "app/ad_networks/ad_networks.h"
#include "app/ad_networks/ad_server.h"
#include "base/per_run.h"

namespace dicehaven::tapsell_plus {
namespace {

// Kept after the show with its flag set, so that a second show of the same id is told apart from
// an id that was never given.
struct Response {
  AdModel model;
  AdCreative creative;
  bool shown = false;
};

struct Client {
  // The key of the last initialisation, which every request carries. Never logged.
  std::string key;
  // By response id. Nothing here erases an entry, and the show's answer relies on that when it
  // looks its entry up again with at().
  std::map<std::string, Response> responses;
};

Client& Us() { return PerRun<Client>(); }

void Request(AdKind kind, const std::string& zone_id, std::function<void(const AdModel&)> response,
             std::function<void(const AdError&)> failed) {
  // The key is put into the body when the request is made, so a later initialisation does not
  // change a request already under way.
  if (Us().key.empty()) return ad_server::Answer(failed, AdError{"Tapsell Plus is not initialised"});
  const nlohmann::json body{{"key", Us().key}, {"zone", zone_id}, {"format", WireName(kind)}};
  ad_server::Load("tapsell/request", body, kind,
                  [=](std::optional<AdCreative> creative, const ad_server::Reply& reply) {
                    const auto id = reply.body.find("response_id");
                    // The id is checked only when an ad came; a failed load goes on to the next
                    // check and reports the server's own error instead of a missing id.
                    if (creative && (id == reply.body.end() || !id->is_string() || id->get<std::string>().empty())) {
                      return ad_server::Call(failed, AdError{"The answer has no response id"});
                    }
                    if (!creative) return ad_server::Call(failed, *reply.error);
                    const AdModel model{zone_id, id->get<std::string>()};
                    // Stored before the caller hears of it, so that its handler may show the ad at
                    // once. An id that comes again replaces the entry and can be shown anew.
                    Us().responses[model.response_id] = {model, std::move(*creative)};
                    ad_server::Call(response, model);
                  });
}

void Show(AdKind kind, const std::string& response_id, ShowHandlers handlers) {
  const auto fail = [&](const char* why) { ad_server::Answer(handlers.show_failed, AdError{why}); };
  const auto found = Us().responses.find(response_id);
  if (found == Us().responses.end()) return fail("No ad has this response id");
  if (found->second.shown) return fail("The ad has been shown already");
  // Checked before the ad is marked, so a rewarded ad handed to ShowInterstitial fails here and
  // can still be shown by ShowRewardedVideo.
  if (found->second.creative.kind != kind) return fail("The ad is of another format");
  // Marked before the server answers, so that a second call in the meantime fails. The mark stays
  // when the server or the player then refuses, and another show takes a new request.
  found->second.shown = true;
  ad_server::Post("tapsell/show", {{"response_id", response_id}}, [=](const ad_server::Reply& reply) {
    if (reply.error) return ad_server::Call(handlers.show_failed, *reply.error);
    const Response& shown = Us().responses.at(response_id);
    std::function<void()> ended;
    // For a kind that pays nothing the player gets an empty function. Both callbacks hold their
    // own copies of the handlers and the model, as they run after this answer has returned.
    if (PaysReward(kind)) ended = [handlers, model = shown.model] { ad_server::Answer(handlers.rewarded, model); };
    const auto closed = [handlers, model = shown.model] { ad_server::Answer(handlers.closed, model); };
    AdPlayer* player = CurrentAdPlayer();
    if (!player || !player->PlayFullScreen(shown.creative, ended, closed)) {
      ad_server::Call(handlers.show_failed, AdError{"Nothing can show the ad now"});
      return;
    }
    ad_server::Call(handlers.opened, shown.model);
  });
}

}  // namespace

void Initialize(const std::string& app_key, std::function<void(std::string network)> succeeded,
                std::function<void(const AdError&)> failed) {
  // Set without waiting for the answer and kept if that is an error, so requests pass their key
  // check from here on; an empty key makes them fail.
  Us().key = app_key;
  ad_server::Post("tapsell/initialize", {{"key", app_key}}, [=](const ad_server::Reply& reply) {
    if (reply.error) return ad_server::Call(failed, *reply.error);
    const auto network = reply.body.find("network");
    // A missing or non-text name still counts as success and is reported under the fallback name.
    const bool named = network != reply.body.end() && network->is_string();
    ad_server::Call(succeeded, named ? network->get<std::string>() : std::string("Tapsell Plus"));
  });
}

void RequestRewardedVideo(const std::string& zone_id, std::function<void(const AdModel&)> response,
                          std::function<void(const AdError&)> failed) {
  Request(AdKind::Rewarded, zone_id, std::move(response), std::move(failed));
}

void RequestInterstitial(const std::string& zone_id, std::function<void(const AdModel&)> response,
                         std::function<void(const AdError&)> failed) {
  Request(AdKind::Interstitial, zone_id, std::move(response), std::move(failed));
}

void ShowRewardedVideo(const std::string& response_id, ShowHandlers handlers) {
  Show(AdKind::Rewarded, response_id, std::move(handlers));
}

void ShowInterstitial(const std::string& response_id, ShowHandlers handlers) {
  Show(AdKind::Interstitial, response_id, std::move(handlers));
}

}  // namespace dicehaven::tapsell_plus
