/*
 * Loads one AdMob banner on demand and retries failed loads up to a limit. LoadAd creates the view
 * when there is none and reuses it otherwise; a failed load comes back through the view's handler,
 * which calls LoadAd again.
 */
#include "ads/wrapper/admob_banner.h"

#include "ads/advertisement_service.h"
#include "app/settings.h"
#include "base/log.h"

namespace dicehaven {

void MyAdmobBanner::Create() {
  Expose("LoadAd", &MyAdmobBanner::LoadAd);
  Expose("DestroyBannerView", &MyAdmobBanner::DestroyBannerView);
}

// Without an advertisement service the live unit is chosen. The unit is read when a view is
// created, so a later change needs a new view.
void MyAdmobBanner::Start() {
  const Settings::Ads& ids = Settings::Current().ads;
  const bool test_mode = AdvertisementService::instance && AdvertisementService::instance->TestMode;
  AdUnit = test_mode ? ids.admob_banner_sample_unit : ids.admob_banner_unit;
}

void MyAdmobBanner::CreateBannerView() {
  Log::Info("Creating banner view");
  _bannerView.reset();
  _bannerView = std::make_unique<admob::BannerView>(AdUnit, admob::BannerPosition::Top);
  _bannerView->on_loaded = WhileAlive(&BannerViewOnOnAdLoaded);
  _bannerView->on_load_failed = WhileAlive([this](const AdError& error) { BannerViewOnOnAdFailedToLoad(error); });
}

void MyAdmobBanner::LoadAd() {
  if (!_bannerView) CreateBannerView();
  Log::Info("Loading banner ad.");
  _bannerView->Load();
}

void MyAdmobBanner::DestroyBannerView() {
  if (!_bannerView) return;
  Log::Info("Destroying banner view.");
  _bannerView.reset();
}

void MyAdmobBanner::BannerViewOnOnAdLoaded() { Log::Info("BannerViewOnOnAdLoaded"); }

void MyAdmobBanner::BannerViewOnOnAdFailedToLoad(const AdError& error) {
  Log::Info("BannerViewOnOnAdFailedToLoad: {}", error.message);
  // Failures one to nine load again at once; the tenth makes the counter 10 and stops.
  // DestroyBannerView does not reset it.
  if (++counter > kMostRetries) {
    Log::Error("NOT loading again: {}", counter);
    return;
  }
  Log::Info("loading again: {}", counter);
  LoadAd();
}

REGISTER_VIEW(MyAdmobBanner);

}  // namespace dicehaven
