/*
 * Names the choices of the quests, festivals and battle passes as scoped enums, so equal names in
 * different enums neither clash nor convert to each other.
 */
#pragma once

#include "values/battle_pass_type.h"

namespace dicehaven {

// The calendar.
enum class ScheduledEventType { MiniFestival, BattlePass };
enum class FestivalMode { None, Nowruz, Christmas, Fall, Yalda, Valentine, Summer, Spring, ChineseNewYear };
// The numbers differ from FestivalMode's: Valentine is 3 here and 5 there, so convert by name, not
// by cast.
enum class MiniFestival { None, Nowruz, Weekly, Valentine, ChineseNewYear };
enum class PrizeType { Credit, Ticket, CommonBox, LegendaryBox, RareVoucher, EpicVoucher, Skin };

// Daily quests.
enum class MyDailyQuestType { Login, PlayOnline, WinOnline, killCheckers, FirstBlood };
enum class MyDailyRewardType { credit, ticket };

// The battle pass.
enum class BattlePassRewardType {
  Credit,
  Ticket,
  Avatar,
  CheckerSet,
  Title,
  Sticker,
  NormalLootBox,
  LegendaryLootBox,
  NormalVoucher,
  RareVoucher,
  EpicVoucher,
  LegendaryVoucher,
  DiceSet,
};
enum class RewardRarity { Common, Rare, Epic, Legendary };
enum class RewardUnlockType { Free, Premium };
enum class RewardProgressState { Full, Half, Empty };

// The second battle pass.
enum class BP2QuestType { FirstBlood, OnlineWin, OnlinePlay };
// Gif comes before DiceSet, which makes DiceSet 13 here but 12 in BattlePassRewardType; the twelve
// names before them have the same numbers in both.
enum class BP2RewardType {
  Credit,
  Ticket,
  Avatar,
  CheckerSet,
  Title,
  Sticker,
  NormalLootBox,
  LegendaryLootBox,
  NormalVoucher,
  RareVoucher,
  EpicVoucher,
  LegendaryVoucher,
  Gif,
  DiceSet,
};
enum class BP2Rarity { Common, Rare, Epic, Legendary };
enum class BP2UnlockType { Free, Premium };

}  // namespace dicehaven
