/*
 * Serves the profile and gift buttons shown to a spectator, and creates rows for the match list.
 * Both buttons first resolve a seat to a player id through WatchedPlayer and stop with an error
 * pop-up when there is none.
 */
#include "online/spectate/spectate_service.h"

#include "kit/windows/global_pop_up.h"
#include "online/spectate/spectate_texts.h"
#include "social/publicroom/public_chat_room.h"

namespace dicehaven {
namespace {

// Nothing unless a match is being watched.
std::optional<std::string> WatchedPlayer(int seat) {
  const CoreContext& core = Core();
  // Both seats must be known, even though only one id is returned. Below, a seat other than 1 is
  // taken as the second.
  if (!core.hasP1SpectatorMetaData() || !core.hasP2SpectatorMetaData()) return std::nullopt;
  return seat == 1 ? core.p1SpectatorMetaData().PlayfabId : core.p2SpectatorMetaData().PlayfabId;
}

}  // namespace

void SpectateService::Create() {
  Expose("OnSpectatorPanelSearchProfileClicked", &SpectateService::OnSpectatorPanelSearchProfileClicked);
  Expose("OnSpectatorPanelSendGiftClicked", &SpectateService::OnSpectatorPanelSendGiftClicked);
}

// The row is placed under rows_ but not yet bound to a match; the caller does that with Follow.
SpectateElement& SpectateService::AddRow() const { return *row_.Instantiate(rows_).GetView<SpectateElement>(); }

void SpectateService::OnSpectatorPanelSearchProfileClicked(int seat) {
  const std::optional<std::string> id = WatchedPlayer(seat);
  if (!id) return ShowPopUp(spectate_texts::kError, 2);
  OpenPublicChatRoomProfile(*id);
}

void SpectateService::OnSpectatorPanelSendGiftClicked(int seat) {
  const std::optional<std::string> id = WatchedPlayer(seat);
  if (!id) return ShowPopUp(spectate_texts::kError, 2);
  // A stock that has not been set counts as no gifts. The stock itself is not reduced here.
  const bool has_gift = Core().hasMyCurrentGiftsStock() && Core().myCurrentGiftsStock().Number >= 1;
  if (has_gift) Core().ReplaceGiftRequestSent(*id);
  ShowPopUp(has_gift ? spectate_texts::kSendingGift : spectate_texts::kNoGifts, 3, Rgba::Green());
}

REGISTER_VIEW(SpectateService);

}  // namespace dicehaven
