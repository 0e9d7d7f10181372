/*
 * Checks that the names, numbers and values of an enumeration convert into one another, and that
 * input which matches no enumerator gives an empty result instead of a wrong value.
 */
#include "base/enum_names.h"

#include <gtest/gtest.h>

#include "rules/win_type.h"
#include "values/game_pages.h"

namespace dicehaven {
namespace enum_names_test {

TEST(EnumNames, NamesAndValuesConvertBothWays) {
  EXPECT_EQ(EnumName(WinType::gammon), "gammon");
  EXPECT_EQ(ParseEnum<WinType>("backgammon"), WinType::backgammon);
  EXPECT_EQ(EnumValues<WinType>(), (std::array{WinType::normal, WinType::gammon, WinType::backgammon}));
}

TEST(EnumNames, UnknownNamesAndNumbersGiveNothing) {
  // Names match by exact case.
  EXPECT_FALSE(ParseEnum<WinType>("Gammon"));
  EXPECT_FALSE(ParseEnum<WinType>(""));
  EXPECT_FALSE(EnumFromNumber<WinType>(-1));
  EXPECT_FALSE(EnumFromNumber<WinType>(3));
  // The cast makes a value that no enumerator has; its name is the empty text, which ParseEnum
  // refuses in turn.
  EXPECT_EQ(EnumName(static_cast<WinType>(3)), "");
}

TEST(EnumNames, AnEnumerationMayStartAboveZero) {
  EXPECT_EQ(EnumName(GamePagesToBrows::MainMenu), "MainMenu");
  EXPECT_EQ(EnumFromNumber<GamePagesToBrows>(1016), GamePagesToBrows::Settings);
  EXPECT_FALSE(EnumFromNumber<GamePagesToBrows>(0));
}

}  // namespace enum_names_test
}  // namespace dicehaven
