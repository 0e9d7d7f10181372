/*
 * Pins the text forms in which collection records are kept and sent: each test parses a text,
 * looks at the result and mostly writes it back, with damaged input among the good.
 */
#include "values/collection_records.h"

#include <gtest/gtest.h>

namespace dicehaven {
namespace collection_records_test {

TEST(CollectionRecords, AnIdListGrowsAndKeepsWhatItDoesNotUnderstand) {
  IdList list("999-x--12");
  EXPECT_TRUE(list.Contains(12));
  EXPECT_FALSE(list.Contains(1));
  // Adding an id that is there already changes nothing, so 12 stands once in the result.
  list.Add(12);
  list.Add(1);
  EXPECT_EQ(list.ToString(), "999-x--12-1");

  IdList fresh;
  fresh.Add(0);
  EXPECT_EQ(fresh.ToString(), "0");
}

TEST(CollectionRecords, ProgressIsWrittenInIdOrderAndReadForgivingly) {
  // Of 7.2 and 7.9 the first counts. The empty entry, 3 without an amount, 4.x and the negative
  // 5.-1 are dropped. The order is by number, so 7 comes before 10.
  const ProgressRecord progress = ProgressRecord::Parse("10.1|7.2|7.9||3|4.x|5.-1|0.3");
  EXPECT_EQ(progress.ToString(), "0.3|7.2|10.1");
  EXPECT_EQ(progress.AmountOf(7), 2);
  EXPECT_EQ(progress.AmountOf(4), 0);
  EXPECT_EQ(ProgressRecord::Parse("").ToString(), "");
}

TEST(CollectionRecords, ChosenItemsAreFourIds) {
  const auto chosen = ChosenItems::Parse("12-4-3-1");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->checker_set, 4);
  EXPECT_EQ(chosen->title, 3);
  EXPECT_EQ(chosen->ToString(), "12-4-3-1");
  for (const char* bad : {"", "1-2-3", "1-2-x-4", "1-2-3-4-5"}) EXPECT_FALSE(ChosenItems::Parse(bad)) << bad;
}

TEST(CollectionRecords, AStickerMessageNeedsAnIdAndAFlag) {
  EXPECT_EQ((StickerMessage{7, true, "ab-12"}.ToString()), "7-True-ab-12");
  // Only the first two dashes divide, so the text may hold its own.
  const auto sticker = StickerMessage::Parse("7-true-ab-12");
  ASSERT_TRUE(sticker);
  EXPECT_EQ(sticker->id, 7);
  EXPECT_TRUE(sticker->golden);
  for (const char* bad : {"", "7", "x-True-a", "7-yes-a"}) EXPECT_FALSE(StickerMessage::Parse(bad)) << bad;
}

TEST(CollectionRecords, EmptyBadAndRepeatedSkinRecordsAreSkipped) {
  EXPECT_EQ(OwnedSkins::Parse("1-0||2|x-1|2-3|1-0|3-1-1|").ToString(), "1-0|2-3");
  EXPECT_TRUE(OwnedSkins::Parse("").skins.empty());
}

}  // namespace collection_records_test
}  // namespace dicehaven
