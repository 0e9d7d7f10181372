#include "driver/game_test.h"
#include "engine/probe.h"

namespace dicehaven {
namespace {

using testing::UnorderedElementsAre;

class Kit : public GameTest {
 protected:
  Kit() {
    options.scene = SHELL_TEST_SCENES "/KitGallery.qml";
    Launch().Wait(0.5);
  }
};

TEST_F(Kit, ADialogCoversThePageUntilItIsClosedInAnyWay) {
  const std::function<void()> ways[] = {
      [&] { game().Tap("question:accept"); },
      [&] { game().Tap("question:close"); },
      [&] { game().Back(); },
      [&] {
        game().Drag(Vec2{100, 700}, Vec2{100, 700});
      },
  };
  for (const auto& close : ways) {
    game().Tap("ask");
    game().Wait(0.5);
    EXPECT_THAT(game().Controls(), UnorderedElementsAre("question:accept", "question:decline", "question:close"));
    close();
    game().Wait(0.5);
    ASSERT_TRUE(game().CanTap("ask"));
  }
}

// The main button is the last one read: rightmost in English, leftmost where the language reads from the right.
TEST_F(Kit, ADialogsMainButtonStandsWhereTheLanguageEnds) {
  const auto main_is_left = [&] {
    game().Tap("ask");
    game().Wait(0.5);
    const bool left = Probe::Locate("question:accept")->x < Probe::Locate("question:decline")->x;
    game().Tap("question:close");
    game().Wait(0.5);
    return left;
  };
  EXPECT_FALSE(main_is_left());
  game().Tap("persian");
  EXPECT_TRUE(main_is_left());
}

// The close button stands on the top corner where a line of the language begins.
TEST_F(Kit, ADialogsCloseButtonStandsWhereTheLanguageBegins) {
  const auto close_is_left = [&] {
    game().Tap("ask");
    game().Wait(0.5);
    const float close = Probe::Locate("question:close")->x;
    const bool left = close < Probe::Locate("question:accept")->x && close < Probe::Locate("question:decline")->x;
    const bool right = close > Probe::Locate("question:accept")->x && close > Probe::Locate("question:decline")->x;
    EXPECT_NE(left, right);
    game().Tap("question:close");
    game().Wait(0.5);
    return left;
  };
  EXPECT_FALSE(close_is_left());
  game().Tap("persian");
  EXPECT_TRUE(close_is_left());
}

TEST_F(Kit, ADropDownShowsThePickAndBackClosesOnlyItsList) {
  game().Tap("choice");
  game().Tap("choice:1");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Cedar"));
  EXPECT_FALSE(game().Shows("Walnut"));

  game().Tap("choice");
  game().Back();
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("choice:0"));
  EXPECT_TRUE(game().CanTap("gallery:back"));
}

}  // namespace
}  // namespace dicehaven
