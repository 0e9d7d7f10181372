#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/view.h"
#include "wire/nakama_link.h"
#include "wire/playfab_records.h"

namespace dicehaven {

// The Nakama server that the settings name.
NakamaServer ConfiguredNakamaServer();

// The game's client of Nakama, to which the facade routes. Before the login is complete a call is dropped without a
// callback, unless its comment names the failure it reports. An empty user id stands for the player.
class Nakama_V2Service final : public Service<Nakama_V2Service> {
 public:
  // The stored setting that replaces the host of the settings.
  static constexpr char kHostKey[] = "NakamaHost";
  static constexpr char kStatistics[] = "Statistic";
  // How a read fails when the user has never stored anything, as with every new account.
  static constexpr char kNoDataFound[] = "No data found in storage for user and collection.";

  // By statistic.
  using Scores = std::map<std::string, int>;
  struct Standing {
    int rank = 0;  // The first place is 1.
    int64_t score = 0;
  };

  Nakama_V2Service();

  // Logs in and connects the socket. The login feature then makes the Nakama entity, which `Connected` asks for.
  void Open(const std::string& login_id, OnResult<> done, OnFailure failed);
  bool Connected() const;
  NakamaLink& link() { return link_; }

  void GetTime(OnResult<GetTimeResult> done, OnFailure failed);
  void GetTitleData(OnResult<TextMap> done, OnFailure failed);

  void GetUserData(OnResult<UserDataMap> done, OnFailure failed, const std::string& user_id = {});
  // Keeps the keys that are not named. "Not connected to server."
  void SetUserData(const TextMap& data, OnResult<> done, OnFailure failed,
                   const std::vector<std::string>& keys_to_remove = {});

  void GetStatisticsUserData(OnResult<std::vector<StatisticValue>> done, OnFailure failed,
                             const std::string& user_id = {});
  // Succeeds once the statistics are stored, and then posts each to its leaderboard. "Not connected to server."
  void UpdatePlayerStatisticsSet(const std::vector<StatisticUpdate>& updates, OnResult<> done, OnFailure failed);

  // "Not connected or session expired."
  void GetLeaderboard(const std::string& statistic, int count, OnResult<GetLeaderboardResult> done, OnFailure failed);
  void GetLeaderboardAroundUser(const std::string& statistic, const std::string& user_id, int count,
                                OnResult<GetLeaderboardAroundPlayerResult> done, OnFailure failed);

  // The calls from here to the profiles always answer, also before the login.
  // Fails with a line for each score that was refused; the others stand.
  void SendLeaderboard(const Scores& scores, OnResult<> done, OnFailure failed);
  // 0 where the player has no record.
  void GetOwnScores(std::vector<std::string> statistics, OnResult<Scores> done, OnFailure failed);
  // An upload for boards that add up or keep the best: posts first, and stores what the boards made of the scores.
  void UpdatePlayerStatistics(const Scores& scores, OnResult<> done, OnFailure failed);

  void GetPlayerRank(const std::string& statistic, const std::string& user_id, OnResult<int> done, OnFailure failed);
  // Waits a few seconds for a record that has no rank yet. Nothing when there is no record, or on any failure.
  void GetPlayerRankAndScore(const std::string& statistic, const std::string& user_id,
                             OnResult<std::optional<Standing>> done);
  void GetLeaderboardAroundPlayer(const std::string& statistic, OnResult<Standing> done, OnFailure failed);

  // Takes the board's whole id.
  void AddLeaderboardToServerListIfNew(const std::string& board, OnResult<bool> done);
  // The boards "MMR" and "WeeklyMMR_V3". The outcome is only logged.
  void CreatePermanentLeaderboard();
  void CreateWeeklyLeaderboard();

  void GetUserProfile(const std::string& user_id, OnResult<NakamaUser> done, OnResult<> failed);
  // An empty name stands for the player's own, an empty avatar text for "avatar|title" as chosen.
  void UpdateUserProfile(const std::string& name, const std::string& avatar, OnResult<NakamaUser> done,
                         OnFailure failed);

  void AddFriend(const std::string& user_id, OnResult<> done, OnFailure failed);
  // "Not connected"
  void AddFriendByUsername(const std::string& username, OnResult<> done, OnFailure failed);
  void RemoveFriend(const std::string& user_id, OnResult<> done, OnFailure failed);
  // Friends and invitations alike; the list also becomes NakamaFriendList. "Not connected"
  void GetFriendList(OnResult<NakamaFriends> done, OnFailure failed);

  const std::string GameName = Field("gameName");

 private:
  static constexpr char kNotConnected[] = "Not connected";

  void Read(const char* collection, const std::string& user_id, OnResult<TextMap> done, OnFailure failed);
  bool MayWrite(bool has_changes, const OnFailure& failed) const;
  // Never fails: a list is worth showing even without its names.
  void GetProfilesForUsers(const NakamaRecords& records, OnResult<std::vector<NakamaUser>> done);
  void AskForStanding(const std::string& statistic, const std::string& user_id, OnResult<std::optional<Standing>> done,
                      int attempt);

  NakamaServer server_;
  NakamaLink link_{GameName, Log::Write};
};

}  // namespace dicehaven
