#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The backend records that components hold, spelled as on the wire. Every feature sees this header, so records that no
// component holds live elsewhere.

namespace dicehaven {

struct PlayFabError {
  int HttpCode = 0;
  int ErrorCode = 0;
  std::string Error;  // The name of the code.
  std::string ErrorMessage;
  std::map<std::string, std::vector<std::string>> ErrorDetails;  // By the field they concern.
  std::string ApiEndpoint;

  // The endpoint, the message and the details, for the log.
  std::string GenerateErrorReport() const;
};

struct UserDataRecord {
  std::string Value;
  std::string LastUpdated;
  std::string Permission;
};

struct StatisticValue {
  std::string StatisticName;
  int Value = 0;
  int Version = 0;
};

// The value of the statistic of that name, if the list holds it.
inline std::optional<int> ValueOf(const std::vector<StatisticValue>& statistics, std::string_view name) {
  for (const StatisticValue& statistic : statistics) {
    if (statistic.StatisticName == name) return statistic.Value;
  }
  return std::nullopt;
}

// Other players.

struct StatisticModel {
  std::string Name;
  int Value = 0;
};

struct PlayerProfileModel {
  std::string PlayerId;
  std::string DisplayName;
  std::string AvatarUrl;
  std::vector<StatisticModel> Statistics;
};

struct FriendInfo {
  std::string FriendPlayFabId;
  std::string TitleDisplayName;
  PlayerProfileModel Profile;
};

struct PlayerLeaderboardEntry {
  std::string PlayFabId;
  std::string DisplayName;
  int StatValue = 0;
  int Position = 0;
  PlayerProfileModel Profile;
};

struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  int Version = 0;
};

struct GetLeaderboardAroundPlayerResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  int Version = 0;
};

// Catalogues, stores and the inventory.

struct CatalogItem {
  std::string ItemId;
  std::string CatalogVersion;
  std::string DisplayName;
  std::map<std::string, int> VirtualCurrencyPrices;
};

struct GetCatalogItemsResult {
  std::vector<CatalogItem> Catalog;
};

struct StoreItem {
  std::string ItemId;
  std::map<std::string, int> VirtualCurrencyPrices;
};

struct GetStoreItemsRequest {
  std::string CatalogVersion;
  std::string StoreId;
};

struct GetStoreItemsResult {
  std::string StoreId;
  std::vector<StoreItem> Store;
};

struct ItemInstance {
  std::string ItemId;
  std::string ItemInstanceId;
  int RemainingUses = 0;
};

struct ConsumeItemRequest {
  std::string ItemInstanceId;
  int ConsumeCount = 0;
};

struct ConsumeItemResult {
  std::string ItemInstanceId;
  int RemainingUses = 0;
};

struct VirtualCurrencyRechargeTime {
  int RechargeMax = 0;
  std::string RechargeTime;
  int SecondsToRecharge = 0;
};

// Cloud scripts. The parameter, the result, the logs and the error are JSON texts.

struct ExecuteCloudScriptRequest {
  std::string FunctionName;
  std::string FunctionParameter;
  std::string RevisionSelection;
  bool GeneratePlayStreamEvent = false;
};

struct ExecuteCloudScriptResult {
  std::string FunctionResult;
  std::string Logs;
  std::string Error;
};

// Logging in.

struct EntityKey {
  std::string Id;
  std::string Type;
};

struct EntityTokenResponse {
  std::string EntityToken;
  EntityKey Entity;
};

// Each part is present only if the login asked for it.
struct LoginPayload {
  std::optional<std::map<std::string, std::string>> TitleData;
  std::optional<std::map<std::string, UserDataRecord>> UserData;
  // The operator's record.
  std::optional<std::map<std::string, UserDataRecord>> UserReadOnlyData;
  std::optional<std::vector<StatisticValue>> PlayerStatistics;
  std::optional<PlayerProfileModel> PlayerProfile;
  std::optional<std::vector<ItemInstance>> UserInventory;
  std::optional<std::map<std::string, int>> UserVirtualCurrency;
  std::optional<std::map<std::string, VirtualCurrencyRechargeTime>> UserVirtualCurrencyRechargeTimes;
};

struct LoginResult {
  std::string SessionTicket;
  std::string PlayFabId;
  bool NewlyCreated = false;
  EntityTokenResponse EntityToken;
  LoginPayload InfoResultPayload;
};

}  // namespace dicehaven
