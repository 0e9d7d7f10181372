#include "backend/playfab/title_data_reader.h"

#include "app/game_controller.h"
#include "app/version.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "shell/language/language_service.h"

namespace dicehaven {
namespace {

using TitleData = TitleDataSystem::TitleData;

// Until this step of the first-time flow, a newcomer is not disturbed with messages.
constexpr int kFirstStepForMessages = 4;

int AppVersion() { return VersionNumber(kGameVersion).value(); }

// Stores the number, and says whether it differs from the one stored before.
bool IsNews(const std::string& key, int number) {
  if (Prefs::HasKey(key) && Prefs::GetInt(key) == number) return false;
  Prefs::SetInt(key, number);
  return true;
}

// "12-Welcome back|v2.5.1" is for that version of the game, and "…|v0" for all. Nothing when it is malformed.
std::optional<bool> IsForThisVersion(const std::string& message) {
  const auto fields = Split(message, "|");
  const auto version = fields.size() > 1 && !fields[1].empty() ? VersionNumber(fields[1].substr(1)) : std::nullopt;
  if (!version) return std::nullopt;
  return *version == 0 || *version == AppVersion();
}

// Each of these applies one value, and returns false when it is malformed.

// "Force-2.5.1" or "Optional-2.5.1".
bool ApplyUpdatePrompt(CoreContext& core, const std::string&, const std::string& value) {
  const auto fields = Split(value, "-");
  const auto newest = fields.size() > 1 ? VersionNumber(fields[1]) : std::nullopt;
  if (!newest) return false;
  Log::Info("{}PFVERSION{}", *newest, fields[0]);
  Log::Info("{}APPVERSION{}", AppVersion(), fields[0]);
  if (AppVersion() >= *newest) return true;
  if (fields[0] == "Force") core.CreateEntity().isForceUpdate(true);
  if (fields[0] == "Optional") core.CreateEntity().isOptionalUpdate(true);
  return true;
}

bool ApplyMinVersion(CoreContext& core, const std::string&, const std::string& value) {
  const auto oldest = VersionNumber(value);
  if (!oldest) return false;
  Log::Info("{}PF_Min_VERSION{}", *oldest, value.front());
  Log::Info("{}APP_Min_VERSION{}", AppVersion(), value.front());
  if (AppVersion() < *oldest) core.isUnderMinumumVersion(true);
  return true;
}

// Everybody can be granted coins; the other types are for one player's user data.
bool ApplyGrant(CoreContext& core, const std::string&, const std::string& value) {
  const auto grant = Grant::Parse(value);
  if (grant && grant->type == GrantedType::Credit) grant->RaiseOnce(core);
  return grant.has_value();
}

bool ApplyAdminMessage(CoreContext& core, const std::string& key, const std::string& value) {
  const auto is_due = IsForThisVersion(value);
  const auto id = ParseInt(value.substr(0, value.find_first_of("-|")));
  if (!is_due || !id) return false;
  if (*is_due && IsNews(key, *id)) core.CreateEntity().AddServerMessageRecieved(value);
  return true;
}

bool ApplyChatRoomNotice(CoreContext& core, const std::string&, const std::string& value) {
  const auto is_due = IsForThisVersion(value);
  if (is_due.value_or(false)) core.CreateEntity().AddChatRoomServerMessageRecieved(value);
  return is_due.has_value();
}

std::optional<std::string> Find(const TitleData& title_data, const std::string& key) {
  const auto entry = title_data.find(key);
  return entry == title_data.end() ? std::nullopt : std::optional(entry->second);
}

// These are read by their owners.
void HandOnTexts(CoreContext& core, const TitleData& title_data) {
  if (const auto text = Find(title_data, "VouchersShopProducts")) core.ReplacePlayfabVouchersShopData(*text);
  if (const auto text = Find(title_data, "LootBoxShopProducts")) core.ReplacePlayfabLootBoxShopData(*text);
  const auto persian = Find(title_data, "ChatRoomServerMessage");
  const auto english = Find(title_data, "ChatRoomServerMessageEnglish");
  if (persian || english) core.ReplaceChatRoomServerMessage(persian.value_or(""), english.value_or(""));
  if (const auto text = Find(title_data, "AllSeasonsRewards")) core.ReplaceAllSeasonsRewards(*text);
}

}  // namespace

void RecieveTitleDataFromPlayfabSystem::OnTitleData(const TitleData& title_data) {
  const auto read = [&](const std::string& key, auto apply) {
    const auto value = Find(title_data, key);
    if (value && !apply(core, key, *value))
      Log::Warning("Skipping the title data \"{}\": \"{}\" is malformed", key, *value);
  };
  read(GameController::instance->BazaarBuild ? "BazaarUpdate" : "GoogleUpdate", ApplyUpdatePrompt);
  read("MinVersion", ApplyMinVersion);
  read("Granted", ApplyGrant);
  if (!core.hasFirstTime() || core.firstTime().Step >= kFirstStepForMessages) {
    read(LanguageService::EnglishLanguage() ? "AdminMessageEnglish" : "AdminMessage", ApplyAdminMessage);
  }
  read("ChatRoomPublicMessage", ApplyChatRoomNotice);
  HandOnTexts(core, title_data);
}

std::optional<int> VersionNumber(std::string_view version) { return ParseInt(ReplaceAll(version, ".", "")); }

std::optional<Grant> Grant::Parse(std::string_view text) {
  const auto fields = Split(text, "-");
  if (fields.size() < 3) return std::nullopt;
  const auto type = ParseEnum<GrantedType>(fields[0]);
  const auto amount = ParseInt(fields[1]), serial = ParseInt(fields[2]);
  if (!type || !amount || !serial) return std::nullopt;
  return Grant{*type, *amount, *serial};
}

void Grant::RaiseOnce(CoreContext& core) const {
  if (IsNews(fmt::format("Granted{}", EnumName(type)), serial)) core.CreateEntity().AddGrantedRecieved(type, amount);
}

}  // namespace dicehaven
