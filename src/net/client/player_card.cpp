/*
 * Builds the table of properties by which a player is shown to others, from the state of the core
 * context at the moment of the call. ConnectToTheMaster merges the result into the local player's
 * record, and that record is what goes to the server after its greeting. The table is a snapshot:
 * a look changed later reaches nobody until a new card is built and sent.
 */
#include "net/client/player_card.h"

#include "app/player_looks.h"
#include "base/enum_names.h"
#include "net/client/room_client.h"
#include "protocol/golden_marks.h"

namespace dicehaven {
namespace {

constexpr char kOfflinePlayerId[] = "OfflineMainPlayer";
constexpr char kFlagOfUnknownCountry[] = "US";

bool IsGolden(CollectionItemType kind, int id) { return PlayerLooks::Get().IsGolden(kind, id); }

}  // namespace

PropertyTable LocalPlayerCard() {
  CoreContext& core = Core();
  // These three are read into locals because each is needed twice: as its own property and for its
  // mark in the golden data. The dice set has no such mark, so it is read in place below.
  const int avatar = core.myAvatar().Index;
  const int title = core.myTitle().Index;
  const int checker_set = core.myCheckerSetEntity()->checkerSet().Index;
  return {
      {PlayerKeys::kAvatar, std::to_string(avatar)},
      {PlayerKeys::kCheckerSet, std::to_string(checker_set)},
      {PlayerKeys::kTitle, std::to_string(title)},
      {PlayerKeys::kDiceSet, std::to_string(core.myDiceSet().Index)},
      {PlayerKeys::kGoldenData, GoldenMarks{.avatar = IsGolden(CollectionItemType::Avatar, avatar),
                                            .title = IsGolden(CollectionItemType::Title, title),
                                            .checker_set = IsGolden(CollectionItemType::CheckerSet, checker_set)}
                                    .ToText()},
      {PlayerKeys::kLevel, std::to_string(core.experienceEntity()->level().value)},
      {PlayerKeys::kRankMode, std::string(EnumName(core.myRankMode().Mode))},
      {PlayerKeys::kRankDivision, std::to_string(core.myRankMode().Division)},
      {PlayerKeys::kSeasonalMmr, std::to_string(core.mMR().value)},
      // These two come from outside, and a server refuses a card that would corrupt its room text.
      {PlayerKeys::kName, core.hasMyName() ? WithoutSeparators(core.myName().Value) : ""},
      {PlayerKeys::kFlag, core.hasUserIp() ? WithoutSeparators(core.userIp().ShortCode) : kFlagOfUnknownCountry},
      {PlayerKeys::kUniqueId, DizozezaMirror::IsOffline() ? kOfflinePlayerId : DizozezaMirror::MyUniqueId()},
      {PlayerKeys::kType, "Player"},
      {PlayerKeys::kBadge, PlayerLooks::Get().BadgeData()},
  };
}

}  // namespace dicehaven
