/*
 * Feeds hand-made users and records to the functions that turn Nakama's answers into
 * PlayFab-shaped leaderboards and statistics, with no server or game running.
 */
#include "backend/facade/nakama_translation.h"

#include <gmock/gmock.h>

namespace dicehaven {
namespace nakama_translation_test {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

auto Entry(const char* name, const char* avatar, int score, int position) {
  return FieldsAre(_, name, score, position, FieldsAre(_, name, avatar, _));
}

TEST(NakamaTranslationTest, BothListsNameTheirEntriesFromTheProfiles) {
  const std::vector<NakamaUser> users = {{"a", "user-a", "Ali", "12|3"}, {"b", "user-b"}};
  // User b has no display name or avatar, so the user name and a default avatar stand in. The
  // third record has no user, its score does not fit an int and becomes 0, and its empty rank
  // becomes 1000.
  const NakamaRecords records = {{"a", "", "50", "1"}, {"b", "", "", "2"}, {"gone", "", "9999999999", ""}};
  EXPECT_THAT(
      ToTopList(records, users).Leaderboard,
      ElementsAre(Entry("Ali", "12|3", 50, 1), Entry("user-b", "1000|1000|0", 0, 2), Entry("unKnow", "0", 0, 1000)));
  EXPECT_THAT(
      ToListAround("b", records, users).Leaderboard,
      ElementsAre(Entry("Ali", "12|3", 50, 999), Entry("user-b", "1000|1000|0", 0, 2), Entry("unKnow", "0", 0, 999)));
}

TEST(NakamaTranslationTest, OnlyNumbersAreStatistics) {
  EXPECT_THAT(ToStatistics({{"Credit", "120"}, {"Note", "abc"}}), ElementsAre(FieldsAre("Credit", 120, 0)));
}

}  // namespace nakama_translation_test
}  // namespace dicehaven
