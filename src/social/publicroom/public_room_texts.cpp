/*
 * Turns two dash-separated texts into structs and back. Each Parse splits at the dashes and gives
 * nothing when a field that should be a number is not one, so a caller gets a whole struct or
 * none. ToText writes the fields in the order Parse reads them, which makes that order the format:
 * change both together.
 */
#include "social/publicroom/public_room_texts.h"

#include <array>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {

std::optional<PublicRoomSettings> PublicRoomSettings::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "-");
  // Later fields are ignored and so are lost when ToText writes the settings again.
  if (fields.size() < 6) return std::nullopt;
  std::array<int, 6> numbers{};
  for (size_t field = 0; field < numbers.size(); ++field) {
    const std::optional<int> number = ParseInt(fields[field]);
    if (!number) return std::nullopt;
    numbers[field] = *number;
  }
  return PublicRoomSettings{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

std::string PublicRoomSettings::ToText() const {
  return Join(std::vector<std::string>{std::to_string(allowed), std::to_string(entry), std::to_string(stored_messages),
                                       std::to_string(spam_delay), std::to_string(spam_attempts),
                                       std::to_string(minimum_level)},
              "-");
}

std::optional<PublicChatFigures> PublicChatFigures::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "-");
  // The count is exact, so a league with a dash in it is refused: "3-1-Gold-II" has four fields.
  if (fields.size() != 3) return std::nullopt;
  const std::optional<int> gammons = ParseInt(fields[0]);
  const std::optional<int> backgammons = ParseInt(fields[1]);
  if (!gammons || !backgammons) return std::nullopt;
  return PublicChatFigures{.gammons = *gammons, .backgammons = *backgammons, .league = fields[2]};
}

std::string PublicChatFigures::ToText() const {
  return std::to_string(gammons) + "-" + std::to_string(backgammons) + "-" + league;
}

}  // namespace dicehaven
