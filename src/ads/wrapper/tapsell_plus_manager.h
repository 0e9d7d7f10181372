#pragma once

#include <string>

#include "app/ad_networks/ad_networks.h"
#include "app/settings.h"
#include "engine/view.h"

namespace dicehaven {

// What an older Tapsell Plus wrapper is: its format, and the name the log gives it.
struct TapsellPlusOlderKind {
  const char* name;
  bool rewarded;
  std::string Settings::Ads::*zone;
};

// The older Tapsell Plus wrappers, one per format, on zones of their own. Only a developer's controls show their ads,
// and a wrapper asks for a new one only after one of its ads closed or paid out.
template <class Self>
class DorrikTapsellPlusAd : public Service<Self> {
 public:
  // Asks again at once after a failure, up to ten times in a row.
  void RequestBanner();
  bool Ready() const { return _ready; }
  void Show();

  std::string Zone_Id;

 protected:
  explicit DorrikTapsellPlusAd(const TapsellPlusOlderKind& kind) : kind_(kind) {}

 private:
  static constexpr int maxTries = 10;

  void Start() override { Zone_Id = Settings::Current().ads.*kind_.zone; }
  void OnRewarded(const tapsell_plus::AdModel& model);

  const TapsellPlusOlderKind& kind_;
  std::string _responseId;
  bool _ready = false;
  int _currentTries = 0;
};

class DorrikTapsellPlusInterstitial final : public DorrikTapsellPlusAd<DorrikTapsellPlusInterstitial> {
 public:
  DorrikTapsellPlusInterstitial();
};

class DorrikTapsellPlusRewarded final : public DorrikTapsellPlusAd<DorrikTapsellPlusRewarded> {
 public:
  DorrikTapsellPlusRewarded();
};

// Initialises Tapsell Plus with the older wrappers' key as it starts.
class DorrikTapsellPlusManager final : public Service<DorrikTapsellPlusManager> {
 public:
  bool RewardedVideoReady() const { return Rewarded && Rewarded->Ready(); }
  bool InterstitialReady() const { return Interstitial && Interstitial->Ready(); }
  void ShowInterstitial();
  void ShowRewarded();

  std::string TapselPlusId;
  DorrikTapsellPlusInterstitial* Interstitial = nullptr;
  DorrikTapsellPlusRewarded* Rewarded = nullptr;

 private:
  void Create() override;
  void Start() override;
  // No code calls it, so the two wrappers ask for an ad only after one of theirs has closed or paid out.
  void _requests();
};

}  // namespace dicehaven
