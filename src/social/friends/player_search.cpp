/*
 * Answers a click in the search tab by asking the backend for the leaderboard around the player
 * and putting the result into the rows that FriendsService already holds. No rows are made here;
 * an answer switches the existing ones on or off. The count on the service's node follows the
 * search: -1 while it runs, 0 for nobody or a failure, and otherwise the number of rows filled.
 */
#include "social/friends/player_search.h"

#include <algorithm>

#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "base/random.h"
#include "social/friends/friends_feature.h"
#include "social/friends/friends_views.h"

namespace dicehaven {
namespace {

constexpr int kMostPlayers = 50;

class CreateSearchFriendElementsSystem final : public CoreReactiveSystem {
 public:
  explicit CreateSearchFriendElementsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnSearchGlobalFriendsClicked)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!FriendsService::instance) return;
    // The request below needs the player's backend id, so without a login the search ends as an
    // empty one before the loading cover goes up.
    if (!IsBackendLoggedIn(core)) return ShowCount(0);
    ShowCount(-1);
    core.isGlobalLoading(true);
    // A player whose country is not known yet counts as being in Iran.
    const bool in_iran = !core.hasUserIp() || core.userIp().Country == "Iran";
    BackendService::GetLeaderboardAroundPlayer(
        {.PlayFabId = core.backendEntity()->backendId().value,
         .StatisticName = in_iran ? "Estate" : "zip",
         .MaxResultsCount = kMostPlayers,
         .ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true}},
        [](const GetLeaderboardAroundPlayerResult& result) {
          Core().isGlobalLoading(false);
          Fill(result.Leaderboard);
        },
        [](const PlayFabError& error) {
          Core().isGlobalLoading(false);
          // Rows of an earlier search may still be showing, and would contradict the count of 0.
          for (SearchedFriendObject* row : FriendsService::instance->SearchedFriendObjects())
            row->node().SetActive(false);
          ShowCount(0);
          Log::Warning("The players around could not be had: {}", error.ErrorMessage);
        });
  }

  // The search tab says so while it looks, and when there is nobody.
  static void ShowCount(int players) { FriendsService::instance->node().Set("aroundCount", players); }

  static void FillRow(SearchedFriendObject& row, const PlayerLeaderboardEntry& entry) {
    // An avatar address without an id gives -1. The profile's name goes first, and the entry's own
    // fills in when that is empty.
    row.SetMyInfo(entry.PlayFabId, AvatarIdOf(entry.Profile.AvatarUrl).value_or(-1), entry.StatValue,
                  entry.Profile.DisplayName.empty() ? entry.DisplayName : entry.Profile.DisplayName);
  }

  // Fewer players than rows fill the first rows in order; more are drawn at random, the player never among them.
  static void Fill(const std::vector<PlayerLeaderboardEntry>& entries) {
    const std::vector<SearchedFriendObject*>& rows = FriendsService::instance->SearchedFriendObjects();
    const std::string& own = Core().backendEntity()->backendId().value;
    // These point into `entries`, so they must be used up before the callback returns.
    std::vector<const PlayerLeaderboardEntry*> others;
    for (const PlayerLeaderboardEntry& entry : entries) {
      if (entry.PlayFabId != own) others.push_back(&entry);
    }
    // With 49 others and 20 rows, all 49 are shuffled and the first 20 shown. With 12 others the
    // order of the leaderboard stays, rows 0 to 11 are filled and the last 8 are hidden.
    if (others.size() > rows.size()) Random().Shuffle(others);
    for (size_t k = 0; k < rows.size(); ++k) {
      rows[k]->node().SetActive(k < others.size());
      if (k < others.size()) FillRow(*rows[k], *others[k]);
    }
    ShowCount(static_cast<int>(std::min(others.size(), rows.size())));
  }
};

}  // namespace

GlobalFriendSearchSystems::GlobalFriendSearchSystems(Contexts& contexts) : Feature("GlobalFriendSearchSystems") {
  Add<CreateSearchFriendElementsSystem>(contexts);
}

}  // namespace dicehaven
