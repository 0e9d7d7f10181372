#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts of the public chat room that the title data and other players' data bring, read without the engine.
namespace dicehaven {

// "ChatRoomDataNew": "1-100-30-10-3-5" is open, an entry of 100, 30 kept messages, 3 attempts in 10 s, level 5.
struct PublicRoomSettings {
  int allowed = 0;
  int entry = 0;
  int stored_messages = 0;
  int spam_delay = 0;
  int spam_attempts = 0;
  int minimum_level = 0;

  // Nothing unless the text begins with six numbers; what follows them is left.
  static std::optional<PublicRoomSettings> Parse(std::string_view text);
  std::string ToText() const;
  bool operator==(const PublicRoomSettings&) const = default;
};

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

}  // namespace dicehaven
