#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/property_table.h"

// The profile of a seat that the computer plays, as the room's "BotCustomProp_" holds it: sixteen fields joined by '_'.
namespace dicehaven {

// The computer as itself.
std::string GenerateBotMetaDataString();
// The computer as a person of about the player's standing.
std::string GenerateFakePlayerMetaDataString();
// The player properties that a person in that seat would have sent. Nothing for a text with too few fields.
std::optional<PropertyTable> ReadSeatProfile(std::string_view text);

// What a fake player may be called, and where from.
struct FakePlayerPools {
  FakePlayerPools();
  static FakePlayerPools& Get();

  std::vector<std::string> BotNames_English;
  std::vector<std::string> FemaleBotNames_English;
  std::vector<std::string> OnlineBotCountryInitials;
};

}  // namespace dicehaven
