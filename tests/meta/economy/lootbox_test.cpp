#include "meta/economy/lootbox/lootbox_feature.h"

#include <fstream>

#include "backend/server_test.h"
#include "engine/prefs.h"
#include "meta/collection/collection_service.h"
#include "meta/collection/item_services.h"
#include "meta/economy/lootbox/loot_rules.h"
#include "meta/economy/unsent_changes.h"
#include "support/killed_game.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace lootbox_test {

struct ReadyToReset final : IAnyLootReadyToResetListener {
  void OnAnyLootReadyToReset(CoreEntity&) override { ++heard; }
  int heard = 0;
};

// The box panel's part is played by the test: it presses, and ends the opening's animation.
class LootboxTest : public ServerTest {
 protected:
  // Logs in with these statistics on the backend.
  void LogInWithBoxes(int normal, int legendary) {
    LogIn();
    server_.Admin({"stat", "set", OwnId(), "Lootbox", std::to_string(normal)});
    server_.Admin({"stat", "set", OwnId(), "Lootbox_Legendary", std::to_string(legendary)});
    LogIn();
    ASSERT_EQ(Counts(), std::pair(normal, legendary));
  }

  std::string Statistic(const std::string& name) { return server_.Admin({"stat", "get", OwnId(), name}); }
  static std::pair<int, int> Counts() {
    const auto [normal, legendary] = Core().numberOfOwnedLootBoxes();
    return {normal, legendary};
  }

  static void Press(LootboxQualityType grade) { Core().CreateEntity().AddOnLootBoxClicked(grade); }
  static void EndTheAnimation(LootboxQualityType grade) {
    CoreEntity& done = Core().CreateEntity();
    done.isLootAnimationDone(true);
    done.AddLootTypeQuality(grade);
  }
  // Presses, waits for the backend and for the draw of the five cards.
  void Open(LootboxQualityType grade) {
    Press(grade);
    AwaitTheOpening(grade);
  }
  void AwaitTheOpening(LootboxQualityType grade) {
    AwaitTheBackend();
    EndTheAnimation(grade);
    ASSERT_TRUE(game().WaitUntil(IsDrawn, 5));
    // What the draw's rewards set off: golden rolls, payments, the raise of a legendary box's item.
    game().Wait(1);
  }

  // The normal boxes that the cards of the open box have paid.
  static int BoxesWon() {
    int boxes = 0;
    for (const CoreEntity& card : Core().GetGroup(CoreMatcher::LootType)) {
      if (card.lootType().Type == LootType::NormalLootBox) boxes += card.lootType().Index;
    }
    return boxes;
  }
  void AwaitTheBackend() {
    ASSERT_TRUE(game().WaitUntil([] { return Prefs::GetString("LootboxOpening").starts_with("Accepted"); }, 5));
  }
  static bool IsDrawn() {
    return Core().GetGroup(CoreMatcher::LootType).Count() == kCardsInABox && !Core().isGlobalLoading();
  }
  static CoreEntity& Card(int id) {
    for (CoreEntity& card : Core().GetGroup(CoreMatcher::SubLoot)) {
      if (card.subLoot().id == id) return card;
    }
    throw std::runtime_error("no card " + std::to_string(id));
  }
  static std::pair<LootType, int> RewardOf(int id) {
    const auto [type, index] = Card(id).lootType();
    return {type, index};
  }
  // What a card pays at its tap, as the card does: tickets here.
  static void Tap(int id) {
    const auto [type, index] = RewardOf(id);
    if (type == LootType::Ticket) Core().ReplaceTicket(Core().ticket().Value + index);
    Card(id).isOnSubLootBoxClicked(true);
  }
};

TEST_F(LootboxTest, APressOpensOneBoxOfWhichCardZeroHoldsTicketsAndItemsAreNotRepeated) {
  LogInWithBoxes(1, 2);
  ReadyToReset ready;
  Core().Listen(ready);
  // The second press of the frame is dropped.
  Press(LootboxQualityType::Normal);
  Press(LootboxQualityType::Legendary);
  AwaitTheBackend();
  EXPECT_EQ(Counts(), std::pair(0, 2));
  EXPECT_EQ(Statistic("Lootbox"), "0");
  EXPECT_EQ(Statistic("Lootbox_Legendary"), "2");
  EndTheAnimation(LootboxQualityType::Normal);
  ASSERT_TRUE(game().WaitUntil(IsDrawn, 5));
  game().Wait(1);
  EXPECT_EQ(Core().currentOpenedLootboxQuality().Type, LootboxQualityType::Normal);

  const auto [type, tickets] = RewardOf(0);
  EXPECT_EQ(type, LootType::Ticket);
  if (Card(0).isGolden()) {
    EXPECT_GT(tickets, 3);
  } else {
    EXPECT_THAT(tickets, testing::AllOf(testing::Ge(3), testing::Le(5)));
  }
  EXPECT_FALSE(IsItemReward(RewardOf(3).first));
  for (int i = 0; i < kCardsInABox; ++i) {
    for (int j = i + 1; j < kCardsInABox; ++j) {
      if (IsItemReward(RewardOf(i).first)) {
        EXPECT_NE(RewardOf(i), RewardOf(j)) << i << " and " << j;
      }
    }
  }

  // Tapping every card readies the next step, and the next step clears the box.
  const int before = Core().ticket().Value;
  for (int id = 0; id < kCardsInABox; ++id) Tap(id);
  game().Wait(0.1);
  for (int id = 0; id < kCardsInABox; ++id) Card(id).isSubLootOpened(true);
  game().Wait(0.1);
  EXPECT_EQ(ready.heard, 1);
  EXPECT_GE(Core().ticket().Value, before + 3);
  Core().CreateEntity().isResetLootBox(true);
  game().Wait(0.1);
  EXPECT_EQ(Core().GetGroup(CoreMatcher::SubLoot).Count(), 0);
  EXPECT_EQ(Core().GetGroup(CoreMatcher::Loot).Count(), 0);
  EXPECT_FALSE(Prefs::HasKey("LootboxOpening"));
}

// Of the cards that hold one item, all but the last become tickets, and the last keeps the item; each paid its piece
// when it was drawn. The item is an avatar that the player does not own and that no card of the box drew: one that a
// card drew as well would be one card more, and would leave the last of them another.
TEST_F(LootboxTest, OfCardsOfOneItemAllButTheLastBecomeTicketsAndEachTestIsLogged) {
  options.settings.debug = true;
  LogInWithBoxes(2, 0);
  for (const std::vector<int>& holders : {std::vector{1, 2}, std::vector{1, 2, 4}}) {
    Open(LootboxQualityType::Normal);
    const CollectionItemView& avatar =
        **std::ranges::find_if(AvatarService::instance->AvatarViews, [](const AvatarView* view) {
          if (view->IsOwned()) return false;
          for (int id = 0; id < kCardsInABox; ++id) {
            if (RewardOf(id) == std::pair(LootType::Avatar, view->Id)) return false;
          }
          return true;
        });
    const auto pieces = [&] {
      return avatar.LinkedEntity->hasCollectionItemProgress() ? avatar.LinkedEntity->collectionItemProgress().amount
                                                              : 0;
    };
    const int before = pieces();
    const LogLines log;
    for (const int id : holders) Card(id).ReplaceLootType(LootType::Avatar, avatar.Id);
    game().Frame();

    for (const int id : holders) {
      const auto [type, index] = RewardOf(id);
      if (id == holders.back()) {
        EXPECT_EQ(RewardOf(id), std::pair(LootType::Avatar, avatar.Id)) << id;
      } else {
        EXPECT_EQ(type, LootType::Ticket) << id;
        EXPECT_THAT(index, testing::AllOf(testing::Ge(3), testing::Le(5))) << id;
      }
    }
    EXPECT_THAT(log.Starting("Processing dup loot "),
                testing::IsSupersetOf({"Processing dup loot 0", "Processing dup loot 1", "Processing dup loot 2",
                                       "Processing dup loot 3", "Processing dup loot 4", "Processing dup loot 5",
                                       "Processing dup loot 6"}));
    EXPECT_EQ(std::ranges::count(log.lines(), "Processing dup loot 6"), std::ssize(holders) - 1);
    game().Wait(0.5);
    EXPECT_EQ(pieces(), std::min<int>(before + std::ssize(holders), avatar.LinkedEntity->itemProgressCap().amount));
    Core().CreateEntity().isResetLootBox(true);
    game().Wait(0.1);
  }
}

TEST_F(LootboxTest, ALegendaryBoxHasAGoldenCardAndUnlocksItsFirstItem) {
  // No boxes from boxes, so that the cards of items hold items.
  server_.Admin({"title", "set", "LootboxChances", "Ticket-20_Plus-0"});
  LogInWithBoxes(0, 1);
  Open(LootboxQualityType::Legendary);
  EXPECT_EQ(Counts(), std::pair(BoxesWon(), 0));
  EXPECT_TRUE(Card(1).isGolden() || Card(2).isGolden() || Card(4).isGolden());

  const CollectionItemView* first = nullptr;
  for (const CoreEntity& card : Core().GetGroup(CoreMatcher::LootType)) {
    const auto [type, index] = card.lootType();
    if (first || !IsItemReward(type)) continue;
    first = DorrikCollectionService::instance->Find(ItemKindOf(type), index);
  }
  ASSERT_TRUE(first);
  EXPECT_TRUE(game().WaitUntil([&] { return first->IsOwned(); }, 2)) << first->Id;
}

TEST_F(LootboxTest, AnItemThePlayerHasPaysAQuarterOfItsWorthInCoins) {
  LogInWithBoxes(1, 0);
  Core().CreateEntity().AddAvatarUnlocker(2);
  ASSERT_TRUE(game().WaitUntil(
      [] { return DorrikCollectionService::instance->Find(CollectionItemType::Avatar, 2)->IsOwned(); }, 2));
  Open(LootboxQualityType::Normal);
  const int coins = Core().credit().Value;
  Card(2).ReplaceLootType(LootType::Avatar, 2);
  game().Wait(0.5);
  EXPECT_EQ(Card(2).duplicateLootCreditReward().Value, 50);
  // Card 3 may have brought more coins on every gain.
  const int bonus =
      Core().hasLootBoxNewRewardTenPercentMoreReward() ? Core().lootBoxNewRewardTenPercentMoreReward().percent : 0;
  EXPECT_EQ(Core().credit().Value, coins + 50 + 50 * bonus / 100);
}

TEST_F(LootboxTest, ChancesThatFillTheRangesWithBoxesGiveTicketsInANormalBox) {
  server_.Admin({"title", "set", "LootboxChances", "Ticket-20_Sticker-0_Title-0_CheckerSet-0_Plus-80"});
  LogInWithBoxes(1, 0);
  Open(LootboxQualityType::Normal);
  for (const int id : {1, 2, 4}) EXPECT_EQ(RewardOf(id).first, LootType::Ticket) << id;
}

// The welcome code's three boxes and a month of Plus, whose golden chance is twice the title data's: every card is
// golden, and a card of boxes that turns golden pays its three boxes once, as its face says.
TEST_F(LootboxTest, AGoldenCardOfBoxesPaysTheThreeBoxesItShowsOnce) {
  server_.Admin({"title", "set", "GiftCodes", "Welcome_NLB_3-HavenPlus_P_30"});
  server_.Admin({"title", "set", "LootboxChances", "Ticket-20_Golden-50"});
  LogIn();
  game().Tap("settings");
  game().Wait(1);
  for (const char* code : {"Welcome", "HavenPlus"}) {
    game().Tap("setting:giftCode");
    game().Type(code);
    game().Tap("setting:redeemCode");
    ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 5)) << code;
    game().Wait(0.5);
  }
  ASSERT_TRUE(Core().isPlusAccount());
  ASSERT_EQ(Counts().first, 3);
  Open(LootboxQualityType::Normal);
  const int before = Counts().first;
  ASSERT_EQ(before, 2 + BoxesWon());

  // Card 3 draws one box, as its draw does, and turns golden in the next frame.
  Card(3).isGolden(false);
  Card(3).ReplaceLootType(LootType::NormalLootBox, 1);
  game().Wait(1);
  EXPECT_TRUE(Card(3).isGolden());
  EXPECT_EQ(RewardOf(3), std::pair(LootType::NormalLootBox, 3));
  EXPECT_EQ(Counts().first, before + 3);
}

TEST_F(LootboxTest, BoxesTheBackendHasNotConfirmedOutliveItsReadAndAreSentAgain) {
  LogInWithBoxes(2, 0);
  server_.Stop();
  Core().ReplaceNumberOfOwnedLootBoxes(5, 1);
  game().Wait(1);
  server_.Start();
  LogIn();
  EXPECT_EQ(Counts(), std::pair(5, 1));
  ASSERT_TRUE(game().WaitUntil([&] { return Statistic("Lootbox") == "5"; }, 3));
  EXPECT_EQ(Statistic("Lootbox_Legendary"), "1");

  // Once confirmed, the backend's counts win again.
  server_.Admin({"stat", "set", OwnId(), "Lootbox", "3"});
  LogIn();
  EXPECT_EQ(Counts(), std::pair(3, 1));
}

TEST_F(LootboxTest, AGameThatEndsHalfwayReopensTheSameBoxWithoutSpendingAnother) {
  LogInWithBoxes(2, 0);
  Open(LootboxQualityType::Normal);
  Tap(0);
  game().Wait(0.5);
  std::vector<std::pair<LootType, int>> rewards;
  for (int id = 0; id < kCardsInABox; ++id) rewards.push_back(RewardOf(id));
  const int tickets = Core().ticket().Value;
  const int coins = Core().credit().Value;

  LogIn();
  ASSERT_EQ(Core().GetGroup(CoreMatcher::SubLoot).Count(), kCardsInABox);
  EXPECT_EQ(Core().GetGroup(CoreMatcher::Loot).Count(), 1);
  for (int id = 0; id < kCardsInABox; ++id) {
    EXPECT_EQ(RewardOf(id), rewards[id]) << id;
    EXPECT_TRUE(Card(id).isReopenedSubLoot());
    EXPECT_EQ(Card(id).isSubLootOpened(), id == 0) << id;
  }
  // Boxes that the cards paid stay paid once.
  const int normal = 1 + BoxesWon();
  EXPECT_EQ(Counts(), std::pair(normal, 0));
  EXPECT_TRUE(game().WaitUntil([&] { return Statistic("Lootbox") == std::to_string(normal); }, 3));
  EXPECT_EQ(Core().ticket().Value, tickets);
  EXPECT_EQ(Core().credit().Value, coins);
  // The box is still open, so a press opens no other.
  Press(LootboxQualityType::Normal);
  game().Wait(1);
  EXPECT_EQ(Counts(), std::pair(normal, 0));
}

TEST_F(LootboxTest, AGameKilledWhileItsCardsAreShownReopensTheBoxThatItsBackendLoweredOnce) {
  LogInWithBoxes(2, 0);
  const std::string id = OwnId();
  Quit();
  {
    const Settings& settings = options.settings;
    const std::string ads = settings.profile + "/ads.toml";
    std::ofstream(ads) << "[ads]\nserver = \"" << settings.ads.server << "\"\n";
    KilledGame victim({"--config=" + ads, "--skip-intro", "--profile=" + settings.profile,
                       "--backend-port=" + std::to_string(settings.backend_port),
                       "--room-port=" + std::to_string(settings.room_port)},
                      "wait 2\ntap boxes\nwait 1\ntap boxes:box\nwait 6\ntap card:0\nwait 1\nstored LootboxOpening\n");
    for (int answers = 0; answers < 7; ++answers) ASSERT_THAT(victim.NextAnswer(), testing::HasSubstr(R"("ok":true)"));
    ASSERT_THAT(victim.NextAnswer(), testing::HasSubstr("Accepted_0_1_"));
  }
  LogIn();
  ASSERT_EQ(Core().GetGroup(CoreMatcher::Loot).Count(), 1);
  ASSERT_TRUE(game().WaitUntil(IsDrawn, 3));
  EXPECT_TRUE(Card(0).isSubLootOpened());
  EXPECT_EQ(Counts(), std::pair(1 + BoxesWon(), 0));
  EXPECT_EQ(server_.Admin({"stat", "get", id, "Lootbox"}), std::to_string(1 + BoxesWon()));
}

TEST_F(LootboxTest, APressWhoseAnswerNeverCameCountsOnlyIfTheBackendLoweredTheBoxes) {
  LogInWithBoxes(1, 0);
  const std::string id = OwnId();
  const UnsentChange boxes("Lootbox");
  for (const auto& [backend, reopens] : {std::pair("0", true), std::pair("1", false)}) {
    // Nothing of the last run's is still on its way to the backend.
    ASSERT_TRUE(game().WaitUntil([&] { return !boxes.IsMarked(); }, 3));
    Quit();
    server_.Admin({"stat", "set", id, "Lootbox", backend});
    EditStoredSettings([] {
      Prefs::SetString("LootboxOpening", "Asked_0_0");
      Prefs::SetInt("Unsent_Lootbox", 1);
      Prefs::SetInt("NumberOfLootBoxes", 1);
    });
    LogIn();
    // Settled by the read, and the counts sent again.
    ASSERT_TRUE(game().WaitUntil([&] { return !boxes.IsMarked(); }, 3)) << backend;
    EXPECT_EQ(Core().GetGroup(CoreMatcher::Loot).Count(), reopens ? 1 : 0) << backend;
    if (reopens) {
      ASSERT_TRUE(game().WaitUntil(IsDrawn, 3));
      game().Wait(1);
    }
    const int normal = reopens ? BoxesWon() : 1;
    EXPECT_EQ(Counts(), std::pair(normal, 0)) << backend;
    EXPECT_TRUE(game().WaitUntil([&] { return Statistic("Lootbox") == std::to_string(normal); }, 3)) << backend;
    Core().CreateEntity().isResetLootBox(true);
    game().Wait(0.1);
  }
}

}  // namespace lootbox_test
}  // namespace dicehaven
