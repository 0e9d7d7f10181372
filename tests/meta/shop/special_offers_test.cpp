#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "engine/prefs.h"
#include "meta/shop/special_offer_texts.h"

namespace dicehaven {
namespace special_offers_test {

// By the backend's clock, which the server starts where a test says.
constexpr char kFridayNight[] = "2027-03-05 23:30:00";
constexpr char kThursdayMorning[] = "2027-03-04 00:00:00";
constexpr char kSaturday[] = "2027-03-06 10:00:00";
constexpr char kTuesday[] = "2027-03-02 10:00:00";

std::optional<std::array<int, 3>> TimeLeftShown() {
  const CoreEntityRef offer = Core().specialOfferEntity();
  if (!offer || !offer->hasSpecialOfferRemainingTime()) return std::nullopt;
  const auto& left = offer->specialOfferRemainingTime();
  return std::array{left.Hours, left.Minutes, left.Seconds};
}

int SecondsShown() {
  const auto left = TimeLeftShown().value();
  return left[0] * 3600 + left[1] * 60 + left[2];
}

class SpecialOffersTest : public ServerTest {
 protected:
  SpecialOffersTest() : ServerTest({"--clock", kFridayNight}) {}

  // The server's clock starts again at `time`, and the game logs in anew so that its clock follows.
  void RestartServerAt(const char* time) {
    server_.Stop();
    server_.Start({"--clock", time});
  }

  // The recommendation and the offer after a start, once the backend has answered.
  std::pair<int, int> OfferAfterStart() {
    LogIn();
    game().Wait(1);
    return {Core().myRecommendedSpecialOffer().id, Core().hasSpecialOffer() ? Core().specialOffer().PackageId : 0};
  }

  void OpenTheOffer() {
    game().WaitFor("specialOffer", 5);
    game().Tap("specialOffer");
    game().WaitFor("offer:close", 5);
  }
};

TEST_F(SpecialOffersTest, TheOfferSuitsTheWinsAndWhatIsLeftOfPlus) {
  LogIn();
  const std::string player = OwnId();
  struct Case {
    int wins;
    int offer;
  };
  for (const Case& test : {Case{0, 504}, {11, 500}, {51, 501}, {201, 503}, {301, 504}}) {
    server_.Admin({"stat", "set", player, "Online_GameWon", std::to_string(test.wins)});
    EXPECT_EQ(OfferAfterStart(), std::pair(test.offer, test.offer)) << test.wins << " wins";
  }

  // Plus reaches the membership a moment after the user data that brings it.
  const auto plus_for = [&](int days) {
    server_.Admin({"data", "set", player, "PlusDate", QnDateTime::Now().AddDays(days).ToNewString()});
    LogIn();
    game().Wait(3);
    return std::pair(Core().myRecommendedSpecialOffer().id,
                     Core().hasSpecialOffer() ? Core().specialOffer().PackageId : 0);
  };
  EXPECT_EQ(plus_for(6), std::pair(502, 502));
  EXPECT_EQ(plus_for(30), std::pair(0, 502)) << "an offer made stays for the run";

  // A month of Plus held from the start: no offer at all.
  const std::string month = QnDateTime::Now().AddDays(30).ToNewString();
  server_.Admin({"data", "set", player, "PlusDate", month});
  Quit();
  EditStoredSettings([&] { Prefs::SetString(PrefsKeys::GetPlusMemberShipExpirationDate(), month); });
  EXPECT_EQ(OfferAfterStart(), std::pair(0, 0));
}

TEST_F(SpecialOffersTest, OnFridayNightTheButtonOpensACountdownThatStopsWithThePanel) {
  LogIn();
  ASSERT_FALSE(game().CanTap("offer:close")) << "the offer does not pop up by itself";
  OpenTheOffer();
  EXPECT_THAT(SecondsShown(), testing::AllOf(testing::Le(5399), testing::Ge(5399 - 30)));
  EXPECT_TRUE(game().Shows("Blossom Tea"));
  EXPECT_TRUE(game().Shows("The game sells nothing for money: this offer is not for sale."));
  const int opened = SecondsShown();
  game().Wait(3);
  EXPECT_EQ(SecondsShown(), opened - 3);

  game().Tap("offer:close");
  game().Wait(1);
  EXPECT_FALSE(Core().isOnSpecialOfferPanel());
  EXPECT_EQ(TimeLeftShown(), std::nullopt);
  EXPECT_TRUE(Core().hasSpecialOffer()) << "closing the panel keeps the offer";

  // Opened again, the time is the backend's once more.
  RestartServerAt(kThursdayMorning);
  OpenTheOffer();
  EXPECT_THAT(TimeLeftShown().value(), testing::ElementsAre(48, 59, testing::Ge(50)));
}

TEST_F(SpecialOffersTest, OnSaturdayTheButtonSaysTheTimeIsOverAndGoes) {
  LogIn();
  game().WaitFor("specialOffer", 5);
  RestartServerAt(kSaturday);
  game().Tap("specialOffer");
  game().Wait(0.5);
  // In its turn over the screen, after the celebration of the night's sign-in.
  EXPECT_TRUE(game().WaitUntil([&] { return game().Shows(special_offer_texts::kTimeOver.en); }, 6));
  EXPECT_FALSE(Core().hasSpecialOffer());
  EXPECT_FALSE(game().CanTap("specialOffer"));
  EXPECT_FALSE(game().CanTap("offer:close"));
}

TEST_F(SpecialOffersTest, TheCountdownEndsTheOfferAnHourPastFriday) {
  // A minute before midnight, so that a slow login still happens on Friday.
  RestartServerAt("2027-03-05 23:59:00");
  LogIn();
  OpenTheOffer();
  const int left = SecondsShown();
  EXPECT_LE(left, 3660);
  game().Wait(left + 1.5);
  EXPECT_TRUE(game().Shows(special_offer_texts::kTimeOver.en));
  EXPECT_FALSE(Core().hasSpecialOffer());
  EXPECT_FALSE(game().CanTap("specialOffer"));
}

TEST_F(SpecialOffersTest, NoOfferOnAWeekdayNorForTheOneAlreadyBought) {
  RestartServerAt(kTuesday);
  EXPECT_EQ(OfferAfterStart(), std::pair(504, 0));

  RestartServerAt(kFridayNight);
  for (const char* stored : {"504", "five hundred and four"}) {
    Quit();
    EditStoredSettings([&] { Prefs::SetString("AlreadyBoughtSpecialOffer", stored); });
    const bool bought = stored == std::string("504");
    EXPECT_EQ(OfferAfterStart(), std::pair(504, bought ? 0 : 504)) << stored;
  }
  // The last of the offers, had already, gives way to the one after it, which shows the first card.
  Quit();
  EditStoredSettings([] {
    Prefs::DeleteKey("AlreadyBoughtSpecialOffer");
    Prefs::SetInt("SpOffer", 504);
  });
  EXPECT_EQ(OfferAfterStart(), std::pair(504, 505));
  OpenTheOffer();
  EXPECT_TRUE(game().Shows("Sandalwood Evening"));
}

TEST_F(SpecialOffersTest, WithTheBackendGoneTheButtonSaysSoAndLeavesNoCover) {
  LogIn();
  game().WaitFor("specialOffer", 5);
  server_.Stop();
  game().Tap("specialOffer");
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 30));
  game().Wait(0.5);
  // In its turn over the screen, after the celebration of the night's sign-in.
  EXPECT_TRUE(game().WaitUntil([&] { return game().Shows(special_offer_texts::kDataLoadingFailed.en); }, 6));
  EXPECT_FALSE(game().CanTap("offer:close"));
  EXPECT_TRUE(Core().hasSpecialOffer());
}

}  // namespace special_offers_test
}  // namespace dicehaven
