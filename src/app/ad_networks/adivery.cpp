// Adivery's client: it keeps the ready ad of each placement itself, and its show reports nothing.

#include <map>
#include <stdexcept>

#include "app/ad_networks/ad_networks.h"
#include "app/ad_networks/ad_server.h"
#include "base/log.h"
#include "base/per_run.h"

namespace dicehaven::adivery {
namespace {

struct Client {
  // Never logged.
  std::string app_id;
  // Keyed by placement, with at most one ad each: a later fill replaces the one still waiting.
  std::map<std::string, AdCreative> ready;
};

Client& Us() { return PerRun<Client>(); }

void MustBeConfigured() {
  if (Us().app_id.empty()) throw std::runtime_error("Adivery is not configured");
}

// A missing configuration or placement throws at once, while a failed load is only logged, since
// its answer comes after this has returned.
void Prepare(AdKind kind, const std::string& placement_id) {
  MustBeConfigured();
  if (placement_id.empty()) throw std::runtime_error("Adivery has no placement to prepare");
  const nlohmann::json body{{"app", Us().app_id}, {"placement", placement_id}, {"format", WireName(kind)}};
  ad_server::Load("adivery/prepare", body, kind,
                  [placement_id](std::optional<AdCreative> creative, const ad_server::Reply& reply) {
                    if (!creative) return Log::Info("Adivery has no ad for {}: {}", placement_id, reply.error->message);
                    Us().ready[placement_id] = std::move(*creative);
                  });
}

}  // namespace

void Configure(const std::string& app_id) {
  if (app_id.empty()) throw std::runtime_error("Adivery needs an application id");
  // Kept before the server has answered, so a prepare may follow at once. A refused configuration
  // is logged and leaves the id in place.
  Us().app_id = app_id;
  ad_server::Post("adivery/configure", {{"app", app_id}}, [](const ad_server::Reply& reply) {
    if (reply.error) Log::Warning("Adivery's configuration was refused: {}", reply.error->message);
  });
}

void PrepareRewardedAd(const std::string& placement_id) { Prepare(AdKind::Rewarded, placement_id); }
void PrepareInterstitialAd(const std::string& placement_id) { Prepare(AdKind::Interstitial, placement_id); }

// Throws before Configure, unlike Show, which then finds no ad and just logs that.
bool IsLoaded(const std::string& placement_id) {
  MustBeConfigured();
  return Us().ready.contains(placement_id);
}

void Show(const std::string& placement_id) {
  const auto found = Us().ready.find(placement_id);
  if (found == Us().ready.end()) return Log::Info("Adivery has no ad ready to show for {}", placement_id);
  // The ad leaves the map before the server is asked, so a second Show finds nothing, and a
  // refused show uses the ad up too. The handler holds it by shared pointer because a
  // std::function must be copyable, and copying the ad itself would copy its list of frames.
  auto creative = std::make_shared<AdCreative>(std::move(found->second));
  Us().ready.erase(found);
  ad_server::Post("adivery/show", {{"ad", creative->id}}, [creative](const ad_server::Reply& reply) {
    if (reply.error) return Log::Info("Adivery could not show its ad: {}", reply.error->message);
    // Looked up when the answer comes, not when Show was called, as the player may have changed in
    // between. Both handlers stay empty because this client reports neither the end of a clip nor
    // its closing.
    AdPlayer* player = CurrentAdPlayer();
    if (!player || !player->PlayFullScreen(*creative, {}, {})) Log::Info("Nothing could show Adivery's ad");
  });
}

}  // namespace dicehaven::adivery
