// Two people play through connections that are held up and cut at random.

#include "meta/progression/experience.h"
#include "play/driven_player.h"
#include "soak/soak.h"
#include "support/faulty_proxy.h"
#include "support/test_server.h"

namespace dicehaven {
namespace bad_network_test {

// The Tea House: a Normal table, not the festival's.
constexpr int kTable = 1;
constexpr int kFee = 100;
constexpr int kTicketsForAWin = 2;
constexpr double kStep = 0.25;
constexpr double kLongestTurnSeconds = 40;
constexpr int kMostSteps = 20'000;

class BadNetwork : public SoakTest {
 protected:
  ~BadNetwork() override { Quit(); }

  // False once the player is at the score screen.
  bool Act(DrivenPlayer& player, FaultyProxy& network) {
    if (OneIn(10)) network.DelayOnce(std::chrono::milliseconds(chance.Range(0, 30)));
    if (OneIn(steps_per_cut_)) network.CutAfter(chance.Range(0, 4000));

    player.Do(fmt::format("wait {}", kStep));
    const auto controls = player.Do("controls").get<std::vector<std::string>>();
    if (std::ranges::count(controls, "score:menu")) return false;
    if (std::ranges::count(controls, "reconnect:accept")) {
      if (OneIn(8)) player.Do("tap reconnect:accept");
    } else {
      player.Play();
    }
    return true;
  }

  // What a player holds on the disk, as the next start would find it; a key never stored counts 0.
  struct Books {
    explicit Books(DrivenPlayer& player) {
      for (auto& [key, value] : counts) {
        const nlohmann::json stored = player.Do("stored " + key);
        value = stored.is_null() ? 0 : std::stoi(stored.get<std::string>());
      }
    }
    int operator[](const std::string& key) const { return counts.at(key); }
    // Experience through every level, by the caps of the local game's service.
    int Experience() const {
      int points = counts.at("Experience");
      for (int level = 0; level < counts.at("Level"); ++level) points += ExperienceService::instance->CapOf(level);
      return points;
    }

    std::map<std::string, int> counts = {
        {"Credit", 0},           {"Ticket", 0},        {"NumberOfLootBoxes", 0}, {"NumberOfLegendaryLootBoxes", 0},
        {"OnlineGamePlayed", 0}, {"OnlineGameWon", 0}, {"Experience", 0},        {"Level", 0}};
  };

  // A match against a stranger pays the winner the stake and its tickets, counts once on each side and brings
  // experience to both; boxes come from elsewhere.
  static void ExpectOneMatchInTheBooks(const Books& before, const Books& after, bool won) {
    EXPECT_EQ(after["Credit"], before["Credit"] + (won ? kFee : -kFee));
    EXPECT_EQ(after["Ticket"], before["Ticket"] + (won ? kTicketsForAWin : 0));
    EXPECT_EQ(after["NumberOfLootBoxes"], before["NumberOfLootBoxes"]);
    EXPECT_EQ(after["NumberOfLegendaryLootBoxes"], before["NumberOfLegendaryLootBoxes"]);
    EXPECT_EQ(after["OnlineGamePlayed"], before["OnlineGamePlayed"] + 1);
    EXPECT_EQ(after["OnlineGameWon"], before["OnlineGameWon"] + won);
    EXPECT_GE(after["Level"], before["Level"]);
    EXPECT_GT(after.Experience(), before.Experience());
  }
  static std::string SightOf(DrivenPlayer& player) {
    return fmt::format("\nseat {} sees {}\nand {}\nin {}\nwith {} lit\nholding {}", player.Do("seat").dump(),
                       player.Do("controls").dump(), player.Do("texts").dump(), player.Do("room").dump(),
                       player.Do("lit").dump(), player.Do("held").dump());
  }

  // Game after game comes from this one address.
  TestServer server{TestServer::WithLoopbackLimits()};
  FaultyProxy my_network{server.room_port()}, rivals_network{server.room_port()};

 private:
  const int steps_per_cut_ = chance.Range(40, 400);
};

TEST_P(BadNetwork, AGameEndsWithAtMostOneWinnerWhoIsPaidOnce) {
  server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
  options.settings.backend_port = server.backend_port();
  options.settings.room_port = rivals_network.port();
  RemotePlayer rival(options.settings, -GetParam() & 0xFFFFFF);
  options.settings.room_port = my_network.port();
  LocalPlayer me(LaunchToMenu());
  const std::array<DrivenPlayer*, 2> players = {&me, &rival};
  for (DrivenPlayer* player : players) player->Do("wait 1");
  const Books my_books(me), rivals_books(rival);
  for (DrivenPlayer* player : players) player->ChooseTable(kTable);
  for (int step = 0; me.Room("Turn").empty() || rival.Room("Turn").empty(); ++step) {
    ASSERT_LT(step, kMostSteps) << SightOf(me);
    for (DrivenPlayer* player : players) player->Do("wait 0.1");
  }

  std::string turn;
  for (int step = 0, turn_began = 0; Act(me, my_network) | Act(rival, rivals_network); ++step) {
    // Both come back at once and never think, so a turn that lasts is stuck, even if the clock would end the game.
    if (const std::string now = me.Room("Turn"); std::exchange(turn, now) != now) turn_began = step;
    ASSERT_LT((step - turn_began) * kStep, kLongestTurnSeconds) << SightOf(me) << SightOf(rival);
    ASSERT_LT(step, kMostSteps) << SightOf(me) << SightOf(rival);
  }

  int winners = 0;
  for (DrivenPlayer* player : players) {
    player->Do("wait 5");
    const bool won = player->Shows("You won!");
    winners += won;
    SCOPED_TRACE(SightOf(*player));
    ExpectOneMatchInTheBooks(player == &me ? my_books : rivals_books, Books(*player), won);
    EXPECT_THAT(player->Do("errors"), testing::IsEmpty());
  }
  EXPECT_LE(winners, 1) << SightOf(me) << SightOf(rival);
  std::cout << fmt::format("{} cuts, {} winner\n", my_network.cuts() + rivals_network.cuts(), winners);
}

SOAK_WITH_SEEDS(BadNetwork, 200);

}  // namespace bad_network_test
}  // namespace dicehaven
