#include <algorithm>
#include <set>

#include "app/ad_networks/ad_player.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "driver/match_probe.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "match/flow/board_data.h"
#include "match/flow/scoring.h"
#include "match/match_room.h"
#include "meta/economy/currency_flights.h"
#include "meta/economy/purse_views.h"

namespace dicehaven {
namespace purse_test {

class PurseTest : public GameTest {
 protected:
  static int Coins() { return Core().credit().Value; }
  void Change(int amount) {
    Core().CreateEntity().AddIncreaseCredit(amount);
    game().Frame();
  }

  // Against the computer, for a fee of 100 and a prize of 200.
  void StartStakedMatch() {
    for (int tap = 0; tap < 2; ++tap) {
      game().Tap("table:5");
      game().Wait(1);
    }
    ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::NormalGame; }));
    game().Wait(3);
  }
  void End(bool won) {
    DeclareWinner({won ? *OwnSeat() : Rival(*OwnSeat())});
    game().Wait(4);
  }

  // What the text beside a counter's picture holds, seen or not.
  static std::string FigureBeside(const Node& icon) {
    for (const Node& part : icon.Parent().Children()) {
      if (const auto figure = part.As<Text>()) return figure.GetText();
    }
    return "";
  }

  static size_t EventsNaming(std::string_view word) {
    return Split(ReadFile(Device::ProfilePath("analytics.jsonl")).value_or(""), word).size() - 1;
  }
};

TEST_F(PurseTest, ChangesApplyInOrderMayOverdrawAndSurviveARestart) {
  EXPECT_TRUE(LaunchToMenu().Shows("1,000"));
  Core().CreateEntity().AddIncreaseCredit(100);
  Change(50);
  EXPECT_EQ(Coins(), 1150);
  Change(-1200);
  Core().ReplaceTicket(7);
  game().Frame();
  EXPECT_TRUE(LaunchToMenu().Shows("-50"));
  EXPECT_TRUE(game().Shows("7"));
}

TEST_F(PurseTest, TheLootBonusRaisesOnlyGains) {
  LaunchToMenu();
  Core().ReplaceLootBoxNewRewardTenPercentMoreReward(10);
  for (const auto& [amount, change] : {std::pair(100, 110), {15, 16}, {-100, -100}}) {
    const int before = Coins();
    Change(amount);
    EXPECT_EQ(Coins() - before, change);
  }
}

TEST_F(PurseTest, AGainIsCountedUpOnceItsCoinsHaveLanded) {
  LaunchToMenu();
  Change(111);
  game().Wait(2.4);
  EXPECT_FALSE(game().Shows("1,111"));
  EXPECT_TRUE(game().WaitUntil([&] { return game().Shows("1,004"); }, 0.3));
  game().Wait(1);
  EXPECT_TRUE(game().Shows("1,111"));
}

// A text costs its layout even where it is hidden: a count-up that nobody sees writes none, and a purse that comes into
// sight has its figure from the first frame.
TEST_F(PurseTest, AHiddenCounterHoldsNoFigureAndShowsTheRightOneOnceSeen) {
  LaunchToMenu();
  StartStakedMatch();
  const Node counter = CreditView::instance->counters.Destination();
  ASSERT_FALSE(counter.IsShown());
  Change(55);
  game().Wait(4);
  EXPECT_EQ(FigureBeside(counter), "");

  game().Tap("match:exit");
  game().Wait(0.5);
  game().Tap("exit:accept");
  ASSERT_TRUE(game().WaitUntil([] { return CreditView::instance->counters.Destination().IsShown(); }));
  EXPECT_EQ(FigureBeside(CreditView::instance->counters.Destination()), std::to_string(Coins()));
  EXPECT_EQ(Coins(), 955);
}

// The coin of a purse in sight pulses as a gain is counted up; one out of sight keeps still, and costs no frame.
TEST_F(PurseTest, OnlyACoinInSightPulsesOnAGain) {
  for (const bool in_a_match : {false, true}) {
    LaunchToMenu();
    if (in_a_match) StartStakedMatch();
    const Node coin = CreditView::instance->counters.Destination();
    ASSERT_EQ(coin.IsShown(), !in_a_match);
    Change(55);
    float widest_swing = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
      game().Frame();
      widest_swing = std::max(widest_swing, std::abs(coin.Scale() - 1));
    }
    if (in_a_match) {
      EXPECT_EQ(widest_swing, 0);
    } else {
      EXPECT_GT(widest_swing, 0.1);
    }
  }
}

TEST_F(PurseTest, AMatchChargesOnceAndPaysOnlyItsWinner) {
  struct Case {
    bool won, is_plus;
    int coins, tickets;
    const char* event;
  };
  for (const Case& test : {Case{false, false, 900, 0, "\"Entry\""},
                           {true, false, 1100, 1, "\"Win\""},
                           {true, true, 1120, 1, "\"Win_P\""}}) {
    EditStoredSettings([] { Prefs::DeleteAll(); });
    LaunchToMenu();
    StartStakedMatch();
    EXPECT_EQ(Coins(), 900);
    Core().isPlusAccount(test.is_plus);
    std::vector<std::pair<LogLevel, std::string>> prizes;
    const bool was_enabled = Log::IsEnabled();
    Log::SetEnabled(true);
    const LogHandler outer = Log::SetHandler([&](LogLevel level, std::string_view line) {
      if (line.starts_with("CreditTaken_")) prizes.emplace_back(level, line);
    });
    End(test.won);
    Log::SetHandler(outer);
    Log::SetEnabled(was_enabled);
    // A prize is news, not an error.
    EXPECT_EQ(prizes, (test.won ? decltype(prizes){{LogLevel::Info, "CreditTaken_200"}} : decltype(prizes){}));
    EXPECT_EQ(Coins(), test.coins);
    EXPECT_EQ(Core().ticket().Value, test.tickets);
    EXPECT_EQ(EventsNaming(test.event), 1u) << test.event;
  }
}

// A Plus member's bonus is told as the win pays, a moment before the score screen comes: it waits for that screen
// and stands below its title, never over it.
TEST_F(PurseTest, ThePlusBonusIsToldOnTheScoreScreenClearOfItsTitle) {
  LaunchToMenu();
  StartStakedMatch();
  Core().isPlusAccount(true);
  ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 60));
  MatchProbe::WriteBoard(MatchProbe::FinalBoard(*OwnSeat()).ToString());
  const std::string bonus = "10% more coins (plus users)";
  int together = 0;
  std::vector<double> over_the_title;
  const double start = Clock::Now();
  ASSERT_TRUE(game().WaitUntil(
      [&] {
        const std::vector<Probe::Box> said = Probe::TextBounds(bonus), title = Probe::TextBounds("You won!");
        if (!said.empty() && !title.empty()) {
          ++together;
          if (said.front().Overlaps(title.front())) over_the_title.push_back(Clock::Now() - start);
        }
        return Clock::Now() - start > 6;
      },
      7));
  EXPECT_GT(together, 0);
  EXPECT_THAT(over_the_title, testing::IsEmpty());
}

// A table without a prize pays a Plus member's win nothing, and tells of no tenth more of it.
TEST_F(PurseTest, ThePlusBonusIsToldOnlyOfAPrize) {
  for (const bool has_prize : {true, false}) {
    EditStoredSettings([] { Prefs::DeleteAll(); });
    LaunchToMenu();
    StartStakedMatch();
    Core().isPlusAccount(true);
    if (!has_prize) {
      Core().currentBoard().value.Prize = 0;
      if (Game().hasBet() && Game().betEntity()->hasBetPrice()) Game().betEntity()->ReplaceBetPrice(0);
    }
    const int before = Coins();
    ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 60));
    MatchProbe::WriteBoard(MatchProbe::FinalBoard(*OwnSeat()).ToString());
    bool told = false;
    for (int glance = 0; glance < 60; ++glance) {
      game().Wait(0.1);
      told = told || !Probe::TextBounds("10% more coins (plus users)").empty();
    }
    EXPECT_EQ(told, has_prize) << has_prize;
    EXPECT_EQ(Coins() > before, has_prize) << has_prize;
  }
}

// Stands for a full-screen ad over the game for as long as `covers` says.
struct CoveringAd final : AdPlayer {
  bool PlayFullScreen(const AdCreative&, std::function<void()>, std::function<void()>) override { return false; }
  bool CoversTheGame() const override { return covers; }
  void AskConsent(std::function<void(bool)>) override {}
  void ShowBanner(const AdCreative&, admob::BannerPosition) override {}
  void HideBanner(const std::string&) override {}
  bool covers = true;
};

// A video pays as its clip ends, with the ad still over the game: the coins and tickets fly once it has closed.
TEST_F(PurseTest, CoinsAndTicketsFlyOnlyOnceNoAdCoversTheGame) {
  LaunchToMenu();
  game().Wait(1);
  CoveringAd ad;
  AdPlayer* const before = CurrentAdPlayer();
  UseAdPlayer(&ad);
  const auto in_sight = [] { return PicturesInSight("ui/coin").size() + PicturesInSight("ui/ticket").size(); };
  const size_t counters = in_sight();
  CreditCoinsParent& flights = *CreditCoinsParent::instance;
  flights.ShowCoins(flights.node());
  flights.ShowTicketCoins();
  game().Wait(1);
  EXPECT_EQ(in_sight(), counters);
  ad.covers = false;
  game().Wait(0.5);
  EXPECT_GT(in_sight(), counters);
  UseAdPlayer(before);
}

// A video pays while its ad still covers the game: the counter waits for the coins, which fly once it has closed.
TEST_F(PurseTest, AGainPaidUnderAnAdIsCountedUpOnceItsCoinsHaveLanded) {
  LaunchToMenu();
  game().Wait(1);
  CoveringAd ad;
  AdPlayer* const before = CurrentAdPlayer();
  UseAdPlayer(&ad);
  Change(111);
  game().Wait(4);
  EXPECT_TRUE(game().Shows("1,000"));
  EXPECT_FALSE(game().Shows("1,111"));
  ad.covers = false;
  game().Wait(2.4);
  EXPECT_FALSE(game().Shows("1,111"));
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows("1,111"));
  UseAdPlayer(before);
}

TEST_F(PurseTest, ASingleCoinFliesToItsCounterAndHides) {
  LaunchToMenu();
  const Node coin = CreditCoinsParent::instance->CreditCoins.front()->node();
  coin.SetActive(true);
  game().Wait(1.8);
  EXPECT_TRUE(coin.IsActive());
  EXPECT_NEAR(coin.WorldPosition().x, CreditView::instance->counters.Destination().WorldPosition().x, 1);
  game().Wait(0.5);
  EXPECT_FALSE(coin.IsActive());
}

int InFlight(const std::vector<Ref<CreditCoin>>& icons) {
  return static_cast<int>(
      std::ranges::count_if(icons, [](const Ref<CreditCoin>& icon) { return icon->node().IsActive(); }));
}

// The reward card shows all the coins or tickets it names: their single icons come with the bundle and leave one by
// one. A flight of its own brings none.
TEST_F(PurseTest, AShownRewardSendsItsSingleIconsWithTheBundle) {
  LaunchToMenu();
  CreditCoinsParent& flights = *CreditCoinsParent::instance;
  flights.ShowCoins(flights.node());
  flights.ShowTicketCoins();
  game().Wait(0.1);
  EXPECT_EQ(InFlight(flights.CreditCoins) + InFlight(flights.TicketCoins), 0);

  for (const auto& [kind, icons] : {std::pair(BattlePassRewardType::Credit, &flights.CreditCoins),
                                    std::pair(BattlePassRewardType::Ticket, &flights.TicketCoins)}) {
    Core().CreateEntity().AddShowGlobalReward(kind, "100");
    game().Wait(0.1);
    EXPECT_EQ(InFlight(*icons), std::ssize(*icons)) << static_cast<int>(kind);
    EXPECT_FALSE(flights.ShowAllCoins);
    std::set<float> heights;
    game().Wait(1);
    for (const Ref<CreditCoin>& icon : *icons) heights.insert(icon->node().WorldPosition().y);
    EXPECT_GT(heights.size(), 1u) << "they leave one by one";
    game().Wait(2);
    EXPECT_EQ(InFlight(*icons), 0) << static_cast<int>(kind);
  }
}

TEST_F(PurseTest, TooFewTicketsAreExplained) {
  LaunchToMenu();
  Core().CreateEntity().isNotEnoughTicket(true);
  game().WaitFor("tickets:accept", 2);
  EXPECT_TRUE(game().Shows("Not enough tickets"));
}

}  // namespace purse_test
}  // namespace dicehaven
