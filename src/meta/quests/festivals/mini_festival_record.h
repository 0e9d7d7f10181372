#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "values/quest_types.h"

namespace dicehaven {

// What "MiniFestival" holds, in the account and on the device: the mini festival it was written in, by name, its count
// of online wins, and a claim mark for each of its prizes in the order of their indices, "1" claimed and "0" not:
// "Nowruz|7|1-1-0-0", or "Weekly|4|" outside the festivals, which have no prizes.
struct MiniFestivalRecord {
  MiniFestival festival = MiniFestival::Weekly;
  int progress = 0;
  std::vector<bool> claimed;

  // Nothing for a text that is not of three fields, names no mini festival or counts no whole number, with a line in
  // the log that names `source`. A claim mark other than "0" and "1" stands for unclaimed, with a line too.
  static std::optional<MiniFestivalRecord> Parse(std::string_view text, std::string_view source);
  std::string ToString() const;

  friend bool operator==(const MiniFestivalRecord&, const MiniFestivalRecord&) = default;
};

}  // namespace dicehaven
