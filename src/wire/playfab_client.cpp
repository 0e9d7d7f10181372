/*
 * Sends typed requests to PlayFab as JSON posts and reads the answers back into typed results.
 * `Call` turns the request into a message of path and body. Logins go through `LogIn`, which keeps
 * the session ticket, the entity token and the login message itself; other calls go through
 * `SendLoggedIn`, which needs a login first and repeats the kept one when the ticket has run out.
 * Both end in `Send`, which picks the headers by path, and in `ExpectReply`, which chooses between
 * `done` and `failed`.
 */
#include "wire/playfab_client.h"

#include <fmt/core.h>

#include "base/enum_names.h"
#include "base/text.h"
#include "wire/json_records.h"

namespace dicehaven {
namespace wire {

// The members listed in these records go by the same names in PlayFab's JSON, so renaming one
// changes what is sent or looked for.
WIRE_RECORD(LoginWithAndroidDeviceIDRequest, TitleId, AndroidDeviceId, AndroidDevice, CreateAccount,
            InfoRequestParameters);
WIRE_RECORD(LoginWithFacebookRequest, TitleId, AccessToken, CreateAccount, InfoRequestParameters);
WIRE_RECORD(GetPlayerCombinedInfoRequestParams, GetPlayerProfile, GetPlayerStatistics, GetTitleData, GetUserData,
            GetUserInventory, GetUserVirtualCurrency, GetUserReadOnlyData);
WIRE_RECORD(LoginResult, SessionTicket, PlayFabId, NewlyCreated, EntityToken, InfoResultPayload);
WIRE_RECORD(LoginPayload, TitleData, UserData, UserReadOnlyData, PlayerStatistics, PlayerProfile, UserInventory,
            UserVirtualCurrency, UserVirtualCurrencyRechargeTimes);
WIRE_RECORD(EntityTokenResponse, EntityToken, Entity);
WIRE_RECORD(EntityKey, Id, Type);
WIRE_RECORD(ItemInstance, ItemId, ItemInstanceId, RemainingUses);
WIRE_RECORD(VirtualCurrencyRechargeTime, RechargeMax, RechargeTime, SecondsToRecharge);

// A record without members still needs its entry: it makes `ToJson` treat the type as an object,
// so that `GetTimeRequest` goes out as {}.
WIRE_RECORD(EmptyResponse, );
WIRE_RECORD(GetTimeRequest, );
WIRE_RECORD(GetTimeResult, Time);
WIRE_RECORD(GetTitleDataRequest, Keys);
WIRE_RECORD(GetTitleDataResult, Data);

WIRE_RECORD(UserDataRecord, Value, LastUpdated, Permission);
WIRE_RECORD(GetUserDataRequest, PlayFabId, Keys);
WIRE_RECORD(GetUserDataResult, Data);
WIRE_RECORD(UpdateUserDataRequest, Data, KeysToRemove, Permission);

WIRE_RECORD(StatisticValue, StatisticName, Value, Version);
WIRE_RECORD(StatisticUpdate, StatisticName, Value);
WIRE_RECORD(GetPlayerStatisticsRequest, StatisticNames);
WIRE_RECORD(GetPlayerStatisticsResult, Statistics);
WIRE_RECORD(UpdatePlayerStatisticsRequest, Statistics);

WIRE_RECORD(PlayerProfileViewConstraints, ShowDisplayName, ShowAvatarUrl, ShowStatistics, ShowContactEmailAddresses);
WIRE_RECORD(StatisticModel, Name, Value);
WIRE_RECORD(PlayerProfileModel, PlayerId, DisplayName, AvatarUrl, Statistics);
WIRE_RECORD(GetPlayerProfileRequest, PlayFabId, ProfileConstraints);
WIRE_RECORD(GetPlayerProfileResult, PlayerProfile);
WIRE_RECORD(UserTitleInfo, DisplayName, AvatarUrl, TitlePlayerAccount);
WIRE_RECORD(UserAccountInfo, PlayFabId, TitleInfo);
WIRE_RECORD(GetAccountInfoRequest, PlayFabId, TitleDisplayName);
WIRE_RECORD(GetAccountInfoResult, AccountInfo);
WIRE_RECORD(UpdateUserTitleDisplayNameRequest, DisplayName);
WIRE_RECORD(UpdateUserTitleDisplayNameResult, DisplayName);
WIRE_RECORD(UpdateAvatarUrlRequest, ImageUrl);
WIRE_RECORD(AddOrUpdateContactEmailRequest, EmailAddress);

WIRE_RECORD(PlayerLeaderboardEntry, PlayFabId, DisplayName, StatValue, Position, Profile);
WIRE_RECORD(CharacterLeaderboardEntry, PlayFabId, DisplayName, StatValue, Position, CharacterId);
WIRE_RECORD(GetLeaderboardRequest, StatisticName, StartPosition, MaxResultsCount, ProfileConstraints);
WIRE_RECORD(GetLeaderboardResult, Leaderboard, Version);
WIRE_RECORD(GetLeaderboardAroundPlayerRequest, PlayFabId, StatisticName, MaxResultsCount, ProfileConstraints);
WIRE_RECORD(GetLeaderboardAroundPlayerResult, Leaderboard, Version);
WIRE_RECORD(GetLeaderboardAroundCharacterRequest, CharacterId, StatisticName, MaxResultsCount);
WIRE_RECORD(GetLeaderboardAroundCharacterResult, Leaderboard);

WIRE_RECORD(FriendInfo, FriendPlayFabId, TitleDisplayName, Profile);
WIRE_RECORD(AddFriendRequest, FriendPlayFabId);
WIRE_RECORD(RemoveFriendRequest, FriendPlayFabId);
WIRE_RECORD(GetFriendsListRequest, ProfileConstraints);
WIRE_RECORD(GetFriendsListResult, Friends);

WIRE_RECORD(AddUserVirtualCurrencyRequest, VirtualCurrency, Amount);
WIRE_RECORD(SubtractUserVirtualCurrencyRequest, VirtualCurrency, Amount);
WIRE_RECORD(ModifyUserVirtualCurrencyResult, Balance, BalanceChange);
WIRE_RECORD(StoreItem, ItemId, VirtualCurrencyPrices);
WIRE_RECORD(GetStoreItemsRequest, CatalogVersion, StoreId);
WIRE_RECORD(GetStoreItemsResult, StoreId, Store);

// One request type serves group calls with three kinds of result. Members that a call does not set
// stay out of its JSON.
WIRE_RECORD(GroupRequest, Group, GroupName, Entity, Members);
WIRE_RECORD(GroupWithName, Group, GroupName);
WIRE_RECORD(ListMembershipResponse, Groups);

// `HttpCode` and `ApiEndpoint` are not listed, because `ErrorOf` fills them from the response and
// the path, not from the body.
WIRE_RECORD(PlayFabError, Error, ErrorCode, ErrorMessage, ErrorDetails);

// ISO 8601, with or without fractions and the closing "Z".
template <>
struct Fields<QnDateTime> {
  // Keeps the first 19 characters, so "2024-05-01T10:20:30.123Z" is parsed as "2024-05-01
  // 10:20:30". Writing the time out again and comparing shows whether the text was understood;
  // "2024-05-01" alone does not come back the same and gives false. `time` is overwritten either
  // way.
  static bool FromJson(const Json& json, QnDateTime& time) {
    constexpr size_t kLength = sizeof "yyyy-MM-ddTHH:mm:ss" - 1;
    const std::string text = json.is_string() ? ReplaceAll(json.get<std::string>().substr(0, kLength), "T", " ") : "";
    time = QnDateTime::Parse(text, {});
    return time.ToNewString() == text;
  }
};

// What a cloud script takes and gives may have any shape, so the game holds it as JSON text.
template <>
struct Fields<ExecuteCloudScriptRequest> {
  // The text is parsed so that it travels as JSON and not as a quoted string; text that is no JSON
  // is left out. `ToJson` passes the parsed value on whole, so empty members inside it survive,
  // though a parameter that is itself empty or false is dropped.
  static void Visit(const ExecuteCloudScriptRequest& request, const auto& visit) {
    const Json parameter = Parse(request.FunctionParameter);
    visit("FunctionName", request.FunctionName);
    if (!parameter.is_discarded()) visit("FunctionParameter", parameter);
    visit("RevisionSelection", request.RevisionSelection);
    visit("GeneratePlayStreamEvent", request.GeneratePlayStreamEvent);
  }
};

template <>
struct Fields<ExecuteCloudScriptResult> {
  // A missing member gives an empty text. Anything but an object contains none of the names, so
  // `json[name]` is not reached for it, and the read fails. The three texts are assigned by
  // position and must follow the order of the struct's members.
  static bool FromJson(const Json& json, ExecuteCloudScriptResult& result) {
    const auto text_of = [&](const char* name) { return json.contains(name) ? Dump(json[name]) : ""; };
    result = {text_of("FunctionResult"), text_of("Logs"), text_of("Error")};
    return json.is_object();
  }
};

}  // namespace wire

namespace {

using wire::Json;

// A request leaves out the fields that were not set: empty texts, lists and records, and flags that are off.
template <class Value>
Json ToJson(const Value& value) {
  // Must come before the test for `Json`, which would accept an enum too and send its number
  // instead of its name.
  if constexpr (std::is_enum_v<Value>) {
    return EnumName(value);
  } else if constexpr (requires { sizeof(wire::Fields<Value>); }) {
    Json object = Json::object();
    wire::Fields<Value>::Visit(value, [&](const char* name, const auto& field) {
      Json member = ToJson(field);
      // `empty` is true for null, {} and [], but not for the JSON string "", which needs its own
      // test. The number 0 passes all three tests, so a statistic of 0 is still sent. A flag set
      // to false cannot be told from one left unset.
      if (!member.empty() && member != "" && member != false) object[name] = std::move(member);
    });
    return object;
  } else if constexpr (std::is_constructible_v<Json, Value>) {
    // Lists of plain values such as strings end here as well; lists of records are not convertible
    // as they stand and take the last branch, element by element.
    return value;
  } else {
    Json list = Json::array();
    for (const auto& element : value) list.push_back(ToJson(element));
    return list;
  }
}

// A failure is the one answer whose names begin in lower case.
PlayFabError ErrorOf(const std::string& path, const HttpResponse& response) {
  // Maps "ErrorCode" to "errorCode". It takes the first character unasked, so a name must not be
  // empty.
  const wire::Reader reader([](const char* name) { return ToLower({name, 1}) + (name + 1); });
  PlayFabError error = reader.Read<PlayFabError>(wire::Parse(response.body)).value_or(PlayFabError{});
  error.HttpCode = response.status;
  error.ApiEndpoint = path;
  // This also covers an answer that succeeded but held no readable result: there is no error text
  // and no transport failure, so the message says that the answer was unreadable.
  if (error.ErrorMessage.empty())
    error.ErrorMessage = response.failure.empty() ? wire::kUnreadableAnswer : response.failure;
  return error;
}

bool HasTicketRunOut(const PlayFabError& error) {
  return error.HttpCode == 401 || error.ErrorCode == PlayFabErrorCode::InvalidSessionTicket ||
         error.ErrorCode == PlayFabErrorCode::NotAuthenticated;
}

// `done` is called only if the request succeeded, the answer has a "data" member and that member
// reads as a `Result`. Anything else becomes a `PlayFabError` with the path in it.
template <class Result>
auto ExpectReply(const std::string& path, OnResult<Result> done, OnError failed) {
  return [=](const HttpResponse& response) {
    const Json answer = wire::Parse(response.body);
    const bool has_data = response.Succeeded() && answer.contains("data");
    const auto result = has_data ? wire::Reader().Read<Result>(answer["data"]) : std::nullopt;
    result ? done(*result) : failed(ErrorOf(path, response));
  };
}

}  // namespace

// For path "/P", message "Bad input" and two faults of the field "Name", gives "/P: Bad input"
// and, on a second line, "Name: too long, taken".
std::string PlayFabError::GenerateErrorReport() const {
  std::string report = ApiEndpoint.empty() ? ErrorMessage : ApiEndpoint + ": " + ErrorMessage;
  for (const auto& [field, faults] : ErrorDetails) report += fmt::format("\n{}: {}", field, Join(faults, ", "));
  return report;
}

template <class Request, class Result>
void PlayFabClient::Call(const std::string& path, const Request& request, OnResult<Result> done, OnError failed) {
  Json body = ToJson(request);
  // Decided at compile time, because only login requests have a `TitleId` to look at. An empty one
  // was dropped by `ToJson`, so the title id from the settings is put into the finished body.
  if constexpr (std::is_same_v<Result, LoginResult>) {
    if (request.TitleId.empty()) body["TitleId"] = settings_.TitleId;
    LogIn({path, wire::Dump(body)}, done, failed);
  } else {
    SendLoggedIn({path, wire::Dump(body)}, ExpectReply(path, done, failed));
  }
}

void PlayFabClient::LogIn(const Message& login, OnResult<LoginResult> done, OnError failed) {
  // Nothing is kept until the result has both a ticket and a player id, so a failed login leaves
  // the earlier session as it was. `login` is captured by value, which matters on a renewal, where
  // it refers to the very `last_login_` that is assigned here.
  const auto keep = [=, this](const LoginResult& result) {
    if (result.SessionTicket.empty() || result.PlayFabId.empty()) return failed(ErrorOf(login.path, {}));
    session_ticket_ = result.SessionTicket;
    entity_token_ = result.EntityToken.EntityToken;
    last_login_ = login;
    done(result);
  };
  Send(login, ExpectReply<LoginResult>(login.path, keep, failed));
}

void PlayFabClient::SendLoggedIn(const Message& message, OnResponse answered) {
  // This answer does not pass through `Send`, so it is bound to the client's lifetime here.
  if (!IsClientLoggedIn()) return Network::Post(lifetime_.Bind([=] { answered({.failure = kNotLoggedIn}); }));
  // The message holds no headers, so sending it again picks up the ticket that `LogIn` has just
  // stored. The second try goes straight to `Send`, and its answer is final even if the ticket is
  // refused again. When the login fails, the caller gets the first refusal, not the login's error.
  Send(message, [=, this](const HttpResponse& response) {
    if (response.Succeeded() || !HasTicketRunOut(ErrorOf(message.path, response))) return answered(response);
    LogIn(
        last_login_, [=, this](const LoginResult&) { Send(message, answered); },
        [=](const PlayFabError&) { answered(response); });
  });
}

void PlayFabClient::Send(const Message& message, OnResponse answered) {
  // Bound before the first return, so that the failure posted below and the real answer are both
  // tied to the client's lifetime.
  answered = lifetime_.Bind(std::move(answered));
  if (settings_.TitleId.empty()) return Network::Post([=] { answered({.failure = "No PlayFab title id is set."}); });
  const std::string service =
      settings_.Url.empty() ? "https://" + settings_.TitleId + ".playfabapi.com" : settings_.Url;
  HttpRequest request{"POST", service + message.path, {{"Content-Type", "application/json"}}, message.body};
  // Group calls carry the entity token and logins carry neither token, for they are what obtains
  // them. A path of any other kind gets the session ticket.
  if (message.path.starts_with("/Group/")) {
    request.headers.emplace_back("X-EntityToken", entity_token_);
  } else if (!message.path.starts_with("/Client/Login")) {
    request.headers.emplace_back("X-Authorization", session_ticket_);
  }
  Fetch(request, std::move(answered));
}

// `Call` is a template defined in this source file, so other sources can link only to the pairs
// instantiated below. A new call needs its line here, and a request used with several results
// needs one for each, as `GroupRequest` has.
#define PLAYFAB_CALL(Request, Result) \
  template void PlayFabClient::Call(const std::string&, const Request&, OnResult<Result>, OnError)

PLAYFAB_CALL(LoginWithAndroidDeviceIDRequest, LoginResult);
PLAYFAB_CALL(LoginWithFacebookRequest, LoginResult);
PLAYFAB_CALL(GetTimeRequest, GetTimeResult);
PLAYFAB_CALL(GetTitleDataRequest, GetTitleDataResult);
PLAYFAB_CALL(GetUserDataRequest, GetUserDataResult);
PLAYFAB_CALL(UpdateUserDataRequest, EmptyResponse);
PLAYFAB_CALL(GetPlayerStatisticsRequest, GetPlayerStatisticsResult);
PLAYFAB_CALL(UpdatePlayerStatisticsRequest, EmptyResponse);
PLAYFAB_CALL(GetPlayerProfileRequest, GetPlayerProfileResult);
PLAYFAB_CALL(GetAccountInfoRequest, GetAccountInfoResult);
PLAYFAB_CALL(UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult);
PLAYFAB_CALL(UpdateAvatarUrlRequest, EmptyResponse);
PLAYFAB_CALL(AddOrUpdateContactEmailRequest, EmptyResponse);
PLAYFAB_CALL(GetLeaderboardRequest, GetLeaderboardResult);
PLAYFAB_CALL(GetLeaderboardAroundPlayerRequest, GetLeaderboardAroundPlayerResult);
PLAYFAB_CALL(GetLeaderboardAroundCharacterRequest, GetLeaderboardAroundCharacterResult);
PLAYFAB_CALL(AddFriendRequest, EmptyResponse);
PLAYFAB_CALL(RemoveFriendRequest, EmptyResponse);
PLAYFAB_CALL(GetFriendsListRequest, GetFriendsListResult);
PLAYFAB_CALL(AddUserVirtualCurrencyRequest, ModifyUserVirtualCurrencyResult);
PLAYFAB_CALL(SubtractUserVirtualCurrencyRequest, ModifyUserVirtualCurrencyResult);
PLAYFAB_CALL(GetStoreItemsRequest, GetStoreItemsResult);
PLAYFAB_CALL(ExecuteCloudScriptRequest, ExecuteCloudScriptResult);
PLAYFAB_CALL(GroupRequest, EmptyResponse);
PLAYFAB_CALL(GroupRequest, GroupWithName);
PLAYFAB_CALL(GroupRequest, ListMembershipResponse);

#undef PLAYFAB_CALL

}  // namespace dicehaven
