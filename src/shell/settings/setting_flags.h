/*
 * Describes the on-or-off settings as one table, from which the settings feature loads, stores and
 * watches them. Each row ties a stored key to a component and its setter, so a new switch needs a
 * new row and no new system class.
 */
#pragma once

#include "app/prefs_keys.h"
#include "ecs/ecs.h"

namespace dicehaven {

// One on-or-off setting.
struct SettingFlag {
  // A flag is on when some entity carries its component; there is no separate value to read.
  bool IsOn(CoreContext& core) const { return core.GetGroup(component).Count() > 0; }

  // The system that stores it. One class stores them all, and each goes by its own name.
  const char* saver;
  // The preference that holds the value between runs. Changing it loses what players have stored.
  std::string_view key;
  // Must be the component that `set` raises, or loading and saving would concern different flags.
  ecs::Component<CoreEntity> component;
  // The type picks the setter among the overloads that share the getter's name.
  void (CoreContext::*set)(bool);
  // Used only when the stored text does not read as a boolean: music then starts on, auto-roll
  // off.
  bool on_by_default;
};

// clang-format off
inline constexpr SettingFlag kSettingFlags[] = {
    {"SaveSettingMusicSystem", PrefsKeys::GetSettingsMusicKey(),
     CoreMatcher::SettingMusic, &CoreContext::isSettingMusic, true},
    {"SaveSettingSoundSystem", PrefsKeys::GetSettingsSoundKey(),
     CoreMatcher::SettingSound, &CoreContext::isSettingSound, true},
    {"SaveSettingNotificationAllowedSystem", PrefsKeys::GetSettingsNotificationKey(),
     CoreMatcher::SettingNotificationAllowed, &CoreContext::isSettingNotificationAllowed, true},
    {"SaveSettingBadWordsSystem", PrefsKeys::GetSettingsBadWordsKey(),
     CoreMatcher::SettingBadWords, &CoreContext::isSettingBadWords, false},
    {"SaveSettingCanReceiveFriendRequestSystem", PrefsKeys::GetSettingsCanReceiveFriendRequestKey(),
     CoreMatcher::SettingCanReceiveFriendRequest, &CoreContext::isSettingCanReceiveFriendRequest, true},
    {"SaveSettingTextChatSystem", PrefsKeys::GetSettingsTextChatKey(),
     CoreMatcher::SettingTextChat, &CoreContext::isSettingTextChat, false},
    {"SaveSettingMoveWithBiggerDiceSystem", PrefsKeys::GetSettingsMoveWithBiggerDiceKey(),
     CoreMatcher::SettingMoveWithBiggerDice, &CoreContext::isSettingMoveWithBiggerDice, true},
    {"SaveSettingAutoRollSystem", PrefsKeys::GetSettingsAutoRollKey(),
     CoreMatcher::SettingAutoRoll, &CoreContext::isSettingAutoRoll, false},
    {"SaveSettingDNDChatSystem", PrefsKeys::GetSettingsDNDKey(),
     CoreMatcher::SettingsDND, &CoreContext::isSettingsDND, true},
    {"SaveSettingAutoMoveWithOneMoveOptionSystem", PrefsKeys::GetSettingsAutoMoveWithOneMoveOptionKey(),
     CoreMatcher::PlusSettingAutoMoveWithOneMoveOption, &CoreContext::isPlusSettingAutoMoveWithOneMoveOption, false},
};
// clang-format on

}  // namespace dicehaven
