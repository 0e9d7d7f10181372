/*
 * Serves account, friend, notification and leaderboard calls over one Nakama link and hands the
 * results back in PlayFab's shapes. Calls pass through WhenConnected, which runs them at once on
 * an open link and otherwise queues them on a shared login; reads pass through WhenReadable first,
 * which drops them while SendOnly is set. The login fills gaps in the stored records before
 * ReportLogin releases the queue and fetches the notifications. Statistics are stored first and
 * then posted as scores, with metadata from which the leaderboard reads later rebuild names and
 * avatars.
 */
#include "backend/facade/nakama_service.h"

#include <utility>

#include "app/version.h"
#include "backend/facade/nakama_translation.h"
#include "backend/facade/nakama_v2_service.h"
#include "backend/facade/operator_switches.h"
#include "backend/playfab/default_records.h"
#include "base/enum_names.h"
#include "base/guard.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "values/guest_names.h"
#include "values/item_catalogue.h"
#include "wire/qn_json_converter.h"

namespace dicehaven {
namespace {

// The collection that GetStatistics, SetStatistics and the defaults share. Under another name, the
// statistics already stored would no longer be found.
constexpr char kStatistics[] = "Statistics";

// What the server is told about one leaderboard. With "set" a new score replaces the old one, with
// "incr" it is added: after 10 and then 5, the board shows 5 or 15.
struct BoardRecipe {
  const char* statistic;
  const char* score_operator = "set";
  // A cron expression, or empty for never.
  const char* reset = "";
};

// Boards are requested in this order. A bare name takes the defaults, so "Credit" keeps the latest
// score and never resets, while "0 0 * * 1" empties the weekly board at midnight as Monday begins.
constexpr BoardRecipe kBoards[] = {{"Credit"},
                                   {"CurrentLevel"},
                                   {"Gem"},
                                   {"Offline_GamePlayed"},
                                   {"Offline_GameWon"},
                                   {"Online_GamePlayed"},
                                   {"Online_GameWon"},
                                   {"ShopPurchase"},
                                   {"XP"},
                                   {"GiftsGiven"},
                                   {"ChatroomXp"},
                                   {"ChatroomLevel"},
                                   {"MMRS4", "incr"},
                                   {"MutedMark", "incr"},
                                   {"WeeklyMMR_V2", "incr", "0 0 * * 1"}};

// The stored "NakamaData" when there is one, else the server of the settings.
std::optional<NakamaServer> ServerToUse() {
  if (!Prefs::HasKey(BackendEmergencyScript::kNakamaDataKey)) return ConfiguredNakamaServer();
  // The text is four fields joined by underscores, with the port third: "a_b_7350_d" gives a, b,
  // 7350 and d. With fewer fields or a port that is no number the result is empty. It does not
  // fall back to the configured server, and Authenticate reports the login as failed.
  const auto fields = Split(Prefs::GetString(BackendEmergencyScript::kNakamaDataKey), "_");
  const auto port = fields.size() >= 4 ? ParseInt(fields[2]) : std::nullopt;
  if (!port) return std::nullopt;
  return NakamaServer{fields[0], fields[1], *port, fields[3]};
}

// Goes out with each score, so a board can show the player without another lookup.
// EntryFromMetadata reads the same three keys, so the two must change together.
std::string OwnMetadata(CoreContext& core) {
  return QnJsonConverter::DictionaryToJson({{"name", AccountNameOf(core.myName().Value)},
                                            {"avatar", std::to_string(core.myAvatar().Index)},
                                            {"title", std::to_string(core.myTitle().Index)}});
}

// Copes with records whose metadata is missing or unreadable: they become "Unknown Player" with
// the default avatar and title. An avatar of 12 and a title of 3 give "12|3". When the avatar is
// no number, the title is not read either, so both defaults are used together.
PlayerLeaderboardEntry EntryFromMetadata(const NakamaRecord& record) {
  TextMap metadata = QnJsonConverter::JsonToDictionary(record.Metadata).value_or(TextMap());
  const auto avatar = ParseInt(metadata["avatar"]);
  const auto title = avatar ? ParseInt(metadata["title"]) : std::nullopt;
  return {.PlayFabId = record.OwnerId,
          .DisplayName = metadata.emplace("name", "Unknown Player").first->second,
          .StatValue = ParseInt(record.Score).value_or(0),
          .Position = ParseInt(record.Rank).value_or(kUnrankedPosition),
          .Profile = {.AvatarUrl = fmt::format("{}|{}", avatar.value_or(FirstDefaultItemId(CollectionItemType::Avatar)),
                                               title.value_or(FirstDefaultItemId(CollectionItemType::Title)))}};
}

// Adapts a callback for a PlayFab list to one for Nakama records. The list type is deduced from
// the callback, the server's order is kept, and no records give an empty list rather than a
// failure.
template <class List>
OnResult<NakamaRecords> Translating(OnResult<List> done) {
  return [=](const NakamaRecords& records) {
    List list;
    for (const NakamaRecord& record : records) list.Leaderboard.push_back(EntryFromMetadata(record));
    done(list);
  };
}

}  // namespace

REGISTER_VIEW(NakamaService);

void NakamaService::Authenticate(OnResult<> done, OnFailure failed) {
  // The caller joins the queue before anything is checked, because the early exits below answer
  // through ReportLogin, which serves only those in the queue.
  awaiting_login_.push_back({done, failed});
  // A second waiter means that a login is under way. Three calls in a row open the link once, and
  // its outcome answers all three.
  if (awaiting_login_.size() > 1) return;
  if (Connected()) return ReportLogin(std::nullopt);
  const auto server = ServerToUse();
  if (!server) return ReportLogin("The stored NakamaData is malformed.");

  // The login stands whatever becomes of the defaults.
  const auto finish = [this](const auto&...) { ReportLogin(std::nullopt); };
  // The defaults go out one after the other. If the user data cannot be written, finish is called
  // at once and the statistics are skipped, but the waiters are still told of a successful login.
  const auto complete_account = [=, this] {
    Write(LogLevel::Info, "Nakama Connected!");
    SendDefaultUserData([=, this] { SendDefaultStatistics(finish, finish); }, finish);
  };
  Write(LogLevel::Info, "Nakama Authentication begins...");
  // The notification's content is ignored; its arrival alone has the friend list fetched again.
  link_.Open(
      *server, Device::Id() + link_.game_name(), [this](const NakamaNotification&) { GetFriendList({}, {}); },
      [this] { Write(LogLevel::Info, "Nakama Session formed"); }, complete_account,
      [this](const std::string& why) { ReportLogin(why); });
}

void NakamaService::GetUserProfile(const std::string& user_id, OnResult<NakamaUser> done, OnResult<> failed) {
  // Used for a failed login and a failed fetch alike. The caller's callback takes no reason, so
  // the log is the only place where it appears.
  const auto report = [=, this](const std::string& why) {
    Write(LogLevel::Info, "chat element: _fetchUserProfileInternal: 1057");
    Write(LogLevel::Error, "Failed to fetch user profile: " + why);
    failed();
  };
  const auto found = [=, this](const NakamaUser& user) {
    Write(LogLevel::Info, "chat element: users.Users.count: 1");
    Write(LogLevel::Info,
          fmt::format("chat element: user: {{ id: {}, username: {}, display_name: {}, avatar_url: {} }}", user.Id,
                      user.Username, user.DisplayName, user.AvatarUrl));
    Write(LogLevel::Info, "chat element: _fetchUserProfileInternal: 1041");
    done(user);
  };
  WhenReadable(report, [=, this] {
    // Resolved inside the deferred call, because the player's own id is known only after the
    // login.
    const std::string& id = link_.UserOrSelf(user_id);
    Write(LogLevel::Info, "chat element: _fetchUserProfileInternal: " + id);
    link_.FetchUser(id, found, report);
  });
}

void NakamaService::GetSelfUserProfile(OnResult<NakamaUser> done) { GetUserProfile({}, done); }

void NakamaService::UpdateUserProfile(std::string name, std::string avatar, OnResult<NakamaUser> done,
                                      OnFailure failed) {
  // Without a name, the account keeps its own: the device's may be older, as a bare guest's is.
  if (avatar.empty()) avatar = std::to_string(Core().myAvatar().Index);
  // With SendOnly set the update is still sent, but its answer goes to an empty callback; failures
  // are reported as usual. The flag is read when the call runs, which may be after a login.
  WhenConnected(failed,
                [=, this] { link_.UpdateProfile(name, avatar, SendOnly ? OnResult<NakamaUser>() : done, failed); });
}

void NakamaService::AddFriend(const std::string& user_id, OnResult<> done, OnFailure failed) {
  Write(LogLevel::Error, "Adding friend: " + user_id);
  WhenConnected(failed, [=, this] { link_.AddFriend(user_id, done, failed); });
}

void NakamaService::RemoveFriend(const std::string& user_id, OnResult<> done, OnFailure failed) {
  WhenConnected(failed, [=, this] { link_.RemoveFriend(user_id, done, failed); });
}

void NakamaService::GetFriendList(OnResult<NakamaFriends> done, OnFailure failed) {
  // The caller hears first, so during done the component still holds the former list. Each fetch
  // publishes a new immutable list, and anyone still holding the old one sees no change in it.
  const auto publish = [=](const NakamaFriends& list) {
    done(list);
    Core().ReplaceNakamaFriendList(std::make_shared<const NakamaFriends>(list));
  };
  WhenReadable(failed, [=, this] { link_.ListFriends(publish, failed); });
}

void NakamaService::ListNotifications(OnResult<NakamaNotifications> done, OnFailure failed) {
  // The friend list is fetched afterwards even when there are no notifications, so the fetch at
  // login also brings the friends up to date.
  const auto listed = [=, this](const NakamaNotifications& notifications) {
    for (const NakamaNotification& one : notifications) {
      Write(LogLevel::Info, "notification received");
      Write(LogLevel::Info, "notification.Id: " + one.Id);
      Write(LogLevel::Info, fmt::format("notification.Code: {}", one.Code));
      Write(LogLevel::Info, "notification.Content: " + one.Content);
      Write(LogLevel::Info, fmt::format("notification.CreateTime: {}", one.CreateTime));
      Write(LogLevel::Info, fmt::format("notification.Persistent: {}", one.Persistent ? "True" : "False"));
      Write(LogLevel::Info, "notification.SenderId: " + one.SenderId);
      Write(LogLevel::Info, "notification.Subject: " + one.Subject);
    }
    done(notifications);
    GetFriendList({}, {});
  };
  // The client is null before the first login, so it may only be used inside the deferred call.
  // The prefix marks a failed request; a failed login passes its reason on without it.
  WhenConnected(failed, [=, this] {
    link_.client()->ListNotifications(listed, Prefixed("Error listing notifications: ", failed));
  });
}

void NakamaService::DeleteNotification(const std::string& id, OnResult<> done, OnFailure failed) {
  WhenConnected(failed, [=, this] {
    link_.client()->DeleteNotification(id, done, Prefixed("Error deleting notification: ", failed));
  });
}

void NakamaService::GetUserData(OnResult<UserDataMap> done, OnFailure failed, const std::string& user_id) {
  // A player without stored data yields an empty map through done, not a failure.
  const auto deliver = [=](const std::optional<TextMap>& data) { done(ToUserData(data.value_or(TextMap()))); };
  WhenReadable(failed, [=, this] {
    if (user_id.empty()) {
      Write(LogLevel::Error, "user id empty");
      Write(LogLevel::Error, "user id: " + link_.user_id());
    }
    Write(LogLevel::Error, "Getting user data: " + link_.UserOrSelf(user_id));
    ReadBelievedUserData(link_, user_id, deliver, Prefixed("Error Get User Data: ", failed));
  });
}

void NakamaService::SetUserData(const TextMap& data, OnResult<> done, OnFailure failed) {
  // Merges into what is stored: {a: 1, b: 2} edited with {b: 3} becomes {a: 1, b: 3}. Keys that
  // the caller leaves out are kept.
  const auto edit = [=, this](TextMap& stored) {
    for (const auto& [key, text] : data) stored[key] = text;
    Write(LogLevel::Info, "Sending user data");
  };
  const auto sent = [=, this] {
    Write(LogLevel::Info, "Sending user data successful");
    done();
  };
  WhenConnected(failed, [=, this] {
    Write(LogLevel::Error, "updating user data");
    link_.EditRecords(NakamaLink::kUserData, edit, sent, failed);
  });
}

void NakamaService::GetStatistics(OnResult<GetPlayerStatisticsResult> done, OnFailure failed,
                                  const std::string& user_id) {
  const auto deliver = [=](const TextMap& stored) { done({ToStatistics(stored)}); };
  WhenReadable(failed, [=, this] {
    Write(LogLevel::Error, "Getting statistics: " + link_.UserOrSelf(user_id));
    link_.ListRecords(kStatistics, user_id, deliver, Prefixed("Error Get statistics: ", failed));
  });
}

void NakamaService::SetStatistics(const std::map<std::string, int>& values, OnResult<> done, OnFailure failed) {
  // Statistics are stored as text, so each number is converted here and turned back by
  // ToStatistics on reading. Values replace the stored ones and are not added to them.
  const auto edit = [=, this](TextMap& stored) {
    for (const auto& [name, value] : values) stored[name] = std::to_string(value);
    Write(LogLevel::Info, "Sending stats");
  };
  // Runs only after the records are stored, so a failed edit posts no scores. The call is done
  // once the posts are started; their own failures are logged and do not reach the caller.
  const auto post = [=, this] {
    SubmitScores(values);
    Write(LogLevel::Info, "Sending Statistics successful");
    done();
  };
  WhenConnected(failed, [=, this] {
    Write(LogLevel::Error, "Getting statistics");
    link_.EditRecords(kStatistics, edit, post, failed);
  });
}

void NakamaService::GetTitleData(OnResult<TextMap> done, OnFailure failed) {
  // The record is named after the game: a game called "abc" reads "abc_TitleData".
  WhenReadable(failed, [=, this] { link_.ReadTitleData(link_.game_name() + "_TitleData", done, failed); });
}

void NakamaService::GetTime(OnResult<GetTimeResult> done, OnFailure failed) {
  WhenReadable(
      failed, [=, this] { link_.FetchTime([=](const QnDateTime& time) { done({time}); }, failed, "Server time: {}"); });
}

void NakamaService::GetLeaderboard(const std::string& statistic, int count, OnResult<GetLeaderboardResult> done,
                                   OnFailure failed) {
  WhenReadable(failed, [=, this] {
    Write(LogLevel::Error, "_getLeaderboardAsyncInternal: " + link_.BoardOf(statistic));
    link_.ListTopRecords(statistic, count, Translating(done), failed);
  });
}

void NakamaService::GetLeaderboardAroundUser(const std::string& statistic, const std::string& user_id, int count,
                                             OnResult<GetLeaderboardAroundPlayerResult> done, OnFailure failed) {
  WhenReadable(failed, [=, this] {
    Write(LogLevel::Info,
          fmt::format("GetLeaderboardAroundUser: {} | {} | {}", link_.BoardOf(statistic), user_id, count));
    link_.ListRecordsAround(statistic, user_id, count, Translating(done), failed);
  });
}

void NakamaService::GetLeaderboardAroundCharacter(const std::string& statistic, const std::string& user_id, int count,
                                                  OnResult<GetLeaderboardAroundCharacterResult> done,
                                                  OnFailure failed) {
  // Only these four fields are carried over, so the avatar and title in the player's profile are
  // dropped. Login, SendOnly and failures are handled by the player version called below.
  const auto translate = [=](const GetLeaderboardAroundPlayerResult& players) {
    GetLeaderboardAroundCharacterResult list;
    for (const PlayerLeaderboardEntry& player : players.Leaderboard) {
      list.Leaderboard.push_back({.PlayFabId = player.PlayFabId,
                                  .DisplayName = player.DisplayName,
                                  .StatValue = player.StatValue,
                                  .Position = player.Position});
    }
    done(list);
  };
  GetLeaderboardAroundUser(statistic, user_id, count, translate, failed);
}

void NakamaService::TestSendUserData() {
  // Takes the normal path, so it overwrites these three keys in the logged-in player's own user
  // data and leaves the others.
  SetUserData(
      {{"firstLogin", QnDateTime::Now().ToNewString()}, {"name", "dorrik"}, {"country", "iran"}},
      [this] { Write(LogLevel::Info, "UserDataTestSetSuccess!"); },
      [this](const std::string& why) { Write(LogLevel::Info, "UserDataTestSetFailed: " + why); });
}

void NakamaService::TestCreateLeadrboards() {
  WhenConnected({}, [this] { CreateLeaderboardsFrom(0); });
}

// On an open link the call runs before this returns; otherwise it waits in the login's queue. The
// lambdas passed in therefore capture their arguments by value, since the caller's own may be gone
// by then.
void NakamaService::WhenConnected(OnFailure failed, OnResult<> call) {
  Connected() ? call() : Authenticate(call, failed);
}

void NakamaService::WhenReadable(OnFailure failed, OnResult<> read) {
  // Tested before the connection, so a dropped read does not start a login either.
  if (!SendOnly) WhenConnected(failed, read);
}

void NakamaService::ReportLogin(const std::optional<std::string>& failure) {
  if (failure) Write(LogLevel::Error, "Nakama connection failed: " + *failure);
  // The queue is emptied before anyone is called. A callback may ask for a login again; it then
  // joins a fresh queue as its first waiter and starts a new attempt, without disturbing this
  // loop.
  for (const Waiter& waiter : std::exchange(awaiting_login_, {})) {
    Guarded("NakamaService", [&] { failure ? waiter.failed(*failure) : waiter.done(); });
  }
  // Comes after the waiters, so their calls go out first. It also runs when Authenticate finds the
  // link already open.
  if (!failure) ListNotifications({}, {});
}

// Defaults only fill gaps, within the one edit, so they never undo what was written meanwhile.
void NakamaService::SendDefaultUserData(OnResult<> done, OnFailure failed) {
  // merge adds only the keys that the account lacks. AppVersion is the exception: it is assigned,
  // so it follows the running game.
  const auto fill_gaps = [](TextMap& stored) {
    stored.merge(GetDefaultUserData());
    stored["AppVersion"] = kGameVersion;
  };
  link_.EditRecords(NakamaLink::kUserData, fill_gaps, done, failed);
}

// No scores are posted: most defaults are 0, and the leaderboards are live.
void NakamaService::SendDefaultStatistics(OnResult<> done, OnFailure failed) {
  // emplace leaves an existing entry alone: a stored "250" survives a default of 0.
  const auto fill_gaps = [](TextMap& stored) {
    for (const auto& [name, value] : GetDefaultStatisticsValue()) stored.emplace(name, std::to_string(value));
  };
  link_.EditRecords(kStatistics, fill_gaps, done, failed);
}

// Takes the scores by value, because the forced one is overwritten here; the statistics already
// stored keep the real number.
void NakamaService::SubmitScores(std::map<std::string, int> scores) {
  const NakamForceStatisticsMono& forced = *NakamForceStatisticsMono::instance;
  // The map is sorted by name, so "first" means first in that order. If "Gem" and "XP" are both
  // forced, Gem takes its forced value and XP is posted as it is.
  const auto first_forced =
      std::ranges::find_if(scores, [&](const auto& score) { return forced.IsStatForced(score.first); });
  if (first_forced != scores.end()) first_forced->second = forced.GetForceStat(first_forced->first);
  Write(LogLevel::Info, "_submitScoresToLeaderboardsAsync1");
  const std::string metadata = OwnMetadata(Core());
  for (const auto& [name, value] : scores) {
    Write(LogLevel::Info, fmt::format("_submitScoresToLeaderboardsAsync2: {}/{}", name, value));
    const std::string written = fmt::format("{}/{}", link_.BoardOf(name), value);
    // Each score is a post of its own, so the log names the board that failed and the others are
    // not held up.
    link_.PostScores(
        {{name, value}}, metadata,
        [=, this] { Write(LogLevel::Info, "_submitScoresToLeaderboardsAsync3 successful: " + written); },
        [=, this](const std::string& why) {
          Write(LogLevel::Info, "_submitScoresToLeaderboardsAsync4 failed: " + written + " " + why);
        });
  }
}

// Each answer starts the request for the next board, so no two overlap. The fifteen boards have
// the indices 0 to 14, and index 15 ends the chain.
void NakamaService::CreateLeaderboardsFrom(size_t index) {
  if (index == std::size(kBoards)) return;
  const BoardRecipe& board = kBoards[index];
  // Doubled braces are fmt's way of writing a single one. The operator and the reset schedule are
  // filled in twice, once as settings of the board and once in its metadata.
  const std::string payload = fmt::format(
      R"({{"leaderboard_id":"{0}","sort_order":"desc","_operator":"{1}","reset":"{2}","metadata":)"
      R"({{"Type":null,"SortOrder":"desc","Operator":"{1}","ResetSchedule":"{2}","Authoritative":false}}}})",
      link_.BoardOf(board.statistic), board.score_operator, board.reset);
  const auto next = [=, this](const std::string& answer) {
    Write(LogLevel::Info, answer);
    CreateLeaderboardsFrom(index + 1);
  };
  // Only an answer moves the chain on; after a failed request the remaining boards are not
  // requested.
  link_.client()->Rpc("create_leaderboard", payload, next, {});
}

void NakamaService::Write(LogLevel level, std::string_view line) const {
  // Relies on the order None, Errors, All. Set to Errors, error lines pass and info lines do not;
  // set to All, both do. The level only decides whether a line is written, since what passes is
  // logged as info.
  const DebugLevel needed = level == LogLevel::Info ? DebugLevel::All : DebugLevel::Errors;
  if (ParseEnum<DebugLevel>(log_level_) >= needed) Log::Write(LogLevel::Info, line);
}

}  // namespace dicehaven
