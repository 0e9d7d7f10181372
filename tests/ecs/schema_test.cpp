#include "ecs/generator/schema.h"

#include <gmock/gmock.h>

namespace dicehaven::schema {
namespace {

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
      {"destroy Bet", "Game has no component Bet"},
  };
  for (const auto& [line, reason] : kCases) {
    EXPECT_THAT([&] { Schema().Read("flow.schema", std::string("context Game\nTurn  # whose\n") + line); },
                testing::ThrowsMessage<Mistake>(
                    testing::AllOf(testing::StartsWith("flow.schema:3: "), testing::HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace dicehaven::schema
