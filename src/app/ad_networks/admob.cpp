// AdMob's client: its consent service, its four full-screen formats and its banner, over the ad server.

#include <utility>
#include <vector>

#include "app/ad_networks/ad_networks.h"
#include "app/ad_networks/ad_server.h"
#include "app/settings.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/net/http.h"
#include "engine/prefs.h"

namespace dicehaven::admob {

struct FullScreenAdState {
  AdCreative creative;
  AdFormat format;
  bool shown = false;
  // Cleared when the ad object goes, so that a show that outlives it calls nothing.
  FullScreenAd* owner = nullptr;
};

namespace {

// The player's answer to the consent form, kept in the profile: "Agreed" or "Declined".
constexpr char kConsentKey[] = "AdmobConsentAnswer";

struct Client {
  RequestConfiguration configuration;
  bool events_on_main_thread = false;
  // What the last update of the consent information said, once one has answered.
  std::optional<bool> consent_required;
  // Those who wait for the form on the screen to be dismissed; empty while none is.
  std::vector<std::function<void(std::optional<AdError>)>> waiting_for_dismissal;
};

Client& Us() { return PerRun<Client>(); }
const std::string& AppId() { return Settings::Current().ads.admob_app_id; }

AdKind KindOf(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return AdKind::Rewarded;
    case AdFormat::RewardedInterstitial: return AdKind::RewardedInterstitial;
    case AdFormat::Interstitial: return AdKind::Interstitial;
    case AdFormat::AppOpen: return AdKind::AppOpen;
  }
  return AdKind::Interstitial;
}

void Dismiss(bool agreed) {
  Prefs::SetString(kConsentKey, agreed ? "Agreed" : "Declined");
  for (auto& dismissed : std::exchange(Us().waiting_for_dismissal, {})) {
    ad_server::Answer(dismissed, std::optional<AdError>());
  }
}

// Once the server has counted the show: on the screen, and then paid for, or failed.
void Present(FullScreenAd& ad, const std::shared_ptr<FullScreenAdState>& state, const std::function<void()>& earned,
             const ad_server::Reply& reply) {
  if (reply.error) return ad_server::Call(ad.on_show_failed, *reply.error);
  const auto ended = [state, earned] {
    if (state->owner && earned && PaysReward(state->creative.kind)) ad_server::Answer(earned);
  };
  const auto closed = [state] {
    if (state->owner) ad_server::Answer(state->owner->on_closed);
  };
  AdPlayer* player = CurrentAdPlayer();
  if (!player || !player->PlayFullScreen(state->creative, ended, closed)) {
    return ad_server::Call(ad.on_show_failed, AdError{"Nothing can show the ad now"});
  }
  const std::optional<AdValue> value = ad_server::ReadValue(reply.body.value("value", nlohmann::json()));
  if (!value) return Log::Warning("The ad server's show answer carries no value");
  ad_server::Call(ad.on_paid, *value);
}

}  // namespace

void SetRequestConfiguration(const RequestConfiguration& configuration) { Us().configuration = configuration; }

void Initialize(std::function<void()> done) {
  // A refusal or a silent server still completes, or the game would wait for ads for ever.
  ad_server::Post("admob/initialize", {{"app", AppId()}}, [done = std::move(done)](const ad_server::Reply& reply) {
    if (reply.error) Log::Warning("AdMob initialised without the ad server: {}", reply.error->message);
    ad_server::Call(done);
  });
}

// Every answer of these clients comes on the main thread anyway; the switch is kept so that it reads as it was set.
void SetRaiseAdEventsOnMainThread(bool on) { Us().events_on_main_thread = on; }

namespace consent {

void Update(const RequestParameters&, std::function<void(std::optional<AdError>)> done) {
  ad_server::Get("admob/consent?app=" + UrlEncode(AppId()), [done = std::move(done)](const ad_server::Reply& reply) {
    const auto required = reply.body.find("required");
    if (!reply.error && (required == reply.body.end() || !required->is_boolean())) {
      Log::Warning("The ad server's consent answer has no \"required\"");
      return ad_server::Call(done, std::optional<AdError>(AdError{"The consent answer is unreadable"}));
    }
    if (!reply.error) Us().consent_required = required->get<bool>();
    ad_server::Call(done, reply.error);
  });
}

ConsentStatus Status() {
  if (Prefs::HasKey(kConsentKey)) return ConsentStatus::Obtained;
  if (!Us().consent_required) return ConsentStatus::Unknown;
  return *Us().consent_required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void ConsentForm::Show(std::function<void(std::optional<AdError>)> dismissed) {
  AdPlayer* player = CurrentAdPlayer();
  if (!player) return ad_server::Answer(dismissed, std::optional<AdError>(AdError{"Nothing can show a consent form"}));
  Us().waiting_for_dismissal.push_back(std::move(dismissed));
  if (Us().waiting_for_dismissal.size() == 1) player->AskConsent(&Dismiss);
}

void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<AdError>)> done) {
  if (!Us().consent_required) {
    return ad_server::Answer(done, std::shared_ptr<ConsentForm>(),
                             std::optional<AdError>(AdError{"The consent information has not been updated"}));
  }
  ad_server::Answer(done, std::make_shared<ConsentForm>(), std::optional<AdError>());
}

}  // namespace consent

FullScreenAd::FullScreenAd(std::shared_ptr<FullScreenAdState> state) : state_(std::move(state)) {
  state_->owner = this;
}

FullScreenAd::~FullScreenAd() { state_->owner = nullptr; }

AdFormat FullScreenAd::Format() const { return state_->format; }

void FullScreenAd::Show(std::function<void()> earned) {
  const auto fail = [this](const std::string& why) { ad_server::Answer(on_show_failed, AdError{why}); };
  if (state_->shown) return fail("The ad has been shown already");
  state_->shown = true;
  ad_server::Post("admob/show", {{"ad", state_->creative.id}}, [state = state_, earned](const ad_server::Reply& reply) {
    if (FullScreenAd* ad = state->owner) Present(*ad, state, earned, reply);
  });
}

void Load(AdFormat format, const std::string& unit_id,
          std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)> done) {
  const AdKind kind = KindOf(format);
  ad_server::Load("admob/load", {{"app", AppId()}, {"unit", unit_id}, {"format", WireName(kind)}}, kind,
                  [format, done = std::move(done)](std::optional<AdCreative> creative, const ad_server::Reply& reply) {
                    if (!creative) return done(nullptr, reply.error);
                    auto state = std::make_shared<FullScreenAdState>();
                    state->creative = std::move(*creative);
                    state->format = format;
                    done(std::make_shared<FullScreenAd>(std::move(state)), std::nullopt);
                  });
}

BannerView::BannerView(std::string unit_id, BannerPosition position)
    : unit_id_(std::move(unit_id)), position_(position) {}

BannerView::~BannerView() {
  if (AdPlayer* player = CurrentAdPlayer(); player && !shown_ad_.empty()) player->HideBanner(shown_ad_);
}

void BannerView::Load() {
  const nlohmann::json body{{"app", AppId()}, {"unit", unit_id_}, {"format", WireName(AdKind::Banner)}};
  ad_server::Load("admob/load", body, AdKind::Banner,
                  lifetime_.Bind([this](std::optional<AdCreative> creative, const ad_server::Reply& reply) {
                    AdPlayer* player = CurrentAdPlayer();
                    if (!creative || !player) {
                      return ad_server::Call(on_load_failed,
                                             creative ? AdError{"Nothing can show a banner"} : *reply.error);
                    }
                    player->ShowBanner(*creative, position_);
                    shown_ad_ = creative->id;
                    // Counted as shown by the ad server; a banner earns nothing the game hears of.
                    ad_server::Post("admob/show", {{"ad", shown_ad_}}, [](const ad_server::Reply& shown) {
                      if (shown.error) Log::Warning("The banner's show was not counted: {}", shown.error->message);
                    });
                    ad_server::Call(on_loaded);
                  }));
}

}  // namespace dicehaven::admob
