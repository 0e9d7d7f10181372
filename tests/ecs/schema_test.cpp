/*
 * Feeds short schema texts to Schema::Read: a broken one must throw a Mistake that opens with file
 * and line, while sound ones read into one Schema build up the same context, its cleanup sorted by
 * place.
 */
#include "ecs/generator/schema.h"

#include <gmock/gmock.h>

namespace dicehaven::schema {
namespace schema_test {

TEST(Schema, AMistakeNamesFileLineAndReason) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Turn", "Turn is defined twice"},
      {"Bet(int)", "needs a type and a name"},
      {"Bet(int value", "not closed"},
      {"Bet(integer value)", "\"integer\" is not a type"},
      {"Bet(int a, map<int, int> a)", "two fields are named a"},
      {"Bet uniqe", "\"uniqe\" is not a mark"},
      {"Bet any any@1", "stands twice"},
      {"context Menu", "there is no context Menu"},
      {"destroy@1 Bet", "Game has no component Bet"},
      {"destroy Turn", "\"destroy\" is not a cleanup"},
      {"remove@0 Turn", "\"remove@0\" is not a cleanup"},
      {"destroy@", "\"destroy@\" is not a cleanup"},
      {"destroy@2", "\"\" is not a name"},
      {"drop@2 Turn", "\"drop@2\" is not a name"},
  };
  for (const auto& [line, reason] : kCases) {
    EXPECT_THAT([&] { Schema().Read("flow.schema", std::string("context Game\nTurn  # whose\n") + line); },
                testing::ThrowsMessage<Mistake>(
                    testing::AllOf(testing::StartsWith("flow.schema:3: "), testing::HasSubstr(reason))));
  }
}

TEST(Schema, TheCleanupRunsByPlaceWhateverOrderTheFilesComeIn) {
  Schema schema;
  schema.Read("late.schema", "context Game\nTurn\nremove@2 Turn\n");
  schema.Read("early.schema", "context Game\nBet\ndestroy@1 Bet\n");
  const Context game = schema.ContextNamed("Game");
  ASSERT_EQ(game.cleanup.size(), 2u);
  EXPECT_EQ(game.cleanup[0].component, "Bet");
  EXPECT_TRUE(game.cleanup[0].destroys_entity);
  EXPECT_EQ(game.cleanup[1].component, "Turn");
  EXPECT_FALSE(game.cleanup[1].destroys_entity);

  // Dice is declared just above its cleanup, so only the place can be refused: late.schema already
  // gave 2 to Turn, and files adding to Game share its places.
  EXPECT_THAT(
      [&] { schema.Read("third.schema", "context Game\nDice\nremove@2 Dice\n"); },
      testing::ThrowsMessage<Mistake>(testing::HasSubstr("third.schema:3: place 2 of the Game cleanup is Turn's")));
}

}  // namespace schema_test
}  // namespace dicehaven::schema
