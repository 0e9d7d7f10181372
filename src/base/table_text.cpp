/*
 * Splits a text into rows and, separately, into one flat list of cells.
 */
#include "base/table_text.h"

#include "base/text.h"

namespace dicehaven {

DorrikExcelReader DorrikExcelReader::Read(std::string_view text, Options options) {
  DorrikExcelReader table{.Rows = Split(text, "\n"), .EachElement = Split(ReplaceAll(text, "\n", ","), ",")};
  // Only Rows is trimmed; EachElement keeps the header's cells.
  if (options.ignoreHeader) table.Rows.erase(table.Rows.begin());
  if (options.removeEmptyFooter && !table.Rows.empty()) table.Rows.pop_back();
  return table;
}

}  // namespace dicehaven
