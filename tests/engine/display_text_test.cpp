#include "engine/display_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace dicehaven {
namespace {

TEST(DisplayText, ShapedLinesArePinnedInTheirOrder) {
  EXPECT_EQ(ForDisplay("\uFEED )21(\n\uFEA9\n", true), "\u200F\u202E\uFEED (21)\u202C\n\u200F\u202E\uFEA9\u202C");
  EXPECT_EQ(ForDisplay("(\uFEED)", false), "\u200E\u202D(\uFEED)\u202C");
  EXPECT_EQ(ForDisplay("KO \u06CC", true), "\u200F\u202EKO \u06CC\u202C");
}

// Qt would read a count in Arabic-Indic digits from the right when spaces part it, and the same count unparted, or in
// Persian digits, from the left.
TEST(DisplayText, NumbersInArabicIndicDigitsKeepTheirOrder) {
  EXPECT_EQ(ForDisplay("\u0661 / \u0663", false), "\u200E\u202D\u0661 / \u0663\u202C");
  EXPECT_EQ(ForDisplay("+\u0661\u0660\u066A (\u0662\u0663:\u0665)", false),
            "\u200E\u202D+\u0661\u0660\u066A (\u0662\u0663:\u0665)\u202C");
  EXPECT_EQ(ForDisplay("\u06F1 / \u06F3", false), "\u06F1 / \u06F3");
  EXPECT_EQ(ForDisplay("x \u0668", false), "x \u0668");
  EXPECT_EQ(ForDisplay("\u0627 \u0668", false), "\u200E\u0627 \u0668");
}

TEST(DisplayText, TypedTextPassesWithoutItsDirectionControls) {
  EXPECT_EQ(ForDisplay("سلام (1)", true), "سلام (1)");
  EXPECT_EQ(ForDisplay("a\u202Eb\u202C\n", false), "ab");
  EXPECT_EQ(ForDisplay("\n", true), "");
}

// Qt lays a text out from the side of its first letter unless told otherwise. The game's words read their language's
// way, whatever letter begins them, and a player's name inside them keeps the isolate that holds it whole.
TEST(DisplayText, TheGamesWordsReadTheirOwnWayWhateverTheirFirstLetter) {
  const struct {
    std::string text;
    bool right_to_left;
  } cases[] = {
      {"\u2068کاوه\u2069 was put out of the Dicehaven chat room by \u2068Shirin\u2069 and muted for 1 day.", false},
      {"\u2068کاوه\u2069 (13:51) : ", false},
      {"\u2068Shirin\u2069 سلام", true},
      {"Shirin was here", false},
      {"سلام Shirin", true},
  };
  for (const auto& [text, right_to_left] : cases) {
    const QString shown = QString::fromStdString(ForDisplay(text, right_to_left));
    EXPECT_EQ(shown.isRightToLeft(), right_to_left) << text;
    EXPECT_EQ(shown.count(QChar(0x2068)), QString::fromStdString(text).count(QChar(0x2068))) << text;
  }
  // A text that reads as its first letter does is given as it is.
  EXPECT_EQ(ForDisplay("Shirin was here", false), "Shirin was here");
}

}  // namespace
}  // namespace dicehaven
