/*
 * Brings up the three networks and runs AdMob's consent as a chain of callbacks: update the
 * information, load the form, show it if required, initialise. InitCompleteAction ends the chain,
 * and only there does `initialized` turn true and the first caching begin. Until then OnAnyShowAd
 * answers a request by starting the chain again. The helpers further down serve ads shown from
 * elsewhere in the class: revenue reporting, the delayed action and the hold on an ad while it is
 * on screen.
 */
#include "ads/wrapper/new_advertisement_mono.h"

#include "app/settings.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "engine/device.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

// What the wrapper asks for before its first run of the consent flow: the start-up's order, which names no provider.
constexpr char kStartingPriority[] = "AdMob,Adivery,Tapsell";
constexpr int kPausedFrameRate = 10;
constexpr float kActionDelaySeconds = 0.5f;
// AdMob gives an ad's value in millionths of the currency unit: 2,500 micros are reported as
// 0.0025.
constexpr double kMicrosPerUnit = 1'000'000;

const Settings::Ads& Ids() { return Settings::Current().ads; }

}  // namespace

void NewAdvertisementMono::Start() {
  tapsell_plus::Initialize(
      Ids().tapsell_key,
      WhileAlive([](const std::string& network) { Log::Info("Tapsell initialized successfully: {}", network); }),
      WhileAlive([](const AdError& error) { Log::Info("Tapsell initialization error: {}", error.message); }));
  // One try covers all three calls, so a throw from Configure skips both preparations. Start still
  // goes on to listen for requests and ask for consent, and the other networks work without
  // Adivery.
  try {
    Log::Info("Configuring Adivery...");
    adivery::Configure(Ids().adivery_app_id);
    Log::Info("Adivery configured");
    adivery::PrepareRewardedAd(Ids().adivery_rewarded_placement);
    adivery::PrepareInterstitialAd(Ids().adivery_interstitial_placement);
  } catch (const std::exception& error) {
    Log::Info("Adivery configure exception: {}", error.what());
  }
  Core().Listen(*this);
  RequestConsent();
  ApplyRemotePriority(kStartingPriority);
}

// Can run more than once, because OnAnyShowAd calls it for each request that comes before the
// initialisation is complete.
void NewAdvertisementMono::RequestConsent() {
  Log::Info("RequestConsent 1");
  admob::SetRequestConfiguration(
      {.tag_for_child_directed_treatment = false, .max_ad_content_rating = admob::MaxAdContentRating::MA});
  UpdateConsentInformationAndLoadForm();
}

void NewAdvertisementMono::UpdateConsentInformationAndLoadForm() {
  Log::Info("RequestConsent 2");
  admob::consent::Update({.tag_for_under_age_of_consent = false, .debug_geography = false},
                         WhileAlive([this](const std::optional<AdError>& error) {
                           Log::Info("RequestConsent 3");
                           // A failed update skips the form and goes straight to the
                           // initialisation, so a consent error does not leave the game without
                           // ads.
                           if (error) {
                             Log::Info("Failed to update consent info: {}", error->message);
                             Log::Info("RequestConsent 7");
                             AdmobInitlize();
                             return;
                           }
                           Log::Info("RequestConsent 4");
                           // Runs only when a form has loaded. On a failed load LoadConsentForm
                           // calls AdmobInitlize itself and drops this callback, so the two never
                           // both continue the chain.
                           LoadConsentForm(WhileAlive([this] {
                             if (admob::consent::Status() == admob::ConsentStatus::Required) {
                               Log::Info("RequestConsent 5");
                               ShowConsentForm({});
                             } else {
                               Log::Info("RequestConsent 6");
                               AdmobInitlize();
                             }
                           }));
                         }));
}

void NewAdvertisementMono::LoadConsentForm(std::function<void()> on_form_loaded) {
  Log::Info("RequestConsent 13");
  admob::consent::LoadForm(WhileAlive(
      [this, on_form_loaded](std::shared_ptr<admob::consent::ConsentForm> form, const std::optional<AdError>& error) {
        if (form) {
          // Stored before the callback runs, because the callback may call ShowConsentForm, which
          // reads this member.
          _consentForm = std::move(form);
          if (on_form_loaded) on_form_loaded();
          Log::Info("RequestConsent 14");
          return;
        }
        Log::Info("Failed to load consent form: {}", error ? error->message : "");
        AdmobInitlize();
        Log::Info("RequestConsent 15");
      }));
}

void NewAdvertisementMono::ShowConsentForm(std::function<void()> on_form_showed) {
  Log::Info("RequestConsent 10");
  if (!_consentForm) {
    // Only a loaded form is shown; without one the flow still ends in the initialisation.
    Log::Info("RequestConsent 12");
    AdmobInitlize();
    return;
  }
  _consentForm->Show(WhileAlive([this, on_form_showed](const std::optional<AdError>& error) {
    if (error) {
      Log::Info("RequestConsent 12");
      AdmobInitlize();
      return;
    }
    Log::Info("RequestConsent 11");
    // The form just shown is replaced by a freshly loaded one. The empty callback means that
    // nothing is shown when it arrives, and the initialisation below does not wait for it.
    LoadConsentForm({});
    AdmobInitlize();
    if (on_form_showed) on_form_showed();
  }));
}

void NewAdvertisementMono::AdmobInitlize() {
  Log::Info("RequestConsent 8");
  admob::Initialize(WhileAlive([this] { InitCompleteAction(); }));
}

// May run again if the consent chain was started twice. The repeat is harmless to a caching pass
// in progress, as a second pass of the same kind does not start.
void NewAdvertisementMono::InitCompleteAction() {
  Log::Info("RequestConsent 9");
  initialized = true;
  // Set before the first loads, since the ad handlers change members of this object without a
  // lock.
  admob::SetRaiseAdEventsOnMainThread(true);
  CacheVideo();
  CacheInterstitials();
}

// The room connection would only go stale while the device sleeps, and a sleeping game needs few frames.
void NewAdvertisementMono::OnApplicationPause(bool paused) {
  // Resuming restores the frame rate and nothing else; the room connection closed by the pause is
  // not reopened here.
  if (!paused) {
    Device::SetTargetFrameRate(targetFrameRateBeforePause);
    return;
  }
  DizozezaMirror::Disconnect();
  // Read before the rate is lowered: a game at 60 saves 60, sleeps at 10 and returns to 60. The
  // other way round it would save 10 and stay slow.
  targetFrameRateBeforePause = Device::TargetFrameRate();
  Device::SetTargetFrameRate(kPausedFrameRate);
}

void NewAdvertisementMono::DoActionWithDelay(Callback act) { After(kActionDelaySeconds, std::move(act)); }

void NewAdvertisementMono::RegisterRevenueEvent(admob::FullScreenAd& ad, std::string ad_format) {
  // Captures only the format name, so the handler does not depend on this object.
  ad.on_paid = [ad_format = std::move(ad_format)](const AdValue& value) {
    Core().CreateEntity().AddSendNewAnalyticMultipleParamEvent(
        NewAnalyticEventType::RevenueAd, std::vector<AnalyticsParameter>{
                                             {"value", static_cast<double>(value.micros) / kMicrosPerUnit},
                                             {"currency", value.currency},
                                             {"ad_platform", "AdMob"},
                                             {"ad_format", ad_format},
                                             {"precision", std::string(EnumName(value.precision))},
                                         });
  };
}

// Call it after the ad's own handlers are set and before Show. It moves those handlers into
// wrappers, so one assigned later would discard the wrapper and the release with it.
void NewAdvertisementMono::HoldWhileShown(const std::shared_ptr<admob::FullScreenAd>& ad) {
  shown_outside_the_cache_.push_back(ad);
  // Let go after the handler has returned: it is a part of the ad.
  const auto let_go = [this, shown = ad.get()] {
    After(0, [this, shown] {
      // The raw pointer serves only for comparison. A shared pointer captured in the ad's own
      // handlers would make the ad own itself and keep it alive after this erase.
      std::erase_if(shown_outside_the_cache_, [shown](const auto& held) { return held.get() == shown; });
    });
  };
  // The earlier handler runs first, while the ad is still held. For a race winner that means
  // DoActionWithDelay is called, then the release is queued.
  ad->on_closed = [on_closed = std::move(ad->on_closed), let_go] {
    if (on_closed) on_closed();
    let_go();
  };
  ad->on_show_failed = [on_show_failed = std::move(ad->on_show_failed), let_go](const AdError& error) {
    if (on_show_failed) on_show_failed(error);
    let_go();
  };
}

void NewAdvertisementMono::VideoIsReady() { Core().isVideoAdReadyToShow(true); }

// Other keys are ignored. A missing key or an empty value keeps the present order.
void NewAdvertisementMono::OnAnyPlayfabTitleData(CoreEntity&, const std::map<std::string, std::string>& value) {
  if (const auto priority = value.find("NewAdPriority2025"); priority != value.end()) {
    ApplyRemotePriority(priority->second);
  }
}

REGISTER_VIEW(NewAdvertisementMono);

}  // namespace dicehaven
