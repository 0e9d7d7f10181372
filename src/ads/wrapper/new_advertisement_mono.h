#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/wrapper/remote_priority.h"
#include "app/ad_networks/ad_networks.h"
#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// Serves every `ShowAd` request from the three networks. It keeps one ready rewarded ad and one interstitial per
// network and format, loaded in the background, and shows the first ready one in a fixed order; an interstitial
// that finds none ready races the networks live. The requester's action runs at most once, through the delayed
// action, when the ad has done its work.
class NewAdvertisementMono final : public Service<NewAdvertisementMono>,
                                   public IAnyShowAdListener,
                                   public IAnyPlayfabTitleDataListener {
 public:
  using AdProviderType = dicehaven::AdProviderType;

  void OnAnyShowAd(CoreEntity& request, AdTypes type, const Callback& on_reward_received) override;
  void OnAnyPlayfabTitleData(CoreEntity&, const std::map<std::string, std::string>& value) override;

  // AdMob's consent, then its initialisation. Every way through ends in the initialisation, failures too.
  void RequestConsent();
  void UpdateConsentInformationAndLoadForm();
  void LoadConsentForm(std::function<void()> on_form_loaded);
  void ShowConsentForm(std::function<void()> on_form_showed);

  // The caching passes start nothing while one of their kind runs.
  void CacheVideo();
  bool IsVideoInChach() const;
  bool IsInterstitialInCache() const;
  // Pays through the delayed action once the network says the clip has been watched.
  void ShowCachedVideo(Callback on_video_paid);
  void ShowCachedInterstitial(Callback on_closed);

  // Runs `act` once, 0.5 s of game time from now.
  void DoActionWithDelay(Callback act);

  // The provider order only the diagnostics report reads. A text that fails leaves it as it was.
  void ApplyRemotePriority(std::string_view csv);
  void ApplyRemotePriority(const std::vector<AdProviderType>& new_order);
  const std::vector<AdProviderType>& RewardedPriority() const { return rewardedPriority; }

  // For a developer: the state in the log, and one ad of one network and format loaded and shown, step by step.
  void DiagnosticsReport() const;
  void RemoteDiagnosticsTrigger() const { DiagnosticsReport(); }
  void ShowTestAdmobRewarded();
  void ShowTestAdmobInterstitial();
  void ShowTestAdmobAppOpen();
  void ShowTestTapsellRewarded();
  void ShowTestTapsellInterstitial();
  void ShowTestAdiveryRewarded();
  void ShowTestAdiveryInterstitial();
  Routine ShowTestAdiveryRewardedEnumerator();
  Routine ShowTestAdiveryInterstitialEnumerator();

  bool Initialized() const { return initialized; }

 private:
  using AdmobSlot = std::shared_ptr<admob::FullScreenAd> NewAdvertisementMono::*;
  using TapsellSlot = std::optional<tapsell_plus::AdModel> NewAdvertisementMono::*;
  struct CacheKind;
  struct Race;
  static const CacheKind kRewarded;
  static const CacheKind kInterstitial;

  static const std::string& AdmobUnitId(admob::AdFormat format);

  void Start() override;
  void OnApplicationPause(bool paused) override;

  void AdmobInitlize();
  void InitCompleteAction();
  static void RegisterRevenueEvent(admob::FullScreenAd& ad, std::string ad_format);
  // An ad let go stops calling its handlers, so one shown outside the cache is held until it closes or fails.
  void HoldWhileShown(const std::shared_ptr<admob::FullScreenAd>& ad);
  static void VideoIsReady();

  // In ad_cache.cpp.
  void CacheInterstitials();
  void Cache(const CacheKind& kind);
  void CacheAdmob(const CacheKind& kind, int which, const std::shared_ptr<int>& pending);
  void CacheTapsell(const CacheKind& kind, const std::shared_ptr<int>& pending);
  void PrepareAdivery(const CacheKind& kind, const std::shared_ptr<int>& pending);
  void CountAnswer(const CacheKind& kind, const std::shared_ptr<int>& pending);
  bool IsInCache(const CacheKind& kind) const;
  void EnsureVideoCaching();
  void EnsureInterstitialCaching();
  void Ensure(const CacheKind& kind);
  void ShowCached(const CacheKind& kind, const Callback& on_done);
  void ShowCachedAdmob(const CacheKind& kind, AdmobSlot slot, const Callback& on_done);
  void ShowCachedTapsell(const CacheKind& kind, const Callback& on_done);
  bool ShowCachedAdivery(const CacheKind& kind, const Callback& on_done);
  void EmptyAndCache(const CacheKind& kind, AdmobSlot admob, TapsellSlot tapsell);

  // In ad_requests.cpp.
  void HandleInterstitial(bool only_cached, const Callback& action);
  void HandleRewarded(bool only_cached, const Callback& action);
  Routine ShowInterstitialAdRace(Callback on_closed);
  void LoadForRace(const std::shared_ptr<Race>& race, admob::AdFormat format, std::string ad_format);
  void RequestTapsellForRace(const std::shared_ptr<Race>& race);
  Routine TryShowAdiveryInterstitial(std::function<void(bool)> on_finished, Callback on_closed);

  // In ad_diagnostics.cpp.
  static bool SafeAdiveryIsLoaded(const std::string& placement);
  Routine ShowTestAdivery(std::string kind, std::string placement, bool rewarded);
  void ShowTestAdmob(admob::AdFormat format, const std::string& name);
  static void ShowTestTapsell(bool rewarded);

  int targetFrameRateBeforePause = 60;
  bool initialized = false;
  std::shared_ptr<admob::consent::ConsentForm> _consentForm;
  bool isRewardedCachingInProgress = false;
  // From the show of a cached clip until it has closed, failed or paid.
  bool rewardedShowing = false;
  bool isInterstitialCachingInProgress = false;
  std::shared_ptr<admob::FullScreenAd> cachedAdmobVideo;
  std::shared_ptr<admob::FullScreenAd> cachedAdmobRewardedInterstitial;
  std::optional<tapsell_plus::AdModel> tapsellVideo;
  bool adiveryRewardedPrepared = false;
  std::shared_ptr<admob::FullScreenAd> cachedAdmobInterstitial;
  std::shared_ptr<admob::FullScreenAd> cachedAdmobAppOpen;
  std::optional<tapsell_plus::AdModel> cachedTapsellInterstitial;
  bool adiveryInterstitialPrepared = false;
  std::vector<AdProviderType> rewardedPriority = CompleteOrder({});
  std::vector<std::shared_ptr<admob::FullScreenAd>> shown_outside_the_cache_;
};

}  // namespace dicehaven
