/*
 * Requests and shows Tapsell Plus ads through one template that serves both the interstitial and
 * the rewarded format, told apart by kind_. A load stores a response id, Show hands that id to the
 * library, and a close or a payout sends the next request. The manager's Start initialises the
 * library and picks up the two wrappers from their instance pointers, so its Show methods do
 * nothing for a wrapper that was absent then.
 */
#include "ads/wrapper/tapsell_plus_manager.h"

#include "ads/advertisement_service.h"
#include "base/log.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

// The running count of watched clips is stored under this key, so another name would leave the
// stored count behind.
constexpr char kVideoWatchedKey[] = "VideoWatched";
// From the hundredth clip on, every payout asks for the achievement of a keen watcher.
constexpr int kWatchedForAchievement = 99;
constexpr int kWatcherAchievement = 58;

// Each wrapper keeps a reference to its kind, so these objects have to outlive the wrappers. The
// last member points to a settings field, which the wrapper's Start reads from the current
// settings.
const TapsellPlusOlderKind kInterstitial = {"Interstitial", false, &Settings::Ads::tapsell_older_interstitial_zone};
const TapsellPlusOlderKind kRewarded = {"vid", true, &Settings::Ads::tapsell_older_rewarded_zone};

}  // namespace

template <class Self>
void DorrikTapsellPlusAd<Self>::RequestBanner() {
  if (!kind_.rewarded) Log::Info("Tapsell Interstitial trying to request");
  // The count is of failures since the last load. With maxTries at 10, the tenth failure still
  // sends a request, while the eleventh brings the count to 11 and ends here.
  if (_currentTries > maxTries) return;
  const auto loaded = this->WhileAlive([this](const tapsell_plus::AdModel& model) {
    _currentTries = 0;
    Log::Info("Tapsell {} successfully loaded", kind_.name);
    _responseId = model.response_id;
    _ready = true;
  });
  const auto failed = this->WhileAlive([this](const AdError& error) {
    ++_currentTries;
    Log::Info("Tapsell {} failed: {}", kind_.name, error.message);
    _ready = false;
    // The count has already risen, which is what brings the retries to an end. The library never
    // calls a handler inline, so the retries do not nest on the stack.
    RequestBanner();
  });
  if (kind_.rewarded) {
    tapsell_plus::RequestRewardedVideo(Zone_Id, loaded, failed);
  } else {
    tapsell_plus::RequestInterstitial(Zone_Id, loaded, failed);
  }
}

template <class Self>
void DorrikTapsellPlusAd<Self>::Show() {
  // The closed and rewarded handlers use this object and so go through WhileAlive; opened and
  // show_failed only log.
  tapsell_plus::ShowHandlers handlers{
      .opened = [](const tapsell_plus::AdModel& model) { Log::Info("onOpenAd {}", model.zone_id); },
      .closed = this->WhileAlive([this](const tapsell_plus::AdModel& model) {
        Log::Info("onCloseAd {}", model.zone_id);
        RequestBanner();
        // Closing an interstitial while isWatchingQuitApp holds quits the game; closing a rewarded
        // ad does not.
        if (!kind_.rewarded && Core().isWatchingQuitApp()) Device::Quit();
      }),
      .show_failed = [](const AdError& error) { Log::Info("onError {}", error.message); },
  };
  if (kind_.rewarded) {
    handlers.rewarded = this->WhileAlive([this](const tapsell_plus::AdModel& model) { OnRewarded(model); });
    tapsell_plus::ShowRewardedVideo(_responseId, std::move(handlers));
  } else {
    tapsell_plus::ShowInterstitial(_responseId, std::move(handlers));
  }
}

// Pays out first, then counts. With no AdvertisementService the reward and the counter reset are
// skipped, but the clip still counts towards the achievement and the next ad is still requested.
template <class Self>
void DorrikTapsellPlusAd<Self>::OnRewarded(const tapsell_plus::AdModel& model) {
  Log::Info("onReward {}", model.zone_id);
  AdvertisementService* facade = AdvertisementService::instance;
  if (facade && facade->RewardAction) facade->RewardAction();
  const int watched = Prefs::GetInt(kVideoWatchedKey) + 1;
  Prefs::SetInt(kVideoWatchedKey, watched);
  if (watched > kWatchedForAchievement) Core().CreateEntity().AddRequestAchievment(kWatcherAchievement);
  if (facade) facade->TapsellVideoAdRequestCounter = 0;
  RequestBanner();
}

DorrikTapsellPlusInterstitial::DorrikTapsellPlusInterstitial() : DorrikTapsellPlusAd(kInterstitial) {}
DorrikTapsellPlusRewarded::DorrikTapsellPlusRewarded() : DorrikTapsellPlusAd(kRewarded) {}

void DorrikTapsellPlusManager::Create() {
  Expose("ShowInterstitial", &DorrikTapsellPlusManager::ShowInterstitial);
  Expose("ShowRewarded", &DorrikTapsellPlusManager::ShowRewarded);
}

void DorrikTapsellPlusManager::Start() {
  TapselPlusId = Settings::Current().ads.tapsell_key;
  Interstitial = DorrikTapsellPlusInterstitial::instance;
  Rewarded = DorrikTapsellPlusRewarded::instance;
  tapsell_plus::Initialize(
      TapselPlusId, WhileAlive([](const std::string& network) { Log::Info("{} Initialized Successfully.", network); }),
      WhileAlive([](const AdError& error) { Log::Info("{}", error.message); }));
}

void DorrikTapsellPlusManager::_requests() {
  if (Interstitial) Interstitial->RequestBanner();
  if (Rewarded) Rewarded->RequestBanner();
}

void DorrikTapsellPlusManager::ShowInterstitial() {
  if (Interstitial) Interstitial->Show();
}

void DorrikTapsellPlusManager::ShowRewarded() {
  if (Rewarded) Rewarded->Show();
}

REGISTER_VIEW(DorrikTapsellPlusManager);
REGISTER_VIEW(DorrikTapsellPlusInterstitial);
REGISTER_VIEW(DorrikTapsellPlusRewarded);

}  // namespace dicehaven
