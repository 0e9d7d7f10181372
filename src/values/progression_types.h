#pragma once

namespace dicehaven {

// The leagues, lowest first.
enum class RankMode { Bronze, Silver, Gold, Diamond, Master, AllStars };
// How a player finished a season: among the best ten, or above a rating.
enum class EndofSeasonType { Top10, Gt2500, Gt2000, Gt1500, Gt1000 };

// The pages of the achievements panel. A page's name is also its header's, and its header's red sign is the name and
// "_Notif".
enum class AchievementType { Statistics, Consistency, Pvp, Festivals, Misc, FOS };
// What an achievement pays when its reward is claimed.
enum class AchRewardType { Credit, Avatar, CheckerSet, Title, LootBox };

}  // namespace dicehaven
