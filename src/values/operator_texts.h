#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "values/playfab_types.h"

// The texts that an operator writes into the title data and into a player's user data.
namespace dicehaven {

// Versions are compared as their digits without the dots: "2.5.1" is 251, and "2.10.0" is 2100.
std::optional<int> VersionNumber(std::string_view version);

// "Credit-500-7" is 500 coins under the serial 7.
struct Grant {
  static constexpr char kKey[] = "Granted";

  static std::optional<Grant> Parse(std::string_view text);
  std::string ToString() const;

  GrantedType type;
  int amount;
  int serial;

  friend bool operator==(const Grant&, const Grant&) = default;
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

// A ban or a mute: "2026-05-01 12:00:00|spam", or "Perm|cheating" for a year from now.
struct Restriction {
  // Never fails: a date that cannot be read is taken from `now`, and so is over.
  static Restriction Parse(std::string_view text, const QnDateTime& now);

  QnDateTime expiry;
  std::string reason;
};

// One change to a stored setting. The user data "EditPrefs" holds a few, each ended by kEnd:
// "Lang╝English╝stringÜSettingsMusic╝╝delete".
struct SettingEdit {
  static constexpr char kEnd[] = "Ü";
  enum class Kind { String, Int, Float, Delete };

  // A number is checked here, so that applying the edit cannot fail.
  static std::optional<SettingEdit> Parse(std::string_view record);

  std::string name;
  std::string value;
  Kind kind = Kind::String;
};

// The player's operator record: the keys only the operator sets, kept beside the player's own user data where the
// player can read them and cannot write them. The server and the game both go by these.
struct OperatorRecord {
  // Its key in the user-data collection.
  static constexpr char kKey[] = "Operator";
  // A sentence that the game also passes itself, after reports.
  static constexpr char kMute[] = "Mute";
  // Removed by the game once applied, through the backend's procedure of this name.
  static constexpr const char* kOneShotKeys[] = {"EditPrefs", "DelPrefs", "Granted"};
  static constexpr char kRemoval[] = "remove_operator_keys";

  static bool Holds(std::string_view key);
  static bool IsOneShot(std::string_view key);
  // The badges, which other players see: of another player's record, a player reads only these.
  static bool IsPublic(std::string_view key);

  // The user data as the game believes it: the operator's keys win, and the player's own copies of them count for
  // nothing but a mute, of which the later holds.
  static std::map<std::string, std::string> Merge(std::map<std::string, std::string> own,
                                                  const std::map<std::string, std::string>& record,
                                                  const QnDateTime& now);
};

}  // namespace dicehaven
