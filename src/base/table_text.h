#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dicehaven {

// A comma-separated text, cut into rows and cells. There is no quoting and no trimming, and empty pieces are kept.
struct DorrikExcelReader {
  struct Options {
    bool ignoreHeader = false;
    // Drops what follows the last line feed.
    bool removeEmptyFooter = false;
  };

  static DorrikExcelReader Read(std::string_view text, Options options);

  std::vector<std::string> Rows;
  // Every cell of the whole text, whatever the options.
  std::vector<std::string> EachElement;
};

}  // namespace dicehaven
