#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ecs/ecs.h"

// The texts that an operator writes into the title data and into a player's user data.
namespace dicehaven {

// Stores a serial under the key, and says whether it differs from the one this device saw last.
bool IsNews(const std::string& key, int serial);

// Versions are compared as their digits without the dots: "2.5.1" is 251, and "2.10.0" is 2100.
std::optional<int> VersionNumber(std::string_view version);

// "Credit-500-7" is 500 coins under the serial 7.
struct Grant {
  static constexpr char kKey[] = "Granted";

  static std::optional<Grant> Parse(std::string_view text);
  // Raises GrantedRecieved, unless this serial was the last of its type on this device.
  void RaiseOnce(CoreContext& core) const;

  GrantedType type;
  int amount;
  int serial;
};

// "12-Welcome back". In the title data it is followed by the game's version that it is for: "|v2.5.1", or "|v0" for
// all.
struct OperatorMessage {
  static OperatorMessage ToPlayer(std::string_view value);
  static OperatorMessage ToEveryone(std::string_view value);

  // Each is missing where the value is malformed.
  std::optional<int> id;
  // Up to its first '-'.
  std::string text;
  std::optional<int> version;
};

}  // namespace dicehaven
