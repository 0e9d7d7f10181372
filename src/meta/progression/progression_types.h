#pragma once

namespace dicehaven {

// The leagues, lowest first.
enum class RankMode { Bronze, Silver, Gold, Diamond, Master, AllStars };
// How a player finished a season: among the best ten, or above a rating.
enum class EndofSeasonType { Top10, Gt2500, Gt2000, Gt1500, Gt1000 };

}  // namespace dicehaven
