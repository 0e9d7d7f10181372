#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "values/records.h"
#include "wire/callback.h"

// The requests and results of backend calls, spelled as on PlayFab's wire whichever backend serves them. Requests are
// meant for designated initialisers: `{.PlayFabId = id}`. An empty `PlayFabId` stands for the player.
namespace dicehaven {

using OnError = OnResult<PlayFabError>;
using UserDataMap = std::map<std::string, UserDataRecord>;

// The values of `PlayFabError::ErrorCode` that the game tells apart. Nakama's failures carry only a message.
struct PlayFabErrorCode {
  enum : int { InvalidParams = 1000, NameNotAvailable = 1058, NotAuthenticated = 1074, InvalidSessionTicket = 1100 };
};

struct EmptyResponse {};

// Logging in.

struct GetPlayerCombinedInfoRequestParams {
  bool GetPlayerProfile = true;
  bool GetPlayerStatistics = true;
  bool GetTitleData = true;
  bool GetUserData = true;
  bool GetUserInventory = true;
  bool GetUserVirtualCurrency = true;
  // Where the operator's keys lie, which the player cannot write.
  bool GetUserReadOnlyData = true;
};

struct LoginWithAndroidDeviceIDRequest {
  std::string TitleId;
  std::string AndroidDeviceId;
  std::string AndroidDevice;
  bool CreateAccount = true;
  GetPlayerCombinedInfoRequestParams InfoRequestParameters;
};

struct LoginWithFacebookRequest {
  std::string TitleId;
  std::string AccessToken;
  bool CreateAccount = true;
  GetPlayerCombinedInfoRequestParams InfoRequestParameters;
};

// The title.

struct GetTimeRequest {};
struct GetTimeResult {
  QnDateTime Time;  // UTC.
};

struct GetTitleDataRequest {
  std::vector<std::string> Keys;
};
struct GetTitleDataResult {
  TextMap Data;
};

// User data. Nakama answers every key, whichever were asked for, and makes every record public.

struct GetUserDataRequest {
  std::string PlayFabId;
  std::vector<std::string> Keys;
};
struct GetUserDataResult {
  UserDataMap Data;
};

enum class UserDataPermission { Private, Public };

struct UpdateUserDataRequest {
  TextMap Data;
  std::vector<std::string> KeysToRemove;
  UserDataPermission Permission = UserDataPermission::Private;
};
using UpdateUserDataResult = EmptyResponse;

// Statistics.

struct GetPlayerStatisticsRequest {
  std::vector<std::string> StatisticNames;
};
struct GetPlayerStatisticsResult {
  std::vector<StatisticValue> Statistics;
};

// The new value, except for the rating "MMRS2", where it is the change.
struct StatisticUpdate {
  std::string StatisticName;
  int Value = 0;
};
struct UpdatePlayerStatisticsRequest {
  std::vector<StatisticUpdate> Statistics;
};
using UpdatePlayerStatisticsResult = EmptyResponse;

// Profiles.

struct PlayerProfileViewConstraints {
  bool ShowDisplayName = false;
  bool ShowAvatarUrl = false;
  bool ShowStatistics = false;
  bool ShowContactEmailAddresses = false;
};

struct GetPlayerProfileRequest {
  std::string PlayFabId;
  PlayerProfileViewConstraints ProfileConstraints;
};
struct GetPlayerProfileResult {
  PlayerProfileModel PlayerProfile;
};

struct UserTitleInfo {
  std::string DisplayName;
  std::string AvatarUrl;
  EntityKey TitlePlayerAccount;
};
struct UserAccountInfo {
  std::string PlayFabId;
  UserTitleInfo TitleInfo;
};
struct GetAccountInfoRequest {
  std::string PlayFabId;
  std::string TitleDisplayName;
};
struct GetAccountInfoResult {
  UserAccountInfo AccountInfo;
};

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
};
struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
};

struct UpdateAvatarUrlRequest {
  std::string ImageUrl;
};

struct AddOrUpdateContactEmailRequest {
  std::string EmailAddress;
};
using AddOrUpdateContactEmailResult = EmptyResponse;

// Leaderboards. PlayFab numbers positions from 0, Nakama from 1.

struct GetLeaderboardRequest {
  std::string StatisticName;
  int StartPosition = 0;
  int MaxResultsCount = 10;
  PlayerProfileViewConstraints ProfileConstraints;
};

struct GetLeaderboardAroundPlayerRequest {
  std::string PlayFabId;
  std::string StatisticName;
  int MaxResultsCount = 10;
  PlayerProfileViewConstraints ProfileConstraints;
};

struct CharacterLeaderboardEntry {
  std::string PlayFabId;
  std::string DisplayName;
  int StatValue = 0;
  int Position = 0;
  std::string CharacterId;
};
struct GetLeaderboardAroundCharacterRequest {
  std::string CharacterId;
  std::string StatisticName;
  int MaxResultsCount = 10;
};
struct GetLeaderboardAroundCharacterResult {
  std::vector<CharacterLeaderboardEntry> Leaderboard;
};

// Friends.

struct AddFriendRequest {
  std::string FriendPlayFabId;
};
using AddFriendResult = EmptyResponse;

struct RemoveFriendRequest {
  std::string FriendPlayFabId;
};
using RemoveFriendResult = EmptyResponse;

struct GetFriendsListRequest {
  PlayerProfileViewConstraints ProfileConstraints;
};
struct GetFriendsListResult {
  std::vector<FriendInfo> Friends;
};

// PlayFab's own currencies.

struct AddUserVirtualCurrencyRequest {
  std::string VirtualCurrency;
  int Amount = 0;
};
struct SubtractUserVirtualCurrencyRequest {
  std::string VirtualCurrency;
  int Amount = 0;
};
struct ModifyUserVirtualCurrencyResult {
  int Balance = 0;
  int BalanceChange = 0;
};

// PlayFab's groups. Each call sets the fields it needs.

struct GroupRequest {
  EntityKey Group;
  std::string GroupName;
  EntityKey Entity;
  std::vector<EntityKey> Members;
};
struct GroupWithName {
  EntityKey Group;
  std::string GroupName;
};
struct ListMembershipResponse {
  std::vector<GroupWithName> Groups;
};

}  // namespace dicehaven
