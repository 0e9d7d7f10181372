#pragma once

#include "base/enum_names.h"

namespace dicehaven {

// What the player is doing. Friends see it as the player's status, by number.
enum class GamePagesToBrows {
  MainMenu = 1000,
  Collection,
  LootBox,
  Shop,
  InOfflineGame,
  InOnlineQM,
  InOnlineFM,
  Leaderboard,
  InOnlineRM,
  ChatRoom,
  SearchingForMatch,
  InFriendList,
  Profile,
  CheckingAchievements,
  Spectating,
  BattlePass,
  Settings,
};

template <>
inline constexpr int kFirstEnumNumber<GamePagesToBrows> = static_cast<int>(GamePagesToBrows::MainMenu);

}  // namespace dicehaven
