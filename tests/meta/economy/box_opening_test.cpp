#include "backend/server_test.h"
#include "meta/economy/lootbox_view/lootbox_view.h"
#include "meta/economy/lootbox_view/sub_loot_view.h"

namespace dicehaven {
namespace box_opening_test {

// A box opened against the real backend and the box's own systems, from the press to the next box.
class BoxOpeningTest : public ServerTest {
 protected:
  // Logs in again, now with that many normal boxes on the backend.
  void GiveBoxes(int count) {
    LogIn();
    server_.Admin({"stat", "set", OwnId(), "Lootbox", std::to_string(count)});
    LogIn();
  }

  static std::vector<SubLootView*> Cards() { return LootBoxView::instance->node().GetViewsInChildren<SubLootView>(); }

  bool WaitForTheCards() {
    return game().WaitUntil(
        [] { return std::ranges::all_of(Cards(), [](const SubLootView* card) { return card->node().Scale() == 1; }); },
        10);
  }

  std::string Statistic(const std::string& name) { return server_.Admin({"stat", "get", OwnId(), name}); }

  // A normal box may hold one or two boxes on a card, paid as it is drawn.
  static int BoxesInTheCards() {
    int boxes = 0;
    for (const SubLootView* card : Cards()) {
      const auto [type, amount] = card->LinkedEntity->lootType();
      if (type == LootType::NormalLootBox) boxes += amount;
    }
    return boxes;
  }
};

TEST_F(BoxOpeningTest, ABoxBurstsIntoFiveCardsThatPayAtTheirTapAndTheNextStepLeadsToTheNextBox) {
  GiveBoxes(1);
  game().Tap("boxes");
  game().Wait(1);
  game().Tap("boxes:box");
  ASSERT_TRUE(WaitForTheCards());
  game().Wait(1);
  for (const SubLootView* card : Cards()) ASSERT_TRUE(card->LinkedEntity && card->LinkedEntity->hasLootType());
  const int won_boxes = BoxesInTheCards();

  const int tickets = Core().ticket().Value;
  for (int id = 0; id < 5; ++id) {
    game().Tap("card:" + std::to_string(id));
    game().Wait(0.3);
  }
  ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("boxes:next"); }, 5));
  // Card 0 holds 3 to 5 tickets, or more when golden.
  EXPECT_GE(Core().ticket().Value - tickets, 3);

  game().Tap("boxes:next");
  ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("boxes:box"); }, 5));
  EXPECT_EQ(Statistic("Lootbox"), std::to_string(won_boxes));
  game().Wait(1);
  EXPECT_EQ(game().Shows("You have no box to open"), won_boxes == 0);
}

TEST_F(BoxOpeningTest, ABoxLeftHalfOpenComesBackWithItsCardsAndPaysNoCardTwice) {
  GiveBoxes(2);
  game().Tap("boxes");
  game().Wait(1);
  game().Tap("boxes:box");
  ASSERT_TRUE(WaitForTheCards());
  game().Wait(1);
  const int won_boxes = BoxesInTheCards();
  const int tickets = Core().ticket().Value;
  game().Tap("card:0");
  game().Wait(2);
  const int paid = Core().ticket().Value;
  EXPECT_GE(paid - tickets, 3);

  LogIn();
  EXPECT_EQ(Core().ticket().Value, paid);
  game().Tap("boxes");
  ASSERT_TRUE(WaitForTheCards());
  EXPECT_FALSE(game().CanTap("card:0"));
  EXPECT_TRUE(game().CanTap("card:1"));
  game().Tap("card:1");
  game().Wait(2);
  EXPECT_EQ(Statistic("Lootbox"), std::to_string(1 + won_boxes));

  // Once it is done with, the next box opens as any other.
  for (int id = 2; id < 5; ++id) {
    game().Tap("card:" + std::to_string(id));
    game().Wait(0.3);
  }
  ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("boxes:next"); }, 5));
  game().Tap("boxes:next");
  ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("boxes:box"); }, 5));
  game().Tap("boxes:box");
  ASSERT_TRUE(WaitForTheCards());
  game().Wait(1);
  EXPECT_EQ(Statistic("Lootbox"), std::to_string(won_boxes + BoxesInTheCards()));
}

// A press while the server is stopped fails; once the server is back, the next opening of the panel syncs again and
// the box can be pressed and opened.
TEST_F(BoxOpeningTest, AFailedSyncLeavesTheBoxShutOnlyUntilALaterSyncSucceeds) {
  GiveBoxes(1);
  game().Tap("boxes");
  game().Wait(1);
  server_.Stop();
  game().Tap("boxes:box");
  game().Wait(3);
  EXPECT_TRUE(game().Shows("Failed to sync box data, please restart the game"));
  EXPECT_FALSE(game().CanTap("boxes:box"));
  game().Tap("boxes:back");
  game().Wait(1);
  game().Tap("boxes");
  game().Wait(2);
  EXPECT_FALSE(game().CanTap("boxes:box")) << "no sync has succeeded yet";
  game().Tap("boxes:back");
  game().Wait(1);

  server_.Start();
  game().Tap("boxes");
  ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("boxes:box"); }, 5));
  game().Tap("boxes:box");
  ASSERT_TRUE(WaitForTheCards());
  game().Wait(1);
  EXPECT_EQ(Statistic("Lootbox"), std::to_string(BoxesInTheCards()));
}

}  // namespace box_opening_test
}  // namespace dicehaven
