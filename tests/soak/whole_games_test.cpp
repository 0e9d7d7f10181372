// Game after game against the computer, played by random legal taps.

#include <fmt/ostream.h>
#include <fmt/ranges.h>
#include <malloc.h>

#include <chrono>
#include <ranges>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
#define DICEHAVEN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DICEHAVEN_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef DICEHAVEN_ADDRESS_SANITIZER
// Of the sanitizer's runtime, which GCC gives no header for.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/prefs_keys.h"
#include "driver/random_player.h"
#include "engine/prefs.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "meta/progression/experience.h"
#include "meta/quests/battle_pass/battle_pass_feature.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "rules/result.h"
#include "soak/soak.h"

namespace dicehaven {
namespace whole_games_test {

constexpr int kTable = 5;
constexpr double kLongestGameSeconds = 3600;
// Pictures, glyphs and pools fill during the first games, and the scripts' garbage is collected in waves.
constexpr int kWarmUpGames = 5;
// A few entities stay from a match until the next, and which they are depends on how it went.
constexpr int kLingeringEntities = 5;
constexpr int64_t kMostBytesPerGame = 200'000;

std::string NewestEntities() {
  constexpr size_t kShown = 8;
  std::string lines;
  const auto describe = [&](const auto& group) {
    std::map<int, std::string> by_age;
    for (const auto& entity : group) by_age[entity.CreationIndex()] = entity.ToString();
    for (const auto& [age, text] : by_age | std::views::reverse | std::views::take(kShown)) lines += "\n" + text;
  };
  describe(Game().GetEntities());
  describe(Core().GetEntities());
  return lines;
}

// The sanitizers' allocator keeps its own books, which malloc's figures do not see.
int64_t BytesInUse() {
#ifdef DICEHAVEN_ADDRESS_SANITIZER
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

struct Footprint {
  int entities = Game().EntityCount() + Core().EntityCount();
  int64_t bytes = BytesInUse();
};

// What a game against the computer may pay, and what it must leave alone, as the game holds it.
struct Ledger {
  struct Untouched {
    std::array<int, 2> boxes = {Core().numberOfOwnedLootBoxes().Value_Normal,
                                Core().numberOfOwnedLootBoxes().Value_Legendary};
    std::array<int, 4> vouchers = {Core().commonVoucher().value, Core().rareVoucher().value, Core().epicVoucher().value,
                                   Core().legendaryVoucher().value};
    int gifts = Core().myCurrentGiftsStock().Number;
    // The daily quests count online matches alone.
    std::string weekly = Prefs::GetString(PrefsKeys::WeeklyProgressDataKey());

    friend bool operator==(const Untouched&, const Untouched&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Untouched& books) {
      return out << fmt::format("boxes {}, vouchers {}, gifts {}, weekly \"{}\"", books.boxes, books.vouchers,
                                books.gifts, books.weekly);
    }
  };

  static int AllExperience() {
    int points = Core().experience().value;
    for (int level = 0; level < Level(); ++level) points += ExperienceService::instance->CapOf(level);
    return points;
  }
  static int Level() { return Core().experienceEntity()->level().value; }
  static int PassPoints() {
    const CoreEntity& pass = *Core().battlePassEntity();
    return pass.bpCurrentLevel().vlu * pass.bpProgressCap().vlu + pass.bpCurrentProgress().vlu;
  }
  static std::map<int, int> Quests() {
    std::map<int, int> counts;
    for (const CoreEntity* quest : pass_quests::CurrentQuests(Core())) {
      counts[quest->questBluePrint().BluePrint->Id] = quest->bpqCurrentProgress().id;
    }
    return counts;
  }

  int coins = Core().credit().Value;
  int tickets = Core().ticket().Value;
  int experience = AllExperience();
  int level = Level();
  int pass_points = PassPoints();
  std::map<int, int> quests = Quests();
  Untouched untouched;

  friend bool operator==(const Ledger&, const Ledger&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Ledger& books) {
    return out << fmt::format("coins {}, tickets {}, experience {} at level {}, pass {}, quests {}, ", books.coins,
                              books.tickets, books.experience, books.level, books.pass_points, books.quests)
               << books.untouched;
  }
};

class WholeGames : public SoakTest {
 protected:
  // A day of the fall's battle pass, whose quests and points the games add to.
  WholeGames() {
    options.start_time = std::chrono::sys_days(std::chrono::year{2025} / 10 / 10) + std::chrono::hours(12);
  }

  void Arrive() {
    LaunchToMenu();
    // Without a server's time the calendar announces no season, so the test does, as the calendar would.
    Core().CreateEntity().AddCreateEvent(ScheduledEventType::BattlePass, MiniFestival::None, FestivalMode::Fall,
                                         QnDateTime::Now().AddDays(20));
    game().Wait(1);
    ASSERT_TRUE(Core().isBattlePass());
    ASSERT_EQ(pass_quests::CurrentQuests(Core()).size(), pass_quests::kQuestsADay);
  }

  void PlayOneGame() {
    Core().ReplaceCredit(kPurse);
    ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::OnMenu; }));
    const Ledger before;
    RandomPlayer player(game(), chance);
    player.ChooseTable(kTable);
    for (double seconds = 0; !game().CanTap("score:menu"); seconds += kPause) {
      ASSERT_LT(seconds, kLongestGameSeconds) << Sight();
      player.Act();
      game().Wait(kPause);
      if (Game().hasBet()) cube_level_ = Game().bet().value;
    }
    game().Wait(3);
    ExpectAFairEnd();
    ExpectEveryCheckerInItsPlace();
    const Earned earned = Earnings();
    ASSERT_TRUE(game().WaitUntil([&] { return player.LeaveScoreScreen(); })) << Sight();
    game().Wait(5);
    ExpectTheBooksToAddUp(before, earned);
  }

 private:
  static constexpr int kPurse = 10'000;
  static constexpr double kPause = 0.3;
  static constexpr int kTicketsForAWin = 1;

  // What the match is owed, worked out by the services that price it from how it ended.
  struct Earned {
    bool won = false;
    int experience = 0;
    int pass_points = 0;
  };

  void ExpectAFairEnd() {
    const auto result = ResultOnBoard(BackgammonSerivce::instance->board);
    // Neither side may have run out of time, which is how a turn that is stuck would end.
    ASSERT_TRUE(result || Game().isDropBet()) << Sight();
    const bool won = Game().winnerEntity()->isSelf();
    if (result) {
      EXPECT_EQ(won, result->winner == OwnSeat());
    }
    const int stake = CurrentTable().EntryFee << cube_level_;
    EXPECT_EQ(Core().credit().Value, kPurse + (won ? stake : -stake)) << Sight();
  }

  static Earned Earnings() {
    const Board& board = BackgammonSerivce::instance->board;
    const GameEntity& winner = *Game().winnerEntity();
    const bool won = winner.isSelf();
    const Seat own = won ? SeatOf(winner) : Rival(SeatOf(winner));
    const int pip_lead = PipCount(board, Rival(own)) - PipCount(board, own);
    return {.won = won,
            .experience = ExperienceService::instance->PointsForMatch(false, won, pip_lead),
            .pass_points = BattlePassPointsForMatch(false, CurrentTable().MySubGameMode, won,
                                                    winner.hasWinType() ? winner.winType().Type : WinType::normal)};
  }

  // Each reward once, none lost, and nothing that such a game does not pay.
  static void ExpectTheBooksToAddUp(const Ledger& before, const Earned& earned) {
    const Ledger after;
    EXPECT_EQ(after.untouched, before.untouched);
    EXPECT_EQ(after.tickets - before.tickets, earned.won ? kTicketsForAWin : 0) << after;
    EXPECT_EQ(after.experience - before.experience, earned.experience) << after;
    EXPECT_GE(after.level, before.level);
    EXPECT_LE(Core().experience().value, ExperienceService::instance->CapOf(after.level)) << after;

    // A quest counts its own deeds up to its cap; the step that reaches it pays its points to the pass, once.
    int quest_points = 0;
    ASSERT_EQ(after.quests.size(), before.quests.size()) << after;
    for (const auto& [id, count] : after.quests) {
      const BPQBluePrint& quest = *FindPassQuestBluePrint(id);
      const int was = before.quests.at(id);
      EXPECT_GE(count, was) << "quest " << id;
      EXPECT_LE(count, quest.CapProgress) << "quest " << id;
      if (count == quest.CapProgress && was < count) quest_points += quest._xp;
      if (kOnlineQuests.contains(id)) {
        EXPECT_EQ(count, was) << "quest " << id << " counts no game against the computer";
      }
      if (id == kWinsAgainstTheComputer) {
        EXPECT_EQ(count, std::min(quest.CapProgress, was + earned.won)) << "quest " << id;
      }
    }
    EXPECT_EQ(after.pass_points - before.pass_points, earned.pass_points + quest_points) << after;
  }

  static void ExpectEveryCheckerInItsPlace() {
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    EXPECT_EQ(Game().GetGroup(GameMatcher::Checker).Count(), kCheckerCount);
    for (const CheckerRecord& checker : match.board.checkers()) {
      EXPECT_EQ(match.GetChecker(checker)->positionX().Pos, checker.place);
    }
  }

  // Online wins, festival and friends' matches, ranked wins and the public chat.
  static inline const std::set<int> kOnlineQuests = {2, 3, 5, 6, 8};
  static constexpr int kWinsAgainstTheComputer = 7;

  int cube_level_ = 0;
};

TEST_P(WholeGames, EndFairlyAndLeaveNothingBehind) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  std::vector<Footprint> after;
  for (int number = 1; number <= Rounds(2, 40); ++number) {
    SCOPED_TRACE(fmt::format("game {}", number));
    PlayOneGame();
    if (HasFailure()) return;
    after.emplace_back();
    std::cout << fmt::format("after game {}: {} entities, {} kB, {}\n", number, after.back().entities,
                             after.back().bytes / 1000, fmt::streamed(Ledger()));
  }

  if (const int64_t games = std::ssize(after) - 1 - kWarmUpGames; games > 0) {
    EXPECT_LE(after.back().entities, after[kWarmUpGames].entities + kLingeringEntities) << NewestEntities();
    EXPECT_LT((after.back().bytes - after[kWarmUpGames].bytes) / games, kMostBytesPerGame);
  }

  // What the games earned is on the disk, and the next start finds it there.
  const Ledger books;
  ASSERT_NO_FATAL_FAILURE(Arrive());
  EXPECT_EQ(Ledger(), books);
}

SOAK_WITH_SEEDS(WholeGames, 25);

}  // namespace whole_games_test
}  // namespace dicehaven
