#include "engine/display_text.h"

#include <gtest/gtest.h>

namespace dicehaven {
namespace {

TEST(DisplayText, ShapedLinesArePinnedInTheirOrder) {
  EXPECT_EQ(ForDisplay("\uFEED )21(\n\uFEA9\n", true), "\u200F\u202E\uFEED (21)\u202C\n\u200F\u202E\uFEA9\u202C");
  EXPECT_EQ(ForDisplay("(\uFEED)", false), "\u200E\u202D(\uFEED)\u202C");
  EXPECT_EQ(ForDisplay("KO \u06CC", true), "\u200F\u202EKO \u06CC\u202C");
}

TEST(DisplayText, TypedTextPassesWithoutItsDirectionControls) {
  EXPECT_EQ(ForDisplay("سلام (1)", true), "سلام (1)");
  EXPECT_EQ(ForDisplay("a\u202Eb\u202C\n", false), "ab");
  EXPECT_EQ(ForDisplay("\n", true), "");
}

}  // namespace
}  // namespace dicehaven
