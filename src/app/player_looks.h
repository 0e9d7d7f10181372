#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/localized_text.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "protocol/property_table.h"
#include "values/collection_types.h"

// How a player's things look. The collection, the ranks, the flags and the badges know it, on floors above the match
// and the room client that show a player; each hands in its part at start, as main hands in the root feature:
//
//   [[maybe_unused]] const bool kHandedIn = [] {
//     PlayerLooks::Get().RankFrame = [](const PropertyTable& card) { return RankService::instance->FrameOf(card); };
//     return true;
//   }();
//
// Each part asks its service when it is called, so the order in which the services are made does not matter.
namespace dicehaven {

struct AvatarLook {
  int id = 0;
  AvatarType figure = AvatarType::Misc;
  // Owned from the first start.
  bool is_default = false;
};

// One table's skins, for the skin panel that all tables share.
struct SkinnedTable {
  int id = 0;
  // Opens the skin panel. It is shown once there is something to choose from.
  Button button;
  // By skin id.
  std::vector<Sprite> lids;
  std::vector<Sprite> boards;
};

struct PlayerLooks {
  // Items by kind and id; an id that no item has, or none, gives the first of those every player owns.
  std::function<int(CollectionItemType)> DefaultItem;
  // False for an id that no item has.
  std::function<bool(CollectionItemType, int id)> IsGolden;
  std::function<Sprite(int avatar)> AvatarImage;
  // The avatars there are now, in the catalogue's order.
  std::function<std::vector<AvatarLook>()> Avatars;
  std::function<LocalizedText(int title)> TitleWords;
  std::function<Sprite(std::optional<int> checker_set, bool white)> CheckerImage;
  std::function<std::array<Sprite, 6>(std::optional<int> dice_set)> DiceFaces;

  // The `rank` of a LeagueFrame from a player's room properties.
  std::function<SceneValue(const PropertyTable& card)> RankFrame;
  // Shows the flag of a country's code in each image, once it is downloaded.
  std::function<void(const std::string& code, const std::vector<Image>& images)> ShowFlag;
  // The player's own badges, as the room's card carries them.
  std::function<std::string()> BadgeData;
  // A table hands in its skins before the systems start.
  std::function<void(SkinnedTable)> AddSkinnedTable;

  static PlayerLooks& Get() {
    static PlayerLooks looks;
    return looks;
  }
};

// The avatar of the computer opponent.
inline constexpr int kComputerAvatarId = 100;

}  // namespace dicehaven
