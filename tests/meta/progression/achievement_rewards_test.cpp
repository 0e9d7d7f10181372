#include <fmt/format.h>

#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "base/enum_names.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "meta/economy/currency_flights.h"
#include "meta/progression/achievements/achievement_claim_texts.h"
#include "meta/progression/achievements/achievement_feature.h"
#include "values/achievement_catalogue.h"

namespace dicehaven {
namespace achievement_rewards_test {

namespace texts = achievement_claim_texts;

// The grants of achievements and the claims of their rewards, against the real backend. Card 2 pays title 12, card 4
// two hundred coins, card 5 a box. The clocks stand at midday, when no login earns anything, and the player's name,
// which earns 20, was accepted before.
class AchievementRewardsTest : public ServerTest {
 protected:
  static constexpr int kTitleCard = 2, kCoinCard = 4, kBoxCard = 5;

  AchievementRewardsTest() : ServerTest({"--clock", "2025-05-10 08:30:00"}) {
    options.start_time = std::chrono::sys_days(std::chrono::year(2025) / 5 / 10) + std::chrono::hours(12);
  }
  void SetUp() override { HoldOnDevice({20}, {}); }

  void LogIn() {
    ServerTest::LogIn();
    id_ = OwnId();
  }

  // The reward ledger on the backend; empty when there is none.
  std::string Ledger() const {
    try {
      return server_.Admin({"data", "get", id_, "AchRewards"});
    } catch (const std::runtime_error&) {
      return "";
    }
  }
  void SetUserData(const std::string& key, const std::string& value) const {
    server_.Admin({"data", "set", id_, key, value});
  }
  void SetLedger(const std::string& ledger) const { SetUserData("AchRewards", ledger); }

  // As a player's device holds it, for the next start.
  void HoldOnDevice(std::initializer_list<int> granted, std::initializer_list<int> flagged) {
    EditStoredSettings([&] {
      for (const int index : granted) Prefs::SetString(PrefsKeys::GetGrantedAchKey(index), "2025-03-01 10:00:00");
      for (const int index : flagged) Prefs::SetString(FlagKey(index), "1");
    });
  }
  static std::string FlagKey(int index) { return fmt::format("AchRewardFail{}", index); }

  static CoreEntity& Achievement(int index) {
    for (CoreEntity& achievement : Core().GetGroup(CoreMatcher::Achievement)) {
      if (achievement.achievement().id == index) return achievement;
    }
    throw std::runtime_error(fmt::format("no achievement {}", index));
  }
  static bool Waits(int index) { return Achievement(index).isRewardAvailable(); }
  static bool IsClaimed(int index) { return Achievement(index).hasRewardClaimedDateTime() && !Waits(index); }

  // All in one frame, as the features of a finished match ask.
  void Request(std::initializer_list<int> indices) {
    for (const int index : indices) Core().CreateEntity().AddRequestAchievment(index);
    game().Wait(1);
  }

  // The claim button of the card, on its page of the panel.
  std::string ShowClaim(int index) {
    game().Tap("achievements");
    game().Wait(1);
    game().Tap("ach:" + std::string(EnumName(FindAchievementCard(index)->Type)));
    game().Wait(0.5);
    return "ach:claim:" + std::to_string(index);
  }
  // Until the ledger has answered.
  void Claim(int index) {
    Achievement(index).isOnClaimRewardClicked(true);
    ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 10));
    game().Wait(0.5);
  }

  static bool OwnsTitle(int id) {
    for (const CoreEntity& title : Core().GetGroup(CoreMatcher::Title)) {
      if (title.title().Index == id) return title.isUnlocked();
    }
    return false;
  }
  static int Coins() { return Core().credit().Value; }
  static int Boxes() { return Core().numberOfOwnedLootBoxes().Value_Normal; }

  std::string id_;
};

TEST_F(AchievementRewardsTest, GrantsOfOneFrameEachAddTheirEntryAndAClaimPaysItsCardOnce) {
  LogIn();
  Request({1, kTitleCard});
  EXPECT_EQ(Ledger(), "1|False-2|False");
  for (const int index : {1, kTitleCard}) {
    EXPECT_TRUE(Prefs::HasKey(PrefsKeys::GetGrantedAchKey(index)));
    EXPECT_FALSE(Prefs::HasKey(FlagKey(index)));
    EXPECT_TRUE(Waits(index));
  }

  ASSERT_FALSE(OwnsTitle(12));
  const std::string claim = ShowClaim(kTitleCard);
  game().Tap(claim);
  EXPECT_FALSE(game().CanTap(claim));
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 10));
  game().Wait(0.5);
  EXPECT_EQ(Ledger(), "1|False-2|True");
  EXPECT_TRUE(OwnsTitle(12));
  EXPECT_TRUE(IsClaimed(kTitleCard));
  EXPECT_TRUE(Waits(1));

  // A grant already held is dropped; the debug hook's is not, and only appends.
  Request({1});
  TestGrantAchievement(Core(), 1);
  game().Wait(1);
  EXPECT_EQ(Ledger(), "1|False-2|True-1|False");
}

TEST_F(AchievementRewardsTest, TapsBeforeTheAnswerAndClaimsOfAnotherDevicePayNothingMore) {
  LogIn();
  Request({kCoinCard});
  const int coins = Coins();
  Achievement(kCoinCard).isOnClaimRewardClicked(true);
  game().Frame();
  Claim(kCoinCard);
  EXPECT_EQ(Coins(), coins + FindAchievementCard(kCoinCard)->RewardIndex);
  EXPECT_TRUE(CreditCoinsParent::instance->CreditCoins.back()->node().IsActive()) << "the single coins come too";
  EXPECT_EQ(Ledger(), "4|True");
  EXPECT_TRUE(IsClaimed(kCoinCard));

  // Claimed elsewhere after this device read the ledger: this one's claim finds it so.
  Request({kBoxCard});
  SetLedger("4|True-5|True");
  const int boxes = Boxes();
  Claim(kBoxCard);
  // In its turn over the screen, after what shows there.
  EXPECT_TRUE(game().WaitUntil([&] { return game().Shows(texts::kAlreadyClaimed.en); }, 6));
  EXPECT_EQ(Boxes(), boxes);
  EXPECT_EQ(Ledger(), "4|True-5|True");
  EXPECT_TRUE(IsClaimed(kBoxCard));
  EXPECT_FALSE(Prefs::HasKey(FlagKey(kBoxCard)));
}

TEST_F(AchievementRewardsTest, WithTheServerDownAClaimSaysSoAndPaysOnceItIsBack) {
  LogIn();
  SetLedger("9|Maybe-");
  Request({kCoinCard});
  EXPECT_EQ(Ledger(), "9|Maybe--4|False");

  server_.Stop();
  const int coins = Coins();
  Claim(kCoinCard);
  // In its turn over the screen, after what shows there.
  EXPECT_TRUE(game().WaitUntil([&] { return game().Shows(texts::kNotClaimed.en); }, 6));
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(Waits(kCoinCard));

  server_.Start();
  Claim(kCoinCard);
  Claim(kCoinCard);
  EXPECT_EQ(Coins(), coins + FindAchievementCard(kCoinCard)->RewardIndex);
  EXPECT_EQ(Ledger(), "9|Maybe--4|True");

  LogIn();
  EXPECT_TRUE(IsClaimed(kCoinCard));
}

// The grant and the claim both made while no backend is logged in, and the claim again after a login.
TEST_F(AchievementRewardsTest, AGrantMadeOfflineWaitsOnTheDeviceUntilItsClaimAddsIt) {
  server_.Stop();
  LaunchToMenu().Wait(1);
  Request({kCoinCard});
  EXPECT_TRUE(Prefs::HasKey(FlagKey(kCoinCard)));
  const int coins = Coins();
  Claim(kCoinCard);
  // In its turn over the screen, after what shows there.
  EXPECT_TRUE(game().WaitUntil([&] { return game().Shows(texts::kNotConnected.en); }, 6));
  EXPECT_EQ(Coins(), coins);

  server_.Start();
  LogIn();
  SetLedger("3|True");
  ASSERT_TRUE(Waits(kCoinCard));
  Claim(kCoinCard);
  EXPECT_EQ(Ledger(), "3|True-4|True");
  EXPECT_EQ(Coins(), coins + FindAchievementCard(kCoinCard)->RewardIndex);
  EXPECT_FALSE(Prefs::HasKey(FlagKey(kCoinCard)));
}

TEST_F(AchievementRewardsTest, AFlaggedRewardOverAClaimedLedgerIsAddedClaimedAndPaid) {
  LogIn();
  HoldOnDevice({3, kBoxCard}, {kBoxCard});
  SetLedger("3|True");
  LogIn();
  EXPECT_TRUE(IsClaimed(3));
  ASSERT_TRUE(Waits(kBoxCard));
  const int boxes = Boxes();
  Claim(kBoxCard);
  EXPECT_EQ(Ledger(), "3|True-5|True");
  EXPECT_EQ(Boxes(), boxes + 1);
  EXPECT_FALSE(Prefs::HasKey(FlagKey(kBoxCard)));
  // The card that says so names the box under its picture.
  EXPECT_TRUE(game().Shows("Yours now!"));
  EXPECT_TRUE(game().Shows("1 LootBox"));
}

// Before the ledger, the account listed what it had won; of those, only what this device still waits for is owed.
TEST_F(AchievementRewardsTest, AnAccountWithoutALedgerGetsOneFromWhatItWonBefore) {
  LogIn();
  HoldOnDevice({1, 2, kCoinCard}, {kCoinCard});
  SetUserData("collection_achs", "1-2-4-");
  LogIn();
  // In the order of the cards.
  EXPECT_EQ(Ledger(), "4|False-1|True-2|True");
  EXPECT_TRUE(IsClaimed(1));
  EXPECT_TRUE(IsClaimed(2));
  EXPECT_TRUE(Waits(kCoinCard));
  EXPECT_FALSE(Prefs::HasKey(FlagKey(kCoinCard)));
}

// What the account won and this device lacks comes back without a reward of its own; the ledger says what waits.
TEST_F(AchievementRewardsTest, ADeviceGetsBackWhatTheAccountWonAndHearsTheSpecialMark) {
  LogIn();
  Quit();
  SetUserData("collection_achs", "1-2-");
  SetLedger("1|True-2|False");
  SetUserData("SpecialPerson", "1");
  LogIn();
  for (const int index : {1, 2, 73}) EXPECT_TRUE(Prefs::HasKey(PrefsKeys::GetGrantedAchKey(index))) << index;
  EXPECT_TRUE(IsClaimed(1));
  EXPECT_TRUE(Waits(2));
  EXPECT_TRUE(Waits(73));
  EXPECT_EQ(Ledger(), "1|True-2|False-73|False");
}

TEST_F(AchievementRewardsTest, NothingIsGrantedAtAWatchedOrCustomTable) {
  LogIn();
  for (const auto mode : {TableValues::SubGameMode::Spectate, TableValues::SubGameMode::Custom}) {
    TableValues table = CurrentTable();
    table.MySubGameMode = mode;
    Core().ReplaceCurrentBoard(table);
    Request({kCoinCard});
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::GetGrantedAchKey(kCoinCard)));
  }
  EXPECT_EQ(Ledger(), "");
}

}  // namespace achievement_rewards_test
}  // namespace dicehaven
