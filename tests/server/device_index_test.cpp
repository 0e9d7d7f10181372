/*
 * Fills a DeviceIndex with 5000 hashes, gives one of them a second row, and checks that lookups
 * find the rows added and return nothing for an unknown hash or an index never filled.
 */
#include "server/backend/device_index.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace dicehaven::server {
namespace device_index_test {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Enough hashes for the table to grow several times while it is filled.
TEST(DeviceIndexTest, FindsEveryRowOfAHashAfterGrowing) {
  DeviceIndex index;
  constexpr int kCount = 5000;
  for (int row = 1; row <= kCount; ++row) index.Add("hash-" + std::to_string(row), row);
  // Row 5001 joins row 7 under one hash, so a lookup must return both, in whatever order.
  index.Add("hash-7", kCount + 1);
  for (int row = 1; row <= kCount; ++row) {
    const auto rows = index.RowsOf("hash-" + std::to_string(row));
    ASSERT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
  }
  EXPECT_THAT(index.RowsOf("hash-7"), UnorderedElementsAre(7, kCount + 1));
  EXPECT_THAT(index.RowsOf("hash-of-nobody"), IsEmpty());
  EXPECT_THAT(DeviceIndex().RowsOf("hash-1"), IsEmpty());
}

}  // namespace device_index_test
}  // namespace dicehaven::server
