// What the score screen shows beside the result: the bars of the player's level and of the battle pass.

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "driver/game_test.h"
#include "driver/match_probe.h"
#include "match/match_room.h"
#include "play/driven_player.h"
#include "rules/board.h"

namespace dicehaven {
namespace score_screen_test {

constexpr int kOfflineTable = 4;

bool IsA(const QQuickItem& item, const char* type) {
  return QString(item.metaObject()->className()).startsWith(QString(type) + "_QML");
}

// A bar in sight, and whether it stands on a frame: a card or a capsule behind it, on the canvas around it.
struct SeenBar {
  bool experience;
  bool framed;
};

QRectF OnCanvas(const QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

// A bar's own track is a capsule too: the frames are those of its ancestors.
void CollectBars(const QQuickItem& item, bool in_experience_bar, std::vector<QRectF> frames,
                 std::vector<SeenBar>& bars) {
  if (!item.isVisible() || item.opacity() <= 0) return;
  in_experience_bar = in_experience_bar || IsA(item, "ExperienceBar");
  if (IsA(item, "ProgressBar")) {
    const QRectF bar = OnCanvas(item);
    bars.push_back(
        {in_experience_bar, std::ranges::any_of(frames, [&](const QRectF& frame) { return frame.contains(bar); })});
    return;
  }
  for (const QQuickItem* child : item.childItems()) {
    if (IsA(*child, "CardSkin") || IsA(*child, "CapsuleSkin")) frames.push_back(OnCanvas(*child));
  }
  for (const QQuickItem* child : item.childItems()) CollectBars(*child, in_experience_bar, frames, bars);
}

std::vector<SeenBar> BarsInSight() {
  std::vector<SeenBar> bars;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) CollectBars(*quick->contentItem(), false, {}, bars);
  }
  return bars;
}

class ScoreScreenTest : public GameTest, public testing::WithParamInterface<bool> {};

// After a loss as after a win, the level's bar stood bare beside the framed bar of the battle pass's points, and read
// as a second level bar. Every bar in sight stands on a frame, and the level's once.
TEST_P(ScoreScreenTest, EveryBarStandsOnAFrameAndTheLevelsOnce) {
  const bool won = GetParam();
  LocalPlayer(LaunchToMenu()).ChooseTable(kOfflineTable);
  ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 60));
  const Board final_board = won ? Board::WithCheckers({}, {6, 6, 6, 6, 6}) : Board::WithCheckers({24, 24, 24}, {});
  MatchProbe::WriteBoard(final_board.ToString());
  game().WaitFor("score:menu");
  EXPECT_TRUE(game().Shows(won ? "You won!" : "You lost"));
  // A look as the screen settles, and one when the battle pass's points bar, 4 s after the end, may have come in.
  for (const double wait : {1.0, 5.0}) {
    game().Wait(wait);
    const std::vector<SeenBar> bars = BarsInSight();
    EXPECT_EQ(std::ranges::count(bars, true, &SeenBar::experience), 1) << wait;
    for (const SeenBar& bar : bars)
      EXPECT_TRUE(bar.framed) << (bar.experience ? "the level's" : "a") << " bar, at " << wait;
  }
}

INSTANTIATE_TEST_SUITE_P(ScoreScreen, ScoreScreenTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Won" : "Lost"; });

}  // namespace score_screen_test
}  // namespace dicehaven
