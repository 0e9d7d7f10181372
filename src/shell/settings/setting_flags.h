#pragma once

#include "app/prefs_keys.h"
#include "ecs/ecs.h"

namespace dicehaven {

// One on-or-off setting.
struct SettingFlag {
  bool IsOn(CoreContext& core) const { return core.GetGroup(component).Count() > 0; }

  std::string_view key;
  ecs::Component<CoreEntity> component;
  void (CoreContext::*set)(bool);
  bool on_by_default;
};

// clang-format off
inline constexpr SettingFlag kSettingFlags[] = {
    {PrefsKeys::GetSettingsMusicKey(), CoreMatcher::SettingMusic, &CoreContext::isSettingMusic, true},
    {PrefsKeys::GetSettingsSoundKey(), CoreMatcher::SettingSound, &CoreContext::isSettingSound, true},
    {PrefsKeys::GetSettingsNotificationKey(), CoreMatcher::SettingNotificationAllowed,
     &CoreContext::isSettingNotificationAllowed, true},
    {PrefsKeys::GetSettingsBadWordsKey(), CoreMatcher::SettingBadWords, &CoreContext::isSettingBadWords, false},
    {PrefsKeys::GetSettingsCanReceiveFriendRequestKey(), CoreMatcher::SettingCanReceiveFriendRequest,
     &CoreContext::isSettingCanReceiveFriendRequest, true},
    {PrefsKeys::GetSettingsTextChatKey(), CoreMatcher::SettingTextChat, &CoreContext::isSettingTextChat, false},
    {PrefsKeys::GetSettingsMoveWithBiggerDiceKey(), CoreMatcher::SettingMoveWithBiggerDice,
     &CoreContext::isSettingMoveWithBiggerDice, true},
    {PrefsKeys::GetSettingsAutoRollKey(), CoreMatcher::SettingAutoRoll, &CoreContext::isSettingAutoRoll, false},
    {PrefsKeys::GetSettingsDNDKey(), CoreMatcher::SettingsDND, &CoreContext::isSettingsDND, true},
    {PrefsKeys::GetSettingsAutoMoveWithOneMoveOptionKey(), CoreMatcher::PlusSettingAutoMoveWithOneMoveOption,
     &CoreContext::isPlusSettingAutoMoveWithOneMoveOption, false},
};
// clang-format on

}  // namespace dicehaven
