#pragma once

#include <optional>
#include <string_view>

#include "ecs/ecs.h"

// The friends list: one entity per friend, filled from the backend's list, bound to a row of the friends page and
// ordered online first, then by name. Adding and removing friends, and the answer to a stranger's chat, go through
// the backend and end in a new fetch.
namespace dicehaven {

// The avatar id of a profile's avatar text: the whole text, or the part before '|' of "avatar|title". Nothing when
// that is no number.
std::optional<int> AvatarIdOf(std::string_view avatar_text);

// The friend entity of a backend id; null when there is none.
CoreEntity* FindFriend(CoreContext& core, std::string_view id);

// As many friends as the page has rows.
int FriendLimit();

class PlayfabFriendsFeature final : public Feature {
 public:
  explicit PlayfabFriendsFeature(Contexts& contexts);
};

}  // namespace dicehaven
