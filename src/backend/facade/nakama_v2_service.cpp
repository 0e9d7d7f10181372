/*
 * Carries the game's backend calls to Nakama over one link and hands the answers back in PlayFab's
 * shapes. Each call first checks Connected, which holds only after Open has succeeded and the
 * Nakama entity exists. Reads pass their result through the translation functions before the
 * callback. Writes to storage pass MayWrite and then hand EditRecords a function that changes the
 * stored map, so that keys it does not touch are kept. Leaderboard lists need a second request for
 * the owners' profiles before they can be delivered.
 */
#include "backend/facade/nakama_v2_service.h"

#include <algorithm>
#include <limits>
#include <set>

#include "app/debug_service.h"
#include "app/prefs_keys.h"
#include "app/settings.h"
#include "backend/facade/logins.h"
#include "backend/facade/nakama_translation.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "values/guest_names.h"

namespace dicehaven {
namespace {

// The rating is uploaded as a change, as PlayFab sums it. Every other statistic is its new value.
int ValueAfter(const std::string& name, int uploaded, const std::string& stored) {
  // For the rating, a stored "1200" and an upload of -30 give 1170, while "10" and -25 give 0. The
  // sum is made in 64 bits so that it cannot overflow before it is clamped; a stored text that is
  // no number counts as 0.
  if (name != PrefsKeys::MMRS2Key()) return uploaded;
  const int64_t total = int64_t{ParseInt(stored).value_or(0)} + uploaded;
  return static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace

NakamaServer ConfiguredNakamaServer() {
  const Settings& settings = Settings::Current();
  return {settings.backend_scheme, settings.server_host, settings.backend_port, settings.server_key};
}

REGISTER_VIEW(Nakama_V2Service);

// The host setting is read once, here, so a change to it does not reach a service that already
// exists. A blank setting leaves the configured host in place.
Nakama_V2Service::Nakama_V2Service() : server_(ConfiguredNakamaServer()) {
  if (const std::string host(Trim(Prefs::GetString(kHostKey))); !host.empty()) server_.host = host;
}

void Nakama_V2Service::Open(const std::string& login_id, OnResult<> done, OnFailure failed) {
  link_.Open(
      server_, login_id, {}, [] { DebugService::Log("NakamaV2 Session formed"); }, done, failed);
}

// An open link is not enough: between the success of Open and the creation of the Nakama entity,
// calls are still turned away.
bool Nakama_V2Service::Connected() const { return link_.IsOpen() && IsNakamaLoggedIn(Core()); }

void Nakama_V2Service::GetTime(OnResult<GetTimeResult> done, OnFailure failed) {
  if (!Connected()) return;
  link_.FetchTime([=](const QnDateTime& time) { done({time}); }, failed);
  Log::Info("Server time Start");
}

void Nakama_V2Service::GetTitleData(OnResult<TextMap> done, OnFailure failed) {
  if (Connected()) link_.ReadTitleData(GameName, done, failed);
}

void Nakama_V2Service::GetUserData(OnResult<UserDataMap> done, OnFailure failed, const std::string& user_id) {
  if (!Connected()) return;
  const auto deliver = [=](const std::optional<TextMap>& data) {
    // A user without data fails with kNoDataFound unprefixed, so a caller can compare the text and
    // tell a new account from a failed read.
    data ? done(ToUserData(*data)) : failed(kNoDataFound);
  };
  ReadBelievedUserData(link_, user_id, deliver, Prefixed("Error Get User Data: ", failed));
}

void Nakama_V2Service::SetUserData(const TextMap& data, OnResult<> done, OnFailure failed,
                                   const std::vector<std::string>& keys_to_remove) {
  if (!MayWrite(!data.empty() || !keys_to_remove.empty(), failed)) return;
  // Removal comes last, so a key that is both in `data` and in `keys_to_remove` ends up removed.
  const auto edit = [=](TextMap& stored) {
    for (const auto& [key, text] : data) stored[key] = text;
    for (const std::string& key : keys_to_remove) stored.erase(key);
  };
  link_.EditRecords(NakamaLink::kUserData, edit, done, failed);
}

void Nakama_V2Service::GetStatisticsUserData(OnResult<std::vector<StatisticValue>> done, OnFailure failed,
                                             const std::string& user_id) {
  Read(
      kStatistics, user_id, [=](const TextMap& stored) { done(ToStatistics(stored)); }, failed);
}

void Nakama_V2Service::UpdatePlayerStatisticsSet(const std::vector<StatisticUpdate>& updates, OnResult<> done,
                                                 OnFailure failed) {
  // Checked before the connection, so an empty list gets this message even when offline.
  if (updates.empty()) return failed("Statistic list is empty.");
  if (!MayWrite(true, failed)) return;
  // Shared between the two callbacks below: `edit` replaces each uploaded value by the final one,
  // and `post` sends those. With a rating of 1200 stored and a change of -30, the board receives
  // 1170, not -30. A name listed twice keeps its last value.
  const auto values = std::make_shared<Scores>();
  for (const auto& [name, value] : updates) (*values)[name] = value;

  const auto edit = [=](TextMap& stored) {
    for (auto& [name, value] : *values) {
      value = ValueAfter(name, value, stored[name]);
      stored[name] = std::to_string(value);
    }
  };
  const auto post = [=, this] {
    // Runs only after the statistics are stored. The caller's `done` does not wait for the boards,
    // and the outcome of the posting is not passed on.
    SendLeaderboard(*values, {}, {});
    done();
  };
  link_.EditRecords(kStatistics, edit, post, failed);
}

void Nakama_V2Service::GetLeaderboard(const std::string& statistic, int count, OnResult<GetLeaderboardResult> done,
                                      OnFailure failed) {
  if (!Connected()) return failed("Not connected or session expired.");
  const std::string board = link_.BoardOf(statistic);
  const auto translate = [=, this](const NakamaRecords& records) {
    if (records.empty()) {
      Log::Warning("⚠️ Nakama leaderboard '{}' is empty.", board);
    } else {
      Log::Info("✅ Nakama returned {} records", records.size());
    }
    // The caller is answered only once the profiles have come or failed; a failure leaves
    // placeholders in the list, not an error.
    GetProfilesForUsers(records, [=](const auto& users) { done(ToTopList(records, users)); });
    Log::Info("GetLeaderboard : {}", board);
  };
  const auto refused = [=](const std::string& why) {
    Log::Error("❌ Nakama ApiResponseException: {}", why);
    failed("Error getting leaderboard: " + why);
  };
  Log::Info("GetLeaderboard : {}", board);
  link_.client()->ListTopRecords(board, count, translate, refused);
}

void Nakama_V2Service::GetLeaderboardAroundUser(const std::string& statistic, const std::string& user_id, int count,
                                                OnResult<GetLeaderboardAroundPlayerResult> done, OnFailure failed) {
  if (!Connected()) return;
  // The empty id must be resolved before the translation, which compares owners with `centre`;
  // otherwise no entry would match and the player's own position would be lost.
  const std::string centre = link_.UserOrSelf(user_id);
  const auto translate = [=, this](const NakamaRecords& records) {
    GetProfilesForUsers(records, [=](const auto& users) { done(ToListAround(centre, records, users)); });
  };
  link_.ListRecordsAround(statistic, centre, count, translate, failed);
}

void Nakama_V2Service::GetUserProfile(const std::string& user_id, OnResult<NakamaUser> done, OnResult<> failed) {
  // Here no id is nobody: a search by display name must not find the player.
  if (Connected()) link_.FetchUser(user_id, done, [=](const std::string&) { failed(); });
}

void Nakama_V2Service::UpdateUserProfile(const std::string& name, const std::string& avatar, OnResult<NakamaUser> done,
                                         OnFailure failed) {
  if (!Connected()) return;
  // Avatar index 4 and title index 2 are sent as "4|2" when no avatar text is given.
  CoreContext& core = Core();
  // Without a name, the account keeps its own: the device's may be older, as a bare guest's is.
  link_.UpdateProfile(name, avatar.empty() ? fmt::format("{}|{}", core.myAvatar().Index, core.myTitle().Index) : avatar,
                      done, failed);
}

void Nakama_V2Service::AddFriend(const std::string& user_id, OnResult<> done, OnFailure failed) {
  Log::Error("Adding friend: {}", user_id);
  if (Connected()) link_.AddFriend(user_id, done, failed);
}

void Nakama_V2Service::AddFriendByUsername(const std::string& username, OnResult<> done, OnFailure failed) {
  Connected() ? link_.AddFriendByUsername(username, done, failed) : failed(kNotConnected);
}

void Nakama_V2Service::RemoveFriend(const std::string& user_id, OnResult<> done, OnFailure failed) {
  if (Connected()) link_.RemoveFriend(user_id, done, failed);
}

void Nakama_V2Service::GetFriendList(OnResult<NakamaFriends> done, OnFailure failed) {
  const auto publish = [=](const NakamaFriends& list) {
    // Replaced before `done`, so that a callback that reads the list from Core finds the new one.
    Core().ReplaceNakamaFriendList(std::make_shared<const NakamaFriends>(list));
    done(list);
  };
  Connected() ? link_.ListFriends(publish, failed) : failed(kNotConnected);
}

void Nakama_V2Service::Read(const char* collection, const std::string& user_id, OnResult<TextMap> done,
                            OnFailure failed) {
  if (!Connected()) return;
  link_.ReadRecords(
      collection, user_id, [=](const auto& stored) { stored ? done(*stored) : failed(kNoDataFound); },
      Prefixed("Error Get User Data: ", failed));
}

// On refusal it has already called `failed`, so callers just return and must not report again. A
// missing connection is named ahead of missing data when both apply.
bool Nakama_V2Service::MayWrite(bool has_changes, const OnFailure& failed) const {
  if (Connected() && has_changes) return true;
  const char* refusal = Connected() ? "No data to send." : "Not connected to server.";
  Log::Warning("{}", refusal);
  failed(refusal);
  return false;
}

void Nakama_V2Service::GetProfilesForUsers(const NakamaRecords& records, OnResult<std::vector<NakamaUser>> done) {
  if (records.empty()) return done({});
  // The set asks for each owner once, even if several records share one.
  std::set<std::string> owners;
  for (const NakamaRecord& record : records) owners.insert(record.OwnerId);
  link_.client()->GetUsers({owners.begin(), owners.end()}, done, [=](const std::string& why) {
    Log::Error("GetProfilesForUsers Error: {}", why);
    // The error stops here: an empty list lets the callers go on to build their entries.
    done({});
  });
}

}  // namespace dicehaven
