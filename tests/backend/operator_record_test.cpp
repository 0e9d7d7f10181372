/*
 * Checks, case by case, how OperatorRecord::Merge joins a player's own texts with the operator's
 * record into the texts the game believes.
 */
#include <gmock/gmock.h>

#include "values/operator_texts.h"

namespace dicehaven {
namespace operator_record_test {

TEST(OperatorRecordTest, TheOperatorsKeysWinAndThePlayersCopiesCountForNothingButTheLaterMute) {
  const QnDateTime now = QnDateTime::Parse("2026-06-01 12:00:00", {});
  const std::string soon = "2026-06-02 00:00:00|flood";
  const std::string later = "2026-07-01 00:00:00|spam";
  using Texts = std::map<std::string, std::string>;
  struct Case {
    Texts own;
    Texts record;
    Texts believed;
  };
  // With an empty record, the player's own Granted, Moderator, Champion and BanMessage are
  // dropped, while Flag stays and even wins over the record's. For Mute the later end counts, from
  // whichever side, and Perm outlasts a date. Both dated mutes end after `now`, so neither has run
  // out.
  const Case cases[] = {
      {{{"Flag", "ir"}, {"Granted", "Credit-9000-1"}, {"Moderator", ""}, {"Champion", "1"}, {"BanMessage", "x"}},
       {},
       {{"Flag", "ir"}}},
      {{{"Flag", "ir"}, {"ClientMessage", "1-forged"}},
       {{"ClientMessage", "2-real"}, {"Flag", "us"}, {"DelPrefs", "1"}},
       {{"Flag", "ir"}, {"ClientMessage", "2-real"}, {"DelPrefs", "1"}}},
      {{{"Mute", soon}}, {}, {{"Mute", soon}}},
      {{{"Mute", soon}}, {{"Mute", later}}, {{"Mute", later}}},
      {{{"Mute", later}}, {{"Mute", soon}}, {{"Mute", later}}},
      {{{"Mute", later}}, {{"Mute", "Perm|cheating"}}, {{"Mute", "Perm|cheating"}}},
      {{}, {{"Mute", soon}}, {{"Mute", soon}}},
  };
  for (const auto& [own, record, believed] : cases) {
    EXPECT_EQ(OperatorRecord::Merge(own, record, now), believed) << testing::PrintToString(own);
  }
}

}  // namespace operator_record_test
}  // namespace dicehaven
