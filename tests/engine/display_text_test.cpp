#include "engine/display_text.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(ForDisplay("\u0627 \u0668", false), "\u0627 \u0668");
}

TEST(DisplayText, TypedTextPassesWithoutItsDirectionControls) {
  EXPECT_EQ(ForDisplay("سلام (1)", true), "سلام (1)");
  EXPECT_EQ(ForDisplay("a\u202Eb\u202C\n", false), "ab");
  EXPECT_EQ(ForDisplay("\n", true), "");
}

}  // namespace
}  // namespace dicehaven
