/*
 * Reads the title data key by key and turns each value into components on the core context, or
 * into a setting of the game controller. The local function read looks a key up, hands its text to
 * one of the Apply functions and logs a warning when that returns false. A missing key is no error
 * and changes nothing. The order matters in one place: the update prompt is applied before the
 * messages, which are held back while an update is forced.
 */
#include "backend/playfab/title_data_reader.h"

#include "app/game_controller.h"
#include "app/version.h"
#include "backend/playfab/operator_news.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "kit/language/language_service.h"

namespace dicehaven {
namespace {

using TitleData = TitleDataSystem::TitleData;

// Until this step of the first-time flow, a newcomer is not disturbed with messages.
constexpr int kFirstStepForMessages = 4;

int AppVersion() { return VersionNumber(kGameVersion).value(); }

// Version 0 addresses every version. A message whose version could not be read equals neither
// number, so it is for nobody.
bool IsForThisVersion(const OperatorMessage& message) {
  return message.version == 0 || message.version == AppVersion();
}

// Each of these applies one value, and returns false when it is malformed.

// "Force-2.5.1" or "Optional-2.5.1".
bool ApplyUpdatePrompt(CoreContext& core, const std::string&, const std::string& value) {
  const auto fields = Split(value, "-");
  // "Force-2.5.1" splits into "Force" and "2.5.1". A value without the dash has no second field
  // and counts as malformed.
  const auto newest = fields.size() > 1 ? VersionNumber(fields[1]) : std::nullopt;
  if (!newest) return false;
  Log::Info("{}PFVERSION{}", *newest, fields[0]);
  Log::Info("{}APPVERSION{}", AppVersion(), fields[0]);
  // An app that is already at the newest version, or past it, needs no prompt, and the value is
  // still a good one.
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
  if (grant && grant->type == GrantedType::Credit) RaiseOnce(core, *grant);
  // A readable grant of another type is passed over here, but it is not malformed and so not
  // logged.
  return grant.has_value();
}

bool ApplyAdminMessage(CoreContext& core, const std::string& key, const std::string& value) {
  const auto message = OperatorMessage::ToEveryone(value);
  if (!message.id || !message.version) return false;
  // The version is tested first, so IsNews is not asked about a message meant for another version.
  if (IsForThisVersion(message) && IsNews(key, *message.id)) core.CreateEntity().AddServerMessageRecieved(value);
  return true;
}

bool ApplyChatRoomNotice(CoreContext& core, const std::string&, const std::string& value) {
  const auto notice = OperatorMessage::ToEveryone(value);
  // Needs no id and is not checked for news, so the notice is raised again with each arrival.
  if (IsForThisVersion(notice)) core.CreateEntity().AddChatRoomServerMessageRecieved(value);
  return notice.version.has_value();
}

bool ApplyAdsAllowed(CoreContext&, const std::string&, const std::string& value) {
  const auto allowed = ParseBool(value);
  // A value that is not a boolean leaves the present setting as it was.
  if (allowed) GameController::instance->SetAdsAllowed(*allowed);
  return allowed.has_value();
}

std::optional<std::string> Find(const TitleData& title_data, const std::string& key) {
  const auto entry = title_data.find(key);
  return entry == title_data.end() ? std::nullopt : std::optional(entry->second);
}

// These are read by their owners.
void HandOnTexts(CoreContext& core, const TitleData& title_data) {
  if (const auto text = Find(title_data, "VouchersShopProducts")) core.ReplacePlayfabVouchersShopData(*text);
  if (const auto text = Find(title_data, "LootBoxShopProducts")) core.ReplacePlayfabLootBoxShopData(*text);
  LocalizedText rules;
  bool has_rules = false;
  for (const GameLanguage language : kGameLanguages) {
    // The Farsi text has the bare key "ChatRoomServerMessage"; the other languages add their name
    // to it.
    const std::string suffix = language == GameLanguage::Farsi ? "" : std::string(NameOf(language));
    if (const auto text = Find(title_data, "ChatRoomServerMessage" + suffix)) {
      rules.In(language) = *text;
      has_rules = true;
    }
  }
  // The texts are replaced together, so a language missing from this data loses its earlier one.
  // With none at all, the old rules stay.
  if (has_rules) core.ReplaceChatRoomServerMessage(rules);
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
  read(Grant::kKey, ApplyGrant);
  // News waits for a game that can be played: read now, it would be marked as seen behind the update's barrier.
  const bool welcomed = !core.hasFirstTime() || core.firstTime().Step >= kFirstStepForMessages;
  // A newcomer at step 3 is still waiting and one at step 4 gets the news; a game without the
  // first-time component counts as past it. An optional update holds nothing back.
  if (welcomed && !core.isForceUpdate()) {
    read(LanguageService::EnglishLanguage() ? "AdminMessageEnglish" : "AdminMessage", ApplyAdminMessage);
  }
  read("ChatRoomPublicMessage", ApplyChatRoomNotice);
  read("BannerAllowed_NewVersion", ApplyAdsAllowed);
  HandOnTexts(core, title_data);
}

}  // namespace dicehaven
