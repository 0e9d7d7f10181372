// Game after game against the computer, played by random legal taps.

#include <malloc.h>

#include <ranges>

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

#include "driver/random_player.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "match/rules/result.h"
#include "soak/soak.h"

namespace dicehaven {
namespace {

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

class WholeGames : public SoakTest {
 protected:
  void PlayOneGame() {
    Core().ReplaceCredit(kPurse);
    ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::OnMenu; }));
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
    ASSERT_TRUE(game().WaitUntil([&] { return player.LeaveScoreScreen(); })) << Sight();
    game().Wait(5);
  }

 private:
  static constexpr int kPurse = 10'000;
  static constexpr double kPause = 0.3;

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

  static void ExpectEveryCheckerInItsPlace() {
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    EXPECT_EQ(Game().GetGroup(GameMatcher::Checker).Count(), kCheckerCount);
    for (const CheckerRecord& checker : match.board.checkers()) {
      EXPECT_EQ(match.GetChecker(checker)->positionX().Pos, checker.place);
    }
  }

  int cube_level_ = 0;
};

TEST_P(WholeGames, EndFairlyAndLeaveNothingBehind) {
  LaunchToMenu();
  std::vector<Footprint> after;
  for (int number = 1; number <= Rounds(2, 20); ++number) {
    SCOPED_TRACE(fmt::format("game {}", number));
    PlayOneGame();
    if (HasFailure()) return;
    after.emplace_back();
    std::cout << fmt::format("after game {}: {} entities, {} kB\n", number, after.back().entities,
                             after.back().bytes / 1000);
  }

  if (const int64_t games = std::ssize(after) - 1 - kWarmUpGames; games > 0) {
    EXPECT_LE(after.back().entities, after[kWarmUpGames].entities + kLingeringEntities) << NewestEntities();
    EXPECT_LT((after.back().bytes - after[kWarmUpGames].bytes) / games, kMostBytesPerGame);
  }
}

SOAK_WITH_SEEDS(WholeGames, 25);

}  // namespace
}  // namespace dicehaven
