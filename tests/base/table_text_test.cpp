/*
 * Checks that the reader's options remove whole rows from Rows but leave the list of cells alone.
 */
#include "base/table_text.h"

#include <gmock/gmock.h>

namespace dicehaven {
namespace table_text_test {

using testing::ElementsAre;

TEST(TableText, OptionsDropRowsButNeverCells) {
  // The closing line feed begins one more, empty row, which counts as the footer below.
  EXPECT_THAT(DorrikExcelReader::Read("a,b\nc,,d\n", {}).Rows, ElementsAre("a,b", "c,,d", ""));
  const auto table = DorrikExcelReader::Read("a,b\nc,,d\n", {.ignoreHeader = true, .removeEmptyFooter = true});
  EXPECT_THAT(table.Rows, ElementsAre("c,,d"));
  // Still holds the header's cells and the empty one of the footer.
  EXPECT_THAT(table.EachElement, ElementsAre("a", "b", "c", "", "d", ""));
  EXPECT_THAT(DorrikExcelReader::Read("", {.ignoreHeader = true, .removeEmptyFooter = true}).Rows, ElementsAre());
}

}  // namespace table_text_test
}  // namespace dicehaven
