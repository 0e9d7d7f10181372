#pragma once

namespace dicehaven {

// What an administrator can grant to a player.
enum class GrantedType { Credit, ShopProduct, Gift };

// Each page is named after the statistic it ranks.
enum class LeaderboardBrowsingPage {
  Offline_GameWon,
  Credit,
  Offline_Gammon_Win,
  Offline_Backgammon_Win,
  Online_GameWon,
  Online_Gammon_Win,
  Online_Backgammon_Win,
  MMR,
  WeeklyTournament,
  MMRS2,
};

}  // namespace dicehaven
