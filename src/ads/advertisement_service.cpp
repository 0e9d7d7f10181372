/*
 * Turns calls from the game and from scene buttons into ShowAd requests, and pays the reward of
 * the daily video. Create restores the test mode and exposes the button operations by name, while
 * Start restores the forced ads switch and gives the controller a function that changes it. Both
 * switches are saved as text whenever they are set. The daily video's remaining chances are
 * checked twice, before the request and again at the payout.
 */
#include "ads/advertisement_service.h"

#include "app/analytics/analytics_service.h"
#include "app/game_controller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "meta/shop/markets_view.h"

namespace dicehaven {
namespace {

// The analytics' standard name of a purchase, which the daily video's event extends.
constexpr char kPurchaseEvent[] = "purchase";

void RequestAd(AdTypes type, std::function<void()> action) {
  Core().CreateEntity().ReplaceShowAd(type, std::move(action));
}

}  // namespace

void AdvertisementService::Create() {
  TESTLoadTestMode();
  Expose("ShowDailyCreditVideo", &AdvertisementService::ShowDailyCreditVideo);
  Expose("ShowExitAdd", &AdvertisementService::ShowExitAdd);
  Expose("ShowBannerAd", &AdvertisementService::ShowBannerAd);
  Expose("ShowTestVideo", &AdvertisementService::ShowTestVideo);
  Expose("TESTSetTestMode", &AdvertisementService::TESTSetTestMode);
  Expose("ShowStartingAd", &AdvertisementService::ShowStartingAd);
}

void AdvertisementService::Start() {
  GetAllowed();
  // The title data's reader lies on a floor below and reaches the switch through the controller.
  GameController::instance->SetAdsAllowed = [](bool allowed) {
    // Looks the service up at each call instead of capturing it, so a call made while there is no
    // instance does nothing.
    if (instance) instance->SetAllowed(allowed);
  };
}

void AdvertisementService::SetAllowed(bool is_allowed) {
  ForcedAdsAllowed = is_allowed;
  Prefs::SetString(kAdAllowedKey, BoolText(is_allowed));
}

void AdvertisementService::GetAllowed() {
  // A missing key reads as "False" and unreadable text falls back to false, so the switch is on
  // only after a true was stored.
  ForcedAdsAllowed = ParseBool(Prefs::GetString(kAdAllowedKey, "False")).value_or(false);
}

void AdvertisementService::TESTSetTestMode(bool on) {
  TestMode = on;
  Prefs::SetString(kAdTestModeKey, BoolText(on));
}

void AdvertisementService::TESTLoadTestMode() {
  // Outside debug mode a stored value is ignored but not deleted, and TestMode keeps the value it
  // has.
  if (!GameController::instance || !GameController::instance->DebugMode || !Prefs::HasKey(kAdTestModeKey)) return;
  TestMode = ParseBool(Prefs::GetString(kAdTestModeKey)).value_or(false);
}

void AdvertisementService::ShowVideoAd(std::function<void()> reward_action) {
  RequestAd(AdTypes::Rewarded, std::move(reward_action));
}

void AdvertisementService::ShowBannerAd(float) { RequestAd(AdTypes::Interstitial, {}); }

Routine AdvertisementService::ShowBannerEnumerator(float delay) {
  co_await Seconds(delay);
  AnalyticsService::SendCustomEvent("BannerTry_Admob");
}

void AdvertisementService::ShowTestVideo() {
  ShowVideoAd([] {});
}

// The button may still be lit in the frame that took the last chance.
void AdvertisementService::ShowDailyCreditVideo() {
  if (Core().hasDailyCreditVideo() && Core().dailyCreditVideo().RemainingChances > 0) {
    RequestAd(AdTypes::Rewarded, &PayDailyCreditVideo);
  }
}

void AdvertisementService::ShowExitAdd() { Device::Quit(); }

void AdvertisementService::PayDailyCreditVideo() {
  CoreContext& core = Core();
  // Two clips may be requested before either pays, and both would pass the button's check. With
  // one chance left, the first payout brings it to 0 and the second stops here.
  if (!core.hasDailyCreditVideo() || core.dailyCreditVideo().RemainingChances <= 0) {
    return Log::Warning("A daily credit video paid out with no chance left; it pays nothing");
  }
  // Read once, so the sum handed to the shop's view is the sum credited.
  const int amount = core.currentValueOfDailyCreditVideo().Value;
  if (MarketsView::instance) MarketsView::instance->VideoReward(amount);
  core.CreateEntity().AddIncreaseCredit(amount);
  core.ReplaceTicket(core.ticket().Value + 1);
  core.ReplaceDailyCreditVideo(core.dailyCreditVideo().RemainingChances - 1);
  AnalyticsService::SendCustomEvent(std::string(kPurchaseEvent) + "_Video_DailyCredit");
}

REGISTER_VIEW(AdvertisementService);

}  // namespace dicehaven
