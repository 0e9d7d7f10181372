#include "meta/economy/videos/video_offering.h"

#include <algorithm>

#include "backend/server_test.h"
#include "base/date_time.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "kit/language/language_service.h"
#include "match/flow/table_list.h"

namespace dicehaven {
namespace video_offering_test {

constexpr char kFirstTimeKey[] = "PassedFirtTimeShowingVidOffering";

TEST(VideoOfferRules, TheTicketsOfferedFollowTheTicketsHeld) {
  const std::vector<std::pair<int, std::optional<int>>> cases = {{-3, 1},
                                                                 {0, 1},
                                                                 {1, 2},
                                                                 {4, 2},
                                                                 {5, 3},
                                                                 {29, 3},
                                                                 {30, 4},
                                                                 {49, 4},
                                                                 {50, 5},
                                                                 {99, 5},
                                                                 {100, 7},
                                                                 {499, 7},
                                                                 {500, std::nullopt}};
  for (const auto& [held, offered] : cases) EXPECT_EQ(TicketsOffered(held), offered) << held << " held";
}

TEST(VideoOfferRules, TheDaysRecordIsTwoNumbers) {
  const auto record = VideoOfferDays::Parse("40-3");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->day, 40);
  EXPECT_EQ(record->days, 3);
  EXPECT_EQ(record->ToText(), "40-3");
  for (const char* text : {"", "40", "40-", "x-3", "40-3-1"}) EXPECT_FALSE(VideoOfferDays::Parse(text)) << text;
}

// A count of days at the end of an int, which a damaged record may hold, stays there on the next day.
TEST(VideoOfferRules, TheFirstOfferOfADayCountsItAndFromTheFourthDayTheOthersGo) {
  struct Case {
    std::optional<VideoOfferDays> record;
    int today;
    std::optional<std::string> stored;
    bool withdrawn;
  };
  const Case cases[] = {
      {{}, 40, "40-1", false},
      {VideoOfferDays{39, 3}, 40, "40-4", false},
      {VideoOfferDays{40, 3}, 40, {}, false},
      {VideoOfferDays{40, 4}, 40, {}, true},
      {VideoOfferDays{365, 9}, 1, "1-10", false},
      {VideoOfferDays{40, 2147483647}, 41, "41-2147483647", false},
      {VideoOfferDays{41, 2147483647}, 41, {}, true},
  };
  for (const auto& [record, today, stored, withdrawn] : cases) {
    const VideoOfferDecision decision = DecideVideoOffer(record, today);
    const std::string what = (record ? record->ToText() : "none") + " on " + std::to_string(today);
    EXPECT_EQ(decision.store ? std::optional(decision.store->ToText()) : std::nullopt, stored) << what;
    EXPECT_EQ(decision.withdrawn, withdrawn) << what;
  }
}

// The game against the local server, whose ad networks serve the house clips.
class VideoOfferTest : public ServerTest {
 protected:
  VideoOfferTest() : ServerTest(ClockOnTheDevicesDay()) {
    options.settings.ads.server = Settings::Defaults().ads.server;
  }

  void Store(std::initializer_list<std::pair<const char*, std::string>> settings) {
    EditStoredSettings([&] {
      for (const auto& [key, text] : settings) Prefs::SetString(key, text);
    });
  }
  // At the menu, with the clip that the first offer waits for.
  void LogInWithAClipReady() {
    LogIn();
    ASSERT_TRUE(game().WaitUntil([] { return Core().isVideoAdReadyToShow(); }, 20));
    game().Wait(0.5);
    RestTheLobbyOnTheTeaHouse();
  }
  // In a season the lobby rests on the festival's table, away from those without a fee.
  void RestTheLobbyOnTheTeaHouse() {
    if (game().CanTap("table:4") || game().CanTap("table:5")) return;
    BoardDataConfigService& lobby = *BoardDataConfigService::instance;
    lobby.BringToCentre(*lobby.Find(1));
    game().Wait(1);
  }
  // Leaves the menu for a match against the computer, at the table without a fee, and comes back. The ad server
  // fills the interstitials too, which come between.
  void VisitTheMenuAgain() {
    // Back from a match, the list rests on the next table.
    RestTheLobbyOnTheTeaHouse();
    const std::string table = game().CanTap("table:4") ? "table:4" : "table:5";
    for (int tap = 0; tap < 2; ++tap) {
      game().Tap(table);
      game().Wait(1);
    }
    CloseTheInterstitial("match:exit");
    game().Tap("match:exit");
    game().Wait(0.5);
    game().Tap("exit:accept");
    CloseTheInterstitial("score:menu");
    game().Tap("score:menu");
    CloseTheInterstitial("tables");
    ASSERT_TRUE(Core().isOnMainMenu());
    game().Wait(1);
  }
  void CloseTheInterstitial(std::string_view then) {
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap(then) || game().CanTap("ad:close"); }, 8));
    if (game().CanTap("ad:close")) game().Tap("ad:close");
    game().WaitFor(then, 3);
  }
  static bool Offers(VideoOfferingType type) {
    return Core().hasCurrentVideoOffering() && Core().currentVideoOffering().Type == type;
  }
  static std::string Today(int days) { return fmt::format("{}-{}", QnDateTime::Now().DayOfYear(), days); }
  // The card in sight stands on the right half of the screen, or the left, and its count stands past its ring the way
  // the language reads: right of the card's middle in English, left of it in Persian.
  static void ExpectTheCardsSides(const char* language, bool on_the_right) {
    const auto card = Probe::Bounds("videoOffer");
    ASSERT_TRUE(card) << language;
    const float middle = card->top_left.x + card->size.x / 2;
    EXPECT_EQ(middle > kCanvasSize.x / 2, on_the_right) << language << ", the card's middle at " << middle;
    std::optional<float> count;
    for (const std::string& text : Probe::Texts()) {
      if (text.find('x') == text.npos) continue;
      for (const Probe::Box& box : Probe::TextBounds(text)) {
        if (box.Overlaps(*card)) count = box.top_left.x + box.size.x / 2;
      }
    }
    ASSERT_TRUE(count) << language << ": no count on the card";
    EXPECT_EQ(*count < middle, language == std::string_view("Farsi")) << language << ", the count at " << *count;
  }
};

TEST_F(VideoOfferTest, NoneAtTheFirstVisitThenOneAVisitThatPaysWhatItOfferedAtTheTap) {
  LogInWithAClipReady();
  EXPECT_FALSE(game().CanTap("videoOffer"));
  EXPECT_TRUE(Prefs::HasKey(kFirstTimeKey));
  Core().ReplaceTicket(4);

  for (int visit = 0; visit < 12 && !Offers(VideoOfferingType::Ticket); ++visit) VisitTheMenuAgain();
  ASSERT_TRUE(Offers(VideoOfferingType::Ticket));
  EXPECT_TRUE(game().Shows("2x"));
  // In Persian the count takes Persian's digits, as every figure of the menu beside it does.
  LanguageService::Pick(GameLanguage::Farsi);
  game().Wait(0.1);
  EXPECT_TRUE(std::ranges::any_of(game().Texts(), [](const std::string& text) {
    return text.find("۲") != text.npos && text.find('x') != text.npos && text.find('2') == text.npos;
  })) << testing::PrintToString(game().Texts());
  LanguageService::Pick(GameLanguage::English);
  // Staying brings no second offer.
  game().Wait(16);
  EXPECT_FALSE(game().CanTap("videoOffer"));
  EXPECT_FALSE(Core().hasCurrentVideoOffering());

  for (int visit = 0; visit < 12 && !Offers(VideoOfferingType::Ticket); ++visit) VisitTheMenuAgain();
  ASSERT_TRUE(Offers(VideoOfferingType::Ticket));
  game().Tap("videoOffer");
  game().Tap("videoOffer");
  game().WaitFor("ad:close", 10);
  // The clip outlasts the offer, which has gone by the time it pays.
  game().Wait(16);
  EXPECT_FALSE(Core().hasCurrentVideoOffering());
  EXPECT_EQ(Core().ticket().Value, 4 + 2);
  // Paid beneath the ad, the prize shows itself once the ad has gone.
  EXPECT_FALSE(game().Shows("Yours now!"));
  game().Tap("ad:close");
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows("Yours now!"));
  EXPECT_TRUE(game().Shows("2 Tickets"));
}

TEST_F(VideoOfferTest, ShopPurchasersAndLaterOffersOfADayFromTheFourthDayOnAreWithdrawn) {
  const std::string yesterday =
      fmt::format("{}-3", QnDateTime::Now().DayOfYear() == 1 ? 2 : QnDateTime::Now().DayOfYear() - 1);
  struct Case {
    int purchases;
    std::string record;
    bool offered;
    std::string record_after;
  };
  for (const Case& test : std::vector<Case>{{0, Today(3), true, Today(3)},
                                            {0, Today(4), false, Today(4)},
                                            {0, yesterday, true, Today(4)},
                                            {0, "x", true, Today(1)},
                                            {250000, Today(1), false, Today(1)}}) {
    SCOPED_TRACE(std::to_string(test.purchases) + " bought, " + test.record);
    Store({{kFirstTimeKey, ""}, {"VidOffer", test.record}});
    EditStoredSettings([&] { Prefs::SetInt("TotalPurchases", test.purchases); });
    LogInWithAClipReady();
    EXPECT_EQ(game().CanTap("videoOffer"), test.offered);
    EXPECT_EQ(Prefs::GetString("VidOffer"), test.record_after);
  }
}

// On the menu the offer stands at the side where a line begins, over the daily reward, and clear of every table's
// Play, also of a card that peeks in at the lobby's edge (in Persian the lobby runs from the right, and its next tables
// but one peek in at the left), and of the daily reward and the dock below them.
TEST_F(VideoOfferTest, TheMenusOfferStandsWhereALineBeginsAndCoversNoTablesPlay) {
  for (const char* language : {"English", "Farsi"}) {
    Store({{kFirstTimeKey, ""}, {"Lang", language}});
    LogInWithAClipReady();
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("videoOffer"); }, 5)) << language;
    game().Wait(1);
    ExpectTheCardsSides(language, language == std::string_view("Farsi"));
    const auto offer = Probe::Bounds("videoOffer");
    ASSERT_TRUE(offer) << language;
    int plays = 0;
    for (int table = 0; table <= 20; ++table) {
      const std::string play = fmt::format("play:{}", table);
      if (const auto bounds = Probe::Bounds(play)) {
        ++plays;
        EXPECT_FALSE(bounds->Overlaps(*offer)) << language << ", " << play;
      }
    }
    EXPECT_GE(plays, 3) << language;
    for (const char* control : {"dailyReward", "shop", "achievements"}) {
      const auto bounds = Probe::Bounds(control);
      ASSERT_TRUE(bounds) << language << ", " << control;
      EXPECT_FALSE(bounds->Overlaps(*offer)) << language << ", " << control;
    }
  }
}

TEST_F(VideoOfferTest, AMatchAgainstTheComputerOffersOnceAfterFifteenToThirtyFiveSeconds) {
  Store({{kFirstTimeKey, ""}});
  LogInWithAClipReady();
  for (int tap = 0; tap < 2; ++tap) {
    game().Tap("table:5");
    game().Wait(1);
  }
  // The menu's offer goes with the menu.
  EXPECT_FALSE(Core().hasCurrentVideoOffering());
  game().Wait(13);
  EXPECT_FALSE(game().CanTap("videoOffer"));
  ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("videoOffer"); }, 22));
  game().Wait(16);
  EXPECT_FALSE(Core().hasCurrentVideoOffering());
  game().Wait(40);
  EXPECT_FALSE(Core().hasCurrentVideoOffering());
}

// The match keeps its sides in every language: the card stands on the left, and what it holds reads the language's way.
TEST_F(VideoOfferTest, AMatchsOfferKeepsItsSideAndReadsTheLanguagesWay) {
  for (const char* language : {"English", "Farsi"}) {
    Store({{kFirstTimeKey, ""}, {"Lang", language}});
    LogInWithAClipReady();
    for (int tap = 0; tap < 2; ++tap) {
      game().Tap("table:5");
      game().Wait(1);
    }
    ASSERT_TRUE(game().WaitUntil([&] { return game().CanTap("videoOffer"); }, 40)) << language;
    game().Wait(1);
    ExpectTheCardsSides(language, false);
    // Left, so that the next start does not offer to come back to it.
    game().Tap("match:exit");
    game().Wait(0.5);
    game().Tap("exit:accept");
    CloseTheInterstitial("score:menu");
  }
}

}  // namespace video_offering_test
}  // namespace dicehaven
