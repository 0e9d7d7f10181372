/*
 * Turns Nakama's texts and records into the PlayFab-shaped results the game reads. For both
 * leaderboard lists EntryOf builds the entry, with name and avatar from ProfileOf, and the lists
 * differ in how they pick the position. User data takes an asynchronous path: the user's own copy
 * is read first, then the operator's record, and the two are merged.
 */
#include "backend/facade/nakama_translation.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "values/operator_texts.h"

namespace dicehaven {
namespace {

constexpr int kUnrankedInTopList = 1000;

// The last text must not be blank: without a match find_if gives the end, which must not be
// dereferenced. The chosen text is returned untrimmed.
std::string FirstNotBlank(std::initializer_list<std::string_view> texts) {
  return std::string(*std::ranges::find_if(texts, [](std::string_view text) { return !Trim(text).empty(); }));
}

// A user with a blank DisplayName and the Username "rollo" shows as "rollo". An owner missing from
// `users` still has the record's Username to fall back on.
PlayerProfileModel ProfileOf(const NakamaRecord& record, const std::vector<NakamaUser>& users) {
  const auto user = std::ranges::find(users, record.OwnerId, &NakamaUser::Id);
  if (user == users.end()) return {.DisplayName = FirstNotBlank({record.Username, "unKnow"}), .AvatarUrl = "0"};
  return {.DisplayName = FirstNotBlank({user->DisplayName, user->Username, "Unknown"}),
          .AvatarUrl = FirstNotBlank({user->AvatarUrl, "1000|1000|0"})};
}

PlayerLeaderboardEntry EntryOf(const NakamaRecord& record, int position, const std::vector<NakamaUser>& users) {
  const PlayerProfileModel profile = ProfileOf(record, users);
  return {record.OwnerId, profile.DisplayName, ParseInt(record.Score).value_or(0), position, profile};
}

}  // namespace

void ReadBelievedUserData(NakamaLink& link, const std::string& user, OnResult<std::optional<TextMap>> done,
                          OnFailure failed) {
  const auto believe = [=](const std::optional<TextMap>& own, const std::optional<TextMap>& record) {
    // An empty map counts as present; only when both are missing is the answer nothing.
    if (!own && !record) return done(std::nullopt);
    done(OperatorRecord::Merge(own.value_or(TextMap()), record.value_or(TextMap()), QnDateTime::Now()));
  };
  // Of another player's record the server shows only the badges.
  const auto read_record = [=, &link](const std::optional<TextMap>& own) {
    link.ReadRecordsAt(
        NakamaLink::kUserData, OperatorRecord::kKey, user,
        [=](const std::optional<TextMap>& record) { believe(own, record); }, failed);
  };
  // The second read starts from the first one's callback, and a failure of either ends in
  // `failed`. `link` is held by reference, so it must outlive both.
  link.ReadRecords(NakamaLink::kUserData, user, read_record, failed);
}

UserDataMap ToUserData(const TextMap& stored) {
  UserDataMap data;
  for (const auto& [key, text] : stored) data[key].Value = text;
  return data;
}

std::vector<StatisticValue> ToStatistics(const TextMap& stored) {
  std::vector<StatisticValue> statistics;
  for (const auto& [name, text] : stored) {
    if (const auto value = ParseInt(text)) statistics.push_back({name, *value});
  }
  return statistics;
}

GetLeaderboardResult ToTopList(const NakamaRecords& records, const std::vector<NakamaUser>& users) {
  GetLeaderboardResult list;
  if (records.empty()) Log::Warning("Leaderboard records are null or empty");
  for (const NakamaRecord& record : records) {
    list.Leaderboard.push_back(EntryOf(record, ParseInt(record.Rank).value_or(kUnrankedInTopList), users));
    Log::Info("Profile DisplayName: {}", list.Leaderboard.back().Profile.DisplayName);
  }
  return list;
}

GetLeaderboardAroundPlayerResult ToListAround(const std::string& centre, const NakamaRecords& records,
                                              const std::vector<NakamaUser>& users) {
  GetLeaderboardAroundPlayerResult list;
  for (const NakamaRecord& record : records) {
    // With centre "b" at Rank "7", b gets 7 and its neighbours get 999, whatever their records
    // say. An unreadable rank gives b 999 too.
    const auto rank = record.OwnerId == centre ? ParseInt(record.Rank) : std::nullopt;
    list.Leaderboard.push_back(EntryOf(record, rank.value_or(kUnrankedPosition), users));
  }
  return list;
}

}  // namespace dicehaven
