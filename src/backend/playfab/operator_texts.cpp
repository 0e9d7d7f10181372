/*
 * Cuts the operator's texts into fields at '-' and '|' and turns them into values. Malformed input
 * raises no error: it comes back as an empty optional or an empty field, which callers have to
 * check.
 */
#include "backend/playfab/operator_texts.h"

#include <fmt/core.h>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"

namespace dicehaven {

bool IsNews(const std::string& key, int serial) {
  if (Prefs::HasKey(key) && Prefs::GetInt(key) == serial) return false;
  Prefs::SetInt(key, serial);
  return true;
}

std::optional<int> VersionNumber(std::string_view version) { return ParseInt(ReplaceAll(version, ".", "")); }

std::optional<Grant> Grant::Parse(std::string_view text) {
  const auto fields = Split(text, "-");
  // "Credit-500" has no serial and is refused whole. Fields after the third are ignored.
  if (fields.size() < 3) return std::nullopt;
  const auto type = ParseEnum<GrantedType>(fields[0]);
  const auto amount = ParseInt(fields[1]), serial = ParseInt(fields[2]);
  if (!type || !amount || !serial) return std::nullopt;
  return Grant{*type, *amount, *serial};
}

void Grant::RaiseOnce(CoreContext& core) const {
  if (IsNews(fmt::format("Granted{}", EnumName(type)), serial)) core.CreateEntity().AddGrantedRecieved(type, amount);
}

OperatorMessage OperatorMessage::ToPlayer(std::string_view value) {
  const auto fields = Split(value, "-");
  if (fields.size() < 2) return {};
  return {ParseInt(fields[0]), fields[1]};
}

OperatorMessage OperatorMessage::ToEveryone(std::string_view value) {
  const auto halves = Split(value, "|");
  // The first half has the same form as a message to one player, so ToPlayer reads it.
  OperatorMessage message = ToPlayer(halves[0]);
  // substr(1) drops the letter before the number, so "v2.5.1" becomes 251. The check for an empty
  // half must come first, because substr(1) throws on an empty string.
  if (halves.size() > 1 && !halves[1].empty()) message.version = VersionNumber(halves[1].substr(1));
  return message;
}

}  // namespace dicehaven
