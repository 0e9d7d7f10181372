/*
 * Turns the stored text of a mini festival into a record and back. `Parse` refuses the whole text
 * when its festival or count can't be read, but takes a single bad claim mark as unclaimed, so one
 * odd mark doesn't cost the rest of the record.
 */
#include "meta/quests/festivals/mini_festival_record.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr char kFieldSeparator[] = "|";
constexpr char kClaimSeparator[] = "-";

}  // namespace

std::optional<MiniFestivalRecord> MiniFestivalRecord::Parse(std::string_view text, std::string_view source) {
  const std::vector<std::string> fields = Split(text, kFieldSeparator);
  if (fields.size() != 3) {
    Log::Warning("The mini festival's record from {} has {} fields, not 3, and is skipped: \"{:.120}\"", source,
                 fields.size(), text);
    return std::nullopt;
  }
  const std::optional<MiniFestival> festival = ParseEnum<MiniFestival>(fields[0]);
  const std::optional<int> progress = ParseInt(fields[1]);
  // `None` is a value of the enum, so it has to be refused by itself.
  if (!festival || *festival == MiniFestival::None || !progress || *progress < 0) {
    Log::Warning("The mini festival's record from {} names no festival or counts no wins, and is skipped: \"{:.120}\"",
                 source, text);
    return std::nullopt;
  }
  MiniFestivalRecord record{.festival = *festival, .progress = *progress};
  // With an empty last field, as in "Weekly|4|", `claimed` stays empty.
  if (fields[2].empty()) return record;
  for (const std::string& mark : Split(fields[2], kClaimSeparator)) {
    if (mark != "0" && mark != "1") {
      Log::Warning("A claim of the mini festival's record from {} is neither 0 nor 1, and stands unclaimed: \"{:.40}\"",
                   source, mark);
    }
    // A bad mark still takes its place, since a mark's position is its prize's index: "1-x-1" is
    // read as claimed, unclaimed, claimed.
    record.claimed.push_back(mark == "1");
  }
  return record;
}

std::string MiniFestivalRecord::ToString() const {
  std::vector<std::string> marks;
  for (const bool mark : claimed) marks.emplace_back(mark ? "1" : "0");
  return Join({std::string(EnumName(festival)), std::to_string(progress), Join(marks, kClaimSeparator)},
              kFieldSeparator);
}

}  // namespace dicehaven
