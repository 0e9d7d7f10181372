/*
 * Decides whether a grant or an order is new by comparing it with what Prefs holds. RaiseOnce
 * notes a grant's serial in memory for this run only, and SettleGrant moves it to Prefs once the
 * grant is paid. A wipe clears Prefs but carries the serials across.
 */
#include "backend/playfab/operator_news.h"

#include <fmt/core.h>

#include <map>

#include "backend/facade/backend_service.h"
#include "base/enum_names.h"
#include "base/per_run.h"
#include "base/text.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

constexpr char kWipeDoneKey[] = "DelPrefsDone";
// The grant entries must match what SerialKey builds, such as "Granted" and "Credit". A type
// without its entry here loses its serial in a wipe.
constexpr const char* kSeenKeys[] = {"GrantedCredit", "GrantedShopProduct", "GrantedGift", "ClientMessage"};

// The serial of each type of grant raised in this run and not yet paid.
struct UnpaidGrants {
  std::map<GrantedType, int> serials;
};

std::string SerialKey(GrantedType type) { return fmt::format("Granted{}", EnumName(type)); }

}  // namespace

bool IsNews(const std::string& key, int serial) {
  if (Prefs::HasKey(key) && Prefs::GetInt(key) == serial) return false;
  Prefs::SetInt(key, serial);
  return true;
}

void RaiseOnce(CoreContext& core, const Grant& grant) {
  const std::string key = SerialKey(grant.type);
  if (Prefs::HasKey(key) && Prefs::GetInt(key) == grant.serial) return;
  // try_emplace leaves an existing entry alone. With 7 waiting, another 7 stops at the next line,
  // while an 8 takes its place and is raised.
  auto [waiting, raised] = PerRun<UnpaidGrants>().serials.try_emplace(grant.type, grant.serial);
  if (!raised && waiting->second == grant.serial) return;
  waiting->second = grant.serial;
  core.CreateEntity().AddGrantedRecieved(grant.type, grant.amount);
}

void SettleGrant(GrantedType type) {
  auto& unpaid = PerRun<UnpaidGrants>().serials;
  const auto waiting = unpaid.find(type);
  // Without a waiting grant there is no serial to store, so Prefs stays as it is.
  if (waiting == unpaid.end()) return;
  Prefs::SetInt(SerialKey(type), waiting->second);
  unpaid.erase(waiting);
}

void WipeOnce(const std::string& order) {
  if (Prefs::HasKey(kWipeDoneKey) && Prefs::GetString(kWipeDoneKey) == order) return;
  std::vector<std::pair<const char*, int>> seen;
  for (const char* key : kSeenKeys) {
    if (Prefs::HasKey(key)) seen.emplace_back(key, Prefs::GetInt(key));
  }
  // The serials must be read before this line and the order noted after it, or the deletion would
  // take them too.
  Prefs::DeleteAll();
  for (const auto& [key, serial] : seen) Prefs::SetInt(key, serial);
  Prefs::SetString(kWipeDoneKey, order);
}

void ForgetWipe() { Prefs::DeleteKey(kWipeDoneKey); }

void RemoveOperatorKeys(const std::vector<std::string>& keys, OnResult<> done, OnFailure failed) {
  const OnResult<ExecuteCloudScriptResult> answered = [=](const ExecuteCloudScriptResult& result) {
    result.Error.empty() ? done() : failed(result.Error);
  };
  const OnError refused = [=](const PlayFabError& error) { failed(error.ErrorMessage); };
  // The keys are the record's own names, which need no escaping.
  const std::string parameter = fmt::format(R"({{"keys":["{}"]}})", Join(keys, R"(",")"));
  // The separator closes one quoted name and opens the next, so Granted and ClientMessage become
  // {"keys":["Granted","ClientMessage"]}.
  BackendService::ExecuteCloudScript({.FunctionName = OperatorRecord::kRemoval, .FunctionParameter = parameter},
                                     answered, refused);
}

}  // namespace dicehaven
