// The provider order from the title data, the diagnostics report and the test shows, which only a developer calls.

#include <stdexcept>

#include "ads/wrapper/new_advertisement_mono.h"
#include "app/settings.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/clock.h"

namespace dicehaven {
namespace {

// Game time, not wall-clock time: the wait adds up Clock::Delta() frame by frame and is compared
// with this.
constexpr float kTestWaitSeconds = 6;

const char* Held(bool held) { return BoolText(held); }

}  // namespace

// An empty text returns before the parser, so it keeps the present order instead of resetting it.
// The member is assigned only after ParsePriority has returned, so a throw on bad text reaches the
// log with the old order untouched.
void NewAdvertisementMono::ApplyRemotePriority(std::string_view csv) {
  if (csv.empty()) return;
  try {
    rewardedPriority = ParsePriority(csv);
    Log::Info("New rewarded priority applied remotely: {}", ProviderNames(rewardedPriority));
  } catch (const std::exception& error) {
    Log::Info("Failed to apply remote priority: {}", error.what());
  }
}

// An empty list is turned away although CompleteOrder({}) is a valid call, the one that gives the
// member its first value. Passing no providers therefore keeps the present order and does not
// bring the default back.
void NewAdvertisementMono::ApplyRemotePriority(const std::vector<AdProviderType>& new_order) {
  if (new_order.empty()) return;
  rewardedPriority = CompleteOrder(new_order);
  Log::Info("New rewarded priority applied via list: {}", ProviderNames(rewardedPriority));
}

// An exception counts as "not loaded". The polling loops here and in TryShowAdiveryInterstitial
// then simply go on to their time limit, and DiagnosticsReport still gets to its last line.
bool NewAdvertisementMono::SafeAdiveryIsLoaded(const std::string& placement) {
  try {
    return adivery::IsLoaded(placement);
  } catch (const std::exception&) {
    return false;
  }
}

// Changes no state of its own: it reads the cache slots and flags as they stand, so a report taken
// during a caching pass can show some slots filled and others still empty.
void NewAdvertisementMono::DiagnosticsReport() const {
  const Settings::Ads& ids = Settings::Current().ads;
  Log::Info("--- Ad Diagnostics ---");
  Log::Info("initialized: {}", Held(initialized));
  Log::Info("cachedAdmobVideo: {}", Held(cachedAdmobVideo != nullptr));
  Log::Info("cachedAdmobRewardedInterstitial: {}", Held(cachedAdmobRewardedInterstitial != nullptr));
  Log::Info("tapsellVideo: {}", Held(tapsellVideo.has_value()));
  // The two values have different sources and may disagree. The flag is what this class remembers
  // of its own preparation, while isLoaded asks the Adivery library at the moment of the report.
  Log::Info("adiveryRewardedPrepared: {} isLoaded: {}", Held(adiveryRewardedPrepared),
            Held(SafeAdiveryIsLoaded(ids.adivery_rewarded_placement)));
  Log::Info("cachedAdmobInterstitial: {}", Held(cachedAdmobInterstitial != nullptr));
  Log::Info("cachedAdmobAppOpen: {}", Held(cachedAdmobAppOpen != nullptr));
  Log::Info("cachedTapsellInterstitial: {}", Held(cachedTapsellInterstitial.has_value()));
  Log::Info("adiveryInterstitialPrepared: {} isLoaded: {}", Held(adiveryInterstitialPrepared),
            Held(SafeAdiveryIsLoaded(ids.adivery_interstitial_placement)));
  Log::Info("Rewarded priority: {}", ProviderNames(rewardedPriority));
  Log::Info("-----------------------");
}

void NewAdvertisementMono::ShowTestAdmobRewarded() { ShowTestAdmob(admob::AdFormat::Rewarded, "Rewarded"); }
void NewAdvertisementMono::ShowTestAdmobInterstitial() { ShowTestAdmob(admob::AdFormat::Interstitial, "Interstitial"); }
void NewAdvertisementMono::ShowTestAdmobAppOpen() { ShowTestAdmob(admob::AdFormat::AppOpen, "AppOpen"); }

// Loads one ad and shows it as soon as the answer comes. It reads and fills no cache slot, so a
// test leaves the ads kept for players alone.
void NewAdvertisementMono::ShowTestAdmob(admob::AdFormat format, const std::string& name) {
  admob::Load(
      format, AdmobUnitId(format),
      WhileAlive([this, format, name](std::shared_ptr<admob::FullScreenAd> ad, const std::optional<AdError>& error) {
        // Either sign of failure ends the test. The error may be absent when the ad is null, hence
        // the check before its message is read.
        if (!ad || error) {
          Log::Info("Failed to load AdMob {} Test Ad: {}", name, error ? error->message : "");
          return;
        }
        Log::Info("AdMob {} Test Ad Loaded", name);
        // Has to be set before HoldWhileShown, which wraps the handler it finds. Assigned
        // afterwards, it would replace the wrapper, and a closed ad would stay in the list of held
        // ads.
        if (format != admob::AdFormat::Rewarded) {
          ad->on_closed = [name] { Log::Info("AdMob {} Test Ad Closed", name); };
        }
        HoldWhileShown(ad);
        // Only the rewarded format passes a callback to Show. It just logs, so a test pays the
        // player nothing.
        if (format == admob::AdFormat::Rewarded) {
          ad->Show([name] { Log::Info("AdMob {} Test Ad Reward callback triggered", name); });
        } else {
          ad->Show();
        }
      }));
}

void NewAdvertisementMono::ShowTestTapsellRewarded() { ShowTestTapsell(true); }
void NewAdvertisementMono::ShowTestTapsellInterstitial() { ShowTestTapsell(false); }

// Static, with handlers that capture copies of the name and flag and never the object. They can
// therefore run after this call has returned, and need no WhileAlive guard.
void NewAdvertisementMono::ShowTestTapsell(bool rewarded) {
  const Settings::Ads& ids = Settings::Current().ads;
  const std::string name = rewarded ? "Rewarded" : "Interstitial";
  const auto ready = [rewarded, name](const tapsell_plus::AdModel& model) {
    Log::Info("Tapsell {} Test Ad Ready", name);
    tapsell_plus::ShowHandlers handlers{
        .opened = [name](const tapsell_plus::AdModel&) { Log::Info("Tapsell {} OnOpened", name); },
        .closed = [name](const tapsell_plus::AdModel&) { Log::Info("Tapsell {} OnClosed", name); },
        .show_failed = [name](const AdError&) { Log::Info("Tapsell {} OnError", name); },
    };
    // The reward handler is added only for the rewarded format; the other three handlers are
    // common to both. The response id from the model ties the show to the ad that was just
    // requested.
    if (rewarded) {
      handlers.rewarded = [](const tapsell_plus::AdModel&) { Log::Info("Tapsell Rewarded OnRewarded"); };
      tapsell_plus::ShowRewardedVideo(model.response_id, std::move(handlers));
    } else {
      tapsell_plus::ShowInterstitial(model.response_id, std::move(handlers));
    }
  };
  const auto failed = [name](const AdError& error) {
    Log::Info("Failed to load Tapsell {} Test Ad: {}", name, error.message);
  };
  if (rewarded) {
    tapsell_plus::RequestRewardedVideo(ids.tapsell_rewarded_zone, ready, failed);
  } else {
    tapsell_plus::RequestInterstitial(ids.tapsell_interstitial_zone, ready, failed);
  }
}

void NewAdvertisementMono::ShowTestAdiveryRewarded() { StartRoutine(ShowTestAdiveryRewardedEnumerator()); }
void NewAdvertisementMono::ShowTestAdiveryInterstitial() { StartRoutine(ShowTestAdiveryInterstitialEnumerator()); }

// Not a coroutine itself: it picks the placement and hands back the routine that ShowTestAdivery
// makes, which the caller has to start.
Routine NewAdvertisementMono::ShowTestAdiveryRewardedEnumerator() {
  return ShowTestAdivery("Rewarded", Settings::Current().ads.adivery_rewarded_placement, true);
}

Routine NewAdvertisementMono::ShowTestAdiveryInterstitialEnumerator() {
  return ShowTestAdivery("Interstitial", Settings::Current().ads.adivery_interstitial_placement, false);
}

// The strings are taken by value because a coroutine keeps its parameters in its frame. References
// could point at strings that are gone by the time it resumes after a co_await.
Routine NewAdvertisementMono::ShowTestAdivery(std::string kind, std::string placement, bool rewarded) {
  // A failed preparation is only logged and the polling starts all the same, since Start has
  // already prepared this placement once and that ad may be loaded.
  try {
    rewarded ? adivery::PrepareRewardedAd(placement) : adivery::PrepareInterstitialAd(placement);
  } catch (const std::exception& error) {
    Log::Info("Adivery prepare {} exception: {}", kind, error.what());
  }
  Log::Info("Requesting Adivery {} Test Ad...", kind);
  for (float waited = 0;;) {
    // Asked before any time is counted, so an ad that is already loaded is shown on the first pass
    // without waiting a frame.
    if (SafeAdiveryIsLoaded(placement)) {
      Log::Info("Adivery {} Test Ad Loaded", kind);
      adivery::Show(placement);
      co_return;
    }
    // With frames of 0.5 s the twelfth pass brings the sum to 6 and leaves the loop before another
    // frame is awaited.
    waited += Clock::Delta();
    if (waited >= kTestWaitSeconds) break;
    co_await NextFrame();
  }
  Log::Info("Adivery {} Test Ad not loaded in time", kind);
}

}  // namespace dicehaven
