/*
 * Loads the leaderboard page that the player picks, and keeps the player's own rating place up to
 * date. A click on the core context starts two requests, one after the other, and their results
 * are published together as a single component. The own place takes another path: it is read from
 * Prefs at the start, asked of the backend whenever a backend id is added, and saved again each
 * time it is set. The free functions at the end smooth out differences in statistics and counting
 * for the systems and the view alike.
 */
#include "meta/leaderboard/leaderboard.h"

#include <algorithm>

#include "backend/facade/logins.h"
#include "backend/facade/playfab_client_api.h"
#include "base/enum_names.h"
#include "base/lifetime.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "meta/leaderboard/leaderboard_texts.h"

namespace dicehaven {
namespace {

using Page = LeaderboardBrowsingPage;

// Caps both requests: the top list and the stretch around the player.
constexpr int kEntries = 10;
constexpr char kPositionKey[] = "MyMmrPosOnServer";

// The backend entity must already have its id. The systems here ask for it only after the login
// check or once the id has been added.
const std::string& OwnId() { return Core().backendEntity()->backendId().value; }

GetLeaderboardAroundPlayerRequest AroundThePlayer(Page page) {
  return {.PlayFabId = OwnId(), .StatisticName = StatisticOf(page), .MaxResultsCount = kEntries};
}

// Loads the best ten, then the player's own place.
class CreateCurrentLeaderboardBrowsingPageWithOnLeaderboardClickedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateCurrentLeaderboardBrowsingPageWithOnLeaderboardClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnLeaderboardClicked)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Being offline and being logged out raise the same flag. The return comes before load_ is
    // replaced, so a refused click does not cut off a load under way.
    if (!core.isInternetAvailable() || !IsBackendLoggedIn(core)) return core.isNoInternet(true);
    load_.emplace();
    // Lowered again in one of two places: when the second answer arrives, or in Fail() for either
    // request.
    core.isGlobalLoading(true);
    LoadTopList(core.onLeaderboardClicked().Page);
  }

  void LoadTopList(Page page) {
    PlayFabClientAPI::GetLeaderboard(
        {.StatisticName = StatisticOf(page),
         .MaxResultsCount = kEntries,
         .ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true}},
        load_->Bind([this, page](const GetLeaderboardResult& top) { LoadOwnPlace(page, top); }), load_->Bind(Fail));
  }

  void LoadOwnPlace(Page page, const GetLeaderboardResult& top) {
    // Page and top list are copied into the callback, since the reference to the first answer need
    // not outlive its own callback.
    const auto finish = [this, page, top](const GetLeaderboardAroundPlayerResult& around) {
      core.ReplaceCurrentLeaderboardBrowsingPage(page, top, around);
      core.isGlobalLoading(false);
    };
    PlayFabClientAPI::GetLeaderboardAroundPlayer(AroundThePlayer(page), load_->Bind(finish), load_->Bind(Fail));
  }

  // Serves both requests. When the second one fails, the top list already received is dropped and
  // no page is published.
  static void Fail(const PlayFabError&) {
    Core().isGlobalLoading(false);
    ShowPopUp(kLeaderboardFailed);
  }

  // A newer choice ends it, so the answers to an older one go unheard.
  std::optional<Lifetime> load_;
};

struct LoadMyPositionOnServerSystem final : InitializeSystem {
  using InitializeSystem::ContextSystem;
  // Gives the player a place to see before the backend has answered, unless none was ever saved.
  void Initialize() override {
    if (Prefs::HasKey(kPositionKey)) core.ReplaceMyPositionOnServer(Prefs::GetInt(kPositionKey));
  }
};

struct SaveMyPositionSystem final : CoreReactiveSystem {
  explicit SaveMyPositionSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyPositionOnServer)) {}
  void Execute(CoreEntity&) override { Prefs::SetInt(kPositionKey, core.myPositionOnServer().pos); }
};

struct CreateMyPositionOnServerWithPlayfabAuthenticateSystem final : CoreReactiveSystem {
  explicit CreateMyPositionOnServerWithPlayfabAuthenticateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendId)) {}
  void ExecuteBatch(Batch<CoreEntity>) override {
    PlayFabClientAPI::GetLeaderboardAroundPlayer(AroundThePlayer(Page::MMRS2),
                                                 [](const GetLeaderboardAroundPlayerResult& around) {
                                                   // When the player is not in the answer, the place
                                                   // known so far stays.
                                                   if (const auto* own = FindOwnEntry(around.Leaderboard))
                                                     Core().ReplaceMyPositionOnServer(PlaceOf(*own));
                                                 });
  }
};

}  // namespace

// Nobody writes a statistic "MMR".
std::string StatisticOf(Page page) { return std::string(EnumName(page == Page::MMR ? Page::MMRS2 : page)); }

int PlaceOf(const PlayerLeaderboardEntry& entry) {
  // PlayFab counts positions from 0, so its position 0 becomes place 1. Another backend's position
  // is passed on as it is.
  return entry.Position + (BackendService::CurrentBackend() == MyCurrentBackend::Playfab ? 1 : 0);
}

// The pointer leads into the caller's list, so it is good only as long as that list lives
// unchanged.
const PlayerLeaderboardEntry* FindOwnEntry(const std::vector<PlayerLeaderboardEntry>& list) {
  const auto own = std::ranges::find(list, OwnId(), &PlayerLeaderboardEntry::PlayFabId);
  return own == list.end() ? nullptr : &*own;
}

PlayfabLeaderboardFeature::PlayfabLeaderboardFeature(Contexts& contexts) : Feature("PlayfabLeaderboardFeature") {
  Add<CreateCurrentLeaderboardBrowsingPageWithOnLeaderboardClickedSystem>(contexts);
  Add<LoadMyPositionOnServerSystem>(contexts);
  Add<SaveMyPositionSystem>(contexts);
  Add<CreateMyPositionOnServerWithPlayfabAuthenticateSystem>(contexts);
}

}  // namespace dicehaven
