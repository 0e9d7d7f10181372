#include "backend/playfab/default_records.h"

#include <fmt/core.h>

#include "app/prefs_keys.h"
#include "base/numbers.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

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

int PurchaseTotal(CoreContext& core) {
  return core.hasTotalShopPurchasesInIRT() ? core.totalShopPurchasesInIRT().value : 0;
}

std::string Vouchers(CoreContext& core) {
  return fmt::format("{}-{}-{}-{}", core.hasCommonVoucher() ? core.commonVoucher().value : 0,
                     core.hasRareVoucher() ? core.rareVoucher().value : 0,
                     core.hasEpicVoucher() ? core.epicVoucher().value : 0,
                     core.hasLegendaryVoucher() ? core.legendaryVoucher().value : 0);
}

}  // namespace

std::map<std::string, std::string> GetDefaultUserData() {
  CoreContext& core = Core();
  const int daily_rewards = core.hasNumberOfCollectedDailyRewards() ? core.numberOfCollectedDailyRewards().Value : 0;
  return {
      {"Golden", Prefs::GetString("Golden", "x1000")},
      {"LastTimeOnline", QnDateTime::Now().ToNewString()},
      {"DiceRecords_Rival", Prefs::GetString(PrefsKeys::RivalDiceRecordsKey())},
      {"DiceRecords", Prefs::GetString(PrefsKeys::DiceRecordsKey())},
      {"PlusDate", Prefs::GetString(PrefsKeys::GetPlusMemberShipExpirationDate(), "-")},
      {"TotalShopPurchaseIRT", std::to_string(PurchaseTotal(core))},
      {"TotalDailyRewardsOpened", std::to_string(daily_rewards)},
      {"DeviceModel", Device::Model()},
      {"Resolution", fmt::format("{:.0f} x {:.0f}", Device::ScreenSize().x, Device::ScreenSize().y)},
      {"publicProfile", BoolText(core.isSettingBadWords())},
      {"BoardSkins", Prefs::GetString("BoardSkins")},
      {"Vouchers", Vouchers(core)},
      {"PurchaseHistory", Prefs::GetString("PurchaseHistory", "Null")},
  };
}

std::map<std::string, int> GetDefaultStatisticsValue() {
  CoreContext& core = Core();
  const bool has_boxes = core.hasNumberOfOwnedLootBoxes();
  std::map<std::string, int> statistics = {
      {"Credit", core.hasCredit() ? core.credit().Value : 0},
      {"Ticket", core.hasTicket() ? core.ticket().Value : 0},
      {"Lootbox", has_boxes ? core.numberOfOwnedLootBoxes().Value_Normal : 0},
      {"Lootbox_Legendary", has_boxes ? core.numberOfOwnedLootBoxes().Value_Legendary : 0},
      {"ShopPurchase", PurchaseTotal(core)},
  };
  for (const char* name : kStartingAtZero) statistics[name] = 0;
  return statistics;
}

}  // namespace dicehaven
