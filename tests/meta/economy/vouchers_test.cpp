/*
 * Checks that the voucher record on the device and the one on the backend agree after spending,
 * gains, conversion to tickets and paid packs, also when a write fails or the game dies halfway. A
 * record is four counts joined by dashes, beginning with common, rare and epic. The game tests log
 * in first, put a starting record in place, act through the shop or a service, give the game time
 * to hear from the backend, and then compare both sides. A second login within a test stands for a
 * restart, which reads the stored settings and the backend's data again.
 */
#include "backend/server_test.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "kit/language/language_service.h"
#include "meta/collection/item_services.h"
#include "meta/economy/unsent_changes.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "meta/economy/vouchers/vouchers_texts.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {
namespace vouchers_test {

using testing::Optional;

TEST(VoucherCountsTest, ReadsFourCountsAndNothingLess) {
  EXPECT_THAT(VoucherCounts::Parse("3-0-12-1"), Optional(VoucherCounts{{3, 0, 12, 1}}));
  // A fifth count is ignored, while fewer than four make the whole record unreadable.
  EXPECT_THAT(VoucherCounts::Parse("3-0-12-1-9"), Optional(VoucherCounts{{3, 0, 12, 1}}));
  EXPECT_THAT(VoucherCounts::Parse("0-0-1000000-0"), Optional(VoucherCounts{{0, 0, 1'000'000, 0}}));
  // Besides a short record, a letter, an empty count and a count one above the limit of 1,000,000
  // each spoil the whole record; no partial result comes back.
  for (const char* bad : {"", "3-0-12", "3-x-12-1", "3--12-1", "0-0-1000001-0"})
    EXPECT_EQ(VoucherCounts::Parse(bad), std::nullopt) << bad;
  EXPECT_EQ(VoucherCounts({{3, 0, 12, 1}}).ToString(), "3-0-12-1");
  // The rates are 20, 30, 50 and 100 tickets, so this is 1*20 + 2*30 + 0*50 + 3*100 = 380.
  EXPECT_EQ(VoucherCounts({{1, 2, 0, 3}}).Tickets(), 380);
}

// Steps shared by the game tests. The two readers look at different places, the backend's stored
// data and the device's own entities, so a test that checks just one of them would miss a record
// that has drifted apart.
class VouchersTest : public ServerTest {
 protected:
  // A rare avatar of boxes: five pieces unlock it.
  static constexpr int kRareAvatar = 6;

  std::string BackendVouchers() { return server_.Admin({"data", "get", OwnId(), "Vouchers"}); }
  static std::string HeldRecord() { return HeldVouchers(Core()).ToString(); }
  static CoreEntity& Avatar(int id) { return *AvatarService::instance->Find(id)->LinkedEntity; }

  // The backend and the device agree on the record.
  void Hold(const std::string& record) {
    // Both sides are written because a spending goes by the backend's count and a login normally
    // takes the backend's record over the device's. The text must be a readable record, since the
    // parsed result is dereferenced unchecked.
    server_.Admin({"data", "set", OwnId(), "Vouchers", record});
    SetHeldVouchers(Core(), *VoucherCounts::Parse(record));
    game().Wait(0.2);
  }

  // Waits up to five seconds for the control to appear and then a second for the effects of the
  // tap. A test that must watch the frames right after a tap has to call the game's own Tap
  // instead.
  void Tap(std::string_view control) {
    game().WaitFor(control, 5);
    game().Tap(control);
    game().Wait(1);
  }

  // Starts from a screen where the shop's button can be tapped. The pieces are set before the shop
  // opens, so the pop-up comes up with that progress.
  void OpenVoucherPopUp(int avatar, int pieces) {
    Avatar(avatar).ReplaceCollectionItemProgress(pieces);
    Tap("shop");
    Tap("shop:avatars");
    Tap("avatar:" + std::to_string(avatar));
    Tap("unlock:vouchers");
  }
};

TEST_F(VouchersTest, PayingTheRestUnlocksTheItemAndAPressAfterSpendsNone) {
  LogIn();
  Hold("0-2-0-0");
  // Three of five pieces leave two to pay for, which takes both rare vouchers and brings the
  // record to 0-0-0-0.
  OpenVoucherPopUp(kRareAvatar, 3);
  EXPECT_TRUE(game().Shows("3/5"));
  Tap("voucher:rest");
  EXPECT_TRUE(Avatar(kRareAvatar).isUnlocked());
  EXPECT_TRUE(game().Shows("Unlocked!"));
  EXPECT_EQ(BackendVouchers(), "0-0-0-0");
  EXPECT_EQ(HeldRecord(), "0-0-0-0");

  // Vouchers enough for another round stay where they are.
  Hold("0-2-0-0");
  for (const char* button : {"voucher:rest", "voucher:one"}) {
    Tap(button);
    EXPECT_TRUE(game().Shows("Item Already Unlocked!")) << button;
  }
  EXPECT_EQ(BackendVouchers(), "0-2-0-0");
  EXPECT_EQ(HeldRecord(), "0-2-0-0");
}

// The device believes in two rare vouchers and the backend has one. The purchase takes 1 to 0
// there, and the device ends with that 0 instead of its own 2 - 1 = 1, so the second press is
// refused and the pieces stay at 3.
TEST_F(VouchersTest, OneVoucherBuysOnePieceAndTheRecordComesFromTheBackend) {
  LogIn();
  Hold("0-2-0-0");
  // The backend's count is the one that is spent.
  server_.Admin({"data", "set", OwnId(), "Vouchers", "0-1-0-0"});
  OpenVoucherPopUp(kRareAvatar, 2);
  Tap("voucher:one");
  EXPECT_EQ(Avatar(kRareAvatar).collectionItemProgress().amount, 3);
  EXPECT_EQ(BackendVouchers(), "0-0-0-0");
  EXPECT_EQ(HeldRecord(), "0-0-0-0");
  Tap("voucher:one");
  EXPECT_TRUE(game().Shows("Not enough Vouchers!"));
  EXPECT_EQ(Avatar(kRareAvatar).collectionItemProgress().amount, 3);
}

TEST_F(VouchersTest, SpendingsOfVouchersGoOneAtATime) {
  LogIn();
  Hold("3-1-4-2");
  int grants = 0;
  const auto grant = [&grants] { ++grants; };
  // Four epic vouchers would pay for both calls. One grant and a rest of 4 - 2 = 2 therefore show
  // that the second call was dropped because the first was still under way, not for want of
  // vouchers.
  MarketsService::instance->PurchaseItemFromPlayfabWithVoucher(grant, 2, ProductQuality::Epic);
  MarketsService::instance->PurchaseItemFromPlayfabWithVoucher(grant, 2, ProductQuality::Epic);
  game().Wait(1);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(BackendVouchers(), "3-1-2-2");
  EXPECT_EQ(HeldRecord(), "3-1-2-2");

  // Five are asked for and two are left: the callback must not run, and the loading state must
  // end, or the game would stay blocked after a refusal.
  MarketsService::instance->PurchaseItemFromPlayfabWithVoucher(grant, 5, ProductQuality::Epic);
  game().Wait(1);
  EXPECT_EQ(grants, 1);
  EXPECT_TRUE(game().Shows("Not enough Vouchers!"));
  EXPECT_FALSE(Core().isGlobalLoading());
}

TEST_F(VouchersTest, TheLastPieceUnlocksTheItemOutrightAndClosesTheWindows) {
  LogIn();
  Hold("0-3-0-0");
  // With four of five pieces the rest is a single one, so one voucher goes, 3 to 2. Here the
  // pop-up closes by itself, whereas after a payment for two pieces its buttons can still be
  // tapped.
  OpenVoucherPopUp(kRareAvatar, 4);
  Tap("voucher:rest");
  EXPECT_TRUE(Avatar(kRareAvatar).isUnlocked());
  EXPECT_FALSE(Core().hasItemCandidatedToUseVoucher());
  EXPECT_FALSE(game().CanTap("voucher:rest"));
  EXPECT_FALSE(game().CanTap("unlock:ok"));
  EXPECT_EQ(BackendVouchers(), "0-2-0-0");
  EXPECT_EQ(HeldRecord(), "0-2-0-0");
}

// Its own button spends one voucher on the whole item, however few of its pieces are held.
TEST_F(VouchersTest, OneVoucherUnlocksAnItemOutrightFromItsOwnButton) {
  LogIn();
  Hold("0-2-0-0");
  // With no pieces held, paying the rest would take five vouchers and only two are there. The
  // outright unlock still succeeds and takes one, 2 to 1.
  OpenVoucherPopUp(kRareAvatar, 0);
  Tap("voucher:unlock");
  EXPECT_TRUE(Avatar(kRareAvatar).isUnlocked());
  EXPECT_FALSE(Core().hasItemCandidatedToUseVoucher());
  EXPECT_FALSE(game().CanTap("unlock:ok"));
  EXPECT_EQ(BackendVouchers(), "0-1-0-0");
  EXPECT_EQ(HeldRecord(), "0-1-0-0");
}

TEST_F(VouchersTest, AGainReachesTheBackendAndOutlivesARestart) {
  LogIn();
  // Two gains of different rarities made in the same frame must both end up in the one record,
  // neither overwriting the other.
  Core().CreateEntity().AddIncreaseVoucherAmount(3, RewardRarity::Epic);
  Core().CreateEntity().AddIncreaseVoucherAmount(1, RewardRarity::Common);
  game().Wait(1);
  EXPECT_EQ(HeldRecord(), "1-0-3-0");
  EXPECT_EQ(BackendVouchers(), "1-0-3-0");
  EXPECT_FALSE(UnsentChange("Vouchers").IsMarked());
  LogIn();
  EXPECT_EQ(HeldRecord(), "1-0-3-0");
}

// A game killed after that frame sends at its next start what it stored.
TEST_F(VouchersTest, AGainIsStoredInTheFrameThatMarksItUnsent) {
  LogIn();
  const UnsentChange unsent("Vouchers");
  Core().CreateEntity().AddIncreaseVoucherAmount(2, RewardRarity::Common);
  // The wait ends in the first frame that shows the mark, so the next line reads the settings as
  // they are in that frame. A fixed wait would also pass if the record were stored some frames
  // later.
  ASSERT_TRUE(game().WaitUntil([&] { return unsent.IsMarked(); }, 1));
  EXPECT_EQ(Prefs::GetString("Vouchers"), "2-0-0-0");
}

TEST_F(VouchersTest, AnUnconfirmedChangeWinsTheReadAndGoesAgain) {
  LogIn();
  // The backend goes away before the gains, so their write cannot be confirmed and the mark stays.
  // At the next login the mark makes the device's 2-1-0-0 win over the backend's older record, and
  // it is cleared once the repeated write has arrived.
  server_.Stop();
  Core().CreateEntity().AddIncreaseVoucherAmount(2, RewardRarity::Common);
  Core().CreateEntity().AddIncreaseVoucherAmount(1, RewardRarity::Rare);
  game().Wait(3);
  EXPECT_TRUE(UnsentChange("Vouchers").IsMarked());
  server_.Start();
  LogIn();
  EXPECT_EQ(HeldRecord(), "2-1-0-0");
  ASSERT_TRUE(game().WaitUntil([] { return !UnsentChange("Vouchers").IsMarked(); }, 5));
  EXPECT_EQ(BackendVouchers(), "2-1-0-0");
}

TEST_F(VouchersTest, TheBackendsRecordWinsAtALoginUnlessItIsMalformed) {
  LogIn();
  // No change is marked unsent here, so the login takes the backend's record and stores it on the
  // device too.
  server_.Admin({"data", "set", OwnId(), "Vouchers", "5-1-0-2"});
  LogIn();
  EXPECT_EQ(HeldRecord(), "5-1-0-2");
  EXPECT_EQ(Prefs::GetString("Vouchers"), "5-1-0-2");

  // This text does not parse, so the login keeps the last good record instead of emptying it.
  server_.Admin({"data", "set", OwnId(), "Vouchers", "4-x"});
  LogIn();
  EXPECT_EQ(HeldRecord(), "5-1-0-2");
}

TEST_F(VouchersTest, ConversionPaysOnceAcrossARestart) {
  LogIn();
  Hold("1-2-0-3");
  // The payout is checked as a difference, so the test does not depend on how many tickets a new
  // player starts with.
  const int tickets = Core().ticket().Value;
  server_.Admin({"title", "set", "ConvertVouchersToTickets", "1"});
  LogIn();
  game().WaitFor("convert:confirm", 5);
  // One figure for each count, 1*20, 2*30, 0 and 3*100, and then their sum.
  for (const char* figure : {"20", "60", "0", "300", "380"}) EXPECT_TRUE(game().Shows(figure)) << figure;
  Tap("convert:confirm");
  EXPECT_EQ(Core().ticket().Value, tickets + 380);
  EXPECT_EQ(HeldRecord(), "0-0-0-0");
  EXPECT_EQ(BackendVouchers(), "0-0-0-0");
  EXPECT_TRUE(game().CanTap("converted:accept"));

  // The title data still asks for the conversion, but the record is now empty, so no offer appears
  // and nothing is paid a second time.
  LogIn();
  game().Wait(2);
  EXPECT_FALSE(game().CanTap("convert:confirm"));
  EXPECT_EQ(Core().ticket().Value, tickets + 380);
  EXPECT_EQ(HeldRecord(), "0-0-0-0");
}

TEST_F(VouchersTest, AFailedConversionPaysNothing) {
  LogIn();
  Hold("1-0-0-0");
  // Raises the offer directly, without title data. The flag must still be set after the failure,
  // so that the offer is not lost along with the attempt.
  Core().isConvertVouchersToTicket(true);
  game().WaitFor("convert:confirm", 5);
  const int tickets = Core().ticket().Value;
  server_.Stop();
  Tap("convert:confirm");
  game().Wait(3);
  EXPECT_EQ(Core().ticket().Value, tickets);
  EXPECT_EQ(HeldRecord(), "1-0-0-0");
  EXPECT_TRUE(Core().isConvertVouchersToTicket());
  EXPECT_FALSE(Core().isGlobalLoading());
}

// Each line of the offer reads the language's way, its tickets at the end: on the left in Persian, clear of the
// voucher that begins it on the right.
TEST_F(VouchersTest, TheOffersTicketsStandAtTheEndOfTheirLines) {
  LogIn();
  // The total is 3*20 + 2*30 + 1*50 + 1*100 = 270, a figure that none of the single lines shows,
  // so the text found on the screen is the total's.
  Hold("3-2-1-1");
  Core().isConvertVouchersToTicket(true);
  game().WaitFor("convert:confirm", 5);
  const std::pair<GameLanguage, const char*> totals[] = {{GameLanguage::English, "270"}, {GameLanguage::Farsi, "۲۷۰"}};
  for (const auto& [language, total] : totals) {
    LanguageService::Pick(language);
    game().Wait(0.5);
    const auto where = Probe::LocateText(total);
    ASSERT_TRUE(where) << NameOf(language);
    EXPECT_EQ(where->x > 1280, !IsRightToLeft(language)) << NameOf(language);
  }
}

TEST_F(VouchersTest, OwedVouchersAreAddedToTheBackendsAtTheNextLogin) {
  LogIn();
  server_.Admin({"data", "set", OwnId(), "Vouchers", "1-0-0-0"});
  // Two common vouchers and one of the last rarity are owed. Added to the backend's 1-0-0-0 they
  // give 3-0-0-1, and their keys go so that they are not added again. The unknown product stays
  // stored and its number is shown to the player.
  EditStoredSettings([] {
    Prefs::SetInt("VoucherFailToAdd_C", 2);
    Prefs::SetInt("VoucherFailToAdd_L", 1);
    // A voucher product that the title data does not know.
    Prefs::SetInt("PurchaseNotConsumed", 977);
  });
  LogIn();
  game().Wait(4);
  EXPECT_EQ(BackendVouchers(), "3-0-0-1");
  EXPECT_EQ(HeldRecord(), "3-0-0-1");
  EXPECT_FALSE(Prefs::HasKey("VoucherFailToAdd_C"));
  EXPECT_FALSE(Prefs::HasKey("VoucherFailToAdd_L"));
  EXPECT_TRUE(game().Shows(vouchers_texts::kUnknownPurchase.en + "977"));
  EXPECT_EQ(Prefs::GetInt("PurchaseNotConsumed"), 977);
  EXPECT_FALSE(Core().isGlobalLoading());
}

TEST_F(VouchersTest, AVoucherProductPaidForIsGrantedAtTheNextLogin) {
  LogIn();
  Hold("1-0-0-0");
  // Product 301 carries ten common vouchers in its third field, so the record goes from 1 to 11.
  server_.Admin({"title", "set", "VouchersShopProducts", "300,40,5,0,0,True-301,70,10,0,0,True"});
  EditStoredSettings([] { Prefs::SetInt("PurchaseNotConsumed", 301); });
  LogIn();
  game().Wait(4);
  EXPECT_EQ(HeldRecord(), "11-0-0-0");
  EXPECT_EQ(BackendVouchers(), "11-0-0-0");
  EXPECT_FALSE(Prefs::HasKey("PurchaseNotConsumed"));
  EXPECT_TRUE(game().Shows("Your failed purchase was consumed successfully!"));
}

// The game was killed after the backend had taken a pack's vouchers, before their answer came.
TEST_F(VouchersTest, AnOwedPackThatTheBackendHoldsAlreadyIsNotPaidAgain) {
  LogIn();
  server_.Admin({"title", "set", "VouchersShopProducts", "300,40,5,0,0,True-301,70,10,0,0,True"});
  // The grant's own mark on the backend, and another grant's.
  for (const auto& [backend_mark, after] : {std::pair("7-8", "11-0-0-0"), std::pair("5-6", "21-0-0-0")}) {
    // The device is put back to one voucher in each round, and then the backend alone is moved to
    // 11. With the mark 7-8 the stored grant is recognised and the record stays at 11; with 5-6
    // the eleven came from elsewhere, so the ten are still owed and make 21.
    Hold("1-0-0-0");
    server_.Admin({"data", "set", OwnId(), "Vouchers", "11-0-0-0"});
    server_.Admin({"data", "set", OwnId(), "VoucherPackGrant", backend_mark});
    EditStoredSettings([] {
      Prefs::SetInt("PurchaseNotConsumed", 301);
      Prefs::SetString("PurchaseNotConsumedGrant", "7-8");
    });
    LogIn();
    game().Wait(4);
    EXPECT_EQ(HeldRecord(), after) << backend_mark;
    EXPECT_EQ(BackendVouchers(), after) << backend_mark;
    EXPECT_FALSE(Prefs::HasKey("PurchaseNotConsumed")) << backend_mark;
    EXPECT_FALSE(Prefs::HasKey("PurchaseNotConsumedGrant")) << backend_mark;
  }
}

// A game killed before the answer to a pack's tickets came finds at its next start whether the backend took them.
TEST_F(VouchersTest, APackIsOwedOnlyOnceTheBackendHasTakenItsTickets) {
  LogIn();
  server_.Admin({"title", "set", "VouchersShopProducts", "300,20,1,0,0,True"});
  Hold("0-0-0-0");
  server_.Admin({"stat", "set", OwnId(), "Ticket", "100"});
  LogIn();
  Tap("shop");
  Tap("shop:currencies");
  // Taps without the fixture's one-second wait, in which the payment would be over before the loop
  // could see it.
  game().Tap("product:300");
  const auto statistic = [&](const char* name) { return server_.Admin({"stat", "get", OwnId(), name}); };
  // The payment's number is stored before the tickets' write goes, which carries it.
  int payment = 0;
  // The number is read before each frame and the backend's tickets after it. When the tickets have
  // changed, the number kept is one that was stored before that last frame, which proves the
  // order.
  for (int frame = 0; frame < 60 && statistic("Ticket") == "100"; ++frame) {
    payment = Prefs::GetInt("PurchaseNotConsumedPayment");
    game().Frame();
  }
  ASSERT_NE(payment, 0);
  EXPECT_EQ(statistic("VoucherPackPayment"), std::to_string(payment));
  game().Wait(2);
  EXPECT_EQ(HeldRecord(), "1-0-0-0");
  EXPECT_FALSE(Prefs::HasKey("PurchaseNotConsumedPayment"));

  // As the game leaves it when it is killed before that answer: the backend took the tickets, which the device still
  // holds, or it never had the write, and the device holds what it holds.
  for (const auto& [stored_payment, tickets, after] :
       {std::tuple(payment, 100, "2-0-0-0"), std::tuple(payment + 1, 80, "2-0-0-0")}) {
    // In the first round the number equals the backend's, so the 20 tickets were taken: the
    // voucher is granted, 1 to 2, and the device's 100 tickets become 80. In the second the number
    // is one the backend never saw, so nothing is granted or charged and the record stays at 2.
    EditStoredSettings([stored_payment, tickets] {
      Prefs::SetInt("PurchaseNotConsumed", 300);
      Prefs::SetString("PurchaseNotConsumedGrant", std::to_string(stored_payment));
      Prefs::SetInt("PurchaseNotConsumedPayment", stored_payment);
      Prefs::SetInt("Ticket", tickets);
    });
    LogIn();
    game().Wait(4);
    EXPECT_EQ(HeldRecord(), after) << stored_payment;
    EXPECT_EQ(BackendVouchers(), after) << stored_payment;
    for (const char* key : {"PurchaseNotConsumed", "PurchaseNotConsumedGrant", "PurchaseNotConsumedPayment"}) {
      EXPECT_FALSE(Prefs::HasKey(key)) << key;
    }
    EXPECT_EQ(statistic("Ticket"), "80") << stored_payment;
    EXPECT_EQ(Core().ticket().Value, 80) << stored_payment;
  }
}

}  // namespace vouchers_test
}  // namespace dicehaven
