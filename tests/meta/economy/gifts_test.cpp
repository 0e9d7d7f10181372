#include <chrono>
#include <thread>

#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "base/date_time.h"
#include "engine/prefs.h"
#include "meta/economy/gifts/gift_messages.h"
#include "meta/economy/unsent_changes.h"
#include "net/client/room_client.h"
#include "support/small_disk.h"

namespace dicehaven {
namespace gifts_test {

constexpr char kNotEnoughGifts[] = "You haven't purchased a gift yet, check the shop please.";

// The days of Plus held from now, rounded to the nearest; none without Plus.
int PlusDays() {
  if (!Core().hasPlusMembershipExpirationTime()) return 0;
  const int64_t seconds =
      Core().plusMembershipExpirationTime().ExpirationDate.ToUnixSeconds() - QnDateTime::Now().ToUnixSeconds();
  return static_cast<int>((seconds + 12 * 60 * 60) / (24 * 60 * 60));
}

class Gifts : public ServerTest {
 protected:
  static int Stock() { return Core().myCurrentGiftsStock().Number; }
  static int Given() { return Core().myNumberOfGiftsToOtherPlayers().Number; }
  static int Received() { return Core().myReceivedGifts().Number; }
  std::string Statistic(const std::string& name) { return server_.Admin({"stat", "get", OwnId(), name}); }

  void GiveStock(int gifts) {
    Core().CreateEntity().AddBuyingGiftSuccessful(gifts);
    game().Wait(1);
    game().Tap("giftBought:accept");
    game().Wait(1);
  }
  void ChooseFriend(const std::string& id) {
    CoreEntity& friend_ = Core().CreateEntity();
    friend_.AddOnlineFriend(id);
    friend_.isOnFriendChosenToSendGiftClicked(true);
    game().Wait(1);
  }
  static int ChatMessages(const std::string& word, const std::string& to) {
    int count = 0;
    for (CoreEntity& message : Core().GetGroup(CoreMatcher::ChatMessage)) {
      const auto& [text, type, friend_id, spot] = message.chatMessage();
      count += text == word && type == ChatMessageType::Sent && friend_id == to;
    }
    return count;
  }
  void Hear(const std::string& sender, std::string_view word) {
    EXPECT_TRUE(ReceiveGiftChatWord(sender, word));
    game().Wait(1);
  }
};

TEST_F(Gifts, StoredCountsBelowZeroOrMissingLoadAsNone) {
  EditStoredSettings([] {
    Prefs::SetInt(PrefsKeys::GetGiftsStockKey(), -2);
    Prefs::SetInt(PrefsKeys::GetGiftsGivenKey(), 3);
  });
  server_.Stop();
  LaunchToMenu().Wait(1);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(Given(), 3);
  EXPECT_EQ(Received(), 0);
}

// The backend's counts replace the device's, but not a change that it has not taken yet.
TEST_F(Gifts, ACountTheBackendHasNotTakenWinsTheNextReadAndGoesUpAgain) {
  LogIn();
  server_.Admin({"stat", "set", OwnId(), "GiftsStock", "3"});
  LogIn();
  ASSERT_EQ(Stock(), 3);

  server_.Stop();
  GiveStock(1);
  EXPECT_EQ(Stock(), 4);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetGiftsStockKey()), 4);
  const UnsentChange counts("Gifts");
  EXPECT_TRUE(counts.IsMarked());

  server_.Start();
  LogIn();
  EXPECT_EQ(Stock(), 4);
  ASSERT_TRUE(game().WaitUntil([&] { return !counts.IsMarked(); }, 5));
  EXPECT_EQ(Statistic("GiftsStock"), "4");
}

TEST_F(Gifts, AFriendIsAskedFirstAndGiftedOnlyOnAcceptance) {
  LogIn();
  ChooseFriend("friend-a");
  EXPECT_TRUE(game().Shows(kNotEnoughGifts));
  EXPECT_EQ(ChatMessages("GiftRequestSent", "friend-a"), 0);

  GiveStock(1);
  ChooseFriend("friend-a");
  EXPECT_EQ(ChatMessages("GiftRequestSent", "friend-a"), 1);
  EXPECT_TRUE(game().CanTap("giftOffered:accept"));
  // Only the friend asked may answer.
  Hear("friend-b", "GiftRequestAccepted");
  EXPECT_EQ(ChatMessages("SentActualGift", "friend-b"), 0);
  EXPECT_EQ(Stock(), 1);

  Hear("friend-a", "GiftRequestAccepted");
  EXPECT_EQ(ChatMessages("SentActualGift", "friend-a"), 1);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(Given(), 1);
  EXPECT_FALSE(Core().hasGiftRequestSent());
  EXPECT_TRUE(game().CanTap("giftAccepted:accept"));
  ASSERT_TRUE(game().WaitUntil([&] { return Statistic("GiftsGiven") == "1"; }, 3));
  EXPECT_EQ(Statistic("GiftsStock"), "0");
}

// The server answers a ping only once it has kept what came before it. A gift that a server killed may have taken down
// goes again over the next connection, and once the server has taken it, never again. The frame of the gift stores
// what it cost with the gift to send again, so that a game ended in the next frame has not given one for nothing.
TEST_F(Gifts, AGiftTheServerMayNotHaveTakenGoesAgainOverTheNextConnection) {
  LogIn();
  ASSERT_TRUE(game().WaitUntil(&DizozezaMirror::IsConnected, 5));
  GiveStock(1);
  ChooseFriend("friend-a");
  server_.Kill();
  EXPECT_TRUE(ReceiveGiftChatWord("friend-a", "GiftRequestAccepted"));
  game().Frame();
  EXPECT_EQ(Prefs::GetString("GiftsUntaken"), "friend-a");
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetGiftsStockKey()), 0);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetGiftsGivenKey()), 1);
  game().Wait(1);
  EXPECT_EQ(ChatMessages("SentActualGift", "friend-a"), 1);
  EXPECT_EQ(Stock(), 0);

  server_.Start();
  EXPECT_TRUE(game().WaitUntil([] { return ChatMessages("SentActualGift", "friend-a") == 2; }, 20));
  EXPECT_TRUE(game().WaitUntil([] { return !Prefs::HasKey("GiftsUntaken"); }, 10));
  game().Wait(5);
  EXPECT_EQ(ChatMessages("SentActualGift", "friend-a"), 2);
  EXPECT_EQ(Given(), 1);
}

// A gift that the server refused has come back, and does not go again. The frame of the refusal stores the refund with
// the end of the untaken gift, so that a game ended in the next frame has lost neither.
TEST_F(Gifts, ARefusedGiftComesBackAndDoesNotGoAgain) {
  LogIn();
  GiveStock(1);
  ChooseFriend("friend-a");
  server_.Kill();
  Hear("friend-a", "GiftRequestAccepted");
  ASSERT_EQ(Stock(), 0);
  ASSERT_EQ(Prefs::GetInt(PrefsKeys::GetGiftsStockKey()), 0);
  Core().CreateEntity().AddGiftRefused("friend-a");
  game().Frame();
  EXPECT_EQ(Stock(), 1);
  EXPECT_EQ(Given(), 0);
  EXPECT_FALSE(Prefs::HasKey("GiftsUntaken"));
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetGiftsStockKey()), 1);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetGiftsGivenKey()), 0);

  server_.Start();
  ASSERT_TRUE(game().WaitUntil(&DizozezaMirror::IsConnected, 20));
  game().Wait(5);
  EXPECT_EQ(ChatMessages("SentActualGift", "friend-a"), 1);
}

// A game may end at any moment. The receiver keeps its acceptance until the gift arrives, at the next start if need
// be, and the frame of the arrival keeps the count, the Plus days and the end of the acceptance.
TEST_F(Gifts, TheReceiverKeepsItsAcceptanceAndTheFrameOfTheArrivalKeepsTheGift) {
  LogIn();
  Hear("friend-b", "GiftRequestSent");
  game().Tap("giftRequest:accept");
  game().Wait(1);
  EXPECT_EQ(Prefs::GetString(PrefsKeys::GiftAcceptedFromKey()), "friend-b");
  LogIn();
  ASSERT_FALSE(Prefs::HasKey(PrefsKeys::GetPlusMemberShipExpirationDate()));
  EXPECT_TRUE(ReceiveGiftChatWord("friend-b", "SentActualGift"));
  game().Frame();
  EXPECT_EQ(Received(), 1);
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetGiftsReceivedKey()), 1);
  EXPECT_TRUE(Prefs::HasKey(PrefsKeys::GetPlusMemberShipExpirationDate()));
  EXPECT_FALSE(Prefs::HasKey(PrefsKeys::GiftAcceptedFromKey()));
}

// A giver has only so many gifts waiting for players who are away; the server refuses the next, and what it took
// comes back.
TEST_F(Gifts, AGiftThatTheServerCannotKeepComesBack) {
  // As many as the server keeps of one giver for players who are away.
  constexpr int kKeptOfOneGiver = 20;
  LogIn();
  ASSERT_TRUE(game().WaitUntil([] { return Core().isPhotonChatConnected(); }, 30));
  GiveStock(kKeptOfOneGiver + 1);
  for (int exchange = 0; exchange <= kKeptOfOneGiver; ++exchange) {
    const std::string away = "friend-away-" + std::to_string(exchange);
    ChooseFriend(away);
    Hear(away, "GiftRequestAccepted");
    // The server takes so many chat requests a second of its clock, which the game's outruns.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  ASSERT_TRUE(game().WaitUntil([] { return Given() == kKeptOfOneGiver; }, 10)) << Given() << " given";
  EXPECT_EQ(Stock(), 1);
  ASSERT_TRUE(game().WaitUntil([&] { return Statistic("GiftsStock") == "1"; }, 5));
  EXPECT_EQ(Statistic("GiftsGiven"), std::to_string(kKeptOfOneGiver));
}

// The server's disk is full: the gift is refused rather than answered as taken, and what it took comes back.
TEST_F(Gifts, AGiftThatTheServersDiskCannotTakeComesBack) {
  SmallDisk disk(2 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  server_.Stop();
  disk.HoldStore(server_.data_folder() + "/gifts.sqlite");
  server_.Start();
  disk.Fill();
  LogIn();
  ASSERT_TRUE(game().WaitUntil([] { return Core().isPhotonChatConnected(); }, 30));
  GiveStock(1);
  ChooseFriend("friend-away");
  Hear("friend-away", "GiftRequestAccepted");
  ASSERT_TRUE(game().WaitUntil([] { return Stock() == 1; }, 10)) << Stock() << " in stock";
  EXPECT_EQ(Given(), 0);
  EXPECT_FALSE(Prefs::HasKey("GiftsUntaken"));
  EXPECT_EQ(Prefs::GetInt(PrefsKeys::GetGiftsStockKey()), 1);
}

TEST_F(Gifts, ADeclineLeavesTheStock) {
  LogIn();
  GiveStock(1);
  ChooseFriend("friend-a");
  Hear("friend-a", "GiftRequestDeclined");
  EXPECT_TRUE(game().CanTap("giftDeclined:accept"));
  EXPECT_EQ(ChatMessages("SentActualGift", "friend-a"), 0);
  EXPECT_EQ(Stock(), 1);
  EXPECT_FALSE(Core().hasGiftRequestSent());
}

TEST_F(Gifts, OnlyTheAcceptedGiverGivesAndOnlyOnce) {
  LogIn();
  Hear("friend-a", "SentActualGift");
  EXPECT_EQ(Received(), 0);

  Hear("friend-a", "GiftRequestSent");
  ASSERT_TRUE(game().CanTap("giftRequest:accept"));
  game().Tap("giftRequest:accept");
  game().Wait(1);
  EXPECT_EQ(ChatMessages("GiftRequestAccepted", "friend-a"), 1);
  EXPECT_FALSE(game().CanTap("giftRequest:accept"));
  EXPECT_EQ(PlusDays(), 0);

  Hear("friend-b", "SentActualGift");
  EXPECT_EQ(Received(), 0);
  Hear("friend-a", "SentActualGift");
  Hear("friend-a", "SentActualGift");
  EXPECT_EQ(Received(), 1);
  EXPECT_EQ(PlusDays(), 7);
  EXPECT_TRUE(game().CanTap("giftArrived:accept"));
  ASSERT_TRUE(game().WaitUntil([&] { return Statistic("GiftsReceived") == "1"; }, 3));
}

TEST_F(Gifts, OpeningThePanelReadsTheCountsAgain) {
  LogIn();
  server_.Admin({"stat", "set", OwnId(), "GiftsReceived", "2"});
  game().Tap("gifts");
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isGiftsLoading(); }, 3));
  EXPECT_FALSE(Core().isGlobalLoading());
  EXPECT_EQ(Received(), 2);
  EXPECT_TRUE(game().Shows("2"));
}

// Against the computer there is nobody to give to.
TEST_F(Gifts, TheMatchOffersNoGiftAtATableAgainstTheComputer) {
  // Beside the middle at the start.
  constexpr char kComputerTable[] = "table:5";
  server_.Stop();
  LaunchToMenu().Wait(1);
  game().Tap(kComputerTable);
  game().Wait(0.6);
  game().Tap(kComputerTable);
  ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("match:stickers"); }, 10));
  EXPECT_FALSE(game().CanTap("match:gift"));
}

}  // namespace gifts_test
}  // namespace dicehaven
