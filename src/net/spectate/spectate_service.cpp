/*
 * Serves the spectator panel's buttons for the two watched players. A profile search chains two
 * backend calls, user data and then the leaderboard, and joins their results into one profile
 * card; a gift click checks the stock and leaves a request in core. The global loading flag spans
 * the whole search, so each way out of it must clear the flag.
 */
#include "net/spectate/spectate_service.h"

#include <algorithm>

#include "backend/facade/backend_service.h"
#include "base/numbers.h"
#include "base/text.h"
#include "net/spectate/spectate_texts.h"
#include "shell/windows/global_pop_up.h"

namespace dicehaven {
namespace {

// Ends a search that has already raised the loading flag; a click that fails earlier shows the
// pop-up alone.
void Fail() {
  Core().isGlobalLoading(false);
  ShowPopUp(spectate_texts::kError, 2);
}

// Nothing unless a match is being watched.
std::optional<std::string> WatchedPlayer(int seat) {
  const CoreContext& core = Core();
  if (!core.hasP1SpectatorMetaData() || !core.hasP2SpectatorMetaData()) return std::nullopt;
  // Any seat other than 1 means the second player.
  return seat == 1 ? core.p1SpectatorMetaData().PlayfabId : core.p2SpectatorMetaData().PlayfabId;
}

void ShowProfileCard(const PlayerLeaderboardEntry& player, const UserDataMap& data) {
  const auto defaults = data.find("Defaults");
  const auto record = data.find("PublicDataForChatRoom");
  // Wins, gammons, backgammons, league.
  std::vector<std::string> fields{"0", "0", "0", "-"};
  // "12-3-1-Gold" gives 3 gammons, 1 backgammon and league "Gold". The wins field is not used: the
  // card shows the leaderboard's StatValue instead.
  if (defaults != data.end() && record != data.end()) fields = Split(record->second.Value, "-");
  // A shorter record is padded with empty fields, so the indexing below stays in range; a longer
  // one is cut.
  fields.resize(4);

  Core().isGlobalLoading(false);
  Core().ReplaceShowPublicChatRoomProfile(
      player.PlayFabId, defaults != data.end() ? defaults->second.Value : "1000-0-1000", player.DisplayName, fields[3],
      player.StatValue, ParseInt(fields[1]).value_or(0), ParseInt(fields[2]).value_or(0));
}

void FetchWinsAndShowProfileCard(const std::string& id, const UserDataMap& data) {
  // Captures copies of the id and data, since the answer may come after this function has
  // returned.
  const auto show = [id, data](const GetLeaderboardAroundPlayerResult& page) {
    const auto player = std::ranges::find(page.Leaderboard, id, &PlayerLeaderboardEntry::PlayFabId);
    // The page is centred on the player but is still searched by id, so another player's wins are
    // never shown on this card.
    if (player == page.Leaderboard.end()) return Fail();
    ShowProfileCard(*player, data);
  };
  BackendService::GetLeaderboardAroundPlayer({.PlayFabId = id, .StatisticName = "Online_GameWon", .MaxResultsCount = 1},
                                             show, [](const auto&) { Fail(); });
}

}  // namespace

void SpectateService::Create() {
  Expose("OnSpectatorPanelSearchProfileClicked", &SpectateService::OnSpectatorPanelSearchProfileClicked);
  Expose("OnSpectatorPanelSendGiftClicked", &SpectateService::OnSpectatorPanelSendGiftClicked);
}

SpectateElement& SpectateService::AddRow() const { return *row_.Instantiate(rows_).GetView<SpectateElement>(); }

void SpectateService::OnSpectatorPanelSearchProfileClicked(int seat) {
  const std::optional<std::string> id = WatchedPlayer(seat);
  if (!id) return ShowPopUp(spectate_texts::kError, 2);
  // Raised only once there is an id, since the early return above would not lower it.
  Core().isGlobalLoading(true);
  BackendService::GetUserData(
      {.PlayFabId = *id}, [id](const GetUserDataResult& result) { FetchWinsAndShowProfileCard(*id, result.Data); },
      [](const auto&) { Fail(); });
}

void SpectateService::OnSpectatorPanelSendGiftClicked(int seat) {
  const std::optional<std::string> id = WatchedPlayer(seat);
  if (!id) return ShowPopUp(spectate_texts::kError, 2);
  // The stock is read only if it exists; a missing one counts as no gifts.
  const bool has_gift = Core().hasMyCurrentGiftsStock() && Core().myCurrentGiftsStock().Number >= 1;
  // Only records whom the gift is for; the stock is not reduced here.
  if (has_gift) Core().ReplaceGiftRequestSent(*id);
  ShowPopUp(has_gift ? spectate_texts::kSendingGift : spectate_texts::kNoGifts, 3, Rgba::Green());
}

REGISTER_VIEW(SpectateService);

}  // namespace dicehaven
