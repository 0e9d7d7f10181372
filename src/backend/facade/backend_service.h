#pragma once

#include "wire/playfab_records.h"

namespace dicehaven {

enum class MyCurrentBackend { Playfab, Nakama, NotConnection };

// A call that goes to the current backend. One of its callbacks follows, as a rule in a later frame; either may be left
// out. While no backend is logged in the call is dropped and neither comes.
template <class Request, class Result>
struct RoutedCall {
  void operator()(const Request& request, OnResult<Result> done = {}, OnError failed = {}) const;

  const char* playfab_path;
};

// Every feature's way to the player's backend data. It speaks PlayFab's words whichever backend answers:
//
//   BackendService::GetUserData({.PlayFabId = id}, [](const GetUserDataResult& result) { … }, on_error);
struct BackendService {
  // The one that is logged in; when both are, Nakama if the title data gives it priority.
  static MyCurrentBackend CurrentBackend();

  // A token, good for at least a moment, with which the backend that issued BackendId vouches for it. Always answers.
  static void FetchLoginToken(OnResult<MyCurrentBackend, std::string> done, OnFailure failed);

  // Writes to Nakama whichever backend is current.
  static void UpdateUserData_Nakama(const TextMap& data, OnResult<> done, OnFailure failed,
                                    const std::vector<std::string>& keys_to_remove = {});

#define ROUTED_CALL(Name, Result) \
  static constexpr RoutedCall<Name##Request, Result> Name { "/Client/" #Name }
  ROUTED_CALL(GetTime, GetTimeResult);
  ROUTED_CALL(GetTitleData, GetTitleDataResult);
  ROUTED_CALL(GetUserData, GetUserDataResult);
  ROUTED_CALL(UpdateUserData, UpdateUserDataResult);
  ROUTED_CALL(GetPlayerStatistics, GetPlayerStatisticsResult);
  ROUTED_CALL(UpdatePlayerStatistics, UpdatePlayerStatisticsResult);
  ROUTED_CALL(GetAccountInfo, GetAccountInfoResult);
  ROUTED_CALL(GetPlayerProfile, GetPlayerProfileResult);
  ROUTED_CALL(UpdateUserTitleDisplayName, UpdateUserTitleDisplayNameResult);
  ROUTED_CALL(UpdateAvatarUrl, EmptyResponse);
  ROUTED_CALL(GetLeaderboard, GetLeaderboardResult);
  ROUTED_CALL(GetLeaderboardAroundPlayer, GetLeaderboardAroundPlayerResult);
  ROUTED_CALL(GetLeaderboardAroundCharacter, GetLeaderboardAroundCharacterResult);  // Dropped under Nakama.
  ROUTED_CALL(GetFriendsList, GetFriendsListResult);
  ROUTED_CALL(AddFriend, AddFriendResult);
  ROUTED_CALL(RemoveFriend, RemoveFriendResult);
  // Under Nakama, the procedure of the function's name.
  ROUTED_CALL(ExecuteCloudScript, ExecuteCloudScriptResult);
#undef ROUTED_CALL
};

}  // namespace dicehaven
