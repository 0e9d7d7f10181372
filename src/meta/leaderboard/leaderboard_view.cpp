/*
 * Turns a loaded leaderboard into rows for the scene, and the player's clicks and swipes into the
 * choice of another page. The view requests nothing itself: each choice goes to the input service,
 * and the outcome comes back through listeners on the core context. A click marks the chosen tab,
 * the loading flag covers the list, and the published page fills the rows and the player's own
 * entry.
 */
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "kit/input/input_service.h"
#include "kit/navigation/swiping.h"
#include "meta/collection/item_services.h"
#include "meta/leaderboard/leaderboard.h"
#include "meta/progression/rank_service.h"
#include "meta/progression/rating.h"

namespace dicehaven {
namespace {

using Page = LeaderboardBrowsingPage;

// The avatar's id is the first field of the text; anything else shows the first avatar.
const Sprite& AvatarOf(const PlayerProfileModel& profile) {
  // A text such as "12|x" asks for avatar 12, and one that does not start with a number asks for
  // -1. The list of avatars must not be empty, since its front is the fallback.
  const AvatarService& avatars = *AvatarService::instance;
  const AvatarView* avatar = avatars.Find(ParseInt(Split(profile.AvatarUrl, "|").front()).value_or(-1));
  return (avatar ? avatar : avatars.AvatarViews.front())->MyImage;
}

// The `entry` of a LeaderboardRow.
SceneValue RowOf(const PlayerLeaderboardEntry& entry, Page page, bool is_own) {
  SceneValue::Record row{
      {"id", entry.PlayFabId},
      {"place", PlaceOf(entry)},
      {"name", entry.Profile.DisplayName.empty() ? entry.DisplayName : entry.Profile.DisplayName},
      {"avatar", AvatarOf(entry.Profile)},
      {"score", std::to_string(entry.StatValue)},
      {"isOwn", is_own},
  };
  // Only the rating page has cups. The caller has already turned MMRS2 into MMR, so one comparison
  // is enough.
  if (page == Page::MMR) row.emplace_back("cup", RankService::instance->CupOf(Standing::Of(entry.StatValue).league));
  return row;
}

class LeaderboardView final : public View,
                              public IAnyOnLeaderboardClickedListener,
                              public IAnyGlobalLoadingRemovedListener,
                              public IAnyCurrentLeaderboardBrowsingPageListener {
  void Create() override {
    Core().Listen(*this);
    Expose("OnSectionClicked", &LeaderboardView::OnSectionClicked);
    // Retrying means choosing the current tab once more, which goes the same way as a click.
    Expose("OnRetryClicked", [] { Choose(InputService::instance->CurrentLeaderboardPanel); });
  }

  void OnSectionClicked(bool is_online) {
    node().Set("showsOnline", is_online);
    Choose(static_cast<int>(is_online ? Page::Online_GameWon : Page::Offline_GameWon));
  }

  void OnSwipe(const Swipe& swipe) override {
    const auto step = SwipeStepOn(GamePagesToBrows::Leaderboard, swipe);
    if (!step) return;
    // Both tests ask whether there is a value, not what it is, so tab 0 is a choice like the
    // others. A swipe that leads to no tab changes nothing.
    if (const auto tab = LeaderboardTabAfterSwipe(InputService::instance->CurrentLeaderboardPanel, *step)) Choose(*tab);
  }

  void OnAnyOnLeaderboardClicked(CoreEntity&, Page) override {
    // The tab comes from the input service, not from the event's page, which is left unused here.
    node().Set("chosenPage", InputService::instance->CurrentLeaderboardPanel);
    FollowLoading();
  }
  void OnAnyGlobalLoadingRemoved(CoreEntity&) override { FollowLoading(); }

  // Both results must be present, as they are read without a check; the system that publishes the
  // page sets them together.
  void OnAnyCurrentLeaderboardBrowsingPage(CoreEntity&, Page page, const std::optional<GetLeaderboardResult>& top,
                                           const std::optional<GetLeaderboardAroundPlayerResult>& around) override {
    // The two rating pages share a tab.
    if (page == Page::MMRS2) page = Page::MMR;
    const PlayerLeaderboardEntry* own = FindOwnEntry(around->Leaderboard);
    std::vector<SceneValue> rows;
    for (const PlayerLeaderboardEntry& entry : top->Leaderboard) {
      // Each row of the list has its picture.
      if (entry.Profile.AvatarUrl.empty()) {
        Log::Info("avatar url is null");
      } else {
        Log::Info("avatar url is not null: {}", entry.Profile.AvatarUrl);
        Log::Info("MyElement.myAvatarImage is not null");
      }
      // Own is null when the answer around the player lacks the player, and then no row is marked.
      rows.push_back(RowOf(entry, page, own && own->PlayFabId == entry.PlayFabId));
    }
    node().Set("shownPage", static_cast<int>(page));
    node().Set("entries", rows);
    // An empty record clears the own entry that an earlier page may have left.
    node().Set("ownEntry", own ? RowOf(*own, page, true) : SceneValue::Record{});
  }

  // Reads the flag instead of assuming it: a click refused for want of a connection never starts
  // loading.
  void FollowLoading() const { node().Set("isLoading", Core().isGlobalLoading()); }
  static void Choose(int tab) { InputService::instance->OnLeaderboardClickedAction(tab); }
};
REGISTER_VIEW(LeaderboardView);

}  // namespace
}  // namespace dicehaven
