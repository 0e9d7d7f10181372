// What becomes of one `ShowAd` request, and the live race of the networks for an interstitial that none has cached.

#include "ads/wrapper/new_advertisement_mono.h"
#include "app/settings.h"
#include "base/log.h"
#include "engine/clock.h"
#include "kit/windows/global_pop_up.h"

namespace dicehaven {
namespace {

// Adivery is given the first chance; then the other three are waited for a while longer.
constexpr float kAdiveryWaitSeconds = 6;
constexpr float kRaceWaitSeconds = 10;
constexpr float kNoVideoSeconds = 5;

const LocalizedText kNoVideo = {
    .fa =
        "در حال حاضر تبلیغی برای نمایش وجود ندارد. لطفا چند ثانیه بعد تلاش کنید، در این زمان ما تلاش می کنیم تا یک "
        "تبلیغ پیدا کنیم!",
    .en = "No video available at this time, please try again later while we try to find an ad for you!",
    .es = "Ahora no hay ningún vídeo. Vuelve a intentarlo en un rato, mientras buscamos un anuncio para ti.",
    .ru = "Сейчас видео нет. Попробуйте чуть позже, а мы пока поищем для вас рекламу!",
    .tr = "Şu anda video yok. Biraz sonra yeniden dene, biz de bu arada senin için bir reklam bulalım!",
    .ar = "لا يوجد فيديو متاح الآن. حاول مرة أخرى بعد قليل، وسنبحث لك عن إعلان في هذه الأثناء!",
};

void NoAction() { Log::Info("Action was null, it is ok!"); }

}  // namespace

// The first load that succeeds wins. Every answer comes on the main thread, as the race's routine runs, so the state
// needs no lock.
struct NewAdvertisementMono::Race {
  std::function<void()> winner;
  int pending = 4;
  bool completed = false;
  Callback on_closed;

  void SetWin(std::function<void()> show) {
    if (!winner) winner = std::move(show);
  }
  void Dec() {
    if (--pending <= 0) completed = true;
  }
};

void NewAdvertisementMono::OnAnyShowAd(CoreEntity& request, AdTypes type, const Callback& on_reward_received) {
  Log::Info("OnShowAd 1");
  const bool only_cached = request.isShowOnlyCached();
  // The action lives in the component, which goes with its entity.
  const Callback action = on_reward_received ? on_reward_received : Callback(&NoAction);
  request.Destroy();
  if (!initialized) {
    Log::Info("OnShowAd 2");
    RequestConsent();
    return;
  }
  if (type == AdTypes::Interstitial) {
    HandleInterstitial(only_cached, action);
  } else {
    HandleRewarded(only_cached, action);
  }
}

// A Plus member sees no interstitial, and nothing waits for one.
void NewAdvertisementMono::HandleInterstitial(bool only_cached, const Callback& action) {
  if (Core().hasPlusMembershipExpirationTime()) {
    Log::Info("Plus Account, no ad...");
  } else if (IsInterstitialInCache()) {
    ShowCachedInterstitial(action);
  } else if (only_cached) {
    action();
  } else {
    EnsureInterstitialCaching();
    StartRoutine(ShowInterstitialAdRace(action));
  }
}

// No rewarded ad is loaded while the player waits: without one cached the player is told to come back. One clip at a
// time: a second one asked for before the first has gone would take its slot, and each could pay.
void NewAdvertisementMono::HandleRewarded(bool only_cached, const Callback& action) {
  if (rewardedShowing) {
    Log::Info("A rewarded clip is already on its way; the request is dropped");
  } else if (IsVideoInChach()) {
    rewardedShowing = true;
    ShowCachedVideo(action);
  } else if (only_cached) {
    action();
  } else {
    ShowPopUp(kNoVideo, kNoVideoSeconds, Rgba::White());
    EnsureVideoCaching();
  }
}

Routine NewAdvertisementMono::ShowInterstitialAdRace(Callback on_closed) {
  const auto race = std::make_shared<Race>();
  race->on_closed = on_closed;
  LoadForRace(race, admob::AdFormat::Interstitial, "interstitial");
  LoadForRace(race, admob::AdFormat::AppOpen, "appOpen");
  RequestTapsellForRace(race);

  bool adivery_shown = false;
  // Made before the wait: a temporary inside a co_await would be destroyed twice.
  Routine adivery = TryShowAdiveryInterstitial(
      [race, &adivery_shown](bool shown) {
        adivery_shown = shown;
        race->Dec();
      },
      on_closed);
  co_await adivery;
  if (adivery_shown) co_return;

  for (float waited = 0; !race->winner && !race->completed && waited < kRaceWaitSeconds;) {
    waited += Clock::Delta();
    co_await NextFrame();
  }
  if (race->winner) {
    race->winner();
  } else {
    on_closed();
  }
}

// The winner's ad is shown as it is, outside the cache, and its action runs 0.5 s after it closes.
void NewAdvertisementMono::LoadForRace(const std::shared_ptr<Race>& race, admob::AdFormat format,
                                       std::string ad_format) {
  admob::Load(
      format, AdmobUnitId(format),
      WhileAlive([this, race, ad_format](std::shared_ptr<admob::FullScreenAd> ad, const std::optional<AdError>& error) {
        if (ad && !error) {
          RegisterRevenueEvent(*ad, ad_format);
          race->SetWin(WhileAlive([this, ad, on_closed = race->on_closed] {
            ad->on_closed = WhileAlive([this, on_closed] { DoActionWithDelay(on_closed); });
            HoldWhileShown(ad);
            ad->Show();
          }));
        }
        race->Dec();
      }));
}

void NewAdvertisementMono::RequestTapsellForRace(const std::shared_ptr<Race>& race) {
  tapsell_plus::RequestInterstitial(
      Settings::Current().ads.tapsell_interstitial_zone, WhileAlive([this, race](const tapsell_plus::AdModel& model) {
        race->SetWin(WhileAlive([this, model, on_closed = race->on_closed] {
          tapsell_plus::ShowInterstitial(
              model.response_id,
              {.opened = [](const tapsell_plus::AdModel&) {},
               .closed = WhileAlive([this, on_closed](const tapsell_plus::AdModel&) { DoActionWithDelay(on_closed); }),
               .show_failed = [](const AdError&) {}});
        }));
        race->Dec();
      }),
      WhileAlive([race](const AdError&) { race->Dec(); }));
}

Routine NewAdvertisementMono::TryShowAdiveryInterstitial(std::function<void(bool)> on_finished, Callback on_closed) {
  const std::string placement = Settings::Current().ads.adivery_interstitial_placement;
  try {
    adivery::PrepareInterstitialAd(placement);
  } catch (const std::exception& error) {
    Log::Info("Adivery prepare interstitial exception: {}", error.what());
  }
  bool shown = false;
  for (float waited = 0;;) {
    if (SafeAdiveryIsLoaded(placement)) {
      try {
        adivery::Show(placement);
        DoActionWithDelay([this, on_closed] {
          CacheInterstitials();
          if (on_closed) on_closed();
        });
        shown = true;
      } catch (const std::exception& error) {
        Log::Info("Adivery.Show (interstitial) failed: {}", error.what());
      }
      break;
    }
    waited += Clock::Delta();
    co_await NextFrame();
    if (waited >= kAdiveryWaitSeconds) break;
  }
  if (on_finished) on_finished(shown);
}

}  // namespace dicehaven
