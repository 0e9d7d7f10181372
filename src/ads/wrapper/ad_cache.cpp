// The cache: one ready ad per network and format, and the cached shows in their fixed order.

#include "ads/wrapper/new_advertisement_mono.h"
#include "app/settings.h"
#include "base/log.h"

namespace dicehaven {

// Holds as data everything in which the rewarded and the interstitial cache differ: slots, flags,
// network functions, settings and log lines. One set of functions serves both, so a change to
// Cache or ShowCached affects both kinds. The two tables are static constants, which is why
// callbacks that answer much later may hold references into them.
struct NewAdvertisementMono::CacheKind {
  struct Admob {
    admob::AdFormat format;
    AdmobSlot slot;
    const char* ad_format;
    const char* caching_line;
    const char* cached_line;
  };

  // A pointer to a member names the flag but not its object; it is read as
  // this->*kind.in_progress. The slots and the settings fields below work the same way.
  bool NewAdvertisementMono::*in_progress;
  const char* busy_line;
  // In the order of the cached show.
  Admob admob[2];
  void (*request_tapsell)(const std::string&, std::function<void(const tapsell_plus::AdModel&)>,
                          std::function<void(const AdError&)>);
  void (*show_tapsell)(const std::string&, tapsell_plus::ShowHandlers);
  std::string Settings::Ads::*tapsell_zone;
  TapsellSlot tapsell;
  const char* tapsell_lines[3];  // caching, cached, failed
  void (*prepare_adivery)(const std::string&);
  std::string Settings::Ads::*adivery_placement;
  bool NewAdvertisementMono::*adivery_prepared;
  const char* adivery_lines[2];  // preparing, exception
  bool rewarded;
  const char* finished_line;

  const std::string& Zone() const { return Settings::Current().ads.*tapsell_zone; }
  const std::string& Placement() const { return Settings::Current().ads.*adivery_placement; }
};

using Mono = NewAdvertisementMono;

// A ready rewarded ad is shown before a ready rewarded interstitial, because ShowCached walks the
// two entries in this order.
const Mono::CacheKind Mono::kRewarded = {
    .in_progress = &Mono::isRewardedCachingInProgress,
    .busy_line = "Rewarded caching already in progress",
    .admob = {{admob::AdFormat::Rewarded, &Mono::cachedAdmobVideo, "rewarded", "Caching admob rewarded video...",
               "Admob rewarded cached!"},
              {admob::AdFormat::RewardedInterstitial, &Mono::cachedAdmobRewardedInterstitial, "rewardedInter",
               "Caching admob rewarded interstitial...", "Admob rewarded interstitial cached!"}},
    .request_tapsell = tapsell_plus::RequestRewardedVideo,
    .show_tapsell = tapsell_plus::ShowRewardedVideo,
    .tapsell_zone = &Settings::Ads::tapsell_rewarded_zone,
    .tapsell = &Mono::tapsellVideo,
    .tapsell_lines = {"Caching tapsell rewarded...", "Tapsell rewarded cached!", "Tapsell rewarded failed: "},
    .prepare_adivery = adivery::PrepareRewardedAd,
    .adivery_placement = &Settings::Ads::adivery_rewarded_placement,
    .adivery_prepared = &Mono::adiveryRewardedPrepared,
    .adivery_lines = {"Preparing adivery rewarded...", "Adivery prepare rewarded exception: "},
    .rewarded = true,
    .finished_line = "Rewarded caching finished",
};

// Here the plain interstitial comes before the app open ad. With rewarded false, the action runs
// after the ad and VideoIsReady is not called.
const Mono::CacheKind Mono::kInterstitial = {
    .in_progress = &Mono::isInterstitialCachingInProgress,
    .busy_line = "Interstitial caching already in progress",
    .admob = {{admob::AdFormat::Interstitial, &Mono::cachedAdmobInterstitial, "interstitial",
               "Caching admob interstitial...", "Admob interstitial cached!"},
              {admob::AdFormat::AppOpen, &Mono::cachedAdmobAppOpen, "appOpen", "Caching admob app open...",
               "Admob app open cached!"}},
    .request_tapsell = tapsell_plus::RequestInterstitial,
    .show_tapsell = tapsell_plus::ShowInterstitial,
    .tapsell_zone = &Settings::Ads::tapsell_interstitial_zone,
    .tapsell = &Mono::cachedTapsellInterstitial,
    .tapsell_lines = {"Caching tapsell interstitial...", "Tapsell interstitial cached!",
                      "Tapsell interstitial failed: "},
    .prepare_adivery = adivery::PrepareInterstitialAd,
    .adivery_placement = &Settings::Ads::adivery_interstitial_placement,
    .adivery_prepared = &Mono::adiveryInterstitialPrepared,
    .adivery_lines = {"Preparing adivery interstitial...", "Adivery prepare interstitial exception: "},
    .rewarded = false,
    .finished_line = "Interstitial caching finished",
};

const std::string& NewAdvertisementMono::AdmobUnitId(admob::AdFormat format) {
  const Settings::Ads& ids = Settings::Current().ads;
  switch (format) {
    case admob::AdFormat::Rewarded: return ids.admob_rewarded_unit;
    case admob::AdFormat::RewardedInterstitial: return ids.admob_rewarded_interstitial_unit;
    case admob::AdFormat::Interstitial: return ids.admob_interstitial_unit;
    case admob::AdFormat::AppOpen: return ids.admob_app_open_unit;
  }
  // Reached only by a value outside the four formats, as the switch has no default.
  return ids.admob_interstitial_unit;
}

void NewAdvertisementMono::CacheVideo() { Cache(kRewarded); }
void NewAdvertisementMono::CacheInterstitials() { Cache(kInterstitial); }

// Each network and format is asked at once; the pass ends with whichever answer comes last.
void NewAdvertisementMono::Cache(const CacheKind& kind) {
  // A call during a running pass is dropped and not queued, so the networks are not asked twice at
  // once.
  if (this->*kind.in_progress) {
    Log::Info("{}", kind.busy_line);
    return;
  }
  // Four answers are due: two from AdMob, one from Tapsell Plus and one from Adivery. Each must be
  // counted exactly once; with one missing, the flag would stay set and block every later pass. A
  // further network raises this number.
  const auto pending = std::make_shared<int>(4);
  // Set before the first request, because answers may come within the calls themselves. Set
  // afterwards, it could overwrite the reset made by the last answer.
  this->*kind.in_progress = true;
  CacheAdmob(kind, 0, pending);
  CacheAdmob(kind, 1, pending);
  CacheTapsell(kind, pending);
  PrepareAdivery(kind, pending);
}

void NewAdvertisementMono::CacheAdmob(const CacheKind& kind, int which, const std::shared_ptr<int>& pending) {
  const CacheKind::Admob& format = kind.admob[which];
  Log::Info("{}", format.caching_line);
  admob::Load(format.format, AdmobUnitId(format.format),
              WhileAlive([this, &kind, &format, pending](std::shared_ptr<admob::FullScreenAd> ad,
                                                         const std::optional<AdError>& error) {
                if (ad && !error) {
                  // A pass asks for this format even when its slot is full. A new ad then replaces
                  // the old one, while a failed load leaves the old one in place.
                  this->*format.slot = ad;
                  RegisterRevenueEvent(*ad, format.ad_format);
                  if (kind.rewarded) VideoIsReady();
                  Log::Info("{}", format.cached_line);
                }
                // Failures count as well, or one network without an ad would keep the pass open.
                CountAnswer(kind, pending);
              }));
}

// Success and failure have separate handlers here, so each of them counts the answer itself.
void NewAdvertisementMono::CacheTapsell(const CacheKind& kind, const std::shared_ptr<int>& pending) {
  Log::Info("{}", kind.tapsell_lines[0]);
  kind.request_tapsell(kind.Zone(), WhileAlive([this, &kind, pending](const tapsell_plus::AdModel& model) {
                         this->*kind.tapsell = model;
                         if (kind.rewarded) VideoIsReady();
                         Log::Info("{}", kind.tapsell_lines[1]);
                         CountAnswer(kind, pending);
                       }),
                       WhileAlive([this, &kind, pending](const AdError& error) {
                         Log::Info("{}{}", kind.tapsell_lines[2], error.message);
                         CountAnswer(kind, pending);
                       }));
}

// Adivery keeps its ready ad itself, so the call only starts its load and counts as its answer at once.
void NewAdvertisementMono::PrepareAdivery(const CacheKind& kind, const std::shared_ptr<int>& pending) {
  Log::Info("{}", kind.adivery_lines[0]);
  try {
    kind.prepare_adivery(kind.Placement());
    // Records only that the call did not throw. Whether an ad is ready is asked of Adivery itself,
    // in IsInCache and before a show.
    this->*kind.adivery_prepared = true;
  } catch (const std::exception& error) {
    Log::Info("{}{}", kind.adivery_lines[1], error.what());
    this->*kind.adivery_prepared = false;
  }
  // Stands after the catch, so a call that threw is counted too.
  CountAnswer(kind, pending);
}

void NewAdvertisementMono::CountAnswer(const CacheKind& kind, const std::shared_ptr<int>& pending) {
  // The count runs from 4 to 0; the first three answers leave here and the fourth ends the pass.
  if (--*pending > 0) return;
  this->*kind.in_progress = false;
  Log::Info("{}", kind.finished_line);
}

bool NewAdvertisementMono::IsVideoInChach() const { return IsInCache(kRewarded); }
bool NewAdvertisementMono::IsInterstitialInCache() const { return IsInCache(kInterstitial); }

// Adivery is asked first, every time.
bool NewAdvertisementMono::IsInCache(const CacheKind& kind) const {
  const bool adivery = SafeAdiveryIsLoaded(kind.Placement());
  return adivery || this->*kind.admob[0].slot || this->*kind.admob[1].slot || (this->*kind.tapsell).has_value();
}

void NewAdvertisementMono::EnsureVideoCaching() { Ensure(kRewarded); }
void NewAdvertisementMono::EnsureInterstitialCaching() { Ensure(kInterstitial); }

void NewAdvertisementMono::Ensure(const CacheKind& kind) {
  // One ready ad of any network is enough to leave the cache alone; a new pass starts only when
  // nothing is ready. The flag is tested first, which spares the networks the question during a
  // pass.
  if (!(this->*kind.in_progress) && !IsInCache(kind)) Cache(kind);
}

void NewAdvertisementMono::ShowCachedVideo(Callback on_video_paid) { ShowCached(kRewarded, on_video_paid); }
void NewAdvertisementMono::ShowCachedInterstitial(Callback on_closed) { ShowCached(kInterstitial, on_closed); }

// A rewarded show's action is the reward; an interstitial's runs after the ad.
void NewAdvertisementMono::ShowCached(const CacheKind& kind, const Callback& on_done) {
  // The first ready ad in a fixed order takes the show: the two AdMob formats, then Tapsell Plus,
  // then Adivery. If the second AdMob slot and Tapsell Plus are both full, AdMob's ad is shown and
  // the other stays for a later show.
  for (const CacheKind::Admob& format : kind.admob) {
    if (this->*format.slot) return ShowCachedAdmob(kind, format.slot, on_done);
  }
  if (this->*kind.tapsell) return ShowCachedTapsell(kind, on_done);
  if (ShowCachedAdivery(kind, on_done)) return;
  // No ad was shown, so no close or failure will come to clear the flag. The callback does not run
  // either, and the request is not repeated once an ad has loaded.
  if (kind.rewarded) rewardedShowing = false;
  Ensure(kind);
}

// An ad that cannot be shown any more, an expired one, goes as a Tapsell Plus one does: the slot is emptied and
// filled afresh, and neither the reward nor the action runs. Kept, it would fail every later show.
void NewAdvertisementMono::ShowCachedAdmob(const CacheKind& kind, AdmobSlot slot, const Callback& on_done) {
  admob::FullScreenAd& ad = *(this->*slot);
  // Both handlers are set before Show, so a failure reported at once already finds them.
  ad.on_closed = WhileAlive([this, &kind, slot, on_done] {
    // The slot is emptied in the delayed step and not inside the ad's own callback, where the
    // reset could destroy the ad that is calling.
    DoActionWithDelay([this, &kind, slot, on_done] {
      // The null leaves the Tapsell Plus slot alone: only the ad just shown is given up.
      EmptyAndCache(kind, slot, nullptr);
      // A rewarded show passes its callback to Show below; running it here as well would pay
      // twice. An interstitial's action may be empty, hence the test.
      if (!kind.rewarded && on_done) on_done();
    });
  });
  ad.on_show_failed = WhileAlive([this, &kind, slot](const AdError& error) {
    Log::Info("Admob ad failed to show: {}", error.message);
    DoActionWithDelay([this, &kind, slot] { EmptyAndCache(kind, slot, nullptr); });
  });
  if (kind.rewarded) {
    // The reward hangs on the network's reward event and not on the close, so a clip closed
    // without that event pays nothing.
    ad.Show(WhileAlive([this, on_done] { DoActionWithDelay(on_done); }));
  } else {
    ad.Show();
  }
}

void NewAdvertisementMono::ShowCachedTapsell(const CacheKind& kind, const Callback& on_done) {
  tapsell_plus::ShowHandlers handlers{.opened = [](const tapsell_plus::AdModel&) {}};
  if (kind.rewarded) {
    // As with AdMob, the reward has its own event, and the close only empties the slot and starts
    // a new pass.
    handlers.rewarded = WhileAlive([this, on_done](const tapsell_plus::AdModel&) { DoActionWithDelay(on_done); });
  }
  handlers.closed = WhileAlive([this, &kind, on_done](const tapsell_plus::AdModel&) {
    DoActionWithDelay([this, &kind, on_done] {
      EmptyAndCache(kind, nullptr, kind.tapsell);
      if (!kind.rewarded && on_done) on_done();
    });
  });
  handlers.show_failed = WhileAlive([this, &kind](const AdError&) {
    DoActionWithDelay([this, &kind] { EmptyAndCache(kind, nullptr, kind.tapsell); });
  });
  // Reads the response id from the slot without a test, so the slot must be full; ShowCached has
  // checked that before the call.
  kind.show_tapsell((this->*kind.tapsell)->response_id, std::move(handlers));
}

// Adivery tells nothing of its show, so the reward or the action comes 0.5 s after it, whatever the player does.
bool NewAdvertisementMono::ShowCachedAdivery(const CacheKind& kind, const Callback& on_done) {
  try {
    // False, here or after an exception, sends ShowCached on to its last steps, which clear the
    // rewarded flag and start a load if nothing is ready.
    if (!adivery::IsLoaded(kind.Placement())) return false;
    adivery::Show(kind.Placement());
    if (kind.rewarded) {
      DoActionWithDelay([this, on_done] {
        rewardedShowing = false;
        on_done();
      });
    } else {
      DoActionWithDelay([this, on_done] {
        // There is no slot to empty for Adivery, so this starts a pass directly and does not go
        // through EmptyAndCache. The pass comes before the action, as it does for the other
        // networks.
        CacheInterstitials();
        if (on_done) on_done();
      });
    }
    // Asks for the next ad right after the show, for both kinds. A rewarded show has no other
    // refill on this path, since its delayed step starts no pass.
    kind.prepare_adivery(kind.Placement());
    return true;
  } catch (const std::exception& error) {
    Log::Info("Adivery show failed: {}", error.what());
    return false;
  }
}

// Every show of a cached ad that closes or fails ends here.
void NewAdvertisementMono::EmptyAndCache(const CacheKind& kind, AdmobSlot admob, TapsellSlot tapsell) {
  // Cleared whether the clip paid, was closed early or failed to show.
  if (kind.rewarded) rewardedShowing = false;
  // Callers name the one slot whose ad was used and pass null for the other.
  if (admob) (this->*admob).reset();
  if (tapsell) (this->*tapsell).reset();
  // If a pass is already running this does nothing, and the emptied slot is filled by that pass or
  // by a later one.
  Cache(kind);
}

}  // namespace dicehaven
