// The menu's Pand panel: its button brings it in once a run, and it is out of sight whenever the menu comes back.

#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/prefs.h"
#include "engine/probe.h"

namespace dicehaven {
namespace pand_panel_test {

class PandPanelTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchToMenu().Wait(1);
    ASSERT_FALSE(game().CanTap("pand:panel")) << "out of sight at the start";
    game().Tap("pand");
    game().Wait(1);
    ASSERT_TRUE(game().CanTap("pand:panel"));
    EXPECT_FALSE(game().CanTap("pand")) << "the button is gone for the run";
  }
};

TEST_F(PandPanelTest, ATapOnThePanelTakesItOut) {
  game().Tap("pand:panel");
  game().Wait(1);
  EXPECT_FALSE(game().CanTap("pand:panel"));
}

// A match against the computer, given up, and back to the menu.
void PlayAndComeBack(Driver& game) {
  // The first tap brings the card beside the middle there, against the computer.
  for (int tap = 0; tap < 2; ++tap) {
    game.Tap("table:5");
    game.Wait(1);
  }
  ASSERT_TRUE(game.WaitUntil([] { return !Core().isOnMainMenu(); }));
  game.WaitFor("match:exit", 20);
  game.Tap("match:exit");
  game.Wait(0.5);
  game.Tap("exit:accept");
  game.WaitFor("score:menu", 10);
  game.Tap("score:menu");
  game.WaitFor("settings");
  game.Wait(1);
}

TEST_F(PandPanelTest, TheMenuComesBackWithoutIt) {
  PlayAndComeBack(game());
  EXPECT_FALSE(game().CanTap("pand:panel"));
  EXPECT_FALSE(game().CanTap("pand"));
}

using PandPanelSides = GameTest;

// Out of sight where the line begins, on the left or on the right, whenever the menu comes back, where it covers
// nothing of the column beside it; brought in, whole on the canvas.
TEST_F(PandPanelSides, ThePanelIsOutOfSightOnEitherSideWhenTheMenuComesBack) {
  for (const char* language : {"English", "Farsi"}) {
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    LaunchToMenu().Wait(1);
    PlayAndComeBack(game());
    EXPECT_FALSE(Probe::Bounds("pand:panel")) << language;
    EXPECT_TRUE(game().CanTap("reminders")) << language;
    game().Tap("pand");
    game().Wait(1);
    const auto panel = Probe::Bounds("pand:panel");
    ASSERT_TRUE(panel) << language;
    EXPECT_EQ(panel->size, (Vec2{1100, 240})) << language;
    EXPECT_FALSE(panel->Overlaps(*Probe::Bounds("reminders"))) << language;
  }
}

}  // namespace pand_panel_test
}  // namespace dicehaven
