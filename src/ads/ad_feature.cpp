/*
 * Turns two game events into requests for an interstitial: the entry to the main menu and the
 * appearance of a winner in an offline match. The two systems share one preference key, which the
 * match's end writes and the next menu entry deletes in place of asking for an ad.
 */
#include "ads/ad_feature.h"

#include "ads/advertisement_service.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

void RequestCachedInterstitial(CoreContext& core) {
  CoreEntity& request = core.CreateEntity();
  request.ReplaceShowAd(AdTypes::Interstitial, Callback());
  request.isShowOnlyCached(true);
}

class ShowBannerOnMainMenuSystem final : public CoreReactiveSystem {
 public:
  explicit ShowBannerOnMainMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override {
    // The key outlives a restart, so a player who quits at the score screen is spared on the next start too.
    if (Prefs::HasKey(AdvertisementService::kHasSeenOfflineBannerKey)) {
      Prefs::DeleteKey(AdvertisementService::kHasSeenOfflineBannerKey);
      return;
    }
    RequestCachedInterstitial(core);
  }
};

class ShowBannerWithEndRoundOfflineSystem final : public GameReactiveSystem {
 public:
  explicit ShowBannerWithEndRoundOfflineSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  // Tests for a board before reading its mode; with no current board the winner is passed over.
  bool Filter(const GameEntity&) const override {
    return core.hasCurrentBoard() && !core.currentBoard().value.IsOnline();
  }
  void Execute(GameEntity&) override {
    RequestCachedInterstitial(core);
    // Only the key's presence counts, since the menu's system asks HasKey and does not read the
    // text.
    Prefs::SetString(AdvertisementService::kHasSeenOfflineBannerKey, "True");
  }
};

}  // namespace

AdFeature::AdFeature(Contexts& contexts) {
  Add<ShowBannerOnMainMenuSystem>(contexts);
  Add<ShowBannerWithEndRoundOfflineSystem>(contexts);
}

}  // namespace dicehaven
