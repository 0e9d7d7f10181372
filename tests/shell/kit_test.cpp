#include "driver/game_test.h"
#include "engine/device.h"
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

  // What `look` sees of the open question, before it is closed again.
  template <class Look>
  auto SeeQuestion(Look look) {
    game().Tap("ask");
    game().Wait(0.5);
    const auto seen = look();
    game().Tap("question:close");
    game().Wait(0.5);
    return seen;
  }

  static float X(std::string_view control) { return Probe::Locate(control)->x; }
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
  const auto main_is_left = [&] { return X("question:accept") < X("question:decline"); };
  EXPECT_FALSE(SeeQuestion(main_is_left));
  game().Tap("persian");
  EXPECT_TRUE(SeeQuestion(main_is_left));
}

// The close button stands on the top corner where a line of the language ends.
TEST_F(Kit, ADialogsCloseButtonStandsWhereTheLanguageEnds) {
  // Beside both buttons, never between them.
  const auto close_side = [&] {
    const float close = X("question:close");
    // Of a list, so that the pair holds the values and not references to them.
    const auto [first, last] = std::minmax({X("question:accept"), X("question:decline")});
    return close < first ? "left" : close > last ? "right" : "between";
  };
  EXPECT_STREQ(SeeQuestion(close_side), "right");
  game().Tap("persian");
  EXPECT_STREQ(SeeQuestion(close_side), "left");
}

// A page's back button, on the other hand, stands where a line begins.
TEST_F(Kit, APagesBackButtonStandsWhereTheLanguageBegins) {
  const auto back_side = [&] { return X("gallery:back") < kCanvasSize.x / 2 ? "left" : "right"; };
  EXPECT_STREQ(back_side(), "left");
  game().Tap("persian");
  game().Wait(0.5);
  EXPECT_STREQ(back_side(), "right");
}

// A button's icon and a pill's picture lead the words, so the words stand past the middle the way the language reads;
// a pill does so in a mirrored layout too.
TEST_F(Kit, APictureLeadsItsWords) {
  // The words, and the control that holds them.
  const std::pair<const char*, const char*> holders[] = {{"250", "coins"}, {"+40", "mirrored"}};
  const auto words_right_of_middle = [&](const auto& holder) {
    return Probe::LocateText(holder.first)->x > X(holder.second);
  };
  for (const auto& holder : holders) EXPECT_TRUE(words_right_of_middle(holder)) << holder.second;
  game().Tap("persian");
  game().Wait(0.5);
  for (const auto& holder : holders) EXPECT_FALSE(words_right_of_middle(holder)) << holder.second;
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
