/*
 * Checks how the game and its account on a server agree after a login, when the device, the player
 * and the operator may each have changed something. Most tests change the account through
 * server_.Admin while the game is closed, log in again, and compare the game's entities, the
 * stored settings and the server's own values. The device's state lasts from one login to the next
 * within a test, so the order of the steps matters.
 */
#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/server_test.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "meta/collection/collection_user_data.h"
#include "meta/collection/item_kinds.h"
#include "meta/collection/item_services.h"

namespace dicehaven {
namespace account_sync_test {

using testing::HasSubstr;

class AccountSyncTest : public ServerTest {
 protected:
  // The id is read once, while logged in, because the operator's commands need it when the game is
  // closed too.
  AccountSyncTest() {
    LogIn();
    id_ = OwnId();
  }

  static int Coins() { return Core().credit().Value; }
  // The half second lets the game apply the change and send it: tests read the server's value
  // right afterwards.
  void ChangeCoins(int amount) {
    Core().CreateEntity().AddIncreaseCredit(amount);
    game().Wait(0.5);
  }
  std::string Statistic(const std::string& name) { return server_.Admin({"stat", "get", id_, name}); }
  std::string Data(const std::string& key) { return server_.Admin({"data", "get", id_, key}); }

  // The operator edits the account while the game is closed.
  void LogInAfter(const char* kind, const TextMap& edits) {
    // The game has to stop first, so that the edits are met by the reads of a new login. With no
    // edits this is a plain restart.
    Quit();
    for (const auto& [key, value] : edits) server_.Admin({kind, "set", id_, key, value});
    LogIn();
  }

  static const AvatarView& LockedAvatar() {
    // At least one locked loot box avatar must exist, since the result is dereferenced at once:
    // first the iterator, then the pointer it holds.
    return **std::ranges::find_if(AvatarService::instance->AvatarViews, [](const AvatarView* avatar) {
      return avatar->UnlockMthd == UnlockMethod::LootBox && !avatar->LinkedEntity->isUnlocked();
    });
  }

  std::string id_;
};

TEST_F(AccountSyncTest, TheLargerBalanceWinsUnlessTheOperatorForces) {
  // A new account has 1000 coins, so this leaves 800. That beats the operator's 500 and goes back
  // up to the server, while the rating is taken as edited.
  ChangeCoins(-200);
  LogInAfter("stat", {{"Credit", "500"}, {"MMRS2", "1450"}});
  EXPECT_EQ(Coins(), 800);
  EXPECT_EQ(Statistic("Credit"), "800");
  EXPECT_EQ(Core().mMR().value, 1450);

  LogInAfter("stat", {{"Credit", "300"}, {"ForceStats", "1"}});
  EXPECT_EQ(Coins(), 300);
  // No new ForceStats comes with this edit, so the larger balance wins again: 300 over 100.
  LogInAfter("stat", {{"Credit", "100"}});
  EXPECT_EQ(Coins(), 300) << "one number forces once";
}

// A reinstall learns what was bought; a device whose purchases have not gone up yet keeps its own total.
TEST_F(AccountSyncTest, ThePurchaseTotalTakesTheLarger) {
  LogInAfter("data", {{"TotalShopPurchaseIRT", "120000"}});
  EXPECT_EQ(Core().totalShopPurchasesInIRT().value, 120000);
  EXPECT_EQ(Prefs::GetInt("TotalPurchases"), 120000);
  // The account now knows less than the device, as when purchases have not gone up yet.
  LogInAfter("data", {{"TotalShopPurchaseIRT", "0"}});
  EXPECT_EQ(Core().totalShopPurchasesInIRT().value, 120000);
}

TEST_F(AccountSyncTest, ExperienceGoesWithTheHigherLevel) {
  // Each row meets what the row before it left. Level 5 with 10 points replaces level 3 with 30,
  // level 4 with 90 changes nothing, and at an equal level 20 points replace 10.
  for (const auto& [level, points, kept] :
       {std::tuple("3", "30", 30), {"5", "10", 10}, {"4", "90", 10}, {"5", "20", 20}}) {
    LogInAfter("stat", {{"CurrentLevel", level}, {"XP", points}});
    EXPECT_EQ(Core().experience().value, kept) << level;
  }
}

TEST_F(AccountSyncTest, SpentCoinsDoNotComeBackWithARead) {
  LogIn();
  ChangeCoins(-600);
  // Reads the statistics again within the same session, where an older balance of 1000 must not
  // undo the spending.
  BackendService::GetPlayerStatistics({});
  Core().CreateEntity().isRecievePlayfabStatistics(true);
  game().Wait(1);
  EXPECT_EQ(Coins(), 400);
}

TEST_F(AccountSyncTest, AWipedDeviceGetsItsAccountBackThoughTheFirstReadsFail) {
  const int avatar = LockedAvatar().Id;
  ChangeCoins(4000);
  Core().ReplaceTicket(9);
  Core().ReplaceRareVoucher(2);
  Core().experienceEntity()->ReplaceLevel(6);
  KindOf(CollectionItemType::Avatar).request_unlock(Core().CreateEntity(), avatar);
  game().Wait(0.5);
  AvatarService::instance->Find(avatar)->LinkedEntity->isSelected(true);
  // Everything set above has to reach the server before the wipe, because afterwards the account
  // is the one place to restore it from.
  game().Wait(12);
  const ChosenItems chosen = CurrentChoices(Core());
  ASSERT_EQ(chosen.avatar, avatar);

  EditStoredSettings([] { Prefs::DeleteAll(); });
  ASSERT_TRUE(Launch().WaitUntil([] { return Core().isNakama(); }));
  // Stopping the server as soon as the game has connected makes the first reads fail. The
  // assertion below proves that neither part was read before the changes that follow.
  server_.Stop();
  game().Wait(0.5);
  server_.Start();
  ASSERT_FALSE(HasBeenRead(AccountPart::Statistics) || HasBeenRead(AccountPart::UserData));
  // These changes come from a device that does not know its account yet. They must neither survive
  // the later read nor overwrite the server: the coins return to 1000 + 4000, not to 10 less.
  ChangeCoins(-10);
  Core().ReplaceTicket(1);
  Core().CreateEntity().isSendCollectionDataToPlayfab(true);
  game().Wait(20);

  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(Core().ticket().Value, 9);
  EXPECT_EQ(Core().rareVoucher().value, 2);
  EXPECT_EQ(Core().experienceEntity()->level().value, 6);
  EXPECT_EQ(CurrentChoices(Core()).ToString(), chosen.ToString());
  EXPECT_EQ(Data("Defaults"), chosen.ToString());
  EXPECT_TRUE(IdList(Data("collection_avatars")).Contains(avatar));
  EXPECT_EQ(Statistic("Credit"), "5000");
}

TEST_F(AccountSyncTest, TheFirstChangeAfterAnOutageUploadsTheTotals) {
  game().Wait(4);
  server_.Stop();
  ChangeCoins(-100);
  EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("Not uploaded"); }, 2));
  server_.Start();
  // The upload carries the total, not the change, so the 100 lost during the outage are included:
  // 1000 - 100 - 50 = 850.
  ChangeCoins(-50);
  EXPECT_EQ(Statistic("Credit"), "850");
}

TEST_F(AccountSyncTest, ACollectionRequestDuringAnUploadIsSentAfterwards) {
  // The second request comes one frame after the first, while that upload is still under way. The
  // server must end with the later list.
  for (const char* owned : {"0-1", "0-1-77"}) {
    Prefs::SetString(KindOf(CollectionItemType::Title).owned_key, owned);
    Core().CreateEntity().isSendCollectionDataToPlayfab(true);
    game().Frame();
  }
  game().Wait(1);
  EXPECT_EQ(Data(OwnedItemsKey(CollectionItemType::Title)), "0-1-77");
}

TEST_F(AccountSyncTest, AGrantPaysOnceAndAMalformedValueSpoilsNothing) {
  LogInAfter(
      "data",
      {{"Granted", "Credit-500-7"}, {"TotalShopPurchaseIRT", "lots"}, {"Defaults", "x"}, {"ClientMessage", "4-Hello"}});
  EXPECT_EQ(Coins(), 1500);
  EXPECT_TRUE(game().Shows("Hello"));
  game().Tap("message:accept");
  game().WaitFor("granted:accept", 2);
  EXPECT_TRUE(game().Shows("The Dicehaven team has sent you 500 coins. Enjoy!"));
  EXPECT_THAT(server_.Admin({"data", "get", id_}), testing::Not(HasSubstr("Granted")));

  // The same grant set a second time pays nothing, though its key had been removed from the
  // account after the first payment.
  LogInAfter("data", {{"Granted", "Credit-500-7"}});
  EXPECT_EQ(Coins(), 1500);
  EXPECT_TRUE(game().CanTap("settings"));
}

TEST_F(AccountSyncTest, AGrantedProductIsGivenAndOneTheShopLacksStaysForTheOperator) {
  const int tickets = Core().ticket().Value;
  LogInAfter("data", {{"Granted", "ShopProduct-100-1"}});
  game().WaitFor("granted:accept", 3);
  EXPECT_TRUE(game().Shows("The Dicehaven team has sent you something. Enjoy!"));
  EXPECT_EQ(Core().ticket().Value, tickets + 3);
  EXPECT_EQ(Statistic("Ticket"), std::to_string(tickets + 3));
  EXPECT_THAT(server_.Admin({"data", "get", id_}), testing::Not(HasSubstr("Granted")));
  game().Tap("granted:accept");

  // A weekend offer, which is never sold, is given all the same: Plus, coins, tickets, boxes and a dice set.
  const int coins = Coins(), boxes = Core().numberOfOwnedLootBoxes().Value_Normal;
  LogInAfter("data", {{"Granted", "ShopProduct-500-2"}});
  game().WaitFor("granted:accept", 3);
  EXPECT_EQ(Coins(), coins + 4000);
  // 3 tickets from the first product and 10 from this one.
  EXPECT_EQ(Core().ticket().Value, tickets + 13);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, boxes + 2);
  EXPECT_TRUE(Core().isPlusAccount());
  EXPECT_TRUE(DiceSetService::instance->Find(4)->LinkedEntity->isUnlocked());
  game().Tap("granted:accept");

  Quit();
  server_.Admin({"data", "set", id_, "Granted", "ShopProduct-999-3"});
  // Which writes the log.
  options.settings.debug = true;
  std::string log;
  // Declared before the handler is set because the lambda refers to it: SetHandler returns the
  // previous handler, to which each line is passed on if there is one.
  LogHandler outer;
  outer = Log::SetHandler([&](LogLevel level, std::string_view line) {
    log += line;
    if (outer) outer(level, line);
  });
  LogIn();
  game().Wait(2);
  Quit();
  // The lambda refers to locals of this test, so the previous handler goes back before they end.
  Log::SetHandler(outer);
  LogIn();
  EXPECT_FALSE(game().CanTap("granted:accept"));
  EXPECT_EQ(Core().ticket().Value, tickets + 13);
  EXPECT_THAT(log, HasSubstr("The operator granted the product \"999\""));
  EXPECT_THAT(Data("Granted"), HasSubstr("ShopProduct-999-3"));
}

// A game that ends between a grant and its payment has not taken it: its next start pays it, and once only.
TEST_F(AccountSyncTest, AGrantThatAGameEndedBeforePayingIsPaidAtItsNextStart) {
  const int tickets = Core().ticket().Value;
  Quit();
  server_.Admin({"data", "set", id_, "Granted", "ShopProduct-100-4"});
  // Quits in the narrow span where the grant has arrived as an entity but has not been paid. The
  // assertion after it makes sure that the span was not missed.
  ASSERT_TRUE(LaunchToMenu().WaitUntil([] { return !Core().GetGroup(CoreMatcher::GrantedRecieved).IsEmpty(); }, 5));
  // Within the second before the shop gives the product.
  ASSERT_FALSE(game().Shows("The Dicehaven team has sent you something. Enjoy!"));
  Quit();
  LogIn();
  game().WaitFor("granted:accept", 3);
  EXPECT_EQ(Core().ticket().Value, tickets + 3);
  game().Tap("granted:accept");
  Quit();
  LogIn();
  game().Wait(2);
  EXPECT_FALSE(game().CanTap("granted:accept"));
  EXPECT_EQ(Core().ticket().Value, tickets + 3);
}

TEST_F(AccountSyncTest, WhatAPlayerWritesOfTheOperatorsKeysIsBelievedByNothing) {
  const int coins = Coins();
  bool written = false;
  BackendService::UpdateUserData_Nakama(
      {{"Granted", "Credit-9000-1"}, {"Moderator", "1"}, {"BanMessage", "Perm|forged"}, {"Mute", "Perm|own"}},
      [&] { written = true; }, {});
  // Without waiting for the write to be confirmed, the checks below could pass because nothing had
  // been written.
  ASSERT_TRUE(game().WaitUntil([&] { return written; }, 2));
  LogInAfter("data", {});
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(Core().isModerator());
  EXPECT_FALSE(Core().hasBan());
  EXPECT_EQ(Core().forceMute().Reason, "own") << "the game's own mute is its to keep";
  EXPECT_TRUE(game().CanTap("settings"));
}

TEST_F(AccountSyncTest, ANegativeStockOfBoxesIsWrittenOff) {
  Quit();
  server_.Admin({"stat", "set", id_, "Lootbox_Legendary", "1"});
  LogIn();
  // Puts the negative count straight into the game as if it had been read, while the one legendary
  // box comes from the server. Both stocks must end at zero.
  Core().nakamaEntity()->ReplacePlayerStatistics({{"Lootbox", -21}});
  game().Wait(1);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, 0);
  EXPECT_EQ(Statistic("Lootbox_Legendary"), "0");
  EXPECT_EQ(Statistic("Ticket"), "10");
}

TEST_F(AccountSyncTest, TheOperatorEditsAndWipesStoredSettingsOnce) {
  Prefs::SetInt("Old", 1);
  // Ü parts the entries and ╝ the key, value and type within one. The entry without fields is
  // passed over and those after it still count; "delete" removes its key.
  LogInAfter("data", {{"EditPrefs", "Motto╝hi╝stringÜbrokenÜOld╝╝deleteÜCount╝3╝int"}});
  EXPECT_EQ(Prefs::GetString("Motto"), "hi");
  EXPECT_EQ(Prefs::GetInt("Count"), 3);
  EXPECT_FALSE(Prefs::HasKey("Old"));
  EXPECT_TRUE(game().CanTap("edited:accept"));
  LogInAfter("data", {{"DelPrefs", "1"}, {"Granted", "Credit-500-7"}});
  EXPECT_FALSE(Prefs::HasKey("Motto"));
  EXPECT_THAT(server_.Admin({"data", "get", id_}), testing::Not(HasSubstr("Prefs")));
  const int coins = Coins();

  // As when the removal of the orders failed and they come again: the device has carried them out.
  Prefs::SetInt("Kept", 1);
  LogInAfter("data", {{"DelPrefs", "1"}, {"Granted", "Credit-500-7"}});
  EXPECT_TRUE(Prefs::HasKey("Kept"));
  EXPECT_EQ(Coins(), coins);

  // A login that finds no order on the account comes between, so the same "1" is carried out again
  // afterwards.
  LogInAfter("data", {});
  LogInAfter("data", {{"DelPrefs", "1"}});
  EXPECT_FALSE(Prefs::HasKey("Kept")) << "an order that comes after one was removed is a new one";
}

TEST_F(AccountSyncTest, ABanAndAForcedUpdateCannotBeClosed) {
  // Going back must leave the given control as the only one, so the player cannot reach the menu
  // behind it.
  const auto expect_barred_by = [&](const char* control) {
    game().Back();
    game().Wait(1);
    EXPECT_THAT(game().Controls(), testing::ElementsAre(control));
  };
  LogInAfter("data", {{"BanMessage", "Perm|cheating"}, {"Mute", "2001-01-01 00:00:00|long ago"}});
  EXPECT_TRUE(game().Shows("cheating"));
  EXPECT_FALSE(Core().hasForceMute());
  expect_barred_by("ban:quit");

  server_.Admin({"title", "set", "GoogleUpdate", "Force-9.9.9"});
  // This ban ended in the past and bars nobody, like the mute above, which leaves the forced
  // update alone in the way.
  LogInAfter("data", {{"BanMessage", "2001-01-01 00:00:00|served"}});
  expect_barred_by("outdated:quit");
}

}  // namespace account_sync_test
}  // namespace dicehaven
