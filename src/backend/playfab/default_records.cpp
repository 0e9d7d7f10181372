/*
 * Builds a map of texts and a map of whole numbers out of stored settings, the device and the Core
 * context. Both maps are snapshots taken at the moment of the call: nothing is sent or stored
 * here, and a later change in the context does not reach a map already returned. The voucher and
 * profile texts have functions of their own, so that other code can write those records in the
 * same form.
 */
#include "backend/playfab/default_records.h"

#include <fmt/core.h>

#include "app/prefs_keys.h"
#include "base/numbers.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

// Set to 0 whatever the context holds. None of the five names that GetDefaultStatisticsValue reads
// from the context may stand here, since its loop assigns and would overwrite the value with 0.
constexpr const char* kStartingAtZero[] = {"BpLevel",
                                           "CurrentLevel",
                                           "Estate",
                                           "ForceStats",
                                           "GiftsGiven",
                                           "GiftsReceived",
                                           "GiftsStock",
                                           "MMRS2",
                                           "MuteTimes",
                                           "Offline_Backgammon_Lose",
                                           "Offline_Backgammon_Win",
                                           "Offline_GamePlayed",
                                           "Offline_GameWon",
                                           "Offline_Gammon_Lose",
                                           "Offline_Gammon_Win",
                                           "Online_Backgammon_Lose",
                                           "Online_Backgammon_Win",
                                           "Online_GamePlayed",
                                           "Online_GameWon",
                                           "Online_Gammon_Lose",
                                           "Online_Gammon_Win",
                                           "SeasonalMMR",
                                           "WeeklyTournament",
                                           "XP",
                                           "zip"};

}  // namespace

// Every value has to be text, so counts go through std::to_string and the screen size is printed
// without decimals, as in "1080 x 1920". Where a setting was never stored, the second argument of
// GetString stands in: "x1000", "-" or "Null".
std::map<std::string, std::string> GetDefaultUserData() {
  CoreContext& core = Core();
  return {
      {"Golden", Prefs::GetString("Golden", "x1000")},
      {"LastTimeOnline", QnDateTime::Now().ToNewString()},
      {"DiceRecords_Rival", Prefs::GetString(PrefsKeys::RivalDiceRecordsKey())},
      {"DiceRecords", Prefs::GetString(PrefsKeys::DiceRecordsKey())},
      {"PlusDate", Prefs::GetString(PrefsKeys::GetPlusMemberShipExpirationDate(), "-")},
      {"TotalShopPurchaseIRT", std::to_string(core.totalShopPurchasesInIRT().value)},
      {"TotalDailyRewardsOpened", std::to_string(core.numberOfCollectedDailyRewards().Value)},
      {"DeviceModel", Device::Model()},
      {"Resolution", fmt::format("{:.0f} x {:.0f}", Device::ScreenSize().x, Device::ScreenSize().y)},
      {kPublicProfileKey, PublicProfileRecord(core)},
      {"BoardSkins", Prefs::GetString("BoardSkins")},
      {"Vouchers", VoucherRecord(core)},
      {"PurchaseHistory", Prefs::GetString("PurchaseHistory", "Null")},
  };
}

// Who takes no friend requests keeps the card that invites them out of sight.
std::string PublicProfileRecord(CoreContext& core) { return BoolText(!core.isSettingCanReceiveFriendRequest()); }

// A count is known only by its place, so zeros are written out too: a single legendary voucher
// gives "0-0-0-1".
std::string VoucherRecord(CoreContext& core) {
  return fmt::format("{}-{}-{}-{}", core.commonVoucher().value, core.rareVoucher().value, core.epicVoucher().value,
                     core.legendaryVoucher().value);
}

std::map<std::string, int> GetDefaultStatisticsValue() {
  CoreContext& core = Core();
  std::map<std::string, int> statistics = {
      {"Credit", core.credit().Value},
      {"Ticket", core.ticket().Value},
      {"Lootbox", core.numberOfOwnedLootBoxes().Value_Normal},
      {"Lootbox_Legendary", core.numberOfOwnedLootBoxes().Value_Legendary},
      {"ShopPurchase", core.totalShopPurchasesInIRT().value},
  };
  // Runs after the five real values are in place; indexing creates each missing name.
  for (const char* name : kStartingAtZero) statistics[name] = 0;
  return statistics;
}

}  // namespace dicehaven
