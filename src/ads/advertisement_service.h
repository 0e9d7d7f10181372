#pragma once

#include <functional>

#include "engine/routine.h"
#include "engine/view.h"

namespace dicehaven {

// What the rest of the game calls to ask for an ad. It only makes the `ShowAd` request; the wrapper serves it. The
// operations that no code calls are offered to the scene's buttons by name.
class AdvertisementService final : public Service<AdvertisementService> {
 public:
  static constexpr char kAdAllowedKey[] = "AdAllowed";
  static constexpr char kAdTestModeKey[] = "AdTestMode";
  // Present from the end of an offline match until the menu has been entered after it.
  static constexpr char kHasSeenOfflineBannerKey[] = "HasSeenOfflineBanner";

  // The server's switch, kept for the next start.
  void SetAllowed(bool is_allowed);
  void GetAllowed();
  void TESTSetTestMode(bool on);
  void TESTLoadTestMode();

  void ShowStartingAd() {}
  void ShowVideoAd(std::function<void()> reward_action);
  // The interstitial is asked for at once, whatever the delay.
  void ShowBannerAd(float delay);
  void ShowTestVideo();
  // Pays the day's coins, a ticket and one of the day's chances once the clip has played to its end.
  void ShowDailyCreditVideo();
  void ShowExitAdd();

  // The daily coin video's reward, run when its clip pays out.
  static void PayDailyCreditVideo();

  // Chooses the banner's sample unit.
  bool TestMode = false;
  bool HasPlayedStartingBanner = false;
  // Run by the older Tapsell Plus rewarded wrapper when its clip pays out.
  std::function<void()> RewardAction;
  int TapsellVideoAdRequestCounter = 0;
  int AdmobVideoAdRequestCounter = 0;
  int AdmobRewardedInterstitialAdRequestCounter = 0;
  int BannerAdRequestCounter = 0;
  int PlayBannerInsteadOfSelfPromoCounter = 1;
  bool ForcedAdsAllowed = false;

 private:
  void Create() override;
  void Start() override;
  // Nothing starts it: the try of a banner that once followed the interstitial, reported after `delay` seconds.
  Routine ShowBannerEnumerator(float delay);
};

}  // namespace dicehaven
