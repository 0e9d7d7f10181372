#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/property_keys.h"
#include "protocol/property_table.h"

// The texts in which players, rooms and their properties travel. They join fields with separator characters and escape
// nothing, so what goes into one must first pass its Fits test. A text is read whole or not at all.
namespace dicehaven {

inline constexpr size_t kMaxProperties = 256;

// One of the ways a property table is written.
struct PropertyList {
  std::string_view between_key_and_value;
  std::string_view between_entries;

  // Nothing when an entry has no value, or when there are more than kMaxProperties.
  std::optional<PropertyTable> Parse(std::string_view text) const;
  // An empty table is written as the placeholder entry.
  std::string ToText(const PropertyTable& table) const;
  void Append(std::string& text, const PropertyTable& table) const;
};

// In the room text, a write of room properties and its echo, and the expected properties of a random join.
inline constexpr PropertyList kRoomProperties = {"¶", "µ"};
// In a write of player properties and its echo.
inline constexpr PropertyList kPlayerPropertiesUpdate = {"*", "|"};
// In the player text and the room options.
inline constexpr PropertyList kRecordProperties = {"*", "^"};

// Whether a name, id, key or value can go into the text without being taken for one of its separators.
bool FitsRoomText(std::string_view text);
bool FitsRoomText(const PropertyTable& properties);
bool FitsPlayerText(std::string_view text);
bool FitsPlayerText(const PropertyTable& properties);
// What is left of a text that people typed once it fits both.
std::string WithoutSeparators(std::string_view text);

// "p1∩1∩True∩False∩id*1^Name*Sara": a member as the server describes it. Nobody reads the fourth field.
struct PlayerText {
  std::string uniqueId;
  int connectionId = 0;
  bool isMaster = false;
  PropertyTable properties;

  static std::optional<PlayerText> Parse(std::string_view text);
  std::string ToText() const;
  // For a server, which keeps the fields in its own record.
  static void Append(std::string& text, std::string_view unique_id, int connection_id, bool is_master,
                     const PropertyTable& properties);
};

// What a room is apart from its members.
struct RoomSettings {
  std::string Name;
  bool IsOpen = true;     // It can be joined.
  bool IsVisible = true;  // It is offered to random joins.
  int MaxPlayer = 10;
  PropertyTable CustomRoomProperties = {{kPlaceholder, kPlaceholder}};
  // The keys that a random join may ask for.
  std::vector<std::string> CustomPropertiesForLobby = {kPlaceholder};
};

// "NameæTrueæFalseæ4æ<members, joined by {>æTurn¶1µStart¶3æGameVariantµJoinable": a room as the server describes it.
struct RoomText {
  static constexpr std::string_view kBetweenMembers = "{";

  RoomSettings settings;
  std::vector<PlayerText> members;

  static std::optional<RoomText> Parse(std::string_view text);
  std::string ToText() const;
  // For a server, which writes its members' texts itself.
  static std::string Write(const RoomSettings& settings, std::string_view member_texts);
};

// "NameæTrueæFalseæ4æ1æJoinable*1^MainGame*DicehavenæJoinable^MainGame": the room a client asks for.
struct RoomOptions : RoomSettings {
  int EmptyRoomTtl = 1;

  // The default options, under a name drawn from the game's random source.
  static RoomOptions WithRandomName();

  static std::optional<RoomOptions> Parse(std::string_view text);
  std::string GetRawString() const;
};

}  // namespace dicehaven
