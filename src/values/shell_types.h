#pragma once

namespace dicehaven {

// How much of the game the store's build shows.
enum class BazarMode { OfflineMode, SafeMode, OnlineMode, ShowAllMode };
// `Default` adds the coin and ticket counters to the experience bar.
enum class GlobalHeaderType { XpOnly, Default };

// The reminders behind the main menu's red dot.
enum class TutorialNotificationType {
  UnclaimedBattlePassReward,
  UnclaimedPlusTicket,
  UnclaimedDailyReward,
  UnOpenedLootBox,
  ExpiringPlusSubscription,
  ExpiringBattlePass,
  WeeklyChallenge,
};

}  // namespace dicehaven
