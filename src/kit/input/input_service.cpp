/*
 * Registers by name the handlers that scene buttons call, and turns each call into a change of
 * Core's state, a pop-up or a request entity. Plain on/off settings come from one table and share
 * Flip, while settings with extra rules have functions of their own. Create registers them all, so
 * a handler missing from its steps cannot be reached by name.
 */
#include "kit/input/input_service.h"

#include "app/analytics/analytics_service.h"
#include "base/numbers.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/shell_texts.h"
#include "kit/windows/global_pop_up.h"

namespace dicehaven {
namespace {

struct SettingSwitch {
  const char* handler;
  // The setting is on while some entity carries this flag and off while none does.
  ecs::Component<CoreEntity> flag;
  // Reported with the new state appended, if there is one.
  std::string_view event;
  bool is_silent = false;
};

// The last two rows name no event, so flipping them is not reported. The table has static storage,
// which lets ExposeSettings keep references to its rows.
constexpr SettingSwitch kSettingSwitches[] = {
    {"OnSettingSoundClickedAction", CoreMatcher::SettingSound, "Settings_SFX_"},
    {"OnSettingMusicClickedAction", CoreMatcher::SettingMusic, "Settings_Music_"},
    {"OnSettingNotifClickedAction", CoreMatcher::SettingNotificationAllowed, "Settings_Notif_"},
    {"OnSettingBadWordsClickedAction", CoreMatcher::SettingBadWords, "Settings_BadWords_"},
    {"OnSettingTextChatClickedAction", CoreMatcher::SettingTextChat, "Settings_TextChat_"},
    {"OnSettingAcceptsFriendRequestsClickedAction", CoreMatcher::SettingCanReceiveFriendRequest,
     "Settings_AllowFriendRequest_"},
    {"OnSettingDNDClickedAction", CoreMatcher::SettingsDND, "Settings_DND_", /*is_silent=*/true},
    {"OnSettingMoveWithBiggerDiceClickedAction", CoreMatcher::SettingMoveWithBiggerDice},
    {"OnSettingAutoRollClickedAction", CoreMatcher::SettingAutoRoll},
};

void Flip(const SettingSwitch& setting) {
  const CoreGroup holder = Core().GetGroup(setting.flag);
  // The new state, worked out before anything changes: no holder means the setting was off and now
  // goes on.
  const bool on = holder.Count() == 0;
  on ? Core().CreateEntity().SetFlag(setting.flag.index, true) : holder.DestroyAll();
  // Comes after the flag has changed, so switching sound on is heard, while switching it off
  // silences its own toggle sound.
  if (!setting.is_silent) AudioService::instance->PlayToggleSound(on);
  if (!setting.event.empty()) AnalyticsService::SendCustomEvent(fmt::format("{}{}", setting.event, BoolText(on)));
}

void OnSettingColorClickedAction() {
  // Black counts as the "on" side for the toggle sound.
  const bool to_black = Core().settingColor().color == CheckerColor::White;
  Core().ReplaceSettingColor(to_black ? CheckerColor::Black : CheckerColor::White);
  AudioService::instance->PlayToggleSound(to_black);
}

void OnSettingAutoMoveWithOneMoveOptClickedAction() {
  // Without a Plus account this is false whatever the option was, so a click clears it, shows the
  // pop-up and plays the off sound.
  const bool on = Core().isPlusAccount() && !Core().isPlusSettingAutoMoveWithOneMoveOption();
  Core().isPlusSettingAutoMoveWithOneMoveOption(on);
  if (!Core().isPlusAccount()) ShowPopUp(kOnlyForPlus);
  AudioService::instance->PlayToggleSound(on);
}

// The prize may still be raised where the table has a cube below its last level: against the computer as against a
// stranger, never between friends or for a spectator.
bool PrizeMayBeRaised() {
  if (!Game().isDoubleBetAllow() || !Core().hasCurrentBoard()) return false;
  const TableValues& table = Core().currentBoard().value;
  if (!table.HasCube() || table.MySubGameMode == TableValues::SubGameMode::Spectate) return false;
  // Without a bet yet, any table that passed the checks above allows a raise. With a maximum of 3,
  // a bet of 2 may still be raised and a bet of 3 may not.
  return !Game().hasBet() || Game().bet().value < table.MaxDoubleBetStack;
}

void OnBetSignClicked(const SceneValue& is_self) {
  const bool may_be_raised = PrizeMayBeRaised();
  if (!may_be_raised) return ShowPopUp(kNoRaisePossible);
  // Whose sign was clicked changes only the wording, not whether a raise is possible.
  ShowPopUp(is_self.As<bool>() ? kYouMayRaise : kOpponentMayRaise);
}

void OnGenderClicked() {
  // Any value other than Female becomes Female.
  Core().ReplaceMyGender(Core().myGender().value == Gender::Female ? Gender::Male : Gender::Female);
}

// The profile writes the province to the backend as well.
void OnChangeEstate(const SceneValue& province) {
  Core().ReplaceMyEstate(province.As<int>());
  InputService::instance->WriteEstate(province.As<int>());
}

}  // namespace

REGISTER_VIEW(InputService);

void InputService::Create() {
  ExposeLanguages();
  ExposeSettings();
  Expose("OnGenderClicked", OnGenderClicked);
  Expose("OnChangeEstate", OnChangeEstate);
  Expose("OnBetSignClicked", OnBetSignClicked);
  Expose("OnLeaderboardClickedAction", &InputService::OnLeaderboardClickedAction);
  Expose("OnConsumeGiftCodeClicked", &InputService::OnConsumeGiftCodeClicked);
}

void InputService::ExposeLanguages() {
  for (const GameLanguage language : kGameLanguages) {
    // The name is built from the language, so an addition to kGameLanguages gets its handler
    // without a new line here.
    Expose(fmt::format("On{}LanguageClicked", NameOf(language)), [language] { LanguageService::Pick(language); });
  }
}

void InputService::ExposeSettings() {
  for (const SettingSwitch& setting : kSettingSwitches) Expose(setting.handler, [&setting] { Flip(setting); });
  Expose("OnSettingColorClickedAction", OnSettingColorClickedAction);
  Expose("OnSettingAutoMoveWithOneMoveOptClickedAction", OnSettingAutoMoveWithOneMoveOptClickedAction);
}

void InputService::OnLeaderboardClickedAction(int tab) {
  // Stored before the range check, so that even a tab without a page is remembered.
  CurrentLeaderboardPanel = tab;
  const auto page = static_cast<LeaderboardBrowsingPage>(tab);
  if (tab < 0 || page > LeaderboardBrowsingPage::WeeklyTournament) return;
  // The last tab in range is the exception: it requests MMRS2 instead of the page with its own
  // number.
  Core().ReplaceOnLeaderboardClicked(page == LeaderboardBrowsingPage::WeeklyTournament ? LeaderboardBrowsingPage::MMRS2
                                                                                       : page);
}

void InputService::OnConsumeGiftCodeClicked(const std::string& code) {
  // Each click makes a new entity, so two codes sent quickly are two requests. The code is passed
  // on as typed, even if empty.
  Core().CreateEntity().AddOnSettingGiftCodeClaimClicked(code);
}

void InputService::CopyToClipboard(std::string text) { Device::SetClipboard(text); }

}  // namespace dicehaven
