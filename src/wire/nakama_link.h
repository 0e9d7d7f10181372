#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/log.h"
#include "wire/nakama_client.h"

namespace dicehaven {

// One login of the game to Nakama, and the game's use of it: where it keeps its records and what its boards are called.
// Each of the two Nakama services has a link of its own. All calls but `Open` need an open link.
class NakamaLink {
 public:
  static constexpr char kUserData[] = "UserData";
  static constexpr char kUserNotFound[] = "User not found";

  // The game's name is the key of its storage objects and the prefix of its leaderboards.
  NakamaLink(std::string game_name, LogHandler log) : game_name_(std::move(game_name)), log_(std::move(log)) {}

  // Logs in and connects the socket; `authenticated` hears of the session before the socket is asked for.
  void Open(const NakamaServer& server, const std::string& login_id, OnResult<NakamaNotification> notified,
            OnResult<> authenticated, OnResult<> done, OnFailure failed);
  bool IsOpen() const { return open_; }

  const std::shared_ptr<NakamaClient>& client() const { return client_; }
  const std::string& user_id() const { return client_->session()->UserId; }
  // The calls below take an empty user id for the player's own, except `FetchUser`.
  const std::string& UserOrSelf(const std::string& user) const { return user.empty() ? user_id() : user; }
  const std::string& game_name() const { return game_name_; }
  std::string BoardOf(const std::string& statistic) const { return game_name_ + "_" + statistic; }

  // Reads and edits of a collection take turns, across all links, so none works on a stale copy.
  // The user's records under the game's name; nothing when they have none.
  void ReadRecords(const std::string& collection, const std::string& user, OnResult<std::optional<TextMap>> done,
                   OnFailure failed);
  // The user's records under another key, which some other writer keeps; nothing when there are none.
  void ReadRecordsAt(const std::string& collection, const std::string& key, const std::string& user,
                     OnResult<std::optional<TextMap>> done, OnFailure failed);
  // The user's records under every key.
  void ListRecords(const std::string& collection, const std::string& user, OnResult<TextMap> done, OnFailure failed);
  // Reads the player's records, lets `edit` change them and writes them back.
  void EditRecords(const std::string& collection, std::function<void(TextMap&)> edit, OnResult<> done,
                   OnFailure failed);
  // Calls nothing back when the operator has stored none.
  void ReadTitleData(const std::string& key, OnResult<TextMap> done, OnFailure failed);

  // By statistic. They go out together, but never overtake scores posted earlier. Refusals are logged, and
  // reported together, a line each.
  void PostScores(const std::map<std::string, int>& scores, const std::string& metadata, OnResult<> done = {},
                  OnFailure failed = {});
  // Nothing when the user is not on the board.
  void FindRecord(const std::string& statistic, const std::string& user, OnResult<std::optional<NakamaRecord>> done,
                  OnFailure failed);
  void ListTopRecords(const std::string& statistic, int count, OnResult<NakamaRecords> done, OnFailure failed);
  void ListRecordsAround(const std::string& statistic, const std::string& user, int count, OnResult<NakamaRecords> done,
                         OnFailure failed);

  void AddFriend(const std::string& id, OnResult<> done, OnFailure failed);
  void AddFriendByUsername(const std::string& username, OnResult<> done, OnFailure failed);
  void RemoveFriend(const std::string& id, OnResult<> done, OnFailure failed);
  void ListFriends(OnResult<NakamaFriends> done, OnFailure failed);

  void FetchUser(const std::string& id, OnResult<NakamaUser> done, OnFailure failed);
  // Answers the account as read back. Updates reach the server in the order they were asked for.
  void UpdateProfile(const std::string& name, const std::string& avatar, OnResult<NakamaUser> done, OnFailure failed);

  // In UTC.
  // Logs the milliseconds of the answer through `line`, a format of one field.
  void FetchTime(OnResult<QnDateTime> done, OnFailure failed, const char* line = "Server time : {}");

 private:
  void ReadObject(const std::string& collection, const std::string& key, const std::string& owner,
                  OnResult<std::optional<TextMap>> done, OnFailure failed);
  OnResult<> Logging(std::string line, OnResult<> done) const;
  OnFailure LoggingFailure(std::string prefix, OnFailure failed) const;

  std::string game_name_;
  LogHandler log_;
  std::shared_ptr<NakamaClient> client_;
  bool open_ = false;
};

// `failed`, told the reason behind a prefix.
OnFailure Prefixed(std::string prefix, OnFailure failed);

}  // namespace dicehaven
