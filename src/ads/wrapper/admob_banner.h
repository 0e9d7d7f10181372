#pragma once

#include <memory>
#include <string>

#include "app/ad_networks/ad_networks.h"
#include "engine/view.h"

namespace dicehaven {

// A banner at the top of the screen, which only a developer's controls load and destroy; in play no banner shows.
class MyAdmobBanner final : public Service<MyAdmobBanner> {
 public:
  void CreateBannerView();
  void LoadAd();
  void DestroyBannerView();

  std::string AdUnit;

 private:
  // A run retries this many failed loads in all, whatever loads succeed in between.
  static constexpr int kMostRetries = 9;

  void Create() override;
  void Start() override;
  static void BannerViewOnOnAdLoaded();
  void BannerViewOnOnAdFailedToLoad(const AdError& error);

  std::unique_ptr<admob::BannerView> _bannerView;
  int counter = 0;
};

}  // namespace dicehaven
