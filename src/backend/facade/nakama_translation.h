#pragma once

#include <vector>

#include "backend/wire/nakama_records.h"
#include "backend/wire/playfab_records.h"

// Nakama's texts and records as the PlayFab records that the game's features read.
namespace dicehaven {

UserDataMap ToUserData(const TextMap& stored);
// A text that is no 32-bit number is left out.
std::vector<StatisticValue> ToStatistics(const TextMap& stored);

// Names and avatars come from `users`; an owner who is not among them gets placeholders.
GetLeaderboardResult ToTopList(const NakamaRecords& records, const std::vector<NakamaUser>& users);
// Only the entry of `centre`, the user the list was read around, carries its real position.
GetLeaderboardAroundPlayerResult ToListAround(const std::string& centre, const NakamaRecords& records,
                                              const std::vector<NakamaUser>& users);

// The position of an entry whose rank is not told.
inline constexpr int kUnrankedPosition = 999;

}  // namespace dicehaven
