#pragma once

namespace dicehaven {

enum class LootboxQualityType { Normal, Legendary };
// What one card of an opened box holds.
enum class LootType {
  CheckerSet,
  Avatar,
  Emoji,
  Ticket,
  Title,
  TenPercentMoreReward,
  Xp,
  MoreLeaguePoints,
  Coins,
  Xp_BattlePass,
  NormalLootBox,
};

enum class VideoOfferingType { Coin, Ticket, LootBox };
enum class DailyVideoState { Lock, ReadyToSeeVideo, Claimed };
enum class DailyVideoRewardType { credit, ticket, box, LegendaryBox };
// How the messages of one gift travel between two players.
enum class GiftRoute { InRoom, FriendChat };

}  // namespace dicehaven
