/*
 * Tests how purchases are written as text, read back, merged from two copies and kept over a
 * restart. The plain tests call PurchaseHistoryText and MergePurchaseHistory directly. The server
 * tests put one copy in the backend and another in Prefs, log in, and compare what Core holds with
 * what is stored. The expected lists fix the order of the records as well as their content.
 */
#include "meta/shop/purchase_history.h"
#include "backend/server_test.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace purchase_history_test {

using testing::ElementsAre;
using testing::IsEmpty;

// A and B are seven seconds apart with different ids, while A and D share the id 8, so the tests
// can tell a comparison of whole records from one by product or by day.
const PurchaseHistoryDataPair kA{8, "2026-03-05 10:00:00"};
const PurchaseHistoryDataPair kB{301, "2026-03-05 10:00:07"};
const PurchaseHistoryDataPair kC{701, "2026-03-06 21:15:00"};
// The same product as A, bought again later.
const PurchaseHistoryDataPair kD{8, "2026-04-05 09:30:00"};

std::string TextOf(const PurchaseRecords& records) { return PurchaseHistoryText::Write(records); }

TEST(PurchaseHistoryText, ReadsAndWritesTheRecordsInOrder) {
  EXPECT_EQ(TextOf({kA, kB}), "8_2026-03-05 10:00:00|301_2026-03-05 10:00:07");
  EXPECT_EQ(TextOf({kA}), "8_2026-03-05 10:00:00") << "one record has no '|'";
  EXPECT_EQ(TextOf({}), "");
  EXPECT_THAT(PurchaseHistoryText::Parse(TextOf({kA, kB, kD})), ElementsAre(kA, kB, kD));
  EXPECT_THAT(PurchaseHistoryText::Parse("8_2026-03-05 10:00:00_later"), ElementsAre(kA)) << "the date ends at '_'";
}

TEST(PurchaseHistoryText, SkipsARecordWithoutAnIdAndKeepsTheOthers) {
  // The bad record stands between two good ones, so a parser that gave up at the first failure
  // would lose kA. The cases are no '_' at all, a word, nothing before the '_', and a fraction.
  for (const char* bad : {"8", "eight_2026-03-05 10:00:00", "_2026-03-05 10:00:00", "8.5_2026-03-05 10:00:00"}) {
    const std::string text = std::string("301_2026-03-05 10:00:07|") + bad + "|8_2026-03-05 10:00:00";
    EXPECT_THAT(PurchaseHistoryText::Parse(text), ElementsAre(kB, kA)) << bad;
  }
  EXPECT_THAT(PurchaseHistoryText::Parse(""), IsEmpty());
  // The word Null holds no '_' and so gives no record, just as the empty text does.
  EXPECT_THAT(PurchaseHistoryText::Parse("Null"), IsEmpty());
}

TEST(PurchaseHistoryMerge, KeepsOursFirstAndAddsOnlyWhatWeLack) {
  EXPECT_THAT(MergePurchaseHistory({kA, kB}, {kA, kB, kC}), ElementsAre(kA, kB, kC));
  EXPECT_THAT(MergePurchaseHistory({kA, kB}, {kB, kD}), ElementsAre(kA, kB, kD)) << "A and D are one product";
  // A is the oldest of the three and still goes to the end, since the merge appends what is new
  // and does not sort by date.
  EXPECT_THAT(MergePurchaseHistory({kB, kD}, {kA, kB, kD}), ElementsAre(kB, kD, kA));
  EXPECT_THAT(MergePurchaseHistory({}, {kC, kA}), ElementsAre(kC, kA));
  EXPECT_THAT(MergePurchaseHistory({kA, kA}, {kA}), ElementsAre(kA, kA)) << "two purchases in one second stay two";
}

class PurchaseHistoryTest : public ServerTest {
 protected:
  // The backend's copy, and the device's, as a second start finds them.
  void RestartWith(const std::string& backend, const std::string& device) {
    // The order matters: the game quits before the device's settings are edited, so that it cannot
    // write its own copy over them, and the login then brings both copies together. The caller
    // must have logged in before, as OwnId names the player.
    server_.Admin({"data", "set", OwnId(), PurchaseHistoryText::kKey, backend});
    Quit();
    EditStoredSettings([&] { Prefs::SetString(PurchaseHistoryText::kKey, device); });
    LogIn();
  }
  static std::string Stored() { return Prefs::GetString(PurchaseHistoryText::kKey); }
  static PurchaseRecords Held() { return Core().purchaseHistory().Data; }
};

TEST_F(PurchaseHistoryTest, EachDeviceKeepsItsOwnRecordsFirstAndTakesTheBackendsOthers) {
  LogIn();
  RestartWith(TextOf({kB, kD}), TextOf({kA, kB}));
  EXPECT_THAT(Held(), ElementsAre(kA, kB, kD));
  EXPECT_EQ(Stored(), TextOf({kA, kB, kD}));

  // The other device, which bought B and D, hears of A.
  RestartWith(TextOf({kA, kB, kD}), TextOf({kB, kD}));
  EXPECT_THAT(Held(), ElementsAre(kB, kD, kA));
  EXPECT_EQ(Stored(), TextOf({kB, kD, kA}));
}

TEST_F(PurchaseHistoryTest, AFreshPlayerStoresNothingAndUnreadableRecordsAreSkipped) {
  LogIn();
  // An empty history leaves no key behind, not even one with an empty text.
  EXPECT_FALSE(Prefs::HasKey(PurchaseHistoryText::kKey));

  server_.Admin({"data", "set", OwnId(), PurchaseHistoryText::kKey, "12|x_2026-03-05 10:00:00|8_2026-03-05 10:00:00"});
  LogIn();
  EXPECT_THAT(Held(), ElementsAre(kA));
  // The stored text is written from the records that could be read, so the two bad ones are gone
  // from it too.
  EXPECT_EQ(Stored(), TextOf({kA}));
}

TEST_F(PurchaseHistoryTest, PurchasesOfOneFrameAreAllAddedInOrderAndKeptAcrossARestart) {
  LogIn();
  // Both requests wait for the same frame, so handling a single request per frame would fail here.
  // The count of 0 below shows that they are used up; a request left over could be added again in
  // the next frame.
  Core().CreateEntity().AddAppendPurchaseHistory(kA.ShopItemId, kA.PurchaseDate);
  Core().CreateEntity().AddAppendPurchaseHistory(kB.ShopItemId, kB.PurchaseDate);
  game().Frame();
  EXPECT_THAT(Held(), ElementsAre(kA, kB));
  EXPECT_EQ(Core().GetGroup(CoreMatcher::AppendPurchaseHistory).Count(), 0u);

  Core().CreateEntity().AddAppendPurchaseHistory(kA.ShopItemId, kA.PurchaseDate);
  game().Frame();
  EXPECT_THAT(Held(), ElementsAre(kA, kB, kA)) << "an append looks for no duplicate";

  LogIn();
  EXPECT_THAT(Held(), ElementsAre(kA, kB, kA));
}

}  // namespace purchase_history_test
}  // namespace dicehaven
