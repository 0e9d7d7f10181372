#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ecs/ecs.h"

namespace dicehaven {

// The public chat room: its settings, joining it, the records that arrive, the kept history and the sending window.
class ChatRoomFeature final : public Feature {
 public:
  explicit ChatRoomFeature(Contexts& contexts);
};

// "ChatRoomDataNew": "1-100-30-10-3-5" is open, an entry of 100, 30 kept messages, 3 attempts in 10 s, level 5.
std::optional<PublicChatRoomTitleDataComponent> ParseChatRoomSettings(std::string_view text);

// "PublicDataForChatRoom", the player's public figures for other players' sender cards: "3-1-Gold" is 3 gammon wins,
// 1 backgammon win and the Gold league.
struct PublicChatFigures {
  int gammons = 0;
  int backgammons = 0;
  std::string league;

  static constexpr char kKey[] = "PublicDataForChatRoom";
  // Nothing unless the text has three fields and two numbers.
  static std::optional<PublicChatFigures> Parse(std::string_view text);
  std::string ToText() const;
};

// Reads a player's public data and wins, and shows them on the sender card; a failure shows the error pop-up. A player
// who has never won online is not on the board of wins, and shows 0 wins under `name`.
void OpenPublicChatRoomProfile(const std::string& playfab_id, const std::string& name = "");

}  // namespace dicehaven
