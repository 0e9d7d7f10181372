#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ecs/ecs.h"
#include "social/publicroom/public_room_texts.h"

namespace dicehaven {

// The public chat room: its settings, joining it, the records that arrive, the kept history and the sending window.
class ChatRoomFeature final : public Feature {
 public:
  explicit ChatRoomFeature(Contexts& contexts);
};

// Reads a player's public data and wins, and shows them on the sender card; a failure shows the error pop-up. A player
// who has never won online is not on the board of wins, and shows 0 wins under `name`.
void OpenPublicChatRoomProfile(const std::string& playfab_id, const std::string& name = "");

}  // namespace dicehaven
