/*
 * Works in two stages. A login's payload is merged with the operator's record and put on the
 * PlayFab entity by way of a result entity. Separately, OnUserData applies the data it is given:
 * the owned items first, then the switches, then the keys of kReaders in their order. Only after
 * that come the wipe and the removal of the keys that are meant to be seen once, and the account
 * part is marked as read at the very end.
 */
#include "backend/playfab/user_data_reader.h"

#include <algorithm>
#include <span>

#include "app/prefs_keys.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/playfab/operator_news.h"
#include "backend/playfab/playfab_login.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "values/collection_records.h"

namespace dicehaven {
namespace {

using UserData = UserDataSystem::UserData;

constexpr int kSpecialPersonAchievement = 73;
constexpr char kUserDebugKey[] = "UserDebug";
constexpr char kWipeKey[] = "DelPrefs";
// Removed from the backend once they have been seen: the game's own from its data, and the operator's from the
// operator record. A grant is removed once it is paid.
constexpr const char* kOwnOneShotKeys[] = {"ClaimedBpRewardsPremium_New", "ClaimedBpRewardsFree_New"};
constexpr const char* kOperatorsOneShotKeys[] = {kWipeKey, "EditPrefs"};

// Each of these applies one value, and returns false when it is malformed.

bool ApplyAchievements(CoreContext& core, const std::string& value) {
  for (const std::string& entry : Split(value, "-")) {
    const auto index = ParseInt(entry);
    // For "3-7-12" with 7 already stored on this device, grants are made for 3 and 12. An entry
    // that is no number is skipped without spoiling the rest, so this reader never reports its
    // value as malformed.
    if (!index || Prefs::HasKey(PrefsKeys::GetGrantedAchKey(*index))) continue;
    CoreEntity& grant = core.CreateEntity();
    grant.AddGrantAchievment(*index);
    grant.isNoReward(true);
  }
  return true;
}

bool ApplyClientMessage(CoreContext& core, const std::string& value) {
  const auto id = OperatorMessage::ToPlayer(value).id;
  // Unlike the messages in the title data, one to a single player is not tested for the app's
  // version.
  if (id && IsNews("ClientMessage", *id)) core.CreateEntity().AddClientMessageRecieved(value);
  return id.has_value();
}

bool ApplyUserGrant(CoreContext& core, const std::string& value) {
  const auto grant = Grant::Parse(value);
  if (grant) RaiseOnce(core, *grant);
  return grant.has_value();
}

// The total only grows: a device whose purchases have not been uploaded yet keeps its larger one.
bool ApplyPurchaseTotal(CoreContext& core, const std::string& value) {
  const auto total = ParseInt(value);
  if (!total) return false;
  const int own = core.hasTotalShopPurchasesInIRT() ? core.totalShopPurchasesInIRT().value : 0;
  // With 800 here, an uploaded 500 leaves 800 and an uploaded 900 makes it 900. A device with no
  // total yet counts as 0.
  core.ReplaceTotalShopPurchasesInIRT(std::max(*total, own));
  return true;
}

// One that is over does nothing.
template <class Impose>
bool ApplyRestriction(const std::string& value, Impose impose) {
  // One reading of the clock serves both the parsing and the comparison, so the two cannot
  // disagree about the present. An expiry equal to now is already over.
  const QnDateTime now = QnDateTime::Now();
  const auto [expiry, reason] = Restriction::Parse(value, now);
  if (expiry > now) impose(expiry, reason);
  return true;
}

bool ApplyBan(CoreContext& core, const std::string& value) {
  return ApplyRestriction(value, [&](const auto& expiry, const auto& reason) { core.ReplaceBan(expiry, reason); });
}

bool ApplyMute(CoreContext& core, const std::string& value) {
  return ApplyRestriction(value,
                          [&](const auto& expiry, const auto& reason) { core.ReplaceForceMute(expiry, reason); });
}

void ApplyEdit(const SettingEdit& edit) {
  switch (edit.kind) {
    case SettingEdit::Kind::String: Prefs::SetString(edit.name, edit.value); break;
    // Here and for the float, the text must be known to parse before the edit gets this far:
    // dereferencing an empty optional is undefined.
    case SettingEdit::Kind::Int: Prefs::SetInt(edit.name, *ParseInt(edit.value)); break;
    case SettingEdit::Kind::Float: Prefs::SetFloat(edit.name, *ParseFloat(edit.value)); break;
    case SettingEdit::Kind::Delete: Prefs::DeleteKey(edit.name); break;
  }
}

// The edits that can be read are made even when another is malformed.
bool ApplySettingEdits(CoreContext&, const std::string& value) {
  bool sound = true;
  for (const std::string& record : SplitSkippingEmpty(value, SettingEdit::kEnd)) {
    const auto edit = SettingEdit::Parse(record);
    if (edit) ApplyEdit(*edit);
    // Gathered rather than returned at once, so that one bad record does not stop those after it.
    sound &= edit.has_value();
  }
  return sound;
}

// In the order they are applied, after the collection: a choice counts only if its item is owned.
constexpr std::pair<const char*, bool (*)(CoreContext&, const std::string&)> kReaders[] = {
    {kAchievementsKey, ApplyAchievements},
    {"ClientMessage", ApplyClientMessage},
    {Grant::kKey, ApplyUserGrant},
    {"BanMessage", ApplyBan},
    {"Mute", ApplyMute},
    {"TotalShopPurchaseIRT", ApplyPurchaseTotal},
    {ChosenItems::kKey, nullptr},  // The collection's.
    {"EditPrefs", ApplySettingEdits},
};

// These count by being there. The two stored ones are read at the next start.
void ApplySwitches(CoreContext& core, const UserData& data) {
  if (data.contains("SpecialPerson")) core.CreateEntity().AddRequestAchievment(kSpecialPersonAchievement);
  if (data.contains("UnlockOnlineFeatures")) Prefs::SetInt("UnlockOnlineFeatures", 1);
  // Follows the data both ways: once the key is gone from there, the stored one goes too.
  // UnlockOnlineFeatures, once set, is not taken back here.
  data.contains(kUserDebugKey) ? Prefs::SetString(kUserDebugKey, "") : Prefs::DeleteKey(kUserDebugKey);
}

std::vector<std::string> Present(const UserData& data, std::span<const char* const> keys) {
  std::vector<std::string> present;
  for (const char* key : keys) {
    if (data.contains(key)) present.emplace_back(key);
  }
  return present;
}

void ApplyWipe(const UserData& data) {
  const auto order = data.find(kWipeKey);
  // Runs at each arrival, because the absence of an order has to be passed on as well.
  order == data.end() ? ForgetWipe() : WipeOnce(order->second.Value);
}

void RemoveOneShotKeys(CoreContext& core, const UserData& data) {
  const auto own = Present(data, kOwnOneShotKeys);
  const auto operators = Present(data, kOperatorsOneShotKeys);
  // With nothing to remove, neither the loading screen nor the notice is shown.
  if (own.empty() && operators.empty()) return;
  // Runs once both removals have succeeded. A failure at either step only lowers the loading flag:
  // no notice is sent, and keys that were not removed are met again at the next read.
  const auto removed = [&core] {
    core.isGlobalLoading(false);
    Navigation::Send("Open_DataEditedFromServer");
  };
  const auto failed = [&core](const auto&) { core.isGlobalLoading(false); };
  // The lists and callbacks are captured by value, since this may run from a reply after the
  // function has returned.
  const auto remove_operators = [=] { operators.empty() ? removed() : RemoveOperatorKeys(operators, removed, failed); };
  core.isGlobalLoading(true);
  // The two removals go one after the other. With "EditPrefs" alone there is nothing of the game's
  // own, so the operator's step starts at once; with only own keys, that step goes straight to the
  // notice.
  if (own.empty()) return remove_operators();
  BackendService::UpdateUserData(
      {.KeysToRemove = own}, [=](const auto&) { remove_operators(); }, failed);
}

// What the player stored, with the operator's read-only record over it.
UserData Believed(const UserData& own, const UserData& record) {
  // The merge works on plain texts, so nothing of an entry but its Value is carried over.
  const auto texts_of = [](const UserData& data) {
    TextMap texts;
    for (const auto& [key, entry] : data) texts[key] = entry.Value;
    return texts;
  };
  UserData believed;
  for (const auto& [key, text] : OperatorRecord::Merge(texts_of(own), texts_of(record), QnDateTime::Now())) {
    believed[key].Value = text;
  }
  return believed;
}

class CheckUserDataOnLoginResultSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  // A new account has none, and that too is an answer.
  void OnLogin(const LoginResult& login) override {
    const LoginPayload& payload = login.InfoResultPayload;
    // A login that brings neither part does not wipe what an earlier one brought. If the entity
    // has no user data yet, an empty set is published, so that those waiting for it are answered.
    // When only one part came, the other counts as empty.
    if (!payload.UserData && !payload.UserReadOnlyData && core.playfabEntity()->hasPlayfabUserData()) return;
    game.CreateEntity().AddPlayfabUserDataComponentResult(
        Believed(payload.UserData.value_or(UserData()), payload.UserReadOnlyData.value_or(UserData())));
  }
};

class CreateUserDataSystem final : public GameReactiveSystem {
 public:
  explicit CreateUserDataSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PlayfabUserDataComponentResult)) {}

 private:
  bool Filter(const GameEntity& result) const override { return result.hasPlayfabUserDataComponentResult(); }
  void Execute(GameEntity& result) override {
    core.playfabEntity()->ReplacePlayfabUserData(result.playfabUserDataComponentResult().value);
    result.isDestroyed(true);
  }
};

}  // namespace

UserDataFeature::UserDataFeature(Contexts& contexts) : Feature("UserDataFeature") {
  // The check makes the result entity that the next system moves onto the PlayFab entity, so it
  // goes first.
  Add<CheckUserDataOnLoginResultSystem>(contexts);
  Add<CreateUserDataSystem>(contexts);
}

void RecieveUserDataFromPlayfabSystem::OnUserData(const UserData& data) {
  // Both functions of the collection must be set: calling an empty std::function throws.
  collection_.owned(data);
  ApplySwitches(core, data);
  for (const auto& [key, apply] : kReaders) {
    if (!data.contains(key)) continue;
    const std::string value = ValueOf(data, key);
    // A null reader in the table stands for the collection's choices, so a further null entry
    // would be sent there too.
    if (!(apply ? apply(core, value) : collection_.choices(core, value))) {
      Log::Warning("The user data \"{}\" is malformed: \"{}\"", key, value);
    }
  }
  ApplyWipe(data);
  // Comes after the readers and the wipe, because these keys must have been applied before they
  // are taken away.
  RemoveOneShotKeys(core, data);
  // Last, since the uploads wait for this mark: set earlier, it could let them send local records
  // before the stored ones have been applied. It does not wait for the removals to be answered.
  MarkRead(AccountPart::UserData);
}

}  // namespace dicehaven
