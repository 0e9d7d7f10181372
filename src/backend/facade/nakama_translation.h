#pragma once

#include <vector>

#include "wire/nakama_link.h"
#include "wire/nakama_records.h"
#include "wire/playfab_records.h"

// Nakama's texts and records as the PlayFab records that the game's features read.
namespace dicehaven {

UserDataMap ToUserData(const TextMap& stored);

// A user's data as the game believes it: what the user stored, with the operator's record over it. Nothing when the
// user has stored nothing and the operator has set nothing. Of another player's operator record only the badges can be
// read, so that a player's own copy of "Moderator" counts for nothing and the operator's is seen by all.
void ReadBelievedUserData(NakamaLink& link, const std::string& user, OnResult<std::optional<TextMap>> done,
                          OnFailure failed);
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
