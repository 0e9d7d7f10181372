#pragma once

#include <string>
#include <vector>

#include "engine/view.h"
#include "wire/nakama_link.h"
#include "wire/playfab_records.h"

namespace dicehaven {

// The older client of Nakama, which serves the friend requests and hears of new ones on its socket. It has a login of
// its own, made by the first call that needs one; when that fails, so does the call. An empty user id stands for the
// player.
class NakamaService final : public Service<NakamaService> {
 public:
  enum class DebugLevel { None, Errors, All };

  // Logs in, completes the account with default records and reads the notifications. Callers share a login under way.
  void Authenticate(OnResult<> done, OnFailure failed);
  bool Connected() const { return link_.IsOpen(); }
  // Null before the first login.
  const NakamaSession* GetCurrentSession() const { return link_.client() ? link_.client()->session().get() : nullptr; }
  bool IsCreatedAccount() const { return GetCurrentSession() && GetCurrentSession()->Created; }

  void GetUserProfile(const std::string& user_id, OnResult<NakamaUser> done, OnResult<> failed = {});
  void GetSelfUserProfile(OnResult<NakamaUser> done);
  // An empty name stands for the player's own, an empty avatar text for the chosen avatar's id.
  void UpdateUserProfile(std::string name, std::string avatar, OnResult<NakamaUser> done, OnFailure failed);

  // Accepts, and declines, an invitation.
  void AddFriend(const std::string& user_id, OnResult<> done, OnFailure failed);
  void RemoveFriend(const std::string& user_id, OnResult<> done, OnFailure failed);
  // The list also becomes NakamaFriendList, as it does after every notification.
  void GetFriendList(OnResult<NakamaFriends> done, OnFailure failed);

  void ListNotifications(OnResult<NakamaNotifications> done, OnFailure failed);
  void DeleteNotification(const std::string& id, OnResult<> done, OnFailure failed);

  // The user data is the newer client's too. Statistics and title data lie apart from its own.
  void GetUserData(OnResult<UserDataMap> done, OnFailure failed, const std::string& user_id = {});
  void SetUserData(const TextMap& data, OnResult<> done, OnFailure failed);
  void GetStatistics(OnResult<GetPlayerStatisticsResult> done, OnFailure failed, const std::string& user_id = {});
  // Stores the values and posts each to its leaderboard; there the first forced one takes its forced value.
  void SetStatistics(const std::map<std::string, int>& values, OnResult<> done, OnFailure failed);
  void GetTitleData(OnResult<TextMap> done, OnFailure failed);
  void GetTime(OnResult<GetTimeResult> done, OnFailure failed);

  // Names and avatars are those that the scores were posted with.
  void GetLeaderboard(const std::string& statistic, int count, OnResult<GetLeaderboardResult> done, OnFailure failed);
  void GetLeaderboardAroundUser(const std::string& statistic, const std::string& user_id, int count,
                                OnResult<GetLeaderboardAroundPlayerResult> done, OnFailure failed);
  // Nakama knows no characters, so the entries are the players'.
  void GetLeaderboardAroundCharacter(const std::string& statistic, const std::string& user_id, int count,
                                     OnResult<GetLeaderboardAroundCharacterResult> done, OnFailure failed);

  // Writes a fixed record and logs the outcome, for trying a server out by hand.
  void TestSendUserData();
  // Asks the server to make this client's leaderboards, one after the other.
  void TestCreateLeadrboards();

  // While set, reads do nothing and call nothing back.
  bool SendOnly = Field("sendOnly");

 private:
  struct Waiter {
    OnResult<> done;
    OnFailure failed;
  };

  void WhenConnected(OnFailure failed, OnResult<> call);
  void WhenReadable(OnFailure failed, OnResult<> read);
  void ReportLogin(const std::optional<std::string>& failure);
  void SendDefaultUserData(OnResult<> done, OnFailure failed);
  void SendDefaultStatistics(OnResult<> done, OnFailure failed);
  void SubmitScores(std::map<std::string, int> scores);
  void CreateLeaderboardsFrom(size_t index);
  void Write(LogLevel level, std::string_view line) const;

  const std::string log_level_ = Field("logLevel");
  NakamaLink link_{Field("gameName"), [this](LogLevel level, std::string_view line) { Write(level, line); }};
  std::vector<Waiter> awaiting_login_;
};

}  // namespace dicehaven
