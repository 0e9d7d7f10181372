/*
 * Sends each backend call to PlayFab or Nakama, whichever is current at that moment. A PlayFab
 * call goes out under its path as it is; for Nakama the request's type picks an OnNakama overload,
 * which calls the Nakama service and packs the answer into PlayFab's record, so callers need not
 * know who answered. Errors from Nakama are plain text and become the message of a PlayFabError.
 * The choice of backend rests on the login state and the priority flag in the core context. Login
 * tokens take a path of their own, bound to the backend that issued the player's id.
 */
#include "backend/facade/backend_service.h"

#include "backend/facade/logins.h"
#include "backend/facade/nakama_v2_service.h"
#include "backend/facade/playfab_client_api.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/text.h"

namespace dicehaven {
namespace {

Nakama_V2Service& Nakama() { return *Nakama_V2Service::instance; }

// Nakama wins when it alone is logged in, or when both are and it has priority. Both without
// priority give PlayFab; priority without a Nakama login changes nothing.
MyCurrentBackend ChooseBackend(CoreContext& core) {
  const bool playfab = IsPlayFabLoggedIn(core);
  if (IsNakamaLoggedIn(core) && (!playfab || core.isNakamaPriority())) return MyCurrentBackend::Nakama;
  return playfab ? MyCurrentBackend::Playfab : MyCurrentBackend::NotConnection;
}

// The same job as each PlayFab call, done with Nakama and answered in PlayFab's records.

OnResult<> Acknowledge(OnResult<EmptyResponse> done) {
  // Nakama's success carries no value, so the caller gets an empty record instead.
  return [=] { done({}); };
}

void OnNakama(const GetTimeRequest&, OnResult<GetTimeResult> done, OnFailure failed) { Nakama().GetTime(done, failed); }

void OnNakama(const GetTitleDataRequest&, OnResult<GetTitleDataResult> done, OnFailure failed) {
  Nakama().GetTitleData([=](const TextMap& data) { done({data}); }, failed);
}

// The field named PlayFabId holds a Nakama user id here, as it does in the other overloads that
// pass it on.
void OnNakama(const GetUserDataRequest& request, OnResult<GetUserDataResult> done, OnFailure failed) {
  Nakama().GetUserData([=](const UserDataMap& data) { done({data}); }, failed, request.PlayFabId);
}

void OnNakama(const UpdateUserDataRequest& request, OnResult<EmptyResponse> done, OnFailure failed) {
  BackendService::UpdateUserData_Nakama(request.Data, Acknowledge(done), failed, request.KeysToRemove);
}

void OnNakama(const GetPlayerStatisticsRequest&, OnResult<GetPlayerStatisticsResult> done, OnFailure failed) {
  const auto deliver = [=](const std::vector<StatisticValue>& statistics) {
    // The caller is answered first. Replacing the component on the Nakama entity then wakes the
    // system that mirrors statistics to the backend entity, so inside `done` that copy may still
    // be the older one.
    done({statistics});
    Core().nakamaEntity()->ReplacePlayerStatistics(statistics);
  };
  Nakama().GetStatisticsUserData(deliver, failed);
}

void OnNakama(const UpdatePlayerStatisticsRequest& request, OnResult<EmptyResponse> done, OnFailure failed) {
  Nakama().UpdatePlayerStatisticsSet(request.Statistics, Acknowledge(done), failed);
}

// GetUserProfile reports failure without a reason, so the fixed text kUserNotFound is given for
// every failure. The name and avatar sit one level deeper in this record than in the player
// profile below.
void OnNakama(const GetAccountInfoRequest& request, OnResult<GetAccountInfoResult> done, OnFailure failed) {
  Nakama().GetUserProfile(
      request.PlayFabId,
      [=](const NakamaUser& user) {
        done({{user.Id, {user.DisplayName, user.AvatarUrl}}});
      },
      [=] { failed(NakamaLink::kUserNotFound); });
}

void OnNakama(const GetPlayerProfileRequest& request, OnResult<GetPlayerProfileResult> done, OnFailure failed) {
  Nakama().GetUserProfile(
      request.PlayFabId,
      [=](const NakamaUser& user) {
        done({{user.Id, user.DisplayName, user.AvatarUrl}});
      },
      [=] { failed(NakamaLink::kUserNotFound); });
}

void OnNakama(const UpdateUserTitleDisplayNameRequest& request, OnResult<UpdateUserTitleDisplayNameResult> done,
              OnFailure failed) {
  // The name handed back is the one in Nakama's answer, not the one that was asked for.
  Nakama().UpdateUserProfile(
      request.DisplayName, {}, [=](const NakamaUser& user) { done({user.DisplayName}); }, failed);
}

void OnNakama(const UpdateAvatarUrlRequest& request, OnResult<EmptyResponse> done, OnFailure failed) {
  Nakama().UpdateUserProfile(
      {}, request.ImageUrl, [=](const NakamaUser&) { done({}); }, failed);
}

void OnNakama(const GetLeaderboardRequest& request, OnResult<GetLeaderboardResult> done, OnFailure failed) {
  Log::Info("GetLeaderboard MaxResult: {}", GetLeaderboardRequest().MaxResultsCount);
  // The caller has its result before the names are logged, so the log loop holds nothing up.
  const auto deliver = [=](const GetLeaderboardResult& result) {
    done(result);
    for (const PlayerLeaderboardEntry& entry : result.Leaderboard) {
      Log::Info("Profile DisplayName: ___{}", entry.Profile.DisplayName);
    }
  };
  Nakama().GetLeaderboard(request.StatisticName, request.MaxResultsCount, deliver, failed);
}

void OnNakama(const GetLeaderboardAroundPlayerRequest& request, OnResult<GetLeaderboardAroundPlayerResult> done,
              OnFailure failed) {
  Nakama().GetLeaderboardAroundUser(request.StatisticName, request.PlayFabId, request.MaxResultsCount, done, failed);
}

// Nakama knows no characters.
void OnNakama(const GetLeaderboardAroundCharacterRequest&, OnResult<GetLeaderboardAroundCharacterResult>, OnFailure) {}

void OnNakama(const GetFriendsListRequest&, OnResult<GetFriendsListResult> done, OnFailure failed) {
  Log::Info("GetFriendsList2");
  // Nakama's list holds friendships in several states. All of them are logged with their state,
  // but only the mutual ones reach the caller: of three entries with one not mutual, the result
  // has two.
  const auto keep_mutual = [=](const NakamaFriends& list) {
    std::vector<std::string> friends;
    for (const auto& [user, state] : list.Friends) friends.push_back(fmt::format("{} ({})", user.Id, state));
    Log::Info("GetFriendsList3: [{}]", Join(friends, ", "));
    GetFriendsListResult result;
    for (const auto& [user, state] : list.Friends) {
      Log::Info("GetFriendsList4: friend.State: {}", state);
      if (state != NakamaFriend::kMutual) continue;
      // The Nakama id fills the place of the PlayFab id, so it can go straight into a later call
      // such as RemoveFriend. The display name is given twice, once for the friend and once in the
      // profile.
      result.Friends.push_back(
          {user.Id, user.DisplayName, {.DisplayName = user.DisplayName, .AvatarUrl = user.AvatarUrl}});
    }
    done(result);
  };
  Nakama().GetFriendList(keep_mutual, failed);
}

void OnNakama(const AddFriendRequest& request, OnResult<EmptyResponse> done, OnFailure failed) {
  Nakama().AddFriend(request.FriendPlayFabId, Acknowledge(done), failed);
}

void OnNakama(const RemoveFriendRequest& request, OnResult<EmptyResponse> done, OnFailure failed) {
  Nakama().RemoveFriend(request.FriendPlayFabId, Acknowledge(done), failed);
}

void OnNakama(const ExecuteCloudScriptRequest& request, OnResult<ExecuteCloudScriptResult> done, OnFailure failed) {
  // This overload reaches through the link to the client itself, so it checks the connection first
  // and fails with a text of its own.
  if (!Nakama().Connected()) return failed("Not connected to server.");
  // The payload is passed on as the text it came as; reading it is left to the caller.
  const auto answered = [=](const std::string& payload) { done({.FunctionResult = payload}); };
  Nakama().link().client()->Rpc(request.FunctionName, request.FunctionParameter, answered, failed);
}

}  // namespace

// The body stands in this source file, so other files can use only the instantiations listed at
// the end. A new call needs three things: its ROUTED_CALL line in the header, an OnNakama overload
// for its request and an instantiation below.
template <class Request, class Result>
void RoutedCall<Request, Result>::operator()(const Request& request, OnResult<Result> done, OnError failed) const {
  if constexpr (std::is_same_v<Request, GetFriendsListRequest>) Log::Info("GetFriendsList1");
  // The backend is chosen once, as the call is made. If the current one changes while the answer
  // is under way, the answer still comes from the backend that was asked.
  switch (BackendService::CurrentBackend()) {
    case MyCurrentBackend::Playfab: return ThePlayFabClient().Call(playfab_path, request, done, failed);
    case MyCurrentBackend::Nakama:
      return OnNakama(request, done, [=](const std::string& why) { failed({.ErrorMessage = why}); });
    case MyCurrentBackend::NotConnection: return;
  }
}

// Worked out afresh at each call and never stored, so a login or a change of priority counts from
// the next call on. Each call also writes two log lines.
MyCurrentBackend BackendService::CurrentBackend() {
  Log::Info("Backend......");
  const MyCurrentBackend current = ChooseBackend(Core());
  Log::Info("Backend : {}", EnumName(current));
  return current;
}

// Needs both a login and a chosen BackendId, else it fails at once. If that id equals Nakama's,
// the Nakama session vouches for it; otherwise PlayFab does. There the call goes through
// PlayFabCall and not the routed GetTime, which would ask Nakama whenever that is current, and the
// ticket is read only in the answer, after any renewal.
void BackendService::FetchLoginToken(OnResult<MyCurrentBackend, std::string> done, OnFailure failed) {
  CoreContext& core = Core();
  if (!IsBackendLoggedIn(core) || !core.backendEntity()->hasBackendId()) return failed("No backend is logged in.");
  // The id stays with the backend that was current when it was chosen, which need not be the current one.
  if (IsNakamaLoggedIn(core) && core.nakamaEntity()->nakamaId().id == core.backendEntity()->backendId().value) {
    const auto login = core.nakamaEntity()->nakamaLoginResult();
    // The token is read from the session once the renewal has succeeded; one taken before the call
    // could be the old one.
    login.client->RenewSession([=, session = login.session] { done(MyCurrentBackend::Nakama, session->Token); },
                               failed);
  } else {
    // Any call renews a ticket that has run out.
    PlayFabCall<GetTimeRequest, GetTimeResult>{GetTime.playfab_path}(
        {}, [=](const GetTimeResult&) { done(MyCurrentBackend::Playfab, ThePlayFabClient().session_ticket()); },
        [=](const PlayFabError& error) { failed(error.ErrorMessage); });
  }
}

// Skips the choice of backend, so it also serves callers that must reach Nakama while PlayFab is
// current. The routed UpdateUserData ends here as well when Nakama is current.
void BackendService::UpdateUserData_Nakama(const TextMap& data, OnResult<> done, OnFailure failed,
                                           const std::vector<std::string>& keys_to_remove) {
  Nakama().SetUserData(data, done, failed, keys_to_remove);
}

// One line for each ROUTED_CALL in the header, with the same pair of types. A call without its
// line compiles where it is used but fails to link.
template struct RoutedCall<GetTimeRequest, GetTimeResult>;
template struct RoutedCall<GetTitleDataRequest, GetTitleDataResult>;
template struct RoutedCall<GetUserDataRequest, GetUserDataResult>;
template struct RoutedCall<UpdateUserDataRequest, UpdateUserDataResult>;
template struct RoutedCall<GetPlayerStatisticsRequest, GetPlayerStatisticsResult>;
template struct RoutedCall<UpdatePlayerStatisticsRequest, UpdatePlayerStatisticsResult>;
template struct RoutedCall<GetAccountInfoRequest, GetAccountInfoResult>;
template struct RoutedCall<GetPlayerProfileRequest, GetPlayerProfileResult>;
template struct RoutedCall<UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult>;
template struct RoutedCall<UpdateAvatarUrlRequest, EmptyResponse>;
template struct RoutedCall<GetLeaderboardRequest, GetLeaderboardResult>;
template struct RoutedCall<GetLeaderboardAroundPlayerRequest, GetLeaderboardAroundPlayerResult>;
template struct RoutedCall<GetLeaderboardAroundCharacterRequest, GetLeaderboardAroundCharacterResult>;
template struct RoutedCall<GetFriendsListRequest, GetFriendsListResult>;
template struct RoutedCall<AddFriendRequest, AddFriendResult>;
template struct RoutedCall<RemoveFriendRequest, RemoveFriendResult>;
template struct RoutedCall<ExecuteCloudScriptRequest, ExecuteCloudScriptResult>;

}  // namespace dicehaven
