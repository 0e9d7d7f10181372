/*
 * Gives each stored setting its key through a function, so that the spelling stands in one place
 * and a mistyped name fails to compile. The two functions that take an achievement's index build a
 * new string; the others return pointers to literals, which stay valid for the whole program. A
 * function's name and its key often differ, so read the literal before looking for a key in stored
 * data.
 */
#pragma once

#include <string>

// The keys of the settings stored on the device. Players' saves depend on every spelling here, the odd ones too.
namespace dicehaven::PrefsKeys {

// Index 7 gives "Ach7", and the failed reward of the same achievement "AchRewardFail7"; a digit
// follows "Ach" here and a letter there, so the two cannot clash. The index is part of the key, so
// renumbering achievements would hand one's stored state to another. Being an ordinary function in
// a header, it needs inline to be included in several files.
inline std::string GetGrantedAchKey(int ach_index) { return "Ach" + std::to_string(ach_index); }
// Set as an achievement is granted, until the backend's ledger holds it.
inline std::string GetFailedAchRewardKey(int ach_index) { return "AchRewardFail" + std::to_string(ach_index); }

// Achievements and visits
constexpr const char* CollectedCreditKey() { return "CollectedCredit"; }
constexpr const char* NumberOfConsecutiveArrivalDaysKey() { return "NumberOfConsecutiveArrivalDays"; }
constexpr const char* LastLoginTimeKey() { return "LastLoginTime"; }
constexpr const char* KillNumberKey() { return "KillNumber"; }

// Collection
constexpr const char* GetOwnedAvatarsKey() { return "OwnedAvatars"; }
// Avatars, checker sets, dice sets and titles each have two entries, one under "Owned" and one
// under "My". They are stored apart, so writing one does not touch the other.
constexpr const char* GetMyAvatarKey() { return "MyAvatar"; }
constexpr const char* GetOwnedCheckerSetsKey() { return "OwnedCheckerSets"; }
constexpr const char* GetMyCheckerSetKey() { return "MyCheckerSet"; }
constexpr const char* GetOwnedDiceSetsKey() { return "OwnedDiceSets"; }
constexpr const char* GetMyDiceSetKey() { return "MyDiceSet"; }
// Departs from the pairs around it: what is owned is stored under "MyEmojis" here, and there is no
// "OwnedEmojis" key.
constexpr const char* GetOwnedEmojisKey() { return "MyEmojis"; }
constexpr const char* GetFavoriteEmojisKey() { return "FavoriteEmojis"; }
constexpr const char* GetOwnedTitlesKey() { return "OwnedTitles"; }
constexpr const char* GetMyTitleKey() { return "MyTitle"; }

// Progress
constexpr const char* ExperienceKey() { return "Experience"; }
constexpr const char* LevelKey() { return "Level"; }
// Shares its literal with MMRS2Key, so both functions lead to one stored value, and a write
// through either is read back through the other.
constexpr const char* MMRKey() { return "MMRS2"; }
constexpr const char* MMRS2Key() { return "MMRS2"; }
constexpr const char* DecreaseMMRKey() { return "DecreaseMMR"; }
constexpr const char* BoardBadgeKey() { return "BoardBadge"; }
constexpr const char* DiceRecordsKey() { return "DiceRecords"; }
constexpr const char* RivalDiceRecordsKey() { return "RivalDiceRecords"; }
constexpr const char* WeeklyTournamentXpKey() { return "WeeklyTournamentXp"; }
// This key and the next begin with a small letter, unlike the rest of the group, and have to keep
// it.
constexpr const char* weeklyStatisticKey() { return "weeklyStatistic"; }
constexpr const char* lastWeeklyStatisticKey() { return "lastWeeklyStatistic"; }
// "LastDayLogin", "LastLoginTime" and "LastLoginDay" are three separate entries in this header,
// easily taken for one another.
constexpr const char* LastDayLoginKey() { return "LastDayLogin"; }

// Match counters
constexpr const char* OfflineGamePlayedKey() { return "OfflineGamePlayed"; }
constexpr const char* OfflineGameWonKey() { return "OfflineGameWon"; }
constexpr const char* OfflineGameGammonWonKey() { return "OfflineGameGammomWon"; }
constexpr const char* OfflineGameBackGammonWonKey() { return "OfflineGameBackGammomWon"; }
// The stored words are "Gammom", and "lose" is small here but capital in the BackGammon key below.
// Tidying either would make the count start again from nothing on devices that already hold one.
constexpr const char* OfflineGameGammonLoseKey() { return "OfflineGameGammomlose"; }
constexpr const char* OfflineGameBackGammonLoseKey() { return "OfflineGameBackGammomLose"; }
// The online counters mirror the offline ones key by key, with the same odd spellings, so "Online"
// and "Offline" are the only difference between the two sets.
constexpr const char* OnlineGamePlayedKey() { return "OnlineGamePlayed"; }
constexpr const char* OnlineGameWonKey() { return "OnlineGameWon"; }
constexpr const char* OnlineGameGammonWonKey() { return "OnlineGameGammomWon"; }
constexpr const char* OnlineGameBackGammonWonKey() { return "OnlineGameBackGammomWon"; }
constexpr const char* OnlineGameGammonLoseKey() { return "OnlineGameGammomlose"; }
constexpr const char* OnlineGameBackGammonLoseKey() { return "OnlineGameBackGammomLose"; }
// The streaks are kept for online matches alone; no offline key matches them.
constexpr const char* OnlineWinStreakKey() { return "OnlineWinStreak"; }
constexpr const char* OnlineLoseStreakKey() { return "OnlineLoseStreak"; }

// Quests and festivals
constexpr const char* LastLogin_WeeklyProgressKey() { return "LastLogin_WeeklyProgress"; }
constexpr const char* MiniFestivalEventProgressKey() { return "MiniFestivalEventProgress"; }
constexpr const char* MiniFestival_WonSkinDoesntVIPKey() { return "MiniFestival_WonSkinDoesntVIP"; }
constexpr const char* GetCurrentFestivalKey() { return "CurrentFestival"; }

// Rewards and stock
constexpr const char* HourlyRewardNumberKey() { return "HourlyRewardNumber"; }
constexpr const char* TimeToReceiveHourlyRewardKey() { return "TimeToReceiveHourlyReward"; }
constexpr const char* NumberOfDailyVideoClaimedKey() { return "NumberOfDailyVideoClaimed"; }
constexpr const char* LastDayDailyVideoShownKey() { return "LastDayDailyVideoShown"; }
constexpr const char* GetNumberOfCollectedDailyRewardsKey() { return "NumberOfCollectedDailyRewards"; }
constexpr const char* GetDailyCreditVideoKey() { return "DailyCreditVideoRemainingChances"; }
constexpr const char* GetGiftsStockKey() { return "GiftsStock"; }
constexpr const char* GetGiftsGivenKey() { return "GiftsGiven"; }
constexpr const char* GetGiftsReceivedKey() { return "GiftsReceived"; }
// The friend whose gift this player has accepted by the friend chat, until it arrives.
constexpr const char* GiftAcceptedFromKey() { return "GiftAcceptedFrom"; }
constexpr const char* GetNumberOfOwnedLootBoxKey() { return "NumberOfLootBoxes"; }
constexpr const char* GetNumberOfOwnedLegendaryLootBoxKey() { return "NumberOfLegendaryLootBoxes"; }
// Returns the key under which the date is stored, not the date itself, though its name lacks the
// usual ending.
constexpr const char* GetPlusMemberShipExpirationDate() { return "PlusExpirationDate"; }

// Rating prompts
constexpr const char* GetAlreadyRatedKey() { return "AlreadyRated"; }
constexpr const char* GetAlreadyCollectedRateRewardKey() { return "AlreadyCollectedRateReward"; }
constexpr const char* LoginsNumkey() { return "LoginsNum"; }
// A separate entry from "AlreadyCollectedRateReward" above, despite the similar words; setting one
// leaves the other unset.
constexpr const char* GetAlreadyRewardedRatedKey() { return "AlreadyRewardedRated"; }

// Profile
constexpr const char* GetMyNameKey() { return "MyName"; }
constexpr const char* GetMyEmailKey() { return "MyEmail"; }
constexpr const char* GetMyGenderKey() { return "MyGender"; }
constexpr const char* GetMyEstateKey() { return "MyEstate"; }

// Settings
constexpr const char* GetSettingsSoundKey() { return "SettingsSound"; }
constexpr const char* GetSettingsMusicKey() { return "SettingsMusic"; }
constexpr const char* GetSettingsNotificationKey() { return "SettingsNotification"; }
constexpr const char* GetSettingsBadWordsKey() { return "SettingsBadWords"; }
constexpr const char* GetSettingsTextChatKey() { return "SettingsTextChat"; }
constexpr const char* GetSettingsDNDKey() { return "SettingsDND"; }
constexpr const char* GetSettingsCanReceiveFriendRequestKey() { return "SettingsCanReceiveFriendRequest"; }
constexpr const char* GetSettingsMoveWithBiggerDiceKey() { return "SettingsMoveWithBiggerDice"; }
// The key is the shorter "SettingsAutoMove", so a search of stored data for the function's wording
// finds nothing.
constexpr const char* GetSettingsAutoMoveWithOneMoveOptionKey() { return "SettingsAutoMove"; }
constexpr const char* GetSettingsAutoRollKey() { return "SettingsAutoRoll"; }
constexpr const char* GetSettingsColorKey() { return "SettingsColor"; }

// Reserved
constexpr const char* LastLoginDayKey() { return "LastLoginDay"; }
constexpr const char* MiniFestivalPrizeStateKey() { return "MiniFestivalPrizeState"; }
// Also the beginning of "MiniFestivalPrizeState" and "MiniFestivalEventProgress", so a search by
// prefix would catch those as well.
constexpr const char* MiniFestivalKey() { return "MiniFestival"; }
constexpr const char* DailyQuestKey() { return "DailyQuest"; }
constexpr const char* WeeklyProgressDataKey() { return "WeeklyProgressData"; }
constexpr const char* GetSettingsMuteSpectatorsKey() { return "SettingsMuteSpectators"; }

}  // namespace dicehaven::PrefsKeys
