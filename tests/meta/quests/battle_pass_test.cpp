// The battle pass in the running game: its levels and points, the claims on both tracks, its record on the device and
// the points of a finished match.

#include <fmt/format.h>

#include "app/prefs_keys.h"
#include "driver/game_test.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "meta/economy/currency_flights.h"
#include "meta/economy/lootbox/loot_box_service.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/battle_pass/bp_service_2025.h"
#include "meta/quests/battle_pass/reward_table.h"
#include "meta/quests/battle_pass_service.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "play/driven_player.h"
#include "rules/board.h"
#include "support/test_server.h"

namespace dicehaven {
namespace battle_pass_test {

using namespace std::chrono;

constexpr char kFallKey[] = "BP_Fall_2025";
constexpr char kPremiumNeedsPlus[] =
    "You don't have an active premium Festival! purchasing a plus subscription will activate this feature.";

system_clock::time_point At(year_month_day day, hours hour, minutes minute = {}) {
  return sys_days(day) + hour + minute;
}

CoreEntity& Pass() { return *Core().battlePassEntity(); }
int Level() { return Pass().bpCurrentLevel().vlu; }
int Points() { return Pass().bpCurrentProgress().vlu; }

class BattlePass : public GameTest {
 protected:
  BattlePass() { options.start_time = At(2025y / 10 / 10, hours(12)); }

  void StartWith(const std::string& key, const std::string& record) {
    EditStoredSettings([&] { Prefs::SetString(key, record); });
  }
  // The season as the calendar announces it; the page's cards take its rewards.
  void Begin(FestivalMode season) {
    Core().CreateEntity().AddCreateEvent(ScheduledEventType::BattlePass, MiniFestival::None, season,
                                         QnDateTime::Now().AddDays(20));
    game().Wait(0.5);
    ASSERT_TRUE(Core().isBattlePass());
  }
  void Request(const std::vector<int>& points) {
    for (int each : points) Core().CreateEntity().AddBpIncreaseProgress(each);
    game().Wait(0.5);
  }
  // The reward of that id on a track.
  static CoreEntity& Card(RewardUnlockType track, int id) {
    for (CoreEntity& reward : Core().GetGroup(CoreMatcher::BattlePassReward)) {
      if (reward.battlePassReward().Id == id && reward.battlePassReward().UnlockType == track) return reward;
    }
    throw std::runtime_error("no reward " + std::to_string(id));
  }
  static std::optional<RewardProgressState> Fill(RewardUnlockType track, int id) {
    const CoreEntity& reward = Card(track, id);
    if (!reward.hasBattlePassRewardProgressState()) return std::nullopt;
    return reward.battlePassRewardProgressState().state;
  }
  void Claim(CoreEntity& reward) {
    reward.isOnClaimRewardClicked(true);
    game().Wait(0.5);
  }

  static constexpr RewardUnlockType premium_ = RewardUnlockType::Premium;
  static constexpr RewardUnlockType free_ = RewardUnlockType::Free;
};

TEST_F(BattlePass, PointsMakeALevelAndAFreeRewardIsClaimedOnce) {
  StartWith(kFallKey, "0▲95▲-1▲-1");
  LaunchToMenu();
  ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
  EXPECT_EQ(BPservice2025::GetCurrentYearBpPrefsKey(), kFallKey);
  EXPECT_EQ(Pass().battlePassType().Type, BattlePassType::Free);
  EXPECT_EQ(Core().currentFestival().Mode, FestivalMode::Fall);
  EXPECT_EQ(Fill(premium_, 1), RewardProgressState::Half);

  // The pass says for the frame of the rise that it rose. The watch ends before the restart below, which takes its
  // group away.
  {
    ecs::Collector rises;
    rises.Watch(Core().GroupOf(CoreComponentsLookup::LevelUpHappened), ecs::Change::Added);
    Request({12});
    EXPECT_FALSE(rises.IsEmpty());
  }
  EXPECT_FALSE(Pass().isLevelUpHappened());
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Points(), 7);
  EXPECT_EQ(Pass().bpCurrentLevelProgressBeforeChangeOnlyForView().vlu, 95);
  EXPECT_EQ(Prefs::GetString(kFallKey), "1▲7▲-1▲-1");
  EXPECT_TRUE(BattlePassService::instance->IsQuestStateChanged);
  EXPECT_EQ(Fill(free_, 1), RewardProgressState::Full);
  CoreEntity& free_reward = Card(free_, 1);
  ASSERT_TRUE(free_reward.isRewardAvailable());
  EXPECT_FALSE(Card(free_, 2).isRewardAvailable());

  const int coins = Core().credit().Value;
  Claim(free_reward);
  EXPECT_EQ(Core().credit().Value, coins + free_reward.battlePassReward().IdOrAmount);
  EXPECT_TRUE(CreditCoinsParent::instance->CreditCoins.front()->node().IsActive()) << "the single coins come too";
  EXPECT_EQ(Prefs::GetString(kFallKey), "1▲7▲1▲");
  EXPECT_FALSE(free_reward.isRewardAvailable());
  Claim(free_reward);
  EXPECT_EQ(Core().credit().Value, coins + free_reward.battlePassReward().IdOrAmount);

  // The premium track is for members of Plus.
  CoreEntity& premium_reward = Card(premium_, 1);
  Claim(premium_reward);
  EXPECT_TRUE(game().Shows(kPremiumNeedsPlus));
  EXPECT_TRUE(premium_reward.isRewardAvailable());
  EXPECT_EQ(Prefs::GetString(kFallKey), "1▲7▲1▲");

  // After a restart the level, the points and the claims are as they were.
  LaunchToMenu();
  ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Points(), 7);
  EXPECT_FALSE(Card(free_, 1).isRewardAvailable());
  EXPECT_TRUE(Card(premium_, 1).isRewardAvailable());
  EXPECT_TRUE(BattlePassService::instance->HasUnclaimedReward());
}

// A game killed after the frame of a claim has either stored both the claim and what it paid, or neither.
TEST_F(BattlePass, AClaimIsStoredInTheFrameOfItsPayment) {
  StartWith(kFallKey, "7▲0▲-1▲-1");
  LaunchToMenu();
  ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
  // What each kind of reward pays, as the device holds it and as it stores it.
  const std::map<BattlePassRewardType, std::pair<std::function<int()>, std::string>> kept = {
      {BattlePassRewardType::Credit, {[] { return Core().credit().Value; }, "Credit"}},
      {BattlePassRewardType::Ticket, {[] { return Core().ticket().Value; }, "Ticket"}},
      {BattlePassRewardType::NormalLootBox,
       {[] { return Core().numberOfOwnedLootBoxes().Value_Normal; }, PrefsKeys::GetNumberOfOwnedLootBoxKey()}},
  };
  std::set<BattlePassRewardType> claimed;
  for (int id = 1; id <= 7; ++id) {
    CoreEntity& reward = Card(free_, id);
    const auto kind = kept.find(reward.battlePassReward().Type);
    if (kind == kept.end() || !claimed.insert(kind->first).second) continue;
    const auto& [held, key] = kind->second;
    const int before = held();
    reward.isOnClaimRewardClicked(true);
    game().Frame();
    EXPECT_TRUE(BattlePassRecord::Parse(Prefs::GetString(kFallKey)).HasClaimed(free_, id)) << id;
    EXPECT_GT(held(), before) << key;
    EXPECT_EQ(Prefs::GetInt(key), held()) << key;
  }
  EXPECT_EQ(claimed.size(), kept.size()) << "the first levels pay coins, tickets and a box";
}

// The quests run inside the pass, so a completion's points count in the frame they are asked for.
TEST_F(BattlePass, ACompletedQuestsPointsReachThePassAndItsRecord) {
  StartWith(kFallKey, "0▲90▲-1▲-1");
  LaunchToMenu();
  Prefs::SetString(pass_quests::kRecordKey, fmt::format("{}▲7-2▲1-0▲4-0", QnDateTime::Now().DayOfYear()));
  ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
  ASSERT_TRUE(pass_quests::FindQuest(Core(), 7));
  Core().CreateEntity().AddBpRequestIncreaseQuestProgress(7, 1);
  game().Wait(0.5);
  ASSERT_TRUE(pass_quests::FindQuest(Core(), 7)->isBpqCompleted());
  // 90 and the quest's 50 make a level and 40.
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Points(), 40);
  EXPECT_EQ(Prefs::GetString(kFallKey), "1▲40▲-1▲-1");
}

struct FrameCase {
  const char* record;
  std::vector<int> requests;
  int level;
  int points;
  bool complete;
};

// The requests of one frame are taken one after the other, and none goes past the last level.
TEST_F(BattlePass, TheRequestsOfAFrameCountOneByOne) {
  const FrameCase kCases[] = {
      {"0▲90▲-1▲-1", {12, 20}, 1, 22, false},
      {"0▲88▲-1▲-1", {12}, 1, 0, false},
      // Three levels bought at 52: the points stay.
      {"52▲30▲-1▲-1", {100, 100, 100}, 55, 30, false},
      {"69▲90▲-1▲-1", {12, 100}, 70, 2, true},
      // A complete pass still counts its points, and they wrap.
      {"70▲95▲-1▲-1", {12}, 70, 7, true},
  };
  for (const FrameCase& frame : kCases) {
    StartWith(kFallKey, frame.record);
    LaunchToMenu();
    ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
    Request(frame.requests);
    EXPECT_EQ(Level(), frame.level) << frame.record;
    EXPECT_EQ(Points(), frame.points) << frame.record;
    EXPECT_EQ(Pass().isBattlePassCompleted(), frame.complete) << frame.record;
    // A box pays points only while levels are left.
    EXPECT_EQ(LootBoxService::IsBattlePassRunning(), !frame.complete) << frame.record;
  }
  // At 52 the rewards up to 50 are full, the next one half, the rest empty.
  StartWith(kFallKey, "52▲0▲-1▲-1");
  LaunchToMenu();
  ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
  const auto fill_at = [](int id) { return Fill(RewardUnlockType::Premium, id); };
  EXPECT_EQ(fill_at(50), RewardProgressState::Full);
  EXPECT_EQ(fill_at(55), RewardProgressState::Half);
  EXPECT_EQ(fill_at(60), RewardProgressState::Empty);
  EXPECT_EQ(fill_at(70), RewardProgressState::Empty);
}

// A Christmas pass played past midnight into January keeps writing the December record.
TEST_F(BattlePass, ASeasonKeepsItsYearAcrossMidnight) {
  constexpr char kChristmasKey[] = "BP_Christmas_2025";
  const std::string claimed = "1|2|3|4|5|6|7|8|9|10";
  StartWith(kChristmasKey, "10▲0▲" + claimed + "▲" + claimed);
  options.start_time = At(2025y / 12 / 31, hours(23), minutes(59));
  LaunchToMenu();
  ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Christmas));
  Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30));
  game().Wait(120);
  ASSERT_EQ(QnDateTime::Now().Year, 2026);
  EXPECT_EQ(BPservice2025::GetCurrentYearBpPrefsKey(), kChristmasKey);
  Request({5});
  EXPECT_EQ(Prefs::GetString(kChristmasKey), "10▲5▲" + claimed + "▲" + claimed);
  EXPECT_FALSE(Prefs::HasKey("BP_Christmas_2026"));
  EXPECT_FALSE(BattlePassService::instance->HasUnclaimedReward());
}

// An item the player owns already is paid as what stands in for it, on the premium track once Plus is bought.
TEST_F(BattlePass, AnOwnedAvatarIsPaidAsOneLegendaryBox) {
  StartWith(kFallKey, "70▲0▲-1▲-1");
  LaunchToMenu();
  Core().CreateEntity().AddAvatarUnlocker(19);
  game().Wait(1);
  ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
  CoreEntity& avatar = Card(premium_, 70);
  EXPECT_EQ(avatar.battlePassReward().Type, BattlePassRewardType::LegendaryLootBox);
  EXPECT_EQ(avatar.battlePassReward().IdOrAmount, 1);

  Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30));
  game().Wait(0.3);
  EXPECT_EQ(Pass().battlePassType().Type, BattlePassType::Free);
  game().Wait(0.3);
  ASSERT_EQ(Pass().battlePassType().Type, BattlePassType::Premium);
  const int boxes = Core().numberOfOwnedLootBoxes().Value_Legendary;
  Claim(avatar);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Legendary, boxes + 1);
  EXPECT_EQ(Prefs::GetString(kFallKey), "70▲0▲▲70");
}

// Each kind of voucher pays vouchers of its own rarity and shows its own picture: level 55 of the fall pays two rare
// ones on the free track and a legendary one on the premium track.
TEST_F(BattlePass, AVoucherRewardPaysVouchersOfItsRarity) {
  StartWith(kFallKey, "55▲0▲-1▲-1");
  LaunchToMenu();
  ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
  CoreEntity& rare = Card(free_, 55);
  ASSERT_EQ(rare.battlePassReward().Type, BattlePassRewardType::RareVoucher);
  ASSERT_EQ(rare.battlePassReward().IdOrAmount, 2);
  const size_t vouchers_in_sight = PicturesInSight("ui/voucher").size();
  Claim(rare);
  EXPECT_EQ(PicturesInSight("ui/voucher").size(), vouchers_in_sight + 2) << "the burst of the vouchers won";
  EXPECT_EQ(Prefs::GetString("Vouchers"), "0-2-0-0");
  EXPECT_THAT(PicturesInSight("rewards/voucher"), testing::ElementsAre("rewards/voucher_rare"));

  Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30));
  game().Wait(0.6);
  CoreEntity& legendary = Card(premium_, 55);
  ASSERT_EQ(legendary.battlePassReward().Type, BattlePassRewardType::LegendaryVoucher);
  Claim(legendary);
  EXPECT_EQ(Prefs::GetString("Vouchers"), "0-2-0-1");
}

// A finished match pays its points 4 s after its end.
class BattlePassMatch : public BattlePass {
 protected:
  BattlePassMatch() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  ~BattlePassMatch() override { Quit(); }

  TestServer server{{"--test-moves"}};
};

TEST_F(BattlePassMatch, AnOfflineGammonLossPaysFive) {
  constexpr int kComputerTable = 4;
  StartWith(kFallKey, "0▲0▲-1▲-1");
  LaunchToMenu().Wait(1);
  if (!Core().isBattlePass()) {
    ASSERT_NO_FATAL_FAILURE(Begin(FestivalMode::Fall));
  }
  const int before = Points();
  LocalPlayer(game()).ChooseTable(kComputerTable);
  ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 10'000));
  // The computer in seat 2 has borne off all, the player none.
  MatchProbe::WriteBoard(
      Board::WithCheckers({19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19}, {}).ToString());
  game().WaitFor("score:menu");
  game().Wait(3.5);
  EXPECT_EQ(Points(), before);
  game().Wait(1);
  EXPECT_EQ(Points(), before + 5);
}

}  // namespace battle_pass_test
}  // namespace dicehaven
