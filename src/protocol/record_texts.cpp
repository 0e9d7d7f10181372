/*
 * Reads and writes the nested texts of rooms, players and room options. A room text and the
 * options share a seven-field layout; the fifth field holds either the member texts or a number,
 * and PropertyList handles the property field. Nothing is escaped and the writers do not check
 * their input, so values have to pass the Fits functions or WithoutSeparators beforehand. Parsing
 * is all or nothing: one malformed part makes the whole result empty.
 */
#include "protocol/record_texts.h"

#include <algorithm>
#include <span>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr std::string_view kBetweenPlayerFields = "∩";
constexpr std::string_view kBetweenRoomFields = "æ";
constexpr size_t kPlayerFields = 5;
constexpr size_t kRoomFields = 7;

constexpr std::string_view kRoomSeparators[] = {kBetweenRoomFields, "µ", "¶"};
// A player text lies inside a room text, and its properties also travel in an update.
constexpr std::string_view kPlayerSeparators[] = {
    kBetweenRoomFields, RoomText::kBetweenMembers, kBetweenPlayerFields, "^", "*", "|"};

bool Avoids(std::string_view text, std::span<const std::string_view> separators) {
  return std::ranges::none_of(separators, [text](std::string_view separator) { return Contains(text, separator); });
}

// Keys and values are both tested, since either could break the text apart. An empty table passes.
bool Avoids(const PropertyTable& table, std::span<const std::string_view> separators) {
  return std::ranges::all_of(table, [separators](const PropertyTable::Entry& entry) {
    return Avoids(entry.first, separators) && Avoids(entry.second, separators);
  });
}

// The room text and the room options differ only in their fifth field and in the separators of their two lists.
std::optional<RoomSettings> ParseSettings(const std::vector<std::string>& fields, const PropertyList& list) {
  // The count is checked before any indexing, and callers rely on it when they read fields[4]
  // themselves. Fields after the seventh are ignored.
  if (fields.size() < kRoomFields) return std::nullopt;
  const std::optional<bool> open = ParseBool(fields[1]);
  const std::optional<bool> visible = ParseBool(fields[2]);
  const std::optional<int> max_players = ParseInt(fields[3]);
  std::optional<PropertyTable> properties = list.Parse(fields[5]);
  if (!open || !visible || !max_players || !properties) return std::nullopt;
  // The seventh field, the keys listed for the lobby, is split by the same separator that `list`
  // puts between its entries.
  return RoomSettings{
      fields[0], *open, *visible, *max_players, std::move(*properties), Split(fields[6], list.between_entries)};
}

std::string WriteSettings(const RoomSettings& settings, std::string_view fifth_field, const PropertyList& list) {
  // Only a starting capacity that saves reallocations; longer texts still grow.
  constexpr size_t kUsualLength = 2048;
  std::string text;
  text.reserve(kUsualLength);
  // Ends each of the first five fields with a separator. The last two are written by hand because
  // the seventh must have none after it.
  const auto field = [&text](std::string_view value) { text.append(value).append(kBetweenRoomFields); };
  field(settings.Name);
  field(BoolText(settings.IsOpen));
  field(BoolText(settings.IsVisible));
  field(std::to_string(settings.MaxPlayer));
  field(fifth_field);
  list.Append(text, settings.CustomRoomProperties);
  text += kBetweenRoomFields;
  const std::vector<std::string>& listed = settings.CustomPropertiesForLobby;
  // An empty list is written as the placeholder, which Parse returns as a listed key like any
  // other.
  text += listed.empty() ? kPlaceholder : Join(listed, list.between_entries);
  return text;
}

}  // namespace

std::optional<PropertyTable> PropertyList::Parse(std::string_view text) const {
  PropertyTable table;
  for (const std::string& entry : Split(text, between_entries)) {
    std::vector<std::string> parts = Split(entry, between_key_and_value);
    // An entry needs a key and a value; parts after the second are dropped.
    if (parts.size() < 2) return std::nullopt;
    table.Set(parts[0], std::move(parts[1]));
    // Checked after Set, so a repeated key replaces its value without counting twice. Stopping
    // inside the loop also keeps the table small, as each Set searches all of it.
    if (table.size() > kMaxProperties) return std::nullopt;
  }
  return table;
}

std::string PropertyList::ToText(const PropertyTable& table) const {
  std::string text;
  Append(text, table);
  return text;
}

// Adds to the end of `text` without touching what is there, which lets the writers build nested
// texts in one buffer.
void PropertyList::Append(std::string& text, const PropertyTable& table) const {
  // Recurses once with a one-entry table. Parse does not filter that entry out, so an empty table
  // reads back holding the placeholder.
  if (table.empty()) return Append(text, {{kPlaceholder, kPlaceholder}});
  for (const auto& [key, value] : table) {
    text.append(key).append(between_key_and_value).append(value).append(between_entries);
  }
  // Drops the separator after the last entry. At least one entry was written, because the empty
  // case returned above.
  text.resize(text.size() - between_entries.size());
}

// The room and player checks differ: a text with '*' fits a room text but not a player text.
bool FitsRoomText(std::string_view text) { return Avoids(text, kRoomSeparators); }
bool FitsRoomText(const PropertyTable& properties) { return Avoids(properties, kRoomSeparators); }
bool FitsPlayerText(std::string_view text) { return Avoids(text, kPlayerSeparators); }
bool FitsPlayerText(const PropertyTable& properties) { return Avoids(properties, kPlayerSeparators); }

// Works on code points because a separator such as 'æ' takes several bytes in UTF-8. Each one is
// encoded and tested alone, and is dropped if either check refuses it: "a|b*c" becomes "abc".
std::string WithoutSeparators(std::string_view text) {
  std::u32string code_points = DecodeUtf8(text);
  std::erase_if(code_points, [](const char32_t& code_point) {
    const std::string character = EncodeUtf8({&code_point, 1});
    return !FitsRoomText(character) || !FitsPlayerText(character);
  });
  return EncodeUtf8(code_points);
}

// Reads the id, connection id, master flag and properties from fields 0, 1, 2 and 4; field 3 is
// skipped.
std::optional<PlayerText> PlayerText::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, kBetweenPlayerFields);
  if (fields.size() < kPlayerFields) return std::nullopt;
  const std::optional<int> connection_id = ParseInt(fields[1]);
  const std::optional<bool> is_master = ParseBool(fields[2]);
  std::optional<PropertyTable> properties = kRecordProperties.Parse(fields[4]);
  if (!connection_id || !is_master || !properties) return std::nullopt;
  return PlayerText{fields[0], *connection_id, *is_master, std::move(*properties)};
}

std::string PlayerText::ToText() const {
  std::string text;
  Append(text, uniqueId, connectionId, isMaster, properties);
  return text;
}

// Takes separate values, so a player can be written without first building a PlayerText.
void PlayerText::Append(std::string& text, std::string_view unique_id, int connection_id, bool is_master,
                        const PropertyTable& properties) {
  const auto field = [&text](std::string_view value) { text.append(value).append(kBetweenPlayerFields); };
  field(unique_id);
  field(std::to_string(connection_id));
  field(BoolText(is_master));
  // Parse ignores this field, but it must be written to keep the properties at index 4.
  field(BoolText(false));
  kRecordProperties.Append(text, properties);
}

std::optional<RoomText> RoomText::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, kBetweenRoomFields);
  // The room's own properties use kRoomProperties, while those of the members inside it use
  // kRecordProperties.
  std::optional<RoomSettings> settings = ParseSettings(fields, kRoomProperties);
  if (!settings) return std::nullopt;
  RoomText room{std::move(*settings), {}};
  // Skipping empty pieces lets a room with an empty fifth field read as having no members. One bad
  // member rejects the whole room.
  for (const std::string& member_text : SplitSkippingEmpty(fields[4], kBetweenMembers)) {
    std::optional<PlayerText> member = PlayerText::Parse(member_text);
    if (!member) return std::nullopt;
    room.members.push_back(std::move(*member));
  }
  return room;
}

std::string RoomText::ToText() const {
  std::vector<std::string> member_texts;
  for (const PlayerText& member : members) member_texts.push_back(member.ToText());
  return Write(settings, Join(member_texts, kBetweenMembers));
}

// `member_texts` must already be joined by kBetweenMembers, as ToText does.
std::string RoomText::Write(const RoomSettings& settings, std::string_view member_texts) {
  return WriteSettings(settings, member_texts, kRoomProperties);
}

RoomOptions RoomOptions::WithRandomName() {
  // Both bounds and the distance between them, 2,000,000,000, fit in a 32-bit int.
  constexpr int kBound = 1'000'000'000;
  RoomOptions options;
  // The name is a decimal number, possibly negative, so it holds no separator. Two calls may draw
  // the same one.
  options.Name = std::to_string(Random().Range(-kBound, kBound));
  return options;
}

std::optional<RoomOptions> RoomOptions::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, kBetweenRoomFields);
  std::optional<RoomSettings> settings = ParseSettings(fields, kRecordProperties);
  if (!settings) return std::nullopt;
  // In the options the fifth field is the empty room's time to live, where a room text has its
  // members.
  const std::optional<int> time_to_live = ParseInt(fields[4]);
  if (!time_to_live) return std::nullopt;
  return RoomOptions{std::move(*settings), *time_to_live};
}

// Each call also logs the full text, custom properties included.
std::string RoomOptions::GetRawString() const {
  std::string text = WriteSettings(*this, std::to_string(EmptyRoomTtl), kRecordProperties);
  Log::Info("room opt data: {}", text);
  return text;
}

}  // namespace dicehaven
