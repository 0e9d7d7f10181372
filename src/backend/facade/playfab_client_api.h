#pragma once

#include "backend/facade/backend_service.h"
#include "wire/playfab_client.h"

namespace dicehaven {

// The run's client of the title that the settings name.
PlayFabClient& ThePlayFabClient();

// A call that only PlayFab serves. One of its callbacks always follows, in a later frame: without a PlayFab login it is
// the error "Must be logged in to call this method".
template <class Request, class Result>
struct PlayFabCall {
  void operator()(const Request& request, OnResult<Result> done = {}, OnError failed = {}) const {
    ThePlayFabClient().Call(path, request, std::move(done), std::move(failed));
  }

  const char* path;
};

// All the game's backend calls: those that the facade routes, and PlayFab's own.
struct PlayFabClientAPI : BackendService {
  static bool IsClientLoggedIn() { return ThePlayFabClient().IsClientLoggedIn(); }

#define PLAYFAB_CALL(Name, Result) static constexpr PlayFabCall<Name##Request, Result> Name{"/Client/" #Name}
  PLAYFAB_CALL(LoginWithAndroidDeviceID, LoginResult);
  PLAYFAB_CALL(LoginWithFacebook, LoginResult);
  PLAYFAB_CALL(AddOrUpdateContactEmail, AddOrUpdateContactEmailResult);
  PLAYFAB_CALL(AddUserVirtualCurrency, ModifyUserVirtualCurrencyResult);
  PLAYFAB_CALL(SubtractUserVirtualCurrency, ModifyUserVirtualCurrencyResult);
  PLAYFAB_CALL(GetStoreItems, GetStoreItemsResult);
  PLAYFAB_CALL(ExecuteCloudScript, ExecuteCloudScriptResult);
#undef PLAYFAB_CALL
};

}  // namespace dicehaven
