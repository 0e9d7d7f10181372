/*
 * Parses the texts an operator writes and settles which of a player's stored values count. Grant
 * and SettingEdit give nothing for a malformed text, OperatorMessage leaves its optional members
 * unset, and Restriction always yields a value. Merge uses Holds to tell the operator's keys from
 * the player's own, and Restriction to compare two mutes.
 */
#include "values/operator_texts.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {

std::optional<int> VersionNumber(std::string_view version) { return ParseInt(ReplaceAll(version, ".", "")); }

std::optional<Grant> Grant::Parse(std::string_view text) {
  const auto fields = Split(text, "-");
  if (fields.size() < 3) return std::nullopt;
  const auto type = ParseEnum<GrantedType>(fields[0]);
  const auto amount = ParseInt(fields[1]), serial = ParseInt(fields[2]);
  if (!type || !amount || !serial) return std::nullopt;
  return Grant{*type, *amount, *serial};
}

std::string Grant::ToString() const { return fmt::format("{}-{}-{}", EnumName(type), amount, serial); }

OperatorMessage OperatorMessage::ToPlayer(std::string_view value) {
  const auto fields = Split(value, "-");
  if (fields.size() < 2) return {};
  return {ParseInt(fields[0]), fields[1]};
}

OperatorMessage OperatorMessage::ToEveryone(std::string_view value) {
  const auto halves = Split(value, "|");
  OperatorMessage message = ToPlayer(halves[0]);
  // substr drops the letter before the number, so "|v2.5.1" gives 251. The check for an empty half
  // keeps substr(1) from throwing when nothing follows the bar.
  if (halves.size() > 1 && !halves[1].empty()) message.version = VersionNumber(halves[1].substr(1));
  return message;
}

Restriction Restriction::Parse(std::string_view text, const QnDateTime& now) {
  auto fields = Split(text, "|");
  // Guarantees two fields: a text without "|" gets an empty reason, and anything after a second
  // "|" is dropped.
  fields.resize(2);
  return {fields[0] == "Perm" ? now.AddYears(1) : QnDateTime::Parse(fields[0], now), fields[1]};
}

std::optional<SettingEdit> SettingEdit::Parse(std::string_view record) {
  const auto fields = Split(record, "╝");
  if (fields.size() < 3) return std::nullopt;
  SettingEdit edit{fields[0], fields[1]};
  if (fields[2] == "string") return edit.kind = Kind::String, edit;
  if (fields[2] == "delete") return edit.kind = Kind::Delete, edit;
  // A number that cannot be read falls through to the final return, so "Volume╝loud╝int" yields no
  // edit.
  if (fields[2] == "int" && ParseInt(edit.value)) return edit.kind = Kind::Int, edit;
  if (fields[2] == "float" && ParseFloat(edit.value)) return edit.kind = Kind::Float, edit;
  return std::nullopt;
}

namespace {

// A key must stand here for Merge to take it from the operator's record; one left out is kept from
// the player's data instead.
constexpr std::string_view kOperatorKeys[] = {"Granted",   "ClientMessage", "BanMessage",           "EditPrefs",
                                              "DelPrefs",  "UserDebug",     "UnlockOnlineFeatures", "SpecialPerson",
                                              "Moderator", "Champion",      OperatorRecord::kMute};
constexpr std::string_view kPublicKeys[] = {"SpecialPerson", "Moderator", "Champion"};

}  // namespace

bool OperatorRecord::Holds(std::string_view key) { return std::ranges::count(kOperatorKeys, key) > 0; }

bool OperatorRecord::IsOneShot(std::string_view key) { return std::ranges::count(kOneShotKeys, key) > 0; }

bool OperatorRecord::IsPublic(std::string_view key) { return std::ranges::count(kPublicKeys, key) > 0; }

std::map<std::string, std::string> OperatorRecord::Merge(std::map<std::string, std::string> own,
                                                         const std::map<std::string, std::string>& record,
                                                         const QnDateTime& now) {
  // The game passes a mute of its own after reports, which stands unless the operator's ends later.
  const auto own_mute = own.find(kMute);
  const auto operators_mute = record.find(kMute);
  // The test for a missing operator's mute comes first, since the end iterator must not be
  // dereferenced. Equal expiries go to the operator's mute.
  const bool keeps_own_mute = own_mute != own.end() && (operators_mute == record.end() ||
                                                        Restriction::Parse(own_mute->second, now).expiry >
                                                            Restriction::Parse(operators_mute->second, now).expiry);
  const auto is_believed_from_the_player = [&](const std::string& key) {
    return !Holds(key) || (key == kMute && keeps_own_mute);
  };
  // Runs after the two mutes are compared, as it may erase the player's own; the predicate needs
  // only the saved result. A player's "Moderator" goes even if the record has none.
  std::erase_if(own, [&](const auto& entry) { return !is_believed_from_the_player(entry.first); });
  for (const auto& [key, value] : record) {
    // Passes over the operator's mute when the player's own ends later: own until 14:00 against
    // 12:00 keeps 14:00.
    if (Holds(key) && !is_believed_from_the_player(key)) own[key] = value;
  }
  return own;
}

}  // namespace dicehaven
